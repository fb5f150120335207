// Loading a plain keyfile from disk into the pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "file_io.h"
#include "file_result.h"
#include "input_limits.h"
#include "keyfile_strength.h"
#include "steady_read.h"
#include "tabula_recta.h"

namespace tessaro {

// Keyfiles are read (and sealed or opened) this much at a time: large enough that the reads cost
// little, small enough to stay in the processor's second-level cache from the read to the sum.
inline constexpr std::size_t kKeyfilePieceSize = 256 * 1024;

enum class KeyfileStatus {
    Loaded,
    DoesNotExist,  // no such file, or a part of the path is not a folder
    TooSmall,      // fewer than kMinKeyfileSize bytes
    Unreadable,    // cannot be reached (a folder on the path may not be searched), opened or
                   // read in full
    NotRegular,    // a folder, device, pipe or socket: opened without blocking, then refused
                   // before anything is read, so never waited on
    Changed,       // something wrote to the file while it was read
    Busy,          // another program holds the file (FileCheck::Busy)
    Degenerate,    // its tables are nearly uniform (IsDegenerateKeyfile), and it was not accepted
};

// Whether an open file may be a keyfile: a regular file of at least kMinKeyfileSize bytes
// (Loaded), or why not. Files that hold a sealed keyfile are held to the same rule.
KeyfileStatus KeyfileStatusFor(const ReadableFile& file);

// Whether a degenerate keyfile is used: only when the user said so (the window's question, the
// CLI's --accept-weak-keyfile).
enum class KeyfileConsent { AskFirst, AcceptDegenerate };

// The end of every read of a keyfile, plain or sealed, once all of it went through `builder`:
// Changed if `reads` overlapped a write (SteadyReads::Confirm), Degenerate if its tables are
// nearly uniform and `consent` does not accept that (what they measured then goes to
// `degenerate`, when given), else Loaded with the tables in `pool` (when given). `pool` is left
// alone unless the result is Loaded.
KeyfileStatus FinishKeyfileTables(const TabulaBuilder& builder, const SteadyReads& reads,
                                  Pool* pool, KeyfileConsent consent,
                                  std::optional<TableStrength>* degenerate = nullptr);

// A load's status and the system's reason; always about the keyfile.
using KeyfileResult = FileResult<KeyfileStatus>;

// Opens the file, checks it and reads at most its first 10 MiB through that one descriptor (see
// ReadableFile), and rebuilds the pool from them. A read that overlapped a write is done again
// (ReadSteadily), then given up as Changed. The pool is left exactly as it was unless the
// result is Loaded: a degenerate keyfile is Degenerate (with its measure) until it is accepted.
KeyfileResult LoadKeyfile(const std::filesystem::path& path, Pool& pool,
                          KeyfileConsent consent = KeyfileConsent::AskFirst);

}  // namespace tessaro
