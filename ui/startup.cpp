/*
 * Answers --help and --version from the raw arguments, builds the argument list for the Qt
 * application and turns a failed start of the window system into one line on standard error.
 * StartupArguments and DisplayErrorGuard have to exist before the application is made; Left()
 * gives the remainder only afterwards, since Qt edits the count and the pointer array in place.
 * The handler and the guard share one process-wide message list, because a Qt message handler is a
 * plain function that carries no object.
 */
#include "startup.h"

#include <QString>
#include <QTranslator>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "command_line.h"
#include "qt_text.h"
#include "translations.h"

namespace tessaro {

namespace {

// A variable set to an empty value counts as unset, here and in Describe.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string Describe(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::string(name) + " unset";
    return std::string(name) + "=" + value;
}

// Owns copies of the category and text, so a message can outlive the logging call it came from.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt may log from any of its threads, so the held messages are only touched under their lock.
struct HeldMessageList {
    std::mutex lock;
    std::vector<HeldMessage> messages;
};

HeldMessageList& HeldMessages() {
    static HeldMessageList held;
    return held;
}

// Whether Qt said it could not reach the display server (X11 or Wayland), rather than that it
// could not find or load the plugin that talks to it.
bool DisplayUnreachable(const std::vector<HeldMessage>& held) {
    for (const HeldMessage& message : held) {
        if (message.text.contains(QLatin1String("could not connect to display"),
                                  Qt::CaseInsensitive) ||
            message.text.contains(QLatin1String("Failed to create wl_display")))
            return true;
    }
    return false;
}

// What Qt said of the plugin (that it could not find or load it), else its fatal message's first
// line.
std::string PluginDetail(const std::vector<HeldMessage>& held, const QString& fatal) {
    for (const HeldMessage& message : held) {
        if (message.text.contains(QLatin1String("platform plugin")))
            return message.text.toStdString();
    }
    return fatal.section(QLatin1Char('\n'), 0, 0).toStdString();
}

// The lock is not recursive: logging through Qt while it is held would deadlock. The fatal branch
// never returns, as Qt would abort after it.
void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessageList& held = HeldMessages();
    const std::lock_guard<std::mutex> locked(held.lock);
    if (type == QtFatalMsg) {
        // Display trouble is looked for first, since Qt's fatal text speaks of the plugin in that
        // case too.
        const std::string line =
            DisplayUnreachable(held.messages) || !text.contains(QLatin1String("plugin"))
                ? NoDisplayMessage()
                : PlatformPluginMessage(PluginDetail(held.messages, text));
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // Runs no destructors or exit handlers and need not flush streams, hence the fflush before
        // it.
        std::_Exit(1);
    }
    held.messages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

// The first match wins: "--version --help" prints the version.
std::optional<int> AnswerWithoutWindow(int argc, char** argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            const std::unique_ptr<QTranslator> translator =
                LoadProgramTranslator(QLocale::system());
            // The translator is asked directly, being installed in no application; without one, or
            // without this text in it, the untranslated help is printed.
            const QString help =
                translator ? translator->translate("Startup", WindowHelpText()) : QString();
            std::fputs(help.isEmpty() ? WindowHelpText() : help.toUtf8().constData(), out);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fprintf(out, "%s\n", TESSARO_VERSION_TEXT);
            return 0;
        }
    }
    return std::nullopt;
}

// For "tessaro a -- -b", strings_ gets "tessaro" and "a", afterDashes_ gets "-b", and the "--"
// goes to neither.
StartupArguments::StartupArguments(int argc, char** argv) {
    bool platformChosen = IsSet("QT_QPA_PLATFORM");
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--") == 0) {
            afterDashes_.assign(argv + i + 1, argv + argc);
            break;
        }
        strings_.emplace_back(argv[i]);
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            platformChosen = true;
    }
    // Qt tries the names in order. "tessaro a" becomes "tessaro -platform wayland;xcb a", with
    // argc_ 4.
    if (!platformChosen && IsSet("WAYLAND_DISPLAY")) {
        strings_.insert(strings_.begin() + (strings_.empty() ? 0 : 1),
                        {"-platform", "wayland;xcb"});
    }
    // Pointers are taken only once strings_ is complete, because a later insertion could move the
    // characters. The closing null is not counted in argc_.
    for (std::string& s : strings_) pointers_.push_back(s.data());
    argc_ = static_cast<int>(pointers_.size());
    pointers_.push_back(nullptr);
}

DisplayErrorGuard::DisplayErrorGuard() : previous_(qInstallMessageHandler(HoldOrFail)) {}

// The old handler returns first, so that messages logged from here on are no longer added to the
// list.
DisplayErrorGuard::~DisplayErrorGuard() {
    qInstallMessageHandler(previous_);
    // Taken out under the lock and passed on without it: the handler passed to may log again.
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> locked(HeldMessages().lock);
        held.swap(HeldMessages().messages);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_ != nullptr) {
            previous_(message.type, context, message.text);
        } else {
            qt_message_output(message.type, context, message.text);
        }
    }
}

// Reads pointers_ and not strings_, which still holds the options Qt has taken out.
std::vector<std::string> StartupArguments::Left() const {
    std::vector<std::string> left;
    for (int i = 1; i < argc_; ++i) left.emplace_back(pointers_[static_cast<std::size_t>(i)]);
    return left;
}

std::optional<QString> KeyfileArgument(const std::vector<std::string>& left,
                                       const std::vector<std::string>& afterDashes,
                                       std::string& unknownOption) {
    const std::optional<std::filesystem::path> file =
        KeyfileArgumentPath(left, afterDashes, unknownOption);
    if (!file) return std::nullopt;
    return FromFsName(file->native());
}

// Only the variable is shown; a platform given by -platform does not appear here.
std::string PlatformPluginMessage(const std::string& detail) {
    return "tessaro: the Qt platform plugin could not be loaded (" + detail + "; " +
           Describe("QT_QPA_PLATFORM") + ")";
}

std::string NoDisplayMessage() {
    return "tessaro: cannot open a display (" + Describe("DISPLAY") + ", " +
           Describe("WAYLAND_DISPLAY") + ")";
}

}  // namespace tessaro
