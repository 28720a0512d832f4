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
    bool known = false;
    int id = -1;
    // Without a results database the controller is listed as new.
    const QMap<int, DiscoveryNetworkInterface> interfaces = pDevice->mapNetworkInterfaces;
    known = KnownControllerLookup::find(pDevice->sSerialNumber, interfaces.value(0).sMacAddress, id);
    auto* row = new DiscoveryDeviceAnalyzer(*pDevice, known, id);
    delete pDevice;
    DiscoveryTableModel::addDevice(row);
}

QVariant DiscoveryTableModelAnalyzer::data(const QModelIndex& index, int role) const
{
    if (!isListedCell(index))
        return DiscoveryTableModel::data(index, role);
    const DiscoveryDeviceAnalyzer* device = record(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == COL_ACTION)
            return device->bIsInDataBase ? tr("DCT_MOT_UPDATE") : tr("DCT_MOT_ADD");
        return DiscoveryTableModel::data(index, role);
    case Qt::DecorationRole:
        if (column == COL_IP_ADDRESS)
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
