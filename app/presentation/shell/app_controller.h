// The application root's view of the state: theme, interface language and its messages,
// the welcome flag, the catalogue's status and the app bar's texts and badge.
#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "application/container.h"
#include "l10n/app_localizations.h"
#include "pictures/picture_cache.h"

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class AppController final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(App)
  QML_SINGLETON
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString themeMode READ themeMode NOTIFY themeChanged)
  Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
  Q_PROPERTY(QString themeToggleTooltip READ themeToggleTooltip NOTIFY themeToggleChanged)
  Q_PROPERTY(QString themeToggleIcon READ themeToggleIcon NOTIFY themeChanged)
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
  Q_PROPERTY(QVariantMap m READ messages NOTIFY languageChanged)
  Q_PROPERTY(bool welcomeSeen READ welcomeSeen NOTIFY welcomeSeenChanged)
  Q_PROPERTY(int catalogStatus READ catalogStatus NOTIFY catalogChanged)
  Q_PROPERTY(QString catalogError READ catalogError NOTIFY catalogTextsChanged)
  Q_PROPERTY(QString subtitle READ subtitle NOTIFY catalogTextsChanged)
  Q_PROPERTY(int badgeCount READ badgeCount NOTIFY badgeCountChanged)

 public:
  enum CatalogStatus { Loading = 0, Ready = 1, Failed = 2 };
  Q_ENUM(CatalogStatus)

  static void install(AppController* instance);
  static AppController* instance();
  static AppController* create(QQmlEngine*, QJSEngine*);

  AppController(Container& container, QString dataFolder, QObject* parent = nullptr);
  ~AppController() override;

  Container& container() { return container_; }
  const AppLocalizations& l10n() const { return *l10n_; }
  // The catalogue when it is loaded, else nullptr.
  const Catalog* catalog() const;
  // A file URL for an asset path such as "assets/images/x.webp".
  Q_INVOKABLE QUrl assetUrl(const QString& path) const;
  // The picture source for a recipe picture's asset path; empty when the file is not there.
  QUrl pictureUrl(const std::string& path);
  PictureCache& pictureCache() { return pictures_; }
  // The cards show their pictures at this size: the catalogue's pictures are decoded ahead
  // at it (once the size has stayed the same for a moment).
  Q_INVOKABLE void warmPictures(QSize size);
  // The picture source of an emoji ("🍳" → "image://emoji/1f373"); empty for no emoji.
  Q_INVOKABLE QUrl emojiSource(const QString& emoji) const;
  // Whether the picture behind a picture source is decoded at this size already.
  Q_INVOKABLE bool hasPicture(const QUrl& source, QSize size);

  QString title() const { return QStringLiteral("Emberloom"); }
  QString themeMode() const;
  bool dark() const { return dark_; }
  QString themeToggleTooltip() const;
  QString themeToggleIcon() const;
  QString language() const { return QString::fromStdString(l10n_->localeName()); }
  QVariantMap messages() const { return messages_; }
  bool welcomeSeen() const { return welcomeSeen_; }
  int catalogStatus() const { return catalogStatus_; }
  QString catalogError() const { return catalogError_; }
  QString subtitle() const { return subtitle_; }
  int badgeCount() const { return badgeCount_; }

  Q_INVOKABLE void toggleTheme();
  Q_INVOKABLE void setThemeMode(const QString& mode);
  // An empty code follows the device.
  Q_INVOKABLE void setLanguage(const QString& code);
  Q_INVOKABLE void markWelcomeSeen();
  // Opens the saved tab on its shopping list.
  Q_INVOKABLE void showShoppingList();
  // Count recipe cards being built and freed (read by the --measure run).
  Q_INVOKABLE void cardBuilt() const;
  Q_INVOKABLE void cardFreed() const;

  // The platform's own light or dark appearance (followed when the mode is system).
  void setPlatformDark(bool dark);

 signals:
  void themeChanged();
  void themeToggleChanged();
  void languageChanged();
  void welcomeSeenChanged();
  void catalogChanged();
  void catalogTextsChanged();
  void badgeCountChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refreshTheme();
  void refreshLanguage();
  void refreshCatalog();
  void refreshCatalogTexts();
  void refreshBadge();

  Container& container_;
  QString dataFolder_;
  PictureCache pictures_;
  QTimer warmTimer_;
  QSize warmSize_;
  QSize warmedSize_;
  std::unique_ptr<AppLocalizations> l10n_;
  QVariantMap messages_;
  bool platformDark_ = false;
  bool dark_ = false;
  ThemeMode mode_ = ThemeMode::system;
  bool welcomeSeen_ = false;
  int catalogStatus_ = Loading;
  QString catalogError_;
  QString subtitle_;
  int badgeCount_ = 0;
  std::vector<std::pair<Watchable*, int>> watches_;
};

}  // namespace emberloom
