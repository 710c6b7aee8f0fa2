/*
 * Paints crisp, rolled and folded pieces by building a closed outline path, filling it with shaded
 * colour and then laying variant details on top. Some shapes hand fill, finish and rim to body().
 * Others fill first and call applyFinish() and edgeDarken() themselves, so that they can slip a
 * layer in between. Piece supplies the colours and a variant string, and an unmatched variant
 * simply keeps the default proportions. Clips are set between save() and restore(), because a clip
 * left on the shared painter would cut off whatever is drawn next.
 */
#include "food_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art::food {

// ---- fried, rolled and folded ---------------------------------------------------------

// Long pieces: fries, mozzarella sticks, french-toast sticks, churros, polenta fries, spears.
void stick(QPainter& p, const Piece& piece, Rng& rng) {
  // L and W are half sizes, so the default stick is 116 by 18 before the random stretch. The
  // stretch touches only the length: 58 becomes 49.3 to 63.8, while the thickness stays tied to
  // the variant.
  double L = 58, W = 9;
  if (piece.variant == "thick") { L = 56; W = 15; }
  if (piece.variant == "shoestring") { L = 60; W = 6; }
  if (piece.variant == "fat") { L = 60; W = 18; }
  if (piece.variant == "churro") { L = 78; W = 14; }
  L *= rng.uniform(0.85, 1.1);
  QPainterPath path;
  path.addRoundedRect(QRectF(-L, -W, 2 * L, 2 * W), W * 0.45, W * 0.45);
  p.setPen(Qt::NoPen);
  QLinearGradient g(0, -W, 0, W);
  g.setColorAt(0, shade(piece.color, 0.25));
  g.setColorAt(0.5, piece.color);
  g.setColorAt(1, shade(piece.color, -0.25));
  p.fillPath(path, g);
  if (piece.variant == "churro") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.4), 170), 2.2));
    // With W = 14 the grooves fall at y = -9, -3.5, 2, 7.5 and 13. They run the full length, and
    // the clip trims them at the rounded ends.
    for (double y = -W + 5; y < W; y += 5.5) p.drawLine(QPointF(-L, y), QPointF(L, y));
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  // Browned tips.
  p.save();
  p.setClipPath(path);
  // The gradient spans the whole length and is fully transparent from 12% to 88%, so only the ends
  // darken. It is painted after applyFinish(), which means the browning also tints any finish
  // there.
  QLinearGradient tips(-L, 0, L, 0);
  tips.setColorAt(0, withAlpha(shade(piece.color, -0.5), 150));
  tips.setColorAt(0.12, withAlpha(piece.color, 0));
  tips.setColorAt(0.88, withAlpha(piece.color, 0));
  tips.setColorAt(1, withAlpha(shade(piece.color, -0.5), 150));
  p.fillPath(path, tips);
  p.restore();
  edgeDarken(p, path, shade(piece.color, -0.4), 1.2);
}

// Both long edges are quadratic curves, which reach only halfway to their control points. The back
// therefore peaks at y = -18, not -44, and the front edge bottoms out at 15.
void wedge(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  path.moveTo(-60, 8);
  path.quadTo(0, -44, 60, 8);
  path.quadTo(0, 22, -60, 8);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  // Skin along the curved back.
  p.save();
  // The 8-wide pen is centred on the outline, so the clip removes its outer half and leaves a skin
  // about 4 units thick. Drawing it before applyFinish() puts the finish over the skin too.
  p.setClipPath(path);
  QPainterPath back;
  back.moveTo(-60, 8);
  back.quadTo(0, -44, 60, 8);
  p.setPen(QPen(piece.color2.isValid() ? piece.color2 : QColor(140, 84, 40), 8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(back);
  p.restore();
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.45), 1.5);
  highlight(p, path.boundingRect(), 0.25, 0.35);
}

// Subtracting the inner ellipse makes a real hole, so whatever lies underneath shows through. At
// the default size the radii are 56 and 39.2, a band about 17 wide; the hole's centre shifts by up
// to 2 each way, making the band uneven.
void ring(QPainter& p, const Piece& piece, Rng& rng) {
  const double R = piece.variant == "small" ? 24 : 44, w = piece.variant == "small" ? 8 : 12;
  QPainterPath outer = blob(QPointF(0, 0), R + w, (R + w) * 0.92, rng, 0.05, 14);
  QPainterPath inner;
  inner.addEllipse(QPointF(rng.uniform(-2, 2), rng.uniform(-2, 2)), R - w * 0.4, (R - w * 0.4) * 0.9);
  const QPainterPath path = outer.subtracted(inner);
  body(p, path, piece, rng);
  highlight(p, outer.boundingRect(), 0.2, 0.3);
}

// A cylinder lying down: egg rolls, spring rolls, taquitos, burritos. color2 is the filling
// shown at a cut end when the variant is "cut".
void roll(QPainter& p, const Piece& piece, Rng& rng) {
  double L = 62, W = 19;
  // Both burrito names need the large size here, since the cut end is chosen separately by suffix.
  // These half sizes also set the blister count: 62 * 19 / 30 gives 39 for the default and 92 * 40
  // / 30 gives 122 for a burrito.
  if (piece.variant == "burrito" || piece.variant == "burrito-cut") { L = 92; W = 40; }
  if (piece.variant == "thin") { L = 66; W = 13; }
  QPainterPath path;
  path.addRoundedRect(QRectF(-L, -W, 2 * L, 2 * W), W * 0.9, W * 0.95);
  p.setPen(Qt::NoPen);
  QLinearGradient g(0, -W, 0, W);
  g.setColorAt(0, shade(piece.color, 0.25));
  g.setColorAt(0.45, piece.color);
  g.setColorAt(1, shade(piece.color, -0.3));
  p.fillPath(path, g);
  applyFinish(p, path, piece, rng);
  // Blisters.
  speckles(p, path, shade(piece.color, 0.2), rng, static_cast<int>(L * W / 30), 1.2, 3.0);
  edgeDarken(p, path, shade(piece.color, -0.45), 1.5);
  // The suffix test covers both "cut" and "burrito-cut", but without a valid color2 the roll stays
  // closed. The face comes after edgeDarken() so that the rim does not cross it, and the smaller
  // filling blob leaves a ring of wrapper visible.
  if (piece.variant.endsWith("cut") && piece.color2.isValid()) {
    QPainterPath end;
    end.addEllipse(QPointF(L - W * 0.45, 0), W * 0.5, W * 0.92);
    p.fillPath(end, shade(piece.color, 0.2));
    QPainterPath filling = blob(QPointF(L - W * 0.45, 0), W * 0.4, W * 0.78, rng, 0.1, 10);
    p.fillPath(filling, volumeBrush(filling.boundingRect(), piece.color2, 0.7));
    speckles(p, filling, piece.color3.isValid() ? piece.color3 : QColor(90, 150, 60), rng, 14, 1.5, 3.5);
  }
}

void triangle(QPainter& p, const Piece& piece, Rng& rng) {
  const double s = piece.variant == "chip" ? 38 : piece.variant == "wedge" ? 58 : 46;
  std::vector<QPointF> pts{{-s, s * 0.62}, {0, -s * 0.95}, {s, s * 0.62}};
  QPainterPath path;
  // Rounded corners: a smooth outline through the corners and the mid-points pulled in.
  std::vector<QPointF> ring;
  // Each pass adds one corner, pulled in to 90%, and the middle of the side that follows; the
  // modulo closes the last side back to the first corner. For a samosa the middles move 8%
  // outwards, so with s = 46 the base middle goes from y = 28.5 to 30.8 and the sides bulge.
  for (int i = 0; i < 3; ++i) {
    const QPointF a = pts[i], b = pts[(i + 1) % 3];
    ring.push_back(a * 0.9);
    ring.push_back((a + b) / 2.0 * (piece.variant == "samosa" ? 1.08 : 1.0));
  }
  path = smoothClosed(ring);
  body(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  if (piece.variant == "phyllo" || piece.variant == "turnover") {
    p.setPen(QPen(withAlpha(shade(piece.color, 0.35), 170), 2));
    // The arcs widen from 0.25 s to 0.81 s but share one peak at 0.4 s, which makes them read as
    // nested folds rather than parallel lines.
    for (int i = 0; i < 5; ++i) {
      const double k = 0.25 + i * 0.14;
      QPainterPath line;
      line.moveTo(-s * k, s * 0.6);
      line.quadTo(0, s * 0.2, s * k, s * 0.6);
      p.drawPath(line);
    }
    if (piece.variant == "turnover") {
      p.setPen(QPen(withAlpha(shade(piece.color, -0.5), 200), 3, Qt::SolidLine, Qt::RoundCap));
      for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(i * 12 - 4, -6), QPointF(i * 12 + 4, 8));
    }
  }
  // The filling blob is centred close to the bottom edge and extends past it. The clip still in
  // force cuts it flush, so this block has to stay before restore().
  if (piece.variant == "wedge" && piece.color2.isValid()) {
    // A quesadilla wedge: cheese and filling at the cut edge.
    QPainterPath ooze = blob(QPointF(0, s * 0.6), s * 0.85, 8, rng, 0.2, 10);
    p.fillPath(ooze, piece.color2);
    speckles(p, ooze, piece.color3.isValid() ? piece.color3 : QColor(70, 130, 60), rng, 10, 1.5, 3);
  }
  if (piece.variant == "samosa") {
    p.setPen(QPen(withAlpha(shade(piece.color, -0.4), 140), 2));
    p.drawLine(QPointF(0, -s * 0.9), QPointF(0, s * 0.4));
  }
  p.restore();
  highlight(p, path.boundingRect(), 0.2, 0.35);
}

// A half-moon with a crimped or pleated edge: dumplings, empanadas, hand pies, calzones, pasties.
void halfmoon(QPainter& p, const Piece& piece, Rng& rng) {
  // R is the half width. The cubic top edge reaches y = 2.5 - 0.7125 R, about -37 for the default
  // 56, so changing R alters the height as well.
  const double R = piece.variant == "calzone" ? 92 : piece.variant == "gyoza" ? 46 : 56;
  QPainterPath path;
  path.moveTo(-R, 10);
  path.cubicTo(-R, -R * 0.95, R, -R * 0.95, R, 10);
  path.quadTo(0, 22, -R, 10);
  path.closeSubpath();
  body(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  if (piece.variant == "gyoza") {
    // Pleats along the top and a crisp browned base.
    p.setPen(QPen(withAlpha(shade(piece.color, -0.25), 170), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The pleats start at -0.7 R, just above the top of the curve, and are clipped to end exactly
    // on it. They lean together towards the base because the spacing drops from 12 to 9.
    for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(i * 12, -R * 0.7), QPointF(i * 9, -R * 0.2));
    QLinearGradient base(0, 0, 0, 20);
    base.setColorAt(0, withAlpha(QColor(170, 100, 40), 0));
    base.setColorAt(1, withAlpha(QColor(150, 80, 30), 230));
    p.fillRect(QRectF(-R, 0, 2 * R, 22), base);
  } else {
    // A crimped rim along the curve.
    p.setPen(QPen(withAlpha(shade(piece.color, -0.35), 170), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Fifteen short strokes follow a half ellipse from the left tip over the top to the right tip.
    // With R = 56 the middle one runs from y = -30.3 to -21.7, slightly inside the outline.
    for (int i = 0; i <= 14; ++i) {
      const double t = M_PI * i / 14.0;
      const QPointF outer(-std::cos(t) * R, 10 - std::sin(t) * R * 0.72);
      const QPointF inner(-std::cos(t) * (R - 12), 10 - std::sin(t) * (R - 12) * 0.72);
      p.drawLine(outer, inner);
    }
    if (piece.color2.isValid()) {
      // Slits that show the filling.
      p.setPen(QPen(piece.color2, 5, Qt::SolidLine, Qt::RoundCap));
      for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(i * R * 0.28 - 5, -R * 0.25), QPointF(i * R * 0.28 + 5, -R * 0.05));
    }
  }
  p.restore();
  highlight(p, path.boundingRect(), 0.2, 0.35);
}

void wonton(QPainter& p, const Piece& piece, Rng& rng) {
  // A four-pointed fold, creamy filling in the middle.
  std::vector<QPointF> pts;
  // Even indices give the long points at radius 50 and odd ones the dips at 24. The pi/8 offset
  // turns the star by 22.5 degrees, so no point lies straight along an axis.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    const double r = (i % 2 == 0) ? 50 : 24;
    pts.emplace_back(std::cos(a) * r, std::sin(a) * r);
  }
  const QPainterPath path = smoothClosed(pts);
  body(p, path, piece, rng);
  QPainterPath mid = blob(QPointF(0, 0), 16, 14, rng, 0.1, 8);
  p.fillPath(mid, volumeBrush(mid.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(248, 240, 225), 0.5));
}

}  // namespace art::food
