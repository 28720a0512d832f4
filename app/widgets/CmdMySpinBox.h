// CmdMySpinBox: the undo command of a spin box, with the value before and after the change; its text reads
// "SpinBox[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdUndoMyWidget.h"

class CmdMySpinBox : public CmdUndoMyWidget {
public:
    explicit CmdMySpinBox(QWidget* widget, QUndoCommand* parent = nullptr);
    CmdMySpinBox(const CmdMySpinBox& other);
    CmdMySpinBox& operator=(const CmdMySpinBox& other);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
    int oldValue() const { return itsOldValue; }
    int newValue() const { return itsNewValue; }

private:
    int itsOldValue = 0;
    int itsNewValue = 0;
};
