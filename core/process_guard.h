// What both programs do first: keep their secrets out of core files and debuggers, and survive
// the file size limit so that a failed write can be undone.
#pragma once

namespace tessaro {

// Makes the process non-dumpable (no core file; other processes of the same user can no longer
// attach with ptrace or read its memory), sets the core file size limit to 0, and ignores
// SIGXFSZ, so that a write past the file size limit fails with EFBIG instead of killing the
// program before it can cut a half-written file back. Standard input, output and error that are
// closed are held by a read-only /dev/null, so that no file opened later takes their numbers
// (and writes to a closed output still fail).
void HardenProcess();

}  // namespace tessaro
