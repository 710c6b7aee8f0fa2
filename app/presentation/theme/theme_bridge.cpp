/*
 * Keeps the colours QML reads in step with the application's dark setting: refresh() runs once at
 * construction and again on each themeChanged.
 */
#include "theme/theme_bridge.h"

#include <QJSEngine>

#include "core/color/contrast.h"
#include "shell/presentation.h"

namespace emberloom {

ThemeBridge* ThemeBridge::create(QQmlEngine*, QJSEngine*) {
  ThemeBridge* theme = &Presentation::current().theme();
  // The theme is a member of Presentation, so the QML engine must not delete it.
  QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
  return theme;
}

ThemeBridge::ThemeBridge(AppController& app, QObject* parent)
    : QObject(parent),
      app_(app),
      sizes_(AppTheme::light().components),
      type_(AppTheme::typeScale()) {
  connect(&app_, &AppController::themeChanged, this, &ThemeBridge::refresh);
  refresh();
}

void ThemeBridge::refresh() {
  const bool dark = app_.dark();
  // Because dark_ starts false, built_ is what lets a first light theme through instead of
  // returning here.
  if (built_ && dark == dark_) return;
  built_ = true;
  dark_ = dark;
  const ThemeData theme = dark ? AppTheme::dark() : AppTheme::light();
  colors_.setScheme(theme.colorScheme);
  page_ = argbColor(theme.pageBackground);
  card_ = argbColor(theme.cardColor);
  textFieldFill_ = argbColor(theme.components.textField.fillColor);
  const ColorScheme& c = theme.colorScheme;
  // Both surfaces must reach 4.5: ratios of 5.0 and 4.4 fail, and the fixed tone for the current
  // brightness is used.
  const bool primaryReads = color::contrastRatio(c.primary, c.surfaceContainerHighest) >= 4.5 &&
                            color::contrastRatio(c.primary, theme.pageBackground) >= 4.5;
  primaryText_ = argbColor(primaryReads ? c.primary : dark ? c.primaryFixedDim : c.onPrimaryFixedVariant);
  emit changed();
}

QColor ThemeBridge::alpha(const QColor& color, double opacity) const {
  QColor c = color;
  c.setAlphaF(static_cast<float>(opacity));
  return c;
}

}  // namespace emberloom
