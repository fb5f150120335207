// The main window's rules, for any toolkit's window to follow: what a change of an input leads
// to (a derivation or the prompt), what "Hide" masks, which marks go with a hidden field, the
// fields' limits and the form's start values.
#pragma once

#include <cstddef>
#include <string_view>

#include "input_limits.h"

namespace tessaro {

// What the result and keyfile fields show while "Hide" is on.
inline constexpr std::u16string_view kHiddenMask = u"********";

// The start values of the site name and of the length list (15 characters).
inline constexpr std::u16string_view kStartSiteName = u"Facebook";
inline constexpr int kStartLengthIndex = kDefaultPasswordLength - kMinPasswordLength;

// The inputs whose change derives again.
enum class FormInput { SiteName, Username, Symbols, MasterPassword, Length };

enum class FormAction {
    Derive,      // derive the password (nothing typed at all keeps what is shown)
    ShowPrompt,  // no pool to derive from: the result field says so, in clear text even while
                 // hiding is on
};

struct FormReaction {
    bool pull;  // read the fields first; a pull stopped by an over-long field ends the handler
    FormAction action;
    bool marks;  // show the marks again afterwards
};

// Site name, username and the symbols box derive only from a pool and show the prompt without
// one. The master password derives even without a pool, which gives an empty password. The
// length is read from the list itself, so nothing is pulled, and no mark depends on it.
FormReaction ReactionTo(FormInput input, bool poolReady);

// What the result field shows for the derived `password`, and the keyfile field for `path`.
inline std::u16string_view ShownResult(bool hide, std::u16string_view password) {
    return hide ? kHiddenMask : password;
}
inline std::u16string_view ShownKeyfile(bool hide, std::u16string_view path) {
    return hide ? kHiddenMask : path;
}

// The fields of the form that carry marks and limits.
enum class FormField { Keyfile, SiteName, Username, MasterPassword };

// The fingerprints of the keyfile and of the master password are hidden with the fields. A
// warning never is (a weak keyfile or a wrong mount matters as much to someone who hides the
// fields, and it says nothing secret), and the site name and username have no fingerprint.
bool MarksHiddenWithField(FormField field);

// The most UTF-16 units a pull takes from `field`.
int FieldLimit(FormField field);

// Whether a text of `units` UTF-16 units is over a field's `limit` (0: no limit), which stops a
// pull with "Enter no more than N characters.".
inline bool OverLimit(std::size_t units, int limit) {
    return limit > 0 && units > static_cast<std::size_t>(limit);
}

// A push writes a field's text when it differs from what the field shows, and a text this long
// (in UTF-16 units) always, as the exchange always did.
inline constexpr std::size_t kAlwaysWrittenLength = 256;
inline bool PushWrites(bool differs, std::size_t units) {
    return differs || units >= kAlwaysWrittenLength;
}

// The typing limit a field gets: its `limit`, but never less than the `units` of the text it is
// given from code, which must be shown whole.
inline int TypingLimit(int limit, std::size_t units) {
    return units > static_cast<std::size_t>(limit) ? static_cast<int>(units) : limit;
}

}  // namespace tessaro
