// CurveSelectionDelegate: the delegate of a check-box column: a press or a double-click anywhere in an
// enabled cell toggles its check state through the model. It takes every editor event of its column.
// GUI thread only.
#pragma once

#include <QStyledItemDelegate>

class CurveSelectionDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CurveSelectionDelegate(QObject* parent);

    // Always true: the event is consumed, acted on or not.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
