// The engine over Qt Quick: loads the application module, lets it build its scene into a
// QQuickWindow, and hands that window to the program as a native child window.
//
// The scene's window is made a child of a holder window that is never shown, so Qt treats it
// as a child from the start (no frame, coordinates relative to its parent, child styles on
// Windows); the program then moves it into its own window with the system's call.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWindow>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#include <shellscalingapi.h>
#endif

#include "emberloom_engine.h"
#include "module_loader.h"

using emberloom::host::ModuleScene;

struct EmberloomPluginRegistrar {
  std::string name;
  std::map<std::string, std::pair<EmberloomMethodHandler, void*>> methods;
};

struct EmberloomEngine {
  ModuleScene module;
  std::vector<std::string> arguments;
  std::string dataPath;
  std::map<std::string, std::unique_ptr<EmberloomPluginRegistrar>> registrars;
  QQuickWindow* window = nullptr;  // the scene's window, once a view exists
  std::vector<std::pair<EmberloomFrameCallback, void*>> frameCallbacks;
  QMetaObject::Connection frameConnection;
};

struct EmberloomView {
  QQuickWindow* window = nullptr;
};

struct EmberloomViewController {
  EmberloomEngine* engine = nullptr;
  void* scene = nullptr;
  std::unique_ptr<QWindow> holder;
  EmberloomView view;
};

namespace {

// The toolkit's application object lives from the first call that needs it until the last
// view is gone, so that destroying the view leaves no thread of the toolkit behind.
int liveControllers = 0;
int applicationArgc = 1;
char applicationName[] = "emberloom";
char* applicationArgv[] = {applicationName, nullptr};

QGuiApplication* ensureApplication() {
  // A QApplication, not only a QGuiApplication: the module's print and file dialogs are widgets.
  if (QGuiApplication::instance() == nullptr) new QApplication(applicationArgc, applicationArgv);
  return qobject_cast<QGuiApplication*>(QGuiApplication::instance());
}

void releaseApplicationWhenIdle() {
  if (liveControllers == 0) delete QGuiApplication::instance();
}

void runFrameCallbacks(EmberloomEngine* engine) {
  auto callbacks = std::move(engine->frameCallbacks);
  engine->frameCallbacks.clear();
  QObject::disconnect(engine->frameConnection);
  for (const auto& [callback, data] : callbacks) callback(data);
}

// After the next frame: frameSwapped may come from the render thread, so the callbacks run
// through the main thread's event queue.
void watchNextFrame(EmberloomEngine* engine) {
  if (engine->window == nullptr || engine->frameConnection) return;
  engine->frameConnection = QObject::connect(engine->window, &QQuickWindow::frameSwapped, engine->window,
                                             [engine] { runFrameCallbacks(engine); }, Qt::QueuedConnection);
}

// The module's way to the host's plug-ins: a call through the engine it was made by.
bool callPluginOfEngine(void* engine, const char* plugin, const char* method, int argumentCount,
                        const char* const* arguments, void (*reply)(const char*, void*), void* replyData) {
  return EmberloomEngineCallPluginMethod(static_cast<EmberloomEngineRef>(engine), plugin, method, argumentCount,
                                         arguments, reply, replyData);
}

}  // namespace

extern "C" {

void EmberloomEngineReattachOutput(void) {
  // Qt writes its messages to the C runtime's stderr, which the program has just reopened.
  std::fflush(stderr);
}

unsigned int EmberloomEngineGetDpiForMonitor(intptr_t monitor) {
#if defined(_WIN32)
  // On Windows the program names a monitor by its handle, which the system answers for.
  UINT dpiX = 0;
  UINT dpiY = 0;
  if (SUCCEEDED(GetDpiForMonitor(reinterpret_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX > 0) {
    return dpiX;
  }
  return 96;
#else
  QGuiApplication* application = ensureApplication();
  const auto screens = application->screens();
  QScreen* screen = monitor >= 0 && monitor < screens.size() ? screens.at(monitor) : application->primaryScreen();
  if (screen == nullptr) return 96;
  return static_cast<unsigned int>(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
#endif
}

EmberloomEngineRef EmberloomEngineCreate(const EmberloomEngineProject* project) {
  if (project == nullptr || project->struct_size < sizeof(EmberloomEngineProject) || project->module_path == nullptr ||
      project->data_path == nullptr) {
    return nullptr;
  }
  auto engine = std::make_unique<EmberloomEngine>();
  std::string error;
  if (!emberloom::host::loadModuleScene(project->module_path, engine->module, error)) {
    std::fprintf(stderr, "emberloom engine: %s\n", error.c_str());
    return nullptr;
  }
  engine->dataPath = project->data_path;
  for (int i = 0; i < project->entry_argument_count; ++i) {
    engine->arguments.emplace_back(project->entry_arguments[i] != nullptr ? project->entry_arguments[i] : "");
  }
  return engine.release();
}

bool EmberloomEngineDestroy(EmberloomEngineRef engine) {
  delete engine;
  return true;
}

EmberloomViewControllerRef EmberloomViewControllerCreate(int width, int height, EmberloomEngineRef engine) {
  if (engine == nullptr) return nullptr;
  if (width <= 0 || height <= 0) {
    delete engine;
    return nullptr;
  }
  ensureApplication();
  auto controller = std::make_unique<EmberloomViewController>();
  controller->engine = engine;
  ++liveControllers;

  // The module's entry takes the program's name first, then the entry arguments.
  std::vector<char*> argv;
  static char program[] = "emberloom";
  argv.push_back(program);
  for (auto& argument : engine->arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The module's platform services call the host's plug-ins through this engine.
  if (engine->module.usePlugins != nullptr) engine->module.usePlugins(callPluginOfEngine, engine);
  controller->scene = engine->module.create(static_cast<int>(argv.size() - 1), argv.data(), engine->dataPath.c_str());
  auto* window = controller->scene != nullptr
                     ? qobject_cast<QQuickWindow*>(static_cast<QObject*>(engine->module.window(controller->scene)))
                     : nullptr;
  if (window == nullptr) {
    if (controller->scene != nullptr) engine->module.destroy(controller->scene);
    if (engine->module.usePlugins != nullptr) engine->module.usePlugins(nullptr, nullptr);
    controller.reset();
    delete engine;
    --liveControllers;
    releaseApplicationWhenIdle();
    return nullptr;
  }
  controller->holder = std::make_unique<QWindow>();
  controller->holder->create();
  window->setFlags(Qt::Widget);
  window->setParent(controller->holder.get());
  const qreal ratio = window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
  window->setGeometry(0, 0, qRound(width / ratio), qRound(height / ratio));
  window->show();
  engine->window = window;
  controller->view.window = window;
  return controller.release();
}

void EmberloomViewControllerDestroy(EmberloomViewControllerRef controller) {
  if (controller == nullptr) return;
  EmberloomEngine* engine = controller->engine;
  QObject::disconnect(engine->frameConnection);
  engine->frameCallbacks.clear();
  engine->window = nullptr;
  // The module's scene owns the window; the holder goes after it.
  engine->module.destroy(controller->scene);
  if (engine->module.usePlugins != nullptr) engine->module.usePlugins(nullptr, nullptr);
  controller->holder.reset();
  delete engine;
  delete controller;
  --liveControllers;
  releaseApplicationWhenIdle();
}

EmberloomEngineRef EmberloomViewControllerGetEngine(EmberloomViewControllerRef controller) {
  return controller != nullptr ? controller->engine : nullptr;
}

EmberloomViewRef EmberloomViewControllerGetView(EmberloomViewControllerRef controller) {
  return controller != nullptr ? &controller->view : nullptr;
}

intptr_t EmberloomViewGetNativeWindow(EmberloomViewRef view) {
  if (view == nullptr || view->window == nullptr) return 0;
  return static_cast<intptr_t>(view->window->winId());
}

void EmberloomViewControllerForceRedraw(EmberloomViewControllerRef controller) {
  if (controller == nullptr || controller->engine->window == nullptr) return;
  QQuickWindow* window = controller->engine->window;
  if (window->isExposed()) {
    window->update();
    return;
  }
  // The program keeps its window hidden until the first frame, and a child of a hidden window
  // is never exposed: the frame is then drawn off screen, and whoever waits for it is told.
  if (!controller->engine->frameCallbacks.empty()) {
    window->grabWindow();
    QMetaObject::invokeMethod(window, [engine = controller->engine] { runFrameCallbacks(engine); }, Qt::QueuedConnection);
  }
}

bool EmberloomViewControllerHandleTopLevelWindowProc(EmberloomViewControllerRef controller, intptr_t /*window*/,
                                                     unsigned int /*message*/, uintptr_t /*wparam*/,
                                                     intptr_t /*lparam*/, intptr_t* result) {
  // Qt answers the messages of its own window itself; nothing of the program's window is its.
  if (controller != nullptr && result != nullptr) *result = 0;
  return false;
}

EmberloomPluginRegistrarRef EmberloomEngineGetPluginRegistrar(EmberloomEngineRef engine, const char* plugin_name) {
  if (engine == nullptr || plugin_name == nullptr) return nullptr;
  auto& slot = engine->registrars[plugin_name];
  if (!slot) slot = std::make_unique<EmberloomPluginRegistrar>(EmberloomPluginRegistrar{plugin_name, {}});
  return slot.get();
}

const char* EmberloomPluginRegistrarGetName(EmberloomPluginRegistrarRef registrar) {
  return registrar != nullptr ? registrar->name.c_str() : nullptr;
}

bool EmberloomPluginRegistrarSetMethodHandler(EmberloomPluginRegistrarRef registrar, const char* method,
                                              EmberloomMethodHandler handler, void* handler_data) {
  if (registrar == nullptr || method == nullptr) return false;
  if (handler == nullptr) {
    registrar->methods.erase(method);
  } else {
    registrar->methods[method] = {handler, handler_data};
  }
  return true;
}

bool EmberloomEngineCallPluginMethod(EmberloomEngineRef engine, const char* plugin_name, const char* method,
                                     int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
                                     void* reply_data) {
  if (engine == nullptr || plugin_name == nullptr || method == nullptr || reply == nullptr || argument_count < 0 ||
      (argument_count > 0 && arguments == nullptr)) {
    return false;
  }
  const auto registrar = engine->registrars.find(plugin_name);
  if (registrar == engine->registrars.end()) return false;
  const auto handler = registrar->second->methods.find(method);
  if (handler == registrar->second->methods.end()) return false;
  // A copy: the handler may replace itself while it runs.
  const auto [function, data] = handler->second;
  function(method, argument_count, arguments, reply, reply_data, data);
  return true;
}

void EmberloomEngineSetNextFrameCallback(EmberloomEngineRef engine, EmberloomFrameCallback callback, void* user_data) {
  if (engine == nullptr || callback == nullptr) return;
  engine->frameCallbacks.emplace_back(callback, user_data);
  watchNextFrame(engine);
}

void EmberloomEngineReloadSystemFonts(EmberloomEngineRef engine) {
  if (engine == nullptr || engine->window == nullptr) return;
  // Qt announces a font change only when the application font differs, so it is set to a
  // copy one point larger and back within this call: every item resolves its font again and
  // lays its text out with the fonts installed now, and only the final layout is drawn.
  const QFont font = QGuiApplication::font();
  QFont other = font;
  if (font.pointSizeF() > 0) {
    other.setPointSizeF(font.pointSizeF() + 1);
  } else {
    other.setPixelSize(font.pixelSize() + 1);
  }
  QGuiApplication::setFont(other);
  QGuiApplication::setFont(font);
  engine->window->update();
}

void EmberloomEngineProcessEvents(int max_milliseconds) {
  if (QGuiApplication::instance() == nullptr) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents, max_milliseconds);
}

}  // extern "C"
