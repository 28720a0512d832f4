/*
 * Turns mouse input on a check-box cell into a write of Qt::CheckStateRole. The guards run from
 * cheapest to most specific, and each leaves without calling the base class, so its own check-box
 * handling never runs.
 */
#include "resultmodels/CurveSelectionDelegate.h"

#include <QMouseEvent>

CurveSelectionDelegate::CurveSelectionDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

bool CurveSelectionDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    if (!event || !model || !index.isValid() || !(model->flags(index) & Qt::ItemIsEnabled))
        return true;
    // A quick double-click arrives as a press and then a double-click event, so it toggles twice
    // and ends at the starting state.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return true;
    const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    if (!option.rect.contains(position))
        return true;
    const QVariant state = model->data(index, Qt::CheckStateRole);
    bool converts = false;
    const int current = state.toInt(&converts);
    // Only Checked turns into Unchecked; a partial, missing or non-numeric state becomes Checked.
    const Qt::CheckState next = converts && current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    model->setData(index, static_cast<int>(next), Qt::CheckStateRole);
    return true;
}

#include "moc_CurveSelectionDelegate.cpp"
