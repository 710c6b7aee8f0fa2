/*
 * Works out the title for a route location, from the catalogue for recipe pages and from the
 * message texts for settings, licences and legal pages. A new location, a language change and a
 * catalogue change all end in refresh(), which builds the title afresh and signals only when the
 * text differs.
 */
#include "shell/page_title.h"

#include "domain/models/catalog.h"
#include "shell/presentation.h"
#include "core/router.h"
#include "common/qt_text.h"

namespace emberloom {

PageTitle::PageTitle(QObject* parent) : QObject(parent) {
  Presentation& ui = Presentation::current();
  connect(&ui.messages(), &MessagesBridge::languageChanged, this, &PageTitle::refresh);
  connect(&ui.app(), &AppController::catalogChanged, this, &PageTitle::refresh);
}

void PageTitle::setLocation(const QString& location) {
  if (location == location_) return;
  location_ = location;
  emit locationChanged();
  refresh();
}

void PageTitle::refresh() {
  Presentation& ui = Presentation::current();
  const AppLocalizations& l = ui.l10n();
  const RouteMatch m = matchLocation(utf8(location_));
  QString title;
  switch (m.route) {
    case Route::Recipe:
    case Route::Cook: {
      const Catalog* catalog = ui.app().catalog();
      const Recipe* recipe = catalog ? catalog->recipeById(m.pathParam("id").value_or("")) : nullptr;
      // While the catalogue is null the title stays empty. Once it exists, an unknown id gives the
      // not-found text, without the cook prefix, which needs a recipe.
      if (recipe) title = qs(recipe->name);
      else if (catalog) title = QStringLiteral("Recipe not found");
      if (m.route == Route::Cook && recipe) title = qs(l.cookModeTitle()) + QStringLiteral(" · ") + title;
      break;
    }
    case Route::Settings: title = qs(l.settingsTitle()); break;
    case Route::Licenses: title = qs(l.openSourceLicenses()); break;
    case Route::Legal: {
      const std::string key = m.pathParam("key").value_or("");
      // A key other than "privacy" or "terms", a missing one included, gives the disclaimer's
      // title.
      title = qs(key == "privacy" ? l.privacyPolicy() : key == "terms" ? l.termsOfService() : l.recipeDisclaimer());
      break;
    }
    default: break;
  }
  if (title == title_) return;
  title_ = title;
  emit titleChanged();
}

}  // namespace emberloom
