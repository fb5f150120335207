/*
 * Builds the sentences about a degenerate keyfile from its measured figures. The question, the
 * refusal and the notice of acceptance all embed DegenerateKeyfileDetail, so they quote the same
 * numbers.
 */
#include "keyfile_consent.h"

#include <charconv>

#include "engine_messages.h"

namespace tessaro {
namespace {

// `value` with `decimals` places and a point, whatever the process's locale.
std::string Fixed(double value, int decimals) {
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    // to_chars writes no terminating null, so the string's end has to come from the returned
    // pointer.
    return std::string(text, end);
}

}  // namespace

std::string DegenerateKeyfileDetail(const TableStrength& measured, Language language) {
    // The share is a fraction and is shown as a whole percentage: 0.61 becomes "61", while 1.524
    // bits per cell becomes "1.52".
    return SayIn(language, TextId::DegenerateDetail,
                 {Fixed(measured.bitsPerCell, 2), std::string(1, measured.commonest),
                  Fixed(measured.commonestShare * 100, 0)});
}

std::string DegenerateKeyfileQuestion(const TableStrength& measured, Language language) {
    return KeyfileStatusMessage(KeyfileStatus::Degenerate, language) + " " +
           DegenerateKeyfileDetail(measured, language) + "\n\n" +
           SayIn(language, TextId::DegenerateQuestion);
}

std::string DegenerateKeyfileRefusal(const TableStrength& measured, Language language) {
    return KeyfileStatusMessage(KeyfileStatus::Degenerate, language) + " " +
           DegenerateKeyfileDetail(measured, language) + " " +
           SayIn(language, TextId::DegenerateOption, {kAcceptWeakKeyfileOption});
}

std::string DegenerateKeyfileAccepted(const TableStrength& measured, Language language) {
    return SayIn(language, TextId::DegenerateAccepted,
                 {DegenerateKeyfileDetail(measured, language)});
}

}  // namespace tessaro
