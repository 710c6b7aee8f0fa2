/*
 * Paints what lies under the food: the table, a napkin, a plate and a pool of sauce, each over
 * what is already there. plateGeometry turns a kind into the distance food may spread, and
 * paintPlate picks a painter by the same kind. The plates have fixed sizes of their own and don't
 * read geo.radius, so a change to either has to be matched in the other by hand. paintBackdrop and
 * paintNapkin restore the painter's state; paintPlate and paintPool leave the pen changed.
 */
#include "scene_parts.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

namespace art::scene {

// ---- table, napkin and plates ------------------------------------------------------------

void paintBackdrop(QPainter& p, const QRectF& area, const QString& kind, const QColor& base, const QColor& accent, Rng& rng) {
  // This diagonal gradient lies under every pattern; a kind that matches no branch below shows it
  // alone.
  QLinearGradient g(area.topLeft(), area.bottomRight());
  g.setColorAt(0, shade(base, 0.42));
  g.setColorAt(0.55, shade(base, 0.18));
  g.setColorAt(1, shade(base, -0.05));
  p.fillRect(area, g);
  p.save();
  if (kind == "wood") {
    const QColor wood = mix(base, QColor(150, 100, 60), 0.35);
    // Planks keep their height of 86, so an area 600 high takes seven, the last starting 516 down.
    for (double y = area.top(); y < area.bottom(); y += 86) {
      QLinearGradient plank(0, y, 0, y + 86);
      plank.setColorAt(0, shade(wood, rng.uniform(0.15, 0.3)));
      plank.setColorAt(1, shade(wood, rng.uniform(-0.05, 0.1)));
      p.fillRect(QRectF(area.left(), y, area.width(), 86), plank);
      p.setPen(QPen(withAlpha(shade(wood, -0.4), 90), 1.2));
      for (int i = 0; i < 7; ++i) {
        QPainterPath grain;
        // Keeps the grain off the seams: the line stays at least 8 from either edge of the plank,
        // and its bends move the control points by at most 5.
        const double gy = y + rng.uniform(8, 78);
        grain.moveTo(area.left(), gy);
        // Each 120-long curve comes back to gy, so the line waves without drifting up or down.
        for (double x = area.left(); x < area.right(); x += 120) grain.quadTo(x + 60, gy + rng.uniform(-5, 5), x + 120, gy);
        p.drawPath(grain);
      }
      // The seam is drawn after the plank's own fill, which would otherwise cover the lower half
      // of the line.
      p.setPen(QPen(withAlpha(shade(wood, -0.55), 160), 3));
      p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
  } else if (kind == "linen") {
    p.setPen(QPen(withAlpha(shade(base, -0.25), 34), 1));
    for (double x = area.left(); x < area.right(); x += 5) p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    p.setPen(QPen(withAlpha(shade(base, 0.5), 40), 1));
    for (double y = area.top(); y < area.bottom(); y += 5) p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  } else if (kind == "checks") {
    const double s = 56;
    // Bands are as wide as the gaps between them, and both directions are translucent, so
    // crossings come out stronger: one band covers about 18%, two together about 33%. That makes
    // the three tones of a checked cloth.
    for (double x = area.left(); x < area.right(); x += 2 * s) p.fillRect(QRectF(x, area.top(), s, area.height()), withAlpha(accent, 46));
    for (double y = area.top(); y < area.bottom(); y += 2 * s) p.fillRect(QRectF(area.left(), y, area.width(), s), withAlpha(accent, 46));
  } else if (kind == "stripes") {
    p.setPen(Qt::NoPen);
    // Each band leans right by the area's full height on its way up. Starting that far left of the
    // area fills the upper left corner, which would otherwise stay bare.
    for (double x = area.left() - area.height(); x < area.right(); x += 70) {
      QPolygonF band;
      band << QPointF(x, area.bottom()) << QPointF(x + 26, area.bottom()) << QPointF(x + 26 + area.height(), area.top())
           << QPointF(x + area.height(), area.top());
      p.setBrush(withAlpha(accent, 40));
      p.drawPolygon(band);
    }
  } else if (kind == "dots") {
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(accent, 60));
    for (double y = area.top() + 20; y < area.bottom(); y += 44) {
      // Odd rows move by half the spacing, which staggers the dots. The first rows lie 20, 64 and
      // 108 below the top, and dividing by 44 numbers them 0, 1 and 2.
      for (double x = area.left() + ((static_cast<int>((y - area.top()) / 44) % 2) ? 22 : 0); x < area.right(); x += 44) {
        p.drawEllipse(QPointF(x, y), 6, 6);
      }
    }
  } else if (kind == "marble") {
    p.fillRect(area, withAlpha(QColor(255, 255, 255), 70));
    // drawPath also fills an open path with the current brush, so a brush left set would turn the
    // veins into patches.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
      QPainterPath vein;
      QPointF at(rng.uniform(area.left(), area.right()), area.top());
      vein.moveTo(at);
      while (at.y() < area.bottom()) {
        // Each step goes down by at least 40, which is what ends the loop; sideways the vein may
        // wander either way.
        const QPointF next = at + QPointF(rng.uniform(-60, 60), rng.uniform(40, 90));
        vein.quadTo(at + QPointF(rng.uniform(-40, 40), 30), next);
        at = next;
      }
      p.setPen(QPen(withAlpha(shade(base, -0.3), rng.integer(30, 70)), rng.uniform(1, 3)));
      p.drawPath(vein);
    }
  } else if (kind == "tiles") {
    p.setPen(QPen(withAlpha(shade(base, 0.55), 120), 3));
    for (double x = area.left(); x < area.right(); x += 100) p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (double y = area.top(); y < area.bottom(); y += 100) p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  p.restore();
}

void paintNapkin(QPainter& p, QPointF at, double angle, const QColor& accent, Rng& rng) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath cloth;
  // The cloth is centred on the origin, so the given point is its middle and the angle turns it
  // about that point.
  cloth.addRoundedRect(QRectF(-190, -120, 380, 240), 10, 10);
  p.setPen(Qt::NoPen);
  QLinearGradient g(-190, -120, 190, 120);
  g.setColorAt(0, shade(accent, 0.2));
  g.setColorAt(1, shade(accent, -0.1));
  p.fillPath(cloth, g);
  // Clips the stripes and the crease to the rounded cloth; the restore at the end lifts the clip
  // again.
  p.setClipPath(cloth);
  p.setPen(QPen(withAlpha(QColor(255, 255, 255), 150), 6));
  // Six stripes, from -100 to 100, lying evenly about the middle.
  for (double y = -100; y < 120; y += 40) p.drawLine(QPointF(-190, y), QPointF(190, y));
  p.setPen(QPen(withAlpha(shade(accent, -0.3), 80), 2));
  // The crease's ends vary separately, so it may slope by up to 20 over the cloth's width.
  p.drawLine(QPointF(-190, rng.uniform(-10, 10)), QPointF(190, rng.uniform(-10, 10)));
  p.restore();
}

namespace {

// A round plate or a bowl: a rim and the well inside it.
void roundPlate(QPainter& p, const PlateGeometry& geo, QPointF c, const QColor& plateColor) {
  const double r = geo.kind == "bowl" ? 228 : 238;
  // The rim's gradient starts up and to the left of the centre and the well's down and to the
  // right, so the rim seems raised and the well hollow.
  QRadialGradient rim(c + QPointF(-r * 0.3, -r * 0.35), r * 1.5);
  rim.setColorAt(0, shade(plateColor, 0.12));
  rim.setColorAt(1, shade(plateColor, -0.16));
  p.setBrush(rim);
  p.drawEllipse(c, r, r);
  // The well comes to about 196 for a bowl and 176 for a plate, a little more than the 178 and 172
  // that plateGeometry allows the food. Shrinking it would put food on the rim.
  const double well = geo.kind == "bowl" ? r * 0.86 : r * 0.74;
  QRadialGradient in(c + QPointF(r * 0.1, r * 0.12), well);
  if (geo.kind == "bowl") {
    in.setColorAt(0, shade(plateColor, -0.02));
    // In a bowl most of the change in shade falls in the outer fifth, which reads as a steep wall.
    in.setColorAt(0.8, shade(plateColor, -0.12));
    in.setColorAt(1, shade(plateColor, -0.28));
  } else {
    in.setColorAt(0, shade(plateColor, 0.04));
    in.setColorAt(0.92, shade(plateColor, -0.03));
    in.setColorAt(1, shade(plateColor, -0.12));
  }
  p.setBrush(in);
  p.drawEllipse(c, well, well);
  p.setPen(QPen(withAlpha(QColor(255, 255, 255), 120), 3));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This one
  // runs from 100 to 180 degrees, a highlight on the upper left of the rim.
  p.drawArc(QRectF(c.x() - r + 8, c.y() - r + 8, 2 * r - 16, 2 * r - 16), 100 * 16, 80 * 16);
}

// An oval platter with a raised rim.
void ovalPlatter(QPainter& p, QPointF c, const QColor& plateColor) {
  QRectF outer(c.x() - 330, c.y() - 228, 660, 456);
  QRadialGradient rim(c + QPointF(-80, -90), 420);
  rim.setColorAt(0, shade(plateColor, 0.12));
  rim.setColorAt(1, shade(plateColor, -0.16));
  p.setBrush(rim);
  p.drawEllipse(outer);
  p.setBrush(shade(plateColor, 0.02));
  // Set after the outer ellipse is drawn, so only the edge of the inner oval gets a line.
  p.setPen(QPen(withAlpha(shade(plateColor, -0.2), 120), 2));
  p.drawEllipse(outer.adjusted(52, 44, -52, -44));
}

// A wooden board with a handle and its hanging hole.
void cuttingBoard(QPainter& p, QPointF c, const QColor& plateColor, Rng& rng) {
  const QColor wood = plateColor;
  QPainterPath board;
  board.addRoundedRect(QRectF(c.x() - 300, c.y() - 215, 600, 430), 34, 34);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(c.x() + 280, c.y() - 34, 110, 68), 30, 30);
  // The handle starts 20 inside the board's right edge. Joined into one path, the two share one
  // gradient and one clip, with no seam between them.
  board = board.united(handle);
  QLinearGradient g(c.x() - 300, c.y() - 215, c.x() + 300, c.y() + 215);
  g.setColorAt(0, shade(wood, 0.18));
  g.setColorAt(1, shade(wood, -0.12));
  p.fillPath(board, g);
  p.save();
  p.setClipPath(board);
  p.setPen(QPen(withAlpha(shade(wood, -0.35), 70), 1.5));
  for (int i = 0; i < 22; ++i) {
    QPainterPath grain;
    const double y = c.y() - 215 + i * 20 + rng.uniform(-4, 4);
    grain.moveTo(c.x() - 300, y);
    // Five curves of 140 take the grain from -300 to 400, past the handle's end at 390; the clip
    // trims what lies outside the wood.
    for (double x = c.x() - 300; x < c.x() + 400; x += 140) grain.quadTo(x + 70, y + rng.uniform(-7, 7), x + 140, y);
    p.drawPath(grain);
  }
  p.restore();
  p.setPen(QPen(withAlpha(shade(wood, -0.4), 200), 3));
  p.setBrush(shade(wood, -0.25));
  // Drawn after the clip and the grain, so no grain line crosses the hole.
  p.drawEllipse(QPointF(c.x() + 356, c.y()), 12, 12);
}

// A slab of slate.
void slateSlab(QPainter& p, QPointF c, Rng& rng) {
  // The corners and edge middles are a few units off a true rectangle, which gives the slab its
  // uneven outline.
  QPainterPath slab = smoothClosed({{c.x() - 320, c.y() - 200}, {c.x(), c.y() - 212}, {c.x() + 322, c.y() - 196},
                                    {c.x() + 318, c.y() + 204}, {c.x(), c.y() + 212}, {c.x() - 318, c.y() + 200}});
  QLinearGradient g(c.x() - 320, c.y() - 200, c.x() + 320, c.y() + 200);
  g.setColorAt(0, QColor(78, 82, 88));
  g.setColorAt(1, QColor(44, 46, 50));
  p.fillPath(slab, g);
  speckles(p, slab, QColor(110, 114, 120), rng, 260, 0.6, 1.6);
}

// A cast-iron skillet with its handle.
void castIronSkillet(QPainter& p, QPointF c) {
  QPainterPath handle;
  handle.addRoundedRect(QRectF(0, -26, 200, 52), 24, 24);
  QTransform t;
  // The last call applies first: the handle is shifted 200 outwards, turned 30 degrees to point to
  // the lower right, then moved to the pan's centre.
  t.translate(c.x(), c.y());
  t.rotate(30);
  t.translate(200, 0);
  // The handle goes down before the pan. It begins 200 from the centre and the pan reaches 236, so
  // the pan covers its inner end.
  p.fillPath(t.map(handle), QColor(40, 38, 38));
  QRadialGradient rim(c + QPointF(-70, -80), 330);
  rim.setColorAt(0, QColor(92, 90, 90));
  rim.setColorAt(1, QColor(28, 26, 26));
  p.setBrush(rim);
  p.drawEllipse(c, 236, 236);
  QRadialGradient in(c, 210);
  in.setColorAt(0, QColor(56, 52, 50));
  in.setColorAt(1, QColor(30, 28, 28));
  p.setBrush(in);
  p.drawEllipse(c, 208, 208);
}

// A frying basket lined with checked paper.
void basketWithPaper(QPainter& p, QPointF c, const QColor& plateColor) {
  QPainterPath basket;
  basket.addRoundedRect(QRectF(c.x() - 270, c.y() - 200, 540, 400), 60, 60);
  p.fillPath(basket, volumeBrush(basket.boundingRect(), plateColor, 0.6));
  QPainterPath paper = smoothClosed({{c.x() - 250, c.y() - 170}, {c.x() - 60, c.y() - 196}, {c.x() + 150, c.y() - 178},
                                     {c.x() + 256, c.y() - 120}, {c.x() + 246, c.y() + 160}, {c.x() + 40, c.y() + 190},
                                     {c.x() - 200, c.y() + 176}, {c.x() - 256, c.y() + 60}});
  p.fillPath(paper, QColor(252, 250, 244));
  p.save();
  // The check bands run past the paper on all sides, so this clip gives them their edge and keeps
  // them off the basket.
  p.setClipPath(paper);
  const QColor check = QColor(206, 40, 40);
  for (double x = c.x() - 280; x < c.x() + 280; x += 44) p.fillRect(QRectF(x, c.y() - 220, 22, 440), withAlpha(check, 70));
  for (double y = c.y() - 220; y < c.y() + 220; y += 44) p.fillRect(QRectF(c.x() - 280, y, 560, 22), withAlpha(check, 70));
  p.restore();
}

// A baking tray lined with parchment.
void bakingTray(QPainter& p, QPointF c) {
  QPainterPath tray;
  tray.addRoundedRect(QRectF(c.x() - 320, c.y() - 215, 640, 430), 22, 22);
  QLinearGradient g(c.x() - 320, c.y() - 215, c.x() + 320, c.y() + 215);
  g.setColorAt(0, QColor(214, 216, 220));
  g.setColorAt(1, QColor(150, 152, 158));
  p.fillPath(tray, g);
  QPainterPath parchment = smoothClosed({{c.x() - 290, c.y() - 186}, {c.x(), c.y() - 192}, {c.x() + 292, c.y() - 180},
                                         {c.x() + 286, c.y() + 186}, {c.x(), c.y() + 192}, {c.x() - 292, c.y() + 182}});
  p.fillPath(parchment, QColor(244, 232, 208));
  p.setPen(QPen(withAlpha(QColor(200, 180, 150), 120), 1.5));
  // A single slanted fold line, ending just short of the parchment's upper and lower edges.
  p.drawLine(QPointF(c.x() - 200, c.y() - 180), QPointF(c.x() - 120, c.y() + 180));
}

}  // namespace

void paintPlate(QPainter& p, const PlateGeometry& geo, const QColor& plateColor, Rng& rng) {
  const QPointF c = geo.centre;
  // The painters below rely on this: they draw ellipses without setting a pen first, and a pen
  // left by the caller would outline them.
  p.setPen(Qt::NoPen);
  // Slate, skillet and tray have colours of their own and take no plateColor. A kind not listed
  // here paints nothing.
  if (geo.kind == "round" || geo.kind == "bowl") roundPlate(p, geo, c, plateColor);
  else if (geo.kind == "oval") ovalPlatter(p, c, plateColor);
  else if (geo.kind == "board") cuttingBoard(p, c, plateColor, rng);
  else if (geo.kind == "slate") slateSlab(p, c, rng);
  else if (geo.kind == "skillet") castIronSkillet(p, c);
  else if (geo.kind == "basket") basketWithPaper(p, c, plateColor);
  else if (geo.kind == "tray") bakingTray(p, c);
}

PlateGeometry plateGeometry(const QString& kind) {
  PlateGeometry g;
  g.kind = kind;
  // Each radius is chosen to suit the shape that paintPlate draws for the kind, and always
  // replaces the struct's default. The centre keeps its default. An unknown kind still gets a
  // usable 190, though no plate is painted for it.
  if (kind == "round") g.radius = 172;
  else if (kind == "bowl") g.radius = 178;
  else if (kind == "skillet") g.radius = 186;
  else if (kind == "oval") g.radius = 190;
  else if (kind == "board" || kind == "slate" || kind == "tray") g.radius = 200;
  else if (kind == "basket") g.radius = 196;
  else g.radius = 190;
  return g;
}

// Slate, skillet and tray also get the off-white here, but it has no effect on them, since their
// painters don't receive it.
QColor defaultPlateColor(const QString& kind) {
  if (kind == "board") return QColor(196, 146, 92);
  if (kind == "basket") return QColor(60, 58, 58);
  return QColor(250, 247, 241);
}

void paintPool(QPainter& p, QPointF c, double r, const QColor& color, Rng& rng) {
  const QPainterPath pool = blob(c, r, r * 0.92, rng, 0.12, 14);
  // The gradient's centre sits up and to the left, as on the plates' rims, so sauce and plate seem
  // lit from the same side.
  QRadialGradient g(c + QPointF(-r * 0.25, -r * 0.25), r * 1.1);
  g.setColorAt(0, shade(color, 0.15));
  g.setColorAt(1, shade(color, -0.15));
  p.setPen(Qt::NoPen);
  p.fillPath(pool, g);
  glazeShine(p, pool, rng, 2, 0.4);
}

}  // namespace art::scene
