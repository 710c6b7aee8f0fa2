// The current theme for QML: the colour roles of the scheme (`Theme.c`), the page and card
// colours, the component sizes (`Theme.sizes`) and the type scale (`Theme.type`). It follows
// the theme mode and the platform's appearance.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "theme/theme_groups.h"

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class AppController;

class ThemeBridge final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Theme)
  QML_SINGLETON
  Q_PROPERTY(bool dark READ dark NOTIFY changed)
  Q_PROPERTY(emberloom::ThemeColors* c READ colors CONSTANT)
  Q_PROPERTY(QColor page READ page NOTIFY changed)
  Q_PROPERTY(QColor card READ card NOTIFY changed)
  Q_PROPERTY(QColor primary READ primary NOTIFY changed)
  Q_PROPERTY(QColor textFieldFill READ textFieldFill NOTIFY changed)
  // The green of something finished (a countdown that ran out), readable at 4.5:1 on the
  // theme's surfaces.
  Q_PROPERTY(QColor success READ success NOTIFY changed)
  // The primary colour for text on the theme's surfaces (a text button's label): the brand
  // orange where it reads at 4.5:1 there, else the darker or lighter tone of its palette.
  Q_PROPERTY(QColor primaryText READ primaryText NOTIFY changed)
  Q_PROPERTY(emberloom::ThemeSizes* sizes READ sizes CONSTANT)
  Q_PROPERTY(emberloom::ThemeType* type READ type CONSTANT)

 public:
  static ThemeBridge* create(QQmlEngine*, QJSEngine*);
  explicit ThemeBridge(AppController& app, QObject* parent = nullptr);

  bool dark() const { return dark_; }
  ThemeColors* colors() { return &colors_; }
  QColor page() const { return page_; }
  QColor card() const { return card_; }
  QColor primary() const { return colors_.primary(); }
  QColor textFieldFill() const { return textFieldFill_; }
  QColor primaryText() const { return primaryText_; }
  QColor success() const { return dark_ ? QColor::fromRgb(0x81C784) : QColor::fromRgb(0x1B5E20); }
  ThemeSizes* sizes() { return &sizes_; }
  ThemeType* type() { return &type_; }
  // The colour with this opacity (0..1).
  Q_INVOKABLE QColor alpha(const QColor& color, double opacity) const;

 signals:
  void changed();

 private:
  void refresh();

  AppController& app_;
  bool dark_ = false;
  bool built_ = false;
  ThemeColors colors_;
  ThemeSizes sizes_;
  ThemeType type_;
  QColor page_;
  QColor card_;
  QColor textFieldFill_;
  QColor primaryText_;
};

}  // namespace emberloom
