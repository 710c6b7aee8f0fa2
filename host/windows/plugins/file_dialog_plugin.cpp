// The file-open dialog: the system's common item dialog, with the caller's type groups.
#include <windows.h>

#include <shobjidl.h>

#include <string>
#include <vector>

#include "emberloom_plugins.h"
#include "plugin_text.h"

namespace {

using emberloom::plugins::Utf8;
using emberloom::plugins::Wide;

void OpenFile(const char*, int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
              void* reply_data, void*) {
  if (argument_count < 1) {
    reply("failed", reply_data);
    return;
  }
  const std::wstring title = Wide(arguments[0]);
  std::vector<std::wstring> names;
  std::vector<std::wstring> patterns;
  for (int i = 1; i + 1 < argument_count; i += 2) {
    names.push_back(Wide(arguments[i]));
    patterns.push_back(Wide(arguments[i + 1]));
  }
  // Each group holds bare pointers into names and patterns, so both vectors are filled before this
  // and must stay unchanged until the dialog is done. Patterns such as "*.json;*.txt" are already
  // in the form the system expects.
  std::vector<COMDLG_FILTERSPEC> groups;
  for (size_t i = 0; i < names.size(); ++i) groups.push_back({names[i].c_str(), patterns[i].c_str()});

  IFileOpenDialog* dialog = nullptr;
  // COM must already be initialised on this thread; otherwise creation fails and the reply is
  // "failed".
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
    reply("failed", reply_data);
    return;
  }
  DWORD options = 0;
  dialog->GetOptions(&options);
  // The default options are read first and added to. FOS_FORCEFILESYSTEM limits the choice to
  // items that have a file system path, which is what is asked for below.
  dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST);
  if (!title.empty()) dialog->SetTitle(title.c_str());
  if (!groups.empty()) dialog->SetFileTypes(static_cast<UINT>(groups.size()), groups.data());

  // Stays "failed" unless the user cancels or every step up to the path succeeds.
  std::string answer = "failed";
  const HRESULT shown = dialog->Show(emberloom::plugins::DialogOwner());
  // Cancelling arrives as a failure code, so it is told apart before the success test and answered
  // with "".
  if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) {
    answer.clear();
  } else if (SUCCEEDED(shown)) {
    IShellItem* item = nullptr;
    if (SUCCEEDED(dialog->GetResult(&item))) {
      wchar_t* path = nullptr;
      if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        // The system allocated the path and the caller must free it, so it is copied into answer
        // first.
        answer = Utf8(path);
        CoTaskMemFree(path);
      }
      item->Release();
    }
  }
  dialog->Release();
  reply(answer.c_str(), reply_data);
}

}  // namespace

extern "C" {

const char* EmberloomFileDialogPluginName(void) { return "emberloom.file_dialog"; }

void EmberloomFileDialogPluginRegister(EmberloomPluginRegistrarRef registrar) {
  EmberloomPluginRegistrarSetMethodHandler(registrar, "openFile", OpenFile, nullptr);
}

}  // extern "C"
