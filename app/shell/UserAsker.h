// UserAsker: the message boxes and file dialogs through which the shell tells the user something or asks (start-up,
// database commands, questions of the transfers and of the archive); tests give their own asker that records the
// boxes and answers instead of showing them.
// Loop thread only.
#pragma once

#include <QString>

class QWidget;

class UserAsker {
public:
    virtual ~UserAsker() = default;
    // A critical box with a single Ok button.
    virtual void critical(const QString& title, const QString& text);
    // An information box with a single Ok button, which is the default.
    virtual void information(const QString& title, const QString& text);

    // An information box with a single Ok button over parent; true when it was closed with Ok.
    virtual bool acknowledge(QWidget* parent, const QString& title, const QString& text);
    // A box with the buttons Yes and No over parent; true when the answer is Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault);
    // The file chosen to open or to save to; empty when none was chosen.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filter);
};
