#pragma once
// Impedance measurements as measuring programs and hardware export them: one
// point a line with the frequency (Hz), the magnitude (ohm) and optionally
// the phase (degrees).
//
// The fields are separated by blanks (spaces, tabs), commas or semicolons;
// the decimal mark is a point, or a comma where the comma does not separate
// the fields. Comment lines (starting with *, #, ; or //), empty lines and
// header lines (whose first field is not a number) are skipped; fields after
// the phase are ignored. Lines end with LF, CR LF or CR; the text may be
// UTF-8 (with or without a byte-order mark) or Windows-1252, as only the
// skipped lines hold anything but ASCII. The frequencies must rise strictly.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo {

/// The largest measurement file read, and the most points it may hold.
inline constexpr std::size_t kMaxImpedanceFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxImpedancePoints = 1'000'000;

/// A measured impedance curve, frequencies strictly ascending.
struct ImpedanceCurve {
    std::vector<double> frequencyHz;
    std::vector<double> magnitudeOhm;
    /// Degrees, one for every point; empty when a point of the file has none.
    std::vector<double> phaseDeg;

    std::size_t size() const { return frequencyHz.size(); }
    bool hasPhase() const { return !phaseDeg.empty(); }
    bool operator==(const ImpedanceCurve&) const = default;
};

/// The curve, or why not: a Swedish message that names the line (1-based)
/// where the file went wrong.
struct ImpedanceRead {
    std::optional<ImpedanceCurve> curve;
    std::string message;   // empty when read
    std::size_t line = 0;  // the failing line; 0 for the file as a whole

    bool ok() const { return curve.has_value(); }
};

/// Reads the text of a measurement file (its bytes as they are).
ImpedanceRead parseImpedanceText(std::string_view bytes);

/// Reads a measurement file: a regular file only (a FIFO, a device or a
/// folder is refused without waiting for it), at most kMaxImpedanceFileBytes.
ImpedanceRead readImpedanceFile(const std::string& path);

}  // namespace kavelo
