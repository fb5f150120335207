// An LD_PRELOAD library that holds a program at one exact point of its file work, so that a test
// can act there (replace the file, send a signal, start a second program) without guessing at
// timing. Set in the program's environment:
//   TESSARO_PAUSE_PATH   the path whose descriptors are watched (as the program passes it to open)
//   TESSARO_PAUSE_FD     or a descriptor number watched from the start (1 for standard output)
//   TESSARO_PAUSE_AT     "open":  before the path is opened
//                        "read":  after the first read from a watched descriptor
//                        "write": after the first write to one, which writes at most 64 KiB
//   TESSARO_PAUSE_READY  a file created when the pause begins
//   TESSARO_PAUSE_GO     the pause ends once this file exists (or after 60 s)
// Only the first such point pauses; signals that come during the pause are taken as usual.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

enum { kMaxFd = 4096, kWriteCap = 64 * 1024 };

static char watched[kMaxFd];
static int paused;

static const char* Env(const char* name) {
    const char* value = getenv(name);
    return value != NULL && *value != '\0' ? value : NULL;
}

static int At(const char* point) {
    const char* at = Env("TESSARO_PAUSE_AT");
    return at != NULL && strcmp(at, point) == 0;
}

static int IsWatchedPath(const char* path) {
    const char* target = Env("TESSARO_PAUSE_PATH");
    return target != NULL && path != NULL && strcmp(path, target) == 0;
}

static void Pause(void) {
    if (paused) return;
    paused = 1;
    const int saved = errno;
    const char* ready = Env("TESSARO_PAUSE_READY");
    const char* go = Env("TESSARO_PAUSE_GO");
    int (*realOpen)(const char*, int, ...) =
        (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    if (ready != NULL) {
        const int fd = realOpen(ready, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) close(fd);
    }
    for (int i = 0; go != NULL && i < 60000 && access(go, F_OK) != 0; ++i) {
        const struct timespec ms = {0, 1000000};
        nanosleep(&ms, NULL);  // a signal cuts one short; the loop goes on
    }
    errno = saved;
}

__attribute__((constructor)) static void Init(void) {
    const char* fd = Env("TESSARO_PAUSE_FD");
    if (fd != NULL && atoi(fd) >= 0 && atoi(fd) < kMaxFd) watched[atoi(fd)] = 1;
}

static int Opened(const char* path, int fd) {
    if (fd >= 0 && fd < kMaxFd) watched[fd] = (char)IsWatchedPath(path);
    return fd;
}

// The mode argument, present only when a file may be created.
#define MODE_ARG(flags)                    \
    mode_t mode = 0;                       \
    if ((flags) & (O_CREAT | O_TMPFILE)) { \
        va_list args;                      \
        va_start(args, flags);             \
        mode = (mode_t)va_arg(args, int);  \
        va_end(args);                      \
    }

// Opens through the next definition of `symbol`, with a folder descriptor when `at` is set.
static int OpenVia(const char* symbol, int at, int dir, const char* path, int flags, mode_t mode) {
    if (IsWatchedPath(path) && At("open")) Pause();
    int fd;
    if (!at) {
        int (*real)(const char*, int, ...) =
            (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, symbol);
        fd = real(path, flags, mode);
    } else {
        int (*real)(int, const char*, int, ...) =
            (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, symbol);
        fd = real(dir, path, flags, mode);
    }
    return Opened(path, fd);
}

int open(const char* path, int flags, ...) {
    MODE_ARG(flags)
    return OpenVia("open", 0, 0, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    MODE_ARG(flags)
    return OpenVia("open64", 0, 0, path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    MODE_ARG(flags)
    return OpenVia("openat", 1, dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
    MODE_ARG(flags)
    return OpenVia("openat64", 1, dir, path, flags, mode);
}

int close(int fd) {
    static int (*real)(int);
    if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, "close");
    if (fd >= 0 && fd < kMaxFd) watched[fd] = 0;
    return real(fd);
}

static int Watched(int fd) {
    return fd >= 0 && fd < kMaxFd && watched[fd];
}

ssize_t write(int fd, const void* data, size_t size) {
    static ssize_t (*real)(int, const void*, size_t);
    if (real == NULL) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (!Watched(fd) || !At("write") || paused) return real(fd, data, size);
    const ssize_t put = real(fd, data, size < kWriteCap ? size : kWriteCap);
    Pause();
    return put;
}

ssize_t read(int fd, void* data, size_t size) {
    static ssize_t (*real)(int, void*, size_t);
    if (real == NULL) real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    const ssize_t got = real(fd, data, size);
    if (Watched(fd) && At("read")) Pause();
    return got;
}

#define PREAD_WRAPPER(name, offset_type)                                                 \
    ssize_t name(int fd, void* data, size_t size, offset_type offset) {                  \
        static ssize_t (*real)(int, void*, size_t, offset_type);                         \
        if (real == NULL)                                                                \
            real = (ssize_t(*)(int, void*, size_t, offset_type))dlsym(RTLD_NEXT, #name); \
        const ssize_t got = real(fd, data, size, offset);                                \
        if (Watched(fd) && At("read")) Pause();                                          \
        return got;                                                                      \
    }
PREAD_WRAPPER(pread, off_t)
PREAD_WRAPPER(pread64, off64_t)
