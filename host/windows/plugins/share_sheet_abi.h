// The few interfaces of the Windows share sheet (Windows.ApplicationModel.DataTransfer) that the
// share plug-in calls, declared here because the MinGW headers do not carry them. Each interface
// lists its methods in the system's order up to the last one the plug-in uses; the slots before
// it that the plug-in never calls take opaque arguments, since only their place in the table
// matters. IInspectable, HSTRING and EventRegistrationToken come from the system headers, and
// IDataTransferManagerInterop (GetForWindow, ShowShareUIForWindow) from <shobjidl.h>.
#pragma once

#include <windows.h>

#include <eventtoken.h>
#include <hstring.h>
#include <inspectable.h>

namespace emberloom::plugins::share_abi {

// The runtime class whose activation factory also answers IDataTransferManagerInterop.
inline constexpr wchar_t kDataTransferManagerClass[] = L"Windows.ApplicationModel.DataTransfer.DataTransferManager";

// {A5CAEE9B-8708-49D1-8D36-67D25A8DA00C}
inline constexpr GUID kIID_IDataTransferManager = {
    0xa5caee9b, 0x8708, 0x49d1, {0x8d, 0x36, 0x67, 0xd2, 0x5a, 0x8d, 0xa0, 0x0c}};
// TypedEventHandler<DataTransferManager, DataRequestedEventArgs>: the identifier the Windows
// Runtime derives from the generic delegate {9DE1C534-6AE1-11E0-84E1-18A905BCC53F} and its two
// type arguments (a name-based UUID over the signature).
// {EC6F9CC8-46D0-5E0E-B4D2-7D7773AE37A0}
inline constexpr GUID kIID_DataRequestedHandler = {
    0xec6f9cc8, 0x46d0, 0x5e0e, {0xb4, 0xd2, 0x7d, 0x77, 0x73, 0xae, 0x37, 0xa0}};
// {CB8BA807-6AC5-43C9-8AC5-9BA232163182}
inline constexpr GUID kIID_IDataRequestedEventArgs = {
    0xcb8ba807, 0x6ac5, 0x43c9, {0x8a, 0xc5, 0x9b, 0xa2, 0x32, 0x16, 0x31, 0x82}};
// {4341AE3B-FC12-4E53-8C02-AC714C415A27}
inline constexpr GUID kIID_IDataRequest = {
    0x4341ae3b, 0xfc12, 0x4e53, {0x8c, 0x02, 0xac, 0x71, 0x4c, 0x41, 0x5a, 0x27}};
// {61EBF5C7-EFEA-4346-9554-981D7E198FFE}
inline constexpr GUID kIID_IDataPackage = {
    0x61ebf5c7, 0xefea, 0x4346, {0x95, 0x54, 0x98, 0x1d, 0x7e, 0x19, 0x8f, 0xfe}};
// {CD1C93EB-4C4C-443A-A8D3-F5C241E91689}
inline constexpr GUID kIID_IDataPackagePropertySet = {
    0xcd1c93eb, 0x4c4c, 0x443a, {0xa8, 0xd3, 0xf5, 0xc2, 0x41, 0xe9, 0x16, 0x89}};

struct IDataPackagePropertySet : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Title(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Title(HSTRING value) = 0;
};

struct IDataPackage : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetView(void** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Properties(IDataPackagePropertySet** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RequestedOperation(int* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RequestedOperation(int value) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_OperationCompleted(void* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_OperationCompleted(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_Destroyed(void* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_Destroyed(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetData(HSTRING format, IInspectable* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDataProvider(HSTRING format, void* provider) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetText(HSTRING value) = 0;
};

struct IDataRequest : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Data(IDataPackage** value) = 0;
};

struct IDataRequestedEventArgs : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Request(IDataRequest** value) = 0;
};

// A delegate: IUnknown and one method.
struct IDataRequestedHandler : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke(IInspectable* sender, IDataRequestedEventArgs* args) = 0;
};

struct IDataTransferManager : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE add_DataRequested(IDataRequestedHandler* handler,
                                                      EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_DataRequested(EventRegistrationToken token) = 0;
};

}  // namespace emberloom::plugins::share_abi
