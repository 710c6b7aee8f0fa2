#include "shell/input_mode.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace emberloom {

InputMode::InputMode(QObject* parent) : QObject(parent) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void InputMode::focus(QQuickItem* item) const {
  if (item == nullptr) return;
  // A Tab reason is what makes a control show its ring (its visual focus).
  const Qt::FocusReason reason = keyboard_ ? Qt::TabFocusReason : Qt::OtherFocusReason;
  item->forceActiveFocus(reason);
  // A control that had the focus already (given without a reason by a loader) gets none
  // anew: it is told the reason itself.
  if (QQuickWindow* window = item->window()) {
    QQuickItem* focused = window->activeFocusItem();
    if (focused != nullptr && focused->metaObject()->indexOfProperty("focusReason") >= 0) {
      focused->setProperty("focusReason", static_cast<int>(reason));
    }
  }
}

bool InputMode::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // A modifier alone (Alt held before a click) says nothing about the keyboard's use.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta) set(true);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
      set(false);
      break;
    default:
      break;
  }
  return false;
}

void InputMode::set(bool keyboard) {
  if (keyboard == keyboard_) return;
  keyboard_ = keyboard;
  emit keyboardChanged();
}

}  // namespace emberloom
