#include "widgets/CmdMySpinBox.h"

#include <QObject>

CmdMySpinBox::CmdMySpinBox(QWidget* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

CmdMySpinBox::CmdMySpinBox(const CmdMySpinBox& other)
    : CmdUndoMyWidget(other.itsWidgetName, other.itsParentName),
      itsOldValue(other.itsOldValue),
      itsNewValue(other.itsNewValue)
{
    setText(other.text());
}

CmdMySpinBox& CmdMySpinBox::operator=(const CmdMySpinBox& other)
{
    CmdUndoMyWidget::operator=(other);
    itsOldValue = other.itsOldValue;
    itsNewValue = other.itsNewValue;
    return *this;
}

CmdUndoBase* CmdMySpinBox::clone() const
{
    return new CmdMySpinBox(*this);
}

void CmdMySpinBox::setValues(int oldValue, int newValue)
{
    itsOldValue = oldValue;
    itsNewValue = newValue;
    setText(QObject::tr("SpinBox[%1] %2 > %3")
                .arg(itsWidgetName, QString::number(itsOldValue), QString::number(itsNewValue)));
}
