// The application root and the shell's app bar: theme mode and darkness, the welcome flag,
// the catalogue's status and error, the app bar's subtitle and shopping badge, and whether the
// store is read-only for this window.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "application/subscription.h"
#include "domain/models/user_data.h"

class QQmlEngine;
class QJSEngine;
class QTimer;

namespace emberloom {

class Catalog;
class Container;
class MessagesBridge;
class Navigator;
class PreferenceStore;

class AppController final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(App)
  QML_SINGLETON
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString themeMode READ themeMode NOTIFY themeChanged)
  Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
  Q_PROPERTY(QString themeToggleTooltip READ themeToggleTooltip NOTIFY themeToggleChanged)
  Q_PROPERTY(QString themeToggleIcon READ themeToggleIcon NOTIFY themeChanged)
  Q_PROPERTY(bool welcomeSeen READ welcomeSeen NOTIFY welcomeSeenChanged)
  Q_PROPERTY(int catalogStatus READ catalogStatus NOTIFY catalogChanged)
  Q_PROPERTY(QString catalogError READ catalogError NOTIFY catalogTextsChanged)
  Q_PROPERTY(QString subtitle READ subtitle NOTIFY catalogTextsChanged)
  Q_PROPERTY(int badgeCount READ badgeCount NOTIFY badgeCountChanged)
  // True while another copy of the program holds the store: this one saves nothing. It
  // takes the store over (and saves from then on) as soon as that copy quits.
  Q_PROPERTY(bool storeReadOnly READ storeReadOnly NOTIFY storeStatusChanged)
  // The store file exists but could not be read: it is left alone and nothing is saved.
  Q_PROPERTY(bool storeUnreadable READ storeUnreadable NOTIFY storeStatusChanged)
  // There is no folder for the user's data (no usable home): nothing is saved.
  Q_PROPERTY(bool storeWithoutFolder READ storeWithoutFolder NOTIFY storeStatusChanged)
  // The store's last write failed (a full disk, say): the latest changes are in memory only.
  Q_PROPERTY(bool storeWriteFailed READ storeWriteFailed NOTIFY storeStatusChanged)

 public:
  enum CatalogStatus { Loading = 0, Ready = 1, Failed = 2 };
  Q_ENUM(CatalogStatus)

  static AppController* create(QQmlEngine*, QJSEngine*);

  AppController(Container& container, MessagesBridge& messages, Navigator& nav, QObject* parent = nullptr);
  ~AppController() override;

  // The catalogue when it is loaded, else nullptr.
  const Catalog* catalog() const;

  QString title() const { return QStringLiteral("Emberloom"); }
  QString themeMode() const;
  bool dark() const { return dark_; }
  QString themeToggleTooltip() const;
  QString themeToggleIcon() const;
  bool welcomeSeen() const { return welcomeSeen_; }
  int catalogStatus() const { return catalogStatus_; }
  QString catalogError() const { return catalogError_; }
  QString subtitle() const { return subtitle_; }
  int badgeCount() const { return badgeCount_; }
  bool storeReadOnly() const;
  bool storeUnreadable() const;
  bool storeWithoutFolder() const;
  bool storeWriteFailed() const { return storeWriteFailed_; }

  Q_INVOKABLE void toggleTheme();
  Q_INVOKABLE void setThemeMode(const QString& mode);
  Q_INVOKABLE void markWelcomeSeen();
  // Opens the saved tab on its shopping list.
  Q_INVOKABLE void showShoppingList();

  // The platform's own light or dark appearance (followed when the mode is system).
  void setPlatformDark(bool dark);

 signals:
  void themeChanged();
  void themeToggleChanged();
  void welcomeSeenChanged();
  void catalogChanged();
  void catalogTextsChanged();
  void badgeCountChanged();
  void storeStatusChanged();
  // The other copy quit and this one now holds and writes the store.
  void storeTakenOver();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refreshTheme();
  void refreshWelcome();
  void refreshCatalog();
  void refreshCatalogTexts();
  void refreshBadge();
  void tryTakeOverStore();

  Container& container_;
  MessagesBridge& messages_;
  Navigator& nav_;
  bool platformDark_ = false;
  bool dark_ = false;
  ThemeMode mode_ = ThemeMode::system;
  bool welcomeSeen_ = false;
  int catalogStatus_ = Loading;
  QString catalogError_;
  QString subtitle_;
  int badgeCount_ = 0;
  PreferenceStore* store_ = nullptr;  // the store the program started on
  bool storeWriteFailed_ = false;
  QTimer* takeOverTimer_ = nullptr;
  Subscription themeWatch_;
  Subscription welcomeWatch_;
  Subscription catalogWatch_;
  Subscription shoppingWatch_;
};

}  // namespace emberloom
