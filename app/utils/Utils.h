// Utils: small text helpers of the analyzer.
// Thread-safe: static functions without state.
#pragma once

#include "utils/ControllerCodes.h"
#include "utils/TorqueUnit.h"

#include <QPair>
#include <QString>

class CheckMsg;
class ControllerCharacteristics;
class QComboBox;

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

    // Languages and their flags (UtilsLanguage.cpp).

    // Version texts and their comparison (UtilsVersions.cpp).

    // Raw values, integer lists, time stamps and small text operations (UtilsRawValues.cpp).

    // Table, tree and window helpers, window geometry and the watchdog process (defined in the widgets layer,
    // app/widgets/UtilsWidgets.cpp).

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
