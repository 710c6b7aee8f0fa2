// The desktop's own services through Qt; keep-awake and the alert sound need the system's
// own interfaces (native_services.h).
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include "core/log.h"
#include "platform/desktop_services.h"
#include "platform/file_writing.h"
#include "shell/presentation.h"
#include "platform/native_services.h"

namespace emberloom {

namespace {

class QtClipboard final : public Clipboard {
 public:
  void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
  QString text() const override { return QGuiApplication::clipboard()->text(); }
};

// True when the desktop says that no program takes mail links. Qt hands a mailto: link to
// xdg-open and reports success as soon as that starts, whether a mail program then opens or
// not; xdg-mime names the program that would, or nothing.
bool noMailProgram() {
#ifdef Q_OS_LINUX
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return false;  // Qt's own answer stands
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
  if (!query.waitForFinished(2000)) {
    query.kill();
    query.waitForFinished(500);
    return false;
  }
  return query.exitStatus() == QProcess::NormalExit && query.readAllStandardOutput().trimmed().isEmpty();
#else
  return false;
#endif
}

class QtUrlOpener final : public UrlOpener {
 public:
  bool open(const QUrl& url) override {
    if (!isWebOrMailLink(url)) return false;
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 && noMailProgram()) return false;
    return QDesktopServices::openUrl(url);
  }
};

// The application object is a QApplication in the program (dialogs are widgets); anywhere
// else no dialog can be shown.
bool widgetsAvailable() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Qt's file dialogs (the desktop's own where the platform theme provides one), opened
// without blocking: the window keeps drawing, `done` comes when the user closes the dialog.
class QtFileDialogs final : public FileDialogs {
 public:
  void chooseFileToOpen(const QString& title, const QString& startFolder, const QStringList& nameFilters,
                        Done done) override {
    show(title, startFolder, QString(), nameFilters, QFileDialog::AcceptOpen, std::move(done));
  }
  void chooseFileToSave(const QString& title, const QString& suggestedPath, const QStringList& nameFilters,
                        Done done) override {
    const QFileInfo suggested(suggestedPath);
    show(title, suggested.path(), suggested.fileName(), nameFilters, QFileDialog::AcceptSave, std::move(done));
  }

 private:
  static void show(const QString& title, const QString& folder, const QString& suggestedName,
                   const QStringList& nameFilters, QFileDialog::AcceptMode mode, Done done) {
    if (!widgetsAvailable()) {
      QTimer::singleShot(0, qApp, [done = std::move(done)] { done(QString()); });
      return;
    }
    auto* dialog = new QFileDialog(nullptr, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters(nameFilters);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Never the program's working folder, where a dialog without a folder would start.
    dialog->setDirectory(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    if (mode == QFileDialog::AcceptSave) {
      dialog->selectFile(suggestedName);
      // The type's extension is added when the user typed a name without one.
      const QString filter = nameFilters.value(0);
      const qsizetype star = filter.indexOf(QStringLiteral("*."));
      if (star >= 0) dialog->setDefaultSuffix(filter.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0));
    }
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done, answered](const QString& path) {
      *answered = true;
      done(path);
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [done, answered](int) {
      if (!*answered) done(QString());
      *answered = true;
    });
    dialog->open();
  }
};

// The desktop's print dialog (Qt Print Support) for a finished PDF document. The dialog
// chooses the printer and the copies; the document's own bytes then go to the print system
// (CUPS takes PDF as it is), so what is printed is exactly the A4 document, not laid out
// again. "Print to file" writes the same bytes to the chosen file.
class QtPrint final : public PrintService {
 public:
  bool printPdf(const QByteArray& pdf, const QString& jobName) override {
    if (!widgetsAvailable() || pdf.isEmpty()) return false;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    auto* dialog = new QPrintDialog(printer.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(jobName);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Not modal: the program stays usable while the dialog is open.
    QObject::connect(dialog, &QDialog::accepted, dialog, [printer, pdf, jobName] { send(*printer, pdf, jobName); });
    dialog->show();
    return dialog->isVisible();
  }

 private:
  static void send(const QPrinter& printer, const QByteArray& pdf, const QString& jobName) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
      // Printed to a file: as a saved PDF, the window names it or says it could not be written.
      const QString path = printer.outputFileName();
      Presentation::current().desktop().announceSave(path, writeWholeFile(path, pdf));
      return;
    }
    auto* lp = new QProcess(qApp);
    QStringList arguments{QStringLiteral("-d"), printer.printerName(), QStringLiteral("-t"), jobName,
                          QStringLiteral("-n"), QString::number(std::max(1, printer.copyCount()))};
    if (printer.duplex() == QPrinter::DuplexLongSide) arguments << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
    if (printer.duplex() == QPrinter::DuplexShortSide) arguments << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
    arguments << QStringLiteral("-");
    QObject::connect(lp, &QProcess::finished, lp, [lp](int code, QProcess::ExitStatus status) {
      if (status != QProcess::NormalExit || code != 0) debugLog("print: the print system refused the document");
      lp->deleteLater();
    });
    QObject::connect(lp, &QProcess::errorOccurred, lp, [lp](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart) {
        debugLog("print: the print system (lp) could not be started");
        lp->deleteLater();
      }
    });
    QObject::connect(lp, &QProcess::started, lp, [lp, pdf] {
      lp->write(pdf);
      lp->closeWriteChannel();
    });
    lp->start(QStringLiteral("lp"), arguments);
  }
};

// The program's own share sheet: the dialog that Main.qml opens on the desktop bridge's
// request.
class ShareSheet final : public ShareService {
 public:
  void shareText(const QString& subject, const QString& text) override {
    Presentation::current().desktop().showShareSheet(subject, text);
  }
  void shareFile(const QString& path, std::function<void()> done) override {
    Presentation::current().desktop().showFileShareSheet(path, std::move(done));
  }
};

// The task bar marks the program's windows until the user brings one to the front (an
// active window is left alone by the desktop).
class QtWindowAttention final : public WindowAttention {
 public:
  void request() override {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->isVisible() && window->type() != Qt::ToolTip && window->type() != Qt::Popup) window->alert(0);
    }
  }
};

}  // namespace

DesktopServices DesktopServices::forThisDesktop() {
  DesktopServices d;
  d.clipboard = std::make_unique<QtClipboard>();
  d.urlOpener = std::make_unique<QtUrlOpener>();
  d.fileDialogs = std::make_unique<QtFileDialogs>();
  d.print = std::make_unique<QtPrint>();
  d.share = std::make_unique<ShareSheet>();
  d.keepAwake = makeNativeKeepAwake();
  d.alertSound = makeNativeAlertSound();
  d.windowAttention = std::make_unique<QtWindowAttention>();
  return d;
}

}  // namespace emberloom
