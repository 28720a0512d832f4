// CmdValueChange: the undo command of an editor widget whose value (a whole number) changed, with the value before
// and after the change; the command of each kind of widget gives its text. GUI thread only.
#pragma once

#include "widgets/CmdUndoMyWidget.h"

class CmdValueChange : public CmdUndoMyWidget {
public:
    CmdValueChange(QWidget* widget, QUndoCommand* parent);
    // Copies both names, both values and the text, not the sub-commands.
    CmdValueChange(const CmdValueChange& other);
    CmdValueChange& operator=(const CmdValueChange& other);

    int oldValue() const { return itsOldValue; }
    int newValue() const { return itsNewValue; }

protected:
    // Stores both values and sets the command's text: format with the widget's name, the old and the new value.
    void storeValues(int oldValue, int newValue, const QString& format);

private:
    int itsOldValue = 0;
    int itsNewValue = 0;
};
