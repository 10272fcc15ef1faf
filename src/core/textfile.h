#pragma once
// Text files as the program keeps them: Windows-1252 on disk, UTF-8 inside the
// program, CR LF after every line. Reading also takes a lone LF, so files
// edited on other systems still open. Saving goes through a temporary file in
// the same folder that is renamed over the target, so a failed save leaves the
// previous file whole.
//
// Paths are UTF-8 strings.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace kavelo {

/// Windows-1252 bytes to UTF-8. Every byte has a character: the five bytes
/// the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the
/// control characters of the same number, so any file converts and converts
/// back unchanged.
std::string cp1252ToUtf8(std::string_view bytes);

/// UTF-8 to Windows-1252; nothing when the text is not valid UTF-8 or holds a
/// character the code page lacks.
std::optional<std::string> utf8ToCp1252(std::string_view text);

/// The first character of the UTF-8 text that Windows-1252 cannot hold (as
/// UTF-8), or nothing when all of it can be stored. Invalid UTF-8 gives the
/// replacement character.
std::optional<std::string> firstUnstorableCharacter(std::string_view text);

/// The file's bytes as program text: Windows-1252 converted to UTF-8 and every
/// CR LF turned into LF (a lone LF stays; a lone CR stays as it is).
std::string decodeFileText(std::string_view bytes);

/// The largest file the readers take in. The program's files are a few
/// hundred bytes and their readers ignore anything after their last line, so
/// only the start of a larger file is read (a file picked by mistake cannot
/// exhaust the memory).
inline constexpr std::size_t kMaxTextFileBytes = 1 << 20;

/// The first `maxBytes` bytes of a file, unconverted. A failure carries the
/// catalogue entry of the system's error.
Result<std::string> readFileBytes(const std::string& path,
                                  std::size_t maxBytes = kMaxTextFileBytes);

/// A text file read whole (up to kMaxTextFileBytes) and decoded with
/// decodeFileText.
Result<std::string> readTextFile(const std::string& path);

/// The outcome of a save: saved, refused before anything was written (text the
/// file cannot hold, with the message to show), or failed on the platform.
struct SaveResult {
    std::optional<std::string> refusal;  // shown as it stands
    std::optional<Error> error;          // the platform's failure

    bool ok() const { return !refusal && !error; }
    static SaveResult refused(std::string message) { return {std::move(message), {}}; }
    static SaveResult failed(Error e) { return {{}, std::move(e)}; }
};

/// Checks a text before it goes into a file as a quoted value: a double quote
/// (the format has no escape for it), a line break, or a character that
/// Windows-1252 lacks cannot be stored. `what` names the text at the start of
/// the message ("Modellnamnet", "Sökvägen"). Nothing when the text can be
/// stored.
std::optional<std::string> quotedTextRefusal(std::string_view what, std::string_view text);

/// The same check for a text that fills a whole line unquoted (a double quote
/// is allowed there).
std::optional<std::string> lineTextRefusal(std::string_view what, std::string_view text);

/// The lines joined as the file holds them: every line followed by CR LF.
std::string joinCrLf(const std::vector<std::string>& lines);

/// Writes raw bytes: a temporary file in the target's folder, flushed to the
/// disk, then renamed over the target (which keeps its permissions). On any
/// failure the temporary file is removed and the target is left as it was.
SaveResult writeFileBytes(const std::string& path, std::string_view bytes);

/// Writes UTF-8 lines as a Windows-1252 file with CR LF line ends, through
/// writeFileBytes. Text the code page cannot hold is refused before anything
/// is written.
SaveResult writeTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kavelo
