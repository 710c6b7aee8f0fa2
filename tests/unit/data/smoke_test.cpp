/*
 * A parsed number keeps its spelling: 12.0 never shortens to 12.
 */
#include <gtest/gtest.h>
#include "core/json.h"
TEST(JsonTextForm, KeepsNumberSpelling) {
  EXPECT_EQ(emberloom::textForm(emberloom::Json::parse("12")), "12");
  EXPECT_EQ(emberloom::textForm(emberloom::Json::parse("12.0")), "12.0");
}
