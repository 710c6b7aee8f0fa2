// What the scene files share: reading a description's members, the groups of pieces laid
// out on a plate, and the table, napkin and plates under them.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include "art_kit.h"
#include "food.h"

namespace art::scene {

using nlohmann::json;

// Members of a description; a missing member or one of another type gives the fallback.
QString text(const json& j, const char* key, const QString& fallback = {});
double number(const json& j, const char* key, double fallback);
QColor colour(const json& j, const char* key, const QColor& fallback = {});
// A list given either as an array of strings or as one space-separated string.
QStringList words(const json& j, const char* key);

// ---- groups of pieces (scene_groups.cpp) ---------------------------------------------------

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

// A group as a description gives it ("main" or one of "extras"); unknown shapes are warned
// about under the slug.
Group readGroup(const json& j, QStringList& warnings, const QString& slug);
// Lays the group's pieces out (kept within its reach) and paints them.
void paintGroup(QPainter& p, const Group& g, Rng& rng);

// ---- table, napkin and plates (scene_table.cpp) --------------------------------------------

void paintBackdrop(QPainter& p, const QRectF& area, const QString& kind, const QColor& base, const QColor& accent, Rng& rng);
void paintNapkin(QPainter& p, QPointF at, double angle, const QColor& accent, Rng& rng);

struct PlateGeometry {
  QPointF centre{400, 305};
  double radius = 232;  // how far food may spread from the centre
  QString kind;
};

void paintPlate(QPainter& p, const PlateGeometry& geo, const QColor& plateColor, Rng& rng);
PlateGeometry plateGeometry(const QString& kind);
QColor defaultPlateColor(const QString& kind);
// A pool of sauce under the food.
void paintPool(QPainter& p, QPointF c, double r, const QColor& color, Rng& rng);

}  // namespace art::scene
