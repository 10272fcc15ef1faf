#include "core/textfile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>

#include <io.h>
#include <filesystem>
#else
#include <fcntl.h>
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

#ifdef _WIN32

std::filesystem::path nativePath(const std::string& utf8) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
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
        default:
            return makeError(ErrorCode::PathFileAccessError);
    }
}

#endif

/// A name for the temporary file beside the target that is unlikely to exist;
/// creation is exclusive, so a clash only costs another try.
std::string temporaryName(const std::string& path, unsigned attempt) {
    static unsigned counter = 0;
    const auto stamp = static_cast<unsigned long long>(std::time(nullptr));
#ifdef _WIN32
    const unsigned long long process = GetCurrentProcessId();
#else
    const auto process = static_cast<unsigned long long>(getpid());
#endif
    return path + ".tmp" + std::to_string(process) + "-" + std::to_string(stamp % 100000) + "-" +
           std::to_string(++counter) + "-" + std::to_string(attempt);
}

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

std::optional<std::string> quotedTextRefusal(std::string_view what, std::string_view text) {
    return textRefusal(what, text, true);
}

std::optional<std::string> lineTextRefusal(std::string_view what, std::string_view text) {
    return textRefusal(what, text, false);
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
    FILE* f = _wfopen(nativePath(path).c_str(), L"rb");
    if (!f) {
        return errorFromErrno(errno);
    }
    std::string data(maxBytes, '\0');
    const std::size_t got = std::fread(data.data(), 1, maxBytes, f);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) {
        return errorFromErrno(err);
    }
    data.resize(got);
    return data;
}

SaveResult writeFileBytes(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return SaveResult::failed(makeError(ErrorCode::PathFileAccessError));
    }
    const std::filesystem::path target = nativePath(path);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path temp = nativePath(temporaryName(path, attempt));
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
        if (!MoveFileExW(temp.c_str(), target.c_str(),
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

Result<std::string> readFileBytes(const std::string& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errorFromErrno(errno);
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

SaveResult writeFileBytes(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return SaveResult::failed(makeError(ErrorCode::PathFileAccessError));
    }
    // A file that exists keeps its permissions; a new one gets the usual ones
    // (the umask applies).
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;

    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = temporaryName(path, attempt);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            // A missing folder is a path that was not found, not a missing file.
            return SaveResult::failed(errno == ENOENT ? makeError(ErrorCode::PathNotFound)
                                                      : errorFromErrno(errno));
        }
        auto fail = [&](int err) {
            ::close(fd);
            ::unlink(temp.c_str());
            return SaveResult::failed(errorFromErrno(err));
        };
        if (exists && S_ISREG(existing.st_mode) && ::fchmod(fd, existing.st_mode & 07777) != 0) {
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
        if (::close(fd) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            return SaveResult::failed(errorFromErrno(err));
        }
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            return SaveResult::failed(errorFromErrno(err));
        }
        return {};
    }
    return SaveResult::failed(makeError(ErrorCode::PathFileAccessError));
}

#endif

Result<std::string> readTextFile(const std::string& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return bytes.error();
    }
    return decodeFileText(bytes.value());
}

SaveResult writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (auto refusal = lineTextRefusal("Texten", line)) {
            return SaveResult::refused(*refusal);
        }
    }
    const auto bytes = utf8ToCp1252(joinCrLf(lines));
    if (!bytes) {
        return SaveResult::refused("Texten kan inte sparas i filen.");
    }
    return writeFileBytes(path, *bytes);
}

}  // namespace kavelo
