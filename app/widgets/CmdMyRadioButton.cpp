/*
 * Leaves storing the two values to the base's storeValues, adding the translated pattern; clone
 * returns a new object the caller receives by pointer.
 */
#include "widgets/CmdMyRadioButton.h"

#include <QObject>

CmdMyRadioButton::CmdMyRadioButton(QWidget* widget, QUndoCommand* parent) : CmdValueChange(widget, parent) {}

CmdUndoBase* CmdMyRadioButton::clone() const
{
    return new CmdMyRadioButton(*this);
}

void CmdMyRadioButton::setValues(int oldValue, int newValue)
{
    storeValues(oldValue, newValue, QObject::tr("RadioButton[%1] %2 > %3"));
}
