#include "scene.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "art_kit.h"
#include "food.h"

namespace art {

namespace {

using nlohmann::json;

QString text(const json& j, const char* key, const QString& fallback = {}) {
  if (!j.is_object()) return fallback;
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return fallback;
  return QString::fromStdString(it->get<std::string>());
}

double number(const json& j, const char* key, double fallback) {
  if (!j.is_object()) return fallback;
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  const double v = it->get<double>();
  return std::isfinite(v) ? v : fallback;
}

QColor colour(const json& j, const char* key, const QColor& fallback = {}) {
  return parseColor(text(j, key), fallback);
}

// A list given either as an array of strings or as one space-separated string.
QStringList words(const json& j, const char* key) {
  QStringList out;
  if (!j.is_object()) return out;
  const auto it = j.find(key);
  if (it == j.end()) return out;
  if (it->is_string()) return QString::fromStdString(it->get<std::string>()).split(' ', Qt::SkipEmptyParts);
  if (it->is_array()) {
    for (const json& v : *it) {
      if (v.is_string()) out << QString::fromStdString(v.get<std::string>());
    }
  }
  return out;
}

struct Placed {
  QPointF pos;
  double angle;
  double scale;
};

struct Group {
  Piece piece;
  int count = 1;
  QString arrange;
  double scale = 0;  // 0: fit to the zone
  double angle = -18;
  QPointF centre;
  double radius = 160;
  bool alternate = false;  // every other piece turned end for end
};

Group readGroup(const json& j, QStringList& warnings, const QString& slug) {
  Group g;
  g.piece.shape = text(j, "shape", "patty");
  if (!knownShape(g.piece.shape)) warnings << slug + ": unknown shape " + g.piece.shape;
  g.piece.variant = text(j, "variant");
  g.piece.color = colour(j, "color", defaultColor(g.piece.shape));
  g.piece.color2 = colour(j, "color2", defaultColor2(g.piece.shape));
  g.piece.color3 = colour(j, "color3");
  g.piece.finish = words(j, "finish");
  g.count = std::clamp(static_cast<int>(number(j, "count", 1)), 1, 60);
  g.arrange = text(j, "arrange");
  g.scale = std::clamp(number(j, "scale", 0), 0.0, 3.0);
  g.angle = number(j, "angle", -18);
  g.alternate = j.is_object() && j.contains("alternate") && j["alternate"].is_boolean() && j["alternate"].get<bool>();
  return g;
}

double fitScale(const Group& g) {
  if (g.scale > 0) return g.scale;
  const QSizeF f = footprint(g.piece.shape, g.piece.variant);
  const double zoneArea = M_PI * g.radius * g.radius;
  const double fill = g.arrange == "bundle" || g.arrange == "pile" ? 1.35 : 1.1;
  const double s = std::sqrt(zoneArea * fill / (g.count * f.width() * f.height()));
  const double fitWidth = (2 * g.radius) / f.width();
  return std::clamp(std::min(s, fitWidth * 1.0), 0.3, 1.8);
}

std::vector<Placed> arrange(const Group& g, Rng& rng) {
  std::vector<Placed> out;
  const QSizeF f = footprint(g.piece.shape, g.piece.variant);
  const double s = fitScale(g);
  const double w = f.width() * s, h = f.height() * s;
  const int n = g.count;
  QString mode = g.arrange;
  if (mode.isEmpty()) mode = n == 1 ? "single" : n == 2 ? "pair" : "scatter";
  if (mode == "single") {
    out.push_back({g.centre, g.angle, s});
  } else if (mode == "pair") {
    const double a = g.angle * M_PI / 180;
    const QPointF across(-std::sin(a) * h * 0.62, std::cos(a) * h * 0.62);
    out.push_back({g.centre - across, g.angle + rng.uniform(-6, 6), s});
    out.push_back({g.centre + across + QPointF(w * 0.08, 0), g.angle + rng.uniform(-6, 6), s});
  } else if (mode == "fan") {
    // Spokes around the centre, the thick ends meeting in the middle.
    const double offset = rng.uniform(0, 360);
    const double r0 = std::max(w * 0.34, g.radius * 0.42);
    for (int i = 0; i < n; ++i) {
      const double deg = offset + i * 360.0 / n + rng.uniform(-6, 6);
      const double a = deg * M_PI / 180;
      out.push_back({g.centre + QPointF(std::cos(a) * r0, std::sin(a) * r0 * 0.92), deg, s});
    }
  } else if (mode == "ring") {
    const int outer = n > 7 ? n - 1 : n;
    const double r0 = g.radius - std::max(w, h) * 0.45;
    const double offset = rng.uniform(0, 360);
    for (int i = 0; i < outer; ++i) {
      const double deg = offset + i * 360.0 / outer;
      const double a = deg * M_PI / 180;
      out.push_back({g.centre + QPointF(std::cos(a) * r0, std::sin(a) * r0), deg + 90 + g.angle, s});
    }
    if (outer < n) out.push_back({g.centre, g.angle, s});
  } else if (mode == "rows" || mode == "grid") {
    // In a frame turned by the group's angle: pieces lie lengthwise along x, side by side
    // along y ("rows"), or in a square grid ("grid").
    const bool grid = mode == "grid";
    const double frameAngle = grid ? g.angle * 0.3 : g.angle;
    const double stepX = w * (grid ? 1.06 : 1.04), stepY = h * (grid ? 1.06 : 1.0);
    int perColumn = grid ? static_cast<int>(std::ceil(std::sqrt(n)))
                         : std::max(1, static_cast<int>((2 * g.radius * 0.95) / stepY));
    perColumn = std::min(perColumn, n);
    const int columns = (n + perColumn - 1) / perColumn;
    const double a = frameAngle * M_PI / 180;
    for (int k = 0; k < n; ++k) {
      const int col = k / perColumn, row = k % perColumn;
      const int inCol = std::min(perColumn, n - col * perColumn);
      const double x = (col - (columns - 1) / 2.0) * stepX + (grid ? 0 : (row % 2) * w * 0.05);
      const double y = (row - (inCol - 1) / 2.0) * stepY;
      const QPointF rotated(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
      out.push_back({g.centre + rotated + QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3)), frameAngle + rng.uniform(-4, 4), s});
    }
  } else if (mode == "stack") {
    // Shingled along a line: slices, tenders, strips.
    const double a = g.angle * M_PI / 180;
    const double step = std::min(h * 0.62, (2 * g.radius - w) / std::max(1, n - 1));
    for (int i = 0; i < n; ++i) {
      const double t = (i - (n - 1) / 2.0) * step;
      out.push_back({g.centre + QPointF(std::cos(a) * t, std::sin(a) * t), g.angle + 90 + rng.uniform(-4, 4), s});
    }
  } else {
    // "scatter", "pile", "bundle": random spots keeping some distance, filled densest first.
    const bool bundle = mode == "bundle";
    const double minDist = (bundle ? 0.3 : mode == "pile" ? 0.5 : 0.64) * std::sqrt(w * h);
    const double reach = std::max(10.0, g.radius - std::max(w, h) * (bundle ? 0.3 : 0.42));
    std::vector<QPointF> spots;
    for (int tries = 0; static_cast<int>(spots.size()) < n && tries < 6000; ++tries) {
      const double a = rng.uniform(0, 2 * M_PI);
      const double d = reach * std::sqrt(rng.uniform(0, 1)) * (tries > 3000 ? 1.1 : 1.0);
      const QPointF c = g.centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.9);
      const double need = tries > 4000 ? minDist * 0.6 : minDist;
      bool ok = true;
      for (const QPointF& o : spots) {
        if (std::hypot(o.x() - c.x(), o.y() - c.y()) < need) { ok = false; break; }
      }
      if (ok) spots.push_back(c);
    }
    std::sort(spots.begin(), spots.end(), [](const QPointF& l, const QPointF& r) { return l.y() < r.y(); });
    for (const QPointF& c : spots) {
      const double angle = bundle ? g.angle + rng.uniform(-40, 40) : rng.uniform(0, 360);
      out.push_back({c, angle, s * rng.uniform(0.94, 1.04)});
    }
  }
  return out;
}

// Shrinks an arrangement about its centre until every piece lies within the group's reach.
void keepWithin(std::vector<Placed>& placed, const Group& g) {
  if (g.scale > 0) return;  // the description chose the size
  const QSizeF f = footprint(g.piece.shape, g.piece.variant);
  double extent = 0;
  for (const Placed& at : placed) {
    // The farthest corner of the piece's turned footprint.
    const double a = at.angle * M_PI / 180;
    for (const double sx : {-0.5, 0.5}) {
      for (const double sy : {-0.5, 0.5}) {
        const double x = sx * f.width() * at.scale, y = sy * f.height() * at.scale;
        const QPointF corner = at.pos + QPointF(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
        extent = std::max(extent, std::hypot(corner.x() - g.centre.x(), corner.y() - g.centre.y()));
      }
    }
  }
  const double limit = g.radius * 1.22;
  if (extent <= limit || extent <= 0) return;
  const double k = limit / extent;
  for (Placed& at : placed) {
    at.pos = g.centre + (at.pos - g.centre) * k;
    at.scale *= k;
  }
}

void paintGroup(QPainter& p, const Group& g, Rng& rng) {
  int index = 0;
  std::vector<Placed> placed = arrange(g, rng);
  keepWithin(placed, g);
  for (const Placed& at : placed) {
    p.save();
    p.translate(at.pos);
    p.rotate(at.angle + (g.alternate && index++ % 2 ? 180 : 0));
    p.scale(at.scale, at.scale);
    Piece piece = g.piece;
    drawPiece(p, piece, rng);
    p.restore();
  }
}

// ---- table, napkin and plates ------------------------------------------------------------

void paintBackdrop(QPainter& p, const QRectF& area, const QString& kind, const QColor& base, const QColor& accent, Rng& rng) {
  QLinearGradient g(area.topLeft(), area.bottomRight());
  g.setColorAt(0, shade(base, 0.42));
  g.setColorAt(0.55, shade(base, 0.18));
  g.setColorAt(1, shade(base, -0.05));
  p.fillRect(area, g);
  p.save();
  if (kind == "wood") {
    const QColor wood = mix(base, QColor(150, 100, 60), 0.35);
    for (double y = area.top(); y < area.bottom(); y += 86) {
      QLinearGradient plank(0, y, 0, y + 86);
      plank.setColorAt(0, shade(wood, rng.uniform(0.15, 0.3)));
      plank.setColorAt(1, shade(wood, rng.uniform(-0.05, 0.1)));
      p.fillRect(QRectF(area.left(), y, area.width(), 86), plank);
      p.setPen(QPen(withAlpha(shade(wood, -0.4), 90), 1.2));
      for (int i = 0; i < 7; ++i) {
        QPainterPath grain;
        const double gy = y + rng.uniform(8, 78);
        grain.moveTo(area.left(), gy);
        for (double x = area.left(); x < area.right(); x += 120) grain.quadTo(x + 60, gy + rng.uniform(-5, 5), x + 120, gy);
        p.drawPath(grain);
      }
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
    for (double x = area.left(); x < area.right(); x += 2 * s) p.fillRect(QRectF(x, area.top(), s, area.height()), withAlpha(accent, 46));
    for (double y = area.top(); y < area.bottom(); y += 2 * s) p.fillRect(QRectF(area.left(), y, area.width(), s), withAlpha(accent, 46));
  } else if (kind == "stripes") {
    p.setPen(Qt::NoPen);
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
      for (double x = area.left() + ((static_cast<int>((y - area.top()) / 44) % 2) ? 22 : 0); x < area.right(); x += 44) {
        p.drawEllipse(QPointF(x, y), 6, 6);
      }
    }
  } else if (kind == "marble") {
    p.fillRect(area, withAlpha(QColor(255, 255, 255), 70));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
      QPainterPath vein;
      QPointF at(rng.uniform(area.left(), area.right()), area.top());
      vein.moveTo(at);
      while (at.y() < area.bottom()) {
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
  cloth.addRoundedRect(QRectF(-190, -120, 380, 240), 10, 10);
  p.setPen(Qt::NoPen);
  QLinearGradient g(-190, -120, 190, 120);
  g.setColorAt(0, shade(accent, 0.2));
  g.setColorAt(1, shade(accent, -0.1));
  p.fillPath(cloth, g);
  p.setClipPath(cloth);
  p.setPen(QPen(withAlpha(QColor(255, 255, 255), 150), 6));
  for (double y = -100; y < 120; y += 40) p.drawLine(QPointF(-190, y), QPointF(190, y));
  p.setPen(QPen(withAlpha(shade(accent, -0.3), 80), 2));
  p.drawLine(QPointF(-190, rng.uniform(-10, 10)), QPointF(190, rng.uniform(-10, 10)));
  p.restore();
}

struct PlateGeometry {
  QPointF centre{400, 305};
  double radius = 232;  // how far food may spread from the centre
  QString kind;
};

void paintPlate(QPainter& p, const PlateGeometry& geo, const QColor& plateColor, Rng& rng) {
  const QPointF c = geo.centre;
  p.setPen(Qt::NoPen);
  if (geo.kind == "round" || geo.kind == "bowl") {
    const double r = geo.kind == "bowl" ? 228 : 238;
    QRadialGradient rim(c + QPointF(-r * 0.3, -r * 0.35), r * 1.5);
    rim.setColorAt(0, shade(plateColor, 0.12));
    rim.setColorAt(1, shade(plateColor, -0.16));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    const double well = geo.kind == "bowl" ? r * 0.86 : r * 0.74;
    QRadialGradient in(c + QPointF(r * 0.1, r * 0.12), well);
    if (geo.kind == "bowl") {
      in.setColorAt(0, shade(plateColor, -0.02));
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
    p.drawArc(QRectF(c.x() - r + 8, c.y() - r + 8, 2 * r - 16, 2 * r - 16), 100 * 16, 80 * 16);
  } else if (geo.kind == "oval") {
    QRectF outer(c.x() - 330, c.y() - 228, 660, 456);
    QRadialGradient rim(c + QPointF(-80, -90), 420);
    rim.setColorAt(0, shade(plateColor, 0.12));
    rim.setColorAt(1, shade(plateColor, -0.16));
    p.setBrush(rim);
    p.drawEllipse(outer);
    p.setBrush(shade(plateColor, 0.02));
    p.setPen(QPen(withAlpha(shade(plateColor, -0.2), 120), 2));
    p.drawEllipse(outer.adjusted(52, 44, -52, -44));
  } else if (geo.kind == "board") {
    const QColor wood = plateColor;
    QPainterPath board;
    board.addRoundedRect(QRectF(c.x() - 300, c.y() - 215, 600, 430), 34, 34);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(c.x() + 280, c.y() - 34, 110, 68), 30, 30);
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
      for (double x = c.x() - 300; x < c.x() + 400; x += 140) grain.quadTo(x + 70, y + rng.uniform(-7, 7), x + 140, y);
      p.drawPath(grain);
    }
    p.restore();
    p.setPen(QPen(withAlpha(shade(wood, -0.4), 200), 3));
    p.setBrush(shade(wood, -0.25));
    p.drawEllipse(QPointF(c.x() + 356, c.y()), 12, 12);
  } else if (geo.kind == "slate") {
    QPainterPath slab = smoothClosed({{c.x() - 320, c.y() - 200}, {c.x(), c.y() - 212}, {c.x() + 322, c.y() - 196},
                                      {c.x() + 318, c.y() + 204}, {c.x(), c.y() + 212}, {c.x() - 318, c.y() + 200}});
    QLinearGradient g(c.x() - 320, c.y() - 200, c.x() + 320, c.y() + 200);
    g.setColorAt(0, QColor(78, 82, 88));
    g.setColorAt(1, QColor(44, 46, 50));
    p.fillPath(slab, g);
    speckles(p, slab, QColor(110, 114, 120), rng, 260, 0.6, 1.6);
  } else if (geo.kind == "skillet") {
    QPainterPath handle;
    handle.addRoundedRect(QRectF(0, -26, 200, 52), 24, 24);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(30);
    t.translate(200, 0);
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
  } else if (geo.kind == "basket") {
    QPainterPath basket;
    basket.addRoundedRect(QRectF(c.x() - 270, c.y() - 200, 540, 400), 60, 60);
    p.fillPath(basket, volumeBrush(basket.boundingRect(), plateColor, 0.6));
    QPainterPath paper = smoothClosed({{c.x() - 250, c.y() - 170}, {c.x() - 60, c.y() - 196}, {c.x() + 150, c.y() - 178},
                                       {c.x() + 256, c.y() - 120}, {c.x() + 246, c.y() + 160}, {c.x() + 40, c.y() + 190},
                                       {c.x() - 200, c.y() + 176}, {c.x() - 256, c.y() + 60}});
    p.fillPath(paper, QColor(252, 250, 244));
    p.save();
    p.setClipPath(paper);
    const QColor check = QColor(206, 40, 40);
    for (double x = c.x() - 280; x < c.x() + 280; x += 44) p.fillRect(QRectF(x, c.y() - 220, 22, 440), withAlpha(check, 70));
    for (double y = c.y() - 220; y < c.y() + 220; y += 44) p.fillRect(QRectF(c.x() - 280, y, 560, 22), withAlpha(check, 70));
    p.restore();
  } else if (geo.kind == "tray") {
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
    p.drawLine(QPointF(c.x() - 200, c.y() - 180), QPointF(c.x() - 120, c.y() + 180));
  }
}

PlateGeometry plateGeometry(const QString& kind) {
  PlateGeometry g;
  g.kind = kind;
  if (kind == "round") g.radius = 172;
  else if (kind == "bowl") g.radius = 178;
  else if (kind == "skillet") g.radius = 186;
  else if (kind == "oval") g.radius = 190;
  else if (kind == "board" || kind == "slate" || kind == "tray") g.radius = 200;
  else if (kind == "basket") g.radius = 196;
  else g.radius = 190;
  return g;
}

QColor defaultPlateColor(const QString& kind) {
  if (kind == "board") return QColor(196, 146, 92);
  if (kind == "basket") return QColor(60, 58, 58);
  return QColor(250, 247, 241);
}

void paintPool(QPainter& p, QPointF c, double r, const QColor& color, Rng& rng) {
  const QPainterPath pool = blob(c, r, r * 0.92, rng, 0.12, 14);
  QRadialGradient g(c + QPointF(-r * 0.25, -r * 0.25), r * 1.1);
  g.setColorAt(0, shade(color, 0.15));
  g.setColorAt(1, shade(color, -0.15));
  p.setPen(Qt::NoPen);
  p.fillPath(pool, g);
  glazeShine(p, pool, rng, 2, 0.4);
}

struct Composition {
  PlateGeometry plate;
  QColor plateColor;
  QPointF dipAt;
  double dipRadius = 56;
  bool hasDip = false;
  QPointF wedgeAt;
};

Composition compose(const json& d) {
  Composition c;
  const QString kind = text(d, "plate", "round");
  c.plate = plateGeometry(kind);
  c.plateColor = colour(d, "plateColor", defaultPlateColor(kind));
  c.hasDip = d.is_object() && d.contains("dip") && d["dip"].is_object();
  if (c.hasDip) {
    c.dipAt = c.plate.centre + QPointF(176, -118);
    if (kind == "board" || kind == "slate" || kind == "tray" || kind == "basket") c.dipAt = c.plate.centre + QPointF(200, -120);
    c.plate.centre += QPointF(-22, 12);
    c.plate.radius -= 14;
  }
  c.wedgeAt = c.plate.centre + QPointF(-150, 118);
  return c;
}

// Paints everything that sits on the plate into p: sauce pool, food, dip, garnish.
void paintFood(QPainter& p, const json& d, const Composition& comp, const QString& slug, Rng& rng, QStringList& warnings,
               const QImage* under = nullptr) {
  (void)under;
  const QPointF centre = comp.plate.centre;
  if (d.contains("sauce") && d["sauce"].is_object()) {
    const json& s = d["sauce"];
    const QString kind = text(s, "kind", "pool");
    const QColor color = colour(s, "color", QColor(180, 40, 30));
    if (kind == "pool") {
      const double r = comp.plate.kind == "skillet" ? 196 : comp.plate.kind == "bowl" ? 186 : comp.plate.radius * 0.8;
      paintPool(p, comp.plate.kind == "skillet" || comp.plate.kind == "bowl" ? comp.plate.centre - QPointF(0, 0) : centre, r, color, rng);
      if (s.contains("chunks")) {
        QPainterPath area;
        area.addEllipse(centre, r * 0.9, r * 0.9);
        crumbs(p, area, color, rng, 0.35, 2.6);
      }
    }
    if (kind == "smear") {
      p.save();
      p.setPen(QPen(color, 46, Qt::SolidLine, Qt::RoundCap));
      QPainterPath sw;
      sw.moveTo(centre + QPointF(-150, 70));
      sw.quadTo(centre + QPointF(0, 120), centre + QPointF(150, 30));
      p.drawPath(sw);
      p.restore();
    }
  }
  // The main dish, then extras around it.
  if (d.contains("main")) {
    Group main = readGroup(d["main"], warnings, slug);
    main.centre = centre;
    main.radius = comp.plate.radius;
    if (d.contains("extras") && d["extras"].is_array() && !d["extras"].empty()) {
      main.centre += QPointF(16, -12);
      main.radius *= 0.86;
    }
    // Extras below the main dish are drawn first when they are side items (bread under meat).
    std::vector<Group> extras;
    if (d.contains("extras") && d["extras"].is_array()) {
      for (const json& e : d["extras"]) {
        Group g = readGroup(e, warnings, slug);
        const QString at = text(e, "at", "left");
        const double r = comp.plate.radius;
        if (at == "left") g.centre = centre + QPointF(-r * 0.62, r * 0.28);
        else if (at == "right") g.centre = centre + QPointF(r * 0.64, r * 0.2);
        else if (at == "top") g.centre = centre + QPointF(-r * 0.1, -r * 0.62);
        else if (at == "bottom") g.centre = centre + QPointF(r * 0.1, r * 0.62);
        else if (at == "under" || at == "center") g.centre = centre;
        else g.centre = centre + QPointF(-r * 0.5, r * 0.4);
        g.radius = number(e, "radius", r * 0.42);
        extras.push_back(g);
        if (at == "under") {
          paintGroup(p, g, rng);
          extras.pop_back();
        }
      }
    }
    paintGroup(p, main, rng);
    for (const Group& g : extras) paintGroup(p, g, rng);
  } else {
    warnings << slug + ": no main dish";
  }
  if (d.contains("topsauce") && d["topsauce"].is_object()) {
    const json& s = d["topsauce"];
    drizzle(p, centre, comp.plate.radius * number(s, "width", 1.3), comp.plate.radius * number(s, "height", 1.2),
            colour(s, "color", QColor(250, 248, 240)), number(s, "thickness", 4), rng, static_cast<int>(number(s, "passes", 7)));
  }
  const QString wedge = text(d, "lemon");
  if (!wedge.isEmpty()) {
    const QColor peel = wedge == "lime" ? QColor(110, 170, 50) : wedge == "orange" ? QColor(244, 144, 30) : QColor(246, 206, 40);
    lemonWedge(p, comp.wedgeAt, -30, 44, peel);
    lemonWedge(p, comp.wedgeAt + QPointF(50, 32), 10, 40, peel);
  }
  for (const QString& gname : words(d, "garnish")) {
    if (!knownGarnish(gname)) {
      warnings << slug + ": unknown garnish " + gname;
      continue;
    }
    scatterGarnish(p, gname, centre + QPointF(10, -6), comp.plate.radius * 0.86, rng);
  }
  if (comp.hasDip) {
    const json& dip = d["dip"];
    dipBowl(p, comp.dipAt, comp.dipRadius, colour(dip, "color", QColor(240, 236, 220)), colour(dip, "topping"),
            colour(dip, "bowl", QColor(252, 250, 246)), rng);
  }
}

void finishingLight(QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Warm light from the upper left and a gentle vignette.
  QRadialGradient light(QPointF(220, 120), 640);
  light.setColorAt(0, QColor(255, 246, 230, 46));
  light.setColorAt(1, QColor(255, 246, 230, 0));
  p.fillRect(image.rect(), light);
  QRadialGradient vignette(QPointF(400, 300), 560);
  vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(30, 10, 0, 70));
  p.fillRect(image.rect(), vignette);
}

}  // namespace

QImage renderRecipe(const json& d, const QString& slug, const QColor& categoryColor, QStringList& warnings) {
  Rng rng(hashText(slug));
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
  const QColor accent = colour(d, "accent", shade(categoryColor, -0.2));
  const QString backdrop = text(d, "backdrop", "linen");
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackdrop(p, QRectF(image.rect()), backdrop, categoryColor, accent, rng);
  }
  const Composition comp = compose(d);
  // Napkin and props lie on the table around the plate.
  const int corner = static_cast<int>(hashText(slug + "n") % 4);
  const QPointF napkinAt[] = {{60, 90}, {740, 90}, {60, 520}, {740, 530}};
  const QPointF propAt[] = {{740, 520}, {70, 520}, {740, 80}, {70, 80}};
  paintWithShadow(
      image,
      [&](QPainter& p) {
        paintNapkin(p, napkinAt[corner], corner % 2 ? 24 : -24, accent, rng);
        const QStringList props = words(d, "props");
        for (int i = 0; i < props.size() && i < 2; ++i) {
          if (!knownProp(props[i])) {
            warnings << slug + ": unknown prop " + props[i];
            continue;
          }
          const QPointF at = i == 0 ? propAt[corner] : propAt[(corner + 1) % 4];
          drawProp(p, props[i], at, rng.uniform(-40, 40), rng);
        }
      },
      {ShadowStyle{{4, 7}, 0.15, 0.3}});
  Rng plateRng(hashText(slug + "plate"));
  if (comp.plate.kind != "none") {
    paintWithShadow(image, [&](QPainter& p) { paintPlate(p, comp.plate, comp.plateColor, plateRng); },
                    {ShadowStyle{{10, 18}, 0.06, 0.42}, ShadowStyle{{3, 5}, 0.2, 0.3}});
  }
  paintWithShadow(image, [&](QPainter& p) { paintFood(p, d, comp, slug, rng, warnings); },
                  {ShadowStyle{{5, 9}, 0.1, 0.42}, ShadowStyle{{2, 3}, 0.3, 0.35}});
  finishingLight(image);
  return image;
}

QImage renderPlatedDish(const json& d, const QString& slug, int size, QStringList& warnings) {
  Rng rng(hashText(slug));
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Only round vessels sit well side by side on the welcome picture.
  json plated = d;
  const QString kind = text(d, "plate", "round");
  if (kind != "round" && kind != "bowl" && kind != "skillet") {
    plated["plate"] = "round";
    plated.erase("plateColor");
  }
  const Composition comp = compose(plated);
  Rng plateRng(hashText(slug + "plate"));
  if (comp.plate.kind != "none") {
    paintWithShadow(image, [&](QPainter& p) { paintPlate(p, comp.plate, comp.plateColor, plateRng); },
                    {ShadowStyle{{8, 14}, 0.06, 0.25}});
  }
  paintWithShadow(image, [&](QPainter& p) { paintFood(p, plated, comp, slug, rng, warnings); },
                  {ShadowStyle{{5, 9}, 0.1, 0.42}, ShadowStyle{{2, 3}, 0.3, 0.35}});
  // Crop to the square around the plate.
  const QImage square = image.copy(QRect(400 - 300, 0, 600, 600).translated(0, 5));
  return square.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace art
