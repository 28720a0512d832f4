#include "widgets/KeyboardReturn.h"

#include "widgets/AppContext.h"
#include "widgets/MainWindowHold.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QWidget>

namespace {
// The watch of the application, while it lives.
QPointer<KeyboardReturn> s_watch;
// How often, and how many times, the window manager is asked again.
const int kAskAgainMs = 250;
const int kAskAgainTimes = 12;

bool shown(const QWidget* widget)
{
    return widget && widget->isVisible();
}

bool takesKeyboard(const QWidget* widget, const QWidget* window)
{
    return shown(widget) && widget->window() == window && widget->isEnabled();
}

// Whether the window is one that upper keeps from the user (upper is modal, or the window is disabled, as the main
// window held by a dialog) and stands over: the window is upper's parent's window, or that one's, and so on. The
// keyboard at such a window is a passage, not a place the user went to: the display server's or the window
// manager's, after a box over upper is gone and before the keyboard comes to upper again.
bool keptUnder(const QWidget* window, const QWidget* upper)
{
    if (!shown(window) || !shown(upper) || window == upper || (!upper->isModal() && window->isEnabled()))
        return false;
    for (const QWidget* over = upper; over->parentWidget();) {
        over = over->parentWidget()->window();
        if (over == window)
            return true;
    }
    return false;
}

// The program's side of a hand-back: its active window and widget of the keyboard.
void takeInProgram(QWidget* window, QWidget* widget)
{
    QApplication::setActiveWindow(window);
    if (takesKeyboard(widget, window))
        widget->setFocus(Qt::ActiveWindowFocusReason);
}
} // namespace

KeyboardReturn::KeyboardReturn(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("KeyboardReturn"));
    itsAgain.setInterval(kAskAgainMs);
    connect(&itsAgain, &QTimer::timeout, this, &KeyboardReturn::askAgain);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::focusWindowChanged, this, &KeyboardReturn::onFocusWindowChanged);
}

void KeyboardReturn::watch()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (s_watch || !app)
        return;
    s_watch = new KeyboardReturn(app);
    app->installEventFilter(s_watch);
}

bool KeyboardReturn::watching()
{
    return !s_watch.isNull();
}

void KeyboardReturn::handBack(QWidget* window, QWidget* widget)
{
    if (!shown(window))
        return;
    if (s_watch) {
        s_watch->handTo(window, widget);
        return;
    }
    takeInProgram(window, widget);
    window->activateWindow();
}

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The program's own show and hide, not the window manager's (a window iconified and restored).
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow())
        return false;
    if (type == QEvent::Show && qobject_cast<QDialog*>(widget))
        remember(widget);
    else if (type == QEvent::Hide)
        giveBack(widget);
    return false;
}

void KeyboardReturn::remember(QWidget* dialog)
{
    for (int i = itsShown.size() - 1; i >= 0; --i)
        if (!itsShown.at(i).dialog || itsShown.at(i).dialog == dialog)
            itsShown.remove(i);
    QWidget* window = QApplication::activeWindow();
    // The keyboard at no window of the program (the window manager has not given it back yet after the box
    // before): it goes back to the window the dialog stands over.
    if (!shown(window) || window == dialog)
        window = dialog->parentWidget() ? dialog->parentWidget()->window() : AppContext::mainWindow();
    if (!shown(window))
        window = AppContext::mainWindow();
    // The keyboard passing through a window that the dialog's own window keeps under it (a wait shown as the
    // box before it closed, the main window under a modal dialog given the keyboard for a moment): it goes back to
    // the dialog's own window.
    QWidget* over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (keptUnder(window, over))
        window = over;
    itsShown.append({dialog, window, window ? window->focusWidget() : nullptr, ++itsShows});
}

void KeyboardReturn::giveBack(QWidget* dialog)
{
    int found = -1;
    for (int i = 0; i < itsShown.size() && found < 0; ++i)
        if (itsShown.at(i).dialog == dialog)
            found = i;
    if (found < 0)
        return;
    const Keyboard keyboard = itsShown.takeAt(found);
    // Another window of the program took the keyboard meanwhile (a box that opened over the dialog and stays).
    QWidget* active = QApplication::activeWindow();
    if (shown(active) && active != dialog && active != keyboard.window && !keptUnder(active, keyboard.window))
        return;
    QWidget* window = keyboard.window;
    if (!shown(window))
        window = AppContext::mainWindow();
    if (!shown(window))
        return;
    if (!window->isEnabled()) {
        // The main window held by a dialog: the keyboard goes to that dialog; the last holding dialog that lets
        // go of the main window gives it the keyboard itself.
        MainWindowHold::activateHoldingDialog();
        return;
    }
    // The window's own widget of the keyboard, when it still has one that can take it (the window may have moved
    // it meanwhile, as a list read again does), else the one noted.
    QWidget* widget = window->focusWidget();
    if (!takesKeyboard(widget, window))
        widget = keyboard.widget;
    handTo(window, widget);
}

void KeyboardReturn::handTo(QWidget* window, QWidget* widget)
{
    // The user went to another program while the dialog was shown: the keyboard stays there, and the window
    // has the widget ready for the user's return.
    if (itsDisplay.holder(window->internalWinId()) == DisplayKeyboard::Holder::OtherProgram) {
        stopAsking();
        if (takesKeyboard(widget, window))
            widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    takeInProgram(window, widget);
    itsAwaited = window;
    itsShowsAtHand = itsShows;
    itsAsked = 0;
    itsAtNoWindow = false;
    itsAgain.start();
    askWindowManager(window);
}

void KeyboardReturn::stopAsking()
{
    itsAgain.stop();
    itsAwaited.clear();
}

void KeyboardReturn::onFocusWindowChanged()
{
    // The display server has told where its keyboard went (the window manager's own choice once the dialog's
    // window is gone): the request, if still needed, goes out at once.
    if (itsAwaited && !wentElsewhere(itsAwaited))
        askWindowManager(itsAwaited);
}

bool KeyboardReturn::wentElsewhere(const QWidget* window) const
{
    QWidget* active = QApplication::activeWindow();
    bool elsewhere = !shown(window) || (active && active != window && !keptUnder(active, window));
    for (const Keyboard& keyboard : itsShown)
        elsewhere = elsewhere || (keyboard.shownAt > itsShowsAtHand && shown(keyboard.dialog));
    return elsewhere;
}

void KeyboardReturn::askWindowManager(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!handle || focus == handle)
        return;
    // While the display server has not yet told that the keyboard left the hidden dialog, the program still
    // counts that dialog's window as the one with the keyboard; a window it stands over then takes the keyboard
    // straight from the display server, past the window manager and with the time of the program's last event:
    // refused when the window manager has moved the keyboard since, or moving it a second time, from under the
    // window manager, when the window manager has already given it to the window. The request waits for the
    // news (or for the last tries) and then goes to the window manager, which stacks and activates the window.
    if (focus && !focus->isVisible() && itsAsked < kAskAgainTimes / 2)
        return;
    switch (itsDisplay.holder(window->internalWinId())) {
    case DisplayKeyboard::Holder::Window:
        // The window has it; only the program did not know.
        return;
    case DisplayKeyboard::Holder::OtherProgram:
        stopAsking();
        return;
    case DisplayKeyboard::Holder::NoOtherProgram:
    case DisplayKeyboard::Holder::Unknown:
        break;
    }
    window->activateWindow();
}

void KeyboardReturn::askAgain()
{
    QWidget* window = itsAwaited;
    // Done once the program went on elsewhere (another of its windows active, a dialog shown meanwhile), or after
    // the last try; the window manager may take the keyboard away again right after it gave it (its own choice
    // of a window once the dialog's is gone), so the window is watched the whole time.
    if (wentElsewhere(window) || ++itsAsked > kAskAgainTimes) {
        stopAsking();
        return;
    }
    const DisplayKeyboard::Holder holder = itsDisplay.holder(window->internalWinId());
    const bool atNoWindowBefore = itsAtNoWindow;
    itsAtNoWindow = holder == DisplayKeyboard::Holder::NoOtherProgram;
    if (holder == DisplayKeyboard::Holder::OtherProgram) {
        stopAsking();
        return;
    }
    if (holder == DisplayKeyboard::Holder::Window
        || (holder == DisplayKeyboard::Holder::Unknown && window->windowHandle()
            && QGuiApplication::focusWindow() == window->windowHandle()))
        return;
    // At no window for a moment: the window manager passing the keyboard on; asked again when it stays there.
    if (holder == DisplayKeyboard::Holder::NoOtherProgram && !atNoWindowBefore)
        return;
    QApplication::setActiveWindow(window);
    askWindowManager(window);
}

#include "moc_KeyboardReturn.cpp"
