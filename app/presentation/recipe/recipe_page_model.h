// What the recipe page shows, computed from the recipe and the user's marks: the header,
// the category line, the pills, the servings choice, the scaled ingredient lines, the steps
// with their timers, the optional cards, the community line and the stars. The page's
// buttons call the operations here; their messages come back through `toast`.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

#include "application/subscription.h"

namespace emberloom {

class Presentation;
struct Recipe;

class RecipePageModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY recipeIdChanged)
  // Whether the catalogue holds the recipe (false while it loads and for an unknown id).
  Q_PROPERTY(bool found READ found NOTIFY foundChanged)
  Q_PROPERTY(QString name READ name NOTIFY nameChanged)
  // The picture's source, empty when the recipe has no picture file.
  Q_PROPERTY(QUrl image READ image NOTIFY imageChanged)
  Q_PROPERTY(QColor headerColor READ headerColor NOTIFY headerColorChanged)
  Q_PROPERTY(QColor accentColor READ accentColor NOTIFY accentColorChanged)
  // The accent for text and icons: its hue, darker or lighter until it reads at 4.5:1 on the
  // page and on the cards.
  Q_PROPERTY(QColor accentText READ accentText NOTIFY accentTextChanged)
  Q_PROPERTY(QString categoryLine READ categoryLine NOTIFY categoryLineChanged)
  Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
  // The pills before the temperature, in order: {icon, text}. They change only with the
  // recipe and the language, so the pills are not made again as the user works the page.
  Q_PROPERTY(QVariantList pills READ pills NOTIFY pillsChanged)
  Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY temperatureTextChanged)
  Q_PROPERTY(bool metric READ metric NOTIFY metricChanged)
  Q_PROPERTY(int servings READ servings NOTIFY servingsChanged)
  // The three segments {value, label}; `selectedSegment` is the chosen one's index, -1 when
  // the servings are none of them.
  Q_PROPERTY(QVariantList servingsOptions READ servingsOptions NOTIFY servingsOptionsChanged)
  Q_PROPERTY(int selectedSegment READ selectedSegment NOTIFY selectedSegmentChanged)
  Q_PROPERTY(QString ingredientsTitle READ ingredientsTitle NOTIFY ingredientsTitleChanged)
  // The ingredient lines as shown: scaled to the servings, Celsius in metric.
  Q_PROPERTY(QStringList ingredients READ ingredients NOTIFY ingredientsChanged)
  // {number, text, timers: [{label, minutes}]} per step.
  Q_PROPERTY(QVariantList steps READ steps NOTIFY stepsChanged)
  // The optional cards that show, in order: {kind, title, trailing, items}. kind is
  // "nutrition" (items {value, label}), "storage" (items {label, text}), "chips" or
  // "bullets" (items are texts).
  Q_PROPERTY(QVariantList extraCards READ extraCards NOTIFY extraCardsChanged)
  // The community rating, "4.6 · 128 ratings"; empty when nobody rated the recipe.
  Q_PROPERTY(QString communityText READ communityText NOTIFY communityTextChanged)
  Q_PROPERTY(int userStars READ userStars NOTIFY userStarsChanged)
  // {number, name} for the five stars; star k is filled when `userStars` ≥ k.
  Q_PROPERTY(QVariantList stars READ stars NOTIFY starsChanged)
  Q_PROPERTY(QString note READ note NOTIFY noteChanged)
  // What the note field holds: the stored note until the user types, then what was typed.
  // It lives here, not in the field, so a view rebuilt by a theme or language change shows
  // the words still being written.
  Q_PROPERTY(QString noteDraft READ noteDraft WRITE setNoteDraft NOTIFY noteDraftChanged)
  Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)
  Q_PROPERTY(QString favoriteTip READ favoriteTip NOTIFY favoriteTipChanged)
  Q_PROPERTY(QString favoriteLabel READ favoriteLabel NOTIFY favoriteLabelChanged)
  // Where "Start Cook Mode" goes.
  Q_PROPERTY(QString cookLocation READ cookLocation NOTIFY cookLocationChanged)

 public:
  explicit RecipePageModel(QObject* parent = nullptr);
  ~RecipePageModel() override;

  QString recipeId() const { return recipeId_; }
  void setRecipeId(const QString& id);

  bool found() const { return found_; }
  QString name() const { return name_; }
  QUrl image() const { return image_; }
  QColor headerColor() const { return headerColor_; }
  QColor accentColor() const { return accentColor_; }
  QColor accentText() const { return accentText_; }
  QString categoryLine() const { return categoryLine_; }
  QString description() const { return description_; }
  QVariantList pills() const { return pills_; }
  QString temperatureText() const { return temperatureText_; }
  bool metric() const { return metric_; }
  int servings() const { return servings_; }
  QVariantList servingsOptions() const { return servingsOptions_; }
  int selectedSegment() const { return selectedSegment_; }
  QString ingredientsTitle() const { return ingredientsTitle_; }
  QStringList ingredients() const { return ingredients_; }
  QVariantList steps() const { return steps_; }
  QVariantList extraCards() const { return extraCards_; }
  QString communityText() const { return communityText_; }
  int userStars() const { return userStars_; }
  QVariantList stars() const { return stars_; }
  QString note() const { return note_; }
  QString noteDraft() const { return draftTyped_ ? noteDraft_ : note_; }
  void setNoteDraft(const QString& text);
  bool favorite() const { return favorite_; }
  QString favoriteTip() const { return favoriteTip_; }
  QString favoriteLabel() const { return favoriteLabel_; }
  QString cookLocation() const { return cookLocation_; }

  // This recipe's servings (one of the segments' values).
  Q_INVOKABLE void setServings(int servings);
  // °F ⇄ °C for the whole program.
  Q_INVOKABLE void toggleUnits();
  Q_INVOKABLE void toggleFavorite();
  // Star `stars` (1 to 5); the star already chosen clears the rating.
  Q_INVOKABLE void pressStar(int stars);
  Q_INVOKABLE void saveNote(const QString& text);
  // Puts the shown line at `index` on the shopping list.
  Q_INVOKABLE void addIngredient(int index);
  Q_INVOKABLE void addAllIngredients();
  // Hands the recipe's text, as shown, to the desktop's share dialog.
  Q_INVOKABLE void share();
  // The recipe as plain text, as shown (servings, units), as shared.
  Q_INVOKABLE QString plainText() const;
  // Whether the print dialog could be opened for the printout; on failure the page says so.
  Q_INVOKABLE void printFinished(bool ok);

 signals:
  void recipeIdChanged();
  void foundChanged();
  void nameChanged();
  void imageChanged();
  void headerColorChanged();
  void accentColorChanged();
  void accentTextChanged();
  void categoryLineChanged();
  void descriptionChanged();
  void pillsChanged();
  void temperatureTextChanged();
  void metricChanged();
  void servingsChanged();
  void servingsOptionsChanged();
  void selectedSegmentChanged();
  void ingredientsTitleChanged();
  void ingredientsChanged();
  void stepsChanged();
  void extraCardsChanged();
  void communityTextChanged();
  void userStarsChanged();
  void starsChanged();
  void noteChanged();
  void noteDraftChanged();
  void favoriteChanged();
  void favoriteTipChanged();
  void favoriteLabelChanged();
  void cookLocationChanged();
  // A message for the snack bar. With `replaceShown` the messages shown or waiting go first;
  // without it the message waits its turn.
  void toast(const QString& text, bool replaceShown);

 private:
  const Recipe* recipe() const;
  void rebuild();
  std::vector<std::string> shownLines() const;
  QString recipeName() const;

  Presentation& ui_;
  QString recipeId_;
  std::vector<Subscription> watches_;

  bool found_ = false;
  QString name_;
  QUrl image_;
  QColor headerColor_;
  QColor accentColor_;
  QColor accentText_;
  QString categoryLine_;
  QString description_;
  QVariantList pills_;
  QString temperatureText_;
  bool metric_ = false;
  int servings_ = 0;
  QVariantList servingsOptions_;
  int selectedSegment_ = -1;
  QString ingredientsTitle_;
  QStringList ingredients_;
  QVariantList steps_;
  QVariantList extraCards_;
  QString communityText_;
  int userStars_ = 0;
  QVariantList stars_;
  QString note_;
  QString noteDraft_;
  bool draftTyped_ = false;
  bool favorite_ = false;
  QString favoriteTip_;
  QString favoriteLabel_;
  QString cookLocation_;
};

}  // namespace emberloom
