// Helpers of the storage tests: results, curves and assembly processes in the binary form the retrievers push,
// storage objects of each kind, and a results database in a temporary data folder with the Datas singleton on it.
#pragma once

#include "utils/AppLog.h"

#include "DatasFixture.h"

#include "assembly/AssemblyOperation.h"
#include "assembly/AssemblyProcess.h"
#include "base/RhpBinary.h"
#include "pset/Cycle.h"
#include "results/BatchIncrementResult.h"
#include "results/Curve.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "storage/StorageObject.h"

#include <QByteArray>
#include <QDataStream>
#include <QSqlQuery>

#include <initializer_list>

namespace storagetest {

// Builds a SerializerFactory when none is registered yet. The factory is a function-local static,
// so it is built at most once and lives until the program ends, whichever helper asks first.
inline void ensureSerializers()
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
}

// A failed serialize is recorded as a test failure but does not stop the helper: the caller still
// gets whatever bytes were written.
template <typename T>
QByteArray binaryOf(const T& object)
{
    ensureSerializers();
    RhpBinary bytes;
    EXPECT_TRUE(object.serialize(bytes, SERIALIZATION_BINARY));
    // The length is given explicitly, so zero bytes inside the data do not cut it short, and the
    // bytes are copied, as the buffer ends with this call.
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

// The reverse of binaryOf; it hands success or failure to the caller instead of recording it.
template <typename T>
bool readBinary(const QByteArray& bytes, T& object)
{
    ensureSerializers();
    RhpBinary data(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size()));
    Enum_SerializationType type = SERIALIZATION_BINARY;
    return object.unserialize(data, type);
}

// Each part becomes eight zero-padded hex digits, part1 first, 32 in all: guidHex(0xC1, 0, 0, 1)
// gives "000000C1000000000000000000000001".
inline QString guidHex(quint32 part1, quint32 part2 = 0, quint32 part3 = 0, quint32 part4 = 0)
{
    return QStringLiteral("%1%2%3%4")
        .arg(part1, 8, 16, QLatin1Char('0'))
        .arg(part2, 8, 16, QLatin1Char('0'))
        .arg(part3, 8, 16, QLatin1Char('0'))
        .arg(part4, 8, 16, QLatin1Char('0'))
        .toUpper();
}

// A version-1 tightening result of unit tu with one last executed step per spindle (step id = spindle * 10) and
// a serial number "S<spindle>" per spindle; guid empty leaves the result without GUID.
inline void fillTighteningResult(Result& result, quint32 number, const QString& guid,
                                 std::initializer_list<int> spindles = {1}, quint32 tu = 1)
{
    result.setUiIdRes(number);
    // This unit number travels inside the result; the iTuId of the storage object that carries it
    // is set separately.
    result.setUiIdTightStation(tu);
    result.setUiVersion(1);
    result.setTenumGeneralStatus(1);
    // The end time grows with the number: result 2 ends at 1700000002, one second after result 1.
    result.setTimeEnd(TimeValue(1700000000 + static_cast<int32_t>(number)));
    if (!guid.isEmpty())
        result.getItsUid()->setFromHexString(guid.toStdString().c_str());
    TighteningResult* tightening = result.newItsTighteningResult();
    tightening->setUiCycleId(5);
    tightening->getItsUid_PsetPar()->setFromHexString("0000000A0000000B0000000C0000000D");
    for (int spindle : spindles) {
        TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
        bySpindle->setUiSpindleID(static_cast<uint32_t>(spindle));
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(spindle * 10, 0);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
        // The torque tells the spindles apart (11.5 for spindle 1, 12.5 for spindle 2), while the
        // angle is the same for each.
        stepResult->getItsSpindleActionResult().setRTorque(10.5f + spindle);
        stepResult->getItsSpindleActionResult().setRAngle(90.0f);
        stepResult->getItsSpindleActionResult().setTEnumStopSource(3);
        stepResult->getItsSpindleActionResult().getItsSpindleActionTrend().setTEnumTorqueTrend(2);
        // Registers the step result just filled, the same object and not a second one, so both
        // paths lead to the same values.
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), stepResult);
        SpindleParams* params = result.newItsSpindleParams();
        params->setISpindleID(spindle);
        params->setSSerialNumber(QStringLiteral("S%1").arg(spindle).toStdString().c_str());
    }
}

// The binary form of such a result.
inline QByteArray tighteningResult(quint32 number, const QString& guid, std::initializer_list<int> spindles = {1},
                                   quint32 tu = 1)
{
    Result result;
    fillTighteningResult(result, number, guid, spindles, tu);
    return binaryOf(result);
}

// A curve without points, tied to its result by the GUID text alone: pass the text the result was
// given.
inline QByteArray curve(const QString& curveGuid, const QString& resultGuid, quint32 spindle = 1)
{
    Curve c;
    c.getSCurveGUID().setFromHexString(curveGuid.toStdString().c_str());
    c.getSResultGUID().setFromHexString(resultGuid.toStdString().c_str());
    c.setUiCurveSpindleId(spindle);
    return binaryOf(c);
}

// The markup text of a PSet, as a retriever pushes it.
inline QByteArray psetMarkup(int number, const QString& guid, int date)
{
    ensureSerializers();
    Cycle cycle;
    cycle.setIId(number);
    cycle.setSDescription(QStringLiteral("PSet %1").arg(number).toStdString().c_str());
    // Cleared before the guid is looked at, so an empty guid leaves the cycle with a cleared
    // identifier.
    cycle.getItsUniqueId().clear();
    if (!guid.isEmpty())
        cycle.getItsUniqueId().setFromHexString(guid.toLatin1().constData());
    cycle.setTLastChangeDate(TimeValue(date));
    MarkUpPSBuffer buffer;
    EXPECT_EQ(cycle.Store(&buffer), 0);
    OMString text;
    buffer.getData(text);
    return QByteArray(text.GetBuffer(), static_cast<int>(text.size()));
}

// The source comes last here, after the unit; tests pass -1 as id or unit for objects outside a
// controller or unit.
inline StorageObject object(int type, const QByteArray& data = QByteArray(), int id = 1, int tu = 1, int source = 0)
{
    StorageObject o;
    o.iId = id;
    o.iTuId = tu;
    o.eType = type;
    o.eSource = source;
    o.baData = data;
    return o;
}

// Four bytes, lowest first, whatever the machine's byte order: 258 gives 02 01 00 00. The unsigned
// cast makes the shifts work on the bit pattern, so -1 gives four FF bytes.
inline QByteArray count(int value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xFF));
    return bytes;
}

// No stream version is set, so the bytes follow the default of the Qt in use and must be read with
// that same version.
inline QByteArray paths(const QStringList& list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << list;
    return bytes;
}

// One value of a statement run on the calling thread's connection of the loaded database.
inline QVariant scalar(const QString& statement)
{
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    // A statement that runs but gives no row counts as a failure too. The invalid value returned
    // then converts to 0, so a count of 0 may come with a recorded failure.
    if (!query.exec(statement) || !query.next()) {
        ADD_FAILURE() << statement.toStdString();
        return QVariant();
    }
    return query.value(0);
}

} // namespace storagetest
