// German texts.
#include <type_traits>

#include "l10n/languages.h"

namespace emberloom {

// Supplies the German wording of the interface by overriding the message methods of
// AppLocalizations. Callers work through the base class and ask for a text by calling its method.
// Most methods return a fixed literal as a new std::string, while those with arguments build their
// text with num, with plural or by joining strings. The class adds no fields of its own, so it has
// no state to keep in step between calls. A compile-time check below the class stops a build in
// which a message is still pure virtual, and the factory at the end hands out the finished object.
class AppLocalizationsDe final : public AppLocalizations {
 public:
  // The code "de" is the one piece of setup passed to the base class. It has to name the language
  // of the texts below, because nothing else handed over here tells the base class which language
  // it is serving.
  AppLocalizationsDe() : AppLocalizations("de") {}

  // Messages keep separate keys even where German uses one word for two of them. navHome and
  // timerStart are both "Start" here, but "Home" and "Start" in English, so merging them would
  // break the other language. The override keyword turns a misspelt name or a changed signature
  // into a compile error instead of a new method that nobody calls.
  std::string navHome() const override { return "Start"; }
  std::string navSearch() const override { return "Suche"; }
  std::string navSaved() const override { return "Gespeichert"; }
  std::string navPlanner() const override { return "Planer"; }
  // The two mode tooltips name the design that a click leads to, not the one in use. The caller
  // therefore has to ask for tooltipDarkMode while the light design is showing, and the other way
  // round.
  std::string tooltipDarkMode() const override { return "Zum dunklen Design wechseln"; }
  std::string tooltipLightMode() const override { return "Zum hellen Design wechseln"; }
  std::string tooltipShoppingList() const override { return "Einkaufsliste"; }

  std::string chipAll() const override { return "Alle"; }
  std::string searchHintHome() const override { return "Rezepte oder Zutaten suchen…"; }
  std::string searchHintSearch() const override { return "Nach Name oder Zutat suchen…"; }
  std::string sectionAllRecipes() const override { return "Alle Rezepte"; }
  std::string searchResults() const override { return "Suchergebnisse"; }
  std::string tooltipSurpriseMe() const override { return "Überrasch mich"; }
  std::string tooltipBack() const override { return "Zurück"; }
  std::string pageNotFound() const override { return "Seite nicht gefunden"; }
  // German forces a choice between "du" and "Sie", and the texts use "du": "probiere" here,
  // "Tippe" in tapIngredientHint, "Deine" in shoppingEmpty. New texts should keep to it, or the
  // tone changes from one screen to the next.
  std::string emptyStateNoMatch() const override {
    return "Noch keine passenden Rezepte – probiere eine andere Kategorie oder einen anderen Suchbegriff.";
  }

  std::string categoryBreakfast() const override { return "Frühstück & Brunch"; }
  std::string categoryAppetizers() const override { return "Vorspeisen & Snacks"; }
  std::string categoryPoultry() const override { return "Geflügelgerichte"; }
  std::string categoryBeef() const override { return "Rind & Schwein"; }
  std::string categorySeafood() const override { return "Fisch & Meeresfrüchte"; }
  std::string categoryVegetarian() const override { return "Vegetarisch"; }
  std::string categorySides() const override { return "Beilagen & Gemüse"; }
  std::string categoryDesserts() const override { return "Desserts & Süßes"; }

  // Short forms of the eight category names above, one for each. They are not simply cut from the
  // long form: "Rind & Schwein" becomes "Fleisch", which covers both meats, while "Vegetarisch" is
  // the same in both groups. A new category needs a text in each group.
  std::string categoryBreakfastShort() const override { return "Frühstück"; }
  std::string categoryAppetizersShort() const override { return "Vorspeisen"; }
  std::string categoryPoultryShort() const override { return "Geflügel"; }
  std::string categoryBeefShort() const override { return "Fleisch"; }
  std::string categorySeafoodShort() const override { return "Fisch"; }
  std::string categoryVegetarianShort() const override { return "Vegetarisch"; }
  std::string categorySidesShort() const override { return "Beilagen"; }
  std::string categoryDessertsShort() const override { return "Desserts"; }

  std::string difficultyEasy() const override { return "Einfach"; }
  std::string difficultyMedium() const override { return "Mittel"; }
  std::string difficultyHard() const override { return "Schwer"; }

  std::string mealBreakfast() const override { return "Frühstück"; }
  std::string mealLunch() const override { return "Mittagessen"; }
  std::string mealDinner() const override { return "Abendessen"; }
  std::string mealSnack() const override { return "Snack"; }

  std::string startCookMode() const override { return "Kochmodus starten"; }
  std::string saveToFavorites() const override { return "Rezept speichern"; }
  std::string removeFromFavorites() const override { return "Aus Gespeicherten entfernen"; }
  std::string save() const override { return "Speichern"; }
  std::string savedShort() const override { return "Gespeichert"; }
  std::string addToCollection() const override { return "Zu Sammlung hinzufügen"; }
  std::string printRecipe() const override { return "Drucken"; }
  std::string printError() const override { return "Der Druckdialog konnte nicht geöffnet werden"; }
  std::string share() const override { return "Teilen"; }
  std::string shareCopy() const override { return "Kopieren"; }
  std::string shareEmail() const override { return "E-Mail"; }
  // By common desktop convention the trailing dots tell the user that another step, such as
  // choosing a file name, follows the click. "Kopieren" and "E-Mail" above carry no dots.
  std::string shareSaveText() const override { return "Als Textdatei speichern…"; }
  std::string saveAsPdf() const override { return "Als PDF speichern…"; }
  std::string copiedToClipboard() const override { return "Kopiert"; }
  std::string fileSaveError() const override { return "Die Datei konnte nicht gespeichert werden"; }
  std::string noMailProgram() const override { return "Es ist kein E-Mail-Programm eingerichtet"; }
  std::string addAllToList() const override { return "Alle auf die Liste"; }
  std::string tapIngredientHint() const override { return "Tippe auf eine Zutat, um sie auf deine Liste zu setzen"; }
  std::string addedToList() const override { return "Zur Liste hinzugefügt"; }
  std::string alreadyInList() const override { return "Schon auf der Liste"; }
  std::string instructions() const override { return "Zubereitung"; }
  std::string nutrition() const override { return "Nährwerte"; }
  std::string perServing() const override { return "Pro Portion"; }
  std::string nutritionCalories() const override { return "Kalorien"; }
  std::string nutritionProtein() const override { return "Eiweiß"; }
  std::string nutritionCarbs() const override { return "Kohlenhydrate"; }
  std::string nutritionFat() const override { return "Fett"; }
  std::string communityLabel() const override { return "Community"; }
  std::string ratingAndNotes() const override { return "Bewertung & Notizen"; }
  std::string rateThisRecipe() const override { return "Deine Bewertung"; }
  std::string notesTitle() const override { return "Meine Notizen"; }
  std::string notesHint() const override { return "Eine persönliche Notiz, Änderung oder ein Ergebnis…"; }
  std::string saveNote() const override { return "Notiz speichern"; }
  // Same word as save() above. With two keys, either label can be reworded without changing the
  // other.
  std::string actionSave() const override { return "Speichern"; }
  std::string storageAndReheating() const override { return "Aufbewahren & Aufwärmen"; }
  std::string storageLabel() const override { return "Aufbewahren"; }
  std::string freezingLabel() const override { return "Einfrieren"; }
  std::string reheatingLabel() const override { return "Aufwärmen"; }
  std::string sauceRecommendations() const override { return "Passende Soßen"; }
  std::string chefTips() const override { return "Profi-Tipps"; }
  std::string variationsTitle() const override { return "Varianten"; }
  std::string commonMistakes() const override { return "Häufige Fehler"; }

  std::string cookModeTitle() const override { return "Kochmodus"; }
  // "Zurück" is also the text of tooltipBack. English tells the two apart as "Prev" and "Back",
  // which is why stepping back between cooking steps has a key of its own.
  std::string prev() const override { return "Zurück"; }
  std::string next() const override { return "Weiter"; }
  std::string doneCooking() const override { return "Fertig!"; }
  std::string cookModeNoSteps() const override { return "Dieses Rezept hat keine Arbeitsschritte."; }
  // This and the next three messages each give a cause and then its effect on saving: the app is
  // open in another window, the data cannot be read, there is no home folder, or a write failed.
  // They need separate texts because the remedy differs. Closing the other window may help in the
  // first case, freeing disk space in the last.
  std::string storeReadOnly() const override {
    return "Emberloom ist schon in einem anderen Fenster geöffnet. Änderungen in diesem Fenster werden nicht gespeichert.";
  }
  // The sentence promises that the unreadable data stays as it is. If the storage code ever resets
  // or replaces such data, this wording has to change with it, in the English class too.
  std::string storeUnreadable() const override {
    return "Deine gespeicherten Daten konnten nicht gelesen werden und bleiben unverändert. Änderungen werden jetzt nicht gespeichert.";
  }
  std::string storeNoFolder() const override {
    return "Es gibt keinen Ordner für deine Daten (der Home-Ordner ist nicht gesetzt). Änderungen werden jetzt nicht gespeichert.";
  }
  // Unlike the three messages before it, this one announces another attempt, tied to the next
  // change and not to a delay. A full disk is given with "vielleicht" as a possible cause, since
  // the method has no argument that could carry the real one.
  std::string storeWriteFailed() const override {
    return "Die letzten Änderungen konnten nicht gespeichert werden (vielleicht ist der Datenträger voll). Emberloom versucht es bei der nächsten Änderung erneut.";
  }
  // Goes with the storage messages above. While changes are not being saved, a restored backup
  // would not last either, so the text says that the restore did not take place; restoreDone is
  // the message for success.
  std::string restoreNotSaved() const override {
    return "Die Sicherung wurde nicht wiederhergestellt: Änderungen in diesem Fenster werden nicht gespeichert.";
  }
  std::string timerTitle() const override { return "Timer"; }
  std::string timerStart() const override { return "Start"; }
  std::string timerReset() const override { return "Zurücksetzen"; }
  std::string timerClose() const override { return "Schließen"; }
  std::string timerRunning() const override { return "Läuft…"; }
  std::string timerDone() const override { return "Zeit ist um!"; }

  std::string tabFavorites() const override { return "Favoriten"; }
  std::string tabCollections() const override { return "Sammlungen"; }
  std::string tabShopping() const override { return "Einkauf"; }
  // The hint relies on the heart symbol shown with a recipe. If that symbol is replaced, this
  // sentence and its English counterpart no longer match the screen.
  std::string favoritesEmpty() const override {
    return "Noch keine gespeicherten Rezepte – tippe bei einem Rezept auf das Herz.";
  }
  std::string collectionsEmpty() const override { return "Noch keine Sammlungen."; }
  std::string newCollection() const override { return "Neue Sammlung"; }
  std::string collectionName() const override { return "Name der Sammlung"; }
  std::string actionAdd() const override { return "Hinzufügen"; }
  std::string actionCancel() const override { return "Abbrechen"; }
  std::string actionClose() const override { return "Schließen"; }
  std::string shoppingEmpty() const override { return "Deine Einkaufsliste ist leer."; }
  std::string copyList() const override { return "Liste kopieren"; }
  std::string listCopied() const override { return "Liste in die Zwischenablage kopiert"; }
  // clearChecked and clearList are commands, and checkedCleared and listCleared confirm them
  // afterwards. The pairs must not be mixed: "Liste geleert" after removing just the ticked
  // entries would tell the user that the whole list is gone.
  std::string clearChecked() const override { return "Abgehakte entfernen"; }
  std::string clearList() const override { return "Liste leeren"; }
  std::string listCleared() const override { return "Liste geleert"; }
  std::string checkedCleared() const override { return "Abgehakte Einträge entfernt"; }
  std::string actionUndo() const override { return "Rückgängig"; }

  std::string today() const override { return "Heute"; }
  std::string clearWeek() const override { return "Woche leeren"; }
  std::string weekCleared() const override { return "Woche geleert"; }
  std::string buildShoppingList() const override { return "Einkaufsliste erstellen"; }
  std::string addedWeekToList() const override {
    return "Die Zutaten dieser Woche stehen jetzt auf deiner Einkaufsliste";
  }
  std::string addRecipe() const override { return "Rezept hinzufügen"; }
  std::string planEmptyDay() const override { return "Nichts geplant"; }
  std::string pickRecipe() const override { return "Rezept auswählen"; }
  std::string previousWeek() const override { return "Vorherige Woche"; }
  std::string nextWeek() const override { return "Nächste Woche"; }
  std::string removeItem() const override { return "Entfernen"; }
  std::string deleteCollection() const override { return "Sammlung löschen"; }
  std::string collectionDeleted() const override { return "Sammlung gelöscht"; }
  std::string fewerServings() const override { return "Weniger Portionen"; }
  std::string moreServings() const override { return "Mehr Portionen"; }
  std::string caloriesPerDay() const override { return "Kalorien pro Tag"; }

  std::string settingsTitle() const override { return "Einstellungen"; }
  std::string sectionAppearance() const override { return "Darstellung"; }
  std::string themeSystem() const override { return "System"; }
  std::string themeLight() const override { return "Hell"; }
  std::string themeDark() const override { return "Dunkel"; }
  std::string sectionUnits() const override { return "Maße & Einheiten"; }
  std::string unitsUs() const override { return "US-Maße (°F)"; }
  std::string unitsMetric() const override { return "Metrisch (°C)"; }
  std::string measurementNote() const override {
    // „Metrisch“ quotes the label from unitsMetric, so the two have to change together. The
    // typographic quotation marks are ordinary characters inside a literal and need no backslash,
    // which a straight one would. The compiler joins the two literals with nothing in between, so
    // the space after "gängige" is what separates it from "Volumen".
    return "Mengenangaben stehen in US-Maßeinheiten; „Metrisch“ rechnet Temperaturen in °C sowie gängige "
           "Volumen und Gewichte um.";
  }
  std::string sectionLanguage() const override { return "Sprache"; }
  std::string languageSystem() const override { return "Gerätesprache"; }
  std::string sectionData() const override { return "Daten & Sicherung"; }
  std::string backupNow() const override { return "Jetzt sichern"; }
  std::string exportData() const override { return "Meine Daten exportieren"; }
  std::string restoreBackup() const override { return "Aus Datei wiederherstellen"; }
  std::string backupCreated() const override { return "Sicherung erstellt"; }
  std::string restoreConfirmTitle() const override { return "Diese Sicherung wiederherstellen?"; }
  // This is what the user agrees to before a restore: saved data and settings are replaced,
  // recipes are left alone. The text has to follow any change in what a restore overwrites.
  std::string restoreConfirmBody() const override {
    return "Die gespeicherten Daten und Einstellungen aus der Sicherung ersetzen die auf diesem Gerät. "
           "Rezepte bleiben unverändert.";
  }
  std::string restoreDone() const override { return "Wiederherstellung abgeschlossen"; }
  std::string actionOk() const override { return "OK"; }
  std::string sectionLegal() const override { return "Rechtliches"; }
  std::string privacyPolicy() const override { return "Datenschutzerklärung"; }
  std::string termsOfService() const override { return "Nutzungsbedingungen"; }
  std::string recipeDisclaimer() const override { return "Hinweis zu den Rezepten"; }
  std::string openSourceLicenses() const override { return "Open-Source-Lizenzen"; }
  std::string sectionAbout() const override { return "Über die App"; }
  // The numbers 200 and 8 are part of the literal, whereas subtitleRecipeCount gets its numbers
  // from the caller. When the recipe collection changes, this sentence has to be edited by hand,
  // here and in the English class.
  std::string aboutBlurb() const override {
    return "Ein ruhiges Offline-Kochbuch für die Heißluftfritteuse: 200 getestete Rezepte in 8 Kategorien, "
           "mit Portionsrechner, Einkaufsliste, Kochmodus und Timern für jeden Schritt.";
  }
  std::string website() const override { return "Website"; }
  std::string contactSupport() const override { return "Support kontaktieren"; }

  // Sharing the backup, its failure, the licences page.
  std::string shareSaveAs() const override { return "Speichern unter…"; }
  std::string backupFailed() const override { return "Die Sicherung konnte nicht erstellt werden"; }
  // "Unter der genannten Lizenz" refers to a licence name displayed with each component, so the
  // page that shows this text has to list one beside every entry.
  std::string licensesIntro() const override {
    return "Emberloom verwendet diese Open-Source-Komponenten. Jede steht unter der genannten Lizenz.";
  }

  std::string subtitleRecipeCount(std::int64_t recipes, std::int64_t categories) const override {
    // Calls recipeCount so that the choice between "Rezept" and "Rezepte" is made in one place.
    // For 200 recipes and 8 categories the parts give "200 Rezepte · 8 Kategorien".
    return recipeCount(recipes) + " · " + num(categories) + " Kategorien";
  }
  std::string recipeCount(std::int64_t count) const override {
    // The zero form is left out, so that member keeps its default. Designated initializers may
    // skip members but must follow the order of declaration, so one has to stand before other.
    // {count} is plain text in the literal; the number itself reaches plural as a separate
    // argument.
    return plural(count, {.one = "{count} Rezept", .other = "{count} Rezepte"});
  }
  std::string matchesCount(std::int64_t count) const override {
    // "Treffer" is the same word in singular and plural, so the two entries are equal. Both are
    // still given, as in English, where "match" and "matches" differ.
    return plural(count, {.one = "{count} Treffer", .other = "{count} Treffer"});
  }
  std::string couldNotLoadRecipes(std::string_view error) const override {
    // The error is attached as it arrives, without translation, so it may appear in another
    // language after the German words. The conversion is needed because before C++26 a string_view
    // cannot be joined to a string with +. The result owns its characters, so the view has to stay
    // valid just for the call.
    return "Rezepte konnten nicht geladen werden: " + std::string(error);
  }
  std::string fileSavedAs(std::string_view name) const override { return "Gespeichert: " + std::string(name); }
  // German puts the file name first, English puts it last. Passing the name as an argument leaves
  // the word order to each language, which a fixed prefix joined on by the caller could not do.
  std::string fileNotSaved(std::string_view name) const override { return std::string(name) + " konnte nicht gespeichert werden"; }
  std::string backupCreatedAs(std::string_view name) const override { return "Sicherung erstellt: " + std::string(name); }
  std::string ingredientsServesN(std::int64_t n) const override { return "Zutaten · für " + num(n); }
  std::string addedNItems(std::int64_t count) const override {
    // The zero form is a full sentence of its own, because "0 Zutaten hinzugefügt" would not say
    // why nothing was added. The one form spells out its "1", so the {count} marker is needed just
    // in other, where 7 is meant to read "7 Zutaten hinzugefügt".
    return plural(count, {.zero = "Alles bereits auf der Liste",
                          .one = "1 Zutat hinzugefügt",
                          .other = "{count} Zutaten hinzugefügt"});
  }
  std::string caloriesShort(std::int64_t n) const override { return num(n) + " kcal"; }
  // The rating arrives as finished text, so rounding and the decimal separator are up to the
  // caller; a German reader expects "4,6". The count is a number and goes through num.
  std::string communityRating(std::string_view rating, std::int64_t count) const override {
    return std::string(rating) + " · " + num(count) + " Bewertungen";
  }
  // Both numbers are printed as passed, with nothing added to x. A caller that keeps a zero-based
  // index has to add 1 first, so that the first of five steps reads "1 / 5".
  std::string stepXofY(std::int64_t x, std::int64_t y) const override { return num(x) + " / " + num(y); }
  std::string itemsRemaining(std::int64_t count) const override {
    return plural(count, {.zero = "Nichts übrig",
                          .one = "1 Eintrag übrig",
                          .other = "{count} Einträge übrig"});
  }
  // The date is inserted unchanged, so the caller has to format it for German readers and in a
  // form that fits after "vom".
  std::string weekOf(std::string_view date) const override { return "Woche vom " + std::string(date); }
  std::string servesN(std::int64_t n) const override { return "Für " + num(n); }
  std::string madeBy(std::string_view name) const override { return "Erstellt von " + std::string(name); }
  std::string versionLabel(std::string_view version, std::string_view build) const override {
    // For version "1.2.0" and build "34" this gives "Version 1.2.0 (34)". The parentheses belong
    // to the fixed text and are printed for an empty build as well.
    return "Version " + std::string(version) + " (" + std::string(build) + ")";
  }
};

// A class that leaves a pure virtual method without an override is abstract. When a message is
// added to the base class as pure virtual, this line fails with a readable reason next to the
// German texts.
static_assert(!std::is_abstract_v<AppLocalizationsDe>, "every message key needs a German text");

// The class is defined in this source file, so code elsewhere gets its object through this
// function. The unique_ptr converts to one of the base type and passes ownership to the caller,
// who then needs to know nothing of the concrete class.
std::unique_ptr<AppLocalizations> makeAppLocalizationsDe() { return std::make_unique<AppLocalizationsDe>(); }

}  // namespace emberloom
