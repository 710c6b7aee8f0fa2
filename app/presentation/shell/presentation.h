// Everything the screens reach through QML's singletons, made once at start-up over the
// state container: the messages, the pictures, the application root and the navigation.
// The QML singletons hand out these instances (they have no default constructors, so Qt
// cannot make second ones); screen models reach the container through it.
#pragma once

#include <QString>

#include <memory>

#include "core/monotonic_clock.h"
#include "language/messages_bridge.h"
#include "pictures/picture_service.h"
#include "platform/desktop_bridge.h"
#include "platform/desktop_services.h"
#include "shell/app_controller.h"
#include "shell/navigator.h"
#include "theme/theme_bridge.h"

class QQmlEngine;

namespace emberloom {

class Container;

class Presentation {
 public:
  // Installs itself as the current presentation until it goes. The desktop's services are
  // the program's own or a test's fakes.
  Presentation(Container& container, QString dataFolder, DesktopServices desktop);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The one presentation of the process; it must have been made.
  static Presentation& current();

  Container& container() { return container_; }
  MessagesBridge& messages() { return messages_; }
  PictureService& pictures() { return pictures_; }
  Navigator& nav() { return nav_; }
  AppController& app() { return app_; }
  ThemeBridge& theme() { return theme_; }
  DesktopBridge& desktop() { return desktop_; }
  DesktopServices& desktopServices() { return desktopServices_; }
  const AppLocalizations& l10n() const { return messages_.l10n(); }
  // What countdowns are counted on: the machine's steady clock, or a test's.
  std::shared_ptr<MonotonicClock> monotonicClock() const { return monotonicClock_; }
  void setMonotonicClock(std::shared_ptr<MonotonicClock> clock) { monotonicClock_ = std::move(clock); }
  // The folder the assets are read from ("assets/…" inside it).
  QString dataFolder() const { return dataFolder_; }
  // The folder backups are written to before they are shared: the system's temporary
  // folder, or a test's.
  QString temporaryFolder() const { return temporaryFolder_; }
  void setTemporaryFolder(QString folder) { temporaryFolder_ = std::move(folder); }

  // Adds what QML needs beyond the module's types: the picture and emoji providers.
  void prepare(QQmlEngine& engine);

 private:
  Container& container_;
  DesktopServices desktopServices_;
  DesktopBridge desktop_;
  MessagesBridge messages_;
  PictureService pictures_;
  Navigator nav_;
  AppController app_;
  ThemeBridge theme_;
  std::shared_ptr<MonotonicClock> monotonicClock_ = std::make_shared<SteadyClock>();
  QString dataFolder_;
  QString temporaryFolder_;
};

}  // namespace emberloom
