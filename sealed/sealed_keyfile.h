// Sealing a keyfile onto a host file and mounting a sealed keyfile into the pool: the file work
// behind the Encrypt and Mount dialogs and `tessaro-cli seal` / `--sealed`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "file_result.h"
#include "keyfile_warnings.h"
#include "tabula_recta.h"

namespace tessaro {

enum class CryptMode { Seal, Mount };

enum class CryptStatus {
    Sealed,
    MountedAppended,    // the trailer at the end of the file was found and used
    MountedStandalone,  // no trailer: the file was read as one sealed buffer
    DoesNotExist,       // no such source file
    TooSmall,           // the source has fewer than kMinKeyfileSize bytes
    SourceUnreadable,   // the source cannot be reached or opened, or is shorter than its size said
    SourceNotRegular,   // the source is a folder, device, pipe or socket
    DestinationUnopenable,
    DestinationNotRegular,  // the destination is a folder, device, pipe or socket
    WriteFailed,            // the destination was cut back and is exactly as before
    WriteFailedRemoved,     // the destination was new, and was removed again
    WriteFailedLeftEmpty,   // the destination was new, and is left behind empty
    WriteFailedUnrestored,  // and cutting it back failed: part of the trailer remains on it
    CipherRefused,          // the cipher refused the keyfile's bytes: nothing was written
};

// A status, the file it is about (keyfile, host or sealed file) and the system's reason.
using CryptResult = FileResult<CryptStatus>;

bool CryptSucceeded(CryptStatus status);
inline bool CryptSucceeded(const CryptResult& result) {
    return CryptSucceeded(result.status);
}

// The text to show for a failure (caption "Error"); empty for a success.
const char* CryptStatusMessage(CryptStatus status);

// Appends the sealed first min(size, 10 MiB) bytes of `source`, the sealed header and the length
// byte to `destination`, which is created when missing. Source and destination may be the same
// file. Nothing is appended unless all of it is, and Sealed means the trailer is on the device
// (see AppendToFile for the locking and the cut-back). A failure names the file it is about: the
// keyfile (`source`) or the host (`destination`).
//
// The UTF-16 password is narrowed to the code page first, as typed text is everywhere else.
CryptResult SealKeyfile(std::u16string_view password, const std::filesystem::path& source,
                        const std::filesystem::path& destination);

// Finds the trailer at the end of `source` (reading only the trailer, never the host) or else
// takes the file as one sealed buffer, and rebuilds `pool` from the unsealed keyfile. A wrong
// password is not an error: it gives a pool built from other bytes. The pool is changed only when
// everything the mount needs was read. A failure is about the sealed file.
CryptResult MountSealedKeyfile(std::u16string_view password, const std::filesystem::path& source,
                               Pool& pool);

// How a successful mount (MountedAppended or MountedStandalone) loaded the pool, for
// KeyfileWarnings.
PoolLoad MountedPoolLoad(CryptStatus mounted);

// SealKeyfile or MountSealedKeyfile by `mode`; `destination` is used only to seal.
CryptResult CryptKeyfile(CryptMode mode, std::u16string_view password,
                         const std::filesystem::path& source,
                         const std::filesystem::path& destination, Pool& pool);

}  // namespace tessaro
