// The layout rules for QML: the shell's navigation by window width and the recipe grid.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace emberloom {

class LayoutRules final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Sizing)
  QML_SINGLETON

 public:
  using QObject::QObject;
  // "bar" below 700, "rail" from 700, "extendedRail" from 1100.
  Q_INVOKABLE QString navigation(double windowWidth) const;
  Q_INVOKABLE int gridColumns(double width) const;
  Q_INVOKABLE double cardWidth(double width) const;
  Q_INVOKABLE double cardHeight(double width) const;
  Q_INVOKABLE double gridMargin() const;
  Q_INVOKABLE double gridSpacing() const;
};

}  // namespace emberloom
