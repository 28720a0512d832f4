/*
 * Reads a unit's curves through the shared count-and-walk steps, but decodes each blob itself
 * instead of using loadStoredMarkup. The decoded Curve is then pushed in its binary form, and a
 * curve that fails is reported while the walk goes on.
 */
#include "storage/RetrieverOldDBCurve.h"

#include "database/OldDatabaseStatements.h"
#include "database/StoredForms.h"
#include "results/Curve.h"
#include "storage/StorageObject.h"

RetrieverOldDBCurve::RetrieverOldDBCurve(CommunicationStack* communicationStack, TransferContext* context,
                                         StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_CURVE_TARGET, TRANSFER_ACTION_CURVES, communicationStack, context, storageStack, parent)
{
}

void RetrieverOldDBCurve::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    // The callback holds references to the slot's arguments, which works because countThenProcess
    // runs it before returning and does not keep it.
    countThenProcess(database, info, OldDatabaseStatements::curveCount(), STORAGE_CURVE_TARGET,
                     [&] { processCurveFromUnder1006(info, database); });
}

void RetrieverOldDBCurve::processCurveFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    forEachStoredMarkup(database, info, OldDatabaseStatements::curveKeys(), OldDatabaseStatements::curveMarkup(),
                        {QStringLiteral(":GUID")}, false, [&](const QByteArray& blob) {
                            // The curve's own form, whichever the old program wrote, is recognised.
                            const QByteArray text = uncompressMarkup(blob).toUtf8();
                            Curve curve;
                            // Autodetection lets the text decide its form, where loadStoredMarkup
                            // would always read it through a MarkUpPSBuffer.
                            Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
                            // The empty text is tested first, so unserialize is not called without
                            // input. Both cases give the same error and push nothing, though the
                            // curve was counted.
                            if (text.isEmpty() || !curve.unserialize(text.constData(), text.size(), type))
                                reportError(info, QStringLiteral("Can't unserialize curve"));
                            else
                                pushBinary(curve, STORAGE_CURVE, info, QStringLiteral("Can't serialize curve"));
                        });
}

#include "moc_RetrieverOldDBCurve.cpp"
