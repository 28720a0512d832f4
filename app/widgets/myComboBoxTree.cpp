#include "widgets/myComboBoxTree.h"

#include "utils/AppLog.h"
#include "widgets/myComboBoxTreeView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
const char* const kmyComboBoxTreeUnit = "Widgets";
}

myComboBoxTree::myComboBoxTree(QWidget* parent) : QComboBox(parent)
{
    auto* tree = new myComboBoxTreeView(this);
    tree->header()->hide();
    setView(tree);
    tree->viewport()->installEventFilter(this);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    setInsertPolicy(QComboBox::NoInsert);
}

void myComboBoxTree::setDisplayText(const QString& text)
{
    itsDisplayText = text;
}

int myComboBoxTree::checkState(int row) const
{
    return itemData(row, Qt::CheckStateRole).toInt();
}

void myComboBoxTree::setCheckState(int row, int state)
{
    setItemData(row, state, Qt::CheckStateRole);
}

void myComboBoxTree::toggleCheckState(const QModelIndex& index)
{
    QAbstractItemModel* itemModel = model();
    if (!itemModel) {
        APP_CRITICAL(kmyComboBoxTreeUnit, QStringLiteral("Model is null."));
        return;
    }
    if (!(itemModel->flags(index) & Qt::ItemIsUserCheckable))
        return;
    const int state = itemModel->data(index, Qt::CheckStateRole).toInt();
    itemModel->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void myComboBoxTree::setExpanded(const QModelIndex& index, bool expanded)
{
    if (auto* tree = qobject_cast<QTreeView*>(view()))
        tree->setExpanded(index, expanded);
}

bool myComboBoxTree::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const QPoint position = static_cast<QMouseEvent*>(event)->localPos().toPoint();
        QAbstractItemView* itemView = view();
        const QModelIndex index = itemView->indexAt(position);
        const QRect cell = itemView->visualRect(index);
        if (type == QEvent::MouseButtonPress && model() && (model()->flags(index) & Qt::ItemIsUserCheckable)
            && cell.contains(position)) {
            toggleCheckState(index);
            itsChanged = true;
        }
        if (QRect(0, 0, itemView->width(), itemView->height()).contains(position))
            itsKeepOpen = true;
    }
    const bool filtered = QComboBox::eventFilter(watched, event);
    if (type == QEvent::MouseButtonRelease) {
        auto* tree = qobject_cast<myComboBoxTreeView*>(view());
        if (tree && tree->isDragSelecting())
            tree->resetState();
    }
    return filtered;
}

void myComboBoxTree::hidePopup()
{
    if (itsKeepOpen) {
        itsKeepOpen = false;
        return;
    }
    QComboBox::hidePopup();
    if (itsChanged)
        emit onPopupHiddenAfterChanges();
    itsChanged = false;
}

void myComboBoxTree::paintEvent(QPaintEvent* event)
{
    if (itsDisplayText.isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().brush(QPalette::Current, QPalette::Text).color());
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = itsDisplayText;
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

#include "moc_myComboBoxTree.cpp"
