// Curve names, titles and colours of a curve data: the name of each curve type tells the quantity and, on a tool
// with a second sensor, the role of the sensor that recorded it (control or monitor curve); the colour follows
// that role, so that with the second sensor in control the two sensors exchange their colours.
#include "charts/CurveData.h"

#include "settings/Settings.h"
#include "utils/AppLog.h"

namespace {

// A name variant: its default key and its keys when the tool's own sensor (id 1) or the second sensor (id 2)
// controls the tightening.
struct CurveNameKeys {
    // Used for the own sensor's curves when the tool has no second sensor, and in every family
    // when m_eSensorId is neither of the two known sensors.
    const char* defaultKey;
    const char* ownSensorControls;
    const char* secondSensorControls;
};

// The macro only marks the key for translation and leaves the string as it is. Its context has to
// stay QObject, because the keys are looked up later through QObject::tr.
const CurveNameKeys kAngleByTime = {QT_TRANSLATE_NOOP("QObject", "DCT_MOT_ANGLE"),
                                    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CONTROL_ANGLE"),
                                    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_MONITOR_ANGLE")};
const CurveNameKeys kTorqueByTime = {QT_TRANSLATE_NOOP("QObject", "DCT_MOT_TORQUE"),
                                     QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CONTROL_TORQUE"),
                                     QT_TRANSLATE_NOOP("QObject", "DCT_MOT_MONITOR_TORQUE")};
const CurveNameKeys kTorqueByAngle = {QT_TRANSLATE_NOOP("QObject", "DCT_MOT_TORQUE_SLASH_ANGLE"),
                                      QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CONTROL_TORQUE_SLASH_ANGLE"),
                                      QT_TRANSLATE_NOOP("QObject", "DCT_MOT_MONITOR_TORQUE_SLASH_ANGLE")};
const CurveNameKeys kTorqueByOverallAngle = {QT_TRANSLATE_NOOP("QObject", "DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE"),
                                             QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CONTROL_TORQUE_OVERALL_ANGLE"),
                                             QT_TRANSLATE_NOOP("QObject", "DCT_MOT_MONITOR_TORQUE_OVERALL_ANGLE")};
// The second sensor has the opposite role: when the own sensor controls, this one monitors. The
// keys in these four variants need no translation mark, as each is already marked in the variants
// above.
const CurveNameKeys kSecondAngleByTime = {"DCT_MOT_MONITOR_ANGLE", "DCT_MOT_MONITOR_ANGLE", "DCT_MOT_CONTROL_ANGLE"};
const CurveNameKeys kSecondTorqueByTime = {"DCT_MOT_MONITOR_TORQUE", "DCT_MOT_MONITOR_TORQUE",
                                           "DCT_MOT_CONTROL_TORQUE"};
const CurveNameKeys kSecondTorqueByAngle = {"DCT_MOT_MONITOR_TORQUE_SLASH_ANGLE", "DCT_MOT_MONITOR_TORQUE_SLASH_ANGLE",
                                            "DCT_MOT_CONTROL_TORQUE_SLASH_ANGLE"};
const CurveNameKeys kSecondTorqueByOverallAngle = {"DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE",
                                                   "DCT_MOT_MONITOR_TORQUE_OVERALL_ANGLE",
                                                   "DCT_MOT_CONTROL_TORQUE_OVERALL_ANGLE"};

// These three quantities have one name each, whichever sensor is in control.
const char* const kTorqueRateKey = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_TORQUE_RATE");
const char* const kCurrentKey = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CURRENT");
const char* const kSpeedKey = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_SPEED");

// The own-sensor type of a curve type's family, or the type itself outside the four families.
eCurveType ownSensorTypeOf(eCurveType type)
{
    // The four additional types map to their own-sensor partners, for example
    // CURVE_ADDITIONAL_TORQUE_BY_TIME to CURVE_TORQUE_BY_TIME. An own-sensor type comes back
    // unchanged, so applying the function twice gives the same result.
    switch (type) {
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        return CURVE_ANGLE_BY_TIME;
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        return CURVE_TORQUE_BY_TIME;
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        return CURVE_TORQUE_BY_ANGLE;
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        return CURVE_TORQUE_BY_OVERALL_ANGLE;
    default:
        return type;
    }
}

// Tells whether a type belongs to an own and additional sensor pair. Torque rate, current and
// speed do not, so their colour is never compared in isDefaultCurveColor. A new pair has to be
// added both here and in ownSensorTypeOf.
bool isSensorFamilyType(eCurveType type)
{
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
    case CURVE_TORQUE_BY_TIME:
    case CURVE_TORQUE_BY_ANGLE:
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        return true;
    default:
        return false;
    }
}

} // namespace

// The role of a sensor is part of the name only when there are two sensors to tell apart. With a
// single sensor the own-sensor types take the neutral default key.
QString CurveData::generateCurveName(eCurveType type) const
{
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
        if (m_bHasSecondSensor)
            return generateCurveNameAngleByTime();
        APP_DEBUG(kLogUnit, QStringLiteral(" Default DCT_MOT_ANGLE name used"));
        return QObject::tr(kAngleByTime.defaultKey);
    case CURVE_TORQUE_BY_TIME:
        if (m_bHasSecondSensor)
            return generateCurveNameTorqueByTime();
        APP_DEBUG(kLogUnit, QStringLiteral(" Default DCT_MOT_TORQUE name used"));
        return QObject::tr(kTorqueByTime.defaultKey);
    case CURVE_TORQUE_BY_ANGLE:
        return m_bHasSecondSensor ? generateCurveNameTorqueByAngle() : QObject::tr(kTorqueByAngle.defaultKey);
    // The additional types go to their variant without a look at m_bHasSecondSensor, as they
    // describe the second sensor in any case.
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        return generateCurveNameSecondTorqueByAngle();
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        return generateCurveNameSecondTorqueByTime();
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        return generateCurveNameSecondAngleByTime();
    case CURVE_TORQUE_RATE:
        return QObject::tr(kTorqueRateKey);
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
        return m_bHasSecondSensor ? generateCurveNameTorqueByOverallAngle()
                                  : QObject::tr(kTorqueByOverallAngle.defaultKey);
    case CURVE_CURRENT_BY_TIME:
        return QObject::tr(kCurrentKey);
    case CURVE_SPEED_BY_TIME:
        return QObject::tr(kSpeedKey);
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        return generateCurveNameSecondTorqueByOverallAngle();
    default:
        // An unknown type has an empty name, so a title built from it ends with the hyphen.
        return QString();
    }
}

// Each variant logs its own default with its own function name, hence one body per variant.
#define KELVO_CURVE_NAME_VARIANT(keys) \
    switch (m_eSensorId) { \
    case SENSOR_EMBEDDED: \
        return QObject::tr((keys).ownSensorControls); \
    case SENSOR_ADDITIONAL: \
        return QObject::tr((keys).secondSensorControls); \
    default: \
        APP_CRITICAL(kLogUnit, QStringLiteral(" Default name used")); \
        return QObject::tr((keys).defaultKey); \
    }

// The macro is the whole body: each case returns, so nothing can follow it. With SENSOR_ADDITIONAL
// in control this gives DCT_MOT_MONITOR_ANGLE, while generateCurveNameSecondAngleByTime gives
// DCT_MOT_CONTROL_ANGLE, so the two angle curves never share a name while the sensor id is known.
QString CurveData::generateCurveNameAngleByTime() const {KELVO_CURVE_NAME_VARIANT(kAngleByTime)}

QString CurveData::generateCurveNameTorqueByTime() const {KELVO_CURVE_NAME_VARIANT(kTorqueByTime)}

QString CurveData::generateCurveNameTorqueByAngle() const {KELVO_CURVE_NAME_VARIANT(kTorqueByAngle)}

QString CurveData::generateCurveNameTorqueByOverallAngle() const {KELVO_CURVE_NAME_VARIANT(kTorqueByOverallAngle)}

// The second sensor's functions use the same switch on m_eSensorId. The exchange of roles lies
// entirely in the key tables, not in the code.
QString CurveData::generateCurveNameSecondAngleByTime() const {KELVO_CURVE_NAME_VARIANT(kSecondAngleByTime)}

QString CurveData::generateCurveNameSecondTorqueByTime() const {KELVO_CURVE_NAME_VARIANT(kSecondTorqueByTime)}

QString CurveData::generateCurveNameSecondTorqueByAngle() const {KELVO_CURVE_NAME_VARIANT(kSecondTorqueByAngle)}

QString CurveData::generateCurveNameSecondTorqueByOverallAngle() const {
    KELVO_CURVE_NAME_VARIANT(kSecondTorqueByOverallAngle)}

#undef KELVO_CURVE_NAME_VARIANT

QString CurveData::generateCurveTitle(eCurveType type) const
{
    // The spindle id counts from 0 and is shown from 1: a curve named Tool on spindle id 0 gets a
    // title that starts with "Tool 1-". The name is translated at the moment of the call, so a
    // title has to be generated again after a language change.
    return m_strName + QLatin1Char(' ') + QString::number(m_iSpindleId + 1) + QLatin1Char('-')
           + generateCurveName(type);
}

// Picks the curve type whose colour is asked from the settings. The type itself is used unless the
// second sensor controls, in which case the partner in the other sensor's family takes its place.
QColor CurveData::getCurveColor(const eCurveType& type, int index) const
{
    eCurveType effective = type;
    if (m_eSensorId == SENSOR_ADDITIONAL) {
        switch (type) {
        case CURVE_ANGLE_BY_TIME:
            // The own sensor takes the additional colour only if a second sensor is there to take
            // its own colour in return. Otherwise the single curve keeps its usual colour.
            effective = m_bHasSecondSensor ? CURVE_ADDITIONAL_ANGLE_BY_TIME : type;
            break;
        case CURVE_TORQUE_BY_TIME:
            effective = m_bHasSecondSensor ? CURVE_ADDITIONAL_TORQUE_BY_TIME : type;
            break;
        case CURVE_TORQUE_BY_ANGLE:
            effective = m_bHasSecondSensor ? CURVE_ADDITIONAL_TORQUE_BY_ANGLE : type;
            break;
        case CURVE_TORQUE_BY_OVERALL_ANGLE:
            effective = m_bHasSecondSensor ? CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE : type;
            break;
        case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
            // The other half of the exchange: CURVE_ADDITIONAL_ANGLE_BY_TIME gets the colour of
            // CURVE_ANGLE_BY_TIME. No test of m_bHasSecondSensor is made on this side.
            effective = ownSensorTypeOf(type);
            break;
        default:
            break;
        }
    }
    // The index is passed on as it came. Step curves and copies pass -1, and only createCurve
    // hands over a real colour index.
    return Settings::getInstance()->getCurveColorByType(effective, index);
}

bool CurveData::isDefaultCurveColor(QColor color, eCurveType type) const
{
    // A type outside the sensor families counts as having its default colour, whatever colour is
    // given.
    if (!isSensorFamilyType(type))
        return true;
    // Both members of a pair are compared with the own-sensor colour at index -1. The answer does
    // not depend on which sensor is in control, unlike getCurveColor.
    return color == Settings::getInstance()->getCurveColorByType(ownSensorTypeOf(type), -1);
}
