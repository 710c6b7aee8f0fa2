// Quantity rules for ingredient lines and step texts: scaling the leading amount of a line
// to the chosen servings, writing numbers as a cook reads them (whole numbers and vulgar
// fractions), converting Fahrenheit mentions to Celsius, and finding the durations in a
// step that become countdown timers. Pure functions over UTF-8 text; results never depend
// on the machine's locale, and only the ASCII digits 0-9 count as digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emberloom {

// The line with its leading quantity multiplied by `factor` (chosen servings divided by the
// recipe's base servings), or the line unchanged where there is nothing to scale: a factor of
// exactly 1, no leading quantity, a quantity that cannot be read ("1 1/2", "2 3"), a quantity of
// 0, a zero denominator, a digit run too long for 64 bits, or a factor that is negative or not
// a finite number. The spacing between the amount and the rest becomes one space.
// A line that begins with a range ("2-3 cloves", "2–3 tbsp") has both ends scaled and keeps
// its dash.
std::string scaleText(std::string_view line, double factor);

// A non-negative amount as a kitchen quantity: "3", "½", "1 ¼"; a fraction of a unit too
// small to show (below 0.04) gives the empty text, while 0 gives "0". An amount that is
// negative or not a finite number gives "0".
std::string formatNumber(double value);

// The text with every Fahrenheit temperature ("400°F", "350 F", "450F") replaced by the
// rounded Celsius value followed by "°C"; everything else stays as written.
std::string toCelsius(std::string_view text);

// A duration found in a step.
struct StepTimer {
  std::string label;  // the duration as written in the step, e.g. "10–12 minutes"
  int seconds = 0;    // always at least 30

  // Whole minutes for the timer dialog: seconds / 60, halves rounded up.
  int minutes() const;

  bool operator==(const StepTimer&) const = default;
};

// The timers of one step, in the order they appear. A range ("10–12 minutes") gives its
// midpoint, rounded up on a half; durations under 30 seconds are left out. The unit may be
// written in English, German, Spanish, French or Italian ("10 Minuten", "2 horas", "1 heure",
// "30 secondi").
std::vector<StepTimer> extractTimers(std::string_view text);

}  // namespace emberloom
