// CmdUndoBase: the base of the undo commands of the analyzer's widgets. A widget that can undo a change (a
// slider) makes one of these for each change and announces it with its sg_addUndo(CmdUndoBase*) signal.
// GUI thread only.
#pragma once

#include <QUndoCommand>

class CmdUndoBase : public QUndoCommand {
public:
    explicit CmdUndoBase(QUndoCommand* parent = nullptr);
    explicit CmdUndoBase(const QString& text, QUndoCommand* parent = nullptr);
};
