#include "aes.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "aes_impl.h"
#include "cpu_features.h"
#include "endian.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

constexpr int kScheduleWords = 60;

// Round constants of the key expansion (FIPS-197 section 5.2), already in the byte that holds
// row 0 of a column word.
constexpr uint32_t kRcon[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

// RotWord moves row 1 to row 0; with row 0 in the low byte that is a right rotation.
inline uint32_t RotWord(uint32_t w) {
    return std::rotr(w, 8);
}

// The S-box and InvMixColumns of the key expansion come from the path in use, so that only the
// table path ever looks the key's bytes up in a table.
using WordFunction = uint32_t (*)(uint32_t);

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

AesImpl BestImpl() {
    if (CpuHasVaes()) return AesImpl::Vaes;
    if (CpuHasAesNi()) return AesImpl::AesNi;
    if (CpuHasArmAes()) return AesImpl::ArmV8;
    return AesImpl::Ct;
}

// The best the processor runs, unless TESSARO_AES_IMPL names another one it runs.
AesImpl StartImpl() {
    AesImpl impl = BestImpl();
    if (const char* name = std::getenv("TESSARO_AES_IMPL")) {
        for (AesImpl candidate : kAesImpls) {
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

const aes_detail::AesPath& PathOf(AesImpl impl) {
    switch (impl) {
#if defined(TESSARO_AES_X86)
        case AesImpl::AesNi:
            return aes_detail::kAesNiPath;
        case AesImpl::Vaes:
            return aes_detail::kVaesPath;
#endif
#if defined(TESSARO_AES_ARMV8)
        case AesImpl::ArmV8:
            return aes_detail::kArmV8Path;
#endif
        case AesImpl::Table:
            return aes_detail::kTablePath;
        default:
            return aes_detail::kCtPath;
    }
}

const aes_detail::AesPath& Path() {
    return PathOf(Current().load(std::memory_order_relaxed));
}

}  // namespace

bool AesImplAvailable(AesImpl impl) {
    switch (impl) {
        case AesImpl::Table:
        case AesImpl::Ct:
            return true;
#if defined(TESSARO_AES_X86)
        case AesImpl::AesNi:
            return CpuHasAesNi();
        case AesImpl::Vaes:
            return CpuHasVaes();
#endif
#if defined(TESSARO_AES_ARMV8)
        case AesImpl::ArmV8:
            return CpuHasArmAes();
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
        case AesImpl::Table:
            return "table";
        case AesImpl::Ct:
            return "ct";
        case AesImpl::AesNi:
            return "aesni";
        case AesImpl::Vaes:
            return "vaes";
        case AesImpl::ArmV8:
            return "armv8";
    }
    return "";
}

bool AesImplIsConstantTime(AesImpl impl) {
    return impl != AesImpl::Table;
}

bool AesScheduleIsSet(const AesKeySchedule& ks) {
    return ks.tag == 160 || ks.tag == 192 || ks.tag == 224;
}

int AesSetEncryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks) {
    const int rounds = RoundsFor(keyLength);
    if (rounds == 0) return 1;
    ExpandKey(key, rounds, ks, Path().subWord);
    return 0;
}

int AesSetDecryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks) {
    const int rounds = RoundsFor(keyLength);
    if (rounds == 0) return 1;
    const aes_detail::AesPath& path = Path();
    AesKeySchedule enc;
    ExpandKey(key, rounds, enc, path.subWord);

    // Round keys in the order decryption meets them; the inner ones go through InvMixColumns so
    // that the inverse rounds can add them after their own InvMixColumns (the equivalent inverse
    // cipher).
    const uint32_t* last = enc.roundKeys + 4 * rounds;
    for (int j = 0; j < 4; ++j) ks.roundKeys[j] = last[j];
    for (int r = 1; r < rounds; ++r) {
        const uint32_t* src = enc.roundKeys + 4 * (rounds - r);
        for (int j = 0; j < 4; ++j) ks.roundKeys[4 * r + j] = path.invMixColumn(src[j]);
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
    Path().encryptBlock(in, out, ks);
    return 0;
}

int AesDecryptBlock(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    if (!AesScheduleIsSet(ks)) return 1;
    Path().decryptBlock(in, out, ks);
    return 0;
}

int AesCbcEncrypt(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in, uint8_t* out,
                  std::size_t blocks) {
    if (!AesScheduleIsSet(ks)) return 1;
    Path().cbcEncrypt(ks, iv, in, out, blocks);
    return 0;
}

int AesCbcDecrypt(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks) {
    if (!AesScheduleIsSet(ks)) return 1;
    Path().cbcDecrypt(ks, in, out, blocks);
    return 0;
}

}  // namespace tessaro
