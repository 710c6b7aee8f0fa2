// One legal document shipped with the catalogue.
#pragma once

#include <string>

#include "core/json_fwd.h"

namespace emberloom {

struct LegalDoc {
  std::string title;
  std::string date;
  std::string body;
};

LegalDoc legalDocFromJson(const Json& record);

}  // namespace emberloom
