// How quickly the window comes up and answers a keystroke, each next to a bare Qt peer:
//
// - start-up: from starting the process to the end of the window's first paint, for the real main
//   window and for a bare QDialog with the same 25 widgets of the same kinds, each started the same
//   way (this program spawns itself) and alternated so that both meet the same load;
// - keystroke: one typed character in the site name field, its derivation and the repaint of the
//   result field, next to a bare QLineEdit whose keystroke repaints a second field.
//
// Runs on whatever display QT_QPA_PLATFORM and DISPLAY name; tools/ui-bench.sh starts an Xvfb.
// usage: ui_startup [--runs N]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "quillon_dlg.h"
#include "shell.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A shell that answers Browse with one prepared file and shows nothing.
class QuietShell final : public tessaro::Shell {
public:
    explicit QuietShell(QString file) : file_(std::move(file)) {}
    void ShowMessage(tessaro::WindowRef, tessaro::MessageIcon, std::u16string_view,
                     std::u16string_view text, std::u16string_view) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(tessaro::FromShellText(text)));
    }
    std::u16string GetOpenFileName(tessaro::WindowRef, std::u16string_view) override {
        return file_.toStdU16String();
    }
    std::u16string GetSaveFileName(tessaro::WindowRef, std::u16string_view) override { return {}; }
    void OpenUrl(std::u16string_view) override {}
    bool AskYesNo(tessaro::WindowRef, tessaro::MessageIcon, std::u16string_view,
                  std::u16string_view) override {
        return false;
    }

private:
    QString file_;
};

// The peer: the main window's widget kinds and count in a plain dialog, placed once, no logic.
void BuildBareDialog(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowTitle("Bare dialog");
    int y = 10;
    auto place = [&](QWidget* w, int x, int width) { w->setGeometry(x, y, width, 24); };
    for (int i = 0; i < 5; ++i, y += 28) {
        place(new QLabel(QStringLiteral("Label number %1:").arg(i), &dialog), 10, 200);
        place(new QLineEdit(QStringLiteral("text %1").arg(i), &dialog), 220, 400);
    }
    auto* combo = new QComboBox(&dialog);
    for (int n = 6; n <= 64; ++n) combo->addItem(QString::number(n));
    combo->setCurrentIndex(9);
    place(combo, 220, 160);
    place(new QLabel("Length:", &dialog), 10, 200);
    y += 28;
    place(new QLabel("Miscellaneous:", &dialog), 10, 200);
    place(new QCheckBox("&First option", &dialog), 220, 200);
    place(new QCheckBox("&Second option", &dialog), 430, 200);
    y += 28;
    place(new QLabel("A longer line of text across the top of the dialog", &dialog), 10, 600);
    for (int i = 0; i < 4; ++i)
        place(new QPushButton(QStringLiteral("Side %1").arg(i), &dialog), 630, 80);
    y += 40;
    for (int i = 0; i < 5; ++i)
        place(new QPushButton(QStringLiteral("Button &%1").arg(i), &dialog), 10 + i * 140, 130);
    dialog.setFixedSize(860, y + 40);
}

// Child: starts the window, and at the end of its first paint prints the nanoseconds since `t0`.
int RunChild(int argc, char** argv, const std::string& kind, long long t0) {
    QApplication app(argc, argv);
    QuietShell shell({});
    std::unique_ptr<QDialog> dialog;
    if (kind == "tessaro") {
        dialog = std::make_unique<tessaro::CQuillonDlg>(shell);
    } else {
        dialog = std::make_unique<QDialog>();
        BuildBareDialog(*dialog);
    }
    struct FirstPaint : QObject {
        QDialog* dialog;
        long long t0;
        bool seen = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (!seen && watched == dialog && event->type() == QEvent::Paint) {
                seen = true;
                // Runs once this paint pass, the children's included, has been flushed.
                QTimer::singleShot(0, dialog, [this] {
                    std::printf("%lld\n", NowNs() - t0);
                    std::fflush(stdout);
                    dialog->done(0);
                });
            }
            return false;
        }
    } watcher;
    watcher.dialog = dialog.get();
    watcher.t0 = t0;
    dialog->installEventFilter(&watcher);
    dialog->exec();  // as the program runs its window
    return 0;
}

// Spawns this program as a child of `kind`; returns milliseconds to its first paint.
double SpawnChild(const char* self, const char* kind) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string t0 = std::to_string(NowNs());
    char* args[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(kind),
                    const_cast<char*>(t0.c_str()), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    char buffer[64] = {};
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got <= 0) {
        std::fprintf(stderr, "child %s reported nothing\n", kind);
        std::exit(1);
    }
    return std::atoll(buffer) / 1e6;
}

// Milliseconds per keystroke, median of `count`: `type` sends one key, `repaint` repaints.
double TimeKeystrokes(int count, const std::function<void(int)>& type, QWidget& repainted) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const long long start = NowNs();
        type(i);
        repainted.repaint();
        times.push_back((NowNs() - start) / 1e6);
    }
    return Median(times);
}

int RunKeystrokes(int argc, char** argv, int count) {
    QApplication app(argc, argv);
    const std::filesystem::path keyfile =
        std::filesystem::temp_directory_path() / "tessaro-bench-keyfile.bin";
    {
        std::mt19937 rng(5);
        std::string bytes(10 * 1024 * 1024, '\0');
        for (char& b : bytes) b = static_cast<char>(rng());
        std::ofstream(keyfile, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    QuietShell shell(QString::fromStdString(keyfile.string()));
    tessaro::CQuillonDlg dialog(shell);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    (void)QTest::qWaitForWindowExposed(&dialog);
    dialog.findChild<QPushButton*>("buttonBrowse")->click();
    std::filesystem::remove(keyfile);
    auto* site = dialog.findChild<QLineEdit*>("editSiteName");
    auto* result = dialog.findChild<QLineEdit*>("editResult");
    site->setFocus();
    // Type a character, then delete it, so the text stays short and every key changes it.
    auto typeSite = [site](int i) { QTest::keyClick(site, i % 2 ? Qt::Key_Backspace : Qt::Key_X); };
    const double ours = TimeKeystrokes(count, typeSite, *result);

    QDialog bare;
    auto* input = new QLineEdit("Facebook", &bare);
    auto* output = new QLineEdit(&bare);
    input->setGeometry(10, 10, 400, 24);
    output->setGeometry(10, 40, 400, 24);
    QObject::connect(input, &QLineEdit::textChanged, output,
                     [output](const QString& text) { output->setText(text.left(15)); });
    bare.show();
    QApplication::setActiveWindow(&bare);
    (void)QTest::qWaitForWindowExposed(&bare);
    input->setFocus();
    auto typeBare = [input](int i) {
        QTest::keyClick(input, i % 2 ? Qt::Key_Backspace : Qt::Key_X);
    };
    const double peer = TimeKeystrokes(count, typeBare, *output);

    std::printf("keystroke, derivation and repaint   %8.3f ms   (median of %d)\n", ours, count);
    std::printf("keystroke and repaint, bare QLineEdit %6.3f ms\n", peer);
    std::printf("ratio %-34s %8.3f   (tessaro / bare)\n", "keystroke", ours / peer);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        return RunChild(childArgc, argv, argv[2], std::atoll(argv[3]));
    }
    int runs = 20;
    if (argc >= 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));

    const char* self = "/proc/self/exe";
    char path[4096] = {};
    if (readlink(self, path, sizeof path - 1) <= 0) return 1;
    for (int i = 0; i < 2; ++i) {  // warm the caches for both
        SpawnChild(path, "tessaro");
        SpawnChild(path, "bare");
    }
    std::vector<double> ours, peer;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(SpawnChild(path, "tessaro"));
        peer.push_back(SpawnChild(path, "bare"));
    }
    std::printf("start-up to first paint, tessaro     %8.2f ms   (median of %d; min %.2f)\n",
                Median(ours), runs, *std::min_element(ours.begin(), ours.end()));
    std::printf("start-up to first paint, bare dialog %8.2f ms   (median of %d; min %.2f)\n",
                Median(peer), runs, *std::min_element(peer.begin(), peer.end()));
    std::printf("ratio %-34s %8.3f   (tessaro / bare)\n", "start-up to first paint",
                Median(ours) / Median(peer));
    int one = 1;
    return RunKeystrokes(one, argv, 1000);
}
