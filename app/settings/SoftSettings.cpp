/*
 * Keeps the display settings in memory: the unit chosen per unit type, translated unit names,
 * curve colours, window geometry and state, and the translators found on disk. The constructor
 * fills defaults and names, then registers the object with SettingsReader; the destructor
 * withdraws it. Torque unit changes all run through changeUnit, which needs a store from
 * getQSettings before it changes anything. Conversions and rate names read the torque entry of
 * m_units, so one change there reaches both torque and torque rate.
 */
#include "settings/SoftSettings.h"

#include "utils/AppLog.h"
#include "utils/Utils.h"
#include "paths/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

namespace {

const char* const kSoftSettingsUnit = "SoftSettings";

// Indexed by unit type 0 to 4, so the order must match eUnitType.
const char* const kUnitTypeKeys[] = {"DCT_MOT_TIME", "DCT_MOT_ANGLE", "DCT_MOT_TORQUE", "DCT_MOT_CURRENT",
                                     "DCT_MOT_SPEED"};
// Indexed by eUnit value; a new unit needs its key at the same position.
const char* const kUnitKeys[UNIT_COUNT] = {"DCT_MOT_SEC",       "DCT_MOT_DEG",       "DCT_MOT_N_DOT_M",
                                           "DCT_MOT_KG_DOT_M",  "DCT_MOT_KG_DOT_CM", "DCT_MOT_FT_DOT_LB",
                                           "DCT_MOT_IN_DOT_LB", "DCT_MOT_OZ_DOT_IN", "DCT_MOT_DN_DOT_M",
                                           "DCT_MOT_N_DOT_CM",  "DCT_MOT_A",         "DCT_MOT_RPM"};
// The keys under which the base changeUnit would store the units of types 0 to 4.
const char* const kUnitStoreKeys[] = {"UNIT_TIME", "UNIT_ANGLE", "UNIT_TORQUE", "UNIT_CURRENT", "UNIT_SPEED"};

// Indexed by curve type, with one entry beyond kCurveTypeCount because getCurveColorByType accepts
// types up to and including CURVE_POSITION_BY_TIME.
const QColor kDefaultColors[SoftSettings::kCurveTypeCount + 1] = {
    QColor(80, 40, 0),   QColor(0, 0, 255),  QColor(0, 0, 255),   QColor(0, 142, 142),
    QColor(0, 142, 142), QColor(160, 80, 0), QColor(255, 140, 0), QColor(0, 0, 255),
    QColor(128, 0, 128), QColor(255, 0, 0),  QColor(0, 142, 142), QColor(128, 128, 0)};

} // namespace

SoftSettings::SoftSettings() : QObject(nullptr)
{
    // Before loading: seconds, degrees, N.m, amperes and rpm; the torque rate follows the torque and the
    // types without a meaning stay at the first unit.
    m_units.fill(UNIT_SECOND);
    m_units[UNIT_TYPE_ANGLE] = UNIT_DEGREE;
    m_units[UNIT_TYPE_TORQUE] = UNIT_N_M;
    m_units[UNIT_TYPE_CURRENT] = UNIT_AMPERE;
    m_units[UNIT_TYPE_SPEED] = UNIT_RPM;
    m_units[UNIT_TYPE_TORQUE_RATE] = UNIT_N_M;
    for (int i = 0; i <= kCurveTypeCount; ++i)
        m_defaultCurveColors[i] = kDefaultColors[i];
    loadTranslators();
    // The pulse name is left unset here; it is filled when translateUnitNames runs with withPulse
    // true.
    translateUnitNames("SoftSettings", false);
    // Comes last, so that the object is registered with its units, colours and names already in
    // place.
    SettingsReader::setCurrent(this);
}

SoftSettings::~SoftSettings()
{
    SettingsReader::clearCurrent(this);
    // The other translators belong to the application object.
    delete m_pCurrentTranslator;
    m_pCurrentTranslator = nullptr;
}

// Stores the translated text, not the keys, so the names keep their language until this runs again
// after a change of translator.
void SoftSettings::translateUnitNames(const char* context, bool withPulse)
{
    for (int type = 0; type < 5; ++type)
        m_unitTypeNames[type] = QCoreApplication::translate(context, kUnitTypeKeys[type]);
    if (withPulse)
        m_unitTypeNames[UNIT_TYPE_PULSE] = QCoreApplication::translate(context, "DCT_MOT_PULSE_UNIT");
    for (int unit = 0; unit < UNIT_COUNT; ++unit)
        m_unitNames[unit] = QCoreApplication::translate(context, kUnitKeys[unit]);
}

// Builds the map from language key to translator by file name. The key is the first part in lower
// case and the last in upper case: "fr-fr.qm" gives "fr-FR", and "zh-hans-cn.qm" gives "zh-CN",
// the middle part being dropped. A missing folder gives an empty list and so no entries.
void SoftSettings::loadTranslators()
{
    const QDir folder(AppFolders::resourceFolder() + QStringLiteral("/translations/"));
    const QFileInfoList files = folder.entryInfoList(QStringList{QStringLiteral("*-*.qm")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QStringList parts = file.baseName().split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        const QString key = parts.first().toLower() + QLatin1Char('-') + parts.last().toUpper();
        // The application object is the parent and owns the translator, whether or not the load
        // below succeeds and puts it in the map.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file.absoluteFilePath()))
            m_translators.insert(key, translator);
    }
}

void SoftSettings::setDefaultGeometry(QByteArray info)
{
    m_defaultGeometry = info;
}

void SoftSettings::setDefaultState(QByteArray info)
{
    m_defaultState = info;
}

void SoftSettings::setDefaultLayout(QByteArray geometry, QByteArray state)
{
    m_defaultGeometry = geometry;
    m_defaultState = state;
}

// Looks up the code for m_sLanguage; the display name is fetched too but dropped. The result is 0
// unless the lookup sets another code.
int SoftSettings::getLanguageCode() const
{
    QString name;
    int code = 0;
    Utils::getLanguageName(m_sLanguage, name, code);
    return code;
}

bool SoftSettings::getLanguageName(const QString& locale, QString& displayName, int& languageCode)
{
    return Utils::getLanguageName(locale, displayName, languageCode);
}

// Codes 1 to 3 and 5 to 16 count as listed; 0, 4 and 17, for example, do not.
bool SoftSettings::isListedLanguage() const
{
    const int code = getLanguageCode();
    return (code >= 1 && code <= 3) || (code >= 5 && code <= 16);
}

// An out-of-range type yields UNIT_SECOND, which a caller cannot tell from a real choice of
// seconds.
eUnit SoftSettings::getUnitByType(eUnitType type) const
{
    if (type < 0 || type >= UNIT_TYPE_COUNT)
        return UNIT_SECOND;
    return m_units[type];
}

QString SoftSettings::getUnitName(eUnit unit) const
{
    if (unit < 0 || unit >= UNIT_COUNT)
        return QString();
    return m_unitNames[unit];
}

QString SoftSettings::getUnitTypeName(eUnitType type) const
{
    // The rate has no name of its own: it is joined from the torque and angle names, so it follows
    // their translation.
    if (type == UNIT_TYPE_TORQUE_RATE)
        return m_unitTypeNames[UNIT_TYPE_TORQUE] + QLatin1Char('/') + m_unitTypeNames[UNIT_TYPE_ANGLE];
    if (type < 0 || type >= UNIT_TYPE_COUNT)
        return QString();
    return m_unitTypeNames[type];
}

QString SoftSettings::getUnitNameByType(eUnitType type) const
{
    // Built from the current torque and angle units, not from the rate's own entry in m_units, so
    // a new torque unit shows here at once.
    if (type == UNIT_TYPE_TORQUE_RATE)
        return getUnitName(getUnitByType(UNIT_TYPE_TORQUE)) + QLatin1Char('/')
               + getUnitName(getUnitByType(UNIT_TYPE_ANGLE));
    if (type == UNIT_TYPE_PULSE)
        return QStringLiteral("P");
    return getUnitName(getUnitByType(type));
}

// Values of other types come back unchanged, whatever the unit. For a torque rate just the torque
// part is converted; the angle part keeps its scale.
double SoftSettings::convertValueToUnit(double value, eUnitType type, eUnit unit)
{
    if (type != UNIT_TYPE_TORQUE && type != UNIT_TYPE_TORQUE_RATE)
        return value;
    return TorqueUnit::convertTorque(value, unit);
}

double SoftSettings::convertValueByType(double value, eUnitType type) const
{
    // The torque unit is passed for any type, which is harmless because convertValueToUnit ignores
    // it for types other than torque and torque rate.
    return convertValueToUnit(value, type, getUnitByType(UNIT_TYPE_TORQUE));
}

// Converts in place, so a second call on the same array would convert the values twice. A null
// array, another type or a count of zero or less changes nothing.
void SoftSettings::convertValuesByType(double* values, int count, eUnitType type) const
{
    if (!values || (type != UNIT_TYPE_TORQUE && type != UNIT_TYPE_TORQUE_RATE))
        return;
    for (int i = 0; i < count; ++i)
        values[i] = convertValueByType(values[i], type);
}

QColor SoftSettings::getCurveColorByType(eCurveType type, int index) const
{
    // The unsigned cast turns a negative type into a huge number (-1 becomes 4294967295), so one
    // comparison rejects both ends of the range.
    if (static_cast<unsigned>(type) > static_cast<unsigned>(CURVE_POSITION_BY_TIME)) {
        APP_WARNING(kSoftSettingsUnit, QStringLiteral("Unknown curve type"));
        return QColor(255, 0, 0);
    }
    // Tested before the next check, so a negative index gives the default colour for
    // CURVE_POSITION_BY_TIME as well.
    if (index < 0) {
        APP_WARNING(kSoftSettingsUnit, QStringLiteral("Default curve color used."));
        return m_defaultCurveColors[type];
    }
    // Must return before m_curveColors is read below: this type has a default colour but no list
    // that is consulted here.
    if (type == CURVE_POSITION_BY_TIME) {
        APP_WARNING(kSoftSettingsUnit, QStringLiteral("Unmanaged curve type"));
        return QColor(255, 0, 0);
    }
    const QList<QColor>& colors = m_curveColors[type];
    // With three colours in the list, index 2 takes the last one and index 3 falls back to the
    // type's default; an empty list gives the default for any index.
    return index < colors.size() ? colors.at(index) : m_defaultCurveColors[type];
}

// At this level there is no store, and with null changeUnit returns before it touches m_units or
// emits unitChanged.
QSettings* SoftSettings::getQSettings()
{
    return nullptr;
}

void SoftSettings::changeUnit(eUnitType unitType, eUnit unit)
{
    QSettings* store = getQSettings();
    if (!store)
        return;
    if (unitType < 0 || unitType >= UNIT_TYPE_COUNT)
        return;
    // Set before the signal, so that a directly connected slot already reads the new unit.
    m_units[unitType] = unit;
    // Types 0 to 4 have a store key; the others change in memory alone.
    if (unitType < 5)
        store->setValue(QLatin1String(kUnitStoreKeys[unitType]), static_cast<int>(unit));
    emit unitChanged(unitType);
}

// Maps the torque enumeration to eUnit, one case per value. An unknown value is logged and leaves
// the current unit as it was.
void SoftSettings::changeTorqueUnit(Enum_TorqueUnit eTorqueUnit)
{
    switch (eTorqueUnit) {
    case TORQUE_UNIT_N_M:
        changeTorqueUnitTo_N_M();
        break;
    case TORQUE_UNIT_FT_LB:
        changeTorqueUnitTo_FT_LB();
        break;
    case TORQUE_UNIT_IN_LB:
        changeTorqueUnitTo_IN_LB();
        break;
    case TORQUE_UNIT_KG_M:
        changeTorqueUnitTo_KG_M();
        break;
    case TORQUE_UNIT_KG_CM:
        changeTorqueUnitTo_KG_CM();
        break;
    case TORQUE_UNIT_OZ_IN:
        changeTorqueUnitTo_OZ_IN();
        break;
    case TORQUE_UNIT_DN_M:
        changeTorqueUnitTo_DN_M();
        break;
    case TORQUE_UNIT_N_CM:
        changeTorqueUnitTo_N_CM();
        break;
    default:
        APP_DEBUG(kSoftSettingsUnit, QStringLiteral("_TorqueUnit %1").arg(static_cast<int>(eTorqueUnit)));
        break;
    }
}

void SoftSettings::changeTorqueUnitTo_N_M()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
}
void SoftSettings::changeTorqueUnitTo_KG_M()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_KG_M);
}
void SoftSettings::changeTorqueUnitTo_KG_CM()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_KG_CM);
}
void SoftSettings::changeTorqueUnitTo_FT_LB()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
}
void SoftSettings::changeTorqueUnitTo_IN_LB()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_IN_LB);
}
void SoftSettings::changeTorqueUnitTo_OZ_IN()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_OZ_IN);
}
void SoftSettings::changeTorqueUnitTo_DN_M()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_DN_M);
}
void SoftSettings::changeTorqueUnitTo_N_CM()
{
    changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
}

// Replaces the current geometry and leaves the default from setDefaultGeometry untouched;
// changeState does the same for the state.
void SoftSettings::changeGeometry(QByteArray info)
{
    m_geometry = info;
}

void SoftSettings::changeState(QByteArray info)
{
    m_state = info;
}

#include "moc_SoftSettings.cpp"
