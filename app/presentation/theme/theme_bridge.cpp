#include "theme/theme_bridge.h"

#include <QJSEngine>

#include "shell/presentation.h"
#include "core/theme.h"
#include "common/qt_text.h"

namespace emberloom {

ThemeBridge* ThemeBridge::create(QQmlEngine*, QJSEngine*) {
  ThemeBridge* theme = &Presentation::current().theme();
  QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
  return theme;
}

ThemeBridge::ThemeBridge(AppController& app, QObject* parent) : QObject(parent), app_(app) {
  connect(&app_, &AppController::themeChanged, this, &ThemeBridge::refresh);
  refresh();
}

void ThemeBridge::refresh() {
  const bool dark = app_.dark();
  if (built_ && dark == dark_) return;
  built_ = true;
  dark_ = dark;
  const ThemeData theme = dark ? AppTheme::dark() : AppTheme::light();
  QVariantMap colors;
  for (const ColorRole& role : colorRoles()) colors.insert(qs(role.name), argbColor(theme.colorScheme.*role.member));
  colors_ = colors;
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

QVariantMap ThemeBridge::sizes() const {
  const ComponentStyles s = AppTheme::light().components;
  return {
      {QStringLiteral("cardRadius"), s.card.cornerRadius},
      {QStringLiteral("cardBorder"), s.card.borderWidth},
      {QStringLiteral("chipBorder"), s.chip.borderWidth},
      {QStringLiteral("buttonMinHeight"), s.filledButton.minHeight},
      {QStringLiteral("buttonRadius"), s.filledButton.cornerRadius},
      {QStringLiteral("buttonLabelSize"), s.filledButton.labelPixelSize},
      {QStringLiteral("fieldRadius"), s.textField.cornerRadius},
      {QStringLiteral("fieldPadH"), s.textField.paddingLeft},
      {QStringLiteral("fieldPadV"), s.textField.paddingTop},
      {QStringLiteral("appBarHeight"), 56.0},
      {QStringLiteral("appBarScrolledElevation"), s.appBar.scrolledUnderElevation},
  };
}

}  // namespace emberloom
