#include "theme/theme_bridge.h"

#include <QJSEngine>

#include "shell/presentation.h"

namespace emberloom {

ThemeBridge* ThemeBridge::create(QQmlEngine*, QJSEngine*) {
  ThemeBridge* theme = &Presentation::current().theme();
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
  if (built_ && dark == dark_) return;
  built_ = true;
  dark_ = dark;
  const ThemeData theme = dark ? AppTheme::dark() : AppTheme::light();
  colors_.setScheme(theme.colorScheme);
  page_ = argbColor(theme.pageBackground);
  card_ = argbColor(theme.cardColor);
  textFieldFill_ = argbColor(theme.components.textField.fillColor);
  emit changed();
}

QColor ThemeBridge::alpha(const QColor& color, double opacity) const {
  QColor c = color;
  c.setAlphaF(static_cast<float>(opacity));
  return c;
}

}  // namespace emberloom
