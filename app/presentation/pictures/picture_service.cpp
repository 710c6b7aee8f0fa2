#include "pictures/picture_service.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>
#include <QtMath>

#include "application/container.h"
#include "common/qt_text.h"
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
  connect(&warmTimer_, &QTimer::timeout, this, [this] {
    // The pictures are the same in every language, so a reloaded catalogue needs no new pass.
    const CatalogState& s = container_.catalogProvider().state();
    if (s.kind != CatalogState::Kind::value || warmSize_ == warmedSize_) return;
    warmedSize_ = warmSize_;
    QStringList paths;
    for (const Recipe& r : s.catalog->recipes()) {
      if (!r.image.empty()) paths << qs(r.image);
    }
    cache_.warm(std::move(paths), warmSize_);
  });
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
  return text.startsWith(prefix) && cache_.contains(text.mid(prefix.size()), size);
}

void PictureService::warm(QSize size) {
  if (size.isEmpty()) return;
  warmSize_ = size;
  // The first size starts at once; later ones wait until resizing has settled.
  warmTimer_.start(warmedSize_.isValid() ? 300 : 0);
}

}  // namespace emberloom
