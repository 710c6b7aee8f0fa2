// Decoding text from outside the program: nesting is bounded before anything walks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json.h"

using namespace emberloom;

namespace {

std::string nested(int levels, const std::string& open, const std::string& close, const std::string& inner) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += inner;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

// A list of `count` lists, each three levels deep: far more brackets than the limit, never
// deeper than four.
std::string siblings(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + nested(3, "[", "]", "");
  return text + "]";
}

}  // namespace

TEST(OutsideJson, AcceptsUpToTheDepthLimitAndRefusesDeeperText) {
  struct Case {
    std::string name;
    std::string text;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"lists at the limit", nested(kMaxJsonDepth, "[", "]", "1"), true},
      {"lists one past it", nested(kMaxJsonDepth + 1, "[", "]", "1"), false},
      // Each level of {"a": …} is one object; the innermost {} is one more.
      {"objects one past the limit", nested(kMaxJsonDepth, "{\"a\":", "}", "{}"), false},
      {"objects at the limit", nested(kMaxJsonDepth - 1, "{\"a\":", "}", "{}"), true},
      {"mixed, far too deep", nested(100000, "[{\"k\":", "}]", "0"), false},
      // Brackets inside strings, escaped quotes and escaped backslashes are not nesting.
      {"brackets in a string", "[\"" + std::string(500, '[') + "\"]", true},
      {"escaped quote", "[\"\\\"" + std::string(500, '{') + "\"]", true},
      {"escaped backslash ends the string", "[\"\\\\\"," + nested(kMaxJsonDepth, "[", "]", "") + "]", false},
      {"many shallow siblings", siblings(1000), true},  // depth comes back down after each
      {"not JSON", "[1,", false},
      {"empty", "", false},
  };
  for (const Case& k : cases) {
    const Json doc = parseOutsideJson(k.text);
    EXPECT_EQ(!doc.is_discarded(), k.accepted) << k.name;
  }
}

TEST(OutsideJson, GivesTheSameValueAsTheLibrary) {
  const std::string text = R"({"b": [1, 2.0, "x\"]"], "a": {"c": null, "d": true}})";
  const Json doc = parseOutsideJson(text);
  ASSERT_FALSE(doc.is_discarded());
  EXPECT_EQ(doc, Json::parse(text));
  EXPECT_EQ(compactDump(doc), R"({"b":[1,2.0,"x\"]"],"a":{"c":null,"d":true}})");  // order kept
}
