/*
 * Turns command-line options into a request, puts the requested settings into the container's
 * providers, then drives one window to a saved image and an exit code. The request is parsed
 * first; a non-empty output makes it active, and without one the settings step changes nothing.
 * The capture runs on timers, so it needs a running event loop: poll until the catalogue stops
 * loading, wait the settle time, grab, save, exit.
 */
#include "render_request.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

#include "application/container.h"
#include "shell/presentation.h"
#include "common/qt_text.h"

namespace emberloom {

RenderRequest RenderRequest::fromArguments(const QStringList& args) {
  RenderRequest r;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // A value option given last gets an empty string, so a trailing "--render" leaves the request
    // inactive.
    const QString next = i + 1 < args.size() ? args[i + 1] : QString();
    if (a == QLatin1String("--render")) r.output = next, ++i;
    else if (a == QLatin1String("--location")) r.location = next, ++i;
    else if (a == QLatin1String("--theme")) r.theme = next, ++i;
    else if (a == QLatin1String("--lang")) r.language = next, ++i;
    else if (a == QLatin1String("--settle")) r.settleMs = next.toInt(), ++i;
    else if (a == QLatin1String("--query")) r.query = next, ++i;
    else if (a == QLatin1String("--saved-tab")) r.savedTab = next, ++i;
    else if (a == QLatin1String("--welcome")) r.welcome = true;
    else if (a == QLatin1String("--size")) {
      const QStringList parts = next.split(QLatin1Char('x'));
      // "800x600" gives 800 by 600; "800" has one part and keeps the default size.
      if (parts.size() == 2) r.size = QSize(parts[0].toInt(), parts[1].toInt());
      ++i;
    }
  }
  return r;
}

void RenderRequest::applyTo(Container& container) const {
  if (!active()) return;
  if (theme == QLatin1String("light")) container.themeModeProvider().set(ThemeMode::light);
  if (theme == QLatin1String("dark")) container.themeModeProvider().set(ThemeMode::dark);
  // Any other theme text matches none of these and keeps the stored mode.
  if (theme == QLatin1String("system")) container.themeModeProvider().set(ThemeMode::system);
  if (language == QLatin1String("device")) container.localeProvider().set(std::nullopt);
  else if (!language.isEmpty()) container.localeProvider().set(utf8(language));
  if (!welcome) container.welcomeSeenProvider().markSeen();
  // The home and search screens both start with the query typed.
  if (!query.isEmpty()) {
    container.homeQueryProvider().set(utf8(query));
    container.searchQueryProvider().set(utf8(query));
  }
  // The Saved tab opens on this segment.
  if (!savedTab.isEmpty()) container.savedTabProvider().set(utf8(savedTab));
}

void RenderRequest::start(QQuickWindow* window, Presentation& ui) const {
  Navigator& navigator = ui.nav();
  AppController& app = ui.app();
  if (window == nullptr) {
    std::fprintf(stderr, "render: no window\n");
    // Exiting takes effect only inside a running event loop, so it is queued for the loop's first
    // pass.
    QTimer::singleShot(0, qApp, [] { QGuiApplication::exit(2); });
    return;
  }
  window->resize(size);
  navigator.go(location);
  std::fprintf(stderr, "render: at %s, tab %d, pages %d\n", qPrintable(location), navigator.currentTab(), navigator.depth());
  // The callbacks run after this method returns, so they hold a copy, not this object.
  const RenderRequest request = *this;
  auto* poll = new QTimer(window);
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, window, [request, window, &app, poll] {
    // Any status but Loading goes on, so a failed load is captured too.
    if (app.catalogStatus() == AppController::Loading) return;
    // Without this stop, a 700 ms settle would let about 14 more ticks queue their own grabs.
    poll->stop();
    QTimer::singleShot(request.settleMs, window, [request, window] {
      const QImage image = window->grabWindow();
      const bool ok = !image.isNull() && image.save(request.output);
      std::fprintf(stderr, "render: %s %s\n", ok ? "wrote" : "could not write", qPrintable(request.output));
      QGuiApplication::exit(ok ? 0 : 1);
    });
  });
  poll->start();
}

}  // namespace emberloom
