#include "widgets/CmdMySlider.h"

#include <QObject>

CmdMySlider::CmdMySlider(QWidget* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

CmdMySlider::CmdMySlider(const CmdMySlider& other)
    : CmdUndoMyWidget(other.itsWidgetName, other.itsParentName),
      itsOldValue(other.itsOldValue),
      itsNewValue(other.itsNewValue)
{
    setText(other.text());
}

CmdMySlider& CmdMySlider::operator=(const CmdMySlider& other)
{
    CmdUndoMyWidget::operator=(other);
    itsOldValue = other.itsOldValue;
    itsNewValue = other.itsNewValue;
    return *this;
}

CmdUndoBase* CmdMySlider::clone() const
{
    return new CmdMySlider(*this);
}

void CmdMySlider::setValues(int oldValue, int newValue)
{
    itsOldValue = oldValue;
    itsNewValue = newValue;
    setText(QObject::tr("Slider[%1] %2 > %3")
                .arg(itsWidgetName, QString::number(itsOldValue), QString::number(itsNewValue)));
}
