#include <windows.h>

#include <atomic>

#include "secret_input.h"
#include "windows_text.h"

namespace tessaro {
namespace {

// One secret per line of a pipe or file, read a byte at a time with nothing buffered in between.
class PipeSecretSource : public SecretSource {
public:
    explicit PipeSecretSource(HANDLE in) : in_(in) {}
    bool IsTerminal() const override { return false; }
    SecretRead Read(std::string_view, SecretString& secret) override {
        unsigned char byte = 0;
        error_ = 0;
        const SecretRead result = ReadSecretLine(
            [&]() -> int {
                DWORD got = 0;
                if (ReadFile(in_, &byte, 1, &got, nullptr)) {
                    return got == 1 ? byte : kSecretInputEnd;
                }
                const DWORD error = GetLastError();
                // The writer closed its end: the input has ended.
                if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return kSecretInputEnd;
                error_ = static_cast<int>(error);
                return kSecretInputError;
            },
            secret);
        SecureWipe(&byte, sizeof byte);
        return result;
    }

private:
    HANDLE in_;
};

// The console's input mode while a prompt is up, for the console's control handler to put back.
std::atomic<HANDLE> g_restoreConsole{nullptr};
DWORD g_savedMode = 0;

// Ctrl+C, Ctrl+Break or a closed console at the prompt: the echo comes back first, then the
// program ends as it would have: with the exit status the system's own handler gives, or, for a
// closed console, by the system once this returns.
BOOL WINAPI RestoreConsole(DWORD event) {
    if (const HANDLE in = g_restoreConsole.exchange(nullptr); in != nullptr)
        SetConsoleMode(in, g_savedMode);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ExitProcess(STATUS_CONTROL_C_EXIT);
    return FALSE;
}

void WriteToConsole(std::string_view text) {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD put = 0;
    if (GetConsoleMode(err, &mode)) {
        const std::wstring wide = WideFromUtf8(text);
        WriteConsoleW(err, wide.data(), static_cast<DWORD>(wide.size()), &put, nullptr);
    } else {
        WriteFile(err, text.data(), static_cast<DWORD>(text.size()), &put, nullptr);
    }
}

// Asks on the console with echo off. Typed text is read as UTF-16 (ReadConsoleW), so every
// character comes as typed whatever the console's code page, and handed on as UTF-8.
class ConsoleSecretSource : public SecretSource {
public:
    explicit ConsoleSecretSource(HANDLE in) : in_(in) {}
    bool IsTerminal() const override { return true; }
    SecretRead Read(std::string_view prompt, SecretString& secret) override {
        WriteToConsole(prompt);
        DWORD saved = 0;
        const bool haveMode = GetConsoleMode(in_, &saved) != 0;
        if (haveMode) {
            g_savedMode = saved;
            g_restoreConsole.store(in_);
            SetConsoleCtrlHandler(RestoreConsole, TRUE);
            SetConsoleMode(in_, (saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) |
                                    ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT);
        }
        const SecretRead result = ReadTyped(secret);
        if (haveMode) {
            if (g_restoreConsole.exchange(nullptr) != nullptr) SetConsoleMode(in_, saved);
            SetConsoleCtrlHandler(RestoreConsole, FALSE);
        }
        // Without echo the user's Enter is not shown.
        WriteToConsole("\n");
        return result;
    }

private:
    // One line of UTF-16 units, then the same line rule as every source on its UTF-8.
    SecretRead ReadTyped(SecretString& secret) {
        error_ = 0;
        SecretU16String typed;
        typed.str().reserve(kMaxSecretBytes + 2);
        bool ended = false;
        for (;;) {
            wchar_t unit = 0;
            DWORD got = 0;
            if (!ReadConsoleW(in_, &unit, 1, &got, nullptr)) {
                error_ = static_cast<int>(GetLastError());
                return SecretRead::Failed;
            }
            if (got == 0) {
                ended = typed.empty();
                break;
            }
            if (unit == L'\n') break;
            typed.str().push_back(static_cast<char16_t>(unit));
            SecureWipe(&unit, sizeof unit);
            // Longer than any line the rule below accepts: the rest of the line is read and
            // dropped, so that it is not taken for the next secret.
            if (typed.size() > kMaxSecretBytes + 2) {
                while (ReadConsoleW(in_, &unit, 1, &got, nullptr) && got == 1 && unit != L'\n') {
                }
                SecureWipe(&unit, sizeof unit);
                break;
            }
        }
        // Ctrl+Z alone on a line is how a Windows console ends its input.
        if (ended || typed.view() == u"\x1a" || typed.view() == u"\x1a\r") return SecretRead::Ended;
        std::wstring wide(typed.view().begin(), typed.view().end());
        std::string utf8 = Utf8FromWide(wide);
        SecureWipe(wide);
        if (typed.size() > kMaxSecretBytes + 2) utf8.append(kMaxSecretBytes + 2, 'x');
        std::size_t at = 0;
        const SecretRead result = ReadSecretLine(
            [&]() -> int {
                return at < utf8.size() ? static_cast<unsigned char>(utf8[at++]) : kSecretInputEnd;
            },
            secret);
        SecureWipe(utf8);
        return result;
    }

    HANDLE in_;
};

}  // namespace

std::unique_ptr<SecretSource> StandardInputSecrets() {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(in, &mode)) return std::make_unique<ConsoleSecretSource>(in);
    return std::make_unique<PipeSecretSource>(in);
}

}  // namespace tessaro
