// The marks at the trailing end of an edit field on Windows (fingerprints, warnings, the seconds
// until the clipboard is cleared): drawn by the field itself after its text, in a margin kept
// free for them, with a tooltip and the same words for screen readers (the field's accessible
// description). In the result field, each space of a shown password carries a faint open box
// under it (drawn, never part of the text), since a space at either end is otherwise invisible.
#pragma once

#include <windows.h>

#include <vector>

#include "field_mark.h"

namespace tessaro::win32 {

class FieldMarkView {
public:
    explicit FieldMarkView(HWND field);
    ~FieldMarkView();
    FieldMarkView(const FieldMarkView&) = delete;
    FieldMarkView& operator=(const FieldMarkView&) = delete;

    void Show(const std::vector<FieldMark>& marks);
    // Whether the field's text is a password, whose spaces are marked (the result field's colours).
    void MarkSpaces(bool marked);
    // The marks shown now, and their text as a tooltip and a screen reader give it.
    const std::vector<FieldMark>& Shown() const { return shown_; }
    std::wstring Description() const;

private:
    static LRESULT CALLBACK FieldProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void Paint();
    void PaintSpaces(HDC dc);
    int Width(HDC dc) const;
    void Arrange();
    HFONT Font() const;

    HWND field_;
    HWND tooltip_ = nullptr;
    HFONT symbolFont_ = nullptr;
    std::vector<FieldMark> shown_;
    int width_ = 0;  // pixels the marks take at the field's trailing end
    bool spacesMarked_ = false;
};

}  // namespace tessaro::win32
