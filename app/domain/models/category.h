// A recipe category of the catalogue, with its colours as 0xAARRGGBB values.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/json_fwd.h"

namespace emberloom {

struct RecipeCategory {
  std::string id;
  int order = 0;
  std::string emoji = "\U0001F37D\uFE0F";
  std::uint32_t color = 0xFFE8720C;
  std::uint32_t colorDark = 0xFF92400E;
  int count = 0;

  using Map = std::map<std::string, RecipeCategory>;
  // The categories of the most recently built catalogue, by id. Views that hold only a
  // recipe find its category here. The map is replaced whole, never changed in place, so a
  // reader keeps a consistent snapshot while a new catalogue is built on another thread.
  static std::shared_ptr<const Map> byId();
  static std::optional<RecipeCategory> find(const std::string& id);
  static void replaceById(std::shared_ptr<const Map> categories);
};

RecipeCategory categoryFromJson(const Json& record);

// "#RRGGBB" or "#AARRGGBB" as 0xAARRGGBB: "FF" is put in front and the low 32 bits are
// kept. Throws FieldError for `field` when the text is not hexadecimal.
std::uint32_t parseHexColor(const std::string& text, const std::string& field);

}  // namespace emberloom
