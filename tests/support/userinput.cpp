/*
 * Drives widgets through QTest key and mouse events rather than setters, so focus changes and the
 * fields' leaving checks run as they would for a person. Steps that post work end with
 * drainEvents, which spins the event loop until a zero-delay timer queued behind that work fires.
 * The lookups go through childOf, which stops the program on a missing control.
 */
#include "support/userinput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "core/numbertext.h"

namespace kavelo {

void drainEvents() {
    bool reached = false;
    // The timer's call is queued after every event already posted, so once it has run they have
    // too; QTRY_VERIFY fails the test if that takes longer than its timeout.
    QTimer::singleShot(0, qApp, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

void click(QWidget* widget) {
    // For an option button, (height/2, height/2) is the middle of a square as high as the button
    // at its left end, where its circle is drawn.
    const QPoint at = qobject_cast<QRadioButton*>(widget)
                          ? QPoint(widget->height() / 2, widget->height() / 2)
                          : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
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
    // keyClicks with an empty text sends nothing, so Delete removes the selected text instead.
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
    QCOMPARE(field->text(), text);
}

void typeAndKey(QLineEdit* field, const QString& text, Qt::Key key) {
    typeInto(field, text);
    QTest::keyClick(field, key);
    drainEvents();
}

bool showActive(QWidget* window) {
    window->show();
    return QTest::qWaitForWindowActive(window);
}

void noSuchChild(const QWidget* window, const QString& name) {
    qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
}

QLineEdit* fieldOf(const QWidget* window, const ControlName& name) {
    return childOf<QLineEdit>(window, name.text);
}

QString fieldText(const QWidget* window, const ControlName& name) {
    return fieldOf(window, name)->text();
}

QString labelText(const QWidget* window, const ControlName& name) {
    return childOf<QLabel>(window, name.text)->text();
}

void useSwedishLocale() {
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    setDecimalSeparator(',');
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
