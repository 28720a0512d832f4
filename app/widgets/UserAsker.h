// UserAsker: the one interface through which the windows tell the user something or ask (message boxes, questions,
// file and print dialogs, the desktop's opener of files and addresses); tests give their own asker that records
// the boxes and answers instead of showing them. The asker of the running program is AppContext::userAsker().
// Every box stands over the window it is asked from (parent, any widget of that window), so that the window manager
// stacks it above that window and gives it the keyboard; only a box asked while no window of the program is shown
// has none. A box over the main window (or without parent) gives the keyboard, once closed, back to the dialog that
// holds the main window meanwhile, if any (MainWindowHold).
// Loop thread only, but for the deferred boxes (criticalLater, informationLater), which any thread may ask for.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QUrl;
class QWidget;

class UserAsker {
public:
    virtual ~UserAsker() = default;
    // A critical box with a single Ok button over parent.
    virtual void critical(QWidget* parent, const QString& title, const QString& text);
    // An information box with a single Ok button, which is the default, over parent.
    virtual void information(QWidget* parent, const QString& title, const QString& text);

    // An information box with a single Ok button over parent; true when it was closed with Ok.
    virtual bool acknowledge(QWidget* parent, const QString& title, const QString& text);
    // A warning box with a single Ok button over parent.
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    // An information box with the buttons Ok and Cancel over parent; true when it was closed with Ok.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text);
    // A box with the buttons Yes and No over parent; true when the answer is Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault);
    // A question box over parent with one button an answer, in the order given; the index of the answer chosen,
    // -1 when the box was closed without one. defaultAnswer is the index of the default button (-1: none);
    // escapeAnswer the index of the answer that Escape and the window's close give (-1: none, the box stays).
    virtual int askChoice(QWidget* parent, const QString& title, const QString& text, const QStringList& answers,
                          int defaultAnswer, int escapeAnswer);
    // The file chosen to open or to save to; empty when none was chosen.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filter);
    // The file chosen to open, from a dialog that does not list the files named hiddenNames (in any case).
    virtual QString openFileNameHiding(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter, const QStringList& hiddenNames);
    // The folder chosen (folders only shown, symbolic links not resolved), starting in folder; empty when none
    // was chosen.
    virtual QString existingFolder(QWidget* parent, const QString& caption, const QString& folder);
    // The print dialog over parent for printer, titled title (the dialog's own title when empty); true when the
    // user chose to print.
    virtual bool choosePrinter(QWidget* parent, QPrinter* printer, const QString& title);
    // The print preview over parent for printer (maximisable, at least 800 x 600), which has paint draw the pages
    // into the printer whenever it needs them; returns when the user closes it.
    virtual void previewPrint(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint);
    // Opens a file or an address with the desktop's program for it; false when none could open it.
    virtual bool openUrl(const QUrl& url);

    // A critical or information box shown later, when the application's event loop runs next, by the asker that
    // is current then (AppContext::userAsker()): the call returns at once, from any thread. The box stands over the
    // window of window (given from the GUI thread only: other threads give null), or over the main window when
    // window is null, gone or hidden by then (boxOwner). Nothing is shown without an application object.
    static void criticalLater(QWidget* window, const QString& title, const QString& text);
    static void informationLater(QWidget* window, const QString& title, const QString& text);
    // The window a box asked for on behalf of window stands over: window's own while it is shown, else the main
    // window (null when neither is).
    static QWidget* boxOwner(QWidget* window);
};
