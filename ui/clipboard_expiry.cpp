#include "clipboard_expiry.h"

#include <QGuiApplication>
#include <QMimeData>

#include "qt_text.h"

namespace tessaro {

namespace {

constexpr int kTickMilliseconds = 250;  // the shown seconds step within a quarter of a second

}  // namespace

bool SelectionHolds(const QClipboard& clipboard, std::u16string_view text) {
    if (!clipboard.supportsSelection() || text.empty()) return false;
    QString selected = clipboard.text(QClipboard::Selection);
    const bool holds = U16View(selected) == text;
    WipeString(selected);
    return holds;
}

ClipboardExpiry::ClipboardExpiry(QObject* parent) : QObject(parent) {
    tick_.setInterval(kTickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &ClipboardExpiry::OnTick);
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            &ClipboardExpiry::OnClipboardChanged);
}

// Whoever listens may be half gone by now: the clearing goes on without telling them.
ClipboardExpiry::~ClipboardExpiry() {
    blockSignals(true);
    ClearIfOurs();
}

void ClipboardExpiry::Watch(const QMimeData* data, int seconds) {
    watched_ = data;
    ownershipReported_ = QGuiApplication::clipboard()->ownsClipboard();
    policy_.Watch(seconds, ClipboardExpiryPolicy::Clock::now());
    tick_.start();
    Follow();
}

void ClipboardExpiry::ClearIfOurs() {
    policy_.ClearIfOurs();
    Follow();
}

// The data Qt hands out is the very object we set only while we hold the clipboard. Where the
// platform reports ownership (X11, Wayland) that report must hold too, since Wayland keeps the
// object after another program took the clipboard, until the next copy; a platform that does not
// report it (the in-process clipboard of tests) said so right after the copy.
bool ClipboardExpiry::StillOurs() const {
    if (watched_ == nullptr) return false;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->mimeData(QClipboard::Clipboard) != watched_) return false;
    return !ownershipReported_ || clipboard->ownsClipboard();
}

void ClipboardExpiry::OnTick() {
    policy_.Tick(ClipboardExpiryPolicy::Clock::now());
    Follow();
}

// Our own copy raises this too, before Watch() names the new data; it stops the old watch.
void ClipboardExpiry::OnClipboardChanged(QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard) return;
    policy_.ClipboardChanged();
    Follow();
}

// The primary selection goes too where it holds the password: a selection in another program,
// say, after the password was pasted there.
void ClipboardExpiry::Clear() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    QString copied = watched_->text();
    const bool selectionHolds = SelectionHolds(*clipboard, U16View(copied));
    WipeString(copied);
    watched_ = nullptr;  // the clear below deletes it
    clipboard->clear(QClipboard::Clipboard);
    if (selectionHolds) clipboard->clear(QClipboard::Selection);
}

void ClipboardExpiry::Follow() {
    if (!policy_.Watching()) {
        watched_ = nullptr;
        tick_.stop();
    }
    if (policy_.SecondsLeft() == secondsLeft_) return;
    secondsLeft_ = policy_.SecondsLeft();
    Q_EMIT SecondsLeftChanged(secondsLeft_);
}

}  // namespace tessaro
