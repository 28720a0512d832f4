// Utils: small text helpers of the analyzer.
// Thread-safe: static functions without state.
#pragma once

#include <QString>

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

    // Languages and their flags (UtilsLanguage.cpp).

    // Version texts and their comparison (UtilsVersions.cpp).

    // Raw values, integer lists, time stamps and small text operations (UtilsRawValues.cpp).

    // Table, tree and window helpers, window geometry and the watchdog process (defined in the widgets layer,
    // app/widgets/UtilsWidgets.cpp).

    // Controller capacities and the display bounds of check findings (UtilsCharacteristics.cpp).
};
