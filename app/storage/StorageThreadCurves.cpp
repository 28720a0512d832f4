// StorageThread: curves, each with its own GUID and the GUID of its tightening result.
#include "storage/StorageThread.h"

#include "database/StatementRun.h"
#include "base/RhpBinary.h"
#include "database/StoredForms.h"
#include "results/Curve.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kStorageThreadCurvesUnit = "StorageThread";

void curveHalves(const UniqueIdentifier& uid, quint64& first, quint64& second)
{
    splitGUID(QString::fromLatin1(uid.getUUIVString().c_str()), first, second);
}
} // namespace

void StorageThread::storeCurve(const StorageObject& object)
{
    if (object.eType == STORAGE_CURVE_NOT_FOUND) {
        APP_CRITICAL(kStorageThreadCurvesUnit, QStringLiteral("curve not exist"));
        ++m_loadInfo.iCurvesMissing;
    } else {
        Curve curve;
        RhpBinary payload(reinterpret_cast<const uint8_t*>(object.baData.constData()),
                          static_cast<uint32_t>(object.baData.size()));
        Enum_SerializationType type = SERIALIZATION_BINARY;
        if (object.baData.isEmpty() || !curve.unserialize(payload, type)) {
            APP_CRITICAL(kStorageThreadCurvesUnit, QStringLiteral("curve unserialize error"));
            ++m_loadInfo.iCurveErrors;
        } else if (m_pCurveInsert) {
            m_bDirty = true;
            quint64 first = 0;
            quint64 second = 0;
            quint64 resultFirst = 0;
            quint64 resultSecond = 0;
            curveHalves(curve.getSCurveGUID(), first, second);
            curveHalves(curve.getSResultGUID(), resultFirst, resultSecond);
            QSqlQuery& query = *m_pCurveInsert;
            query.bindValue(QStringLiteral(":cIdentifier"), object.iId);
            query.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(first));
            query.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(second));
            query.bindValue(QStringLiteral(":tuID"), object.iTuId);
            query.bindValue(QStringLiteral(":spindleID"), curve.getUiCurveSpindleId());
            query.bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(resultFirst));
            query.bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(resultSecond));
            if (!m_bCurveWarning && m_bImportFromZip && m_pResults) {
                // During an import from a zip file every curve's result must be among the results being stored.
                const QString firstText = QString::number(resultFirst);
                const QString secondText = QString::number(resultSecond);
                bool found = false;
                for (int i = 0; i < m_pResults->size() && !found; ++i) {
                    const RowBatch::Row& row = m_pResults->row(i);
                    APP_DEBUG(kStorageThreadCurvesUnit, QStringLiteral("row %1").arg(i));
                    found = m_pResults->value(row, QStringLiteral("res_GUIDFirstPart")).toString() == firstText
                            && m_pResults->value(row, QStringLiteral("res_GUIDSecondPart")).toString() == secondText;
                }
                if (!found)
                    m_bCurveWarning = true;
            }
            query.bindValue(QStringLiteral(":markup"), storedForm(object));
            if (!query.exec()) {
                StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadCurvesUnit));
                ++m_loadInfo.iCurveErrors;
                stopsStorage(query.lastError());
            }
            query.finish();
        } else {
            ++m_loadInfo.iCurveErrors;
        }
    }
    ++m_loadInfo.iCurvesHandled;
    emit sg_resultRetrieveCount(m_loadInfo.iCurvesHandled);
}
