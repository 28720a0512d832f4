#include "discovery/DiscoveryTableView.h"

#include "discovery/DiscoverySortProxyModel.h"
#include "discovery/DiscoveryTableModel.h"
#include "utils/AppLog.h"
#include "widgets/ButtonDelegate.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

namespace {
const char* const kDiscoveryTableViewUnit = "DiscoveryTableView";

QString indexText(const QModelIndex& index)
{
    return QStringLiteral("(%1, %2)").arg(index.row()).arg(index.column());
}
} // namespace

DiscoveryTableView::DiscoveryTableView(QWidget* parent) : QTableView(parent)
{
    m_pSourceModel = new DiscoveryTableModel(this);
    m_pProxy = new DiscoverySortProxyModel(this);
    m_pProxy->setSourceModel(m_pSourceModel);
    setModel(m_pProxy);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(true);
    setMouseTracking(true);
    auto* delegate = new ButtonDelegate(this);
    setItemDelegateForColumn(DiscoveryTableModel::COL_ACTION, delegate);
    connect(delegate, &ButtonDelegate::clicked, this, &DiscoveryTableView::onActionTriggered);
    connect(this, &QAbstractItemView::clicked, this, &DiscoveryTableView::onCellClicked);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

DiscoveryTableView::~DiscoveryTableView()
{
    // The proxy goes first: it must not follow the source model's destruction.
    setModel(nullptr);
    delete m_pProxy;
    m_pProxy = nullptr;
    delete m_pSourceModel;
}

void DiscoveryTableView::setSourceModel(QAbstractItemModel* model)
{
    if (model == m_pSourceModel)
        return;
    QAbstractItemModel* previous = m_pSourceModel;
    m_pSourceModel = model;
    m_pProxy = new DiscoverySortProxyModel(this);
    m_pProxy->setSourceModel(model);
    setModel(m_pProxy);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    delete previous;
}

void DiscoveryTableView::setHeaderFont(const QFont& font)
{
    if (auto* table = qobject_cast<DiscoveryTableModel*>(m_pSourceModel))
        table->setHeaderFont(font);
}

QModelIndex DiscoveryTableView::convertIndex(const QModelIndex& index) const
{
    const QModelIndex source = m_pProxy ? m_pProxy->mapToSource(index) : index;
    APP_DEBUG(kDiscoveryTableViewUnit, QStringLiteral("source index: ") + indexText(source)
                                           + QStringLiteral(", original index: ") + indexText(index));
    return source;
}

void DiscoveryTableView::onActionTriggered(QModelIndex index)
{
    emit sg_actionTriggered(convertIndex(index));
}

void DiscoveryTableView::onCellClicked(QModelIndex index)
{
    emit sg_cellClicked(convertIndex(index));
}

bool DiscoveryTableView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid())
        QToolTip::showText(help->globalPos(), index.data(Qt::ToolTipRole).toString(), viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

#include "moc_DiscoveryTableView.cpp"
