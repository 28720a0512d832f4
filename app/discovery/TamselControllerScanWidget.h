// TamselControllerScanWidget: the list of the docking stations found on the serial ports and ready, one row per
// station with a button that adds a station unknown to the results database or updates a known one. Toggling a
// row hands the station's record to the transfer manager at once, or takes it back; a known station's record carries
// its controller's last stored numbers, read at once or tried again from the event loop while another program holds
// the results file (HeldEditRetry), and is handed on once they were read (a station whose numbers were not read is
// unselected, and that is told). It also builds the record of a station from its port name for the configuration
// window's port entry. Each station is looked up at once (known or new); while another program holds the results file
// its button shows it not read, disabled, the look-up tried again from the event loop (HeldLookupRetry) and the wait
// told in a note above the list; a look-up that failed otherwise shows its button not read, disabled, and is told.
// GUI thread only.
#pragma once

#include "utils/AppLog.h"

#include "berth/berthInfo.h"
#include "database/StationLookup.h"
#include "transferbase/ControllerInfo.h"
#include "widgets/HeldLookupRetry.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

class berthDiscovery;
class HeldEditRetry;
class QHeaderView;
class QLabel;
class QPushButton;
class QTableWidget;

class TamselControllerScanWidget : public QWidget {
    Q_OBJECT

public:
    explicit TamselControllerScanWidget(QWidget* parent = nullptr);
    ~TamselControllerScanWidget() override;

    void setBerthDiscovery(berthDiscovery* discovery);
    // The tries of the list's reads of the results file; the list's own while none is given.
    void setReadRetry(HeldEditRetry* retry);
    // Empties the list and asks the discovery to scan the ports.
    void startScan();
    // Fills the record of the station on the port from the discovery (unchanged when the port is unknown).
    void getControllersInfo(const QString& port, ControllerInfo& record);
    void changeControllerSelection(const QString& port, bool selected, const int& controllerId);
    // Whether the controller of a tool serial number is stored (found, with its results-database id, else -1): true
    // when the results file was read, false when the look-up failed (found then false).
    bool findControllerId(const QString& serial, bool& found, int& controllerId);
    void setColumnWidths(QHeaderView* header);
    // The number of rows whose button can be used.
    int getAvailableCount() const;
    QTableWidget* table() const { return m_pTable; }
    // Says that the stations' look-ups wait for the results file (hidden otherwise).
    QLabel* lookupHeldLabel() const { return m_pLookupHeld; }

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
    // Looks the station of the button up, and shows what it is on the button and its row.
    void showAction(QPushButton* button, const berthInfo& info);
    // One try of that: false, the button shown as not read, when refused for another program's lock.
    bool lookUp(QPushButton* button, const berthInfo& info);
    HeldEditRetry* readRetry();
    // Takes the selection of the station on the port back, its button unchecked, nothing handed on or taken back.
    void deselect(const QString& port);
    // Unselects the selected stations whose record is not handed on (their read was given up).
    void deselectUnhanded();

    QTableWidget* m_pTable;
    berthDiscovery* m_pBerthDiscovery = nullptr;
    StationLookup m_existence;
    HeldLookupRetry m_lookups;
    QLabel* m_pLookupHeld;
    QSet<QString> m_selectedPorts;
    std::unique_ptr<HeldEditRetry> m_pOwnReadRetry;
    QPointer<HeldEditRetry> m_pReadRetry;
};
