// CmdMySlider: the undo command of a slider, with the value before and after the change; its text reads
// "Slider[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdUndoMyWidget.h"

class CmdMySlider : public CmdUndoMyWidget {
public:
    explicit CmdMySlider(QWidget* widget, QUndoCommand* parent = nullptr);
    CmdMySlider(const CmdMySlider& other);
    CmdMySlider& operator=(const CmdMySlider& other);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
    int oldValue() const { return itsOldValue; }
    int newValue() const { return itsNewValue; }

private:
    int itsOldValue = 0;
    int itsNewValue = 0;
};
