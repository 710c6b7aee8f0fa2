// The engine interface driven as a host drives it: a plain X11 window of the test's own is the
// host's window, the engine's view becomes its child, and the host's loop runs the engine.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "emberloom_engine.h"

namespace {
// Counts the application's font changes as the items see them.
struct FontChangeCounter : QObject {
  int count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) ++count;
    return false;
  }
};
}  // namespace

namespace {

// The names of the process's threads, for a message that says which one is left. Qt's D-Bus
// connection manager is left out: once anything in the process has asked D-Bus (the desktop's
// accessibility or theme), its thread lives until the process ends, whoever started it.
std::string threadNames() {
  std::string names;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (dirent* entry = readdir(tasks)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
      std::string name;
      std::getline(comm, name);
      if (name != "QDBusConnection") names += name + ";";
    }
    closedir(tasks);
  }
  return names;
}

int threadCount() {
  const std::string names = threadNames();
  return static_cast<int>(std::count(names.begin(), names.end(), ';'));
}

int lastXError = 0;
int recordXError(Display*, XErrorEvent* error) {
  lastXError = error->error_code;
  return 0;
}

// Runs the engine's pending work until `done` holds; false when it still does not after a
// generous while (a safeguard against hanging, not a speed check).
bool pumpUntil(Display* display, const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    XSync(display, False);
    EmberloomEngineProcessEvents(20);
  }
  return true;
}

QQuickWindow* sceneWindow() {
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) return quick;
  }
  return nullptr;
}

bool isViewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

int childCount(Display* display, Window window) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return -1;
  if (children != nullptr) XFree(children);
  return static_cast<int>(count);
}

EmberloomEngineProject projectFor(const char* module, const char* data) {
  EmberloomEngineProject project{};
  project.struct_size = sizeof(project);
  project.data_path = data;
  project.assets_path = data;
  project.icu_data_path = "";
  project.module_path = module;
  return project;
}

// The host's side of the first frame: it shows its window then, and only once.
struct FirstFrame {
  Display* display = nullptr;
  Window hostWindow = 0;
  int calls = 0;
  static void shown(void* data) {
    auto* self = static_cast<FirstFrame*>(data);
    ++self->calls;
    XMapWindow(self->display, self->hostWindow);
  }
};

class EngineEmbedding : public testing::Test {
 protected:
  void SetUp() override {
    XSetErrorHandler(recordXError);
    display_ = XOpenDisplay(nullptr);
    ASSERT_NE(display_, nullptr) << "no X display (the test runs under xvfb-run)";
    host_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 800, 600, 0, 0, 0xffffff);
    XSync(display_, False);
  }
  void TearDown() override {
    if (display_ != nullptr) {
      XDestroyWindow(display_, host_);
      XCloseDisplay(display_);
    }
  }
  // Creates the view and embeds it as the host does: child of the host's window, filling it.
  EmberloomViewControllerRef embed(const char* module, const char* data, int width, int height) {
    auto project = projectFor(module, data);
    EmberloomEngineRef engine = EmberloomEngineCreate(&project);
    if (engine == nullptr) return nullptr;
    EmberloomViewControllerRef controller = EmberloomViewControllerCreate(width, height, engine);
    if (controller == nullptr) return nullptr;
    view_ = static_cast<Window>(EmberloomViewGetNativeWindow(EmberloomViewControllerGetView(controller)));
    XReparentWindow(display_, view_, host_, 0, 0);
    XMoveResizeWindow(display_, view_, 0, 0, width, height);
    XSync(display_, False);
    first_.display = display_;
    first_.hostWindow = host_;
    EmberloomEngineSetNextFrameCallback(EmberloomViewControllerGetEngine(controller), FirstFrame::shown, &first_);
    EmberloomViewControllerForceRedraw(controller);
    return controller;
  }

  Display* display_ = nullptr;
  Window host_ = 0;
  Window view_ = 0;
  FirstFrame first_;
};

TEST(EngineInterface, RefusesWhatCannotRun) {
  const struct {
    const char* what;
    const char* module;
    size_t structSize;
  } cases[] = {
      {"a module that does not exist", "/nonexistent/app.so", sizeof(EmberloomEngineProject)},
      {"a library without the scene entries", EMBERLOOM_ENGINE_LIBRARY, sizeof(EmberloomEngineProject)},
      {"a project of an unknown shorter layout", EMBERLOOM_SCENE_MODULE, 8},
  };
  for (const auto& c : cases) {
    auto project = projectFor(c.module, EMBERLOOM_DATA_DIR);
    project.struct_size = c.structSize;
    EXPECT_EQ(EmberloomEngineCreate(&project), nullptr) << c.what;
  }
  EXPECT_EQ(EmberloomEngineCreate(nullptr), nullptr);
  EXPECT_EQ(EmberloomViewControllerCreate(800, 600, nullptr), nullptr);

  // A module whose entry fails gives no controller, and leaves no application object behind.
  auto failing = projectFor(EMBERLOOM_SCENE_MODULE, "fail");
  EmberloomEngineRef engine = EmberloomEngineCreate(&failing);
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(EmberloomViewControllerCreate(800, 600, engine), nullptr);
  EXPECT_EQ(QGuiApplication::instance(), nullptr);
}

// A plug-in registers its methods under its own name; the module's calls reach the handler of
// that plug-in and method with their arguments, and nothing answers a call nobody registered.
TEST(EngineInterface, PassesPluginCallsToTheHandlerOfThatPluginAndMethod) {
  auto project = projectFor(EMBERLOOM_SCENE_MODULE, "data");
  EmberloomEngineRef engine = EmberloomEngineCreate(&project);
  ASSERT_NE(engine, nullptr);

  struct Call {
    std::string handler;
    std::string method;
    std::vector<std::string> arguments;
  };
  static std::vector<Call> calls;
  static std::vector<std::string> replies;
  calls.clear();
  replies.clear();
  const auto handler = [](const char* method, int count, const char* const* arguments, EmberloomReplyFunction reply,
                          void* replyData, void* handlerData) {
    calls.push_back({static_cast<const char*>(handlerData), method, {arguments, arguments + count}});
    reply(static_cast<const char*>(handlerData), replyData);
  };
  const auto record = [](const char* reply, void*) { replies.emplace_back(reply); };

  EmberloomPluginRegistrarRef share = EmberloomEngineGetPluginRegistrar(engine, "emberloom.share");
  EmberloomPluginRegistrarRef opener = EmberloomEngineGetPluginRegistrar(engine, "emberloom.url_opener");
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(EmberloomEngineGetPluginRegistrar(engine, "emberloom.share"), share);
  EXPECT_STREQ(EmberloomPluginRegistrarGetName(opener), "emberloom.url_opener");
  char shareText[] = "share text";
  char shareFile[] = "share file";
  char openUrl[] = "open url";
  EXPECT_TRUE(EmberloomPluginRegistrarSetMethodHandler(share, "shareText", handler, shareText));
  EXPECT_TRUE(EmberloomPluginRegistrarSetMethodHandler(share, "shareFile", handler, shareFile));
  EXPECT_TRUE(EmberloomPluginRegistrarSetMethodHandler(opener, "openUrl", handler, openUrl));
  EXPECT_FALSE(EmberloomPluginRegistrarSetMethodHandler(share, nullptr, handler, nullptr));

  const char* text[] = {"Gr\u00fc\u00dfe\nzweite Zeile", "Betreff"};
  EXPECT_TRUE(EmberloomEngineCallPluginMethod(engine, "emberloom.share", "shareText", 2, text, record, nullptr));
  EXPECT_TRUE(EmberloomEngineCallPluginMethod(engine, "emberloom.url_opener", "openUrl", 0, nullptr, record, nullptr));
  // The same method name under another plug-in, an unknown plug-in, and a removed handler.
  EXPECT_FALSE(EmberloomEngineCallPluginMethod(engine, "emberloom.url_opener", "shareText", 2, text, record, nullptr));
  EXPECT_FALSE(EmberloomEngineCallPluginMethod(engine, "emberloom.print", "printPdf", 2, text, record, nullptr));
  EXPECT_TRUE(EmberloomPluginRegistrarSetMethodHandler(share, "shareFile", nullptr, nullptr));
  EXPECT_FALSE(EmberloomEngineCallPluginMethod(engine, "emberloom.share", "shareFile", 2, text, record, nullptr));

  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].handler, "share text");
  EXPECT_EQ(calls[0].method, "shareText");
  EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"Gr\u00fc\u00dfe\nzweite Zeile", "Betreff"}));
  EXPECT_EQ(calls[1].handler, "open url");
  EXPECT_TRUE(calls[1].arguments.empty());
  EXPECT_EQ(replies, (std::vector<std::string>{"share text", "open url"}));
  EXPECT_TRUE(EmberloomEngineDestroy(engine));
}

TEST_F(EngineEmbedding, ShowsAfterTheFirstFrameFollowsTheHostTakesKeysAndLeavesNothingRunning) {
  const int threadsBefore = threadCount();
  EmberloomViewControllerRef controller = embed(EMBERLOOM_SCENE_MODULE, "data", 800, 600);
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(view_, 0u);
  EXPECT_FALSE(isViewable(display_, host_)) << "the host's window waits for the first frame";

  ASSERT_TRUE(pumpUntil(display_, [&] { return first_.calls > 0; })) << "no first-frame callback";
  ASSERT_TRUE(pumpUntil(display_, [&] { return isViewable(display_, view_) && sceneWindow()->isExposed(); }));
  QQuickWindow* scene = sceneWindow();
  EXPECT_EQ(scene->size(), QSize(800, 600));
  EXPECT_EQ(childCount(display_, host_), 1);

  // The host follows its own resize by resizing the view; the scene follows the view.
  XResizeWindow(display_, host_, 1000, 700);
  XMoveResizeWindow(display_, view_, 0, 0, 1000, 700);
  ASSERT_TRUE(pumpUntil(display_, [&] { return scene->size() == QSize(1000, 700); }))
      << "scene stayed at " << scene->width() << "x" << scene->height();
  auto* keys = scene->findChild<QQuickItem*>(QStringLiteral("keys"));
  ASSERT_NE(keys, nullptr);
  ASSERT_TRUE(pumpUntil(display_, [&] { return keys->width() == 1000 && keys->height() == 700; }));

  // The host gives the view the keyboard focus; a key pressed then reaches the scene's item.
  lastXError = 0;
  XSetInputFocus(display_, view_, RevertToParent, CurrentTime);
  ASSERT_TRUE(pumpUntil(display_, [&] { return QGuiApplication::focusWindow() == scene; }));
  EXPECT_EQ(lastXError, 0);
  XKeyEvent key{};
  key.type = KeyPress;
  key.display = display_;
  key.window = view_;
  key.root = DefaultRootWindow(display_);
  key.time = CurrentTime;
  key.x = key.y = 10;
  key.x_root = key.y_root = 20;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display_, XK_a);
  XSendEvent(display_, view_, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
  key.type = KeyRelease;
  XSendEvent(display_, view_, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
  ASSERT_TRUE(pumpUntil(display_, [&] { return keys->property("typed").toString() == QStringLiteral("a"); }))
      << "typed: " << keys->property("typed").toString().toStdString();
  EXPECT_EQ(first_.calls, 1) << "the first-frame callback runs once, not on every frame";

  // A change of the installed fonts: the scene is told, and keeps the font it had.
  const QFont fontBefore = QGuiApplication::font();
  FontChangeCounter fontChanges;
  qGuiApp->installEventFilter(&fontChanges);
  EmberloomEngineReloadSystemFonts(EmberloomViewControllerGetEngine(controller));
  qGuiApp->removeEventFilter(&fontChanges);
  EXPECT_GT(fontChanges.count, 0);
  EXPECT_EQ(QGuiApplication::font(), fontBefore);

  // Destroying the controller takes the view, the scene, the engine and the toolkit with it.
  EmberloomViewControllerDestroy(controller);
  XSync(display_, False);
  EXPECT_EQ(QGuiApplication::instance(), nullptr);
  EXPECT_EQ(childCount(display_, host_), 0) << "the view's window is gone from the host's";
  EXPECT_EQ(threadCount(), threadsBefore) << "a thread of the engine outlived it: " << threadNames();
}

// A view that cannot be drawn on screen (on Windows a child of the still hidden host window is
// never painted) still reports the frame it was asked for: it is drawn off screen.
TEST_F(EngineEmbedding, ReportsAForcedFrameWhileTheViewCannotBeSeen) {
  EmberloomViewControllerRef controller = embed(EMBERLOOM_SCENE_MODULE, "data", 640, 480);
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(pumpUntil(display_, [&] { return first_.calls > 0; }));
  XUnmapWindow(display_, view_);
  ASSERT_TRUE(pumpUntil(display_, [&] { return !sceneWindow()->isExposed(); }));

  int frames = 0;
  EmberloomEngineSetNextFrameCallback(EmberloomViewControllerGetEngine(controller),
                                      [](void* count) { ++*static_cast<int*>(count); }, &frames);
  EmberloomViewControllerForceRedraw(controller);
  ASSERT_TRUE(pumpUntil(display_, [&] { return frames > 0; })) << "no callback for a frame drawn off screen";
  EmberloomViewControllerForceRedraw(controller);
  EmberloomEngineProcessEvents(50);
  EXPECT_EQ(frames, 1) << "a callback waits for one frame only";
  EmberloomViewControllerDestroy(controller);
}

// At 150 % (Xft.dpi 144) the monitor reports 144 dots per inch, and a view made of physical
// pixels is that size on screen: 960 × 720 physical pixels are 640 × 480 of the scene's.
TEST_F(EngineEmbedding, MeasuresInPhysicalPixelsOnAScaledMonitor) {
  const Window root = DefaultRootWindow(display_);
  const Atom resources = XInternAtom(display_, "RESOURCE_MANAGER", False);
  const char setting[] = "Xft.dpi:\t144\n";
  XChangeProperty(display_, root, resources, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(setting), sizeof(setting) - 1);
  XSync(display_, False);
  EXPECT_EQ(EmberloomEngineGetDpiForMonitor(0), 144u);

  EmberloomViewControllerRef controller = embed(EMBERLOOM_SCENE_MODULE, "data", 960, 720);
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(pumpUntil(display_, [&] { return first_.calls > 0; }));
  EXPECT_EQ(sceneWindow()->size(), QSize(640, 480));
  EmberloomViewControllerDestroy(controller);
  XDeleteProperty(display_, root, resources);
  XSync(display_, False);
}

// The real module builds the program's main window inside the host's and draws its first frame.
TEST_F(EngineEmbedding, RunsTheApplicationModule) {
  char folder[] = "/tmp/emberloom-engine-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  setenv("XDG_DATA_HOME", folder, 1);
  EmberloomViewControllerRef controller = embed(EMBERLOOM_APP_MODULE, EMBERLOOM_DATA_DIR, 1280, 720);
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(pumpUntil(display_, [&] { return first_.calls > 0; })) << "no first-frame callback";
  ASSERT_TRUE(pumpUntil(display_, [&] { return isViewable(display_, view_) && sceneWindow()->isExposed(); }));
  EXPECT_EQ(sceneWindow()->title(), QStringLiteral("Emberloom"));
  EXPECT_EQ(sceneWindow()->size(), QSize(1280, 720));

  // The module's desktop services call the host's plug-ins: a link the program opens reaches
  // the host's URL opener, and its answer comes back to the program.
  static std::vector<std::string> opened;
  opened.clear();
  EmberloomPluginRegistrarRef opener =
      EmberloomEngineGetPluginRegistrar(EmberloomViewControllerGetEngine(controller), "emberloom.url_opener");
  ASSERT_TRUE(EmberloomPluginRegistrarSetMethodHandler(
      opener, "openUrl",
      [](const char*, int count, const char* const* arguments, EmberloomReplyFunction reply, void* replyData, void*) {
        opened.assign(arguments, arguments + count);
        reply(opened.size() == 1 && opened[0].rfind("https://", 0) == 0 ? "opened" : "refused", replyData);
      },
      nullptr));
  QQmlEngine* qml = qmlEngine(sceneWindow());
  ASSERT_NE(qml, nullptr);
  QQmlComponent probe(qml);
  probe.setData("import QtQml\nimport Emberloom\nQtObject { property bool opened: Desktop.openUrl(\"https://emberloom.app/help\") }",
                QUrl());
  std::unique_ptr<QObject> made(probe.create());
  ASSERT_NE(made, nullptr) << probe.errorString().toStdString();
  EXPECT_EQ(opened, std::vector<std::string>{"https://emberloom.app/help"});
  EXPECT_TRUE(made->property("opened").toBool());
  made.reset();
  EmberloomViewControllerDestroy(controller);
  EXPECT_EQ(QGuiApplication::instance(), nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
