// Records which secrets were wiped: installed as the wipe observer, it looks for each given byte
// pattern in every range just before SecureWipe clears it, and notes whether that range lay on
// this thread's stack (a copy a function kept in a local array) or elsewhere (the heap).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "secure_wipe.h"
#include "test_platform.h"

namespace tessaro::test {

class WipeRecorder {
public:
    WipeRecorder() {
        CurrentThreadStack(stackLow_, stackHigh_);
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
        watched_.push_back({std::string(what), std::move(bytes), 0, 0});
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
    // How many of them lay on this thread's stack.
    int CountOnStack(std::string_view what) const {
        for (const Watched& w : watched_) {
            if (w.what == what) return w.seenOnStack;
        }
        return -1;
    }

private:
    struct Watched {
        std::string what;
        std::string bytes;
        int seen;
        int seenOnStack = 0;
    };
    static void Observe(const void* data, std::size_t size) {
        if (current_ == nullptr) return;
        const auto* p = static_cast<const char*>(data);
        const bool onStack = p >= current_->stackLow_ && p + size <= current_->stackHigh_;
        for (Watched& w : current_->watched_) {
            if (std::search(p, p + size, w.bytes.begin(), w.bytes.end()) == p + size) continue;
            ++w.seen;
            if (onStack) ++w.seenOnStack;
        }
    }
    static inline WipeRecorder* current_ = nullptr;
    std::vector<Watched> watched_;
    const char* stackLow_ = nullptr;
    const char* stackHigh_ = nullptr;
};

}  // namespace tessaro::test
