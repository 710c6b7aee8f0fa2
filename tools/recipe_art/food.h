// Drawn food: each shape paints one piece (a drumstick, a fillet, a donut …) around the
// origin, its length along x, at its natural size for a dinner plate 450 pixels across.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "art_kit.h"

namespace art {

struct Piece {
  QString shape;
  QColor color;       // the outside: crust, skin, pastry
  QColor color2;      // the inside or the filling
  QColor color3;      // a third colour: topping, glaze, sauce
  QStringList finish;  // surface treatments: "breaded", "glazed", "grilled", "sesame" …
  QString variant;    // a shape's own option ("halved", "sliced", "bun" …)
};

// Paints the piece at the origin. Unknown shapes paint a plain golden morsel.
void drawPiece(QPainter& p, const Piece& piece, Rng& rng);

// The natural size of a shape: length along x, width across.
QSizeF footprint(const QString& shape, const QString& variant = {});

// Whether the shape is known.
bool knownShape(const QString& shape);

// The colour a shape has when a description names none.
QColor defaultColor(const QString& shape);
QColor defaultColor2(const QString& shape);

// Garnish scattered over an area: "sesame", "scallion", "parsley", "chili", "pepper",
// "paprika", "sugar", "feta", "parmesan", "almonds", "pistachio", "herbs", "thyme",
// "rosemary", "basil", "mint", "cilantro", "capers", "olives", "tomatoes", "berries",
// "blueberries", "cherries", "pecans", "walnuts", "coconut", "chives", "cheese", "seeds",
// "dill", "cinnamon", "lime", "lemon", "pickles", "onion", "corn", "peas", "mango".
void scatterGarnish(QPainter& p, const QString& kind, QPointF centre, double radius, Rng& rng, int count = -1);
bool knownGarnish(const QString& kind);

// Small loose props laid on the table around a plate.
void drawProp(QPainter& p, const QString& kind, QPointF at, double angle, Rng& rng);
bool knownProp(const QString& kind);

// A lemon or lime wedge, a dipping bowl and a drizzle: shared by scenes.
void lemonWedge(QPainter& p, QPointF at, double angle, double size, const QColor& peel);
void dipBowl(QPainter& p, QPointF at, double radius, const QColor& sauce, const QColor& topping, const QColor& bowl,
             Rng& rng);
void drizzle(QPainter& p, QPointF centre, double width, double height, const QColor& color, double thickness,
             Rng& rng, int passes = 6);

}  // namespace art
