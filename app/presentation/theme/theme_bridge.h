// The current theme for QML: every colour role of the scheme, the page and card colours, and
// the component settings. It follows the theme mode and the platform's appearance.
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class AppController;

class ThemeBridge final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Theme)
  QML_SINGLETON
  Q_PROPERTY(bool dark READ dark NOTIFY changed)
  Q_PROPERTY(QVariantMap c READ colors NOTIFY changed)
  Q_PROPERTY(QColor page READ page NOTIFY changed)
  Q_PROPERTY(QColor card READ card NOTIFY changed)
  Q_PROPERTY(QColor primary READ primary NOTIFY changed)
  Q_PROPERTY(QColor textFieldFill READ textFieldFill NOTIFY changed)
  Q_PROPERTY(QVariantMap sizes READ sizes CONSTANT)

 public:
  static ThemeBridge* create(QQmlEngine*, QJSEngine*);
  explicit ThemeBridge(AppController& app, QObject* parent = nullptr);

  bool dark() const { return dark_; }
  QVariantMap colors() const { return colors_; }
  QColor page() const { return page_; }
  QColor card() const { return card_; }
  QColor primary() const { return colors_.value(QStringLiteral("primary")).value<QColor>(); }
  QColor textFieldFill() const { return textFieldFill_; }
  QVariantMap sizes() const;
  // The colour with this opacity (0..1).
  Q_INVOKABLE QColor alpha(const QColor& color, double opacity) const;

 signals:
  void changed();

 private:
  void refresh();

  AppController& app_;
  bool dark_ = false;
  bool built_ = false;
  QVariantMap colors_;
  QColor page_;
  QColor card_;
  QColor textFieldFill_;
};

}  // namespace emberloom
