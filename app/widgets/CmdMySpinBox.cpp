/*
 * Sends both numbers with the spin box's pattern to storeValues; clone makes a heap copy of the
 * same concrete type.
 */
#include "widgets/CmdMySpinBox.h"

#include <QObject>

CmdMySpinBox::CmdMySpinBox(QWidget* widget, QUndoCommand* parent) : CmdValueChange(widget, parent) {}

CmdUndoBase* CmdMySpinBox::clone() const
{
    return new CmdMySpinBox(*this);
}

void CmdMySpinBox::setValues(int oldValue, int newValue)
{
    storeValues(oldValue, newValue, QObject::tr("SpinBox[%1] %2 > %3"));
}
