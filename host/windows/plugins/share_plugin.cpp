// The share sheet on the desktop: a text goes to the clipboard, so that it can be pasted into
// any program; a file is saved where the user chooses.
#include <windows.h>

#include <shobjidl.h>

#include <cstring>
#include <string>

#include "emberloom_plugins.h"
#include "plugin_text.h"

namespace {

using emberloom::plugins::Wide;

bool CopyToClipboard(const std::wstring& text, HWND owner) {
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  void* target = GlobalLock(memory);
  if (target == nullptr) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(target, text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  // The clipboard owns the memory once it took it.
  const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!taken) GlobalFree(memory);
  return taken;
}

void ShareText(const char*, int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
               void* reply_data, void*) {
  if (argument_count < 1) {
    reply("failed", reply_data);
    return;
  }
  // Line ends as Windows programs paste them.
  std::wstring text;
  for (wchar_t unit : Wide(arguments[0])) {
    if (unit == L'\n' && (text.empty() || text.back() != L'\r')) text += L'\r';
    text += unit;
  }
  reply(CopyToClipboard(text, emberloom::plugins::DialogOwner()) ? "copied" : "failed", reply_data);
}

void ShareFile(const char*, int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
               void* reply_data, void*) {
  const std::wstring source = argument_count >= 1 ? Wide(arguments[0]) : std::wstring();
  if (source.empty()) {
    reply("failed", reply_data);
    return;
  }
  std::wstring suggested = argument_count >= 2 ? Wide(arguments[1]) : std::wstring();
  if (suggested.empty()) {
    const auto separator = source.find_last_of(L"\\/");
    suggested = separator == std::wstring::npos ? source : source.substr(separator + 1);
  }

  IFileSaveDialog* dialog = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
    reply("failed", reply_data);
    return;
  }
  DWORD options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT);
  dialog->SetFileName(suggested.c_str());

  std::string answer = "failed";
  const HRESULT shown = dialog->Show(emberloom::plugins::DialogOwner());
  if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) {
    answer = "cancelled";
  } else if (SUCCEEDED(shown)) {
    IShellItem* item = nullptr;
    if (SUCCEEDED(dialog->GetResult(&item))) {
      wchar_t* target = nullptr;
      if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &target))) {
        // The user confirmed replacing an existing file in the dialog.
        if (CopyFileW(source.c_str(), target, FALSE)) answer = "saved";
        CoTaskMemFree(target);
      }
      item->Release();
    }
  }
  dialog->Release();
  reply(answer.c_str(), reply_data);
}

}  // namespace

extern "C" {

const char* EmberloomSharePluginName(void) { return "emberloom.share"; }

void EmberloomSharePluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "shareText", ShareText, nullptr);
  EmberloomPluginRegistrarSetMethodHandler(registrar, "shareFile", ShareFile, nullptr);
}

}  // extern "C"
