#pragma once
// Numbers as the user reads and types them, and as the program's files hold
// them.
//
// Three conversions for the user, all with the one program-wide decimal
// separator (taken from the user's locale at start, a comma in Swedish):
//   1. text to number (parseNumber),
//   2. number to plain text (plainText, plainText15),
//   3. number to patterned text (formatPattern: "#", "#.##", "0.0", ...).
// The files always use "." (fileNumber, parseFileNumber).
//
// Rounding is half away from zero on the value's shortest decimal form, so a
// single 0.35f (really 0.3499999940...) formats as "0,4" with "#.#", the way
// the user reads the number, not the way the binary value lies.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"

namespace kavelo {

/// The program-wide decimal separator for the user's numbers.
char decimalSeparator();
/// Set once at start from the user's locale (tests set it as they need).
void setDecimalSeparator(char separator);

/// Reads the whole text as a decimal number with the program's separator:
/// blanks around it, an optional sign, digits with at most one separator
/// ("33," and ",5" included), an optional exponent ("1,5E3"). A lone
/// separator, which earlier versions showed for 0, reads as 0. Empty text, stray
/// characters or a non-finite value give nothing.
std::optional<double> parseNumber(std::string_view text);

/// The messages for a typed text a field refuses: the text followed by
/// " är inget tal!" or " är ett orimligt värde!".
std::string notANumberMessage(std::string_view typed);
std::string unreasonableValueMessage(std::string_view typed);

/// Plain number text of a single: up to 7 significant digits, no trailing
/// zeros, a zero before the separator below 1, "E" notation for magnitudes
/// from 1E+07 up and below 1E-04 ("1,234568E+07", "1E-05").
std::string plainText(float value);

/// Plain number text of a double with up to 15 significant digits (E notation
/// from 1E+15 up).
std::string plainText15(double value);

/// Patterned text: "#" an optional digit, "0" a mandatory one, "." the
/// separator, written only when decimals follow it ("27" for 27 under
/// "#.#", "3,00" under "0.00"). At least one digit stands before the
/// separator ("0,5", "0"). The rounding is the pattern's. A value that rounds
/// to zero carries no minus sign. Supported patterns: "#", "#.#", "#.##",
/// "#.###", "0.0", "0.00", "000.0" and other runs of "#" and "0".
std::string formatPattern(double value, std::string_view pattern);
/// The same, rounding on the single's own shortest decimal form.
std::string formatPattern(float value, std::string_view pattern);

/// A patterned text read back as a number: the value rounded to the pattern's
/// decimals, as the program stores it after formatting.
double roundToPattern(double value, std::string_view pattern);
float roundToPattern(float value, std::string_view pattern);

/// The longest file number written without an exponent.
inline constexpr std::size_t kLongestFixedFileNumber = 17;

/// File form of a number: "." as separator, a zero before it below 1, the
/// shortest text that reads back as the same single ("28.5", "0.35", "1600");
/// one longer than kLongestFixedFileNumber in that form with an exponent
/// instead ("3E+38", "1E-38").
std::string fileNumber(float value);

/// Reads a file number ("0.35", ".35", "-1", "1e3"); blanks around it allowed.
std::optional<double> parseFileNumber(std::string_view text);

/// The same, telling why not: a text that is not a number gives error 13, a
/// number beyond the range of a double ("1e309") error 6. A number too small
/// for a double ("1e-400") reads as 0.
Result<double> readFileNumber(std::string_view text);

/// The double nearest to the single's shortest decimal form: 27.6f gives
/// 27.6, not 27.600000381… Comparisons that must hold "exactly" for the
/// number the user typed use it.
double decimalValue(float value);

/// Reads the text with the given separator (the grammar of parseNumber).
std::optional<double> parseNumberWith(std::string_view text, char separator);

/// A whole number written in the program's number-printing form: a leading
/// blank for 0 and above, a minus sign otherwise, and a trailing blank
/// (" 10 ", "-2 ").
std::string printedInteger(long long value);

}  // namespace kavelo
