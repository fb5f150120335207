// The words for what the engine reports: each status, warning and figure of core/ and sealed/ as
// a sentence of the catalogue, in the current language (see catalogue.h) unless one is given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ansi_text.h"
#include "catalogue.h"
#include "file_result.h"
#include "fingerprint.h"
#include "keyfile.h"
#include "keyfile_warnings.h"
#include "master_password.h"
#include "seal_password.h"
#include "sealed_keyfile.h"

namespace tessaro {

// Why a keyfile was refused (missing, too small, ...); empty for Loaded.
std::string KeyfileStatusMessage(KeyfileStatus status, Language language = CurrentLanguage());
// Why a seal or mount failed (caption "Error"); empty for a success.
std::string CryptStatusMessage(CryptStatus status, Language language = CurrentLanguage());
// Why a seal password was refused; empty for Accepted.
std::string SealPasswordMessage(SealPasswordStatus status, Language language = CurrentLanguage());
// Why a master password was refused; empty for Accepted.
std::string MasterPasswordMessage(MasterPasswordStatus status,
                                  Language language = CurrentLanguage());
// What is wrong with the keyfile and what to choose instead, for a tooltip or standard error.
std::string KeyfileWarningMessage(KeyfileWarning warning, Language language = CurrentLanguage());

// The figures behind the refusal of a keyfile too small: its size and the least a keyfile has,
// grouped as the language groups digits ("1,000" and "51,200" in English).
std::string KeyfileSizeDetail(std::uint64_t size, Language language = CurrentLanguage());
// The same for a result about a keyfile refused as too small; empty for any other result (a
// sealed file's size says nothing about the keyfile sealed in it).
template <class Status>
std::string KeyfileSizeDetail(const FileResult<Status>& result,
                              Language language = CurrentLanguage()) {
    return result.tooSmallSize ? KeyfileSizeDetail(*result.tooSmallSize, language) : std::string();
}

// The refusal of a text over `limit` UTF-16 units, with the limit, in the window and the CLI
// alike.
std::string TooLongMessage(int limit, Language language = CurrentLanguage());

// The names of the fingerprint's three symbols (colour and shape), to say aloud.
std::string FingerprintSymbolNames(const Fingerprint& fingerprint,
                                   Language language = CurrentLanguage());
// For a tooltip and accessible text: the kind of fingerprint, its symbols' names and its code.
std::string FingerprintDescription(const Fingerprint& fingerprint,
                                   Language language = CurrentLanguage());

// What a seal tells the user to write down: "Sealed 'KEY' onto 'HOST'; keyfile fingerprint:
// ★ ● ▲ 7K3Q (red star, ...), check it at every mount.", the file names as the user gave them;
// without a fingerprint (SealedKeyfileFingerprint found none), that it could not be shown.
std::string SealReport(std::string_view keyfile, std::string_view host,
                       const std::optional<Fingerprint>& fingerprint,
                       Language language = CurrentLanguage());

// What the conversion to the Western code page does to a field's text, ready for a tooltip or
// standard error (one paragraph); empty when the text is hashed as typed. For a password
// (AnsiTextKind::Secret) it counts the characters and names none.
std::string AnsiConversionWarning(std::u16string_view text, AnsiTextKind kind,
                                  Language language = CurrentLanguage());
// The warning about a site name (`siteName`) or username the code page changes, with, for a
// domain name, the ASCII ("xn--") form that keeps every character; empty when nothing changes.
std::string ShownTextWarning(std::u16string_view text, bool siteName,
                             Language language = CurrentLanguage());

}  // namespace tessaro
