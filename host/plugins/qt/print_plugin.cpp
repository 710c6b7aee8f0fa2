// The print service over Qt: the print dialog chooses the printer and copies, then the PDF
// document goes to that printer through CUPS's lp, which prints PDF files as they are.
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include "emberloom_plugins.h"
#include "plugin_support.h"

namespace {

void printPdf(const char*, int argumentCount, const char* const* arguments, EmberloomReplyFunction reply,
              void* replyData, void*) {
  const QFileInfo file(argumentCount >= 1 ? QString::fromUtf8(arguments[0]) : QString());
  if (!file.isFile() || file.suffix().compare(u"pdf", Qt::CaseInsensitive) != 0) {
    reply("failed", replyData);
    return;
  }
  QPrinter printer;
  if (argumentCount >= 2) printer.setDocName(QString::fromUtf8(arguments[1]));
  QPrintDialog dialog(&printer, emberloom::plugins::dialogParent());
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) {
    reply("cancelled", replyData);
    return;
  }
  const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
  if (lp.isEmpty() || printer.printerName().isEmpty()) {
    reply("failed", replyData);
    return;
  }
  // Each value its own argument: nothing here goes through a shell.
  QStringList lpArguments{QStringLiteral("-d"), printer.printerName(), QStringLiteral("-n"),
                          QString::number(qMax(1, printer.copyCount())), QStringLiteral("-t"), printer.docName(),
                          QStringLiteral("--"), file.absoluteFilePath()};
  QProcess process;
  process.start(lp, lpArguments);
  const bool printed = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
                       process.exitCode() == 0;
  reply(printed ? "printed" : "failed", replyData);
}

}  // namespace

extern "C" {

const char* EmberloomPrintPluginName(void) { return "emberloom.print"; }

void EmberloomPrintPluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "printPdf", printPdf, nullptr);
}

}  // extern "C"
