// The interface language and its messages for QML: one typed property per message key
// (`Messages.navHome`), so that a misspelt key is a lint error rather than an empty text.
// It follows the chosen language and the device's languages.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "application/subscription.h"
#include "common/qt_text.h"
#include "l10n/app_localizations.h"

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class Container;

#define EMBERLOOM_MESSAGE_PROPERTY(key) Q_PROPERTY(QString key READ key NOTIFY languageChanged)
#define EMBERLOOM_MESSAGE_GETTER(key) \
  QString key() const { return qs(l10n_->key()); }

class MessagesBridge final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Messages)
  QML_SINGLETON
  // The interface language's code: "de", "en", "es", "fr" or "it".
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
  EMBERLOOM_MESSAGE_KEYS(EMBERLOOM_MESSAGE_PROPERTY)

 public:
  static MessagesBridge* create(QQmlEngine*, QJSEngine*);

  explicit MessagesBridge(Container& container, QObject* parent = nullptr);

  const AppLocalizations& l10n() const { return *l10n_; }
  QString language() const { return qs(l10n_->localeName()); }
  // An empty code follows the device.
  Q_INVOKABLE void setLanguage(const QString& code);

  EMBERLOOM_MESSAGE_KEYS(EMBERLOOM_MESSAGE_GETTER)

 signals:
  void languageChanged();

 private:
  void refresh();

  Container& container_;
  std::unique_ptr<AppLocalizations> l10n_;
  Subscription locale_;
};

#undef EMBERLOOM_MESSAGE_PROPERTY
#undef EMBERLOOM_MESSAGE_GETTER

}  // namespace emberloom
