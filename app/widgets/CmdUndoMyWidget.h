// CmdUndoMyWidget: an undo command about one editor widget, named by its object name and that of its parent.
// Undoing it brings the widget into view (the tab pages that hold it come to the front); it writes no value back.
// Redoing it does nothing. GUI thread only.
#pragma once

#include "widgets/CmdUndoBase.h"

#include <QString>

class CmdUndoMyWidget : public CmdUndoBase {
public:
    // Takes the widget's object name and that of its parent object (empty without a parent).
    CmdUndoMyWidget(QWidget* widget, QUndoCommand* parent);
    CmdUndoMyWidget(const QString& name, const QString& parentName);
    // Copies both names and the text, not the sub-commands.
    CmdUndoMyWidget& operator=(const CmdUndoMyWidget& other);

    void undo() override;
    void redo() override;

    const QString& widgetName() const { return itsWidgetName; }
    const QString& parentName() const { return itsParentName; }
    // The widget the command is about (CmdUndoBase::findWidget with both names); null when it is gone.
    QWidget* widget() const;

    // Brings every tab page that contains the widget to the front, from the widget up to its window.
    static void showWidget(QWidget* widget);

protected:
    QString itsWidgetName;
    QString itsParentName;
};
