// CmdCheckButton: the undo command of a check button (written 0 or 1), with the value before and after the change; its text reads
// "CheckButton[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdUndoMyWidget.h"

class CmdCheckButton : public CmdUndoMyWidget {
public:
    explicit CmdCheckButton(QWidget* widget, QUndoCommand* parent = nullptr);
    CmdCheckButton(const CmdCheckButton& other);
    CmdCheckButton& operator=(const CmdCheckButton& other);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(bool oldValue, bool newValue);
    bool oldValue() const { return itsOldValue; }
    bool newValue() const { return itsNewValue; }

private:
    bool itsOldValue = false;
    bool itsNewValue = false;
};
