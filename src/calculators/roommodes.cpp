/*
 * Computes room-mode frequencies and room proportions in single precision through CheckedMath,
 * which records a failure; the call then returns that error instead of any values. Also formats
 * the texts for the mode list and the ratio ranking. modeFrequencyText serves as the listed form
 * of a frequency, both for sorting the list and for grouping equal modes.
 */
#include "calculators/roommodes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calculators/singlemath.h"
#include "core/numbertext.h"

namespace kavelo {

namespace {

/// n / d in single precision.
double singleQuotient(CheckedMath& m, float n, float d) {
    // The quotient is rounded to single precision, so each step keeps a single's precision.
    return toSingle(m, m.div(n, d));
}

/// One decimal with "." whatever the locale.
std::string pointDecimal(double value) {
    char buf[32];
    // to_chars ignores the locale, so the decimal sign is always "."
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    return std::string(buf, res.ptr);
}

}  // namespace

const std::array<RankedRatio, kRankedRatioCount> kRatioRanking = {{
    {1.9, 1.4}, {1.9, 1.3}, {1.5, 2.1}, {1.5, 2.2}, {1.2, 1.5}, {1.4, 2.1}, {1.1, 1.4}, {1.8, 1.4},
    {1.6, 2.1}, {1.2, 1.4}, {1.6, 1.2}, {1.6, 2.3}, {1.6, 2.2}, {1.8, 1.3}, {1.1, 1.5}, {1.6, 2.4},
    {1.6, 1.3}, {1.9, 1.5}, {1.1, 1.6}, {1.3, 1.7}, {1.8, 2.3}, {1.9, 2.4}, {1.4, 2.2}, {1.7, 2.3},
    {1.7, 2.2}, {1.9, 2.6}, {1.4, 2.0}, {1.3, 2.1}, {1.5, 2.4}, {1.9, 2.3},
}};

ModeKind modeKind(ModeIndex mode) {
    // Counts the nonzero indices: (1,0,0) is axial, (1,1,0) tangential and (1,1,1) oblique; all
    // zeros also count as axial.
    const int walls = (mode.width != 0) + (mode.depth != 0) + (mode.height != 0);
    return walls <= 1 ? ModeKind::Axial : walls == 2 ? ModeKind::Tangential : ModeKind::Oblique;
}

std::string_view modeKindName(ModeKind kind) {
    switch (kind) {
        case ModeKind::Axial:
            return "axiell";
        case ModeKind::Tangential:
            return "tangentiell";
        case ModeKind::Oblique:
            return "sned";
    }
    return "";
}

Result<RoomModeFrequencies> roomModeFrequencies(float heightM, float widthM, float depthM) {
    CheckedMath m;
    RoomModeFrequencies frequencies{};
    for (std::size_t i = 0; i < kRoomModes.size(); ++i) {
        const ModeIndex& mode = kRoomModes[i];
        const double w = singleQuotient(m, static_cast<float>(mode.width), widthM);
        const double d = singleQuotient(m, static_cast<float>(mode.depth), depthM);
        const double h = singleQuotient(m, static_cast<float>(mode.height), heightM);
        // f = kHalfSpeedOfSound * sqrt((nw/W)² + (nd/D)² + (nh/H)²), with each index divided by
        // its own room dimension.
        frequencies[i] = m.finite(kHalfSpeedOfSound * m.sqrt(w * w + d * d + h * h));
    }
    // A failure at any mode discards the whole array.
    if (m.failed()) {
        return *m.error();
    }
    return frequencies;
}

std::string modeFrequencyText(double frequencyHz) {
    return formatPattern(frequencyHz, "000.0");
}

std::array<std::size_t, kRoomModeCount> modeListOrder(const RoomModeFrequencies& frequencies) {
    std::array<std::string, kRoomModeCount> texts;
    std::array<std::size_t, kRoomModeCount> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        texts[i] = modeFrequencyText(frequencies[i]);
        order[i] = i;
    }
    // A stable sort keeps modes with equal listed text in their kRoomModes order.
    std::stable_sort(order.begin(), order.end(),
                     [&texts](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    return order;
}

Result<RoomProportions> roomProportions(float heightM, float widthM, float depthM) {
    CheckedMath m;
    // Both ratios are taken against the height and rounded to one decimal; for example, a height
    // of 2.4 and a width of 3.6 give A = 1.5.
    const double a = singleQuotient(m, widthM, heightM);
    const double b = singleQuotient(m, depthM, heightM);
    if (m.failed()) {
        return *m.error();
    }
    return RoomProportions{roundToPattern(static_cast<float>(a), "#.#"),
                           roundToPattern(static_cast<float>(b), "#.#")};
}

std::string ratioRankingText() {
    // Lines end in "\r\n".
    std::string text = "       A         B\r\n\r\n";
    for (std::size_t i = 0; i < kRatioRanking.size(); ++i) {
        std::string rank = std::to_string(i + 1) + ":";
        // Pads the rank to six characters, for example "1:" becomes "1:" followed by four spaces,
        // so the values line up under A and B.
        rank.resize(6, ' ');
        text += rank + pointDecimal(kRatioRanking[i].a) + "      " +
                pointDecimal(kRatioRanking[i].b) + "\r\n";
        // A blank line after ranks 10 and 20 splits the list into groups of ten.
        if (i == 9 || i == 19) {
            text += "\r\n";
        }
    }
    return text;
}

std::string roomProportionsText(const RoomProportions& proportions) {
    return "Ditt rum:\r\nVärde A: " + plainText(proportions.a) +
           "\r\nVärde B: " + plainText(proportions.b);
}

}  // namespace kavelo
