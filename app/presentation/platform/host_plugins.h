// The host program's plug-ins (the file-open dialog, the print dialog, the share sheet and the
// URL opener), reached through the engine that runs the module. A host that embeds the module
// (the Windows program) registers them with the engine, and the engine hands the module a way
// to call them before the scene is made; the desktop services then use them in place of Qt's
// own, and keep Qt's for anything the host did not register.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/desktop_services.h"

namespace emberloom {

// The engine's call of a plug-in method, bound to its engine by `context`: the arguments are
// UTF-8 texts, `reply` runs exactly once with the plug-in's answer (at once or later, on the
// interface thread). False, and `reply` never runs, when the host has no such method.
using PluginReply = void (*)(const char* reply, void* replyData);
using PluginCallFunction = bool (*)(void* context, const char* plugin, const char* method, int argumentCount,
                                    const char* const* arguments, PluginReply reply, void* replyData);

class HostPlugins {
 public:
  using Reply = std::function<void(const QString& reply)>;

  HostPlugins(PluginCallFunction call, void* context) : call_(call), context_(context) {}

  // Calls a plug-in's method; false, and `reply` never runs, when the host has no such method.
  bool call(const char* plugin, const char* method, const QStringList& arguments, Reply reply) const;

  // Puts the plug-ins in place of the URL opener, the file-open dialog, the print dialog and
  // the share sheet of `services`; each keeps the service it replaces for what the host lacks.
  static void install(const std::shared_ptr<const HostPlugins>& plugins, DesktopServices& services);

 private:
  PluginCallFunction call_;
  void* context_;
};

// "Backup (*.json *.txt)" as a plug-in's type group: the name "Backup" and the patterns
// "*.json;*.txt". A filter without patterns in brackets is taken as a name for all files.
struct PluginTypeGroup {
  QString name;
  QString patterns;
};
PluginTypeGroup pluginTypeGroup(const QString& nameFilter);

}  // namespace emberloom
