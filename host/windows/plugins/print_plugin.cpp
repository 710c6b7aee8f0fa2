// The print service: the system's print dialog chooses the printer and copies, then the PDF
// document is handed to the printer through the program that Windows prints PDF files with.
#include <windows.h>

#include <ole2.h>  // before commdlg.h: the print dialog's COM declarations
#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "emberloom_plugins.h"
#include "plugin_text.h"

namespace {

using emberloom::plugins::Wide;

// Only an existing PDF file is handed on: the print verb of any other kind of file could run it.
bool IsPdfFile(const std::wstring& path) {
  if (path.size() < 5) return false;
  std::wstring extension = path.substr(path.size() - 4);
  for (auto& unit : extension) unit = static_cast<wchar_t>(towlower(unit));
  if (extension != L".pdf") return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void PrintPdf(const char*, int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
              void* reply_data, void*) {
  const std::wstring path = argument_count >= 1 ? Wide(arguments[0]) : std::wstring();
  HWND owner = emberloom::plugins::DialogOwner();
  if (!IsPdfFile(path) || owner == nullptr) {
    reply("failed", reply_data);
    return;
  }

  PRINTDLGEXW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.Flags = PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE | PD_USEDEVMODECOPIESANDCOLLATE;
  dialog.nStartPage = START_PAGE_GENERAL;
  if (FAILED(PrintDlgExW(&dialog))) {
    reply("failed", reply_data);
    return;
  }
  const char* answer = "cancelled";
  if (dialog.dwResultAction == PD_RESULT_PRINT && dialog.hDevNames != nullptr) {
    answer = "failed";
    if (auto* names = static_cast<DEVNAMES*>(GlobalLock(dialog.hDevNames))) {
      const std::wstring printer = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
      GlobalUnlock(dialog.hDevNames);
      const std::wstring quoted = L"\"" + printer + L"\"";
      const auto result = reinterpret_cast<INT_PTR>(
          ShellExecuteW(owner, L"printto", path.c_str(), quoted.c_str(), nullptr, SW_HIDE));
      if (result > 32) answer = "printed";
    }
  }
  if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
  reply(answer, reply_data);
}

}  // namespace

extern "C" {

const char* EmberloomPrintPluginName(void) { return "emberloom.print"; }

void EmberloomPrintPluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "printPdf", PrintPdf, nullptr);
}

}  // extern "C"
