/*
 * Gives a widget the tool-window look. setupToolWindow sets dialog flags by sizing, and for a
 * QDialog also the layout's size constraint and the size grip. It binds F1 to the window's own
 * "Hjälp" button if it has one, then centres the window. The F1 shortcut goes through
 * pressHelpButton, which looks the button up anew on each press.
 */
#include "widgets/windowsetup.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QScreen>
#include <QShortcut>

namespace kavelo {

namespace {

/// A button's caption without its access-key marks ("&Hjälp" → "Hjälp").
QString plainCaption(const QAbstractButton& button) {
    QString caption = button.text();
    // A doubled && is a literal ampersand, so it is parked on \x01 while single marks are removed:
    // "Q && A" stays "Q & A".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

/// The window's own button labelled "Hjälp", or nullptr.
QAbstractButton* helpButton(QWidget& window) {
    const auto buttons = window.findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        // findChildren also returns buttons of nested child windows; the window check keeps only
        // this window's own buttons.
        if (plainCaption(*button) == QStringLiteral("Hjälp") && button->window() == &window) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

void setupToolWindow(QWidget& window, WindowSizing sizing) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // A fixed-size window loses the maximise button, while a growing window gets one.
    flags |= sizing == WindowSizing::Fixed ? Qt::MSWindowsFixedSizeDialogHint
                                           : Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        if (QLayout* layout = window.layout()) {
            layout->setSizeConstraint(sizing == WindowSizing::Fixed ? QLayout::SetFixedSize
                                                                    : QLayout::SetMinimumSize);
        }
        dialog->setSizeGripEnabled(sizing == WindowSizing::Grows);
    }
    // F1: the window's own help, as its "Hjälp" button gives it (a window
    // without one, such as the main window, has its own F1 command).
    if (helpButton(window)) {
        auto* help = new QShortcut(QKeySequence::HelpContents, &window);
        help->setContext(Qt::WindowShortcut);
        QObject::connect(help, &QShortcut::activated, &window,
                         [&window] { pressHelpButton(window); });
    }
    centreOnScreen(window);
}

void centreOnScreen(QWidget& window) {
    // Polishing, activating the layout and adjustSize come first, so the size used for centring is
    // the final one.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    window.adjustSize();
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window.size();
    // For example, an area of 1920×1040 at (0,0) and a 400×300 window give a position of (760,
    // 370).
    window.move(area.left() + (area.width() - size.width()) / 2,
                area.top() + (area.height() - size.height()) / 2);
}

bool pressHelpButton(QWidget& window) {
    QAbstractButton* button = helpButton(window);
    // A hidden or disabled button is not clicked, so F1 then does nothing.
    if (!button || !button->isVisibleTo(&window) || !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

}  // namespace kavelo
