// What the food files share: the colours and finishing touches of cooked pieces, the small
// garnish pieces that props reuse, and the drawing function of every shape (food.cpp keeps
// the table that names them). Each shape paints one piece around the origin.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "art_kit.h"
#include "food.h"

namespace art::food {

inline const QColor kGreen(74, 140, 52);
inline const QColor kDarkGreen(46, 98, 38);
inline const QColor kCream(246, 236, 214);
inline const QColor kChar(52, 26, 12);

// Finishing touches (food_finish.cpp).
bool has(const Piece& piece, const char* finish);
void sesameSeeds(QPainter& p, const QPainterPath& area, Rng& rng, int count, const QColor& color);
void meltedCheese(QPainter& p, const QPainterPath& area, Rng& rng, const QColor& cheese);
// Surface treatments, in a fixed order so that glaze lies over grill marks and seeds over glaze.
void applyFinish(QPainter& p, const QPainterPath& area, const Piece& piece, Rng& rng);
// The common body of a cooked piece: volume, finish and a soft darker rim.
void body(QPainter& p, const QPainterPath& path, const Piece& piece, Rng& rng, double strength = 1.0);
void fillVolume(QPainter& p, const QPainterPath& path, const QColor& color, double strength = 1.0);

// Small garnish pieces (garnish.cpp), also laid on the table as props.
void leaf(QPainter& p, QPointF at, double angle, double length, const QColor& color);
void sprig(QPainter& p, QPointF at, double angle, double length, const QColor& color, bool needles);
void citrusSlice(QPainter& p, QPointF at, double r, const QColor& peel);
void berry(QPainter& p, QPointF at, double r, const QColor& c);

// Shapes: poultry and meat (food_meat.cpp).
void drumstick(QPainter& p, const Piece& piece, Rng& rng);
void wing(QPainter& p, const Piece& piece, Rng& rng);
void fillet(QPainter& p, const Piece& piece, Rng& rng);
void steak(QPainter& p, const Piece& piece, Rng& rng);
void chop(QPainter& p, const Piece& piece, Rng& rng);
void strip(QPainter& p, const Piece& piece, Rng& rng);
void patty(QPainter& p, const Piece& piece, Rng& rng);
void ball(QPainter& p, const Piece& piece, Rng& rng);
void cube(QPainter& p, const Piece& piece, Rng& rng);
void shrimp(QPainter& p, const Piece& piece, Rng& rng);
void scallop(QPainter& p, const Piece& piece, Rng& rng);
void bird(QPainter& p, const Piece& piece, Rng& rng);
void ribs(QPainter& p, const Piece& piece, Rng& rng);
void sausage(QPainter& p, const Piece& piece, Rng& rng);
void bacon(QPainter& p, const Piece& piece, Rng& rng);
void medallion(QPainter& p, const Piece& piece, Rng& rng);
void loaf(QPainter& p, const Piece& piece, Rng& rng);
void lobster(QPainter& p, const Piece& piece, Rng& rng);

// Shapes: fried, rolled and folded (food_fried.cpp).
void stick(QPainter& p, const Piece& piece, Rng& rng);
void wedge(QPainter& p, const Piece& piece, Rng& rng);
void ring(QPainter& p, const Piece& piece, Rng& rng);
void roll(QPainter& p, const Piece& piece, Rng& rng);
void triangle(QPainter& p, const Piece& piece, Rng& rng);
void halfmoon(QPainter& p, const Piece& piece, Rng& rng);
void wonton(QPainter& p, const Piece& piece, Rng& rng);

// Shapes: eggs, breads and bakes (food_bakery.cpp).
void egg(QPainter& p, const Piece& piece, Rng& rng);
void disk(QPainter& p, const Piece& piece, Rng& rng);
void cookie(QPainter& p, const Piece& piece, Rng& rng);
void muffin(QPainter& p, const Piece& piece, Rng& rng);
void ramekin(QPainter& p, const Piece& piece, Rng& rng);
void donut(QPainter& p, const Piece& piece, Rng& rng);
void toast(QPainter& p, const Piece& piece, Rng& rng);
void baguette(QPainter& p, const Piece& piece, Rng& rng);
void burger(QPainter& p, const Piece& piece, Rng& rng);
void taco(QPainter& p, const Piece& piece, Rng& rng);
void skewer(QPainter& p, const Piece& piece, Rng& rng);

// Shapes: vegetables and fruit (food_vegetables.cpp).
void floret(QPainter& p, const Piece& piece, Rng& rng);
void sprout(QPainter& p, const Piece& piece, Rng& rng);
void spear(QPainter& p, const Piece& piece, Rng& rng);
void carrot(QPainter& p, const Piece& piece, Rng& rng);
void corn(QPainter& p, const Piece& piece, Rng& rng);
void potato(QPainter& p, const Piece& piece, Rng& rng);
void mushroom(QPainter& p, const Piece& piece, Rng& rng);
void pepperHalf(QPainter& p, const Piece& piece, Rng& rng);
void fruit(QPainter& p, const Piece& piece, Rng& rng);

// Shapes: bars, cakes, bakes and bowls (food_dishes.cpp).
void square(QPainter& p, const Piece& piece, Rng& rng);
void cake(QPainter& p, const Piece& piece, Rng& rng);
void bake(QPainter& p, const Piece& piece, Rng& rng);
void noodles(QPainter& p, const Piece& piece, Rng& rng);
void pile(QPainter& p, const Piece& piece, Rng& rng);
void flatbread(QPainter& p, const Piece& piece, Rng& rng);
void grainBowl(QPainter& p, const Piece& piece, Rng& rng);

}  // namespace art::food
