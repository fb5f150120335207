/*
 * Puts together the marks of each field and the warning lines under the fields from what the
 * caller passes in, keeping nothing between calls.
 */
#include "form_marks.h"

#include "engine_messages.h"
#include "fingerprint.h"
#include "main_form.h"
#include "master_password.h"

namespace tessaro {

FormMarks MarksOfForm(const FormMarkInput& form) {
    const auto unlessHidden = [&form](FormField field, FieldMark mark) {
        return UnlessHidden(std::move(mark), form.hide && MarksHiddenWithField(field));
    };
    FormMarks marks;
    // An invisible mark still takes its place: the warning is at index 0 and the fingerprint at 1,
    // whichever of them shows.
    marks.keyfile = {form.keyfileWarning,
                     unlessHidden(FormField::Keyfile, form.keyfileFingerprint)};
    marks.masterPassword = {AnsiWarningMark(form.masterPassword, AnsiTextKind::Secret),
                            unlessHidden(FormField::MasterPassword,
                                         MasterFingerprintMark(form.pool, form.masterPassword))};
    marks.siteName = {AnsiWarningMark(form.siteName, AnsiTextKind::Shown)};
    marks.username = {AnsiWarningMark(form.username, AnsiTextKind::Shown)};
    return marks;
}

std::vector<std::string> TextWarningsOfForm(std::u16string_view masterPassword,
                                            std::u16string_view siteName,
                                            std::u16string_view username) {
    std::vector<std::string> lines;
    // The order of this list is the order of the lines. `line` is a copy of each element, as an
    // initializer list's elements are const and could not be moved from.
    for (std::string line : {MasterPasswordMessage(CheckMasterPassword(masterPassword)),
                             ShownTextWarning(siteName, true), ShownTextWarning(username, false)}) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tessaro
