// OpenSSL's libcrypto as an independent reference for the password cipher.
#pragma once

#include <string_view>

#include "test_bytes.h"

namespace tessaro::test {

// Whether this OpenSSL has AES-256-CBC-CTS at all (some builds leave cipher stealing out).
bool OpenSslHasCts();
// AES-256-CBC-CTS in mode "CS2" (input of 16 bytes or more).
Bytes OpenSslCbcCs2Encrypt(const Bytes& key, const Bytes& iv, const Bytes& in);
// AES-256-CBC without padding (whole blocks).
Bytes OpenSslCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& in);
// One AES-256 block.
Bytes OpenSslBlockEncrypt(const Bytes& key, const Bytes& block);
Bytes OpenSslSha256(std::string_view text);

}  // namespace tessaro::test
