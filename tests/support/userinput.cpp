#include "support/userinput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace kavelo {

void drainEvents() {
    bool reached = false;
    QTimer::singleShot(0, qApp, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    drainEvents();
}

void typeInto(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    drainEvents();
    QVERIFY(field->hasFocus());
    if (field->selectedText() != field->text()) {
        // Already in the field: the click placed the cursor; select it all.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    }
    QCOMPARE(field->selectedText(), field->text());
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

void choose(QComboBox* list, const QString& entry) {
    list->setFocus(Qt::TabFocusReason);
    const int index = list->findText(entry);
    QVERIFY(index >= 0);
    while (list->currentIndex() < index) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    while (list->currentIndex() > index) {
        QTest::keyClick(list, Qt::Key_Up);
    }
    QCOMPARE(list->currentText(), entry);
    drainEvents();
}

}  // namespace kavelo
