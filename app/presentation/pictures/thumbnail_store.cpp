/*
 * Keeps decoded pictures on disk as a fixed header followed by raw pixels, and accepts a file only
 * while it still matches its source. The has and load functions both go through openKept, which
 * finds the file by source path and size and checks the header; load then reads the pixels from
 * where that check stopped. In save, the same header is built, so both sides must agree on its
 * fields. The folder is the only shared state and is guarded by a mutex.
 */
#include "pictures/thumbnail_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <cstdint>
#include <cstring>

namespace emberloom::thumbnails {

namespace {

QMutex folderMutex;
QString keptIn;  // guarded by folderMutex

// Compared on every open. Header is written as its bytes in memory, so a change to its fields or
// to the pixel layout needs a new value here, or old files could be misread.
constexpr char kMagic[8] = {'E', 'M', 'B', 'T', 'H', 'M', 'B', '1'};

// What a kept picture starts with: the source it was made from and the pixels' layout.
struct Header {
  char magic[8];
  std::int64_t sourceSize;
  std::int64_t sourceModifiedMs;
  std::int32_t width;
  std::int32_t height;
  std::int32_t format;
  std::int32_t bytesPerLine;
};

// Returns a copy, so the lock is not held during file work and a later setFolder affects only
// calls that start after it.
QString currentFolder() {
  QMutexLocker lock(&folderMutex);
  return keptIn;
}

// The size is part of the name, so one source can have several kept pictures, while saving the
// same size again replaces the earlier file.
QString keptFile(const QString& folder, const QString& file, QSize size) {
  const QByteArray name = QCryptographicHash::hash(QFileInfo(file).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
  return QDir(folder).filePath(QString::fromLatin1(name) + QLatin1Char('-') + QString::number(size.width()) + QLatin1Char('x') +
                               QString::number(size.height()) + QStringLiteral(".pixels"));
}

// Opens the kept picture of `file` at `size` and reads its header when it is still good.
bool openKept(const QString& file, QSize size, QFile& kept, Header& header) {
  if (size.width() <= 0 || size.height() <= 0) return false;
  const QString folder = currentFolder();
  if (folder.isEmpty()) return false;
  const QFileInfo source(file);
  if (!source.isFile()) return false;
  kept.setFileName(keptFile(folder, file, size));
  if (!kept.open(QIODevice::ReadOnly)) return false;
  if (kept.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return false;
  // The exact file length rules out cut-off pixel data: at 200x150 a row is 800 bytes, so the
  // header must be followed by exactly 120000 bytes.
  return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.sourceSize == source.size() &&
         header.sourceModifiedMs == source.lastModified().toMSecsSinceEpoch() && header.width == size.width() &&
         header.height == size.height() && header.format == QImage::Format_ARGB32_Premultiplied &&
         header.bytesPerLine == size.width() * 4 &&
         kept.size() == qint64(sizeof header) + qint64(header.bytesPerLine) * header.height;
}

}  // namespace

QString userFolder() {
  QString base = qEnvironmentVariable("XDG_CACHE_HOME");
  // An unset variable reads as an empty string, which is not absolute, so it takes the HOME path
  // too.
  if (!QDir::isAbsolutePath(base)) {
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) return {};
    base = QDir(home).filePath(QStringLiteral(".cache"));
  }
  return QDir(base).filePath(QStringLiteral("Emberloom/thumbnails"));
}

void setFolder(const QString& folder) {
  QMutexLocker lock(&folderMutex);
  keptIn = folder;
}

bool has(const QString& file, QSize size) {
  QFile kept;
  Header header{};
  return openKept(file, size, kept, header);
}

QImage load(const QString& file, QSize size) {
  QFile kept;
  Header header{};
  if (!openKept(file, size, kept, header)) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // All rows are read in one go, so the image's own row length must equal the stored one.
  if (image.isNull() || image.bytesPerLine() != header.bytesPerLine) return {};
  const qint64 bytes = qint64(header.bytesPerLine) * header.height;
  if (kept.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) return {};
  return image;
}

void save(const QString& file, const QImage& picture) {
  const QString folder = currentFolder();
  if (folder.isEmpty() || picture.isNull()) return;
  const QFileInfo source(file);
  if (!source.isFile() || !QDir().mkpath(folder)) return;
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.sourceSize = source.size();
  header.sourceModifiedMs = source.lastModified().toMSecsSinceEpoch();
  header.width = image.width();
  header.height = image.height();
  header.format = QImage::Format_ARGB32_Premultiplied;
  header.bytesPerLine = image.width() * 4;
  QSaveFile out(keptFile(folder, file, image.size()));
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  // Rows are written one by one at width * 4 bytes, which leaves out any padding the image has
  // between rows.
  for (int y = 0; y < image.height(); ++y) out.write(reinterpret_cast<const char*>(image.constScanLine(y)), header.bytesPerLine);
  out.commit();
}

}  // namespace emberloom::thumbnails
