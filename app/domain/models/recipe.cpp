/*
 * Builds a Recipe from one JSON record, with an optional translation laid over it. The small
 * readers at the top look up a member, check its type and throw FieldError under its key. For each
 * translatable member recipeFromJson first asks usableTranslation and turns to the record when
 * that gives nothing. Category, labels, difficulty, image and numbers come from the record alone.
 */
#include "domain/models/recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/json.h"

namespace emberloom {

namespace {

// Reads an optional member: absent and null count as absent; a present value of another
// type than the one asked for throws.
const Json* member(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) return nullptr;
  return &*it;
}

// The type test comes in as a pointer to a Json member function, so texts and numbers share one
// check and one wording. The pointer returned refers into the record and is valid only as long as
// the record is.
const Json* typed(const Json& record, const char* key, bool (Json::*isType)() const noexcept,
                  const char* expected) {
  const Json* v = member(record, key);
  if (v != nullptr && !((*v).*isType)()) {
    throw FieldError(key, std::string("must be ") + expected + ", not " + jsonTypeName(*v));
  }
  return v;
}

std::string requiredString(const Json& record, const char* key) {
  const Json* v = typed(record, key, &Json::is_string, "a string");
  if (v == nullptr) throw FieldError(key, "is missing");
  return v->get<std::string>();
}

std::string optString(const Json& record, const char* key, std::string fallback) {
  const Json* v = typed(record, key, &Json::is_string, "a string");
  return v ? v->get<std::string>() : std::move(fallback);
}

const Json* optNumber(const Json& record, const char* key) {
  return typed(record, key, &Json::is_number, "a number");
}

// The fallback stands in for an absent or null member only; a number written as text, such as
// "12", throws.
int optInt(const Json& record, const char* key, int fallback) {
  const Json* v = optNumber(record, key);
  return v ? truncateToInt32(*v) : fallback;
}

// Null needs no test here because strList turns it into an empty list.
std::vector<std::string> optList(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end()) return {};
  return strList(*it, key);
}

}  // namespace

// A translated member of the wrong type is passed over, not reported, so the record's own value is
// used; the same wrong type in the record throws.
const Json* usableTranslation(const Json* translation, const char* key, bool list) {
  if (translation == nullptr) return nullptr;
  auto it = translation->find(key);
  if (it == translation->end()) return nullptr;
  if (list) return it->is_array() && !it->empty() ? &*it : nullptr;
  if (!it->is_string()) return nullptr;
  const auto& text = it->get_ref<const std::string&>();
  // An empty text counts as blank, since all_of is true for an empty range. The unsigned char
  // parameter matters: isspace is undefined for the negative values that UTF-8 bytes can have as
  // plain char.
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  return blank ? nullptr : &*it;
}

std::vector<std::string> strList(const Json& value, const std::string& field) {
  if (value.is_null()) return {};
  if (!value.is_array()) throw FieldError(field, "must be a list, not " + jsonTypeName(value));
  std::vector<std::string> out;
  out.reserve(value.size());
  for (const auto& element : value) out.push_back(textForm(element));
  return out;
}

Recipe recipeFromJson(const Json& record) { return recipeFromJson(record, nullptr); }

Recipe recipeFromJson(const Json& record, const Json* translation) {
  // When the translation supplies the value, the record's member is not read at all, so a wrong
  // type there goes unreported, as it would if the two had been merged first.
  auto text = [&](const char* key, std::string fallback) {
    if (const Json* t = usableTranslation(translation, key, false)) return t->get<std::string>();
    return optString(record, key, std::move(fallback));
  };
  auto list = [&](const char* key) {
    if (const Json* t = usableTranslation(translation, key, true)) return strList(*t, key);
    return optList(record, key);
  };
  if (!record.is_object()) throw FieldError("recipe", "must be an object, not " + jsonTypeName(record));
  Recipe r;
  // Read with member and not typed, because two types are accepted here.
  const Json* id = member(record, "id");
  if (id == nullptr) throw FieldError("id", "is missing");
  if (!id->is_number() && !id->is_string()) {
    throw FieldError("id", "must be a number or a string, not " + jsonTypeName(*id));
  }
  r.id = textForm(*id);
  // Kept apart from the text helper because the name has no fallback: a translated name is enough
  // by itself, and without one the record must have its own.
  if (const Json* t = usableTranslation(translation, "name", false)) {
    r.name = t->get<std::string>();
  } else {
    r.name = requiredString(record, "name");
  }
  r.category = requiredString(record, "category");
  {
    // An image in the record wins, even an empty text; otherwise the slug "crispy-wings" gives
    // "assets/images/crispy-wings.webp". With neither, the image stays empty.
    const Json* image = typed(record, "image", &Json::is_string, "a string");
    if (image != nullptr) {
      r.image = image->get<std::string>();
    } else if (const Json* slug = member(record, "slug")) {
      r.image = "assets/images/" + textForm(*slug) + ".webp";
    }
  }
  r.timeLabel = optString(record, "timeLabel", "");
  // Recipe has no field for these two numbers; the calls are there for their type check, which
  // rejects the record.
  optNumber(record, "minutes");
  optNumber(record, "prepMinutes");
  r.tempLabel = optString(record, "tempLabel", "");
  // Without a number the optional stays empty, which keeps an unknown temperature apart from 0.
  if (const Json* f = optNumber(record, "tempF")) r.tempF = truncateToInt32(*f);
  if (const Json* c = optNumber(record, "tempC")) r.tempC = truncateToInt32(*c);
  {
    // Both members are read before the choice, so a wrongly typed servings throws even when
    // baseServings is there. With 4 and 6 the result is 4, with servings 6 alone it is 6, with
    // neither it is 2.
    const Json* base = optNumber(record, "baseServings");
    const Json* servings = optNumber(record, "servings");
    r.baseServings = base ? truncateToInt32(*base) : servings ? truncateToInt32(*servings) : 2;
  }
  r.ingredients = list("ingredients");
  {
    // The record's instructions are used only when its steps are absent or null; an empty steps
    // list still wins over them.
    auto steps = record.find("steps");
    if (const Json* t = usableTranslation(translation, "steps", true)) {
      r.steps = strList(*t, "steps");
    } else if (steps != record.end() && !steps->is_null()) {
      r.steps = strList(*steps, "steps");
    } else {
      r.steps = optList(record, "instructions");
    }
  }
  // Another check without a field to fill, skipped when a translated text takes the member's
  // place.
  if (!usableTranslation(translation, "tips", false)) typed(record, "tips", &Json::is_string, "a string");
  r.description = text("description", "");
  r.cookingMethod = text("cookingMethod", "Air Fried");
  r.difficulty = optString(record, "difficulty", "Easy");
  r.calories = optInt(record, "calories", 0);
  r.proteinG = optInt(record, "proteinG", 0);
  r.carbsG = optInt(record, "carbsG", 0);
  r.fatG = optInt(record, "fatG", 0);
  r.storage = text("storage", "");
  r.freezing = text("freezing", "");
  r.reheating = text("reheating", "");
  r.sauceRecommendations = list("sauceRecommendations");
  r.chefTips = list("chefTips");
  r.variations = list("variations");
  r.commonMistakes = list("commonMistakes");
  if (const Json* rating = optNumber(record, "rating")) r.rating = rating->get<double>();
  r.ratingCount = optInt(record, "ratingCount", 0);
  return r;
}

std::int64_t recipeIdNumber(const std::string& id) {
  std::int64_t value = 0;
  const char* first = id.data();
  const char* last = id.data() + id.size();
  if (first != last && *first == '+') ++first;  // a leading plus is a valid decimal sign
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // The three tests catch an empty number, also after a lone "+", a value beyond 64 bits, and
  // trailing characters: for "12a" the parse succeeds but ptr stops at the "a". "+12" gives 12.
  if (first == last || ec != std::errc() || ptr != last) {
    throw FieldError("id", "\"" + id + "\" is not a whole number");
  }
  return value;
}

}  // namespace emberloom
