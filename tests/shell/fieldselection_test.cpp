// Every numeric field of every window selects its whole text when it is
// entered, by whatever route: the window opening on it, a click, Tab, or
// Enter from the field before it, whose leaving check may rewrite it (the
// port window's area after the diameter). Typing then replaces the text, so
// "100" typed into the area reads 100, not "113,09100".

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "shell/programwindows.h"
#include "support/sampledesigns.h"
#include "support/testhost.h"
#include "support/userinput.h"
#include "widgets/numericfield.h"

using namespace kavelo;

namespace {

/// The window's numeric fields a person can enter now.
std::vector<QLineEdit*> enterableFields(QWidget& window) {
    std::vector<QLineEdit*> fields;
    const auto tables = window.findChildren<NumericFields*>();
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) {
            continue;
        }
        for (const NumericFields* table : tables) {
            if (table->spec(field)) {
                fields.push_back(field);
                break;
            }
        }
    }
    return fields;
}

/// Whether the focused control, if it is one of the fields, shows its whole
/// text selected; `how` names the route for the failure.
bool wholeTextSelected(QWidget& window, const QString& how, QString& failure) {
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!focused || focused->window() != &window || focused->text().isEmpty()) {
        return true;
    }
    const auto tables = window.findChildren<NumericFields*>();
    const bool numeric =
        std::any_of(tables.begin(), tables.end(),
                    [focused](const NumericFields* t) { return t->spec(focused); });
    if (!numeric || focused->selectedText() == focused->text()) {
        return true;
    }
    failure = QStringLiteral("%1: %2 %3 shows \"%4\" with \"%5\" selected")
                  .arg(window.windowTitle(), how, focused->objectName(), focused->text(),
                       focused->selectedText());
    return false;
}

}  // namespace

class FieldSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSwedishLocale(); }

    void everyFieldSelectsItsTextOnEntry_data() {
        QTest::addColumn<int>("id");
        TestHost host;
        registerProgramWindows(host.registry());
        for (const WindowEntry& entry : host.registry().entries()) {
            QTest::newRow(qPrintable(entry.screenshotName)) << static_cast<int>(entry.id);
        }
    }
    void everyFieldSelectsItsTextOnEntry() {
        QFETCH(int, id);
        TestHost host(testing::bas200BassReflex());
        registerProgramWindows(host.registry());
        host.keptWindow(WindowId::Main);  // the recalculation the tools ask for
        const WindowId windowId = static_cast<WindowId>(id);
        std::unique_ptr<QWidget> built;
        QWidget* window = host.registry().find(windowId)->lifetime == WindowLifetime::KeptAlive
                              ? host.keptWindow(windowId)
                              : (built = host.create(windowId)).get();
        QVERIFY(showActive(window));
        QString failure;
        QVERIFY2(wholeTextSelected(*window, QStringLiteral("opening on"), failure),
                 qPrintable(failure));
        for (QLineEdit* field : enterableFields(*window)) {
            if (!field->isVisible() || !field->isEnabled() || !window->isVisible()) {
                continue;
            }
            const QString name = field->objectName();
            // A click into the field being typed in only moves the cursor.
            const bool entering = !field->hasFocus();
            click(field);
            QVERIFY2(
                !entering || wholeTextSelected(*window, QStringLiteral("a click into"), failure),
                qPrintable(failure));
            // Its own text again, so its leaving check and extra effects run.
            const QString text = field->text();
            if (!text.isEmpty()) {
                typeAndKey(field, text, Qt::Key_Return);
                QVERIFY2(wholeTextSelected(*window, QStringLiteral("Enter from ") + name + u':',
                                           failure),
                         qPrintable(failure));
            }
            if (QWidget* focused = QApplication::focusWidget(); focused && window->isVisible()) {
                QTest::keyClick(focused, Qt::Key_Tab);
                drainEvents();
                QVERIFY2(wholeTextSelected(*window, QStringLiteral("Tab into"), failure),
                         qPrintable(failure));
            }
        }
        window->hide();
    }
};

QTEST_MAIN(FieldSelectionTest)
#include "fieldselection_test.moc"
