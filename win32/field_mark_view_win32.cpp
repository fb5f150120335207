#include "field_mark_view_win32.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

#include "mark_contrast.h"
#include "secure_wipe.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

// Pixels between the marks, and between the last one and the field's frame.
constexpr int kGap = 4;
constexpr int kFrameGap = 3;
constexpr UINT_PTR kSubclassId = 0x7E55;

// A warning is a sign the eye finds at once; a fingerprint and the countdown show their glyphs
// and their label.
struct Piece {
    std::wstring text;
    COLORREF colour;
    bool symbol;  // drawn in the symbol font
};

std::vector<Piece> Pieces(const FieldMark& mark, COLORREF text) {
    std::vector<Piece> pieces;
    if (mark.kind == MarkKind::Warning) {
        const MarkColour amber = ReadableOn({0xB0, 0x60, 0x00}, {0xFF, 0xFF, 0xFF});
        pieces.push_back({L"\u26A0", RGB(amber.red, amber.green, amber.blue), true});
        return pieces;
    }
    for (const MarkGlyph& g : mark.glyphs) {
        const MarkColour c = ReadableOn(g.colour, {0xFF, 0xFF, 0xFF});
        pieces.push_back({WideFromUtf8(g.glyph), RGB(c.red, c.green, c.blue), true});
    }
    if (!mark.label.empty()) pieces.push_back({WideFromUtf8(mark.label), text, false});
    return pieces;
}

int CALLBACK FoundFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// The fingerprints' symbols in a font that has them, at the field's text height: Windows' own
// symbol font, else one a Wine desktop brings.
HFONT GlyphFont(HDC dc, HFONT fieldFont) {
    LOGFONTW font{};
    GetObjectW(fieldFont, sizeof font, &font);
    for (const wchar_t* face : {L"Segoe UI Symbol", L"DejaVu Sans"}) {
        LOGFONTW wanted{};
        wanted.lfCharSet = DEFAULT_CHARSET;
        wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
        bool found = false;
        EnumFontFamiliesExW(dc, &wanted, FoundFont, reinterpret_cast<LPARAM>(&found), 0);
        if (found) {
            wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
            return CreateFontIndirectW(&font);
        }
    }
    return nullptr;
}

int PieceWidth(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

FieldMarkView::FieldMarkView(HWND field) : field_(field) {
    SetWindowSubclass(field_, FieldProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    tooltip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                               GetParent(field_), nullptr, GetModuleHandleW(nullptr), nullptr);
}

FieldMarkView::~FieldMarkView() {
    if (IsWindow(field_)) RemoveWindowSubclass(field_, FieldProc, kSubclassId);
    if (tooltip_ != nullptr) DestroyWindow(tooltip_);
    if (symbolFont_ != nullptr) DeleteObject(symbolFont_);
}

HFONT FieldMarkView::Font() const {
    return reinterpret_cast<HFONT>(SendMessageW(field_, WM_GETFONT, 0, 0));
}

std::wstring FieldMarkView::Description() const {
    std::wstring text;
    for (const FieldMark& mark : shown_) {
        if (!mark.visible) continue;
        if (!text.empty()) text += L"\n";
        text += WideFromUtf8(mark.text);
    }
    return text;
}

void FieldMarkView::Show(const std::vector<FieldMark>& marks) {
    if (marks == shown_) return;  // most keystrokes change no mark
    shown_ = marks;
    const HDC dc = GetDC(field_);
    const HGDIOBJ before = SelectObject(dc, Font());
    if (symbolFont_ == nullptr) symbolFont_ = GlyphFont(dc, Font());
    width_ = Width(dc);
    SelectObject(dc, before);
    ReleaseDC(field_, dc);
    Arrange();
    // What a screen reader says of the field: its label's name, then what the marks say.
    const std::wstring description = Description();
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        services->SetHwndPropStr(field_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_DESCRIPTION, description.c_str());
        services->Release();
    }
    InvalidateRect(field_, nullptr, TRUE);
}

void FieldMarkView::MarkSpaces(bool marked) {
    if (marked == spacesMarked_) return;
    spacesMarked_ = marked;
    InvalidateRect(field_, nullptr, TRUE);
}

// Each space's box is placed where the field itself says the character is, which follows its
// scrolling; the text is read from the field and wiped after.
void FieldMarkView::PaintSpaces(HDC dc) {
    const int length = GetWindowTextLengthW(field_);
    if (length == 0) return;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(field_, text.data(), length + 1)));
    if (text.find(L' ') != std::wstring::npos) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const int space = PieceWidth(dc, L" ");
        const int tick = std::max(2, static_cast<int>(metrics.tmAscent) / 5);
        RECT area{};
        SendMessageW(field_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        const HRGN clip = CreateRectRgnIndirect(&area);
        SelectClipRgn(dc, clip);
        const MarkColour faint = SpaceMarkColour(kResultTextColour, kResultBackground);
        const HPEN pen = CreatePen(PS_SOLID, 1, RGB(faint.red, faint.green, faint.blue));
        const HGDIOBJ previousPen = SelectObject(dc, pen);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != L' ') continue;
            const LRESULT at = SendMessageW(field_, EM_POSFROMCHAR, i, 0);
            if (at == -1) continue;
            const int left = static_cast<short>(LOWORD(at)) + 1;
            const int right = left + space - 2;
            const int baseline = static_cast<short>(HIWORD(at)) + metrics.tmAscent + 1;
            const POINT box[] = {{left, baseline - tick},
                                 {left, baseline},
                                 {right, baseline},
                                 {right, baseline - tick}};
            Polyline(dc, box, 4);
        }
        SelectObject(dc, previousPen);
        DeleteObject(pen);
        SelectClipRgn(dc, nullptr);
        DeleteObject(clip);
    }
    SecureWipe(text);
}

int FieldMarkView::Width(HDC dc) const {
    int width = 0;
    for (const FieldMark& mark : shown_) {
        if (!mark.visible) continue;
        if (width > 0) width += kGap;
        for (const Piece& piece : Pieces(mark, 0)) {
            SelectObject(dc, piece.symbol && symbolFont_ != nullptr ? symbolFont_ : Font());
            width += PieceWidth(dc, piece.text) + 1;
        }
    }
    return width == 0 ? 0 : width + kFrameGap;
}

// The field's text ends before the marks; the tooltip covers them.
void FieldMarkView::Arrange() {
    SendMessageW(field_, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width_));
    RECT client{};
    GetClientRect(field_, &client);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = field_;
    tool.uId = 1;
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (width_ == 0 || tooltip_ == nullptr) return;
    std::wstring text = Description();
    tool.uFlags = TTF_SUBCLASS;
    tool.rect = {client.right - width_, client.top, client.right, client.bottom};
    tool.lpszText = text.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
}

void FieldMarkView::Paint() {
    if (width_ == 0 && !spacesMarked_) return;
    RECT client{};
    GetClientRect(field_, &client);
    const HDC dc = GetDC(field_);
    const HGDIOBJ before = SelectObject(dc, Font());
    if (spacesMarked_) PaintSpaces(dc);
    SetBkMode(dc, TRANSPARENT);
    const MarkColour text = ReadableOn({0x40, 0x40, 0x40}, {0xFF, 0xFF, 0xFF});
    int x = client.right - width_;
    for (const FieldMark& mark : shown_) {
        if (!mark.visible) continue;
        for (const Piece& piece : Pieces(mark, RGB(text.red, text.green, text.blue))) {
            SelectObject(dc, piece.symbol && symbolFont_ != nullptr ? symbolFont_ : Font());
            SetTextColor(dc, piece.colour);
            RECT at{x, client.top, client.right, client.bottom};
            DrawTextW(dc, piece.text.c_str(), static_cast<int>(piece.text.size()), &at,
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
            x += PieceWidth(dc, piece.text) + 1;
        }
        x += kGap;
    }
    SelectObject(dc, before);
    ReleaseDC(field_, dc);
}

LRESULT CALLBACK FieldMarkView::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR data) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    auto* self = reinterpret_cast<FieldMarkView*>(data);
    switch (message) {
        case WM_PAINT:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_SIZE:
            self->Paint();
            break;
        case WM_SETFONT:
            self->Arrange();
            break;
        // The field draws a selection and its scrolling at once, over the space marks.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_KEYDOWN:
        case WM_TIMER:
        case EM_SETSEL:
            if (self->spacesMarked_) self->Paint();
            break;
        case WM_MOUSEMOVE:
            if (self->spacesMarked_ && (wParam & MK_LBUTTON) != 0) self->Paint();
            break;
        default:
            break;
    }
    return result;
}

}  // namespace tessaro::win32
