/*
 * Converts packed colours to linear light, XYZ and L* and back, and reads and writes hex text.
 * Linear channels and Y run from 0 to 100, while packed channels are 8-bit, so each trip back to a
 * packed colour rounds and clamps. The two matrices are inverses of each other, as are the pairs
 * linearized and delinearized, and labF and labInverseF.
 */
#include "core/color/color_space.h"

#include <algorithm>
#include <cmath>

namespace emberloom {
namespace color {
namespace {

// Linear sRGB to XYZ for the D65 white: the luminance row is the Rec. 709 one, and each row
// sums to the white point, so that (100, 100, 100) is exactly D65.
constexpr Matrix kSrgbToXyz{
    Vec3{0.41233895, 0.35762064, 0.18051042},
    Vec3{0.2126, 0.7152, 0.0722},
    Vec3{0.01932141, 0.11916382, 0.95034478},
};

// CIE L* constants: ε = 216/24389 and κ = 24389/27.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

// Inverted from kSrgbToXyz on first use, so a change to that matrix carries over to both
// directions.
const Matrix& xyzToSrgb() {
  static const Matrix m = inverse(kSrgbToXyz);
  return m;
}

// The cube root and the straight line meet at kEpsilon, where both give 6/29, so the curve has no
// jump.
double labF(double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0; }

double labInverseF(double ft) {
  const double cube = ft * ft * ft;
  // Tests the cube, not ft, because kEpsilon is a bound on the value before labF was applied.
  return cube > kEpsilon ? cube : (116.0 * ft - 16.0) / kKappa;
}

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

}  // namespace

Argb withOpacity(Argb argb, double opacity) {
  if (!(opacity >= 0.0)) opacity = 0.0;  // also catches NaN
  opacity = std::min(opacity, 1.0);
  // Replaces the alpha the colour had, without multiplying the two: opacity 0.5 gives 127.5, which
  // rounds to 128.
  const auto alpha = static_cast<Argb>(std::lround(opacity * 255.0));
  return (alpha << 24) | (argb & 0x00FFFFFFu);
}

double linearized(int channel) {
  const double normalized = channel / 255.0;
  // Channels 0 to 10 fall on the straight part near black, and 11 upwards on the power curve; 255
  // gives 100.
  if (normalized <= 0.040449936) return normalized / 12.92 * 100.0;
  return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double linear) {
  const double normalized = linear / 100.0;
  const double encoded = normalized <= 0.0031308
                             ? normalized * 12.92
                             : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
  const double scaled = std::round(encoded * 255.0);
  // Out-of-gamut channels are clamped here, below 0 to 0 and above 100 to 255. Testing before the
  // cast keeps huge values from overflowing int.
  if (!(scaled > 0.0)) return 0;  // also catches NaN
  return scaled >= 255.0 ? 255 : static_cast<int>(scaled);
}

Argb argbFromLinearRgb(const Vec3& linear) {
  return argbFromRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

Vec3 linearRgbFromArgb(Argb argb) {
  return {linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
}

Vec3 multiply(const Matrix& m, const Vec3& v) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
          m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Matrix inverse(const Matrix& m) {
  const double a = m[0][0], b = m[0][1], c = m[0][2];
  const double d = m[1][0], e = m[1][1], f = m[1][2];
  const double g = m[2][0], h = m[2][1], i = m[2][2];
  // The matrix must have a determinant other than zero, since every entry of the adjugate below is
  // divided by it.
  const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  return {Vec3{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
          Vec3{(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
          Vec3{(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}};
}

Vec3 xyzFromLinearRgb(const Vec3& linear) { return multiply(kSrgbToXyz, linear); }

Vec3 linearRgbFromXyz(const Vec3& xyz) { return multiply(xyzToSrgb(), xyz); }

double lstarFromY(double y) { return 116.0 * labF(y / 100.0) - 16.0; }

// L* 50 gives ft = 66/116 and a cube of about 0.184, so Y is about 18.4.
double yFromLstar(double lstar) { return 100.0 * labInverseF((lstar + 16.0) / 116.0); }

// Only Y, the second XYZ component, matters for lightness.
double lstarFromArgb(Argb argb) { return lstarFromY(xyzFromLinearRgb(linearRgbFromArgb(argb))[1]); }

Argb argbFromLstar(double lstar) {
  // Equal channels have a Y equal to their linear level, because the luminance row sums to 1. The
  // grey is rounded to 8 bits, so reading its L* back gives a close value, not always the same
  // one.
  const int grey = delinearized(yFromLstar(lstar));
  return argbFromRgb(grey, grey, grey);
}

}  // namespace color

std::string hexColor(Argb argb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  // Starts at bit 20, the top digit of red, so alpha is left out: 0x80FF8000 becomes "#FF8000".
  for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[(argb >> shift) & 0xF];
  return text;
}

std::optional<Argb> colorFromHex(std::string_view text) {
  // Only "#" with six digits passes; short forms and forms with alpha give none.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  Argb rgb = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const int digit = color::hexDigit(text[i]);
    if (digit < 0) return std::nullopt;
    rgb = (rgb << 4) | static_cast<Argb>(digit);
  }
  // The text carries no alpha, so the colour is made opaque: "#ff8000" gives 0xFFFF8000.
  return 0xFF000000u | rgb;
}

}  // namespace emberloom
