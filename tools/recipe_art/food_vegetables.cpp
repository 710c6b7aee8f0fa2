/*
 * Paints vegetables and fruit with QPainter, one piece per call, in fixed units around the local
 * origin, so position, scale and rotation come from the transform the caller has set. Each piece
 * is built back to front: a silhouette path is filled, then detail, filling, finish, char and
 * highlight go over it where that food has them. The Piece supplies the variant and up to three
 * colours; an invalid second or third colour selects a fallback or leaves a layer out. The random
 * source is shared by reference, so adding or reordering draws changes the shapes that follow.
 * Clips are undone, but pen and brush changes are left on the painter.
 */
#include "food_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art::food {

// ---- vegetables and fruit -------------------------------------------------------------

void floret(QPainter& p, const Piece& piece, Rng& rng) {
  // A stem and a clustered crown of small buds.
  QPainterPath stem;
  // The stem goes down before the crown, so the buds cover its top wherever the two overlap.
  stem.moveTo(-7, 6);
  stem.lineTo(-10, 34);
  stem.quadTo(0, 40, 10, 34);
  stem.lineTo(7, 6);
  stem.closeSubpath();
  p.setPen(Qt::NoPen);
  fillVolume(p, stem, piece.color2.isValid() ? piece.color2 : shade(piece.color, 0.35), 0.6);
  QPainterPath crown;
  // Fourteen ellipses are merged into one outline, so body() shades the crown as a single mass
  // instead of separate discs. The distance d is uniform, not square-rooted, which crowds buds
  // towards the middle. With d at most 22, squashed by 0.8 and lifted by 6, bud centres stay
  // between y = -23.6 and y = 11.6.
  for (int i = 0; i < 14; ++i) {
    const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0, 22);
    QPainterPath bud;
    bud.addEllipse(QPointF(std::cos(a) * d, std::sin(a) * d * 0.8 - 6), rng.uniform(14, 19), rng.uniform(13, 17));
    crown = crown.united(bud);
  }
  body(p, crown, piece, rng, 1.2);
  speckles(p, crown, shade(piece.color, -0.25), rng, 60, 1.2, 2.4);
  highlight(p, crown.boundingRect(), 0.25, 0.35);
}

void sprout(QPainter& p, const Piece& piece, Rng& rng) {
  // A halved Brussels sprout: the cut face with leaf layers and charred edges.
  const QPainterPath path = blob(QPointF(0, 0), 27, 24, rng, 0.05, 12);
  p.setPen(Qt::NoPen);
  // The cut face: pale yellow-green at the core, deeper green in the outer leaves.
  QRadialGradient face(QPointF(-6, 0), 30);
  // The gradient is centred 6 units left, so its last stop falls at x = 24 on the right. Beyond
  // that the darkest green simply continues, which makes the right side the deeper one.
  face.setColorAt(0, QColor(226, 226, 150));
  face.setColorAt(0.55, shade(piece.color, 0.3));
  face.setColorAt(1, shade(piece.color, -0.2));
  p.fillPath(path, face);
  // The clip must end with this block, or it would also cut off whatever is painted next on the
  // same painter.
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.3), 80), 1.4));
  p.setBrush(Qt::NoBrush);
  // Two leaf layers that shrink and drift left towards the core: i = 1 gives centre x = 3 with
  // radii 18 by 15, i = 2 gives centre x = 0 with radii 11 by 9.
  for (int i = 1; i <= 2; ++i) p.drawEllipse(QPointF(6 - i * 3, 0), 25 - i * 7, 21 - i * 6);
  p.setPen(QPen(withAlpha(QColor(246, 240, 200), 220), 3));
  p.drawLine(QPointF(-22, 0), QPointF(4, 0));
  p.restore();
  // Brown scorching first, then near-black spots, so the darker ones land on top.
  charSpots(p, path, rng, 8, 18, QColor(110, 70, 24));
  charSpots(p, path, rng, 4, 10, QColor(40, 26, 10));
  edgeDarken(p, path, QColor(60, 70, 20), 3.0);
  applyFinish(p, path, piece, rng);
}

// Long thin vegetables: asparagus, green beans, okra-free spears.
void spear(QPainter& p, const Piece& piece, Rng& rng) {
  const bool bean = piece.variant == "bean";
  // L and W are half sizes. The round caps add W at both ends, so a spear measures 2 * (104 + 9) =
  // 226 units from end to end and a bean 150.
  const double L = bean ? 70 : 104, W = bean ? 5 : 9;
  QPainterPath bend;
  bend.moveTo(-L, 0);
  // A quadratic curve passes halfway to its control point, so an offset of up to 8 bows the middle
  // by at most 4.
  bend.quadTo(0, rng.uniform(-8, 8), L, 0);
  QPainterPathStroker st;
  st.setWidth(2 * W);
  st.setCapStyle(Qt::RoundCap);
  // The stroke outline becomes the silhouette; simplifying it removes inner overlaps, so the fill,
  // finish and char all work on one plain shape.
  const QPainterPath path = st.createStroke(bend).simplified();
  p.setPen(Qt::NoPen);
  QLinearGradient g(0, -W, 0, W);
  g.setColorAt(0, shade(piece.color, 0.3));
  g.setColorAt(1, shade(piece.color, -0.3));
  p.fillPath(path, g);
  if (!bean) {
    // The tip's scales.
    QPainterPath tip = blob(QPointF(L - 6, 0), 16, 11, rng, 0.1, 10);
    p.fillPath(tip, volumeBrush(tip.boundingRect(), shade(piece.color, -0.15)));
    p.setPen(QPen(withAlpha(QColor(120, 100, 60), 150), 1.6));
    // Short slanted marks on the upper half only, from x = -62.4 in steps of 26 up to 67.6, which
    // makes six.
    for (double x = -L * 0.6; x < L * 0.7; x += 26) p.drawLine(QPointF(x, -W), QPointF(x + 6, -2));
  }
  applyFinish(p, path, piece, rng);
  charSpots(p, path, rng, 3, 8, QColor(60, 50, 20));
}

void carrot(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  // The root tapers to a point on the left. On the right the curve reaches x = 96, so the greens,
  // which start at x = 94, grow from just inside the edge.
  path.moveTo(-96, 0);
  path.cubicTo(-60, -12, 60, -20, 92, -14);
  path.quadTo(100, 0, 92, 14);
  path.cubicTo(60, 20, -60, 12, -96, 0);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  QLinearGradient g(0, -18, 0, 18);
  g.setColorAt(0, shade(piece.color, 0.25));
  g.setColorAt(1, shade(piece.color, -0.3));
  p.fillPath(path, g);
  p.save();
  // The ticks reach up to y = -10, but near the tip the carrot is thinner than that, so without
  // the clip they would stick out.
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.35), 150), 1.6));
  for (int i = 0; i < 8; ++i) {
    const double x = rng.uniform(-80, 80);
    p.drawLine(QPointF(x, -10), QPointF(x + 2, -4));
  }
  p.restore();
  applyFinish(p, path, piece, rng);
  // Three strokes fan out from one point to y = -10, 0 and 10. They come after the clip is lifted
  // because they lie outside the root.
  if (piece.variant != "trimmed") {
    p.setPen(QPen(QColor(80, 150, 50), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(94, 0), QPointF(118, i * 10));
  }
}

void corn(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  path.addRoundedRect(QRectF(-96, -30, 192, 60), 28, 30);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 0.7);
  p.save();
  // The kernel grid is rectangular and overruns the cob: the last row starts at y = 26 and ends at
  // 33.5, past the edge at 30. The clip trims it to the rounded ends.
  p.setClipPath(path);
  for (double x = -92; x < 96; x += 10) {
    for (double y = -28; y < 30; y += 9) {
      // Gradient coordinates are absolute, so every kernel needs its own brush centred near its
      // upper left corner. Kernels are 8.5 by 7.5 on a 10 by 9 grid, and the gaps of 1.5 let the
      // base colour show as seams.
      QRadialGradient k(QPointF(x + 2, y + 2), 6);
      k.setColorAt(0, shade(piece.color, 0.35));
      k.setColorAt(1, shade(piece.color, -0.2));
      p.setBrush(k);
      p.drawRoundedRect(QRectF(x, y, 8.5, 7.5), 3, 3);
    }
  }
  p.restore();
  charSpots(p, path, rng, 10, 14, QColor(70, 45, 15));
  applyFinish(p, path, piece, rng);
  if (piece.color2.isValid()) {
    drizzle(p, QPointF(0, 0), 170, 40, piece.color2, 4, rng, 7);
  }
  highlight(p, path.boundingRect(), 0.25, 0.35);
}

// Potatoes: "baked" split and topped, "hasselback" fanned, "smashed" flattened, or whole.
void potato(QPainter& p, const Piece& piece, Rng& rng) {
  // Smashed potatoes return early because they use a smaller, rougher outline and share nothing
  // with the whole-potato base below.
  if (piece.variant == "smashed") {
    const QPainterPath path = blob(QPointF(0, 0), 40, 37, rng, 0.17, 14);
    body(p, path, piece, rng);
    crumbs(p, path, shade(piece.color, 0.1), rng, 0.7, 1.4);
    edgeDarken(p, path, QColor(120, 70, 20), 4.0);
    return;
  }
  const QPainterPath path = blob(QPointF(0, 0), 74, 46, rng, 0.05, 14);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  speckles(p, path, shade(piece.color, -0.3), rng, 40, 1.0, 2.0);
  if (piece.variant == "hasselback") {
    // Thin slices fanned open: dark gaps and golden, crisp edges curving across the potato.
    p.save();
    p.setClipPath(path);
    const QColor edge = piece.color2.isValid() ? piece.color2 : QColor(238, 200, 110);
    p.fillPath(path, withAlpha(edge, 120));
    p.setBrush(Qt::NoBrush);
    // Sixteen cuts from x = -66 to 69, bowed left by 3.5 in the middle. Each is stroked dark and
    // then again 3 units to the right in a light tone, which reads as a gap beside a lit edge.
    // They run past the potato and depend on the clip.
    for (double x = -66; x < 70; x += 9) {
      QPainterPath cut;
      cut.moveTo(x, -50);
      cut.quadTo(x - 7, 0, x, 50);
      p.setPen(QPen(QColor(96, 56, 24, 210), 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(cut);
      p.setPen(QPen(withAlpha(shade(edge, 0.35), 220), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(cut.translated(3, 0));
    }
    p.restore();
    applyFinish(p, path, piece, rng);
    highlight(p, path.boundingRect(), 0.25, 0.4);
    return;
  }
  if (piece.variant == "baked" || piece.variant == "stuffed") {
    const QPainterPath split = blob(QPointF(0, 0), 54, 28, rng, 0.1, 12);
    p.fillPath(split, volumeBrush(split.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(246, 230, 180), 0.5));
    // The baked topping has fixed colours and ignores color3, while a stuffed potato gets its heap
    // only if color3 is valid and otherwise shows the bare flesh.
    if (piece.variant == "baked") {
      const QPainterPath cream = blob(QPointF(-6, -2), 24, 16, rng, 0.15, 10);
      p.fillPath(cream, volumeBrush(cream.boundingRect(), QColor(252, 250, 244), 0.3));
      speckles(p, split, QColor(240, 170, 40), rng, 18, 2.0, 4.0);
    } else if (piece.color3.isValid()) {
      const QPainterPath heap = blob(QPointF(0, 0), 46, 22, rng, 0.15, 12);
      p.fillPath(heap, volumeBrush(heap.boundingRect(), piece.color3, 0.9));
      crumbs(p, heap, piece.color3, rng, 0.8, 1.6);
    }
    // The finish goes on the opened flesh, not on the skin around it.
    applyFinish(p, split, piece, rng);
  }
  highlight(p, path.boundingRect(), 0.2, 0.4);
}

void mushroom(QPainter& p, const Piece& piece, Rng& rng) {
  if (piece.variant == "half") {
    // Cut through the middle: cap and stem in profile.
    QPainterPath path;
    path.moveTo(-30, 0);
    path.cubicTo(-30, -34, 30, -34, 30, 0);
    path.lineTo(10, 2);
    path.lineTo(12, 26);
    path.quadTo(0, 30, -12, 26);
    path.lineTo(-10, 2);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    // The whole profile is filled with flesh colour first. The cap painted over it has an
    // underside that arches up to y = -10.5 in the middle, so flesh stays visible below that curve
    // and down the stem.
    fillVolume(p, path, piece.color2.isValid() ? piece.color2 : QColor(226, 196, 156), 0.6);
    QPainterPath cap;
    cap.moveTo(-30, 0);
    cap.cubicTo(-30, -34, 30, -34, 30, 0);
    cap.cubicTo(20, -14, -20, -14, -30, 0);
    body(p, cap, piece, rng);
    applyFinish(p, path, piece, rng);
    return;
  }
  const QPainterPath cap = blob(QPointF(0, 0), 36, 34, rng, 0.05, 12);
  body(p, cap, piece, rng);
  if (piece.variant == "stuffed") {
    const QPainterPath heap = blob(QPointF(0, 0), 24, 22, rng, 0.15, 10);
    // Here color2 is the filling, whereas for the "half" variant it is the cut flesh.
    p.fillPath(heap, volumeBrush(heap.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(190, 120, 70), 1.2));
    crumbs(p, heap, piece.color2.isValid() ? piece.color2 : QColor(190, 120, 70), rng, 1.2, 1.3);
    herbFlecks(p, heap, rng, 6, kGreen, 2.5);
  } else if (piece.variant == "portobello") {
    p.save();
    p.setClipPath(cap);
    p.setPen(QPen(withAlpha(QColor(70, 50, 40), 170), 1.2));
    // Forty gills, 9 degrees apart, run from radius 8 out to a 34 by 32 ellipse; i = 10 goes from
    // (0, 8) to (0, 32). The clip holds them inside the uneven rim.
    for (int i = 0; i < 40; ++i) {
      const double a = i * M_PI / 20;
      p.drawLine(QPointF(std::cos(a) * 8, std::sin(a) * 8), QPointF(std::cos(a) * 34, std::sin(a) * 32));
    }
    p.restore();
  }
  highlight(p, cap.boundingRect(), 0.25, 0.35);
}

// A halved pepper or chile as a boat, filled with color2.
void pepperHalf(QPainter& p, const Piece& piece, Rng& rng) {
  const bool small = piece.variant == "jalapeno";
  // Half length and half width; the outline, filling and band are all derived from these two.
  const double L = small ? 48 : 80, W = small ? 18 : 46;
  const QPainterPath path = smoothClosed({{-L, 0}, {-L * 0.8, -W}, {0, -W * 1.08}, {L * 0.8, -W * 0.9}, {L, 0},
                                          {L * 0.8, W * 0.9}, {0, W * 1.08}, {-L * 0.8, W}});
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 1.1);
  QPainterPath stem;
  stem.addRoundedRect(QRectF(L - 4, -5, 18, 10), 4, 4);
  p.fillPath(stem, QColor(70, 120, 40));
  const QPainterPath filling = blob(QPointF(0, 0), L * 0.8, W * 0.72, rng, 0.08, 12);
  const QColor f = piece.color2.isValid() ? piece.color2 : QColor(246, 236, 210);
  p.fillPath(filling, volumeBrush(filling.boundingRect(), f, 0.8));
  // applyFinish() takes its colour from a Piece, so a copy carries the filling colour in place of
  // the skin colour and keeps the other settings.
  Piece top = piece;
  top.color = f;
  applyFinish(p, filling, top, rng);
  if (piece.color3.isValid()) {
    // A wrap of bacon across the middle, or a melted topping.
    p.save();
    p.setClipPath(path);
    QPainterPath band;
    // The band reaches 1.2 * W each way while the pepper is at most 1.08 * W, so the clip ends it
    // exactly at the outline and it seems to wrap round.
    band.addRect(QRectF(-L * 0.25, -W * 1.2, L * 0.5, W * 2.4));
    p.fillPath(band, volumeBrush(band.boundingRect(), piece.color3));
    p.setPen(QPen(QColor(246, 206, 170), 3));
    p.drawLine(QPointF(-L * 0.05, -W * 1.2), QPointF(-L * 0.1, W * 1.2));
    p.restore();
  }
  edgeDarken(p, path, shade(piece.color, -0.5), 1.5);
  highlight(p, path.boundingRect(), 0.3, 0.3);
}

// Halved or whole fruit: "peach", "apple", "banana", "squash", "sweetpotato", "eggplant", "beet".
void fruit(QPainter& p, const Piece& piece, Rng& rng) {
  p.setPen(Qt::NoPen);
  if (piece.variant == "banana") {
    QPainterPath path;
    path.moveTo(-100, 0);
    path.cubicTo(-50, -34, 50, -34, 100, 0);
    path.cubicTo(50, -8, -50, -8, -100, 0);
    QPainterPathStroker st;
    st.setWidth(26);
    st.setCapStyle(Qt::RoundCap);
    QPainterPath arc;
    // The arc peaks at y = -19.5, and stroking it 26 wide gives an even body whose round caps
    // reach about x = -109 and 109.
    arc.moveTo(-96, 0);
    arc.cubicTo(-50, -26, 50, -26, 96, 0);
    const QPainterPath shape = st.createStroke(arc).simplified();
    body(p, shape, piece, rng);
    glazeShine(p, shape, rng, 3, 0.6);
    return;
  }
  if (piece.variant == "apple") {
    const QPainterPath path = blob(QPointF(0, 0), 48, 46, rng, 0.04, 12);
    fillVolume(p, path, piece.color, 1.2);
    const QPainterPath hole = blob(QPointF(0, 0), 22, 21, rng, 0.1, 10);
    p.fillPath(hole, volumeBrush(hole.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(170, 110, 50), 1.0));
    crumbs(p, hole, piece.color2.isValid() ? piece.color2 : QColor(170, 110, 50), rng, 1.5, 1.3);
    highlight(p, path.boundingRect(), 0.4, 0.3);
    return;
  }
  const bool big = piece.variant == "squash" || piece.variant == "sweetpotato" || piece.variant == "eggplant" ||
                   piece.variant == "cabbage";
  // Half sizes by variant: eggplant 104 by 40, sweetpotato 84 by 42, squash 78 by 66. Names not
  // tested here, such as "peach" or "beet", fall through to 46 by 44.
  const double L = piece.variant == "eggplant" ? 104 : piece.variant == "sweetpotato" ? 84 : big ? 78 : 46;
  const double W = piece.variant == "eggplant" ? 40 : piece.variant == "sweetpotato" ? 42 : big ? 66 : 44;
  QPainterPath path;
  if (piece.variant == "cabbage") {
    path.moveTo(-80, 50);
    path.cubicTo(-90, -60, 90, -60, 80, 50);
    path.closeSubpath();
    p.fillPath(path, volumeBrush(path.boundingRect(), piece.color, 1.0));
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, 0.45), 220), 3));
    p.setBrush(Qt::NoBrush);
    // Five nested leaf arcs share the flat cut at y = 50. Their tops step down by 12, from y =
    // -17.5 for i = 1 to y = 30.5 for i = 5, while their feet move inwards by 10.
    for (int i = 1; i < 6; ++i) {
      QPainterPath leaf;
      leaf.moveTo(-80 + i * 10, 50);
      leaf.cubicTo(-86 + i * 12, -56 + i * 16, 86 - i * 12, -56 + i * 16, 80 - i * 10, 50);
      p.drawPath(leaf);
    }
    p.restore();
    applyFinish(p, path, piece, rng);
    charSpots(p, path, rng, 6, 20, QColor(60, 45, 20));
    return;
  }
  path = blob(QPointF(0, 0), L, W, rng, piece.variant == "squash" ? 0.08 : 0.04, piece.variant == "squash" ? 18 : 12);
  fillVolume(p, path, piece.color, 1.0);
  // The cut face is smaller than the fruit, so a rim of skin remains: 46 by 44 leaves a face of
  // about 37.7 by 34.3.
  const QPainterPath cut = blob(QPointF(0, 0), L * 0.82, W * 0.78, rng, 0.05, 12);
  const QColor inside = piece.color2.isValid() ? piece.color2 : shade(piece.color, 0.35);
  p.fillPath(cut, volumeBrush(cut.boundingRect(), inside, 0.7));
  if (piece.variant == "eggplant") {
    // Two passes at opposite angles make a crosshatch, darkened from the flesh colour so it suits
    // any color2.
    grillMarks(p, cut, 45, 14, 2, shade(inside, -0.35));
    grillMarks(p, cut, -45, 14, 2, shade(inside, -0.35));
  }
  if (piece.color3.isValid()) {
    const QPainterPath heap = blob(QPointF(0, 0), L * 0.55, W * 0.5, rng, 0.15, 12);
    p.fillPath(heap, volumeBrush(heap.boundingRect(), piece.color3, 1.0));
    crumbs(p, heap, piece.color3, rng, 1.0, 1.4);
  }
  // As with the pepper, the finish must see the flesh colour rather than the skin colour.
  Piece top = piece;
  top.color = inside;
  applyFinish(p, cut, top, rng);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

}  // namespace art::food
