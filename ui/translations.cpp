#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "catalogue.h"

namespace tessaro {

namespace {

// The program's own path without an application object: the link the kernel keeps for it.
QString ProgramFolder() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

// The folders searched for the program's .qm files, first match wins: the installed place
// (share/tessaro/translations beside the program's bin folder), then the build tree's.
QStringList TranslationFolders() {
    const QString bin = ProgramFolder();
    if (bin.isEmpty()) return {};
    return {QDir::cleanPath(bin + QStringLiteral("/../share/tessaro/translations")),
            QDir::cleanPath(bin + QStringLiteral("/../translations"))};
}

}  // namespace

std::unique_ptr<QTranslator> LoadProgramTranslator(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : TranslationFolders()) {
        if (translator->load(locale, QStringLiteral("tessaro"), QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

Translations::Translations(const QLocale& locale) : program_(LoadProgramTranslator(locale)) {
    // Qt's own texts only where the program's are translated too, so a window never mixes
    // English labels with buttons and pickers in another language.
    if (program_ == nullptr) return;
    QCoreApplication::installTranslator(program_.get());
    // The .qm file Qt chose for the locale says its language, so the window's own texts and the
    // catalogue's never differ in language.
    if (const std::optional<Language> language =
            LanguageForLocale(program_->language().toStdString())) {
        SetCurrentLanguage(*language);
    }
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt_.get());
    } else {
        qt_.reset();
    }
}

Translations::~Translations() {
    SetCurrentLanguage(Language::English());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (program_) QCoreApplication::removeTranslator(program_.get());
}

}  // namespace tessaro
