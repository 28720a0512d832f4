// Utils: small text helpers of the analyzer.
// Thread-safe: static functions without state.
#pragma once

#include "framework/OMList.h"
#include "utils/ControllerCodes.h"
#include "utils/Enum_TYPE_RESULTS.h"
#include "utils/SecondSensor.h"
#include "utils/TorqueUnit.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class CheckMsg;
class ControllerCharacteristics;
class PsetList;
class QAbstractButton;
class QBrush;
class QComboBox;
class QMainWindow;
class QObject;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class Utils {
public:
    // The leading part of text made of decimal digits and points ("2.3.1.0 beta" gives "2.3.1.0").
    static QString versionPrefix(const QString& text);
    // The display name and language code of a locale such as "fr-FR" (compared exactly); false, with both
    // outputs unchanged, for a locale the program has no language for.
    static bool getLanguageName(const QString& locale, QString& displayName, int& languageCode);
    // The text that suits the type of the controller being transferred, read from the application object's
    // "eControllerType" property: orvikVersion for type 8, defaultVersion for any other type or a property
    // that is no number, and the empty text (logged) when the property is not set.
    static QString selectVersionToUse(const QString& defaultVersion, const QString& orvikVersion);

    // Value texts by unit and the colours and texts of value and result statuses (UtilsValues.cpp; the three
    // that colour an item or a widget in the widgets layer, app/widgets/UtilsValuesWidgets.cpp).
    // The text of a value of a unit type (eUnitType): 0 and any unknown type the adaptive text of precision 3,
    // 1 the angle text, 2 the torque text, 3 a current, 4 a speed, 5 three decimals, 6 four, 7 none.
    static QString getSValueByUnitType(double value, int unitType);
    static QString getSValueByUnitTypeAngleFirst(double value, int unitType);
    // 3 decimals while the value rounded to 3 decimals is below 100, else 2.
    static QString getSCurrentValue(double value);
    // 1 decimal while the value rounded to 3 decimals is below 100, else none.
    static QString getSSpeedValue(double value);
    // Value status 1 low "yellow", 2 OK "lime", 3 high "red", 4 abort "black", any other "grey".
    static QString getSValueStatusColorName(int status);
    static QColor getValueStatusColor(int status);
    static QString getValueStatusStyleSheet(int status);
    static void setItemValueStatusColor(QTableWidgetItem* item, int status);
    // A grey background for an item that shows "---".
    static void setItemGreyIfNoValue(QTableWidgetItem* item);
    // Result status 1 OK, -1 NOK, 0 not started, any other unknown.
    static QString getSResultStatusColorName(int status);
    static QColor getResultStatusColor(int status);
    static QString getSResultStatus(int status);
    // Level 1 a yellow background, 2 a red one, any other none.
    static void setWarningStyle(QWidget* widget, int level);
    // " (+12.5 %)": the deviation in percent of the reference sensor's value, in the comparing mode only
    // (empty otherwise); " (N/A %)" (logged) for a reference of 0.
    static QString getDeltaStringValue(Enum_SecondSensorMode mode, Enum_SensorId sensor, double firstValue,
                                       double secondValue, double deviation);
    // The count, a blank and the pulse unit.
    static QString getSPulseValue(int count);

    // Texts of result, request, controller, strategy and calibration codes (UtilsCodeTexts.cpp).
    // Dictionary texts in the context "Utils"; an unknown code gives the fallback text of its kind.
    static QString getSStopSource(int stopSource);
    // The error text of a controller reply; codes without their own text carry their number.
    static QString getSRequestError(int requestError);
    static QString getSControllerType(int controllerType);
    // The message of an option module: baseCode (a multiple of 3) plus the column of the controller's kind
    // (+1 the SARNET models, +2 Orvik); empty past the table.
    static QString getSOptionModuleMessage(int baseCode, int controllerType);
    // Where an identifier came from; empty for 0 and unknown sources.
    static QString getSIdentifierSource(int identifierSource);
    static QString getSStrategy(const int& strategy);
    // The second sensor: 1 embedded, 2 additional; "---" (logged) for any other id.
    static QString getSSecondSensor(int sensorId);
    // "info", "warning" or "error", untranslated; empty (logged) for another class.
    static QString getSUserInfoType(Enum_UsrInfoClassification classification);
    // progress and total are shown for the running state only.
    static QString getSCalibrationStatus(Enum_CalibStatus status, int progress, int total);
    static QString getSExternalAPBit(int bit);
    // Appends the 50 external assembly-process bits with their logical input codes as item data (defined in
    // the widgets layer, app/widgets/UtilsExternalAPBits.cpp).
    static void fillExternalAPBitItems(QComboBox* pCbx);

    // Icons of results, steps, spindles, tools and tightening units (UtilsIcons.cpp).
    // Resource paths of the program's icons (":/img/icones/...") and of the station displays' set
    // (":/img/iconesVisionForStation/png/...", which the program does not hold); result status 1 is OK, value
    // status 2 is OK. An unknown result type is logged and gives the empty path.
    static QString getResultTypeIcon(Enum_TYPE_RESULTS tTypeResults, int iResultStatus);
    static QString getResultTypeIconForStation(Enum_TYPE_RESULTS tTypeResults, int iResultStatus);
    static QString getResultStatusIcon(int iResultStatus);
    static QString getResultStatusIconForStation(int iResultStatus);
    static QString getSpindleIcon(int iResultStatus, int iResultType);
    static QString getStepIcon(int iResultStatus);
    static QString getValueStatusIcon(int iValueStatus);
    static QString getToolIconForStation(int iResultStatus);
    // Appends one item a tightening unit id: its icon, "<tightening unit> : <id + 1>" and the id as data (these two
    // are defined in the widgets layer, app/widgets/UtilsWidgets.cpp).
    static void fillTighteningUnitCombo(QComboBox* pCombo, const QList<int>& lTighteningUnitIds);
    static void fillTighteningUnitComboForStation(QComboBox* pCombo, const QList<int>& lTighteningUnitIds);

    // Languages and their flags (UtilsLanguage.cpp).
    // The language of a locale code (compared exactly): its display name (translated where it is a key) and number;
    // false, with both outputs unchanged, for a code the program has no language for.
    static bool getLanguageFromLocale(const QString& sLocale, QString& sName, int& iLanguage);
    // As getLanguageFromLocale, with the English name in place of the display name and the flag's icon path.
    static bool getLanguageInfoFromLocale(const QString& sLocale, QString& sName, int& iLanguage, QString& sFlagIcon);
    // The English name of a language number; the empty text and false for a number without a language.
    static bool getLanguageEnglishName(int iLanguage, QString& sName);

    // Version texts and their comparison (UtilsVersions.cpp).
    // 1 when the second version is newer, 0 when both are equal, -1 when the first is newer or the two have
    // not the same number of parts. A "-rc" suffix is left out; a part that is no number counts as 0.
    static int versionCompare(QString first, QString second);
    // Cuts the text at its first "-rc" unless that begins the text.
    static void removeReleaseCandidateSuffix(QString& version);
    // versionPrefix under the name the version checks use.
    static QString getLeadingNumber(QString text);
    // The first four dot-separated numbers of the text without their leading zeros ("01.002.3.0040" gives
    // "1.2.3.40"); empty when the text holds none.
    static QString normalizeVersion(const QString& text);
    // versionCompare of a minimum version with the program's version; 0 for a development build.
    static int compareWithSoftVersion(const QString& minimumVersion);
    // compareWithSoftVersion of the minimum that suits the controller in hand; -1 when the feature does not
    // exist for it ("NotDefine") or no minimum applies.
    static int compareVersionForController(const QString& defaultMinimum, const QString& orvikMinimum);
    // versionCompare of the minimum that suits the controller in hand with currentVersion; 0 for a development
    // version, -1 when no minimum applies.
    static int versionCompareV2(const QString& defaultMinimum, const QString& orvikMinimum,
                                const QString& currentVersion);
    // versionCompare after a leading lower-case letter ("v2.1") of each text, when both are not empty.
    static int versionCompareWithoutPrefix(QString first, QString second);

    // Raw values, integer lists, time stamps and small text operations (UtilsRawValues.cpp).
    // Raw values hold 1, 2 or 4 bytes in little-endian order; the formats are "Buffer" (hexadecimal bytes),
    // "Text" (Latin-1 up to the first zero), "Hexa", "Deci", "SignedDeci" and "Float". Empty for any other
    // size or format.
    static QString valueToString(const QByteArray& value, const QString& format);
    // Writes the text's value into size bytes at destination; the number of bytes written (0 for another
    // size or format, or a null destination).
    static int stringToValue(void* destination, int size, const QString& text, const QString& format);
    // stringToValue into the array's own bytes; true when it filled all of them.
    static bool setValueFromString(QByteArray& value, const QString& text, const QString& format);
    // "0A 1B FF" for the separator " "; empty for a count of 0 or less.
    static QString getSHexDump(const unsigned char* bytes, int count, QChar separator);
    // The count bytes as Latin-1 without their zero bytes; a negative count reads up to the first zero.
    static QString getLatin1WithoutNul(const char* bytes, int count);
    // "3,,5,x" gives 3, 5, 0.
    static OMList<int> parseIntList(const QString& text);
    static QString joinList(const OMList<unsigned int>& list);
    // The smallest number of first to last that used lacks; -1 when there is none.
    static int getFirstFreeId(int first, int last, const QList<int>& used);
    // Sorted ascending, each value once.
    static void sortUnique(QList<int>& list);
    // The PSet names of the list by number (a later entry of a number wins); empty for null.
    static QHash<int, QString> getPsetNames(const PsetList* list);
    // Shares total between the two sizes in their proportion; false when nothing changes.
    static bool splitSizes(int total, int& first, int& second);
    // A pseudo-random number of minimum to maximum (not for secrets); maximum when minimum is not below it.
    static int getRandomInRange(int minimum, int maximum);
    static QString pickTextIfEqual(int a, const QString& ifEqual, const QString& otherwise, int b);
    // The device name of a serial port from COM10 up ("\\.\COM12"); other names unchanged.
    static QString getCOMPortName(const QString& portName);
    // Letters A to Z and a to z, "_", and digits after the first character.
    static bool isValidIdentifier(const QString& text);
    // Whether a date "d/M/yyyy" lies before today; false for the empty text, true for one that is no date.
    static bool isDateBeforeToday(const QString& date);
    // Now as "yyyy-MM-dd_HH-mm-ss" and as "HH:mm:ss.zzz".
    static QString getFileTimeStamp();
    static QString getTimeStampWithMs();

    // Table, tree and window helpers, window geometry and the watchdog process (defined in the widgets layer,
    // app/widgets/UtilsWidgets.cpp).
    // Sets the item's background in every column; the tree's column count (0 without a tree; nothing is set
    // without an item).
    static int setTreeItemBackground(QTreeWidget* pTree, QTreeWidgetItem* pItem, const QBrush& brush);
    // The column count, header sections sized to their contents, the last one stretched, the header hidden.
    static void initTableColumns(QTableWidget* pTable, int iColumnCount);
    // Clears every cell, then removes every row.
    static void clearTable(QTableWidget* pTable);
    // The text, shortened with "..." until it fits the button's width less 7 pixels.
    static void setElidedButtonText(QAbstractButton* pButton, const QString& sText);
    // Appends (or inserts at iIndex) an item with the text and the value as data when bAdd; a disabled item shows
    // on red and cannot be chosen. Nothing without a combo box.
    static void addComboItem(QComboBox* pCombo, bool bAdd, bool bEnabled, const QString& sText, int iValue);
    static void insertComboItem(QComboBox* pCombo, bool bAdd, bool bEnabled, int iIndex, const QString& sText,
                                int iValue);
    // Clears the input widgets among the children (at any depth) of the object's parent: kind 1 push buttons
    // (but those marked "pBtnType" "label"), 2 check boxes, 3 line edits marked "lEdType" "editable", 4 tree
    // widgets, 0 all four; other kinds nothing.
    static void clearFields(QObject* pFormMember, int iKind);
    // The first top-level widget of the application that is a main window, or null.
    static QMainWindow* getMainWindow();
    // Geometry (and the state of a main window) kept in the user's settings file under the group
    // "<object name><suffix>"; a null window does nothing, a window never saved is left as it is.
    static void saveWindowSettings(QMainWindow* pWindow, const QString& sSuffix);
    static void restoreWindowSettings(QMainWindow* pWindow, const QString& sSuffix);
    static void saveWidgetGeometry(QWidget* pWidget, const QString& sSuffix);
    static void restoreWidgetGeometry(QWidget* pWidget, const QString& sSuffix);
    // A modal dialog showing the text; returns when it closes.
    static void showDebugInfo(const QString& sText);
    // Close every top-level window but the kept ones (a PIN-code dialog is rejected).
    static void returnToCtrlView();
    static void returnToHomePageStation(bool bUnused);
    // Starts the watchdog program (arguments: the service name and the threshold) without waiting for it and
    // keeps its process id; stopWatchDogProcess ends that process only (SIGTERM, then SIGKILL), if its program
    // is the image named.
    static void startWatchDogProcess(const QString& sExePath, const QString& sServiceName, uint uiThreshold);
    static void stopWatchDogProcess(const QString& sImageName);
    // The process id of the watchdog started last and not stopped since (0: none).
    static qint64 watchDogProcessId();

    // Controller capacities and the display bounds of check findings (UtilsCharacteristics.cpp).
    // The process-wide controller characteristics, or null while none exists.
    static ControllerCharacteristics* getControllerCharacteristics();
    // Capacities of the merged characteristics, with the default of each for a capacity the controller did
    // not report (-1) or while no characteristics exist: 60, 25, 25, 4 and 4.
    static int getMaxAAForCabledTU();
    static int getMaxAAForBTTU();
    static int getMaxAAForKorrinTU();
    static int getMaxAPForKorrinTU();
    static int getMaxPsetForKorrinTU();
    // Loads a characteristics text into the merged characteristics; false (logged) without characteristics
    // or when the text does not load.
    static bool updateControllerCharacteristics(const QString& characteristics);
    // A cabled unit configuration (types 1 and 10) without its cabled-tool part gets that part with its
    // defaults: the text is rewritten and modified set. Any other text is left as it is.
    static void updateCurveEnabledInTighteningUnit(QString& tighteningUnit, bool& modified);
    // The bounds of a check finding in the units shown (torque in torqueUnit, speed in speedUnit, an
    // enum_SpeedUnit: 0 rpm, 1 percent), with the kind of value they are (12 no unit); (0, 0) for a
    // parameter without bounds to show.
    static QPair<double, double> setMinMaxValue(CheckMsg* pCheckMsg, Enum_CycleParameter eCycleParameter,
                                                double toolMaxSpeed, Enum_TorqueUnit torqueUnit, int speedUnit,
                                                eUnitType& unitType);
};
