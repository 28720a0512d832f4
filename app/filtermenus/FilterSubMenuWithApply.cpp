/*
 * Gives menus made of entry fields their Return and Tab handling. Return or Enter in an editor is
 * consumed even while applying is disabled, so it goes no further; other keys are left to the
 * caller.
 */
#include "filtermenus/FilterSubMenuWithApply.h"

#include <QKeyEvent>

FilterSubMenuWithApply::FilterSubMenuWithApply(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterColumnMenu(eColumn, parent)
{
}

bool FilterSubMenuWithApply::applyOnReturn(QKeyEvent* event, bool inEditor, bool applyEnabled)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || !inEditor)
        return false;
    if (applyEnabled)
        onApply();
    event->accept();
    return true;
}

bool FilterSubMenuWithApply::nextField(bool next)
{
    // Naming QWidget's version skips any override in the classes between.
    return QWidget::focusNextPrevChild(next);
}

#include "moc_FilterSubMenuWithApply.cpp"
