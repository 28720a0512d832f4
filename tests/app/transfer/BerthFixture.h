// Fixture of the docking-station transfer tests: a real results database and settings file in a temporary data
// folder, the transfer with its result retriever over the test's queues, a fake discovery with its tools, and the
// stand-in application answering the update and low-battery questions. A run is doTransfer on the test thread,
// ended by the transfer itself (a guard cancels it once it has told nothing for a minute, so that a hang fails
// instead of blocking).
// GUI thread only.
#pragma once

#include "DatasFixture.h"
#include "FakeBerth.h"
#include "StandInApplication.h"

#include "berth/BerthClient.h"
#include "database/StoredForms.h"
#include "settings/Settings.h"
#include "storage/RetrieverBerthTighteningResult.h"
#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transfer/TransferBerth.h"
#include "transferbase/TransferContext.h"

#include <QSqlQuery>
#include <QTimer>

#include <memory>

namespace berthtest {

// What a run pushed onto the storage queue, in a form the tests compare.
struct Pushed {
    QList<StorageObject> objects;
    // Per kind 12, the count; per kind 13, the result number.
    QList<int> targets;
    QList<quint32> results;
    QStringList ports;
};

inline QList<quint32> numbers(quint32 first, quint32 last)
{
    QList<quint32> out;
    for (quint32 n = first; n <= last; ++n)
        out << n;
    return out;
}

class BerthFixture : public DatasFixture {
protected:
    // A run that tells nothing for so long hangs.
    static constexpr int kHangMs = 60000;

    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        Settings::getInstance()->changeNumberToRetrieve(10);
        Settings::getInstance()->changeTimeOut(300);
        StandInApplication::instance()->setAnswer(true, true);
        StandInApplication::instance()->setLowBatteryAnswer(true, true);
        StandInApplication::instance()->clearQuestions();
        StandInApplication::instance()->clearLowBatteryQuestions();
        makeTransfer();
    }
    void TearDown() override
    {
        m_transfer.reset();
        m_pDiscovery.reset();
        delete m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS];
        m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = nullptr;
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }

    void makeTransfer()
    {
        // A fresh run: the shared state of an earlier case of the same test is dropped.
        m_context.setCanceled(false);
        m_context.setTransferFinished(false);
        m_context.clearErrors();
        m_communication.clear();
        m_storage.clear();
        // The transfer of an earlier run goes before the retriever it holds.
        m_transfer.reset();
        delete m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS];
        m_pDiscovery.reset(new FakeDiscovery);
        m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = new RetrieverBerthTighteningResult(&m_communication,
                                                                                              &m_context, &m_storage);
        m_transfer.reset(new TransferBerth(&m_communication, &m_context, &m_storage, m_retrievers));
        m_transfer->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        m_transfer->setBerthDiscovery(m_pDiscovery.get());
        QObject* app = StandInApplication::instance();
        QObject::connect(m_transfer.get(), SIGNAL(sg_controllerUpdateRequest(QString)), app,
                         SLOT(onControllerUpdateRequest(QString)));
        QObject::connect(m_transfer.get(), SIGNAL(sg_lowBattery(berthInfo)), app, SLOT(onLowBatteryRequest(berthInfo)));
        QObject::connect(app, SIGNAL(sg_lowBatteryAnswer(bool)), m_transfer.get(), SLOT(onLowBatteryAnswer(bool)));
    }

    // The controller entry that the scan widget makes of a station's tool.
    static ControllerInfo entry(const QString& port, const QString& serial) { return stationEntry(port, serial); }
    // The same entry for a tool stored already, to be updated from its newest stored result number.
    ControllerInfo updateEntry(const QString& port, const QString& serial, unsigned int lastStored, int maxCount = -1)
    {
        ControllerInfo info = entry(port, serial);
        info.m_iId = storedTool(serial, port);
        info.m_retrieveConfiguration.bUpdate = true;
        info.m_retrieveConfiguration.iMaxCount = maxCount;
        info.m_retrieveConfiguration.lastResults[-1] = lastStored;
        return info;
    }

    // A stored tool with its unit -1; its database identifier.
    int storedTool(const QString& serial, const QString& port)
    {
        sql({QStringLiteral(
                 "INSERT INTO Controllers_table (ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_MAC,"
                 " ctrl_serial, ctrl_name, ctrl_IP, ctrl_type, ctrl_softVers, ctrl_isWorkgroup,"
                 " ctrl_displayOrder) VALUES ('F', 'L', 'W', '', '%1', 'Old', '%2', 50, '1', 0, 9)")
                 .arg(serial, port)});
        const int id
            = column(QStringLiteral("SELECT MAX(ctrl_uniqueIdentifier) FROM Controllers_table")).value(0).toInt();
        sql({QStringLiteral("INSERT INTO TighteningUnits_table VALUES (%1, -1, '')").arg(id)});
        return id;
    }
    // Result rows as the storage thread writes their keys.
    void storedResults(int controllerId, const QList<quint32>& results)
    {
        std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
        ASSERT_TRUE(
            query->prepare(QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                          "res_resNum, res_cUniqueIdentifier, res_tuID) VALUES (?, ?, ?, ?, -1)")));
        for (quint32 number : results) {
            quint64 first = 0;
            quint64 second = 0;
            splitGUID(guidOf(number), first, second);
            query->addBindValue(static_cast<qulonglong>(first));
            query->addBindValue(static_cast<qulonglong>(second));
            query->addBindValue(number);
            query->addBindValue(controllerId);
            ASSERT_TRUE(query->exec());
        }
    }

    // Runs the transfer over the entries until it ends; false when the guard had to cancel it. The guard catches a
    // hang only: it is started again at each step of the run and each record the client reads, however long the
    // whole run takes.
    bool run(const QList<ControllerInfo>& entries)
    {
        for (const ControllerInfo& info : entries)
            m_transfer->addController(info);
        bool guarded = false;
        QTimer guard;
        guard.setSingleShot(true);
        guard.setInterval(kHangMs);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            guarded = true;
            m_context.setCanceled(true);
        });
        const auto restart = [&guard] { guard.start(); };
        // Queued to this thread when told from another one.
        QObject::connect(&m_communication, &CommunicationStack::sg_notEmpty, &guard, restart);
        QObject::connect(m_transfer->client(), &BerthClient::sg_readingRecord, &guard, restart);
        guard.start();
        m_transfer->doTransfer();
        return !guarded;
    }

    Pushed pushed()
    {
        Pushed out;
        while (!m_storage.isEmpty()) {
            const StorageObject object = m_storage.pop();
            out.objects << object;
            const QByteArray& data = object.baData;
            if (object.eType == STORAGE_RESULT_TARGET)
                out.targets << int(quint8(data[0]) | quint8(data[1]) << 8 | quint8(data[2]) << 16);
            if (object.eType == STORAGE_RESULT) {
                Result result;
                EXPECT_TRUE(storagetest::readBinary(data, result));
                out.results << result.getUiIdRes();
            }
            if (object.eType == STORAGE_NEXT_CONTROLLER)
                out.ports << QString::fromUtf8(data);
        }
        return out;
    }
    static QList<StorageObject> ofKind(const Pushed& pushed, int kind)
    {
        QList<StorageObject> out;
        for (const StorageObject& object : pushed.objects)
            if (object.eType == kind)
                out << object;
        return out;
    }
    QStringList rowsOf(const QString& statement) const
    {
        QStringList out;
        for (const QVariant& v : column(statement))
            out << v.toString();
        return out;
    }
    QList<int> transferCodes() const
    {
        QList<int> out;
        for (const ContextError& e : m_context.getTransferErrors())
            out << e.getCode();
        return out;
    }

    CommunicationStack m_communication;
    TransferContext m_context;
    StorageStack m_storage;
    ItemRetriever* m_retrievers[TRANSFER_ACTION_SLOTS] = {};
    std::unique_ptr<FakeDiscovery> m_pDiscovery;
    std::unique_ptr<TransferBerth> m_transfer;
};

} // namespace berthtest
