// Reads the tables of expected colours kept beside these tests.
#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/json.h"

namespace emberloom::test {

inline Json readThemeFixture(const std::string& name) {
  const std::string path = std::string(EMBERLOOM_SOURCE_DIR) + "/tests/unit/theme/" + name;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "cannot open " << path;
    return Json::object();
  }
  return Json::parse(in);
}

}  // namespace emberloom::test
