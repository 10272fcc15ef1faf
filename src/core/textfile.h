#pragma once
// Text files as the program keeps them: Windows-1252 on disk, UTF-8 inside the
// program, CR LF after every line. Reading also takes a lone LF, so files
// edited on other systems still open.
//
// Only regular files are read, and opening never waits: a FIFO, a device or
// a folder given as a file is refused at once. Saving goes through a
// temporary file in the target's folder that is renamed over the target, so a
// failed save leaves the previous file whole; a symbolic link is followed to
// the file it finally names, and a target that is not a regular file is never
// replaced.
//
// Paths are UTF-8 strings.

#include <cstddef>
#include <cstdint>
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

/// The character of the UTF-8 text at `pos`, advancing `pos` past it; nothing
/// for a byte that does not start a valid sequence (overlong forms and
/// surrogates included), and `pos` is then left where it was.
std::optional<char32_t> nextUtf8Character(std::string_view text, std::size_t& pos);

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

/// The first `maxBytes` bytes of a regular file, unconverted. Anything else (a
/// folder, a FIFO, a device) is refused with error 75 without waiting for it.
/// A failure carries the catalogue entry of the system's error.
Result<std::string> readFileBytes(const std::string& path,
                                  std::size_t maxBytes = kMaxTextFileBytes);

/// True when something (a file, a folder) exists at the path, links followed.
bool pathExists(const std::string& path);

/// How a text read from a file ends.
enum class TextEnd {
    Complete,  // with the file
    Cut,       // at the read limit: the file goes on
};

/// A text file as the readers take it in.
struct FileText {
    std::string text;  // program text, see decodeFileText
    /// Cut: the file is longer than kMaxTextFileBytes. `text` then holds only
    /// the complete lines within the limit, and a reader that needs more than
    /// they hold reports that the file is too large.
    TextEnd end = TextEnd::Complete;
};

/// A text file read whole (up to kMaxTextFileBytes) and decoded with
/// decodeFileText.
Result<FileText> readTextFile(const std::string& path);

/// The outcome of a save: saved, refused before anything was written (with a
/// message to show), or failed on the platform. Every failure carries its
/// catalogue entry, a refusal too.
struct SaveResult {
    std::optional<std::string> refusal;  // shown as it stands
    std::optional<Error> error;          // why the file was not saved

    bool ok() const { return !error; }
    static SaveResult refused(std::string message, Error e) {
        return {std::move(message), std::move(e)};
    }
    static SaveResult failed(Error e) { return {{}, std::move(e)}; }
};

/// Checks a text the user is typing for a quoted value of a file: a double
/// quote (the format has no escape for it), a line break, or a character that
/// Windows-1252 lacks cannot be stored. `what` names the text at the start of
/// the message ("Modellnamnet", "Sökvägen"). Nothing when the text can be
/// stored. Fields check as the user types; the writers never refuse (see
/// storableQuotedText).
std::optional<std::string> quotedTextRefusal(std::string_view what, std::string_view text);

/// The same check for a text that fills a whole line unquoted (a double quote
/// is allowed there).
std::optional<std::string> lineTextRefusal(std::string_view what, std::string_view text);

/// A text as a quoted value can hold it, for values the user did not type in
/// this run (read from a file, made by the program): a double quote becomes
/// two single quotes, a line break a space, a character Windows-1252 lacks
/// (or a broken UTF-8 sequence) a question mark. Whatever a reader accepts
/// can so always be written back.
std::string storableQuotedText(std::string_view text);

/// The same for a text that fills a whole line unquoted: double quotes stay.
std::string storableLineText(std::string_view text);

/// True when the text can be written as a quoted value exactly as it is (for
/// paths, which are written faithfully or not at all).
bool isStorableQuoted(std::string_view text);

/// The lines joined as the file holds them: every line followed by CR LF.
std::string joinCrLf(const std::vector<std::string>& lines);

/// Writes raw bytes: a temporary file in the target's folder, flushed to the
/// disk, then renamed over the target (which keeps its permissions), and the
/// folder flushed so that the new name survives a power loss. A symbolic link
/// is followed to the file it finally names, which is replaced; a target that
/// exists and is not a regular file (a folder, a FIFO, a device) is refused
/// and left as it is, and so is a file the user may not write to (error 70,
/// as a plain write would be refused). The temporary file has a short name of
/// fixed length (kTemporaryNameLength), so any name the file system takes can
/// be saved; it is locked until it is renamed, and the temporary files in the
/// folder that no live save holds (left by interrupted saves of any file) are
/// removed. On any failure the target is left as it was.
SaveResult writeFileBytes(const std::string& path, std::string_view bytes);

/// The length in bytes of the temporary file names of writeFileBytes:
/// ".kavelo-" + 8 hex digits for the target's name + "-" + 8 random hex
/// digits + ".tmp".
inline constexpr std::size_t kTemporaryNameLength = 29;

/// The name of a temporary file of writeFileBytes for a target named
/// `targetName` (its file name, without the folder); `unique` tells the
/// temporary files of one target apart.
std::string temporaryName(std::string_view targetName, std::uint32_t unique);

/// Writes UTF-8 lines as a Windows-1252 file with CR LF line ends, through
/// writeFileBytes. Text the code page cannot hold is refused before anything
/// is written.
SaveResult writeTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kavelo
