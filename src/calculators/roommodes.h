#pragma once
// Standing waves in a listening room: the frequencies of a fixed set of 14
// low modes, the room's proportions A and B, and the ranking of good
// proportions to compare them with.

#include <array>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fieldlimits.h"

namespace kavelo {

/// The room window's measures, metres: refused from 100 up, and from above 0
/// up to 0,05 (open form: 0 and below pass the field).
inline constexpr FieldLimits kRoomMeasureLimitsM = openLimits(100, 0.05);

/// Half the speed of sound (340 m/s), in metres per second.
inline constexpr double kHalfSpeedOfSound = 170.0;

/// How many walls a mode bounces between: one pair (axial), two pairs
/// (tangential) or all three (oblique).
enum class ModeKind { Axial, Tangential, Oblique };

/// The half-wave counts of one mode across the width, the depth and the
/// height.
struct ModeIndex {
    int width = 0;
    int depth = 0;
    int height = 0;
};

inline constexpr int kRoomModeCount = 14;

/// The modes the room window lists, in this order. A fixed set, not a search
/// for the lowest modes: the three first axial modes, the tangential and
/// oblique ones between them, the second axial modes and four tangential.
inline constexpr std::array<ModeIndex, kRoomModeCount> kRoomModes = {{
    {0, 1, 0},
    {1, 0, 0},
    {0, 0, 1},
    {1, 1, 0},
    {1, 0, 1},
    {0, 1, 1},
    {1, 1, 1},
    {0, 2, 0},
    {2, 0, 0},
    {0, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {0, 2, 1},
    {1, 0, 2},
}};

ModeKind modeKind(ModeIndex mode);
/// "axiell", "tangentiell" or "sned".
std::string_view modeKindName(ModeKind kind);

using RoomModeFrequencies = std::array<double, kRoomModeCount>;

/// The frequencies (Hz) of kRoomModes, in that order, for a room of the given
/// height, width and depth in metres: 170 × √((nW/W)² + (nD/D)² + (nH/H)²),
/// the quotients in single precision. Every quotient is taken, also those
/// with a count of 0, so a dimension of 0 (or not a number) fails whatever
/// the mode.
Result<RoomModeFrequencies> roomModeFrequencies(float heightM, float widthM, float depthM);

/// A mode frequency as the list shows it: at least three whole digits and
/// one decimal ("026,8").
std::string modeFrequencyText(double frequencyHz);
/// The indexes into kRoomModes in the order the window's sorted list shows
/// the modes: by their texts, compared as texts (so "1700,0" comes before
/// "200,0"), equal texts in mode order.
std::array<std::size_t, kRoomModeCount> modeListOrder(const RoomModeFrequencies& frequencies);

/// The room's proportions: A = width / height and B = depth / height, each
/// rounded to one decimal (as the window shows and compares them).
struct RoomProportions {
    float a = 0;
    float b = 0;
};
Result<RoomProportions> roomProportions(float heightM, float widthM, float depthM);
/// The proportions as the window shows them under the list, lines ended by
/// CR LF: "Ditt rum:", "Värde A: 1,3", "Värde B: 1,6".
std::string roomProportionsText(const RoomProportions& proportions);

/// One of the ranked pairs of good proportions.
struct RankedRatio {
    double a = 0;
    double b = 0;
};
inline constexpr int kRankedRatioCount = 30;
extern const std::array<RankedRatio, kRankedRatioCount> kRatioRanking;

/// The ranking as the window shows it: a header line, an empty line and the
/// 30 ranked pairs, "." as decimal mark whatever the locale, an empty line
/// after every tenth, each line ended by CR LF.
std::string ratioRankingText();

}  // namespace kavelo
