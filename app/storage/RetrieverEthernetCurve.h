// RetrieverEthernetCurve: reads the curves of one tightening unit of an Ethernet controller, the last retriever
// of a unit. It visits the tools (spindles) whose curves the tightening-result retriever collected, asks the
// controller for each tool's list of curve GUIDs, keeps those collected (and, in update mode, not yet stored),
// reads them one by one and pushes each curve in its binary form; a curve the controller does not have is pushed
// as missing. A curve's conversion to its binary form waits until the request for the next one is written, so
// that it is done while the controller prepares that answer (finishDeferredWork; every answer and error does it
// first, so the curves are queued in their order all the same).
// Loop thread only: lives on its manager's worker thread, where its slots run.
#pragma once

#include "utils/AppLog.h"

#include "storage/ItemRetriever.h"

#include "framework/OMList.h"
#include "framework/OMString.h"

#include <QList>
#include <QVector>
#include <QPair>
#include <QString>

class CurveListsReadingReplyData;
class CurveReadingReplyData;
class QSqlQuery;

class RetrieverEthernetCurve : public ItemRetriever {
    Q_OBJECT

public:
    // The request kinds this retriever posts.
    static constexpr int REQUEST_CURVE_LIST = 20;
    static constexpr int REQUEST_CURVE = 21;

    RetrieverEthernetCurve(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                           QObject* parent = nullptr);
    ~RetrieverEthernetCurve() override;

    void start() override;
    // Also takes the tools whose curves were collected, in ascending order.
    void init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
              const ControllerRetrieveParameterData* parameters) override;
    // Converts and pushes the curve received last, if it still waits.
    void finishDeferredWork() override;

public slots:
    void ethernetAnswer(CurveReadingReplyData* pData);
    void ethernetAnswer(CurveListsReadingReplyData* pData);
    void ethernetError(int iClientId, int iErrorId, int iFrameId);

private:
    // Keeps the GUIDs of the list that were collected for the tool being asked and are to be read.
    void fillCurves(const OMList<OMString>& guids);
    // Which curves of the batch (GUID texts) the database holds, looked for by one statement that waits while the
    // file is held; none when the statement fails after all (logged).
    QVector<bool> storedCurves(const QStringList& batch);
    // One curve is done: progress, then the next curve, the next tool or the end of the step.
    void nextCurve();
    // The tool's remaining curves are left: the next tool or the end of the step.
    void nextTool();
    void requestCurve();

    // The markup of the curve received last, not converted yet.
    RhpString m_pendingCurve;
    bool m_bCurvePending = false;
    int m_iCurveIndex = 0;
    QList<QPair<int, QString>> m_curves;
    const ControllerRetrieveParameterData* m_pParameterData = nullptr;
    QList<int> m_tools;
    // The look-up of a full batch of curves, prepared once.
    QSqlQuery* m_pExistQuery = nullptr;
};
