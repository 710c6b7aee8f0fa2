/*
 * Checks when the software renderer is picked, using a table of named cases. Each case supplies
 * the environment variables and the presence of a graphics device through two callbacks, in place
 * of the real machine. The table expands into one test per row, whose name serves as the failure
 * message and, cleaned up, as the test name.
 */
#include "core/renderer_choice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace emberloom {
namespace {

struct RendererCase {
  const char* name;
  std::map<std::string, std::string> env;
  bool device;
  bool software;
};

class RendererChoiceTest : public ::testing::TestWithParam<RendererCase> {};

TEST_P(RendererChoiceTest, PicksTheSoftwareRendererOnlyWithoutAGraphicsDeviceOrWhenAskedFor) {
  const RendererCase& c = GetParam();
  RendererFacts facts;
  // A variable missing from the map gives nullopt, while one set to "" gives an empty string, so
  // unset and empty reach the chooser as different inputs.
  facts.environment = [&c](std::string_view name) -> std::optional<std::string> {
    auto it = c.env.find(std::string(name));
    return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  facts.hasGraphicsDevice = [&c] { return c.device; };
  EXPECT_EQ(useSoftwareRenderer(facts), c.software) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererChoiceTest,
    ::testing::Values(RendererCase{"graphics device", {}, true, false},
                      RendererCase{"no graphics device", {}, false, true},
                      RendererCase{"software GL asked for", {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, true, true},
                      RendererCase{"software GL switched off", {{"LIBGL_ALWAYS_SOFTWARE", "0"}}, true, false},
                      RendererCase{"software GL empty", {{"LIBGL_ALWAYS_SOFTWARE", ""}}, true, false},
                      RendererCase{"user named a Qt Quick backend", {{"QT_QUICK_BACKEND", "rhi"}}, false, false},
                      RendererCase{"user named a graphics API",
                                   {{"QSG_RHI_BACKEND", "opengl"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}}, false, false},
                      RendererCase{"empty backend name is no choice", {{"QT_QUICK_BACKEND", ""}}, false, true}),
    [](const auto& info) {
      // GoogleTest needs unique names made of letters, digits and underscores, so "no graphics
      // device" becomes "no_graphics_device".
      std::string n = info.param.name;
      for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

}  // namespace
}  // namespace emberloom
