// The finishing touches of cooked pieces: crumbs, char, grill marks, glaze, seeds, cheese.

#include "food_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art::food {

// The match is case-sensitive, and several words can be set on one piece.
bool has(const Piece& piece, const char* finish) { return piece.finish.contains(QString::fromLatin1(finish)); }

// Seeds are thrown over the bounding box and clipped to the area, so count is the number thrown
// and fewer may show on a round shape. Intersecting the clip respects one the caller has already
// set. A half turn covers every seed angle because an ellipse looks the same turned by 180
// degrees.
void sesameSeeds(QPainter& p, const QPainterPath& area, Rng& rng, int count, const QColor& color) {
  const QRectF b = area.boundingRect();
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
    p.save();
    p.translate(c);
    p.rotate(rng.uniform(0, 180));
    p.setBrush(jitter(color, rng, 0.08));
    p.drawEllipse(QPointF(0, 0), 3.4, 1.8);
    p.restore();
  }
  p.restore();
}

// The patch and its browned spots scale with the area's bounding box: on a piece 100 wide, the
// spots are given a size of 8.
void meltedCheese(QPainter& p, const QPainterPath& area, Rng& rng, const QColor& cheese) {
  const QRectF b = area.boundingRect();
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  const QPainterPath melt = blob(b.center(), b.width() * 0.38, b.height() * 0.34, rng, 0.22, 12);
  p.fillPath(melt, volumeBrush(melt.boundingRect(), cheese, 0.6));
  charSpots(p, melt, rng, 7, b.width() * 0.08, QColor(170, 100, 30));
  p.restore();
}

// Layers the finishes in a fixed order, whatever order the words were given in: coating, browning,
// grill marks, sauce, cheese and glaze, then sprinkles and shine. Words not tested here have no
// effect. Most counts are the bounding box area divided by a constant, which keeps the density
// alike on small and large pieces.
void applyFinish(QPainter& p, const QPainterPath& area, const Piece& piece, Rng& rng) {
  const QColor base = piece.color;
  const QRectF b = area.boundingRect();
  // Spots and marks follow the shorter side, so a long thin piece is not swamped by them.
  const double size = std::min(b.width(), b.height());
  if (has(piece, "breaded")) crumbs(p, area, base, rng, 1.1, 1.0);
  if (has(piece, "crisp")) {
    // Craggy fried coating: darker hollows, then raised nubs catching the light.
    charSpots(p, area, rng, 7, size * 0.22, shade(base, -0.4));
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // A 72 by 72 square gets 5184 / 70, so 74 nubs.
    const int nubs = static_cast<int>(b.width() * b.height() / 70);
    for (int i = 0; i < nubs; ++i) {
      const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
      const double r = rng.uniform(2.5, 6.0);
      QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.3);
      g.setColorAt(0, shade(base, 0.35));
      g.setColorAt(1, shade(base, -0.2));
      p.setBrush(g);
      p.drawEllipse(c, r, r * rng.uniform(0.7, 1.0));
    }
    p.restore();
  }
  // Browning is warm: pale food (fish, cauliflower, dough) turns golden, not grey.
  const QColor browned = mix(shade(base, -0.45), QColor(176, 104, 38), base.lightnessF() > 0.6 ? 0.7 : 0.25);
  if (has(piece, "seared")) charSpots(p, area, rng, 6, size * 0.3, browned);
  if (has(piece, "charred")) {
    // Broad browned patches come first and smaller, darker ones land on top. Pale food gets a
    // brown here because kChar would look too harsh on it.
    charSpots(p, area, rng, 6, size * 0.22, browned);
    charSpots(p, area, rng, 7, size * 0.14, base.lightnessF() > 0.6 ? QColor(110, 60, 24) : kChar);
  }
  if (has(piece, "blackened")) {
    speckles(p, area, QColor(70, 28, 12), rng, static_cast<int>(b.width() * b.height() / 60), 1.0, 2.4);
    charSpots(p, area, rng, 8, size * 0.25, kChar);
  }
  // The floors of 16 and 4 keep the marks legible on small pieces: at size 50 the scaled values
  // would be 12 and 3, at size 100 they are 24 and 6.
  if (has(piece, "grilled")) grillMarks(p, area, 35, std::max(16.0, size * 0.24), std::max(4.0, size * 0.06), kChar);
  if (has(piece, "crosshatch")) {
    grillMarks(p, area, 35, std::max(18.0, size * 0.26), std::max(4.0, size * 0.055), kChar);
    grillMarks(p, area, -40, std::max(18.0, size * 0.26), std::max(4.0, size * 0.055), kChar);
  }
  if (has(piece, "shredded")) {
    // Grated potato: short strands, light and dark.
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const int n = static_cast<int>(b.width() * b.height() / 28);
    for (int i = 0; i < n; ++i) {
      const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
      // Half a turn is enough, since a strand looks the same from either end.
      const double a = rng.uniform(0, M_PI);
      const double l = rng.uniform(5, 11);
      p.setPen(QPen(shade(base, rng.uniform(-0.35, 0.3)), rng.uniform(1.5, 2.8), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c, c + QPointF(std::cos(a) * l, std::sin(a) * l));
    }
    p.restore();
  }
  // Sauce comes before cheese and is sized slightly larger, so a red margin tends to show around
  // the melt.
  if (has(piece, "marinara")) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QPainterPath sauce = blob(b.center(), b.width() * 0.42, b.height() * 0.4, rng, 0.18, 12);
    p.fillPath(sauce, volumeBrush(sauce.boundingRect(), QColor(184, 44, 32), 0.6));
    p.restore();
  }
  if (has(piece, "cheese")) meltedCheese(p, area, rng, QColor(250, 214, 120));
  if (has(piece, "glazed")) {
    edgeDarken(p, area, shade(base, -0.5), std::max(2.0, size * 0.05));
    glazeShine(p, area, rng, 3, 0.6);
  }
  // A smaller divisor means a denser sprinkle: on a 72 by 72 square sugar gets 129 specks and
  // herbs 32. The division truncates, so a tiny piece can end up with none.
  if (has(piece, "spiced")) speckles(p, area, QColor(150, 40, 20), rng, static_cast<int>(b.width() * b.height() / 90), 0.8, 2.0);
  if (has(piece, "pepper")) speckles(p, area, QColor(35, 28, 24), rng, static_cast<int>(b.width() * b.height() / 110), 0.8, 1.8);
  if (has(piece, "herbed")) herbFlecks(p, area, rng, static_cast<int>(b.width() * b.height() / 160), kGreen, 3.0);
  if (has(piece, "parmesan")) speckles(p, area, QColor(250, 236, 180), rng, static_cast<int>(b.width() * b.height() / 70), 1.0, 2.4);
  if (has(piece, "sugared")) speckles(p, area, QColor(255, 250, 240), rng, static_cast<int>(b.width() * b.height() / 40), 0.6, 1.6);
  if (has(piece, "cinnamon")) speckles(p, area, QColor(120, 60, 25), rng, static_cast<int>(b.width() * b.height() / 70), 0.6, 1.6);
  // The added 3 gives even a tiny piece some seeds, where 12 by 10 over 220 would truncate to
  // zero.
  if (has(piece, "sesame")) sesameSeeds(p, area, rng, static_cast<int>(b.width() * b.height() / 220) + 3, QColor(245, 232, 200));
  if (has(piece, "blacksesame")) sesameSeeds(p, area, rng, static_cast<int>(b.width() * b.height() / 220) + 3, QColor(30, 28, 26));
  if (has(piece, "shine")) glazeShine(p, area, rng, 2, 0.45);
}

// Paints a complete piece: fill, finish, then the dark edge, which comes last so that the finish
// can't cover it. The strength shapes only the base fill. Pen changes made inside are undone
// before returning.
void body(QPainter& p, const QPainterPath& path, const Piece& piece, Rng& rng, double strength) {
  p.save();
  p.setPen(Qt::NoPen);
  p.fillPath(path, volumeBrush(path.boundingRect(), piece.color, strength));
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.45), 2.0);
  p.restore();
}

// Fills the shape alone, without finish or edge, for callers that add their own layers in between.
// The shading spans the path's bounding box, and no outline is drawn whatever the pen.
void fillVolume(QPainter& p, const QPainterPath& path, const QColor& color, double strength) {
  p.fillPath(path, volumeBrush(path.boundingRect(), color, strength));
}

}  // namespace art::food
