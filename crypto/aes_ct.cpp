// Constant-time AES in portable C++: bitsliced over 64-bit words, four blocks at once.
//
// The 64 bytes of four blocks are held as eight words, one per bit: word b holds bit b of every
// byte. A byte's place in the words is row * 16 + column * 4 + block, so that
//   - ShiftRows turns each row's 16 bits by a multiple of four places,
//   - MixColumns reaches the next row of the same column by turning the whole word 16 places,
// and SubBytes is a circuit of 32 ANDs and some 80 XORs on the eight words (the depth-16 circuit
// of Boyar and Peralta, with its forward and inverse top and bottom layers). Nothing here looks up
// memory at an address, or branches, on a key or data bit; the byte moves in and out of the
// bitsliced form go by fixed positions.
//
// Each call works out the bitsliced round keys once, then runs its blocks four at a time. CBC
// encryption is a chain, so each block waits for the one before: it runs in lane 0 alone, the
// other three carrying zeros; decryption fills all four.
#include <bit>
#include <cstring>

#include "aes_impl.h"
#include "endian.h"
#include "secure_wipe.h"

namespace tessaro::aes_detail {
namespace {

constexpr int kLanes = 4;  // blocks side by side

struct Slices {
    uint64_t b[8];  // b[i]: bit i of each of the 64 bytes
};

// Where byte `index` (column * 4 + row, the order of a block in memory) of block `lane` sits.
constexpr int PlaceOf(int lane, int index) {
    return (index % 4) * 16 + (index / 4) * 4 + lane;
}

// The source byte (lane * 16 + index) of each place, and its inverse, worked out at compile time.
struct PlaceTable {
    uint8_t source[64];
};
constexpr PlaceTable MakePlaces() {
    PlaceTable t{};
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int index = 0; index < 16; ++index) {
            t.source[PlaceOf(lane, index)] = static_cast<uint8_t>(lane * 16 + index);
        }
    }
    return t;
}
constexpr PlaceTable kPlaces = MakePlaces();

// Transposes the 8x8 bit matrix in x (row r is byte r, column c is its bit c).
inline uint64_t TransposeBits(uint64_t x) {
    uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
    x ^= t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
    x ^= t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
    x ^= t ^ (t << 28);
    return x;
}

// Swaps the `width`-bit pieces of two words: the upper pieces of a with the lower ones of b.
inline void SwapPieces(uint64_t& a, uint64_t& b, int width, uint64_t lowMask) {
    const uint64_t lo = (a & lowMask) | ((b & lowMask) << width);
    const uint64_t hi = ((a >> width) & lowMask) | (b & ~lowMask);
    a = lo;
    b = hi;
}

// Transposes the 8x8 byte matrix held by eight words (row j is word j, column k its byte k).
inline void TransposeBytes(uint64_t w[8]) {
    for (int j = 0; j < 4; ++j) SwapPieces(w[j], w[j + 4], 32, 0x00000000FFFFFFFFull);
    for (int j : {0, 1, 4, 5}) SwapPieces(w[j], w[j + 2], 16, 0x0000FFFF0000FFFFull);
    for (int j : {0, 2, 4, 6}) SwapPieces(w[j], w[j + 1], 8, 0x00FF00FF00FF00FFull);
}

// 64 bytes (four blocks in order) into slices. Both transposes are their own inverse, which
// Unslice uses.
Slices Slice(const uint8_t bytes[64]) {
    uint8_t placed[64];
    for (int p = 0; p < 64; ++p) placed[p] = bytes[kPlaces.source[p]];
    Slices s;
    for (int j = 0; j < 8; ++j) s.b[j] = TransposeBits(load64_le(placed + 8 * j));
    TransposeBytes(s.b);
    SecureWipe(placed, sizeof placed);
    return s;
}

// Wipes the slices it was given: they hold the block's bytes as well.
void Unslice(Slices& s, uint8_t bytes[64]) {
    TransposeBytes(s.b);
    uint8_t placed[64];
    for (int j = 0; j < 8; ++j) store64_le(placed + 8 * j, TransposeBits(s.b[j]));
    for (int p = 0; p < 64; ++p) bytes[kPlaces.source[p]] = placed[p];
    SecureWipe(placed, sizeof placed);
    SecureWipe(&s, sizeof s);
}

// The S-box and its inverse: one shared middle layer (the inversion in GF(2^8)) between a top
// layer that maps the input bits into it and a bottom layer that maps the result out, each in a
// forward and an inverse form. u[0] is the byte's top bit, as in the circuit's description.
struct TopLayer {
    uint64_t t1, t2, t3, t4, t6, t8, t9, t10, t13, t14, t15, t16, t17, t19, t20, t22, t23, t24, t25,
        t26, t27, d;
};

inline TopLayer ForwardTop(const uint64_t u[8]) {
    TopLayer t;
    t.t1 = u[0] ^ u[3];
    t.t2 = u[0] ^ u[5];
    t.t3 = u[0] ^ u[6];
    t.t4 = u[3] ^ u[5];
    const uint64_t t5 = u[4] ^ u[6];
    t.t6 = t.t1 ^ t5;
    const uint64_t t7 = u[1] ^ u[2];
    t.t8 = u[7] ^ t.t6;
    t.t9 = u[7] ^ t7;
    t.t10 = t.t6 ^ t7;
    const uint64_t t11 = u[1] ^ u[5];
    const uint64_t t12 = u[2] ^ u[5];
    t.t13 = t.t3 ^ t.t4;
    t.t14 = t.t6 ^ t11;
    t.t15 = t5 ^ t11;
    t.t16 = t5 ^ t12;
    t.t17 = t.t9 ^ t.t16;
    const uint64_t t18 = u[3] ^ u[7];
    t.t19 = t7 ^ t18;
    t.t20 = t.t1 ^ t.t19;
    const uint64_t t21 = u[6] ^ u[7];
    t.t22 = t7 ^ t21;
    t.t23 = t.t2 ^ t.t22;
    t.t24 = t.t2 ^ t.t10;
    t.t25 = t.t20 ^ t.t17;
    t.t26 = t.t3 ^ t.t16;
    t.t27 = t.t1 ^ t12;
    t.d = u[7];
    return t;
}

inline TopLayer InverseTop(const uint64_t u[8]) {
    TopLayer t;
    const uint64_t r5 = u[6] ^ u[7];
    const uint64_t r13 = u[1] ^ u[6];
    const uint64_t r17 = ~(u[2] ^ u[5]);
    const uint64_t r18 = ~(u[5] ^ u[6]);
    const uint64_t r19 = ~(u[2] ^ u[4]);
    t.d = u[0] ^ r17;
    t.t1 = u[3] ^ u[4];
    t.t2 = ~(u[0] ^ u[1]);
    t.t3 = t.t1 ^ r5;
    t.t22 = ~(u[1] ^ u[3]);
    t.t23 = u[0] ^ u[3];
    t.t24 = ~(u[4] ^ u[7]);
    t.t8 = ~(u[1] ^ t.t23);
    t.t4 = u[4] ^ t.t8;
    t.t6 = t.t22 ^ r17;
    t.t9 = ~(u[7] ^ t.t1);
    t.t10 = t.t2 ^ t.t24;
    t.t13 = t.t2 ^ r5;
    t.t14 = t.t10 ^ r18;
    t.t27 = t.t1 ^ r18;
    t.t15 = t.t10 ^ t.t27;
    t.t16 = r13 ^ r19;
    t.t19 = t.t22 ^ r5;
    t.t17 = ~(u[2] ^ t.t19);
    t.t20 = t.t24 ^ r13;
    t.t25 = ~(u[2] ^ t.t1);
    t.t26 = t.t3 ^ t.t16;
    return t;
}

// The products the bottom layers combine (m46 .. m63 of the circuit, as m[0] .. m(17)).
struct Middle {
    uint64_t m[18];
};

inline Middle Inversion(const TopLayer& t) {
    const uint64_t m1 = t.t13 & t.t6;
    const uint64_t m2 = t.t23 & t.t8;
    const uint64_t m3 = t.t14 ^ m1;
    const uint64_t m4 = t.t19 & t.d;
    const uint64_t m5 = m4 ^ m1;
    const uint64_t m6 = t.t3 & t.t16;
    const uint64_t m7 = t.t22 & t.t9;
    const uint64_t m8 = t.t26 ^ m6;
    const uint64_t m9 = t.t20 & t.t17;
    const uint64_t m10 = m9 ^ m6;
    const uint64_t m11 = t.t1 & t.t15;
    const uint64_t m12 = t.t4 & t.t27;
    const uint64_t m13 = m12 ^ m11;
    const uint64_t m14 = t.t2 & t.t10;
    const uint64_t m15 = m14 ^ m11;
    const uint64_t m16 = m3 ^ m2;
    const uint64_t m17 = m5 ^ t.t24;
    const uint64_t m18 = m8 ^ m7;
    const uint64_t m19 = m10 ^ m15;
    const uint64_t m20 = m16 ^ m13;
    const uint64_t m21 = m17 ^ m15;
    const uint64_t m22 = m18 ^ m13;
    const uint64_t m23 = m19 ^ t.t25;
    const uint64_t m24 = m22 ^ m23;
    const uint64_t m25 = m22 & m20;
    const uint64_t m26 = m21 ^ m25;
    const uint64_t m27 = m20 ^ m21;
    const uint64_t m28 = m23 ^ m25;
    const uint64_t m29 = m28 & m27;
    const uint64_t m30 = m26 & m24;
    const uint64_t m31 = m20 & m23;
    const uint64_t m32 = m27 & m31;
    const uint64_t m33 = m27 ^ m25;
    const uint64_t m34 = m21 & m22;
    const uint64_t m35 = m24 & m34;
    const uint64_t m36 = m24 ^ m25;
    const uint64_t m37 = m21 ^ m29;
    const uint64_t m38 = m32 ^ m33;
    const uint64_t m39 = m23 ^ m30;
    const uint64_t m40 = m35 ^ m36;
    const uint64_t m41 = m38 ^ m40;
    const uint64_t m42 = m37 ^ m39;
    const uint64_t m43 = m37 ^ m38;
    const uint64_t m44 = m39 ^ m40;
    const uint64_t m45 = m42 ^ m41;
    return {{m44 & t.t6, m40 & t.t8, m39 & t.d, m43 & t.t16, m38 & t.t9, m37 & t.t17, m42 & t.t15,
             m45 & t.t27, m41 & t.t10, m44 & t.t13, m40 & t.t23, m39 & t.t19, m43 & t.t3,
             m38 & t.t22, m37 & t.t20, m42 & t.t1, m45 & t.t4, m41 & t.t2}};
}

// s[0] is the result's top bit.
inline void ForwardBottom(const Middle& mid, uint64_t s[8]) {
    const auto m = [&mid](int i) { return mid.m[i - 46]; };  // m46 .. m63
    const uint64_t l0 = m(61) ^ m(62), l1 = m(50) ^ m(56), l2 = m(46) ^ m(48);
    const uint64_t l3 = m(47) ^ m(55), l4 = m(54) ^ m(58), l5 = m(49) ^ m(61);
    const uint64_t l6 = m(62) ^ l5, l7 = m(46) ^ l3, l8 = m(51) ^ m(59);
    const uint64_t l9 = m(52) ^ m(53), l10 = m(53) ^ l4, l11 = m(60) ^ l2;
    const uint64_t l12 = m(48) ^ m(51), l13 = m(50) ^ l0, l14 = m(52) ^ m(61);
    const uint64_t l15 = m(55) ^ l1, l16 = m(56) ^ l0, l17 = m(57) ^ l1;
    const uint64_t l18 = m(58) ^ l8, l19 = m(63) ^ l4, l20 = l0 ^ l1;
    const uint64_t l21 = l1 ^ l7, l22 = l3 ^ l12, l23 = l18 ^ l2;
    const uint64_t l24 = l15 ^ l9, l25 = l6 ^ l10, l26 = l7 ^ l9;
    const uint64_t l27 = l8 ^ l10, l28 = l11 ^ l14, l29 = l11 ^ l17;
    s[0] = l6 ^ l24;
    s[1] = ~(l16 ^ l26);
    s[2] = ~(l19 ^ l28);
    s[3] = l6 ^ l21;
    s[4] = l20 ^ l22;
    s[5] = l25 ^ l29;
    s[6] = ~(l13 ^ l27);
    s[7] = ~(l6 ^ l23);
}

inline void InverseBottom(const Middle& mid, uint64_t w[8]) {
    const auto m = [&mid](int i) { return mid.m[i - 46]; };
    const uint64_t p0 = m(52) ^ m(61), p1 = m(58) ^ m(59), p2 = m(54) ^ m(62);
    const uint64_t p3 = m(47) ^ m(50), p4 = m(48) ^ m(56), p5 = m(46) ^ m(51);
    const uint64_t p6 = m(49) ^ m(60), p7 = p0 ^ p1, p8 = m(50) ^ m(53);
    const uint64_t p9 = m(55) ^ m(63), p10 = m(57) ^ p4, p11 = p0 ^ p3;
    const uint64_t p12 = m(46) ^ m(48), p13 = m(49) ^ m(51), p14 = m(49) ^ m(62);
    const uint64_t p15 = m(54) ^ m(59), p16 = m(57) ^ m(61), p17 = m(58) ^ p2;
    const uint64_t p18 = m(63) ^ p5, p19 = p2 ^ p3, p20 = p4 ^ p6;
    const uint64_t p22 = p2 ^ p7, p23 = p7 ^ p8, p24 = p5 ^ p7;
    const uint64_t p25 = p6 ^ p10, p26 = p9 ^ p11, p27 = p10 ^ p18;
    const uint64_t p28 = p11 ^ p25, p29 = p15 ^ p20;
    w[0] = p13 ^ p22;
    w[1] = p26 ^ p29;
    w[2] = p17 ^ p28;
    w[3] = p12 ^ p22;
    w[4] = p23 ^ p27;
    w[5] = p19 ^ p24;
    w[6] = p14 ^ p23;
    w[7] = p9 ^ p16;
}

template <bool Inverse>
inline void SubBytes(Slices& s) {
    uint64_t u[8];
    for (int i = 0; i < 8; ++i) u[i] = s.b[7 - i];
    const Middle mid = Inversion(Inverse ? InverseTop(u) : ForwardTop(u));
    uint64_t out[8];
    if constexpr (Inverse) {
        InverseBottom(mid, out);
    } else {
        ForwardBottom(mid, out);
    }
    for (int i = 0; i < 8; ++i) s.b[7 - i] = out[i];
}

// Row r's 16 bits turned so that column c takes what column c + r held (ShiftRows), or c - r.
inline uint64_t ShiftRowsWord(uint64_t x) {
    return (x & 0x000000000000FFFFull) | ((x >> 4) & 0x000000000FFF0000ull) |
           ((x << 12) & 0x00000000F0000000ull) | ((x >> 8) & 0x000000FF00000000ull) |
           ((x << 8) & 0x0000FF0000000000ull) | ((x >> 12) & 0x000F000000000000ull) |
           ((x << 4) & 0xFFF0000000000000ull);
}

inline uint64_t InvShiftRowsWord(uint64_t x) {
    return (x & 0x000000000000FFFFull) | ((x >> 12) & 0x00000000000F0000ull) |
           ((x << 4) & 0x00000000FFF00000ull) | ((x >> 8) & 0x000000FF00000000ull) |
           ((x << 8) & 0x0000FF0000000000ull) | ((x >> 4) & 0x0FFF000000000000ull) |
           ((x << 12) & 0xF000000000000000ull);
}

// Multiplication by x in GF(2^8) on every byte: the top bit folds back as 0x1b.
inline Slices Xtime(const Slices& a) {
    return {{a.b[7], a.b[0] ^ a.b[7], a.b[1], a.b[2] ^ a.b[7], a.b[3] ^ a.b[7], a.b[4], a.b[5],
             a.b[6]}};
}

// out_r = 2 a_r + 3 a_{r+1} + a_{r+2} + a_{r+3} = 2 (a_r + a_{r+1}) + a_{r+1} + (a_{r+2} +
// a_{r+3}). Turning a word 16 places gives each row the next row of its column.
inline void MixColumns(Slices& a) {
    Slices t;
    for (int i = 0; i < 8; ++i) t.b[i] = a.b[i] ^ std::rotr(a.b[i], 16);
    const Slices twice = Xtime(t);
    for (int i = 0; i < 8; ++i) a.b[i] = twice.b[i] ^ std::rotr(a.b[i], 16) ^ std::rotr(t.b[i], 32);
}

// InvMixColumns is MixColumns after adding 4 (a_r + a_{r+2}) to rows r and r + 2.
inline void InvMixColumns(Slices& a) {
    Slices t;
    for (int i = 0; i < 8; ++i) t.b[i] = a.b[i] ^ std::rotr(a.b[i], 32);
    const Slices four = Xtime(Xtime(t));
    for (int i = 0; i < 8; ++i) a.b[i] ^= four.b[i];
    MixColumns(a);
}

inline void AddRoundKey(Slices& s, const Slices& k) {
    for (int i = 0; i < 8; ++i) s.b[i] ^= k.b[i];
}

// The round keys of a schedule in bitsliced form, each copied into all four lanes.
struct SlicedKeys {
    Slices k[15];
    int rounds;

    explicit SlicedKeys(const AesKeySchedule& ks) : rounds(ks.tag / 16) {
        uint8_t lanes[64];
        for (int r = 0; r <= rounds; ++r) {
            for (int lane = 0; lane < kLanes; ++lane) {
                std::memcpy(lanes + 16 * lane, ks.roundKeys + 4 * r, 16);
            }
            k[r] = Slice(lanes);
        }
        SecureWipe(lanes, sizeof lanes);
    }
    SlicedKeys(const SlicedKeys&) = delete;
    SlicedKeys& operator=(const SlicedKeys&) = delete;
    ~SlicedKeys() { SecureWipe(k, sizeof k); }
};

void EncryptSlices(Slices& s, const SlicedKeys& keys) {
    AddRoundKey(s, keys.k[0]);
    for (int r = 1;; ++r) {
        SubBytes<false>(s);
        for (uint64_t& w : s.b) w = ShiftRowsWord(w);
        if (r == keys.rounds) break;
        MixColumns(s);
        AddRoundKey(s, keys.k[r]);
    }
    AddRoundKey(s, keys.k[keys.rounds]);
}

// The equivalent inverse cipher, whose schedule aes.cpp builds: InvSubBytes, InvShiftRows,
// InvMixColumns, then the round key.
void DecryptSlices(Slices& s, const SlicedKeys& keys) {
    AddRoundKey(s, keys.k[0]);
    for (int r = 1;; ++r) {
        SubBytes<true>(s);
        for (uint64_t& w : s.b) w = InvShiftRowsWord(w);
        if (r == keys.rounds) break;
        InvMixColumns(s);
        AddRoundKey(s, keys.k[r]);
    }
    AddRoundKey(s, keys.k[keys.rounds]);
}

// One block through lane 0 (the other lanes carry zeros).
template <bool Decrypt>
void OneBlock(const uint8_t in[16], uint8_t out[16], const SlicedKeys& keys) {
    uint8_t lanes[64] = {};
    std::memcpy(lanes, in, 16);
    Slices s = Slice(lanes);
    if constexpr (Decrypt) {
        DecryptSlices(s, keys);
    } else {
        EncryptSlices(s, keys);
    }
    Unslice(s, lanes);
    std::memcpy(out, lanes, 16);
    SecureWipe(lanes, sizeof lanes);
}

void EncryptBlockCt(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    OneBlock<false>(in, out, SlicedKeys(ks));
}

void DecryptBlockCt(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    OneBlock<true>(in, out, SlicedKeys(ks));
}

void CbcEncryptCt(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in, uint8_t* out,
                  std::size_t blocks) {
    const SlicedKeys keys(ks);
    const uint8_t* chain = iv;
    uint8_t x[16];
    for (std::size_t i = 0; i < blocks; ++i) {
        for (int j = 0; j < 16; ++j) x[j] = uint8_t(in[16 * i + j] ^ chain[j]);
        OneBlock<false>(x, out + 16 * i, keys);
        chain = out + 16 * i;
    }
    SecureWipe(x, sizeof x);
}

// Four blocks a step. All four ciphertext blocks and their chaining blocks are read before the
// step writes anything, which is what makes decrypting in place work; a short last step carries
// zeros in its unused lanes.
void CbcDecryptCt(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks) {
    const SlicedKeys keys(ks);
    uint8_t lanes[64], prev[64];
    for (std::size_t i = 0; i < blocks; i += kLanes) {
        const std::size_t n = blocks - i < kLanes ? blocks - i : kLanes;
        std::memset(lanes, 0, sizeof lanes);
        std::memcpy(lanes, in + 16 * (i + 1), 16 * n);
        std::memcpy(prev, in + 16 * i, 16 * n);
        Slices s = Slice(lanes);
        DecryptSlices(s, keys);
        Unslice(s, lanes);
        for (std::size_t j = 0; j < 16 * n; ++j) out[16 * i + j] = uint8_t(lanes[j] ^ prev[j]);
    }
    SecureWipe(lanes, sizeof lanes);
    SecureWipe(prev, sizeof prev);
}

// The key expansion's S-box through the same circuit, on a word's four bytes in lanes of their
// own.
uint32_t SubWordCt(uint32_t w) {
    Slices s{};
    for (int i = 0; i < 8; ++i) {
        for (int byte = 0; byte < 4; ++byte) s.b[i] |= uint64_t((w >> (8 * byte + i)) & 1) << byte;
    }
    SubBytes<false>(s);
    uint32_t out = 0;
    for (int i = 0; i < 8; ++i) {
        for (int byte = 0; byte < 4; ++byte)
            out |= uint32_t((s.b[i] >> byte) & 1) << (8 * byte + i);
    }
    SecureWipe(&s, sizeof s);
    return out;
}

// Multiplication by x on each byte of a word, without a branch on the top bit.
inline uint32_t Xtime32(uint32_t w) {
    return ((w & 0x7F7F7F7Fu) << 1) ^ (((w >> 7) & 0x01010101u) * 0x1Bu);
}

// InvMixColumns on one column word (row 0 in the low byte), the same way as on the slices.
uint32_t InvMixColumnCt(uint32_t w) {
    w ^= Xtime32(Xtime32(w ^ std::rotr(w, 16)));
    const uint32_t t = w ^ std::rotr(w, 8);
    return Xtime32(t) ^ std::rotr(w, 8) ^ std::rotr(t, 16);
}

}  // namespace

const AesPath kCtPath = {SubWordCt,      InvMixColumnCt, EncryptBlockCt,
                         DecryptBlockCt, CbcEncryptCt,   CbcDecryptCt};

}  // namespace tessaro::aes_detail
