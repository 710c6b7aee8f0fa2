/*
 * Checks the translated texts of the five languages, reached in two ways: through one method per
 * message, and through look-up by key name. A table of cases pins the exact wording of messages
 * with arguments, while EveryLanguageTest walks the key lists that AppLocalizations itself
 * reports, so a new plain key is covered without a change here. Further tests hold house rules
 * such as short navigation labels and French spacing, and the last group fixes how a locale tag
 * selects a language or is refused. Each test looks up its own catalogue, so no state passes from
 * one to another.
 */
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unicode/unistr.h>

namespace emberloom {
namespace {

// Hands the caller a catalogue of its own. A code outside the supported languages makes the
// look-up throw UnsupportedLocaleError, so a test with a mistyped code fails there and never gets
// a null pointer to follow.
std::unique_ptr<AppLocalizations> catalogue(const std::string& code) { return lookupAppLocalizations(code); }

// Number of Unicode code points in a UTF-8 text.
int codePoints(const std::string& text) {
  // The text becomes UTF-16 first, and countChar32 counts a surrogate pair as one. An "é" written
  // as one character therefore counts 1, although it takes two bytes in std::string, where size()
  // would say 2.
  return icu::UnicodeString::fromUTF8(text).countChar32();
}

// --- Parameterised messages --------------------------------------------------------------

struct MessageCase {
  // Passed to catalogue() as it stands, so it must be a supported code.
  const char* language;
  // Only names the case in test output; the message that is really built is decided by the lambda
  // in build, so the two have to be kept in step by hand.
  const char* what;
  // Takes the catalogue as an argument because the table is built before a test has looked one up.
  // It returns the text by value, so the result outlives the catalogue.
  std::function<std::string(const AppLocalizations&)> build;
  const char* expected;
};

// GoogleTest finds this by argument-dependent look-up, which is why it sits in the same namespace
// as MessageCase. Without it a failing case would be shown as raw bytes instead of, say, "fr
// recipeCount 0".
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.language << " " << c.what; }

// One body serves both tables below, CountedMessages and TextMessages; a new message needs only a
// new row in one of them.
class ParameterisedMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ParameterisedMessageTest, BuildsTheText) {
  const MessageCase& c = GetParam();
  // The temporary catalogue lives until the end of the full expression, so the reference given to
  // build stays valid while the text is made. The comparison is std::string against a literal,
  // hence by content and not by pointer.
  EXPECT_EQ(c.build(*catalogue(c.language)), c.expected);
}

using L = const AppLocalizations&;

// The counted messages at 0, 1 and more, in every language; French counts 0 as singular
// where the message has no zero form.
INSTANTIATE_TEST_SUITE_P(
    CountedMessages, ParameterisedMessageTest,
    ::testing::Values(
        MessageCase{"en", "recipeCount 0", [](L l) { return l.recipeCount(0); }, "0 recipes"},
        MessageCase{"en", "recipeCount 1", [](L l) { return l.recipeCount(1); }, "1 recipe"},
        MessageCase{"en", "recipeCount 2", [](L l) { return l.recipeCount(2); }, "2 recipes"},
        MessageCase{"en", "recipeCount 1200", [](L l) { return l.recipeCount(1200); }, "1200 recipes"},
        MessageCase{"en", "matchesCount 1", [](L l) { return l.matchesCount(1); }, "1 match"},
        MessageCase{"en", "matchesCount 3", [](L l) { return l.matchesCount(3); }, "3 matches"},
        MessageCase{"en", "itemsRemaining 0", [](L l) { return l.itemsRemaining(0); }, "Nothing left"},
        MessageCase{"en", "itemsRemaining 1", [](L l) { return l.itemsRemaining(1); }, "1 item remaining"},
        MessageCase{"en", "itemsRemaining 5", [](L l) { return l.itemsRemaining(5); }, "5 items remaining"},
        MessageCase{"en", "addedNItems 0", [](L l) { return l.addedNItems(0); }, "All already in list"},
        MessageCase{"en", "addedNItems 1", [](L l) { return l.addedNItems(1); }, "Added 1 ingredient"},
        MessageCase{"en", "addedNItems 3", [](L l) { return l.addedNItems(3); }, "Added 3 ingredients"},
        MessageCase{"en", "subtitle", [](L l) { return l.subtitleRecipeCount(200, 8); }, "200 recipes · 8 categories"},
        MessageCase{"en", "subtitle 1", [](L l) { return l.subtitleRecipeCount(1, 8); }, "1 recipe · 8 categories"},

        MessageCase{"de", "recipeCount 0", [](L l) { return l.recipeCount(0); }, "0 Rezepte"},
        MessageCase{"de", "recipeCount 1", [](L l) { return l.recipeCount(1); }, "1 Rezept"},
        MessageCase{"de", "recipeCount 1200", [](L l) { return l.recipeCount(1200); }, "1200 Rezepte"},
        MessageCase{"de", "matchesCount 0", [](L l) { return l.matchesCount(0); }, "0 Treffer"},
        MessageCase{"de", "matchesCount 1", [](L l) { return l.matchesCount(1); }, "1 Treffer"},
        MessageCase{"de", "matchesCount 2", [](L l) { return l.matchesCount(2); }, "2 Treffer"},
        MessageCase{"de", "matchesCount 1000000", [](L l) { return l.matchesCount(1000000); }, "1000000 Treffer"},
        MessageCase{"de", "addedNItems 0", [](L l) { return l.addedNItems(0); }, "Alles bereits auf der Liste"},
        MessageCase{"de", "addedNItems 1", [](L l) { return l.addedNItems(1); }, "1 Zutat hinzugefügt"},
        MessageCase{"de", "addedNItems 4", [](L l) { return l.addedNItems(4); }, "4 Zutaten hinzugefügt"},
        MessageCase{"de", "itemsRemaining 0", [](L l) { return l.itemsRemaining(0); }, "Nichts übrig"},
        MessageCase{"de", "itemsRemaining 1", [](L l) { return l.itemsRemaining(1); }, "1 Eintrag übrig"},
        MessageCase{"de", "itemsRemaining 7", [](L l) { return l.itemsRemaining(7); }, "7 Einträge übrig"},
        MessageCase{"de", "subtitle", [](L l) { return l.subtitleRecipeCount(200, 8); }, "200 Rezepte · 8 Kategorien"},

        MessageCase{"es", "recipeCount 0", [](L l) { return l.recipeCount(0); }, "0 recetas"},
        MessageCase{"es", "recipeCount 1", [](L l) { return l.recipeCount(1); }, "1 receta"},
        MessageCase{"es", "matchesCount 1", [](L l) { return l.matchesCount(1); }, "1 coincidencia"},
        MessageCase{"es", "matchesCount 2", [](L l) { return l.matchesCount(2); }, "2 coincidencias"},
        MessageCase{"es", "addedNItems 0", [](L l) { return l.addedNItems(0); }, "Ya está todo en la lista"},
        MessageCase{"es", "addedNItems 1", [](L l) { return l.addedNItems(1); }, "1 ingrediente añadido"},
        MessageCase{"es", "addedNItems 2", [](L l) { return l.addedNItems(2); }, "2 ingredientes añadidos"},
        MessageCase{"es", "itemsRemaining 0", [](L l) { return l.itemsRemaining(0); }, "No queda nada"},
        MessageCase{"es", "itemsRemaining 1", [](L l) { return l.itemsRemaining(1); }, "Queda 1 artículo"},
        MessageCase{"es", "itemsRemaining 5", [](L l) { return l.itemsRemaining(5); }, "Quedan 5 artículos"},
        MessageCase{"es", "subtitle", [](L l) { return l.subtitleRecipeCount(200, 8); }, "200 recetas · 8 categorías"},

        MessageCase{"fr", "recipeCount 0", [](L l) { return l.recipeCount(0); }, "0 recette"},
        MessageCase{"fr", "recipeCount 1", [](L l) { return l.recipeCount(1); }, "1 recette"},
        MessageCase{"fr", "recipeCount 2", [](L l) { return l.recipeCount(2); }, "2 recettes"},
        // CLDR puts a million into French "many", which these messages send to the other form.
        MessageCase{"fr", "recipeCount 1000000", [](L l) { return l.recipeCount(1000000); }, "1000000 recettes"},
        MessageCase{"fr", "matchesCount 0", [](L l) { return l.matchesCount(0); }, "0 résultat"},
        MessageCase{"fr", "matchesCount 3", [](L l) { return l.matchesCount(3); }, "3 résultats"},
        MessageCase{"fr", "addedNItems 0", [](L l) { return l.addedNItems(0); }, "Déjà tout dans la liste"},
        MessageCase{"fr", "addedNItems 1", [](L l) { return l.addedNItems(1); }, "1 ingrédient ajouté"},
        MessageCase{"fr", "addedNItems 2", [](L l) { return l.addedNItems(2); }, "2 ingrédients ajoutés"},
        MessageCase{"fr", "itemsRemaining 0", [](L l) { return l.itemsRemaining(0); }, "Rien ne reste"},
        MessageCase{"fr", "itemsRemaining 1", [](L l) { return l.itemsRemaining(1); }, "1 article restant"},
        MessageCase{"fr", "itemsRemaining 2", [](L l) { return l.itemsRemaining(2); }, "2 articles restants"},
        MessageCase{"fr", "subtitle 0", [](L l) { return l.subtitleRecipeCount(0, 8); }, "0 recette · 8 catégories"},
        MessageCase{"fr", "subtitle", [](L l) { return l.subtitleRecipeCount(200, 8); }, "200 recettes · 8 catégories"},

        MessageCase{"it", "recipeCount 0", [](L l) { return l.recipeCount(0); }, "0 ricette"},
        MessageCase{"it", "recipeCount 1", [](L l) { return l.recipeCount(1); }, "1 ricetta"},
        MessageCase{"it", "matchesCount 1", [](L l) { return l.matchesCount(1); }, "1 risultato"},
        MessageCase{"it", "matchesCount 9", [](L l) { return l.matchesCount(9); }, "9 risultati"},
        MessageCase{"it", "addedNItems 0", [](L l) { return l.addedNItems(0); }, "Già tutto nella lista"},
        MessageCase{"it", "addedNItems 1", [](L l) { return l.addedNItems(1); }, "1 ingrediente aggiunto"},
        MessageCase{"it", "addedNItems 6", [](L l) { return l.addedNItems(6); }, "6 ingredienti aggiunti"},
        MessageCase{"it", "itemsRemaining 0", [](L l) { return l.itemsRemaining(0); }, "Non resta nulla"},
        MessageCase{"it", "itemsRemaining 1", [](L l) { return l.itemsRemaining(1); }, "1 articolo rimasto"},
        MessageCase{"it", "itemsRemaining 3", [](L l) { return l.itemsRemaining(3); }, "3 articoli rimasti"},
        MessageCase{"it", "subtitle", [](L l) { return l.subtitleRecipeCount(200, 8); }, "200 ricette · 8 categorie"}));

// The messages that take texts and plain numbers, in every language.
INSTANTIATE_TEST_SUITE_P(
    TextMessages, ParameterisedMessageTest,
    ::testing::Values(
        MessageCase{"en", "servesN", [](L l) { return l.servesN(4); }, "Serves 4"},
        MessageCase{"en", "ingredientsServesN", [](L l) { return l.ingredientsServesN(1200); }, "Ingredients · serves 1200"},
        MessageCase{"en", "communityRating", [](L l) { return l.communityRating("4.6", 1200); }, "4.6 · 1200 ratings"},
        MessageCase{"en", "weekOf", [](L l) { return l.weekOf("March 3, 2025"); }, "Week of March 3, 2025"},
        MessageCase{"en", "couldNotLoadRecipes", [](L l) { return l.couldNotLoadRecipes("bad file"); }, "Couldn't load recipes: bad file"},
        MessageCase{"en", "versionLabel", [](L l) { return l.versionLabel("1.5.0", "2"); }, "Version 1.5.0 (2)"},
        MessageCase{"en", "madeBy", [](L l) { return l.madeBy("Ana"); }, "Created by Ana"},
        MessageCase{"en", "stepXofY", [](L l) { return l.stepXofY(3, 12); }, "3 / 12"},
        MessageCase{"en", "caloriesShort", [](L l) { return l.caloriesShort(350); }, "350 cal"},

        MessageCase{"de", "servesN", [](L l) { return l.servesN(4); }, "Für 4"},
        MessageCase{"de", "ingredientsServesN", [](L l) { return l.ingredientsServesN(2); }, "Zutaten · für 2"},
        MessageCase{"de", "communityRating", [](L l) { return l.communityRating("4.6", 87); }, "4.6 · 87 Bewertungen"},
        MessageCase{"de", "weekOf", [](L l) { return l.weekOf("3. März 2025"); }, "Woche vom 3. März 2025"},
        MessageCase{"de", "couldNotLoadRecipes", [](L l) { return l.couldNotLoadRecipes("x"); }, "Rezepte konnten nicht geladen werden: x"},
        MessageCase{"de", "versionLabel", [](L l) { return l.versionLabel("1.5.0", "2"); }, "Version 1.5.0 (2)"},
        MessageCase{"de", "madeBy", [](L l) { return l.madeBy("Ana"); }, "Erstellt von Ana"},
        MessageCase{"de", "stepXofY", [](L l) { return l.stepXofY(1, 5); }, "1 / 5"},
        MessageCase{"de", "caloriesShort", [](L l) { return l.caloriesShort(350); }, "350 kcal"},

        MessageCase{"es", "servesN", [](L l) { return l.servesN(4); }, "Para 4"},
        MessageCase{"es", "ingredientsServesN", [](L l) { return l.ingredientsServesN(2); }, "Ingredientes · para 2"},
        MessageCase{"es", "communityRating", [](L l) { return l.communityRating("4.6", 87); }, "4.6 · 87 valoraciones"},
        MessageCase{"es", "weekOf", [](L l) { return l.weekOf("3 de marzo de 2025"); }, "Semana del 3 de marzo de 2025"},
        MessageCase{"es", "couldNotLoadRecipes", [](L l) { return l.couldNotLoadRecipes("x"); }, "No se pudieron cargar las recetas: x"},
        MessageCase{"es", "versionLabel", [](L l) { return l.versionLabel("1.5.0", "2"); }, "Versión 1.5.0 (2)"},
        MessageCase{"es", "madeBy", [](L l) { return l.madeBy("Ana"); }, "Creado por Ana"},
        MessageCase{"es", "stepXofY", [](L l) { return l.stepXofY(2, 5); }, "2 / 5"},
        MessageCase{"es", "caloriesShort", [](L l) { return l.caloriesShort(350); }, "350 kcal"},

        MessageCase{"fr", "servesN", [](L l) { return l.servesN(4); }, "Pour 4 pers."},
        MessageCase{"fr", "ingredientsServesN", [](L l) { return l.ingredientsServesN(2); }, "Ingrédients · pour 2 pers."},
        MessageCase{"fr", "communityRating", [](L l) { return l.communityRating("4.6", 87); }, "4.6 · 87 notes"},
        MessageCase{"fr", "weekOf", [](L l) { return l.weekOf("3 mars 2025"); }, "Semaine du 3 mars 2025"},
        // Kept with the plain space before the colon, as the message is written.
        MessageCase{"fr", "couldNotLoadRecipes", [](L l) { return l.couldNotLoadRecipes("x"); }, "Impossible de charger les recettes : x"},
        MessageCase{"fr", "versionLabel", [](L l) { return l.versionLabel("1.5.0", "2"); }, "Version 1.5.0 (2)"},
        MessageCase{"fr", "madeBy", [](L l) { return l.madeBy("Ana"); }, "Créé par Ana"},
        MessageCase{"fr", "stepXofY", [](L l) { return l.stepXofY(2, 5); }, "2 / 5"},
        MessageCase{"fr", "caloriesShort", [](L l) { return l.caloriesShort(350); }, "350 cal"},

        MessageCase{"it", "servesN", [](L l) { return l.servesN(4); }, "Per 4"},
        MessageCase{"it", "ingredientsServesN", [](L l) { return l.ingredientsServesN(2); }, "Ingredienti · per 2"},
        MessageCase{"it", "communityRating", [](L l) { return l.communityRating("4.6", 87); }, "4.6 · 87 valutazioni"},
        MessageCase{"it", "weekOf", [](L l) { return l.weekOf("3 marzo 2025"); }, "Settimana del 3 marzo 2025"},
        MessageCase{"it", "couldNotLoadRecipes", [](L l) { return l.couldNotLoadRecipes("x"); }, "Impossibile caricare le ricette: x"},
        MessageCase{"it", "versionLabel", [](L l) { return l.versionLabel("1.5.0", "2"); }, "Versione 1.5.0 (2)"},
        MessageCase{"it", "madeBy", [](L l) { return l.madeBy("Ana"); }, "Creato da Ana"},
        MessageCase{"it", "stepXofY", [](L l) { return l.stepXofY(2, 5); }, "2 / 5"},
        MessageCase{"it", "caloriesShort", [](L l) { return l.caloriesShort(350); }, "350 kcal"}));

TEST(ParameterisedMessages, TextArgumentsAreInsertedVerbatim) {
  // A parameter that looks like a placeholder or holds odd bytes is not expanded or cut.
  const auto en = catalogue("en");
  // Braces in an argument come out untouched, which shows that inserted text is not scanned again
  // for placeholders.
  EXPECT_EQ(en->couldNotLoadRecipes("{count} {error}"), "Couldn't load recipes: {count} {error}");
  EXPECT_EQ(en->weekOf(""), "Week of ");
  // Both lengths are given because a std::string made from a plain literal would stop at the zero
  // byte. "Created by " is 11 bytes and the name 3, so 14 in all.
  EXPECT_EQ(en->madeBy(std::string("a\0b", 3)), std::string("Created by a\0b", 14));
}

// Counts are int64_t from end to end, and the digits carry no grouping separators in spite of
// their length.
TEST(ParameterisedMessages, ExtremeCountsStayPlainDigits) {
  const auto en = catalogue("en");
  // CLDR rules read the absolute value, so -1 takes the singular like 1.
  EXPECT_EQ(en->recipeCount(-1), "-1 recipe");
  // The absolute value 2 falls into the other form, so the pair -1 and -2 shows that the sign
  // plays no part in choosing between singular and plural.
  EXPECT_EQ(en->recipeCount(-2), "-2 recipes");
  // This value has no exact double: a detour through floating point would round it to
  // 9223372036854775808 and fail here.
  EXPECT_EQ(en->recipeCount(INT64_MAX), "9223372036854775807 recipes");
  // The magnitude of INT64_MIN does not fit in int64_t, so digits made by negating the number
  // first would overflow. The second argument shows that a total of 0 is printed like other
  // numbers and not treated as a special case.
  EXPECT_EQ(en->stepXofY(INT64_MIN, 0), "-9223372036854775808 / 0");
}

// --- Every key in every language ---------------------------------------------------------

class EveryLanguageTest : public ::testing::TestWithParam<std::string> {};

// Works through both key lists: the plain keys need no arguments, while the parameterised ones
// take theirs from the sample table.
TEST_P(EveryLanguageTest, EveryKeyHasAText) {
  const auto l10n = catalogue(GetParam());
  // The catalogue reports the bare language code it was asked for, with no region added.
  EXPECT_EQ(l10n->localeName(), GetParam());
  for (const std::string_view key : AppLocalizations::messageKeys()) {
    const auto text = l10n->tryMessage(key);
    // ASSERT and not EXPECT, because the lines after it dereference the optional, which must hold
    // a value by then.
    ASSERT_TRUE(text.has_value()) << key;
    EXPECT_FALSE(text->empty()) << key;
    // The two look-ups by name must agree for a known key; they differ only for an unknown one,
    // see UnknownKeysAreReturnedUnchanged.
    EXPECT_EQ(l10n->message(key), *text) << key;
  }
  // One fitting argument list per parameterised key. Number and order of the arguments have to
  // match the message, since formatMessage gives no text otherwise. The integers are spelled
  // std::int64_t and the texts std::string so that each becomes the intended kind of MessageArg.
  const std::map<std::string_view, std::vector<MessageArg>> samples = {
      {"subtitleRecipeCount", {std::int64_t{200}, std::int64_t{8}}},
      {"recipeCount", {std::int64_t{2}}},
      {"matchesCount", {std::int64_t{2}}},
      {"couldNotLoadRecipes", {std::string("e")}},
      {"ingredientsServesN", {std::int64_t{2}}},
      {"addedNItems", {std::int64_t{0}}},
      {"caloriesShort", {std::int64_t{350}}},
      {"communityRating", {std::string("4.5"), std::int64_t{10}}},
      {"stepXofY", {std::int64_t{1}, std::int64_t{3}}},
      {"itemsRemaining", {std::int64_t{0}}},
      {"weekOf", {std::string("d")}},
      {"servesN", {std::int64_t{2}}},
      {"madeBy", {std::string("n")}},
      {"versionLabel", {std::string("1.5.0"), std::string("2")}},
      {"fileSavedAs", {std::string("Wings.txt")}},
      {"fileNotSaved", {std::string("Wings.txt")}},
      {"backupCreatedAs", {std::string("backup.json")}},
  };
  // Equal sizes, together with the look-up of each key below, mean that the table and the key list
  // hold the same keys as long as the list has no duplicates, which KeyListsHaveNoDuplicates
  // checks. Adding a parameterised message therefore requires a sample here.
  ASSERT_EQ(AppLocalizations::parameterisedMessageKeys().size(), samples.size());
  for (const std::string_view key : AppLocalizations::parameterisedMessageKeys()) {
    // Stops with the name of the key before samples.at() would throw std::out_of_range for it.
    ASSERT_TRUE(samples.count(key)) << key;
    const auto text = l10n->formatMessage(key, samples.at(key));
    ASSERT_TRUE(text.has_value()) << key;
    EXPECT_FALSE(text->empty()) << key;
  }
}

// These accessors are separate messages with the same wording. Changing one translation means
// changing its partner in that language as well.
TEST_P(EveryLanguageTest, KeysThatShareATextDoSo) {
  const auto l10n = catalogue(GetParam());
  EXPECT_EQ(l10n->save(), l10n->actionSave());
  EXPECT_EQ(l10n->actionClose(), l10n->timerClose());
}

TEST_P(EveryLanguageTest, NavigationAndTabLabelsAreSingleShortWords) {
  const auto l10n = catalogue(GetParam());
  // The braced list lives as long as the loop, so the references to the labels stay valid in the
  // body.
  for (const std::string& label : {l10n->navHome(), l10n->navSearch(), l10n->navSaved(), l10n->navPlanner(),
                                   l10n->tabFavorites(), l10n->tabCollections(), l10n->tabShopping()}) {
    // Only the plain space is looked for; a hyphenated label would pass.
    EXPECT_EQ(label.find(' '), std::string::npos) << label;
    // Measured in code points and not bytes, so that accented letters do not use up the limit
    // twice. Twelve is still allowed, thirteen is not.
    EXPECT_LE(codePoints(label), 12) << label;
  }
}

TEST_P(EveryLanguageTest, TextsCarryNoStrayWhitespace) {
  const auto l10n = catalogue(GetParam());
  // Plain messages only; the wording of parameterised ones is pinned by the tables above.
  for (const std::string_view key : AppLocalizations::messageKeys()) {
    const std::string text = l10n->message(key);
    // front() and back() need a text of at least one character, which EveryKeyHasAText demands of
    // each key walked here.
    EXPECT_NE(text.front(), ' ') << key;
    EXPECT_NE(text.back(), ' ') << key;
    // Two spaces in a row count as stray wherever they stand. The French no-break space has other
    // bytes, so it does not trip these checks.
    EXPECT_EQ(text.find("  "), std::string::npos) << key;
  }
}

// The same five codes that supportedLanguageCodes() must return. A further language has to be
// added here by hand, or the tests above will not run for it.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageTest, ::testing::Values("de", "en", "es", "fr", "it"));

// Only these two languages are held to this; in the other three the short label may differ from
// the navigation label.
TEST(Catalogue, SavedLabelsMatchInEnglishAndGerman) {
  for (const char* code : {"en", "de"}) {
    const auto l10n = catalogue(code);
    EXPECT_EQ(l10n->savedShort(), l10n->navSaved()) << code;
  }
}

// Samples four messages that must be worded differently in each language. The whole key list
// cannot be compared this way, because some texts may rightly be equal: "Version 1.5.0 (2)" is the
// same in English, German and French.
TEST(Catalogue, LanguagesDifferFromEnglish) {
  // A copy-pasted English text left in another language shows up here.
  const auto en = catalogue("en");
  for (const char* code : {"de", "es", "fr", "it"}) {
    const auto other = catalogue(code);
    EXPECT_NE(other->settingsTitle(), en->settingsTitle()) << code;
    EXPECT_NE(other->emptyStateNoMatch(), en->emptyStateNoMatch()) << code;
    EXPECT_NE(other->measurementNote(), en->measurementNote()) << code;
    EXPECT_NE(other->aboutBlurb(), en->aboutBlurb()) << code;
  }
}

// Walks the plain messages only. The parameterised couldNotLoadRecipes keeps a plain space before
// its colon and is not in this key list, so it does not conflict with the rule.
TEST(Catalogue, FrenchPutsANoBreakSpaceBeforeHighPunctuation) {
  const auto fr = catalogue("fr");
  // Two bytes in UTF-8, which is why the code below steps back by nbsp.size() and not by one.
  const std::string nbsp = "\u00A0";
  // Counts the marks found, so that the test cannot pass merely because the loop met no
  // punctuation.
  int checked = 0;
  for (const std::string_view key : AppLocalizations::messageKeys()) {
    const std::string text = fr->message(key);
    // A byte search is enough: the four marks are ASCII, and no byte of a multi-byte UTF-8
    // character has an ASCII value. Each mark is checked on its own, so in "?!" the second one
    // would need its own no-break space too.
    for (std::size_t at = text.find_first_of(":;!?"); at != std::string::npos;
         at = text.find_first_of(":;!?", at + 1)) {
      ++checked;
      // at is unsigned, so for a mark in the first two bytes the subtraction below would wrap
      // round to a huge position and substr would throw.
      ASSERT_GE(at, nbsp.size()) << key;
      EXPECT_EQ(text.substr(at - nbsp.size(), nbsp.size()), nbsp) << key << ": " << text;
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_EQ(fr->doneCooking(), "Terminé\u00A0!");
}

// --- Look-up by name ---------------------------------------------------------------------

TEST(MessageByName, UnknownKeysAreReturnedUnchanged) {
  const auto en = catalogue("en");
  EXPECT_EQ(en->message("navHome"), "Home");
  // message() falls back to the key itself, so its result alone does not tell whether the key
  // exists; tryMessage() does.
  EXPECT_EQ(en->message("noSuchKey"), "noSuchKey");
  EXPECT_FALSE(en->tryMessage("noSuchKey").has_value());
  EXPECT_FALSE(en->tryMessage("").has_value());
  // Parameterised keys are not served as plain texts.
  EXPECT_FALSE(en->tryMessage("recipeCount").has_value());
}

// formatMessage answers with an empty optional, not an exception, when the key, the number of
// arguments or their kind does not fit.
TEST(MessageByName, ParameterisedKeysCheckTheirArguments) {
  const auto fr = catalogue("fr");
  const std::vector<MessageArg> zero = {std::int64_t{0}};
  EXPECT_EQ(fr->formatMessage("recipeCount", zero), "0 recette");
  // The rating is a text and the count a number, so "4.5" appears exactly as the caller formatted
  // it.
  const std::vector<MessageArg> rating = {std::string("4.5"), std::int64_t{12}};
  EXPECT_EQ(fr->formatMessage("communityRating", rating), "4.5 · 12 notes");
  // A number where a text goes is written in digits.
  const std::vector<MessageArg> numericVersion = {std::int64_t{2}, std::int64_t{7}};
  EXPECT_EQ(fr->formatMessage("versionLabel", numericVersion), "Version 2 (7)");

  // The conversion goes one way only. A count must be a number because the plural form is chosen
  // from it, so even the text "3" is refused.
  const std::vector<MessageArg> textCount = {std::string("3")};
  EXPECT_FALSE(fr->formatMessage("recipeCount", textCount).has_value());
  EXPECT_FALSE(fr->formatMessage("recipeCount", {}).has_value());
  // A surplus argument is refused as well, not ignored.
  const std::vector<MessageArg> tooMany = {std::int64_t{1}, std::int64_t{2}};
  EXPECT_FALSE(fr->formatMessage("recipeCount", tooMany).has_value());
  // A plain key is not served here even with no arguments, the counterpart of tryMessage refusing
  // "recipeCount". Each key thus belongs to exactly one of the two look-ups.
  EXPECT_FALSE(fr->formatMessage("navHome", {}).has_value());
  EXPECT_FALSE(fr->formatMessage("nothing", zero).has_value());
}

// Both lists are counted into one map, so a key that stands in the two lists at once is caught as
// well as one repeated within a list.
TEST(MessageByName, KeyListsHaveNoDuplicates) {
  std::map<std::string_view, int> seen;
  for (const auto key : AppLocalizations::messageKeys()) ++seen[key];
  for (const auto key : AppLocalizations::parameterisedMessageKeys()) ++seen[key];
  // Of the 180 keys expected in total, 17 are parameterised, as many as EveryLanguageTest has
  // samples, which leaves 163 plain ones. A new message of either kind changes the total below.
  for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << key;
  // 139 texts of the screens, the back button's tooltip, the error page's title, the
  // eight short category labels of the cards, the six texts of the desktop's share sheet
  // and saving (Copy, E-mail, Save as text file…, Save as PDF…, Copied, the save error), and
  // cook mode's line for a recipe without steps, the three notices of a store that saves
  // nothing (another copy holds it, it cannot be read, no folder for it), the seven names of the Saved and Planner tabs' icon buttons
  // and chart (previous/next week, remove, delete collection, fewer/more servings, calories
  // per day), and the settings' three (the backup's "Save as…", its failure, the licences
  // page's introduction), the share sheet's note that no mail program is set up, the four
  // notices after clearing or deleting and their Undo, a store write that failed, a restore
  // refused while nothing is saved, and the three that name a saved file.
  EXPECT_EQ(seen.size(), 180u);
}

// --- Choosing a catalogue ----------------------------------------------------------------

TEST(Lookup, LooksOnlyAtTheLanguageCode) {
  struct Case {
    const char* tag;
    const char* expected;
  };
  for (const Case c : {Case{"de", "de"}, Case{"de-AT", "de"}, Case{"de_CH", "de"}, Case{"en-GB", "en"},
                       Case{"es-MX", "es"}, Case{"fr-CA", "fr"}, Case{"it_IT.UTF-8", "it"}, Case{"EN", "en"}}) {
    EXPECT_TRUE(isSupported(c.tag)) << c.tag;
    // The catalogue names itself by its language and not by the tag asked for, so "de-AT" comes
    // back as "de".
    EXPECT_EQ(lookupAppLocalizations(c.tag)->localeName(), c.expected) << c.tag;
  }
  // Compares a text as well, since a matching localeName() alone would not show that the regional
  // tag gets the German wording.
  EXPECT_EQ(lookupAppLocalizations("de-AT")->navHome(), lookupAppLocalizations("de")->navHome());
}

TEST(Lookup, OtherLanguagesFailNamingTheLocale) {
  // "english" starts with a supported code but is refused, so the part before the separator must
  // match as a whole. In "-de" nothing stands before the separator, and the search does not go on
  // to the next part.
  for (const char* tag : {"pt-BR", "ja", "", "tr_TR", "english", "-de"}) {
    EXPECT_FALSE(isSupported(tag)) << tag;
    try {
      lookupAppLocalizations(tag);
      // Reached only if the look-up returned. An exception of another type is not caught below and
      // fails the test through GoogleTest.
      ADD_FAILURE() << "no error for " << tag;
    } catch (const UnsupportedLocaleError& error) {
      // The error keeps the tag as the caller wrote it: "tr_TR" is neither cut to "tr" nor
      // rewritten with a hyphen.
      EXPECT_EQ(error.locale(), tag);
      // The message must quote the tag, for example "ja" with its double quotes, so that the
      // refused locale can be read from a log.
      EXPECT_NE(std::string(error.what()).find("\"" + std::string(tag) + "\""), std::string::npos) << error.what();
    }
  }
}

// Comparing vectors checks the order along with the content, so moving a code fails here even if
// the set stays the same. The order is alphabetical by code, which puts German ahead of English.
TEST(Lookup, SupportedLanguagesAreInFallbackOrder) {
  EXPECT_EQ(supportedLanguageCodes(), (std::vector<std::string>{"de", "en", "es", "fr", "it"}));
}

}  // namespace
}  // namespace emberloom
