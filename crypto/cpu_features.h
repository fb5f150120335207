// What the processor offers, asked once. The AES paths, the byte sums and the table cells all
// choose through these, so that one place knows how each feature is detected on each processor.
#pragma once

namespace tessaro {

// x86-64. All false elsewhere.
bool CpuHasAesNi();     // AES-NI with SSE4.1
bool CpuHasVaes();      // VAES on 256-bit registers, with AES-NI and AVX2
bool CpuHasAvx2();      // AVX2
bool CpuHasAvx512Bw();  // AVX-512F and AVX-512BW

// arm64. All false elsewhere.
bool CpuHasArmAes();  // the ARMv8 Cryptography Extensions' AES instructions
bool CpuHasNeon();    // Advanced SIMD, which every arm64 Linux processor has

}  // namespace tessaro
