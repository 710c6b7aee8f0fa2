// Opens the timer dialog from any screen: `Timers.open(minutes, title)`. The window holds one
// dialog host that answers the request (TimerDialogHost in Main.qml); the screens only ask.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace emberloom {

class TimerLauncher final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Timers)
  QML_SINGLETON

 public:
  explicit TimerLauncher(QObject* parent = nullptr) : QObject(parent) {}

  // A countdown of `minutes` whole minutes (a step timer's `minutes`) under `title` (its
  // label, such as "10–12 minutes"). Returns at once; the dialog is modal.
  Q_INVOKABLE void open(int minutes, const QString& title) { emit openRequested(minutes, title); }

 signals:
  void openRequested(int minutes, const QString& title);
};

}  // namespace emberloom
