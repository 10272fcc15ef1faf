/*
 * Reads and writes the tolerance choice in the program's own QSettings ini file, with one key per
 * spread plus one for the shown flag. The keys and members come from one shared table, so reading
 * and writing always use the same names.
 */
#include "mainwindow/tolerancesettings.h"

#include <QSettings>

#include <array>
#include <utility>

#include "widgets/services.h"
#include "widgets/uitext.h"

namespace kavelo {

namespace {

const QString kShown = QStringLiteral("Toleransband/visa");

/// Each spread's key and member.
const std::array<std::pair<QString, double ToleranceSpreads::*>, 5> kSpreadKeys = {{
    {QStringLiteral("Toleransband/fs"), &ToleranceSpreads::fsPercent},
    {QStringLiteral("Toleransband/vas"), &ToleranceSpreads::vasPercent},
    {QStringLiteral("Toleransband/qts"), &ToleranceSpreads::qtsPercent},
    {QStringLiteral("Toleransband/volym"), &ToleranceSpreads::volumePercent},
    {QStringLiteral("Toleransband/avstamning"), &ToleranceSpreads::tuningPercent},
}};

QString settingsPath(const Services& services) {
    return qs(services.configFilePath(kProgramSettingsFileName));
}

}  // namespace

ToleranceChoice readToleranceChoice(const Services& services) {
    const QSettings settings(settingsPath(services), QSettings::IniFormat);
    ToleranceChoice choice;
    // A missing key, a text that is not a number, or a value that validSpread rejects leaves that
    // spread at its ToleranceSpreads default.
    for (const auto& [key, member] : kSpreadKeys) {
        bool ok = false;
        const double value = settings.value(key).toDouble(&ok);
        if (ok && validSpread(value)) {
            choice.spreads.*member = value;
        }
    }
    // When the key is missing, the band is not shown.
    choice.shown = settings.value(kShown, false).toBool();
    return choice;
}

void writeToleranceChoice(const Services& services, const ToleranceChoice& choice) {
    // QSettings writes the values to the file no later than its destruction at the end of this
    // function.
    QSettings settings(settingsPath(services), QSettings::IniFormat);
    for (const auto& [key, member] : kSpreadKeys) {
        settings.setValue(key, choice.spreads.*member);
    }
    settings.setValue(kShown, choice.shown);
}

}  // namespace kavelo
