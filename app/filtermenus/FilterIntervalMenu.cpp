/*
 * Turns the two bounds shown by a subclass's editors into the inherited filter, and reports every
 * change by signals. The subclass reads its editors in fillEdited, editedBounds and editedText;
 * the code here decides when they are read and in which order the results go out. An invalid
 * appliedValue means that nothing is applied.
 */
#include "filtermenus/FilterIntervalMenu.h"

#include <QAbstractSpinBox>
#include <QPushButton>

FilterIntervalMenu::FilterIntervalMenu(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterSubMenuWithApply(eColumn, parent)
{
}

// Empties only these four containers; the filter's other members keep what they held.
void FilterIntervalMenu::clearFilter()
{
    filter.values.clear();
    filter.operators.clear();
    filter.functions.clear();
    filter.connectors.clear();
}

void FilterIntervalMenu::keyPressEvent(QKeyEvent* event)
{
    if (!applyOnReturn(event, qobject_cast<QAbstractSpinBox*>(focusWidget()) != nullptr && isAncestorOf(focusWidget()),
                       true))
        FilterSubMenuWithApply::keyPressEvent(event);
}

bool FilterIntervalMenu::focusNextPrevChild(bool next)
{
    return nextField(next);
}

void FilterIntervalMenu::applyEdited()
{
    resetButton()->setEnabled(true);
    clearFilter();
    fillEdited(filter);
    appliedValue = editedBounds();
    emit showFilterText(editedText());
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

void FilterIntervalMenu::dropApplied()
{
    resetButton()->setEnabled(false);
    appliedValue = QVariant();
    emit removeFilter(eColumn);
    emit showFilterText(QString());
    emit filterApplied(false);
}

void FilterIntervalMenu::resetFilter(bool bNotify)
{
    emit showFilterText(QString());
    emit removeFilter(eColumn);
    appliedValue = QVariant();
    resetButton()->setEnabled(false);
    if (bNotify)
        emit filterApplied(false);
}

// Leaves the Reset button untouched, unlike the other paths. filterApplied goes out even without
// bNotify, which holds back only removeFilter and applyFilter.
void FilterIntervalMenu::applyEditedBounds(bool bNotify, bool bApply)
{
    clearFilter();
    if (bNotify)
        emit removeFilter(eColumn);
    if (bApply) {
        fillEdited(filter);
        appliedValue = editedBounds();
        emit showFilterText(editedText());
        if (bNotify)
            emit applyFilter(eColumn, filter);
    } else {
        appliedValue = QVariant();
        emit showFilterText(QString());
    }
    emit filterApplied(bApply);
}

#include "moc_FilterIntervalMenu.cpp"
