#include "measure_request.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdio>
#include <memory>
#include <vector>

#include "application/container.h"
#include "data/user_data_repository.h"
#include "application/providers.h"
#include "domain/models/catalog.h"
#include "recipe/recipe_actions.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

std::vector<std::pair<const char*, double>> g_phases;
QElapsedTimer g_sinceStart;

double msSinceStart() { return g_sinceStart.isValid() ? g_sinceStart.nsecsElapsed() / 1e6 : -1.0; }

// Counts the recipe cards the home grid builds and frees: each card is a child of the grid's
// content item while it exists.
class CardTally {
 public:
  void attach(QQuickItem* grid) {
    if (content_ != nullptr || grid == nullptr) return;
    content_ = grid->property("contentItem").value<QQuickItem*>();
    if (content_ == nullptr) return;
    QObject::connect(content_, &QQuickItem::childrenChanged, content_, [this] { recount(); });
    recount();
  }
  int total() const { return total_; }
  int alive() const { return static_cast<int>(alive_.size()); }

 private:
  void recount() {
    QSet<QQuickItem*> now;
    for (QQuickItem* child : content_->childItems()) {
      if (child->objectName().startsWith(QLatin1String("recipeCard_"))) now.insert(child);
    }
    for (QQuickItem* card : now) {
      if (!alive_.contains(card)) ++total_;
    }
    alive_ = now;
  }

  QQuickItem* content_ = nullptr;
  QSet<QQuickItem*> alive_;
  int total_ = 0;
};

long residentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

struct Run {
  QQuickWindow* window = nullptr;
  Presentation* ui = nullptr;
  CardTally cards;
  double firstFrameMs = -1;
  double gridFilledMs = -1;
  double firstPictureMs = -1;
  std::function<qint64()> pictureSwapNs;
  QElapsedTimer frameClock;
  std::vector<double> typingFrames;
  std::vector<double> typingWork;
  std::vector<double> scrollFrames;
  std::size_t scrollSteps = 0;
  int cardsAtStart = 0;
  int cardsAfterScroll = 0;
  int cardsAliveAfterScroll = 0;
  long residentAfterScrollKb = -1;
  int gridRows = 0;
  double plannerTabMs = -1;
  double savedTabMs = -1;
  double restoreWorkMs = -1;
  double restoreFrameMs = -1;
  double recipePageMs = -1;
  double servingsFrameMs = -1;
  double unitsFrameMs = -1;
  double longestPdfMs = -1;
  bool finished = false;
};

QQuickItem* findByName(QQuickItem* root, const char* name) {
  if (root == nullptr) return nullptr;
  if (root->objectName() == QLatin1String(name)) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* hit = findByName(child, name)) return hit;
  }
  return nullptr;
}

void finish(const std::shared_ptr<Run>& run) {
  if (run->finished) return;  // queued steps may still arrive after the last one
  run->finished = true;
  if (run->pictureSwapNs && run->pictureSwapNs() >= 0) run->firstPictureMs = run->pictureSwapNs() / 1e6;
  const auto maxFrame = run->typingFrames.empty() ? 0.0 : *std::max_element(run->typingFrames.begin(), run->typingFrames.end());
  const auto maxWork = run->typingWork.empty() ? 0.0 : *std::max_element(run->typingWork.begin(), run->typingWork.end());
  std::vector<double> scrolled = run->scrollFrames;
  std::sort(scrolled.begin(), scrolled.end());
  const double scrollMedian = scrolled.empty() ? 0.0 : scrolled[scrolled.size() / 2];
  const double scrollMax = scrolled.empty() ? 0.0 : scrolled.back();
  std::printf("{");
  for (const auto& [name, ms] : g_phases) std::printf("\"%sMs\": %.1f, ", name, ms);
  std::printf("\"typingFramesMs\": [");
  for (std::size_t i = 0; i < run->typingFrames.size(); ++i) std::printf("%s%.1f", i ? ", " : "", run->typingFrames[i]);
  std::printf("], ");
  std::printf("\"firstFrameMs\": %.1f, \"gridFilledMs\": %.1f, \"firstPictureMs\": %.1f, \"typingFrames\": %zu, \"typingMaxFrameMs\": %.1f, \"typingMaxWorkMs\": %.1f, "
              "\"scrollFrames\": %zu, \"scrollMedianFrameMs\": %.1f, \"scrollMaxFrameMs\": %.1f, \"cardsBuiltAtStart\": %d, \"cardsBuiltAfterScroll\": %d, \"cardsAliveAfterScroll\": %d, \"recipesInGrid\": %d, "
              "\"plannerTabMs\": %.1f, \"savedTabMs\": %.1f, "
              "\"recipePageMs\": %.1f, \"servingsFrameMs\": %.1f, \"unitsFrameMs\": %.1f, \"longestPdfMs\": %.1f, "
              "\"restoreWorkMs\": %.1f, \"restoreShownMs\": %.1f, \"residentAfterScrollKb\": %ld, \"residentKb\": %ld}\n",
              run->firstFrameMs, run->gridFilledMs, run->firstPictureMs, run->typingFrames.size(), maxFrame, maxWork, scrolled.size(), scrollMedian, scrollMax, run->cardsAtStart,
              run->cardsAfterScroll, run->cardsAliveAfterScroll, run->gridRows, run->plannerTabMs, run->savedTabMs, run->recipePageMs, run->servingsFrameMs,
              run->unitsFrameMs, run->longestPdfMs, run->restoreWorkMs, run->restoreFrameMs, run->residentAfterScrollKb, residentKb());
  std::fflush(stdout);
  QGuiApplication::exit(0);
}

// Restores a large backup (10,000 notes, 1,000 shopping items) from the settings page, as
// the page does after the user says OK: the import, every restored cell built again, and the
// frame that shows the result. The backup is made in the tool's own store, which is then
// changed so the restore really changes it back.
void restore(const std::shared_ptr<Run>& run) {
  Container& c = run->ui->container();
  UserDataRepository& repository = c.userDataRepositoryProvider();
  OrderedMap<std::string> notes;
  for (int i = 0; i < 10'000; ++i) notes.emplace_back(std::to_string(i + 1), "Less salt, 2 minutes longer, crispier at 400°F");
  repository.setNotes(notes);
  std::vector<ShoppingItem> items;
  for (int i = 0; i < 1'000; ++i) {
    items.push_back({"item-" + std::to_string(i), std::to_string(i % 7 + 1) + " cups panko", i % 3 == 0, std::nullopt,
                     "Recipe " + std::to_string(i % 200 + 1)});
  }
  repository.setShoppingList(items);
  const std::string backup = repository.exportAllJson();
  repository.setNotes({});
  repository.setShoppingList({});
  c.invalidateAfterRestore();
  run->ui->nav().push(QStringLiteral("/settings"));
  // Two frames later the settings page is shown; then the restore runs.
  QTimer::singleShot(500, run->window, [run, backup] {
    Container& c = run->ui->container();
    QElapsedTimer clock;
    clock.start();
    if (c.userDataRepositoryProvider().importAll(backup)) {
      finish(run);
      return;
    }
    c.invalidateAfterRestore();
    run->restoreWorkMs = clock.nsecsElapsed() / 1e6;
    auto shown = std::make_shared<QMetaObject::Connection>();
    *shown = QObject::connect(run->window, &QQuickWindow::frameSwapped, run->window, [run, shown, clock] {
      QObject::disconnect(*shown);
      run->restoreFrameMs = clock.nsecsElapsed() / 1e6;
      finish(run);
    });
    run->window->update();
  });
}
void openLongestRecipe(const std::shared_ptr<Run>& run);

// Selects a tab and times it from the selection to the frame that shows it, then goes on.
void timeTab(const std::shared_ptr<Run>& run, int index, double Run::*result, std::function<void()> next) {
  auto once = std::make_shared<QMetaObject::Connection>();
  auto armed = std::make_shared<bool>(true);
  *once = QObject::connect(run->window, &QQuickWindow::frameSwapped, run->window, [run, once, armed, result, next] {
    if (!*armed) return;
    *armed = false;
    QObject::disconnect(*once);
    (*run).*result = run->frameClock.nsecsElapsed() / 1e6;
    QTimer::singleShot(100, run->window, next);
  });
  run->frameClock.restart();
  run->ui->nav().selectTab(index);
  run->window->update();
}

// The Planner tab, then the Saved tab, each the first time it is shown; then the recipe page.
void measureTabs(const std::shared_ptr<Run>& run) {
  timeTab(run, 2, &Run::plannerTabMs, [run] { timeTab(run, 3, &Run::savedTabMs, [run] { openLongestRecipe(run); }); });
}

// Scrolls the home grid to its end 100 pixels per frame (a fast flick), timing each step from
// moving the grid to the frame that shows it.
void scroll(const std::shared_ptr<Run>& run) {
  QQuickItem* grid = findByName(run->window->contentItem(), "homeGrid");
  if (grid == nullptr) {
    finish(run);
    return;
  }
  run->gridRows = grid->property("count").toInt();
  auto step = std::make_shared<QMetaObject::Connection>();
  *step = QObject::connect(run->window, &QQuickWindow::frameSwapped, run->window, [run, grid, step] {
    if (run->scrollFrames.size() < run->scrollSteps) run->scrollFrames.push_back(run->frameClock.nsecsElapsed() / 1e6);
    QMetaObject::invokeMethod(run->window, [run, grid, step] {
      if (run->finished) return;
      const bool atEnd = grid->property("atYEnd").toBool();
      if (atEnd) {
        QObject::disconnect(*step);
        run->cardsAfterScroll = run->cards.total();
        run->cardsAliveAfterScroll = run->cards.alive();
        run->residentAfterScrollKb = residentKb();
        measureTabs(run);
        return;
      }
      const double y = grid->property("contentY").toDouble() + 100.0;
      const double maxY = grid->property("contentHeight").toDouble() + grid->property("originY").toDouble() - grid->height();
      ++run->scrollSteps;
      run->frameClock.restart();
      grid->setProperty("contentY", std::min(y, maxY + grid->property("bottomMargin").toDouble()));
      run->window->update();
    }, Qt::QueuedConnection);
  });
  run->window->update();
}

// Types "chicken" into the home search field as key presses and deletes it again with
// Backspace, one key at a time, and times each key from its press to the frame that shows
// the grid it leads to. The work of a letter is the interface thread's share of that: the
// key's handling plus the frame from its start (after the animations step) to its swap,
// without the wait for the frame's turn.
void typeLetter(const std::shared_ptr<Run>& run, int n) {
  static const QString word = QStringLiteral("chicken");
  const int steps = 2 * static_cast<int>(word.size());
  if (n > steps) {
    scroll(run);
    return;
  }
  const int shown = n <= word.size() ? n : steps - n;
  // frameSwapped comes from the render thread; several may already be queued, so only the
  // first one after the change counts.
  auto once = std::make_shared<QMetaObject::Connection>();
  auto frameStart = std::make_shared<QMetaObject::Connection>();
  auto armed = std::make_shared<bool>(true);
  auto setMs = std::make_shared<double>(0.0);
  auto startedMs = std::make_shared<double>(-1.0);
  *frameStart = QObject::connect(run->window, &QQuickWindow::afterAnimating, run->window, [run, frameStart, startedMs] {
    *startedMs = run->frameClock.nsecsElapsed() / 1e6;
    QObject::disconnect(*frameStart);
  });
  *once = QObject::connect(run->window, &QQuickWindow::frameSwapped, run->window, [run, n, once, armed, setMs, startedMs] {
    if (!*armed) return;
    *armed = false;
    QObject::disconnect(*once);
    const double swappedMs = run->frameClock.nsecsElapsed() / 1e6;
    run->typingFrames.push_back(swappedMs);
    run->typingWork.push_back(*setMs + (*startedMs >= *setMs ? swappedMs - *startedMs : swappedMs - *setMs));
    QTimer::singleShot(30, run->window, [run, n] { typeLetter(run, n + 1); });
  });
  run->frameClock.restart();
  const bool typing = n <= word.size();
  const int key = typing ? Qt::Key_A + (word.at(shown - 1).unicode() - u'a') : Qt::Key_Backspace;
  const QString text = typing ? word.mid(shown - 1, 1) : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QGuiApplication::sendEvent(run->window, &press);
  QGuiApplication::sendEvent(run->window, &release);
  *setMs = run->frameClock.nsecsElapsed() / 1e6;
  if (run->ui->container().homeQueryProvider().value() != word.left(shown).toStdString()) {
    std::fprintf(stderr, "measure: the search field did not take the key\n");
    finish(run);
    return;
  }
  run->window->update();
}

// Makes a change and hands on the time from it to the first frame after it in which `shows`
// holds (a frame already queued before the change may not show it yet).
void timeFrameAfter(const std::shared_ptr<Run>& run, const std::function<void()>& change,
                    const std::function<bool()>& shows, const std::function<void(double)>& then) {
  auto once = std::make_shared<QMetaObject::Connection>();
  *once = QObject::connect(run->window, &QQuickWindow::frameSwapped, run->window, [run, once, shows, then] {
    if (!shows()) return;
    QObject::disconnect(*once);
    const double ms = run->frameClock.nsecsElapsed() / 1e6;
    QTimer::singleShot(50, run->window, [ms, then] { then(ms); });
  });
  run->frameClock.restart();
  change();
  run->window->update();
}

// The recipe with the most text, whose page and document take the longest to make.
std::string longestRecipeId(Presentation& ui) {
  const CatalogState& state = ui.container().catalogProvider().state();
  if (!state.catalog) return {};
  std::string id;
  std::size_t most = 0;
  for (const Recipe& r : state.catalog->recipes()) {
    std::size_t size = r.name.size() + r.description.size() + r.storage.size() + r.freezing.size() + r.reheating.size();
    for (const auto* list : {&r.ingredients, &r.steps, &r.sauceRecommendations, &r.chefTips, &r.variations, &r.commonMistakes}) {
      for (const std::string& line : *list) size += line.size();
    }
    if (size > most) {
      most = size;
      id = r.id;
    }
  }
  return id;
}

// Opens the longest recipe's page as a card does and times its first frame, then the frames
// that show a new number of servings and the other unit system, and the making of the
// recipe's document for printing.
void openLongestRecipe(const std::shared_ptr<Run>& run) {
  const QString id = QString::fromStdString(longestRecipeId(*run->ui));
  auto page = [run] { return findByName(run->window->contentItem(), "recipeDetail"); };
  timeFrameAfter(run, [run, id] { run->ui->nav().openRecipe(id); }, [page] { return page() != nullptr; }, [run, id, page](double ms) {
    run->recipePageMs = ms;
    QObject* model = page()->property("model").value<QObject*>();
    if (model == nullptr) {
      finish(run);
      return;
    }
    const int servings = model->property("servings").toInt() == 6 ? 2 : 6;
    timeFrameAfter(run, [model, servings] { QMetaObject::invokeMethod(model, "setServings", Q_ARG(int, servings)); },
                   [] { return true; }, [run, id, model](double ms) {
      run->servingsFrameMs = ms;
      timeFrameAfter(run, [model] { QMetaObject::invokeMethod(model, "toggleUnits"); }, [] { return true; }, [run, id](double ms) {
        run->unitsFrameMs = ms;
        QElapsedTimer made;
        made.start();
        const QByteArray pdf = RecipeActions::documentFor(id, 0);
        run->longestPdfMs = pdf.isEmpty() ? -1 : made.nsecsElapsed() / 1e6;
        restore(run);
      });
    });
  });
}

void type(const std::shared_ptr<Run>& run) {
  if (QQuickItem* field = findByName(run->window->contentItem(), "homeSearchField")) field->forceActiveFocus();
  run->frameClock.start();
  typeLetter(run, 1);
}

}  // namespace

void markProgramStart() { g_sinceStart.start(); }
void markStartupPhase(const char* name) { g_phases.emplace_back(name, msSinceStart()); }

MeasureRequest MeasureRequest::fromArguments(const QStringList& args) {
  MeasureRequest m;
  m.startOnly = args.contains(QStringLiteral("--measure-start"));
  m.active = m.startOnly || args.contains(QStringLiteral("--measure"));
  return m;
}

// What a frame on screen shows, stamped when the frame has been drawn. The program's handler
// of the window's first frameSwapped builds the shell, and it runs before any handler
// connected here: a time read at frameSwapped would count the shell's building as the first
// frame. So each frame is stamped at afterRendering (drawn, about to be put on screen), and
// what it shows is decided on the main thread before it is made (afterAnimating, before the
// frame's synchronisation). The stamps are atomic: with a threaded render loop the frame is
// drawn on a thread of its own.
struct FrameMarks {
  std::atomic<qint64> firstSwapNs{-1};
  std::atomic<bool> gridInFrame{false};
  std::atomic<qint64> gridSwapNs{-1};
  std::atomic<bool> pictureInFrame{false};
  std::atomic<qint64> pictureSwapNs{-1};
};

qint64 nsSinceStart() { return g_sinceStart.isValid() ? g_sinceStart.nsecsElapsed() : -1; }

bool gridHasPicture(QQuickItem* grid) {
  const QQuickItem* content = grid->property("contentItem").value<QQuickItem*>();
  if (content == nullptr) return false;
  for (QQuickItem* card : content->childItems()) {
    QQuickItem* photo = findByName(card, "recipePhoto");
    if (photo != nullptr && photo->property("status").toInt() == 1 /* Image.Ready */) return true;
  }
  return false;
}

void MeasureRequest::start(QQuickWindow* window, Presentation& ui) const {
  if (!active || window == nullptr) return;
  auto run = std::make_shared<Run>();
  run->window = window;
  run->ui = &ui;
  auto marks = std::make_shared<FrameMarks>();
  QObject::connect(
      window, &QQuickWindow::afterRendering, window,
      [marks] {
        const qint64 now = nsSinceStart();
        qint64 none = -1;
        marks->firstSwapNs.compare_exchange_strong(none, now);
        none = -1;
        if (marks->gridInFrame) marks->gridSwapNs.compare_exchange_strong(none, now);
        none = -1;
        if (marks->pictureInFrame) marks->pictureSwapNs.compare_exchange_strong(none, now);
      },
      Qt::DirectConnection);
  // Before each frame is made: does it show the filled grid, a recipe picture?
  QObject::connect(window, &QQuickWindow::afterAnimating, window, [run, marks] {
    if (marks->pictureInFrame) return;
    if (run->ui->app().catalogStatus() != AppController::Ready) return;
    QQuickItem* grid = findByName(run->window->contentItem(), "homeGrid");
    if (grid == nullptr) return;
    if (!marks->gridInFrame) {
      run->cards.attach(grid);
      if (run->cards.total() == 0) return;
      run->cardsAtStart = run->cards.total();
      marks->gridInFrame = true;
    }
    if (gridHasPicture(grid)) marks->pictureInFrame = true;
  });
  // Once the grid's frame is on screen, the typing starts.
  auto first = std::make_shared<QMetaObject::Connection>();
  *first = QObject::connect(window, &QQuickWindow::frameSwapped, window, [run, marks, first, startOnly = startOnly] {
    if (marks->gridSwapNs < 0) return;
    run->firstFrameMs = marks->firstSwapNs / 1e6;
    run->gridFilledMs = marks->gridSwapNs / 1e6;
    QObject::disconnect(*first);
    if (startOnly) {
      finish(run);
      return;
    }
    QTimer::singleShot(300, run->window, [run] { type(run); });
  });
  // The picture may come later than the typing starts; it is read when the run ends.
  run->pictureSwapNs = [marks] { return marks->pictureSwapNs.load(); };
}

}  // namespace emberloom
