// The table-driven AES: each round is sixteen lookups into four 1 KiB tables, which fold SubBytes,
// ShiftRows and MixColumns together. It is the reference path, kept exactly, and it is NOT
// constant-time: the lookups are indexed by key and data bytes, so which cache lines they touch
// depends on the secret.
#include <cstring>

#include "aes_impl.h"
#include "aes_tables.h"
#include "endian.h"
#include "secure_wipe.h"

namespace tessaro::aes_detail {
namespace {

inline uint8_t Byte(uint32_t w, int r) {
    return uint8_t(w >> (8 * r));
}

uint32_t SubWordTable(uint32_t w) {
    return kEncLast[0][Byte(w, 0)] ^ kEncLast[1][Byte(w, 1)] ^ kEncLast[2][Byte(w, 2)] ^
           kEncLast[3][Byte(w, 3)];
}

uint32_t InvMixColumnTable(uint32_t w) {
    return kInvMixColumns[0][Byte(w, 0)] ^ kInvMixColumns[1][Byte(w, 1)] ^
           kInvMixColumns[2][Byte(w, 2)] ^ kInvMixColumns[3][Byte(w, 3)];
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
inline uint32_t RoundColumn(const TableSet& t, uint32_t row0, uint32_t row1, uint32_t row2,
                            uint32_t row3, uint32_t key) {
    return t[0][Byte(row0, 0)] ^ t[1][Byte(row1, 1)] ^ t[2][Byte(row2, 2)] ^ t[3][Byte(row3, 3)] ^
           key;
}

// Output column c takes row r from input column (c + r) mod 4: ShiftRows folded into the lookup.
// With the round tables this is a whole round; with the last-round tables, the final one.
inline Columns Forward(const TableSet& t, const Columns& s, const uint32_t* k) {
    return {
        RoundColumn(t, s.c0, s.c1, s.c2, s.c3, k[0]), RoundColumn(t, s.c1, s.c2, s.c3, s.c0, k[1]),
        RoundColumn(t, s.c2, s.c3, s.c0, s.c1, k[2]), RoundColumn(t, s.c3, s.c0, s.c1, s.c2, k[3])};
}

// Output column c takes row r from input column (c - r) mod 4: InvShiftRows.
inline Columns Inverse(const TableSet& t, const Columns& s, const uint32_t* k) {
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

// The block operations run one straight sequence of rounds and enter it at the point for
// 14, 12 or 10 rounds. Round keys are addressed from the last one, so every entry point sees the
// same offsets.
void EncryptBlockTable(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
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

void DecryptBlockTable(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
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

void CbcEncryptTable(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in,
                     uint8_t* out, std::size_t blocks) {
    const uint8_t* chain = iv;
    uint8_t x[16];
    for (std::size_t i = 0; i < blocks; ++i) {
        for (int j = 0; j < 16; ++j) x[j] = uint8_t(in[16 * i + j] ^ chain[j]);
        EncryptBlockTable(x, out + 16 * i, ks);
        chain = out + 16 * i;
    }
    SecureWipe(x, sizeof x);
}

// Block by block from the front: block i's output overwrites in block i only after it was used,
// so decrypting in place works.
void CbcDecryptTable(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out,
                     std::size_t blocks) {
    uint8_t x[16];
    for (std::size_t i = 0; i < blocks; ++i) {
        DecryptBlockTable(in + 16 * (i + 1), x, ks);
        for (int j = 0; j < 16; ++j) out[16 * i + j] = uint8_t(x[j] ^ in[16 * i + j]);
    }
    SecureWipe(x, sizeof x);
}

}  // namespace

const AesPath kTablePath = {SubWordTable,      InvMixColumnTable, EncryptBlockTable,
                            DecryptBlockTable, CbcEncryptTable,   CbcDecryptTable};

}  // namespace tessaro::aes_detail
