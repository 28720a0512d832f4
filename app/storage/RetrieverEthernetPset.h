// RetrieverEthernetPset: reads, for one tightening unit of an Ethernet controller, the PSets that the tightening
// results just read refer to (collected by the tightening-result retriever), one request at a time in ascending
// order of their GUID text, and hands each PSet's markup to the storage thread; a PSet the controller cannot
// give is counted as missing.
// Loop thread only: lives on its manager's worker thread, where its slots run.
#pragma once

#include "utils/AppLog.h"

#include "storage/ItemRetriever.h"

#include <QStringList>

class PSetReadingReplyData;

class RetrieverEthernetPset : public ItemRetriever {
    Q_OBJECT

public:
    // The request kind that reads one PSet.
    static constexpr int REQUEST_PSET = 16;

    RetrieverEthernetPset(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                          QObject* parent = nullptr);
    ~RetrieverEthernetPset() override;

    void start() override;
    // Also takes the PSets to read from the parameters; without parameters the keys stay as they were.
    void init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
              const ControllerRetrieveParameterData* parameters) override;

public slots:
    void ethernetAnswer(PSetReadingReplyData* pData);
    void ethernetError(int iClientId, int iErrorId, int iFrameId);

private:
    void requestFirstKey();
    // The first key is done: progress, then the next request or the end of the step.
    void next();

    const ControllerRetrieveParameterData* m_pParameterData = nullptr;
    QStringList m_keys;
};
