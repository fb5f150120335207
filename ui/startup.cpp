#include "startup.h"

#include <QDir>
#include <QString>
#include <QTranslator>
#include <cstdlib>
#include <cstring>

#include "translations.h"

namespace tessaro {

namespace {

// Printed in the user's language, like the window.
const char* const kHelpText = QT_TRANSLATE_NOOP(
    "Startup",
    "Usage: tessaro [--help | --version | FILE]\n"
    "\n"
    "Tessaro Generator: derives the password for a site from a keyfile you pick, the site's\n"
    "name and an optional master password and username. Nothing is stored.\n"
    "\n"
    "  FILE       start with FILE as the keyfile, as if it had been dropped on the window\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Qt's own options (for example -platform wayland) are accepted as well.\n"
    "tessaro-cli does the same work from a terminal.\n");

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string Describe(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::string(name) + " unset";
    return std::string(name) + "=" + value;
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage>& HeldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    HeldMessages().push_back({type, context.category ? context.category : "", text});
}

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            const std::unique_ptr<QTranslator> translator =
                LoadProgramTranslator(QLocale::system());
            const QString help =
                translator ? translator->translate("Startup", kHelpText) : QString();
            std::fputs(help.isEmpty() ? kHelpText : help.toUtf8().constData(), out);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fprintf(out, "%s\n", TESSARO_VERSION_TEXT);
            return 0;
        }
    }
    return std::nullopt;
}

StartupArguments::StartupArguments(int argc, char** argv) {
    bool platformChosen = IsSet("QT_QPA_PLATFORM");
    for (int i = 0; i < argc; ++i) {
        strings_.emplace_back(argv[i]);
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            platformChosen = true;
    }
    if (!platformChosen && IsSet("WAYLAND_DISPLAY")) {
        strings_.insert(strings_.begin() + (strings_.empty() ? 0 : 1),
                        {"-platform", "wayland;xcb"});
    }
    for (std::string& s : strings_) pointers_.push_back(s.data());
    argc_ = static_cast<int>(pointers_.size());
    pointers_.push_back(nullptr);
}

DisplayErrorGuard::DisplayErrorGuard() : previous_(qInstallMessageHandler(HoldOrFail)) {}

DisplayErrorGuard::~DisplayErrorGuard() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_ != nullptr) {
            previous_(message.type, context, message.text);
        } else {
            qt_message_output(message.type, context, message.text);
        }
    }
    HeldMessages().clear();
}

std::optional<QString> KeyfileArgument(const QStringList& arguments) {
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty()) continue;
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) continue;
        return QDir::current().absoluteFilePath(argument);
    }
    return std::nullopt;
}

std::string NoDisplayMessage() {
    return "tessaro: cannot open a display (" + Describe("DISPLAY") + ", " +
           Describe("WAYLAND_DISPLAY") + ")";
}

}  // namespace tessaro
