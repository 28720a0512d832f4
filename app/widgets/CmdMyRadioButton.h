// CmdMyRadioButton: the undo command of a radio button group, with the value before and after the change; its text reads
// "RadioButton[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdValueChange.h"

class CmdMyRadioButton : public CmdValueChange {
public:
    explicit CmdMyRadioButton(QWidget* widget, QUndoCommand* parent = nullptr);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
};
