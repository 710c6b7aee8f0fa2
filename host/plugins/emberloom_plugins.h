/* The program's four native plug-ins, one library each (host/windows/plugins/ for Windows,
 * host/plugins/qt/ over Qt elsewhere). Each library names itself and has one registration
 * function, which takes the registrar that the engine gives under that name and registers the
 * methods the application module's platform services call.
 *
 * Methods, arguments and replies (UTF-8 texts):
 *   file dialog  "openFile"  [title, group name, patterns ("*.json;*.txt"), group name, patterns, …]
 *                            → the chosen file's path, or "" when the user cancelled
 *   print        "printPdf"  [path of a PDF file, job name] → "printed", "cancelled" or "failed"
 *   share        "shareText" [text, subject] → "shown" (the system's share sheet has it, Windows),
 *                            "copied" (the text is on the clipboard) or "failed"
 *                "shareFile" [path, suggested file name] → "saved", "cancelled" or "failed"
 *   URL opener   "openUrl"   [address] → "opened", "refused" (not an https or mailto address) or
 *                            "failed"
 * A call with too few arguments replies "failed". */
#ifndef EMBERLOOM_PLUGINS_H
#define EMBERLOOM_PLUGINS_H

#include "emberloom_engine.h"

#if defined(_WIN32)
#if defined(EMBERLOOM_PLUGIN_BUILDING)
#define EMBERLOOM_PLUGIN_API __declspec(dllexport)
#else
#define EMBERLOOM_PLUGIN_API __declspec(dllimport)
#endif
#else
#define EMBERLOOM_PLUGIN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

EMBERLOOM_PLUGIN_API const char* EmberloomFileDialogPluginName(void);
EMBERLOOM_PLUGIN_API void EmberloomFileDialogPluginRegister(EmberloomPluginRegistrarRef registrar);

EMBERLOOM_PLUGIN_API const char* EmberloomPrintPluginName(void);
EMBERLOOM_PLUGIN_API void EmberloomPrintPluginRegister(EmberloomPluginRegistrarRef registrar);

EMBERLOOM_PLUGIN_API const char* EmberloomSharePluginName(void);
EMBERLOOM_PLUGIN_API void EmberloomSharePluginRegister(EmberloomPluginRegistrarRef registrar);

EMBERLOOM_PLUGIN_API const char* EmberloomUrlOpenerPluginName(void);
EMBERLOOM_PLUGIN_API void EmberloomUrlOpenerPluginRegister(EmberloomPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif
