// ToolUtils: the GUI's operations on tools: the texts and kind tests of a tool, enabled-spindle texts (tool
// numbers and inclusive ranges separated by ","), the tool model lists a tightening unit accepts, the tool
// parameter files and the merge of several tools into one record.
// Tool parameter files: "toolparam" (the standard files, in the read-only folder beside the program) and
// "toolcustom" (the user's own, in the per-user data folder), searched in that order.
// Thread-safe: static functions; the one lazily built list is built once.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class SpindleParamReadingReplyData;
class ToolCharacteristics;
class ToolParameters;

// The kind of tool body.
enum Enum_ToolType : int {
    TOOL_TYPE_PISTOL = 0,
    TOOL_TYPE_STRAIGHT = 1,
    TOOL_TYPE_ANGLEHEAD = 2,
    TOOL_TYPE_FIXTURE = 3,
    TOOL_TYPE_STATIC_ADDITIONAL_SENSOR = 4
};

// The tool family; code 1 is not used.
enum Enum_ToolFamily : int {
    TOOL_FAMILY_UNKNOWN = 0,
    TOOL_FAMILY_KELVO2 = 2,
    TOOL_FAMILY_KELVO3 = 3,
    TOOL_FAMILY_LUNETCOM = 4,
    TOOL_FAMILY_LUNET = 5,
    TOOL_FAMILY_LUNETA = 6,
    TOOL_FAMILY_KORRIN_WIFI = 7,
    TOOL_FAMILY_DIGITAL_WRENCH = 8,
    TOOL_FAMILY_VORTELM = 9
};

// The motor of a tool: 0 undefined; the motors are 1 to 15, 88, 108 to 113 and 401 to 405.
enum Enum_MotorType : int { MOTOR_TYPE_UNDEFINED = 0 };

class ToolUtils : public QObject {
    Q_OBJECT

public:
    ToolUtils() = default;
    ~ToolUtils() override = default;

    // ---- Texts and kinds of a tool (dictionary texts in the context "ToolUtils") ------------------------
    static QString getSToolType(Enum_ToolType toolType);
    // The family label; bTirvoLabels gives the battery families their other labels, bHighTorque marks a
    // high-torque Kelvo2 tool. Empty (logged) for an unknown family.
    static QString getSToolFamily(Enum_ToolFamily toolFamily, bool bTirvoLabels, bool bHighTorque);
    static QString getSMotorType(Enum_MotorType motorType);

    // The kind tests answer false, logged, for a null tool.
    static bool isPulseMode(ToolCharacteristics* pToolCharacteristics);
    static bool isPulseTool(ToolParameters* pToolParameters);
    static bool isLunetComTool(ToolParameters& toolParameters);
    static bool isLunetComTool(ToolParameters* pToolParameters);
    static bool isLunetFlexTool(ToolParameters& toolParameters);
    static bool isLunetFlexTool(ToolParameters* pToolParameters);
    static bool isLunetAdvancedTool(ToolParameters& toolParameters);
    static bool isLunetAdvancedTool(ToolParameters* pToolParameters);
    // A battery tool: families 4 to 6.
    static bool isLunetTool(ToolParameters& toolParameters);
    // A battery tool without a display.
    static bool isLunetSmallTool(ToolParameters& toolParameters);
    static bool isLunetSmallTool(ToolParameters* pToolParameters);
    static bool isZarkoTool(ToolParameters& toolParameters);
    static bool isZarkoTool(ToolParameters* pToolParameters);
    // A LunetCom fixture that does not pulse.
    static bool isHOVRATool(ToolParameters& toolParameters);
    static bool isHOVRATool(ToolParameters* pToolParameters);
    static bool isBrannicTool(ToolParameters& toolParameters);
    static bool isToolEquippedWithDisplay(ToolParameters& toolParameters);
    static bool isToolEquippedWithDisplay(ToolParameters* pToolParameters);
    // Controller codes 0 to 49.
    static bool isKelvo3ControllerCode(int code);
    static QVariant getDefaultValue(int code);
    // 1 for a version whose first number is below 3, 2 from 3 on, 0 (logged) without a first number.
    static int getToolGen(const QString& version);
    // A tool whose software version is at least the minimum of its generation (2.6.2, then 5.3.0); a battery
    // tool's version is compared without the family letter it begins with. A null or Kelvo2 tool is
    // supported. generation, when given, receives the tool's generation.
    static bool isToolSoftwareVersionSupported(ToolParameters* pToolParameters, int* generation);

    // ---- Enabled-spindle texts ------------------------------------------------------------------------
    // A step's 0-based text in 1-based numbers, ranges kept as they are ("0,2-4" gives "1,3-5").
    static QString convertEnabledSpindle(const QString& sEnabledSpindle);
    // The numbers of a text in its order, ranges expanded ("1,3-5" gives 1, 3, 4, 5).
    static QList<int> getSpindleListFromText(const QString& text);
    // The sorted numbers with runs of three or more as ranges ("1-3,5,7,8").
    static QString getTextFromSpindleList(const QList<int>& spindles);
    static QString shiftSpindleText(const QString& text, int offset);
    // The numbers of spindles that the text holds, 1-based.
    static QString intersectSpindleText(const QString& text, const QList<int>& spindles);
    // False for "ALL"; otherwise whether the text differs from the numbers joined by ",".
    static bool isSpindleTextDifferent(const QString& text, const QList<int>& spindles);

    // ---- Tool model lists -------------------------------------------------------------------------------
    // Narrows models, in place, to the models that suit the kind of unit: the first set flag of bBatteryTU,
    // bMarletTU, bOrvikCableTU and bMultiSpindleTU picks the kind, none of them a cabled unit (whose list
    // bDropExtraModels shortens further). bUnused has no effect.
    static void getToolListFiltered(QStringList& models, bool bBatteryTU, bool bAdvancedBattery, bool bMultiSpindleTU,
                                    bool bDropExtraModels, bool bMarletTU, bool bUnused, bool bOrvikCableTU);
    // A model name of a battery tool line, whatever its case.
    static bool isBatteryModelName(const QString& model);
    // False when the tool's model begins with one of the excluded line codes; true for a null tool.
    static bool hasNoExcludedModelCode(ToolParameters* pToolParameters);

    // ---- Tool parameter files -------------------------------------------------------------------------
    // The folders of the standard and of the custom files.
    static QString standardToolFolder();
    static QString customToolFolder();
    // Reads the file sToolName (a plain file name) from the standard folder, or from the custom folder when
    // the standard one has no such file: true with its whole text (Latin-1, up to a first zero byte) in
    // content. False, with content empty, for a name that is no plain file name or a file that cannot be
    // read (logged, and the user is told).
    static bool readToolParametersFromLocalFile(const QString& sToolName, QString& content);
    // "ToolParam_" + model + ".txt".
    static QString getDefaultToolFileName(const QString& model);
    // The default tool model of a tightening-unit type; empty for a type without one.
    static QString getDefaultToolModel(int typeTU);
    // The file of the default multi-spindle model, read as readToolParametersFromLocalFile does.
    static bool defaultMultiKelvo3CabledToolParameters(QString& content);
    // The file of the default model for a controller (code below 50: a Kelvo3 controller, whose SARNET
    // models take the multi-spindle model) and a tightening-unit type.
    static bool defaultToolParameters(int controllerCode, int typeTU, int controllerType, QString& content);
    // Fills pToolParameters from a controller's reply: its binary form from protocol version 9 on, its markup
    // text before. False (logged) when it does not load.
    static bool loadToolParameters(SpindleParamReadingReplyData* pReply, ToolParameters* pToolParameters);
    // A new record, owned by the caller, that stands for all the tools (in ascending key order; null entries
    // are skipped); null for an empty map.
    static ToolParameters* getMergedToolParameters(const QMap<int, ToolParameters*>& tools);
    // The same; the merged record also gets the additional-sensor parameters of the first tool that has them.
    static ToolParameters* getMergedToolParameters(const QMap<int, ToolParameters>& tools);
};
