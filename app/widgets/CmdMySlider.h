// CmdMySlider: the undo command of a slider, with the value before and after the change; its text reads
// "Slider[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdValueChange.h"

class CmdMySlider : public CmdValueChange {
public:
    explicit CmdMySlider(QWidget* widget, QUndoCommand* parent = nullptr);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(int oldValue, int newValue);
};
