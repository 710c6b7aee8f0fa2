// Pictures for QML: asset URLs, the recipe pictures at the size the cards show them, and the
// emoji drawn as pictures. Owns the picture cache and decodes ahead the pictures of the cards
// the user is likely to see next (the grid tells which), once the cards know their size,
// pausing while the user types, clicks or scrolls.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <string>

#include "application/subscription.h"
#include "pictures/picture_cache.h"

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class Container;

class PictureService final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Pictures)
  QML_SINGLETON

 public:
  static PictureService* create(QQmlEngine*, QJSEngine*);

  PictureService(Container& container, QString dataFolder, QObject* parent = nullptr);
  ~PictureService() override;

  PictureCache& cache() { return cache_; }
  // A file URL for an asset path such as "assets/icons/settings.svg".
  Q_INVOKABLE QUrl assetUrl(const QString& path) const;
  // The picture source for a recipe picture's asset path; empty when the file is not there.
  QUrl pictureUrl(const std::string& path);
  // The cards show their pictures at this size: the pictures ahead are decoded at it (a new
  // size once it has stayed the same for a moment).
  Q_INVOKABLE void warm(QSize size);
  // The pictures of the cards just past those in view, nearest first, and how many cards
  // are in view: these are decoded ahead (replacing what was asked before), and the cache
  // keeps a few screens of cards.
  void warmAhead(QStringList assetPaths, int cardsInView);
  // Whether the picture behind a picture source is decoded at this size already (in memory, or kept from an earlier start).
  Q_INVOKABLE bool has(const QUrl& source, QSize size);
  // The picture source of an emoji ("🍳" → "image://emoji/1f373"); empty for no emoji.
  Q_INVOKABLE QUrl emoji(const QString& emoji) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Container& container_;
  QString dataFolder_;
  PictureCache cache_;
  // Draws the home screen's emoji ahead once the first catalogue is there.
  void warmFirstEmoji();

  Subscription catalogWatch_;
  bool emojiWarmed_ = false;
  void startWarm();
  QTimer warmTimer_;
  QSize warmSize_;
  QStringList warmPaths_;
  int cardsInView_ = 1;
};

}  // namespace emberloom
