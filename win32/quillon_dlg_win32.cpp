/*
 * Runs the main window: its fields go in, the derived password comes out. Create builds the
 * dialog, DialogProc ties the window to its object, and Handle shares out the messages after
 * PreTranslateMessage has filtered keys and mouse. The members hold the form's state; Pull copies
 * the fields into them and Push writes them back. A change goes through OnInputChanged, which
 * derives or prompts, pushes and refreshes the marks. A new pool, loaded or mounted, must first
 * have its marks assessed and the fields pushed, then joins the same path through DeriveOrPrompt.
 */
#include "quillon_dlg_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <string_view>

#include "about_dlg_win32.h"
#include "derivation.h"
#include "dialog_layout.h"
#include "dialog_template_win32.h"
#include "dlg_keyfile_win32.h"
#include "engine_messages.h"
#include "field_mark_view_win32.h"
#include "field_text_win32.h"
#include "file_pickers_win32.h"
#include "file_result.h"
#include "form_marks.h"
#include "input_limits.h"
#include "keyfile.h"
#include "keyfile_workflow.h"
#include "main_form.h"
#include "mark_contrast.h"
#include "master_password.h"
#include "paste_rule.h"
#include "utf8_path.h"
#include "win32_steps.h"
#include "window_texts_win32.h"
#include "windows_clipboard.h"
#include "windows_text.h"

namespace tessaro::win32 {
namespace {

using namespace main_dialog;

// The low four bits must be zero, since Windows uses them itself in WM_SYSCOMMAND and Handle masks
// them off: 0x0012 & 0xFFF0 is 0x0010. It also has to stay below 0xF000, where the system's own
// menu commands begin.
constexpr UINT kIdmAboutBox = 0x0010;
constexpr UINT_PTR kClipboardTimer = 1;
// Four ticks a second, so that the seconds shown in the clipboard mark change close to when they
// really pass.
constexpr UINT kClipboardTickMilliseconds = 250;

// char16_t and wchar_t are both 16 bits wide on Windows, so the text is reread in place without
// conversion. The mask also serves as a marker: PreTranslateMessage compares the keyfile field
// with it so as not to load it as a path.
const std::wstring kMask(reinterpret_cast<const wchar_t*>(kHiddenMask.data()), kHiddenMask.size());

COLORREF Rgb(MarkColour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

std::wstring_view Wide(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// A secret's text as a field takes it, ending in a zero unit.
const wchar_t* FieldZ(const SecretU16String& text) {
    // The pointer leads into the string's own buffer, so it holds only until `text` is changed or
    // destroyed. Push uses it within a single call.
    return reinterpret_cast<const wchar_t*>(text.str().c_str());
}

// Check boxes and group boxes have the class "Button" too, so the style's type bits decide. A
// class name longer than 15 characters is cut short here and still can't equal "Button".
bool IsPushButton(HWND window) {
    std::array<wchar_t, 16> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    if (lstrcmpiW(name.data(), L"Button") != 0) return false;
    const auto type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

}  // namespace

CQuillonDlg::CQuillonDlg(std::wstring commandLineKeyfile)
    : m_commandLineKeyfile(std::move(commandLineKeyfile)),
      m_strSiteName(kStartSiteName),
      m_strResultText(Text(WindowText::ResultStart)),
      m_strKeyfileText(Text(WindowText::KeyfileStart)) {}

// The brush outlives the window, because Handle hands it to Windows whenever the result field is
// painted. OnDestroy therefore leaves it alone and it is freed here.
CQuillonDlg::~CQuillonDlg() {
    if (m_brResult != nullptr) DeleteObject(m_brResult);
}

// The icon and the brush come first because WM_INITDIALOG, and with it the whole of OnInitDialog,
// runs inside CreateDialogIndirectParamW. A keyfile from the command line is thus already loaded
// or refused when this returns. m_hWnd is set by DialogProc during that call, so it stays null
// when the window never gets that far.
HWND CQuillonDlg::Create(HINSTANCE instance) {
    const DialogTemplate dialog(
        MainDialogLayout(), Text(WindowText::MainCaption),
        {WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
         WS_EX_APPWINDOW | WS_EX_ACCEPTFILES},
        [](const DialogControl& control) { return ControlText(kMainContext, control); });
    m_hIcon = LoadIconW(instance, MAKEINTRESOURCEW(128));
    if (m_brResult == nullptr) m_brResult = CreateSolidBrush(Rgb(kResultBackground));
    CreateDialogIndirectParamW(instance, dialog.get(), nullptr, DialogProc,
                               reinterpret_cast<LPARAM>(this));
    return m_hWnd;
}

int CQuillonDlg::DoModal(HINSTANCE instance) {
    if (Create(instance) == nullptr) return 0;
    MSG msg;
    // OnDestroy clears m_hWnd, which ends the loop even before WM_QUIT is fetched. The comparison
    // with 0 also ends it on GetMessageW's error value, -1.
    while (m_hWnd != nullptr && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PreTranslateMessage(msg)) continue;
        // The owned dialogs (Encrypt, Mount, About) run their own loops.
        if (m_hWnd != nullptr && IsDialogMessageW(m_hWnd, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

INT_PTR CALLBACK CQuillonDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CQuillonDlg*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        self->m_hWnd = window;
    }
    // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG. The stored pointer is
    // still null then, and they get the default handling.
    auto* self = reinterpret_cast<CQuillonDlg*>(GetWindowLongPtrW(window, DWLP_USER));
    return self == nullptr ? FALSE : self->Handle(message, wParam, lParam);
}

bool CQuillonDlg::PreTranslateMessage(MSG& msg) {
    // Only this window and its children fall under the key rules; messages for other windows on
    // the thread pass untouched.
    if (msg.hwnd != m_hWnd && !IsChild(m_hWnd, msg.hwnd)) return false;
    // Selects the whole text of the focused edit field if the rules agree. Ctrl+A asks with
    // `forced` set, a mouse release without it; the rules also learn whether this is the field
    // last selected this way, which is what m_rememberedEdit keeps.
    const auto selectAll = [this](bool forced) {
        const HWND focus = GetFocus();
        if (focus == nullptr) return;
        std::array<wchar_t, 16> name{};
        GetClassNameW(focus, name.data(), static_cast<int>(name.size()));
        if (lstrcmpiW(name.data(), L"Edit") != 0) return;
        if (!DialogKeyRules::SelectsWholeText(forced, focus == m_rememberedEdit)) return;
        SendMessageW(focus, EM_SETSEL, 0, -1);
        SendMessageW(focus, EM_SCROLLCARET, 0, 0);
        m_rememberedEdit = focus;
    };
    switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
            const DialogKey key = msg.wParam == VK_RETURN       ? DialogKey::Enter
                                  : msg.wParam == VK_ESCAPE     ? DialogKey::Escape
                                  : (msg.wParam == 'A' && ctrl) ? DialogKey::SelectAll
                                                                : DialogKey::Other;
            // The copy key works from every field and button: Ctrl+Shift+C, and Ctrl+C in the
            // result field, which may show the mask instead of the password.
            const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
            // This test and the two for Enter stand before m_keyRules.KeyDown, so the rules see
            // only the keys that none of them took.
            if (msg.wParam == 'C' && ctrl && (shift || msg.hwnd == GetDlgItem(m_hWnd, kIdResult))) {
                OnBnClickedCopy();
                return true;
            }
            // Enter on a focused push button presses it, as Space does.
            if (key == DialogKey::Enter && IsPushButton(msg.hwnd)) {
                SendMessageW(msg.hwnd, BM_CLICK, 0, 0);
                return true;
            }
            // Enter in the keyfile field loads the path typed or pasted there.
            if (key == DialogKey::Enter && msg.hwnd == GetDlgItem(m_hWnd, kIdKeyfile)) {
                const std::wstring typed = FieldText(kIdKeyfile);
                // The mask is not a path, and the path already in m_strKeyfilePath needs no second
                // load. Enter is swallowed in these cases too, so that IsDialogMessageW doesn't
                // pass it to a default button.
                if (!typed.empty() && typed != kMask && typed != m_strKeyfilePath) {
                    ChooseKeyfile(typed);
                }
                return true;
            }
            if (m_keyRules.KeyDown(key)) return true;
            if (key == DialogKey::SelectAll) {
                selectAll(true);
                return true;
            }
            return false;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            const DialogKey key = msg.wParam == VK_RETURN   ? DialogKey::Enter
                                  : msg.wParam == VK_ESCAPE ? DialogKey::Escape
                                                            : DialogKey::Other;
            // Releases are reported to the rules but passed on, because Holding, asked for each
            // character message, depends on what is still down.
            m_keyRules.KeyUp(key, false);
            return false;
        }
        case WM_CHAR:
        case WM_SYSCHAR:
            // The characters of swallowed keys, and mnemonics pressed while Enter or Escape is
            // held, go nowhere.
            return m_keyRules.Holding() || msg.wParam == L'\r' || msg.wParam == 0x1B;
        case WM_LBUTTONUP:
            selectAll(false);
            return false;
        default:
            return false;
    }
}

INT_PTR CQuillonDlg::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return FALSE;  // the focus is set by OnInitDialog
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_SYSCOMMAND:
            // Only the About item is taken here. FALSE for the others leaves moving, minimizing
            // and closing to Windows.
            if ((wParam & 0xFFF0) == kIdmAboutBox) {
                OnSysCommand(wParam, lParam);
                return TRUE;
            }
            return FALSE;
        case WM_DROPFILES:
            OnDropFiles(reinterpret_cast<HDROP>(wParam));
            return TRUE;
        case WM_CTLCOLOREDIT:
        // A read-only or disabled edit field asks for its colours with WM_CTLCOLORSTATIC, an
        // editable one with WM_CTLCOLOREDIT, so the result field is looked for under both.
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(lParam) == GetDlgItem(m_hWnd, kIdResult)) {
                const auto dc = reinterpret_cast<HDC>(wParam);
                SetBkColor(dc, Rgb(kResultBackground));
                SetTextColor(dc, Rgb(kResultTextColour));
                // For the colour messages the brush itself is the dialog procedure's return value,
                // not TRUE.
                return reinterpret_cast<INT_PTR>(m_brResult);
            }
            return FALSE;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == kIdLink &&
                (header->code == NM_CLICK || header->code == NM_RETURN)) {
                OpenHomePage(m_hWnd);
                return TRUE;
            }
            return FALSE;
        }
        case WM_TIMER:
            if (wParam == kClipboardTimer) OnTimer();
            return TRUE;
        case WM_ACTIVATE:
            // When another window takes the keyboard, the release of a key still held goes there
            // and never arrives here, so the rules have to be told.
            m_keyRules.KeyboardMoved();
            return FALSE;
        case WM_CLOSE:
            // The dialog is modeless, made by CreateDialogIndirectParamW, so it ends with
            // DestroyWindow and not with EndDialog.
            DestroyWindow(m_hWnd);
            return TRUE;
        case WM_DESTROY:
            OnDestroy();
            return TRUE;
        default:
            return FALSE;
    }
}

void CQuillonDlg::OnInitDialog() {
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    if (const HMENU menu = GetSystemMenu(m_hWnd, FALSE); menu != nullptr) {
        const std::wstring about = Text(WindowText::AboutMenuItem);
        if (!about.empty()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(menu, MF_STRING, kIdmAboutBox, about.c_str());
        }
    }
    const HWND length = GetDlgItem(m_hWnd, kIdLength);
    // Filled from the shortest length up, so that list index i stands for kMinPasswordLength + i.
    // Pull, Push and OnInputChanged convert with that sum; another order or a gap in the list
    // would make them set the wrong length.
    for (int n = kMinPasswordLength; n <= kMaxPasswordLength; ++n) {
        SendMessageW(length, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(n).c_str()));
    }
    for (const int id : {kIdSiteName, kIdUsername, kIdMasterPassword, kIdResult}) {
        // The limit holds for what the user types or pastes into the field; text set by the
        // program, as in Push, is not cut by it.
        SendDlgItemMessageW(m_hWnd, id, EM_SETLIMITTEXT, kMaxTextLength, 0);
    }
    SendDlgItemMessageW(m_hWnd, kIdKeyfile, EM_SETLIMITTEXT, kMaxPathLength, 0);
    const auto view = [this](int id) {
        return std::make_unique<FieldMarkView>(GetDlgItem(m_hWnd, id));
    };
    m_marksKeyfile = view(kIdKeyfile);
    m_marksSiteName = view(kIdSiteName);
    m_marksUsername = view(kIdUsername);
    m_marksMasterPassword = view(kIdMasterPassword);
    m_marksResult = view(kIdResult);
    // What the code page changes in the texts, in plain view under the fields (the marks say it
    // only in their tooltips); hidden while nothing is changed.
    RECT under{35, 139, 35 + 412, 139 + 16};
    // The rectangle is in dialog units, with its right and bottom edges at 447 and 155. Mapping
    // turns it into pixels for the dialog's font, so the line keeps its place under the fields at
    // other font sizes.
    MapDialogRect(m_hWnd, &under);
    m_textWarning = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, under.left,
                                    under.top, under.right - under.left, under.bottom - under.top,
                                    m_hWnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    // A control made with CreateWindowExW starts with the system font, not the dialog's, so it is
    // given the dialog's font by hand.
    SendMessageW(m_textWarning, WM_SETFONT, SendMessageW(m_hWnd, WM_GETFONT, 0, 0), FALSE);
    m_clipboard = std::make_unique<WindowsClipboard>(m_hWnd);
    m_clipboardExpiry = std::make_unique<ClipboardExpiryPolicy>(*m_clipboard);
    // The start values must be in the fields before ChooseKeyfile runs, since it begins with Pull
    // and would otherwise read empty fields over them. The mark views must exist by then as well,
    // because a successful load ends in ShowMarks.
    Push();
    SetFocus(GetDlgItem(m_hWnd, kIdSiteName));
    if (!m_commandLineKeyfile.empty()) ChooseKeyfile(m_commandLineKeyfile);
}

void CQuillonDlg::OnCommand(int id, int code) {
    // SetWindowTextW sends EN_CHANGE before it returns. Without this test, Push would re-enter
    // OnInputChanged after its first field and pull a half-written form back into the members.
    if (m_pushing) return;
    switch (id) {
        case kIdSiteName:
            if (code == EN_CHANGE) OnInputChanged(FormInput::SiteName);
            break;
        case kIdUsername:
            if (code == EN_CHANGE) OnInputChanged(FormInput::Username);
            break;
        case kIdMasterPassword:
            if (code == EN_CHANGE) OnInputChanged(FormInput::MasterPassword);
            break;
        case kIdLength:
            if (code == CBN_SELCHANGE) OnInputChanged(FormInput::Length);
            break;
        case kIdSymbols:
            if (code == BN_CLICKED) OnInputChanged(FormInput::Symbols);
            break;
        case kIdHide:
            if (code == BN_CLICKED) OnBnClickedHide();
            break;
        case kIdBrowse:
            if (code == BN_CLICKED) OnBnClickedBrowse();
            break;
        case kIdCopy:
            if (code == BN_CLICKED) OnBnClickedCopy();
            break;
        case kIdPasteSite:
            if (code == BN_CLICKED) PasteInto(m_strSiteName);
            break;
        case kIdPasteUsername:
            if (code == BN_CLICKED) PasteInto(m_strUsername);
            break;
        case kIdEmptyClipboard:
            if (code == BN_CLICKED) OnBnClickedEmptyClipboard();
            break;
        case kIdEncrypt:
            if (code == BN_CLICKED) OnBnClickedEncrypt();
            break;
        case kIdMount:
            if (code == BN_CLICKED) OnBnClickedMount();
            break;
        case kIdExit:
        case IDCANCEL:
            // Exit ends the window; Escape never gets here (the key rules drop it).
            if (id == kIdExit) DestroyWindow(m_hWnd);
            break;
        default:
            break;
    }
}

void CQuillonDlg::OnSysCommand(WPARAM, LPARAM) {
    RunAboutBox(m_hWnd);
}

void CQuillonDlg::OnDropFiles(HDROP drop) {
    // Only a single file is taken; several at once say nothing about which one is meant.
    if (const auto path = SingleDroppedFile(drop)) ChooseKeyfile(*path);
    // The drop handle is released only after the path has been copied out of it, and also when no
    // path was taken.
    DragFinish(drop);
}

void CQuillonDlg::OnTimer() {
    m_clipboardExpiry->Tick(ClipboardExpiryPolicy::Clock::now());
    // The timer runs only while a copied password is being watched: OnBnClickedCopy starts it and
    // it stops itself here. The mark is drawn after the tick, so it shows the new state on the
    // last tick too.
    if (!m_clipboardExpiry->Watching()) KillTimer(m_hWnd, kClipboardTimer);
    m_marksResult->Show({ClipboardMark(m_clipboardExpiry->SecondsLeft())});
}

void CQuillonDlg::OnDestroy() {
    // WM_DESTROY reaches the dialog before its children are destroyed, so the mark views go while
    // their fields still exist.
    m_marksKeyfile.reset();
    m_marksSiteName.reset();
    m_marksUsername.reset();
    m_marksMasterPassword.reset();
    m_marksResult.reset();
    KillTimer(m_hWnd, kClipboardTimer);
    // A copied password must not outlast the window, as no timer is left to expire it. This comes
    // before m_hWnd is cleared, the window the clipboard object was made with.
    if (m_clipboardExpiry) m_clipboardExpiry->ClearIfOurs();
    m_hWnd = nullptr;
    PostQuitMessage(0);
}

std::wstring CQuillonDlg::FieldText(int id) const {
    return ReadField(GetDlgItem(m_hWnd, id));
}

void CQuillonDlg::SetFieldText(int id, const wchar_t* text) {
    // A field that already shows the text is left alone, so that the caret and the selection of
    // the field being typed into stay where they are.
    const HWND field = GetDlgItem(m_hWnd, id);
    // The shown text may be a password, so it is read into a secret string and not a plain one.
    SecretU16String shown;
    ReadSecretField(field, shown);
    if (std::wstring_view(Wide(shown.view())) != std::wstring_view(text)) {
        SetWindowTextW(field, text);
    }
}

// The counterpart of Push: after it the members match the fields. The keyfile text is read too, so
// that a path half typed there survives the next Push; m_strKeyfilePath, the file behind the pool,
// is not touched.
bool CQuillonDlg::Pull() {
    ReadSecretField(GetDlgItem(m_hWnd, kIdSiteName), m_strSiteName);
    ReadSecretField(GetDlgItem(m_hWnd, kIdMasterPassword), m_strMasterPassword);
    m_strKeyfileText = FieldText(kIdKeyfile);
    m_bSymbols = IsDlgButtonChecked(m_hWnd, kIdSymbols) == BST_CHECKED ? 1 : 0;
    const LRESULT selected = SendDlgItemMessageW(m_hWnd, kIdLength, CB_GETCURSEL, 0, 0);
    // With nothing selected the index is CB_ERR, which is -1 and would give kMinPasswordLength -
    // 1, so the old length is kept.
    if (selected != CB_ERR) m_length = kMinPasswordLength + static_cast<int>(selected);
    m_bHide = IsDlgButtonChecked(m_hWnd, kIdHide) == BST_CHECKED ? 1 : 0;
    ReadSecretField(GetDlgItem(m_hWnd, kIdUsername), m_strUsername);
    return true;
}

// Writes every member to its field, with m_pushing set so that OnCommand ignores the notifications
// this causes. Changes made by ShowResult or to m_strKeyfileText become visible only here.
void CQuillonDlg::Push() {
    m_pushing = true;
    SetFieldText(kIdSiteName, FieldZ(m_strSiteName));
    SetFieldText(kIdMasterPassword, FieldZ(m_strMasterPassword));
    SetFieldText(kIdKeyfile, m_strKeyfileText.c_str());
    CheckDlgButton(m_hWnd, kIdSymbols, m_bSymbols ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageW(m_hWnd, kIdLength, CB_SETCURSEL, m_length - kMinPasswordLength, 0);
    CheckDlgButton(m_hWnd, kIdHide, m_bHide ? BST_CHECKED : BST_UNCHECKED);
    SetFieldText(kIdUsername, FieldZ(m_strUsername));
    SetFieldText(kIdResult, m_strResultText.c_str());
    m_pushing = false;
}

// The field always names what the pool holds (m_strKeyfilePath is that file, or empty): a
// refused file puts the loaded one back.
void CQuillonDlg::ChooseKeyfile(const std::wstring& path) {
    if (!Pull()) return;
    // Remembered before the path is overwritten. If A is loaded and B is refused, m_strKeyfilePath
    // goes from A to B and back to A; with no pool ready it goes back to empty and the field to
    // its start text, or to the mask while Hide is on.
    const std::wstring loaded = m_pool.ready ? m_strKeyfilePath : std::wstring();
    m_strKeyfilePath = path;
    m_strKeyfileText = m_bHide ? kMask : path;
    Push();
    if (LoadKeyfile()) return;
    m_strKeyfilePath = loaded;
    m_strKeyfileText = m_bHide                    ? kMask
                       : m_strKeyfilePath.empty() ? Text(WindowText::KeyfileStart)
                                                  : m_strKeyfilePath;
    Push();
}

// The wait cursor is the steps' own, over the file work only, never over a question box.
bool CQuillonDlg::LoadKeyfile() {
    std::vector<KeyfileWarning> warnings;
    WindowLoadSteps steps(m_hWnd, warnings);
    const KeyfileResult loaded = LoadWithWarnings(steps, PathFromWide(m_strKeyfilePath), m_pool);
    if (loaded != KeyfileStatus::Loaded) return false;
    // The marks are worked out before DeriveOrPrompt, whose ShowMarks would otherwise show those
    // of the previous pool.
    AssessPool(warnings);
    DeriveOrPrompt();
    return true;
}

void CQuillonDlg::GeneratePassword() {
    // `input` holds views into the members, not copies, so the three texts must stay unchanged
    // until the derivation is done.
    const DerivationInput input{m_strSiteName.view(), m_strMasterPassword.view(),
                                m_strUsername.view(), m_length, m_bSymbols != 0};
    // A master password the code page changes is refused (said under the fields): it would
    // hash like a simpler one.
    if (CheckMasterPassword(m_strMasterPassword.view()) != MasterPasswordStatus::Accepted) {
        // The password of the earlier inputs is dropped together with its display, so that Copy
        // and the Hide box can't go on using it.
        m_strPassword.Wipe();
        ShowResult({});
        return;
    }
    // The namespace is needed: inside the class the plain name means this method, which takes no
    // arguments.
    std::optional<std::string> password = tessaro::GeneratePassword(m_pool, input);
    if (!password) return;  // nothing typed at all: keep what is shown
    // Every character of a pool is 7-bit ASCII.
    m_strPassword = SecretU16String(std::u16string_view());
    for (const char c : *password) m_strPassword.str().push_back(static_cast<char16_t>(c));
    SecureWipe(*password);
    // Hide changes only what is shown. m_strPassword keeps the password, so Copy works while the
    // mask is up and clearing Hide needs no new derivation.
    if (m_bHide) {
        ShowResult(kMask);
    } else {
        ShowResult(Wide(m_strPassword.view()), true);
    }
}

// What a change of `input` leads to (ReactionTo).
void CQuillonDlg::OnInputChanged(FormInput input) {
    const FormReaction reaction = ReactionTo(input, m_pool.ready);
    if (reaction.pull && !Pull()) return;
    // The length is read here as well, because the reaction to a change may leave out Pull.
    if (input == FormInput::Length) {
        const LRESULT selected = SendDlgItemMessageW(m_hWnd, kIdLength, CB_GETCURSEL, 0, 0);
        if (selected != CB_ERR) m_length = kMinPasswordLength + static_cast<int>(selected);
    }
    if (reaction.action == FormAction::Derive) {
        GeneratePassword();
    } else {
        ShowResult(Text(WindowText::PoolPrompt));
    }
    Push();
    if (reaction.marks) ShowMarks();
}

// Takes the path of a changed site name, with the pool's present state deciding between a password
// and the prompt. That path can pull, so callers push their new keyfile text first, or the field's
// old text would replace it.
void CQuillonDlg::DeriveOrPrompt() {
    OnInputChanged(FormInput::SiteName);
}

void CQuillonDlg::ShowMarks() {
    const FormMarks marks =
        MarksOfForm({m_pool, m_keyfileWarning, m_keyfileFingerprint, m_strMasterPassword.view(),
                     m_strSiteName.view(), m_strUsername.view(), m_bHide != 0});
    m_marksKeyfile->Show(marks.keyfile);
    m_marksMasterPassword->Show(marks.masterPassword);
    m_marksSiteName->Show(marks.siteName);
    m_marksUsername->Show(marks.username);
    ShowTextWarnings();
}

void CQuillonDlg::ShowTextWarnings() {
    std::string text;
    // The lines are joined with a newline between them and none at the end: "a" and "b" become
    // "a\nb". No lines at all leave the text empty, which hides the control.
    for (const std::string& line : TextWarningsOfForm(m_strMasterPassword.view(),
                                                      m_strSiteName.view(), m_strUsername.view())) {
        if (!text.empty()) text += "\n";
        text += line;
    }
    SetWindowTextW(m_textWarning, WideFromUtf8(text).c_str());
    // SW_SHOWNA shows the line without activating it, so the user can go on typing.
    ShowWindow(m_textWarning, text.empty() ? SW_HIDE : SW_SHOWNA);
}

void CQuillonDlg::AssessPool(const std::vector<KeyfileWarning>& warnings) {
    m_keyfileFingerprint = KeyfileFingerprintMark(m_pool);
    m_keyfileWarning = KeyfileWarningMark(warnings);
}

void CQuillonDlg::ShowResult(std::wstring_view text, bool password) {
    // The old text may be the password, and assigning over it could leave its tail in the buffer
    // or free it unwiped. Since the wipe comes first, `text` must never be a view of
    // m_strResultText itself.
    SecureWipe(m_strResultText);
    m_strResultText.assign(text);
    if (m_marksResult) m_marksResult->MarkSpaces(password);
}

void CQuillonDlg::OnBnClickedBrowse() {
    if (const auto path = PickFileToOpen(m_hWnd)) ChooseKeyfile(*path);
}

void CQuillonDlg::OnBnClickedEncrypt() {
    if (!m_pDlgEncrypt) m_pDlgEncrypt = std::make_unique<CDlgEncrypt>();
    // Passes the real path and not the field's text, which may be the mask or a path only half
    // typed.
    m_pDlgEncrypt->Run(m_hWnd, m_strKeyfilePath);
}

void CQuillonDlg::OnBnClickedMount() {
    if (!m_pDlgMount) {
        m_pDlgMount = std::make_unique<CDlgMount>(
            [this](HWND dialog, const SecretU16String& password, const std::wstring& file) {
                return Mount(dialog, password, file);
            });
    }
    m_pDlgMount->Run(m_hWnd, m_strKeyfilePath);
}

bool CQuillonDlg::Mount(HWND dialog, const SecretU16String& password, const std::wstring& file) {
    std::vector<KeyfileWarning> warnings;
    WindowMountSteps steps(dialog, &warnings);
    const CryptResult mounted =
        MountWithWarnings(steps, password.view(), PathFromWide(file), m_pool);
    // On failure the path, the marks and the fields all stay as they were, and the false goes back
    // to the Mount dialog.
    if (!CryptSucceeded(mounted)) return false;
    AssessPool(warnings);
    // The keyfile field names what the pool holds now: the mounted file.
    m_strKeyfilePath = file;
    // Pull picks up the other fields first, so that Push doesn't overwrite them. The keyfile text
    // it reads is the old one and is replaced on the next line.
    if (!Pull()) return true;
    m_strKeyfileText = m_bHide ? kMask : file;
    Push();
    DeriveOrPrompt();
    return true;
}

void CQuillonDlg::OnBnClickedHide() {
    if (!Pull()) return;
    if (m_bHide) {
        m_strKeyfileText = kMask;
        // Without a password the result field holds the start text or the prompt, which stays
        // readable whether Hide is set or not.
        if (!m_strPassword.empty()) ShowResult(kMask);
    } else {
        m_strKeyfileText =
            m_strKeyfilePath.empty() ? Text(WindowText::KeyfileStart) : m_strKeyfilePath;
        if (!m_strPassword.empty()) ShowResult(Wide(m_strPassword.view()), true);
    }
    Push();
    ShowMarks();
}

void CQuillonDlg::OnBnClickedCopy() {
    Pull();
    // The password is taken from the member, not from the field, which may show the mask. Setting
    // a timer whose id is already running replaces it, so a second copy restarts the watch without
    // adding another timer.
    if (m_clipboard->PutSecret(m_strPassword.view())) {
        m_clipboardExpiry->Watch(ClipboardSeconds(), ClipboardExpiryPolicy::Clock::now());
        SetTimer(m_hWnd, kClipboardTimer, kClipboardTickMilliseconds, nullptr);
        m_marksResult->Show({ClipboardMark(m_clipboardExpiry->SecondsLeft())});
    }
}

void CQuillonDlg::PasteInto(SecretU16String& member) {
    SecretU16String clipboard;
    if (!m_clipboard->Text(clipboard)) return;
    // `member` is one of the form's own texts, replaced whole. Push then brings it to its field
    // without setting off OnInputChanged, which is why the derivation is called here directly.
    member = KeepSecret(PastedText(clipboard.view()));
    GeneratePassword();
    Push();
}

void CQuillonDlg::OnBnClickedEmptyClipboard() {
    m_clipboard->Empty();
    // The policy is told at once, so the mark is right without waiting for a tick. The timer isn't
    // stopped here: OnTimer does that at its next tick if the policy has stopped watching.
    m_clipboardExpiry->ClipboardChanged();
    m_marksResult->Show({ClipboardMark(m_clipboardExpiry->SecondsLeft())});
}

}  // namespace tessaro::win32
