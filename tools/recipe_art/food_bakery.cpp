/*
 * Paints eggs, round bakes, breads, filled sandwiches and skewers from outlines in fixed
 * coordinates around the origin. The usual path is to fill an outline with volume shading, lay
 * finishes and toppings over it, and end with a darker edge or a highlight; later layers cover
 * earlier ones, so call order is stacking order. The Piece colours change role by shape: color3 is
 * a drizzle on a disk, the paper of a muffin and the bun of a burger. Clips and transforms are
 * undone within each function, while pen and brush stay changed for the caller to restore.
 */
#include "food_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art::food {

// ---- eggs, breads and bakes -----------------------------------------------------------

void egg(QPainter& p, const Piece& piece, Rng& rng) {
  // The fried egg uses fixed colours and returns before applyFinish, so it reads nothing from the
  // piece but the variant. toast() relies on this when it passes a Piece without colours.
  if (piece.variant == "fried") {
    const QPainterPath white = blob(QPointF(0, 0), 58, 50, rng, 0.14, 12);
    p.setPen(Qt::NoPen);
    fillVolume(p, white, QColor(252, 250, 244), 0.25);
    edgeDarken(p, white, QColor(200, 150, 80), 2.0);
    QRadialGradient y(QPointF(-4, -4), 22);
    y.setColorAt(0, QColor(255, 210, 80));
    y.setColorAt(0.8, QColor(245, 160, 20));
    y.setColorAt(1, QColor(220, 130, 10));
    p.setBrush(y);
    // The yolk shifts by up to 6 each way, but its gradient stays centred at (-4, -4), so the dark
    // rim comes out wider on the side the yolk moves to. Beyond the gradient's radius of 22 its
    // last colour continues.
    p.drawEllipse(QPointF(rng.uniform(-6, 6), rng.uniform(-6, 6)), 20, 19);
    highlight(p, QRectF(-20, -20, 40, 40), 0.5, 0.3);
    return;
  }
  if (piece.variant == "whole") {
    QPainterPath shell;
    shell.addEllipse(QPointF(0, 0), 34, 26);
    p.setPen(Qt::NoPen);
    fillVolume(p, shell, piece.color.isValid() ? piece.color : QColor(240, 225, 200), 0.5);
    highlight(p, shell.boundingRect(), 0.4, 0.4);
    return;
  }
  // A halved boiled egg.
  QPainterPath white;
  white.addEllipse(QPointF(0, 0), 36, 27);
  p.setPen(Qt::NoPen);
  fillVolume(p, white, QColor(252, 250, 245), 0.3);
  QRadialGradient y(QPointF(-3, -3), 17);
  y.setColorAt(0, QColor(255, 200, 70));
  y.setColorAt(1, QColor(236, 150, 20));
  p.setBrush(y);
  p.drawEllipse(QPointF(2, 1), 16, 14);
  // Applied after the yolk, and over the outline of the white that encloses it, so a finish can
  // fall on both.
  applyFinish(p, white, piece, rng);
}

// A round flat bake or pan dish seen from above: frittata, okonomiyaki, pancake, pupusa,
// hotteok, tostone, giant cookie. color2 flecks, color3 a drizzle.
void disk(QPainter& p, const Piece& piece, Rng& rng) {
  // These radii must agree with the sizes footprint() reports: medium draws 2 × 78 = 156 across
  // and is listed as 160 × 156.
  double r = 52;
  if (piece.variant == "large") r = 118;
  if (piece.variant == "medium") r = 78;
  if (piece.variant == "small") r = 34;
  const QPainterPath path = blob(QPointF(0, 0), r, r * 0.97, rng, piece.variant == "smashed" ? 0.16 : 0.04, 16);
  body(p, path, piece, rng);
  if (piece.color2.isValid()) {
    const QRectF b = path.boundingRect();
    p.save();
    p.setClipPath(path);
    p.setPen(Qt::NoPen);
    // The count grows with the area, so flecks are equally dense at every size: 30 for the plain
    // radius of 52, 154 for the large one of 118.
    const int n = static_cast<int>(r * r / 90);
    for (int i = 0; i < n; ++i) {
      // Points are spread over the bounding box, so some land in its corners outside the disk; the
      // clip hides those.
      const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
      p.setBrush(jitter(i % 2 ? piece.color2 : shade(piece.color2, -0.15), rng, 0.1));
      const double s = rng.uniform(2.5, 6.5) * (r > 60 ? 1.0 : 0.7);
      p.drawRoundedRect(QRectF(c.x() - s, c.y() - s * 0.7, 2 * s, 1.4 * s), s * 0.4, s * 0.4);
    }
    p.restore();
  }
  if (piece.color3.isValid()) drizzle(p, QPointF(0, 0), r * 1.5, r * 1.4, piece.color3, r > 60 ? 4.5 : 3, rng, r > 60 ? 8 : 4);
  if (piece.finish.contains("cut")) {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.5), 170), 2.5));
    // Six cuts from the centre, 60 degrees apart, make six slices. The extra 0.3 radians turn the
    // pattern so that no cut lies along the x axis.
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3 + 0.3;
      p.drawLine(QPointF(0, 0), QPointF(std::cos(a) * r, std::sin(a) * r));
    }
    p.restore();
  }
  highlight(p, path.boundingRect(), 0.22, 0.4);
}

void cookie(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "large" ? 112 : 38;
  const QPainterPath path = blob(QPointF(0, 0), r, r * 0.96, rng, 0.06, 16);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 0.8);
  applyFinish(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  if (piece.variant == "crackle" || piece.finish.contains("crackle")) {
    p.setPen(QPen(withAlpha(shade(piece.color, 0.35), 200), 2));
    // Each crack is a random walk of three steps. It starts up to 0.6 r from the centre on either
    // axis and may move 0.25 r per step, so it could reach 1.35 r; the clip set above keeps it on
    // the cookie.
    for (int i = 0; i < 7; ++i) {
      QPainterPath crack;
      QPointF at(rng.uniform(-r * 0.6, r * 0.6), rng.uniform(-r * 0.6, r * 0.6));
      crack.moveTo(at);
      for (int k = 0; k < 3; ++k) {
        at += QPointF(rng.uniform(-r * 0.25, r * 0.25), rng.uniform(-r * 0.25, r * 0.25));
        crack.lineTo(at);
      }
      p.drawPath(crack);
    }
  }
  if (piece.color2.isValid()) {
    // Chips or nuts pressed into the top.
    p.setPen(Qt::NoPen);
    const int n = r > 60 ? 26 : 6;
    for (int i = 0; i < n; ++i) {
      // Drawing the distance evenly, without correcting for area, gathers the chips towards the
      // middle. The 0.8 keeps their centres off the rim.
      const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0, r * 0.8);
      const QPointF c(std::cos(a) * d, std::sin(a) * d);
      QPainterPath chip = blob(c, r > 60 ? 7 : 5, r > 60 ? 6 : 4, rng, 0.2, 6);
      p.fillPath(chip, volumeBrush(chip.boundingRect(), piece.color2, 0.8));
    }
  }
  p.restore();
  edgeDarken(p, path, shade(piece.color, -0.4), 2.0);
  highlight(p, path.boundingRect(), 0.2, 0.4);
}

// A muffin-tin bake from above: a pleated paper liner and a domed top.
void muffin(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = 38;
  QPainterPath liner;
  std::vector<QPointF> pts;
  for (int i = 0; i < 32; ++i) {
    const double a = i * M_PI / 16;
    // Every second point lies 2.5 further out, so the radius alternates between 45 and 47.5 and
    // the 32 points make 16 pleats.
    const double rr = r + 7 + (i % 2 ? 2.5 : 0);
    pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
  }
  liner = smoothClosed(pts);
  p.setPen(Qt::NoPen);
  const QColor paper = piece.color3.isValid() ? piece.color3 : QColor(244, 238, 228);
  p.fillPath(liner, volumeBrush(liner.boundingRect(), paper, 0.5));
  // Without a liner, the same pleated outline is painted over in opaque dark crust, which hides
  // the paper just drawn.
  if (piece.variant == "bare") p.fillPath(liner, withAlpha(shade(piece.color, -0.2), 255));
  const QPainterPath top = blob(QPointF(0, 0), r, r * 0.97, rng, 0.05, 14);
  body(p, top, piece, rng, 1.2);
  if (piece.color2.isValid()) {
    p.save();
    p.setClipPath(top);
    const int n = piece.variant == "berries" ? 6 : 14;
    for (int i = 0; i < n; ++i) {
      const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0, r * 0.75);
      const double s = piece.variant == "berries" ? 7 : 3.5;
      // Each topping gets its own gradient, centred up and to the left of its middle, so that it
      // looks round and is lit from the same side as everything else.
      QRadialGradient g(QPointF(std::cos(a) * d - s * 0.3, std::sin(a) * d - s * 0.3), s * 1.4);
      g.setColorAt(0, shade(piece.color2, 0.25));
      g.setColorAt(1, shade(piece.color2, -0.25));
      p.setBrush(g);
      p.drawEllipse(QPointF(std::cos(a) * d, std::sin(a) * d), s, s * 0.9);
    }
    p.restore();
  }
  // The frosting comes after the toppings and reaches about 0.7 × 38 = 27 from the centre, so it
  // covers nearly all the ground where color2 pieces can lie.
  if (piece.variant == "frosted") {
    const QPainterPath frost = blob(QPointF(0, -2), r * 0.7, r * 0.66, rng, 0.12, 10);
    p.fillPath(frost, volumeBrush(frost.boundingRect(), QColor(250, 244, 232), 0.4));
    speckles(p, frost, QColor(232, 120, 40), rng, 6, 1.5, 3);
  }
  highlight(p, top.boundingRect(), 0.25, 0.4);
}

// A ramekin or small baking dish: white rim, its contents (color) and a topping.
void ramekin(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "large" ? 118 : 50;
  const QColor dish = piece.color3.isValid() ? piece.color3 : QColor(250, 248, 244);
  QPainterPath rim;
  rim.addEllipse(QPointF(0, 0), r, r);
  p.setPen(Qt::NoPen);
  QRadialGradient g(QPointF(-r * 0.3, -r * 0.3), r * 1.4);
  g.setColorAt(0, shade(dish, 0.1));
  g.setColorAt(1, shade(dish, -0.18));
  p.fillPath(rim, g);
  p.setPen(QPen(withAlpha(shade(dish, -0.3), 120), 1.5));
  // A flute every 10 degrees, drawn from 0.9 r to the edge. The contents reach only about 0.82 r,
  // so the flutes stay visible on the rim.
  for (int i = 0; i < 36; ++i) {
    const double a = i * M_PI / 18;
    p.drawLine(QPointF(std::cos(a) * r * 0.9, std::sin(a) * r * 0.9), QPointF(std::cos(a) * r, std::sin(a) * r));
  }
  const QPainterPath fill = blob(QPointF(0, 0), r * 0.82, r * 0.82, rng, 0.02, 16);
  p.setPen(Qt::NoPen);
  p.fillPath(fill, volumeBrush(fill.boundingRect(), piece.color, 0.9));
  applyFinish(p, fill, piece, rng);
  if (piece.color2.isValid()) {
    p.save();
    p.setClipPath(fill);
    const int n = piece.variant == "large" ? 16 : 5;
    for (int i = 0; i < n; ++i) {
      // Centres stay within 0.6 r so that whole bits fit inside the contents: in the small dish 30
      // + 8 = 38, against a fill radius of 41.
      const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0, r * 0.6);
      const double s = piece.variant == "large" ? 11 : 8;
      const QPainterPath bit = blob(QPointF(std::cos(a) * d, std::sin(a) * d), s, s * 0.9, rng, 0.1, 8);
      p.fillPath(bit, volumeBrush(bit.boundingRect(), piece.color2, 1.0));
      highlight(p, bit.boundingRect(), 0.35, 0.3);
    }
    p.restore();
  }
  edgeDarken(p, fill, QColor(60, 30, 10), 2.0);
  highlight(p, rim.boundingRect(), 0.25, 0.4);
}

void donut(QPainter& p, const Piece& piece, Rng& rng) {
  const double R = 50;
  QPainterPath outer = blob(QPointF(0, 0), R, R * 0.97, rng, 0.03, 14);
  QPainterPath hole;
  hole.addEllipse(QPointF(0, 0), R * 0.3, R * 0.29);
  // The hole is cut out of the outline itself rather than painted on, so whatever lies beneath the
  // donut shows through it.
  const QPainterPath path = outer.subtracted(hole);
  body(p, path, piece, rng, 1.2);
  if (piece.color3.isValid()) {
    // An icing with drips.
    std::vector<QPointF> pts;
    const double phase = rng.uniform(0, 6.28);
    for (int i = 0; i < 28; ++i) {
      const double a = i * M_PI / 14;
      // Two sine waves make the drips. Their factors 4 and 7 are whole numbers, so the edge meets
      // itself after a full turn, and the random phase makes the drips differ between donuts. The
      // sum stays between 0.675 R and 0.925 R, or 33.75 to 46.25, which leaves a band of dough
      // outside the icing.
      const double rr = R * (0.8 + 0.07 * std::sin(4 * a + phase) + 0.04 * std::sin(7 * a) + rng.uniform(-0.015, 0.015));
      pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
    }
    QPainterPath glaze = smoothClosed(pts);
    QPainterPath h2;
    // The icing's hole is wider than the dough's, 0.36 R against 0.3 R, so a ring of bare dough
    // shows around the middle.
    h2.addEllipse(QPointF(0, 0), R * 0.36, R * 0.35);
    glaze = glaze.subtracted(h2);
    p.fillPath(glaze, volumeBrush(glaze.boundingRect(), piece.color3, 0.5));
    glazeShine(p, glaze, rng, 2, 0.6);
    // Sprinkles are drawn only on icing, so color2 adds none when color3 is unset.
    if (piece.color2.isValid()) {
      p.save();
      p.setClipPath(glaze);
      for (int i = 0; i < 24; ++i) {
        const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(R * 0.4, R * 0.85);
        // The inner save and restore undo the shift and turn of one sprinkle while keeping the
        // clip to the icing, which was set outside the loop.
        p.save();
        p.translate(std::cos(a) * d, std::sin(a) * d);
        p.rotate(rng.uniform(0, 180));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 3 == 0 ? piece.color2 : i % 3 == 1 ? QColor(255, 255, 255) : shade(piece.color2, 0.4));
        p.drawRoundedRect(QRectF(-4, -1.3, 8, 2.6), 1.3, 1.3);
        p.restore();
      }
      p.restore();
    }
  }
  highlight(p, outer.boundingRect(), 0.25, 0.35);
}

// A slice of bread or toast from above; color2 is a topping, variant "hole" holds an egg.
void toast(QPainter& p, const Piece& piece, Rng& rng) {
  std::vector<QPointF> pts{{-56, 56}, {-60, -20}, {-52, -48}, {-24, -62}, {0, -56}, {24, -62}, {52, -48}, {60, -20}, {56, 56}};
  const QPainterPath path = smoothClosed(pts);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 0.7);
  // The crumb repeats the crust's outline about 10 pixels further in, which leaves the darker
  // crust as a border. Finishes go on the crumb alone.
  QPainterPath crumb = smoothClosed({{-46, 46}, {-50, -18}, {-44, -40}, {-22, -50}, {0, -45}, {22, -50}, {44, -40}, {50, -18}, {46, 46}});
  p.fillPath(crumb, volumeBrush(crumb.boundingRect(), shade(piece.color, 0.35), 0.5));
  applyFinish(p, crumb, piece, rng);
  if (piece.color2.isValid()) {
    const QPainterPath top = blob(QPointF(0, 0), 42, 38, rng, 0.15, 12);
    p.fillPath(top, volumeBrush(top.boundingRect(), piece.color2, 0.6));
    charSpots(p, top, rng, 5, 10, shade(piece.color2, -0.4));
  }
  if (piece.variant == "hole") {
    Piece e;
    e.variant = "fried";
    p.save();
    // The egg is drawn at its own size, about 116 × 100, so scaling by 0.6 brings it to roughly 70
    // × 60 and leaves bread around it. It comes after any topping and covers its middle.
    p.scale(0.6, 0.6);
    egg(p, e, rng);
    p.restore();
  }
  edgeDarken(p, path, shade(piece.color, -0.5), 2.0);
}

// A long baguette sandwich: crust, and the filling peeking out of the slit.
void baguette(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  path.addRoundedRect(QRectF(-130, -36, 260, 72), 34, 36);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color.isValid() ? piece.color : QColor(214, 150, 70));
  QPainterPath slit;
  slit.addRoundedRect(QRectF(-118, -10, 236, 26), 12, 12);
  p.fillPath(slit, QColor(246, 226, 180));
  // The loop below cycles through these four. The two greens and oranges in second and fourth
  // place are fixed, so a baguette with no filling colours still looks mixed.
  const QColor fillings[] = {piece.color2.isValid() ? piece.color2 : QColor(230, 130, 40), QColor(90, 160, 60),
                             piece.color3.isValid() ? piece.color3 : QColor(240, 226, 190), QColor(230, 120, 50)};
  for (int i = 0; i < 22; ++i) {
    // The 22 strips run from -110 to 110.5, each nudged by up to 3. At 24 tall and centred on y =
    // 3, they stay between the slit's top and bottom edges at any tilt up to 40 degrees.
    const double x = -110 + i * 10.5 + rng.uniform(-3, 3);
    p.save();
    p.translate(x, 3);
    p.rotate(rng.uniform(-40, 40));
    p.setBrush(fillings[i % 4]);
    p.drawRoundedRect(QRectF(-4, -12, 8, 24), 3, 3);
    p.restore();
  }
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color.isValid() ? piece.color : QColor(214, 150, 70), 0.35), 190), 4, Qt::SolidLine,
                Qt::RoundCap));
  // The score marks start at x = -90, -35, 20 and 75 and end at y = -18, above the slit's top edge
  // at -10, so they touch only the upper crust.
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-90 + i * 55, -30), QPointF(-70 + i * 55, -18));
  p.restore();
  herbFlecks(p, slit, rng, 10, kGreen, 4);
}

// A burger from the side: bun, patty, cheese, lettuce and tomato.
void burger(QPainter& p, const Piece& piece, Rng& rng) {
  // Layers are stacked from the bottom up, y growing downwards, and each overlaps the one below so
  // that no gap shows: the patty reaches y = 36 while the lower bun starts at 28.
  p.setPen(Qt::NoPen);
  const QColor bun = piece.color3.isValid() ? piece.color3 : QColor(214, 146, 66);
  QPainterPath bottom;
  bottom.addRoundedRect(QRectF(-76, 28, 152, 34), 14, 14);
  fillVolume(p, bottom, bun, 0.7);
  QPainterPath patty;
  patty.addRoundedRect(QRectF(-82, 2, 164, 34), 16, 16);
  body(p, patty, piece, rng);
  if (piece.color2.isValid()) {
    // Cheese (or the variant's layer) draping over the patty.
    QPainterPath cheese;
    cheese.moveTo(-80, 0);
    cheese.lineTo(80, 0);
    cheese.lineTo(76, 12);
    cheese.quadTo(56, 26, 46, 12);
    cheese.quadTo(10, 6, -10, 24);
    cheese.quadTo(-30, 10, -70, 14);
    cheese.closeSubpath();
    p.fillPath(cheese, volumeBrush(cheese.boundingRect(), piece.color2, 0.5));
  }
  // This branch paints its own top and returns, so the lettuce, tomato and sesame below never
  // apply to it.
  if (piece.variant == "breakfast") {
    // An English muffin: egg instead of salad, a flatter top with nooks.
    QPainterPath eggLayer;
    eggLayer.addRoundedRect(QRectF(-84, -16, 168, 20), 10, 10);
    p.fillPath(eggLayer, QColor(252, 248, 236));
    p.setBrush(QColor(246, 180, 40));
    p.drawEllipse(QPointF(-10, -8), 26, 8);
    QPainterPath top;
    top.addRoundedRect(QRectF(-78, -56, 156, 44), 18, 18);
    fillVolume(p, top, bun, 0.9);
    speckles(p, top, shade(bun, 0.3), rng, 40, 1.0, 2.5);
    highlight(p, top.boundingRect(), 0.3, 0.4);
    return;
  }
  QPainterPath lettuce;
  lettuce.moveTo(-86, -4);
  // Thirteen points 14.3 apart alternate between y = -2 and 6 to make the ruffled lower edge; the
  // straight upper edge at -12 is later hidden behind tomato and bun.
  for (int i = 0; i <= 12; ++i) lettuce.lineTo(-86 + i * 14.3, (i % 2) ? 6 : -2);
  lettuce.lineTo(86, -12);
  lettuce.lineTo(-86, -12);
  lettuce.closeSubpath();
  p.fillPath(lettuce, QColor(110, 176, 60));
  QPainterPath tomato;
  tomato.addRoundedRect(QRectF(-70, -20, 140, 12), 6, 6);
  p.fillPath(tomato, QColor(214, 58, 44));
  QPainterPath top;
  top.moveTo(-80, -14);
  // The control points lie at -86, but the curve only reaches a quarter of -14 plus three quarters
  // of -86, so the bun peaks at y = -68. It also covers the tomato down to -14, leaving a thin
  // strip of it in sight.
  top.cubicTo(-80, -86, 80, -86, 80, -14);
  top.closeSubpath();
  fillVolume(p, top, bun, 1.0);
  if (piece.variant != "plain") sesameSeeds(p, top, rng, 22, QColor(248, 238, 210));
  highlight(p, top.boundingRect(), 0.3, 0.4);
}

// A taco from the side: a folded shell and its filling.
void taco(QPainter& p, const Piece& piece, Rng& rng) {
  p.setPen(Qt::NoPen);
  const QColor shell = piece.color3.isValid() ? piece.color3 : QColor(236, 206, 140);
  // Filling spilling over the top.
  const QPainterPath filling = blob(QPointF(0, -14), 66, 22, rng, 0.18, 14);
  p.fillPath(filling, volumeBrush(filling.boundingRect(), piece.color, 0.8));
  const QColor bits[] = {QColor(90, 160, 60), QColor(246, 246, 240), QColor(220, 60, 50),
                         piece.color2.isValid() ? piece.color2 : QColor(250, 200, 60)};
  for (int i = 0; i < 26; ++i) {
    const QPointF c(rng.uniform(-62, 62), rng.uniform(-34, -4));
    p.setBrush(bits[i % 4]);
    p.drawEllipse(c, rng.uniform(3, 6), rng.uniform(2.5, 5));
  }
  QPainterPath t;
  t.moveTo(-76, -6);
  t.cubicTo(-70, 58, 70, 58, 76, -6);
  t.quadTo(0, 14, -76, -6);
  t.closeSubpath();
  // The shell must follow the filling and its bits: its upper edge dips to y = 4 in the middle, so
  // it hides their lower part and lets the rest stand out above the fold.
  fillVolume(p, t, shell, 0.8);
  charSpots(p, t, rng, 7, 9, QColor(150, 100, 40));
  if (has(piece, "crema")) drizzle(p, QPointF(0, -18), 110, 26, QColor(250, 248, 240), 3, rng, 5);
}

// A skewer: a wooden stick with chunks along it; color, color2, color3 alternate.
void skewer(QPainter& p, const Piece& piece, Rng& rng) {
  p.setPen(QPen(QColor(196, 160, 110), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-150, 0), QPointF(150, 0));
  // A missing color3 falls back to color2, and a missing color2 to the main colour, so a skewer
  // given one colour has chunks all alike.
  const QColor c1 = piece.color, c2 = piece.color2.isValid() ? piece.color2 : piece.color,
               c3 = piece.color3.isValid() ? piece.color3 : c2;
  const QColor colors[] = {c1, c2, c1, c3, c1, c2};
  const bool long_ = piece.variant == "kofta";
  if (long_) {
    QPainterPath path;
    path.addRoundedRect(QRectF(-118, -20, 236, 40), 19, 19);
    Piece meat = piece;
    body(p, path, meat, rng);
    highlight(p, path.boundingRect(), 0.25, 0.3);
    return;
  }
  // Chunks are spread evenly from -112 to 112 whatever their number: six are 44.8 apart, just over
  // their usual width of 44, and four shrimp are about 74.7 apart. The division by n - 1 needs at
  // least two.
  const int n = piece.variant == "shrimp" ? 4 : 6;
  for (int i = 0; i < n; ++i) {
    const double x = -112 + i * (224.0 / (n - 1));
    p.save();
    p.translate(x, rng.uniform(-2, 2));
    p.rotate(rng.uniform(-10, 10));
    Piece chunk = piece;
    chunk.color = colors[i % 6];
    if (piece.variant == "shrimp") {
      chunk.shape = "shrimp";
      // color3 has already served to pick the chunk's colour; it is cleared so that shrimp() does
      // not receive it as a colour of its own.
      chunk.color3 = QColor();
      p.scale(0.8, 0.8);
      shrimp(p, chunk, rng);
    } else if (piece.variant == "flat") {
      QPainterPath slab;
      slab.addRoundedRect(QRectF(-15, -24, 30, 48), 6, 6);
      body(p, slab, chunk, rng);
    } else {
      // Chunks in another colour than the main one swap the piece's finishes for charring alone,
      // so a glaze or breading meant for the meat is not put on the vegetables between.
      if (chunk.color != piece.color) chunk.finish = QStringList{"charred"};
      QPainterPath c;
      // Each side moves by up to 3 on its own, so chunks vary from 38 to 50 in width and height.
      c.addRoundedRect(QRectF(-22, -22, 44, 44).adjusted(rng.uniform(-3, 3), rng.uniform(-3, 3), rng.uniform(-3, 3),
                                                         rng.uniform(-3, 3)),
                       10, 10);
      body(p, c, chunk, rng, 1.2);
      highlight(p, c.boundingRect(), 0.25, 0.35);
    }
    p.restore();
  }
}

}  // namespace art::food
