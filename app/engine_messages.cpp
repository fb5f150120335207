/*
 * Turns the engine's statuses, warnings and fingerprints into sentences of the catalogue in the
 * language the caller passes. Plain statuses are first mapped to an optional TextId, and SayIfAny
 * makes an empty string of a missing one; messages with figures or names pass them to the
 * catalogue as arguments. An empty result therefore means there is nothing to say, and callers can
 * test for it. The conversion warnings are put together from several sentences, and
 * ShownTextWarning builds on AnsiConversionWarning. No state is kept between calls.
 */
#include "engine_messages.h"

#include <algorithm>

#include "input_limits.h"
#include "punycode.h"

namespace tessaro {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a status added
// without a text. The return after it serves only values outside the enumerators.
std::optional<TextId> KeyfileStatusText(KeyfileStatus status) {
    switch (status) {
        case KeyfileStatus::Loaded:
            return std::nullopt;
        case KeyfileStatus::DoesNotExist:
            return TextId::FileDoesNotExist;
        case KeyfileStatus::TooSmall:
            return TextId::FileTooSmall;
        case KeyfileStatus::Unreadable:
            return TextId::FileUnreadable;
        case KeyfileStatus::NotRegular:
            return TextId::FileNotRegular;
        case KeyfileStatus::Changed:
            return TextId::FileChanged;
        case KeyfileStatus::Busy:
            return TextId::FileBusy;
        case KeyfileStatus::Degenerate:
            return TextId::KeyfileDegenerate;
    }
    return std::nullopt;
}

// Besides the successes, StandaloneDeclined has no text, so an empty message alone does not prove
// that a mount succeeded.
std::optional<TextId> CryptStatusText(CryptStatus status) {
    switch (status) {
        case CryptStatus::Sealed:
        case CryptStatus::MountedAppended:
        case CryptStatus::MountedEarlier:
        case CryptStatus::MountedStandalone:
        // The front end that declined says why its own way (a question, NoSealedKeyfileAtEnd).
        case CryptStatus::StandaloneDeclined:
            return std::nullopt;
        // The source is refused with the same words as a keyfile loaded directly.
        case CryptStatus::DoesNotExist:
            return TextId::FileDoesNotExist;
        case CryptStatus::TooSmall:
            return TextId::FileTooSmall;
        case CryptStatus::SourceUnreadable:
            return TextId::FileUnreadable;
        case CryptStatus::SourceNotRegular:
            return TextId::FileNotRegular;
        case CryptStatus::SourceChanged:
            return TextId::FileChanged;
        case CryptStatus::Degenerate:
            return TextId::KeyfileDegenerate;
        case CryptStatus::DestinationUnopenable:
            return TextId::DestinationUnopenable;
        case CryptStatus::DestinationNotRegular:
            return TextId::DestinationNotRegular;
        case CryptStatus::OntoItself:
            return TextId::OntoItself;
        case CryptStatus::WriteFailed:
            return TextId::WriteFailed;
        case CryptStatus::WriteFailedRemoved:
            return TextId::WriteFailedRemoved;
        case CryptStatus::WriteFailedLeftEmpty:
            return TextId::WriteFailedLeftEmpty;
        case CryptStatus::WriteFailedUnrestored:
            return TextId::WriteFailedUnrestored;
        case CryptStatus::CipherRefused:
            return TextId::CipherRefused;
        case CryptStatus::Busy:
            return TextId::FileBusy;
    }
    return std::nullopt;
}

std::string SayIfAny(Language language, std::optional<TextId> id) {
    return id ? SayIn(language, *id) : std::string();
}

// For limits, which are positive: a negative n would wrap, -1 becoming 18,446,744,073,709,551,615
// in the message.
std::uint64_t Number(int n) {
    return static_cast<std::uint64_t>(n);
}

}  // namespace

std::string KeyfileStatusMessage(KeyfileStatus status, Language language) {
    return SayIfAny(language, KeyfileStatusText(status));
}

std::string CryptStatusMessage(CryptStatus status, Language language) {
    return SayIfAny(language, CryptStatusText(status));
}

// Only the two length refusals carry a figure, taken from the same constants that name the limits,
// so the sentence follows when a limit changes.
std::string SealPasswordMessage(SealPasswordStatus status, Language language) {
    switch (status) {
        case SealPasswordStatus::Accepted:
            return std::string();
        case SealPasswordStatus::Mismatch:
            return SayIn(language, TextId::PasswordsDiffer);
        case SealPasswordStatus::TooShort:
            return SayIn(language, TextId::PasswordTooShort, {Number(kMinSealPasswordLength)});
        case SealPasswordStatus::TooLong:
            // The words the dialogs' field limit uses.
            return TooLongMessage(kMaxSealPasswordLength, language);
        case SealPasswordStatus::NotInCodePage:
            // Names no character: the message must not show a piece of the password.
            return SayIn(language, TextId::SealPasswordNotInCodePage);
    }
    return std::string();
}

std::string MasterPasswordMessage(MasterPasswordStatus status, Language language) {
    switch (status) {
        case MasterPasswordStatus::Accepted:
            return std::string();
        case MasterPasswordStatus::NotInCodePage:
            // Names no character: the message must not show a piece of the password.
            return SayIn(language, TextId::MasterPasswordNotInCodePage);
    }
    return std::string();
}

std::string KeyfileWarningMessage(KeyfileWarning warning, Language language) {
    switch (warning) {
        case KeyfileWarning::MountFallback:
            return SayIn(language, TextId::MountFallback);
        case KeyfileWarning::Degenerate:
            return SayIn(language, TextId::DegenerateKeyfile);
        case KeyfileWarning::MountedEarlier:
            return SayIn(language, TextId::MountedEarlier);
        case KeyfileWarning::Weak:
            return SayIn(language, TextId::WeakKeyfile);
        case KeyfileWarning::Fair:
            return SayIn(language, TextId::FairKeyfile);
        case KeyfileWarning::Public:
            return SayIn(language, TextId::PublicKeyfile);
    }
    return std::string();
}

// Does not compare the size with the minimum; the FileResult overload calls this only when
// tooSmallSize is set.
std::string KeyfileSizeDetail(std::uint64_t size, Language language) {
    return SayCountIn(language, TextId::FileSizeDetail, size, {kMinKeyfileSize});
}

std::string TooLongMessage(int limit, Language language) {
    return SayIn(language, TextId::TooLong, {Number(limit)});
}

std::string FingerprintSymbolNames(const Fingerprint& fingerprint, Language language) {
    const std::string separator = SayIn(language, TextId::ListSeparator);
    std::string names;
    for (const std::uint8_t index : fingerprint.symbolIndex) {
        if (!names.empty()) names += separator;
        // The index is an offset from SymbolRedStar: 0 gives that text, 2 the second one after it.
        // The symbol texts must therefore stay consecutive in TextId and in the order of the
        // fingerprint's indexes; an entry inserted among them would give symbols wrong names. The
        // index is not range-checked.
        names += SayIn(language, static_cast<TextId>(static_cast<int>(TextId::SymbolRedStar) +
                                                     static_cast<int>(index)));
    }
    return names;
}

std::string FingerprintDescription(const Fingerprint& fingerprint, Language language) {
    // Any kind other than Keyfile is described as a master password's, so a third kind would need
    // its own case here.
    const TextId id = fingerprint.kind == FingerprintKind::Keyfile
                          ? TextId::KeyfileFingerprint
                          : TextId::MasterPasswordFingerprint;
    return SayIn(language, id, {FingerprintSymbolNames(fingerprint, language), fingerprint.code});
}

std::string SealReport(std::string_view keyfile, std::string_view host,
                       const std::optional<Fingerprint>& fingerprint, Language language) {
    // Has to come first, because the full report dereferences the fingerprint.
    if (!fingerprint) return SayIn(language, TextId::SealReportNoFingerprint, {keyfile, host});
    return SayIn(language, TextId::SealReport,
                 {keyfile, host, fingerprint->Glyphs(), fingerprint->code,
                  FingerprintSymbolNames(*fingerprint, language)});
}

namespace {

// Sentences of one paragraph.
void Append(std::string& paragraph, const std::string& sentence) {
    // The space goes in only between sentences, so the first one gets no leading blank. An empty
    // sentence would still add a space, which is why callers append only when they have something
    // to say.
    if (!paragraph.empty()) paragraph += ' ';
    paragraph += sentence;
}

}  // namespace

std::string AnsiConversionWarning(std::u16string_view text, AnsiTextKind kind, Language language) {
    std::string out;
    // A password takes its own path and returns before DescribeAnsiConversion is reached:
    // CountAnsiConversion yields just a number and a flag, so no character of the password can get
    // into the message.
    if (kind == AnsiTextKind::Secret) {
        const auto [count, truncated] = CountAnsiConversion(text);
        // One replacement has a sentence of its own that is given no number, 3 go through the
        // counted form, and 0 adds nothing. Truncation is reported separately, so a text can get
        // both sentences or only the second.
        if (count == 1) {
            Append(out, SayIn(language, TextId::SecretOneReplaced));
        } else if (count > 1) {
            Append(out, SayCountIn(language, TextId::SecretReplaced, count));
        }
        if (truncated) Append(out, SayIn(language, TextId::SecretTruncated));
        return out;
    }

    const AnsiConversion conversion = DescribeAnsiConversion(text);
    // The empty result for an unchanged text is what ShownTextWarning tests for.
    if (!conversion.Changed()) return out;
    // A text that was only cut short has no replacements, and skips the list.
    if (conversion.replacedCount > 0) {
        const std::string separator = SayIn(language, TextId::ListSeparator);
        std::string list;
        // Caps the list so that a long text in another script still fits a tooltip. With a cap of
        // 5, 8 entries would show five and leave 8 - 5 = 3 for the closing count.
        const std::size_t listed = std::min(conversion.replacements.size(), kMaxListedReplacements);
        for (std::size_t k = 0; k < listed; ++k) {
            const AnsiReplacement& r = conversion.replacements[k];
            if (k > 0) list += separator;
            list +=
                SayIn(language, TextId::ShownReplacement,
                      {Utf16ToUtf8(r.original), CodePoint(r.original), Utf16ToUtf8(r.replacement)});
        }
        // No separator is added before this count, so whatever joins it to the list has to be in
        // the catalogue's text.
        if (conversion.replacements.size() > listed) {
            list += SayCountIn(language, TextId::ShownMoreReplaced,
                               conversion.replacements.size() - listed);
        }
        Append(out, SayIn(language, TextId::ShownReplaced, {list}));
    }
    if (conversion.truncated) Append(out, SayIn(language, TextId::ShownTruncated));
    // Added after every kind of change, replaced or truncated, since either way the text that is
    // hashed differs from the one typed.
    Append(out, SayIn(language, TextId::ShownHashesLike, {Utf16ToUtf8(conversion.hashedAs)}));
    return out;
}

// A site's domain name has a form that keeps every character: the one browsers show for it.
std::string ShownTextWarning(std::u16string_view text, bool siteName, Language language) {
    std::string warning = AnsiConversionWarning(text, AnsiTextKind::Shown, language);
    // Stops for usernames, which have no domain form, and for unchanged names, which need no
    // alternative. Past this line the warning is not empty, so a plain space can join the next
    // sentence.
    if (warning.empty() || !siteName) return warning;
    // Not every text has such a form; without one the warning is returned as it stands.
    if (const std::optional<std::string> ascii = AsciiDomainForm(text))
        warning += " " + SayIn(language, TextId::AsciiDomainForm, {*ascii});
    return warning;
}

}  // namespace tessaro
