// DiscoveryTableModelAnalyzer: the discovery table of the configuration window. Each found controller is looked
// up in the results database (by serial number and the MAC address of its network-type-0 interface) and listed
// as new ("DCT_MOT_ADD") or known ("DCT_MOT_UPDATE", with its id); the user's selection is a dark-red action
// cell. The shared-address marks of the base table are not shown here. The look-up runs at once in addDevice; while
// another program holds the file the row is listed as not read, unselectable, and looked up again from the event
// loop (lookups()).
// GUI thread only.
#pragma once

#include "discovery/DiscoveryTableModel.h"

#include "widgets/HeldLookupRetry.h"

#include <QColor>

class DiscoveryDeviceAnalyzer;

class DiscoveryTableModelAnalyzer : public DiscoveryTableModel {
    Q_OBJECT

public:
    explicit DiscoveryTableModelAnalyzer(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int getSelectedCount() const;
    void setAllSelected(bool bSelected);
    // The selected records in row order (owned by the model).
    QList<DiscoveryDevice*> getSelectedDevices() const;
    void setSelected(const QModelIndex& index, bool bSelected);
    void toggleSelected(const QModelIndex& index);
    // The record of a row, null outside the rows.
    DiscoveryDeviceAnalyzer* record(int row) const;
    // The look-ups that wait for the file (forgotten when the rows go).
    HeldLookupRetry* lookups() { return &m_lookups; }

public slots:
    // Looks the controller up, lists it and deletes the incoming record.
    void addDevice(DiscoveryDevice* pDevice) override;

private:
    // Looks the device up at once and shows its row: false, the row shown as not read, when refused for another
    // program's lock; a look-up that failed otherwise leaves the row not read and is told.
    bool lookUp(DiscoveryDeviceAnalyzer* device);

    QColor m_selectionColor;
    HeldLookupRetry m_lookups;
};
