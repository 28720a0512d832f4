// CmdComboBox: the undo command of a combo box (item indexes), with the value before and after the change; its text reads
// "ComboBox[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdUndoMyWidget.h"

class CmdComboBox : public CmdUndoMyWidget {
public:
    explicit CmdComboBox(QWidget* widget, QUndoCommand* parent = nullptr);
    CmdComboBox(const CmdComboBox& other);
    CmdComboBox& operator=(const CmdComboBox& other);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
    int oldValue() const { return itsOldValue; }
    int newValue() const { return itsNewValue; }

private:
    int itsOldValue = 0;
    int itsNewValue = 0;
};
