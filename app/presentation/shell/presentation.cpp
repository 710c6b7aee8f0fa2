/*
 * Builds the presentation's parts and keeps a process-wide pointer to the instance, through which
 * current() serves the rest of the program.
 */
#include "shell/presentation.h"

#include "shell/accessible_items.h"

#include <QDir>

#include <QQmlEngine>

#include <cstdio>
#include <cstdlib>

namespace emberloom {

namespace {
Presentation* g_current = nullptr;
}

// Members are made in their declared order, so pictures_ reads dataFolder before dataFolder_ moves
// it away.
Presentation::Presentation(Container& container, QString dataFolder, DesktopServices desktop)
    : container_(container),
      desktopServices_(std::move(desktop)),
      desktop_(desktopServices_),
      messages_(container),
      pictures_(container, dataFolder),
      nav_(nullptr),
      app_(container, messages_, nav_),
      theme_(app_),
      dataFolder_(std::move(dataFolder)),
      temporaryFolder_(QDir::tempPath()) {
  g_current = this;
}

Presentation::~Presentation() {
  // A presentation made later has replaced the pointer, and that one must stay current.
  if (g_current == this) g_current = nullptr;
}

Presentation& Presentation::current() {
  if (g_current == nullptr) {
    std::fprintf(stderr, "emberloom: the presentation is used before it was made\n");
    std::abort();
  }
  return *g_current;
}

void Presentation::prepare(QQmlEngine& engine) {
  installPictureProviders(engine, pictures_.cache());
  installAccessibleItems();
}

}  // namespace emberloom
