#include "pictures/picture_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <QThread>
#include <QThreadPool>

#include "core/os/memory.h"
#include "pictures/thumbnail_store.h"
#include "platform/thread_priority.h"

namespace emberloom {

namespace {

std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The cache keeps at least this much, however few cards a window shows: about 40 card
// pictures at the usual card size.
constexpr qsizetype kMinCacheBytes = 8 * 1024 * 1024;

QString cacheKey(const QString& assetPath, QSize size) {
  return assetPath + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

// Lets the image loader's thread yield to the interface thread: a picture a few
// milliseconds late is better than a late frame.
void yieldToTheInterface() {
  thread_local bool lowered = false;
  if (lowered || QThread::currentThread() == QCoreApplication::instance()->thread()) return;
  lowered = true;
  os::lowerCurrentThreadPriority();
}

// Lets the thread that decodes ahead run only when nothing else wants the processor.
void lowerThisThreadsPriority() { os::runCurrentThreadWhenIdle(); }

}  // namespace

PictureCache::PictureCache(QString dataFolder) : dataFolder_(std::move(dataFolder)) {
  emojiPool_.setMaxThreadCount(1);
  pictures_.setMaxCost(kMinCacheBytes);
}

PictureCache::~PictureCache() {
  stopWarm();
  stopEmoji_ = true;
  emojiPool_.waitForDone();
}

QString PictureCache::fileFor(const QString& assetPath) const {
  // Only files inside the data folder: no absolute paths and no way up out of it.
  const QString clean = QDir::cleanPath(assetPath);
  if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean == QLatin1String("..") ||
      clean.startsWith(QLatin1String("../"))) {
    return {};
  }
  return QDir(dataFolder_).filePath(clean);
}

bool PictureCache::exists(const QString& assetPath) {
  QMutexLocker lock(&mutex_);
  if (auto it = exists_.constFind(assetPath); it != exists_.cend()) return *it;
  const QString file = fileFor(assetPath);
  const bool there = !file.isEmpty() && QFileInfo(file).isFile();
  exists_.insert(assetPath, there);
  return there;
}

bool PictureCache::contains(const QString& assetPath, QSize size) {
  QMutexLocker lock(&mutex_);
  return pictures_.contains(cacheKey(assetPath, size));
}

QImage PictureCache::picture(const QString& assetPath, QSize size) {
  const QString key = cacheKey(assetPath, size);
  {
    QMutexLocker lock(&mutex_);
    if (const QImage* kept = pictures_.object(key)) return *kept;
  }
  const QString file = fileFor(assetPath);
  if (file.isEmpty()) return {};
  const bool fit = size.width() > 0 && size.height() > 0;
  // A card's picture decoded at an earlier start is read back as it was kept.
  QImage image = fit ? thumbnails::load(file, size) : QImage();
  if (image.isNull()) {
    image = decode(file, size);
    if (image.isNull()) return {};
    if (fit) thumbnails::save(file, image);
  }
  QMutexLocker lock(&mutex_);
  pictures_.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

QImage PictureCache::decode(const QString& file, QSize size) {
  QImageReader reader(file);
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  const bool fit = size.width() > 0 && size.height() > 0;
  if (fit && full.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
    const QSize cover = full.scaled(size, Qt::KeepAspectRatioByExpanding);
    if (cover.width() < full.width()) reader.setScaledSize(cover);
  }
  QImage image = reader.read();
  if (image.isNull() || !fit) return image;
  if (image.size() != size) {
    image = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint corner((image.width() - size.width()) / 2, (image.height() - size.height()) / 2);
    image = image.copy(QRect(corner, size));
  }
  return image;
}

void PictureCache::warm(QStringList assetPaths, QSize size) {
  if (size.width() <= 0 || size.height() <= 0) assetPaths.clear();
  // Only as many as the cache keeps: decoding more would push out the first ones again.
  const qsizetype perPicture = qsizetype(qMax(0, size.width())) * qMax(0, size.height()) * 4;
  const qsizetype fits = qMax<qsizetype>(1, capacity() * 3 / 4 / qMax<qsizetype>(1, perPicture));
  if (assetPaths.size() > fits) assetPaths.resize(fits);
  std::unique_lock lock(warmMutex_);
  // The pictures still waiting give way to the new ones; one being decoded finishes.
  warmQueue_ = std::move(assetPaths);
  warmSize_ = size;
  if (warmQueue_.isEmpty()) return;
  if (!warmer_.joinable()) {
    warmer_ = std::thread([this] { warmLoop(); });
  }
  warmWake_.notify_all();
}

void PictureCache::warmLoop() {
  lowerThisThreadsPriority();
  std::unique_lock lock(warmMutex_);
  for (;;) {
    warmWake_.wait(lock, [this] { return stopWarming_ || !warmQueue_.isEmpty(); });
    if (stopWarming_) return;
    // Waits out a hold (the user typing or scrolling) before taking the next picture.
    while (!stopWarming_ && steadyNs() < heldUntilNs_.load()) {
      warmWake_.wait_for(lock, std::chrono::milliseconds(20));
    }
    if (stopWarming_) return;
    if (warmQueue_.isEmpty()) continue;
    const QString path = warmQueue_.takeFirst();
    const QSize size = warmSize_;
    warmBusy_ = true;
    lock.unlock();
    if (!contains(path, size)) picture(path, size);
    lock.lock();
    if (warmQueue_.isEmpty()) {
      // Decoding leaves its working buffers free in the decoding threads' pools; with the
      // batch done, their pages go back to the system.
      lock.unlock();
      os::returnFreedMemory();
      lock.lock();
    }
    warmBusy_ = false;
    if (warmQueue_.isEmpty()) warmDone_.notify_all();
  }
}

void PictureCache::holdWarm(std::chrono::milliseconds span) {
  heldUntilNs_ = steadyNs() + std::chrono::duration_cast<std::chrono::nanoseconds>(span).count();
}

void PictureCache::waitForWarm() {
  std::unique_lock lock(warmMutex_);
  warmDone_.wait(lock, [this] { return stopWarming_ || (warmQueue_.isEmpty() && !warmBusy_); });
}

void PictureCache::stopWarm() {
  {
    std::lock_guard lock(warmMutex_);
    stopWarming_ = true;
    warmQueue_.clear();
  }
  warmWake_.notify_all();
  warmDone_.notify_all();
  if (warmer_.joinable()) warmer_.join();
}

void PictureCache::setCapacity(qsizetype bytes) {
  QMutexLocker lock(&mutex_);
  pictures_.setMaxCost(qMax<qsizetype>(bytes, kMinCacheBytes));
}

qsizetype PictureCache::capacity() {
  QMutexLocker lock(&mutex_);
  return pictures_.maxCost();
}

QImage PictureCache::drawEmoji(const QString& emoji, int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  QFont font;
  // The emoji's ink fills about this share of its line height.
  font.setPixelSize(qMax(1, qRound(pixels * 0.82)));
  painter.setFont(font);
  painter.drawText(QRect(0, 0, pixels, pixels), Qt::AlignCenter, emoji);
  return image;
}

PictureProvider::PictureProvider(PictureCache& cache) : QQuickImageProvider(QQuickImageProvider::Image), cache_(cache) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  yieldToTheInterface();
  QImage image = cache_.picture(id, requestedSize);
  if (size != nullptr) *size = image.size();
  return image;
}

EmojiProvider::EmojiProvider(PictureCache& cache) : QQuickImageProvider(QQuickImageProvider::Image), cache_(cache) {}

QString EmojiProvider::idFor(const QString& emoji) {
  QStringList points;
  for (const char32_t point : emoji.toUcs4()) points << QString::number(static_cast<uint>(point), 16);
  return points.join(QLatin1Char('-'));
}

QImage EmojiProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const int pixels = qBound(1, requestedSize.height() > 0 ? requestedSize.height() : 32, 512);
  QImage image = cache_.emoji(id, pixels);
  if (size != nullptr) *size = image.size();
  return image;
}

QImage PictureCache::EmojiStore::get(const QString& id, int pixels) {
  const QString key = id + QLatin1Char('@') + QString::number(pixels);
  // Held while drawing: a second request for an emoji being drawn waits for it.
  QMutexLocker lock(&mutex);
  auto it = drawn.constFind(key);
  if (it == drawn.cend()) {
    QList<char32_t> points;
    for (const QString& part : id.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
      bool ok = false;
      const uint point = part.toUInt(&ok, 16);
      if (ok && point > 0 && point <= 0x10FFFF) points << static_cast<char32_t>(point);
    }
    const QString emoji = QString::fromUcs4(points.constData(), points.size());
    it = drawn.insert(key, emoji.isEmpty() ? QImage() : PictureCache::drawEmoji(emoji, pixels));
  }
  return *it;
}

QImage PictureCache::emoji(const QString& id, int pixels) { return emoji_->get(id, pixels); }

void PictureCache::warmEmoji(const QStringList& emoji, const QList<int>& pixels) {
  QStringList ids;
  for (const QString& e : emoji) {
    if (!e.isEmpty() && !ids.contains(EmojiProvider::idFor(e))) ids << EmojiProvider::idFor(e);
  }
  if (ids.isEmpty() || pixels.isEmpty()) return;
  emojiPool_.start([this, ids, pixels] {
    for (const QString& id : ids) {
      for (const int size : pixels) {
        if (stopEmoji_) return;
        emoji_->get(id, qBound(1, size, 512));
      }
    }
  });
}

void installPictureProviders(QQmlEngine& engine, PictureCache& cache) {
  engine.addImageProvider(QStringLiteral("picture"), new PictureProvider(cache));
  engine.addImageProvider(QStringLiteral("emoji"), new EmojiProvider(cache));
}

}  // namespace emberloom
