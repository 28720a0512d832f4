#include "utils/AppLog.h"

#include "resultwindows/FilteredAPResultsTableLoader.h"

#include "database/Datas.h"
#include "database/StoredForms.h"
#include "resultmodels/StoredGuid.h"
#include "utils/ThreadJoin.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <chrono>
#include <memory>

namespace {

const char* const kLoaderUnit = "FilteredAPResultsTable";

// The tightening results of one assembly process, in the order they were made.
const QString kApListStatement = QStringLiteral(
    "SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_date, res_status FROM Result_table "
    "WHERE res_apGUIDFirstPart=:apGUID1 AND res_apGUIDSecondPart=:apGUID2 AND res_apNum=:apNum "
    "ORDER BY res_date, res_resNum");
// One stored result with its controller and tightening unit, by the result's GUID halves.
const QString kApResultStatement = QStringLiteral(
    "SELECT * FROM Result_table JOIN Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier "
    "JOIN TighteningUnits_table ON tUnint_cUniqueIdentifier=res_cUniqueIdentifier AND tUnint_ID=res_tuID "
    "WHERE res_GUIDFirstPart=:GUID1 AND res_GUIDSecondPart=:GUID2");
const QString kApResultNumberCondition = QStringLiteral(" AND res_resNum=:resNum");

// How long the idle worker sleeps before it looks for an interruption again.
constexpr std::chrono::milliseconds kApLoaderIdleWait(100);

} // namespace

FilteredAPResultsTableLoader::FilteredAPResultsTableLoader(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<FilteredAPResultsTableLoader::Reply>("FilteredAPResultsTableLoader::Reply");
    // Told to stop and waited for before the results database closes its connections (which marks its end for
    // ThreadJoin too); without one, its end is marked here.
    if (Datas* datas = Datas::getInstance())
        datas->adoptWorker(this);
    else
        ThreadJoin::markEnd(*this);
}

FilteredAPResultsTableLoader::~FilteredAPResultsTableLoader()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
        m_queue.clear();
        m_stop = true;
        m_wake.notify_all();
    }
    ThreadJoin::join(*this);
}

void FilteredAPResultsTableLoader::request(const Request& request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.enqueue(request);
        m_stop = false;
        m_wake.notify_all();
    }
    if (!isRunning())
        start();
}

void FilteredAPResultsTableLoader::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
    m_stop = true;
}

bool FilteredAPResultsTableLoader::isBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bReading || !m_queue.isEmpty();
}

bool FilteredAPResultsTableLoader::guidHalves(const QString& guid, quint64& first, quint64& second)
{
    if (guid.size() != 32)
        return false;
    bool firstOk = false;
    bool secondOk = false;
    first = guid.left(16).toULongLong(&firstOk, 16);
    second = guid.mid(16).toULongLong(&secondOk, 16);
    return firstOk && secondOk;
}

void FilteredAPResultsTableLoader::run()
{
    for (;;) {
        Request next;
        std::function<void()> hook;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (m_queue.isEmpty() && !m_bQuit && !isInterruptionRequested())
                m_wake.wait_for(lock, kApLoaderIdleWait);
            if (m_bQuit || isInterruptionRequested())
                return;
            next = m_queue.dequeue();
            m_bReading = true;
            hook = m_beforeRead;
        }
        if (hook)
            hook();
        Reply reply = read(next);
        if (m_stop)
            reply.status = Cancelled;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bReading = false;
        }
        emit replied(reply);
    }
}

FilteredAPResultsTableLoader::Reply FilteredAPResultsTableLoader::read(const Request& request)
{
    Reply reply;
    reply.request = request;
    if (m_stop) {
        reply.status = Cancelled;
        return reply;
    }
    if (request.kind == Request::ListResults)
        listResults(reply);
    else
        loadResult(reply);
    return reply;
}

void FilteredAPResultsTableLoader::listResults(Reply& reply)
{
    Datas* datas = Datas::getInstance();
    std::unique_ptr<QSqlQuery> query(datas ? datas->createQuery(false) : nullptr);
    if (!query) {
        reply.status = Failed;
        reply.error = QStringLiteral("no results database");
        return;
    }
    query->prepare(kApListStatement);
    query->bindValue(QStringLiteral(":apGUID1"), reply.request.apFirst);
    query->bindValue(QStringLiteral(":apGUID2"), reply.request.apSecond);
    query->bindValue(QStringLiteral(":apNum"), reply.request.apNum);
    if (!query->exec()) {
        reply.status = Failed;
        reply.error = kApListStatement + QLatin1Char(' ') + query->lastError().text();
        APP_DEBUG(kLoaderUnit, QStringLiteral("SQL Error ") + reply.error);
        return;
    }
    while (query->next() && !m_stop) {
        ResultEntry entry;
        entry.guidFirst = StoredGuid::half(query->value(0));
        entry.guidSecond = StoredGuid::half(query->value(1));
        entry.guid = StoredGuid::text(entry.guidFirst, entry.guidSecond);
        entry.resNum = query->value(2).toInt();
        entry.date = query->value(3).toString();
        entry.status = query->value(4).toInt();
        reply.results.append(entry);
    }
    reply.status = reply.results.isEmpty() ? NoRow : Loaded;
}

void FilteredAPResultsTableLoader::loadResult(Reply& reply)
{
    quint64 first = 0;
    quint64 second = 0;
    if (!guidHalves(reply.request.guid, first, second)) {
        reply.status = NoRow;
        return;
    }
    Datas* datas = Datas::getInstance();
    std::unique_ptr<QSqlQuery> query(datas ? datas->createQuery(false) : nullptr);
    if (!query) {
        reply.status = Failed;
        reply.error = QStringLiteral("no results database");
        return;
    }
    const bool byNumber = reply.request.resNum >= 0;
    const QString statement = byNumber ? kApResultStatement + kApResultNumberCondition : kApResultStatement;
    query->prepare(statement);
    query->bindValue(QStringLiteral(":GUID1"), QString::number(first));
    query->bindValue(QStringLiteral(":GUID2"), QString::number(second));
    if (byNumber)
        query->bindValue(QStringLiteral(":resNum"), reply.request.resNum);
    if (!query->exec()) {
        reply.status = Failed;
        reply.error = statement + QLatin1Char(' ') + query->lastError().text();
        return;
    }
    if (!query->next()) {
        reply.status = NoRow;
        return;
    }
    const QSqlRecord record = query->record();
    auto text = [&](const char* field) { return query->value(record.indexOf(QLatin1String(field))).toString(); };
    ResultDataStruct& data = reply.data;
    data.controllerName = text("ctrl_name");
    data.controllerSerial = text("ctrl_serial");
    data.controllerSoftVersion = text("ctrl_softVers");
    data.tuId = query->value(record.indexOf(QStringLiteral("res_tuID"))).toInt();
    data.unitName = text("tUnint_name");
    data.resNum = static_cast<int>(query->value(record.indexOf(QStringLiteral("res_resNum"))).toUInt());
    data.apId = static_cast<int>(query->value(record.indexOf(QStringLiteral("res_apNum"))).toUInt());
    data.freeText = reply.request.apName;
    // The PSet by its stored halves; the text form when the row keeps one.
    data.psetGuidFirstPart = StoredGuid::half(query->value(record.indexOf(QStringLiteral("res_psetGUIDFirstPart"))));
    data.psetGuidSecondPart = StoredGuid::half(query->value(record.indexOf(QStringLiteral("res_psetGUIDSecondPart"))));
    data.psetGuid = text("res_psetGUID");
    if (data.psetGuid.isEmpty())
        data.psetGuid = joinGUID(data.psetGuidFirstPart, data.psetGuidSecondPart);
    for (int i = 1; i <= 10; ++i) {
        const QString code = query->value(record.indexOf(QStringLiteral("res_tightCode") + QString::number(i))).toString();
        if (!code.isEmpty())
            data.tightCodes.append(code);
    }
    reply.markup = qUncompress(query->value(record.indexOf(QStringLiteral("res_markup"))).toByteArray());
    reply.status = Loaded;
}
