// French texts. French puts a no-break space (U+00A0, written \u00A0) before : ; ! and ?, so
// such a sign never starts a line of its own.
#include <type_traits>

#include "l10n/languages.h"

namespace emberloom {

// Supplies the French wording of the user interface through a final class whose const getters
// override the keys of AppLocalizations. Plain messages return a literal as a new std::string,
// while those that carry numbers, names or dates put them together with num, plural or string
// joins. No state is kept in the class, so a text depends on the arguments and the base helpers
// alone. makeAppLocalizationsFr creates the object and returns it as the base type, which lets
// callers work without knowing the language. The reader is addressed as vous ("essayez",
// "touchez", "votre"), and new texts should do the same.
class AppLocalizationsFr final : public AppLocalizations {
 public:
  // Passes the language alone, with no region, so these texts serve readers in France and
  // elsewhere alike. It is the one thing the class tells its base when it is built.
  AppLocalizationsFr() : AppLocalizations("fr") {}

  // A getter has to repeat the signature of its key exactly: override turns a mistyped name or a
  // forgotten const into a compile error instead of a silent extra method.
  std::string navHome() const override { return "Accueil"; }
  std::string navSearch() const override { return "Recherche"; }
  std::string navSaved() const override { return "Enregistrés"; }
  std::string navPlanner() const override { return "Planning"; }
  std::string tooltipDarkMode() const override { return "Passer en mode sombre"; }
  std::string tooltipLightMode() const override { return "Passer en mode clair"; }
  std::string tooltipShoppingList() const override { return "Liste de courses"; }

  std::string chipAll() const override { return "Toutes"; }
  std::string searchHintHome() const override { return "Recette ou ingrédient…"; }
  std::string searchHintSearch() const override { return "Rechercher par nom ou ingrédient…"; }
  std::string sectionAllRecipes() const override { return "Toutes les recettes"; }
  std::string searchResults() const override { return "Résultats de recherche"; }
  std::string tooltipSurpriseMe() const override { return "Surprenez-moi"; }
  std::string tooltipBack() const override { return "Retour"; }
  std::string pageNotFound() const override { return "Page introuvable"; }
  std::string emptyStateNoMatch() const override {
    // Uses the curly apostrophe (U+2019), as the other French texts do. A search for "l'instant"
    // typed with a straight one won't find this line, and a new text with a straight one would
    // look out of place.
    return "Aucune recette ne correspond pour l’instant — essayez une autre catégorie ou un autre terme.";
  }

  // The "&" is ordinary text in this and the other labels that have it. A toolkit that reads it as
  // markup or as a shortcut mark needs it escaped by the code that shows the label.
  std::string categoryBreakfast() const override { return "Petit-déjeuner & brunch"; }
  std::string categoryAppetizers() const override { return "Apéritifs & en-cas"; }
  std::string categoryPoultry() const override { return "Plats de volaille"; }
  // Covers beef and pork, although the key names beef alone; the short form "Viandes" is wide
  // enough for both. "Bœuf" is spelled with the ligature œ, a single character.
  std::string categoryBeef() const override { return "Plats de bœuf & porc"; }
  std::string categorySeafood() const override { return "Poissons & fruits de mer"; }
  std::string categoryVegetarian() const override { return "Végétarien"; }
  std::string categorySides() const override { return "Accompagnements & légumes"; }
  std::string categoryDesserts() const override { return "Desserts & douceurs"; }

  // A spoken abbreviation that saves room. mealBreakfast keeps the full "Petit-déjeuner", so the
  // two keys can't stand in for each other here, though their Spanish texts are equal.
  std::string categoryBreakfastShort() const override { return "Petit-déj"; }
  std::string categoryAppetizersShort() const override { return "Apéritifs"; }
  std::string categoryPoultryShort() const override { return "Volailles"; }
  std::string categoryBeefShort() const override { return "Viandes"; }
  std::string categorySeafoodShort() const override { return "Poissons"; }
  std::string categoryVegetarianShort() const override { return "Végétarien"; }
  std::string categorySidesShort() const override { return "Garnitures"; }
  std::string categoryDessertsShort() const override { return "Desserts"; }

  std::string difficultyEasy() const override { return "Facile"; }
  std::string difficultyMedium() const override { return "Moyen"; }
  std::string difficultyHard() const override { return "Difficile"; }

  std::string mealBreakfast() const override { return "Petit-déjeuner"; }
  // Follows the usage of France, where "déjeuner" is the midday meal and "dîner" the evening one.
  // In Belgium, Switzerland and Québec the same words often mean breakfast and lunch, so a
  // regional variant would need these lines changed together.
  std::string mealLunch() const override { return "Déjeuner"; }
  std::string mealDinner() const override { return "Dîner"; }
  std::string mealSnack() const override { return "En-cas"; }

  std::string startCookMode() const override { return "Lancer le mode cuisine"; }
  std::string saveToFavorites() const override { return "Enregistrer la recette"; }
  std::string removeFromFavorites() const override { return "Retirer des favoris"; }
  // Equal to actionSave but kept under a separate key, so either can be reworded alone. In the
  // same way timerClose and actionClose both read "Fermer".
  std::string save() const override { return "Enregistrer"; }
  // Feminine because it describes one recipe, "la recette". A text about a saved file needs the
  // masculine, as fileSavedAs has.
  std::string savedShort() const override { return "Enregistrée"; }
  std::string addToCollection() const override { return "Ajouter à une collection"; }
  std::string printRecipe() const override { return "Imprimer"; }
  std::string printError() const override { return "Impossible d’ouvrir la fenêtre d’impression"; }
  std::string share() const override { return "Partager"; }
  std::string shareCopy() const override { return "Copier"; }
  std::string shareEmail() const override { return "E-mail"; }
  // Ends in an ellipsis, like saveAsPdf and shareSaveAs, to show that a choice of file follows
  // before anything is written.
  std::string shareSaveText() const override { return "Enregistrer en fichier texte…"; }
  std::string saveAsPdf() const override { return "Enregistrer en PDF…"; }
  std::string copiedToClipboard() const override { return "Copié"; }
  std::string fileSaveError() const override { return "Impossible d’enregistrer le fichier"; }
  std::string noMailProgram() const override { return "Aucun logiciel de messagerie n’est configuré"; }
  std::string addAllToList() const override { return "Tout ajouter à la liste"; }
  std::string tapIngredientHint() const override { return "Touchez un ingrédient pour l’ajouter à votre liste"; }
  std::string addedToList() const override { return "Ajouté à la liste"; }
  std::string alreadyInList() const override { return "Déjà dans la liste"; }
  std::string instructions() const override { return "Préparation"; }
  std::string nutrition() const override { return "Valeurs nutritionnelles"; }
  std::string perServing() const override { return "Par portion"; }
  std::string nutritionCalories() const override { return "Calories"; }
  std::string nutritionProtein() const override { return "Protéines"; }
  std::string nutritionCarbs() const override { return "Glucides"; }
  std::string nutritionFat() const override { return "Lipides"; }
  std::string communityLabel() const override { return "Communauté"; }
  std::string ratingAndNotes() const override { return "Note & remarques"; }
  std::string rateThisRecipe() const override { return "Votre note"; }
  std::string notesTitle() const override { return "Mes remarques"; }
  std::string notesHint() const override { return "Ajoutez une remarque, une astuce ou un résultat…"; }
  std::string saveNote() const override { return "Enregistrer la remarque"; }
  std::string actionSave() const override { return "Enregistrer"; }
  std::string storageAndReheating() const override { return "Conservation & réchauffage"; }
  std::string storageLabel() const override { return "Conservation"; }
  std::string freezingLabel() const override { return "Congélation"; }
  std::string reheatingLabel() const override { return "Réchauffage"; }
  std::string sauceRecommendations() const override { return "Sauces conseillées"; }
  std::string chefTips() const override { return "Astuces du chef"; }
  std::string variationsTitle() const override { return "Variantes"; }
  std::string commonMistakes() const override { return "Erreurs fréquentes"; }

  std::string cookModeTitle() const override { return "Mode cuisine"; }
  std::string prev() const override { return "Précédent"; }
  std::string next() const override { return "Suivant"; }
  // The escape takes exactly four hex digits, so the "!" after it is read as plain text. Written
  // this way, the space can be told from an ordinary one in an editor. In UTF-8 it takes two
  // bytes, so size() is larger than the number of characters seen.
  std::string doneCooking() const override { return "Terminé\u00A0!"; }
  std::string cookModeNoSteps() const override { return "Cette recette n’a pas d’étapes à suivre."; }
  // Gives the cause first and the effect second: another window has the data open, so the changes
  // made in this one are lost. It speaks of this window only, since the other one is not affected.
  std::string storeReadOnly() const override {
    return "Emberloom est déjà ouvert dans une autre fenêtre. Les modifications faites dans cette fenêtre ne seront pas enregistrées.";
  }
  std::string storeUnreadable() const override {
    return "Vos données enregistrées n’ont pas pu être lues ; elles sont laissées telles quelles. Les modifications faites maintenant ne seront pas enregistrées.";
  }
  // Names the missing home folder as the cause, which sets this case apart from a file that can't
  // be read or a disk that is full.
  std::string storeNoFolder() const override {
    return "Aucun dossier ne peut accueillir vos données (le dossier personnel n’est pas défini). Les modifications faites maintenant ne seront pas enregistrées.";
  }
  // The full disk is given as a possible cause, not a certain one. The text also announces a new
  // attempt at the next change, so it suits a failure after which saving goes on, not one that
  // turns saving off.
  std::string storeWriteFailed() const override {
    return "Les dernières modifications n’ont pas pu être enregistrées (le disque est peut-être plein). Emberloom réessaiera à la prochaine modification.";
  }
  std::string restoreNotSaved() const override {
    // The no-break space keeps the colon on the line of "restaurée" when this long sentence wraps.
    // The sentence says that the restore did not take place, with the reason after the colon.
    return "La sauvegarde n’a pas été restaurée\u00A0: les modifications faites dans cette fenêtre ne sont pas enregistrées.";
  }
  std::string timerTitle() const override { return "Minuteur"; }
  std::string timerStart() const override { return "Démarrer"; }
  std::string timerReset() const override { return "Réinitialiser"; }
  std::string timerClose() const override { return "Fermer"; }
  std::string timerRunning() const override { return "En cours…"; }
  std::string timerDone() const override { return "Temps écoulé\u00A0!"; }

  std::string tabFavorites() const override { return "Favoris"; }
  std::string tabCollections() const override { return "Collections"; }
  std::string tabShopping() const override { return "Courses"; }
  std::string favoritesEmpty() const override {
    // Points to the heart as the place to tap. If another icon saves recipes one day, this hint
    // has to follow it.
    return "Aucune recette enregistrée pour l’instant — touchez le cœur d’une recette.";
  }
  std::string collectionsEmpty() const override { return "Aucune collection pour l’instant."; }
  std::string newCollection() const override { return "Nouvelle collection"; }
  std::string collectionName() const override { return "Nom de la collection"; }
  std::string actionAdd() const override { return "Ajouter"; }
  std::string actionCancel() const override { return "Annuler"; }
  std::string actionClose() const override { return "Fermer"; }
  std::string shoppingEmpty() const override { return "Votre liste de courses est vide."; }
  std::string copyList() const override { return "Copier la liste"; }
  std::string listCopied() const override { return "Liste copiée dans le presse-papiers"; }
  // Buttons use the infinitive ("Retirer", "Vider") and the messages that confirm them a
  // participle ("retirés", "vidée"). The pairs have to stay distinct, because the confirmation may
  // be read right after the button.
  std::string clearChecked() const override { return "Retirer les cochés"; }
  std::string clearList() const override { return "Vider la liste"; }
  std::string listCleared() const override { return "Liste vidée"; }
  std::string checkedCleared() const override { return "Articles cochés retirés"; }
  // French has one word for undo and cancel, so this equals actionCancel. Code must tell the two
  // actions apart by their keys and not by comparing the texts shown.
  std::string actionUndo() const override { return "Annuler"; }

  std::string today() const override { return "Aujourd’hui"; }
  std::string clearWeek() const override { return "Vider la semaine"; }
  std::string weekCleared() const override { return "Semaine vidée"; }
  std::string buildShoppingList() const override { return "Créer la liste de courses"; }
  std::string addedWeekToList() const override {
    // Speaks of the week's ingredients as a whole, without a figure, so no plural choice is needed
    // here.
    return "Les ingrédients de la semaine ont été ajoutés à votre liste de courses";
  }
  std::string addRecipe() const override { return "Ajouter une recette"; }
  std::string planEmptyDay() const override { return "Rien de prévu"; }
  std::string pickRecipe() const override { return "Choisir une recette"; }
  std::string previousWeek() const override { return "Semaine précédente"; }
  std::string nextWeek() const override { return "Semaine suivante"; }
  std::string removeItem() const override { return "Retirer"; }
  std::string deleteCollection() const override { return "Supprimer la collection"; }
  std::string collectionDeleted() const override { return "Collection supprimée"; }
  std::string fewerServings() const override { return "Moins de portions"; }
  std::string moreServings() const override { return "Plus de portions"; }
  std::string caloriesPerDay() const override { return "Calories par jour"; }

  std::string settingsTitle() const override { return "Paramètres"; }
  std::string sectionAppearance() const override { return "Apparence"; }
  std::string themeSystem() const override { return "Système"; }
  std::string themeLight() const override { return "Clair"; }
  std::string themeDark() const override { return "Sombre"; }
  std::string sectionUnits() const override { return "Mesures & unités"; }
  std::string unitsUs() const override { return "Unités américaines (°F)"; }
  std::string unitsMetric() const override { return "Métrique (°C)"; }
  std::string measurementNote() const override {
    // Adjacent literals are joined with nothing added, so the space after "les" at the end of the
    // first piece has to stay. Without it the words would read "lestempératures".
    return "Les quantités sont indiquées en unités américaines\u00A0; le système métrique convertit les "
           "températures en °C ainsi que les volumes et poids courants.";
  }
  std::string sectionLanguage() const override { return "Langue"; }
  std::string languageSystem() const override { return "Langue de l’appareil"; }
  std::string sectionData() const override { return "Données & sauvegarde"; }
  std::string backupNow() const override { return "Sauvegarder maintenant"; }
  std::string exportData() const override { return "Exporter mes données"; }
  std::string restoreBackup() const override { return "Restaurer depuis un fichier"; }
  std::string backupCreated() const override { return "Sauvegarde créée"; }
  std::string restoreConfirmTitle() const override { return "Restaurer cette sauvegarde\u00A0?"; }
  std::string restoreConfirmBody() const override {
    // Tells the user before the restore that data and settings are replaced, not merged, and that
    // recipes stay as they are. The sentence has to keep in step with what a restore really
    // touches.
    return "Les données et réglages de la sauvegarde remplaceront ceux de cet appareil. Les recettes ne "
           "changent pas.";
  }
  std::string restoreDone() const override { return "Restauration terminée"; }
  std::string actionOk() const override { return "OK"; }
  std::string sectionLegal() const override { return "Mentions légales"; }
  std::string privacyPolicy() const override { return "Politique de confidentialité"; }
  std::string termsOfService() const override { return "Conditions d’utilisation"; }
  std::string recipeDisclaimer() const override { return "Avertissement sur les recettes"; }
  std::string openSourceLicenses() const override { return "Licences open source"; }
  std::string sectionAbout() const override { return "À propos"; }
  std::string aboutBlurb() const override {
    // Both figures, 200 and 8, are fixed in the sentence and must be edited by hand when recipes
    // or categories are added. The 8 matches the eight category names above. The trailing spaces
    // join the three pieces into one sentence.
    return "Un livre de cuisine paisible et hors ligne pour friteuse à air\u00A0: 200 recettes testées dans 8 "
           "catégories, avec ajustement des portions, liste de courses, mode cuisine et minuteurs pour chaque "
           "étape.";
  }
  std::string website() const override { return "Site web"; }
  std::string contactSupport() const override { return "Contacter l’assistance"; }

  // Sharing the backup, its failure, the licences page.
  std::string shareSaveAs() const override { return "Enregistrer sous…"; }
  std::string backupFailed() const override { return "Impossible de créer la sauvegarde"; }
  std::string licensesIntro() const override {
    return "Emberloom utilise ces composants open source. Chacun est utilisé sous la licence indiquée.";
  }

  // The first half comes from recipeCount, so the choice between "recette" and "recettes" is made
  // once. 200 and 8 give "200 recettes · 8 catégories".
  std::string subtitleRecipeCount(std::int64_t recipes, std::int64_t categories) const override {
    return recipeCount(recipes) + " · " + num(categories) + " catégories";
  }
  // French grammar puts 0 in the singular ("0 recette"), where Spanish and English use the plural.
  // No zero text is given here, so the form a count of 0 gets is up to plural. 1 gives "1 recette"
  // and 12 gives "12 recettes".
  std::string recipeCount(std::int64_t count) const override {
    return plural(count, {.one = "{count} recette", .other = "{count} recettes"});
  }
  std::string matchesCount(std::int64_t count) const override {
    return plural(count, {.one = "{count} résultat", .other = "{count} résultats"});
  }
  std::string couldNotLoadRecipes(std::string_view error) const override {
    return "Impossible de charger les recettes : " + std::string(error);
  }
  // The no-break space binds the colon to the word before it, while the space after the colon is
  // ordinary, so a long file name may move to the next line. The name is copied into the result
  // and need not outlive the call.
  std::string fileSavedAs(std::string_view name) const override { return "Enregistré\u00A0: " + std::string(name); }
  // The name follows the verb directly, with no colon, so no special space is needed. An empty
  // name would leave the sentence without its object.
  std::string fileNotSaved(std::string_view name) const override { return "Impossible d’enregistrer " + std::string(name); }
  std::string backupCreatedAs(std::string_view name) const override { return "Sauvegarde créée\u00A0: " + std::string(name); }
  // The abbreviation "pers." serves for one person and for several, so the text needs no plural
  // forms: "pour 1 pers.", "pour 4 pers.". servesN relies on the same abbreviation.
  std::string ingredientsServesN(std::int64_t n) const override {
    return "Ingrédients · pour " + num(n) + " pers.";
  }
  // The singular text holds a literal 1 where the plural has {count}, so it is right for a count
  // of exactly 1 and no other. Zero has its own text, which keeps that count away from it in
  // French, where 0 is also singular.
  std::string addedNItems(std::int64_t count) const override {
    return plural(count, {.zero = "Déjà tout dans la liste",
                          .one = "1 ingrédient ajouté",
                          .other = "{count} ingrédients ajoutés"});
  }
  std::string caloriesShort(std::int64_t n) const override { return num(n) + " cal"; }
  // Takes the rating as ready text and formats the count alone, so the caller decides on the
  // decimal comma. "4,6" and 120 give "4,6 · 120 notes".
  std::string communityRating(std::string_view rating, std::int64_t count) const override {
    return std::string(rating) + " · " + num(count) + " notes";
  }
  // Adds no offset and checks no range: 3 and 8 give "3 / 8". Steps numbered from 0 have to be
  // raised by 1 before the call.
  std::string stepXofY(std::int64_t x, std::int64_t y) const override { return num(x) + " / " + num(y); }
  // Noun and participle both take the plural ("1 article restant", "3 articles restants"), so each
  // form is a complete text. The order zero, one, other follows the order of the fields, which C++
  // demands of designated initializers.
  std::string itemsRemaining(std::int64_t count) const override {
    return plural(count, {.zero = "Rien ne reste",
                          .one = "1 article restant",
                          .other = "{count} articles restants"});
  }
  // The caller supplies the date in its final wording, and it has to fit after "du": "4 mai" gives
  // "Semaine du 4 mai".
  std::string weekOf(std::string_view date) const override { return "Semaine du " + std::string(date); }
  std::string servesN(std::int64_t n) const override { return "Pour " + num(n) + " pers."; }
  std::string madeBy(std::string_view name) const override { return "Créé par " + std::string(name); }
  // Both parts are copied as they are, with the build in brackets: "1.4" and "27" give "Version
  // 1.4 (27)". An empty build would leave a bare "()".
  std::string versionLabel(std::string_view version, std::string_view build) const override {
    return "Version " + std::string(version) + " (" + std::string(build) + ")";
  }
};

// Stops the build with a readable message if a pure virtual key has no override above, at the
// place where the text is to be added. It can't notice a key that has a default body in the base,
// nor a text left in another language.
static_assert(!std::is_abstract_v<AppLocalizationsFr>, "every message key needs a French text");

// The caller becomes the sole owner and holds the object as its base type. It is later deleted
// through that type, which is correct only with a virtual destructor in AppLocalizations.
std::unique_ptr<AppLocalizations> makeAppLocalizationsFr() { return std::make_unique<AppLocalizationsFr>(); }

}  // namespace emberloom
