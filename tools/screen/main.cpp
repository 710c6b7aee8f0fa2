// emberloom-screen: the program as developers look at it. It starts Emberloom exactly as the
// shipped program does, but over a store of its own in a fresh temporary folder (a copy of
// `--data DIR`'s store when given), so nothing it sets — theme, language, the welcome flag, a
// typed query — ever reaches a user's store. Then it renders a location to a PNG
// (`--render OUT.png …`, see tools/render-screen) or measures start-up, typing and scrolling
// (`--measure`, see tools/measure-ui).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

#include "measure_request.h"
#include "render_request.h"
#include "shell/startup.h"

Q_IMPORT_QML_PLUGIN(EmberloomPlugin)

using namespace emberloom;

namespace {

class ToolHooks final : public StartupHooks {
 public:
  ToolHooks(RenderRequest render, MeasureRequest measure) : render_(std::move(render)), measure_(measure) {}
  void phase(const char* name) override { markStartupPhase(name); }
  void stateReady(Container& container) override { render_.applyTo(container); }
  void windowCreated(QQuickWindow* window, Presentation& ui) override {
    measure_.start(window, ui);
    if (render_.active()) render_.start(window, ui);
  }

 private:
  RenderRequest render_;
  MeasureRequest measure_;
};

QString optionValue(const QStringList& args, const QString& name) {
  const qsizetype at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

}  // namespace

int main(int argc, char** argv) {
  markProgramStart();
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const RenderRequest render = RenderRequest::fromArguments(args);
  const MeasureRequest measure = MeasureRequest::fromArguments(args);
  if (!render.active() && !measure.active) {
    std::fprintf(stderr, "usage: emberloom-screen --render OUT.png [--location L] [--size WxH] [--theme T] [--lang L]\n"
                         "                        [--query TEXT] [--welcome] [--settle MS] [--data DIR]\n"
                         "       emberloom-screen --measure [--data DIR]     (--measure-start: only the start)\n");
    return 2;
  }

  // The tool's own store; the folder and everything in it goes when the tool ends.
  QTemporaryDir folder;
  if (!folder.isValid()) {
    std::fprintf(stderr, "emberloom-screen: cannot make a temporary folder\n");
    return 1;
  }
  const QString store = folder.filePath(QStringLiteral("preferences.json"));
  const QString from = optionValue(args, QStringLiteral("--data"));
  if (!from.isEmpty()) {
    // A data folder as the program keeps it (DIR/Emberloom/preferences.json) or the store's
    // own folder (DIR/preferences.json).
    for (const QString& candidate : {from + QStringLiteral("/Emberloom/preferences.json"), from + QStringLiteral("/preferences.json")}) {
      if (QFile::exists(candidate)) {
        QFile::copy(candidate, store);
        break;
      }
    }
  }
  // Pictures the program keeps between starts go to the tool's folder too.
  qputenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral("cache")).toLocal8Bit());
  ToolHooks hooks(render, measure);
  return runEmberloom(argc, argv, EMBERLOOM_DATA_DIR, store.toStdString(), &hooks);
}
