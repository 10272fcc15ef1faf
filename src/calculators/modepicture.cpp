/*
 * Draws the room-mode picture onto a Canvas in the response diagram's logical units. The frequency
 * grid is drawn in grey, followed by the top and bottom axis lines, the "Hz" caption and the
 * legend, so an empty picture still shows the axis. Mode lines are drawn only when frequencies are
 * given. modeColour and modeLineTop map each kind to a colour and a line top, and both the legend
 * and the mode lines use them.
 */
#include "calculators/modepicture.h"

#include <string>

#include "core/designstate.h"
#include "core/graph.h"

namespace kavelo {

namespace {

constexpr double kPlotHeight = kGraphBottom - kGraphTop;
constexpr double kLegendY = kGraphBottom + 360;
// Used to centre the legend's sample line on its text and to lift a count above a line.
constexpr double kTextHeight = 165;  // as the renderer draws text
constexpr int kModePenWidth = 2;

struct LegendEntry {
    ModeKind kind;
    double x;
    const char* text;
};
// Each entry's x is where its sample line starts; its text begins 400 units further on.
constexpr LegendEntry kLegend[] = {
    {ModeKind::Axial, 700, "Axiella"},
    {ModeKind::Tangential, 2050, "Tangentiella"},
    {ModeKind::Oblique, 3700, "Sneda"},
};

void drawLegend(Canvas& canvas) {
    for (const LegendEntry& entry : kLegend) {
        canvas.setPen({kModePenWidth, modeColour(entry.kind)});
        // The sample line sits at the middle of the text's height.
        const double y = kLegendY + kTextHeight / 2;
        canvas.line(entry.x, y, entry.x + 300, y);
        canvas.setPen({1, kBlack});
        canvas.text(entry.x + 400, kLegendY, entry.text);
    }
}

}  // namespace

Rgb modeColour(ModeKind kind) {
    switch (kind) {
        case ModeKind::Axial:
            return kAxialModeColour;
        case ModeKind::Tangential:
            return kTangentialModeColour;
        case ModeKind::Oblique:
            return kObliqueModeColour;
    }
    return kBlack;
}

double modeLineTop(ModeKind kind) {
    switch (kind) {
        case ModeKind::Axial:
            return kGraphTop + kPlotHeight * 0.12;
        case ModeKind::Tangential:
            return kGraphTop + kPlotHeight * 0.40;
        case ModeKind::Oblique:
            return kGraphTop + kPlotHeight * 0.62;
    }
    return kGraphBottom;
}

void drawRoomModes(Canvas& canvas, const std::optional<RoomModeFrequencies>& frequencies) {
    canvas.clear();
    // A grey grid, so that the modes stand out.
    canvas.setPen({1, kGrey});
    drawFrequencyGrid(canvas);
    canvas.setPen({1, kBlack});
    canvas.line(kGraphLeft, kGraphTop, kGraphRight, kGraphTop);
    canvas.line(kGraphLeft, kGraphBottom, kGraphRight, kGraphBottom);
    canvas.text(kGraphRight, kGraphBottom + 300, "Hz");
    drawLegend(canvas);
    if (!frequencies) {
        return;
    }

    const RoomModeFrequencies& f = *frequencies;
    int below = 0;
    int above = 0;
    // For each mode, same counts every mode of its kind with the same listed text, itself
    // included, so it is at least 1. drawn becomes true when an earlier index matches, so only the
    // first of a group is drawn. For example, two axial modes both listed as "043.0" give one line
    // with "2×" above it, and the second is skipped.
    for (std::size_t i = 0; i < f.size(); ++i) {
        // The list shows a frequency to a tenth of a hertz; modes that read
        // the same there are one line.
        const ModeKind kind = modeKind(kRoomModes[i]);
        const std::string text = modeFrequencyText(f[i]);
        bool drawn = false;
        int same = 0;
        for (std::size_t j = 0; j < f.size(); ++j) {
            if (modeKind(kRoomModes[j]) == kind && modeFrequencyText(f[j]) == text) {
                drawn = drawn || j < i;
                ++same;
            }
        }
        // The range is tested on the frequency itself, before the grouping, so each out-of-range
        // mode is counted on its own even when it shares its text.
        if (f[i] < 20) {
            ++below;
            continue;
        }
        if (f[i] > 200) {
            ++above;
            continue;
        }
        if (drawn) {
            continue;
        }
        const double x = frequencyX(f[i]);
        const double top = modeLineTop(kind);
        canvas.setPen({kModePenWidth, modeColour(kind)});
        canvas.line(x, top, x, kGraphBottom);
        if (same > 1) {
            // The count is placed left of the line and above its top.
            canvas.text(x - 110, top - kTextHeight * 1.3, std::to_string(same) + "×");
        }
    }
    canvas.setPen({1, kBlack});
    if (below > 0) {
        canvas.text(kGraphLeft + 60, kGraphTop + 60, "< 20 Hz: " + std::to_string(below));
    }
    if (above > 0) {
        canvas.text(kGraphRight - 1050, kGraphTop + 60, "> 200 Hz: " + std::to_string(above));
    }
}

}  // namespace kavelo
