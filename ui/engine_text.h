// The engine's texts (core/, sealed/) in the user's language. The engine speaks English only and
// knows nothing of Qt; its fixed messages are looked up here by their English words, and the
// texts it puts together (fingerprints, code-page warnings) are put together here again from the
// engine's facts, in words a translator can reorder.
#pragma once

#include <QString>
#include <optional>
#include <span>

#include "ansi_text.h"
#include "fingerprint.h"

namespace tessaro {

// A fixed engine message (KeyfileStatusMessage, CryptStatusMessage, SealPasswordMessage,
// KeyfileStrengthMessage, PublicKeyfileMessage) translated; an unknown one as it stands.
QString EngineText(const char* english);

// Every fixed engine message this file knows, for the tests that hold it to the engine.
std::span<const char* const> EngineTexts();

// "Enter no more than 128 characters.", as TooLongMessage() says it in English.
QString TooLongText(int limit);

// "Keyfile fingerprint: red star, orange circle, yellow triangle; code 7K3Q", as
// Fingerprint::Description() says it in English.
QString FingerprintText(const Fingerprint& fingerprint);

// What a seal tells the user to write down, as a sentence: "Sealed 'KEY' onto 'HOST'; keyfile
// fingerprint: ★ ● ▲ 7K3Q (red star, ...), check it at every mount.", as SealReport() says it
// in English (with its first letter raised and a full stop).
QString SealReportText(const QString& keyfile, const QString& host,
                       const std::optional<Fingerprint>& fingerprint);

// The code-page warning for a field's text, as AnsiConversionWarning() says it in English; empty
// when the text is hashed as typed.
QString AnsiWarningText(std::u16string_view text, AnsiTextKind kind);

}  // namespace tessaro
