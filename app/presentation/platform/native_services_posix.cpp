// Keep-awake and the alert sound on a freedesktop desktop (Linux and the BSDs).
//
// Keep-awake asks the session's screen saver (org.freedesktop.ScreenSaver, which KDE, GNOME,
// Xfce and others answer) to stay off, and gives its cookie back on release. Calls never wait:
// they are sent asynchronously with a short timeout, and a desktop without the service simply
// answers with an error that is ignored. Should the program end without a release, the bus
// drops the request with the program's connection.
//
// The alert sound is the sound theme's "alarm-clock-elapsed", else "complete", else "bell",
// played through libcanberra. The library is loaded when the first sound is wanted, so the
// program runs without it; without it, or without a sound server, nothing sounds.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QThreadPool>

#include <optional>

#if __has_include(<canberra.h>)
#include <canberra.h>
#include <dlfcn.h>
#define EMBERLOOM_HAVE_CANBERRA 1
#endif

#include "platform/native_services.h"

namespace emberloom {

namespace {

// ---------------------------------------------------------------------------------------
// Keep-awake

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int kCallTimeoutMs = 3000;

// The session bus, when there is one to reach. Without an address in the environment the
// bus library would try to start a bus of its own, which can take seconds; only the usual
// per-user socket is tried then.
std::optional<QDBusConnection> sessionBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) return bus;
    return std::nullopt;
  }
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty() || !QFileInfo(QDir(runtime).filePath(QStringLiteral("bus"))).exists()) return std::nullopt;
  QDBusConnection bus = QDBusConnection::connectToBus(
      QStringLiteral("unix:path=") + QDir(runtime).filePath(QStringLiteral("bus")), QStringLiteral("emberloom-session"));
  if (bus.isConnected()) return bus;
  return std::nullopt;
}

class ScreenSaverInhibitor final : public KeepAwake {
 public:
  ~ScreenSaverInhibitor() override { release(); }

  void hold(const QString& reason) override {
    wanted_ = true;
    if (cookie_ || asking_) return;
    const std::optional<QDBusConnection> bus = sessionBus();
    if (!bus) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverInterface,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("Emberloom") << reason;
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kCallTimeoutMs), &context_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_, [this](QDBusPendingCallWatcher* w) {
      w->deleteLater();
      asking_ = false;
      const QDBusPendingReply<uint> reply = *w;
      if (reply.isError()) return;  // no screen saver answers: nothing to keep
      cookie_ = reply.value();
      // Released while the answer was on its way: give the cookie straight back.
      if (!wanted_) giveBack();
    });
  }

  void release() override {
    wanted_ = false;
    if (cookie_) giveBack();
  }

  bool held() const override { return wanted_; }

 private:
  void giveBack() {
    const std::optional<QDBusConnection> bus = sessionBus();
    if (bus) {
      QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverInterface,
                                                         QStringLiteral("UnInhibit"));
      call << *cookie_;
      call.setAutoStartService(false);
      bus->send(call);  // no answer is awaited
    }
    cookie_.reset();
  }

  QObject context_;  // ends the reply's connection when this goes
  bool wanted_ = false;
  bool asking_ = false;
  std::optional<uint> cookie_;
};

// ---------------------------------------------------------------------------------------
// Alert sound

#ifdef EMBERLOOM_HAVE_CANBERRA

// libcanberra's functions, looked up in the library once it is loaded.
struct CanberraApi {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  decltype(&ca_context_change_props) changeProps = nullptr;
  decltype(&ca_context_play) play = nullptr;

  static const CanberraApi* load() {
    static const CanberraApi api = [] {
      CanberraApi a;
      void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
      if (library == nullptr) return a;
      a.create = reinterpret_cast<decltype(a.create)>(dlsym(library, "ca_context_create"));
      a.destroy = reinterpret_cast<decltype(a.destroy)>(dlsym(library, "ca_context_destroy"));
      a.changeProps = reinterpret_cast<decltype(a.changeProps)>(dlsym(library, "ca_context_change_props"));
      a.play = reinterpret_cast<decltype(a.play)>(dlsym(library, "ca_context_play"));
      if (!a.create || !a.destroy || !a.changeProps || !a.play) a = CanberraApi();
      return a;
    }();
    return api.play ? &api : nullptr;
  }
};

// Plays on a thread of its own: opening the sound server's connection may take a moment, and
// the window must not wait for it.
class ThemeAlertSound final : public AlertSound {
 public:
  ThemeAlertSound() { pool_.setMaxThreadCount(1); }

  ~ThemeAlertSound() override {
    // A sound server that hangs must not hold up the program's end: the context is then left
    // to the process's exit.
    if (!pool_.waitForDone(1000)) return;
    if (context_ != nullptr) CanberraApi::load()->destroy(context_);
  }

  void play() override {
    pool_.start([this] { playNow(); });
  }

 private:
  void playNow() {
    const CanberraApi* api = CanberraApi::load();
    if (api == nullptr || unavailable_) return;
    if (context_ == nullptr) {
      if (api->create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        unavailable_ = true;
        return;
      }
      api->changeProps(context_, CA_PROP_APPLICATION_NAME, "Emberloom", nullptr);
    }
    for (const char* event : {"alarm-clock-elapsed", "complete", "bell"}) {
      const int result = api->play(context_, 0, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                                   "A countdown has run out", nullptr);
      // Only a sound missing from the theme is worth the next name; any other failure (no
      // sound server, sounds turned off) is the same for all of them.
      if (result != CA_ERROR_NOTFOUND) return;
    }
  }

  QThreadPool pool_;
  ca_context* context_ = nullptr;  // used on the pool's one thread only
  bool unavailable_ = false;
};

#else

class NoAlertSound final : public AlertSound {
 public:
  void play() override {}
};

#endif

}  // namespace

std::unique_ptr<KeepAwake> makeNativeKeepAwake() { return std::make_unique<ScreenSaverInhibitor>(); }

std::unique_ptr<AlertSound> makeNativeAlertSound() {
#ifdef EMBERLOOM_HAVE_CANBERRA
  return std::make_unique<ThemeAlertSound>();
#else
  return std::make_unique<NoAlertSound>();
#endif
}

}  // namespace emberloom
