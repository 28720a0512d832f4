// ControllerDisplayOrderWriter: the display orders of the controllers' alphabetical sort.
#include "database/ControllerDisplayOrderWriter.h"

#include "database/Datas.h"
#include "database/TransactionGuard.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cdow {

// The identifier picks the row, so an order written for a controller that is no longer in the
// table changes nothing and still counts as a success.
const char* const kDisplayOrderStatement
    = "UPDATE Controllers_table SET ctrl_displayOrder=:iOrder WHERE ctrl_uniqueIdentifier=:iUID";

} // namespace cdow

ControllerDisplayOrderWriter::ControllerDisplayOrderWriter() = default;

// Defined here because the header only forward-declares QSqlQuery and TransactionGuard, which the
// unique pointers need whole to delete. Members go in reverse order, so an open transaction ends
// before the statement does.
ControllerDisplayOrderWriter::~ControllerDisplayOrderWriter() = default;

bool ControllerDisplayOrderWriter::prepare(QString& error)
{
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    m_query.reset(Datas::getInstance()->createQuery(false));
    // The guarded pointer turns null when the driver is destroyed, so begin() can tell a replaced
    // connection even if the new driver lands at the old address.
    m_queryDriver = m_query && database ? database->driver() : nullptr;
    if (!m_query || !m_query->prepare(QLatin1String(cdow::kDisplayOrderStatement))) {
        error = QLatin1String(cdow::kDisplayOrderStatement) + QLatin1Char(' ')
                + (m_query ? m_query->lastError().text() : QString());
        m_query.reset();
        return false;
    }
    return true;
}

bool ControllerDisplayOrderWriter::begin(QString& error)
{
    m_failures = 0;
    // An earlier change still open is dropped first, since SQLite does not nest transactions on
    // one connection.
    m_transaction.reset();
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    if (database)
        m_transaction = std::make_unique<TransactionGuard>(*database);
    if (!m_transaction || !m_transaction->began()) {
        error = database ? database->lastError().text() : QString();
        m_transaction.reset();
        return false;
    }
    // Within the transaction the connection stays: a statement made on it now lasts to the commit.
    if (m_query && m_queryDriver.data() != database->driver() && !prepare(error)) {
        // Without a statement on the new connection nothing could be written, so the transaction
        // just begun is given up too.
        m_transaction.reset();
        return false;
    }
    return true;
}

bool ControllerDisplayOrderWriter::write(const QVariant& controllerId, int order, QString& error)
{
    if (!m_query)
        return true;
    m_query->bindValue(QStringLiteral(":iOrder"), order);
    m_query->bindValue(QStringLiteral(":iUID"), controllerId);
    if (m_query->exec())
        return true;
    // Counted before the kind of failure is looked at: a refusal for a lock bars the commit just
    // as any other error does.
    ++m_failures;
    if (Datas::noteRefusal(m_query->lastError())) {
        error.clear();
        return false;
    }
    error = m_query->lastQuery() + QLatin1Char(' ') + m_query->lastError().text();
    return false;
}

bool ControllerDisplayOrderWriter::commit(QString& error)
{
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    // One failed write among forty is enough to skip the commit, so a partly renumbered list is
    // not stored. The guard then stays until rollback(), the next begin() or the destructor.
    const bool stored = m_failures == 0 && m_transaction && m_transaction->commit();
    if (!stored && m_transaction)
        Datas::noteRefusal(m_transaction->lastError());
    if (!stored)
        error = database ? database->lastError().text() : QString();
    return stored;
}

void ControllerDisplayOrderWriter::rollback()
{
    m_transaction.reset();
}
