// The URL opener: web and e-mail addresses go to the user's browser and mail program. Nothing
// else is handed to the shell, since it would open a file or start a program just as readily.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "emberloom_plugins.h"
#include "host_rules.h"
#include "plugin_text.h"

namespace {

void OpenUrl(const char*, int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
             void* reply_data, void*) {
  const char* text = argument_count >= 1 ? arguments[0] : nullptr;
  const std::wstring address = text != nullptr ? emberloom::plugins::Wide(text) : std::wstring();
  // Text that is not UTF-8 converts to nothing and is refused with the rest.
  if (text == nullptr || !emberloom::host::isOpenableAddress(text) || address.empty()) {
    reply("refused", reply_data);
    return;
  }
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  reply(result > 32 ? "opened" : "failed", reply_data);
}

}  // namespace

extern "C" {

const char* EmberloomUrlOpenerPluginName(void) { return "emberloom.url_opener"; }

void EmberloomUrlOpenerPluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "openUrl", OpenUrl, nullptr);
}

}  // extern "C"
