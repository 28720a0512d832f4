#include "widgets/CmdUndoBase.h"

CmdUndoBase::CmdUndoBase(QUndoCommand* parent) : QUndoCommand(parent) {}

CmdUndoBase::CmdUndoBase(const QString& text, QUndoCommand* parent) : QUndoCommand(text, parent) {}
