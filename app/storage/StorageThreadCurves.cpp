// StorageThread: curves, each with its own GUID and the GUID of its tightening result.
#include "storage/StorageThread.h"

#include "database/StatementRun.h"
#include "base/RhpBinary.h"
#include "results/Curve.h"
#include "storage/CurveKeys.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kStorageThreadCurvesUnit = "StorageThread";
} // namespace

void StorageThread::storeCurve(const StorageObject& object)
{
    if (object.eType == STORAGE_CURVE_NOT_FOUND) {
        APP_CRITICAL(kStorageThreadCurvesUnit, QStringLiteral("curve not exist"));
        ++m_loadInfo.iCurvesMissing;
    } else {
        // The keys that came with the curve, else those of its binary form loaded here.
        CurveKeys keys = object.curveKeys;
        if (!keys.bSet && !object.baData.isEmpty()) {
            Curve curve;
            RhpBinary payload(reinterpret_cast<const uint8_t*>(object.baData.constData()),
                              static_cast<uint32_t>(object.baData.size()));
            Enum_SerializationType type = SERIALIZATION_BINARY;
            if (curve.unserialize(payload, type))
                keys = CurveKeys::of(curve);
        }
        if (object.baData.isEmpty() || !keys.bSet) {
            APP_CRITICAL(kStorageThreadCurvesUnit, QStringLiteral("curve unserialize error"));
            ++m_loadInfo.iCurveErrors;
        } else if (m_pCurveInsert) {
            CurveRow row;
            row.iId = object.iId;
            row.iTuId = object.iTuId;
            row.uiSpindleId = keys.uiSpindleId;
            row.uiGuidFirst = keys.uiGuidFirst;
            row.uiGuidSecond = keys.uiGuidSecond;
            row.resultGuid = ResultGuid(keys.uiResultGuidFirst, keys.uiResultGuidSecond);
            if (!m_bCurveWarning && m_bImportFromZip && m_pResults) {
                // During an import from a zip file every curve's result must be among the results being stored.
                const QString firstText = QString::number(row.resultGuid.first);
                const QString secondText = QString::number(row.resultGuid.second);
                bool found = false;
                for (int i = 0; i < m_pResults->size() && !found; ++i) {
                    const RowBatch::Row& result = m_pResults->row(i);
                    APP_DEBUG(kStorageThreadCurvesUnit, QStringLiteral("row %1").arg(i));
                    found = m_pResults->value(result, QStringLiteral("res_GUIDFirstPart")).toString() == firstText
                            && m_pResults->value(result, QStringLiteral("res_GUIDSecondPart")).toString() == secondText;
                }
                if (!found)
                    m_bCurveWarning = true;
            }
            row.baMarkup = storedForm(object);
            // A curve comes after its result, often while that result still waits in the batch: the curve waits
            // with it, so that a result the file refuses takes its curve with it.
            if (m_pendingResultGuids.contains(row.resultGuid))
                m_pendingCurves << row;
            else
                writeCurve(row);
        } else {
            ++m_loadInfo.iCurveErrors;
        }
    }
    ++m_loadInfo.iCurvesHandled;
    emit sg_resultRetrieveCount(m_loadInfo.iCurvesHandled);
}

void StorageThread::writeCurve(const CurveRow& curve)
{
    if (m_refusedResultGuids.contains(curve.resultGuid)) {
        // Its result is not in the file: neither is the curve, and it is not counted as stored.
        APP_CRITICAL(kStorageThreadCurvesUnit, QStringLiteral("curve of a result not in the file not stored"));
        ++m_loadInfo.iCurveErrors;
        return;
    }
    m_bDirty = true;
    QSqlQuery& query = *m_pCurveInsert;
    query.bindValue(QStringLiteral(":cIdentifier"), curve.iId);
    query.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(curve.uiGuidFirst));
    query.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(curve.uiGuidSecond));
    query.bindValue(QStringLiteral(":tuID"), curve.iTuId);
    query.bindValue(QStringLiteral(":spindleID"), curve.uiSpindleId);
    query.bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(curve.resultGuid.first));
    query.bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(curve.resultGuid.second));
    query.bindValue(QStringLiteral(":markup"), curve.baMarkup);
    if (!query.exec()) {
        StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadCurvesUnit));
        ++m_loadInfo.iCurveErrors;
        stopsStorage(query.lastError());
    } else if (query.numRowsAffected() == 0) {
        // A trigger of the file skipped it: not stored, so not counted as stored.
        APP_WARNING(kStorageThreadCurvesUnit, QStringLiteral("curve not stored: the results file skipped it"));
        ++m_loadInfo.iCurveErrors;
    }
    query.finish();
}

void StorageThread::writePendingCurves()
{
    const QList<CurveRow> curves = m_pendingCurves;
    m_pendingCurves.clear();
    for (const CurveRow& curve : curves) {
        // After a write that ends the storage, the rest is counted back with the transaction.
        if (stopped())
            return;
        writeCurve(curve);
    }
}
