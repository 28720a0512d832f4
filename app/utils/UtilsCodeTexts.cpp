/*
 * Turns numeric codes and enum values into texts for display: a code is looked up in a table of
 * translation keys or matched by a branch, and the key is then translated under the context
 * "Utils". Most tables are indexed by the code itself, so the order of their entries carries the
 * meaning. A code out of range and a null entry both yield a null key, and the method that asked
 * then picks its own fallback: a general text, the number, an empty string or a log entry. Nothing
 * is kept between calls, so a text is translated anew each time.
 */
#include "utils/Utils.h"

#include "utils/AppLog.h"

#include <QCoreApplication>

namespace {

const char* const kUtilsCodeTextsUnit = "Utils";

// Looks the key up in the installed translators at run time; Qt gives the key itself back when
// none of them has a text for it. The context must stay the same as in the QT_TRANSLATE_NOOP
// marks, since a translation is found by context and key together.
QString codeText(const char* key)
{
    return QCoreApplication::translate("Utils", key);
}

// The key at code in a table indexed from 0, or null past its ends.
template <std::size_t N>
const char* codeTextKeyAt(const char* const (&keys)[N], int code)
{
    // N comes from the array's type, so a table that grows at its end needs no change here. With
    // the 37 stop sources, 36 gives the last key, while 37 and -1 give null. A null stored inside
    // a table comes back just the same, so the caller can't tell a gap from a code out of range.
    return code >= 0 && static_cast<std::size_t>(code) < N ? keys[code] : nullptr;
}

// Indexed by stop source, 0 to 36: 2 is the DCY entry, 20 the HW_FAILURE one. An entry inserted or
// removed in the middle would shift the texts of all later codes. QT_TRANSLATE_NOOP leaves the
// plain string in place and only marks it for Qt's lupdate; the translation waits for codeText,
// because static data is set up before a translator is installed.
const char* const kCodeTextsStopSources[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_CMAX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_DCY"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_EXTERNAL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_INTERNAL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_SETTINGS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TORQUE_ABORT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ANGLE_ABORT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MIN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MAX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_OVERALL_ANGLE_MAX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_STICKSLIP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_SLIPOFF"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_REHIT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_YIELDPOINT_REACHED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TORQUE_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ANGLE_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TIME_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_RFASTENER_LIMIT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_HW_FAILURE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_MONITORING_NOK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_EXTERNAL_STEP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_SYNCHRO_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_UNDER_THRESHOLD"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ACTION_ON_NOK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_END_NOT_REACHED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_PSET_CORRUPTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TOOL_DISCONNECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_NO_RESULT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_MAX_TORQUE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_CONSISTENCY_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_REDUNDANCY_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_GYRO_LIMIT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_LOCATING_SYSTEM"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_OVER_SPEED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF"),
};

// Null where the code shares the internal-error text with its number.
const char* const kCodeTextsRequestErrors[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_REQUEST_NO_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SESSION_NOT_OPEN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SESSION_ALREADY_EXISTS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_REQUEST_IN_PROGRESS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_DECODING_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_NOT_FOUND"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_RESPONSE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CAPACITY_REACHED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_ALREADY_EXISTS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_APPLICATION_UNKNOWN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_REPORT_ALREADY_ACTIVATED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_IDENTIFICATION_FAILED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ACCESS_DENIED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_DIR_NOT_CREATED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_UNKNOWN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SESSION_ALREADY_CLOSED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_TOOL_CONNECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PARAMETER_NOT_WRITABLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_NOT_FOUND"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_ALREADY_EXISTS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_DIR_NOT_CREATED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_UNKNOWN"),
    nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CURVE_BUFFER_EMPTY"),
    nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_IO_DEVICE_CONFIG_DOESNT_EXIST"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_IO_DEVICE_CONFIG_WRONG_PARAMETERS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_RW_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_RW_BUSY"),
};

// Null for the types without a text of their own (3 and 5).
const char* const kCodeTextsControllerTypes[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_FUNCTION"), QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_VISION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_TWIN"),     nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_SARNET_W"), nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_SARNET_X"), QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_ESSENTIAL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ORVIK"),           QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_SARNET_SOLO"),
};

// Three variants a message: the add-on device, the RIM module, the FM module of an Orvik controller.
const char* const kCodeTextsOptionModuleMessages[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_RUVEX_OPTIONS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_RIM_OPTIONS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ORVIK_MODULE_OPTIONS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_FROM_KELVO"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_FROM_KELVO_SARNET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_FROM_ORVIK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_TO_KELVO"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_TO_KELVO_SARNET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_TO_ORVIK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_COMPARE_CONTROLLER"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_COMPARE_SARNET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_COMPARE_ORVIK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_RUVEX_BACKUP_MODE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_RIM_BACKUP_MODE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_FM_MODULE_BACKUP_MODE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_RUVEX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_RIM"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TRANSFER_FM_MODULE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_RUVEX_TYPE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_RIM_TYPE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_FM_MODULE_TYPE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_RUVEX_VERSION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_RIM_VERSION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_FM_MODULE_VERSION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MISSING_RUVEX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MISSING_RIM"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MISSING_FM_MODULE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_RUVEX_NEED_RUVEX3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_RIM_NEED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_WRONG_FM_MODULE_NEED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_RUVEX_OR_WRONG_PROTOCOL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_RIM_OR_WRONG_PROTOCOL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_FM_MODULE_OR_WRONG_PROTOCOL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_USE_RUVEX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_USE_RIM"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_USE_FM_MODULE"),
};

// Indexed by strategy, from 0 for torque to 10 for seating detection. There are no gaps, so a null
// key in getSStrategy can only mean a code outside that range.
const char* const kCodeTextsStrategies[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE_OR_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE_AND_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE_RATE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_YIELD_POINT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SELFTAP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STRATEGY_PREVAILING"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_JOG"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ZERO_TORQUE_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SEATING_DETECTION"),
};

// Null for the running state, which carries the progress.
const char* const kCodeTextsCalibrationStates[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_OK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_NOT_STARTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NOK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_SELECTION_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ERROR_LOOSENING_SELECTION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NUMBER_OF_TIGHTENING_IS_0"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NUMBER_OF_TIGHTENING_IS_TOO_HIGH"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIB_PARAM_NOT_FOUND"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ERROR_CREATING_TIGHTENING_PSET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ERROR_CREATING_LOOSENING_PSET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_FREE_PSET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_DELTA_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TIGHTENING_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_LOOSENING_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_BAD_TIGHTENING_PSET_SELECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_BAD_LOOSENING_PSET_SELECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_UNKNOWN_MODE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOPPED_BY_USER"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_DELTA_REPORT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_RUN_REVERSE_TIMEOUT"),
    nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_VALUE_TOO_DIFFERENT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_VALUE_OK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CANNOT_RUN_CALIBRATION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CURRENT_MONITORING_DISABLED_SO_NO_KT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KT_IS_NULL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_READ_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_WRITE_ERROR"),
};

} // namespace

// A code outside the table still gets a text, the one for an unknown source, and the number itself
// is not shown.
QString Utils::getSStopSource(int stopSource)
{
    const char* key = codeTextKeyAt(kCodeTextsStopSources, stopSource);
    return codeText(key ? key : QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_UNKNOWN"));
}

// Tries the table first, then the numbers it leaves null, then the undefined-error text. For
// example, 5 gives the PSET_NOT_FOUND text, 22 the internal-error text followed by " 22", and 30
// the undefined-error text followed by " 30".
QString Utils::getSRequestError(int requestError)
{
    // A null key is no error yet: it covers both the gaps and the codes past the table, which the
    // steps below tell apart.
    if (const char* key = codeTextKeyAt(kCodeTextsRequestErrors, requestError))
        return codeText(key);
    // These are the positions of the two nulls in the table, repeated by hand. A null put at
    // another position without being added here would be shown as an undefined error.
    if (requestError == 22 || requestError == 24)
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KELVO3_INTERNAL_ERROR")) + QLatin1Char(' ')
               + QString::number(requestError);
    // Reached by negative codes and by those from 29 up, as the table covers 0 to 28.
    const QString undefined = codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_UNDEFINED_ERROR"));
    // 41 is the one code that gets the undefined-error text without its number.
    if (requestError == 41)
        return undefined;
    return undefined + QLatin1Char(' ') + QString::number(requestError);
}

// The null entries 3 and 5 and the types outside 0 to 9 share the unknown-type text; 8, for
// instance, gives the ORVIK one.
QString Utils::getSControllerType(int controllerType)
{
    const char* key = codeTextKeyAt(kCodeTextsControllerTypes, controllerType);
    return codeText(key ? key : QT_TRANSLATE_NOOP("Utils", "DCT_MOT_UNKNOWN_SYSTEM_TYPE"));
}

// Reads the table as rows of three: the base code is the index of a row's first entry and the
// controller type adds the column. Base code 3 with a SARNET_X controller gives 3 + 1 = 4,
// TRANSFER_FROM_KELVO_SARNET; base code 9 with an Orvik gives 11, COMPARE_ORVIK. The base code has
// to be a multiple of 3, because nothing here rounds it: 4 with column 2 would land on 6, in the
// next message.
QString Utils::getSOptionModuleMessage(int baseCode, int controllerType)
{
    // Column 0 also serves the types not named below, so an unknown controller type gets the first
    // variant.
    int column = 0;
    if (controllerType == CONTROLLER_TYPE_SARNET_W || controllerType == CONTROLLER_TYPE_SARNET_X
        || controllerType == CONTROLLER_TYPE_SARNET_SOLO)
        column = 1;
    else if (controllerType == CONTROLLER_TYPE_ORVIK)
        column = 2;
    // Past the table (above 35, or negative) there is no message; the sum is taken wide so that no base
    // code overflows.
    const long long index = static_cast<long long>(baseCode) + column;
    // 35 is the last index of the 12 rows of three, written as a number. A row added to the table
    // stays out of reach until this bound grows with it.
    if (index < 0 || index > 35)
        return QString();
    return codeText(kCodeTextsOptionModuleMessages[index]);
}

// The sources start at 1. The numbered readers share one text per connection kind, and the reader
// number is worked out from the source.
QString Utils::getSIdentifierSource(int identifierSource)
{
    switch (identifierSource) {
    case 1:
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_OPEN_PROTOCOL"));
    case 2:
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_BARCODE_READER_ANY_SZ32"));
    case 3:
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_FIELDBUS"));
    case 4:
    case 5:
        // Sources 4 and 5 become readers 1 and 2. arg puts the number in place of a %1, so the
        // translated text has to contain one.
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_BARCODE_READER_SERIAL_PERCENT_1"))
            .arg(identifierSource - 3);
    case 6:
    case 7:
        // Sources 6 and 7 become USB readers 1 and 2 in the same way.
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_BARCODE_READER_USB_PERCENT_1")).arg(identifierSource - 5);
    case 8:
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PLEXRULE"));
    case 9:
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_BARCODE_READER"));
    case 10:
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CUSTOMIZED_PROTOCOL"));
    // Source 0 and the other numbers without a text give an empty string and no log entry.
    default:
        return QString();
    }
}

// A strategy outside the table gives an empty string, silently, where getSStopSource would give an
// "unknown" text.
QString Utils::getSStrategy(const int& strategy)
{
    const char* key = codeTextKeyAt(kCodeTextsStrategies, strategy);
    return key ? codeText(key) : QString();
}

QString Utils::getSSecondSensor(int sensorId)
{
    if (sensorId == 1)
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_EMBEDDED_SENSOR_SZ_15"));
    if (sensorId == 2)
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ADDITIONAL_SENSOR_SZ_15"));
    // Any id but 1 and 2, 0 included, is logged and shown as a placeholder that is not translated.
    APP_WARNING(kUtilsCodeTextsUnit, QStringLiteral("Unidentified sensor"));
    return QStringLiteral("---");
}

// The results are fixed English words that bypass the translators, so they stay the same in every
// language.
QString Utils::getSUserInfoType(Enum_UsrInfoClassification classification)
{
    // With no default label, a compiler can warn when an enumerator is added to the enum but not
    // handled here.
    switch (classification) {
    case USR_INFO_INFO:
        return QStringLiteral("info");
    case USR_INFO_WARNING:
        return QStringLiteral("warning");
    case USR_INFO_ERROR:
        return QStringLiteral("error");
    }
    // Reached only by a value outside the three cases, such as a number cast to the enum; the
    // caller then gets an empty string.
    APP_CRITICAL(kUtilsCodeTextsUnit, QStringLiteral(": default case"));
    return QString();
}

// Progress and total matter for the running state only: 3 and 10 give the running text followed by
// " 3/10". The other states ignore them.
QString Utils::getSCalibrationStatus(Enum_CalibStatus status, int progress, int total)
{
    // Has to come before the table lookup, whose null entry for this state would otherwise end in
    // the critical log below.
    if (status == CALIB_STATUS_RUNNING)
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_RUNNING")) + QLatin1Char(' ')
               + QString::number(progress) + QLatin1Char('/') + QString::number(total);
    // Handled apart from the table, with a text of its own that the table doesn't hold.
    if (status == CALIB_STATUS_UNKNOWN)
        return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_UNKNOWN_RESULT"));
    // The enum's value is used directly as the index, so the table has to follow the order of the
    // enum.
    if (const char* key = codeTextKeyAt(kCodeTextsCalibrationStates, status))
        return codeText(key);
    // Left for values outside the table that the two tests above didn't take.
    APP_CRITICAL(kUtilsCodeTextsUnit, QStringLiteral(": calibration message default case"));
    return QString();
}

// The bit number is put in place of the text's %1 as it is, with no range check and no shift
// between counting from 0 and from 1.
QString Utils::getSExternalAPBit(int bit)
{
    return codeText(QT_TRANSLATE_NOOP("Utils", "DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1")).arg(bit);
}
