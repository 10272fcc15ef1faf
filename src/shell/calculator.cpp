/*
 * Finds and launches an external calculator. candidates() gives the platform's program names in
 * order of preference, and find() returns the first one QStandardPaths locates in the given
 * folders, or on the search path when the list is empty. start() launches that program detached,
 * and startCalculator turns a failed start into a Swedish warning.
 */
#include "shell/calculator.h"

#include <QProcess>
#include <QStandardPaths>

#include "widgets/messages.h"

namespace kavelo {

SystemCalculator::SystemCalculator(QStringList folders) : folders_(std::move(folders)) {}

QStringList SystemCalculator::candidates() {
#ifdef Q_OS_WIN
    return {QStringLiteral("calc.exe")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
            QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
#endif
}

QString SystemCalculator::find() const {
    for (const QString& name : candidates()) {
        const QString path = QStandardPaths::findExecutable(name, folders_);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}

bool SystemCalculator::start() {
    const QString program = find();
    // The && stops any launch when no candidate was found, so false means either nothing was found
    // or the launch itself failed.
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

void startCalculator(Calculator& calculator, Messages& messages, QWidget* parent) {
    if (!calculator.start()) {
        messages.warn(parent, QStringLiteral("Kunde inte hitta miniräknaren."),
                      QStringLiteral("Felmeddelande"));
    }
}

}  // namespace kavelo
