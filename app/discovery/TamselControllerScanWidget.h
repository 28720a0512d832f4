// TamselControllerScanWidget: the list of the docking stations found on the serial ports and ready, one row per
// station with a button that adds a station unknown to the results database or updates a known one. Toggling a
// row hands the station's record to the transfer manager at once, or takes it back. It also builds the record of
// a station from its port name for the configuration window's port entry.
// GUI thread only.
#pragma once

#include "utils/AppLog.h"

#include "berth/berthInfo.h"
#include "database/StationLookup.h"
#include "transferbase/ControllerInfo.h"

#include <QSet>
#include <QString>
#include <QWidget>

class berthDiscovery;
class QHeaderView;
class QTableWidget;

class TamselControllerScanWidget : public QWidget {
    Q_OBJECT

public:
    explicit TamselControllerScanWidget(QWidget* parent = nullptr);
    ~TamselControllerScanWidget() override;

    void setBerthDiscovery(berthDiscovery* discovery);
    // Empties the list and asks the discovery to scan the ports.
    void startScan();
    // Fills the record of the station on the port from the discovery (unchanged when the port is unknown).
    void getControllersInfo(const QString& port, ControllerInfo& record);
    void changeControllerSelection(const QString& port, bool selected, const int& controllerId);
    // The results-database id of the controller of a tool serial number (-1 and false when not stored).
    bool findControllerId(const QString& serial, int& controllerId);
    void setColumnWidths(QHeaderView* header);
    // The number of rows whose button can be used.
    int getAvailableCount() const;
    QTableWidget* table() const { return m_pTable; }

signals:
    void sg_scanTerminated();
    void sg_ControllerSelectedCountChange(int iCount);

public slots:
    void selectAll();
    void unSelectAll();
    void onAddBerth(const berthInfo& p_berthInfo);
    void onControllersSelected(int row);
    void onBerthStatusChanged(const berthInfo& p_berthInfo);

private:
    void addActionButton(const berthInfo& info);
    void showAction(class QPushButton* button, const berthInfo& info, int row);

    QTableWidget* m_pTable;
    berthDiscovery* m_pBerthDiscovery = nullptr;
    StationLookup m_existence;
    QSet<QString> m_selectedPorts;
};
