// The start-up view of the program for QML: the title and what the catalogue cell holds.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "application/container.h"

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class AppState final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(bool loading READ loading NOTIFY catalogChanged)
  Q_PROPERTY(QString catalogText READ catalogText NOTIFY catalogChanged)

 public:
  // The instance the engine hands to QML; start-up installs it before the root is loaded.
  static void install(AppState* instance);
  static AppState* create(QQmlEngine*, QJSEngine*);

  explicit AppState(Container& container, QObject* parent = nullptr);
  ~AppState() override;

  QString title() const { return QStringLiteral("Emberloom"); }
  bool loading() const { return loading_; }
  QString catalogText() const { return catalogText_; }

 signals:
  void catalogChanged();

 private:
  void refresh();

  Container& container_;
  int watchId_ = 0;
  bool loading_ = true;
  QString catalogText_;
};

}  // namespace emberloom
