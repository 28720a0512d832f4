// A transfer over a scripted source and retrievers that only report what they were asked to do, for the tests
// of the walk. Every step is written to one shared log: "C:<address>" when a controller is connected, "U:<unit>"
// when a tightening unit is stored, "<action>:<unit>" when a retriever starts, "R:<kind>" when the source writes
// a retriever's own request and "A:<kind>" when its answer comes (from the event loop, with the curve step's
// finished notice), "D:<action>:<unit>" when a retriever finishes the work it put off.
// Loop thread only.
#pragma once

#include "database/Datas.h"
#include "storage/ItemRetriever.h"
#include "transferbase/RequestObject.h"
#include "transfer/Transfer.h"
#include "transferbase/TransferContext.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTimer>

#include <functional>

class FakeRetriever : public ItemRetriever {
    Q_OBJECT

public:
    FakeRetriever(ETransferAction action, QStringList& log, CommunicationStack* communication, TransferContext* context,
                  StorageStack* storage)
        : ItemRetriever(communication, context, storage), m_action(action), m_log(log)
    {
    }

    // Error notices to post, per unit, instead of (or before) the finished notice.
    QMap<int, QList<int>> errors;
    // Units after whose errors no finished notice follows.
    QList<int> silentUnits;
    // Run when the retriever starts, before it answers.
    std::function<void()> onStart;
    // Requests of its own that it posts when it starts, before its notices.
    QList<int> requests;
    // Whether it puts work off when it starts; finishing it pushes a storage object of kind kDeferredStorage.
    bool defers = false;
    // The last stored numbers of its controller's units that it was started with, per unit.
    QMap<int, unsigned int> lastResultsAtStart;
    static constexpr int kDeferredStorage = 77;

    void init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
              const ControllerRetrieveParameterData* parameters) override
    {
        ItemRetriever::init(iControllerId, iTU, configuration, parameters);
        m_lastController = iControllerId;
    }
    void start() override
    {
        m_log << QStringLiteral("%1:%2").arg(m_action).arg(m_storageObject.iTuId);
        if (m_pConfiguration)
            lastResultsAtStart = m_pConfiguration->lastResults;
        if (onStart)
            onStart();
        m_bPending = defers;
        const int unit = m_storageObject.iTuId;
        for (int kind : requests)
            pushRequest(kind, unit);
        for (int type : errors.value(unit))
            pushError(type);
        if (!silentUnits.contains(unit))
            pushRetrieveFinished(m_action);
    }
    void finishDeferredWork() override
    {
        if (!m_bPending)
            return;
        m_bPending = false;
        m_log << QStringLiteral("D:%1:%2").arg(m_action).arg(m_storageObject.iTuId);
        pushStorage(kDeferredStorage, QByteArray());
    }
    int lastController() const { return m_lastController; }
    int source() const { return m_storageObject.eSource; }

private:
    ETransferAction m_action;
    QStringList& m_log;
    int m_lastController = -2;
    bool m_bPending = false;
};

class FakeTransfer : public Transfer {
    Q_OBJECT

public:
    FakeTransfer(QStringList& log, CommunicationStack* communication, TransferContext* context, StorageStack* storage,
                 ItemRetriever** retrievers)
        : Transfer(communication, context, storage, retrievers), m_log(log)
    {
        connectSourceSignals();
    }

    // Error notices posted instead of connecting, per controller address.
    QMap<QString, int> connectionErrors;
    // With a database: find, store or update each controller and store its units (the real records).
    bool useRecords = false;

    void processRequest(RequestObject* request) override
    {
        if (request->getKind() == REQUEST_NEXT_CONTROLLER) {
            if (m_controllerToRetrieve.isEmpty()) {
                transferFinished();
                return;
            }
            const ControllerInfo& controller = m_controllerToRetrieve.first();
            m_log << QStringLiteral("C:") + controller.m_address;
            m_storageObject.iId = -1;
            if (connectionErrors.contains(controller.m_address)) {
                pushError(connectionErrors.value(controller.m_address));
                return;
            }
            if (useRecords && !identify())
                return;
            if (!useRecords)
                m_storageObject.iId = 100 + m_controllerToRetrieve.size();
            pushRequest(REQUEST_TIGHTENING_UNIT, controller.m_tighteningUnits.first().first);
        } else if (request->getKind() == REQUEST_TIGHTENING_UNIT) {
            m_log << QStringLiteral("U:%1").arg(request->getValue());
            if (useRecords)
                storeCurrentTighteningUnit();
            else
                pushRetrieveFinished(TRANSFER_ACTION_TU_DONE);
        } else {
            const int kind = request->getKind();
            m_log << QStringLiteral("R:%1").arg(kind);
            QTimer::singleShot(0, this, [this, kind] {
                m_log << QStringLiteral("A:%1").arg(kind);
                pushRetrieveFinished(TRANSFER_ACTION_CURVES);
            });
        }
    }

    // The query object of a run, for calling the record operations without a walk.
    void openQuery() { m_query = Datas::getInstance()->createQuery(true); }

    using Transfer::askControllerUpdate;
    using Transfer::m_storageObject;
    using Transfer::pushStorage;
    using Transfer::runStatement;

protected:
    void connectSourceSignals() override {}

private:
    // As a source does when the controller has answered: find its row, then store it or, after the user's yes,
    // update it; a no skips the controller.
    bool identify()
    {
        bool found = false;
        QString path;
        QString storedAddress;
        if (!doesCurrentControllerAlreadyExist(found, path, storedAddress))
            return false;
        if (!found)
            return storeNewController();
        if (!askControllerUpdate(path)) {
            pushError(ERROR_CONTROLLER);
            return false;
        }
        return updateCurrentController(storedAddress);
    }

    QStringList& m_log;
};
