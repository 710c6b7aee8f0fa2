// Measures the running program for the team ("--measure"): the time from the program's
// start to the first drawn frame and to the filled home grid, the frame times while a query
// is typed on the home screen, and the resident memory and the number of cards built after
// the home grid is scrolled from top to bottom. Prints one JSON line and quits.
#pragma once

#include <QStringList>

class QQuickWindow;

namespace emberloom {

class AppController;

struct MeasureRequest {
  bool active = false;
  static MeasureRequest fromArguments(const QStringList& args);
  void start(QQuickWindow* window, AppController& app) const;
};

// Notes a moment of start-up ("entry", "rootLoaded") for the measurement.
void markStartupPhase(const char* name);

// Counts recipe cards as they are built, so the measurement can tell how many exist.
class CardCounter {
 public:
  static void built();
  static void freed();
  static int total();
  static int alive();
};

}  // namespace emberloom
