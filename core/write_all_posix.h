// Writing a whole buffer to a file descriptor, for the Unix programs' own pipes and standard
// output (file_io_posix.cpp).
#pragma once

#include <cstddef>

namespace tessaro {

// Writes `size` bytes from `data` to the open descriptor `fd`, writing on after a short write
// and retrying after a signal. Returns how many were written: all of them, unless a write failed
// (errno then says why; EIO for a write that took nothing).
std::size_t WriteAll(int fd, const void* data, std::size_t size);

}  // namespace tessaro
