// Takes the place of Windows' share sheet under Wine, which has none: registered in the test
// prefix as the activation factory of the DataTransferManager class, it answers the interop
// interface the way Windows does and writes to the stand-in engine's log what the program asked
// for (the window, the handler, the title and the text it put into the data package). Showing the
// sheet raises the data request at once, as the system does before the sheet appears.
#include <windows.h>

// The identifiers of the Windows Runtime's base interfaces are defined here, as no import
// library carries them.
#include <initguid.h>

#include <activation.h>
#include <shobjidl.h>
#include <winstring.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "share_sheet_abi.h"

namespace {

namespace abi = emberloom::plugins::share_abi;

void Log(const char* format, ...) {
  wchar_t path[4096];
  const DWORD length = GetEnvironmentVariableW(L"EMBERLOOM_STANDIN_LOG", path, 4096);
  FILE* log = length > 0 && length < 4096 ? _wfopen(path, L"ab") : nullptr;
  if (log == nullptr) return;
  std::fputs("share sheet: ", log);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(log, format, arguments);
  va_end(arguments);
  std::fputs("\n", log);
  std::fclose(log);
}

// The text of an HSTRING in UTF-8, line ends written as \r and \n.
std::string Text(HSTRING value) {
  UINT32 length = 0;
  const wchar_t* units = WindowsGetStringRawBuffer(value, &length);
  std::string utf8;
  if (length > 0) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(length), utf8.data(), size, nullptr, nullptr);
  }
  std::string shown;
  for (char c : utf8) {
    if (c == '\r') shown += "\\r";
    else if (c == '\n') shown += "\\n";
    else shown += c;
  }
  return shown;
}

// One object that answers every interface of the fake, each through its own base: the fake lives
// for the whole process, so reference counts are not kept.
template <typename Interface>
struct Inspectable : Interface {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IInspectable)) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, IID** iids) override {
    *count = 0;
    *iids = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HSTRING* name) override {
    *name = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTrustLevel(TrustLevel* level) override {
    *level = BaseTrust;
    return S_OK;
  }
};

struct PropertySet final : Inspectable<abi::IDataPackagePropertySet> {
  HRESULT STDMETHODCALLTYPE get_Title(HSTRING* value) override {
    *value = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Title(HSTRING value) override {
    Log("title \"%s\"", Text(value).c_str());
    return S_OK;
  }
} properties;

struct Package final : Inspectable<abi::IDataPackage> {
  HRESULT STDMETHODCALLTYPE GetView(void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Properties(abi::IDataPackagePropertySet** value) override {
    *value = &properties;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_RequestedOperation(int*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_RequestedOperation(int) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_OperationCompleted(void*, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_OperationCompleted(EventRegistrationToken) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_Destroyed(void*, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_Destroyed(EventRegistrationToken) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(HSTRING, IInspectable*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetDataProvider(HSTRING, void*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetText(HSTRING value) override {
    Log("text \"%s\"", Text(value).c_str());
    return S_OK;
  }
} package;

struct Request final : Inspectable<abi::IDataRequest> {
  HRESULT STDMETHODCALLTYPE get_Data(abi::IDataPackage** value) override {
    *value = &package;
    return S_OK;
  }
} request;

struct EventArgs final : Inspectable<abi::IDataRequestedEventArgs> {
  HRESULT STDMETHODCALLTYPE get_Request(abi::IDataRequest** value) override {
    *value = &request;
    return S_OK;
  }
} eventArgs;

struct Manager final : Inspectable<abi::IDataTransferManager> {
  abi::IDataRequestedHandler* handler = nullptr;
  HWND window = nullptr;

  HRESULT STDMETHODCALLTYPE add_DataRequested(abi::IDataRequestedHandler* added,
                                              EventRegistrationToken* token) override {
    // As the system does: the handler must be the delegate type of this event.
    void* delegate = nullptr;
    if (added == nullptr || FAILED(added->QueryInterface(abi::kIID_DataRequestedHandler, &delegate))) {
      Log("add_DataRequested: not the event's delegate");
      return E_INVALIDARG;
    }
    added->Release();
    void* agile = nullptr;
    const bool isAgile = SUCCEEDED(added->QueryInterface(IID_IAgileObject, &agile));
    if (isAgile) added->Release();
    added->AddRef();
    if (handler != nullptr) handler->Release();
    handler = added;
    token->value = 7;
    Log("add_DataRequested agile=%d", isAgile ? 1 : 0);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE remove_DataRequested(EventRegistrationToken token) override {
    Log("remove_DataRequested %lld", static_cast<long long>(token.value));
    if (handler != nullptr) handler->Release();
    handler = nullptr;
    return S_OK;
  }
} manager;

struct Factory final : Inspectable<IActivationFactory>, IDataTransferManagerInterop {
  // One answer for both bases' IUnknown.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IInspectable) || IsEqualIID(iid, IID_IActivationFactory)) {
      *object = static_cast<IActivationFactory*>(this);
      return S_OK;
    }
    if (IsEqualIID(iid, IID_IDataTransferManagerInterop)) {
      *object = static_cast<IDataTransferManagerInterop*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE ActivateInstance(IInspectable** instance) override {
    *instance = nullptr;
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE GetForWindow(HWND window, REFIID iid, void** result) override {
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    const bool topLevel = window != nullptr && GetAncestor(window, GA_ROOT) == window;
    Log("GetForWindow top-level=%d visible=%d title=\"%ls\"", topLevel ? 1 : 0, IsWindowVisible(window) ? 1 : 0,
        title);
    if (!IsEqualIID(iid, abi::kIID_IDataTransferManager)) {
      *result = nullptr;
      return E_NOINTERFACE;
    }
    manager.window = window;
    *result = static_cast<abi::IDataTransferManager*>(&manager);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ShowShareUIForWindow(HWND window) override {
    if (window != manager.window || manager.handler == nullptr) {
      Log("ShowShareUIForWindow without a handler for the window");
      return E_FAIL;
    }
    Log("ShowShareUIForWindow");
    const HRESULT answered = manager.handler->Invoke(static_cast<abi::IDataTransferManager*>(&manager), &eventArgs);
    Log("data request answered 0x%08lx", static_cast<unsigned long>(answered));
    return S_OK;
  }
} factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI DllGetActivationFactory(HSTRING classId, IActivationFactory** result) {
  Log("activation factory for \"%s\"", Text(classId).c_str());
  if (std::wstring(WindowsGetStringRawBuffer(classId, nullptr)) != abi::kDataTransferManagerClass) {
    *result = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
  }
  *result = &factory;
  return S_OK;
}
