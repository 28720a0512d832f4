// TransferManagerBerth: the transfer manager of battery tools on docking stations: a TransferBerth with the tools'
// result retriever in the slot of tightening results, wired to the progress dialog, to the application object's
// update and low-battery questions, and to the docking-station discovery handed over by the meta manager.
// GUI thread only (see AnalyzerTransferManager).
#pragma once

#include "utils/AppLog.h"

#include "transfer/AnalyzerTransferManager.h"
#include "transferbase/ControllerInfo.h"

class TransferBerth;

class TransferManagerBerth : public AnalyzerTransferManager {
    Q_OBJECT

public:
    explicit TransferManagerBerth(QObject* parent = nullptr);
    ~TransferManagerBerth() override;

    bool isReady() override;

    bool addController(const ControllerInfo& controller);
    bool removeController(const ControllerInfo& controller);
    bool containsController(const ControllerInfo& controller);
    int controllerCount();
    // The berthDiscovery whose stations the tools sit on.
    void setBerthDiscovery(QObject* discovery);

public slots:
    void clearControllerList();

signals:
    // A docking station has answered the connection.
    void sg_connectionAck();

protected:
    void createRetrievers() override;
    void connectRetrievers() override;

private:
    TransferBerth* berthTransfer() const;
};
