// The implementations behind aes.h, for aes.cpp only. Each takes a schedule already checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "aes.h"

namespace tessaro::aes_detail {

#if defined(__x86_64__)
#define TESSARO_AES_X86 1

bool CpuHasAesNi();
bool CpuHasVaes();

// The S-box and InvMixColumns of the key expansion, through the AES instructions.
uint32_t SubWordNi(uint32_t w);
uint32_t InvMixColumnNi(uint32_t w);

void EncryptBlockNi(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
void DecryptBlockNi(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
void CbcEncryptNi(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in, uint8_t* out,
                  std::size_t blocks);
void CbcDecryptNi(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks);
void CbcDecryptVaes(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks);
#endif

}  // namespace tessaro::aes_detail
