// JSON helpers shared by the models and the stores. Member order matters in every
// stored and shipped document, so the program uses the order-keeping JSON type.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/json_fwd.h"

namespace emberloom {

// A field of a record had the wrong JSON type, or a required field was missing.
class FieldError : public std::runtime_error {
 public:
  FieldError(std::string field, const std::string& problem)
      : std::runtime_error("\"" + field + "\" " + problem), field_(std::move(field)) {}
  const std::string& field() const { return field_; }

 private:
  std::string field_;
};

// The text form of a JSON value: a string is itself, a number keeps the way it was
// written (12 stays 12, 12.0 stays 12.0), everything else is its compact JSON text.
std::string textForm(const Json& value);

// A JSON number cut toward zero to a whole number (187.9 becomes 187), saturating at the
// limits of 64 bits.
std::int64_t truncateToInt(const Json& value);
// The same, saturating at the limits of a 32-bit int.
int truncateToInt32(const Json& value);

// The name of a value's JSON type as a reader would say it ("a string", "a number").
std::string jsonTypeName(const Json& value);

// The deepest nesting of lists and objects accepted in text from outside the program. The
// deepest document of ours nests four levels; the JSON library's writer, its comparisons
// and its copies recurse once per level, so text nested without bound would overflow the
// stack at the first of them.
inline constexpr int kMaxJsonDepth = 64;

// Decodes text from outside the program (stored values, a backup, the catalogue and its
// translations). Gives a discarded value (`is_discarded()`) when the text is not JSON or
// nests lists and objects deeper than kMaxJsonDepth; callers treat both alike.
Json parseOutsideJson(std::string_view text);

// Compact encoding for stored records: no spaces, non-ASCII characters written as they are.
std::string compactDump(const Json& value);

}  // namespace emberloom
