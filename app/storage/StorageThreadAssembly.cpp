// StorageThread: assembly-process results.
#include "storage/StorageThread.h"

#include "database/StatementRun.h"
#include "assembly/AssemblyOperation.h"
#include "assembly/AssemblyProcess.h"
#include "base/RhpBinary.h"
#include "database/SqlStatements.h"
#include "database/StoredForms.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Turns the binary payload of one assembly-process object into a waiting row of the
// assembly-process batch. The payload is decoded first, then its GUID halves and number are looked
// up among the waiting rows and in the database, and a process found in either gets no second row.
// The database is only read here; the insert is left to submitAssemblyProcessResults(). The batch
// must exist beforehand, or the object is refused and counted as an error.
const char* const kStorageThreadAssemblyUnit = "StorageThread";
} // namespace

// True means that the row was queued, not that it is in the file yet. False covers both an
// undecodable payload and a duplicate, and both raise iApErrors.
bool StorageThread::storeAPResult(const StorageObject& object)
{
    AssemblyProcess process;
    RhpBinary payload(reinterpret_cast<const uint8_t*>(object.baData.constData()),
                      static_cast<uint32_t>(object.baData.size()));
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    if (!m_pApResults || object.baData.isEmpty() || !process.unserialize(payload, type)) {
        ++m_loadInfo.iApErrors;
        APP_CRITICAL(kStorageThreadAssemblyUnit, QStringLiteral("Can't unserialize assembly process result"));
        return false;
    }
    // The two GUID halves and the number together form the key; a process that differs in just one
    // of the three counts as new.
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(*process.getItsUniqueIdentifier(), first, second);
    const quint32 number = process.getUiId();

    // A process already stored, or already waiting in this batch, is not inserted again.
    bool stored = false;
    // Rows still waiting in the batch are not in the file, so the query below cannot see them.
    for (int i = 0; i < m_pApResults->size() && !stored; ++i) {
        const RowBatch::Row& row = m_pApResults->row(i);
        stored = m_pApResults->value(row, QStringLiteral("ap_GUIDFirstPart")).toULongLong() == first
                 && m_pApResults->value(row, QStringLiteral("ap_GUIDSecondPart")).toULongLong() == second
                 && m_pApResults->value(row, QStringLiteral("ap_num")).toUInt() == number;
    }
    if (!stored && m_pQuery) {
        // Even a read can hold a lock on the file, so it marks the transaction as one to commit.
        m_bDirty = true;
        QSqlQuery& query = *m_pQuery;
        query.prepare(SQL_SELECT_AP_RESULT_EXISTS);
        query.bindValue(QStringLiteral(":APGUID1"), static_cast<qulonglong>(first));
        query.bindValue(QStringLiteral(":APGUID2"), static_cast<qulonglong>(second));
        query.bindValue(QStringLiteral(":resID"), number);
        if (!query.exec())
            StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadAssemblyUnit));
        else
            stored = query.next();
        // Ends the SELECT, which could otherwise keep its read open on the shared query.
        query.finish();
    }
    if (stored) {
        APP_DEBUG(kStorageThreadAssemblyUnit, QStringLiteral("Assembly process result %1 already stored").arg(number));
        ++m_loadInfo.iApErrors;
        return false;
    }

    RowBatch::Row row = m_pApResults->emptyRow();
    m_pApResults->setValue(row, QStringLiteral("ap_cUniqueIdentifier"), object.iId);
    m_pApResults->setValue(row, QStringLiteral("ap_num"), number);
    m_pApResults->setValue(row, QStringLiteral("ap_name"), QString::fromUtf8(process.getSName().c_str()));
    // The process's own date and time, seconds since 1970; none when the process carries none.
    const quint32 seconds = static_cast<quint32>(process.getUiDateTime());
    m_pApResults->setValue(row, QStringLiteral("ap_date"),
                           seconds ? QVariant(QDateTime::fromSecsSinceEpoch(seconds).toUTC()) : QVariant());
    // The column follows the code's own number, not the loop index: a code numbered 3 fills
    // ap_tightCode3 wherever it stands.
    for (uint32_t i = 0; i < AssemblyProcess::kTightCodeCount; ++i) {
        const TightCode* code = process.getItsTightCode(i);
        if (code)
            m_pApResults->setValue(row, QStringLiteral("ap_tightCode%1").arg(code->getUiTightCodeNbr()),
                                   QString::fromUtf8(code->getSCode().c_str()));
    }
    const AssemblyOperation* operation = process.getItsAssemblyOperation();
    // Without an operation the status is stored as NULL, which keeps it apart from a real status
    // of 0.
    m_pApResults->setValue(row, QStringLiteral("ap_status"),
                           operation ? QVariant(operation->getICompletionStatus()) : QVariant());
    m_pApResults->setValue(row, QStringLiteral("ap_GUIDFirstPart"), static_cast<qulonglong>(first));
    m_pApResults->setValue(row, QStringLiteral("ap_GUIDSecondPart"), static_cast<qulonglong>(second));
    // The stored form readers expect: the process's markup text, compressed.
    RhpString markup;
    Enum_SerializationType markupType = SERIALIZATION_MARKUP;
    if (!process.serialize(markup, markupType))
        APP_WARNING(kStorageThreadAssemblyUnit,
                    QStringLiteral("Can't write the markup of assembly process result %1").arg(number));
    m_pApResults->setValue(row, QStringLiteral("ap_markup"),
                           compressMarkup(QString::fromUtf8(markup.GetBuffer(), static_cast<int>(markup.size()))));
    m_pApResults->append(row);
    // Counted when queued, so the displayed count can run ahead of the rows written.
    ++m_loadInfo.iApStored;
    emit sg_resultRetrieveCount(m_loadInfo.iApStored);
    submitAssemblyProcessResults(false);
    return true;
}
