/*
 * Paints finished dishes with QPainter around the local origin, in fixed units with y pointing
 * down. Broad shapes go down first as volume fills, and detail is layered over them, so the order
 * of calls decides what covers what. The piece's variant selects the outline, while its optional
 * second and third colours either fall back to a default or switch a detail off when invalid.
 * Several dishes hand their outline to applyFinish for surface texture and darken the edge
 * afterwards. Scatter, wobble and tint come from the one Rng passed along, so an added or removed
 * draw also shifts the details painted after it.
 */
#include "food_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art::food {

// ---- bars, cakes, bakes and bowls ----------------------------------------------------

namespace {

// A diamond of baklava: layered pastry lines under a glaze, chopped nuts in the middle.
void diamondBar(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  path.moveTo(-40, 0);
  path.lineTo(0, -28);
  path.lineTo(40, 0);
  path.lineTo(0, 28);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 0.8);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, 0.4), 200), 1.6));
  // Eleven slanted lines, 6 units apart, run the full width of the diamond: the first goes from y
  // -30 at the left to -38 at the right. They overshoot the outline on purpose, and the clip trims
  // them to it.
  for (int i = -5; i <= 5; ++i) p.drawLine(QPointF(-40, i * 6), QPointF(40, i * 6 - 8));
  p.restore();
  glazeShine(p, path, rng, 2, 0.6);
  if (piece.color2.isValid()) speckles(p, blob(QPointF(0, 0), 14, 10, rng), piece.color2, rng, 18, 1.5, 3);
}

// A danish: a pastry round with a ring of cream and the fruit in the middle.
void danishPastry(QPainter& p, const Piece& piece, Rng& rng) {
  // The layers are nested by size: pastry at 42, the ring line at 32, cream at 22 and fruit at 13.
  // Growing the cream towards 32 would hide the ring.
  const QPainterPath path = blob(QPointF(0, 0), 42, 40, rng, 0.08, 12);
  body(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, 0.35), 170), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), 32, 30);
  p.restore();
  const QPainterPath cream = blob(QPointF(0, 0), 22, 20, rng, 0.1, 10);
  p.fillPath(cream, volumeBrush(cream.boundingRect(), QColor(250, 244, 226), 0.4));
  const QPainterPath fruit = blob(QPointF(1, 1), 13, 12, rng, 0.15, 8);
  p.fillPath(fruit, volumeBrush(fruit.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(170, 20, 40), 1.0));
  glazeShine(p, fruit, rng, 1, 0.8);
}

// A tart slab: its crust and filling, with halved pieces (color3) laid over the filling.
void tartSlab(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  // The outer slab is 260 by 160 and the filling 224 by 124, which leaves an 18 unit crust on each
  // side.
  path.addRoundedRect(QRectF(-130, -80, 260, 160), 12, 12);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 0.7);
  QPainterPath inner;
  inner.addRoundedRect(QRectF(-112, -62, 224, 124), 8, 8);
  p.fillPath(inner, volumeBrush(inner.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(240, 220, 170), 0.6));
  if (piece.color3.isValid()) {
    for (int i = 0; i < 12; ++i) {
      // Centres stay 17 units inside the filling's sides and 14 inside its top and bottom. Nothing
      // clips the pieces, so widening these ranges would push them onto the crust.
      const QPointF c(rng.uniform(-95, 95), rng.uniform(-48, 48));
      // A fresh Piece carries only the colour and the variant, so the tart's own finish and other
      // colours are not passed on to the toppings.
      Piece m;
      m.color = piece.color3;
      m.variant = "half";
      p.save();
      // Scaling and rotation act about the piece's own origin because the translation comes first.
      // The restore in each pass stops the transforms from adding up.
      p.translate(c);
      p.rotate(rng.uniform(-30, 30));
      p.scale(0.8, 0.8);
      mushroom(p, m, rng);
      p.restore();
    }
  }
  herbFlecks(p, inner, rng, 16, kGreen, 2.5);
  // Subtracting the filling leaves just the rim, so crumbs land on the crust.
  crumbs(p, path.subtracted(inner), piece.color, rng, 0.5, 1.0);
}

}  // namespace

// Squares and diamonds: brownies, cheesecake bites, baklava, tarts.
void square(QPainter& p, const Piece& piece, Rng& rng) {
  // These three variants return early and skip the shared finish, edge and highlight steps below.
  // Of them, only the danish gets its finish words applied, through body.
  if (piece.variant == "diamond") return diamondBar(p, piece, rng);
  if (piece.variant == "danish") return danishPastry(p, piece, rng);
  if (piece.variant == "tart") return tartSlab(p, piece, rng);
  QPainterPath path;
  // Each side moves by up to 2 units on its own, so the width ends up between 68 and 76 and no two
  // squares look stamped.
  path.addRoundedRect(QRectF(-36, -36, 72, 72).adjusted(rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(-2, 2)), 8, 8);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 1.0);
  if (piece.variant == "cheesecake") {
    p.save();
    p.setClipPath(path);
    // The 8 unit pen is centred on the outline and the clip cuts away its outer half, which leaves
    // a browned band 4 units wide inside the edge.
    p.setPen(QPen(QColor(200, 150, 90), 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    if (piece.color2.isValid()) {
      const QPainterPath dollop = blob(QPointF(0, 0), 16, 14, rng, 0.15, 8);
      p.fillPath(dollop, volumeBrush(dollop.boundingRect(), piece.color2, 0.9));
      glazeShine(p, dollop, rng, 1, 0.7);
    }
  }
  if (piece.variant == "brownie") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, 0.3), 200), 1.8));
    // Each crack is a random walk of three steps, up to 12 units per axis each. One starting at x
    // 30 could reach 66, well past the edge near 36, so the clip is needed.
    for (int i = 0; i < 5; ++i) {
      QPainterPath crack;
      QPointF at(rng.uniform(-30, 30), rng.uniform(-30, 30));
      crack.moveTo(at);
      for (int k = 0; k < 3; ++k) {
        at += QPointF(rng.uniform(-12, 12), rng.uniform(-12, 12));
        crack.lineTo(at);
      }
      p.drawPath(crack);
    }
    p.restore();
  }
  // The finish goes on after the variant's details, so a sprinkle lies over cracks and dollop
  // alike. The edge is darkened after that to keep the outline readable.
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.4), 1.5);
  highlight(p, path.boundingRect(), 0.2, 0.4);
}

// A round cake from above, one slice lifted out to show the crumb.
void cake(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "mini" ? 44 : 112;
  QPainterPath whole;
  whole.addEllipse(QPointF(0, 0), r, r);
  QPainterPath gap;
  if (piece.variant != "mini") {
    gap.moveTo(0, 0);
    // Qt measures arc angles counter-clockwise, so -20 with a sweep of -42 opens a wedge at the
    // lower right. Its radius is 2 units larger than the cake's, so the cut goes cleanly through
    // the rim.
    gap.arcTo(QRectF(-r - 2, -r - 2, 2 * r + 4, 2 * r + 4), -20, -42);
    gap.closeSubpath();
  }
  const QPainterPath path = whole.subtracted(gap);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 0.8);
  applyFinish(p, path, piece, rng);
  // The glaze has the same gap subtracted as the cake; otherwise it would bridge the missing
  // slice. For a mini cake the gap is empty and the subtraction changes nothing.
  if (piece.color3.isValid()) {
    // Glaze or frosting on top.
    const QPainterPath glaze = blob(QPointF(0, 0), r * 0.86, r * 0.86, rng, 0.06, 18).subtracted(gap);
    p.fillPath(glaze, volumeBrush(glaze.boundingRect(), piece.color3, 0.4));
    glazeShine(p, glaze, rng, 3, 0.5);
  }
  if (piece.color2.isValid()) {
    const int n = piece.variant == "mini" ? 3 : 7;
    for (int i = 0; i < n; ++i) {
      const double a = (i + 0.5) * 2 * M_PI / n + 1.2;
      // Position and size both follow r: at 112 the dabs sit about 67 units from the centre, on a
      // mini cake about 26.
      const QPointF c(std::cos(a) * r * 0.6, std::sin(a) * r * 0.6);
      const QPainterPath d = blob(c, r * 0.11, r * 0.1, rng, 0.1, 8);
      p.fillPath(d, volumeBrush(d.boundingRect(), piece.color2, 0.8));
    }
  }
  edgeDarken(p, path, shade(piece.color, -0.4), 2.0);
}

// A baking dish with a crumble or baked top; color2 fruit bubbling at the edge.
void bake(QPainter& p, const Piece& piece, Rng& rng) {
  // A skillet shares the round geometry and differs only in the rim repainted near the end.
  const bool round = piece.variant == "round" || piece.variant == "skillet";
  QPainterPath dish;
  if (round) dish.addEllipse(QPointF(0, 0), 150, 150);
  else dish.addRoundedRect(QRectF(-170, -118, 340, 236), 30, 30);
  p.setPen(Qt::NoPen);
  const QColor dishColor = piece.color3.isValid() ? piece.color3 : QColor(250, 246, 238);
  fillVolume(p, dish, dishColor, 0.5);
  QPainterPath inner;
  if (round) inner.addEllipse(QPointF(0, 0), 130, 130);
  else inner.addRoundedRect(QRectF(-150, -98, 300, 196), 20, 20);
  const QColor fruitColor = piece.color2.isValid() ? piece.color2 : QColor(160, 40, 60);
  // Fruit fills the whole inside first, so it shows wherever the topping leaves a gap.
  p.fillPath(inner, volumeBrush(inner.boundingRect(), fruitColor, 0.8));
  p.save();
  // The topping is scattered over the bounding box, so this clip keeps it off the rim and out of
  // the corners around a round dish.
  p.setClipPath(inner);
  const QRectF b = inner.boundingRect();
  if (piece.finish.contains("cherries")) {
    // Clafoutis: a set batter with whole cherries showing through.
    const QPainterPath batter = blob(b.center(), b.width() * 0.48, b.height() * 0.48, rng, 0.02, 16);
    p.fillPath(batter, volumeBrush(batter.boundingRect(), piece.color, 0.8));
    for (int i = 0; i < 16; ++i) {
      const QPointF c(rng.uniform(b.left() + 24, b.right() - 24), rng.uniform(b.top() + 24, b.bottom() - 24));
      // The gradient's centre sits 4 units up and left of the cherry, which puts the lit side
      // there. The pen is still off from above, so the cherries get no outline.
      QRadialGradient g(c - QPointF(4, 4), 14);
      g.setColorAt(0, QColor(200, 40, 60));
      g.setColorAt(1, QColor(110, 10, 30));
      p.setBrush(g);
      p.drawEllipse(c, 12, 12);
    }
    speckles(p, batter, QColor(255, 250, 245), rng, 300, 0.6, 1.4);
  } else {
    // Crumble: many golden nuggets leaving gaps where the fruit bubbles up.
    const int nuggets = piece.finish.contains("marshmallow") ? 0 : 420;
    for (int i = 0; i < nuggets; ++i) {
      const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
      // Skipping about one nugget in eight leaves roughly 370 of the 420 and opens extra gaps for
      // the fruit.
      if (rng.chance(0.12)) continue;
      const QPainterPath nug = blob(c, rng.uniform(6, 11), rng.uniform(5, 9), rng, 0.2, 6);
      p.fillPath(nug, volumeBrush(nug.boundingRect(), jitter(piece.color, rng, 0.12), 0.9));
    }
    if (piece.finish.contains("marshmallow")) {
      for (int i = 0; i < 14; ++i) {
        // The distance is drawn evenly without a square root, so marshmallows crowd towards the
        // middle of the dish.
        const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0, 100);
        const QPointF c(std::cos(a) * d, std::sin(a) * d);
        QPainterPath m = blob(c, 22, 20, rng, 0.06, 10);
        QRadialGradient g(c - QPointF(6, 6), 28);
        g.setColorAt(0, QColor(252, 246, 236));
        g.setColorAt(0.6, QColor(236, 200, 140));
        g.setColorAt(1, QColor(150, 90, 40));
        p.fillPath(m, g);
      }
    }
  }
  p.restore();
  if (piece.variant == "skillet") {
    // Cast-iron rim instead of ceramic.
    p.save();
    QPainterPath rim = dish.subtracted(inner);
    p.fillPath(rim, volumeBrush(rim.boundingRect(), QColor(50, 48, 48), 0.5));
    p.restore();
  }
  // Runs after the clip is lifted and the rim is painted, so the dark line marks where filling
  // meets rim.
  edgeDarken(p, inner, QColor(70, 30, 10), 3.0);
}

// Draws forty strands, each a random walk of four curves. The control point is taken from the
// segment's start, before the end point moves on. A strand starting at x 60 can reach 164 at most,
// so the tangle spreads well beyond its starting box. The brush is off because drawPath would
// otherwise fill the open curves.
void noodles(QPainter& p, const Piece& piece, Rng& rng) {
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 40; ++i) {
    QPainterPath n;
    QPointF at(rng.uniform(-60, 60), rng.uniform(-40, 40));
    n.moveTo(at);
    for (int k = 0; k < 4; ++k) {
      const QPointF c = at + QPointF(rng.uniform(-30, 30), rng.uniform(-30, 30));
      at = at + QPointF(rng.uniform(-26, 26), rng.uniform(-20, 20));
      n.quadTo(c, at);
    }
    p.setPen(QPen(shade(piece.color, rng.uniform(-0.12, 0.05)), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(n);
  }
}

// A heap of small loose pieces: nuts, chickpeas, granola, okra rounds, calamari bits.
void pile(QPainter& p, const Piece& piece, Rng& rng) {
  const int n = piece.variant == "fine" ? 120 : 55;
  const double R = piece.variant == "fine" ? 105 : 100;
  std::vector<QPointF> spots;
  for (int i = 0; i < n; ++i) {
    // The square root spreads pieces evenly over the disc: a draw of 0.25 gives half the radius,
    // so a quarter of the pieces fall in the inner quarter of the area.
    const double a = rng.uniform(0, 2 * M_PI), d = R * std::sqrt(rng.uniform(0, 1));
    spots.emplace_back(std::cos(a) * d, std::sin(a) * d);
  }
  // Painting from top to bottom lets nearer pieces overlap those behind them, which makes the heap
  // look piled.
  std::sort(spots.begin(), spots.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  const QColor colors[] = {piece.color, piece.color2.isValid() ? piece.color2 : shade(piece.color, -0.15),
                           piece.color3.isValid() ? piece.color3 : shade(piece.color, 0.12)};
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const QColor c = jitter(colors[i % 3], rng, 0.08);
    p.save();
    p.translate(spots[i]);
    p.rotate(rng.uniform(0, 360));
    QPainterPath bit;
    if (piece.variant == "nuts") bit = blob(QPointF(0, 0), rng.uniform(14, 18), rng.uniform(9, 12), rng, 0.08, 8);
    else if (piece.variant == "chickpeas") bit = blob(QPointF(0, 0), 13, 12, rng, 0.1, 8);
    else if (piece.variant == "rounds") {
      bit = blob(QPointF(0, 0), 17, 16, rng, 0.06, 10);
      QPainterPath hole;
      hole.addEllipse(QPointF(0, 0), 6, 6);
      p.fillPath(bit, volumeBrush(bit.boundingRect(), c, 1.0));
      crumbs(p, bit, c, rng, 1.0, 0.8);
      p.fillPath(hole, shade(c, 0.35));
      // This branch paints its own piece and leaves the loop early, so it must undo the save
      // itself.
      p.restore();
      continue;
    } else if (piece.variant == "fine") bit = blob(QPointF(0, 0), rng.uniform(6, 11), rng.uniform(5, 9), rng, 0.25, 7);
    else bit = blob(QPointF(0, 0), rng.uniform(11, 17), rng.uniform(9, 14), rng, 0.2, 8);
    p.fillPath(bit, volumeBrush(bit.boundingRect(), c, 1.1));
    // The copy carries the jittered colour, so finishes that derive their shades from the piece
    // match this bit and not the whole pile.
    Piece f = piece;
    f.color = c;
    applyFinish(p, bit, f, rng);
    // The same remainder picks the colour above, so the crease falls on nuts tinted from the main
    // colour.
    if (piece.variant == "nuts" && i % 3 == 0) {
      p.setPen(QPen(withAlpha(shade(c, -0.4), 160), 1.5));
      p.drawLine(QPointF(-10, 0), QPointF(10, 0));
      p.setPen(Qt::NoPen);
    }
    highlight(p, bit.boundingRect(), 0.3, 0.3);
    p.restore();
  }
}

// A flat sheet: tortilla, pita round, naan or flatbread, folded or whole.
void flatbread(QPainter& p, const Piece& piece, Rng& rng) {
  const QPainterPath path = blob(QPointF(0, 0), 70, 66, rng, 0.04, 16);
  QPainterPath shape = path;
  if (piece.variant == "folded") {
    QPainterPath half;
    // The rectangle covers everything below y 0, so the upper half remains with a straight fold
    // along its bottom. Later steps use the cut shape, which keeps spots and finish off the
    // removed half.
    half.addRect(QRectF(-80, 0, 160, 80));
    shape = path.subtracted(half);
  }
  p.setPen(Qt::NoPen);
  fillVolume(p, shape, piece.color, 0.5);
  charSpots(p, shape, rng, 14, 10, shade(piece.color, -0.45));
  applyFinish(p, shape, piece, rng);
  edgeDarken(p, shape, shade(piece.color, -0.3), 1.5);
}

// A bowl of grain with toppings in sectors: rice, couscous, slaw.
void grainBowl(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = 150;
  QPainterPath base;
  base.addEllipse(QPointF(0, 0), r, r);
  p.setPen(Qt::NoPen);
  p.fillPath(base, volumeBrush(base.boundingRect(), piece.color, 0.6));
  // Lighter grains go down first and fewer, smaller dark ones over them. Both shades derive from
  // the piece's colour, so one colour change retints the whole bowl.
  speckles(p, base, shade(piece.color, 0.25), rng, 500, 1.2, 2.4);
  speckles(p, base, shade(piece.color, -0.12), rng, 300, 1.0, 2.0);
  (void)rng;
}

}  // namespace art::food
