/*
 * Keeps the messages in step with the chosen language, or the device's when none is chosen:
 * setLanguage only writes the cell, whose subscription runs refresh to load the messages and
 * signal QML.
 */
#include "language/messages_bridge.h"

#include <QJSEngine>

#include "application/container.h"
#include "shell/presentation.h"

namespace emberloom {

MessagesBridge* MessagesBridge::create(QQmlEngine*, QJSEngine*) {
  MessagesBridge* messages = &Presentation::current().messages();
  QJSEngine::setObjectOwnership(messages, QJSEngine::CppOwnership);
  return messages;
}

MessagesBridge::MessagesBridge(Container& container, QObject* parent)
    : QObject(parent), container_(container), locale_(container.localeProvider(), [this] { refresh(); }) {
  // Loads the first messages at once, since l10n and language dereference l10n_ without a check.
  refresh();
}

void MessagesBridge::setLanguage(const QString& code) {
  container_.localeProvider().set(code.isEmpty() ? std::nullopt : std::optional<std::string>(utf8(code)));
}

void MessagesBridge::refresh() {
  const std::string code = resolveInterfaceLanguage(container_.localeProvider().state(), container_.deviceLocales());
  // Choosing the language already in use resolves to the same code and signals nothing.
  if (l10n_ && l10n_->localeName() == code) return;
  l10n_ = lookupAppLocalizations(code);
  emit languageChanged();
}

}  // namespace emberloom
