/*
 * Holds a line edit's text before and after a change; setValues stores both and describes them in
 * the command's text, and clone copies the command through its copy constructor.
 */
#include "widgets/CmdMyLineEdit.h"

#include <QObject>

CmdMyLineEdit::CmdMyLineEdit(QWidget* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

CmdMyLineEdit::CmdMyLineEdit(const CmdMyLineEdit& other)
    : CmdUndoMyWidget(other.itsWidgetName, other.itsParentName),
      itsOldValue(other.itsOldValue),
      itsNewValue(other.itsNewValue)
{
    setText(other.text());
}

CmdMyLineEdit& CmdMyLineEdit::operator=(const CmdMyLineEdit& other)
{
    CmdUndoMyWidget::operator=(other);
    itsOldValue = other.itsOldValue;
    itsNewValue = other.itsNewValue;
    return *this;
}

CmdUndoBase* CmdMyLineEdit::clone() const
{
    return new CmdMyLineEdit(*this);
}

void CmdMyLineEdit::setValues(const QString& oldValue, const QString& newValue)
{
    itsOldValue = oldValue;
    itsNewValue = newValue;
    // One arg call fills all places at once, so a typed "%3" inside the old value stays as typed.
    setText(QObject::tr("Line edit[%1] %2 > %3").arg(itsWidgetName, itsOldValue, itsNewValue));
}
