// The CLIPBOARD selection owned through Xlib by an unmapped window of our own, answering the
// conversions the usual toolkits ask for (ICCCM: TARGETS, TIMESTAMP, then the text types).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "clip_formats.h"
#include "clipboard_owner.h"

namespace tessaro {
namespace {

// A paste from a window that has vanished meanwhile raises BadWindow; that request is simply
// lost, the clipboard is still ours.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The server has gone, and the selection with it: nothing is left to clear.
int ExitOnXIoError(Display*) {
    std::_Exit(0);
}

class X11ClipboardOwner final : public ClipboardOwner {
public:
    X11ClipboardOwner(Display* display, std::string_view text) : display_(display), text_(text) {}
    ~X11ClipboardOwner() override {
        if (window_ != None) XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }

    bool Take(std::string& error) {
        const std::vector<std::string_view> types = OfferedTypes(text_);
        std::vector<std::string> names = {"CLIPBOARD", "TARGETS", "TIMESTAMP", "INTEGER", "ATOM"};
        for (std::string_view type : types) names.emplace_back(type);
        std::vector<char*> namePointers;
        for (std::string& name : names) namePointers.push_back(name.data());
        std::vector<Atom> atoms(names.size());
        if (!XInternAtoms(display_, namePointers.data(), static_cast<int>(namePointers.size()),
                          False, atoms.data())) {
            error = "the X server did not name the clipboard formats";
            return false;
        }
        clipboard_ = atoms[0];
        targets_ = atoms[1];
        timestamp_ = atoms[2];
        integer_ = atoms[3];
        atom_ = atoms[4];
        offered_.assign(atoms.begin() + 5, atoms.end());
        offeredNames_ = types;

        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display_, window_, PropertyChangeMask);
        // ICCCM wants the time of the event that made us owner, not CurrentTime: an empty append
        // to a property of our own window brings back a PropertyNotify with the server's time.
        XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent event;
        XWindowEvent(display_, window_, PropertyChangeMask, &event);
        acquired_ = event.xproperty.time;

        XSetSelectionOwner(display_, clipboard_, window_, acquired_);
        if (XGetSelectionOwner(display_, clipboard_) != window_) {
            error = "the X server did not give the clipboard to tessaro-clip";
            return false;
        }
        return true;
    }

    void ServeUntil(Deadline deadline) override {
        const int fd = ConnectionNumber(display_);
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == SelectionClear && event.xselectionclear.selection == clipboard_) {
                    return;  // someone else has put something on the clipboard
                }
                if (event.type == SelectionRequest) Answer(event.xselectionrequest);
            }
            const int wait = MillisecondsUntil(deadline);
            if (wait == 0) break;
            pollfd connection = {fd, POLLIN, 0};
            poll(&connection, 1, wait);
        }
        // Given with the time we took the clipboard at, the request does nothing if another
        // program has taken it since, even one whose SelectionClear has not reached us yet.
        XSetSelectionOwner(display_, clipboard_, None, acquired_);
        XSync(display_, False);
    }

private:
    void Answer(const XSelectionRequestEvent& request) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = request.display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = None;
        // Clients older than ICCCM 2 give no property: the target names it then.
        const Atom property = request.property == None ? request.target : request.property;
        const bool current = request.time == CurrentTime || request.time >= acquired_;
        if (request.selection == clipboard_ && current &&
            Convert(request.requestor, request.target, property)) {
            reply.property = property;
        }
        XSendEvent(display_, request.requestor, False, NoEventMask,
                   reinterpret_cast<XEvent*>(&reply));
    }

    bool Convert(Window requestor, Atom target, Atom property) {
        if (target == targets_) {
            std::vector<Atom> list = {targets_, timestamp_};
            list.insert(list.end(), offered_.begin(), offered_.end());
            XChangeProperty(display_, requestor, property, atom_, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(list.data()),
                            static_cast<int>(list.size()));
            return true;
        }
        if (target == timestamp_) {
            const long time = static_cast<long>(acquired_);
            XChangeProperty(display_, requestor, property, integer_, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&time), 1);
            return true;
        }
        for (std::size_t i = 0; i < offered_.size(); ++i) {
            if (offered_[i] != target) continue;
            const std::optional<std::string_view> data = DataForType(offeredNames_[i], text_);
            if (!data) return false;
            // The property's type is the target's own name (TEXT, being any text type, is sent
            // as STRING, which it is offered for).
            const Atom type = offeredNames_[i] == "TEXT" ? XA_STRING : target;
            XChangeProperty(display_, requestor, property, type, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(data->data()),
                            static_cast<int>(data->size()));
            return true;
        }
        return false;  // MULTIPLE and anything else is refused
    }

    Display* display_;
    std::string_view text_;
    Window window_ = None;
    Time acquired_ = CurrentTime;
    Atom clipboard_ = None, targets_ = None, timestamp_ = None, integer_ = None, atom_ = None;
    std::vector<Atom> offered_;
    std::vector<std::string_view> offeredNames_;
};

}  // namespace

namespace {

Display* OpenDisplay(std::string& error) {
    XSetErrorHandler(IgnoreXError);
    XSetIOErrorHandler(ExitOnXIoError);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        const char* name = std::getenv("DISPLAY");
        error = std::string("the X display ") + (name ? name : "") + " could not be opened";
    }
    return display;
}

}  // namespace

bool ReachX11Clipboard(std::string& error) {
    Display* display = OpenDisplay(error);
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}

std::unique_ptr<ClipboardOwner> TakeX11Clipboard(std::string_view text, std::string& error) {
    Display* display = OpenDisplay(error);
    if (display == nullptr) return nullptr;
    auto owner = std::make_unique<X11ClipboardOwner>(display, text);
    if (!owner->Take(error)) return nullptr;
    return owner;
}

}  // namespace tessaro
