/*
 * Replaces files whole, reads them within limits and clears up after interrupted or damaged ones.
 * A write goes to a temporary neighbour, is flushed, and only then takes the real name by a
 * rename; the folder is flushed last. The suffix ties writeFileAtomically to removeCutOffWrites,
 * which finds leftovers by that ending alone. readWholeFile opens first and then judges the open
 * descriptor, so its checks and its reads concern the same file.
 */
#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace nc::platform {

namespace {

// Any regular file with this ending is removed by removeCutOffWrites, so no file meant to last may
// carry it.
constexpr std::string_view temporarySuffix = ".tmp";

// "a.json" gives "a.json.tmp" in the same folder, which keeps the later rename within one file
// system.
std::filesystem::path temporaryFileOf(const std::filesystem::path& file) {
    auto temp = file;
    temp += temporarySuffix;
    return temp;
}

// The rename itself lives in the folder; without this a power cut may still forget it. Only a
// matter of durability: the rename has already happened, so a failure here changes nothing.
void syncFolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which open() would refuse; "." stands for the
    // same folder.
    auto folder = file.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string& error) {
    // The name depends on `file` alone, so writes to one file must not overlap.
    const auto temp = temporaryFileOf(file);
    // A link in the temporary file's place is not written through.
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    const char* data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    // write() may take less than it was given: of 10000 bytes it might accept 4096, and the next
    // round offers the other 5904.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message below.
            if (written == 0) {
                errno = EIO;
            }
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The content must be on disk before the rename; otherwise a power cut could leave the new
    // name on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
    }
    // The message is made before close(), which may change errno.
    if (!ok) {
        error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    }
    // close() runs in either case, but its error is reported only when nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + temp.string() + ": " + std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = "cannot replace " + file.string() + ": " + std::strerror(errno);
    }
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    syncFolderOf(file);
    return true;
}

int removeCutOffWrites(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto& entry = it->path();
        // A separate error code keeps trouble with one entry from ending the walk, which stops
        // when `ec` is set.
        std::error_code kind;
        if (entry.filename().string().ends_with(temporarySuffix) && it->is_regular_file(kind) &&
            std::filesystem::remove(entry, kind)) {
            ++removed;
        }
    }
    return removed;
}

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a plain file";
}

// Owns an open descriptor and closes it on every way out of readWholeFile. Copying is barred
// because two owners would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

bool readWholeFile(const std::filesystem::path& file, std::string& content, std::string& error,
                   ReadRules rules) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (rules.followLinks ? 0 : O_NOFOLLOW);
    const Descriptor fd(::open(file.c_str(), flags));
    if (fd.get() < 0) {
        // ELOOP can also come from a circle of links, so it is read as a refused link only when
        // links are not followed.
        error = !rules.followLinks && errno == ELOOP
                    ? file.string() + " is a link, which is not followed"
                    : "cannot open " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = "cannot look at " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = file.string() + " is " + kindOf(info.st_mode) + ", not a regular file";
        return false;
    }
    const auto tooBig = [&] {
        error = file.string() + " holds more than " + std::to_string(rules.maxBytes) +
                " bytes, more than any file of ours";
        return false;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > rules.maxBytes) {
        return tooBig();
    }
    // Collected apart from `content`, which therefore keeps its old value when a read fails
    // halfway.
    std::string buffer;
    buffer.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = "cannot read " + file.string() + ": " + std::strerror(errno);
            return false;
        }
        if (got == 0) {
            break;
        }
        // The file may grow while it is read.
        if (buffer.size() + static_cast<std::size_t>(got) > rules.maxBytes) {
            return tooBig();
        }
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
    content = std::move(buffer);
    return true;
}

std::filesystem::path keepAside(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at the name itself, so a dangling link still counts as something to
    // move.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        return {};
    }
    // Takes the first free name: with ".bad" and ".bad2" in use, the file becomes ".bad3".
    for (long n = 1;; ++n) {
        auto aside = file;
        aside += n == 1 ? std::string(".bad") : ".bad" + std::to_string(n);
        // A dangling link is a name in use as well.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) {
            continue;
        }
        std::filesystem::rename(file, aside, ec);
        return ec ? std::filesystem::path() : aside;
    }
}

}  // namespace nc::platform
