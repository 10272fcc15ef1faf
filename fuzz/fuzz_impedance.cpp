// Impedance measurement files: any bytes read without harm, and what reads
// is a curve the analyses can take: as many magnitudes (and phases, if any)
// as frequencies, every value finite, frequencies and magnitudes above 0,
// frequencies strictly rising.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzzcheck.h"
#include "measurement/impedancefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kavelo;
    const auto read =
        parseImpedanceText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.ok()) {
        fuzz::require(!read.message.empty(), "a refusal without a message");
        return 0;
    }
    const ImpedanceCurve& c = *read.curve;
    fuzz::require(c.size() > 0 && c.size() <= kMaxImpedancePoints, "point count out of range");
    fuzz::require(c.magnitudeOhm.size() == c.size(), "magnitudes do not match frequencies");
    fuzz::require(!c.hasPhase() || c.phaseDeg.size() == c.size(), "phases do not match");
    for (std::size_t i = 0; i < c.size(); ++i) {
        fuzz::require(std::isfinite(c.frequencyHz[i]) && c.frequencyHz[i] > 0, "bad frequency");
        fuzz::require(std::isfinite(c.magnitudeOhm[i]) && c.magnitudeOhm[i] > 0, "bad magnitude");
        fuzz::require(i == 0 || c.frequencyHz[i] > c.frequencyHz[i - 1], "frequencies not rising");
        fuzz::require(!c.hasPhase() || std::abs(c.phaseDeg[i]) <= 360, "bad phase");
    }
    return 0;
}
