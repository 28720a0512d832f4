// NetworkControllerScanWidget: the list of the controllers found on the local network, the upper list of the
// configuration window's scan page. It owns the LAN discovery and shows what it finds in a DiscoveryTableView
// over the analyzer's discovery table, reports the scan's progress and end and the number of selected
// controllers, and turns every selected controller into a ControllerInfo record when the window starts the
// transfer. Without a signing key in the settings no scan starts and the list says why. While another program holds
// the results file the found controllers' look-ups wait, and a note above the list says so.
// GUI thread only.
#pragma once

#include <QModelIndex>
#include <QWidget>

class DiscoveryManager;
class DiscoveryTableModelAnalyzer;
class DiscoveryTableView;
class QHeaderView;
class QLabel;

class NetworkControllerScanWidget : public QWidget {
    Q_OBJECT

public:
    // The serial-number text of the requests.
    static const char* const kRequestSerialNumber;
    static const char* const kProduct;

    explicit NetworkControllerScanWidget(QWidget* parent = nullptr);
    ~NetworkControllerScanWidget() override;

    // Empties the list and starts a scan (with the signing key read again from the settings).
    void startScan();
    int getResultCount() const;
    QHeaderView* horizontalHeader() const;
    // One ControllerInfo per selected controller into the meta transfer manager, a controller known to the results
    // database with its last stored numbers, read at once (Datas::writeAtOnce). False, nothing handed on, when a
    // read was refused for another connection's lock. A known controller whose numbers could not be read otherwise is
    // not handed on (it would be read from its first result again): its name goes into unread.
    bool addSelectedControllers(QStringList* unread = nullptr);
    void clearResults();

    DiscoveryManager* discoveryManager() const { return m_pDiscoveryManager; }
    DiscoveryTableModelAnalyzer* model() const { return m_pModel; }
    DiscoveryTableView* view() const { return m_pView; }
    // Says why no scan starts (hidden while a key is set).
    QLabel* keyMissingLabel() const { return m_pKeyMissing; }
    // Says that the last scan sent no request, and why (hidden while requests leave).
    QLabel* notSentLabel() const { return m_pNotSent; }
    // Says that the found controllers' look-ups wait for the results file (hidden otherwise).
    QLabel* lookupHeldLabel() const { return m_pLookupHeld; }

signals:
    void sg_updateProgress(int iValue);
    void sg_scanTerminated();
    void sg_ControllerSelectedCountChange(int iCount);

public slots:
    void onStopScan();
    void selectAll();
    void unSelectAll();
    void onControllersSelected(QModelIndex index);
    void onRequestNotSent(QString sReason);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Makes the discovery manager from the settings.
    void initDiscovery();
    void retranslate();

    DiscoveryTableView* m_pView;
    DiscoveryTableModelAnalyzer* m_pModel;
    QLabel* m_pKeyMissing;
    QLabel* m_pNotSent;
    QLabel* m_pLookupHeld;
    DiscoveryManager* m_pDiscoveryManager = nullptr;
    QString m_sKeyError;
    QString m_sNotSentReason;
};
