// The Wayland clipboard set through the wlr data-control protocol, which lets a program without
// a window (and so without keyboard focus) own the selection. The core wl_data_device would need
// a focused surface, which a program started from a terminal never has.
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clip_formats.h"
#include "clipboard_owner.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"
#include "write_all_posix.h"

namespace tessaro {
namespace {

// Writes `data` to a paste's pipe and closes it. A reader that has gone away only costs that
// paste (SIGPIPE is ignored by the program).
void SendAndClose(int fd, std::string_view data) {
    WriteAll(fd, data.data(), data.size());
    close(fd);
}

class WaylandClipboardOwner final : public ClipboardOwner {
public:
    WaylandClipboardOwner(wl_display* display, std::string_view text)
        : display_(display), text_(text) {}
    ~WaylandClipboardOwner() override {
        if (offer_ != nullptr) zwlr_data_control_offer_v1_destroy(offer_);
        if (source_ != nullptr) zwlr_data_control_source_v1_destroy(source_);
        if (device_ != nullptr) zwlr_data_control_device_v1_destroy(device_);
        if (manager_ != nullptr) zwlr_data_control_manager_v1_destroy(manager_);
        if (seat_ != nullptr) wl_seat_destroy(seat_);
        if (registry_ != nullptr) wl_registry_destroy(registry_);
        wl_display_disconnect(display_);
    }

    // Finds what taking the clipboard needs (the data-control manager and a seat), taking nothing.
    bool Bind(std::string& error) {
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &kRegistryListener, this);
        if (wl_display_roundtrip(display_) < 0) {
            error = "the Wayland compositor closed the connection";
            return false;
        }
        if (manager_ == nullptr) {
            error =
                "the Wayland compositor does not let a program without a window set the "
                "clipboard (it has no data-control protocol)";
            return false;
        }
        if (seat_ == nullptr) {
            error = "the Wayland compositor has no seat, so there is no clipboard";
            return false;
        }
        return true;
    }

    bool Take(std::string& error) {
        if (!Bind(error)) return false;
        device_ = zwlr_data_control_manager_v1_get_data_device(manager_, seat_);
        zwlr_data_control_device_v1_add_listener(device_, &kDeviceListener, this);
        source_ = zwlr_data_control_manager_v1_create_data_source(manager_);
        zwlr_data_control_source_v1_add_listener(source_, &kSourceListener, this);
        for (std::string_view type : OfferedTypes(text_)) {
            const std::string name(type);
            zwlr_data_control_source_v1_offer(source_, name.c_str());
        }
        zwlr_data_control_device_v1_set_selection(device_, source_);
        if (wl_display_roundtrip(display_) < 0 || finished_) {
            error = "the Wayland compositor did not take the clipboard's contents";
            return false;
        }
        if (cancelled_) {
            error = "another program took the clipboard at the same moment";
            return false;
        }
        return true;
    }

    void ServeUntil(Deadline deadline) override {
        const int fd = wl_display_get_fd(display_);
        while (!cancelled_ && !finished_) {
            const int wait = MillisecondsUntil(deadline);
            if (wait == 0) break;
            while (wl_display_prepare_read(display_) != 0) {
                if (wl_display_dispatch_pending(display_) < 0) return;
            }
            wl_display_flush(display_);
            pollfd connection = {fd, POLLIN, 0};
            if (poll(&connection, 1, wait) > 0) {
                if (wl_display_read_events(display_) < 0) return;
            } else {
                wl_display_cancel_read(display_);
            }
            if (wl_display_dispatch_pending(display_) < 0) return;
        }
        if (cancelled_ || finished_) return;
        // Destroying our source empties the clipboard only while the source is the selection;
        // unlike setting an empty selection it can never wipe what another program has put there
        // since, even one whose news has not reached us yet.
        zwlr_data_control_source_v1_destroy(source_);
        source_ = nullptr;
        wl_display_roundtrip(display_);
    }

private:
    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t /*version*/) {
        auto* self = static_cast<WaylandClipboardOwner*>(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && self->seat_ == nullptr) {
            self->seat_ =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
            // Version 1 has all we need; version 2 would add primary selection events.
            self->manager_ = static_cast<zwlr_data_control_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
        }
    }
    static void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

    // Offers of other programs' clipboards are only ever dropped: we never read them.
    static void OnDataOffer(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {}
    static void OnSelection(void* data, zwlr_data_control_device_v1*,
                            zwlr_data_control_offer_v1* offer) {
        auto* self = static_cast<WaylandClipboardOwner*>(data);
        if (self->offer_ != nullptr && self->offer_ != offer)
            zwlr_data_control_offer_v1_destroy(self->offer_);
        self->offer_ = offer;
    }
    static void OnFinished(void* data, zwlr_data_control_device_v1*) {
        static_cast<WaylandClipboardOwner*>(data)->finished_ = true;
    }
    static void OnPrimarySelection(void*, zwlr_data_control_device_v1*,
                                   zwlr_data_control_offer_v1*) {}

    static void OnSend(void* data, zwlr_data_control_source_v1*, const char* type, int32_t fd) {
        auto* self = static_cast<WaylandClipboardOwner*>(data);
        SendAndClose(fd, DataForType(type, self->text_).value_or(std::string_view()));
    }
    static void OnCancelled(void* data, zwlr_data_control_source_v1*) {
        static_cast<WaylandClipboardOwner*>(data)->cancelled_ = true;
    }

    static constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};
    static constexpr zwlr_data_control_device_v1_listener kDeviceListener = {
        OnDataOffer, OnSelection, OnFinished, OnPrimarySelection};
    static constexpr zwlr_data_control_source_v1_listener kSourceListener = {OnSend, OnCancelled};

    wl_display* display_;
    std::string_view text_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    zwlr_data_control_manager_v1* manager_ = nullptr;
    zwlr_data_control_device_v1* device_ = nullptr;
    zwlr_data_control_source_v1* source_ = nullptr;
    zwlr_data_control_offer_v1* offer_ = nullptr;  // the selection as last announced
    bool cancelled_ = false;                       // another program took the clipboard
    bool finished_ = false;                        // the seat has gone
};

}  // namespace

namespace {

std::unique_ptr<WaylandClipboardOwner> Connect(std::string_view text, std::string& error) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        const char* name = std::getenv("WAYLAND_DISPLAY");
        error = std::string("the Wayland display ") + (name ? name : "") + " could not be reached";
        return nullptr;
    }
    return std::make_unique<WaylandClipboardOwner>(display, text);
}

}  // namespace

std::unique_ptr<ClipboardOwner> TakeWaylandClipboard(std::string_view text, std::string& error) {
    auto owner = Connect(text, error);
    if (!owner || !owner->Take(error)) return nullptr;
    return owner;
}

bool ReachWaylandClipboard(std::string& error) {
    const auto owner = Connect({}, error);
    return owner && owner->Bind(error);
}

}  // namespace tessaro
