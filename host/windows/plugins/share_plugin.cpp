// The share sheet on the desktop. A text goes to Windows' own share sheet where the system has
// one (Windows 10 and later), with the subject as its title; where it has none, or it cannot be
// shown, the text goes to the clipboard, so that it can be pasted into any program. A file is
// saved where the user chooses.
#include <windows.h>

#include <objidl.h>
#include <shobjidl.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "emberloom_plugins.h"
#include "plugin_text.h"
#include "share_sheet_abi.h"

namespace {

using emberloom::plugins::Wide;
namespace abi = emberloom::plugins::share_abi;

// The share sheet's title when the caller gave no subject: the program's name.
constexpr wchar_t kFallbackTitle[] = L"Emberloom";

// The Windows Runtime's functions, looked up when first needed: where the system has no Windows
// Runtime the plug-in still loads, and sharing falls back to the clipboard.
struct RuntimeFunctions {
  HRESULT(WINAPI* getActivationFactory)(HSTRING, REFIID, void**) = nullptr;
  HRESULT(WINAPI* createString)(const wchar_t*, UINT32, HSTRING*) = nullptr;
  HRESULT(WINAPI* deleteString)(HSTRING) = nullptr;

  bool available() const { return getActivationFactory != nullptr && createString != nullptr && deleteString != nullptr; }
};

template <typename Function>
void Find(HMODULE module, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const RuntimeFunctions& Runtime() {
  static const RuntimeFunctions functions = [] {
    RuntimeFunctions found;
    if (HMODULE combase = LoadLibraryExW(L"combase.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
      Find(combase, "RoGetActivationFactory", found.getActivationFactory);
      Find(combase, "WindowsCreateString", found.createString);
      Find(combase, "WindowsDeleteString", found.deleteString);
    }
    return found;
  }();
  return functions;
}

// An HSTRING that owns its text.
class RuntimeString {
 public:
  explicit RuntimeString(const std::wstring& text) {
    if (!Runtime().available() ||
        FAILED(Runtime().createString(text.c_str(), static_cast<UINT32>(text.size()), &value_))) {
      value_ = nullptr;
    }
  }
  ~RuntimeString() {
    if (value_ != nullptr) Runtime().deleteString(value_);
  }
  RuntimeString(const RuntimeString&) = delete;
  RuntimeString& operator=(const RuntimeString&) = delete;
  HSTRING get() const { return value_; }

 private:
  HSTRING value_ = nullptr;
};

template <typename Interface>
void ReleaseIfSet(Interface*& pointer) {
  if (pointer != nullptr) pointer->Release();
  pointer = nullptr;
}

// Answers the share sheet's request for data with the text waiting to be shared. The system may
// call it on another thread, so it is agile and guards the waiting text.
class DataRequestedHandler final : public abi::IDataRequestedHandler, public IAgileObject {
 public:
  void SetContent(std::wstring title, std::wstring text) {
    std::lock_guard<std::mutex> lock(mutex_);
    title_ = std::move(title);
    text_ = std::move(text);
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, abi::kIID_DataRequestedHandler)) {
      *object = static_cast<abi::IDataRequestedHandler*>(this);
    } else if (IsEqualIID(iid, IID_IAgileObject)) {
      *object = static_cast<IAgileObject*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE Invoke(IInspectable*, abi::IDataRequestedEventArgs* args) override {
    if (args == nullptr) return E_POINTER;
    std::wstring title, text;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      title = title_;
      text = text_;
    }
    abi::IDataRequest* request = nullptr;
    abi::IDataPackage* package = nullptr;
    abi::IDataPackagePropertySet* properties = nullptr;
    HRESULT result = args->get_Request(&request);
    if (SUCCEEDED(result)) result = request->get_Data(&package);
    if (SUCCEEDED(result)) result = package->get_Properties(&properties);
    // The share sheet refuses data without a title.
    if (SUCCEEDED(result)) result = properties->put_Title(RuntimeString(title).get());
    if (SUCCEEDED(result)) result = package->SetText(RuntimeString(text).get());
    ReleaseIfSet(properties);
    ReleaseIfSet(package);
    ReleaseIfSet(request);
    return result;
  }

 private:
  std::atomic<ULONG> references_{1};
  std::mutex mutex_;
  std::wstring title_, text_;
};

// Windows' share sheet for the program's window. The request handler is registered once per
// window and stays for the life of the process; each share only changes what it answers.
class ShareSheet {
 public:
  bool Show(HWND owner, std::wstring title, std::wstring text) {
    if (owner == nullptr || !Runtime().available()) return false;
    IDataTransferManagerInterop* interop = nullptr;
    {
      RuntimeString name(abi::kDataTransferManagerClass);
      if (name.get() == nullptr ||
          FAILED(Runtime().getActivationFactory(name.get(), IID_IDataTransferManagerInterop,
                                        reinterpret_cast<void**>(&interop)))) {
        return false;
      }
    }
    bool shown = Listen(interop, owner);
    if (shown) {
      handler_->SetContent(std::move(title), std::move(text));
      shown = SUCCEEDED(interop->ShowShareUIForWindow(owner));
    }
    interop->Release();
    return shown;
  }

 private:
  bool Listen(IDataTransferManagerInterop* interop, HWND owner) {
    if (manager_ != nullptr && window_ == owner) return true;
    if (manager_ != nullptr) {
      manager_->remove_DataRequested(token_);
      ReleaseIfSet(manager_);
    }
    if (FAILED(interop->GetForWindow(owner, abi::kIID_IDataTransferManager, reinterpret_cast<void**>(&manager_)))) {
      manager_ = nullptr;
      return false;
    }
    if (handler_ == nullptr) handler_ = new DataRequestedHandler();
    if (FAILED(manager_->add_DataRequested(handler_, &token_))) {
      ReleaseIfSet(manager_);
      return false;
    }
    window_ = owner;
    return true;
  }

  HWND window_ = nullptr;
  abi::IDataTransferManager* manager_ = nullptr;
  EventRegistrationToken token_{};
  DataRequestedHandler* handler_ = nullptr;  // kept for the life of the process, like the manager
};

ShareSheet& TheShareSheet() {
  static ShareSheet* sheet = new ShareSheet();  // never destroyed: COM may be gone at exit
  return *sheet;
}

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
  std::wstring title = argument_count >= 2 ? Wide(arguments[1]) : std::wstring();
  if (title.empty()) title = kFallbackTitle;
  const HWND owner = emberloom::plugins::DialogOwner();
  if (TheShareSheet().Show(owner, std::move(title), text)) {
    reply("shown", reply_data);
    return;
  }
  reply(CopyToClipboard(text, owner) ? "copied" : "failed", reply_data);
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
