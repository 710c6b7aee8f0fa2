/*
 * Converts colours between linear sRGB and CAM16 hue, chroma and lightness.
 * ViewingConditions::make works out the constants that depend on the surroundings once, and both
 * directions read them. The forward path goes through XYZ, cone responses, adaptation and
 * compression to the appearance values; linearRgbFromCam16 undoes those steps in reverse order.
 * Both directions must use the same conditions for a colour to survive the round trip.
 */
#include "core/color/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace emberloom::color {
namespace {

// XYZ to the CAM16 cone space (Li et al., 2017).
constexpr Matrix kXyzToCam16Rgb{
    Vec3{0.401288, 0.650173, -0.051461},
    Vec3{-0.250268, 1.204414, 0.045854},
    Vec3{-0.002079, 0.048952, 0.953127},
};

// Derived from the forward matrix, so the two directions cannot drift apart; computed on first use
// and then kept.
const Matrix& cam16RgbToXyz() {
  static const Matrix m = inverse(kXyzToCam16Rgb);
  return m;
}

double lerp(double from, double to, double amount) { return (1.0 - amount) * from + amount * to; }

// The post-adaptation compression of one cone response (signed).
double compress(double adapted, double fl) {
  // The power needs a base that is not negative, so the magnitude is compressed and the sign put
  // back after. The result approaches 400 without passing it.
  const double factor = std::pow(fl * std::abs(adapted) / 100.0, 0.42);
  return std::copysign(400.0 * factor / (factor + 27.13), adapted);
}

// The eccentricity factor e_t of a hue.
double eccentricity(double hueRadians) { return 0.25 * (std::cos(hueRadians + 2.0) + 3.8); }

// Degrees per radian: multiplying turns radians into degrees, dividing goes the other way.
constexpr double kDegrees = 180.0 / std::numbers::pi;

}  // namespace

ViewingConditions ViewingConditions::make(const Vec3& whitePoint, double adaptingLuminance,
                                          double backgroundLstar, double surround,
                                          bool discountingIlluminant) {
  ViewingConditions vc;
  const Vec3 rgbW = multiply(kXyzToCam16Rgb, whitePoint);
  // Surround factor F: 0.8 (dark) to 1.0 (average); c and Nc follow it.
  const double f = 0.8 + surround / 10.0;
  // Two straight pieces that meet at f = 0.9 with c = 0.59. The standard surround of 2 gives f =
  // 1.0 and c = 0.69.
  vc.c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
  vc.nc = f;
  double d = discountingIlluminant
                 ? 1.0
                 : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
  d = std::clamp(d, 0.0, 1.0);
  // With d = 1 the gain brings the white's cone response to 100, a complete adaptation; with d = 0
  // the gain is 1 and nothing changes.
  for (int i = 0; i < 3; ++i) vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;

  const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
  const double k4 = k * k * k * k;
  const double k4F = 1.0 - k4;
  vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
  vc.fLRoot = std::pow(vc.fl, 0.25);

  vc.n = yFromLstar(backgroundLstar) / whitePoint[1];
  vc.z = 1.48 + std::sqrt(vc.n);
  vc.nbb = 0.725 / std::pow(vc.n, 0.2);
  vc.ncb = vc.nbb;

  Vec3 rgbA{};
  for (int i = 0; i < 3; ++i) rgbA[i] = compress(vc.rgbD[i] * rgbW[i], vc.fl);
  // Needs rgbD, fl and nbb, so it comes last. It weights the cones as cam16FromLinearRgb does,
  // which makes the white itself come out at J = 100.
  vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
  return vc;
}

const ViewingConditions& ViewingConditions::standard() {
  // Y(50) is about 18.4, which makes the adapting luminance about 11.7.
  static const ViewingConditions vc =
      make(kWhitePointD65, 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
  return vc;
}

Cam16 cam16FromLinearRgb(const Vec3& linear, const ViewingConditions& vc) {
  const Vec3 cone = multiply(kXyzToCam16Rgb, xyzFromLinearRgb(linear));
  Vec3 rgbA{};
  for (int i = 0; i < 3; ++i) rgbA[i] = compress(vc.rgbD[i] * cone[i], vc.fl);

  // Opponent dimensions: red–green a and yellow–blue b.
  const double a = (11.0 * rgbA[0] - 12.0 * rgbA[1] + rgbA[2]) / 11.0;
  const double b = (rgbA[0] + rgbA[1] - 2.0 * rgbA[2]) / 9.0;
  // Together with the constant 0.305 this is the divisor of t below, which therefore stays above
  // zero for black, where all responses are 0.
  const double u = (20.0 * rgbA[0] + 20.0 * rgbA[1] + 21.0 * rgbA[2]) / 20.0;
  const double achromatic = (40.0 * rgbA[0] + 20.0 * rgbA[1] + rgbA[2]) / 20.0 * vc.nbb;

  double hue = std::atan2(b, a) * kDegrees;
  if (hue < 0.0) hue += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360, which has to wrap to 0 to keep the
  // hue below 360.
  if (hue >= 360.0) hue -= 360.0;

  Cam16 cam;
  cam.hue = hue;
  cam.j = 100.0 * std::pow(achromatic / vc.aw, vc.c * vc.z);
  const double t = 50000.0 / 13.0 * eccentricity(hue / kDegrees) * vc.nc * vc.ncb *
                   std::hypot(a, b) / (u + 0.305);
  const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  cam.chroma = alpha * std::sqrt(cam.j / 100.0);
  return cam;
}

Cam16 cam16FromArgb(Argb argb, const ViewingConditions& vc) {
  return cam16FromLinearRgb(linearRgbFromArgb(argb), vc);
}

Vec3 linearRgbFromCam16(double j, double chroma, double hueDegrees, const ViewingConditions& vc) {
  // Black would divide by zero here, and without chroma there is nothing to scale; both give alpha
  // 0, which leaves a and b at 0.
  const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
  const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
  const double hueRadians = hueDegrees / kDegrees;
  // Solves the formula for J in cam16FromLinearRgb for the achromatic response; J = 100 gives back
  // vc.aw.
  const double achromatic = vc.aw * std::pow(j / 100.0, 1.0 / (vc.c * vc.z));
  const double p1 = eccentricity(hueRadians) * (50000.0 / 13.0) * vc.nc * vc.ncb;
  const double p2 = achromatic / vc.nbb;
  const double hSin = std::sin(hueRadians);
  const double hCos = std::cos(hueRadians);
  // The forward t depends on a and b both directly and through u. With the hue fixed, a and b are
  // one length times cosine and sine, so t can be solved for that length, gamma.
  const double gamma =
      23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
  const double a = gamma * hCos;
  const double b = gamma * hSin;
  // Inverts the three sums that gave p2, a and b. With a and b at 0 the responses are equal, each
  // 460/1403 of p2.
  const Vec3 rgbA{(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                  (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                  (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
  Vec3 cone{};
  for (int i = 0; i < 3; ++i) {
    // Solves compress for its factor. Beyond 400 the quotient turns negative, and max keeps pow
    // from returning NaN.
    const double magnitude = std::max(0.0, 27.13 * std::abs(rgbA[i]) / (400.0 - std::abs(rgbA[i])));
    // The sign is restored before the adaptation gain is divided out, the reverse of the forward
    // order.
    cone[i] = std::copysign(100.0 / vc.fl * std::pow(magnitude, 1.0 / 0.42), rgbA[i]) / vc.rgbD[i];
  }
  return linearRgbFromXyz(multiply(cam16RgbToXyz(), cone));
}

}  // namespace emberloom::color
