// What the recipe page hands to the outside world, for QML: sharing the recipe as text,
// printing it, saving it as a PDF file, and opening the collection picker for it.
// `RecipeActions.share(id, servings)`, `.print(id, servings)`, `.saveAsPdf(id, servings)`,
// `.pickCollections(id)`. Servings of 0 or less mean the recipe's own number.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace emberloom {

struct Recipe;

class RecipeActions final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  static RecipeActions* create(QQmlEngine*, QJSEngine*);
  explicit RecipeActions(QObject* parent);

  // Opens the share sheet with the recipe as plain text, its name as the subject.
  Q_INVOKABLE void share(const QString& id, int servings);
  // Opens the print dialog for the recipe's document ("Document" as the job name). False,
  // and `failed` with the print error, when the document or the dialog could not be made.
  Q_INVOKABLE bool print(const QString& id, int servings);
  // Asks where to save the recipe's document and writes it there (Desktop reports the
  // outcome, naming the file); `pdfSaveFailed` when there is no document to save.
  Q_INVOKABLE void saveAsPdf(const QString& id, int servings);
  // Opens the collection picker for the recipe over the current screen.
  Q_INVOKABLE void pickCollections(const QString& id);

  // The ingredient lines as the recipe page shows them for these servings: scaled, and
  // with Fahrenheit converted when the user reads metric.
  static std::vector<std::string> shownIngredients(const Recipe& recipe, int servings, bool metric);
  // The recipe's document for these servings; empty when there is no such recipe.
  static QByteArray documentFor(const QString& id, int servings);

 signals:
  void failed(const QString& message);
  void pdfSaveFailed();
  void collectionPickerRequested(const QString& recipeId);
};

}  // namespace emberloom
