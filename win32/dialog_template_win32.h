// A dialog template in memory, built from one of app/'s control tables, for
// CreateDialogIndirectParamW / DialogBoxIndirectParamW. The controls keep the tables' IDs, places
// and tab order, so this window and the Qt one cannot drift apart.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_layout.h"

namespace tessaro::win32 {

struct DialogStyle {
    DWORD style;
    DWORD exStyle;
};

// A template aligned as the dialog manager wants it (DWORD-aligned items inside a WORD buffer).
class DialogTemplate {
public:
    // `caption` is the dialog's title, `text` gives each control's shown text (translated) from
    // the table's English; the font is "MS Shell Dlg" 8, the shell's dialog font.
    DialogTemplate(const DialogLayout& layout, const std::wstring& caption, DialogStyle style,
                   const std::function<std::wstring(const DialogControl&)>& text);

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Word(WORD w) { words_.push_back(w); }
    void Dword(DWORD d) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(const std::wstring& text);
    void AlignDword() {
        if (words_.size() % 2 != 0) Word(0);
    }

    std::vector<WORD> words_;
};

// The window class and styles a control of the given kind gets.
const wchar_t* ControlClass(ControlKind kind);
DWORD ControlStyle(ControlKind kind);

}  // namespace tessaro::win32
