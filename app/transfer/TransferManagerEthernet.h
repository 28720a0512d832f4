// TransferManagerEthernet: the manager of the transfers from controllers over the network. Its transfer is a
// TransferEthernet; its retrievers read the tightening results, the PSets those results use and the curves of
// each tightening unit (no assembly-process results are read over the network). The controller list is filled
// while the manager is idle, from the configuration window and the controllers tree.
// GUI thread only (see AnalyzerTransferManager).
#pragma once

#include "utils/AppLog.h"

#include "transfer/AnalyzerTransferManager.h"
#include "transferbase/ControllerInfo.h"

class TransferEthernet;

class TransferManagerEthernet : public AnalyzerTransferManager {
    Q_OBJECT

public:
    explicit TransferManagerEthernet(QObject* parent = nullptr);
    ~TransferManagerEthernet() override;

    bool isReady() override;

    bool addController(const ControllerInfo& controller);
    bool removeController(const ControllerInfo& controller);
    bool containsController(const ControllerInfo& controller);
    int controllerCount();
    TransferEthernet* ethernetTransfer() const;

public slots:
    void clearControllerList();

signals:
    // A controller has accepted the session.
    void sg_connectionAck();

protected:
    void createRetrievers() override;
    void connectRetrievers() override;
};
