#include "widgets/CmdMyRadioButton.h"

#include <QObject>

CmdMyRadioButton::CmdMyRadioButton(QWidget* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

CmdMyRadioButton::CmdMyRadioButton(const CmdMyRadioButton& other)
    : CmdUndoMyWidget(other.itsWidgetName, other.itsParentName),
      itsOldValue(other.itsOldValue),
      itsNewValue(other.itsNewValue)
{
    setText(other.text());
}

CmdMyRadioButton& CmdMyRadioButton::operator=(const CmdMyRadioButton& other)
{
    CmdUndoMyWidget::operator=(other);
    itsOldValue = other.itsOldValue;
    itsNewValue = other.itsNewValue;
    return *this;
}

CmdUndoBase* CmdMyRadioButton::clone() const
{
    return new CmdMyRadioButton(*this);
}

void CmdMyRadioButton::setValues(int oldValue, int newValue)
{
    itsOldValue = oldValue;
    itsNewValue = newValue;
    setText(QObject::tr("RadioButton[%1] %2 > %3")
                .arg(itsWidgetName, QString::number(itsOldValue), QString::number(itsNewValue)));
}
