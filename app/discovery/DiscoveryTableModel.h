// DiscoveryTableModel: the controllers found by a scan, one row per DiscoveryDevice in arrival order (owned),
// five columns: name, IP address of the active interface, product, software version and an action column. A
// device that shows the same address as another listed one is marked (yellow row, warning icon) and the first
// such mark since the last reset is announced by sg_deviceWithSameIp(true).
// GUI thread only.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>

class DiscoveryDevice;

class DiscoveryTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { COL_NAME = 0, COL_IP_ADDRESS = 1, COL_TYPE = 2, COL_VERSION = 3, COL_ACTION = 4, COL_COUNT = 5 };

    explicit DiscoveryTableModel(QObject* parent = nullptr);
    ~DiscoveryTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Deletes every device (inside a model reset) and clears the same-address notice.
    void clear();
    void setAction(const QIcon& icon, const QString& text, const QString& toolTip);
    // The device of a row, null outside the rows.
    DiscoveryDevice* getDevice(int row) const;
    void setHeaderFont(const QFont& font) { m_headerFont = font; }

signals:
    void sg_deviceWithSameIp(bool bDuplicatedIp);

public slots:
    // Appends the device as the last row and takes it over; marks devices sharing an address.
    virtual void addDevice(DiscoveryDevice* pDevice);

protected:
    // Whether the index names a cell of a listed device.
    bool isListedCell(const QModelIndex& index) const;

    QList<DiscoveryDevice*> m_devices;

private:
    void markSameAddresses();

    bool m_bSameIpNotified = false;
    QIcon m_actionIcon;
    QString m_actionText;
    QString m_actionToolTip;
    QFont m_headerFont;
};
