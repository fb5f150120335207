// Wiping memory that held secrets (keyfile bytes, decrypted bytes, passwords), in a way the
// optimiser cannot drop as a dead store.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tessaro {

void SecureWipe(void* data, std::size_t size);

inline void SecureWipe(std::string& s) {
    // Wipe the whole capacity: earlier, longer contents may still sit past size().
    SecureWipe(s.data(), s.capacity());
    s.clear();
}

// An allocator that wipes every block before it goes back to the heap, so a growing or dying
// container never leaves a readable copy behind.
template <class T>
struct WipingAllocator {
    using value_type = T;
    WipingAllocator() noexcept = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept {
        SecureWipe(p, n * sizeof(T));
        std::allocator<T>{}.deallocate(p, n);
    }
    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept {
        return true;
    }
};

// Bytes that are wiped when freed: keyfile contents and everything decrypted.
using SecretBytes = std::vector<unsigned char, WipingAllocator<unsigned char>>;

}  // namespace tessaro
