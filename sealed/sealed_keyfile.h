// Sealing a keyfile onto a host file and mounting a sealed keyfile into the pool: the file work
// behind the Encrypt and Mount dialogs and `tessaro-cli seal` / `--sealed`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "file_result.h"
#include "keyfile.h"
#include "keyfile_warnings.h"
#include "tabula_recta.h"

namespace tessaro {

enum class CryptMode { Seal, Mount };

enum class CryptStatus {
    Sealed,
    MountedAppended,  // the trailer at the end of the file was found and used
    // The end of the file holds no trailer that opens with the password (the remains of a seal
    // that was cut off, or a seal made with another password), and the last complete one before
    // it that does was used.
    MountedEarlier,
    MountedStandalone,   // no trailer: the file was read as one sealed buffer
    StandaloneDeclined,  // no trailer, and reading the file as one sealed buffer was declined:
                         // the pool is as it was
    DoesNotExist,        // no such source file
    TooSmall,            // the source has fewer than kMinKeyfileSize bytes
    SourceUnreadable,    // the source cannot be reached or opened, or is shorter than its size said
    SourceNotRegular,    // the source is a folder, device, pipe or socket
    SourceChanged,       // something wrote to the source while it was read
    Degenerate,          // the keyfile's tables are degenerate (IsDegenerateKeyfile) and it was not
                         // accepted: nothing was written, the pool is unchanged (the result's
                         // `degenerate` holds the measure)
    DestinationUnopenable,
    DestinationNotRegular,  // the destination is a folder, device, pipe or socket
    OntoItself,             // the destination is the keyfile itself, by whatever name, link or
                            // mount it was reached: refused, nothing was written
    WriteFailed,            // the destination was cut back and is exactly as before
    WriteFailedRemoved,     // the destination was new, and was removed again
    WriteFailedLeftEmpty,   // the destination was new, and is left behind empty
    WriteFailedUnrestored,  // and cutting it back failed: part of the trailer remains on it
    CipherRefused,          // the cipher refused the keyfile's bytes: nothing was written
    Busy,  // another program holds the file the result names (keyfile, host or sealed file):
           // nothing was changed
};

// A status, the file it is about (keyfile, host or sealed file) and the system's reason.
using CryptResult = FileResult<CryptStatus>;

bool CryptSucceeded(CryptStatus status);
inline bool CryptSucceeded(const CryptResult& result) {
    return CryptSucceeded(result.status);
}

// Appends the sealed first min(size, 10 MiB) bytes of `source`, the sealed header and the length
// byte to `destination`, which is created when missing. Nothing is appended unless all of it is,
// and Sealed means the trailer is on the device (see AppendToFile for the locking, the cut-back
// and signals). A degenerate keyfile is sealed only when `consent` accepts it; refused is a
// destination that is the keyfile
// itself (OntoItself): that would change every password the keyfile gives when loaded and
// protect nothing, its plain bytes staying in front. A failure names the file it is about: the
// keyfile (`source`) or the host (`destination`).
//
// The UTF-16 password is narrowed to the code page first, as typed text is everywhere else.
// `tables` (when given) receives the keyfile's tables, for its warnings.
CryptResult SealKeyfile(std::u16string_view password, const std::filesystem::path& source,
                        const std::filesystem::path& destination, Pool* tables = nullptr,
                        KeyfileConsent consent = KeyfileConsent::AskFirst);

// What SealKeyfile checks before it reads the keyfile, without a password: the keyfile is a
// regular file of at least the minimum size, and the destination (when it exists) is a regular
// file other than the keyfile. A front end calls it before asking for the password; nothing when
// both pass, else the refusal SealKeyfile would give.
std::optional<CryptResult> CheckSealFiles(const std::filesystem::path& source,
                                          const std::filesystem::path& destination);

// What MountSealedKeyfile checks before it needs the password: the file is a regular file of at
// least the minimum size. Nothing when it passes, else the refusal the mount would give.
std::optional<CryptResult> CheckMountFile(const std::filesystem::path& source);

// Whether `file` ends as a seal leaves its host: its last byte is the length of the sealed header
// a seal writes, and the smallest trailer of that header fits in the file. Without the password
// nothing more can be told, so a file that passes may still hold none; one that fails holds none
// that a seal wrote.
bool MayHoldTrailer(const std::filesystem::path& file);

// Finds the trailer at the end of `source` (reading only the trailer, never the host); else the
// last complete trailer before the end that opens with the password (FindEarlierTrailer: a later
// seal was cut off, or made with another password; MountedEarlier); else takes the file as one
// sealed buffer; and rebuilds `pool` from the unsealed keyfile. A wrong password is not an error:
// no header opens, so the whole file is read as a standalone sealed keyfile (MountedStandalone),
// which gives a pool built from other bytes and is worth a warning. The pool is changed only when
// everything the mount needs was read, unchanged, and its tables are not degenerate or `consent`
// accepts them. A failure is about the sealed file.
//
// Both open the source once and check and read it through that descriptor; a mount waits for a
// seal that is appending to the file (ReadableFile).
CryptResult MountSealedKeyfile(std::u16string_view password, const std::filesystem::path& source,
                               Pool& pool, KeyfileConsent consent = KeyfileConsent::AskFirst);

// How a successful mount (MountedAppended, MountedEarlier or MountedStandalone) loaded the pool,
// for KeyfileWarnings.
PoolLoad MountedPoolLoad(CryptStatus mounted);

// SealKeyfile or MountSealedKeyfile by `mode`: the one entry the seal and mount workflows use.
// `destination` is used only to seal; a seal fills `pool` with the keyfile's tables (for its
// warnings), a mount rebuilds it.
CryptResult CryptKeyfile(CryptMode mode, std::u16string_view password,
                         const std::filesystem::path& source,
                         const std::filesystem::path& destination, Pool& pool,
                         KeyfileConsent consent = KeyfileConsent::AskFirst);

}  // namespace tessaro
