// CmdMySpinBox: the undo command of a spin box, with the value before and after the change; its text reads
// "SpinBox[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdValueChange.h"

class CmdMySpinBox : public CmdValueChange {
public:
    explicit CmdMySpinBox(QWidget* widget, QUndoCommand* parent = nullptr);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
};
