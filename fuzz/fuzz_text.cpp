// Text handling: UTF-8 <-> UTF-16, the narrowing to the Western code page, and the derivation
// from arbitrary site name, master password and username.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ansi_text.h"
#include "derivation.h"
#include "tabula_recta.h"

namespace {

const tessaro::Pool& FuzzPool() {
    static const tessaro::Pool pool = [] {
        std::vector<std::uint8_t> bytes(60'000);
        std::uint32_t x = 12345;
        for (auto& b : bytes) {
            x = x * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(x >> 24);
        }
        tessaro::Pool p;
        tessaro::BuildTabulaRecta(p, bytes);
        return p;
    }();
    return pool;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaro;
    if (size < 3) return 0;
    const std::string_view utf8(reinterpret_cast<const char*>(data + 2), size - 2);

    // UTF-8 in any shape decodes; what it decodes to encodes and decodes back unchanged, unless
    // it holds lone surrogates (which UTF-8 cannot carry).
    const std::u16string wide = Utf8ToUtf16(utf8);
    const std::string back = Utf16ToUtf8(wide);
    if (Utf8ToUtf16(back) != wide) {
        bool lone = false;
        for (char16_t c : wide) lone |= (c >= 0xD800 && c <= 0xDFFF);
        if (!lone) abort();
    }

    // The raw bytes taken as UTF-16 units too, so that lone surrogates and U+0000 come through.
    std::u16string units((size - 2) / 2, u'\0');
    std::memcpy(units.data(), data + 2, units.size() * 2);
    for (const std::u16string* text : {&wide, static_cast<const std::u16string*>(&units)}) {
        const std::string narrow = NarrowToAnsi(*text);
        if (narrow.size() > text->size() || narrow.find('\0') != std::string::npos) abort();
        for (std::size_t i = 0; i < narrow.size(); ++i) {
            if (static_cast<unsigned char>(narrow[i]) != AnsiByteFor((*text)[i])) abort();
        }
    }

    // The derivation over the UTF-16 text split three ways by the first two bytes.
    const std::size_t cut1 = data[0] % (units.size() + 1);
    const std::size_t cut2 = cut1 + data[1] % (units.size() - cut1 + 1);
    const std::u16string_view all(units);
    const int length = kMinPasswordLength + data[0] % (kMaxPasswordLength - kMinPasswordLength + 1);
    const bool symbols = (data[1] & 0x80) != 0;
    const auto password = GeneratePassword(
        FuzzPool(),
        {all.substr(0, cut1), all.substr(cut1, cut2 - cut1), all.substr(cut2), length, symbols});
    if (units.empty()) {
        if (password) abort();
        return 0;
    }
    if (!password || password->size() != static_cast<std::size_t>(length)) abort();
    const char* alphabet = symbols ? kSymbolsAlphabet : kAlnumAlphabet;
    for (char c : *password) {
        if (std::strchr(alphabet, c) == nullptr) abort();
    }
    return 0;
}
