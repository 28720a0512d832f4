// CmdUndoBase: the base of the undo commands of the analyzer's widgets. A widget that can undo a change (a
// slider) makes one of these for each change and announces it with its sg_addUndo(CmdUndoBase*) signal.
// A command owns its sub-commands and undoes and redoes them first to last; it never merges with another.
// GUI thread only.
#pragma once

#include <QList>
#include <QUndoCommand>

class QWidget;

class CmdUndoBase : public QUndoCommand {
public:
    explicit CmdUndoBase(QUndoCommand* parent = nullptr);
    explicit CmdUndoBase(const QString& text, QUndoCommand* parent = nullptr);
    ~CmdUndoBase() override;

    void undo() override;
    void redo() override;

    // A new command equal to this one, without sub-commands.
    virtual CmdUndoBase* clone() const = 0;

    // Appends a sub-command; this command owns it from now on.
    void addChild(CmdUndoBase* command);
    const QList<CmdUndoBase*>& children() const { return itsChildren; }
    // The text becomes the current text followed by " / " and the text of each sub-command, in order.
    void appendChildTexts();

    // The first widget of QApplication::allWidgets() with that object name whose parent has the parent name;
    // null when there is none.
    static QWidget* findWidget(const QString& name, const QString& parentName);
    // The first widget of QApplication::allWidgets() with that object name, whatever its parent.
    static QWidget* findWidget(const QString& name);

private:
    QList<CmdUndoBase*> itsChildren;
};
