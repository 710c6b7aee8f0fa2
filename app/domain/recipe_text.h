// A recipe as plain text, for sharing: name, description, an information line, the
// ingredient lines as shown (already scaled and converted), the numbered steps, the chef's
// tips and a closing line. Section titles are fixed English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/models/recipe.h"

namespace emberloom {

// `emoji` is the category's emoji, or empty when the recipe has no category; `servings` is
// the number the recipe screen shows; `copyrightLine` is AppConfig::copyrightLine(). Lines
// are joined by "\n", with none after the last.
std::string recipePlainText(const Recipe& recipe, std::string_view emoji,
                            const std::vector<std::string>& ingredientLines, int servings,
                            std::string_view copyrightLine);

}  // namespace emberloom
