// English texts.
#include <type_traits>

#include "l10n/languages.h"

namespace emberloom {

// Supplies the English wording of the interface as one implementation of AppLocalizations, with
// the same set of overrides as the German class. A caller picks a message by calling a virtual
// method, so the language is decided by which object it holds and not by a lookup with a text key.
// Plain messages return a literal, and messages with arguments put their values in through num,
// plural or string joining. The class holds no fields of its own. The assertion after it ties the
// class to the base at compile time, and the factory function is the way to obtain an object.
class AppLocalizationsEn final : public AppLocalizations {
 public:
  // Passes the language code "en" to the base class. Copying this file as the start of a new
  // language means changing the code here as well as the texts, or the object would report itself
  // as English to the base class.
  AppLocalizationsEn() : AppLocalizations("en") {}

  // Each method returns a std::string by value, so the caller owns the text and may keep it after
  // this object is gone. The cost is a new string for a call, which matters just where a text is
  // requested very often.
  std::string navHome() const override { return "Home"; }
  std::string navSearch() const override { return "Search"; }
  std::string navSaved() const override { return "Saved"; }
  std::string navPlanner() const override { return "Planner"; }
  // Describes the result of the click, not the present state: "Switch to dark mode" belongs on the
  // button while light mode is showing. tooltipLightMode is the counterpart for dark mode.
  std::string tooltipDarkMode() const override { return "Switch to dark mode"; }
  std::string tooltipLightMode() const override { return "Switch to light mode"; }
  std::string tooltipShoppingList() const override { return "Shopping list"; }

  std::string chipAll() const override { return "All"; }
  std::string searchHintHome() const override { return "Search recipes or ingredients…"; }
  std::string searchHintSearch() const override { return "Search by name or ingredient…"; }
  std::string sectionAllRecipes() const override { return "All recipes"; }
  std::string searchResults() const override { return "Search results"; }
  std::string tooltipSurpriseMe() const override { return "Surprise me"; }
  std::string tooltipBack() const override { return "Back"; }
  std::string pageNotFound() const override { return "Page not found"; }
  std::string emptyStateNoMatch() const override {
    return "No recipes match yet — try another category or search term.";
  }

  std::string categoryBreakfast() const override { return "Breakfast & Brunch"; }
  std::string categoryAppetizers() const override { return "Appetizers & Snacks"; }
  std::string categoryPoultry() const override { return "Poultry Mains"; }
  std::string categoryBeef() const override { return "Beef & Pork Mains"; }
  std::string categorySeafood() const override { return "Seafood & Fish"; }
  std::string categoryVegetarian() const override { return "Vegetarian & Veggie"; }
  std::string categorySides() const override { return "Side Dishes & Veggies"; }
  std::string categoryDesserts() const override { return "Desserts & Sweets"; }

  // One short name for each of the eight categories above, in the same order, for places where
  // "Breakfast & Brunch" would be too long. The short text is written by hand and not derived, so
  // renaming a category means changing two methods.
  std::string categoryBreakfastShort() const override { return "Breakfast"; }
  std::string categoryAppetizersShort() const override { return "Appetizers"; }
  std::string categoryPoultryShort() const override { return "Poultry"; }
  std::string categoryBeefShort() const override { return "Beef"; }
  std::string categorySeafoodShort() const override { return "Seafood"; }
  std::string categoryVegetarianShort() const override { return "Vegetarian"; }
  std::string categorySidesShort() const override { return "Side"; }
  std::string categoryDessertsShort() const override { return "Desserts"; }

  std::string difficultyEasy() const override { return "Easy"; }
  std::string difficultyMedium() const override { return "Medium"; }
  std::string difficultyHard() const override { return "Hard"; }

  // "Breakfast" is also the short category name above. A meal of the day and a recipe category are
  // different things and other languages may word them differently, so the keys stay apart.
  std::string mealBreakfast() const override { return "Breakfast"; }
  std::string mealLunch() const override { return "Lunch"; }
  std::string mealDinner() const override { return "Dinner"; }
  std::string mealSnack() const override { return "Snack"; }

  std::string startCookMode() const override { return "Start Cook Mode"; }
  std::string saveToFavorites() const override { return "Save recipe"; }
  std::string removeFromFavorites() const override { return "Remove from saved"; }
  std::string save() const override { return "Save"; }
  std::string savedShort() const override { return "Saved"; }
  std::string addToCollection() const override { return "Add to collection"; }
  std::string printRecipe() const override { return "Print"; }
  // The straight apostrophe in "Couldn't" needs no backslash, because the literal is delimited by
  // double quotes.
  std::string printError() const override { return "Couldn't open the print dialog"; }
  std::string share() const override { return "Share"; }
  std::string shareCopy() const override { return "Copy"; }
  std::string shareEmail() const override { return "E-mail"; }
  // The dots signal that a further step follows before anything is written. saveAsPdf and
  // shareSaveAs follow the same pattern, while shareCopy has none.
  std::string shareSaveText() const override { return "Save as text file…"; }
  std::string saveAsPdf() const override { return "Save as PDF…"; }
  std::string copiedToClipboard() const override { return "Copied"; }
  std::string fileSaveError() const override { return "Couldn't save the file"; }
  std::string noMailProgram() const override { return "No mail program is set up"; }
  std::string addAllToList() const override { return "Add all to list"; }
  std::string tapIngredientHint() const override { return "Tap an ingredient to add it to your list"; }
  std::string addedToList() const override { return "Added to list"; }
  std::string alreadyInList() const override { return "Already in list"; }
  std::string instructions() const override { return "Instructions"; }
  std::string nutrition() const override { return "Nutrition"; }
  std::string perServing() const override { return "Per serving"; }
  std::string nutritionCalories() const override { return "Calories"; }
  std::string nutritionProtein() const override { return "Protein"; }
  std::string nutritionCarbs() const override { return "Carbs"; }
  std::string nutritionFat() const override { return "Fat"; }
  std::string communityLabel() const override { return "Community"; }
  std::string ratingAndNotes() const override { return "Rating & Notes"; }
  std::string rateThisRecipe() const override { return "Your rating"; }
  std::string notesTitle() const override { return "My notes"; }
  std::string notesHint() const override { return "Add a personal note, tweak or result…"; }
  std::string saveNote() const override { return "Save note"; }
  // Repeats the wording of save() under a second key, so that a change to one label leaves the
  // other as it is.
  std::string actionSave() const override { return "Save"; }
  std::string storageAndReheating() const override { return "Storage & Reheating"; }
  std::string storageLabel() const override { return "Storage"; }
  std::string freezingLabel() const override { return "Freezing"; }
  std::string reheatingLabel() const override { return "Reheating"; }
  std::string sauceRecommendations() const override { return "Sauce Recommendations"; }
  std::string chefTips() const override { return "Chef Tips"; }
  std::string variationsTitle() const override { return "Variations"; }
  std::string commonMistakes() const override { return "Common Mistakes"; }

  std::string cookModeTitle() const override { return "Cook Mode"; }
  std::string prev() const override { return "Prev"; }
  std::string next() const override { return "Next"; }
  std::string doneCooking() const override { return "Done!"; }
  std::string cookModeNoSteps() const override { return "This recipe has no steps to follow."; }
  // First of four messages about storage that cannot take changes. The reason comes first and the
  // consequence second, so the user learns both what is wrong and that work done now would be
  // lost. "This window" matters here, as the other window is the one that still saves.
  std::string storeReadOnly() const override {
    return "Emberloom is already open in another window. Changes made in this window will not be saved.";
  }
  std::string storeUnreadable() const override {
    return "Your saved data could not be read, so it has been left as it is. Changes made now will not be saved.";
  }
  // The part in parentheses names the actual condition, a home folder that is not set. It gives
  // the user or a support person something to look for, which the bare statement about a missing
  // folder would not.
  std::string storeNoFolder() const override {
    return "There is no folder to keep your data in (the home folder is not set). Changes made now will not be saved.";
  }
  // This text describes behaviour: the next change triggers another attempt to save. If the
  // storage code starts to retry at another moment, or stops retrying, the sentence has to be
  // rewritten in both languages.
  std::string storeWriteFailed() const override {
    return "Your latest changes could not be saved (the disk may be full). Emberloom tries again with your next change.";
  }
  // Says outright that the restore did not happen and gives the reason after the colon. Without it
  // the user could take the backup for restored and find the old data again at the next start.
  std::string restoreNotSaved() const override {
    return "The backup was not restored: changes made in this window are not saved.";
  }
  std::string timerTitle() const override { return "Timer"; }
  std::string timerStart() const override { return "Start"; }
  std::string timerReset() const override { return "Reset"; }
  std::string timerClose() const override { return "Close"; }
  std::string timerRunning() const override { return "Running…"; }
  std::string timerDone() const override { return "Time's up!"; }

  std::string tabFavorites() const override { return "Favorites"; }
  std::string tabCollections() const override { return "Collections"; }
  std::string tabShopping() const override { return "Shopping"; }
  // "Tap the heart" ties this hint to the symbol on a recipe. The message has to be reworded if
  // saving is moved to another control.
  std::string favoritesEmpty() const override { return "No saved recipes yet — tap the heart on any recipe."; }
  std::string collectionsEmpty() const override { return "No collections yet."; }
  std::string newCollection() const override { return "New collection"; }
  std::string collectionName() const override { return "Collection name"; }
  std::string actionAdd() const override { return "Add"; }
  std::string actionCancel() const override { return "Cancel"; }
  std::string actionClose() const override { return "Close"; }
  std::string shoppingEmpty() const override { return "Your shopping list is empty."; }
  std::string copyList() const override { return "Copy list"; }
  std::string listCopied() const override { return "List copied to clipboard"; }
  // The next four texts form two pairs of command and confirmation: clearChecked with
  // checkedCleared, and clearList with listCleared. The first pair concerns the ticked entries,
  // the second the whole list.
  std::string clearChecked() const override { return "Clear checked"; }
  std::string clearList() const override { return "Clear list"; }
  std::string listCleared() const override { return "List cleared"; }
  std::string checkedCleared() const override { return "Checked items removed"; }
  std::string actionUndo() const override { return "Undo"; }

  std::string today() const override { return "Today"; }
  std::string clearWeek() const override { return "Clear week"; }
  std::string weekCleared() const override { return "Week cleared"; }
  std::string buildShoppingList() const override { return "Build shopping list"; }
  std::string addedWeekToList() const override { return "Added this week's ingredients to your shopping list"; }
  std::string addRecipe() const override { return "Add recipe"; }
  std::string planEmptyDay() const override { return "Nothing planned"; }
  std::string pickRecipe() const override { return "Pick a recipe"; }
  std::string previousWeek() const override { return "Previous week"; }
  std::string nextWeek() const override { return "Next week"; }
  std::string removeItem() const override { return "Remove"; }
  std::string deleteCollection() const override { return "Delete collection"; }
  std::string collectionDeleted() const override { return "Collection deleted"; }
  std::string fewerServings() const override { return "Fewer servings"; }
  std::string moreServings() const override { return "More servings"; }
  std::string caloriesPerDay() const override { return "Calories per day"; }

  std::string settingsTitle() const override { return "Settings"; }
  std::string sectionAppearance() const override { return "Appearance"; }
  std::string themeSystem() const override { return "System"; }
  std::string themeLight() const override { return "Light"; }
  std::string themeDark() const override { return "Dark"; }
  std::string sectionUnits() const override { return "Measurement & units"; }
  std::string unitsUs() const override { return "US customary (°F)"; }
  std::string unitsMetric() const override { return "Metric (°C)"; }
  std::string measurementNote() const override {
    // "Metric" with a capital letter refers to the choice labelled by unitsMetric and should be
    // renamed along with it. The adjacent literals become one string at compile time. The space
    // before the closing quote of the first is needed, or the text would read "andcommon".
    return "Ingredient amounts are written in US customary units; Metric converts temperatures to °C and "
           "common volumes/weights.";
  }
  std::string sectionLanguage() const override { return "Language"; }
  std::string languageSystem() const override { return "Match device"; }
  std::string sectionData() const override { return "Data & backup"; }
  std::string backupNow() const override { return "Back up now"; }
  std::string exportData() const override { return "Export my data"; }
  std::string restoreBackup() const override { return "Restore from file"; }
  std::string backupCreated() const override { return "Backup created"; }
  std::string restoreConfirmTitle() const override { return "Restore this backup?"; }
  // Separates what a restore replaces, saved data and settings, from what it leaves alone, the
  // recipes. Since the user decides on the strength of this text, it has to stay true to what the
  // restore code does.
  std::string restoreConfirmBody() const override {
    return "Saved data and settings in the backup will replace what's on this device. Recipes are unaffected.";
  }
  std::string restoreDone() const override { return "Restore complete"; }
  std::string actionOk() const override { return "OK"; }
  std::string sectionLegal() const override { return "Legal"; }
  std::string privacyPolicy() const override { return "Privacy Policy"; }
  std::string termsOfService() const override { return "Terms of Service"; }
  std::string recipeDisclaimer() const override { return "Recipe Disclaimer"; }
  std::string openSourceLicenses() const override { return "Open-source licenses"; }
  std::string sectionAbout() const override { return "About"; }
  std::string aboutBlurb() const override {
    // "200" and "8" are typed into the sentence and do not follow the loaded recipes. Whoever adds
    // recipes or categories has to update them here and in the German text.
    return "A calm, offline air-fryer cookbook: 200 tested recipes across 8 categories, with a serving "
           "scaler, shopping list, Cook Mode and per-step timers.";
  }
  std::string website() const override { return "Website"; }
  std::string contactSupport() const override { return "Contact support"; }

  // Sharing the backup, its failure, the licences page.
  std::string shareSaveAs() const override { return "Save as…"; }
  std::string backupFailed() const override { return "Couldn't create the backup"; }
  // "Named with it" assumes that the licence is shown next to each component, so a page using this
  // introduction has to print both.
  std::string licensesIntro() const override {
    return "Emberloom is built with these open-source components. Each is used under the licence named with it.";
  }

  std::string subtitleRecipeCount(std::int64_t recipes, std::int64_t categories) const override {
    // Reuses recipeCount, which already yields number and noun together, and adds the separator
    // and the category part. With 200 and 8 the text is "200 recipes · 8 categories".
    return recipeCount(recipes) + " · " + num(categories) + " categories";
  }
  std::string recipeCount(std::int64_t count) const override {
    // Both forms hold the whole phrase and not just the noun, so a language can change word order
    // or wording between them. Leaving out zero gives that member its default value; the remaining
    // names have to appear in the order in which the struct declares them.
    return plural(count, {.one = "{count} recipe", .other = "{count} recipes"});
  }
  std::string matchesCount(std::int64_t count) const override {
    return plural(count, {.one = "{count} match", .other = "{count} matches"});
  }
  std::string couldNotLoadRecipes(std::string_view error) const override {
    // The error text follows the colon unchanged, whatever its language or length. An explicit
    // std::string is built because + does not accept a string_view before C++26, and that copy
    // lets the result outlive the caller's buffer.
    return "Couldn't load recipes: " + std::string(error);
  }
  std::string fileSavedAs(std::string_view name) const override { return "Saved " + std::string(name); }
  // The name goes last, so the literal can start the expression and the converted name is added to
  // it. In German the name leads the sentence, and there the conversion comes first.
  std::string fileNotSaved(std::string_view name) const override { return "Couldn't save " + std::string(name); }
  std::string backupCreatedAs(std::string_view name) const override { return "Backup created: " + std::string(name); }
  std::string ingredientsServesN(std::int64_t n) const override { return "Ingredients · serves " + num(n); }
  std::string addedNItems(std::int64_t count) const override {
    // Three cases with wording of their own: for 0 the text says that nothing was missing from the
    // list, for 1 the number and the singular are written out, and for larger counts such as 5 the
    // pattern stands for "Added 5 ingredients". The members have to stay in the order zero, one,
    // other.
    return plural(count, {.zero = "All already in list",
                          .one = "Added 1 ingredient",
                          .other = "Added {count} ingredients"});
  }
  // Adds the unit and does no conversion. The German class prints "kcal" after the same number, so
  // callers pass one value for both languages.
  std::string caloriesShort(std::int64_t n) const override { return num(n) + " cal"; }
  std::string communityRating(std::string_view rating, std::int64_t count) const override {
    // For the rating "4.6" and a count of 128 this gives "4.6 · 128 ratings". The rating is copied
    // as text, so the caller decides how many decimals it shows.
    return std::string(rating) + " · " + num(count) + " ratings";
  }
  // Expects x to count from 1, as it is printed without adjustment: the third of eight steps needs
  // x = 3 to read "3 / 8". The slash avoids words, so the text is the same in German.
  std::string stepXofY(std::int64_t x, std::int64_t y) const override { return num(x) + " / " + num(y); }
  std::string itemsRemaining(std::int64_t count) const override {
    // The zero form drops the number and says "Nothing left", which suits a finished list better
    // than a count of 0. As in addedNItems, the one form needs no {count} marker because its
    // number is fixed.
    return plural(count, {.zero = "Nothing left",
                          .one = "1 item remaining",
                          .other = "{count} items remaining"});
  }
  // The caller supplies the date as ready text. Nothing here parses or reorders it, so its format
  // has to be chosen for the language before the call.
  std::string weekOf(std::string_view date) const override { return "Week of " + std::string(date); }
  std::string servesN(std::int64_t n) const override { return "Serves " + num(n); }
  std::string madeBy(std::string_view name) const override { return "Created by " + std::string(name); }
  std::string versionLabel(std::string_view version, std::string_view build) const override {
    // Joins two separate values into one line: "2.0.1" and "57" become "Version 2.0.1 (57)". Both
    // are text, so a version with several dots or a build with letters passes through unchanged.
    return "Version " + std::string(version) + " (" + std::string(build) + ")";
  }
};

// Checks the class as a whole instead of waiting for someone to create it. A pure virtual message
// without an override makes the class abstract, and the build stops here with the stated reason.
static_assert(!std::is_abstract_v<AppLocalizationsEn>, "every message key needs an English text");

// Creates a new object on each call and hands ownership to the caller as a pointer to the base
// type. The caller deletes it through that base type, so AppLocalizations needs a virtual
// destructor.
std::unique_ptr<AppLocalizations> makeAppLocalizationsEn() { return std::make_unique<AppLocalizationsEn>(); }

}  // namespace emberloom
