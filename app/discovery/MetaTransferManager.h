// MetaTransferManager: the process's entry point for transfers from devices. It owns the docking-station manager
// and the Ethernet manager, sorts the chosen controllers into them by connection kind (0 Ethernet, 1 docking
// station) and runs one transfer over both: the docking stations first, then the Ethernet controllers unless the
// user canceled, and emits sg_retrieveFinished once when the whole run is over. While no device has answered, a
// wait dialog stands over the main window.
// GUI thread only.
#pragma once

#include "utils/AppLog.h"

#include "transferbase/ControllerInfo.h"
#include "transfer/TransferManagerBerth.h"

#include <QObject>
#include <QStringList>

#include <memory>

class LoadingWheel;

class MetaTransferManager : public QObject {
    Q_OBJECT

public:
    // The process's instance, created on the first call.
    static MetaTransferManager* getInstance();
    static void deleteInstance();

    explicit MetaTransferManager(QObject* parent = nullptr);
    ~MetaTransferManager() override;

    // Replaces the manager of the Ethernet controllers (before initConnections); the constructor makes the
    // real one.
    void setEthernetManager(AnalyzerTransferManager* ethernetManager);

    void initConnections();
    bool addController(const ControllerInfo& controller);
    bool removeController(const ControllerInfo& controller);
    bool containsController(const ControllerInfo& controller);
    void setControllerLocation(const QStringList& location);
    void setBerthDiscovery(QObject* discovery);

    TransferManagerBerth* berthManager() { return &m_berthManager; }
    AnalyzerTransferManager* ethernetManager() { return m_pEthernetManager.get(); }
    // The wait dialog of the run, null once a device has answered or the run is over.
    LoadingWheel* loadingWheel() const;

public slots:
    void clearEthernetControllerList();
    void clearBerthControllerList();
    void clearAllController();
    virtual void start();
    virtual void onCancel();
    void onBerthRetrieveFinished();
    void onEthernetRetrieveFinished();

signals:
    void sg_retrieveFinished();
    void sg_controllerCount(int iCount);

private:
    // The manager of a connection kind, null for other kinds.
    AnalyzerTransferManager* managerOf(const ControllerInfo& controller);
    static int countOf(AnalyzerTransferManager* manager);
    void endRun();

    TransferManagerBerth m_berthManager;
    std::unique_ptr<AnalyzerTransferManager> m_pEthernetManager;
    int m_iEthernetCount = 0;
    LoadingWheel* m_pWheel = nullptr;
};
