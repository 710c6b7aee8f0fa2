// The message catalogue: every text the interface shows, in German, English, Spanish, French
// and Italian. Each message key is a pure virtual function of AppLocalizations and each
// language is one final class that answers all of them, so a key without a text in some
// language leaves that class abstract and the build fails where the catalogue is created.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace emberloom {

// The keys whose text takes no parameters, written once: the catalogue's functions, the
// look-up by name and the list of names are all generated from it.
#define EMBERLOOM_MESSAGE_KEYS(X) \
  /* Navigation and app bar */    \
  X(navHome)                      \
  X(navSearch)                    \
  X(navSaved)                     \
  X(navPlanner)                   \
  X(tooltipDarkMode)              \
  X(tooltipLightMode)             \
  X(tooltipShoppingList)          \
  /* Catalogue screens */         \
  X(chipAll)                      \
  X(searchHintHome)               \
  X(searchHintSearch)             \
  X(sectionAllRecipes)            \
  X(searchResults)                \
  X(tooltipSurpriseMe)            \
  X(tooltipBack)                  \
  X(pageNotFound)                 \
  X(emptyStateNoMatch)            \
  /* Categories */                \
  X(categoryBreakfast)            \
  X(categoryAppetizers)           \
  X(categoryPoultry)              \
  X(categoryBeef)                 \
  X(categorySeafood)              \
  X(categoryVegetarian)           \
  X(categorySides)                \
  X(categoryDesserts)             \
  /* Categories where room is short (a card's pill): one word each, all eight distinct */ \
  X(categoryBreakfastShort)       \
  X(categoryAppetizersShort)      \
  X(categoryPoultryShort)         \
  X(categoryBeefShort)            \
  X(categorySeafoodShort)         \
  X(categoryVegetarianShort)      \
  X(categorySidesShort)           \
  X(categoryDessertsShort)        \
  /* Difficulty */                \
  X(difficultyEasy)               \
  X(difficultyMedium)             \
  X(difficultyHard)               \
  /* Meal slots */                \
  X(mealBreakfast)                \
  X(mealLunch)                    \
  X(mealDinner)                   \
  X(mealSnack)                    \
  /* Recipe detail */             \
  X(startCookMode)                \
  X(saveToFavorites)              \
  X(removeFromFavorites)          \
  X(save)                         \
  X(savedShort)                   \
  X(addToCollection)              \
  X(printRecipe)                  \
  X(printError)                   \
  X(share)                        \
  X(shareCopy)                    \
  X(shareEmail)                   \
  X(shareSaveText)                \
  X(saveAsPdf)                    \
  X(copiedToClipboard)            \
  X(fileSaveError)                \
  X(noMailProgram)              \
  X(addAllToList)                 \
  X(tapIngredientHint)            \
  X(addedToList)                  \
  X(alreadyInList)                \
  X(instructions)                 \
  X(nutrition)                    \
  X(perServing)                   \
  X(nutritionCalories)            \
  X(nutritionProtein)             \
  X(nutritionCarbs)               \
  X(nutritionFat)                 \
  X(communityLabel)               \
  X(ratingAndNotes)               \
  X(rateThisRecipe)               \
  X(notesTitle)                   \
  X(notesHint)                    \
  X(saveNote)                     \
  X(actionSave)                   \
  X(storageAndReheating)          \
  X(storageLabel)                 \
  X(freezingLabel)                \
  X(reheatingLabel)               \
  X(sauceRecommendations)         \
  X(chefTips)                     \
  X(variationsTitle)              \
  X(commonMistakes)               \
  /* Cook mode and timer */       \
  X(cookModeTitle)                \
  X(prev)                         \
  X(next)                         \
  X(doneCooking)                  \
  X(cookModeNoSteps)              \
  X(timerTitle)                   \
  X(timerStart)                   \
  X(timerReset)                   \
  X(timerClose)                   \
  X(timerRunning)                 \
  X(timerDone)                    \
  /* Saved, collections, shopping list */ \
  X(tabFavorites)                 \
  X(tabCollections)               \
  X(tabShopping)                  \
  X(favoritesEmpty)               \
  X(collectionsEmpty)             \
  X(newCollection)                \
  X(collectionName)               \
  X(actionAdd)                    \
  X(actionCancel)                 \
  X(actionClose)                  \
  X(shoppingEmpty)                \
  X(copyList)                     \
  X(listCopied)                   \
  X(clearChecked)                 \
  X(clearList)                    \
  X(listCleared)                \
  X(checkedCleared)             \
  X(actionUndo)                 \
  /* Planner */                   \
  X(today)                        \
  X(clearWeek)                    \
  X(weekCleared)                \
  X(buildShoppingList)            \
  X(addedWeekToList)              \
  X(addRecipe)                    \
  X(planEmptyDay)                 \
  X(pickRecipe)                   \
  /* Saved and planner controls */ \
  X(previousWeek)                 \
  X(nextWeek)                     \
  X(removeItem)                   \
  X(deleteCollection)             \
  X(collectionDeleted)          \
  X(fewerServings)                \
  X(moreServings)                 \
  X(caloriesPerDay)               \
  /* Settings, backup, legal */   \
  X(settingsTitle)                \
  X(sectionAppearance)            \
  X(themeSystem)                  \
  X(themeLight)                   \
  X(themeDark)                    \
  X(sectionUnits)                 \
  X(unitsUs)                      \
  X(unitsMetric)                  \
  X(measurementNote)              \
  X(sectionLanguage)              \
  X(languageSystem)               \
  X(sectionData)                  \
  X(backupNow)                    \
  X(exportData)                   \
  X(restoreBackup)                \
  X(backupCreated)                \
  X(restoreConfirmTitle)          \
  X(restoreConfirmBody)           \
  X(restoreDone)                  \
  X(actionOk)                     \
  X(sectionLegal)                 \
  X(privacyPolicy)                \
  X(termsOfService)               \
  X(recipeDisclaimer)             \
  X(openSourceLicenses)           \
  X(sectionAbout)                 \
  X(aboutBlurb)                   \
  X(website)                      \
  X(contactSupport)               \
  /* The store */                 \
  X(storeReadOnly)                \
  X(storeUnreadable)              \
  X(storeNoFolder)                \
  X(storeWriteFailed)           \
  X(restoreNotSaved)            \
  /* Settings: sharing the backup, its failure, the licences page */ \
  X(shareSaveAs)                  \
  X(backupFailed)                 \
  X(licensesIntro)

// One argument of a parameterised message asked for by name: a whole number or a text.
using MessageArg = std::variant<std::int64_t, std::string>;

// A catalogue was asked for a language outside the five.
class UnsupportedLocaleError : public std::invalid_argument {
 public:
  explicit UnsupportedLocaleError(const std::string& locale);
  const std::string& locale() const { return locale_; }

 private:
  std::string locale_;
};

class AppLocalizations {
 public:
  virtual ~AppLocalizations() = default;
  AppLocalizations(const AppLocalizations&) = delete;
  AppLocalizations& operator=(const AppLocalizations&) = delete;

  // The canonical tag of the catalogue's language: "de", "en", "es", "fr" or "it".
  const std::string& localeName() const { return localeName_; }

#define EMBERLOOM_DECLARE_MESSAGE(key) virtual std::string key() const = 0;
  EMBERLOOM_MESSAGE_KEYS(EMBERLOOM_DECLARE_MESSAGE)
#undef EMBERLOOM_DECLARE_MESSAGE

  // Parameterised messages. Counts choose their plural form by the catalogue's language.
  virtual std::string subtitleRecipeCount(std::int64_t recipes, std::int64_t categories) const = 0;
  virtual std::string recipeCount(std::int64_t count) const = 0;
  virtual std::string matchesCount(std::int64_t count) const = 0;
  virtual std::string couldNotLoadRecipes(std::string_view error) const = 0;
  // A file the user saved, or could not save, by its name; a backup written where the user chose.
  virtual std::string fileSavedAs(std::string_view name) const = 0;
  virtual std::string fileNotSaved(std::string_view name) const = 0;
  virtual std::string backupCreatedAs(std::string_view name) const = 0;
  virtual std::string ingredientsServesN(std::int64_t n) const = 0;
  virtual std::string addedNItems(std::int64_t count) const = 0;
  virtual std::string caloriesShort(std::int64_t n) const = 0;
  virtual std::string communityRating(std::string_view rating, std::int64_t count) const = 0;
  virtual std::string stepXofY(std::int64_t x, std::int64_t y) const = 0;
  virtual std::string itemsRemaining(std::int64_t count) const = 0;
  virtual std::string weekOf(std::string_view date) const = 0;
  virtual std::string servesN(std::int64_t n) const = 0;
  virtual std::string madeBy(std::string_view name) const = 0;
  virtual std::string versionLabel(std::string_view version, std::string_view build) const = 0;

  // Look-up by key name, for the interface's bindings. A parameterless key yields its text;
  // any other name yields nothing.
  std::optional<std::string> tryMessage(std::string_view key) const;
  // As tryMessage, but an unknown name is returned unchanged, so a mistyped binding shows
  // the key instead of failing.
  std::string message(std::string_view key) const;
  // A parameterised message by key name with its arguments in the order of the function's
  // parameters. A text parameter also accepts a number (written in digits); nothing is
  // returned for an unknown key, a wrong number of arguments or a text where a number goes.
  std::optional<std::string> formatMessage(std::string_view key, std::span<const MessageArg> args) const;

  // The names of the parameterless keys, in catalogue order.
  static const std::vector<std::string_view>& messageKeys();
  // The names of the parameterised keys.
  static const std::vector<std::string_view>& parameterisedMessageKeys();

 protected:
  explicit AppLocalizations(std::string localeName) : localeName_(std::move(localeName)) {}

  // The three forms a counted message may have; zero is used only for exactly 0.
  struct PluralForms {
    std::optional<std::string_view> zero = std::nullopt;
    std::string_view one;
    std::string_view other;
  };
  // The form for count in this catalogue's language, with "{count}" replaced by the count.
  std::string plural(std::int64_t count, const PluralForms& forms) const;
  // The decimal digits of a number, without grouping.
  static std::string num(std::int64_t value);

 private:
  std::string localeName_;
};

// The supported languages, in the order that decides the fallback: German first.
const std::vector<std::string>& supportedLanguageCodes();
// True when the tag's language code ("de-AT" → "de") is one of the five.
bool isSupported(std::string_view localeTag);
// A new catalogue for the tag's language code; throws UnsupportedLocaleError naming the tag
// for any other language.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(std::string_view localeTag);

// The interface language, one of "de", "en", "es", "fr", "it". A chosen language is matched
// alone (one outside the five falls back to German); with none chosen the first device tag
// whose language is one of the five wins, regions ignored; otherwise German.
std::string resolveInterfaceLanguage(const std::optional<std::string>& chosen,
                                     const std::vector<std::string>& deviceLocales);

// The user's preferred languages as desktop programs read them from the environment, in
// order, as language tags ("fr_FR.UTF-8" gives "fr-FR"): the entries of LANGUAGE (a list
// separated by colons), then the messages locale, which is the first of LC_ALL, LC_MESSAGES
// and LANG that is not empty. When that locale is C or POSIX (also "C.UTF-8"), or none of the
// three is set, the user asked for untranslated texts and the list is empty: LANGUAGE is then
// ignored, as gettext ignores it, and the interface falls back to German like any device
// that offers none of the five languages. Entries that are C or POSIX are left out, and a
// tag already listed is not listed again.
std::vector<std::string> environmentLanguageTags(std::string_view language, std::string_view lcAll,
                                                 std::string_view lcMessages, std::string_view lang);

}  // namespace emberloom
