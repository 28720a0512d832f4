#include "widgets/CmdComboBox.h"

#include <QObject>

CmdComboBox::CmdComboBox(QWidget* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

CmdComboBox::CmdComboBox(const CmdComboBox& other)
    : CmdUndoMyWidget(other.itsWidgetName, other.itsParentName),
      itsOldValue(other.itsOldValue),
      itsNewValue(other.itsNewValue)
{
    setText(other.text());
}

CmdComboBox& CmdComboBox::operator=(const CmdComboBox& other)
{
    CmdUndoMyWidget::operator=(other);
    itsOldValue = other.itsOldValue;
    itsNewValue = other.itsNewValue;
    return *this;
}

CmdUndoBase* CmdComboBox::clone() const
{
    return new CmdComboBox(*this);
}

void CmdComboBox::setValues(int oldValue, int newValue)
{
    itsOldValue = oldValue;
    itsNewValue = newValue;
    setText(QObject::tr("ComboBox[%1] %2 > %3")
                .arg(itsWidgetName, QString::number(itsOldValue), QString::number(itsNewValue)));
}
