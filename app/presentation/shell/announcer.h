// Speaks a change that happens away from the keyboard's focus (cook mode's new step, the
// timer's time left, the entry a list moves to): `Announce.say(text)` for news that waits its
// turn, `Announce.alert(text)` for what must be heard at once ("Time's up!"). The window
// holds two live regions named by these texts (Main.qml): a screen reader hears a live
// region when its name changes. Each call first empties the text, so the same words said
// twice are heard twice.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace emberloom {

class Announcer final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Announce)
  QML_SINGLETON
  // The last polite announcement and the last alert (the live regions' names).
  Q_PROPERTY(QString polite READ polite NOTIFY politeChanged)
  Q_PROPERTY(QString urgent READ urgent NOTIFY urgentChanged)

 public:
  explicit Announcer(QObject* parent = nullptr) : QObject(parent) {}

  QString polite() const { return polite_; }
  QString urgent() const { return urgent_; }

  Q_INVOKABLE void say(const QString& text) { set(polite_, text, false); }
  Q_INVOKABLE void alert(const QString& text) { set(urgent_, text, true); }

 signals:
  void politeChanged();
  void urgentChanged();
  // Every announcement, in order (what the tests listen to).
  void announced(const QString& text, bool urgent);

 private:
  void set(QString& slot, const QString& text, bool isUrgent) {
    const QString spoken = text.trimmed();
    if (spoken.isEmpty()) return;
    slot.clear();
    emit isUrgent ? urgentChanged() : politeChanged();
    slot = spoken;
    emit isUrgent ? urgentChanged() : politeChanged();
    emit announced(spoken, isUrgent);
  }

  QString polite_;
  QString urgent_;
};

}  // namespace emberloom
