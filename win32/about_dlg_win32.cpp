#include "about_dlg_win32.h"

#include <commctrl.h>

#include "dialog_layout.h"
#include "dialog_template_win32.h"
#include "window_texts_win32.h"

namespace tessaro::win32 {
namespace {

INT_PTR CALLBACK AboutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                EndDialog(window, LOWORD(wParam));
            return TRUE;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == about_dialog::kIdLink &&
                (header->code == NM_CLICK || header->code == NM_RETURN)) {
                OpenHomePage(window);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

void RunAboutBox(HWND owner) {
    const DialogTemplate dialog(
        AboutDialogLayout(), Text(WindowText::AboutCaption),
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0},
        [](const DialogControl& control) { return ControlText(kAboutContext, control); });
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner, AboutProc, 0);
}

}  // namespace tessaro::win32
