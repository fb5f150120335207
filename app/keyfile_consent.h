// A degenerate keyfile (its tables nearly uniform) is never refused outright: any file of the
// minimum size is a keyfile, and people have used scans, recordings, screenshots and disk images.
// It is used once the user agrees: the window asks (default No), tessaro-cli needs
// --accept-weak-keyfile. Every front end goes through WithKeyfileConsent.
#pragma once

#include <string>

#include "catalogue.h"
#include "keyfile.h"
#include "keyfile_strength.h"

namespace tessaro {

// The option of tessaro-cli that uses a degenerate keyfile.
inline constexpr char kAcceptWeakKeyfileOption[] = "--accept-weak-keyfile";

// What the symbols table measured, in a sentence: "They measure 1.52 bits per character (...),
// and the most frequent character, 'M', fills 61 percent of them, so ...".
std::string DegenerateKeyfileDetail(const TableStrength& measured,
                                    Language language = CurrentLanguage());

// The window's question (a question box with Yes and No, No the default): what is wrong, what
// was measured, and whether to use the keyfile anyway.
std::string DegenerateKeyfileQuestion(const TableStrength& measured,
                                      Language language = CurrentLanguage());

// tessaro-cli's refusal without the option: what is wrong, what was measured, the option.
std::string DegenerateKeyfileRefusal(const TableStrength& measured,
                                     Language language = CurrentLanguage());

// What tessaro-cli warns when the option made it use one: the measured figures.
std::string DegenerateKeyfileAccepted(const TableStrength& measured,
                                      Language language = CurrentLanguage());

// Runs `attempt(KeyfileConsent::AskFirst)`; when that finds the keyfile degenerate, asks
// `agree(measured)` and, on yes, runs `attempt(KeyfileConsent::AcceptDegenerate)` (the file is
// read again). On no the first result stands: nothing was changed.
template <class Attempt, class Agree>
auto WithKeyfileConsent(Attempt attempt, Agree agree) {
    auto result = attempt(KeyfileConsent::AskFirst);
    if (result.degenerate && agree(*result.degenerate))
        result = attempt(KeyfileConsent::AcceptDegenerate);
    return result;
}

}  // namespace tessaro
