/*
 * Sets the application-wide cursor flash time to 0 when a single-shot timer runs out, and puts the
 * remembered value back on the next input event or on destruction.
 */
#include "platform/cursor_rest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace emberloom {

CursorRest::CursorRest(int restMs, QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(restMs);
  connect(&timer_, &QTimer::timeout, this, [this] { rest(); });
  if (qApp != nullptr) qApp->installEventFilter(this);
  timer_.start();
}

CursorRest::~CursorRest() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
  wake();
}

bool CursorRest::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
      wake();
      // Starting a running timer begins its interval anew: with 10 s, a key at 9 s moves the rest
      // to 19 s.
      timer_.start();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void CursorRest::rest() {
  QStyleHints* hints = QGuiApplication::styleHints();
  // A non-zero blinkMs_ means already resting; reading again would store the 0 set below.
  if (hints == nullptr || blinkMs_ != 0 || hints->cursorFlashTime() <= 0) return;
  blinkMs_ = hints->cursorFlashTime();
  hints->setCursorFlashTime(0);
}

void CursorRest::wake() {
  if (blinkMs_ == 0) return;
  if (QStyleHints* hints = QGuiApplication::styleHints()) hints->setCursorFlashTime(blinkMs_);
  blinkMs_ = 0;
}

}  // namespace emberloom
