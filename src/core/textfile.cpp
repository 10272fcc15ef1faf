#include "core/textfile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>

#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kavelo {

namespace {

// Unicode code points of the bytes 0x80 … 0x9F. The five bytes the code page
// leaves unassigned keep their own number, as Windows itself converts them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

/// Decodes one UTF-8 character at `pos` and advances past it; nothing for an
/// invalid sequence (overlong forms, surrogates and values above U+10FFFF
/// included).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (first < 0x80) {
        ++pos;
        return first;
    } else if ((first & 0xE0) == 0xC0) {
        length = 2;
        cp = first & 0x1F;
        minimum = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        cp = first & 0x0F;
        minimum = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        cp = first & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char b = byte(pos + static_cast<std::size_t>(i));
        if ((b & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

/// The Windows-1252 byte of a code point, or nothing.
std::optional<unsigned char> cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::optional<std::string> textRefusal(std::string_view what, std::string_view text, bool quoted) {
    const std::string subject(what);
    if (quoted && text.find('"') != std::string_view::npos) {
        return subject + " innehåller ett citattecken (\"), som inte kan sparas i filen.";
    }
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        return subject + " innehåller en radbrytning, som inte kan sparas i filen.";
    }
    if (const auto c = firstUnstorableCharacter(text)) {
        return subject + " innehåller tecknet \"" + *c + "\", som inte kan sparas i filen.";
    }
    return std::nullopt;
}

std::string storableText(std::string_view text, bool quoted) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto cp = decodeUtf8(text, pos);
        if (!cp) {
            out += '?';
            ++pos;  // a broken sequence costs one byte
        } else if (*cp == '"' && quoted) {
            out += "''";
        } else if (*cp == '\r' || *cp == '\n') {
            out += ' ';
        } else if (!cp1252Byte(*cp)) {
            out += '?';
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

// ---- Paths and the system's errors ----------------------------------------

#ifdef _WIN32

std::filesystem::path nativePath(const std::string& utf8) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string utf8Name(const std::filesystem::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(reinterpret_cast<const char*>(name.data()), name.size());
}

Error errorFromWindows(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
            return makeError(ErrorCode::FileNotFound);
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
            return makeError(ErrorCode::PathNotFound);
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return makeError(ErrorCode::PermissionDenied);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return makeError(ErrorCode::DiskFull);
        case ERROR_FILE_TOO_LARGE:
            return makeError(ErrorCode::FileTooLarge);
        default:
            return makeError(ErrorCode::PathFileAccessError);
    }
}

Error errorFromSystem(const std::error_code& ec) {
    return errorFromWindows(static_cast<DWORD>(ec.value()));
}

#else

std::filesystem::path nativePath(const std::string& utf8) {
    return std::filesystem::path(utf8);
}

std::string utf8Name(const std::filesystem::path& path) {
    return path.filename().string();
}

Error errorFromSystem(const std::error_code& ec) {
    return errorFromErrno(ec.value());
}

#endif

// ---- Saving ------------------------------------------------------------------

/// FNV-1a: the target's name in its temporary files' names.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h;
}

std::string hex8(std::uint32_t value) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(value));
    return buf;
}

constexpr std::string_view kTemporaryPrefix = ".kavelo-";
constexpr std::string_view kTemporarySuffix = ".tmp";

/// A number that differs from one temporary file to the next, across
/// processes too: the process, the clock and a counter, mixed.
std::uint32_t uniqueNumber() {
    static std::uint64_t counter = 0;
#ifdef _WIN32
    const std::uint64_t process = GetCurrentProcessId();
#else
    const auto process = static_cast<std::uint64_t>(getpid());
#endif
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint64_t x = (process << 40) ^ now ^ (++counter * 0x9E3779B97F4A7C15ull);
    // splitmix64's finaliser
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(x ^ (x >> 31));
}

/// True for a name of writeFileBytes' temporary files, of any target.
bool isTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryNameLength ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix ||
        name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix) {
        return false;
    }
    const std::string_view hash = name.substr(kTemporaryPrefix.size(), 8);
    const std::string_view unique = name.substr(kTemporaryPrefix.size() + 9, 8);
    return name[kTemporaryPrefix.size() + 8] == '-' &&
           hash.find_first_not_of("0123456789abcdef") == std::string_view::npos &&
           unique.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// What stands at the place a save writes to, links followed.
struct SaveTarget {
    enum class Kind { Absent, Regular, Other };
    std::filesystem::path path;  // the file the links finally name
    Kind kind = Kind::Absent;
    std::filesystem::perms perms = std::filesystem::perms::none;  // of a regular file
};

/// Follows symbolic links from `path` to the name they finally lead to (a
/// link to a missing file leads to that name, as the file will be created
/// there).
Result<SaveTarget> resolveSaveTarget(const std::string& path) {
    constexpr int kMaxLinks = 40;  // as the system allows in one path
    std::filesystem::path p = nativePath(path);
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(p, ec);
        if (status.type() == std::filesystem::file_type::not_found) {
            return SaveTarget{p, SaveTarget::Kind::Absent, {}};
        }
        if (ec) {
            return errorFromSystem(ec);
        }
        if (status.type() == std::filesystem::file_type::regular) {
            return SaveTarget{p, SaveTarget::Kind::Regular, status.permissions()};
        }
        if (status.type() != std::filesystem::file_type::symlink) {
            return SaveTarget{p, SaveTarget::Kind::Other, {}};
        }
        const std::filesystem::path next = std::filesystem::read_symlink(p, ec);
        if (ec) {
            return errorFromSystem(ec);
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return makeError(ErrorCode::PathFileAccessError);  // a loop of links
}

/// The folder a file lies in, "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

/// Why the user may not write to the existing file, or nothing when a plain
/// write would be allowed (its permissions, access lists and a read-only
/// file system, checked for the effective user as opening it would be).
std::optional<Error> writeDenied(const std::filesystem::path& file) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return makeError(ErrorCode::PermissionDenied);
    }
#else
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        return errorFromErrno(errno);
    }
#endif
    return std::nullopt;
}

#ifdef _WIN32

/// Removes the temporary files that interrupted saves left in the folder. A
/// live save's file is open without delete sharing and so stays. Failures are
/// ignored: they cost a stray file, not the save.
void removeStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (isTemporaryName(utf8Name(it->path())) && it->is_regular_file(ec) &&
            !it->is_symlink(ec)) {
            std::filesystem::remove(it->path(), ec);
        }
        ec.clear();
    }
}

#else

/// Removes the temporary files that interrupted saves left in the folder, of
/// any target. A save holds a lock on its temporary file from its creation to
/// its rename, so a file that can be locked belongs to no live save; it is
/// removed while locked, and a save that finds its file gone starts anew.
/// Failures are ignored: they cost a stray file, not the save.
void removeStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!isTemporaryName(utf8Name(it->path()))) {
            continue;
        }
        const std::string name = it->path().string();
        const int fd =
            ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(name.c_str());
        }
        ::close(fd);
    }
}

#endif

#ifdef _WIN32

/// Writes the bytes to a new temporary file beside the target and renames it
/// over the target.
SaveResult replaceFile(const SaveTarget& target, std::string_view bytes) {
    const std::string name = utf8Name(target.path);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path temp =
            folderOf(target.path) / nativePath(temporaryName(name, uniqueNumber()));
        FILE* f = _wfopen(temp.c_str(), L"wbx");
        if (!f) {
            if (errno == EEXIST) {
                continue;
            }
            return SaveResult::failed(errno == ENOENT ? makeError(ErrorCode::PathNotFound)
                                                      : errorFromErrno(errno));
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
                             std::fflush(f) == 0 && _commit(_fileno(f)) == 0;
        const int err = errno;
        const bool closed = std::fclose(f) == 0;
        if (!written || !closed) {
            _wremove(temp.c_str());
            return SaveResult::failed(errorFromErrno(written ? errno : err));
        }
        // Write-through: the new name is on the disk when the call returns.
        if (!MoveFileExW(temp.c_str(), target.path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD code = GetLastError();
            _wremove(temp.c_str());
            return SaveResult::failed(errorFromWindows(code));
        }
        return {};
    }
    return SaveResult::failed(makeError(ErrorCode::PathFileAccessError));
}

#else

/// Flushes a folder's entries to the disk, so that a rename in it survives a
/// power loss. Best effort: the new file is complete and in place already.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

/// Writes the bytes to a new temporary file beside the target, flushes it,
/// renames it over the target and flushes the folder.
SaveResult replaceFile(const SaveTarget& target, std::string_view bytes) {
    const std::string name = utf8Name(target.path);
    const std::filesystem::path folder = folderOf(target.path);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = (folder / temporaryName(name, uniqueNumber())).string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            // A missing folder is a path that was not found, not a missing file.
            return SaveResult::failed(errno == ENOENT ? makeError(ErrorCode::PathNotFound)
                                                      : errorFromErrno(errno));
        }
        // Held until the rename: another save's cleaning leaves a locked
        // file alone. One that took the file before the lock did removes it,
        // so a file that is gone (no links) or locked is given up for a new
        // one. A file system without locks keeps the file unlocked.
        struct stat own {};
        if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
            (::fstat(fd, &own) == 0 && own.st_nlink == 0)) {
            ::close(fd);
            continue;
        }
        auto fail = [&](int err) {
            ::close(fd);
            ::unlink(temp.c_str());
            return SaveResult::failed(errorFromErrno(err));
        };
        // A file that exists keeps its permissions; a new one gets the usual
        // ones (the umask applies).
        if (target.kind == SaveTarget::Kind::Regular &&
            ::fchmod(fd, static_cast<mode_t>(target.perms) & 07777) != 0) {
            return fail(errno);
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return fail(errno);
            }
            done += static_cast<std::size_t>(n);
        }
        if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
            return fail(errno);
        }
        // The lock belongs to the open file, so a second descriptor keeps it
        // while the first is closed (where a network file system reports its
        // late write errors) and the file is renamed.
        const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (::close(fd) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            if (lock >= 0) {
                ::close(lock);
            }
            return SaveResult::failed(errorFromErrno(err));
        }
        const bool renamed = ::rename(temp.c_str(), target.path.c_str()) == 0;
        const int renameError = errno;
        if (!renamed) {
            ::unlink(temp.c_str());
        }
        if (lock >= 0) {
            ::close(lock);
        }
        if (!renamed) {
            return SaveResult::failed(errorFromErrno(renameError));
        }
        syncFolder(folder);
        return {};
    }
    return SaveResult::failed(makeError(ErrorCode::PathFileAccessError));
}

#endif

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            appendUtf8(out, kHighControls[b - 0x80]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::optional<char32_t> nextUtf8Character(std::string_view text, std::size_t& pos) {
    return decodeUtf8(text, pos);
}

std::optional<std::string> utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto cp = decodeUtf8(text, pos);
        if (!cp) {
            return std::nullopt;
        }
        const auto b = cp1252Byte(*cp);
        if (!b) {
            return std::nullopt;
        }
        out += static_cast<char>(*b);
    }
    return out;
}

std::optional<std::string> firstUnstorableCharacter(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto cp = decodeUtf8(text, pos);
        if (!cp) {
            return std::string("\xEF\xBF\xBD");  // U+FFFD
        }
        if (!cp1252Byte(*cp)) {
            return std::string(text.substr(start, pos - start));
        }
    }
    return std::nullopt;
}

std::string decodeFileText(std::string_view bytes) {
    std::string text = cp1252ToUtf8(bytes);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string temporaryName(std::string_view targetName, std::uint32_t unique) {
    return std::string(kTemporaryPrefix) + hex8(nameHash(targetName)) + "-" + hex8(unique) +
           std::string(kTemporarySuffix);
}

std::optional<std::string> quotedTextRefusal(std::string_view what, std::string_view text) {
    return textRefusal(what, text, true);
}

std::optional<std::string> lineTextRefusal(std::string_view what, std::string_view text) {
    return textRefusal(what, text, false);
}

std::string storableQuotedText(std::string_view text) {
    return storableText(text, true);
}

std::string storableLineText(std::string_view text) {
    return storableText(text, false);
}

bool isStorableQuoted(std::string_view text) {
    return !textRefusal("", text, true);
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

#ifdef _WIN32

Result<std::string> readFileBytes(const std::string& path, std::size_t maxBytes) {
    // Shared with writers, and opened without waiting: a pipe or a device is
    // refused at once, as is a folder (which CreateFileW does not open).
    const HANDLE h = CreateFileW(nativePath(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return errorFromWindows(GetLastError());
    }
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return makeError(ErrorCode::PathFileAccessError);
    }
    std::string data;
    char buffer[8192];
    while (data.size() < maxBytes) {
        const auto want = static_cast<DWORD>(std::min(sizeof buffer, maxBytes - data.size()));
        DWORD got = 0;
        if (!ReadFile(h, buffer, want, &got, nullptr)) {
            const DWORD code = GetLastError();
            CloseHandle(h);
            return errorFromWindows(code);
        }
        if (got == 0) {
            break;
        }
        data.append(buffer, got);
    }
    CloseHandle(h);
    return data;
}

#else

Result<std::string> readFileBytes(const std::string& path, std::size_t maxBytes) {
    // Opening never waits (a FIFO without a writer would block an ordinary
    // open), and only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return errorFromErrno(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return makeError(ErrorCode::PathFileAccessError);
    }
    std::string data;
    char buffer[8192];
    while (data.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - data.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            return errorFromErrno(err);
        }
        if (got == 0) {
            break;
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return data;
}

#endif

bool pathExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(nativePath(path), ec);
}

Result<FileText> readTextFile(const std::string& path) {
    // One byte beyond the limit tells whether the file goes on.
    auto bytes = readFileBytes(path, kMaxTextFileBytes + 1);
    if (!bytes) {
        return bytes.error();
    }
    std::string& data = bytes.value();
    FileText file;
    if (data.size() > kMaxTextFileBytes) {
        // Only complete lines: a value cut at the limit would read as another.
        const std::size_t lastLineEnd = data.rfind('\n', kMaxTextFileBytes - 1);
        data.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
        file.end = TextEnd::Cut;
    }
    file.text = decodeFileText(data);
    return file;
}

SaveResult writeFileBytes(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return SaveResult::failed(makeError(ErrorCode::PathFileAccessError));
    }
    const auto target = resolveSaveTarget(path);
    if (!target) {
        return SaveResult::failed(target.error());
    }
    if (target.value().kind == SaveTarget::Kind::Other) {
        return SaveResult::refused(path + " är ingen vanlig fil och skrivs inte över.",
                                   makeError(ErrorCode::PathFileAccessError));
    }
    if (target.value().kind == SaveTarget::Kind::Regular) {
        // The rename would replace the file without asking for its own
        // permission: a file the user may not write to is refused as a plain
        // write would refuse it, and stays as it is.
        if (const auto denied = writeDenied(target.value().path)) {
            return SaveResult::failed(*denied);
        }
    }
    removeStaleTemporaries(folderOf(target.value().path));
    return replaceFile(target.value(), bytes);
}

SaveResult writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (auto refusal = lineTextRefusal("Texten", line)) {
            return SaveResult::refused(*refusal, makeError(ErrorCode::InvalidArgument));
        }
    }
    const auto bytes = utf8ToCp1252(joinCrLf(lines));
    if (!bytes) {
        return SaveResult::refused("Texten kan inte sparas i filen.",
                                   makeError(ErrorCode::InvalidArgument));
    }
    return writeFileBytes(path, *bytes);
}

}  // namespace kavelo
