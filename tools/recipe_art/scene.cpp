/*
 * Turns a recipe's JSON description into a finished picture by painting layers from the table
 * upwards. compose first fixes where the plate, dip and wedges go, and the painters then read that
 * shared layout. renderRecipe paints the backdrop, the napkin and props, the plate, the food and
 * last the light, while renderPlatedDish paints just plate and food on a transparent ground.
 * Within the food the order is sauce, dishes, then toppings, and later paint covers earlier.
 * Random choices come from generators seeded with the slug, so their order matters too, and
 * problems in the description are added to warnings while drawing goes on.
 */
#include "scene.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "art_kit.h"
#include "food.h"
#include "scene_parts.h"

namespace art {

using namespace scene;

namespace {

// The layout worked out once by compose and only read afterwards. dipAt has a meaning only when
// hasDip is true.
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
  // The key is tested before it is read, because operator[] on a const json must not be given a
  // missing key. The same order is kept wherever d is read directly.
  c.hasDip = d.is_object() && d.contains("dip") && d["dip"].is_object();
  if (c.hasDip) {
    // The dip is placed from the original centre, before the plate makes room by moving left and
    // down and shrinking by 14. On a round plate it therefore ends up (198, -130) from the new
    // centre.
    c.dipAt = c.plate.centre + QPointF(176, -118);
    // These vessels push the dip further out than the others do.
    if (kind == "board" || kind == "slate" || kind == "tray" || kind == "basket") c.dipAt = c.plate.centre + QPointF(200, -120);
    c.plate.centre += QPointF(-22, 12);
    c.plate.radius -= 14;
  }
  // Measured from the centre after any shift, so the wedges move along with the plate.
  c.wedgeAt = c.plate.centre + QPointF(-150, 118);
  return c;
}

// The sauce under the food: a pool (with chunks when the description says so) or a smear.
void paintSauce(QPainter& p, const json& d, const Composition& comp, Rng& rng) {
  const QPointF centre = comp.plate.centre;
  // The caller must have checked that "sauce" exists and is an object.
  const json& s = d["sauce"];
  const QString kind = text(s, "kind", "pool");
  const QColor color = colour(s, "color", QColor(180, 40, 30));
  if (kind == "pool") {
    // Skillet and bowl use fixed pool sizes; elsewhere the pool covers 80% of the plate's radius,
    // so 200 gives 160.
    const double r = comp.plate.kind == "skillet" ? 196 : comp.plate.kind == "bowl" ? 186 : comp.plate.radius * 0.8;
    paintPool(p, comp.plate.kind == "skillet" || comp.plate.kind == "bowl" ? comp.plate.centre - QPointF(0, 0) : centre, r, color, rng);
    if (s.contains("chunks")) {
      QPainterPath area;
      // The chunk area is a tenth smaller than the pool: a skillet pool of 196 gives 176.4.
      area.addEllipse(centre, r * 0.9, r * 0.9);
      crumbs(p, area, color, rng, 0.35, 2.6);
    }
  }
  if (kind == "smear") {
    // The 46 pixel pen must not stay set, since the same painter goes on to draw the food.
    p.save();
    p.setPen(QPen(color, 46, Qt::SolidLine, Qt::RoundCap));
    QPainterPath sw;
    sw.moveTo(centre + QPointF(-150, 70));
    sw.quadTo(centre + QPointF(0, 120), centre + QPointF(150, 30));
    p.drawPath(sw);
    p.restore();
  }
}

// One of the extras, placed `at` a side of the plate (or in the middle).
Group readExtra(const json& e, QPointF centre, double r, QStringList& warnings, const QString& slug) {
  Group g = readGroup(e, warnings, slug);
  const QString at = text(e, "at", "left");
  // Offsets are shares of the plate radius, with y growing downwards. For r = 200, "left" is
  // (-124, 56) from the centre and the default radius is 84. An unknown word lands at the lower
  // left without a warning.
  if (at == "left") g.centre = centre + QPointF(-r * 0.62, r * 0.28);
  else if (at == "right") g.centre = centre + QPointF(r * 0.64, r * 0.2);
  else if (at == "top") g.centre = centre + QPointF(-r * 0.1, -r * 0.62);
  else if (at == "bottom") g.centre = centre + QPointF(r * 0.1, r * 0.62);
  else if (at == "under" || at == "center") g.centre = centre;
  else g.centre = centre + QPointF(-r * 0.5, r * 0.4);
  g.radius = number(e, "radius", r * 0.42);
  return g;
}

// The main dish, then extras around it.
void paintDishes(QPainter& p, const json& d, const Composition& comp, const QString& slug, Rng& rng,
                 QStringList& warnings) {
  const QPointF centre = comp.plate.centre;
  // The caller must have checked that "main" exists. The centre and radius are set here from the
  // plate.
  Group main = readGroup(d["main"], warnings, slug);
  main.centre = centre;
  main.radius = comp.plate.radius;
  // With extras the main dish moves up and right and shrinks to 86%, so 200 becomes 172. The
  // extras are still placed from the unshifted centre.
  if (d.contains("extras") && d["extras"].is_array() && !d["extras"].empty()) {
    main.centre += QPointF(16, -12);
    main.radius *= 0.86;
  }
  // Extras below the main dish are drawn first when they are side items (bread under meat).
  std::vector<Group> extras;
  if (d.contains("extras") && d["extras"].is_array()) {
    for (const json& e : d["extras"]) {
      const Group g = readExtra(e, centre, comp.plate.radius, warnings, slug);
      // Items marked "under" are painted at once, while the main dish is still to come; the others
      // wait in the list and are painted over it.
      if (text(e, "at", "left") == "under") paintGroup(p, g, rng);
      else extras.push_back(g);
    }
  }
  paintGroup(p, main, rng);
  for (const Group& g : extras) paintGroup(p, g, rng);
}

// What goes over the food: a drizzle, lemon wedges, garnish and the dipping bowl.
void paintToppings(QPainter& p, const json& d, const Composition& comp, const QString& slug, Rng& rng,
                   QStringList& warnings) {
  const QPointF centre = comp.plate.centre;
  if (d.contains("topsauce") && d["topsauce"].is_object()) {
    const json& s = d["topsauce"];
    // Width and height are multiples of the plate radius, so the default drizzle reaches a little
    // past it. A fractional number of passes is cut to a whole one.
    drizzle(p, centre, comp.plate.radius * number(s, "width", 1.3), comp.plate.radius * number(s, "height", 1.2),
            colour(s, "color", QColor(250, 248, 240)), number(s, "thickness", 4), rng, static_cast<int>(number(s, "passes", 7)));
  }
  // Any text under "lemon" gives two wedges; the value only selects the peel, and words other than
  // lime and orange mean lemon yellow.
  const QString wedge = text(d, "lemon");
  if (!wedge.isEmpty()) {
    const QColor peel = wedge == "lime" ? QColor(110, 170, 50) : wedge == "orange" ? QColor(244, 144, 30) : QColor(246, 206, 40);
    lemonWedge(p, comp.wedgeAt, -30, 44, peel);
    lemonWedge(p, comp.wedgeAt + QPointF(50, 32), 10, 40, peel);
  }
  for (const QString& gname : words(d, "garnish")) {
    if (!knownGarnish(gname)) {
      // An unknown garnish is reported with the slug and skipped, and the rest of the list is
      // still scattered.
      warnings << slug + ": unknown garnish " + gname;
      continue;
    }
    scatterGarnish(p, gname, centre + QPointF(10, -6), comp.plate.radius * 0.86, rng);
  }
  // The bowl is painted last, so garnish that falls there is covered by it.
  if (comp.hasDip) {
    const json& dip = d["dip"];
    dipBowl(p, comp.dipAt, comp.dipRadius, colour(dip, "color", QColor(240, 236, 220)), colour(dip, "topping"),
            colour(dip, "bowl", QColor(252, 250, 246)), rng);
  }
}

// Paints everything that sits on the plate into p: sauce pool, food, dip, garnish.
void paintFood(QPainter& p, const json& d, const Composition& comp, const QString& slug, Rng& rng, QStringList& warnings) {
  if (d.contains("sauce") && d["sauce"].is_object()) paintSauce(p, d, comp, rng);
  if (d.contains("main")) {
    paintDishes(p, d, comp, slug, rng, warnings);
  } else {
    // Sauce and toppings are still painted for a description without a main dish.
    warnings << slug + ": no main dish";
  }
  paintToppings(p, d, comp, slug, rng, warnings);
}

void finishingLight(QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Warm light from the upper left and a gentle vignette.
  QRadialGradient light(QPointF(220, 120), 640);
  light.setColorAt(0, QColor(255, 246, 230, 46));
  light.setColorAt(1, QColor(255, 246, 230, 0));
  p.fillRect(image.rect(), light);
  // Clear up to 0.6 * 560 = 336 pixels from the middle, then darker. The picture's corners are 500
  // away and get an alpha of about 51 of the full 70.
  QRadialGradient vignette(QPointF(400, 300), 560);
  vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(30, 10, 0, 70));
  p.fillRect(image.rect(), vignette);
}

}  // namespace

QImage renderRecipe(const json& d, const QString& slug, const QColor& categoryColor, QStringList& warnings) {
  // One generator serves the backdrop, napkin, props and food in turn. Taking one more number in
  // an early layer changes the later ones in every picture.
  Rng rng(hashText(slug));
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
  const QColor accent = colour(d, "accent", shade(categoryColor, -0.2));
  const QString backdrop = text(d, "backdrop", "linen");
  {
    // The block ends this painter before the next layer starts, as an image can have only one
    // active painter.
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
        // Only the first two names are looked at, and an unknown one still uses up its place.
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
  // The plate has its own generator, so numbers it takes do not shift those of the food.
  Rng plateRng(hashText(slug + "plate"));
  if (comp.plate.kind != "none") {
    paintWithShadow(image, [&](QPainter& p) { paintPlate(p, comp.plate, comp.plateColor, plateRng); },
                    {ShadowStyle{{10, 18}, 0.06, 0.42}, ShadowStyle{{3, 5}, 0.2, 0.3}});
  }
  paintWithShadow(image, [&](QPainter& p) { paintFood(p, d, comp, slug, rng, warnings); },
                  {ShadowStyle{{5, 9}, 0.1, 0.42}, ShadowStyle{{2, 3}, 0.3, 0.35}});
  // Must stay last, so that the light and vignette lie over all the layers and their shadows.
  finishingLight(image);
  return image;
}

QImage renderPlatedDish(const json& d, const QString& slug, int size, QStringList& warnings) {
  Rng rng(hashText(slug));
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and no backdrop covers them here.
  image.fill(Qt::transparent);
  // Only round vessels sit well side by side on the welcome picture.
  json plated = d;
  const QString kind = text(d, "plate", "round");
  // Other vessels, "none" included, become a round plate. Their plateColor is dropped with them,
  // so compose uses the default for round.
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
