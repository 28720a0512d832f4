/*
 * Supplies the slider's text pattern to the shared storeValues; clone copies with the concrete
 * type, so the copy remains a CmdMySlider.
 */
#include "widgets/CmdMySlider.h"

#include <QObject>

CmdMySlider::CmdMySlider(QWidget* widget, QUndoCommand* parent) : CmdValueChange(widget, parent) {}

CmdUndoBase* CmdMySlider::clone() const
{
    return new CmdMySlider(*this);
}

void CmdMySlider::setValues(int oldValue, int newValue)
{
    storeValues(oldValue, newValue, QObject::tr("Slider[%1] %2 > %3"));
}
