/*
 * Turns JSON category records into checked values and keeps the process-wide map from id to
 * category. That map is replaced whole, not edited in place. Readers get a shared pointer to
 * const, so the mutex guards just the pointer, and a snapshot already taken stays unchanged when a
 * new map arrives.
 */
#include "domain/models/category.h"

#include <mutex>

#include "core/json.h"

namespace emberloom {

namespace {

std::mutex& byIdMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<const RecipeCategory::Map>& byIdSlot() {
  static std::shared_ptr<const RecipeCategory::Map> slot = std::make_shared<const RecipeCategory::Map>();
  return slot;
}

// A null value counts as absent, so callers apply the same default or the same missing-field error
// to both.
const Json* present(const Json& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() || it->is_null() ? nullptr : &*it;
}

const Json* typedMember(const Json& record, const char* key, bool number) {
  const Json* v = present(record, key);
  if (v != nullptr && (number ? !v->is_number() : !v->is_string())) {
    throw FieldError(key, std::string("must be ") + (number ? "a number" : "a string") + ", not " +
                              jsonTypeName(*v));
  }
  return v;
}

std::string colourText(const Json& record, const char* key, const char* fallback) {
  const Json* v = typedMember(record, key, false);
  return v ? v->get<std::string>() : std::string(fallback);
}

int truncatedInt(const Json* v) {
  return v == nullptr ? 0 : truncateToInt32(*v);
}

}  // namespace

std::shared_ptr<const RecipeCategory::Map> RecipeCategory::byId() {
  std::lock_guard lock(byIdMutex());
  return byIdSlot();
}

std::optional<RecipeCategory> RecipeCategory::find(const std::string& id) {
  // Holding the shared pointer keeps this map alive while it is searched and the entry copied,
  // even if replaceById swaps the slot meanwhile.
  const auto map = byId();
  auto it = map->find(id);
  if (it == map->end()) return std::nullopt;
  return it->second;
}

void RecipeCategory::replaceById(std::shared_ptr<const Map> categories) {
  std::lock_guard lock(byIdMutex());
  // A null argument becomes an empty map, so the slot is never null and find can dereference it
  // unchecked.
  byIdSlot() = categories ? std::move(categories) : std::make_shared<const Map>();
}

std::uint32_t parseHexColor(const std::string& text, const std::string& field) {
  std::string digits = text;
  if (auto hash = digits.find('#'); hash != std::string::npos) digits.erase(hash, 1);
  // Opaque alpha goes in front, and the final mask keeps the last eight digits: "#E8720C" becomes
  // FFE8720C, while "#80E8720C" becomes FF80E8720C and yields 0x80E8720C, its own alpha winning.
  digits = "FF" + digits;
  std::uint64_t value = 0;
  bool any = false;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else throw FieldError(field, "\"" + text + "\" is not a hexadecimal colour");
    value = (value << 4) | static_cast<std::uint64_t>(d);  // only the low 32 bits are kept
    any = true;
  }
  if (!any) throw FieldError(field, "\"" + text + "\" is not a hexadecimal colour");
  return static_cast<std::uint32_t>(value & 0xFFFFFFFFu);
}

RecipeCategory categoryFromJson(const Json& record) {
  if (!record.is_object()) throw FieldError("category", "must be an object, not " + jsonTypeName(record));
  RecipeCategory c;
  const Json* id = typedMember(record, "id", false);
  if (id == nullptr) throw FieldError("id", "is missing");
  c.id = id->get<std::string>();
  c.order = truncatedInt(typedMember(record, "order", true));
  if (typedMember(record, "label", false) == nullptr) throw FieldError("label", "is missing");
  if (const Json* emoji = typedMember(record, "emoji", false)) c.emoji = emoji->get<std::string>();
  c.color = parseHexColor(colourText(record, "color", "#E8720C"), "color");
  // The result is dropped; the call matters because a malformed colorBg throws and so rejects the
  // record.
  parseHexColor(colourText(record, "colorBg", "#FEF3C7"), "colorBg");
  c.colorDark = parseHexColor(colourText(record, "colorDark", "#92400E"), "colorDark");
  c.count = truncatedInt(typedMember(record, "count", true));
  return c;
}

}  // namespace emberloom
