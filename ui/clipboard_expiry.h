// The clipboard expiry policy (ClipboardExpiryPolicy) on the desktop clipboard. Whether the
// clipboard is still ours is Qt's own account of the selection ownership (the X server's
// SelectionClear, the Wayland source's cancel), so nothing that another program copied is ever
// cleared, however late our clearing comes.
#pragma once

#include <QClipboard>
#include <QObject>
#include <QTimer>
#include <string_view>

#include "clipboard_policy.h"

class QMimeData;

namespace tessaro {

// True when the X11/Wayland primary selection holds `text`, whoever put it there. The copy read to
// compare is wiped.
bool SelectionHolds(const QClipboard& clipboard, std::u16string_view text);

class ClipboardExpiry : public QObject, private ClipboardPort {
    Q_OBJECT

public:
    explicit ClipboardExpiry(QObject* parent = nullptr);
    ~ClipboardExpiry() override;

    // Call right after this program put `data` on the clipboard: it is cleared after `seconds`.
    void Watch(const QMimeData* data, int seconds);
    // Clears the clipboard at once if it still holds the copy (at exit).
    void ClearIfOurs();

Q_SIGNALS:
    // Every second while a copy is watched, and 0 when it is cleared or replaced.
    void SecondsLeftChanged(int seconds);

private:
    bool StillOurs() const override;
    void Clear() override;
    void OnTick();
    void OnClipboardChanged(QClipboard::Mode mode);
    // After each step of the policy: the timer runs only while it watches, and the seconds shown
    // follow it.
    void Follow();

    ClipboardExpiryPolicy policy_{*this};
    const QMimeData* watched_ = nullptr;
    bool ownershipReported_ = false;
    QTimer tick_;
    int secondsLeft_ = 0;
};

}  // namespace tessaro
