#include "file_wait_box_win32.h"

#include <array>

#include "dialog_template_win32.h"
#include "utf8_path.h"
#include "window_texts_win32.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

constexpr int kIdText = 100;

// The box: its sentence and Cancel, in dialog units.
constexpr std::array<DialogControl, 2> kBoxControls = {{
    {kIdText, ControlKind::Static, "", 10, 10, 220, 24, "labelWaiting"},
    {IDCANCEL, ControlKind::DefaultButton, "", 180, 40, 50, 14, "buttonCancel"},
}};

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_NCLBUTTONDOWN;
}

}  // namespace

void FileWaitBox::ProcessEvents(bool userInput) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // Before the box is up, keys and clicks wait for the work to end; with the box up, they
        // go to the box only (the window behind it is disabled).
        if (IsInput(msg.message) && (!userInput || box_ == nullptr)) continue;
        if (box_ != nullptr && IsDialogMessageW(box_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

INT_PTR CALLBACK FileWaitBox::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        auto* self = reinterpret_cast<FileWaitBox*>(GetWindowLongPtrW(window, DWLP_USER));
        if (self != nullptr) self->cancelled_ = true;
        return TRUE;
    }
    return FALSE;
}

void FileWaitBox::ShowWaitBox(const std::filesystem::path& file) {
    const DialogLayout layout{240, 62, kBoxControls, {}};
    const std::wstring waiting = WideFromUtf8(WaitingForFileText(Utf8FromPath(file)));
    const DialogTemplate dialog(layout, Text(WindowText::MainCaption),
                                {WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER | WS_VISIBLE, 0},
                                [&waiting](const DialogControl& control) {
                                    return control.id == kIdText ? waiting
                                                                 : Text(WindowText::Cancel);
                                });
    box_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner_, Proc,
                                      reinterpret_cast<LPARAM>(this));
    // The window behind takes no keys or clicks while the box is up, as behind a modal box.
    if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void FileWaitBox::CloseWaitBox() {
    if (box_ == nullptr) return;
    if (owner_ != nullptr) EnableWindow(owner_, TRUE);
    DestroyWindow(box_);
    box_ = nullptr;
    if (owner_ != nullptr) SetForegroundWindow(owner_);
}

}  // namespace tessaro::win32
