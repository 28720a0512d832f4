#include "discovery/DiscoveryTableModel.h"

#include "discovery/DiscoveryDevice.h"

#include <QBrush>
#include <QColor>
#include <QSet>
#include <QSize>

DiscoveryTableModel::DiscoveryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

DiscoveryTableModel::~DiscoveryTableModel()
{
    qDeleteAll(m_devices);
}

int DiscoveryTableModel::rowCount(const QModelIndex&) const
{
    return m_devices.size();
}

int DiscoveryTableModel::columnCount(const QModelIndex&) const
{
    return COL_COUNT;
}

bool DiscoveryTableModel::isListedCell(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < m_devices.size() && index.column() >= 0
           && index.column() < COL_COUNT;
}

QVariant DiscoveryTableModel::data(const QModelIndex& index, int role) const
{
    if (!isListedCell(index))
        return QVariant();
    const DiscoveryDevice* device = m_devices.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case COL_NAME:
            return device->bValid ? device->sName : tr("DCT_MOT_XML_NOT_WELL_FORMATTED");
        case COL_IP_ADDRESS: {
            const auto it = device->mapNetworkInterfaces.constFind(device->iActiveNetworkType);
            if (it == device->mapNetworkInterfaces.constEnd())
                return QString();
            return it->iNetworkType == 6 ? tr("DCT_MOT_SERVICE_PORT") : it->sIpAddress;
        }
        case COL_TYPE:
            return device->sProduct;
        case COL_VERSION:
            return device->sVersion;
        case COL_ACTION:
            return m_actionText;
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (column == COL_NAME)
            return device->bValid ? device->icon : QIcon(QStringLiteral(":/img/icones/erroricon.png"));
        if (column == COL_IP_ADDRESS && !device->bUniqueIp)
            return QIcon(QStringLiteral(":/img/icones/warning_yellow.png"));
        if (column == COL_ACTION)
            return m_actionIcon;
        return QVariant();
    case Qt::ToolTipRole:
        if (column == COL_ACTION && !m_actionToolTip.isEmpty())
            return m_actionToolTip;
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == COL_VERSION)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (!device->bUniqueIp)
            return QBrush(Qt::yellow);
        return QVariant();
    case Qt::ForegroundRole:
        if ((column == COL_NAME && !device->bValid) || (column == COL_ACTION && !device->bUniqueIp))
            return QBrush(Qt::red);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant DiscoveryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= COL_COUNT)
        return QVariant();
    static const char* const kHeaders[COL_COUNT] = {"DCT_MOT_PRODUCT_NAME", "DCT_MOT_IP_ADDRESS", "DCT_MOT_TYPE",
                                                    "DCT_MOT_SOFTWARE_VERSION", "DCT_MOT_ACTION"};
    static const int kWidths[COL_COUNT] = {0, 150, 100, 200, 100};
    switch (role) {
    case Qt::DisplayRole:
        return tr(kHeaders[section]);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter);
    case Qt::SizeHintRole:
        if (kWidths[section] == 0)
            return QVariant();
        return QSize(kWidths[section], 30);
    case Qt::FontRole:
        return m_headerFont;
    default:
        return QVariant();
    }
}

Qt::ItemFlags DiscoveryTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (isListedCell(index) && index.column() == COL_ACTION) {
        const DiscoveryDevice* device = m_devices.at(index.row());
        if (!device->bValid || !device->isSupported())
            result &= ~Qt::ItemIsEnabled;
    }
    return result;
}

void DiscoveryTableModel::addDevice(DiscoveryDevice* pDevice)
{
    if (!pDevice)
        return;
    const int row = m_devices.size();
    beginInsertRows(QModelIndex(), row, row);
    m_devices.append(pDevice);
    endInsertRows();
    markSameAddresses();
}

void DiscoveryTableModel::markSameAddresses()
{
    QSet<QString> seen;
    QSet<QString> repeated;
    for (const DiscoveryDevice* device : qAsConst(m_devices)) {
        const QString address = device->activeAddress();
        if (seen.contains(address))
            repeated.insert(address);
        seen.insert(address);
    }
    for (int row = 0; row < m_devices.size(); ++row) {
        DiscoveryDevice* device = m_devices.at(row);
        if (!repeated.contains(device->activeAddress()) || !device->bUniqueIp)
            continue;
        device->bUniqueIp = false;
        emit dataChanged(index(row, 0), index(row, COL_COUNT - 1));
        if (!m_bSameIpNotified) {
            m_bSameIpNotified = true;
            emit sg_deviceWithSameIp(true);
        }
    }
}

void DiscoveryTableModel::clear()
{
    beginResetModel();
    qDeleteAll(m_devices);
    m_devices.clear();
    m_bSameIpNotified = false;
    endResetModel();
}

void DiscoveryTableModel::setAction(const QIcon& icon, const QString& text, const QString& toolTip)
{
    m_actionIcon = icon;
    m_actionText = text;
    m_actionToolTip = toolTip;
}

DiscoveryDevice* DiscoveryTableModel::getDevice(int row) const
{
    if (row < 0 || row >= m_devices.size())
        return nullptr;
    return m_devices.at(row);
}

#include "moc_DiscoveryTableModel.cpp"
