/*
 * Reads, replaces and removes whole files through POSIX calls, and picks paths for set-aside
 * copies and the data folder. A replacement goes write, fsync, close, rename, folder sync, in that
 * order, so the target name never points at half-written data. Replacements and removals that
 * succeed bump one shared atomic counter, which writeCount reads. Failures come back as false or
 * nullopt instead of exceptions from the file calls, with a text for those callers that pass an
 * error string.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/Format.h"

namespace eng::files {

namespace {

// Takes the error number as an argument so that the caller captures errno before the string work
// here can change it.
std::string describeErrno(std::string_view what, const std::filesystem::path& p, int err) {
    std::string out(what);
    out += ' ';
    out += p.string();
    out += ": ";
    out += std::strerror(err);
    return out;
}

// Raised only after a rename or unlink has succeeded, so failed attempts do not look like changes
// to whoever polls writeCount.
std::atomic<std::uint64_t> g_writes{0};

// Callers that do not want the reason pass null, and the text is then dropped.
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// write may accept only part of the data. If 60 of 100 bytes go out, the next round starts at byte
// 60 with 40 left. On failure errno is left as write set it, because the caller builds its message
// from it.
bool writeFully(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power loss; a failure here changes nothing for the caller.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// The error_code overload keeps this from throwing; a path that cannot be examined counts as not
// existing.
bool exists(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::exists(p, ec);
}

std::optional<std::string> readAllText(const std::filesystem::path& p, std::string* error) {
    if (p.empty()) return std::nullopt;
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, describeErrno("Cannot open", p, errno));
        return std::nullopt;
    }
    // Zeroed first, so that st_mode is still 0 when fstat itself fails; the messages below use
    // that to tell a failed call from a file of the wrong kind.
    struct stat st {};
    // The check is made on the open descriptor, so it concerns the very file that is read below,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Saved before close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (S_ISDIR(st.st_mode))
            setError(error, "Not a file but a folder: " + p.string());
        else
            setError(error, st.st_mode ? "Not a regular file: " + p.string()
                                       : describeErrno("Cannot read", p, err));
        return std::nullopt;
    }
    std::string out;
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that grows or shrinks after fstat is still taken up to its real end.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(error, describeErrno("Cannot read", p, errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool writeAllTextAtomic(const std::filesystem::path& p, std::string_view text, std::string* error) {
    // A path ending in a slash has no file name and is refused here, before any folder is created.
    if (p.empty() || !p.has_filename()) {
        setError(error, "Not a file path: '" + p.string() + "'");
        return false;
    }
    std::filesystem::path folder = p.parent_path();
    // A bare name such as "settings" has an empty parent, which can be neither created nor opened
    // for the folder sync.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        setError(error, "Cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }

    // Unique per process and call, so two writers never share a temporary file.
    static std::atomic<unsigned> counter{0};
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // For "Save.Data", process 4242 and the first call, the name is ".Save.Data.tmp-4242-0".
    std::filesystem::path temp =
        folder / eng::format(".{0}.tmp-{1}-{2}", p.filename().string(), ::getpid(), counter++);
    // O_EXCL makes the open fail if the name already exists, instead of writing into someone
    // else's file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(error, describeErrno("Cannot create", temp, errno));
        return false;
    }
    // Shared exit for failures once the temporary file exists. It reads errno before close and
    // unlink can change it, and returns false so that callers can return its result directly.
    auto fail = [&](std::string_view what, const std::filesystem::path& subject) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        setError(error, describeErrno(what, subject, err));
        return false;
    };

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    // Without an old regular file the new one keeps mode 0666 as cut by the umask.
    if (::stat(p.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    if (!writeFully(fd, text)) return fail("Cannot write", temp);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an empty or partial file.
    if (::fsync(fd) != 0) return fail("Cannot flush", temp);
    int closed = ::close(fd);
    // Cleared even when close failed, so that fail does not close the same number twice.
    fd = -1;
    if (closed != 0) return fail("Cannot close", temp);
    if (::rename(temp.c_str(), p.c_str()) != 0) return fail("Cannot replace", p);
    syncFolder(folder);
    ++g_writes;
    return true;
}

bool remove(const std::filesystem::path& p) {
    // unlink does not follow a symbolic link: the link goes and its target stays.
    if (p.empty() || ::unlink(p.c_str()) != 0) return false;
    ++g_writes;
    return true;
}

std::uint64_t writeCount() {
    return g_writes.load();
}

// Only chooses a name; nothing is created or reserved, so the answer holds only until another
// writer takes that name.
std::filesystem::path badCopyPath(const std::filesystem::path& file,
                                  std::initializer_list<std::string_view> companions) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    auto taken = [&](const std::filesystem::path& candidate) {
        std::error_code ec;
        // symlink_status looks at the link itself, so a dangling link also counts as taken.
        if (std::filesystem::symlink_status(candidate, ec).type() !=
            std::filesystem::file_type::not_found)
            return true;
        // A free main name is not enough: if "<name>-wal" exists, the candidate is rejected and
        // the next number is tried.
        for (std::string_view suffix : companions) {
            std::filesystem::path companion = candidate;
            companion += suffix;
            if (std::filesystem::symlink_status(companion, ec).type() !=
                std::filesystem::file_type::not_found)
                return true;
        }
        return false;
    };
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate +=
            n == 1 ? eng::format(".{0}.bad", stamp) : eng::format(".{0}-{1}.bad", stamp, n);
        if (!taken(candidate)) return candidate;
    }
}

}  // namespace eng::files

namespace eng {

std::filesystem::path defaultDataDir() {
    // An unset variable and an empty one both give an empty string, so either falls through to the
    // next choice.
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    if (std::string dir = env("SMOKESTACK_DATA_DIR"); !dir.empty()) return dir;
    // Relative values of XDG_DATA_HOME are invalid by the base-directory rules and ignored.
    if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return std::filesystem::path(xdg) / "smokestack" / "Smokestack";
    if (std::string home = env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "smokestack" / "Smokestack";
    // Relative, so it depends on the working directory at the time the path is used.
    return std::filesystem::path("userdata");
}

}  // namespace eng
