/*
 * Draws and reads the response diagram. frequencyX and levelY turn hertz and decibels into canvas
 * units, and cursorValues runs both mappings backwards for the pointer read-out. drawGrid draws
 * the horizontal lines and dB labels, then calls drawFrequencyGrid for the vertical lines, so both
 * use the same plot bounds.
 */
#include "core/graph.h"

#include <array>
#include <cmath>

#include "core/elementfigures.h"
#include "core/numbertext.h"
#include "core/response.h"

namespace kavelo {

namespace {

constexpr double kPlotWidth = kGraphRight - kGraphLeft;
constexpr double kPlotHeight = kGraphBottom - kGraphTop;

// Labels of the vertical grid lines, by line (20, 30, … 100, then 200 Hz).
constexpr std::array<std::string_view, 10> kFrequencyLabels = {"20", "30", "40", "50",  "60",
                                                               "",   "80", "",   "100", "200"};

}  // namespace

// One decade spans the plot width: 20 Hz gives log10(1) = 0, the left edge, 200 Hz gives 1, the
// right edge, and 100 Hz falls at 0.699 of the width.
double frequencyX(double frequencyHz) {
    return kGraphLeft + kPlotWidth * std::log10(frequencyHz / 20.0);
}

// 40 dB spans the plot height: +10 dB maps to the top, -30 dB to the bottom, 0 dB a quarter of the
// way down.
double levelY(double levelDb) {
    return kGraphTop + (10.0 - levelDb) * kPlotHeight / 40.0;
}

CanvasPoint mapPoint(double frequencyHz, double levelDb) {
    return {frequencyX(frequencyHz), levelY(levelDb)};
}

std::optional<int> axisSensitivity(const Design& d) {
    if (!isSet(d.useQmsQes)) {
        return std::nullopt;
    }
    return wholeSensitivityDb(d);
}

void drawGrid(Canvas& canvas, std::optional<int> sensitivityDb) {
    canvas.text(kGraphLeft - 350, kGraphTop - 250, "dB");
    canvas.text(kGraphRight, kGraphBottom + 300, "Hz");

    // Starts 4 dB above the top label because the loop subtracts before printing. Without a
    // sensitivity the 11 labels run 10, 6, … -30, which matches levelY's 4 dB per grid step.
    long long label = (sensitivityDb && *sensitivityDb > 0) ? *sensitivityDb + 14 : 14;
    const double step = kPlotHeight / 10.0;
    for (int i = 0; i <= 10; ++i) {
        const double y = kGraphTop + i * step;
        canvas.line(595, 1240, 5300, 1240);  // the 0 dB reference line
        canvas.line(kGraphRight, y, kGraphLeft, y);
        label -= 4;
        canvas.text(kGraphLeft - 400, y - 75, printedInteger(label));
    }

    drawFrequencyGrid(canvas);
}

void drawFrequencyGrid(Canvas& canvas) {
    // Advances only for drawn lines, so 20…100 Hz take labels 0…8 and 200 Hz takes label 9. The
    // lines at 70 and 90 Hz get empty labels.
    std::size_t index = 0;
    for (int f = 20; f <= 200; f += 10) {
        if (f > 100 && f != 200) {
            continue;
        }
        const double x = frequencyX(f);
        canvas.line(x, kGraphTop, x, kGraphBottom);
        canvas.text(x - 100, kGraphBottom + 120, kFrequencyLabels[index]);
        ++index;
    }
}

std::string diagramTitle(const Design& d) {
    return std::to_string(d.elemCount) + (isSet(d.isobaric) ? " par " : " st ") + d.elemModel;
}

std::string diagramSubtitle(const Design& d) {
    return (isSet(d.isobaric) ? "Isobarikkopplad " : "") + boxTypeName(d.boxType);
}

CursorValues cursorValues(double x, double y) {
    // Inverse of frequencyX and levelY: the right edge reads 200 Hz, the top +10 dB.
    const double f = 20.0 * std::pow(10.0, (x - kGraphLeft) / kPlotWidth);
    const double level = 10.0 + (kGraphTop - y) * 40.0 / kPlotHeight;
    return {formatPattern(f, "#.#"), formatPattern(level, "#.#")};
}

void drawTuningMarker(Canvas& canvas, double frequencyHz, std::string_view label) {
    const double x = frequencyX(frequencyHz);
    canvas.setPen({1, kRed});
    canvas.line(x, kGraphTop, x, kGraphBottom);
    canvas.text(x - 100, kGraphBottom + 300, label);
    canvas.setPen({1, kBlack});
}

}  // namespace kavelo
