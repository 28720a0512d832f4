/*
 * Reads result lists and single results on a worker thread, with waiting requests taken in order,
 * and emits the outcome as a reply. read copies the request into the reply, so the receiver gets
 * back the row and token it sent, and branches by kind to listResults or loadResult. Those two
 * report through the status: Loaded, NoRow, or Failed with an error text. deliver has the last
 * word and turns the status into Cancelled when the work was stopped.
 */
#include "utils/AppLog.h"

#include "resultwindows/FilteredAPResultsTableLoader.h"

#include "database/AssemblyProcessResultReads.h"
#include "database/Datas.h"
#include "database/StoredForms.h"
#include "resultmodels/StoredGuid.h"

#include <QVariant>

namespace {

const char* const kLoaderUnit = "FilteredAPResultsTable";

} // namespace

FilteredAPResultsTableLoader::FilteredAPResultsTableLoader(QObject* parent) : RowWorkerThread(Waiting::InOrder, parent)
{
    qRegisterMetaType<FilteredAPResultsTableLoader::Reply>("FilteredAPResultsTableLoader::Reply");
}

FilteredAPResultsTableLoader::~FilteredAPResultsTableLoader()
{
    // The thread must have ended before this class's part of the object is destroyed, since it
    // runs read and deliver on it.
    finish();
}

bool FilteredAPResultsTableLoader::guidHalves(const QString& guid, quint64& first, quint64& second)
{
    // The text must have 32 hex digits without dashes, 16 for each half.
    // "0000000000000001000000000000000A" gives first 1 and second 10; a dashed form of 36
    // characters is refused.
    if (guid.size() != 32)
        return false;
    bool firstOk = false;
    bool secondOk = false;
    first = guid.left(16).toULongLong(&firstOk, 16);
    second = guid.mid(16).toULongLong(&secondOk, 16);
    return firstOk && secondOk;
}

void FilteredAPResultsTableLoader::deliver(Reply& reply, bool stopped)
{
    // A stop overrides a finished read too: a Loaded reply goes out as Cancelled, and the table
    // shows nothing for it.
    if (stopped)
        reply.status = Cancelled;
    emit replied(reply);
}

FilteredAPResultsTableLoader::Reply FilteredAPResultsTableLoader::read(Request& request)
{
    Reply reply;
    reply.request = request;
    if (stopFlag()) {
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
    QList<QVariantList> rows;
    switch (AssemblyProcessResultReads::listResults(reply.request.apFirst, reply.request.apSecond, reply.request.apNum,
                                                    stopFlag(), rows, reply.error)) {
    case AssemblyProcessResultReads::Read::NoDatabase:
        reply.status = Failed;
        reply.error = QStringLiteral("no results database");
        return;
    case AssemblyProcessResultReads::Read::Failed:
        reply.status = Failed;
        APP_DEBUG(kLoaderUnit, QStringLiteral("SQL Error ") + reply.error);
        return;
    case AssemblyProcessResultReads::Read::Read:
        break;
    }
    // The fields are taken by position, so this order must stay that of the columns
    // AssemblyProcessResultReads::listResults delivers: both GUID halves, number, date, status.
    for (const QVariantList& row : rows) {
        ResultEntry entry;
        entry.guidFirst = StoredGuid::half(row.at(0));
        entry.guidSecond = StoredGuid::half(row.at(1));
        entry.guid = StoredGuid::text(entry.guidFirst, entry.guidSecond);
        entry.resNum = row.at(2).toUInt();
        entry.date = row.at(3).toString();
        entry.status = row.at(4).toInt();
        reply.results.append(entry);
    }
    reply.status = reply.results.isEmpty() ? NoRow : Loaded;
}

void FilteredAPResultsTableLoader::loadResult(Reply& reply)
{
    quint64 first = 0;
    quint64 second = 0;
    // A text that is no GUID can match no row, so it counts as NoRow and the database isn't asked.
    if (!guidHalves(reply.request.guid, first, second)) {
        reply.status = NoRow;
        return;
    }
    QStringList columns{QStringLiteral("ctrl_name"),
                        QStringLiteral("ctrl_serial"),
                        QStringLiteral("ctrl_softVers"),
                        QStringLiteral("res_tuID"),
                        QStringLiteral("tUnint_name"),
                        QStringLiteral("res_resNum"),
                        QStringLiteral("res_apNum"),
                        QStringLiteral("res_psetGUIDFirstPart"),
                        QStringLiteral("res_psetGUIDSecondPart"),
                        QStringLiteral("res_psetGUID"),
                        QStringLiteral("res_markup")};
    for (int i = 1; i <= 10; ++i)
        columns << QStringLiteral("res_tightCode") + QString::number(i);
    QVariantMap row;
    switch (AssemblyProcessResultReads::loadResult(first, second, reply.request.resNum, columns, row, reply.error)) {
    case AssemblyProcessResultReads::Read::NoDatabase:
        reply.status = Failed;
        reply.error = QStringLiteral("no results database");
        return;
    case AssemblyProcessResultReads::Read::Failed:
        reply.status = Failed;
        return;
    case AssemblyProcessResultReads::Read::Read:
        break;
    }
    if (row.isEmpty()) {
        reply.status = NoRow;
        return;
    }
    auto text = [&](const char* field) { return row.value(QLatin1String(field)).toString(); };
    ResultDataStruct& data = reply.data;
    data.controllerName = text("ctrl_name");
    data.controllerSerial = text("ctrl_serial");
    data.controllerSoftVersion = text("ctrl_softVers");
    data.tuId = row.value(QStringLiteral("res_tuID")).toInt();
    data.unitName = text("tUnint_name");
    data.resNum = row.value(QStringLiteral("res_resNum")).toUInt();
    data.apId = row.value(QStringLiteral("res_apNum")).toUInt();
    // The name comes from the request, not from the row read: the table took it from its own model
    // at the click.
    data.freeText = reply.request.apName;
    // The PSet by its stored halves; the text form when the row keeps one.
    data.psetGuidFirstPart = StoredGuid::half(row.value(QStringLiteral("res_psetGUIDFirstPart")));
    data.psetGuidSecondPart = StoredGuid::half(row.value(QStringLiteral("res_psetGUIDSecondPart")));
    data.psetGuid = text("res_psetGUID");
    if (data.psetGuid.isEmpty())
        data.psetGuid = joinGUID(data.psetGuidFirstPart, data.psetGuidSecondPart);
    for (int i = 1; i <= 10; ++i) {
        // Empty codes are left out, so positions in tightCodes don't follow the field numbers:
        // with codes in fields 1 and 3 alone, index 1 holds the code of res_tightCode3.
        const QString code = row.value(QStringLiteral("res_tightCode") + QString::number(i)).toString();
        if (!code.isEmpty())
            data.tightCodes.append(code);
    }
    // qUncompress expects the form that qCompress writes, with the length in front. It returns an
    // empty array for data it can't unpack, and the reply still counts as Loaded.
    reply.markup = qUncompress(row.value(QStringLiteral("res_markup")).toByteArray());
    reply.status = Loaded;
}

#include "moc_FilteredAPResultsTableLoader.cpp"
