/*
 * Holds the form's rules as functions of their arguments alone, so the same input gives the same
 * answer in any window.
 */
#include "main_form.h"

namespace tessaro {

FormReaction ReactionTo(FormInput input, bool poolReady) {
    switch (input) {
        case FormInput::SiteName:
        case FormInput::Username:
        case FormInput::Symbols:
            return {true, poolReady ? FormAction::Derive : FormAction::ShowPrompt, true};
        case FormInput::MasterPassword:
            return {true, FormAction::Derive, true};
        case FormInput::Length:
            return {false, FormAction::Derive, false};
    }
    // Reached only by a value outside the enumerators, which gets the fullest reaction: pull,
    // derive and refresh the marks.
    return {true, FormAction::Derive, true};
}

bool MarksHiddenWithField(FormField field) {
    return field == FormField::Keyfile || field == FormField::MasterPassword;
}

int FieldLimit(FormField field) {
    return field == FormField::Keyfile ? kMaxPathLength : kMaxTextLength;
}

}  // namespace tessaro
