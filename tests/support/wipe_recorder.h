// Records which secrets were wiped: installed as the wipe observer, it looks for each given byte
// pattern in every range just before SecureWipe clears it.
#pragma once

#include <string.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "secure_wipe.h"

namespace tessaro::test {

class WipeRecorder {
public:
    WipeRecorder() {
        current_ = this;
        SetWipeObserver(&Observe);
    }
    ~WipeRecorder() {
        SetWipeObserver(nullptr);
        current_ = nullptr;
    }
    WipeRecorder(const WipeRecorder&) = delete;
    WipeRecorder& operator=(const WipeRecorder&) = delete;

    // Looks out for these bytes from now on.
    void Watch(std::string_view what, std::string bytes) {
        watched_.push_back({std::string(what), std::move(bytes), 0});
    }
    void Watch(std::string_view what, std::u16string_view text) {
        Watch(what, std::string(reinterpret_cast<const char*>(text.data()),
                                text.size() * sizeof(char16_t)));
    }
    void Watch(std::string_view what, const std::uint8_t* data, std::size_t size) {
        Watch(what, std::string(reinterpret_cast<const char*>(data), size));
    }

    // The watched patterns that no wipe has seen yet.
    std::vector<std::string> NotWiped() const {
        std::vector<std::string> missing;
        for (const Watched& w : watched_) {
            if (w.seen == 0) missing.push_back(w.what);
        }
        return missing;
    }
    // How many wiped ranges held the pattern watched as `what`.
    int Count(std::string_view what) const {
        for (const Watched& w : watched_) {
            if (w.what == what) return w.seen;
        }
        return -1;
    }

private:
    struct Watched {
        std::string what;
        std::string bytes;
        int seen;
    };
    static void Observe(const void* data, std::size_t size) {
        if (current_ == nullptr) return;
        for (Watched& w : current_->watched_) {
            if (::memmem(data, size, w.bytes.data(), w.bytes.size()) != nullptr) ++w.seen;
        }
    }
    static inline WipeRecorder* current_ = nullptr;
    std::vector<Watched> watched_;
};

}  // namespace tessaro::test
