/*
 * Takes the document key from the page's location through the router, looks it up in the current
 * catalogue and signals only when the result differs from what is shown.
 */
#include "settings/legal_page_model.h"

#include "common/qt_text.h"
#include "core/router.h"
#include "domain/models/catalog.h"
#include "shell/presentation.h"

namespace emberloom {

LegalPageModel::LegalPageModel(QObject* parent) : QObject(parent) {
  connect(&Presentation::current().app(), &AppController::catalogChanged, this, &LegalPageModel::refresh);
}

void LegalPageModel::setLocation(const QString& location) {
  if (location == location_) return;
  location_ = location;
  emit locationChanged();
  refresh();
}

void LegalPageModel::refresh() {
  const RouteMatch m = matchLocation(utf8(location_));
  const Catalog* catalog = Presentation::current().app().catalog();
  // With no catalogue or no matching document this is null; found then becomes false and all three
  // texts empty, so a page does not keep showing the previous document.
  const LegalDoc* doc = catalog ? catalog->legalDoc(m.pathParam("key").value_or("")) : nullptr;
  const bool found = doc != nullptr;
  const QString title = doc ? qs(doc->title) : QString();
  const QString date = doc ? qs(doc->date) : QString();
  const QString body = doc ? qs(doc->body) : QString();
  if (found == found_ && title == title_ && date == date_ && body == body_) return;
  found_ = found;
  title_ = title;
  date_ = date;
  body_ = body;
  emit documentChanged();
}

}  // namespace emberloom
