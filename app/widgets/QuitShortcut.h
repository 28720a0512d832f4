// QuitShortcut: the program's quit command reaches from every dialog window of the program. A modal box, question
// or dialog keeps the keys of the main window's action from it (Qt sends no shortcut to a window a modal one
// blocks), so the action is added to every dialog window as it shows. Typed in a dialog that runs a loop of its own
// (a box, a question, a modal dialog), the command closes the main window as it always does and ends every event
// loop, the dialog's with the program's: the dialog ends as closed without an answer (a question as No, a
// confirmation as Cancel), and the program ends as after the command typed in the main window.
// GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;

class QuitShortcut : public QObject {
    Q_OBJECT

public:
    // Installs the watch on the application for the quit action, once (a later call changes the action); it ends
    // with the application. Nothing without an application object or an action.
    static void install(QAction* quit);
    // The action the watch adds to the dialogs; null when none is installed.
    static QAction* action();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QuitShortcut(QObject* parent);
    void setAction(QAction* quit);

    QPointer<QAction> itsAction;
};
