// The language table: display names by locale code, English names and flags by number.
#include "AppTestSupport.h"

#include "utils/Utils.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace utilslanguagetest {

namespace {

TEST(UtilsLanguage, LocaleCodeGivesTheEnglishNameNumberAndFlag)
{
    apptest::application();
    // The numbers have gaps and are not row positions, so they are spelled out. The name is the
    // table's own text, such as "Magyar" for hu-HU.
    const struct {
        const char* locale;
        const char* englishName;
        int number;
        const char* flag;
    } cases[] = {
        {"en-US", "English", 1, "flag_uk"},          {"fr-FR", "French", 2, "flag_france"},
        {"ja-JP", "Japanese", 7, "flag_japan"},      {"pt-PT", "Portuguese", 11, "flag_portugal"},
        {"nl-NL", "Dutch", 12, "flag_netherland"},   {"pt-BR", "Portuguese (Brazil)", 13, "flag_brazil"},
        {"ko-KR", "Korean", 14, "flag_south_korea"}, {"cs-CZ", "Czech", 16, "flag_czech_republic"},
        {"hu-HU", "Magyar", 18, "flag_hungary"},     {"sk-SK", "Slovakian", 21, "flag_slovakia"},
    };
    for (const auto& c : cases) {
        // Fresh outputs for each row, so that a value left by the row before cannot satisfy the
        // checks.
        QString name;
        QString flag;
        int number = 0;
        EXPECT_TRUE(Utils::getLanguageInfoFromLocale(QLatin1String(c.locale), name, number, flag)) << c.locale;
        EXPECT_EQ(name, QLatin1String(c.englishName)) << c.locale;
        EXPECT_EQ(number, c.number) << c.locale;
        EXPECT_EQ(flag, QStringLiteral(":/img/icones/") + QLatin1String(c.flag) + QStringLiteral(".png")) << c.locale;
    }
    QString name;
    int number = 0;
    // The two lookups share the number but not the name: for pt-BR this one gives "Brazil", the
    // other "Portuguese (Brazil)".
    EXPECT_TRUE(Utils::getLanguageFromLocale(QStringLiteral("pt-BR"), name, number));
    EXPECT_EQ(name, QStringLiteral("Brazil"));
    EXPECT_EQ(number, 13);
}

TEST(UtilsLanguage, UnknownCodesAreMatchedExactlyAndLeaveTheOutputsAlone)
{
    apptest::application();
    // Wrong case and an underscore for the hyphen are both refused. So is fa-IR, although number
    // 15 has the English name Farsi in the test below.
    for (const char* unknown : {"EN-US", "en_US", "fa-IR", "", "xx-XX"}) {
        QString name = QStringLiteral("kept");
        QString flag = QStringLiteral("kept flag");
        // Both calls get the same variables, so the checks after them show that neither call wrote
        // anything.
        int number = 5;
        EXPECT_FALSE(Utils::getLanguageFromLocale(QLatin1String(unknown), name, number)) << unknown;
        EXPECT_FALSE(Utils::getLanguageInfoFromLocale(QLatin1String(unknown), name, number, flag)) << unknown;
        EXPECT_EQ(name, QStringLiteral("kept"));
        EXPECT_EQ(flag, QStringLiteral("kept flag"));
        EXPECT_EQ(number, 5);
    }
}

TEST(UtilsLanguage, EnglishNameByNumber)
{
    // 17 is a gap inside the range, while 0, -1 and 22 lie outside it.
    const struct {
        int number;
        bool known;
        const char* englishName;
    } cases[] = {
        {1, true, "English"},    {15, true, "Farsi"}, {13, true, "Portuguese (Brazil)"},
        {21, true, "Slovakian"}, {0, false, ""},      {17, false, ""},
        {22, false, ""},         {-1, false, ""},
    };
    for (const auto& c : cases) {
        // Unlike the lookups by locale, a miss here clears the output: "earlier" becomes an empty
        // text for number 17.
        QString name = QStringLiteral("earlier");
        EXPECT_EQ(Utils::getLanguageEnglishName(c.number, name), c.known) << c.number;
        EXPECT_EQ(name, QLatin1String(c.englishName)) << c.number;
    }
}

} // namespace

} // namespace utilslanguagetest
