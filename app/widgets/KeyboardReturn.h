// KeyboardReturn: gives the keyboard back, once a box, a question, a wait wheel or a progress dialog of the
// program is gone, to the window and the widget that had it when the box came (the widget that window has moved
// it to meanwhile, if any): the window manager hands it to no
// window after some of them (a frameless wait wheel, a box closed while another program's window is open), or
// only a while later, and the next shortcut would be lost until a click. Watched for every dialog window of the
// application (every QDialog shown as a window of its own) once watch() installed it; the program's application
// object does so. A box closed while the keyboard had already gone to another shown window of the program leaves
// it there; a window that is gone or disabled meanwhile passes the keyboard to the dialog that holds the main
// window (MainWindowHold), if any, else to the main window, which the holding dialog hands back itself when it lets
// go of it. A window that a modal window (or one holding it disabled) stands over had the keyboard only in passing:
// it never counts as the place to give it back to or as the user's going elsewhere. The window manager is asked for the keyboard once the display server has told that it left the hidden
// dialog (the program, not knowing it yet, would take it past the window manager, with the time of its last event);
// a window manager that has not given the window the keyboard a while later is asked again, for a few seconds at
// most. It is asked only while the display server tells that the window has not got the keyboard (the program's own
// idea of it lags behind, and is wrong after a modal wait wheel that never had the keyboard), and never once the
// window manager has given it to another program: the user went there, and it stays there. A moment at no window is
// the window manager's own passage from the dialog to the window: it is asked again only when that lasts.
// A dialog that holds the main window hands the keyboard back the same way (handBack) when it lets go of it.
// GUI thread only.
#pragma once

#include "widgets/DisplayKeyboard.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

class QWidget;

class KeyboardReturn : public QObject {
    Q_OBJECT

public:
    // Installs the watch on the application, once (further calls do nothing); it ends with the application.
    static void watch();
    // Whether the watch is installed.
    static bool watching();
    // Gives the keyboard to the window, to the widget if it can take it, once a dialog over the window is gone,
    // as the watch does after a box; at once, without the watch.
    static void handBack(QWidget* window, QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardReturn(QObject* parent);

    struct Keyboard {
        QPointer<QWidget> dialog;
        QPointer<QWidget> window;
        QPointer<QWidget> widget;
        // The dialog's place among the dialogs shown, in the order they came.
        quint64 shownAt = 0;
    };
    // Notes where the keyboard is as the dialog shows.
    void remember(QWidget* dialog);
    // Gives the keyboard back once the dialog is hidden.
    void giveBack(QWidget* dialog);
    void handTo(QWidget* window, QWidget* widget);
    void stopAsking();
    // Asks the window manager again while it has not given the keyboard to the window (a busy one may drop the
    // request made as the dialog's window went away), a few times.
    void askAgain();
    // Asks the window manager to give the window the keyboard, unless the window has it, once the display server
    // has told that the keyboard left the hidden dialog.
    void askWindowManager(QWidget* window);
    void onFocusWindowChanged();
    // Whether the program went on elsewhere: the window gone, another of its windows active, a dialog shown since
    // the keyboard was handed to the window (the window itself may be a dialog shown before, as the dialogs under it).
    bool wentElsewhere(const QWidget* window) const;

    DisplayKeyboard itsDisplay;
    QVector<Keyboard> itsShown;
    QPointer<QWidget> itsAwaited;
    // How many dialogs have been shown, and how many when the keyboard was last handed to a window.
    quint64 itsShows = 0;
    quint64 itsShowsAtHand = 0;
    QTimer itsAgain;
    int itsAsked = 0;
    // Whether the last try found the keyboard at no window.
    bool itsAtNoWindow = false;
};
