#include "resultwindows/InternalTableTree.h"

#include "settings/Settings.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>

InternalTableTree::InternalTableTree(const int& row, const int& column, QWidget* parent)
    : MultiSelectTreeView(parent), m_iRow(row), m_iColumn(column)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setVisible(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &InternalTableTree::onVerticalRange);
    if (Settings* settings = Settings::getInstance())
        connect(settings, &SoftSettings::languageChanged, this, &InternalTableTree::onRetranslate);
}

InternalTableTree::~InternalTableTree()
{
    // The tree owns its model: take it off the view first so that the view forgets it before it goes. The
    // table holding the tree may be going too: nothing is reported from here on.
    blockSignals(true);
    QAbstractItemModel* owned = model();
    if (owned) {
        setModel(nullptr);
        delete owned;
    }
}

void InternalTableTree::onRetranslate()
{
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void InternalTableTree::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    MultiSelectTreeView::selectionChanged(selected, deselected);
    const QModelIndexList added = selected.indexes();
    emit selectedIndex(added.isEmpty() ? QModelIndex() : added.first());
}

void InternalTableTree::onVerticalRange(int min, int max)
{
    emit verticalRange(min, max);
}

#include "moc_InternalTableTree.cpp"
