#include "form_marks.h"

#include "fingerprint.h"
#include "main_form.h"

namespace tessaro {

FormMarks MarksOfForm(const FormMarkInput& form) {
    const auto unlessHidden = [&form](FormField field, FieldMark mark) {
        return UnlessHidden(std::move(mark), form.hide && MarksHiddenWithField(field));
    };
    FormMarks marks;
    marks.keyfile = {form.keyfileWarning,
                     unlessHidden(FormField::Keyfile, form.keyfileFingerprint)};
    marks.masterPassword = {AnsiWarningMark(form.masterPassword, AnsiTextKind::Secret),
                            unlessHidden(FormField::MasterPassword,
                                         MasterFingerprintMark(form.pool, form.masterPassword))};
    marks.siteName = {AnsiWarningMark(form.siteName, AnsiTextKind::Shown)};
    marks.username = {AnsiWarningMark(form.username, AnsiTextKind::Shown)};
    return marks;
}

}  // namespace tessaro
