/*
 * Paints two pictures in fixed pixel coordinates, back to front, so the order of the calls decides
 * what covers what. The icon is drawn at 512 × 512 and then resampled; the welcome picture reuses
 * it at 300 pixels, after placing its dishes and fading them out towards the top. Dishes are
 * looked up by recipe slug, and a slug without a description adds a warning and leaves its place
 * empty.
 */
#include "branding.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "art_kit.h"
#include "scene.h"

namespace art {

namespace {

const QColor kEmber(0xE8, 0x72, 0x0C);

// The tip sits exactly h above base and 0.06 w to its right, while the sides bulge to a little
// under half of w. The first curve climbs the left side to a shoulder at 78 % of h, the second
// dips before rising to the tip, which makes the flick, and the third comes down the right side.
QPainterPath flamePath(QPointF base, double w, double h) {
  // A teardrop flame with a flick to one side, its base at `base`.
  QPainterPath f;
  f.moveTo(base.x(), base.y());
  f.cubicTo(base.x() - w * 0.62, base.y() - h * 0.02, base.x() - w * 0.55, base.y() - h * 0.55, base.x() - w * 0.12,
            base.y() - h * 0.78);
  f.cubicTo(base.x() - w * 0.05, base.y() - h * 0.58, base.x() + w * 0.08, base.y() - h * 0.6, base.x() + w * 0.06,
            base.y() - h);
  f.cubicTo(base.x() + w * 0.5, base.y() - h * 0.7, base.x() + w * 0.62, base.y() - h * 0.2, base.x(), base.y());
  f.closeSubpath();
  return f;
}

}  // namespace

QImage renderAppIcon(int size) {
  QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Tile.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(16, 16, 480, 480), 112, 112);
    QLinearGradient bg(16, 16, 496, 496);
    bg.setColorAt(0, QColor(0x4A, 0x32, 0x26));
    bg.setColorAt(1, QColor(0x1E, 0x14, 0x10));
    p.fillPath(tile, bg);
    QRadialGradient glow(QPointF(256, 300), 230);
    glow.setColorAt(0, withAlpha(kEmber, 110));
    glow.setColorAt(1, withAlpha(kEmber, 0));
    p.fillPath(tile, glow);
    // A warm rim keeps the tile's edge visible on dark title bars.
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x3C), 8));
    p.setBrush(Qt::NoBrush);
    // The 8 pixel stroke is centred on its rectangle, so the inset of 4 puts its outer edge at 20
    // − 4 = 16, flush with the tile; the radius drops from 112 to 108 to match.
    p.drawRoundedRect(QRectF(20, 20, 472, 472), 108, 108);
    p.setPen(Qt::NoPen);

    // The flame, rising out of the basket.
    const QPainterPath outer = flamePath(QPointF(256, 300), 230, 250);
    QLinearGradient fg(256, 60, 256, 300);
    fg.setColorAt(0, QColor(0xFF, 0x9A, 0x2E));
    fg.setColorAt(1, kEmber);
    p.fillPath(outer, fg);
    const QPainterPath inner = flamePath(QPointF(256, 300), 120, 150);
    QLinearGradient ig(256, 150, 256, 300);
    ig.setColorAt(0, QColor(0xFF, 0xD5, 0x4A));
    ig.setColorAt(1, QColor(0xFF, 0xB0, 0x2A));
    p.fillPath(inner, ig);

    // The basket: a rounded bowl with a grid of holes and a handle to the right.
    QPainterPath basket;
    basket.moveTo(112, 268);
    basket.lineTo(400, 268);
    basket.lineTo(384, 388);
    basket.quadTo(380, 420, 348, 420);
    basket.lineTo(164, 420);
    basket.quadTo(132, 420, 128, 388);
    basket.closeSubpath();
    QPainterPath handle;
    handle.addRoundedRect(QRectF(392, 282, 84, 34), 17, 17);
    QLinearGradient bk(0, 268, 0, 420);
    bk.setColorAt(0, QColor(0xFF, 0xF6, 0xEA));
    bk.setColorAt(1, QColor(0xEA, 0xDC, 0xCB));
    // Handle and basket go over the flame, whose base at y = 300 lies below the rim, so the fire
    // seems to come from inside.
    p.fillPath(handle, bk);
    p.fillPath(basket, bk);
    // Rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRoundedRect(QRectF(100, 254, 312, 30), 15, 15);
    // Holes.
    p.setBrush(QColor(0x3A, 0x26, 0x1C));
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 6; ++col) {
        // Odd rows shift by 17, about half the pitch of 35, to stagger the holes. Row 1 runs from
        // 184 to 359, past its limit of 354, so the test below drops its last hole; rows 0 and 2
        // end at 343 and 341 and keep all six.
        const double x = 168 + col * 35 + (row % 2) * 17 - row * 1.0;
        const double y = 318 + row * 32;
        if (x > 360 - row * 6) continue;
        p.drawEllipse(QPointF(x, y), 9.5, 9.5);
      }
    }
  }
  return size == 512 ? image : image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage renderWelcome(const nlohmann::json& descriptions, QStringList& warnings) {
  const int W = 1600, H = 1200;
  QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  // A few dishes in an arc along the bottom, from the descriptions of the named recipes.
  static const char* const kDishes[] = {"crispy-buttermilk-chicken-thighs", "teriyaki-salmon-fillets",
                                        "classic-crispy-french-fries", "vanilla-glazed-yeast-donuts",
                                        "charred-broccoli-with-chili-crisp"};
  struct Spot {
    double x, y, size;
  };
  const Spot spots[] = {{250, 900, 420}, {560, 970, 400}, {1040, 970, 400}, {1350, 900, 420}, {800, 1010, 330}};
  for (int i = 0; i < 5; ++i) {
    // Dish i belongs to spot i, so a missing description leaves a gap instead of moving the others
    // up.
    const auto it = descriptions.find(kDishes[i]);
    if (it == descriptions.end()) {
      warnings << QString("welcome: no description for %1").arg(kDishes[i]);
      continue;
    }
    const QImage dish = renderPlatedDish(*it, QString::fromLatin1(kDishes[i]), static_cast<int>(spots[i].size), warnings);
    p.drawImage(QPointF(spots[i].x - spots[i].size / 2, spots[i].y - spots[i].size / 2), dish);
  }
  // Soft fade so the dishes sit under the title rather than compete with it.
  QLinearGradient fade(0, 620, 0, 760);
  fade.setColorAt(0, QColor(255, 255, 255, 255));
  fade.setColorAt(1, QColor(255, 255, 255, 0));
  // Above y = 620 the gradient holds its first colour, so this paints solid white there; the icon
  // and name must be drawn after it.
  p.fillRect(QRectF(0, 0, W, 760), fade);

  // Icon and name.
  const QImage icon = renderAppIcon(300);
  p.drawImage(QPointF(W / 2.0 - 150, 150), icon);
  QFont font("DejaVu Sans");
  font.setPixelSize(124);
  font.setWeight(QFont::Bold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, -2);
  QPainterPath word;
  const QFontMetricsF fm(font);
  const QString name = QStringLiteral("Emberloom");
  // addText takes the left end of the baseline, so half the advance, letter spacing included,
  // comes off the centre.
  word.addText(QPointF(W / 2.0 - fm.horizontalAdvance(name) / 2, 600), font, name);
  QLinearGradient tg(0, 500, 0, 610);
  tg.setColorAt(0, QColor(0x3A, 0x26, 0x1C));
  tg.setColorAt(1, QColor(0x5A, 0x36, 0x20));
  p.fillPath(word, tg);
  // An ember dot under the name.
  p.setPen(Qt::NoPen);
  p.setBrush(kEmber);
  p.drawRoundedRect(QRectF(W / 2.0 - 60, 640, 120, 10), 5, 5);
  return image;
}

}  // namespace art
