/* The interface between the emberloom program and the user-interface engine that draws the
 * program. A plain C interface, so that the program and the engine library can be built by
 * different compilers: the program creates its own top-level window, asks the engine for a
 * view of the application module, makes the view's native window a child of its own, and
 * runs its message loop. Everything the user sees comes from the module.
 *
 * Native handles are passed as intptr_t: a window handle (HWND) or monitor handle (HMONITOR)
 * on Windows, an X11 window id on Linux. All calls are made on the program's main thread. */
#ifndef EMBERLOOM_ENGINE_H
#define EMBERLOOM_ENGINE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(EMBERLOOM_ENGINE_BUILDING)
#define EMBERLOOM_ENGINE_API __declspec(dllexport)
#else
#define EMBERLOOM_ENGINE_API __declspec(dllimport)
#endif
#else
#define EMBERLOOM_ENGINE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EmberloomEngine* EmberloomEngineRef;
typedef struct EmberloomViewController* EmberloomViewControllerRef;
typedef struct EmberloomView* EmberloomViewRef;
typedef struct EmberloomPluginRegistrar* EmberloomPluginRegistrarRef;

/* What an engine is started with. Paths are UTF-8. */
typedef struct {
  size_t struct_size;            /* sizeof(EmberloomEngineProject) */
  const char* data_path;         /* the project folder ("data" beside the program) */
  const char* assets_path;       /* the engine's asset folder inside it */
  const char* icu_data_path;     /* the ICU data file inside it (may not exist) */
  const char* module_path;       /* the compiled application module ("app.so") */
  int entry_argument_count;      /* the command line without the program path */
  const char** entry_arguments;  /* UTF-8 */
} EmberloomEngineProject;

typedef void (*EmberloomFrameCallback)(void* user_data);

/* Points the engine's own diagnostic output at the process's standard streams again, after
 * the program has opened a console of its own. */
EMBERLOOM_ENGINE_API void EmberloomEngineReattachOutput(void);

/* The dots per inch of a monitor (96 at 100 %). On Linux the monitor is a screen index
 * (0 = the primary screen). */
EMBERLOOM_ENGINE_API unsigned int EmberloomEngineGetDpiForMonitor(intptr_t monitor);

/* Creates an engine for the project: loads the application module. Null when the module
 * cannot be loaded or has no entry. */
EMBERLOOM_ENGINE_API EmberloomEngineRef EmberloomEngineCreate(const EmberloomEngineProject* project);

/* Destroys an engine that no view controller owns. */
EMBERLOOM_ENGINE_API bool EmberloomEngineDestroy(EmberloomEngineRef engine);

/* Creates a view of width × height physical pixels and runs the module's entry into it. The
 * controller takes ownership of the engine, also when it fails (then the engine is destroyed
 * and null returned). The view's window is not yet visible to the user: it shows inside the
 * program's window once the program has made it a child. */
EMBERLOOM_ENGINE_API EmberloomViewControllerRef EmberloomViewControllerCreate(int width, int height,
                                                                              EmberloomEngineRef engine);

/* Destroys the view, the module's scene and the engine. */
EMBERLOOM_ENGINE_API void EmberloomViewControllerDestroy(EmberloomViewControllerRef controller);

EMBERLOOM_ENGINE_API EmberloomEngineRef EmberloomViewControllerGetEngine(EmberloomViewControllerRef controller);
EMBERLOOM_ENGINE_API EmberloomViewRef EmberloomViewControllerGetView(EmberloomViewControllerRef controller);

/* The native window of the view, which the program makes its child. */
EMBERLOOM_ENGINE_API intptr_t EmberloomViewGetNativeWindow(EmberloomViewRef view);

/* Draws a frame now, so that a pending next-frame callback fires even when nothing changed. */
EMBERLOOM_ENGINE_API void EmberloomViewControllerForceRedraw(EmberloomViewControllerRef controller);

/* Offers a message of the program's top-level window to the view first. Returns true when
 * the view handled it; `result` then holds the message's result. */
EMBERLOOM_ENGINE_API bool EmberloomViewControllerHandleTopLevelWindowProc(EmberloomViewControllerRef controller,
                                                                          intptr_t window, unsigned int message,
                                                                          uintptr_t wparam, intptr_t lparam,
                                                                          intptr_t* result);

/* The registrar through which the plug-in of that name registers itself. Stays valid while
 * the engine lives. */
EMBERLOOM_ENGINE_API EmberloomPluginRegistrarRef EmberloomEngineGetPluginRegistrar(EmberloomEngineRef engine,
                                                                                   const char* plugin_name);

/* Calls `callback` once, on the main thread, after the next frame has been drawn. */
EMBERLOOM_ENGINE_API void EmberloomEngineSetNextFrameCallback(EmberloomEngineRef engine,
                                                              EmberloomFrameCallback callback, void* user_data);

/* The installed fonts changed: lays the text out again with the new set. */
EMBERLOOM_ENGINE_API void EmberloomEngineReloadSystemFonts(EmberloomEngineRef engine);

/* Runs the engine's pending work for at most `max_milliseconds`. Needed only where the
 * program's message loop is not the engine's (X11); on Windows the program's loop drives it. */
EMBERLOOM_ENGINE_API void EmberloomEngineProcessEvents(int max_milliseconds);

/* A plug-in's registrar: its name, and where a plug-in registers what it answers. */
EMBERLOOM_ENGINE_API const char* EmberloomPluginRegistrarGetName(EmberloomPluginRegistrarRef registrar);

/* Gives the answer to one call of a plug-in's method: UTF-8 text, never null. */
typedef void (*EmberloomReplyFunction)(const char* reply, void* reply_data);

/* Answers a call of one method of a plug-in. The arguments are UTF-8 texts, valid during the
 * call only. The handler calls `reply` exactly once, at once or later on the main thread (a
 * modal dialog answers when it closes). */
typedef void (*EmberloomMethodHandler)(const char* method, int argument_count, const char* const* arguments,
                                       EmberloomReplyFunction reply, void* reply_data, void* handler_data);

/* Registers the handler of the plug-in's method `method`, replacing an earlier one; a null
 * handler removes it. False when the registrar or the method name is missing. */
EMBERLOOM_ENGINE_API bool EmberloomPluginRegistrarSetMethodHandler(EmberloomPluginRegistrarRef registrar,
                                                                   const char* method, EmberloomMethodHandler handler,
                                                                   void* handler_data);

/* Calls the method of the plug-in of that name, as the application module's platform services
 * do. False, and `reply` is not called, when no handler is registered for it. */
EMBERLOOM_ENGINE_API bool EmberloomEngineCallPluginMethod(EmberloomEngineRef engine, const char* plugin_name,
                                                          const char* method, int argument_count,
                                                          const char* const* arguments, EmberloomReplyFunction reply,
                                                          void* reply_data);

#ifdef __cplusplus
}
#endif

#endif
