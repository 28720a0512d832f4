#include "discovery/DiscoveryTableModelAnalyzer.h"

#include "database/KnownControllerLookup.h"
#include "discovery/DiscoveryDeviceAnalyzer.h"

#include <QBrush>
#include <QIcon>
#include <QVariant>

#include <memory>

DiscoveryTableModelAnalyzer::DiscoveryTableModelAnalyzer(QObject* parent)
    : DiscoveryTableModel(parent), m_selectionColor(150, 0, 0, 255)
{
    connect(this, &QAbstractItemModel::modelAboutToBeReset, &m_lookups, &HeldLookupRetry::forget);
}

DiscoveryDeviceAnalyzer* DiscoveryTableModelAnalyzer::record(int row) const
{
    if (row < 0 || row >= m_devices.size())
        return nullptr;
    return static_cast<DiscoveryDeviceAnalyzer*>(m_devices.at(row));
}

void DiscoveryTableModelAnalyzer::addDevice(DiscoveryDevice* pDevice)
{
    if (!pDevice)
        return;
    auto* row = new DiscoveryDeviceAnalyzer(*pDevice, false, -1);
    delete pDevice;
    m_lookups.run(QString::number(reinterpret_cast<quintptr>(row)), [this, row] { return lookUp(row); });
    DiscoveryTableModel::addDevice(row);
}

bool DiscoveryTableModelAnalyzer::lookUp(DiscoveryDeviceAnalyzer* device)
{
    int id = -1;
    bool known = false;
    // Without a results database the controller is listed as new; on a failed look-up it is not read.
    const HeldLookupRetry::Read read = m_lookups.readAtOnce([&] {
        return KnownControllerLookup::find(device->sSerialNumber, device->mapNetworkInterfaces.value(0).sMacAddress,
                                           known, id);
    });
    device->bUnread = read != HeldLookupRetry::Read::DONE;
    device->bIsInDataBase = known;
    device->iCtrlUniqueIdentifier = known ? id : -1;
    const int row = m_devices.indexOf(device);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, COL_COUNT - 1));
    return read != HeldLookupRetry::Read::HELD;
}

QVariant DiscoveryTableModelAnalyzer::data(const QModelIndex& index, int role) const
{
    if (!isListedCell(index))
        return DiscoveryTableModel::data(index, role);
    const DiscoveryDeviceAnalyzer* device = record(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == COL_ACTION && device->bUnread)
            return HeldLookupRetry::unreadText();
        if (column == COL_ACTION)
            return device->bIsInDataBase ? tr("DCT_MOT_UPDATE") : tr("DCT_MOT_ADD");
        return DiscoveryTableModel::data(index, role);
    case Qt::DecorationRole:
        if (column == COL_IP_ADDRESS)
            return QVariant();
        if (column == COL_ACTION && device->bUnread)
            return QVariant();
        if (column == COL_ACTION)
            return QIcon(device->bIsInDataBase ? QStringLiteral(":/img/icones/update.png")
                                               : QStringLiteral(":/img/icones/add.png"));
        return DiscoveryTableModel::data(index, role);
    case Qt::BackgroundRole:
        if (column == COL_ACTION && device->isSelected())
            return QBrush(m_selectionColor);
        return QVariant();
    case Qt::ForegroundRole:
        if (column == COL_NAME && !device->bValid)
            return QBrush(Qt::red);
        return QVariant();
    default:
        return DiscoveryTableModel::data(index, role);
    }
}

int DiscoveryTableModelAnalyzer::getSelectedCount() const
{
    int count = 0;
    for (int row = 0; row < m_devices.size(); ++row)
        count += record(row)->isSelected() ? 1 : 0;
    return count;
}

void DiscoveryTableModelAnalyzer::setAllSelected(bool bSelected)
{
    for (int row = 0; row < m_devices.size(); ++row)
        record(row)->setSelected(bSelected);
    if (!m_devices.isEmpty())
        emit dataChanged(index(0, COL_ACTION), index(m_devices.size() - 1, COL_ACTION));
}

QList<DiscoveryDevice*> DiscoveryTableModelAnalyzer::getSelectedDevices() const
{
    QList<DiscoveryDevice*> selected;
    for (int row = 0; row < m_devices.size(); ++row) {
        if (record(row)->isSelected())
            selected.append(m_devices.at(row));
    }
    return selected;
}

void DiscoveryTableModelAnalyzer::setSelected(const QModelIndex& index, bool bSelected)
{
    if (!isListedCell(index))
        return;
    record(index.row())->setSelected(bSelected);
    emit dataChanged(index, index);
}

void DiscoveryTableModelAnalyzer::toggleSelected(const QModelIndex& index)
{
    if (!isListedCell(index))
        return;
    record(index.row())->toggleSelected();
    emit dataChanged(index, index);
}

#include "moc_DiscoveryTableModelAnalyzer.cpp"
