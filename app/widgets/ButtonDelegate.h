// ButtonDelegate: paints the cells that have an icon as flat buttons (icon and text centred, lighter and framed
// under the mouse) and emits clicked() for a press or a double-click on an enabled cell; cells without an icon are
// painted as by QStyledItemDelegate. Over a disabled cell the pointer shows the cell's tool tip only while it moves.
// GUI thread only.
#pragma once

#include <QStyledItemDelegate>

class ButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ButtonDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the icon of a cell goes: 20 x 20, centred together with a text of textWidth pixels (10 pixels apart
    // when there is a text).
    static QRect iconRect(const QRect& cell, int textWidth, bool hasText);

signals:
    void clicked(QModelIndex index);

private:
    bool itsToolTipShown = false;
};
