// The shape table: every shape's drawing function, natural size and colours when a
// description names none, and drawing a piece by its shape's name.

#include "food.h"

#include <map>

#include "food_parts.h"

namespace art {

namespace {

using ShapeFn = void (*)(QPainter&, const Piece&, Rng&);

// One row of the table. color2 stays an invalid QColor for shapes without a second colour of their
// own, so it has to be tested with isValid() before use.
struct ShapeInfo {
  ShapeFn draw;
  QSizeF size;
  QColor color;
  QColor color2;
};

// The table is built on the first call and shared by reference afterwards, so using it does not
// depend on the order in which global objects are initialised. Keys match exactly, case included.
// A row here is all that knownShape, footprint, the default colours and drawPiece need to know a
// shape.
const std::map<QString, ShapeInfo>& shapes() {
  using namespace food;
  // The size only reports the room a piece takes; drawPiece does not hand it to the drawing
  // function, which has its own measurements. The two must be kept in step by hand: donut() draws
  // with a radius of 50, and its row says 104 × 100.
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

// drawPiece falls back silently on an unknown name, so a misspelt one has to be caught with this
// test beforehand.
bool knownShape(const QString& shape) { return shapes().count(shape) > 0; }

// Starts from the table's size, or 80 × 80 for an unknown shape, and then applies the variant. A
// variant without a rule here keeps the starting size.
QSizeF footprint(const QString& shape, const QString& variant) {
  const auto it = shapes().find(shape);
  QSizeF size = it == shapes().end() ? QSizeF(80, 80) : it->second.size;
  // Variants that change a shape's size.
  if (variant == "small") size *= 0.68;
  // Like the factor for small, this applies to every shape: a large steak goes from 200 × 136 to
  // 300 × 204. Both factors must come before the rules below, which assign a whole size and so
  // replace a scaled one.
  if (variant == "large") size *= 1.5;
  // From here on each rule tests a shape together with its variant and no pair occurs twice, so
  // the order among these rules does not matter.
  if (shape == "fillet" && variant == "tender") size = QSizeF(136, 56);
  // A large disk has just been scaled to 159 × 156; this replaces that with a size slightly over
  // the 236 pixels across that disk() draws with its radius of 118.
  if (shape == "disk" && variant == "large") size = QSizeF(240, 236);
  if (shape == "disk" && variant == "medium") size = QSizeF(160, 156);
  // A prefix test, so every variant that begins with "burrito" gets this size.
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

// The result is often invalid: only medallion and potato have a second colour in the table, and
// unknown shapes have none. Shapes such as disk and cookie take an invalid color2 to mean that
// there is no topping.
QColor defaultColor2(const QString& shape) {
  const auto it = shapes().find(shape);
  return it == shapes().end() ? QColor() : it->second.color2;
}

// Draws in the painter's current coordinates, so the caller moves and turns the painter first.
// save and restore take back the pen, brush and clip a shape leaves behind. Colours are passed on
// as they are, without asking defaultColor, so missing ones have to be filled in beforehand. How
// far rng advances depends on the shape, so changing one piece also alters the random details of
// pieces drawn later from the same rng.
void drawPiece(QPainter& p, const Piece& piece, Rng& rng) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const auto it = shapes().find(piece.shape);
  if (it == shapes().end()) {
    Piece plain = piece;
    food::patty(p, plain, rng);
  } else {
    it->second.draw(p, piece, rng);
  }
  p.restore();
}

}  // namespace art
