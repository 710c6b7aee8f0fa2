// Recipe pictures and category emoji as the cards show them, decoded once and kept.
//
// A card's picture is decoded at the size the card shows it (scaled to cover and cropped to
// the middle) and kept in a bounded cache, so a card that shows another recipe while the
// user types takes its picture from memory instead of decoding it again. The cache holds a
// few screens of cards, and the pictures the user is likely to see next (the cards just
// past the visible ones) are decoded ahead on a thread that runs only when the processor is
// otherwise idle.
//
// Emoji are drawn once per size into a small picture: drawing an emoji glyph from the colour
// emoji font on every repaint means decoding the font's PNG again each time.
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class QQmlEngine;

namespace emberloom {

class PictureCache {
 public:
  explicit PictureCache(QString dataFolder);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture at an asset path ("assets/images/x.webp") at this size; a null image when
  // the file is missing, damaged or outside the data folder. An empty size keeps the
  // picture's own size.
  QImage picture(const QString& assetPath, QSize size);
  // Whether that picture is decoded and kept already.
  bool contains(const QString& assetPath, QSize size);
  // Whether the asset path names a file in the data folder (remembered per path).
  bool exists(const QString& assetPath);
  // Decodes these pictures at this size ahead, in order, on an idle-priority thread (only
  // the first ones when not all of them fit in the cache); a new call replaces the pictures
  // still waiting, without waiting for the one being decoded.
  void warm(QStringList assetPaths, QSize size);
  // How many bytes of pictures the cache keeps (never less than a floor of about 40 cards).
  void setCapacity(qsizetype bytes);
  qsizetype capacity();
  // Waits until the pictures asked for ahead are decoded (for tests and measurements).
  void waitForWarm();
  // Pauses decoding ahead for this long from now: while the user types or scrolls, the
  // interface has the processor (and its caches) to itself.
  void holdWarm(std::chrono::milliseconds span);

  // A picture file decoded at a size: scaled to cover it, then cropped to its middle.
  static QImage decode(const QString& file, QSize size);
  // An emoji drawn into a transparent square of this many pixels.
  static QImage drawEmoji(const QString& emoji, int pixels);
  // The emoji of a provider id ("1f373") at this many pixels, drawn once and kept; callable
  // from any thread.
  QImage emoji(const QString& id, int pixels);
  // Draws these emoji (texts, not ids) at these sizes ahead on a pooled thread. The first
  // screen's emoji are drawn while the window is still being made, so the screen finds them
  // ready instead of drawing them (and loading the emoji font) on the interface's thread.
  void warmEmoji(const QStringList& emoji, const QList<int>& pixels);

 private:
  QString fileFor(const QString& assetPath) const;
  void stopWarm();
  void warmLoop();

  QString dataFolder_;
  QMutex mutex_;
  QCache<QString, QImage> pictures_;
  QHash<QString, bool> exists_;
  // The pictures waiting to be decoded ahead, taken one by one by warmer_ (started on the
  // first request and kept until the cache goes).
  std::mutex warmMutex_;
  std::condition_variable warmWake_;
  std::condition_variable warmDone_;
  QStringList warmQueue_;
  QSize warmSize_;
  bool warmBusy_ = false;
  bool stopWarming_ = false;
  std::thread warmer_;
  std::atomic<std::int64_t> heldUntilNs_{0};
  // The emoji drawn so far, by the interface's thread, the image loaders' and the one that
  // draws them ahead.
  struct EmojiStore {
    QMutex mutex;
    QHash<QString, QImage> drawn;
    QImage get(const QString& id, int pixels);
  };
  std::shared_ptr<EmojiStore> emoji_ = std::make_shared<EmojiStore>();
  // Draws emoji ahead, one at a time. Waited for when the cache goes, before the program's
  // fonts do: drawing after them would end the program.
  QThreadPool emojiPool_;
  std::atomic<bool> stopEmoji_{false};
};

// "image://picture/<asset path>": a recipe picture at the size the Image asks for.
class PictureProvider final : public QQuickImageProvider {
 public:
  explicit PictureProvider(PictureCache& cache);
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  PictureCache& cache_;
};

// "image://emoji/<code points in hex, joined by '-'>": one emoji as a picture.
class EmojiProvider final : public QQuickImageProvider {
 public:
  explicit EmojiProvider(PictureCache& cache);
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
  // The provider id of an emoji text: "🍳" → "1f373".
  static QString idFor(const QString& emoji);

 private:
  PictureCache& cache_;
};

// Adds both providers to an engine (which owns them).
void installPictureProviders(QQmlEngine& engine, PictureCache& cache);

}  // namespace emberloom
