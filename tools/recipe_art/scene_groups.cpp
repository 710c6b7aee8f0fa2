/*
 * Turns a JSON description of a group of food pieces into painted pieces. readGroup takes what it
 * can from the JSON and bounds the count and scale; it leaves centre and radius at the struct's
 * defaults for the caller to set. paintGroup has arrange choose a scale and the spots, lets
 * keepWithin shrink a layout that spreads too far, and draws in list order, later pieces over
 * earlier ones. Layout and drawing share one Rng, so an added or reordered draw changes what comes
 * after it.
 */
#include "scene_parts.h"

#include <algorithm>
#include <cmath>

namespace art::scene {

QString text(const json& j, const char* key, const QString& fallback) {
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

QColor colour(const json& j, const char* key, const QColor& fallback) {
  return parseColor(text(j, key), fallback);
}

QStringList words(const json& j, const char* key) {
  QStringList out;
  if (!j.is_object()) return out;
  const auto it = j.find(key);
  if (it == j.end()) return out;
  // Runs of spaces give no empty words. Only this form is split: an array entry such as "a b"
  // stays one word.
  if (it->is_string()) return QString::fromStdString(it->get<std::string>()).split(' ', Qt::SkipEmptyParts);
  if (it->is_array()) {
    for (const json& v : *it) {
      if (v.is_string()) out << QString::fromStdString(v.get<std::string>());
    }
  }
  return out;
}

Group readGroup(const json& j, QStringList& warnings, const QString& slug) {
  Group g;
  g.piece.shape = text(j, "shape", "patty");
  if (!knownShape(g.piece.shape)) warnings << slug + ": unknown shape " + g.piece.shape;
  g.piece.variant = text(j, "variant");
  g.piece.color = colour(j, "color", defaultColor(g.piece.shape));
  g.piece.color2 = colour(j, "color2", defaultColor2(g.piece.shape));
  g.piece.color3 = colour(j, "color3");
  g.piece.finish = words(j, "finish");
  // A fraction is cut off, so 2.9 gives 2. The lower bound of 1 matters later: fitScale divides by
  // the count, and arrangeRows by a column height capped at it.
  g.count = std::clamp(static_cast<int>(number(j, "count", 1)), 1, 60);
  g.arrange = text(j, "arrange");
  // Zero or a negative number ends up as 0, which means "fit". A positive scale is used as given
  // and also switches keepWithin off.
  g.scale = std::clamp(number(j, "scale", 0), 0.0, 3.0);
  g.angle = number(j, "angle", -18);
  // On a const json, operator[] needs a key that exists, so contains has to come first. Only a
  // real boolean counts; 1 or "true" leaves it false.
  g.alternate = j.is_object() && j.contains("alternate") && j["alternate"].is_boolean() && j["alternate"].get<bool>();
  return g;
}

namespace {

double fitScale(const Group& g) {
  if (g.scale > 0) return g.scale;
  const QSizeF f = footprint(g.piece.shape, g.piece.variant);
  const double zoneArea = M_PI * g.radius * g.radius;
  // Bundles and piles overlap more, so their footprints may add up to more than the zone's area.
  const double fill = g.arrange == "bundle" || g.arrange == "pile" ? 1.35 : 1.1;
  const double s = std::sqrt(zoneArea * fill / (g.count * f.width() * f.height()));
  const double fitWidth = (2 * g.radius) / f.width();
  return std::clamp(std::min(s, fitWidth * 1.0), 0.3, 1.8);
}

// One piece as the arrangement lays it: its scale, and its length and width at that scale.
struct PieceSize {
  double scale;
  double w;
  double h;
};

// Spokes around the centre, the thick ends meeting in the middle.
void arrangeFan(const Group& g, const PieceSize& size, Rng& rng, std::vector<Placed>& out) {
  const int n = g.count;
  const double offset = rng.uniform(0, 360);
  // Distance of a piece's middle from the centre: long pieces are pushed out by their own length,
  // short ones by the zone's radius.
  const double r0 = std::max(size.w * 0.34, g.radius * 0.42);
  for (int i = 0; i < n; ++i) {
    // Six pieces stand 60 degrees apart; a jitter of up to 6 each way leaves neighbours 48 to 72
    // degrees apart. The same angle places and turns the piece, so its length points outwards.
    const double deg = offset + i * 360.0 / n + rng.uniform(-6, 6);
    const double a = deg * M_PI / 180;
    out.push_back({g.centre + QPointF(std::cos(a) * r0, std::sin(a) * r0 * 0.92), deg, size.scale});
  }
}

// Around the rim, with one piece in the middle when there are more than seven.
void arrangeRing(const Group& g, const PieceSize& size, Rng& rng, std::vector<Placed>& out) {
  const int n = g.count;
  const int outer = n > 7 ? n - 1 : n;
  // Moves the middles inwards by nearly half the longer side, so the pieces' ends, not their
  // middles, come near the radius.
  const double r0 = g.radius - std::max(size.w, size.h) * 0.45;
  const double offset = rng.uniform(0, 360);
  for (int i = 0; i < outer; ++i) {
    const double deg = offset + i * 360.0 / outer;
    const double a = deg * M_PI / 180;
    // The extra 90 degrees lays the length along the rim; the group's angle then tilts each piece
    // from there.
    out.push_back({g.centre + QPointF(std::cos(a) * r0, std::sin(a) * r0), deg + 90 + g.angle, size.scale});
  }
  if (outer < n) out.push_back({g.centre, g.angle, size.scale});
}

// In a frame turned by the group's angle: pieces lie lengthwise along x, side by side
// along y ("rows"), or in a square grid ("grid").
void arrangeRows(const Group& g, const PieceSize& size, bool grid, Rng& rng, std::vector<Placed>& out) {
  const int n = g.count;
  const double w = size.w, h = size.h;
  const double frameAngle = grid ? g.angle * 0.3 : g.angle;
  const double stepX = w * (grid ? 1.06 : 1.04), stepY = h * (grid ? 1.06 : 1.0);
  // A grid is about as tall as it is wide: 7 pieces give 3 per column and, rounded up, 3 columns.
  // Rows take as many as fit into 95% of the zone's diameter.
  int perColumn = grid ? static_cast<int>(std::ceil(std::sqrt(n)))
                       : std::max(1, static_cast<int>((2 * g.radius * 0.95) / stepY));
  perColumn = std::min(perColumn, n);
  const int columns = (n + perColumn - 1) / perColumn;
  const double a = frameAngle * M_PI / 180;
  for (int k = 0; k < n; ++k) {
    const int col = k / perColumn, row = k % perColumn;
    // The last column may be short and is centred by its own number: the seventh piece of that
    // grid sits alone at y = 0.
    const int inCol = std::min(perColumn, n - col * perColumn);
    const double x = (col - (columns - 1) / 2.0) * stepX + (grid ? 0 : (row % 2) * w * 0.05);
    const double y = (row - (inCol - 1) / 2.0) * stepY;
    const QPointF rotated(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
    out.push_back({g.centre + rotated + QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3)), frameAngle + rng.uniform(-4, 4), size.scale});
  }
}

// Shingled along a line: slices, tenders, strips.
void arrangeStack(const Group& g, const PieceSize& size, Rng& rng, std::vector<Placed>& out) {
  const int n = g.count;
  const double a = g.angle * M_PI / 180;
  // Steps stay below the piece's height, so neighbours overlap, and tighten when the line gets
  // long: with radius 160, size 120 by 80 and 6 pieces, 200 / 5 = 40 wins over 49.6. The inner max
  // keeps a single piece from dividing by zero.
  const double step = std::min(size.h * 0.62, (2 * g.radius - size.w) / std::max(1, n - 1));
  for (int i = 0; i < n; ++i) {
    const double t = (i - (n - 1) / 2.0) * step;
    out.push_back({g.centre + QPointF(std::cos(a) * t, std::sin(a) * t), g.angle + 90 + rng.uniform(-4, 4), size.scale});
  }
}

// "scatter", "pile", "bundle": random spots keeping some distance, filled densest first.
void arrangeScatter(const Group& g, const PieceSize& size, const QString& mode, Rng& rng, std::vector<Placed>& out) {
  const int n = g.count;
  const double w = size.w, h = size.h;
  const bool bundle = mode == "bundle";
  const double minDist = (bundle ? 0.3 : mode == "pile" ? 0.5 : 0.64) * std::sqrt(w * h);
  const double reach = std::max(10.0, g.radius - std::max(w, h) * (bundle ? 0.3 : 0.42));
  std::vector<QPointF> spots;
  // The limit on tries ends the search when the zone is too crowded, so fewer than count pieces
  // may come out. Late tries reach 10% further (after 3000) and accept closer neighbours (after
  // 4000).
  for (int tries = 0; static_cast<int>(spots.size()) < n && tries < 6000; ++tries) {
    const double a = rng.uniform(0, 2 * M_PI);
    // The square root spreads the spots evenly over the disc; a plain uniform distance would crowd
    // the centre.
    const double d = reach * std::sqrt(rng.uniform(0, 1)) * (tries > 3000 ? 1.1 : 1.0);
    const QPointF c = g.centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.9);
    const double need = tries > 4000 ? minDist * 0.6 : minDist;
    bool ok = true;
    for (const QPointF& o : spots) {
      if (std::hypot(o.x() - c.x(), o.y() - c.y()) < need) { ok = false; break; }
    }
    if (ok) spots.push_back(c);
  }
  // Painting follows list order, so pieces lower in the picture end up on top of those above them.
  std::sort(spots.begin(), spots.end(), [](const QPointF& l, const QPointF& r) { return l.y() < r.y(); });
  for (const QPointF& c : spots) {
    const double angle = bundle ? g.angle + rng.uniform(-40, 40) : rng.uniform(0, 360);
    out.push_back({c, angle, size.scale * rng.uniform(0.94, 1.04)});
  }
}

std::vector<Placed> arrange(const Group& g, Rng& rng) {
  std::vector<Placed> out;
  const QSizeF f = footprint(g.piece.shape, g.piece.variant);
  const double s = fitScale(g);
  const PieceSize size{s, f.width() * s, f.height() * s};
  const int n = g.count;
  QString mode = g.arrange;
  // Without a given arrangement the count decides. A name that matches no branch below ends in
  // arrangeScatter, with the widest of its spacings.
  if (mode.isEmpty()) mode = n == 1 ? "single" : n == 2 ? "pair" : "scatter";
  // "single" lays one piece and "pair" two, whatever the count says.
  if (mode == "single") {
    out.push_back({g.centre, g.angle, s});
  } else if (mode == "pair") {
    const double a = g.angle * M_PI / 180;
    const QPointF across(-std::sin(a) * size.h * 0.62, std::cos(a) * size.h * 0.62);
    out.push_back({g.centre - across, g.angle + rng.uniform(-6, 6), s});
    out.push_back({g.centre + across + QPointF(size.w * 0.08, 0), g.angle + rng.uniform(-6, 6), s});
  } else if (mode == "fan") {
    arrangeFan(g, size, rng, out);
  } else if (mode == "ring") {
    arrangeRing(g, size, rng, out);
  } else if (mode == "rows" || mode == "grid") {
    arrangeRows(g, size, mode == "grid", rng, out);
  } else if (mode == "stack") {
    arrangeStack(g, size, rng, out);
  } else {
    arrangeScatter(g, size, mode, rng, out);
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
  // Positions and scales shrink by the same factor, so the farthest corner lands on the limit.
  // With radius 160 the limit is 195.2; an extent of 244 gives 0.8, and a piece 100 from the
  // centre moves to 80.
  const double k = limit / extent;
  for (Placed& at : placed) {
    at.pos = g.centre + (at.pos - g.centre) * k;
    at.scale *= k;
  }
}

}  // namespace

void paintGroup(QPainter& p, const Group& g, Rng& rng) {
  int index = 0;
  std::vector<Placed> placed = arrange(g, rng);
  keepWithin(placed, g);
  for (const Placed& at : placed) {
    p.save();
    p.translate(at.pos);
    // The index advances only when alternate is set; the second, fourth and further even pieces
    // then get the half turn.
    p.rotate(at.angle + (g.alternate && index++ % 2 ? 180 : 0));
    p.scale(at.scale, at.scale);
    Piece piece = g.piece;
    drawPiece(p, piece, rng);
    p.restore();
  }
}

}  // namespace art::scene
