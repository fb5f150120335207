// Wiping memory that held secrets (keyfile bytes, decrypted bytes, passwords), in a way the
// optimiser cannot drop as a dead store, and the types that wipe themselves when they go.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessaro {

void SecureWipe(void* data, std::size_t size);

// Keeps the pages of a block that will hold a secret out of swap (mlock, VirtualLock), as far as
// the system allows. UnlockSecretMemory undoes it. The system locks whole pages and does not
// count, so each page is counted here: a page that two live secrets share stays locked until
// both are unlocked. The first time the system refuses a lock, one warning goes to standard
// error, saying why (on Linux the locked-memory limit when there is one, else the system's
// reason); the block then stays swappable.
void LockSecretMemory(const void* data, std::size_t size) noexcept;
void UnlockSecretMemory(const void* data, std::size_t size) noexcept;

// Locks the pages of every block that is locked now again. Locks are not inherited across fork,
// so a child that goes on holding secrets calls this first.
void RelockSecretMemoryAfterFork() noexcept;

// Keeps a block that holds a secret (a member of a larger object, such as the window's pool)
// locked in memory for as long as this lives, and wipes the block when this goes.
class LockedSecret {
public:
    LockedSecret(void* data, std::size_t size) noexcept : data_(data), size_(size) {
        LockSecretMemory(data_, size_);
    }
    ~LockedSecret() {
        SecureWipe(data_, size_);
        UnlockSecretMemory(data_, size_);
    }
    LockedSecret(const LockedSecret&) = delete;
    LockedSecret& operator=(const LockedSecret&) = delete;

private:
    void* data_;
    std::size_t size_;
};

// For tests: a function called with every range just before SecureWipe clears it, so that a
// test can see which secrets were wiped. nullptr (the default) calls nothing.
using WipeObserver = void (*)(const void* data, std::size_t size);
void SetWipeObserver(WipeObserver observer) noexcept;

// Wipes a string's whole capacity, then empties it: earlier, longer contents may still sit past
// size(), and a short string lives inside the object itself.
template <class CharT, class Traits, class Alloc>
void SecureWipe(std::basic_string<CharT, Traits, Alloc>& s) {
    SecureWipe(s.data(), s.capacity() * sizeof(CharT));
    s.clear();
}

// An allocator that locks its blocks in memory where it may and wipes every block before it
// goes back to the heap, so a growing or dying container never leaves a readable copy behind.
// Elements made without a value are default-initialised: SecretBytes(n) and resize(n) leave the
// bytes as they come from the heap, because every such buffer is filled by a read straight away
// and zeroing 10 MiB first would cost as much as opening them. assign(n, 0) still zeroes.
template <class T>
struct WipingAllocator {
    using value_type = T;
    WipingAllocator() noexcept = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        T* p = std::allocator<T>{}.allocate(n);
        LockSecretMemory(p, n * sizeof(T));
        return p;
    }
    void deallocate(T* p, std::size_t n) noexcept {
        SecureWipe(p, n * sizeof(T));
        UnlockSecretMemory(p, n * sizeof(T));
        std::allocator<T>{}.deallocate(p, n);
    }
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept {
        return true;
    }
};

// Bytes that are wiped when freed: keyfile contents and everything decrypted.
using SecretBytes = std::vector<unsigned char, WipingAllocator<unsigned char>>;

// A string that holds a secret (a password, a text that contains one) and wipes it when it goes.
// Its buffer regrows through the wiping allocator, so an append never leaves a copy behind, and
// the short-string buffer inside the object is wiped by the destructor.
template <class CharT>
class BasicSecretString {
public:
    using String = std::basic_string<CharT, std::char_traits<CharT>, WipingAllocator<CharT>>;

    BasicSecretString() = default;
    explicit BasicSecretString(std::basic_string_view<CharT> text) : text_(text) {}
    BasicSecretString(BasicSecretString&& other) noexcept : text_(std::move(other.text_)) {
        other.Wipe();
    }
    BasicSecretString& operator=(BasicSecretString&& other) noexcept {
        if (this != &other) {
            Wipe();
            text_ = std::move(other.text_);
            other.Wipe();
        }
        return *this;
    }
    BasicSecretString(const BasicSecretString&) = delete;
    BasicSecretString& operator=(const BasicSecretString&) = delete;
    ~BasicSecretString() { Wipe(); }

    // Wipes the text and leaves the string empty.
    void Wipe() noexcept {
        SecureWipe(text_.data(), text_.capacity() * sizeof(CharT));
        text_.clear();
    }

    String& str() noexcept { return text_; }
    const String& str() const noexcept { return text_; }
    std::basic_string_view<CharT> view() const noexcept { return text_; }
    std::size_t size() const noexcept { return text_.size(); }
    bool empty() const noexcept { return text_.empty(); }

private:
    String text_;
};

using SecretString = BasicSecretString<char>;         // narrow (code page or UTF-8) text
using SecretU16String = BasicSecretString<char16_t>;  // UTF-16 text, as typed

// The text of a plain string that holds a secret (a conversion's result), in a wiping string;
// the plain string's buffer is wiped.
template <class CharT>
BasicSecretString<CharT> KeepSecret(std::basic_string<CharT>&& plain) {
    BasicSecretString<CharT> secret{std::basic_string_view<CharT>(plain)};
    SecureWipe(plain);
    return secret;
}

}  // namespace tessaro
