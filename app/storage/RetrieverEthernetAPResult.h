// RetrieverEthernetAPResult: reads the assembly-process results of one tightening unit of an Ethernet controller:
// the range of ids the unit holds, narrowed in update mode to those after the newest stored, read in packages of
// consecutive ids; each result not yet stored is pushed onto the storage queue in its binary form.
// Loop thread only: lives on its manager's worker thread, where its slots run.
#pragma once

#include "utils/AppLog.h"

#include "storage/IdPackages.h"
#include "storage/ItemRetriever.h"

#include <QStringList>

class APResultInfoReadingReplyData;
class APResultListByIDReadingReplyData;
class AssemblyProcess;
class QSqlQuery;

class RetrieverEthernetAPResult : public ItemRetriever {
    Q_OBJECT

public:
    // The request kinds this retriever posts.
    static constexpr int REQUEST_AP_RESULT_INFO = 18;
    static constexpr int REQUEST_AP_RESULTS_BY_ID = 19;

    RetrieverEthernetAPResult(CommunicationStack* communicationStack, TransferContext* context,
                              StorageStack* storageStack, QObject* parent = nullptr);
    ~RetrieverEthernetAPResult() override;

    void start() override;
    void init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
              const ControllerRetrieveParameterData* parameters) override;

    int getPackageSize() const { return m_packages.packageSize(); }
    int getNumberToRead() const { return m_iNumberToRead; }
    int getHandledCount() const { return m_iHandledCount; }

    // The markup texts of the assembly processes of a package answer, each as a whole text to load.
    static QStringList splitAnswer(const OMString& text);

public slots:
    void ethernetAnswer(APResultInfoReadingReplyData* pData);
    void ethernetAnswer(APResultListByIDReadingReplyData* pData);
    void ethernetError(int iClientId, int iErrorId, int iFrameId);

private:
    void processMarkup(const QStringList& parts);
    void processUpdateMarkup(const QStringList& parts);
    // Loads, checks (in update mode) and pushes the processes of a package.
    void processParts(const QStringList& parts, bool checkStored);
    // Whether the process is stored, waiting for a results file that another program holds (execWaitingForTheFile);
    // false (logged) when the look-up failed.
    bool isStored(AssemblyProcess& process, bool& stored);
    void requestPackage(const IdPackages::Range& range);
    // Ends the unit without asking any package: progress 100 and the retrieve-finished notice.
    void finishWithoutPackage();

    // Ids are unsigned 32-bit, as the controller numbers its assembly-process results.
    quint32 m_uiFirstId = 0;
    quint32 m_uiLastId = 0;
    int m_iNumberToRead = 0;
    int m_iHandledCount = 0;
    QSqlQuery* m_pExistQuery = nullptr;
    IdPackages m_packages;
};
