// Fixture of the Ethernet retriever tests: a results database in a temporary data folder, the settings loaded
// beside it, the queues and the context of one transfer, a fake controller serving the retriever's requests, and
// the storage thread run on what the retriever pushed.
#pragma once

#include "utils/AppLog.h"

#include "FakeEthernetController.h"

#include "settings/Settings.h"
#include "storage/StorageStack.h"
#include "storage/StorageThread.h"
#include "transferbase/ControllerRetrieveParameterData.h"
#include "transferbase/RetrieveConfiguration.h"
#include "transferbase/TransferContext.h"

#include <QCoreApplication>

namespace storagetest {

class EthernetRetrieverFixture : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        m_thread.setStorageStack(&m_storage);
        m_thread.setTransferContext(&m_context);
    }
    void TearDown() override
    {
        m_thread.wait();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }

    // Runs the storage thread on everything pushed so far, to its end.
    void storeQueued()
    {
        m_context.setTransferFinished(false);
        m_context.setRetrievedFinished(false);
        m_context.setTransferFinished(true);
        m_thread.start();
        ASSERT_TRUE(m_thread.wait(30000));
        QCoreApplication::processEvents();
    }

    // Takes every object off the storage queue.
    QList<StorageObject> drained()
    {
        QList<StorageObject> objects;
        while (!m_storage.isEmpty())
            objects << m_storage.pop();
        return objects;
    }

    static QList<StorageObject> ofKind(const QList<StorageObject>& objects, int kind)
    {
        QList<StorageObject> list;
        for (const StorageObject& o : objects) {
            if (o.eType == kind)
                list << o;
        }
        return list;
    }

    static int countOf(const StorageObject& object)
    {
        const QByteArray& b = object.baData;
        return b.size() == 4 ? static_cast<int>(static_cast<quint8>(b[0]) | (static_cast<quint8>(b[1]) << 8)
                                                | (static_cast<quint8>(b[2]) << 16) | (static_cast<quint8>(b[3]) << 24))
                             : -1;
    }

    int rows(const QString& statement) { return scalar(statement).toInt(); }

    CommunicationStack m_communication;
    TransferContext m_context;
    StorageStack m_storage;
    StorageThread m_thread;
    FakeEthernetController m_controller;
    ControllerRetrieveParameterData m_parameters;
    RetrieveConfiguration m_configuration;
};

} // namespace storagetest
