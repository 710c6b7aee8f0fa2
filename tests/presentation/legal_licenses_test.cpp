// The legal page's document, the licences list against what the program really links, and
// the share sheet's file copy.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "presentation_world.h"
#include "settings/legal_page_model.h"
#include "settings/licenses_model.h"

// GoogleTest finds PrintTo through the namespace of the argument's type, so the overloads must
// stand in Qt's own, which these macros open when Qt is built with one. Without them a failed
// comparison would not print the text in readable form.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << texts.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace emberloom {
namespace {

// The model is given no catalogue, so the world is declared first: it is there before the model
// and outlives it.
TEST(LegalPageModel, ShowsTheCatalogueDocumentUnderTheKeyAndNothingForAnUnknownKey) {
  testing::PresentationWorld world;
  LegalPageModel model;
  model.setLocation("/legal/privacy");
  EXPECT_TRUE(model.found());
  EXPECT_EQ(model.title(), "Privacy Policy");
  EXPECT_EQ(model.date(), "December 15, 2026");
  EXPECT_EQ(model.body(), "Nothing leaves your computer.");

  model.setLocation("/legal/terms");  // a document without a date
  EXPECT_TRUE(model.found());
  EXPECT_EQ(model.date(), "");

  model.setLocation("/legal/cookies");
  EXPECT_FALSE(model.found());
  // The title is cleared, not left over from the terms shown before.
  EXPECT_EQ(model.title(), "");
}

TEST(LegalPageModel, LooksTheDocumentUpAgainWhenTheCatalogueIsReplaced) {
  testing::PresentationWorld world;
  LegalPageModel model;
  model.setLocation("/legal/privacy");
  ASSERT_TRUE(model.found());
  // A catalogue without legal documents replaces the first one.
  QTemporaryDir other;
  QDir(other.path()).mkpath("assets/data");
  // The recipes are copied unchanged, so the new folder has both data files and only the legal
  // text differs.
  QFile::copy(QStringLiteral(EMBERLOOM_QML_FIXTURES) + "/assets/data/recipes.json", other.filePath("assets/data/recipes.json"));
  QFile legal(other.filePath("assets/data/legal_source_en.json"));
  ASSERT_TRUE(legal.open(QIODevice::WriteOnly));
  legal.write(R"({"privacy": {"title": "Privacy, revised", "date": "", "body": "Still nothing."}})");
  // Closing writes the buffered text to disk, before the new repository reads it.
  legal.close();
  // Starts after the first setLocation, so it counts only what the replacement brings about.
  QSignalSpy changed(&model, &LegalPageModel::documentChanged);
  world.container.overrideCatalogRepositoryProvider(
      std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>(other.path().toStdString())));
  // The location is not set again: the new title has to come from the model following the
  // catalogue.
  world.container.catalogProvider().reload();
  EXPECT_EQ(model.title(), "Privacy, revised");
  EXPECT_GE(changed.count(), 1);
}

TEST(Licenses, TheListNamesTheMainComponentsWithTheirLicences) {
  const auto list = loadLicensedComponents(QStringLiteral(EMBERLOOM_SOURCE_DIR) + "/assets/licenses/components.json");
  // A file that can't be read gives an empty list, not an error, so without this check a wrong
  // path would let the loop below pass with nothing checked.
  ASSERT_FALSE(list.empty());
  QStringList names;
  for (const LicensedComponent& c : list) {
    EXPECT_FALSE(c.license.isEmpty()) << c.name.toStdString();
    EXPECT_TRUE(c.website.startsWith("https://")) << c.name.toStdString() << " opens in the browser";
    names << c.name;
  }
  // Joined with line breaks, so a needed name can't match across the end of one entry and the
  // start of the next.
  const QString all = names.join('\n');
  for (const char* needed : {"Qt 6", "ICU", "nlohmann-json", "Material Symbols", "Noto", "libwebp", "DejaVu"}) {
    EXPECT_TRUE(all.contains(QLatin1String(needed))) << needed;
  }
  EXPECT_TRUE(loadLicensedComponents("/no/such/file.json").empty());
}

// Every shared library the program's module and the image plugin it decodes pictures with
// bring in belongs to a component of the list.
TEST(Licenses, EveryLinkedLibraryIsListed) {
  const auto list = loadLicensedComponents(QStringLiteral(EMBERLOOM_SOURCE_DIR) + "/assets/licenses/components.json");
  QStringList prefixes;
  // The entries are the beginnings of file names, so "libfoo" would cover "libfoo.so.6". An empty
  // entry would match every library and make the test pass whatever is linked.
  for (const LicensedComponent& c : list) prefixes += c.libraries;
  QProcess ldd;
  ldd.start("ldd", {QStringLiteral(EMBERLOOM_APP_MODULE)});
  // Also skips when ldd can't be started, since waitForFinished then returns false.
  if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0) GTEST_SKIP() << "ldd is not available";
  const QStringList lines = QString::fromLocal8Bit(ldd.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  // Guards against output with next to no lines, for which the loop would prove nothing.
  ASSERT_GT(lines.size(), 5);
  for (const QString& line : lines) {
    // A line such as "libfoo.so.6 => /usr/lib/libfoo.so.6 (0x...)" gives its first word. The
    // loader's line starts with a full path instead, so fileName() cuts the folder off.
    const QString library = QFileInfo(line.trimmed().section(' ', 0, 0)).fileName();
    if (library.startsWith("linux-vdso")) continue;  // the kernel's, not a file
    // A sanitizer build's runtimes: they come with the checking build, never with the program.
    if (library.startsWith("libasan") || library.startsWith("libubsan") || library.startsWith("liblsan")) continue;
    const bool listed = std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return library.startsWith(p); });
    EXPECT_TRUE(listed) << library.toStdString() << " is linked but has no entry in the licences list";
  }
}

TEST(ShareFile, SaveAsCopiesTheFileOwnerOnlyWhereTheUserChose) {
  testing::PresentationWorld world;
  QTemporaryDir dir;
  const QString source = dir.filePath("Emberloom-backup-20250314-0930.json");
  QFile in(source);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write("{\"magic\": \"emberloom-cookery.backup\"}\n");
  in.close();
  const QString target = dir.filePath("copy.json");
  world.desktop.fileDialogs->answer = target;
  DesktopBridge& desktop = world.ui->desktop();
  QSignalSpy saved(&desktop, &DesktopBridge::fileSaved);
  desktop.saveFileCopy(source);
  // The outcome is reported by signal, which may come after saveFileCopy has returned, hence the
  // wait of up to two seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }, 2000)) << saved.count();
  QFile out(target);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.readAll(), "{\"magic\": \"emberloom-cookery.backup\"}\n");
  // The source was made with default permissions, which often let others read it. A plain copy
  // that keeps the source's permissions would then fail here.
  EXPECT_EQ((QFileInfo(target).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)).toInt(), 0);
  EXPECT_EQ(world.desktop.fileDialogs->titles.back(), "Save as…");

  QSignalSpy failed(&desktop, &DesktopBridge::fileSaveFailed);
  desktop.saveFileCopy(dir.filePath("gone.json"));  // the original went meanwhile
  EXPECT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, 2000)) << failed.count();
}

TEST(ShareFile, TheSheetReportsBackOnceWhenClosedOrReplaced) {
  testing::PresentationWorld world;
  DesktopBridge& desktop = world.ui->desktop();
  QSignalSpy requested(&desktop, &DesktopBridge::fileShareSheetRequested);
  int first = 0, second = 0;
  desktop.showFileShareSheet("/tmp/a/first.json", [&] { ++first; });
  ASSERT_EQ(requested.count(), 1);
  EXPECT_EQ(requested.at(0).at(1).toString(), "first.json");
  // The first sheet was not closed: opening another one must run its callback at once, or whoever
  // waits for it would wait for good.
  desktop.showFileShareSheet("/tmp/a/second.json", [&] { ++second; });
  EXPECT_EQ(first, 1) << "a replaced sheet reports back";
  desktop.fileShareSheetClosed();
  // The second close finds no callback left, so second stays at 1.
  desktop.fileShareSheetClosed();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace emberloom
