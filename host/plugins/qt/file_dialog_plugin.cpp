// The file-open dialog over Qt, with the caller's type groups.
#include <QFileDialog>
#include <QStringList>

#include "emberloom_plugins.h"
#include "plugin_support.h"

namespace {

void openFile(const char*, int argumentCount, const char* const* arguments, EmberloomReplyFunction reply,
              void* replyData, void*) {
  if (argumentCount < 1) {
    reply("failed", replyData);
    return;
  }
  // "Backups" with "*.json;*.txt" becomes the filter "Backups (*.json *.txt)".
  QStringList filters;
  // Names and patterns come in pairs after the title. With four arguments only 1 and 2 form a
  // group; the lone name at 3 is dropped.
  for (int i = 1; i + 1 < argumentCount; i += 2) {
    const QStringList patterns = QString::fromUtf8(arguments[i + 1]).split(u';', Qt::SkipEmptyParts);
    filters << QString::fromUtf8(arguments[i]) + QStringLiteral(" (") + patterns.join(u' ') + QChar(u')');
  }
  // This call blocks until the dialog closes. Qt separates filters with ";;" and returns a null
  // string on cancel, which becomes the "" reply.
  const QString path = QFileDialog::getOpenFileName(emberloom::plugins::dialogParent(),
                                                    QString::fromUtf8(arguments[0]), QString(), filters.join(u";;"));
  // The UTF-8 bytes are a temporary that lives until this statement ends, so the pointer is good
  // only during the reply call.
  reply(path.toUtf8().constData(), replyData);
}

}  // namespace

extern "C" {

const char* EmberloomFileDialogPluginName(void) { return "emberloom.file_dialog"; }

void EmberloomFileDialogPluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "openFile", openFile, nullptr);
}

}  // extern "C"
