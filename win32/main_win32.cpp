// tessaro.exe: the window, and nothing but the window.
// clang-format off
#include <windows.h>  // first: the other Windows headers need its types
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>
// clang-format on

#include <string>

#include "process_guard.h"
#include "quillon_dlg_win32.h"
#include "window_texts_win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    tessaro::HardenProcess();
    // COM for the pickers and for what the marks tell screen readers.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    tessaro::win32::ChooseLanguage();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_LINK_CLASS};
    InitCommonControlsEx(&controls);
    // Windows may start the program again after a crash, a hang or an update (never with a
    // keyfile: nothing is remembered); the switch it passes then is never read.
    RegisterApplicationRestart(L"/restart", 0);
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring keyfile = argv != nullptr && argc > 1 ? argv[1] : L"";
    if (argv != nullptr) LocalFree(argv);
    tessaro::win32::CQuillonDlg dialog(std::move(keyfile));
    return dialog.DoModal(instance);
}
