// Every label, check box and button of every dialog shows its whole text in every language the
// program speaks: measured with the dialog's own font in the control's own width, as Windows lays
// it out.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "dialog_layout.h"
#include "dialog_template_win32.h"
#include "window_texts_win32.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

// Returning TRUE for WM_INITDIALOG lets Windows choose the default focus; FALSE for every other
// message leaves it to the dialog manager's own handling.
INT_PTR CALLBACK Quiet(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// A layout with the context its texts are looked up under; the same string also names the dialog
// in the report.
struct NamedLayout {
    const char* context;
    DialogLayout layout;
};

// The text as drawn: a mnemonic's "&" takes no room.
std::wstring Drawn(std::wstring text) {
    std::wstring out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // The character after an "&" is copied unseen, so "Save && &Close" becomes "Save & Close".
        // An "&" at the very end has nothing to mark and stays.
        if (text[k] == L'&' && k + 1 < text.size()) ++k;
        out.push_back(text[k]);
    }
    return out;
}

// What of `dialog`'s texts does not fit its control, one line each.
std::vector<std::string> Clipped(HWND dialog, const NamedLayout& named) {
    std::vector<std::string> clipped;
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(dialog);
    // A fresh device context holds the system font, whose widths would say nothing about this
    // dialog.
    const HGDIOBJ before = SelectObject(dc, font);
    for (const DialogControl& control : named.layout.controls) {
        if (control.kind != ControlKind::Static && control.kind != ControlKind::CheckBox &&
            control.kind != ControlKind::PushButton && control.kind != ControlKind::DefaultButton) {
            continue;
        }
        if (*control.text == '\0') continue;
        RECT box{0, 0, control.width, control.height};
        // Layout sizes are in dialog units, which depend on the dialog's font, so a real window is
        // needed to turn them into pixels. With the left edge at 0, the right edge is then the
        // width.
        MapDialogRect(dialog, &box);
        const std::wstring text = Drawn(ControlText(named.context, control));
        RECT need{0, 0, 0, 0};
        // DT_CALCRECT draws nothing and only widens `need` to the text. DT_NOPREFIX matters
        // because Drawn() has already taken the mnemonics out: a literal "&" left in the text
        // would otherwise be dropped again.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need,
                  DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        // A check box's square and its gap, a button's edges.
        int room = box.right;
        if (control.kind == ControlKind::CheckBox) room -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
        // Only the two button kinds are left here: a button 100 px wide has room for 94.
        if (control.kind != ControlKind::Static && control.kind != ControlKind::CheckBox) room -= 6;
        // A text exactly as wide as its room still fits.
        if (need.right > room) {
            clipped.push_back(std::string(named.context) + " " + control.name + ": '" +
                              Utf8FromWide(text) + "' needs " + std::to_string(need.right) +
                              " px, has " + std::to_string(room));
        }
    }
    SelectObject(dc, before);
    ReleaseDC(dialog, dc);
    return clipped;
}

TEST(Win32TextFit, NoTextIsClippedInAnyLanguage) {
    const std::vector<NamedLayout> layouts = {{kMainContext, MainDialogLayout()},
                                              {kEncryptContext, EncryptDialogLayout()},
                                              {kMountContext, MountDialogLayout()},
                                              {kAboutContext, AboutDialogLayout()}};
    std::vector<Language> languages = {Language::English()};
    for (std::size_t k = 0; k < TranslatedLanguageCount(); ++k) {
        languages.push_back(TranslatedLanguage(k));
    }
    // English plus eight translations: a change in their number stops the test here until this
    // count follows.
    ASSERT_EQ(languages.size(), 9u);
    std::vector<std::string> clipped;
    for (const Language language : languages) {
        // Must come before the template is built and measured, as ControlText() is not told the
        // language in either place.
        SetCurrentLanguage(language);
        for (const NamedLayout& named : layouts) {
            const char* context = named.context;
            const DialogTemplate dialog(
                named.layout, L"", {WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0},
                [context](const DialogControl& control) { return ControlText(context, control); });
            const HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog.get(),
                                                           nullptr, Quiet, 0);
            ASSERT_NE(window, nullptr);
            for (const std::string& line : Clipped(window, named)) {
                clipped.push_back(std::string(language.IsEnglish() ? "en" : language.Code()) + " " +
                                  line);
            }
            DestroyWindow(window);
        }
    }
    SetCurrentLanguage(Language::English());
    std::string all;
    for (const std::string& line : clipped) all += line + "\n";
    // Misfits are gathered over all languages and dialogs, so one run lists them all.
    EXPECT_TRUE(clipped.empty()) << all;
}

}  // namespace
}  // namespace tessaro::win32
