// A password copied from the window leaves the clipboard again by itself: after a while (45 s,
// like `tessaro-cli --clip`), and when the window closes, unless another program has put
// something on the clipboard meanwhile, which is then left alone. Whether the clipboard is still
// ours is Qt's own account of the selection ownership (the X server's SelectionClear, the Wayland
// source's cancel), so nothing that another program copied is ever cleared, however late our
// clearing comes.
#pragma once

#include <QClipboard>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <string_view>

class QMimeData;

namespace tessaro {

// The seconds a copy stays: 45, or fewer where TESSARO_CLIP_SECONDS (1 to 45) asks for a shorter
// time, which lets tests watch the clearing happen. It can only shorten the time.
int ClipboardSeconds();

// True when the X11/Wayland primary selection holds `text`, whoever put it there. The copy read to
// compare is wiped.
bool SelectionHolds(const QClipboard& clipboard, std::u16string_view text);

class ClipboardExpiry : public QObject {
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
    bool StillOurs() const;
    void OnTick();
    void OnClipboardChanged(QClipboard::Mode mode);
    void Clear();
    void Stop();
    void SetSecondsLeft(int seconds);

    const QMimeData* watched_ = nullptr;
    bool ownershipReported_ = false;
    QDeadlineTimer deadline_;
    QTimer tick_;
    int secondsLeft_ = 0;
};

}  // namespace tessaro
