// How the user last reached the window: by the keyboard or by a pointer. A list that shows
// its current row with a focus ring shows it only while the keyboard is in use, so a click on
// a row leaves no ring behind; the next key brings it back. When the program moves the focus
// itself (a page opens on its first control, a button that goes away hands the focus on), it
// calls `InputMode.focus(item)`: the ring shows where the focus lands while the keyboard is in
// use, and stays hidden after a click.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace emberloom {

class InputMode : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // True after a key press, false after a mouse button or touch press.
  Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

 public:
  explicit InputMode(QObject* parent = nullptr);
  bool keyboard() const { return keyboard_; }
  // Gives `item` the keyboard focus, with its ring while the keyboard is in use.
  Q_INVOKABLE void focus(QQuickItem* item) const;

 signals:
  void keyboardChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void set(bool keyboard);
  bool keyboard_ = true;
};

}  // namespace emberloom
