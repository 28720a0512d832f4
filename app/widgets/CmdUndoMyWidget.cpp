/*
 * Refers to its widget by two object names instead of a pointer, so a command can outlive the
 * widget. undo() looks the names up afresh on each call and hands what it finds to showWidget(),
 * or logs both names when the lookup fails.
 */
#include "widgets/CmdUndoMyWidget.h"

#include "utils/AppLog.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {
const char* const kCmdUndoMyWidgetUnit = "Widgets";
}

CmdUndoMyWidget::CmdUndoMyWidget(QWidget* widget, QUndoCommand* parent) : CmdUndoBase(parent)
{
    // A null widget leaves both names empty.
    if (!widget)
        return;
    itsWidgetName = widget->objectName();
    if (widget->parent())
        itsParentName = widget->parent()->objectName();
}

CmdUndoMyWidget::CmdUndoMyWidget(const QString& name, const QString& parentName)
    : CmdUndoBase(nullptr), itsWidgetName(name), itsParentName(parentName)
{
}

CmdUndoMyWidget& CmdUndoMyWidget::operator=(const CmdUndoMyWidget& other)
{
    if (this != &other) {
        itsWidgetName = other.itsWidgetName;
        itsParentName = other.itsParentName;
        setText(other.text());
    }
    return *this;
}

QWidget* CmdUndoMyWidget::widget() const
{
    return CmdUndoBase::findWidget(itsWidgetName, itsParentName);
}

void CmdUndoMyWidget::undo()
{
    QWidget* found = widget();
    if (found)
        showWidget(found);
    else
        APP_CRITICAL(kCmdUndoMyWidgetUnit, QStringLiteral("Unable to find widget : ") + itsWidgetName
                                               + QStringLiteral(" parent : ") + itsParentName);
}

void CmdUndoMyWidget::redo() {}

void CmdUndoMyWidget::showWidget(QWidget* widget)
{
    QWidget* current = widget;
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by its
    // parent being a stack whose own parent is a tab widget. The walk then goes on from that tab
    // widget, which brings nested tabs forward too.
    while (current && !current->isWindow()) {
        QWidget* parent = current->parentWidget();
        auto* stack = qobject_cast<QStackedWidget*>(parent);
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs) {
            tabs->setCurrentWidget(current);
            current = tabs;
        } else {
            current = parent;
        }
    }
}
