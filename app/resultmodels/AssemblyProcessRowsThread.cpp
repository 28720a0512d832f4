#include "utils/AppLog.h"

#include "resultmodels/AssemblyProcessRowsThread.h"

#include "database/Datas.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

const char* const kAssemblyProcessRowsUnit = "AssemblyProcessTableModel";

} // namespace

AssemblyProcessRowsThread::AssemblyProcessRowsThread(QObject* parent) : RowWorkerThread(Waiting::Latest, parent)
{
    qRegisterMetaType<AssemblyProcessRowsThread::Reply>("AssemblyProcessRowsThread::Reply");
    setObjectName(QStringLiteral("AssemblyProcessRows"));
}

AssemblyProcessRowsThread::~AssemblyProcessRowsThread()
{
    finish();
}

void AssemblyProcessRowsThread::deliver(Reply& reply, bool stopped)
{
    if (!stopped)
        emit sg_replied(reply);
}

AssemblyProcessRowsThread::Reply AssemblyProcessRowsThread::read(Request& request)
{
    Reply reply;
    reply.token = request.token;
    Datas* datas = Datas::getInstance();
    std::unique_ptr<QSqlQuery> query(datas ? datas->createQuery(false) : nullptr);
    if (!query) {
        reply.error = QStringLiteral("no results database");
        APP_DEBUG(kAssemblyProcessRowsUnit, QStringLiteral("Query is NULL"));
        return reply;
    }
    sFilteringQueryParameter parameters;
    parameters.useSelectList = true;
    parameters.query = query.get();
    parameters.boundValues = request.boundValues;
    parameters.statement = request.statement;
    parameters.sortColumns = request.sortColumns;
    parameters.ascending = request.ascending;
    parameters.statementHasWhere = request.statementHasWhere;
    query->setForwardOnly(true);
    request.filters.applyFilters(parameters);
    if (!query->exec()) {
        reply.error = query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
        APP_DEBUG(kAssemblyProcessRowsUnit, QStringLiteral("SQL Error ") + reply.error);
        return reply;
    }
    reply.statement = query->lastQuery();
    const QSqlRecord record = query->record();
    for (int i = 0; i < record.count(); ++i)
        reply.fields << record.fieldName(i);
    while (!stopFlag() && query->next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.append(query->value(i));
        reply.rows.append(row);
    }
    reply.ran = true;
    return reply;
}

#include "moc_AssemblyProcessRowsThread.cpp"
