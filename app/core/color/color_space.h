// sRGB, CIE XYZ and CIE L*: the colour-space plumbing beneath the program's colour scheme.
// Linear RGB and XYZ are on a 0..100 scale (Y = 100 is the display's white).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace emberloom {

// An opaque or translucent colour as 0xAARRGGBB.
using Argb = std::uint32_t;

namespace color {

using Vec3 = std::array<double, 3>;
using Matrix = std::array<Vec3, 3>;

// m × v, each row summed left to right.
Vec3 multiply(const Matrix& m, const Vec3& v);
// The inverse of a 3 × 3 matrix by cofactors.
Matrix inverse(const Matrix& m);

constexpr int alphaOf(Argb argb) { return static_cast<int>((argb >> 24) & 0xFF); }
constexpr int redOf(Argb argb) { return static_cast<int>((argb >> 16) & 0xFF); }
constexpr int greenOf(Argb argb) { return static_cast<int>((argb >> 8) & 0xFF); }
constexpr int blueOf(Argb argb) { return static_cast<int>(argb & 0xFF); }
constexpr Argb argbFromRgb(int red, int green, int blue) {
  return 0xFF000000u | (static_cast<Argb>(red & 0xFF) << 16) |
         (static_cast<Argb>(green & 0xFF) << 8) | static_cast<Argb>(blue & 0xFF);
}
// The same colour with its alpha replaced by round(opacity * 255); opacity is clamped to 0..1.
Argb withOpacity(Argb argb, double opacity);

// The sRGB transfer curve: an 8-bit channel to linear light (0..100), and back (rounded,
// clamped to 0..255).
double linearized(int channel);
int delinearized(double linear);
Argb argbFromLinearRgb(const Vec3& linear);
Vec3 linearRgbFromArgb(Argb argb);

// Linear sRGB (D65) to CIE XYZ and back, both on the 0..100 scale.
Vec3 xyzFromLinearRgb(const Vec3& linear);
Vec3 linearRgbFromXyz(const Vec3& xyz);

// CIE lightness L* (0..100) from relative luminance Y (0..100), and back.
double lstarFromY(double y);
double yFromLstar(double lstar);
// The lightness of a colour, and the neutral grey of a lightness.
double lstarFromArgb(Argb argb);
Argb argbFromLstar(double lstar);

// The D65 white of the sRGB display, in XYZ.
constexpr Vec3 kWhitePointD65{95.047, 100.0, 108.883};

}  // namespace color

// "#RRGGBB" in upper case; the alpha is left out.
std::string hexColor(Argb argb);
// "#RRGGBB" (either case) to an opaque colour; anything else gives nothing, never throws.
std::optional<Argb> colorFromHex(std::string_view text);

}  // namespace emberloom
