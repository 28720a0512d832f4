/*
 * Keeps sub-commands in a list of its own, itsChildren, apart from the children QUndoCommand holds
 * for commands built with a parent. undo() and redo() walk that list, the destructor deletes its
 * entries, and appendChildTexts() joins their texts.
 */
#include "widgets/CmdUndoBase.h"

#include <QApplication>
#include <QWidget>

CmdUndoBase::CmdUndoBase(QUndoCommand* parent) : QUndoCommand(parent) {}

CmdUndoBase::CmdUndoBase(const QString& text, QUndoCommand* parent) : QUndoCommand(text, parent) {}

CmdUndoBase::~CmdUndoBase()
{
    qDeleteAll(itsChildren);
}

void CmdUndoBase::undo()
{
    for (CmdUndoBase* child : itsChildren)
        if (child)
            child->undo();
}

void CmdUndoBase::redo()
{
    for (CmdUndoBase* child : itsChildren)
        if (child)
            child->redo();
}

void CmdUndoBase::addChild(CmdUndoBase* command)
{
    // The command must not also have a QUndoCommand parent, which would delete it a second time. A
    // null entry is skipped by the loops.
    itsChildren.append(command);
}

void CmdUndoBase::appendChildTexts()
{
    // "A" with sub-commands "B" and "C" becomes "A / B / C"; a second call would append both
    // again.
    QString joined = text();
    for (const CmdUndoBase* child : itsChildren)
        if (child)
            joined += QStringLiteral(" / ") + child->text();
    setText(joined);
}

QWidget* CmdUndoBase::findWidget(const QString& name, const QString& parentName)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (widget->objectName() == name && widget->parent() && widget->parent()->objectName() == parentName)
            return widget;
    return nullptr;
}

QWidget* CmdUndoBase::findWidget(const QString& name)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}
