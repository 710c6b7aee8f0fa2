// The labels the screens show for data identifiers (a recipe's category and difficulty, a
// meal-plan slot), in the interface language.
#pragma once

#include <string>
#include <string_view>

namespace emberloom {

class AppLocalizations;

// Labels of data identifiers. Identifiers outside the tables are returned unchanged.
// Category ids and meal-slot ids are compared exactly (case matters); a difficulty is
// compared after lower-casing (language-independent), so "HARD" is the hard label.
std::string categoryLabel(const AppLocalizations& l10n, std::string_view categoryId);
// The category's label where room is short (the pill on a recipe card): one word that tells
// the eight categories apart in every language; in English the first word of categoryLabel.
// Any other id gives the first word of the id, as categoryLabel gives the id.
std::string categoryShortLabel(const AppLocalizations& l10n, std::string_view categoryId);
std::string difficultyLabel(const AppLocalizations& l10n, std::string_view difficulty);
std::string mealSlotLabel(const AppLocalizations& l10n, std::string_view mealSlotId);

}  // namespace emberloom
