#include "utils/Utils.h"

#include <QCoreApplication>

bool Utils::getLanguageName(const QString& locale, QString& displayName, int& languageCode)
{
    // Names given as keys are shown in the user's language; the others are the language's own name.
    struct Entry {
        const char* locale;
        const char* name;
        bool translated;
        int code;
    };
    static const Entry kLanguages[] = {
        {"en-US", "English", false, 1},          {"fr-FR", "Fran\xc3\xa7" "ais", false, 2},
        {"es-ES", "Espa\xc3\xb1ol", false, 3},   {"de-DE", "Deutsch", false, 4},
        {"sv-SE", "Svenska", false, 5},          {"it-IT", "Italiano", false, 6},
        {"ja-JP", "DCT_MOT_JAPONESE", true, 7},  {"zh-CN", "DCT_MOT_CHINESE", true, 8},
        {"pl-PL", "Polsku", false, 9},           {"ru-RU", "DCT_MOT_RUSSIAN", true, 10},
        {"pt-PT", "DCT_MOT_PORTUGESE", true, 11}, {"nl-NL", "Dutch", false, 12},
        {"pt-BR", "Brazil", false, 13},          {"ko-KR", "DCT_MOT_KOREAN", true, 14},
        {"cs-CZ", "DCT_MOT_CZECH", true, 16},    {"hu-HU", "Magyar", true, 18},
        {"ro-RO", "DCT_MOT_ROMANIAN", true, 19}, {"tr-TR", "DCT_MOT_TURKISH", true, 20},
        {"sk-SK", "DCT_MOT_SLOVAKIAN", true, 21},
    };
    for (const Entry& e : kLanguages) {
        if (locale != QLatin1String(e.locale))
            continue;
        displayName = e.translated ? QCoreApplication::translate("Utils", e.name) : QString::fromUtf8(e.name);
        languageCode = e.code;
        return true;
    }
    return false;
}
