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
};
