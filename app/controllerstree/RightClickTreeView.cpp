// RightClickTreeView: mouse and key handling, the selection report and the expansion walk.
#include "controllerstree/RightClickTreeView.h"

#include "utils/AppLog.h"

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const char* const kRightClickTreeViewUnit = "RightClickTreeView";

} // namespace

RightClickTreeView::RightClickTreeView(QWidget* parent) : QTreeView(parent) {}

void RightClickTreeView::mousePressEvent(QMouseEvent* event)
{
    // Returns before the base class sees the press: rightClicked is not sent either, and
    // itsLastIndex keeps its value. The keyboard is not affected.
    if (!itsSelectable)
        return;
    QModelIndex pressed;
    if (event->button() == Qt::RightButton) {
        pressed = indexAt(event->pos());
        // A directly connected slot runs to its end here, before the base class handles the press,
        // so it has to use the index passed and not the view's selection.
        emit rightClicked(pressed, event->globalPos());
    } else if (event->button() == Qt::LeftButton) {
        QItemSelectionModel* selection = selectionModel();
        if (!selection) {
            APP_WARNING(kRightClickTreeViewUnit, QStringLiteral("Selection model is null."));
        } else {
            pressed = indexAt(event->pos());
            // A click on empty space leaves nothing selected and no current index; a click on a selected item
            // selects it anew, so that the selection signals fire again for it.
            if ((pressed.row() == -1 && pressed.column() == -1) || selection->isSelected(pressed)) {
                // Runs selectionChanged at once if something was selected, so sg_selectionEmpty
                // goes out before the base class handles the press and can select the item again.
                clearSelection();
                selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
            }
        }
    }
    // Has to be stored before the base call, which changes the selection and so runs
    // selectionChanged, where itsLastIndex is read.
    itsLastIndex = pressed;
    QTreeView::mousePressEvent(event);
}

void RightClickTreeView::keyPressEvent(QKeyEvent* event)
{
    // The index is stored before the base class moves it. On a move down from row 2 to row 3,
    // selectionChanged compares row 2 with row 3 and reports the newly selected index unchanged.
    if (event->key() == Qt::Key_Delete)
        emit sg_deleteSelectedItem();
    else
        itsLastIndex = currentIndex();
    QTreeView::keyPressEvent(event);
}

void RightClickTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // Empty concerns this change only: deselecting one of several selected items also ends here
    // while the others stay selected.
    if (selected.isEmpty()) {
        emit sg_selectionEmpty();
        return;
    }
    const QModelIndexList indexes = selected.indexes();
    // A selection may have ranges and still give no index, because indexes() leaves out items that
    // are disabled or not selectable.
    if (indexes.isEmpty())
        return;
    QModelIndex first = indexes.first();
    // The receiver learns which cell of the row was pressed or reached by the keyboard.
    const int lastColumn = itsLastIndex.column();
    // With whole rows selected, a press on column 2 of row 4 gives first in column 0 and
    // itsLastIndex in column 2, so the cell in column 2 is reported.
    if (lastColumn != 0 && lastColumn != -1 && lastColumn != first.column() && itsLastIndex.row() == first.row()
        && itsLastIndex.model() == first.model())
        first = itsLastIndex;
    emit sg_selectionChange(first);
}

void RightClickTreeView::expandTo(QModelIndex index)
{
    if (!index.model())
        return;
    for (QModelIndex parent = index.model()->parent(index); parent.isValid(); parent = parent.parent())
        expand(parent);
}

void RightClickTreeView::setSelectable(bool bSelectable)
{
    itsSelectable = bSelectable;
}

void RightClickTreeView::expandIndexes(const QModelIndexList& indexes)
{
    for (const QModelIndex& index : indexes)
        expand(index);
}

// The result can be given to expandIndexes later, but plain model indexes hold only until the
// model changes its structure.
QModelIndexList RightClickTreeView::getExpandedIndexes() const
{
    QModelIndexList expanded;
    const QAbstractItemModel* itemModel = model();
    if (!itemModel)
        return expanded;
    const QModelIndex root = rootIndex();
    for (int row = 0; row < itemModel->rowCount(root); ++row)
        collectExpanded(itemModel->index(row, 0, root), expanded);
    return expanded;
}

void RightClickTreeView::collectExpanded(const QModelIndex& index, QModelIndexList& expanded) const
{
    if (!isExpanded(index))
        return;
    expanded << index;
    const QAbstractItemModel* itemModel = index.model();
    for (int row = 0; row < itemModel->rowCount(index); ++row)
        collectExpanded(itemModel->index(row, 0, index), expanded);
}

QModelIndex RightClickTreeView::getFirstSelectedIndex() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

QModelIndexList RightClickTreeView::getSelectedIndexes() const
{
    return selectedIndexes();
}

#include "moc_RightClickTreeView.cpp"
