// Renders one location of the program to a PNG and quits: the command line
// "emberloom-screen --render out.png --location /search --size 1280x720 --theme dark --lang de" sets the
// theme and language, opens the location, waits for the catalogue and the pictures, grabs
// the window and exits. Used by tools/render-screen to look at screens without clicking.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace emberloom {

class Container;
class Presentation;

struct RenderRequest {
  QString output;
  QString location = QStringLiteral("/");
  QSize size{1280, 720};
  QString theme;     // "light", "dark", "system" or empty (keep the stored one)
  QString language;
  QString query;  // a code, "device", or empty (keep the stored one)
  QString savedTab;
  bool welcome = false;
  int settleMs = 700;

  static RenderRequest fromArguments(const QStringList& args);
  bool active() const { return !output.isEmpty(); }
  void applyTo(Container& container) const;
  void start(QQuickWindow* window, Presentation& ui) const;
};

}  // namespace emberloom
