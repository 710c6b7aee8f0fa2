/*
 * Supplies the pieces for pictures drawn by code with Qt: colour arithmetic, soft outlines, shaded
 * brushes, surface textures and blurred shadows. Variation comes from the Rng that the caller
 * passes in, so adding or removing a draw changes what later calls on the same generator receive.
 * The texture functions intersect their area with the clip the caller already set, and save and
 * restore the painter so that neither clip nor pen leaks out. paintWithShadow draws an object on a
 * layer of its own, from which softShadow derives the shadows laid beneath it.
 */
#include "art_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

// Mixes in whole UTF-16 units rather than bytes, so text beyond ASCII hashes differently from
// FNV-1a over UTF-8. Unsigned overflow wraps as the hash needs, and empty text gives the starting
// value. No per-process seed enters, so a text has the same number on every run.
std::uint32_t hashText(const QString& text) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const QChar ch : text) {
    h ^= ch.unicode();
    h *= 16777619u;
  }
  return h;
}

// Alpha is blended like the other channels, and t outside 0 to 1 gives one of the two end colours.
QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// White and black take the alpha of c, so blending leaves the opacity alone. A channel of 200
// becomes 211 at 0.2 (200 + 55 × 0.2) and 160 at -0.2.
QColor shade(const QColor& c, double amount) {
  if (amount >= 0) return mix(c, QColor(255, 255, 255, c.alpha()), amount);
  return mix(c, QColor(0, 0, 0, c.alpha()), -amount);
}

QColor withAlpha(const QColor& c, int alpha) {
  QColor out = c;
  out.setAlpha(std::clamp(alpha, 0, 255));
  return out;
}

// A single draw moves all channels together, towards white or black.
QColor jitter(const QColor& c, Rng& rng, double amount) { return shade(c, rng.uniform(-amount, amount)); }

QColor parseColor(const QString& text, const QColor& fallback) {
  if (text.isEmpty()) return fallback;
  const QColor c = QColor::fromString(text);
  return c.isValid() ? c : fallback;
}

// Draws a closed Catmull-Rom curve as cubic Béziers, so it passes through each point without a
// corner. Each handle is a sixth of the chord between the point's two neighbours. Fewer than three
// points give an empty path.
QPainterPath smoothClosed(const std::vector<QPointF>& pts) {
  QPainterPath path;
  const std::size_t n = pts.size();
  if (n < 3) return path;
  path.moveTo(pts[0]);
  for (std::size_t i = 0; i < n; ++i) {
    // The index is unsigned, so n is added before 1 is taken off: with five points, i = 0 gives 4,
    // the last one.
    const QPointF& p0 = pts[(i + n - 1) % n];
    const QPointF& p1 = pts[i];
    const QPointF& p2 = pts[(i + 1) % n];
    const QPointF& p3 = pts[(i + 2) % n];
    const QPointF c1 = p1 + (p2 - p0) / 6.0;
    const QPointF c2 = p2 - (p3 - p1) / 6.0;
    path.cubicTo(c1, c2, p2);
  }
  path.closeSubpath();
  return path;
}

// One factor scales both axes, so a point moves only along its ray from the centre: a wobble of
// 0.1 puts it at 90 to 110 % of the ellipse. Keep wobble below 1, or a point can cross the centre.
QPainterPath blob(QPointF centre, double rx, double ry, Rng& rng, double wobble, int points) {
  std::vector<QPointF> pts;
  const double phase = rng.uniform(0, 2 * M_PI);
  for (int i = 0; i < points; ++i) {
    const double a = phase + 2 * M_PI * i / points;
    const double k = 1.0 + rng.uniform(-wobble, wobble);
    pts.emplace_back(centre.x() + std::cos(a) * rx * k, centre.y() + std::sin(a) * ry * k);
  }
  return smoothClosed(pts);
}

QPainterPath roundedRect(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// The light falls from the upper left, as y grows downwards. For a box of 100 by 100 at the origin
// the focus is (28, 24) and the radius 78; beyond it the darkest tone continues. The gradient lies
// in the coordinates of b, so paint with it in the same ones.
QBrush volumeBrush(const QRectF& b, const QColor& base, double strength) {
  const QPointF focus(b.center().x() - b.width() * 0.22, b.center().y() - b.height() * 0.26);
  QRadialGradient g(focus, std::max(b.width(), b.height()) * 0.78, focus);
  g.setColorAt(0.0, shade(base, 0.22 * strength));
  g.setColorAt(0.55, base);
  g.setColorAt(1.0, shade(base, -0.32 * strength));
  return QBrush(g);
}

// Here size is a fraction of the box's shorter side, and alpha runs from 0 to 1, as it is scaled
// to 255 below.
void highlight(QPainter& p, const QRectF& b, double alpha, double size) {
  const QPointF c(b.center().x() - b.width() * 0.2, b.center().y() - b.height() * 0.24);
  const double r = std::min(b.width(), b.height()) * size;
  QRadialGradient g(c, r);
  g.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(255 * alpha)));
  g.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r * 0.7);
  p.restore();
}

void crumbs(QPainter& p, const QPainterPath& area, const QColor& base, Rng& rng, double density, double grain) {
  const QRectF b = area.boundingRect();
  // At density 1 this is one crumb per 55 square units of the bounding box: 110 by 100 gives 200.
  // Crumbs that fall outside the area are clipped away, so fewer show.
  const int n = static_cast<int>(b.width() * b.height() / 55.0 * density);
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
    const double r = rng.uniform(1.2, 3.6) * grain;
    const double t = rng.uniform(-0.35, 0.3);
    p.setBrush(withAlpha(shade(base, t), rng.integer(120, 230)));
    p.drawEllipse(c, r, r * rng.uniform(0.6, 1.0));
  }
  p.restore();
}

// The count covers the whole bounding box. In an ellipse about 79 of 100 centres land inside, and
// the rest are clipped.
void speckles(QPainter& p, const QPainterPath& area, const QColor& color, Rng& rng, int count, double minSize,
              double maxSize) {
  const QRectF b = area.boundingRect();
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
    const double r = rng.uniform(minSize, maxSize);
    p.setBrush(jitter(color, rng, 0.12));
    p.drawEllipse(c, r, r * rng.uniform(0.6, 1.0));
  }
  p.restore();
}

void charSpots(QPainter& p, const QPainterPath& area, Rng& rng, int count, double size, const QColor& color) {
  const QRectF b = area.boundingRect();
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
    const double r = rng.uniform(size * 0.4, size);
    QRadialGradient g(c, r);
    // Both stops share one colour and differ only in alpha, so a spot fades into what lies beneath
    // it.
    g.setColorAt(0, withAlpha(color, 200));
    g.setColorAt(1, withAlpha(color, 0));
    p.setBrush(g);
    p.drawEllipse(c, r, r * rng.uniform(0.5, 0.9));
  }
  p.restore();
}

void grillMarks(QPainter& p, const QPainterPath& area, double angle, double spacing, double width,
                const QColor& color) {
  const QRectF b = area.boundingRect();
  // No point of the box is further than half its diagonal from the centre, so lines of this reach
  // cover it at any angle. A box of 60 by 80 gives 100: with a spacing of 20, six lines from -50
  // to 50. The spacing must be above zero for the loop to end.
  const double reach = std::hypot(b.width(), b.height());
  p.save();
  // The clip is set before the painter is moved and turned, because the area is in the caller's
  // coordinates.
  p.setClipPath(area, Qt::IntersectClip);
  p.translate(b.center());
  p.rotate(angle);
  QPen pen(withAlpha(color, 190), width, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  for (double x = -reach / 2; x <= reach / 2; x += spacing) {
    p.drawLine(QPointF(x, -reach / 2), QPointF(x, reach / 2));
  }
  p.restore();
}

void glazeShine(QPainter& p, const QPainterPath& area, Rng& rng, int strokes, double alpha) {
  const QRectF b = area.boundingRect();
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  for (int i = 0; i < strokes; ++i) {
    const double x = b.left() + b.width() * rng.uniform(0.15, 0.55);
    const double y = b.top() + b.height() * rng.uniform(0.12, 0.45);
    const double len = b.width() * rng.uniform(0.15, 0.35);
    QPen pen(QColor(255, 255, 255, static_cast<int>(255 * alpha * rng.uniform(0.5, 1.0))),
             std::max(1.5, b.height() * rng.uniform(0.03, 0.07)), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    QPainterPath s;
    s.moveTo(x, y);
    // The control point lies above both ends, which bows the stroke upwards: for a length of 100
    // it is 18 above the start, and the end is 5 below it.
    s.quadTo(x + len * 0.5, y - len * 0.18, x + len, y + len * 0.05);
    p.drawPath(s);
  }
  p.restore();
}

void herbFlecks(QPainter& p, const QPainterPath& area, Rng& rng, int count, const QColor& color, double size) {
  const QRectF b = area.boundingRect();
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
    // Without its own save and restore, each fleck's shift and turn would add to those of the
    // flecks before it.
    p.save();
    p.translate(c);
    p.rotate(rng.uniform(0, 180));
    p.setBrush(jitter(color, rng, 0.2));
    const double s = size * rng.uniform(0.6, 1.3);
    p.drawRoundedRect(QRectF(-s, -s * 0.45, 2 * s, s * 0.9), s * 0.4, s * 0.4);
    p.restore();
  }
  p.restore();
}

void edgeDarken(QPainter& p, const QPainterPath& area, const QColor& color, double width) {
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  p.setBrush(Qt::NoBrush);
  // Strokes are centred on the outline and the clip keeps their inner halves, so the layers add up
  // towards the edge. With a width of 4, three overlap in the outer 2 units, two in the next 2 and
  // one in the last 2.
  for (int i = 3; i >= 1; --i) {
    p.setPen(QPen(withAlpha(color, 40), width * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(area);
  }
  p.restore();
}

// A smaller blurScale gives a softer shadow: at 0.05 a layer 400 wide shrinks to 20, then grows
// through 40 back to 400. The lower limit of 1 keeps a tiny layer from shrinking to nothing.
QImage softShadow(const QImage& layer, const ShadowStyle& style) {
  const int w = std::max(1, static_cast<int>(layer.width() * style.blurScale));
  const int h = std::max(1, static_cast<int>(layer.height() * style.blurScale));
  // Shrinking averages the outline away; enlarging again spreads it softly.
  QImage small = layer.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage tinted(small.size(), QImage::Format_ARGB32_Premultiplied);
  tinted.fill(Qt::transparent);
  {
    QPainter tp(&tinted);
    tp.drawImage(0, 0, small);
    // SourceIn keeps the alpha of the shape and replaces its colours, turning the object into a
    // silhouette in the shadow's colour. The block ends this painter before the image is read.
    tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tp.fillRect(tinted.rect(), style.color);
  }
  const QImage mid = tinted.scaled(w * 2, h * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return mid.scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The callback runs once, so the shadows match the object even when it draws random numbers. The
// layer has the target's size, so both share pixel coordinates.
void paintWithShadow(QImage& target, const std::function<void(QPainter&)>& paint,
                     const std::vector<ShadowStyle>& shadows) {
  QImage layer(target.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(lp);
  }
  QPainter tp(&target);
  tp.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const ShadowStyle& style : shadows) {
    tp.setOpacity(style.opacity);
    tp.drawImage(style.offset, softShadow(layer, style));
  }
  tp.setOpacity(1.0);
  tp.drawImage(0, 0, layer);
}

QImage coverCrop(const QImage& image, int width, int height) {
  // The larger ratio makes both sides reach the wanted size, and rounding up keeps them from
  // falling short. An image of 400 by 300 cropped to 200 by 200 is scaled to 267 by 200 and cut
  // from x = 33. The image must not be empty, as its sides are divisors.
  const double scale = std::max(static_cast<double>(width) / image.width(), static_cast<double>(height) / image.height());
  const QImage scaled = image.scaled(static_cast<int>(std::ceil(image.width() * scale)),
                                     static_cast<int>(std::ceil(image.height() * scale)), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
  return scaled.copy((scaled.width() - width) / 2, (scaled.height() - height) / 2, width, height);
}

}  // namespace art
