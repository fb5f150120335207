#include "aes.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "aes_impl.h"
#include "aes_tables.h"
#include "endian.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

using aes_detail::kDecLast;
using aes_detail::kDecRound;
using aes_detail::kEncLast;
using aes_detail::kEncRound;
using aes_detail::kInvMixColumns;

constexpr int kScheduleWords = 60;

// Round constants of the key expansion (FIPS-197 section 5.2), already in the byte that holds
// row 0 of a column word.
constexpr uint32_t kRcon[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

inline uint8_t Byte(uint32_t w, int r) {
    return uint8_t(w >> (8 * r));
}

uint32_t SubWordTable(uint32_t w) {
    return kEncLast[0][Byte(w, 0)] ^ kEncLast[1][Byte(w, 1)] ^ kEncLast[2][Byte(w, 2)] ^
           kEncLast[3][Byte(w, 3)];
}

// RotWord moves row 1 to row 0; with row 0 in the low byte that is a right rotation.
inline uint32_t RotWord(uint32_t w) {
    return std::rotr(w, 8);
}

uint32_t InvMixColumnTable(uint32_t w) {
    return kInvMixColumns[0][Byte(w, 0)] ^ kInvMixColumns[1][Byte(w, 1)] ^
           kInvMixColumns[2][Byte(w, 2)] ^ kInvMixColumns[3][Byte(w, 3)];
}

// The S-box and InvMixColumns of the key expansion: table lookups, or the AES instructions, which
// keep the key's bytes out of the cache's reach.
using WordFunction = uint32_t (*)(uint32_t);

struct ExpansionSteps {
    WordFunction subWord;
    WordFunction invMixColumn;
};

// One key expansion per key size; each fills exactly the 4 * (Nr + 1) words the cipher uses.
void Expand128(const uint8_t* key, uint32_t w[kScheduleWords], WordFunction SubWord) {
    for (int i = 0; i < 4; ++i) w[i] = load32_le(key + 4 * i);
    for (int r = 0; r < 10; ++r) {
        uint32_t* p = w + 4 * r;
        p[4] = p[0] ^ SubWord(RotWord(p[3])) ^ kRcon[r];
        p[5] = p[1] ^ p[4];
        p[6] = p[2] ^ p[5];
        p[7] = p[3] ^ p[6];
    }
}

void Expand192(const uint8_t* key, uint32_t w[kScheduleWords], WordFunction SubWord) {
    for (int i = 0; i < 6; ++i) w[i] = load32_le(key + 4 * i);
    for (int r = 0; r < 8; ++r) {
        uint32_t* p = w + 6 * r;
        p[6] = p[0] ^ SubWord(RotWord(p[5])) ^ kRcon[r];
        p[7] = p[1] ^ p[6];
        p[8] = p[2] ^ p[7];
        p[9] = p[3] ^ p[8];
        if (r == 7) break;  // 52 words: the last step needs only four
        p[10] = p[4] ^ p[9];
        p[11] = p[5] ^ p[10];
    }
}

void Expand256(const uint8_t* key, uint32_t w[kScheduleWords], WordFunction SubWord) {
    for (int i = 0; i < 8; ++i) w[i] = load32_le(key + 4 * i);
    for (int r = 0; r < 7; ++r) {
        uint32_t* p = w + 8 * r;
        p[8] = p[0] ^ SubWord(RotWord(p[7])) ^ kRcon[r];
        p[9] = p[1] ^ p[8];
        p[10] = p[2] ^ p[9];
        p[11] = p[3] ^ p[10];
        if (r == 6) break;              // 60 words: the last step needs only four
        p[12] = p[4] ^ SubWord(p[11]);  // the extra SubWord of 256-bit keys (i mod 8 = 4)
        p[13] = p[5] ^ p[12];
        p[14] = p[6] ^ p[13];
        p[15] = p[7] ^ p[14];
    }
}

// Rounds (Nr) for an accepted key length in bytes or bits, 0 for any other.
int RoundsFor(uint32_t keyLength) {
    switch (keyLength) {
        case 16:
        case 128:
            return 10;
        case 24:
        case 192:
            return 12;
        case 32:
        case 256:
            return 14;
        default:
            return 0;
    }
}

// Builds the encryption schedule into ks. The words the key size leaves unused are zeroed, so a
// record never keeps round keys of an earlier, longer key.
void ExpandKey(const uint8_t* key, int rounds, AesKeySchedule& ks, WordFunction subWord) {
    switch (rounds) {
        case 10:
            Expand128(key, ks.roundKeys, subWord);
            break;
        case 12:
            Expand192(key, ks.roundKeys, subWord);
            break;
        default:
            Expand256(key, ks.roundKeys, subWord);
            break;
    }
    const int used = 4 * (rounds + 1);
    std::memset(ks.roundKeys + used, 0, sizeof(uint32_t) * std::size_t(kScheduleWords - used));
    ks.tag = uint8_t(16 * rounds);
}

struct Columns {
    uint32_t c0, c1, c2, c3;
};

inline Columns Load(const uint8_t in[16], const uint32_t* k) {
    return {load32_le(in) ^ k[0], load32_le(in + 4) ^ k[1], load32_le(in + 8) ^ k[2],
            load32_le(in + 12) ^ k[3]};
}

inline void Store(uint8_t out[16], const Columns& s) {
    store32_le(out, s.c0);
    store32_le(out + 4, s.c1);
    store32_le(out + 8, s.c2);
    store32_le(out + 12, s.c3);
}

// One output column: its row r is looked up in table r from byte r of the r-th word given.
inline uint32_t RoundColumn(const aes_detail::TableSet& t, uint32_t row0, uint32_t row1,
                            uint32_t row2, uint32_t row3, uint32_t key) {
    return t[0][Byte(row0, 0)] ^ t[1][Byte(row1, 1)] ^ t[2][Byte(row2, 2)] ^ t[3][Byte(row3, 3)] ^
           key;
}

// Output column c takes row r from input column (c + r) mod 4: ShiftRows folded into the lookup.
// With the round tables this is a whole round; with the last-round tables, the final one.
inline Columns Forward(const aes_detail::TableSet& t, const Columns& s, const uint32_t* k) {
    return {
        RoundColumn(t, s.c0, s.c1, s.c2, s.c3, k[0]), RoundColumn(t, s.c1, s.c2, s.c3, s.c0, k[1]),
        RoundColumn(t, s.c2, s.c3, s.c0, s.c1, k[2]), RoundColumn(t, s.c3, s.c0, s.c1, s.c2, k[3])};
}

// Output column c takes row r from input column (c - r) mod 4: InvShiftRows.
inline Columns Inverse(const aes_detail::TableSet& t, const Columns& s, const uint32_t* k) {
    return {
        RoundColumn(t, s.c0, s.c3, s.c2, s.c1, k[0]), RoundColumn(t, s.c1, s.c0, s.c3, s.c2, k[1]),
        RoundColumn(t, s.c2, s.c1, s.c0, s.c3, k[2]), RoundColumn(t, s.c3, s.c2, s.c1, s.c0, k[3])};
}

inline Columns EncRound(const Columns& s, const uint32_t* k) {
    return Forward(kEncRound, s, k);
}
inline Columns EncLast(const Columns& s, const uint32_t* k) {
    return Forward(kEncLast, s, k);
}
inline Columns DecRound(const Columns& s, const uint32_t* k) {
    return Inverse(kDecRound, s, k);
}
inline Columns DecLast(const Columns& s, const uint32_t* k) {
    return Inverse(kDecLast, s, k);
}

// The portable block operations run one straight sequence of rounds and enter it at the point for
// 14, 12 or 10 rounds. Round keys are addressed from the last one, so every entry point sees the
// same offsets.
void EncryptBlockPortable(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    const uint32_t* end = ks.roundKeys + ks.tag / 4;  // round key Nr, at word 4 * Nr
    Columns s = Load(in, ks.roundKeys);
    switch (ks.tag) {
        case 224:
            s = EncRound(s, end - 52);
            s = EncRound(s, end - 48);
            [[fallthrough]];
        case 192:
            s = EncRound(s, end - 44);
            s = EncRound(s, end - 40);
            [[fallthrough]];
        default:
            s = EncRound(s, end - 36);
            s = EncRound(s, end - 32);
            s = EncRound(s, end - 28);
            s = EncRound(s, end - 24);
            s = EncRound(s, end - 20);
            s = EncRound(s, end - 16);
            s = EncRound(s, end - 12);
            s = EncRound(s, end - 8);
            s = EncRound(s, end - 4);
            s = EncLast(s, end);
            break;
    }
    Store(out, s);
}

void DecryptBlockPortable(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    const uint32_t* end = ks.roundKeys + ks.tag / 4;
    Columns s = Load(in, ks.roundKeys);
    switch (ks.tag) {
        case 224:
            s = DecRound(s, end - 52);
            s = DecRound(s, end - 48);
            [[fallthrough]];
        case 192:
            s = DecRound(s, end - 44);
            s = DecRound(s, end - 40);
            [[fallthrough]];
        default:
            s = DecRound(s, end - 36);
            s = DecRound(s, end - 32);
            s = DecRound(s, end - 28);
            s = DecRound(s, end - 24);
            s = DecRound(s, end - 20);
            s = DecRound(s, end - 16);
            s = DecRound(s, end - 12);
            s = DecRound(s, end - 8);
            s = DecRound(s, end - 4);
            s = DecLast(s, end);
            break;
    }
    Store(out, s);
}

void CbcEncryptPortable(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in,
                        uint8_t* out, std::size_t blocks) {
    const uint8_t* chain = iv;
    uint8_t x[16];
    for (std::size_t i = 0; i < blocks; ++i) {
        for (int j = 0; j < 16; ++j) x[j] = uint8_t(in[16 * i + j] ^ chain[j]);
        EncryptBlockPortable(x, out + 16 * i, ks);
        chain = out + 16 * i;
    }
    SecureWipe(x, sizeof x);
}

// Block by block from the front: block i's output overwrites in block i only after it was used,
// so decrypting in place works.
void CbcDecryptPortable(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out,
                        std::size_t blocks) {
    uint8_t x[16];
    for (std::size_t i = 0; i < blocks; ++i) {
        DecryptBlockPortable(in + 16 * (i + 1), x, ks);
        for (int j = 0; j < 16; ++j) out[16 * i + j] = uint8_t(x[j] ^ in[16 * i + j]);
    }
    SecureWipe(x, sizeof x);
}

AesImpl BestImpl() {
#if defined(TESSARO_AES_X86)
    if (aes_detail::CpuHasVaes()) return AesImpl::Vaes;
    if (aes_detail::CpuHasAesNi()) return AesImpl::AesNi;
#endif
    return AesImpl::Portable;
}

// The best the processor runs, unless TESSARO_AES_IMPL names another one it runs.
AesImpl StartImpl() {
    AesImpl impl = BestImpl();
    if (const char* name = std::getenv("TESSARO_AES_IMPL")) {
        for (AesImpl candidate : {AesImpl::Portable, AesImpl::AesNi, AesImpl::Vaes}) {
            if (std::string_view(name) == AesImplName(candidate) && AesImplAvailable(candidate))
                impl = candidate;
        }
    }
    return impl;
}

std::atomic<AesImpl>& Current() {
    static std::atomic<AesImpl> current{StartImpl()};
    return current;
}

ExpansionSteps Steps() {
#if defined(TESSARO_AES_X86)
    if (Current().load(std::memory_order_relaxed) != AesImpl::Portable)
        return {aes_detail::SubWordNi, aes_detail::InvMixColumnNi};
#endif
    return {SubWordTable, InvMixColumnTable};
}

}  // namespace

bool AesImplAvailable(AesImpl impl) {
    switch (impl) {
        case AesImpl::Portable:
            return true;
#if defined(TESSARO_AES_X86)
        case AesImpl::AesNi:
            return aes_detail::CpuHasAesNi();
        case AesImpl::Vaes:
            return aes_detail::CpuHasVaes();
#endif
        default:
            return false;
    }
}

AesImpl AesCurrentImpl() {
    return Current().load(std::memory_order_relaxed);
}

bool AesUseImpl(AesImpl impl) {
    if (!AesImplAvailable(impl)) return false;
    Current().store(impl, std::memory_order_relaxed);
    return true;
}

const char* AesImplName(AesImpl impl) {
    switch (impl) {
        case AesImpl::Portable:
            return "portable";
        case AesImpl::AesNi:
            return "aesni";
        case AesImpl::Vaes:
            return "vaes";
    }
    return "";
}

bool AesScheduleIsSet(const AesKeySchedule& ks) {
    return ks.tag == 160 || ks.tag == 192 || ks.tag == 224;
}

int AesSetEncryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks) {
    const int rounds = RoundsFor(keyLength);
    if (rounds == 0) return 1;
    ExpandKey(key, rounds, ks, Steps().subWord);
    return 0;
}

int AesSetDecryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks) {
    const int rounds = RoundsFor(keyLength);
    if (rounds == 0) return 1;
    const ExpansionSteps steps = Steps();
    AesKeySchedule enc;
    ExpandKey(key, rounds, enc, steps.subWord);

    // Round keys in the order decryption meets them; the inner ones go through InvMixColumns so
    // that the inverse rounds can add them after their own InvMixColumns (the equivalent inverse
    // cipher).
    const uint32_t* last = enc.roundKeys + 4 * rounds;
    for (int j = 0; j < 4; ++j) ks.roundKeys[j] = last[j];
    for (int r = 1; r < rounds; ++r) {
        const uint32_t* src = enc.roundKeys + 4 * (rounds - r);
        for (int j = 0; j < 4; ++j) ks.roundKeys[4 * r + j] = steps.invMixColumn(src[j]);
    }
    for (int j = 0; j < 4; ++j) ks.roundKeys[4 * rounds + j] = enc.roundKeys[j];
    const int used = 4 * (rounds + 1);
    std::memset(ks.roundKeys + used, 0, sizeof(uint32_t) * std::size_t(kScheduleWords - used));
    ks.tag = enc.tag;

    SecureWipe(&enc, sizeof enc);
    return 0;
}

int AesEncryptBlock(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    if (!AesScheduleIsSet(ks)) return 1;
#if defined(TESSARO_AES_X86)
    if (AesCurrentImpl() != AesImpl::Portable) {
        aes_detail::EncryptBlockNi(in, out, ks);
        return 0;
    }
#endif
    EncryptBlockPortable(in, out, ks);
    return 0;
}

int AesDecryptBlock(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    if (!AesScheduleIsSet(ks)) return 1;
#if defined(TESSARO_AES_X86)
    if (AesCurrentImpl() != AesImpl::Portable) {
        aes_detail::DecryptBlockNi(in, out, ks);
        return 0;
    }
#endif
    DecryptBlockPortable(in, out, ks);
    return 0;
}

int AesCbcEncrypt(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in, uint8_t* out,
                  std::size_t blocks) {
    if (!AesScheduleIsSet(ks)) return 1;
#if defined(TESSARO_AES_X86)
    // Encryption is serial: VAES's width has nothing to work on, so it uses the AES-NI chain.
    if (AesCurrentImpl() != AesImpl::Portable) {
        aes_detail::CbcEncryptNi(ks, iv, in, out, blocks);
        return 0;
    }
#endif
    CbcEncryptPortable(ks, iv, in, out, blocks);
    return 0;
}

int AesCbcDecrypt(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks) {
    if (!AesScheduleIsSet(ks)) return 1;
    switch (AesCurrentImpl()) {
#if defined(TESSARO_AES_X86)
        case AesImpl::Vaes:
            aes_detail::CbcDecryptVaes(ks, in, out, blocks);
            return 0;
        case AesImpl::AesNi:
            aes_detail::CbcDecryptNi(ks, in, out, blocks);
            return 0;
#endif
        default:
            CbcDecryptPortable(ks, in, out, blocks);
            return 0;
    }
}

}  // namespace tessaro
