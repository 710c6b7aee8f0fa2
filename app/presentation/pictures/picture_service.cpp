#include "pictures/picture_service.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>
#include <QtMath>

#include "application/container.h"
#include "common/qt_text.h"
#include "pictures/thumbnail_store.h"
#include "shell/presentation.h"

namespace emberloom {

PictureService* PictureService::create(QQmlEngine*, QJSEngine*) {
  PictureService* pictures = &Presentation::current().pictures();
  QJSEngine::setObjectOwnership(pictures, QJSEngine::CppOwnership);
  return pictures;
}

PictureService::PictureService(Container& container, QString dataFolder, QObject* parent)
    : QObject(parent), container_(container), dataFolder_(std::move(dataFolder)), cache_(dataFolder_) {
  warmTimer_.setSingleShot(true);
  connect(&warmTimer_, &QTimer::timeout, this, [this] { startWarm(); });
  if (qApp) qApp->installEventFilter(this);
  catalogWatch_ = Subscription(container_.catalogProvider(), [this] { warmFirstEmoji(); });
  warmFirstEmoji();
}

void PictureService::warmFirstEmoji() {
  const CatalogState& s = container_.catalogProvider().state();
  if (emojiWarmed_ || s.kind != CatalogState::Kind::value) return;
  emojiWarmed_ = true;
  QStringList emoji;
  for (const RecipeCategory& category : s.catalog->categories()) emoji << qs(category.emoji);
  // The sizes the home screen draws them at, in device pixels: the cards' category pills (13)
  // and the category chips (15); the "surprise me" die (26). Another size is drawn when shown.
  const qreal ratio = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
  const auto pixels = [ratio](int size) { return qCeil(size * ratio); };
  cache_.warmEmoji(emoji, {pixels(13), pixels(15)});
  cache_.warmEmoji({QStringLiteral("\U0001F3B2")}, {pixels(26)});
}

PictureService::~PictureService() {
  if (qApp) qApp->removeEventFilter(this);
}

bool PictureService::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
      cache_.holdWarm(std::chrono::milliseconds(500));
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

QUrl PictureService::assetUrl(const QString& path) const {
  if (path.isEmpty()) return {};
  return QUrl::fromLocalFile(QDir(dataFolder_).filePath(path));
}

QUrl PictureService::pictureUrl(const std::string& path) {
  const QString asset = qs(path);
  if (asset.isEmpty() || !cache_.exists(asset)) return {};
  return QUrl(QStringLiteral("image://picture/") + asset);
}

QUrl PictureService::emoji(const QString& emoji) const {
  if (emoji.isEmpty()) return {};
  return QUrl(QStringLiteral("image://emoji/") + EmojiProvider::idFor(emoji));
}

bool PictureService::has(const QUrl& source, QSize size) {
  static const QString prefix = QStringLiteral("image://picture/");
  const QString text = source.toString();
  if (!text.startsWith(prefix)) return false;
  const QString asset = text.mid(prefix.size());
  // Kept from an earlier start, it loads as fast as from memory.
  return cache_.contains(asset, size) || (cache_.exists(asset) && thumbnails::has(QDir(dataFolder_).filePath(asset), size));
}

void PictureService::warm(QSize size) {
  if (size.isEmpty() || size == warmSize_) return;
  const bool first = !warmSize_.isValid();
  warmSize_ = size;
  // The first size starts at once; later ones wait until resizing has settled.
  if (first) {
    startWarm();
  } else {
    warmTimer_.start(300);
  }
}

void PictureService::warmAhead(QStringList assetPaths, int cardsInView) {
  warmPaths_ = std::move(assetPaths);
  cardsInView_ = qMax(1, cardsInView);
  if (warmSize_.isValid() && !warmTimer_.isActive()) startWarm();
}

void PictureService::startWarm() {
  if (!warmSize_.isValid()) return;
  // The cache keeps the cards in view, those decoded ahead and about two screens the user
  // has scrolled past: scrolling back finds them, and no more is held.
  const qsizetype perPicture = qsizetype(warmSize_.width()) * warmSize_.height() * 4;
  cache_.setCapacity(perPicture * (cardsInView_ * 3 + warmPaths_.size()));
  cache_.warm(warmPaths_, warmSize_);
}

}  // namespace emberloom
