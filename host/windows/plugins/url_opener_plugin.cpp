// The URL opener: web and e-mail addresses go to the user's browser and mail program. Nothing
// else is handed to the shell, since it would open a file or start a program just as readily.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "emberloom_plugins.h"
#include "plugin_text.h"

namespace {

bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
  size_t i = 0;
  for (; prefix[i] != L'\0'; ++i) {
    if (i >= text.size() || towlower(text[i]) != prefix[i]) return false;
  }
  return true;
}

// An https or mailto address with something after the scheme, and no space or control
// character anywhere (the shell would read past one).
bool IsOpenableAddress(const std::wstring& address) {
  const bool web = StartsWithNoCase(address, L"https://") && address.size() > 8;
  const bool mail = StartsWithNoCase(address, L"mailto:") && address.size() > 7;
  if (!web && !mail) return false;
  for (wchar_t unit : address) {
    if (unit <= L' ' || unit == 0x7F) return false;
  }
  return true;
}

void OpenUrl(const char*, int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
             void* reply_data, void*) {
  const std::wstring address = argument_count >= 1 ? emberloom::plugins::Wide(arguments[0]) : std::wstring();
  if (!IsOpenableAddress(address)) {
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
