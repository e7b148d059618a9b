#include "RegularFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace htmlbtns {

namespace {

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

// Closes a descriptor when it goes.
struct ClosedAtEnd {
    int Fd = -1;
    ~ClosedAtEnd()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

// Opens the regular file at path into file and gives its size; false, with
// nothing left open, for anything else.
bool OpenRegularFile(const std::string& path, ClosedAtEnd& file, std::size_t& size)
{
    if (path.empty())
        return false;
    // Links are resolved first, so that a link to a picture shows it; the open
    // then follows no link, so that a link put in place since reads nothing.
    const std::unique_ptr<char, FreeDeleter> resolved(::realpath(path.c_str(), nullptr));
    if (!resolved)
        return false;
    // A look first spares a device an open, which some answer with an action;
    // what counts is what the descriptor names.
    struct stat named { };
    if (::lstat(resolved.get(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    file.Fd = ::open(resolved.get(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    struct stat opened { };
    if (file.Fd < 0 || ::fstat(file.Fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size < 0)
        return false;
    size = static_cast<std::size_t>(opened.st_size);
    return true;
}

// Up to count bytes from the file's start; fewer when it ends sooner.
std::optional<std::vector<std::uint8_t>> ReadUpTo(const ClosedAtEnd& file, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(file.Fd, bytes.data() + got, count - got);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& path, std::size_t mostBytes)
{
    ClosedAtEnd file;
    std::size_t size = 0;
    if (!OpenRegularFile(path, file, size) || size > mostBytes)
        return std::nullopt;
    // A file that grows meanwhile is read as large as it was when opened.
    return ReadUpTo(file, size);
}

std::optional<std::vector<std::uint8_t>> ReadRegularFileStart(const std::string& path, std::size_t count)
{
    ClosedAtEnd file;
    std::size_t size = 0;
    if (!OpenRegularFile(path, file, size))
        return std::nullopt;
    return ReadUpTo(file, std::min(count, size));
}

} // namespace htmlbtns
