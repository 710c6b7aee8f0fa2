// The share sheet over Qt on the desktop: a text goes to the clipboard, a file is saved where
// the user chooses.
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include "emberloom_plugins.h"
#include "plugin_support.h"

namespace {

void shareText(const char*, int argumentCount, const char* const* arguments, EmberloomReplyFunction reply,
               void* replyData, void*) {
  if (argumentCount < 1 || QGuiApplication::clipboard() == nullptr) {
    reply("failed", replyData);
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromUtf8(arguments[0]));
  reply("copied", replyData);
}

// Writes through a temporary file beside the target, so that a failed copy leaves a file the
// user chose to replace as it was.
bool copyFile(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  while (!in.atEnd()) {
    const QByteArray block = in.read(1 << 16);
    if (block.isEmpty() && in.error() != QFileDevice::NoError) return false;
    if (out.write(block) != block.size()) return false;
  }
  // QSaveFile holds a small write in its buffer until commit(), which does not check that
  // the buffer reached the disk: a full disk would leave an empty file reported as saved.
  // Flushed and checked first; returning without a commit removes the temporary file.
  if (!out.flush() || out.error() != QFileDevice::NoError) return false;
  return out.commit();
}

void shareFile(const char*, int argumentCount, const char* const* arguments, EmberloomReplyFunction reply,
               void* replyData, void*) {
  const QFileInfo source(argumentCount >= 1 ? QString::fromUtf8(arguments[0]) : QString());
  if (!source.isFile()) {
    reply("failed", replyData);
    return;
  }
  const QString suggested = argumentCount >= 2 && arguments[1][0] != '\0' ? QString::fromUtf8(arguments[1])
                                                                           : source.fileName();
  // The dialog asks before replacing an existing file.
  const QString target = QFileDialog::getSaveFileName(emberloom::plugins::dialogParent(), QString(), suggested);
  if (target.isEmpty()) {
    reply("cancelled", replyData);
    return;
  }
  reply(copyFile(source.absoluteFilePath(), target) ? "saved" : "failed", replyData);
}

}  // namespace

extern "C" {

const char* EmberloomSharePluginName(void) { return "emberloom.share"; }

void EmberloomSharePluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "shareText", shareText, nullptr);
  EmberloomPluginRegistrarSetMethodHandler(registrar, "shareFile", shareFile, nullptr);
}

}  // extern "C"
