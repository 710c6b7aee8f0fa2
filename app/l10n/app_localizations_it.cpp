// Italian texts.
#include <type_traits>

#include "l10n/languages.h"

namespace emberloom {

// Each override returns a new std::string by value, so a caller owns the text and can keep it
// after this object is gone. Texts without parameters are plain literals; those with a count, name
// or date are put together at the end of the class with num and plural. The class holds no data of
// its own. It is not in an anonymous namespace, so its name must stay unique across the program.
class AppLocalizationsIt final : public AppLocalizations {
 public:
  // "it" is the ISO 639-1 code for Italian and the only value this class hands to its base.
  AppLocalizationsIt() : AppLocalizations("it") {}

  std::string navHome() const override { return "Home"; }
  std::string navSearch() const override { return "Cerca"; }
  // Feminine plural, because it stands for "ricette". The same agreement gives "Tutte",
  // "Preferite" and "Rimuovi dalle salvate", and the singular "Salvata" for one recipe. Changing
  // the noun would mean changing all of these together.
  std::string navSaved() const override { return "Salvate"; }
  std::string navPlanner() const override { return "Agenda"; }
  // Names the theme the user will switch to, not the one now shown; the light tooltip works the
  // same way round.
  std::string tooltipDarkMode() const override { return "Passa al tema scuro"; }
  std::string tooltipLightMode() const override { return "Passa al tema chiaro"; }
  std::string tooltipShoppingList() const override { return "Lista della spesa"; }

  std::string chipAll() const override { return "Tutte"; }
  std::string searchHintHome() const override { return "Cerca ricette o ingredienti…"; }
  std::string searchHintSearch() const override { return "Cerca per nome o ingrediente…"; }
  std::string sectionAllRecipes() const override { return "Tutte le ricette"; }
  std::string searchResults() const override { return "Risultati della ricerca"; }
  std::string tooltipSurpriseMe() const override { return "Sorprendimi"; }
  std::string tooltipBack() const override { return "Indietro"; }
  std::string pageNotFound() const override { return "Pagina non trovata"; }
  std::string emptyStateNoMatch() const override {
    // The dash and the curved apostrophes are not ASCII. As in the other accented texts here, the
    // returned bytes are UTF-8 only when the compiler's execution character set is UTF-8.
    return "Ancora nessuna ricetta corrispondente — prova un’altra categoria o un’altra ricerca.";
  }

  std::string categoryBreakfast() const override { return "Colazione e brunch"; }
  std::string categoryAppetizers() const override { return "Antipasti e snack"; }
  std::string categoryPoultry() const override { return "Secondi di pollame"; }
  std::string categoryBeef() const override { return "Secondi di manzo e maiale"; }
  std::string categorySeafood() const override { return "Pesce e frutti di mare"; }
  std::string categoryVegetarian() const override { return "Vegetariano"; }
  std::string categorySides() const override { return "Contorni e verdure"; }
  std::string categoryDesserts() const override { return "Dolci e dessert"; }

  // The short labels are chosen by categoryShortLabel and must stay single words that differ from
  // one another. They can't be cut from the long labels in Italian: "Secondi di pollame" and
  // "Secondi di manzo e maiale" would both become "Secondi", so they are written out as "Pollame"
  // and "Carne".
  std::string categoryBreakfastShort() const override { return "Colazione"; }
  std::string categoryAppetizersShort() const override { return "Antipasti"; }
  std::string categoryPoultryShort() const override { return "Pollame"; }
  std::string categoryBeefShort() const override { return "Carne"; }
  std::string categorySeafoodShort() const override { return "Pesce"; }
  std::string categoryVegetarianShort() const override { return "Vegetariano"; }
  std::string categorySidesShort() const override { return "Contorni"; }
  std::string categoryDessertsShort() const override { return "Dolci"; }

  std::string difficultyEasy() const override { return "Facile"; }
  // Feminine to agree with "difficoltà"; "Facile" and "Difficile" have one form for both genders.
  std::string difficultyMedium() const override { return "Media"; }
  std::string difficultyHard() const override { return "Difficile"; }

  // Same word as categoryBreakfastShort but a separate key: this one names a meal-plan slot
  // through mealSlotLabel, the other a recipe category. Either can be reworded without touching
  // the other.
  std::string mealBreakfast() const override { return "Colazione"; }
  std::string mealLunch() const override { return "Pranzo"; }
  std::string mealDinner() const override { return "Cena"; }
  std::string mealSnack() const override { return "Spuntino"; }

  std::string startCookMode() const override { return "Avvia modalità cucina"; }
  std::string saveToFavorites() const override { return "Salva ricetta"; }
  std::string removeFromFavorites() const override { return "Rimuovi dalle salvate"; }
  std::string save() const override { return "Salva"; }
  std::string savedShort() const override { return "Salvata"; }
  std::string addToCollection() const override { return "Aggiungi a una raccolta"; }
  std::string printRecipe() const override { return "Stampa"; }
  std::string printError() const override { return "Impossibile aprire la finestra di stampa"; }
  std::string share() const override { return "Condividi"; }
  std::string shareCopy() const override { return "Copia"; }
  std::string shareEmail() const override { return "E-mail"; }
  // The ellipsis follows the desktop convention for a command that asks for something more, such
  // as a file name, before it acts. "Copia" and "Stampa" are written without it.
  std::string shareSaveText() const override { return "Salva come file di testo…"; }
  std::string saveAsPdf() const override { return "Salva come PDF…"; }
  std::string copiedToClipboard() const override { return "Copiato"; }
  std::string fileSaveError() const override { return "Impossibile salvare il file"; }
  std::string noMailProgram() const override { return "Nessun programma di posta configurato"; }
  std::string addAllToList() const override { return "Aggiungi tutto alla lista"; }
  std::string tapIngredientHint() const override { return "Tocca un ingrediente per aggiungerlo alla lista"; }
  std::string addedToList() const override { return "Aggiunto alla lista"; }
  // Singular, for one ingredient. When a whole recipe is added and nothing was new, the wording
  // comes from the zero form in addedNItems instead.
  std::string alreadyInList() const override { return "Già nella lista"; }
  std::string instructions() const override { return "Preparazione"; }
  std::string nutrition() const override { return "Valori nutrizionali"; }
  std::string perServing() const override { return "Per porzione"; }
  std::string nutritionCalories() const override { return "Calorie"; }
  std::string nutritionProtein() const override { return "Proteine"; }
  std::string nutritionCarbs() const override { return "Carboidrati"; }
  std::string nutritionFat() const override { return "Grassi"; }
  std::string communityLabel() const override { return "Community"; }
  std::string ratingAndNotes() const override { return "Voto e note"; }
  std::string rateThisRecipe() const override { return "Il tuo voto"; }
  std::string notesTitle() const override { return "Le mie note"; }
  std::string notesHint() const override { return "Aggiungi una nota personale, una modifica o un risultato…"; }
  std::string saveNote() const override { return "Salva nota"; }
  std::string actionSave() const override { return "Salva"; }
  std::string storageAndReheating() const override { return "Conservazione e riscaldamento"; }
  std::string storageLabel() const override { return "Conservazione"; }
  std::string freezingLabel() const override { return "Congelamento"; }
  std::string reheatingLabel() const override { return "Riscaldamento"; }
  std::string sauceRecommendations() const override { return "Salse consigliate"; }
  std::string chefTips() const override { return "Consigli dello chef"; }
  std::string variationsTitle() const override { return "Varianti"; }
  std::string commonMistakes() const override { return "Errori comuni"; }

  std::string cookModeTitle() const override { return "Modalità cucina"; }
  std::string prev() const override { return "Indietro"; }
  std::string next() const override { return "Avanti"; }
  std::string doneCooking() const override { return "Fatto!"; }
  std::string cookModeNoSteps() const override { return "Questa ricetta non ha passaggi da seguire."; }
  std::string storeReadOnly() const override {
    // This text and the next two tell the user that changes made now will not be kept, each for a
    // different cause: another window, unreadable data, no folder. Keep both the cause and that
    // consequence when rewording.
    return "Emberloom è già aperto in un’altra finestra. Le modifiche fatte in questa finestra non verranno salvate.";
  }
  std::string storeUnreadable() const override {
    // Makes two promises: the stored data stay as they are, and new changes are not written. It is
    // true only as long as nothing is saved over data that could not be read.
    return "Non è stato possibile leggere i dati salvati, che restano come sono. Le modifiche fatte ora non verranno salvate.";
  }
  std::string storeNoFolder() const override {
    return "Non c’è una cartella in cui tenere i tuoi dati (la cartella home non è impostata). Le modifiche fatte ora non verranno salvate.";
  }
  std::string storeWriteFailed() const override {
    // Unlike the three messages above, this one describes a failure that may pass. It promises
    // another attempt at the next change, so the wording has to follow what the saving code does.
    return "Non è stato possibile salvare le ultime modifiche (il disco potrebbe essere pieno). Emberloom riproverà alla prossima modifica.";
  }
  std::string restoreNotSaved() const override {
    return "Il backup non è stato ripristinato: le modifiche fatte in questa finestra non vengono salvate.";
  }
  std::string timerTitle() const override { return "Timer"; }
  std::string timerStart() const override { return "Avvia"; }
  std::string timerReset() const override { return "Azzera"; }
  std::string timerClose() const override { return "Chiudi"; }
  std::string timerRunning() const override { return "In corso…"; }
  std::string timerDone() const override { return "Tempo scaduto!"; }

  std::string tabFavorites() const override { return "Preferite"; }
  std::string tabCollections() const override { return "Raccolte"; }
  std::string tabShopping() const override { return "Spesa"; }
  std::string favoritesEmpty() const override {
    return "Ancora nessuna ricetta salvata — tocca il cuore su una ricetta.";
  }
  std::string collectionsEmpty() const override { return "Ancora nessuna raccolta."; }
  std::string newCollection() const override { return "Nuova raccolta"; }
  std::string collectionName() const override { return "Nome della raccolta"; }
  std::string actionAdd() const override { return "Aggiungi"; }
  std::string actionCancel() const override { return "Annulla"; }
  std::string actionClose() const override { return "Chiudi"; }
  std::string shoppingEmpty() const override { return "La tua lista della spesa è vuota."; }
  std::string copyList() const override { return "Copia lista"; }
  std::string listCopied() const override { return "Lista copiata negli appunti"; }
  // Removes only the ticked entries, while clearList empties the whole list. The two
  // confirmations, "Voci spuntate rimosse" and "Lista svuotata", keep the same distinction.
  std::string clearChecked() const override { return "Togli spuntati"; }
  std::string clearList() const override { return "Svuota lista"; }
  std::string listCleared() const override { return "Lista svuotata"; }
  std::string checkedCleared() const override { return "Voci spuntate rimosse"; }
  // Italian uses "Annulla" both for cancelling and for undoing, so this equals actionCancel. The
  // keys stay separate because other languages need two words.
  std::string actionUndo() const override { return "Annulla"; }

  std::string today() const override { return "Oggi"; }
  std::string clearWeek() const override { return "Svuota settimana"; }
  std::string weekCleared() const override { return "Settimana svuotata"; }
  std::string buildShoppingList() const override { return "Crea lista della spesa"; }
  std::string addedWeekToList() const override {
    return "Gli ingredienti di questa settimana sono stati aggiunti alla lista della spesa";
  }
  std::string addRecipe() const override { return "Aggiungi ricetta"; }
  std::string planEmptyDay() const override { return "Niente in programma"; }
  std::string pickRecipe() const override { return "Scegli una ricetta"; }
  std::string previousWeek() const override { return "Settimana precedente"; }
  std::string nextWeek() const override { return "Settimana successiva"; }
  std::string removeItem() const override { return "Rimuovi"; }
  std::string deleteCollection() const override { return "Elimina raccolta"; }
  std::string collectionDeleted() const override { return "Raccolta eliminata"; }
  std::string fewerServings() const override { return "Meno porzioni"; }
  std::string moreServings() const override { return "Più porzioni"; }
  std::string caloriesPerDay() const override { return "Calorie al giorno"; }

  std::string settingsTitle() const override { return "Impostazioni"; }
  std::string sectionAppearance() const override { return "Aspetto"; }
  std::string themeSystem() const override { return "Sistema"; }
  std::string themeLight() const override { return "Chiaro"; }
  std::string themeDark() const override { return "Scuro"; }
  std::string sectionUnits() const override { return "Misure e unità"; }
  std::string unitsUs() const override { return "Unità USA (°F)"; }
  std::string unitsMetric() const override { return "Metrico (°C)"; }
  std::string measurementNote() const override {
    // The compiler joins adjacent literals with nothing between them, so the space that ends the
    // first piece is what separates "in °C" from "e i volumi". The other texts split over two
    // lines rely on the same trailing space.
    return "Le quantità degli ingredienti sono in unità USA; il sistema metrico converte le temperature in °C "
           "e i volumi e pesi più comuni.";
  }
  std::string sectionLanguage() const override { return "Lingua"; }
  std::string languageSystem() const override { return "Lingua del dispositivo"; }
  std::string sectionData() const override { return "Dati e backup"; }
  std::string backupNow() const override { return "Esegui backup ora"; }
  std::string exportData() const override { return "Esporta i miei dati"; }
  std::string restoreBackup() const override { return "Ripristina da file"; }
  std::string backupCreated() const override { return "Backup creato"; }
  std::string restoreConfirmTitle() const override { return "Ripristinare questo backup?"; }
  std::string restoreConfirmBody() const override {
    // Tells the user before a restore what is replaced (saved data and settings) and what is not
    // (the recipes). Keep both halves, since the user agrees on the strength of this text.
    return "I dati salvati e le impostazioni del backup sostituiranno quelli di questo dispositivo. Le ricette "
           "non cambiano.";
  }
  std::string restoreDone() const override { return "Ripristino completato"; }
  std::string actionOk() const override { return "OK"; }
  std::string sectionLegal() const override { return "Note legali"; }
  std::string privacyPolicy() const override { return "Informativa sulla privacy"; }
  std::string termsOfService() const override { return "Termini di servizio"; }
  std::string recipeDisclaimer() const override { return "Avvertenze sulle ricette"; }
  std::string openSourceLicenses() const override { return "Licenze open source"; }
  std::string sectionAbout() const override { return "Informazioni"; }
  std::string aboutBlurb() const override {
    // Both numbers are fixed in the text, unlike those in subtitleRecipeCount, and must be edited
    // by hand if the collection changes. The 8 matches the eight category ids that categoryLabel
    // knows.
    return "Un ricettario tranquillo e offline per la friggitrice ad aria: 200 ricette collaudate in 8 "
           "categorie, con calcolo delle porzioni, lista della spesa, modalità cucina e timer per ogni passaggio.";
  }
  std::string website() const override { return "Sito web"; }
  std::string contactSupport() const override { return "Contatta l’assistenza"; }

  // Sharing the backup, its failure, the licences page.
  std::string shareSaveAs() const override { return "Salva con nome…"; }
  std::string backupFailed() const override { return "Impossibile creare il backup"; }
  std::string licensesIntro() const override {
    return "Emberloom usa questi componenti open source. Ognuno è usato con la licenza indicata.";
  }

  std::string subtitleRecipeCount(std::int64_t recipes, std::int64_t categories) const override {
    // The recipe part goes through recipeCount, so it gets the right singular or plural, while
    // "categorie" is fixed. With 200 and 8 the line reads "200 ricette · 8 categorie".
    return recipeCount(recipes) + " · " + num(categories) + " categorie";
  }
  std::string recipeCount(std::int64_t count) const override {
    // {count} is ordinary text inside the literal, a placeholder for plural to fill, so it must be
    // spelled exactly like this. The zero form is not set here and keeps its default. Designated
    // initialisers must follow the order in which the members are declared: zero, one, other.
    return plural(count, {.one = "{count} ricetta", .other = "{count} ricette"});
  }
  std::string matchesCount(std::int64_t count) const override {
    return plural(count, {.one = "{count} risultato", .other = "{count} risultati"});
  }
  std::string couldNotLoadRecipes(std::string_view error) const override {
    // The explicit std::string is needed because a string literal can't be added to a string_view
    // with +. It also copies the characters, so the result doesn't depend on the caller's buffer.
    // The error itself is appended as received, untranslated.
    return "Impossibile caricare le ricette: " + std::string(error);
  }
  std::string fileSavedAs(std::string_view name) const override { return "File salvato: " + std::string(name); }
  std::string fileNotSaved(std::string_view name) const override { return "Impossibile salvare " + std::string(name); }
  std::string backupCreatedAs(std::string_view name) const override { return "Backup creato: " + std::string(name); }
  // No noun follows the number, so the same wording fits one serving or many and plural isn't
  // needed; servesN does the same.
  std::string ingredientsServesN(std::int64_t n) const override { return "Ingredienti · per " + num(n); }
  std::string addedNItems(std::int64_t count) const override {
    // Zero has its own meaning here: nothing was added because everything was already on the list.
    // The singular can write the digit 1 itself, since in Italian that form applies to the whole
    // number 1 alone. The participle changes too, "aggiunto" to "aggiunti", so whole phrases are
    // given instead of a swapped noun.
    return plural(count, {.zero = "Già tutto nella lista",
                          .one = "1 ingrediente aggiunto",
                          .other = "{count} ingredienti aggiunti"});
  }
  std::string caloriesShort(std::int64_t n) const override { return num(n) + " kcal"; }
  std::string communityRating(std::string_view rating, std::int64_t count) const override {
    // The rating arrives as finished text, so its decimals and separator are the caller's choice;
    // only the count is formatted here.
    return std::string(rating) + " · " + num(count) + " valutazioni";
  }
  std::string stepXofY(std::int64_t x, std::int64_t y) const override { return num(x) + " / " + num(y); }
  std::string itemsRemaining(std::int64_t count) const override {
    return plural(count, {.zero = "Non resta nulla",
                          .one = "1 articolo rimasto",
                          .other = "{count} articoli rimasti"});
  }
  // The date is inserted exactly as given, so the caller must pass it already formatted for
  // Italian.
  std::string weekOf(std::string_view date) const override { return "Settimana del " + std::string(date); }
  std::string servesN(std::int64_t n) const override { return "Per " + num(n); }
  std::string madeBy(std::string_view name) const override { return "Creato da " + std::string(name); }
  std::string versionLabel(std::string_view version, std::string_view build) const override {
    // Version and build are text and bypass num, so no number formatting can alter them: "2.1.0"
    // and "45" give "Versione 2.1.0 (45)".
    return "Versione " + std::string(version) + " (" + std::string(build) + ")";
  }
};

// A class stays abstract while it leaves a pure virtual method without an override, so adding such
// a key to the base stops the build here with this message. The override keyword covers the
// opposite case: a key renamed or removed in the base no longer compiles above. A base method that
// has a body of its own would not be noticed.
static_assert(!std::is_abstract_v<AppLocalizationsIt>, "every message key needs an Italian text");

// The class is defined in this source file, so other files create it through this function and see
// only the base type. The caller owns the object and destroys it through a base pointer, which
// requires a virtual destructor in AppLocalizations.
std::unique_ptr<AppLocalizations> makeAppLocalizationsIt() { return std::make_unique<AppLocalizationsIt>(); }

}  // namespace emberloom
