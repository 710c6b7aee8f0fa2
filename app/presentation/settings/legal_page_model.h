// What a legal page shows: the catalogue's document under the page's key (title, date and
// body), looked up again whenever the catalogue is replaced.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace emberloom {

class LegalPageModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The page's location, "/legal/privacy".
  Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
  // Whether the loaded catalogue has a document under the key.
  Q_PROPERTY(bool found READ found NOTIFY documentChanged)
  Q_PROPERTY(QString title READ title NOTIFY documentChanged)
  Q_PROPERTY(QString date READ date NOTIFY documentChanged)
  Q_PROPERTY(QString body READ body NOTIFY documentChanged)

 public:
  explicit LegalPageModel(QObject* parent = nullptr);

  QString location() const { return location_; }
  void setLocation(const QString& location);
  bool found() const { return found_; }
  QString title() const { return title_; }
  QString date() const { return date_; }
  QString body() const { return body_; }

 signals:
  void locationChanged();
  void documentChanged();

 private:
  void refresh();

  QString location_;
  bool found_ = false;
  QString title_;
  QString date_;
  QString body_;
};

}  // namespace emberloom
