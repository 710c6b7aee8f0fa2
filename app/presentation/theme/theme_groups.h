// The theme's values for QML as typed groups, so that a misspelt role or size is a lint
// error rather than an undefined value: `Theme.c.onSurface` (the colour roles of the current
// scheme), `Theme.sizes.cardRadius` (the component sizes) and `Theme.type.bodyMedium` (the
// type scale).
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "common/qt_text.h"
#include "core/theme.h"

namespace emberloom {

// Every colour role of the scheme, in the scheme's order.
#define EMBERLOOM_COLOR_ROLES(X)                                                                          \
  X(primary) X(onPrimary) X(primaryContainer) X(onPrimaryContainer) X(inversePrimary) X(secondary)       \
  X(onSecondary) X(secondaryContainer) X(onSecondaryContainer) X(tertiary) X(onTertiary)                  \
  X(tertiaryContainer) X(onTertiaryContainer) X(error) X(onError) X(errorContainer) X(onErrorContainer)   \
  X(background) X(onBackground) X(surface) X(onSurface) X(surfaceVariant) X(onSurfaceVariant)             \
  X(surfaceDim) X(surfaceBright) X(surfaceContainerLowest) X(surfaceContainerLow) X(surfaceContainer)     \
  X(surfaceContainerHigh) X(surfaceContainerHighest) X(inverseSurface) X(inverseOnSurface) X(outline)     \
  X(outlineVariant) X(shadow) X(scrim) X(surfaceTint) X(primaryFixed) X(primaryFixedDim)                  \
  X(onPrimaryFixed) X(onPrimaryFixedVariant) X(secondaryFixed) X(secondaryFixedDim) X(onSecondaryFixed)   \
  X(onSecondaryFixedVariant) X(tertiaryFixed) X(tertiaryFixedDim) X(onTertiaryFixed)                      \
  X(onTertiaryFixedVariant)

// Makes one read-only property for a role: primary becomes a QColor property read through
// primary(). The roles share one signal, so a scheme change makes each binding on a role read its
// colour again.
#define EMBERLOOM_COLOR_PROPERTY(role) Q_PROPERTY(QColor role READ role NOTIFY changed)
// The role's name is also the name of the ColorScheme field, so a role listed without such a field
// fails to compile. The colour is converted at each read, and no converted copy is kept that could
// go stale.
#define EMBERLOOM_COLOR_GETTER(role) \
  QColor role() const { return argbColor(scheme_.role); }

// The object stays the same while the scheme inside it is replaced, which is why ThemeBridge can
// offer it as a CONSTANT property and QML still sees new colours through changed(). QML cannot
// create the type by name; it only reaches an instance handed to it.
class ThemeColors : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  EMBERLOOM_COLOR_ROLES(EMBERLOOM_COLOR_PROPERTY)

 public:
  using QObject::QObject;
  // The same list made the properties, so a role added to the list gets its property and its
  // getter together.
  EMBERLOOM_COLOR_ROLES(EMBERLOOM_COLOR_GETTER)
  void setScheme(const ColorScheme& scheme) {
    // An equal scheme is dropped silently, which spares the bound colours a needless read.
    if (scheme == scheme_) return;
    // The whole scheme is stored before the signal, because bindings may call the getters while
    // changed() is being emitted and must not find the old colours.
    scheme_ = scheme;
    emit changed();
  }

 signals:
  void changed();

 private:
  // ThemeBridge fills this in its constructor, through refresh(), before create() can hand the
  // theme to QML.
  ColorScheme scheme_;
};

#undef EMBERLOOM_COLOR_PROPERTY
#undef EMBERLOOM_COLOR_GETTER

// The component sizes; the same in both themes.
class ThemeSizes : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
  Q_PROPERTY(double cardBorder MEMBER cardBorder CONSTANT)
  Q_PROPERTY(double chipBorder MEMBER chipBorder CONSTANT)
  Q_PROPERTY(double buttonHeight MEMBER buttonHeight CONSTANT)
  Q_PROPERTY(double buttonRadius MEMBER buttonRadius CONSTANT)
  Q_PROPERTY(double buttonLabelSize MEMBER buttonLabelSize CONSTANT)
  Q_PROPERTY(int buttonLabelWeight MEMBER buttonLabelWeight CONSTANT)
  Q_PROPERTY(double fieldRadius MEMBER fieldRadius CONSTANT)
  Q_PROPERTY(double fieldPadH MEMBER fieldPadH CONSTANT)
  Q_PROPERTY(double fieldPadV MEMBER fieldPadV CONSTANT)
  Q_PROPERTY(double appBarHeight MEMBER appBarHeight CONSTANT)
  Q_PROPERTY(double appBarScrolledElevation MEMBER appBarScrolledElevation CONSTANT)

 public:
  // Copies the numbers and keeps no reference to the styles, so a temporary may be passed. The
  // button values come from the filled button; the field's horizontal padding is its left one and
  // the vertical padding its top one.
  explicit ThemeSizes(const ComponentStyles& s = AppTheme::light().components, QObject* parent = nullptr)
      : QObject(parent),
        cardRadius(s.card.cornerRadius),
        cardBorder(s.card.borderWidth),
        chipBorder(s.chip.borderWidth),
        buttonHeight(s.filledButton.minHeight),
        buttonRadius(s.filledButton.cornerRadius),
        buttonLabelSize(s.filledButton.labelPixelSize),
        buttonLabelWeight(s.filledButton.labelWeight),
        fieldRadius(s.textField.cornerRadius),
        fieldPadH(s.textField.paddingLeft),
        fieldPadV(s.textField.paddingTop),
        appBarScrolledElevation(s.appBar.scrolledUnderElevation) {}

  // The MEMBER properties read these fields directly. They are CONSTANT, so a value changed after
  // construction would not reach bindings already evaluated.
  double cardRadius;
  double cardBorder;
  double chipBorder;
  double buttonHeight;
  double buttonRadius;
  double buttonLabelSize;
  int buttonLabelWeight;
  double fieldRadius;
  double fieldPadH;
  double fieldPadV;
  // Set here and not taken from the component styles, so the constructor's list leaves it out.
  double appBarHeight = 56.0;
  double appBarScrolledElevation;
};

// The type scale: font sizes by role.
class ThemeType : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double labelSmall MEMBER labelSmall CONSTANT)
  Q_PROPERTY(double labelMedium MEMBER labelMedium CONSTANT)
  Q_PROPERTY(double bodySmall MEMBER bodySmall CONSTANT)
  Q_PROPERTY(double bodyMedium MEMBER bodyMedium CONSTANT)
  Q_PROPERTY(double bodyLarge MEMBER bodyLarge CONSTANT)
  Q_PROPERTY(double titleMedium MEMBER titleMedium CONSTANT)
  Q_PROPERTY(double titleLarge MEMBER titleLarge CONSTANT)
  Q_PROPERTY(double readingLarge MEMBER readingLarge CONSTANT)
  Q_PROPERTY(double headlineSmall MEMBER headlineSmall CONSTANT)

 public:
  // Copies each size from the scale's field of the same name and does not keep the reference.
  explicit ThemeType(const TypeScale& t = AppTheme::typeScale(), QObject* parent = nullptr)
      : QObject(parent),
        labelSmall(t.labelSmall),
        labelMedium(t.labelMedium),
        bodySmall(t.bodySmall),
        bodyMedium(t.bodyMedium),
        bodyLarge(t.bodyLarge),
        titleMedium(t.titleMedium),
        titleLarge(t.titleLarge),
        readingLarge(t.readingLarge),
        headlineSmall(t.headlineSmall) {}

  // These fields have no initial value of their own: a size added here needs an entry in the
  // constructor's list as well as its property, or QML would read an indeterminate number.
  double labelSmall;
  double labelMedium;
  double bodySmall;
  double bodyMedium;
  double bodyLarge;
  double titleMedium;
  double titleLarge;
  double readingLarge;
  double headlineSmall;
};

}  // namespace emberloom
