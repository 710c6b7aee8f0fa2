#include "food.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

namespace art {

namespace {

const QColor kGreen(74, 140, 52);
const QColor kDarkGreen(46, 98, 38);
const QColor kCream(246, 236, 214);
const QColor kChar(52, 26, 12);

bool has(const Piece& piece, const char* finish) { return piece.finish.contains(QString::fromLatin1(finish)); }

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

// Surface treatments, in a fixed order so that glaze lies over grill marks and seeds over glaze.
void applyFinish(QPainter& p, const QPainterPath& area, const Piece& piece, Rng& rng) {
  const QColor base = piece.color;
  const QRectF b = area.boundingRect();
  const double size = std::min(b.width(), b.height());
  if (has(piece, "breaded")) crumbs(p, area, base, rng, 1.1, 1.0);
  if (has(piece, "crisp")) {
    // Craggy fried coating: darker hollows, then raised nubs catching the light.
    charSpots(p, area, rng, 7, size * 0.22, shade(base, -0.4));
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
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
    charSpots(p, area, rng, 6, size * 0.22, browned);
    charSpots(p, area, rng, 7, size * 0.14, base.lightnessF() > 0.6 ? QColor(110, 60, 24) : kChar);
  }
  if (has(piece, "blackened")) {
    speckles(p, area, QColor(70, 28, 12), rng, static_cast<int>(b.width() * b.height() / 60), 1.0, 2.4);
    charSpots(p, area, rng, 8, size * 0.25, kChar);
  }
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
      const double a = rng.uniform(0, M_PI);
      const double l = rng.uniform(5, 11);
      p.setPen(QPen(shade(base, rng.uniform(-0.35, 0.3)), rng.uniform(1.5, 2.8), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c, c + QPointF(std::cos(a) * l, std::sin(a) * l));
    }
    p.restore();
  }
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
  if (has(piece, "spiced")) speckles(p, area, QColor(150, 40, 20), rng, static_cast<int>(b.width() * b.height() / 90), 0.8, 2.0);
  if (has(piece, "pepper")) speckles(p, area, QColor(35, 28, 24), rng, static_cast<int>(b.width() * b.height() / 110), 0.8, 1.8);
  if (has(piece, "herbed")) herbFlecks(p, area, rng, static_cast<int>(b.width() * b.height() / 160), kGreen, 3.0);
  if (has(piece, "parmesan")) speckles(p, area, QColor(250, 236, 180), rng, static_cast<int>(b.width() * b.height() / 70), 1.0, 2.4);
  if (has(piece, "sugared")) speckles(p, area, QColor(255, 250, 240), rng, static_cast<int>(b.width() * b.height() / 40), 0.6, 1.6);
  if (has(piece, "cinnamon")) speckles(p, area, QColor(120, 60, 25), rng, static_cast<int>(b.width() * b.height() / 70), 0.6, 1.6);
  if (has(piece, "sesame")) sesameSeeds(p, area, rng, static_cast<int>(b.width() * b.height() / 220) + 3, QColor(245, 232, 200));
  if (has(piece, "blacksesame")) sesameSeeds(p, area, rng, static_cast<int>(b.width() * b.height() / 220) + 3, QColor(30, 28, 26));
  if (has(piece, "shine")) glazeShine(p, area, rng, 2, 0.45);
}

// The common body of a cooked piece: volume, finish and a soft darker rim.
void body(QPainter& p, const QPainterPath& path, const Piece& piece, Rng& rng, double strength = 1.0) {
  p.save();
  p.setPen(Qt::NoPen);
  p.fillPath(path, volumeBrush(path.boundingRect(), piece.color, strength));
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.45), 2.0);
  p.restore();
}

void fillVolume(QPainter& p, const QPainterPath& path, const QColor& color, double strength = 1.0) {
  p.fillPath(path, volumeBrush(path.boundingRect(), color, strength));
}

// ---- poultry and meat -------------------------------------------------------------------

void drumstick(QPainter& p, const Piece& piece, Rng& rng) {
  // Bone to the right, the meaty end to the left.
  QPainterPath bone;
  bone.addRoundedRect(QRectF(30, -8, 52, 16), 8, 8);
  bone.addEllipse(QPointF(82, -9), 10, 10);
  bone.addEllipse(QPointF(82, 9), 10, 10);
  p.setPen(Qt::NoPen);
  fillVolume(p, bone, QColor(244, 233, 210), 0.6);
  std::vector<QPointF> pts{{-78, 0}, {-70, -32}, {-40, -42}, {-5, -34}, {25, -17}, {48, -11},
                           {48, 11},  {25, 17},   {-5, 36},   {-42, 43}, {-70, 31}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3));
  const QPainterPath meat = smoothClosed(pts);
  body(p, meat, piece, rng);
  highlight(p, meat.boundingRect(), 0.22, 0.35);
}

void wing(QPainter& p, const Piece& piece, Rng& rng) {
  if (piece.variant == "drumette" || (piece.variant.isEmpty() && rng.chance(0.45))) {
    std::vector<QPointF> pts{{-45, 0}, {-38, -24}, {-10, -28}, {20, -14}, {42, -10}, {48, 0},
                             {42, 10},  {20, 14},   {-10, 28},  {-38, 24}};
    const QPainterPath path = smoothClosed(pts);
    body(p, path, piece, rng);
    highlight(p, path.boundingRect(), 0.2, 0.35);
    return;
  }
  std::vector<QPointF> pts{{-48, -6}, {-36, -28}, {0, -30}, {36, -24}, {50, -4},
                           {44, 22},  {10, 28},   {-20, 26}, {-44, 16}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3));
  const QPainterPath path = smoothClosed(pts);
  body(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.4), 110), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-8, -26), QPointF(-2, 26));
  p.restore();
  highlight(p, path.boundingRect(), 0.2, 0.35);
}

// A boneless fillet: chicken breast, fish, cutlet, tender. color2 shows as skin or fat lines.
void fillet(QPainter& p, const Piece& piece, Rng& rng) {
  const bool tender = piece.variant == "tender";
  const double L = tender ? 66 : 96, W = tender ? 26 : 50;
  std::vector<QPointF> pts{{-L, 0},          {-L * 0.85, -W * 0.75}, {-L * 0.3, -W},     {L * 0.35, -W * 0.9},
                           {L * 0.85, -W * 0.55}, {L, 0},             {L * 0.8, W * 0.55}, {L * 0.3, W * 0.85},
                           {-L * 0.35, W * 0.95}, {-L * 0.85, W * 0.7}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-2.5, 2.5));
  const QPainterPath path = smoothClosed(pts);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  if (piece.variant == "salmon") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(QColor(255, 226, 205), 170), 3.2, Qt::SolidLine, Qt::RoundCap));
    for (double x = -L * 0.8; x < L; x += 19) {
      QPainterPath s;
      s.moveTo(x, -W);
      s.quadTo(x + 14, 0, x - 2, W);
      p.drawPath(s);
    }
    p.restore();
  }
  if (piece.variant == "fish") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.18), 120), 2, Qt::SolidLine, Qt::RoundCap));
    for (double x = -L * 0.7; x < L; x += 22) {
      QPainterPath s;
      s.moveTo(x, -W);
      s.quadTo(x + 10, 0, x, W);
      p.drawPath(s);
    }
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.45), 2.0);
  if (piece.variant == "hasselback") {
    // Cuts across the breast filled with alternating cheese and tomato.
    p.save();
    p.setClipPath(path);
    for (int i = 0; i < 6; ++i) {
      const double x = -L * 0.7 + i * L * 0.28;
      QPainterPath slot;
      slot.addRoundedRect(QRectF(x - 6, -W * 0.75, 12, W * 1.5), 5, 5);
      p.fillPath(slot, volumeBrush(slot.boundingRect(), i % 2 ? (piece.color3.isValid() ? piece.color3 : QColor(210, 50, 40))
                                                               : (piece.color2.isValid() ? piece.color2 : QColor(250, 246, 232)), 0.5));
    }
    p.restore();
  }
  if (piece.color2.isValid() && piece.variant == "skin") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(piece.color2, 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
  }
  highlight(p, path.boundingRect(), 0.25, 0.4);
}

void steak(QPainter& p, const Piece& piece, Rng& rng) {
  std::vector<QPointF> pts{{-98, -10}, {-80, -58}, {-20, -68}, {50, -62}, {96, -30},
                           {92, 30},   {60, 62},   {-10, 66},  {-74, 54}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-4, 4), rng.uniform(-4, 4));
  QPainterPath path = smoothClosed(pts);
  if (piece.variant == "sliced") {
    QPainterPath keep;
    keep.addRoundedRect(QRectF(-200, -200, 236, 400), 20, 20);
    path = path.intersected(keep);
  }
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  // A fat cap along one edge.
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(QColor(236, 200, 150), 200), 11));
  p.setBrush(Qt::NoBrush);
  QPainterPath cap;
  cap.moveTo(-98, -10);
  cap.cubicTo(-82, -58, -20, -70, 50, -63);
  p.drawPath(cap);
  p.restore();
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.5), 2.5);
  if (piece.variant == "sliced") {
    // The right end is cut into slices, fanned out to show the rosy middle.
    for (int i = 0; i < 4; ++i) {
      p.save();
      p.translate(48 + i * 24, 4 + i * 7);
      p.rotate(-8 + i * 7);
      QPainterPath slice = smoothClosed({{-15, -56}, {15, -58}, {17, 0}, {14, 58}, {-14, 56}, {-16, 0}});
      p.fillPath(slice, volumeBrush(slice.boundingRect(), shade(piece.color, -0.2), 0.6));
      QPainterPath inside = smoothClosed({{-12, -50}, {12, -52}, {13, 0}, {11, 52}, {-11, 50}, {-13, 0}});
      QRadialGradient g(QPointF(0, 0), 52);
      g.setColorAt(0, QColor(214, 126, 112));
      g.setColorAt(0.7, QColor(190, 96, 84));
      g.setColorAt(1, QColor(150, 80, 60));
      p.fillPath(inside, g);
      p.restore();
    }
  }
  highlight(p, path.boundingRect(), 0.18, 0.4);
  if (piece.color3.isValid()) {
    // A pat of butter with herbs melting on top.
    QPainterPath pat = blob(QPointF(-18, -6), 22, 18, rng, 0.12, 8);
    p.fillPath(pat, volumeBrush(pat.boundingRect(), piece.color3, 0.6));
    herbFlecks(p, pat, rng, 8, kGreen, 2.2);
  }
}

void chop(QPainter& p, const Piece& piece, Rng& rng) {
  if (piece.variant == "lamb") {
    QPainterPath bone;
    bone.addRoundedRect(QRectF(10, -7, 70, 14), 7, 7);
    p.setPen(Qt::NoPen);
    fillVolume(p, bone, QColor(246, 238, 222), 0.5);
    std::vector<QPointF> pts{{-52, 0}, {-44, -30}, {-12, -38}, {18, -22}, {26, 0}, {18, 24}, {-14, 36}, {-44, 28}};
    for (QPointF& pt : pts) pt += QPointF(rng.uniform(-2, 2), rng.uniform(-2, 2));
    const QPainterPath meat = smoothClosed(pts);
    body(p, meat, piece, rng);
    p.save();
    p.setClipPath(meat);
    p.setPen(QPen(withAlpha(QColor(238, 214, 170), 180), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(meat);
    p.restore();
    highlight(p, meat.boundingRect(), 0.2, 0.35);
    return;
  }
  if (piece.variant == "flanken") {
    // Thin cross-cut short ribs: a long strip with three bone ends.
    const QPainterPath path = smoothClosed({{-96, -24}, {0, -30}, {96, -22}, {98, 22}, {0, 30}, {-98, 24}});
    body(p, path, piece, rng);
    for (int i = -1; i <= 1; ++i) {
      QPainterPath bone;
      bone.addEllipse(QPointF(i * 56, rng.uniform(-4, 4)), 10, 13);
      p.fillPath(bone, volumeBrush(bone.boundingRect(), QColor(238, 226, 204), 0.5));
    }
    glazeShine(p, path, rng, 2, 0.5);
    return;
  }
  // A pork chop: a rounded eye of meat with a rim of fat and a strip of bone.
  std::vector<QPointF> pts{{-92, 4}, {-82, -46}, {-30, -62}, {40, -56}, {90, -24}, {88, 26}, {40, 58}, {-30, 60}, {-80, 44}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3));
  const QPainterPath path = smoothClosed(pts);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(QColor(240, 212, 160), 190), 10));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  if (piece.variant == "bone") {
    QPainterPath bone;
    bone.addRoundedRect(QRectF(52, -60, 22, 120), 10, 10);
    p.fillPath(bone, volumeBrush(bone.boundingRect(), QColor(236, 222, 196), 0.5));
  }
  p.restore();
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.5), 2.0);
  highlight(p, path.boundingRect(), 0.2, 0.4);
}

// Pieces of meat or tofu cut into strips (fajitas, sesame beef, shawarma).
void strip(QPainter& p, const Piece& piece, Rng& rng) {
  std::vector<QPointF> pts{{-40, -4}, {-34, -12}, {0, -11}, {36, -9}, {42, 2}, {34, 11}, {0, 12}, {-36, 10}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-2, 2), rng.uniform(-2, 2));
  const QPainterPath path = smoothClosed(pts);
  body(p, path, piece, rng);
}

void patty(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "small" ? 36 : 52;
  const double ry = piece.variant == "oval" ? r * 0.72 : r;
  const bool craggy = has(piece, "crisp");
  const QPainterPath path = blob(QPointF(0, 0), r, ry, rng, craggy ? 0.13 : 0.07, craggy ? 22 : 16);
  body(p, path, piece, rng);
  highlight(p, path.boundingRect(), 0.2, 0.4);
}

void ball(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "small" ? 20 : piece.variant == "large" ? 40 : 29;
  const QPainterPath path = blob(QPointF(0, 0), r, r * 0.96, rng, 0.06, 12);
  body(p, path, piece, rng, 1.3);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

void cube(QPainter& p, const Piece& piece, Rng& rng) {
  const double s = piece.variant == "small" ? 17 : piece.variant == "large" ? 32 : 24;
  QPainterPath path;
  path.addRoundedRect(QRectF(-s, -s, 2 * s, 2 * s).adjusted(rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(-2, 2),
                                                            rng.uniform(-2, 2)),
                      s * 0.35, s * 0.35);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 1.2);
  if (piece.variant == "layered" || piece.color2.isValid()) {
    // Layers: skin, fat and meat (pork belly) or a cut face (potato).
    p.save();
    p.setClipPath(path);
    if (piece.variant == "layered") {
      p.fillRect(QRectF(-s, -s, 2 * s, s * 0.55), QColor(190, 110, 40));
      p.fillRect(QRectF(-s, -s * 0.45, 2 * s, s * 0.4), QColor(246, 226, 196));
      p.fillRect(QRectF(-s, s * 0.3, 2 * s, s * 0.3), QColor(242, 220, 186));
    } else {
      QPainterPath face;
      face.addRoundedRect(QRectF(-s * 0.7, -s * 0.75, s * 1.4, s * 1.2), s * 0.3, s * 0.3);
      p.fillPath(face, volumeBrush(face.boundingRect(), piece.color2, 0.6));
    }
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.5), 1.6);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

void shrimp(QPainter& p, const Piece& piece, Rng& rng) {
  // A curled body drawn as segments along an arc, the tail fanning out at the end.
  const int segments = 6;
  const double R = 26;
  p.setPen(Qt::NoPen);
  QPainterPath whole;
  for (int i = 0; i < segments; ++i) {
    const double a = M_PI * (0.95 - i * 0.23);
    const double w = 20 - i * 1.7;
    const QPointF c(std::cos(a) * R, -std::sin(a) * R * 0.95 + 8);
    QPainterPath seg;
    seg.addEllipse(c, w, w * 0.9);
    whole = whole.united(seg);
  }
  // Tail.
  const double ta = M_PI * (0.95 - segments * 0.23);
  const QPointF tc(std::cos(ta) * R, -std::sin(ta) * R * 0.95 + 8);
  QPainterPath tail;
  tail.moveTo(tc);
  tail.lineTo(tc + QPointF(-4, 24));
  tail.quadTo(tc + QPointF(8, 30), tc + QPointF(18, 22));
  tail.closeSubpath();
  p.fillPath(tail, volumeBrush(tail.boundingRect(), piece.color3.isValid() ? piece.color3 : QColor(214, 60, 40), 0.7));
  fillVolume(p, whole, piece.color, 1.1);
  p.save();
  p.setClipPath(whole);
  p.setPen(QPen(withAlpha(QColor(255, 236, 225), 150), 2.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < segments; ++i) {
    const double a = M_PI * (0.95 - i * 0.23 + 0.11);
    const QPointF outer(std::cos(a) * (R + 18), -std::sin(a) * (R + 18) * 0.95 + 8);
    const QPointF inner(std::cos(a) * (R - 14), -std::sin(a) * (R - 14) * 0.95 + 8);
    p.drawLine(inner, outer);
  }
  p.restore();
  applyFinish(p, whole, piece, rng);
  edgeDarken(p, whole, shade(piece.color, -0.4), 1.5);
  highlight(p, whole.boundingRect(), 0.3, 0.35);
}

void scallop(QPainter& p, const Piece& piece, Rng& rng) {
  const QPainterPath path = blob(QPointF(0, 0), 30, 29, rng, 0.04, 12);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color2.isValid() ? piece.color2 : QColor(246, 236, 214), 0.6);
  // The seared top: a golden disc with a paler centre.
  QRadialGradient g(QPointF(-3, -3), 27);
  g.setColorAt(0, QColor(232, 180, 100));
  g.setColorAt(0.7, QColor(196, 122, 48));
  g.setColorAt(1, QColor(150, 80, 30));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), 24, 23);
  if (piece.variant == "wrapped") {
    p.save();
    p.setClipPath(path);
    QPainterPath band;
    band.addRect(QRectF(-32, 6, 64, 18));
    p.fillPath(band, QColor(170, 60, 50));
    p.setPen(QPen(QColor(246, 214, 196), 3));
    p.drawLine(QPointF(-32, 13), QPointF(32, 11));
    p.drawLine(QPointF(-32, 20), QPointF(32, 19));
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

void bird(QPainter& p, const Piece& piece, Rng& rng) {
  const double k = piece.variant == "small" ? 0.7 : 1.0;
  p.save();
  p.scale(k, k);
  // Legs towards +x, wings on each side.
  auto leg = [&](double y) {
    std::vector<QPointF> pts{{30, y - 26}, {90, y - 30}, {122, y - 12}, {126, y + 4}, {100, y + 16}, {40, y + 22}};
    const QPainterPath path = smoothClosed(pts);
    body(p, path, piece, rng);
    QPainterPath tip;
    tip.addEllipse(QPointF(130, y - 4), 9, 8);
    fillVolume(p, tip, QColor(246, 236, 216), 0.5);
  };
  auto wing = [&](double sign) {
    std::vector<QPointF> pts{{-60, sign * 60}, {0, sign * 84}, {50, sign * 78}, {30, sign * 56}, {-40, sign * 46}};
    const QPainterPath path = smoothClosed(pts);
    body(p, path, piece, rng);
  };
  if (piece.variant != "half") wing(-1);
  wing(1);
  const QPainterPath torso = piece.variant == "half"
                                 ? smoothClosed({{-118, -20}, {-90, -40}, {0, -46}, {80, -36}, {112, 0}, {96, 56}, {0, 80}, {-96, 56}})
                                 : smoothClosed({{-118, 0}, {-96, -58}, {-10, -78}, {70, -62}, {108, -20}, {108, 20}, {70, 62}, {-10, 78}, {-96, 58}});
  body(p, torso, piece, rng);
  if (piece.variant != "half") {
    p.save();
    p.setClipPath(torso);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.45), 140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-90, 0), QPointF(80, 0));
    p.restore();
    leg(-34);
  }
  leg(34);
  highlight(p, torso.boundingRect(), 0.28, 0.45);
  p.restore();
}

void ribs(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  path.addRoundedRect(QRectF(-140, -62, 280, 124), 40, 50);
  p.setPen(Qt::NoPen);
  // Bone ends poking out of the bottom edge.
  for (int i = 0; i < 7; ++i) {
    const double x = -112 + i * 37;
    QPainterPath bone;
    bone.addRoundedRect(QRectF(x - 7, 40, 14, 34), 6, 6);
    fillVolume(p, bone, QColor(238, 224, 198), 0.5);
  }
  body(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.55), 170), 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    const double x = -94 + i * 37;
    p.drawLine(QPointF(x, -62), QPointF(x + 4, 62));
  }
  p.restore();
  glazeShine(p, path, rng, 5, 0.5);
}

void sausage(QPainter& p, const Piece& piece, Rng& rng) {
  const double L = piece.variant == "cocktail" ? 42 : 78, W = piece.variant == "cocktail" ? 13 : 19;
  if (piece.variant == "bun") {
    QPainterPath bun;
    bun.addRoundedRect(QRectF(-L - 8, -W - 15, 2 * L + 16, 2 * W + 30), W + 14, W + 14);
    p.setPen(Qt::NoPen);
    p.fillPath(bun, volumeBrush(bun.boundingRect(), QColor(214, 150, 80)));
    QPainterPath inner;
    inner.addRoundedRect(QRectF(-L - 2, -W - 6, 2 * L + 4, 2 * W + 12), W + 6, W + 6);
    p.fillPath(inner, QColor(244, 220, 170));
  }
  QPainterPath path;
  QPainterPath bend;
  bend.moveTo(-L, 0);
  bend.quadTo(0, rng.uniform(-10, 10), L, 0);
  QPainterPathStroker stroker;
  stroker.setWidth(2 * W);
  stroker.setCapStyle(Qt::RoundCap);
  path = stroker.createStroke(bend).simplified();
  body(p, path, piece, rng);
  if (piece.variant == "blanket") {
    p.save();
    p.setClipPath(path);
    QPainterPath wrap;
    wrap.addRoundedRect(QRectF(-L * 0.55, -W - 4, L * 1.1, 2 * W + 8), 10, 10);
    p.fillPath(wrap, volumeBrush(wrap.boundingRect(), QColor(218, 160, 84)));
    p.setPen(QPen(withAlpha(QColor(170, 110, 50), 160), 2));
    p.drawLine(QPointF(-L * 0.2, -W), QPointF(-L * 0.3, W));
    p.drawLine(QPointF(L * 0.2, -W), QPointF(L * 0.1, W));
    sesameSeeds(p, wrap, rng, 14, QColor(246, 240, 226));
    speckles(p, wrap, QColor(40, 30, 30), rng, 10, 1.0, 1.8);
    p.restore();
  }
  if (piece.variant == "bun") {
    drizzle(p, QPointF(0, 0), L * 1.6, W * 0.8, piece.color3.isValid() ? piece.color3 : QColor(230, 180, 30), 3, rng, 5);
  }
  highlight(p, path.boundingRect(), 0.3, 0.3);
}

void bacon(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath wave;
  wave.moveTo(-110, 0);
  for (int i = 0; i < 4; ++i) {
    const double x = -110 + i * 55;
    wave.cubicTo(x + 18, -16, x + 37, 16, x + 55, 0);
  }
  QPainterPathStroker stroker;
  stroker.setWidth(38);
  stroker.setCapStyle(Qt::FlatCap);
  const QPainterPath path = stroker.createStroke(wave).simplified();
  p.setPen(Qt::NoPen);
  p.fillPath(path, volumeBrush(path.boundingRect(), piece.color, 0.7));
  p.save();
  p.setClipPath(path);
  p.translate(0, -5);
  p.setPen(QPen(withAlpha(QColor(246, 210, 170), 220), 7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  p.translate(0, 14);
  p.setPen(QPen(withAlpha(QColor(246, 206, 160), 160), 4));
  p.drawPath(wave);
  p.restore();
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, QColor(80, 20, 10), 2.0);
}

// A roast or loaf cut into round slices: crust outside, color2 inside.
void medallion(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "large" ? 48 : 38;
  const QPainterPath outer = blob(QPointF(0, 0), r, r * 0.88, rng, 0.05, 12);
  p.setPen(Qt::NoPen);
  fillVolume(p, outer, piece.color, 0.8);
  applyFinish(p, outer, piece, rng);
  const QPainterPath inner = blob(QPointF(0, 0), r * 0.8, r * 0.7, rng, 0.05, 12);
  QRadialGradient g(QPointF(0, 0), r * 0.8);
  const QColor in = piece.color2.isValid() ? piece.color2 : QColor(232, 190, 160);
  g.setColorAt(0, shade(in, 0.12));
  g.setColorAt(1, shade(in, -0.12));
  p.fillPath(inner, g);
  if (piece.variant == "spiral" || piece.variant == "roulade") {
    p.save();
    p.setClipPath(inner);
    const QColor c3 = piece.color3.isValid() ? piece.color3 : QColor(120, 150, 60);
    p.setPen(QPen(c3, piece.variant == "roulade" ? 6 : 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath spiral;
    for (int i = 0; i <= 60; ++i) {
      const double t = i / 60.0 * 4.2 * M_PI;
      const double rr = 2 + t * r * 0.052;
      const QPointF pt(std::cos(t) * rr, std::sin(t) * rr * 0.88);
      if (i == 0) spiral.moveTo(pt); else spiral.lineTo(pt);
    }
    p.drawPath(spiral);
    p.restore();
  }
  if (piece.variant == "wellington") {
    p.fillPath(blob(QPointF(0, 0), r * 0.62, r * 0.52, rng, 0.05, 10), QColor(120, 80, 55));
    p.fillPath(blob(QPointF(0, 0), r * 0.5, r * 0.4, rng, 0.05, 10), QColor(212, 96, 96));
  }
  highlight(p, outer.boundingRect(), 0.2, 0.4);
}

// A whole roast or loaf seen from above, with slice lines.
void loaf(QPainter& p, const Piece& piece, Rng& rng) {
  const bool mini = piece.variant == "mini" || piece.variant == "eggbread";
  const double L = mini ? 55 : 110, W = mini ? 34 : 52;
  QPainterPath path;
  path.addRoundedRect(QRectF(-L, -W, 2 * L, 2 * W), W * 0.8, W * 0.9);
  body(p, path, piece, rng);
  if (piece.color3.isValid()) {
    QPainterPath glaze;
    glaze.addRoundedRect(QRectF(-L + 8, -W + 8, 2 * L - 16, 2 * W - 20), W * 0.6, W * 0.7);
    p.fillPath(glaze, withAlpha(piece.color3, 210));
    glazeShine(p, glaze, rng, 3, 0.5);
  }
  if (piece.variant == "eggbread") {
    const QPainterPath white = blob(QPointF(0, 0), L * 0.75, W * 0.7, rng, 0.06, 10);
    p.fillPath(white, volumeBrush(white.boundingRect(), QColor(252, 248, 238), 0.3));
    QRadialGradient y(QPointF(-3, -3), W * 0.5);
    y.setColorAt(0, QColor(255, 206, 70));
    y.setColorAt(1, QColor(236, 150, 20));
    p.setBrush(y);
    p.drawEllipse(QPointF(0, 0), W * 0.45, W * 0.42);
    return;
  }
  if (piece.variant != "mini") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.6), 150), 2.5));
    for (double x = -L + 40; x < L - 20; x += 36) p.drawLine(QPointF(x, -W), QPointF(x + 6, W));
    p.restore();
  }
  highlight(p, path.boundingRect(), 0.25, 0.4);
}

void lobster(QPainter& p, const Piece& piece, Rng& rng) {
  // Segmented red shell, the white meat lifted on top, a fanned tail at -x.
  QPainterPath shell;
  shell.addRoundedRect(QRectF(-60, -36, 140, 72), 34, 34);
  QPainterPath fan;
  fan.moveTo(-56, 0);
  fan.lineTo(-100, -34);
  fan.quadTo(-110, 0, -100, 34);
  fan.closeSubpath();
  p.setPen(Qt::NoPen);
  fillVolume(p, fan, QColor(214, 70, 40), 0.8);
  fillVolume(p, shell, piece.color.isValid() ? piece.color : QColor(222, 80, 44));
  p.save();
  p.setClipPath(shell);
  p.setPen(QPen(withAlpha(QColor(150, 40, 20), 160), 3));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(-40 + i * 26, -36), QPointF(-40 + i * 26, 36));
  p.restore();
  const QPainterPath meat = blob(QPointF(12, -4), 58, 24, rng, 0.06, 12);
  fillVolume(p, meat, QColor(250, 240, 226), 0.6);
  p.save();
  p.setClipPath(meat);
  p.setPen(QPen(withAlpha(QColor(236, 150, 120), 140), 5));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-30 + i * 26, -26), QPointF(-36 + i * 26, 24));
  p.restore();
  applyFinish(p, meat, piece, rng);
  highlight(p, meat.boundingRect(), 0.3, 0.4);
}

// ---- fried, rolled and folded ---------------------------------------------------------

// Long pieces: fries, mozzarella sticks, french-toast sticks, churros, polenta fries, spears.
void stick(QPainter& p, const Piece& piece, Rng& rng) {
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
    for (double y = -W + 5; y < W; y += 5.5) p.drawLine(QPointF(-L, y), QPointF(L, y));
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  // Browned tips.
  p.save();
  p.setClipPath(path);
  QLinearGradient tips(-L, 0, L, 0);
  tips.setColorAt(0, withAlpha(shade(piece.color, -0.5), 150));
  tips.setColorAt(0.12, withAlpha(piece.color, 0));
  tips.setColorAt(0.88, withAlpha(piece.color, 0));
  tips.setColorAt(1, withAlpha(shade(piece.color, -0.5), 150));
  p.fillPath(path, tips);
  p.restore();
  edgeDarken(p, path, shade(piece.color, -0.4), 1.2);
}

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
    for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(i * 12, -R * 0.7), QPointF(i * 9, -R * 0.2));
    QLinearGradient base(0, 0, 0, 20);
    base.setColorAt(0, withAlpha(QColor(170, 100, 40), 0));
    base.setColorAt(1, withAlpha(QColor(150, 80, 30), 230));
    p.fillRect(QRectF(-R, 0, 2 * R, 22), base);
  } else {
    // A crimped rim along the curve.
    p.setPen(QPen(withAlpha(shade(piece.color, -0.35), 170), 2.5, Qt::SolidLine, Qt::RoundCap));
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

// ---- eggs, breads and bakes -----------------------------------------------------------

void egg(QPainter& p, const Piece& piece, Rng& rng) {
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
  applyFinish(p, white, piece, rng);
}

// A round flat bake or pan dish seen from above: frittata, okonomiyaki, pancake, pupusa,
// hotteok, tostone, giant cookie. color2 flecks, color3 a drizzle.
void disk(QPainter& p, const Piece& piece, Rng& rng) {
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
    const int n = static_cast<int>(r * r / 90);
    for (int i = 0; i < n; ++i) {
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
    const double rr = r + 7 + (i % 2 ? 2.5 : 0);
    pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
  }
  liner = smoothClosed(pts);
  p.setPen(Qt::NoPen);
  const QColor paper = piece.color3.isValid() ? piece.color3 : QColor(244, 238, 228);
  p.fillPath(liner, volumeBrush(liner.boundingRect(), paper, 0.5));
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
      QRadialGradient g(QPointF(std::cos(a) * d - s * 0.3, std::sin(a) * d - s * 0.3), s * 1.4);
      g.setColorAt(0, shade(piece.color2, 0.25));
      g.setColorAt(1, shade(piece.color2, -0.25));
      p.setBrush(g);
      p.drawEllipse(QPointF(std::cos(a) * d, std::sin(a) * d), s, s * 0.9);
    }
    p.restore();
  }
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
  const QPainterPath path = outer.subtracted(hole);
  body(p, path, piece, rng, 1.2);
  if (piece.color3.isValid()) {
    // An icing with drips.
    std::vector<QPointF> pts;
    const double phase = rng.uniform(0, 6.28);
    for (int i = 0; i < 28; ++i) {
      const double a = i * M_PI / 14;
      const double rr = R * (0.8 + 0.07 * std::sin(4 * a + phase) + 0.04 * std::sin(7 * a) + rng.uniform(-0.015, 0.015));
      pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
    }
    QPainterPath glaze = smoothClosed(pts);
    QPainterPath h2;
    h2.addEllipse(QPointF(0, 0), R * 0.36, R * 0.35);
    glaze = glaze.subtracted(h2);
    p.fillPath(glaze, volumeBrush(glaze.boundingRect(), piece.color3, 0.5));
    glazeShine(p, glaze, rng, 2, 0.6);
    if (piece.color2.isValid()) {
      p.save();
      p.setClipPath(glaze);
      for (int i = 0; i < 24; ++i) {
        const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(R * 0.4, R * 0.85);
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
  const QColor fillings[] = {piece.color2.isValid() ? piece.color2 : QColor(230, 130, 40), QColor(90, 160, 60),
                             piece.color3.isValid() ? piece.color3 : QColor(240, 226, 190), QColor(230, 120, 50)};
  for (int i = 0; i < 22; ++i) {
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
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-90 + i * 55, -30), QPointF(-70 + i * 55, -18));
  p.restore();
  herbFlecks(p, slit, rng, 10, kGreen, 4);
}

// A burger from the side: bun, patty, cheese, lettuce and tomato.
void burger(QPainter& p, const Piece& piece, Rng& rng) {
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
  fillVolume(p, t, shell, 0.8);
  charSpots(p, t, rng, 7, 9, QColor(150, 100, 40));
  if (has(piece, "crema")) drizzle(p, QPointF(0, -18), 110, 26, QColor(250, 248, 240), 3, rng, 5);
}

// A skewer: a wooden stick with chunks along it; color, color2, color3 alternate.
void skewer(QPainter& p, const Piece& piece, Rng& rng) {
  p.setPen(QPen(QColor(196, 160, 110), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-150, 0), QPointF(150, 0));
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
      chunk.color3 = QColor();
      p.scale(0.8, 0.8);
      shrimp(p, chunk, rng);
    } else if (piece.variant == "flat") {
      QPainterPath slab;
      slab.addRoundedRect(QRectF(-15, -24, 30, 48), 6, 6);
      body(p, slab, chunk, rng);
    } else {
      if (chunk.color != piece.color) chunk.finish = QStringList{"charred"};
      QPainterPath c;
      c.addRoundedRect(QRectF(-22, -22, 44, 44).adjusted(rng.uniform(-3, 3), rng.uniform(-3, 3), rng.uniform(-3, 3),
                                                         rng.uniform(-3, 3)),
                       10, 10);
      body(p, c, chunk, rng, 1.2);
      highlight(p, c.boundingRect(), 0.25, 0.35);
    }
    p.restore();
  }
}

// ---- vegetables and fruit -------------------------------------------------------------

void floret(QPainter& p, const Piece& piece, Rng& rng) {
  // A stem and a clustered crown of small buds.
  QPainterPath stem;
  stem.moveTo(-7, 6);
  stem.lineTo(-10, 34);
  stem.quadTo(0, 40, 10, 34);
  stem.lineTo(7, 6);
  stem.closeSubpath();
  p.setPen(Qt::NoPen);
  fillVolume(p, stem, piece.color2.isValid() ? piece.color2 : shade(piece.color, 0.35), 0.6);
  QPainterPath crown;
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
  face.setColorAt(0, QColor(226, 226, 150));
  face.setColorAt(0.55, shade(piece.color, 0.3));
  face.setColorAt(1, shade(piece.color, -0.2));
  p.fillPath(path, face);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.3), 80), 1.4));
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 2; ++i) p.drawEllipse(QPointF(6 - i * 3, 0), 25 - i * 7, 21 - i * 6);
  p.setPen(QPen(withAlpha(QColor(246, 240, 200), 220), 3));
  p.drawLine(QPointF(-22, 0), QPointF(4, 0));
  p.restore();
  charSpots(p, path, rng, 8, 18, QColor(110, 70, 24));
  charSpots(p, path, rng, 4, 10, QColor(40, 26, 10));
  edgeDarken(p, path, QColor(60, 70, 20), 3.0);
  applyFinish(p, path, piece, rng);
}

// Long thin vegetables: asparagus, green beans, okra-free spears.
void spear(QPainter& p, const Piece& piece, Rng& rng) {
  const bool bean = piece.variant == "bean";
  const double L = bean ? 70 : 104, W = bean ? 5 : 9;
  QPainterPath bend;
  bend.moveTo(-L, 0);
  bend.quadTo(0, rng.uniform(-8, 8), L, 0);
  QPainterPathStroker st;
  st.setWidth(2 * W);
  st.setCapStyle(Qt::RoundCap);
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
    for (double x = -L * 0.6; x < L * 0.7; x += 26) p.drawLine(QPointF(x, -W), QPointF(x + 6, -2));
  }
  applyFinish(p, path, piece, rng);
  charSpots(p, path, rng, 3, 8, QColor(60, 50, 20));
}

void carrot(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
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
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.35), 150), 1.6));
  for (int i = 0; i < 8; ++i) {
    const double x = rng.uniform(-80, 80);
    p.drawLine(QPointF(x, -10), QPointF(x + 2, -4));
  }
  p.restore();
  applyFinish(p, path, piece, rng);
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
  p.setClipPath(path);
  for (double x = -92; x < 96; x += 10) {
    for (double y = -28; y < 30; y += 9) {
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
    if (piece.variant == "baked") {
      const QPainterPath cream = blob(QPointF(-6, -2), 24, 16, rng, 0.15, 10);
      p.fillPath(cream, volumeBrush(cream.boundingRect(), QColor(252, 250, 244), 0.3));
      speckles(p, split, QColor(240, 170, 40), rng, 18, 2.0, 4.0);
    } else if (piece.color3.isValid()) {
      const QPainterPath heap = blob(QPointF(0, 0), 46, 22, rng, 0.15, 12);
      p.fillPath(heap, volumeBrush(heap.boundingRect(), piece.color3, 0.9));
      crumbs(p, heap, piece.color3, rng, 0.8, 1.6);
    }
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
    p.fillPath(heap, volumeBrush(heap.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(190, 120, 70), 1.2));
    crumbs(p, heap, piece.color2.isValid() ? piece.color2 : QColor(190, 120, 70), rng, 1.2, 1.3);
    herbFlecks(p, heap, rng, 6, kGreen, 2.5);
  } else if (piece.variant == "portobello") {
    p.save();
    p.setClipPath(cap);
    p.setPen(QPen(withAlpha(QColor(70, 50, 40), 170), 1.2));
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
  Piece top = piece;
  top.color = f;
  applyFinish(p, filling, top, rng);
  if (piece.color3.isValid()) {
    // A wrap of bacon across the middle, or a melted topping.
    p.save();
    p.setClipPath(path);
    QPainterPath band;
    band.addRect(QRectF(-L * 0.25, -W * 1.2, L * 0.5, W * 2.4));
    p.fillPath(band, volumeBrush(band.boundingRect(), piece.color3));
    p.setPen(QPen(QColor(246, 206, 170), 3));
    p.drawLine(QPointF(-L * 0.05, -W * 1.2), QPointF(-L * 0.1, W * 1.2));
    p.restore();
  }
  edgeDarken(p, path, shade(piece.color, -0.5), 1.5);
  highlight(p, path.boundingRect(), 0.3, 0.3);
}

// Squares and diamonds: brownies, cheesecake bites, baklava, tarts.
void square(QPainter& p, const Piece& piece, Rng& rng) {
  if (piece.variant == "diamond") {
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
    for (int i = -5; i <= 5; ++i) p.drawLine(QPointF(-40, i * 6), QPointF(40, i * 6 - 8));
    p.restore();
    glazeShine(p, path, rng, 2, 0.6);
    if (piece.color2.isValid()) speckles(p, blob(QPointF(0, 0), 14, 10, rng), piece.color2, rng, 18, 1.5, 3);
    return;
  }
  if (piece.variant == "danish") {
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
    return;
  }
  if (piece.variant == "tart") {
    QPainterPath path;
    path.addRoundedRect(QRectF(-130, -80, 260, 160), 12, 12);
    p.setPen(Qt::NoPen);
    fillVolume(p, path, piece.color, 0.7);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(-112, -62, 224, 124), 8, 8);
    p.fillPath(inner, volumeBrush(inner.boundingRect(), piece.color2.isValid() ? piece.color2 : QColor(240, 220, 170), 0.6));
    if (piece.color3.isValid()) {
      for (int i = 0; i < 12; ++i) {
        const QPointF c(rng.uniform(-95, 95), rng.uniform(-48, 48));
        Piece m;
        m.color = piece.color3;
        m.variant = "half";
        p.save();
        p.translate(c);
        p.rotate(rng.uniform(-30, 30));
        p.scale(0.8, 0.8);
        mushroom(p, m, rng);
        p.restore();
      }
    }
    herbFlecks(p, inner, rng, 16, kGreen, 2.5);
    crumbs(p, path.subtracted(inner), piece.color, rng, 0.5, 1.0);
    return;
  }
  QPainterPath path;
  path.addRoundedRect(QRectF(-36, -36, 72, 72).adjusted(rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(-2, 2)), 8, 8);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 1.0);
  if (piece.variant == "cheesecake") {
    p.save();
    p.setClipPath(path);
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
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.4), 1.5);
  highlight(p, path.boundingRect(), 0.2, 0.4);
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
  const QPainterPath cut = blob(QPointF(0, 0), L * 0.82, W * 0.78, rng, 0.05, 12);
  const QColor inside = piece.color2.isValid() ? piece.color2 : shade(piece.color, 0.35);
  p.fillPath(cut, volumeBrush(cut.boundingRect(), inside, 0.7));
  if (piece.variant == "eggplant") {
    grillMarks(p, cut, 45, 14, 2, shade(inside, -0.35));
    grillMarks(p, cut, -45, 14, 2, shade(inside, -0.35));
  }
  if (piece.color3.isValid()) {
    const QPainterPath heap = blob(QPointF(0, 0), L * 0.55, W * 0.5, rng, 0.15, 12);
    p.fillPath(heap, volumeBrush(heap.boundingRect(), piece.color3, 1.0));
    crumbs(p, heap, piece.color3, rng, 1.0, 1.4);
  }
  Piece top = piece;
  top.color = inside;
  applyFinish(p, cut, top, rng);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

// A round cake from above, one slice lifted out to show the crumb.
void cake(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "mini" ? 44 : 112;
  QPainterPath whole;
  whole.addEllipse(QPointF(0, 0), r, r);
  QPainterPath gap;
  if (piece.variant != "mini") {
    gap.moveTo(0, 0);
    gap.arcTo(QRectF(-r - 2, -r - 2, 2 * r + 4, 2 * r + 4), -20, -42);
    gap.closeSubpath();
  }
  const QPainterPath path = whole.subtracted(gap);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 0.8);
  applyFinish(p, path, piece, rng);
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
      const QPointF c(std::cos(a) * r * 0.6, std::sin(a) * r * 0.6);
      const QPainterPath d = blob(c, r * 0.11, r * 0.1, rng, 0.1, 8);
      p.fillPath(d, volumeBrush(d.boundingRect(), piece.color2, 0.8));
    }
  }
  edgeDarken(p, path, shade(piece.color, -0.4), 2.0);
}

// A baking dish with a crumble or baked top; color2 fruit bubbling at the edge.
void bake(QPainter& p, const Piece& piece, Rng& rng) {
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
  p.fillPath(inner, volumeBrush(inner.boundingRect(), fruitColor, 0.8));
  p.save();
  p.setClipPath(inner);
  const QRectF b = inner.boundingRect();
  if (piece.finish.contains("cherries")) {
    // Clafoutis: a set batter with whole cherries showing through.
    const QPainterPath batter = blob(b.center(), b.width() * 0.48, b.height() * 0.48, rng, 0.02, 16);
    p.fillPath(batter, volumeBrush(batter.boundingRect(), piece.color, 0.8));
    for (int i = 0; i < 16; ++i) {
      const QPointF c(rng.uniform(b.left() + 24, b.right() - 24), rng.uniform(b.top() + 24, b.bottom() - 24));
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
      if (rng.chance(0.12)) continue;
      const QPainterPath nug = blob(c, rng.uniform(6, 11), rng.uniform(5, 9), rng, 0.2, 6);
      p.fillPath(nug, volumeBrush(nug.boundingRect(), jitter(piece.color, rng, 0.12), 0.9));
    }
    if (piece.finish.contains("marshmallow")) {
      for (int i = 0; i < 14; ++i) {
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
  edgeDarken(p, inner, QColor(70, 30, 10), 3.0);
}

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
    const double a = rng.uniform(0, 2 * M_PI), d = R * std::sqrt(rng.uniform(0, 1));
    spots.emplace_back(std::cos(a) * d, std::sin(a) * d);
  }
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
      p.restore();
      continue;
    } else if (piece.variant == "fine") bit = blob(QPointF(0, 0), rng.uniform(6, 11), rng.uniform(5, 9), rng, 0.25, 7);
    else bit = blob(QPointF(0, 0), rng.uniform(11, 17), rng.uniform(9, 14), rng, 0.2, 8);
    p.fillPath(bit, volumeBrush(bit.boundingRect(), c, 1.1));
    Piece f = piece;
    f.color = c;
    applyFinish(p, bit, f, rng);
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
  speckles(p, base, shade(piece.color, 0.25), rng, 500, 1.2, 2.4);
  speckles(p, base, shade(piece.color, -0.12), rng, 300, 1.0, 2.0);
  (void)rng;
}

}  // namespace

namespace {

using ShapeFn = void (*)(QPainter&, const Piece&, Rng&);

struct ShapeInfo {
  ShapeFn draw;
  QSizeF size;
  QColor color;
  QColor color2;
};

const std::map<QString, ShapeInfo>& shapes() {
  static const std::map<QString, ShapeInfo> table{
      {"drumstick", {drumstick, {170, 86}, QColor(196, 118, 52), {}}},
      {"wing", {wing, {100, 62}, QColor(200, 120, 50), {}}},
      {"fillet", {fillet, {196, 104}, QColor(214, 160, 90), {}}},
      {"steak", {steak, {200, 136}, QColor(128, 62, 36), {}}},
      {"chop", {chop, {186, 124}, QColor(190, 128, 80), {}}},
      {"strip", {strip, {84, 26}, QColor(170, 100, 60), {}}},
      {"patty", {patty, {106, 106}, QColor(150, 86, 46), {}}},
      {"ball", {ball, {60, 60}, QColor(160, 92, 50), {}}},
      {"cube", {cube, {50, 50}, QColor(200, 140, 80), {}}},
      {"shrimp", {shrimp, {92, 80}, QColor(242, 140, 100), {}}},
      {"scallop", {scallop, {62, 62}, QColor(246, 236, 214), {}}},
      {"bird", {bird, {270, 190}, QColor(206, 134, 58), {}}},
      {"ribs", {ribs, {290, 150}, QColor(140, 50, 30), {}}},
      {"sausage", {sausage, {170, 44}, QColor(170, 96, 60), {}}},
      {"bacon", {bacon, {230, 50}, QColor(170, 58, 44), {}}},
      {"medallion", {medallion, {80, 72}, QColor(150, 84, 44), QColor(238, 200, 170)}},
      {"loaf", {loaf, {224, 108}, QColor(140, 76, 40), {}}},
      {"lobster", {lobster, {200, 80}, QColor(222, 80, 44), {}}},
      {"stick", {stick, {118, 20}, QColor(236, 176, 70), {}}},
      {"wedge", {wedge, {122, 50}, QColor(226, 170, 80), {}}},
      {"ring", {ring, {110, 102}, QColor(214, 156, 72), {}}},
      {"roll", {roll, {128, 40}, QColor(212, 150, 70), {}}},
      {"triangle", {triangle, {92, 84}, QColor(214, 158, 72), {}}},
      {"halfmoon", {halfmoon, {116, 76}, QColor(220, 160, 80), {}}},
      {"wonton", {wonton, {96, 96}, QColor(224, 170, 80), {}}},
      {"egg", {egg, {74, 56}, QColor(252, 250, 245), {}}},
      {"disk", {disk, {106, 104}, QColor(226, 180, 90), {}}},
      {"cookie", {cookie, {78, 76}, QColor(198, 140, 76), {}}},
      {"muffin", {muffin, {92, 92}, QColor(214, 160, 80), {}}},
      {"ramekin", {ramekin, {102, 102}, QColor(214, 160, 80), {}}},
      {"donut", {donut, {104, 100}, QColor(214, 150, 74), {}}},
      {"toast", {toast, {124, 122}, QColor(196, 130, 60), {}}},
      {"baguette", {baguette, {260, 74}, QColor(214, 150, 70), {}}},
      {"burger", {burger, {170, 150}, QColor(120, 64, 36), {}}},
      {"taco", {taco, {156, 96}, QColor(170, 90, 50), {}}},
      {"skewer", {skewer, {300, 56}, QColor(190, 110, 60), {}}},
      {"floret", {floret, {70, 86}, QColor(70, 130, 50), {}}},
      {"sprout", {sprout, {56, 50}, QColor(110, 150, 60), {}}},
      {"spear", {spear, {220, 20}, QColor(96, 150, 60), {}}},
      {"carrot", {carrot, {210, 36}, QColor(232, 120, 40), {}}},
      {"corn", {corn, {196, 62}, QColor(246, 196, 70), {}}},
      {"potato", {potato, {150, 96}, QColor(176, 120, 70), QColor(246, 226, 170)}},
      {"mushroom", {mushroom, {72, 70}, QColor(150, 106, 70), {}}},
      {"pepperhalf", {pepperHalf, {170, 96}, QColor(210, 50, 40), {}}},
      {"square", {square, {74, 74}, QColor(90, 50, 30), {}}},
      {"fruit", {fruit, {110, 96}, QColor(240, 150, 70), {}}},
      {"cake", {cake, {226, 226}, QColor(226, 180, 96), {}}},
      {"bake", {bake, {340, 236}, QColor(206, 150, 80), {}}},
      {"noodles", {noodles, {170, 130}, QColor(244, 236, 220), {}}},
      {"pile", {pile, {220, 220}, QColor(190, 130, 70), {}}},
      {"flatbread", {flatbread, {140, 132}, QColor(238, 210, 150), {}}},
      {"grainbowl", {grainBowl, {300, 300}, QColor(240, 226, 190), {}}},
  };
  return table;
}

}  // namespace

bool knownShape(const QString& shape) { return shapes().count(shape) > 0; }

QSizeF footprint(const QString& shape, const QString& variant) {
  const auto it = shapes().find(shape);
  QSizeF size = it == shapes().end() ? QSizeF(80, 80) : it->second.size;
  // Variants that change a shape's size.
  if (variant == "small") size *= 0.68;
  if (variant == "large") size *= 1.5;
  if (shape == "fillet" && variant == "tender") size = QSizeF(136, 56);
  if (shape == "disk" && variant == "large") size = QSizeF(240, 236);
  if (shape == "disk" && variant == "medium") size = QSizeF(160, 156);
  if (shape == "roll" && variant.startsWith("burrito")) size = QSizeF(190, 84);
  if (shape == "ramekin" && variant == "large") size = QSizeF(240, 240);
  if (shape == "cookie" && variant == "large") size = QSizeF(228, 224);
  if (shape == "cake" && variant == "mini") size = QSizeF(90, 90);
  if (shape == "halfmoon" && variant == "calzone") size = QSizeF(186, 110);
  if (shape == "halfmoon" && variant == "gyoza") size = QSizeF(94, 62);
  if (shape == "stick" && variant == "churro") size = QSizeF(158, 30);
  if (shape == "stick" && (variant == "thick" || variant == "fat")) size = QSizeF(118, 34);
  if (shape == "loaf" && (variant == "mini" || variant == "eggbread")) size = QSizeF(112, 70);
  if (shape == "triangle" && variant == "chip") size = QSizeF(76, 70);
  if (shape == "triangle" && variant == "wedge") size = QSizeF(116, 104);
  if (shape == "pepperhalf" && variant == "jalapeno") size = QSizeF(110, 40);
  if (shape == "chop" && variant == "lamb") size = QSizeF(136, 78);
  if (shape == "chop" && variant == "flanken") size = QSizeF(200, 62);
  if (shape == "bird" && variant == "half") size = QSizeF(250, 170);
  if (shape == "fruit" && (variant == "squash" || variant == "cabbage")) size = QSizeF(160, 134);
  if (shape == "fruit" && variant == "banana") size = QSizeF(200, 40);
  if (shape == "fruit" && (variant == "sweetpotato")) size = QSizeF(170, 86);
  if (shape == "fruit" && (variant == "eggplant")) size = QSizeF(210, 82);
  if (shape == "fruit" && variant == "apple") size = QSizeF(98, 94);
  if (shape == "square" && variant == "diamond") size = QSizeF(82, 58);
  if (shape == "square" && variant == "tart") size = QSizeF(262, 162);
  if (shape == "egg" && variant == "fried") size = QSizeF(116, 100);
  if (shape == "potato" && variant == "smashed") size = QSizeF(84, 78);
  if (shape == "spear" && variant == "bean") size = QSizeF(142, 12);
  if (shape == "bake" && (variant == "round" || variant == "skillet")) size = QSizeF(300, 300);
  if (shape == "sausage" && variant == "cocktail") size = QSizeF(96, 30);
  if (shape == "sausage" && variant == "bun") size = QSizeF(190, 76);
  if (shape == "skewer" && variant == "kofta") size = QSizeF(300, 44);
  return size;
}

QColor defaultColor(const QString& shape) {
  const auto it = shapes().find(shape);
  return it == shapes().end() ? QColor(214, 160, 80) : it->second.color;
}

QColor defaultColor2(const QString& shape) {
  const auto it = shapes().find(shape);
  return it == shapes().end() ? QColor() : it->second.color2;
}

void drawPiece(QPainter& p, const Piece& piece, Rng& rng) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const auto it = shapes().find(piece.shape);
  if (it == shapes().end()) {
    Piece plain = piece;
    patty(p, plain, rng);
  } else {
    it->second.draw(p, piece, rng);
  }
  p.restore();
}

// ---- garnish, props and shared bits ---------------------------------------------------

void lemonWedge(QPainter& p, QPointF at, double angle, double size, const QColor& peel) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(at);
  p.rotate(angle);
  p.scale(size / 60.0, size / 60.0);
  QPainterPath rind;
  rind.moveTo(-60, 0);
  rind.cubicTo(-60, 44, 60, 44, 60, 0);
  rind.closeSubpath();
  p.setPen(Qt::NoPen);
  p.fillPath(rind, volumeBrush(rind.boundingRect(), peel, 0.8));
  QPainterPath flesh;
  flesh.moveTo(-52, 0);
  flesh.cubicTo(-52, 34, 52, 34, 52, 0);
  flesh.closeSubpath();
  p.fillPath(flesh, shade(peel, 0.45));
  p.setPen(QPen(shade(peel, 0.75), 2.5));
  for (int i = 1; i < 5; ++i) {
    const double a = M_PI * i / 5;
    p.drawLine(QPointF(0, 2), QPointF(-std::cos(a) * 48, std::sin(a) * 26));
  }
  // The top face: lighter pith.
  p.setPen(Qt::NoPen);
  p.setBrush(shade(peel, 0.7));
  p.drawRoundedRect(QRectF(-60, -5, 120, 7), 3, 3);
  p.restore();
}

void dipBowl(QPainter& p, QPointF at, double r, const QColor& sauce, const QColor& topping, const QColor& bowl,
             Rng& rng) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  QRadialGradient g(at + QPointF(-r * 0.3, -r * 0.3), r * 1.5);
  g.setColorAt(0, shade(bowl, 0.15));
  g.setColorAt(1, shade(bowl, -0.2));
  p.setBrush(g);
  p.drawEllipse(at, r, r);
  QRadialGradient s(at + QPointF(-r * 0.2, -r * 0.2), r);
  s.setColorAt(0, shade(sauce, 0.15));
  s.setColorAt(1, shade(sauce, -0.15));
  p.setBrush(s);
  p.drawEllipse(at, r * 0.78, r * 0.78);
  // A swirl across the surface.
  p.setPen(QPen(withAlpha(shade(sauce, 0.3), 160), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath swirl;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0 * 3 * M_PI;
    const QPointF pt = at + QPointF(std::cos(t) * r * 0.12 * t / 3, std::sin(t) * r * 0.12 * t / 3);
    if (i == 0) swirl.moveTo(pt); else swirl.lineTo(pt);
  }
  p.drawPath(swirl);
  if (topping.isValid()) {
    QPainterPath area;
    area.addEllipse(at, r * 0.7, r * 0.7);
    herbFlecks(p, area, rng, 10, topping, 2.6);
  }
  highlight(p, QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), 0.35, 0.25);
  p.restore();
}

void drizzle(QPainter& p, QPointF centre, double width, double height, const QColor& color, double thickness, Rng& rng,
             int passes) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(centre + QPointF(-width / 2, -height / 2));
  for (int i = 0; i < passes; ++i) {
    const double y0 = -height / 2 + height * (i + 0.5) / passes;
    const double x = (i % 2 == 0) ? width / 2 : -width / 2;
    path.quadTo(centre + QPointF(0, y0 + rng.uniform(-10, 10)), centre + QPointF(x, y0 + height / passes / 2));
  }
  p.setPen(QPen(withAlpha(shade(color, -0.35), 120), thickness + 1.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path.translated(1, 1.5));
  p.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(withAlpha(QColor(255, 255, 255), 110), std::max(1.0, thickness * 0.3), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path.translated(-thickness * 0.2, -thickness * 0.25));
  p.restore();
}

namespace {

void leaf(QPainter& p, QPointF at, double angle, double length, const QColor& color) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath l;
  l.moveTo(-length / 2, 0);
  l.quadTo(0, -length * 0.4, length / 2, 0);
  l.quadTo(0, length * 0.4, -length / 2, 0);
  p.setPen(Qt::NoPen);
  p.fillPath(l, volumeBrush(l.boundingRect(), color, 0.7));
  p.setPen(QPen(withAlpha(shade(color, 0.35), 170), 1.0));
  p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2 * 0.8, 0));
  p.restore();
}

void sprig(QPainter& p, QPointF at, double angle, double length, const QColor& color, bool needles) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  p.setPen(QPen(shade(color, -0.3), 2));
  p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2, 0));
  for (double x = -length / 2 + 4; x < length / 2; x += needles ? 4.5 : 9) {
    for (const double side : {-1.0, 1.0}) {
      if (needles) {
        p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 0), QPointF(x + 5, side * 9));
      } else {
        leaf(p, QPointF(x + 3, side * 4), side * 40, 8, color);
      }
    }
  }
  p.restore();
}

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
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    p.drawLine(at, at + QPointF(std::cos(a) * r * 0.8, std::sin(a) * r * 0.8));
  }
  p.restore();
}

void berry(QPainter& p, QPointF at, double r, const QColor& c) {
  QRadialGradient g(at - QPointF(r * 0.35, r * 0.35), r * 1.3);
  g.setColorAt(0, shade(c, 0.35));
  g.setColorAt(0.6, c);
  g.setColorAt(1, shade(c, -0.35));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(at, r, r);
}

struct GarnishSpec {
  int count;
  std::function<void(QPainter&, QPointF, double, Rng&)> draw;
};

const std::map<QString, GarnishSpec>& garnishes() {
  static const std::map<QString, GarnishSpec> table{
      {"sesame", {46, [](QPainter& p, QPointF at, double a, Rng& rng) {
         p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
         p.setBrush(jitter(QColor(248, 236, 205), rng, 0.05)); p.drawEllipse(QPointF(0, 0), 3.6, 1.9); p.restore(); }}},
      {"blacksesame", {40, [](QPainter& p, QPointF at, double a, Rng&) {
         p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
         p.setBrush(QColor(30, 28, 28)); p.drawEllipse(QPointF(0, 0), 3.4, 1.8); p.restore(); }}},
      {"scallion", {18, [](QPainter& p, QPointF at, double, Rng& rng) {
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
         p.setPen(QPen(jitter(QColor(210, 40, 30), rng, 0.1), 3)); p.setBrush(QColor(250, 220, 170));
         p.drawEllipse(at, 6, 5.5); }}},
      {"greenchili", {12, [](QPainter& p, QPointF at, double, Rng& rng) {
         p.setPen(QPen(jitter(QColor(70, 140, 40), rng, 0.1), 3)); p.setBrush(QColor(230, 240, 200));
         p.drawEllipse(at, 6, 5.5); }}},
      {"pepper", {70, [](QPainter& p, QPointF at, double, Rng& rng) {
         p.setPen(Qt::NoPen); p.setBrush(QColor(30, 26, 24)); p.drawEllipse(at, rng.uniform(0.8, 1.8), rng.uniform(0.8, 1.8)); }}},
      {"paprika", {90, [](QPainter& p, QPointF at, double, Rng& rng) {
         p.setPen(Qt::NoPen); p.setBrush(withAlpha(QColor(190, 50, 20), 200)); p.drawEllipse(at, rng.uniform(0.8, 2.0), rng.uniform(0.8, 2.0)); }}},
      {"sugar", {160, [](QPainter& p, QPointF at, double, Rng& rng) {
         p.setPen(Qt::NoPen); p.setBrush(withAlpha(QColor(255, 255, 255), 220)); p.drawEllipse(at, rng.uniform(0.8, 2.2), rng.uniform(0.8, 2.2)); }}},
      {"cinnamon", {90, [](QPainter& p, QPointF at, double, Rng& rng) {
         p.setPen(Qt::NoPen); p.setBrush(withAlpha(QColor(130, 66, 26), 200)); p.drawEllipse(at, rng.uniform(0.8, 1.8), rng.uniform(0.8, 1.8)); }}},
      {"feta", {22, [](QPainter& p, QPointF at, double a, Rng& rng) {
         p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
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
      {"capers", {16, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 4.2, QColor(100, 120, 50)); }}},
      {"olives", {8, [](QPainter& p, QPointF at, double, Rng&) {
         berry(p, at, 9, QColor(70, 40, 60)); p.setBrush(QColor(40, 20, 30)); p.drawEllipse(at, 3, 3); }}},
      {"tomatoes", {6, [](QPainter& p, QPointF at, double, Rng&) {
         berry(p, at, 15, QColor(214, 44, 34)); p.setPen(QPen(QColor(70, 130, 40), 2)); p.drawLine(at + QPointF(-3, -10), at + QPointF(3, -14)); }}},
      {"tomatohalves", {7, [](QPainter& p, QPointF at, double, Rng&) {
         berry(p, at, 13, QColor(214, 44, 34)); p.setBrush(QColor(240, 110, 80)); p.drawEllipse(at, 9, 9);
         p.setBrush(QColor(250, 200, 120)); p.drawEllipse(at + QPointF(-3, 0), 2, 2); p.drawEllipse(at + QPointF(3, 1), 2, 2); }}},
      {"berries", {10, [](QPainter& p, QPointF at, double, Rng& rng) {
         const QColor cs[] = {QColor(60, 40, 110), QColor(170, 20, 50), QColor(90, 20, 60)};
         berry(p, at, rng.uniform(6, 9), cs[rng.integer(0, 2)]); }}},
      {"blueberries", {12, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 6.5, QColor(60, 60, 130)); }}},
      {"cherries", {7, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 10, QColor(160, 16, 40)); }}},
      {"strawberries", {6, [](QPainter& p, QPointF at, double a, Rng&) {
         p.save(); p.translate(at); p.rotate(a);
         QPainterPath s; s.moveTo(0, 14); s.cubicTo(-16, 0, -12, -12, 0, -10); s.cubicTo(12, -12, 16, 0, 0, 14);
         p.setPen(Qt::NoPen); p.fillPath(s, volumeBrush(s.boundingRect(), QColor(220, 40, 50), 0.8));
         p.setBrush(QColor(252, 200, 190)); p.drawEllipse(QPointF(0, 0), 5, 6); p.restore(); }}},
      {"lemon", {3, [](QPainter& p, QPointF at, double, Rng&) { citrusSlice(p, at, 16, QColor(246, 206, 40)); }}},
      {"lime", {3, [](QPainter& p, QPointF at, double, Rng&) { citrusSlice(p, at, 15, QColor(120, 180, 50)); }}},
      {"orange", {3, [](QPainter& p, QPointF at, double, Rng&) { citrusSlice(p, at, 17, QColor(246, 150, 30)); }}},
      {"pickles", {6, [](QPainter& p, QPointF at, double, Rng& rng) {
         p.setPen(QPen(QColor(90, 120, 40), 2)); p.setBrush(QColor(170, 190, 90)); p.drawEllipse(at, 11, 10.5);
         p.setPen(Qt::NoPen); p.setBrush(QColor(210, 220, 150));
         for (int i = 0; i < 5; ++i) p.drawEllipse(at + QPointF(rng.uniform(-5, 5), rng.uniform(-5, 5)), 1.5, 1.5); }}},
      {"onion", {10, [](QPainter& p, QPointF at, double a, Rng&) {
         p.save(); p.translate(at); p.rotate(a); p.setBrush(Qt::NoBrush); p.setPen(QPen(QColor(170, 70, 130), 3, Qt::SolidLine, Qt::RoundCap));
         p.drawArc(QRectF(-10, -10, 20, 20), 0, 150 * 16); p.restore(); }}},
      {"corn", {24, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 3.6, QColor(250, 200, 50)); }}},
      {"peas", {16, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 4.5, QColor(100, 170, 60)); }}},
      {"mango", {14, [](QPainter& p, QPointF at, double a, Rng&) {
         p.save(); p.translate(at); p.rotate(a); p.setPen(Qt::NoPen);
         QPainterPath c; c.addRoundedRect(QRectF(-6, -6, 12, 12), 3, 3);
         p.fillPath(c, volumeBrush(c.boundingRect(), QColor(252, 170, 40), 0.8)); p.restore(); }}},
      {"cabbage", {24, [](QPainter& p, QPointF at, double a, Rng& rng) {
         p.save(); p.translate(at); p.rotate(a);
         p.setPen(QPen(rng.chance(0.3) ? QColor(170, 60, 120) : QColor(200, 220, 150), 2.4, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(-9, 0), QPointF(9, 2)); p.restore(); }}},
      {"carrots", {18, [](QPainter& p, QPointF at, double a, Rng&) {
         p.save(); p.translate(at); p.rotate(a); p.setPen(QPen(QColor(240, 130, 40), 3, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(-8, 0), QPointF(8, 0)); p.restore(); }}},
      {"pomegranate", {16, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 4.2, QColor(200, 20, 50)); }}},
      {"crema", {1, [](QPainter&, QPointF, double, Rng&) {}}},
      {"pepperoni", {10, [](QPainter& p, QPointF at, double, Rng& rng) {
         QPainterPath d; d.addEllipse(at, 9, 9);
         p.setPen(Qt::NoPen); p.fillPath(d, volumeBrush(d.boundingRect(), QColor(180, 40, 30), 0.8));
         speckles(p, d, QColor(230, 140, 110), rng, 4, 0.8, 1.6); }}},
      {"mustard", {40, [](QPainter& p, QPointF at, double, Rng&) { berry(p, at, 2.2, QColor(200, 150, 50)); }}},
  };
  return table;
}

}  // namespace

bool knownGarnish(const QString& kind) { return garnishes().count(kind) > 0; }

void scatterGarnish(QPainter& p, const QString& kind, QPointF centre, double radius, Rng& rng, int count) {
  const auto it = garnishes().find(kind);
  if (it == garnishes().end()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const int n = count > 0 ? count : it->second.count;
  for (int i = 0; i < n; ++i) {
    const double a = rng.uniform(0, 2 * M_PI), d = radius * std::sqrt(rng.uniform(0, 1));
    const QPointF at = centre + QPointF(std::cos(a) * d, std::sin(a) * d);
    const double angle = rng.uniform(0, 360);
    if (kind == "cilantro" || kind == "herbs") {
      leaf(p, at, angle, rng.uniform(10, 15), kind == "cilantro" ? QColor(70, 150, 60) : QColor(60, 130, 50));
      continue;
    }
    it->second.draw(p, at, angle, rng);
  }
  p.restore();
}

bool knownProp(const QString& kind) {
  static const QStringList props{"garlic", "lemon", "lime", "orange", "chili", "rosemary", "thyme", "basil", "mint",
                                 "peppercorns", "cinnamon", "tomato", "egg", "berries", "strawberry", "cherries",
                                 "apple", "nuts", "ginger", "scallion", "salt", "chocolate", "flour", "parsley",
                                 "bayleaf", "honey", "peach", "banana", "avocado", "pepper", "cheese"};
  return props.contains(kind);
}

void drawProp(QPainter& p, const QString& kind, QPointF at, double angle, Rng& rng) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  if (kind == "garlic") {
    for (int i = 0; i < 5; ++i) {
      const QPointF c = at + QPointF(std::cos(i * 1.25) * 14, std::sin(i * 1.25) * 12);
      QPainterPath clove = blob(c, 16, 20, rng, 0.06, 10);
      p.fillPath(clove, volumeBrush(clove.boundingRect(), QColor(246, 240, 226), 0.7));
    }
    p.setPen(QPen(QColor(210, 196, 170), 1.5));
    p.drawLine(at + QPointF(0, -26), at + QPointF(4, -36));
  } else if (kind == "lemon" || kind == "lime" || kind == "orange") {
    const QColor peel = kind == "lemon" ? QColor(246, 206, 40) : kind == "lime" ? QColor(120, 180, 50) : QColor(246, 150, 30);
    QPainterPath whole;
    whole.addEllipse(at + QPointF(-30, -6), 34, 30);
    p.fillPath(whole, volumeBrush(whole.boundingRect(), peel, 1.0));
    speckles(p, whole, shade(peel, -0.1), rng, 40, 0.6, 1.2);
    citrusSlice(p, at + QPointF(34, 10), 28, peel);
  } else if (kind == "chili" || kind == "pepper") {
    p.translate(at);
    p.rotate(angle);
    QPainterPath c;
    c.moveTo(-50, 0);
    c.cubicTo(-20, -16, 30, -14, 46, -6);
    c.cubicTo(30, 6, -20, 14, -50, 0);
    const QColor col = kind == "chili" ? QColor(206, 30, 24) : QColor(60, 140, 40);
    p.fillPath(c, volumeBrush(c.boundingRect(), col, 1.0));
    glazeShine(p, c, rng, 1, 0.7);
    p.setPen(QPen(QColor(60, 110, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, -6), QPointF(58, -14));
  } else if (kind == "rosemary" || kind == "thyme") {
    sprig(p, at, angle, kind == "rosemary" ? 110 : 80, kind == "rosemary" ? QColor(60, 100, 60) : QColor(86, 120, 60),
          kind == "rosemary");
    sprig(p, at + QPointF(10, 16), angle + 20, kind == "rosemary" ? 90 : 70,
          kind == "rosemary" ? QColor(64, 108, 64) : QColor(92, 126, 64), kind == "rosemary");
  } else if (kind == "basil" || kind == "mint" || kind == "parsley" || kind == "bayleaf") {
    const QColor c = kind == "basil" ? QColor(52, 130, 50) : kind == "mint" ? QColor(70, 160, 80)
                     : kind == "bayleaf" ? QColor(110, 130, 60) : QColor(58, 128, 44);
    for (int i = 0; i < 4; ++i) leaf(p, at + QPointF(i * 12 - 18, (i % 2) * 14 - 7), angle + i * 50, kind == "parsley" ? 26 : 44, c);
  } else if (kind == "peppercorns") {
    for (int i = 0; i < 24; ++i) berry(p, at + QPointF(rng.uniform(-26, 26), rng.uniform(-18, 18)), 3.5, QColor(50, 40, 36));
  } else if (kind == "cinnamon") {
    p.translate(at);
    p.rotate(angle);
    for (int i = 0; i < 2; ++i) {
      QPainterPath s;
      s.addRoundedRect(QRectF(-60, -9 + i * 20, 120, 18), 8, 8);
      p.fillPath(s, volumeBrush(s.boundingRect(), QColor(150, 80, 40), 1.0));
      p.setPen(QPen(QColor(110, 54, 24), 1.5));
      p.drawLine(QPointF(-56, i * 20), QPointF(56, i * 20));
      p.setPen(Qt::NoPen);
    }
  } else if (kind == "tomato") {
    for (int i = 0; i < 3; ++i) berry(p, at + QPointF(i * 26 - 26, (i % 2) * 18), 16, QColor(214, 44, 34));
  } else if (kind == "egg") {
    for (int i = 0; i < 2; ++i) {
      QPainterPath e;
      e.addEllipse(at + QPointF(i * 46 - 23, i * 10), 20, 26);
      p.fillPath(e, volumeBrush(e.boundingRect(), QColor(236, 206, 170), 0.7));
    }
  } else if (kind == "berries" || kind == "cherries" || kind == "strawberry") {
    for (int i = 0; i < 7; ++i) {
      const QPointF c = at + QPointF(rng.uniform(-28, 28), rng.uniform(-18, 18));
      berry(p, c, kind == "cherries" ? 12 : 9,
            kind == "berries" ? (i % 2 ? QColor(60, 50, 120) : QColor(170, 20, 50))
                              : (kind == "cherries" ? QColor(160, 16, 40) : QColor(220, 40, 50)));
    }
  } else if (kind == "apple" || kind == "peach") {
    berry(p, at, 36, kind == "apple" ? QColor(200, 40, 40) : QColor(246, 150, 90));
    p.setPen(QPen(QColor(100, 70, 40), 3));
    p.drawLine(at + QPointF(0, -30), at + QPointF(4, -44));
    leaf(p, at + QPointF(16, -40), -20, 26, QColor(80, 150, 50));
  } else if (kind == "banana") {
    QPainterPath arc;
    arc.moveTo(at + QPointF(-60, 0));
    arc.cubicTo(at + QPointF(-30, 30), at + QPointF(30, 30), at + QPointF(60, -6));
    QPainterPathStroker st;
    st.setWidth(26);
    st.setCapStyle(Qt::RoundCap);
    const QPainterPath b = st.createStroke(arc).simplified();
    p.fillPath(b, volumeBrush(b.boundingRect(), QColor(246, 210, 70), 1.0));
  } else if (kind == "nuts") {
    for (int i = 0; i < 9; ++i) {
      const QPainterPath n = blob(at + QPointF(rng.uniform(-30, 30), rng.uniform(-20, 20)), 12, 8, rng, 0.1, 8);
      p.fillPath(n, volumeBrush(n.boundingRect(), QColor(176, 120, 66), 1.0));
    }
  } else if (kind == "ginger") {
    const QPainterPath g = blob(at, 40, 18, rng, 0.2, 10);
    p.fillPath(g, volumeBrush(g.boundingRect(), QColor(210, 170, 110), 1.0));
  } else if (kind == "scallion") {
    p.translate(at);
    p.rotate(angle);
    for (int i = 0; i < 3; ++i) {
      p.setPen(QPen(QColor(90, 160, 60), 7, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(-40, i * 12), QPointF(30, i * 12 - 4));
      p.setPen(QPen(QColor(240, 246, 230), 8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(30, i * 12 - 4), QPointF(56, i * 12 - 6));
    }
  } else if (kind == "salt" || kind == "flour") {
    QPainterPath dish;
    dish.addEllipse(at, 30, 30);
    p.fillPath(dish, volumeBrush(dish.boundingRect(), QColor(250, 248, 244), 0.5));
    QPainterPath in;
    in.addEllipse(at, 23, 23);
    p.fillPath(in, QColor(244, 242, 236));
    speckles(p, in, QColor(255, 255, 255), rng, 60, 0.8, 2.0);
  } else if (kind == "chocolate") {
    for (int i = 0; i < 4; ++i) {
      p.save();
      p.translate(at + QPointF(rng.uniform(-26, 26), rng.uniform(-16, 16)));
      p.rotate(rng.uniform(0, 90));
      QPainterPath c;
      c.addRoundedRect(QRectF(-14, -10, 28, 20), 3, 3);
      p.fillPath(c, volumeBrush(c.boundingRect(), QColor(80, 44, 28), 1.0));
      p.restore();
    }
  } else if (kind == "honey") {
    QPainterPath jar;
    jar.addEllipse(at, 30, 30);
    p.fillPath(jar, volumeBrush(jar.boundingRect(), QColor(230, 160, 40), 0.8));
    glazeShine(p, jar, rng, 2, 0.7);
  } else if (kind == "avocado") {
    QPainterPath a = blob(at, 36, 28, rng, 0.04, 12);
    p.fillPath(a, volumeBrush(a.boundingRect(), QColor(80, 110, 40), 0.8));
    QPainterPath in = blob(at, 29, 22, rng, 0.04, 12);
    p.fillPath(in, QColor(210, 220, 130));
    berry(p, at, 11, QColor(130, 80, 40));
  } else if (kind == "cheese") {
    QPainterPath w;
    w.moveTo(at + QPointF(-36, 20));
    w.lineTo(at + QPointF(36, 20));
    w.lineTo(at + QPointF(20, -24));
    w.closeSubpath();
    p.fillPath(w, volumeBrush(w.boundingRect(), QColor(250, 210, 90), 0.6));
  }
  p.restore();
}

}  // namespace art
