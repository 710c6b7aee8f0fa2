// Small loose props laid on the table around a plate: garlic, citrus, herbs, spices, fruit …

#include "food_parts.h"

#include <QPainterPathStroker>

#include <cmath>
#include <map>

namespace art {

namespace food {
namespace {

// Each prop paints itself around `at` with antialiasing on and no pen; the painter's state
// is put back afterwards.
using PropFn = void (*)(QPainter& p, const QString& kind, QPointF at, double angle, Rng& rng);

// Five overlapping cloves stand in a ring. The step of 1.25 radians is close to a fifth of a full
// turn (1.257), so the ring closes evenly, and the stalk is drawn last, rising from the top.
void garlicBulb(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  for (int i = 0; i < 5; ++i) {
    const QPointF c = at + QPointF(std::cos(i * 1.25) * 14, std::sin(i * 1.25) * 12);
    QPainterPath clove = blob(c, 16, 20, rng, 0.06, 10);
    p.fillPath(clove, volumeBrush(clove.boundingRect(), QColor(246, 240, 226), 0.7));
  }
  p.setPen(QPen(QColor(210, 196, 170), 1.5));
  p.drawLine(at + QPointF(0, -26), at + QPointF(4, -36));
}

// Draws a whole fruit on the left and a cut slice on the right in the same peel colour. Any kind
// other than lemon or lime is painted orange.
void citrus(QPainter& p, const QString& kind, QPointF at, double, Rng& rng) {
  const QColor peel = kind == "lemon" ? QColor(246, 206, 40) : kind == "lime" ? QColor(120, 180, 50) : QColor(246, 150, 30);
  QPainterPath whole;
  whole.addEllipse(at + QPointF(-30, -6), 34, 30);
  p.fillPath(whole, volumeBrush(whole.boundingRect(), peel, 1.0));
  speckles(p, whole, shade(peel, -0.1), rng, 40, 0.6, 1.2);
  citrusSlice(p, at + QPointF(34, 10), 28, peel);
}

// The pod is drawn along the x axis around the origin, from -50 to 46, with the stalk reaching on
// to 58. It leaves the painter moved and turned, and relies on drawProp to restore it.
void chiliPod(QPainter& p, const QString& kind, QPointF at, double angle, Rng& rng) {
  // Moving first and turning second makes the pod rotate about its own place; the other order
  // would swing it around the picture's origin.
  p.translate(at);
  p.rotate(angle);
  QPainterPath c;
  c.moveTo(-50, 0);
  c.cubicTo(-20, -16, 30, -14, 46, -6);
  c.cubicTo(30, 6, -20, 14, -50, 0);
  // Only "chili" is red; "pepper" shares this shape and comes out green.
  const QColor col = kind == "chili" ? QColor(206, 30, 24) : QColor(60, 140, 40);
  p.fillPath(c, volumeBrush(c.boundingRect(), col, 1.0));
  glazeShine(p, c, rng, 1, 0.7);
  p.setPen(QPen(QColor(60, 110, 40), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(44, -6), QPointF(58, -14));
}

// Two sprigs cross: the second is shorter, shifted by (10, 16) and turned 20 degrees further.
// Rosemary is longer and darker, and passes true as the last argument; thyme takes the other
// values.
void herbSprigs(QPainter& p, const QString& kind, QPointF at, double angle, Rng&) {
  sprig(p, at, angle, kind == "rosemary" ? 110 : 80, kind == "rosemary" ? QColor(60, 100, 60) : QColor(86, 120, 60),
        kind == "rosemary");
  sprig(p, at + QPointF(10, 16), angle + 20, kind == "rosemary" ? 90 : 70,
        kind == "rosemary" ? QColor(64, 108, 64) : QColor(92, 126, 64), kind == "rosemary");
}

// Parsley has no colour case of its own and takes the last one, but its leaves are smaller, 26
// against 44.
void herbLeaves(QPainter& p, const QString& kind, QPointF at, double angle, Rng&) {
  const QColor c = kind == "basil" ? QColor(52, 130, 50) : kind == "mint" ? QColor(70, 160, 80)
                   : kind == "bayleaf" ? QColor(110, 130, 60) : QColor(58, 128, 44);
  // The four leaves step 12 pixels to the right from -18 to 18, alternate between 7 above and 7
  // below the middle, and fan out by 0, 50, 100 and 150 degrees.
  for (int i = 0; i < 4; ++i) leaf(p, at + QPointF(i * 12 - 18, (i % 2) * 14 - 7), angle + i * 50, kind == "parsley" ? 26 : 44, c);
}

// The grains are scattered with rng over a patch 52 wide and 36 high, so the same generator state
// gives the same scatter.
void peppercorns(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  for (int i = 0; i < 24; ++i) berry(p, at + QPointF(rng.uniform(-26, 26), rng.uniform(-18, 18)), 3.5, QColor(50, 40, 36));
}

void cinnamonSticks(QPainter& p, const QString&, QPointF at, double angle, Rng&) {
  p.translate(at);
  p.rotate(angle);
  // The sticks are 18 high and set 20 apart, which leaves a gap of 2: the first spans y from -9 to
  // 9, the second from 11 to 29.
  for (int i = 0; i < 2; ++i) {
    QPainterPath s;
    s.addRoundedRect(QRectF(-60, -9 + i * 20, 120, 18), 8, 8);
    p.fillPath(s, volumeBrush(s.boundingRect(), QColor(150, 80, 40), 1.0));
    p.setPen(QPen(QColor(110, 54, 24), 1.5));
    p.drawLine(QPointF(-56, i * 20), QPointF(56, i * 20));
    p.setPen(Qt::NoPen);
  }
}

// The odd index drops the middle tomato by 18, so the three sit in a shallow triangle at x of -26,
// 0 and 26.
void tomatoes(QPainter& p, const QString&, QPointF at, double, Rng&) {
  for (int i = 0; i < 3; ++i) berry(p, at + QPointF(i * 26 - 26, (i % 2) * 18), 16, QColor(214, 44, 34));
}

void eggs(QPainter& p, const QString&, QPointF at, double, Rng&) {
  for (int i = 0; i < 2; ++i) {
    QPainterPath e;
    e.addEllipse(at + QPointF(i * 46 - 23, i * 10), 20, 26);
    p.fillPath(e, volumeBrush(e.boundingRect(), QColor(236, 206, 170), 0.7));
  }
}

// The kind "berries" is a mix: odd indexes are blue and even ones red, giving three blue and four
// red. Cherries and strawberries use one colour each, and cherries are larger.
void berries(QPainter& p, const QString& kind, QPointF at, double, Rng& rng) {
  for (int i = 0; i < 7; ++i) {
    const QPointF c = at + QPointF(rng.uniform(-28, 28), rng.uniform(-18, 18));
    berry(p, c, kind == "cherries" ? 12 : 9,
          kind == "berries" ? (i % 2 ? QColor(60, 50, 120) : QColor(170, 20, 50))
                            : (kind == "cherries" ? QColor(160, 16, 40) : QColor(220, 40, 50)));
  }
}

// The stalk and leaf are painted after the fruit so that they lie over its upper edge. Anything
// but "apple" gets the peach colour.
void wholeFruit(QPainter& p, const QString& kind, QPointF at, double, Rng&) {
  berry(p, at, 36, kind == "apple" ? QColor(200, 40, 40) : QColor(246, 150, 90));
  p.setPen(QPen(QColor(100, 70, 40), 3));
  p.drawLine(at + QPointF(0, -30), at + QPointF(4, -44));
  leaf(p, at + QPointF(16, -40), -20, 26, QColor(80, 150, 50));
}

// Builds the fruit from its centre line: the curve is widened to a band 26 thick with round ends,
// and that outline is filled like any other shape.
void banana(QPainter& p, const QString&, QPointF at, double, Rng&) {
  QPainterPath arc;
  arc.moveTo(at + QPointF(-60, 0));
  arc.cubicTo(at + QPointF(-30, 30), at + QPointF(30, 30), at + QPointF(60, -6));
  QPainterPathStroker st;
  st.setWidth(26);
  st.setCapStyle(Qt::RoundCap);
  // Merges the overlapping parts of the stroke outline into one plain shape before it is filled.
  const QPainterPath b = st.createStroke(arc).simplified();
  p.fillPath(b, volumeBrush(b.boundingRect(), QColor(246, 210, 70), 1.0));
}

void nuts(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  for (int i = 0; i < 9; ++i) {
    const QPainterPath n = blob(at + QPointF(rng.uniform(-30, 30), rng.uniform(-20, 20)), 12, 8, rng, 0.1, 8);
    p.fillPath(n, volumeBrush(n.boundingRect(), QColor(176, 120, 66), 1.0));
  }
}

void ginger(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  const QPainterPath g = blob(at, 40, 18, rng, 0.2, 10);
  p.fillPath(g, volumeBrush(g.boundingRect(), QColor(210, 170, 110), 1.0));
}

// Three parallel stalks, 12 apart. The white part is drawn after the green and is one pixel wider,
// so its round end covers the join at x = 30.
void scallions(QPainter& p, const QString&, QPointF at, double angle, Rng&) {
  p.translate(at);
  p.rotate(angle);
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(QColor(90, 160, 60), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-40, i * 12), QPointF(30, i * 12 - 4));
    p.setPen(QPen(QColor(240, 246, 230), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, i * 12 - 4), QPointF(56, i * 12 - 6));
  }
}

// Serves both salt and flour. The inner circle of radius 23 in a dish of 30 leaves a rim of 7, and
// the speckles are given the inner circle as their area.
void saltDish(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  QPainterPath dish;
  dish.addEllipse(at, 30, 30);
  p.fillPath(dish, volumeBrush(dish.boundingRect(), QColor(250, 248, 244), 0.5));
  QPainterPath in;
  in.addEllipse(at, 23, 23);
  p.fillPath(in, QColor(244, 242, 236));
  speckles(p, in, QColor(255, 255, 255), rng, 60, 0.8, 2.0);
}

void chocolate(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  for (int i = 0; i < 4; ++i) {
    // Moves and turns add up on the painter, so each piece needs its own save and restore; without
    // them every piece would be placed relative to the one before.
    p.save();
    p.translate(at + QPointF(rng.uniform(-26, 26), rng.uniform(-16, 16)));
    p.rotate(rng.uniform(0, 90));
    QPainterPath c;
    c.addRoundedRect(QRectF(-14, -10, 28, 20), 3, 3);
    p.fillPath(c, volumeBrush(c.boundingRect(), QColor(80, 44, 28), 1.0));
    p.restore();
  }
}

void honey(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  QPainterPath jar;
  jar.addEllipse(at, 30, 30);
  p.fillPath(jar, volumeBrush(jar.boundingRect(), QColor(230, 160, 40), 0.8));
  glazeShine(p, jar, rng, 2, 0.7);
}

// Painted from the outside in: skin, flesh, then the stone. Skin and flesh are separate random
// outlines, so the visible band of skin varies a little in width.
void avocado(QPainter& p, const QString&, QPointF at, double, Rng& rng) {
  QPainterPath a = blob(at, 36, 28, rng, 0.04, 12);
  p.fillPath(a, volumeBrush(a.boundingRect(), QColor(80, 110, 40), 0.8));
  QPainterPath in = blob(at, 29, 22, rng, 0.04, 12);
  p.fillPath(in, QColor(210, 220, 130));
  berry(p, at, 11, QColor(130, 80, 40));
}

void cheeseWedge(QPainter& p, const QString&, QPointF at, double, Rng&) {
  QPainterPath w;
  w.moveTo(at + QPointF(-36, 20));
  w.lineTo(at + QPointF(36, 20));
  w.lineTo(at + QPointF(20, -24));
  w.closeSubpath();
  p.fillPath(w, volumeBrush(w.boundingRect(), QColor(250, 210, 90), 0.6));
}

// The one list of prop names, built on first use and read by both knownProp and drawProp. A new
// prop needs a painter and a row here; a name pointed at a shared painter such as citrus takes
// that painter's last colour case until it gets its own.
const std::map<QString, PropFn>& props() {
  static const std::map<QString, PropFn> table{
      {"garlic", garlicBulb},
      {"lemon", citrus},
      {"lime", citrus},
      {"orange", citrus},
      {"chili", chiliPod},
      {"pepper", chiliPod},
      {"rosemary", herbSprigs},
      {"thyme", herbSprigs},
      {"basil", herbLeaves},
      {"mint", herbLeaves},
      {"parsley", herbLeaves},
      {"bayleaf", herbLeaves},
      {"peppercorns", peppercorns},
      {"cinnamon", cinnamonSticks},
      {"tomato", tomatoes},
      {"egg", eggs},
      {"berries", berries},
      {"cherries", berries},
      {"strawberry", berries},
      {"apple", wholeFruit},
      {"peach", wholeFruit},
      {"banana", banana},
      {"nuts", nuts},
      {"ginger", ginger},
      {"scallion", scallions},
      {"salt", saltDish},
      {"flour", saltDish},
      {"chocolate", chocolate},
      {"honey", honey},
      {"avocado", avocado},
      {"cheese", cheeseWedge},
  };
  return table;
}

}  // namespace
}  // namespace food

// The match is exact, including case. renderRecipe asks this first so that it can warn about a
// name it will not draw.
bool knownProp(const QString& kind) { return food::props().count(kind) > 0; }

// An unknown kind draws nothing and takes no numbers from rng. The save and restore here let the
// painters above move the origin and change pens freely.
void drawProp(QPainter& p, const QString& kind, QPointF at, double angle, Rng& rng) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  if (const auto it = food::props().find(kind); it != food::props().end()) it->second(p, kind, at, angle, rng);
  p.restore();
}

}  // namespace art
