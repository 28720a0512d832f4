/*
 * Draws cells with an icon as flat buttons and turns mouse presses on them into a signal. paint
 * fills a copy of the style option from the model, then draws in layers: panel, icon, text and,
 * under the mouse, a frame. editorEvent gets the view's events for a cell, emits clicked for a
 * press inside an enabled one, and hands the event on to the base class in any case.
 */
#include "widgets/ButtonDelegate.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <QToolTip>

namespace {
constexpr int kButtonDelegateIconSide = 20;
constexpr int kButtonDelegateSpacing = 10;

// A disabled cell never counts as hovered, so it gets neither the lighter background nor the
// frame.
bool buttonDelegateHovered(const QStyleOptionViewItem& option)
{
    return (option.state & QStyle::State_Enabled) && (option.state & QStyle::State_MouseOver);
}
} // namespace

ButtonDelegate::ButtonDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect ButtonDelegate::iconRect(const QRect& cell, int textWidth, bool hasText)
{
    // In a cell of 100 x 30 at (0, 0) with a text 40 wide, the group takes 40 + 10 + 20 = 70, so
    // the icon starts at x = 15 and y = 5. Without a text it starts at x = 40.
    const int spacing = hasText ? kButtonDelegateSpacing : 0;
    const int left = cell.left() + (cell.width() - (textWidth + spacing + kButtonDelegateIconSide)) / 2;
    const int top = cell.top() + (cell.height() - kButtonDelegateIconSide) / 2;
    return QRect(left, top, kButtonDelegateIconSide, kButtonDelegateIconSide);
}

void ButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option passed in is const; the copy takes the index's text, icon, font and brushes, and
    // can have its background changed for hovering.
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    if (!index.model() || !index.data(Qt::DecorationRole).isValid()) {
        // The base class gets the untouched option, as it fills in its own copy.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool hovered = buttonDelegateHovered(cell);
    // A cell without a background brush turns light grey; one with a brush keeps its hue and is
    // made lighter by half.
    if (hovered)
        cell.backgroundBrush = cell.backgroundBrush.style() == Qt::NoBrush
                                   ? QBrush(Qt::lightGray, Qt::SolidPattern)
                                   : QBrush(cell.backgroundBrush.color().lighter(150));
    // The panel comes first because it would cover the icon and the text.
    QApplication::style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);

    const QFontMetrics metrics(cell.font);
    const int textWidth = metrics.horizontalAdvance(cell.text);
    const bool hasText = !cell.text.isEmpty();
    const QRect iconBox = iconRect(cell.rect, textWidth, hasText);
    // Disabled is tested before selected, so a selected cell that is disabled still shows the
    // disabled icon.
    const QIcon::Mode mode = !(cell.state & QStyle::State_Enabled)   ? QIcon::Disabled
                             : (cell.state & QStyle::State_Selected) ? QIcon::Selected
                                                                     : QIcon::Normal;
    const QIcon::State state = (cell.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    cell.icon.paint(painter, iconBox, cell.decorationAlignment, mode, state);

    const int spacing = hasText ? kButtonDelegateSpacing : 0;
    const QRect textBox(iconBox.right() + spacing, cell.rect.top() + (cell.rect.height() - metrics.height()) / 2,
                        textWidth, metrics.height());
    // The view paints other cells with the same painter, so the pen and font changes must not
    // outlast this cell.
    painter->save();
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role = (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(cell.palette.brush(group, role).color());
    painter->setFont(cell.font);
    painter->drawText(QRectF(textBox), cell.text, QTextOption());
    painter->restore();

    if (hovered) {
        painter->save();
        painter->setPen(Qt::gray);
        const int penWidth = painter->pen().width() == 0 ? 1 : painter->pen().width();
        // An outline one pixel wide reaches one pixel beyond the rectangle's width and height; the
        // corner is moved in by the pen width to keep the frame inside the cell.
        painter->drawRect(QRect(cell.rect.topLeft(), cell.rect.bottomRight() - QPoint(penWidth, penWidth)));
        painter->restore();
    }
}

bool ButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    const QAbstractItemModel* itemModel = index.model();
    const bool enabled = itemModel && (itemModel->flags(index) & Qt::ItemIsEnabled);
    const QEvent::Type type = event->type();
    if (enabled) {
        // The second press of a double-click arrives as MouseButtonDblClick, not as a press;
        // taking both means that fast clicking loses none, and a double-click emits twice.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
            if (option.rect.contains(position))
                emit clicked(index);
        }
    } else if (type == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QString tip = itemModel ? index.data(Qt::ToolTipRole).toString() : QString();
        if (option.rect.contains(move->localPos().toPoint()) && !tip.isNull()) {
            QToolTip::showText(move->globalPos(), tip);
            itsToolTipShown = true;
        }
    }
    if (itsToolTipShown) {
        QToolTip::showText(QPoint(0, 0), QString());
        itsToolTipShown = false;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

#include "moc_ButtonDelegate.cpp"
