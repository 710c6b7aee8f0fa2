// Small painting helpers shared by the food shapes, the scenes and the branding pictures:
// a seeded random source, colour arithmetic, smooth organic outlines, soft shadows and the
// surface textures (crumbs, char, shine, herbs) that make drawn food look cooked.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace art {

// Deterministic randomness: the same slug always draws the same picture.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : engine_(seed) {}
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine_); }
  int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }
  std::uint32_t next() { return engine_(); }

 private:
  std::mt19937 engine_;
};

std::uint32_t hashText(const QString& text);

// Colour arithmetic.
QColor mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a
QColor shade(const QColor& c, double amount);            // < 0 darker, > 0 lighter (−1..1)
QColor withAlpha(const QColor& c, int alpha);
QColor jitter(const QColor& c, Rng& rng, double amount);
QColor parseColor(const QString& text, const QColor& fallback);

// A closed, smooth outline through points (Catmull-Rom turned into cubic curves).
QPainterPath smoothClosed(const std::vector<QPointF>& points);
// An ellipse whose radius wobbles a little: the outline of most cooked pieces.
QPainterPath blob(QPointF centre, double rx, double ry, Rng& rng, double wobble = 0.08, int points = 14);
QPainterPath roundedRect(const QRectF& r, double radius);

// The light comes from the upper left of the picture. A brush that gives a shape volume:
// lighter towards the light, darker at the far edge.
QBrush volumeBrush(const QRectF& bounds, const QColor& base, double strength = 1.0);
// A soft white highlight near the lit edge of a shape.
void highlight(QPainter& p, const QRectF& bounds, double alpha = 0.35, double size = 0.45);

// Textures painted inside a path (the painter clips to it).
void crumbs(QPainter& p, const QPainterPath& area, const QColor& base, Rng& rng, double density = 1.0,
            double grain = 1.0);
void speckles(QPainter& p, const QPainterPath& area, const QColor& color, Rng& rng, int count, double minSize,
              double maxSize);
void charSpots(QPainter& p, const QPainterPath& area, Rng& rng, int count, double size, const QColor& color);
void grillMarks(QPainter& p, const QPainterPath& area, double angleDegrees, double spacing, double width,
                const QColor& color);
void glazeShine(QPainter& p, const QPainterPath& area, Rng& rng, int strokes = 3, double alpha = 0.55);
void herbFlecks(QPainter& p, const QPainterPath& area, Rng& rng, int count, const QColor& color, double size = 4.0);
void edgeDarken(QPainter& p, const QPainterPath& area, const QColor& color, double width);

// Paints into a transparent layer the size of target, then lays it onto target over a
// soft shadow taken from the layer's own outline.
struct ShadowStyle {
  QPointF offset{6, 10};
  double blurScale = 0.12;  // the shadow is drawn at this fraction of the size, then enlarged
  double opacity = 0.35;
  QColor color{40, 22, 10};
};
void paintWithShadow(QImage& target, const std::function<void(QPainter&)>& paint,
                     const std::vector<ShadowStyle>& shadows);

// A softened copy of an image's alpha, tinted: used for shadows.
QImage softShadow(const QImage& layer, const ShadowStyle& style);

// Cover-crops an image into a box of the given size (as the program's cards do).
QImage coverCrop(const QImage& image, int width, int height);

}  // namespace art
