/*
 * Holds a check button's old and new state for undo, and builds the command's text when the values
 * are set.
 */
#include "widgets/CmdCheckButton.h"

#include <QObject>

CmdCheckButton::CmdCheckButton(QWidget* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

// The copy is built from the stored names, not from a widget pointer; the text is passed on by
// hand because that base constructor is given only names.
CmdCheckButton::CmdCheckButton(const CmdCheckButton& other)
    : CmdUndoMyWidget(other.itsWidgetName, other.itsParentName),
      itsOldValue(other.itsOldValue),
      itsNewValue(other.itsNewValue)
{
    setText(other.text());
}

CmdCheckButton& CmdCheckButton::operator=(const CmdCheckButton& other)
{
    CmdUndoMyWidget::operator=(other);
    itsOldValue = other.itsOldValue;
    itsNewValue = other.itsNewValue;
    return *this;
}

CmdUndoBase* CmdCheckButton::clone() const
{
    return new CmdCheckButton(*this);
}

void CmdCheckButton::setValues(bool oldValue, bool newValue)
{
    itsOldValue = oldValue;
    itsNewValue = newValue;
    setText(QObject::tr("CheckButton[%1] %2 > %3")
                .arg(itsWidgetName, QString::number(itsOldValue ? 1 : 0), QString::number(itsNewValue ? 1 : 0)));
}
