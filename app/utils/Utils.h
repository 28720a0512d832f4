// Utils: small text helpers of the analyzer.
// Thread-safe: static functions without state.
#pragma once

#include "utils/Enum_TYPE_RESULTS.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QBrush;
class QComboBox;
class QMainWindow;
class QObject;
class QTableWidget;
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

    // Value texts by unit and the colours and texts of value and result statuses (UtilsValues.cpp).

    // Texts of result, request, controller, strategy and calibration codes (UtilsCodeTexts.cpp).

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

    // Raw values, integer lists, time stamps and small text operations (UtilsRawValues.cpp).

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
};
