// Measures the running program for the team ("emberloom-screen --measure"): the time from the program's
// start to the first drawn frame and to the filled home grid, the frame times while a query
// is typed on the home screen, and the resident memory and the number of cards built after
// the home grid is scrolled from top to bottom. Prints one JSON line and quits.
#pragma once

#include <QStringList>

class QQuickWindow;

namespace emberloom {

class Presentation;

struct MeasureRequest {
  bool active = false;
  // "--measure-start": only the start, up to the filled grid's frame, then the JSON line and
  // quit. Short enough to run under valgrind, whose instruction counts do not depend on what
  // else the machine is doing.
  bool startOnly = false;
  static MeasureRequest fromArguments(const QStringList& args);
  void start(QQuickWindow* window, Presentation& ui) const;
};

// The moment the tool started, on the monotonic clock; start-up is measured from it.
void markProgramStart();
// Notes a moment of start-up ("entry", "rootLoaded") for the measurement.
void markStartupPhase(const char* name);

}  // namespace emberloom
