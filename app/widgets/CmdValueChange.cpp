/*
 * Adds an old and a new number to the widget command and carries them, with the text, through
 * copies.
 */
#include "widgets/CmdValueChange.h"

CmdValueChange::CmdValueChange(QWidget* widget, QUndoCommand* parent) : CmdUndoMyWidget(widget, parent) {}

CmdValueChange::CmdValueChange(const CmdValueChange& other)
    : CmdUndoMyWidget(other.itsWidgetName, other.itsParentName),
      itsOldValue(other.itsOldValue),
      itsNewValue(other.itsNewValue)
{
    setText(other.text());
}

CmdValueChange& CmdValueChange::operator=(const CmdValueChange& other)
{
    CmdUndoMyWidget::operator=(other);
    itsOldValue = other.itsOldValue;
    itsNewValue = other.itsNewValue;
    return *this;
}

void CmdValueChange::storeValues(int oldValue, int newValue, const QString& format)
{
    itsOldValue = oldValue;
    itsNewValue = newValue;
    // One arg() call fills all three places at once, so a "%2" inside the widget's name stays as
    // it is. "%1: %2 to %3" with "gain", 3 and 5 gives "gain: 3 to 5".
    setText(format.arg(itsWidgetName, QString::number(itsOldValue), QString::number(itsNewValue)));
}
