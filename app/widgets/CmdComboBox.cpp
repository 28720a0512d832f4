/*
 * Passes item indexes and a text pattern to storeValues of the base; clone uses the implicit copy
 * constructor.
 */
#include "widgets/CmdComboBox.h"

#include <QObject>

CmdComboBox::CmdComboBox(QWidget* widget, QUndoCommand* parent) : CmdValueChange(widget, parent) {}

CmdUndoBase* CmdComboBox::clone() const
{
    return new CmdComboBox(*this);
}

void CmdComboBox::setValues(int oldValue, int newValue)
{
    storeValues(oldValue, newValue, QObject::tr("ComboBox[%1] %2 > %3"));
}
