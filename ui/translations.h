// The window in the user's language: the program's own texts and Qt's (standard buttons, file
// pickers), from the .qm files for the desktop's locale, and the catalogue's (app/) in the same
// language. Without them, or for a locale with none,
// the window speaks English, the language its texts are written in.
#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <vector>

class QTranslator;

namespace tessaro {

// The program's translator for `locale`, or nothing when no .qm file fits it (English, or a
// language the program does not speak). Needs no application object.
std::unique_ptr<QTranslator> LoadProgramTranslator(const QLocale& locale);

// Installs the program's and Qt's translators for `locale` into the running application and makes
// the .qm file's language the catalogue's current one, and undoes both when it goes. Tests make one
// for a chosen locale; the program for the system's (QLocale::system(), which follows LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG).
class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

}  // namespace tessaro
