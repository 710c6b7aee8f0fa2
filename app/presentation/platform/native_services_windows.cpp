// Keep-awake and the alert sound on Windows.
//
// Keep-awake is a power request of the process ("display required"), with the reason the
// program gives, which `powercfg /requests` shows; it lasts until it is released or the process
// ends, whichever thread holds it.
//
// The alert sound is the sound scheme's alarm, played without waiting; where the scheme has
// none, the system's notification sound. Without any sound, nothing sounds.
#include <windows.h>

#include <mmsystem.h>

#include <QString>

#include <memory>
#include <string>

#include "platform/native_services.h"

namespace emberloom {

namespace {

class PowerRequest final : public KeepAwake {
 public:
  ~PowerRequest() override {
    release();
    if (request_ != INVALID_HANDLE_VALUE) CloseHandle(request_);
  }

  void hold(const QString& reason) override {
    if (held_) return;
    if (request_ == INVALID_HANDLE_VALUE) {
      reason_ = reason.toStdWString();
      REASON_CONTEXT context{};
      context.Version = POWER_REQUEST_CONTEXT_VERSION;
      context.Flags = POWER_REQUEST_CONTEXT_SIMPLE_STRING;
      context.Reason.SimpleReasonString = reason_.data();
      request_ = PowerCreateRequest(&context);
      if (request_ == INVALID_HANDLE_VALUE) return;
    }
    held_ = PowerSetRequest(request_, PowerRequestDisplayRequired) != FALSE;
  }

  void release() override {
    if (!held_) return;
    PowerClearRequest(request_, PowerRequestDisplayRequired);
    held_ = false;
  }

  bool held() const override { return held_; }

 private:
  HANDLE request_ = INVALID_HANDLE_VALUE;
  std::wstring reason_;
  bool held_ = false;
};

class SchemeAlertSound final : public AlertSound {
 public:
  void play() override {
    if (!PlaySoundW(L"Notification.Looping.Alarm", nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT)) {
      MessageBeep(MB_ICONASTERISK);
    }
  }
};

}  // namespace

std::unique_ptr<KeepAwake> makeNativeKeepAwake() { return std::make_unique<PowerRequest>(); }

std::unique_ptr<AlertSound> makeNativeAlertSound() { return std::make_unique<SchemeAlertSound>(); }

}  // namespace emberloom
