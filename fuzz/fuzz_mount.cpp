// Mounting from arbitrary file bytes: the trailer's length byte, its sealed header (sealed here
// under the right password, so that its contents are the fuzzer's to choose), and the standalone
// fallback. Whatever the bytes, a readable file mounts and the pool is built.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "keyfile.h"
#include "password_cipher.h"
#include "sealed_format.h"
#include "sealed_keyfile.h"
#include "sealed_keyfile_detail.h"

namespace {

const std::filesystem::path& ScratchFile() {
    static const std::filesystem::path path = [] {
        const char* shm = "/dev/shm";
        const std::filesystem::path dir =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return dir / ("tessaro-fuzz-mount-" + std::to_string(::getpid()));
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaro;
    if (size < 4) return 0;
    // data[0]: how much filler comes before the fuzzer's bytes (49 KiB and 0 .. 255 steps of 16
    // bytes, so that files fall on both sides of the smallest keyfile size),
    // data[1]: bit 0 appends a header sealed under the password from the fuzzer's plaintext.
    const std::size_t filler = 49 * 1024 + static_cast<std::size_t>(data[0]) * 16;
    const bool sealHeader = (data[1] & 1) != 0;
    const std::size_t headerPlain = std::min<std::size_t>(data[2], size - 3);
    const std::string_view password = "fuzz-password";

    std::vector<std::uint8_t> file(filler, 0x5a);
    const std::uint8_t* body = data + 3;
    std::size_t bodySize = size - 3;
    if (sealHeader) {
        // The header plaintext is the first headerPlain bytes; the rest is the host's tail.
        std::vector<std::uint8_t> rest(body + headerPlain, body + bodySize);
        file.insert(file.end(), rest.begin(), rest.end());
        std::vector<std::uint8_t> sealed(headerPlain + kSealOverhead);
        std::size_t length = 0;
        if (!EncryptWithPassword(std::span(body, headerPlain), sealed, length, password)) abort();
        file.insert(file.end(), sealed.begin(), sealed.end());
        file.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(sealed.size(), 255)));
    } else {
        file.insert(file.end(), body, body + bodySize);
    }
    {
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
    }
    // The size rule is checked before this step, on the file's status.
    if (file.size() < kMinKeyfileSize) return 0;
    Pool pool;
    const ReadableFile opened(ScratchFile());
    const CryptResult mounted = MountKeyfileOfSize(password, opened, file.size(), pool);
    if (mounted == CryptStatus::Degenerate) {
        if (pool.ready) abort();  // a sealed file of zeros or a short pattern: refused untouched
    } else if (!CryptSucceeded(mounted) || !pool.ready) {
        abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit([] { std::filesystem::remove(ScratchFile()); });
    return 0;
}
