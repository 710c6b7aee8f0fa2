// What cook mode shows for the recipe of its location ("/recipe/12/cook"): one step at a time,
// the counter and progress, the step's timers, the buttons' states and the page's colours
// from the recipe's category. The step index starts at 0 whenever the page opens and is
// never stored. While the model lives, the screen is kept awake.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace emberloom {

class Presentation;

class CookModeModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
  // The recipe is in the loaded catalogue (false while the catalogue loads).
  Q_PROPERTY(bool found READ found NOTIFY shownChanged)
  Q_PROPERTY(bool hasSteps READ hasSteps NOTIFY shownChanged)
  // The category's emoji (empty without a category) and "Cook Mode · <name>".
  Q_PROPERTY(QString emoji READ emoji NOTIFY shownChanged)
  Q_PROPERTY(QString title READ title NOTIFY shownChanged)
  // "3 / 8"; empty for a recipe without steps.
  Q_PROPERTY(QString counter READ counter NOTIFY shownChanged)
  Q_PROPERTY(double progress READ progress NOTIFY shownChanged)
  Q_PROPERTY(int index READ index NOTIFY shownChanged)
  Q_PROPERTY(int stepCount READ stepCount NOTIFY shownChanged)
  Q_PROPERTY(QString stepNumber READ stepNumber NOTIFY shownChanged)
  // The step as written in the recipe, or, for a recipe without steps, a line saying so.
  Q_PROPERTY(QString stepText READ stepText NOTIFY shownChanged)
  // The step as a screen reader hears it when it changes: "3 / 5. <text>".
  Q_PROPERTY(QString spokenStep READ spokenStep NOTIFY shownChanged)
  // The current step's timers in order: {label, minutes, text ("Timer: 10–12 minutes")}.
  Q_PROPERTY(QVariantList timers READ timers NOTIFY shownChanged)
  Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY shownChanged)
  // On the last step (and without steps) the forward button reads "Done!" and leaves.
  Q_PROPERTY(bool lastStep READ lastStep NOTIFY shownChanged)
  Q_PROPERTY(QString forwardText READ forwardText NOTIFY shownChanged)
  Q_PROPERTY(QString forwardIcon READ forwardIcon NOTIFY shownChanged)
  // Colours: the category's colour (or the theme's primary), a readable text colour on it, the
  // page (the category's dark colour, or black) and the counter's softened white.
  Q_PROPERTY(QColor accent READ accent NOTIFY shownChanged)
  Q_PROPERTY(QColor onAccent READ onAccent NOTIFY shownChanged)
  Q_PROPERTY(QColor pageColor READ pageColor NOTIFY shownChanged)
  Q_PROPERTY(QColor softText READ softText NOTIFY shownChanged)

 public:
  explicit CookModeModel(QObject* parent = nullptr);
  ~CookModeModel() override;

  QString location() const { return location_; }
  void setLocation(const QString& location);
  bool found() const { return shown_.found; }
  bool hasSteps() const { return !steps_.empty(); }
  QString emoji() const { return shown_.emoji; }
  QString title() const { return shown_.title; }
  QString counter() const { return shown_.counter; }
  double progress() const { return shown_.progress; }
  int index() const { return index_; }
  int stepCount() const { return static_cast<int>(steps_.size()); }
  QString stepNumber() const { return shown_.stepNumber; }
  QString stepText() const { return shown_.stepText; }
  QString spokenStep() const { return shown_.spokenStep; }
  QVariantList timers() const { return shown_.timers; }
  bool canGoBack() const { return index_ > 0; }
  bool lastStep() const { return index_ + 1 >= stepCount(); }
  QString forwardText() const { return shown_.forwardText; }
  QString forwardIcon() const { return lastStep() ? QStringLiteral("check_circle") : QStringLiteral("chevron_right"); }
  QColor accent() const { return shown_.accent; }
  QColor onAccent() const { return shown_.onAccent; }
  QColor pageColor() const { return shown_.pageColor; }
  QColor softText() const { return shown_.softText; }

  // One step forward; false (and nothing changes) on the last step.
  Q_INVOKABLE bool next();
  // One step back; false on the first.
  Q_INVOKABLE bool prev();

 signals:
  void locationChanged();
  void shownChanged();

 private:
  struct Shown {
    bool found = false;
    QString emoji, title, counter, stepNumber, stepText, spokenStep, forwardText;
    double progress = 0;
    int index = 0;
    QVariantList timers;
    QColor accent, onAccent, pageColor, softText;
    bool operator==(const Shown&) const = default;
  };

  void refresh();
  void setIndex(int index);

  Presentation& ui_;
  QString location_;
  std::vector<std::string> steps_;
  int index_ = 0;
  Shown shown_;
};

}  // namespace emberloom
