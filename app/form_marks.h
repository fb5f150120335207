// Which marks each field of the main window shows: the fingerprints hide with the fields when
// "Hide" is on, a warning never does (a hidden warning would hide the very thing the user must
// see).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field_mark.h"
#include "tabula_recta.h"

namespace tessaro {

struct FormMarks {
    std::vector<FieldMark> keyfile;  // its warning, then its fingerprint
    std::vector<FieldMark> masterPassword;
    std::vector<FieldMark> siteName;
    std::vector<FieldMark> username;
};

struct FormMarkInput {
    const Pool& pool;
    const FieldMark& keyfileWarning;      // worked out when the pool changed
    const FieldMark& keyfileFingerprint;  // likewise
    std::u16string_view masterPassword;
    std::u16string_view siteName;
    std::u16string_view username;
    bool hide;
};

FormMarks MarksOfForm(const FormMarkInput& form);

// What the window says in plain view under the fields, a line each: a master password the code
// page changes is refused first, then what the site name and username hash like. Empty while
// nothing is changed.
std::vector<std::string> TextWarningsOfForm(std::u16string_view masterPassword,
                                            std::u16string_view siteName,
                                            std::u16string_view username);

}  // namespace tessaro
