// The emberloom program for Windows: sets up the console and COM, opens the main window with
// the engine's view of the application module, and runs the message loop until it closes.
#include <windows.h>

#include <objbase.h>

#include "engine_project.h"
#include "host_window.h"
#include "utils.h"

int APIENTRY wWinMain(_In_ HINSTANCE, _In_opt_ HINSTANCE, _In_ wchar_t*, _In_ int) {
  using namespace emberloom::host;

  AttachOrCreateConsole();

  // The engine and the plug-ins (dialogs, the share sheet) use COM on this thread.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  EngineProject project(GetProgramFolder() + "\\data", GetCommandLineArguments());

  HostWindow window(project);
  if (!window.Create(L"Emberloom", Point{10, 10}, Size{1280, 720})) return EXIT_FAILURE;
  window.SetQuitOnClose(true);

  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }

  ::CoUninitialize();
  return EXIT_SUCCESS;
}
