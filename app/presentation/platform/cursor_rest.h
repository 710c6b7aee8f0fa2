// Lets the text cursor stop blinking when nobody uses the program, as the desktop's own
// programs do: after 10 s without a key, click or wheel the cursor stays shown without
// blinking, and the next input lets it blink again. A window left open then draws nothing
// and wakes the processor for nothing.
#pragma once

#include <QObject>
#include <QTimer>

namespace emberloom {

class CursorRest final : public QObject {
 public:
  // How long input must rest before the cursor stops blinking.
  static constexpr int kRestMs = 10000;
  explicit CursorRest(int restMs = kRestMs, QObject* parent = nullptr);
  ~CursorRest() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rest();
  void wake();

  QTimer timer_;
  int blinkMs_ = 0;  // the desktop's blink period, 0 while resting
};

}  // namespace emberloom
