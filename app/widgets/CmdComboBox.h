// CmdComboBox: the undo command of a combo box (item indexes), with the value before and after the change; its text reads
// "ComboBox[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdValueChange.h"

class CmdComboBox : public CmdValueChange {
public:
    explicit CmdComboBox(QWidget* widget, QUndoCommand* parent = nullptr);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
};
