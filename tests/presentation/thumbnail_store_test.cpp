// Card pictures kept between starts: read back exactly as they were kept, and only while the
// source file is the one they were made from.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "pictures/picture_cache.h"
#include "pictures/thumbnail_store.h"

namespace emberloom {
namespace {

struct KeptIn {
  explicit KeptIn(const QString& folder) { thumbnails::setFolder(folder); }
  ~KeptIn() { thumbnails::setFolder(QString()); }
};

TEST(ThumbnailStore, GivesBackTheKeptPictureWhileTheSourceIsUnchanged) {
  QTemporaryDir folder;
  const QString source = folder.filePath(QStringLiteral("picture.webp"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(EMBERLOOM_SOURCE_DIR "/assets/images/garden-vegetable-frittata.webp"), source));
  const QSize size(61, 37);
  const QImage decoded = PictureCache::decode(source, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);

  EXPECT_TRUE(thumbnails::load(source, size).isNull()) << "no folder, nothing kept";
  thumbnails::save(source, decoded);
  EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("kept"))).exists());

  KeptIn kept(folder.filePath(QStringLiteral("kept")));
  EXPECT_FALSE(thumbnails::has(source, size));
  thumbnails::save(source, decoded);
  ASSERT_TRUE(thumbnails::has(source, size));
  EXPECT_EQ(thumbnails::load(source, size), decoded);
  EXPECT_TRUE(thumbnails::load(source, QSize(62, 37)).isNull()) << "another size is another picture";

  // A source that changed (here its time) makes the kept picture stale.
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QFileInfo(source).lastModified().addSecs(-60), QFileDevice::FileModificationTime));
  file.close();
  EXPECT_FALSE(thumbnails::has(source, size));
  EXPECT_TRUE(thumbnails::load(source, size).isNull());
}

// A kept file cut short (a full disk, a crash) is never read as a picture.
TEST(ThumbnailStore, RefusesAKeptFileCutShort) {
  QTemporaryDir folder;
  const QString source = folder.filePath(QStringLiteral("picture.webp"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(EMBERLOOM_SOURCE_DIR "/assets/images/garden-vegetable-frittata.webp"), source));
  KeptIn kept(folder.filePath(QStringLiteral("kept")));
  const QSize size(40, 30);
  thumbnails::save(source, PictureCache::decode(source, size));
  const QStringList files = QDir(folder.filePath(QStringLiteral("kept"))).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  QFile keptFile(QDir(folder.filePath(QStringLiteral("kept"))).filePath(files.first()));
  ASSERT_TRUE(keptFile.open(QIODevice::ReadWrite));
  ASSERT_TRUE(keptFile.resize(keptFile.size() - 1));
  keptFile.close();
  EXPECT_FALSE(thumbnails::has(source, size));
  EXPECT_TRUE(thumbnails::load(source, size).isNull());
}

}  // namespace
}  // namespace emberloom
