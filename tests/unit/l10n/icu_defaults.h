// A test's own ICU default locale and time zone, put back when the test ends.
#pragma once

#include <memory>

#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace emberloom {

// Sets ICU's default locale (and optionally its default time zone) for one test and puts the
// previous ones back, so a rule that wrongly follows the user's locale or zone shows up.
class IcuDefaults {
 public:
  explicit IcuDefaults(const char* locale, const char* zone = nullptr)
      : locale_(icu::Locale::getDefault()), zone_(icu::TimeZone::createDefault()) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(locale), status);
    if (zone) icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
  }
  ~IcuDefaults() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(locale_, status);
    icu::TimeZone::adoptDefault(zone_.release());
  }

 private:
  icu::Locale locale_;
  std::unique_ptr<icu::TimeZone> zone_;
};

}  // namespace emberloom
