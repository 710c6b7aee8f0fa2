// The URL opener over Qt: web and e-mail addresses go to the desktop's browser and mail
// program; anything else is refused (host_rules.h).
#include <QDesktopServices>
#include <QUrl>

#include "emberloom_plugins.h"
#include "host_rules.h"

namespace {

void openUrl(const char*, int argumentCount, const char* const* arguments, EmberloomReplyFunction reply,
             void* replyData, void*) {
  const char* text = argumentCount >= 1 ? arguments[0] : nullptr;
  if (text == nullptr || !emberloom::host::isOpenableAddress(text)) {
    reply("refused", replyData);
    return;
  }
  const QUrl url(QString::fromUtf8(text), QUrl::StrictMode);
  if (!url.isValid()) {
    reply("refused", replyData);
    return;
  }
  reply(QDesktopServices::openUrl(url) ? "opened" : "failed", replyData);
}

}  // namespace

extern "C" {

const char* EmberloomUrlOpenerPluginName(void) { return "emberloom.url_opener"; }

void EmberloomUrlOpenerPluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "openUrl", openUrl, nullptr);
}

}  // extern "C"
