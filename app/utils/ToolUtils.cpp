/*
 * Names and classifies tools, converts enabled-spindle texts, filters model lists, and loads or
 * merges tool parameters. The kind tests read the family, type and flags in a tool's
 * characteristics and build on each other. Spindle texts are expanded to a number list, changed
 * there and written back as runs. Default parameters go from a type code to a model, from the
 * model to a file name, and from there through readToolParametersFromLocalFile, which looks in the
 * standard folder before the custom one. Nothing here keeps state between calls.
 */
#include "utils/ToolUtils.h"

#include "utils/Utils.h"

#include "framework/OMList.h"
#include "paths/AppFolders.h"
#include "protocol/SpindleParamReadingReplyData.h"
#include "serialization/Enum_SerializationType.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"
#include "utils/DeferredErrorBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

const char* const kToolUtilsUnit = "ToolUtils";

// The key arrives as a variable, which Qt's text extraction cannot follow. Callers therefore wrap
// the literal in QT_TRANSLATE_NOOP with the same "ToolUtils" context that is looked up here; with
// a different context the translation would not be found.
QString toolText(const char* key)
{
    return QCoreApplication::translate("ToolUtils", key);
}

// ---- Tool model line codes ----------------------------------------------------------------------------------
// Battery lines: three-letter starts, then the variant letter.
const char* const kToolModelBatteryLine1Start = "BLA";
const char* const kToolModelBatteryLine2Start = "BLB";
const char* const kToolModelBatteryLine3Start = "BLC";
const char* const kToolModelBatteryLine1Advanced = "BLAX";
const char* const kToolModelBatteryLine2Advanced = "BLBX";
const char* const kToolModelBatteryLine1Standard = "BLAS";
const char* const kToolModelBatteryLine2Standard = "BLBS";
const char* const kToolModelBatteryLine1Standalone = "BLAN";
const char* const kToolModelBatteryLine3Standalone = "BLCN";
// The Tirvo standard and advanced codes are the family labels of families 4 and 6.
const char* const kToolModelTirvoStart = "TIRV";
const char* const kToolModelTirvoStandard = "TIRVOC";
const char* const kToolModelTirvoAdvanced = "TIRVOA";
const char* const kToolModelHovra = "HOV";
const char* const kToolModelMultiSpindle = "MSP";
const char* const kToolModelMarlet = "MRL";
const char* const kToolModelBrannic = "BRW";
const char* const kToolModelCabledLineAStart = "CLA";
const char* const kToolModelCabledLineAVariantHyphen = "CLA-V";
const char* const kToolModelCabledLineAVariant = "CLAV";
const char* const kToolModelCabledLineBStart = "CLB";
// The two-letter family of cabled lines and its members (the two letters and one more).
const char* const kToolModelTwoLetterFamily = "EC";
const char* const kToolModelOrvikCable = "ECO";
const char* const kToolModelFamilyMember2 = "ECM";
const char* const kToolModelFamilyMember3 = "ECS";
const char* const kToolModelFurtherLine = "FLX";

// Default models of the tightening-unit types, one file each in the standard folder.
const char* const kToolModelDefaultCabled = "ECD-40";
const char* const kToolModelDefaultBattery = "BLAS-30";
const char* const kToolModelDefaultKorrin = "KWF-20";
const char* const kToolModelDefaultMarlet = "MRL-12";
const char* const kToolModelDefaultMultiSpindle = "MSP-60";
const char* const kToolModelDefaultVortel = "VTM-35";

QStringList toolModelsContaining(const QStringList& models, const char* code)
{
    // Matches the code anywhere in the model name, not only at its start, and keeps the order of
    // the list.
    return models.filter(QLatin1String(code), Qt::CaseSensitive);
}

QStringList toolModelsStartingWith(const QStringList& models, const QString& code)
{
    QStringList kept;
    for (const QString& model : models)
        if (model.startsWith(code, Qt::CaseSensitive))
            kept << model;
    return kept;
}

void dropToolModelsMatching(QStringList& models, const QRegularExpression& start)
{
    models.erase(std::remove_if(models.begin(), models.end(),
                                [&start](const QString& model) { return start.match(model).hasMatch(); }),
                 models.end());
}

void dropToolModelsStartingWith(QStringList& models, const char* code)
{
    // The code is escaped so that it matches literally, and the caret ties it to the start of the
    // name: "MSP" drops "MSP-60" but not a name that has MSP further on.
    dropToolModelsMatching(models,
                           QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QLatin1String(code))));
}

void sortToolModels(QStringList& models)
{
    std::sort(models.begin(), models.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

// ---- Versions ---------------------------------------------------------------------------------------------------
// The version of a tool as its generation reads it: a battery tool's version loses the family letter it
// begins with and its release-candidate or service-pack suffix.
QString toolComparableVersion(const ToolParameters& tool)
{
    QString version = QString::fromUtf8(tool.getSoftwareVersion().c_str());
    if (tool.isBatteryTool()) {
        // The emptiness test must come first, because at(0) needs a character to exist.
        if (!version.isEmpty() && version.at(0).isLetter())
            version.remove(0, 1);
        // With the letter already gone, "B2.6.2-RC1" has become "2.6.2-RC1" and is cut to "2.6.2".
        // A hyphen in first place is left alone, as cutting there would empty the text.
        const int suffix = version.indexOf(QLatin1Char('-'));
        if (suffix > 0)
            version.truncate(suffix);
    }
    return version;
}

// The most numbers one range of an enabled-spindle text stands for.
constexpr qint64 kMaxSpindleRange = 4096;

// ---- Files --------------------------------------------------------------------------------------------------------
// A name that stays inside the folder it is looked up in.
bool isPlainToolFileName(const QString& name)
{
    // Refusing both kinds of slash and the two dot names keeps the joined path inside the folder.
    // The zero character is refused because system calls would end the path there.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// The deferred error box that tells the user (the caller has logged the path).
void toolFileErrorBox(const QString& path)
{
    // A false answer means that no box was shown, so the only further trace is a debug line.
    if (!DeferredErrorBox::request(toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_CANT_OPEN_TOOL_FILE"))))
        APP_DEBUG(kToolUtilsUnit, QStringLiteral(" no error box in this program for ") + path);
}

} // namespace

// ---- Texts and kinds ----------------------------------------------------------------------------------------------

QString ToolUtils::getSToolType(Enum_ToolType toolType)
{
    // Each enumerator returns from the switch; a number outside them leaves it and reaches the log
    // line and the "unknown" text below.
    switch (toolType) {
    case TOOL_TYPE_PISTOL:
        return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_PISTOL"));
    case TOOL_TYPE_STRAIGHT:
        return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_STRAIGHT"));
    case TOOL_TYPE_ANGLEHEAD:
        return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_ANGLEHEAD"));
    case TOOL_TYPE_FIXTURE:
        return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_FIXTURE"));
    case TOOL_TYPE_STATIC_ADDITIONAL_SENSOR:
        return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_STATIC_ADDITIONAL_SENSOR"));
    }
    APP_DEBUG(kToolUtilsUnit, QStringLiteral(" : invalid tool type"));
    return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_UNKNOWN"));
}

QString ToolUtils::getSToolFamily(Enum_ToolFamily toolFamily, bool bTirvoLabels, bool bHighTorque)
{
    // bTirvoLabels changes the text of three families only and bHighTorque that of
    // TOOL_FAMILY_KELVO2 only. TOOL_FAMILY_UNKNOWN has a translated text, whereas a number outside
    // the enumeration gives an empty string.
    switch (toolFamily) {
    case TOOL_FAMILY_UNKNOWN:
        return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_UNKNOWN"));
    case TOOL_FAMILY_KELVO2:
        if (bHighTorque)
            return QStringLiteral("Kelvo2 ") + toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_HIGH_TORQUE"));
        return QStringLiteral("Kelvo2");
    case TOOL_FAMILY_KELVO3:
        return QStringLiteral("Kelvo3");
    case TOOL_FAMILY_LUNETCOM:
        return bTirvoLabels ? QStringLiteral("TIRVOC") : QStringLiteral("LunetCom");
    case TOOL_FAMILY_LUNET:
        return bTirvoLabels ? QStringLiteral("TIRVO") : QStringLiteral("Lunet");
    case TOOL_FAMILY_LUNETA:
        return bTirvoLabels ? QStringLiteral("TIRVOA") : QStringLiteral("LunetA");
    case TOOL_FAMILY_KORRIN_WIFI:
        return QStringLiteral("Korrin Wi-Fi");
    case TOOL_FAMILY_DIGITAL_WRENCH:
        return QStringLiteral("DIGITAL WRENCH");
    case TOOL_FAMILY_VORTELM:
        return QStringLiteral("VortelM");
    }
    APP_DEBUG(kToolUtilsUnit, QStringLiteral(" : Invalid Tool Family"));
    return QString();
}

QString ToolUtils::getSMotorType(Enum_MotorType motorType)
{
    const int code = motorType;
    // Codes 108 and 112 share one text. They must be caught before the range test below, which
    // includes both and would name them separately; 109 goes on to give "Motor 109".
    if (code == 108 || code == 112)
        return QStringLiteral("Motor 108/112");
    const bool defined = (code >= 1 && code <= 15) || code == 88 || (code >= 108 && code <= 113)
                         || (code >= 401 && code <= 405);
    if (defined)
        return QStringLiteral("Motor %1").arg(code);
    // The undefined value is an expected input and gives its text silently; other unlisted codes
    // give the same text but are logged.
    if (code != MOTOR_TYPE_UNDEFINED)
        APP_DEBUG(kToolUtilsUnit, QStringLiteral(" : Invalid Motor Type"));
    return toolText(QT_TRANSLATE_NOOP("ToolUtils", "DCT_MOT_UNDEFINED"));
}

bool ToolUtils::isPulseMode(ToolCharacteristics* pToolCharacteristics)
{
    if (!pToolCharacteristics) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" : pToolCharacteristics is NULL !"));
        return false;
    }
    return pToolCharacteristics->getIsPulseSupported();
}

bool ToolUtils::isPulseTool(ToolParameters* pToolParameters)
{
    if (!pToolParameters) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" : pToolParameters is NULL !"));
        return false;
    }
    return isPulseMode(&pToolParameters->getItsToolCharacteristics());
}

// The characteristics are a part of every record: the "&" forms always have them.
#define TOOL_UTILS_POINTER_FORM(test) \
    bool ToolUtils::test(ToolParameters* pToolParameters) \
    { \
        if (!pToolParameters) { \
            APP_CRITICAL(kToolUtilsUnit, QStringLiteral("ToolParameters not available")); \
            return false; \
        } \
        return test(*pToolParameters); \
    }

bool ToolUtils::isLunetComTool(ToolParameters& toolParameters)
{
    return toolParameters.getItsToolCharacteristics().getTToolFamily() == TOOL_FAMILY_LUNETCOM;
}
// Expands to the overload that takes a pointer: null is logged and gives false, anything else is
// passed on to the reference form above.
TOOL_UTILS_POINTER_FORM(isLunetComTool)

bool ToolUtils::isLunetFlexTool(ToolParameters& toolParameters)
{
    return toolParameters.getItsToolCharacteristics().getTToolFamily() == TOOL_FAMILY_LUNET;
}
TOOL_UTILS_POINTER_FORM(isLunetFlexTool)

bool ToolUtils::isLunetAdvancedTool(ToolParameters& toolParameters)
{
    return toolParameters.getItsToolCharacteristics().getTToolFamily() == TOOL_FAMILY_LUNETA;
}
TOOL_UTILS_POINTER_FORM(isLunetAdvancedTool)

bool ToolUtils::isLunetTool(ToolParameters& toolParameters)
{
    return isLunetComTool(toolParameters) || isLunetFlexTool(toolParameters) || isLunetAdvancedTool(toolParameters);
}

bool ToolUtils::isLunetSmallTool(ToolParameters& toolParameters)
{
    // The family test is needed beside the display test, because isToolEquippedWithDisplay is also
    // false for tools outside the three Lunet families, and those would otherwise count as small.
    return isLunetTool(toolParameters) && !isToolEquippedWithDisplay(toolParameters);
}
TOOL_UTILS_POINTER_FORM(isLunetSmallTool)

bool ToolUtils::isZarkoTool(ToolParameters& toolParameters)
{
    return toolParameters.getItsToolCharacteristics().getIsToolKelvo2WithWinch();
}
TOOL_UTILS_POINTER_FORM(isZarkoTool)

bool ToolUtils::isHOVRATool(ToolParameters& toolParameters)
{
    // All three conditions must hold: fixture type, TOOL_FAMILY_LUNETCOM and no pulse support. A
    // pulse tool of the same type and family is therefore refused.
    return toolParameters.getItsToolCharacteristics().getTToolType() == TOOL_TYPE_FIXTURE
           && isLunetComTool(toolParameters) && !isPulseTool(&toolParameters);
}
TOOL_UTILS_POINTER_FORM(isHOVRATool)

bool ToolUtils::isBrannicTool(ToolParameters& toolParameters)
{
    return toolParameters.getItsToolCharacteristics().getTToolFamily() == TOOL_FAMILY_DIGITAL_WRENCH;
}

bool ToolUtils::isToolEquippedWithDisplay(ToolParameters& toolParameters)
{
    APP_DEBUG(kToolUtilsUnit, QString());
    // The flag is a negative one: a Lunet tool has a display unless its characteristics say that a
    // display is not supported.
    return isLunetTool(toolParameters) && !toolParameters.getItsToolCharacteristics().getIsToolDisplayNotSupported();
}

bool ToolUtils::isToolEquippedWithDisplay(ToolParameters* pToolParameters)
{
    APP_DEBUG(kToolUtilsUnit, QStringLiteral("[Not implemented]"));
    if (!pToolParameters) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral("ToolParameters not available"));
        return false;
    }
    return isToolEquippedWithDisplay(*pToolParameters);
}

bool ToolUtils::isKelvo3ControllerCode(int code)
{
    // As unsigned, a negative code becomes a huge number, so this one comparison accepts exactly 0
    // to 49.
    return static_cast<unsigned>(code) < 50u;
}

QVariant ToolUtils::getDefaultValue(int code)
{
    // The type held by the variant differs by code: bool for 0 and 2, double for 1, int for the
    // others. A caller that checks the variant's type depends on this, so 1.0 must not become 1.
    switch (code) {
    case 0:
    case 2:
        return QVariant(true);
    case 1:
        return QVariant(1.0);
    case 3:
        return QVariant(40);
    case 4:
        return QVariant(2);
    case 5:
        return QVariant(0);
    default:
        return QVariant(-1);
    }
}

int ToolUtils::getToolGen(const QString& version)
{
    bool ok = false;
    // Splitting with empty parts kept yields at least one part, so first() is valid even for an
    // empty version. That part then fails to convert and the result is 0.
    const int first = version.split(QLatin1Char('.'), Qt::KeepEmptyParts).first().toInt(&ok);
    if (!ok) {
        APP_DEBUG(kToolUtilsUnit, QStringLiteral("Error: impossible to get first digit of give version :") + version);
        return 0;
    }
    // "2.6.2" gives generation 1 and "5.3.0" gives generation 2.
    return first < 3 ? 1 : 2;
}

bool ToolUtils::isToolSoftwareVersionSupported(ToolParameters* pToolParameters, int* generation)
{
    // A missing tool and a TOOL_FAMILY_KELVO2 tool count as supported. *generation is not written
    // on this path, so the caller must set it beforehand if it reads it afterwards.
    if (!pToolParameters || pToolParameters->getItsToolCharacteristics().getTToolFamily() == TOOL_FAMILY_KELVO2)
        return true;
    const QString version = toolComparableVersion(*pToolParameters);
    // A part that is no number converts to 0 and so falls into the first generation, where
    // getToolGen would return 0.
    const int first = version.split(QLatin1Char('.'), Qt::KeepEmptyParts).first().toInt();
    const bool firstGeneration = first < 3;
    if (generation)
        *generation = firstGeneration ? 1 : 2;
    // Each generation has its own minimum, so "3.0.0" is measured against 5.3.0 and not against
    // 2.6.2.
    const QString minimum = firstGeneration ? QStringLiteral("2.6.2") : QStringLiteral("5.3.0");
    // The accepted results 0 and 1 belong to this order of arguments, minimum first; exchanging
    // the arguments requires changing the test as well.
    const int order = Utils::versionCompare(minimum, version);
    return order == 0 || order == 1;
}

// ---- Enabled-spindle texts ------------------------------------------------------------------------------------

QString ToolUtils::convertEnabledSpindle(const QString& sEnabledSpindle)
{
    // Raises each number by one and keeps the text's own layout, without sorting or joining:
    // "0,2-4" becomes "1,3-5".
    APP_DEBUG(kToolUtilsUnit, QStringLiteral(" sEnabledSpindle =") + sEnabledSpindle);
    QString converted;
    for (const QString& part : sEnabledSpindle.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        if (!part.contains(QLatin1Char('-'))) {
            converted += QString::number(part.toInt() + 1) + QLatin1Char(',');
            continue;
        }
        const QStringList pieces = part.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        // Both ends of a range move by one, so its length stays the same. Pieces after a second
        // hyphen are ignored.
        converted += QString::number(pieces.value(0).toInt() + 1) + QLatin1Char('-')
                     + QString::number(pieces.value(1).toInt() + 1) + QLatin1Char(',');
    }
    // Each part was written with a comma behind it, so exactly one is left over at the end.
    converted.chop(1);
    return converted;
}

QList<int> ToolUtils::getSpindleListFromText(const QString& text)
{
    // Numbers are kept in the order of the text, duplicates included: "3-5,1,4" gives 3, 4, 5, 1,
    // 4. Callers that need them sorted get that from getTextFromSpindleList.
    QList<int> spindles;
    for (const QString& part : text.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        // Empty parts, as in "1,,2" or an empty text, add nothing; without this test toInt would
        // turn them into spindle 0.
        if (part.isEmpty())
            continue;
        if (!part.contains(QLatin1Char('-'))) {
            spindles << part.toInt();
            continue;
        }
        const QStringList pieces = part.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        const QString first = pieces.value(0);
        const QString last = pieces.value(1);
        // A part with one end missing counts as the single number it has, so "7-" gives 7. A lone
        // hyphen adds nothing, and neither does a range written backwards such as "5-3", since its
        // loop never starts.
        if (!first.isEmpty() && !last.isEmpty()) {
            // A range from a PSet or a file of outside names at most kMaxSpindleRange tools: a longer one
            // ("0-2147483647") is no tool list and would not end; it adds nothing.
            const qint64 from = first.toInt();
            const qint64 to = last.toInt();
            // The difference is one less than the count: "0-4095" has difference 4095 and adds
            // 4096 numbers, while "0-4096" is refused. In 64 bits the subtraction cannot overflow
            // for two int values.
            if (to - from >= kMaxSpindleRange) {
                APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" range too long : ") + part);
                continue;
            }
            // The 64-bit counter can step past the largest int, so a range ending at 2147483647
            // still finishes.
            for (qint64 spindle = from; spindle <= to; ++spindle)
                spindles << static_cast<int>(spindle);
        } else if (!first.isEmpty()) {
            spindles << first.toInt();
        } else if (!last.isEmpty()) {
            spindles << last.toInt();
        }
    }
    return spindles;
}

QString ToolUtils::getTextFromSpindleList(const QList<int>& spindles)
{
    if (spindles.isEmpty())
        return QString();
    // Sorts a copy, because runs are found by comparing neighbours and the caller's list must stay
    // as it is.
    QList<int> sorted = spindles;
    std::sort(sorted.begin(), sorted.end());
    QStringList runs;
    auto writeRun = [&runs](int first, int last) {
        // Three or more consecutive numbers become a range, fewer are written one by one: 1, 2, 3
        // gives "1-3" but 1, 2 gives "1,2".
        if (last - first >= 2)
            runs << QString::number(first) + QLatin1Char('-') + QString::number(last);
        else
            for (int spindle = first; spindle <= last; ++spindle)
                runs << QString::number(spindle);
    };
    int first = sorted.first();
    int last = first;
    for (int i = 1; i < sorted.size(); ++i) {
        const int spindle = sorted.at(i);
        // The addition is done in the wider type because last may be the largest int. A duplicate
        // is not last + 1, so it closes the run: 1, 1, 2 gives "1,1,2".
        if (static_cast<long long>(spindle) == static_cast<long long>(last) + 1) {
            last = spindle;
            continue;
        }
        writeRun(first, last);
        first = last = spindle;
    }
    // The loop writes a run only when the next one begins, so the final run is still pending here.
    // The list is not empty, hence there is always one.
    writeRun(first, last);
    return runs.join(QLatin1Char(','));
}

QString ToolUtils::shiftSpindleText(const QString& text, int offset)
{
    // Going through the number list also normalises the text: "5,0,1,2" with offset 1 becomes
    // "1-3,6", sorted and with runs joined.
    QList<int> spindles = getSpindleListFromText(text);
    for (int& spindle : spindles)
        spindle += offset;
    return getTextFromSpindleList(spindles);
}

QString ToolUtils::intersectSpindleText(const QString& text, const QList<int>& spindles)
{
    const QList<int> inText = getSpindleListFromText(text);
    QList<int> common;
    // The text and the list are compared as they stand, and the matches are written one higher:
    // "0-3" with 1, 2, 7 keeps 1 and 2 and gives "2,3".
    for (int spindle : spindles)
        if (inText.contains(spindle))
            common << spindle + 1;
    return getTextFromSpindleList(common);
}

bool ToolUtils::isSpindleTextDifferent(const QString& text, const QList<int>& spindles)
{
    // "ALL" is never reported as different, whatever the list holds.
    if (text == QLatin1String("ALL"))
        return false;
    QStringList numbers;
    for (int spindle : spindles)
        numbers << QString::number(spindle);
    // The comparison is made on the written text, so order and notation count: the list 0, 1, 2 is
    // written "0,1,2", which differs from the text "0-2".
    return numbers.join(QLatin1Char(',')) != text;
}

// ---- Tool model lists -----------------------------------------------------------------------------------------

void ToolUtils::getToolListFiltered(QStringList& models, bool bBatteryTU, bool bAdvancedBattery, bool bMultiSpindleTU,
                                    bool bDropExtraModels, bool bMarletTU, bool bUnused, bool bOrvikCableTU)
{
    // The flags are tested in a fixed order: battery, Marlet, Orvik cable, multi-spindle, then the
    // general case. The first one set decides and the later ones are ignored. bDropExtraModels has
    // an effect in the general case only.
    Q_UNUSED(bUnused)
    if (bBatteryTU) {
        static const char* const advanced[] = {kToolModelBatteryLine1Advanced, kToolModelBatteryLine2Advanced,
                                               kToolModelTirvoAdvanced};
        static const char* const standard[] = {kToolModelBatteryLine1Standard,   kToolModelBatteryLine2Standard,
                                               kToolModelTirvoStandard,          kToolModelBatteryLine1Standalone,
                                               kToolModelBatteryLine3Standalone, kToolModelHovra};
        // The result is grouped by code in the order of the table, with the list's own order
        // inside each group; it is not sorted.
        QStringList selected;
        if (bAdvancedBattery)
            for (const char* code : advanced)
                selected << toolModelsContaining(models, code);
        else
            for (const char* code : standard)
                selected << toolModelsContaining(models, code);
        models = selected;
        return;
    }
    if (bMarletTU) {
        APP_DEBUG(kToolUtilsUnit, QStringLiteral(" for MARLET TU"));
        // BRW models come first, then MRL models, each group in the order of the incoming list.
        models = toolModelsContaining(models, kToolModelBrannic) + toolModelsContaining(models, kToolModelMarlet);
        return;
    }
    const QString twoLetterFamily = QRegularExpression::escape(QLatin1String(kToolModelTwoLetterFamily));
    if (bOrvikCableTU) {
        APP_DEBUG(kToolUtilsUnit, QStringLiteral(" for ORVIK CABLE TU"));
        // Must be collected before the drops below: the pattern "EC" plus a letter also removes
        // the ECO models, which are then added back.
        const QStringList orvik = toolModelsStartingWith(models, QLatin1String(kToolModelOrvikCable));
        for (const char* code :
             {kToolModelBatteryLine1Start, kToolModelBatteryLine3Start, kToolModelBatteryLine2Start,
              kToolModelTirvoStart, kToolModelHovra, kToolModelMultiSpindle, kToolModelMarlet, kToolModelBrannic})
            dropToolModelsStartingWith(models, code);
        // Needs a letter after "EC", so "ECM-20" goes while "EC-20" stays.
        dropToolModelsMatching(models,
                               QRegularExpression(QLatin1Char('^') + twoLetterFamily + QStringLiteral("[A-Za-z]")));
        dropToolModelsStartingWith(models, kToolModelFurtherLine);
        models << orvik;
        // The models put back were appended at the end, so the list needs sorting again.
        sortToolModels(models);
        return;
    }
    if (bMultiSpindleTU) {
        models = toolModelsContaining(models, kToolModelMultiSpindle);
        return;
    }
    // Both variants start with "CLA" and would be lost in the drop below. They are set aside first
    // and appended afterwards.
    const QStringList hyphenVariant = toolModelsStartingWith(models, QLatin1String(kToolModelCabledLineAVariantHyphen));
    const QStringList variant = toolModelsStartingWith(models, QLatin1String(kToolModelCabledLineAVariant));
    for (const char* code :
         {kToolModelCabledLineAStart, kToolModelBatteryLine1Start, kToolModelBatteryLine2Start, kToolModelTirvoStart,
          kToolModelHovra, kToolModelMultiSpindle, kToolModelMarlet, kToolModelBrannic})
        dropToolModelsStartingWith(models, code);
    models << hyphenVariant << variant;
    sortToolModels(models);
    if (bDropExtraModels) {
        dropToolModelsStartingWith(models, kToolModelCabledLineBStart);
        // The third letter of "ECS" is "S", which makes the pattern "^EC[A-Za-z]?S". It drops
        // "ECS-10" and also "ECDS-10", which has one more letter in between, but keeps "ECD-40".
        const QString member3Letter = QRegularExpression::escape(QString(QLatin1Char(kToolModelFamilyMember3[2])));
        dropToolModelsMatching(models, QRegularExpression(QLatin1Char('^') + twoLetterFamily
                                                          + QStringLiteral("[A-Za-z]?") + member3Letter));
        dropToolModelsStartingWith(models, kToolModelFurtherLine);
    }
}

bool ToolUtils::isBatteryModelName(const QString& model)
{
    // Unlike the list filters above, this test ignores case: "blbs-30" is accepted just as
    // "BLBS-30" is.
    const QString lower = model.toLower();
    if (lower.left(3) == QString::fromLatin1(kToolModelBatteryLine2Start).toLower())
        return true;
    // These three codes are four letters long, which is why left(4) is compared; a code of another
    // length added here would never match.
    for (const char* code : {kToolModelBatteryLine1Standalone, kToolModelBatteryLine3Standalone, kToolModelTirvoStart})
        if (lower.left(4) == QString::fromLatin1(code).toLower())
            return true;
    return false;
}

bool ToolUtils::hasNoExcludedModelCode(ToolParameters* pToolParameters)
{
    // Each entry is compared with the start of the model, case-sensitively: "ECS-10" gives false,
    // "ECD-40" gives true. A null tool has no code to exclude and gives true.
    static const QStringList excluded = {QLatin1String(kToolModelFurtherLine), QLatin1String(kToolModelFamilyMember3),
                                         QLatin1String(kToolModelFamilyMember2), QLatin1String(kToolModelOrvikCable)};
    if (!pToolParameters)
        return true;
    const QString model = QString::fromUtf8(pToolParameters->getItsToolIdentification().getSModel().c_str());
    for (const QString& code : excluded)
        if (model.startsWith(code))
            return false;
    return true;
}

// ---- Tool parameter files --------------------------------------------------------------------------------------

QString ToolUtils::standardToolFolder()
{
    return AppFolders::resourceFolder() + QStringLiteral("/toolparam");
}

QString ToolUtils::customToolFolder()
{
    return AppFolders::dataFile(QStringLiteral("toolcustom"));
}

bool ToolUtils::readToolParametersFromLocalFile(const QString& sToolName, QString& content)
{
    APP_DEBUG(kToolUtilsUnit, QStringLiteral(" sToolName =") + sToolName);
    content.clear();
    // Checked before any path is built, as the name is joined to the folder unchanged. content is
    // already cleared, so it is empty after each failure.
    if (!isPlainToolFileName(sToolName)) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" error : not a tool file name : ") + sToolName);
        toolFileErrorBox(sToolName);
        return false;
    }
    QString path = standardToolFolder() + QLatin1Char('/') + sToolName;
    // The custom folder is tried only when the standard one has no such entry, so a standard file
    // hides a custom file of the same name.
    if (!QFileInfo::exists(path))
        path = customToolFolder() + QLatin1Char('/') + sToolName;
    QFile file(path);
    // exists() is also true for a folder, hence the separate isFile() test. Text mode turns the
    // line ends of Windows files into plain line feeds.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" error : can't open file !") + path);
        toolFileErrorBox(path);
        return false;
    }
    QByteArray bytes = file.readAll();
    // The text ends at the first zero byte, if there is one, and whatever follows it is dropped.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // Latin-1 maps each byte to one character, so the conversion cannot fail; a file in UTF-8
    // would show its accented letters as two characters each.
    content = QString::fromLatin1(bytes);
    return true;
}

QString ToolUtils::getDefaultToolFileName(const QString& model)
{
    return QStringLiteral("ToolParam_") + model + QStringLiteral(".txt");
}

QString ToolUtils::getDefaultToolModel(int typeTU)
{
    // Types without a model of their own, such as 3, 5 and 9, give an empty text. The callers in
    // this class pass 1, 2, 8 or 10, which all have one.
    switch (typeTU) {
    case 1:
    case 7:
    case 12:
        return QLatin1String(kToolModelDefaultCabled);
    case 2:
    case 6:
        return QLatin1String(kToolModelDefaultBattery);
    case 4:
        return QLatin1String(kToolModelDefaultKorrin);
    case 8:
        return QLatin1String(kToolModelDefaultMarlet);
    case 10:
        return QLatin1String(kToolModelDefaultMultiSpindle);
    case 11:
        return QLatin1String(kToolModelDefaultVortel);
    default:
        return QString();
    }
}

bool ToolUtils::defaultMultiKelvo3CabledToolParameters(QString& content)
{
    APP_DEBUG(kToolUtilsUnit, QString());
    // Type 10 leads to the file "ToolParam_MSP-60.txt".
    return readToolParametersFromLocalFile(getDefaultToolFileName(getDefaultToolModel(10)), content);
}

bool ToolUtils::defaultToolParameters(int controllerCode, int typeTU, int controllerType, QString& content)
{
    APP_DEBUG(kToolUtilsUnit, QString());
    if (controllerCode < 50) {
        // Below code 50, controller types 4, 6 and 9 take the multi-spindle default; the others
        // take the cabled one, "ToolParam_ECD-40.txt".
        if (controllerType == 4 || controllerType == 6 || controllerType == 9)
            return defaultMultiKelvo3CabledToolParameters(content);
        return readToolParametersFromLocalFile(getDefaultToolFileName(getDefaultToolModel(1)), content);
    }
    // From code 50 on, only type 8 keeps its own default. The others, type 4 included, fall back
    // to type 2 and so to "ToolParam_BLAS-30.txt".
    const int defaultType = typeTU == 8 ? 8 : 2;
    return readToolParametersFromLocalFile(getDefaultToolFileName(getDefaultToolModel(defaultType)), content);
}

bool ToolUtils::loadToolParameters(SpindleParamReadingReplyData* pReply, ToolParameters* pToolParameters)
{
    if (!pToolParameters) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" pToolParameters is NULL !"));
        return false;
    }
    if (!pReply) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" pReply is NULL !"));
        return false;
    }
    // The protocol version selects the form of the reply: above 8 the parameters are read as
    // serialised binary, up to and including 8 as markup text.
    if (pReply->getProtocolVersion() > 8) {
        Enum_SerializationType type = SERIALIZATION_BINARY;
        const bool loaded = pToolParameters->unserialize(pReply->getBinaryToolParameters(), type);
        if (!loaded)
            APP_DEBUG(kToolUtilsUnit, QStringLiteral(" unserialize failed"));
        return loaded;
    }
    MarkUpPSBuffer buffer;
    buffer.setBuffer(pReply->getData());
    // Zero means no error here; any other number is logged and makes the load fail.
    const int eError = pToolParameters->Load(&buffer, 0);
    if (eError != 0) {
        APP_CRITICAL(kToolUtilsUnit, QStringLiteral(" persistence error : eError =") + QString::number(eError));
        return false;
    }
    return true;
}

ToolParameters* ToolUtils::getMergedToolParameters(const QMap<int, ToolParameters*>& tools)
{
    if (tools.isEmpty())
        return nullptr;
    // The merge works on copies, so the caller's tools stay untouched. This vector owns them while
    // the list holds bare pointers, so it must live until the merge is done. Its growth moves the
    // owners, not the objects, and the pointers in the list stay valid.
    std::vector<std::unique_ptr<ToolParameters>> copies;
    OMList<ToolParameters*> list;
    for (ToolParameters* tool : tools) {
        // Null entries are skipped. A map holding nothing else still yields a new object, merged
        // from an empty list; only an empty map gives null.
        if (!tool)
            continue;
        copies.emplace_back(new ToolParameters(*tool));
        list.add(copies.back().get());
    }
    // The caller owns the returned object and must delete it.
    auto* merged = new ToolParameters();
    merged->mergeToolParametersList(list);
    return merged;
}

ToolParameters* ToolUtils::getMergedToolParameters(const QMap<int, ToolParameters>& tools)
{
    if (tools.isEmpty())
        return nullptr;
    std::vector<std::unique_ptr<ToolParameters>> copies;
    OMList<ToolParameters*> list;
    const ToolParameters* withSensor = nullptr;
    for (const ToolParameters& tool : tools) {
        copies.emplace_back(new ToolParameters(tool));
        list.add(copies.back().get());
        // The map is walked in ascending key order, so the tool with the lowest key that has
        // additional sensor parameters is chosen. The pointer refers to the map's own element,
        // which stays in place during this call.
        if (!withSensor && tool.hasAdditionalSensorParameters())
            withSensor = &tool;
    }
    auto* merged = new ToolParameters();
    merged->mergeToolParametersList(list);
    // Set after the merge, so that the chosen tool's sensor parameters are the ones the result
    // ends up with. When no tool has them, the merge result is left as it is.
    if (withSensor)
        merged->setItsAdditionalSensorParameters(withSensor->getItsAdditionalSensorParameters());
    return merged;
}

#include "moc_ToolUtils.cpp"
