#pragma once
// The small acoustic calculators: the level difference of two amplifier
// powers, an air-core coil's winding, the equivalent size of a number of
// drivers, a wavelength and the delay between two drivers.

#include <string>

#include "core/errors.h"
#include "core/fieldlimits.h"

namespace kavelo {

/// The fields' limits: a value is refused from the upper limit up, and from
/// above 0 up to the lower one (open form: 0 and below pass the field).
inline constexpr FieldLimits kPowerLimitsW = openLimits(10001, 0.01);
inline constexpr FieldLimits kInductanceLimitsMh = openLimits(1000, 0.01);
inline constexpr FieldLimits kResistanceLimitsOhm = openLimits(30, 0.01);
inline constexpr FieldLimits kFrequencyLimitsHz = openLimits(20001, 0.001);

/// The speed of sound the wavelength uses, metres per second.
inline constexpr float kWavelengthSpeedOfSound = 344.0f;
/// The speed of sound the delay uses, inches per second.
inline constexpr double kDelaySpeedOfSoundInches = 13560.0;
inline constexpr double kCentimetresPerInch = 2.54;

/// The level difference in dB of a large power over a small one (W):
/// 10 × log10(large / small), the quotient in single precision.
Result<double> powerDifferenceDb(float smallW, float largeW);

/// An air-core coil wound for an inductance within an allowed resistance.
struct CoilWinding {
    double lengthMm = 0;         // the winding's length
    double innerDiameterMm = 0;  // twice the length
    double turns = 0;
    double wireDiameterMm = 0;
};
/// The winding for an inductance in mH and an allowed resistance in ohm.
Result<CoilWinding> coilWinding(float inductanceMh, float resistanceOhm);

/// The size of driver (in the unit of knownSize, inches) of which
/// equivalentCount have the cone area of knownCount drivers of knownSize:
/// √knownCount × knownSize / √equivalentCount. A count of 0 or below fails.
Result<double> equivalentDriverSize(float knownCount, float knownSize, float equivalentCount);

/// The wavelength in metres of a frequency in Hz (344 / f, single precision).
Result<float> wavelength(float frequencyHz);

/// The time sound takes over a distance in cm, in microseconds.
Result<double> soundDelay(float distanceCm);

/// The results as the window shows them: the level difference and the
/// equivalent size with one decimal, the coil's figures and the wavelength
/// with two, the delay in whole microseconds (without its unit).
std::string powerDifferenceText(double db);
std::string coilFigureText(double value);
std::string equivalentSizeText(double inches);
std::string wavelengthText(float metres);
std::string delayText(double microseconds);

}  // namespace kavelo
