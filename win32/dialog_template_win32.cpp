#include "dialog_template_win32.h"

#include <commctrl.h>

namespace tessaro::win32 {

const wchar_t* ControlClass(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::PasswordEdit:
        case ControlKind::ColorEdit:
            return L"EDIT";
        case ControlKind::DropList:
            return L"COMBOBOX";
        case ControlKind::CheckBox:
        case ControlKind::PushButton:
        case ControlKind::DefaultButton:
            return L"BUTTON";
        case ControlKind::Link:
            return WC_LINK;
        case ControlKind::Static:
            return L"STATIC";
    }
    return L"STATIC";
}

DWORD ControlStyle(ControlKind kind) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kField = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    switch (kind) {
        case ControlKind::Edit:
            return kField;
        case ControlKind::PasswordEdit:
            return kField | ES_PASSWORD;
        case ControlKind::ColorEdit:
            // The password is shown, selected and copied, never typed into: Copy takes the
            // derived password, so an edit there would only mislead.
            return kField | ES_READONLY;
        case ControlKind::DropList:
            return kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP;
        case ControlKind::CheckBox:
            return kChild | BS_AUTOCHECKBOX | WS_TABSTOP;
        case ControlKind::PushButton:
            return kChild | BS_PUSHBUTTON | WS_TABSTOP;
        case ControlKind::DefaultButton:
            return kChild | BS_DEFPUSHBUTTON | WS_TABSTOP;
        case ControlKind::Link:
            return kChild | WS_TABSTOP;
        case ControlKind::Static:
            return kChild | SS_LEFT | WS_GROUP;
    }
    return kChild;
}

void DialogTemplate::Text(const std::wstring& text) {
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
}

DialogTemplate::DialogTemplate(const DialogLayout& layout, const std::wstring& caption,
                               DialogStyle style,
                               const std::function<std::wstring(const DialogControl&)>& text) {
    // DLGTEMPLATEEX
    Word(1);       // dlgVer
    Word(0xFFFF);  // signature
    Dword(0);      // helpID
    Dword(style.exStyle);
    Dword(style.style | DS_SHELLFONT);
    Word(static_cast<WORD>(layout.controls.size()));
    Word(0);  // x
    Word(0);  // y
    Word(static_cast<WORD>(layout.width));
    Word(static_cast<WORD>(layout.height));
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(caption);
    Word(8);    // point size
    Word(400);  // weight
    Word(0);    // italic, charset
    Text(L"MS Shell Dlg");
    for (const DialogControl& control : layout.controls) {
        AlignDword();
        // DLGITEMTEMPLATEEX
        Dword(0);  // helpID
        Dword(0);  // exStyle
        Dword(ControlStyle(control.kind));
        Word(static_cast<WORD>(control.x));
        Word(static_cast<WORD>(control.y));
        Word(static_cast<WORD>(control.width));
        Word(static_cast<WORD>(control.height));
        Dword(static_cast<DWORD>(control.id));
        Text(ControlClass(control.kind));
        Text(text(control));
        Word(0);  // no creation data
    }
}

}  // namespace tessaro::win32
