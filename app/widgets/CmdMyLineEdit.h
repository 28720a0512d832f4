// CmdMyLineEdit: the undo command of a line edit, with the value before and after the change; its text reads
// "Line edit[%1] %2 > %3" (widget name, old value, new value). GUI thread only.
#pragma once

#include "widgets/CmdUndoMyWidget.h"

class CmdMyLineEdit : public CmdUndoMyWidget {
public:
    explicit CmdMyLineEdit(QWidget* widget, QUndoCommand* parent = nullptr);
    CmdMyLineEdit(const CmdMyLineEdit& other);
    CmdMyLineEdit& operator=(const CmdMyLineEdit& other);

    CmdUndoBase* clone() const override;

    // Stores both values and sets the command's text.
    void setValues(const QString& oldValue, const QString& newValue);
    QString oldValue() const { return itsOldValue; }
    QString newValue() const { return itsNewValue; }

private:
    QString itsOldValue;
    QString itsNewValue;
};
