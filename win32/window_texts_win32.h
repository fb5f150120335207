// The window's own texts on Windows, in the user's language, and what the link opens.
#pragma once

#include <windows.h>

#include <string>

#include "dialog_layout.h"

namespace tessaro::win32 {

enum class WindowText {
    MainCaption,
    AboutCaption,
    EncryptCaption,
    MountCaption,
    ResultStart,
    KeyfileStart,
    PoolPrompt,
    AboutMenuItem,
    ErrorCaption,
    LinkCaption,
    Cancel,
};

std::wstring Text(WindowText text);
// The dialogs' translation contexts, as the translators' files name them.
inline constexpr char kMainContext[] = "tessaro::CQuillonDlg";
inline constexpr char kEncryptContext[] = "tessaro::CDlgEncrypt";
inline constexpr char kMountContext[] = "tessaro::CDlgMount";
inline constexpr char kAboutContext[] = "tessaro::CAboutDlg";

// Sets the language of the window's texts from the user's Windows display language (English
// where the program has no translation).
void ChooseLanguage();

// A control's shown text in the user's language: its table text, or for a link its caption as a
// link.
std::wstring ControlText(const char* context, const DialogControl& control);
// Opens the program's page (the user guide installed beside the program) with the shell.
void OpenHomePage(HWND owner);

}  // namespace tessaro::win32
