// The printed recipe: an A4 PDF document laid out by the program itself (exact 20 mm
// margins, no running header, footer or page numbers), flowing over as many pages as the
// recipe needs. The print dialog and "Save as PDF…" hand on these same bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

#include "domain/models/recipe.h"

namespace emberloom {

// The fixed values of the printed page, in points (1/72 inch).
struct RecipePdfPage {
  static constexpr double width = 595.2756;   // 210 mm
  static constexpr double height = 841.8898;  // 297 mm
  static constexpr double margin = 56.6929;   // 20 mm on every side
};

// The document for `recipe` with the ingredient lines as the recipe screen shows them
// (already scaled and converted) and the servings it shows. Section titles are fixed
// English; emoji are left out, since the document's font has none. Empty when the document
// could not be written.
QByteArray recipePdf(const Recipe& recipe, const std::vector<std::string>& ingredientLines, int servings,
                     const std::string& copyrightLine);

// The text without its emoji (pictographs, their variation selectors and joiners), with the
// blanks that removing them leaves at either end or doubled trimmed away.
QString withoutEmoji(const QString& text);

}  // namespace emberloom
