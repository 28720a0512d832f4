// CmdMyRadioButton: the undo command of a radio button group, with the value before and after the change; its text reads
// "RadioButton[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdUndoMyWidget.h"

class CmdMyRadioButton : public CmdUndoMyWidget {
public:
    explicit CmdMyRadioButton(QWidget* widget, QUndoCommand* parent = nullptr);
    CmdMyRadioButton(const CmdMyRadioButton& other);
    CmdMyRadioButton& operator=(const CmdMyRadioButton& other);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
    int oldValue() const { return itsOldValue; }
    int newValue() const { return itsNewValue; }

private:
    int itsOldValue = 0;
    int itsNewValue = 0;
};
