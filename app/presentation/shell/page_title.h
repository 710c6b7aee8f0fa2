// The title of a page above the shell, in the current language and catalogue: the recipe's
// name, the settings title or the legal document's title.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace emberloom {

class PageTitle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)

 public:
  explicit PageTitle(QObject* parent = nullptr);
  QString location() const { return location_; }
  void setLocation(const QString& location);
  QString title() const { return title_; }

 signals:
  void locationChanged();
  void titleChanged();

 private:
  void refresh();
  QString location_;
  QString title_;
};

}  // namespace emberloom
