/*
 * Finds a language by its locale code or its number in one fixed table and hands back its display
 * name, English name, number or flag. The lookups return a pointer into that table, or null, and
 * the public methods turn this into a bool and output arguments. The table is constant and nothing
 * else is shared.
 */
#include "utils/Utils.h"

#include <QCoreApplication>

namespace {

// The program's languages. Names given as keys are shown in the user's language; the others are the language's
// own name. Farsi has no locale code: it is there for its English name and flag only.
struct UtilsLanguageEntry {
    int number;
    // Null when the language can't be found by locale.
    const char* locale;
    // UTF-8 text, or a translation key when translated is set.
    const char* name;
    bool translated;
    const char* englishName;
    const char* flag;
};

// The numbers skip 17, so they are no index and have to be searched for. The French name is cut in
// two because a hex escape takes in all the hex digits after it, and the "a" of "ais" is one.
const UtilsLanguageEntry kUtilsLanguages[] = {
    {1, "en-US", "English", false, "English", ":/img/icones/flag_uk.png"},
    {2, "fr-FR",
     "Fran\xc3\xa7"
     "ais",
     false, "French", ":/img/icones/flag_france.png"},
    {3, "es-ES", "Espa\xc3\xb1ol", false, "Spanish", ":/img/icones/flag_spain.png"},
    {4, "de-DE", "Deutsch", false, "German", ":/img/icones/flag_germany.png"},
    {5, "sv-SE", "Svenska", false, "Swedish", ":/img/icones/flag_sweden.png"},
    {6, "it-IT", "Italiano", false, "Italian", ":/img/icones/flag_italia.png"},
    {7, "ja-JP", "DCT_MOT_JAPONESE", true, "Japanese", ":/img/icones/flag_japan.png"},
    {8, "zh-CN", "DCT_MOT_CHINESE", true, "Chinese", ":/img/icones/flag_china.png"},
    {9, "pl-PL", "Polsku", false, "Polish", ":/img/icones/flag_poland.png"},
    {10, "ru-RU", "DCT_MOT_RUSSIAN", true, "Russian", ":/img/icones/flag_russia.png"},
    {11, "pt-PT", "DCT_MOT_PORTUGESE", true, "Portuguese", ":/img/icones/flag_portugal.png"},
    {12, "nl-NL", "Dutch", false, "Dutch", ":/img/icones/flag_netherland.png"},
    {13, "pt-BR", "Brazil", false, "Portuguese (Brazil)", ":/img/icones/flag_brazil.png"},
    {14, "ko-KR", "DCT_MOT_KOREAN", true, "Korean", ":/img/icones/flag_south_korea.png"},
    {15, nullptr, nullptr, false, "Farsi", ":/img/icones/flag_iran.png"},
    {16, "cs-CZ", "DCT_MOT_CZECH", true, "Czech", ":/img/icones/flag_czech_republic.png"},
    {18, "hu-HU", "Magyar", true, "Magyar", ":/img/icones/flag_hungary.png"},
    {19, "ro-RO", "DCT_MOT_ROMANIAN", true, "Romanian", ":/img/icones/flag_romania.png"},
    {20, "tr-TR", "DCT_MOT_TURKISH", true, "Turkish", ":/img/icones/flag_turkey.png"},
    {21, "sk-SK", "DCT_MOT_SLOVAKIAN", true, "Slovakian", ":/img/icones/flag_slovakia.png"},
};

// The match is exact: "fr-FR" is found, "fr" and "fr_FR" are not.
const UtilsLanguageEntry* utilsLanguageByLocale(const QString& locale)
{
    for (const UtilsLanguageEntry& e : kUtilsLanguages) {
        // The null test comes first, as a null code would compare equal to an empty locale and
        // yield Farsi.
        if (e.locale && locale == QLatin1String(e.locale))
            return &e;
    }
    return nullptr;
}

const UtilsLanguageEntry* utilsLanguageByNumber(int number)
{
    for (const UtilsLanguageEntry& e : kUtilsLanguages) {
        if (e.number == number)
            return &e;
    }
    return nullptr;
}

} // namespace

bool Utils::getLanguageName(const QString& locale, QString& displayName, int& languageCode)
{
    return getLanguageFromLocale(locale, displayName, languageCode);
}

// On failure the outputs keep their old values.
bool Utils::getLanguageFromLocale(const QString& sLocale, QString& sName, int& iLanguage)
{
    const UtilsLanguageEntry* e = utilsLanguageByLocale(sLocale);
    if (!e)
        return false;
    sName = e->translated ? QCoreApplication::translate("Utils", e->name) : QString::fromUtf8(e->name);
    iLanguage = e->number;
    return true;
}

// For "es-ES" this gives "Spanish", 3 and the Spanish flag.
bool Utils::getLanguageInfoFromLocale(const QString& sLocale, QString& sName, int& iLanguage, QString& sFlagIcon)
{
    if (!getLanguageFromLocale(sLocale, sName, iLanguage))
        return false;
    // Not null, since the number has just come from the same table.
    const UtilsLanguageEntry* e = utilsLanguageByNumber(iLanguage);
    // Replaces the display name that the first lookup stored.
    sName = QLatin1String(e->englishName);
    sFlagIcon = QLatin1String(e->flag);
    return true;
}

// Clears the name on failure, unlike the lookups by locale. Farsi, 15, can be reached here.
bool Utils::getLanguageEnglishName(int iLanguage, QString& sName)
{
    const UtilsLanguageEntry* e = utilsLanguageByNumber(iLanguage);
    sName = e ? QLatin1String(e->englishName) : QString();
    return e != nullptr;
}
