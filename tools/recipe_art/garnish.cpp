// Garnish scattered over a dish, and the lemon wedges, dipping bowls and drizzles that
// scenes lay beside or over the food.

#include "food_parts.h"

#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

namespace art {

// ---- lemon wedges, dipping bowls and drizzles --------------------------------------------

void lemonWedge(QPainter& p, QPointF at, double angle, double size, const QColor& peel) {
  // The wedge hangs below a straight cut edge whose middle lies at the given point. All changes to
  // the painter, including the antialiasing hint, are undone at the end.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(at);
  p.rotate(angle);
  // The shape is drawn 120 units wide, so size is half the finished width: a size of 30 scales by
  // 0.5 and gives 60. Pen widths shrink and grow along with it.
  p.scale(size / 60.0, size / 60.0);
  QPainterPath rind;
  rind.moveTo(-60, 0);
  rind.cubicTo(-60, 44, 60, 44, 60, 0);
  rind.closeSubpath();
  p.setPen(Qt::NoPen);
  p.fillPath(rind, volumeBrush(rind.boundingRect(), peel, 0.8));
  QPainterPath flesh;
  flesh.moveTo(-52, 0);
  // The flesh is inset by 8 at each side and is 25.5 deep against 33 for the rind, which leaves a
  // band of peel along the curve.
  flesh.cubicTo(-52, 34, 52, 34, 52, 0);
  flesh.closeSubpath();
  p.fillPath(flesh, shade(peel, 0.45));
  p.setPen(QPen(shade(peel, 0.75), 2.5));
  // Four membranes at 36 degree steps divide the flesh into five segments. The negated cosine runs
  // them from left to right: i = 1 ends near (-38.8, 15.3).
  for (int i = 1; i < 5; ++i) {
    const double a = M_PI * i / 5;
    p.drawLine(QPointF(0, 2), QPointF(-std::cos(a) * 48, std::sin(a) * 26));
  }
  // The top face: lighter pith.
  p.setPen(Qt::NoPen);
  // This strip goes on last because it spans y = -5 to 2 and so covers the upper edges of rind and
  // flesh and meets the membranes where they start.
  p.setBrush(shade(peel, 0.7));
  p.drawRoundedRect(QRectF(-60, -5, 120, 7), 3, 3);
  p.restore();
}

// Paints from the outside in: bowl, sauce, swirl, flecks and highlight. Everything is placed
// directly around the given point without a translation, and nearly all sizes are fractions of r,
// though pen widths and fleck settings stay fixed.
void dipBowl(QPainter& p, QPointF at, double r, const QColor& sauce, const QColor& topping, const QColor& bowl,
             Rng& rng) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The light comes from the upper left. For r = 40 the gradient centre is shifted by 12 each way
  // and its radius is 60, while the farthest point of the rim is about 57 away, so the shading
  // keeps changing right to the edge.
  QRadialGradient g(at + QPointF(-r * 0.3, -r * 0.3), r * 1.5);
  g.setColorAt(0, shade(bowl, 0.15));
  g.setColorAt(1, shade(bowl, -0.2));
  p.setBrush(g);
  p.drawEllipse(at, r, r);
  QRadialGradient s(at + QPointF(-r * 0.2, -r * 0.2), r);
  s.setColorAt(0, shade(sauce, 0.15));
  s.setColorAt(1, shade(sauce, -0.15));
  p.setBrush(s);
  // At 0.78 of the radius the sauce leaves a visible ring of bowl around it.
  p.drawEllipse(at, r * 0.78, r * 0.78);
  // A swirl across the surface.
  p.setPen(QPen(withAlpha(shade(sauce, 0.3), 160), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath swirl;
  for (int i = 0; i <= 40; ++i) {
    // The angle runs to 3 pi, one and a half turns, and the distance from the centre grows with it
    // from 0 to about 0.38 * r, so the spiral ends well within the sauce.
    const double t = i / 40.0 * 3 * M_PI;
    const QPointF pt = at + QPointF(std::cos(t) * r * 0.12 * t / 3, std::sin(t) * r * 0.12 * t / 3);
    if (i == 0) swirl.moveTo(pt); else swirl.lineTo(pt);
  }
  p.drawPath(swirl);
  // An invalid topping colour means no topping. The fleck area stops at 0.7 * r, a little inside
  // the sauce edge, to keep herbs off the rim.
  if (topping.isValid()) {
    QPainterPath area;
    area.addEllipse(at, r * 0.7, r * 0.7);
    herbFlecks(p, area, rng, 10, topping, 2.6);
  }
  highlight(p, QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), 0.35, 0.25);
  p.restore();
}

// Draws one continuous zigzag down a box centred on the given point, with each pass crossing from
// one side to the other. The line starts at the top left, and with passes at zero or below no
// crossing is added.
void drizzle(QPainter& p, QPointF centre, double width, double height, const QColor& color, double thickness, Rng& rng,
             int passes) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(centre + QPointF(-width / 2, -height / 2));
  for (int i = 0; i < passes; ++i) {
    // y0 is the middle of this pass's band, and the curve ends at the bottom of that band. With
    // height 40 and 4 passes, the first has y0 = -15 and ends at y = -10 on the right, the second
    // ends at y = 0 on the left, and the last ends at y = 20. The random offset moves only the
    // control point, so side ends stay evenly spaced.
    const double y0 = -height / 2 + height * (i + 0.5) / passes;
    const double x = (i % 2 == 0) ? width / 2 : -width / 2;
    path.quadTo(centre + QPointF(0, y0 + rng.uniform(-10, 10)), centre + QPointF(x, y0 + height / passes / 2));
  }
  // The same path is stroked three times: a wider, darker shadow shifted down and right, the sauce
  // itself, and a thin white sheen. This order matters, since each stroke covers part of the one
  // before.
  p.setPen(QPen(withAlpha(shade(color, -0.35), 120), thickness + 1.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path.translated(1, 1.5));
  p.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  // The sheen scales with the line, 1.2 wide for a thickness of 4, but never drops below 1 so that
  // it still shows on thin drizzles.
  p.setPen(QPen(withAlpha(QColor(255, 255, 255), 110), std::max(1.0, thickness * 0.3), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path.translated(-thickness * 0.2, -thickness * 0.25));
  p.restore();
}

namespace food {

// The given point is the middle of the leaf, and length runs from tip to tip. The antialiasing
// hint is not set here, so it is whatever the caller chose.
void leaf(QPainter& p, QPointF at, double angle, double length, const QColor& color) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath l;
  l.moveTo(-length / 2, 0);
  // The curve reaches only half of the control offset, so the leaf is 0.4 * length across at its
  // widest: 13.6 for a length of 34.
  l.quadTo(0, -length * 0.4, length / 2, 0);
  l.quadTo(0, length * 0.4, -length / 2, 0);
  p.setPen(Qt::NoPen);
  p.fillPath(l, volumeBrush(l.boundingRect(), color, 0.7));
  p.setPen(QPen(withAlpha(shade(color, 0.35), 170), 1.0));
  // The vein starts at one tip and stops at 80 percent of the way from the centre to the other.
  p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2 * 0.8, 0));
  p.restore();
}

// Builds a stalk centred on the given point with matching needles or leaves on both sides, all
// leaning towards the far end.
void sprig(QPainter& p, QPointF at, double angle, double length, const QColor& color, bool needles) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  p.setPen(QPen(shade(color, -0.3), 2));
  p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2, 0));
  // Needles sit twice as close as leaves. A leafy sprig of length 50 has pairs at x = -21, -12,
  // -3, 6, 15 and 24, so twelve leaves.
  for (double x = -length / 2 + 4; x < length / 2; x += needles ? 4.5 : 9) {
    for (const double side : {-1.0, 1.0}) {
      if (needles) {
        p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 0), QPointF(x + 5, side * 9));
      } else {
        // leaf() saves and restores the painter itself, so its own move and turn do not build up
        // along the stalk.
        leaf(p, QPointF(x + 3, side * 4), side * 40, 8, color);
      }
    }
  }
  p.restore();
}

// Three shrinking discs leave rings of peel and pith around the flesh; for r = 16 their radii are
// 16, 14.08 and 12.8.
void citrusSlice(QPainter& p, QPointF at, double r, const QColor& peel) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(peel);
  p.drawEllipse(at, r, r);
  p.setBrush(shade(peel, 0.7));
  p.drawEllipse(at, r * 0.88, r * 0.88);
  p.setBrush(shade(peel, 0.4));
  p.drawEllipse(at, r * 0.8, r * 0.8);
  p.setPen(QPen(shade(peel, 0.75), r * 0.07));
  // Eight spokes, 45 degrees apart, end at the edge of the flesh so that the pith ring stays
  // unbroken.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    p.drawLine(at, at + QPointF(std::cos(a) * r * 0.8, std::sin(a) * r * 0.8));
  }
  p.restore();
}

// Does not save the painter: it returns with no pen and its own gradient still set as the brush.
// Callers that draw on top must set a brush, and a pen too if they want an outline.
void berry(QPainter& p, QPointF at, double r, const QColor& c) {
  // The bright spot lies up and to the left. The lower right rim is about 1.5 * r from it, beyond
  // the gradient radius of 1.3 * r, so that edge gets the flat darkest tone.
  QRadialGradient g(at - QPointF(r * 0.35, r * 0.35), r * 1.3);
  g.setColorAt(0, shade(c, 0.35));
  g.setColorAt(0.6, c);
  g.setColorAt(1, shade(c, -0.35));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(at, r, r);
}

namespace {

// One kind of garnish: how many pieces to scatter by default, and a function that paints a single
// piece from a position, an angle in degrees and the random source. The function may leave pen and
// brush changed but must undo any transform, because the scatter loop does not reset the painter
// between pieces.
struct GarnishSpec {
  int count;
  std::function<void(QPainter&, QPointF, double, Rng&)> draw;
};

using GarnishTable = std::map<QString, GarnishSpec>;

// Herbs, seeds and seasonings.
void addSeasonings(GarnishTable& table) {
  // insert() keeps an entry that already exists, so if a name were used in two groups, the group
  // added first would win.
  table.insert({
    {"sesame", {46, [](QPainter& p, QPointF at, double a, Rng& rng) {
       // Moving and turning the painter lets the seed be drawn flat at the origin. Without the
       // matching restore, the next seed would be placed relative to this one.
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
       p.setBrush(jitter(QColor(248, 236, 205), rng, 0.05)); p.drawEllipse(QPointF(0, 0), 3.6, 1.9); p.restore(); }}},
    {"blacksesame", {40, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
       p.setBrush(QColor(30, 28, 28)); p.drawEllipse(QPointF(0, 0), 3.4, 1.8); p.restore(); }}},
    {"scallion", {18, [](QPainter& p, QPointF at, double, Rng& rng) {
       // With no brush only the stroke shows, which leaves an open ring. The ring is almost round,
       // so the angle is ignored.
       p.setBrush(Qt::NoBrush); p.setPen(QPen(jitter(QColor(96, 170, 60), rng, 0.15), 2.6));
       p.drawEllipse(at, 5.5, 5.0); }}},
    {"chives", {22, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(QPen(QColor(70, 140, 50), 3, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(-5, 0), QPointF(5, 0)); p.restore(); }}},
    {"parsley", {34, [](QPainter& p, QPointF at, double a, Rng& rng) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen); p.setBrush(jitter(QColor(58, 128, 44), rng, 0.2));
       p.drawEllipse(QPointF(0, 0), 3.6, 2.4); p.restore(); }}},
    {"cilantro", {14, [](QPainter&, QPointF, double, Rng&) {}}},
    {"herbs", {14, [](QPainter&, QPointF, double, Rng&) {}}},
    {"basil", {6, [](QPainter& p, QPointF at, double a, Rng&) { leaf(p, at, a, 34, QColor(52, 130, 50)); }}},
    {"mint", {7, [](QPainter& p, QPointF at, double a, Rng&) { leaf(p, at, a, 24, QColor(70, 160, 80)); }}},
    {"bayleaf", {3, [](QPainter& p, QPointF at, double a, Rng&) { leaf(p, at, a, 46, QColor(110, 130, 60)); }}},
    {"thyme", {4, [](QPainter& p, QPointF at, double a, Rng&) { sprig(p, at, a, 50, QColor(86, 120, 60), false); }}},
    {"rosemary", {3, [](QPainter& p, QPointF at, double a, Rng&) { sprig(p, at, a, 70, QColor(60, 100, 60), true); }}},
    {"dill", {10, [](QPainter& p, QPointF at, double a, Rng&) { sprig(p, at, a, 26, QColor(90, 150, 70), true); }}},
    {"chili", {12, [](QPainter& p, QPointF at, double, Rng& rng) {
       // The thick pen forms the coloured skin and the pale brush the inside of the slice.
       p.setPen(QPen(jitter(QColor(210, 40, 30), rng, 0.1), 3)); p.setBrush(QColor(250, 220, 170));
       p.drawEllipse(at, 6, 5.5); }}},
    {"greenchili", {12, [](QPainter& p, QPointF at, double, Rng& rng) {
       p.setPen(QPen(jitter(QColor(70, 140, 40), rng, 0.1), 3)); p.setBrush(QColor(230, 240, 200));
       p.drawEllipse(at, 6, 5.5); }}},
    {"pepper", {70, [](QPainter& p, QPointF at, double, Rng& rng) {
       p.setPen(Qt::NoPen); p.setBrush(QColor(30, 26, 24)); p.drawEllipse(at, rng.uniform(0.8, 1.8), rng.uniform(0.8, 1.8)); }}},
    {"paprika", {90, [](QPainter& p, QPointF at, double, Rng& rng) {
       // The specks are partly transparent, so the colour deepens where they overlap.
       p.setPen(Qt::NoPen); p.setBrush(withAlpha(QColor(190, 50, 20), 200)); p.drawEllipse(at, rng.uniform(0.8, 2.0), rng.uniform(0.8, 2.0)); }}},
    {"sugar", {160, [](QPainter& p, QPointF at, double, Rng& rng) {
       p.setPen(Qt::NoPen); p.setBrush(withAlpha(QColor(255, 255, 255), 220)); p.drawEllipse(at, rng.uniform(0.8, 2.2), rng.uniform(0.8, 2.2)); }}},
    {"cinnamon", {90, [](QPainter& p, QPointF at, double, Rng& rng) {
       p.setPen(Qt::NoPen); p.setBrush(withAlpha(QColor(130, 66, 26), 200)); p.drawEllipse(at, rng.uniform(0.8, 1.8), rng.uniform(0.8, 1.8)); }}},
  });
}

// Cheese and nuts.
void addCheeseAndNuts(GarnishTable& table) {
  table.insert({
    {"feta", {22, [](QPainter& p, QPointF at, double a, Rng& rng) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
       // Each crumb gets its own random size and outline, so no two need look alike.
       const QPainterPath b = blob(QPointF(0, 0), rng.uniform(4, 7), rng.uniform(3.5, 6), rng, 0.25, 6);
       p.fillPath(b, volumeBrush(b.boundingRect(), QColor(252, 250, 242), 0.5)); p.restore(); }}},
    {"parmesan", {30, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen); p.setBrush(QColor(250, 234, 170));
       p.drawRoundedRect(QRectF(-7, -2, 14, 4), 2, 2); p.restore(); }}},
    {"cheese", {36, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(QPen(QColor(250, 190, 60), 3, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(-8, 0), QPointF(8, 1)); p.restore(); }}},
    {"almonds", {16, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(QPen(QColor(190, 130, 80), 1)); p.setBrush(QColor(246, 226, 190));
       p.drawEllipse(QPointF(0, 0), 9, 5.5); p.restore(); }}},
    {"pistachio", {40, [](QPainter& p, QPointF at, double, Rng& rng) {
       p.setPen(Qt::NoPen); p.setBrush(jitter(QColor(130, 170, 70), rng, 0.15)); p.drawEllipse(at, rng.uniform(1.5, 3.5), rng.uniform(1.5, 3)); }}},
    {"pecans", {9, [](QPainter& p, QPointF at, double a, Rng& rng) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
       const QPainterPath b = blob(QPointF(0, 0), 11, 6, rng, 0.1, 8);
       p.fillPath(b, volumeBrush(b.boundingRect(), QColor(140, 76, 36), 1.0));
       // The pen was off for the fill and comes back only for the groove, which at 9 units each
       // way stays short of the nut's ends.
       p.setPen(QPen(QColor(90, 46, 20), 1.4)); p.drawLine(QPointF(-9, 0), QPointF(9, 0)); p.restore(); }}},
    {"walnuts", {9, [](QPainter& p, QPointF at, double a, Rng& rng) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
       const QPainterPath b = blob(QPointF(0, 0), 9, 7, rng, 0.25, 8);
       p.fillPath(b, volumeBrush(b.boundingRect(), QColor(176, 120, 66), 1.0)); p.restore(); }}},
    {"coconut", {40, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(QPen(QColor(252, 250, 244), 2.2, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(-5, 0), QPointF(5, 0)); p.restore(); }}},
    {"seeds", {16, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen); p.setBrush(QColor(110, 150, 70));
       p.drawEllipse(QPointF(0, 0), 6, 3.5); p.restore(); }}},
  });
}

// Fruit, vegetables and toppings.
void addFruitAndVegetables(GarnishTable& table) {
  table.insert({
    {"capers", {16, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 4.2, QColor(100, 120, 50)); }}},
    {"olives", {8, [](QPainter& p, QPointF at, double, Rng&) {
       // The darker centre has no outline because berry() has just switched the pen off.
       berry(p, at, 9, QColor(70, 40, 60)); p.setBrush(QColor(40, 20, 30)); p.drawEllipse(at, 3, 3); }}},
    {"tomatoes", {6, [](QPainter& p, QPointF at, double, Rng&) {
       berry(p, at, 15, QColor(214, 44, 34)); p.setPen(QPen(QColor(70, 130, 40), 2)); p.drawLine(at + QPointF(-3, -10), at + QPointF(3, -14)); }}},
    {"tomatohalves", {7, [](QPainter& p, QPointF at, double, Rng&) {
       // Skin, flesh and two seeds are stacked by size. The angle is not used, so the berry()
       // shading faces the same way on every piece.
       berry(p, at, 13, QColor(214, 44, 34)); p.setBrush(QColor(240, 110, 80)); p.drawEllipse(at, 9, 9);
       p.setBrush(QColor(250, 200, 120)); p.drawEllipse(at + QPointF(-3, 0), 2, 2); p.drawEllipse(at + QPointF(3, 1), 2, 2); }}},
    {"berries", {10, [](QPainter& p, QPointF at, double, Rng& rng) {
       // The 0 and 2 passed to rng.integer are the first and last index of this array, so a change
       // in the number of colours needs the bound changed too.
       const QColor cs[] = {QColor(60, 40, 110), QColor(170, 20, 50), QColor(90, 20, 60)};
       berry(p, at, rng.uniform(6, 9), cs[rng.integer(0, 2)]); }}},
    {"blueberries", {12, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 6.5, QColor(60, 60, 130)); }}},
    {"cherries", {7, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 10, QColor(160, 16, 40)); }}},
    {"strawberries", {6, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a);
       // Two mirrored curves join the point at (0, 14) to the notch at (0, -10), giving a heart
       // shape with its tip down.
       QPainterPath s; s.moveTo(0, 14); s.cubicTo(-16, 0, -12, -12, 0, -10); s.cubicTo(12, -12, 16, 0, 0, 14);
       p.setPen(Qt::NoPen); p.fillPath(s, volumeBrush(s.boundingRect(), QColor(220, 40, 50), 0.8));
       p.setBrush(QColor(252, 200, 190)); p.drawEllipse(QPointF(0, 0), 5, 6); p.restore(); }}},
    {"lemon", {3, [](QPainter& p, QPointF at, double, Rng&) { citrusSlice(p, at, 16, QColor(246, 206, 40)); }}},
    {"lime", {3, [](QPainter& p, QPointF at, double, Rng&) { citrusSlice(p, at, 15, QColor(120, 180, 50)); }}},
    {"orange", {3, [](QPainter& p, QPointF at, double, Rng&) { citrusSlice(p, at, 17, QColor(246, 150, 30)); }}},
    {"pickles", {6, [](QPainter& p, QPointF at, double, Rng& rng) {
       p.setPen(QPen(QColor(90, 120, 40), 2)); p.setBrush(QColor(170, 190, 90)); p.drawEllipse(at, 11, 10.5);
       p.setPen(Qt::NoPen); p.setBrush(QColor(210, 220, 150));
       // Seed centres lie at most about 7.1 from the middle, so with their radius of 1.5 they stay
       // inside the slice.
       for (int i = 0; i < 5; ++i) p.drawEllipse(at + QPointF(rng.uniform(-5, 5), rng.uniform(-5, 5)), 1.5, 1.5); }}},
    {"onion", {10, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setBrush(Qt::NoBrush); p.setPen(QPen(QColor(170, 70, 130), 3, Qt::SolidLine, Qt::RoundCap));
       // Qt measures arc angles in sixteenths of a degree, so 150 * 16 is a sweep of 150 degrees.
       p.drawArc(QRectF(-10, -10, 20, 20), 0, 150 * 16); p.restore(); }}},
    {"corn", {24, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 3.6, QColor(250, 200, 50)); }}},
    {"peas", {16, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 4.5, QColor(100, 170, 60)); }}},
    {"mango", {14, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
       QPainterPath c; c.addRoundedRect(QRectF(-6, -6, 12, 12), 3, 3);
       p.fillPath(c, volumeBrush(c.boundingRect(), QColor(252, 170, 40), 0.8)); p.restore(); }}},
    {"cabbage", {24, [](QPainter& p, QPointF at, double a, Rng& rng) {
       p.save(); p.translate(at); p.rotate(a);
       // The colour is chosen afresh for each shred, which mixes purple strands in among the pale
       // green ones.
       p.setPen(QPen(rng.chance(0.3) ? QColor(170, 60, 120) : QColor(200, 220, 150), 2.4, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(-9, 0), QPointF(9, 2)); p.restore(); }}},
    {"carrots", {18, [](QPainter& p, QPointF at, double a, Rng&) {
       p.save(); p.translate(at); p.rotate(a); p.setPen(QPen(QColor(240, 130, 40), 3, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(-8, 0), QPointF(8, 0)); p.restore(); }}},
    {"pomegranate", {16, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 4.2, QColor(200, 20, 50)); }}},
    {"crema", {1, [](QPainter&, QPointF, double, Rng&) {}}},
    {"pepperoni", {10, [](QPainter& p, QPointF at, double, Rng& rng) {
       // The disc is kept as a path because it serves twice, as the filled shape and as the area
       // handed to speckles().
       QPainterPath d; d.addEllipse(at, 9, 9);
       p.setPen(Qt::NoPen); p.fillPath(d, volumeBrush(d.boundingRect(), QColor(180, 40, 30), 0.8));
       speckles(p, d, QColor(230, 140, 110), rng, 4, 0.8, 1.6); }}},
    {"mustard", {40, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 2.2, QColor(200, 150, 50)); }}},
  });
}

// The table is built on the first call and shared afterwards. A local static is initialised once
// even with several threads, and since it is const its iterators and references stay valid.
const GarnishTable& garnishes() {
  static const GarnishTable table = [] {
    GarnishTable t;
    addSeasonings(t);
    addCheeseAndNuts(t);
    addFruitAndVegetables(t);
    return t;
  }();
  return table;
}

}  // namespace

}  // namespace food

// The match is exact and case sensitive. It lets a caller detect a misspelt name, which
// scatterGarnish() would pass over in silence.
bool knownGarnish(const QString& kind) { return food::garnishes().count(kind) > 0; }

// Spreads pieces of one kind over a disc. A count of zero or less means the kind's own default,
// and an unknown kind returns before the painter or the random source is touched. The radius
// limits piece centres, so pieces near the edge can reach past it.
void scatterGarnish(QPainter& p, const QString& kind, QPointF centre, double radius, Rng& rng, int count) {
  const auto it = food::garnishes().find(kind);
  if (it == food::garnishes().end()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const int n = count > 0 ? count : it->second.count;
  for (int i = 0; i < n; ++i) {
    // The square root spreads the pieces evenly by area. Half the radius encloses a quarter of the
    // disc, and a draw of 0.25 gives exactly d = 0.5 * radius; without the root, pieces would
    // crowd the centre.
    const double a = rng.uniform(0, 2 * M_PI), d = radius * std::sqrt(rng.uniform(0, 1));
    const QPointF at = centre + QPointF(std::cos(a) * d, std::sin(a) * d);
    // An angle is drawn for every piece, even for kinds that ignore it. Skipping it for those
    // would shift all later random values.
    const double angle = rng.uniform(0, 360);
    // These two kinds are painted here as small leaves of random length, so their table entries
    // serve only to make the name known and to supply the default count.
    if (kind == "cilantro" || kind == "herbs") {
      food::leaf(p, at, angle, rng.uniform(10, 15), kind == "cilantro" ? QColor(70, 150, 60) : QColor(60, 130, 50));
      continue;
    }
    it->second.draw(p, at, angle, rng);
  }
  p.restore();
}

}  // namespace art
