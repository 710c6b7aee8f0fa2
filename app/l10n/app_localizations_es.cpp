// Spanish texts.
#include <type_traits>

#include "l10n/languages.h"

namespace emberloom {

// Supplies the Spanish wording of the user interface as one final class of const getters that
// override the message keys of AppLocalizations. Fixed messages return a literal as a new
// std::string; messages with values build their text from the arguments through num and plural, or
// by joining string views. The class adds no data of its own, so no getter leaves anything behind
// in it for another to depend on. Callers obtain the object from makeAppLocalizationsEs and use it
// through the base type. The texts address the reader as tú ("prueba", "toca", "tus datos"), and a
// new text should keep that tone.
class AppLocalizationsEs final : public AppLocalizations {
 public:
  // The code handed to the base names the language without a region, so a single set of texts
  // serves every Spanish-speaking country. The getters below don't read it back.
  AppLocalizationsEs() : AppLocalizations("es") {}

  // Because of override, a getter whose name, parameters or const no longer match the base
  // declaration fails to compile, instead of turning into an extra method that leaves its key
  // untranslated.
  std::string navHome() const override { return "Inicio"; }
  std::string navSearch() const override { return "Buscar"; }
  // Feminine plural because it stands for "recetas". "Todas", "Favoritas" and the singular
  // "Guardada" follow the same noun, so a change of noun would touch all of them.
  std::string navSaved() const override { return "Guardadas"; }
  std::string navPlanner() const override { return "Planificador"; }
  std::string tooltipDarkMode() const override { return "Cambiar al modo oscuro"; }
  std::string tooltipLightMode() const override { return "Cambiar al modo claro"; }
  std::string tooltipShoppingList() const override { return "Lista de la compra"; }

  std::string chipAll() const override { return "Todas"; }
  std::string searchHintHome() const override { return "Buscar recetas o ingredientes…"; }
  std::string searchHintSearch() const override { return "Buscar por nombre o ingrediente…"; }
  std::string sectionAllRecipes() const override { return "Todas las recetas"; }
  std::string searchResults() const override { return "Resultados de la búsqueda"; }
  std::string tooltipSurpriseMe() const override { return "Sorpréndeme"; }
  std::string tooltipBack() const override { return "Atrás"; }
  std::string pageNotFound() const override { return "Página no encontrada"; }
  std::string emptyStateNoMatch() const override {
    // Names both ways out, another category and another search, so the one text fits an empty
    // result from either.
    return "Aún no hay recetas que coincidan — prueba con otra categoría u otra búsqueda.";
  }

  // Eight categories have a full name here and a short one in the next group. A new category needs
  // both, and the count written into aboutBlurb has to follow.
  std::string categoryBreakfast() const override { return "Desayuno y brunch"; }
  std::string categoryAppetizers() const override { return "Aperitivos y picoteo"; }
  std::string categoryPoultry() const override { return "Platos de ave"; }
  // The text is wider than the key: it covers veal or beef and pork together, which is why the
  // short form is "Carnes" and not the name of one animal.
  std::string categoryBeef() const override { return "Ternera y cerdo"; }
  std::string categorySeafood() const override { return "Pescado y marisco"; }
  std::string categoryVegetarian() const override { return "Vegetariano"; }
  std::string categorySides() const override { return "Guarniciones y verduras"; }
  std::string categoryDesserts() const override { return "Postres y dulces"; }

  // Short forms for tight places. They are separate texts, not cut from the full names, so a
  // renamed category has to be changed in both groups; "Vegetariano" is the same in each.
  std::string categoryBreakfastShort() const override { return "Desayuno"; }
  std::string categoryAppetizersShort() const override { return "Aperitivos"; }
  std::string categoryPoultryShort() const override { return "Aves"; }
  std::string categoryBeefShort() const override { return "Carnes"; }
  std::string categorySeafoodShort() const override { return "Pescado"; }
  std::string categoryVegetarianShort() const override { return "Vegetariano"; }
  std::string categorySidesShort() const override { return "Guarnición"; }
  std::string categoryDessertsShort() const override { return "Postres"; }

  std::string difficultyEasy() const override { return "Fácil"; }
  // Feminine to agree with "dificultad". "Fácil" and "Difícil" have one form for both genders, so
  // this is the one level that shows the agreement.
  std::string difficultyMedium() const override { return "Media"; }
  std::string difficultyHard() const override { return "Difícil"; }

  std::string mealBreakfast() const override { return "Desayuno"; }
  // "Comida" is the midday meal in the usage of Spain, and also the general word for food. It is
  // right here as one of four meals and would be unclear as a label standing alone.
  std::string mealLunch() const override { return "Comida"; }
  std::string mealDinner() const override { return "Cena"; }
  std::string mealSnack() const override { return "Merienda"; }

  std::string startCookMode() const override { return "Iniciar modo cocina"; }
  std::string saveToFavorites() const override { return "Guardar receta"; }
  // Says "guardadas" although the key speaks of favorites, to match "Guardar receta", the action
  // it reverses.
  std::string removeFromFavorites() const override { return "Quitar de guardadas"; }
  // Same word as actionSave, under its own key. Keeping the keys apart lets one place change its
  // wording without the other; timerClose and actionClose share "Cerrar" in the same way.
  std::string save() const override { return "Guardar"; }
  std::string savedShort() const override { return "Guardada"; }
  std::string addToCollection() const override { return "Añadir a una colección"; }
  std::string printRecipe() const override { return "Imprimir"; }
  std::string printError() const override { return "No se pudo abrir el diálogo de impresión"; }
  std::string share() const override { return "Compartir"; }
  std::string shareCopy() const override { return "Copiar"; }
  std::string shareEmail() const override { return "Correo"; }
  // The closing ellipsis is the usual desktop sign that the action asks for something more, here a
  // file name, before it does its work. "Copiar" has none.
  std::string shareSaveText() const override { return "Guardar como archivo de texto…"; }
  std::string saveAsPdf() const override { return "Guardar como PDF…"; }
  std::string copiedToClipboard() const override { return "Copiado"; }
  std::string fileSaveError() const override { return "No se pudo guardar el archivo"; }
  std::string noMailProgram() const override { return "No hay ningún programa de correo configurado"; }
  std::string addAllToList() const override { return "Añadir todo a la lista"; }
  std::string tapIngredientHint() const override { return "Toca un ingrediente para añadirlo a tu lista"; }
  std::string addedToList() const override { return "Añadido a la lista"; }
  std::string alreadyInList() const override { return "Ya está en la lista"; }
  std::string instructions() const override { return "Preparación"; }
  std::string nutrition() const override { return "Información nutricional"; }
  std::string perServing() const override { return "Por ración"; }
  std::string nutritionCalories() const override { return "Calorías"; }
  std::string nutritionProtein() const override { return "Proteínas"; }
  std::string nutritionCarbs() const override { return "Hidratos"; }
  std::string nutritionFat() const override { return "Grasas"; }
  std::string communityLabel() const override { return "Comunidad"; }
  std::string ratingAndNotes() const override { return "Valoración y notas"; }
  std::string rateThisRecipe() const override { return "Tu valoración"; }
  std::string notesTitle() const override { return "Mis notas"; }
  std::string notesHint() const override { return "Añade una nota personal, un ajuste o un resultado…"; }
  std::string saveNote() const override { return "Guardar nota"; }
  std::string actionSave() const override { return "Guardar"; }
  std::string storageAndReheating() const override { return "Conservar y recalentar"; }
  std::string storageLabel() const override { return "Conservación"; }
  std::string freezingLabel() const override { return "Congelación"; }
  std::string reheatingLabel() const override { return "Recalentado"; }
  std::string sauceRecommendations() const override { return "Salsas recomendadas"; }
  std::string chefTips() const override { return "Consejos del chef"; }
  std::string variationsTitle() const override { return "Variantes"; }
  std::string commonMistakes() const override { return "Errores frecuentes"; }

  std::string cookModeTitle() const override { return "Modo cocina"; }
  std::string prev() const override { return "Anterior"; }
  std::string next() const override { return "Siguiente"; }
  std::string doneCooking() const override { return "¡Listo!"; }
  std::string cookModeNoSteps() const override { return "Esta receta no tiene pasos que seguir."; }
  // This and the three store messages after it are whole sentences because each must give a cause
  // and tell the user what happens to the changes. Here the cause is a second open window, and the
  // changes of this one are lost.
  std::string storeReadOnly() const override {
    return "Emberloom ya está abierto en otra ventana. Los cambios hechos en esta ventana no se guardarán.";
  }
  // Says two separate things: the old data stay as they were on disk, and new changes are not
  // kept. The first is a promise to the user, so code that shows this text must not overwrite the
  // unreadable data.
  std::string storeUnreadable() const override {
    return "No se han podido leer tus datos guardados, así que se han dejado como estaban. Los cambios que hagas ahora no se guardarán.";
  }
  // The part in brackets gives the cause, a home folder that is not set, so the user can tell this
  // case from a full disk or a damaged file.
  std::string storeNoFolder() const override {
    return "No hay ninguna carpeta donde guardar tus datos (la carpeta personal no está definida). Los cambios que hagas ahora no se guardarán.";
  }
  // Unlike the three messages before it, this one describes a passing state: it announces another
  // attempt at the next change. It fits only where saving stays switched on after the failure.
  std::string storeWriteFailed() const override {
    return "No se han podido guardar los últimos cambios (puede que el disco esté lleno). Emberloom lo volverá a intentar con el próximo cambio.";
  }
  // Tells the user that nothing was restored, not that a restore was done and then lost. It
  // belongs to the window whose changes are not saved, the case storeReadOnly describes.
  std::string restoreNotSaved() const override {
    return "No se ha restaurado la copia de seguridad: los cambios hechos en esta ventana no se guardan.";
  }
  std::string timerTitle() const override { return "Temporizador"; }
  std::string timerStart() const override { return "Iniciar"; }
  std::string timerReset() const override { return "Reiniciar"; }
  std::string timerClose() const override { return "Cerrar"; }
  std::string timerRunning() const override { return "En marcha…"; }
  std::string timerDone() const override { return "¡Se acabó el tiempo!"; }

  std::string tabFavorites() const override { return "Favoritas"; }
  std::string tabCollections() const override { return "Colecciones"; }
  std::string tabShopping() const override { return "Compra"; }
  std::string favoritesEmpty() const override {
    // Names the heart as the control that saves a recipe, so this text has to change if that icon
    // does.
    return "Aún no hay recetas guardadas — toca el corazón de cualquier receta.";
  }
  std::string collectionsEmpty() const override { return "Aún no hay colecciones."; }
  std::string newCollection() const override { return "Nueva colección"; }
  std::string collectionName() const override { return "Nombre de la colección"; }
  std::string actionAdd() const override { return "Añadir"; }
  std::string actionCancel() const override { return "Cancelar"; }
  std::string actionClose() const override { return "Cerrar"; }
  std::string shoppingEmpty() const override { return "Tu lista de la compra está vacía."; }
  std::string copyList() const override { return "Copiar lista"; }
  std::string listCopied() const override { return "Lista copiada al portapapeles"; }
  // Actions use the infinitive ("Quitar", "Vaciar") and their confirmations a past form ("Lista
  // vaciada", "Se han quitado"). Keeping the two apart shows the user whether a text offers
  // something or reports it as done.
  std::string clearChecked() const override { return "Quitar marcados"; }
  std::string clearList() const override { return "Vaciar lista"; }
  std::string listCleared() const override { return "Lista vaciada"; }
  std::string checkedCleared() const override { return "Se han quitado los artículos marcados"; }
  std::string actionUndo() const override { return "Deshacer"; }

  std::string today() const override { return "Hoy"; }
  std::string clearWeek() const override { return "Vaciar semana"; }
  std::string weekCleared() const override { return "Semana vaciada"; }
  std::string buildShoppingList() const override { return "Crear lista de la compra"; }
  // Reports the whole week at once and gives no number, so it needs no plural forms; addedNItems
  // is the text that counts.
  std::string addedWeekToList() const override {
    return "Se han añadido los ingredientes de esta semana a tu lista de la compra";
  }
  std::string addRecipe() const override { return "Añadir receta"; }
  std::string planEmptyDay() const override { return "Nada planificado"; }
  std::string pickRecipe() const override { return "Elige una receta"; }
  std::string previousWeek() const override { return "Semana anterior"; }
  std::string nextWeek() const override { return "Semana siguiente"; }
  std::string removeItem() const override { return "Quitar"; }
  std::string deleteCollection() const override { return "Eliminar colección"; }
  std::string collectionDeleted() const override { return "Colección eliminada"; }
  std::string fewerServings() const override { return "Menos raciones"; }
  std::string moreServings() const override { return "Más raciones"; }
  std::string caloriesPerDay() const override { return "Calorías por día"; }

  std::string settingsTitle() const override { return "Ajustes"; }
  std::string sectionAppearance() const override { return "Apariencia"; }
  std::string themeSystem() const override { return "Sistema"; }
  std::string themeLight() const override { return "Claro"; }
  std::string themeDark() const override { return "Oscuro"; }
  std::string sectionUnits() const override { return "Medidas y unidades"; }
  std::string unitsUs() const override { return "Sistema estadounidense (°F)"; }
  std::string unitsMetric() const override { return "Métrico (°C)"; }
  std::string measurementNote() const override {
    // The two literals are joined by the compiler with nothing between them, so the space after
    // "convierte" is what keeps it apart from "las". The same holds for the other texts split over
    // two lines.
    return "Las cantidades de los ingredientes están en unidades estadounidenses; el sistema métrico convierte "
           "las temperaturas a °C y los volúmenes y pesos habituales.";
  }
  std::string sectionLanguage() const override { return "Idioma"; }
  std::string languageSystem() const override { return "Idioma del dispositivo"; }
  std::string sectionData() const override { return "Datos y copia de seguridad"; }
  std::string backupNow() const override { return "Crear copia ahora"; }
  std::string exportData() const override { return "Exportar mis datos"; }
  std::string restoreBackup() const override { return "Restaurar desde archivo"; }
  std::string backupCreated() const override { return "Copia de seguridad creada"; }
  std::string restoreConfirmTitle() const override { return "¿Restaurar esta copia?"; }
  std::string restoreConfirmBody() const override {
    // Warns that the backup replaces the stored data and settings instead of merging with them,
    // and that recipes are left alone. If the scope of a restore changes, this sentence must
    // change too, since the user agrees to it beforehand.
    return "Los datos guardados y los ajustes de la copia sustituirán a los de este dispositivo. Las recetas "
           "no cambian.";
  }
  std::string restoreDone() const override { return "Restauración completada"; }
  std::string actionOk() const override { return "Aceptar"; }
  std::string sectionLegal() const override { return "Legal"; }
  std::string privacyPolicy() const override { return "Política de privacidad"; }
  std::string termsOfService() const override { return "Condiciones del servicio"; }
  std::string recipeDisclaimer() const override { return "Aviso sobre las recetas"; }
  std::string openSourceLicenses() const override { return "Licencias de código abierto"; }
  std::string sectionAbout() const override { return "Acerca de"; }
  std::string aboutBlurb() const override {
    // The 200 recipes and 8 categories are written into the text, not counted. When the collection
    // grows they must be edited here by hand, while subtitleRecipeCount takes its figures from the
    // caller.
    return "Un recetario tranquilo y sin conexión para la freidora de aire: 200 recetas probadas en 8 "
           "categorías, con ajuste de raciones, lista de la compra, modo cocina y temporizadores por paso.";
  }
  std::string website() const override { return "Sitio web"; }
  std::string contactSupport() const override { return "Contactar con soporte"; }

  // Sharing the backup, its failure, the licences page.
  std::string shareSaveAs() const override { return "Guardar como…"; }
  std::string backupFailed() const override { return "No se pudo crear la copia de seguridad"; }
  std::string licensesIntro() const override {
    return "Emberloom usa estos componentes de código abierto. Cada uno se usa bajo la licencia indicada.";
  }

  // Reuses recipeCount for the first half, so the singular and plural of "receta" are settled in
  // one place. With 200 recipes and 8 categories it gives "200 recetas · 8 categorías".
  std::string subtitleRecipeCount(std::int64_t recipes, std::int64_t categories) const override {
    return recipeCount(recipes) + " · " + num(categories) + " categorías";
  }
  // The forms are given by name and {count} marks where the number goes: 1 gives "1 receta", 12
  // gives "12 recetas". The marker must stay spelled exactly so in both texts, because plural
  // looks for it, not the compiler.
  std::string recipeCount(std::int64_t count) const override {
    return plural(count, {.one = "{count} receta", .other = "{count} recetas"});
  }
  std::string matchesCount(std::int64_t count) const override {
    return plural(count, {.one = "{count} coincidencia", .other = "{count} coincidencias"});
  }
  // The view is turned into a std::string first because a literal and a string_view can't be
  // joined with +. The error text is appended as it comes, so it shows in whatever language it was
  // written.
  std::string couldNotLoadRecipes(std::string_view error) const override {
    return "No se pudieron cargar las recetas: " + std::string(error);
  }
  // The result holds its own copy of the name, so the view has to stay valid only during the call.
  std::string fileSavedAs(std::string_view name) const override { return "Se ha guardado " + std::string(name); }
  std::string fileNotSaved(std::string_view name) const override { return "No se pudo guardar " + std::string(name); }
  std::string backupCreatedAs(std::string_view name) const override { return "Copia de seguridad creada: " + std::string(name); }
  // Ends on the number with no noun after it, so one text fits "para 1" and "para 4" without
  // plural forms. servesN uses the same trick.
  std::string ingredientsServesN(std::int64_t n) const override { return "Ingredientes · para " + num(n); }
  // Zero has a sentence of its own, since "0 ingredientes añadidos" would hide the reason:
  // everything was on the list already. The forms must stay in the order zero, one, other, because
  // C++ wants designated initializers in the order the fields are declared.
  std::string addedNItems(std::int64_t count) const override {
    return plural(count, {.zero = "Ya está todo en la lista",
                          .one = "1 ingrediente añadido",
                          .other = "{count} ingredientes añadidos"});
  }
  std::string caloriesShort(std::int64_t n) const override { return num(n) + " kcal"; }
  // The rating arrives as finished text, so its decimals and decimal sign are the caller's choice;
  // only the count is formatted here. "4,6" and 120 give "4,6 · 120 valoraciones".
  std::string communityRating(std::string_view rating, std::int64_t count) const override {
    return std::string(rating) + " · " + num(count) + " valoraciones";
  }
  // Both numbers are shown as given, with no offset added. A caller that counts steps from 0 must
  // add 1 first, so that the third of eight reads "3 / 8".
  std::string stepXofY(std::int64_t x, std::int64_t y) const override { return num(x) + " / " + num(y); }
  // The verb changes with the count as well as the noun: "Queda 1 artículo" but "Quedan 3
  // artículos". That is why each form holds the whole sentence and not just the ending of a word.
  std::string itemsRemaining(std::int64_t count) const override {
    return plural(count, {.zero = "No queda nada",
                          .one = "Queda 1 artículo",
                          .other = "Quedan {count} artículos"});
  }
  // The date comes in already written out and must read well after "del", as "4 de mayo" does:
  // "Semana del 4 de mayo".
  std::string weekOf(std::string_view date) const override { return "Semana del " + std::string(date); }
  std::string servesN(std::int64_t n) const override { return "Para " + num(n); }
  std::string madeBy(std::string_view name) const override { return "Creado por " + std::string(name); }
  // The brackets are always written, so an empty build would show as "()". Version "1.4" with
  // build "27" gives "Versión 1.4 (27)".
  std::string versionLabel(std::string_view version, std::string_view build) const override {
    return "Versión " + std::string(version) + " (" + std::string(build) + ")";
  }
};

// Fails the build with this message as long as a pure virtual method of the base has no override
// here. A key added to the base with a default body would not trip it. It must come after the
// class, because the check needs a complete type.
static_assert(!std::is_abstract_v<AppLocalizationsEs>, "every message key needs a Spanish text");

// Hands the caller sole ownership through the base type. Since the object is then destroyed
// through a base pointer, AppLocalizations needs a virtual destructor.
std::unique_ptr<AppLocalizations> makeAppLocalizationsEs() { return std::make_unique<AppLocalizationsEs>(); }

}  // namespace emberloom
