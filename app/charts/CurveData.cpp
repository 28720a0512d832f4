/*
 * Decodes one stored curve into fixed arrays of samples and then answers lookups of items and
 * sample arrays, for the whole curve or for one step. Both public constructors run the same
 * sequence: the private constructor clears the members and allocates the record, the stored form
 * is decoded into that record, fillFromCurve() copies it out, and finishConstruction() deletes it
 * and connects the settings signals. A decoding failure is logged and skips only the filling, so
 * an empty object still goes through the last step. Lookups report something absent as null
 * pointers, so callers have to test for them.
 */
#include "charts/CurveData.h"

#include "charts/CurveItem.h"
#include "database/StoredForms.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include "base/RhpBinary.h"
#include "results/Curve.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <algorithm>

namespace {

// Whether a torque-rate sample counts as present: anything but 0, a value that is not a number included.
bool isTorqueRateSample(double value)
{
    // Negative zero compares equal to 0.0 and so counts as absent too.
    return !(value == 0.0);
}

} // namespace

// The values follow the field order of CurveTypeLayout: x kind, y title kind, y conversion kind, x
// and y axis in the curve set, x and y axis of a copy. Torque by time, for example, sits on axes 8
// and 1 in the set but on 8 and 0 as a copy.
CurveData::CurveTypeLayout CurveData::curveTypeLayout(eCurveType type)
{
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        return {UNIT_TYPE_TIME, UNIT_TYPE_ANGLE, UNIT_TYPE_ANGLE, 8, 4, 8, 4};
    case CURVE_TORQUE_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        return {UNIT_TYPE_TIME, UNIT_TYPE_TORQUE, UNIT_TYPE_TORQUE, 8, 1, 8, 0};
    case CURVE_TORQUE_BY_ANGLE:
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        return {UNIT_TYPE_ANGLE, UNIT_TYPE_TORQUE, UNIT_TYPE_TORQUE, 9, 0, 9, 0};
    // The one type whose two y kinds differ: titled as a torque rate, converted with the torque
    // factor.
    case CURVE_TORQUE_RATE:
        return {UNIT_TYPE_TIME, UNIT_TYPE_TORQUE_RATE, UNIT_TYPE_TORQUE, 8, 2, 8, 0};
    case CURVE_CURRENT_BY_TIME:
        return {UNIT_TYPE_TIME, UNIT_TYPE_CURRENT, UNIT_TYPE_CURRENT, 8, 0, 8, 0};
    case CURVE_SPEED_BY_TIME:
        return {UNIT_TYPE_TIME, UNIT_TYPE_SPEED, UNIT_TYPE_SPEED, 8, 5, 8, 4};
    default:
        return {UNIT_TYPE_TIME, UNIT_TYPE_TIME, UNIT_TYPE_TIME, 8, 0, 8, 0};
    }
}

// Converts the value 1.0 and uses the result as a multiplier. This holds only for units that
// differ by a pure factor; a unit with an offset could not be expressed this way.
double CurveData::unitFactor(const SoftSettings& settings, eUnitType kind)
{
    return settings.convertValueByType(1.0, kind);
}

CurveData::CurveData(const QString& strName, int iUnitId, Enum_SecondSensorMode eSecondSensorMode,
                     Enum_SensorId eSensorId, double dPrevailingOffset, QObject* pParent, int iColorIndex)
    : QObject(pParent),
      m_iUnitId(iUnitId),
      m_eSecondSensorMode(eSecondSensorMode),
      m_eSensorId(eSensorId),
      m_strName(strName),
      m_dPrevailingOffset(dPrevailingOffset),
      m_iColorIndex(iColorIndex)
{
    // Runs before the body of either public constructor, so m_pCurve already points to an empty
    // record when they decode into it.
    initialise();
}

CurveData::CurveData(const QString& strName, const QString& strCurveMarkup, const QString& strPsetMarkup,
                     const int& iToolId, const int& iUnitId, Enum_SecondSensorMode eSecondSensorMode,
                     Enum_SensorId eSensorId, double dPrevailingOffset, QObject* pParent, int iColorIndex)
    : CurveData(strName, iUnitId, eSecondSensorMode, eSensorId, dPrevailingOffset, pParent, iColorIndex)
{
    Q_UNUSED(iToolId)
    const QByteArray text = strCurveMarkup.toUtf8();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.constData(), static_cast<std::size_t>(text.size())));
    // Load() reports success with 0, the opposite sense of unserialize() in the binary
    // constructor.
    if (m_pCurve->Load(&buffer, 0) == 0)
        fillFromCurve(m_pCurve, strPsetMarkup);
    else
        APP_CRITICAL(kLogUnit, QStringLiteral("Impossible to extract data. Curve not loaded (see constructor)"));
    finishConstruction();
}

CurveData::CurveData(const QString& strName, const QByteArray& baCurve, const QString& strPsetMarkup,
                     const int& iToolId, const int& iUnitId, Enum_SecondSensorMode eSecondSensorMode,
                     Enum_SensorId eSensorId, double dPrevailingOffset, QObject* pParent, int iColorIndex)
    : CurveData(strName, iUnitId, eSecondSensorMode, eSensorId, dPrevailingOffset, pParent, iColorIndex)
{
    Q_UNUSED(iToolId)
    const RhpBinary bytes(reinterpret_cast<const uint8_t*>(baCurve.constData()), static_cast<uint32_t>(baCurve.size()));
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (m_pCurve->unserialize(bytes, type))
        fillFromCurve(m_pCurve, strPsetMarkup);
    else
        APP_CRITICAL(kLogUnit, QStringLiteral("Impossible to extract data. Curve not loaded (see constructor)"));
    finishConstruction();
}

// The sample arrays are plain members without initialisers, so they hold indeterminate values
// until this has run. It also allocates the record that finishConstruction() deletes.
void CurveData::initialise()
{
    m_iSpindleId = 0;
    m_bLoaded = false;
    m_iNbPoints = 0;
    m_dMinTorque = m_dMaxTorque = m_dMinAngle = m_dMaxAngle = 0.0;
    m_eAngleMonitoring = m_eTorqueMonitoring = 0;
    m_dOverallAngleOffset = 0.0;
    m_bHasTorqueRate = false;
    m_bHasSecondSensor = false;
    std::fill(std::begin(m_dTime), std::end(m_dTime), 0.0);
    for (double* array :
         {m_dAngle, m_dTorque, m_dSecondTorque, m_dSecondAngle, m_dTorqueRate, m_dSpeed, m_dOverallAngle, m_dCurrent})
        std::fill(array, array + kCapacity, 0.0);
    std::fill(std::begin(m_uiCtrlMarkers), std::end(m_uiCtrlMarkers), 0u);
    std::fill(std::begin(m_uiMntrMarkers), std::end(m_uiMntrMarkers), 0u);
    // Null entries let getCurveItem() and the destructor work on an object whose curve could not
    // be loaded.
    std::fill(std::begin(m_pCurveItems), std::end(m_pCurveItems), nullptr);
    m_pCurve = new Curve();
}

void CurveData::fillFromCurve(Curve* pCurve, const QString& strPsetMarkup)
{
    // GUID, comment and spindle are taken before the sample count is checked, so they are set even
    // when the object ends up without samples.
    m_strCurveGUID = guidTextOf(pCurve->getSCurveGUID());
    m_strComment = QString::fromUtf8(pCurve->getSComment().c_str());
    m_iSpindleId = static_cast<int>(pCurve->getUiCurveSpindleId());
    // A count of 2000 still fits the arrays; one of 2001 is refused as a whole, not cut to 2000.
    const uint32_t count = pCurve->getUiCurvePointCount();
    // Outside 1 to kCapacity samples the object stays empty, without a message.
    if (count < 1 || count > static_cast<uint32_t>(kCapacity)) {
        m_iNbPoints = 0;
        return;
    }
    // The counted samples from the record's first index; the record clips them to its own buffers, so that a
    // count running past them gives only the samples inside (never more than the count, so never more than
    // kCapacity).
    const uint32_t available = std::min(count, pCurve->getNbPointsInStep(-1));
    if (available < 1) {
        m_iNbPoints = 0;
        return;
    }
    m_iNbPoints = static_cast<int>(available);
    double maxTorque = 0.0;
    pCurve->getStepAngle(m_dAngle, -1);
    pCurve->getStepTorque(m_dTorque, -1, maxTorque);
    pCurve->getStepCurrent(m_dCurrent, -1);
    pCurve->getStepSpeed(m_dSpeed, -1);
    pCurve->getStepTorqueRate(m_dTorqueRate, -1);
    pCurve->getStepOverallAngle(m_dOverallAngle, -1);
    // The record delivers signed 32-bit markers, so they pass through this zeroed buffer. Only the
    // low 16 bits are kept, as an unsigned id: -1 becomes 65535.
    int32_t markers[kCapacity] = {};
    pCurve->getStepMntrMarker(markers, -1);
    for (int i = 0; i < kCapacity; ++i)
        m_uiMntrMarkers[i] = static_cast<uint>(static_cast<uint16_t>(markers[i]));
    // Cleared before reuse, so that no monitoring id can remain where the controller markers leave
    // an entry unwritten.
    std::fill(std::begin(markers), std::end(markers), 0);
    pCurve->getStepCtrlMarker(markers, -1);
    for (int i = 0; i < kCapacity; ++i)
        m_uiCtrlMarkers[i] = static_cast<uint>(static_cast<uint16_t>(markers[i]));
    // Without a second sensor its two arrays keep the zeros from initialise().
    m_bHasSecondSensor = pCurve->getBAreAdditionalSensorDataPresent();
    if (m_bHasSecondSensor) {
        pCurve->getStepTorqueAdditionalSensor(m_dSecondTorque, -1);
        pCurve->getStepAngleAdditionalSensor(m_dSecondAngle, -1);
    }

    // Looks only at the counted samples, and before the trailing one may be dropped, so a rate
    // present in that last sample alone still sets the flag.
    m_bHasTorqueRate = std::any_of(m_dTorqueRate, m_dTorqueRate + m_iNbPoints, isTorqueRateSample);

    // A trailing sample of torque 0 and angle 0 is dropped, once.
    if (m_dTorque[m_iNbPoints - 1] == 0.0 && m_dAngle[m_iNbPoints - 1] == 0.0)
        --m_iNbPoints;

    // The duration is the sample spacing in microseconds: with 1000, sample 5 lies at 0.005 s. As
    // a double it also keeps the product below out of integer arithmetic. All kCapacity times are
    // filled, also those past the last sample.
    const double duration = static_cast<double>(pCurve->getUiCurvePointDuration());
    for (int i = 0; i < kCapacity; ++i)
        m_dTime[i] = i * duration / 1000000.0;

    m_bLoaded = true;
    // Needs the record, which is deleted once construction finishes, and comes after the point
    // count and the times have their final values.
    generateStepCurves(strPsetMarkup, pCurve);
    createCurves(m_iColorIndex);
}

// Runs after success and failure alike; from here on m_pCurve is null and the object lives on its
// own copies. The signals are connected last, so no slot is called on a half-built object. SIGNAL
// and SLOT match by text at run time: renaming a slot still compiles but loses the connection.
void CurveData::finishConstruction()
{
    delete m_pCurve;
    m_pCurve = nullptr;
    Settings* settings = Settings::getInstance();
    connect(settings, SIGNAL(unitChanged(eUnitType)), this, SLOT(onUnitChange()));
    connect(settings, SIGNAL(languageChanged()), this, SLOT(retranslate()));
}

// The items read the sample arrays in place, so they are deleted here in the body, while the
// member arrays still exist. Entries of types that were never built are null, which delete
// accepts.
CurveData::~CurveData()
{
    m_mapStepCurves.clear();
    for (CurveItem*& item : m_pCurveItems) {
        delete item;
        item = nullptr;
    }
}

CurveItem* CurveData::getCurveItem(const eCurveType& type, int iStep)
{
    // The unsigned comparison rejects both ends at once: -1 turns into 4294967295 and fails like
    // any value too large, so the index below stays inside the item arrays.
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kCurveSetSize))
        return nullptr;
    if (iStep == -1)
        return m_pCurveItems[type];
    // find() instead of operator[], which would insert an empty step set for an unknown number.
    const auto it = m_mapStepCurves.find(iStep);
    if (it == m_mapStepCurves.end())
        return nullptr;
    return it->pCurveItems[type];
}

QList<int> CurveData::getStepNumbers() const
{
    // QMap keeps its keys sorted, so the step numbers come in ascending order.
    return m_mapStepCurves.keys();
}

// The pointers lead into this object and are valid only as long as it lives. They carry no length;
// the number of samples is m_iNbPoints. Second-sensor types give non-null arrays even when
// m_bHasSecondSensor is false, and these then hold zeros.
void CurveData::getSampleArrays(const eCurveType& type, const double*& pdX, const double*& pdY) const
{
    pdX = pdY = nullptr;
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
        pdX = m_dTime;
        pdY = m_dAngle;
        break;
    case CURVE_TORQUE_BY_TIME:
        pdX = m_dTime;
        pdY = m_dTorque;
        break;
    case CURVE_TORQUE_BY_ANGLE:
        pdX = m_dAngle;
        pdY = m_dTorque;
        break;
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        pdX = m_dSecondAngle;
        pdY = m_dSecondTorque;
        break;
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        pdX = m_dTime;
        pdY = m_dSecondTorque;
        break;
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        pdX = m_dTime;
        pdY = m_dSecondAngle;
        break;
    case CURVE_TORQUE_RATE:
        pdX = m_dTime;
        pdY = m_dTorqueRate;
        break;
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
        pdX = m_dOverallAngle;
        pdY = m_dTorque;
        break;
    case CURVE_CURRENT_BY_TIME:
        pdX = m_dTime;
        pdY = m_dCurrent;
        break;
    case CURVE_SPEED_BY_TIME:
        pdX = m_dTime;
        pdY = m_dSpeed;
        break;
    // There is no separate overall angle for the second sensor, so its torque is plotted over the
    // same overall angle as the main torque.
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        pdX = m_dOverallAngle;
        pdY = m_dSecondTorque;
        break;
    default:
        break;
    }
}

// The counterpart of getSampleArrays() for one step. Here the arrays are pointers that may be
// null, so a known type can still come back without samples.
void CurveData::getStepSampleArrays(const StepCurveData& step, const eCurveType& type, const double*& pdX,
                                    const double*& pdY)
{
    pdX = pdY = nullptr;
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
        pdX = step.pdTime;
        pdY = step.pdAngle;
        break;
    case CURVE_TORQUE_BY_TIME:
        pdX = step.pdTime;
        pdY = step.pdTorque;
        break;
    case CURVE_TORQUE_BY_ANGLE:
        pdX = step.pdAngle;
        pdY = step.pdTorque;
        break;
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        pdX = step.pdSecondAngle;
        pdY = step.pdSecondTorque;
        break;
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        pdX = step.pdTime;
        pdY = step.pdSecondTorque;
        break;
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        pdX = step.pdTime;
        pdY = step.pdSecondAngle;
        break;
    case CURVE_TORQUE_RATE:
        pdX = step.pdTime;
        pdY = step.pdTorqueRate;
        break;
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
        pdX = step.pdOverallAngle;
        pdY = step.pdTorque;
        break;
    case CURVE_CURRENT_BY_TIME:
        pdX = step.pdTime;
        pdY = step.pdCurrent;
        break;
    case CURVE_SPEED_BY_TIME:
        pdX = step.pdTime;
        pdY = step.pdSpeed;
        break;
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        pdX = step.pdOverallAngle;
        pdY = step.pdSecondTorque;
        break;
    default:
        break;
    }
    // Both or neither: a step with times but no second torque gives null for x as well, so a
    // caller may test either pointer.
    if (!pdX || !pdY)
        pdX = pdY = nullptr;
}

#include "moc_CurveData.cpp"
