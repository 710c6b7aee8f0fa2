#include "core/color/hct.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/color/cam16.h"

namespace emberloom::color {
namespace {

double normalizedDegrees(double degrees) {
  double result = std::fmod(degrees, 360.0);
  if (result < 0.0) result += 360.0;
  return result >= 360.0 ? 0.0 : result;
}

// Relative luminance of linear sRGB (the Y row of the sRGB matrix).
double luminance(const Vec3& linear) {
  return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double hueOf(const Vec3& linear) { return cam16FromLinearRgb(linear).hue; }

// The colour of hue h and chroma C whose luminance is y, found on the J axis. Y grows with J
// roughly as J², which gives the step. The search stops once Y is within 0.002 of the goal
// (or after five steps): that is the precision the published colour schemes are generated
// with, and a fully converged search would round a channel the other way for about one
// colour in two hundred. Nothing when a step leaves the display's gamut.
std::optional<Vec3> solveOnJ(double hue, double chroma, double y) {
  double j = std::sqrt(y) * 11.0;
  for (int step = 0; step < 5; ++step) {
    const Vec3 linear = linearRgbFromCam16(j, chroma, hue);
    if (linear[0] < 0.0 || linear[1] < 0.0 || linear[2] < 0.0) return std::nullopt;
    const double found = luminance(linear);
    if (!(found > 0.0)) return std::nullopt;
    if (step == 4 || std::abs(found - y) < 0.002) {
      if (linear[0] > 100.01 || linear[1] > 100.01 || linear[2] > 100.01) return std::nullopt;
      return linear;
    }
    j -= (found - y) * j / (2.0 * found);
  }
  return std::nullopt;
}

// The cross-section of the RGB cube (0..100 on each axis) at luminance y: a convex polygon
// around the grey of that luminance, its corners where the plane cuts the cube's edges.
std::vector<Vec3> crossSection(double y) {
  constexpr double kWeights[3] = {0.2126, 0.7152, 0.0722};
  std::vector<Vec3> corners;
  for (int free = 0; free < 3; ++free) {
    const int first = (free + 1) % 3;
    const int second = (free + 2) % 3;
    for (const double a : {0.0, 100.0}) {
      for (const double b : {0.0, 100.0}) {
        const double value = (y - kWeights[first] * a - kWeights[second] * b) / kWeights[free];
        if (value < 0.0 || value > 100.0) continue;
        Vec3 corner{};
        corner[free] = value;
        corner[first] = a;
        corner[second] = b;
        corners.push_back(corner);
      }
    }
  }
  return corners;
}

// The colour on the edge of the display's gamut with luminance y and the given hue: the most
// chroma the display can show there.
Vec3 gamutEdge(double hue, double y) {
  struct Corner {
    Vec3 linear;
    double hue;
  };
  std::vector<Corner> corners;
  for (const Vec3& linear : crossSection(y)) corners.push_back({linear, hueOf(linear)});
  if (corners.empty()) return {y, y, y};
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.hue < b.hue; });

  // Hue grows around the polygon; find the side whose ends enclose the asked hue.
  const std::size_t count = corners.size();
  std::size_t side = count - 1;  // the side that wraps past 360°
  for (std::size_t i = 0; i + 1 < count; ++i) {
    if (corners[i].hue <= hue && hue < corners[i + 1].hue) {
      side = i;
      break;
    }
  }
  const Corner& from = corners[side];
  const Corner& to = corners[(side + 1) % count];
  const double wanted = normalizedDegrees(hue - from.hue);

  auto pointAt = [&](double t) {
    return Vec3{from.linear[0] + (to.linear[0] - from.linear[0]) * t,
                from.linear[1] + (to.linear[1] - from.linear[1]) * t,
                from.linear[2] + (to.linear[2] - from.linear[2]) * t};
  };
  double low = 0.0;
  double high = 1.0;
  for (int step = 0; step < 60 && high - low > 1e-15; ++step) {
    const double mid = 0.5 * (low + high);
    if (normalizedDegrees(hueOf(pointAt(mid)) - from.hue) <= wanted) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return pointAt(0.5 * (low + high));
}

}  // namespace

Hct hctFromArgb(Argb argb) {
  const Cam16 cam = cam16FromArgb(argb);
  return {cam.hue, cam.chroma, lstarFromArgb(argb)};
}

Argb argbFromHct(double hue, double chroma, double tone) {
  if (!std::isfinite(hue)) hue = 0.0;
  if (!(chroma >= 0.0)) chroma = 0.0;  // negative or NaN
  if (!(tone >= 0.0)) tone = 0.0;
  tone = std::min(tone, 100.0);
  if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) return argbFromLstar(tone);
  hue = normalizedDegrees(hue);
  const double y = yFromLstar(tone);
  if (const auto linear = solveOnJ(hue, chroma, y)) return argbFromLinearRgb(*linear);
  return argbFromLinearRgb(gamutEdge(hue, y));
}

}  // namespace emberloom::color
