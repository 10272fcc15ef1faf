#pragma once
// The tolerance band as the user left it: the five spreads and whether
// "Visa toleransband" is ticked. They are kept in the program's own settings
// (Kavelo.conf, a QSettings file in the configuration folder), not in
// kavelo.ini or the box files, whose formats stay as they are.

#include <optional>

#include "core/tolerance.h"

namespace kavelo {

class Services;

struct ToleranceChoice {
    ToleranceSpreads spreads;  // the defaults until the user changes them
    bool shown = false;

    /// The band the diagram draws: the spreads while shown, else nothing.
    std::optional<ToleranceSpreads> band() const {
        return shown ? std::optional<ToleranceSpreads>(spreads) : std::nullopt;
    }
    bool operator==(const ToleranceChoice&) const = default;
};

/// The program's own settings file in the configuration folder.
inline constexpr const char* kProgramSettingsFileName = "Kavelo.conf";

/// The stored choice; a spread that is missing or not from 0 to 50 % is the
/// default one.
ToleranceChoice readToleranceChoice(const Services& services);
void writeToleranceChoice(const Services& services, const ToleranceChoice& choice);

}  // namespace kavelo
