/*
 * Checks how the language menu turns translation files into entries and picks, installs and stores
 * a language. Each test first copies files into a temporary program folder and may store a
 * language code; only then does it call build(), because the menu reads both while it is
 * constructed. The results are then read from the menu's actions, from the settings file and from
 * Qt's translation lookup. A lookup gives the new language at once, whereas the menu's own texts
 * follow through posted events and are waited for.
 */
#include "LanguageMenu.h"
#include "LauncherTestSupport.h"

#include <QAction>

using LauncherTest::waitUntil;

namespace {

// Builds a program folder whose "translations" holds copies of the launcher's built translations.
class LanguageMenuTest : public LauncherTest::LauncherTestCase {
protected:
    // The base class goes first, so the program folder set here is the one in force when build()
    // runs. The translations folder must exist before addFile() copies into it.
    void SetUp() override
    {
        LauncherTestCase::SetUp();
        ASSERT_TRUE(programFolder.isValid());
        QDir().mkpath(translations());
        LauncherPaths::setProgramFolder(programFolder.path());
    }
    // The menu goes before its parent widget. In the other order the parent would delete a child
    // menu, and the unique_ptr would then delete it a second time.
    void TearDown() override
    {
        menu.reset();
        parent.reset();
        LauncherTestCase::TearDown();
    }

    QString translations() const { return programFolder.path() + QStringLiteral("/translations"); }

    // Copies the built translation of sourceLocale under fileName.
    void addFile(const char* sourceLocale, const char* fileName)
    {
        // copy() fails if the target exists, so each name can be used once per test. A failed
        // assertion leaves only this helper; the test goes on but is marked as failed.
        ASSERT_TRUE(QFile::copy(LauncherTest::launcherFolder()
                                    + QStringLiteral("/translations/%1.qm").arg(QLatin1String(sourceLocale)),
                                translations() + QLatin1Char('/') + QLatin1String(fileName)));
    }

    // Makes a new object for each call. When used as a temporary it writes its changes to disk at
    // the end of the statement, so a setValue() before build() is there for the menu to read.
    QSettings languageFile() const
    {
        return QSettings(LauncherPaths::userFolder() + QStringLiteral("/kelvoBarSettings.ini"), QSettings::IniFormat);
    }

    void build()
    {
        parent = std::make_unique<QWidget>();
        menu = std::make_unique<LanguageMenu>(parent.get());
    }

    // The entries' locale codes (from their object names), in menu order.
    QStringList entryCodes() const
    {
        QStringList codes;
        // Cuts off the 13 characters of the prefix: "LanguageMenu-fr-FR" gives "fr-FR".
        for (QAction* action : menu->actions())
            codes << action->objectName().mid(int(qstrlen("LanguageMenu-")));
        return codes;
    }

    // Gives the first checked entry, or null if none is checked, which is a valid result when the
    // stored language has no file.
    QAction* checkedEntry() const
    {
        for (QAction* action : menu->actions())
            if (action->isChecked())
                return action;
        return nullptr;
    }

    // With no matching translation Qt returns the key itself, so the result also shows whether a
    // translator is installed.
    static QString translated(const char* key) { return QCoreApplication::translate("LanguageMenu", key); }

    QTemporaryDir programFolder;
    std::unique_ptr<QWidget> parent;
    std::unique_ptr<LanguageMenu> menu;
};

// The code comes from the end of the name, with its case put right: "launcher-fr-FR" and "FR-fr"
// both give "fr-FR". Names that give the same code are not merged, hence three French entries.
TEST_F(LanguageMenuTest, FileNamesGiveLocaleCodes)
{
    addFile("fr-FR", "fr-FR.qm");
    addFile("fr-FR", "launcher-fr-FR.qm");
    addFile("fr-FR", "FR-fr.qm");
    addFile("fr-FR", "a.b-c.qm"); // base name "a" has no "-": skipped
    addFile("en-US", "xx-YY.qm"); // unknown locale: an entry without text
    addFile("en-US", "notalocale.qm"); // does not match "*-*.qm"
    // The name is a good one but the content is not a translation, so the file must fail to load
    // and leave no entry.
    QFile broken(translations() + QStringLiteral("/de-DE.qm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    build();

    // Sorted by file name: FR-fr, a.b-c, de-DE, fr-FR, launcher-fr-FR, notalocale, xx-YY.
    EXPECT_EQ(entryCodes(), QStringList({"fr-FR", "fr-FR", "fr-FR", "xx-YY"}));
    const QList<QAction*> entries = menu->actions();
    // xx-YY sorts last. Its content loads, so it gets an entry, but there is no language name to
    // show for it.
    EXPECT_EQ(entries.last()->text(), QString());
    for (QAction* entry : entries) {
        EXPECT_TRUE(entry->isCheckable());
        // The actions belong to the widget that was passed in, not to the menu.
        EXPECT_EQ(entry->parent(), parent.get());
    }
    EXPECT_EQ(menu->objectName(), QStringLiteral("LanguageMenu"));
}

TEST_F(LanguageMenuTest, FirstStartInstallsStoresAndChecksEnglish)
{
    addFile("en-US", "en-US.qm");
    addFile("fr-FR", "fr-FR.qm");
    build();
    EXPECT_EQ(translated("DCT_MOT_ENGLISH"), QStringLiteral("English"));
    EXPECT_EQ(languageFile().value(QStringLiteral("Lang")).toString(), QStringLiteral("en-US"));
    ASSERT_NE(checkedEntry(), nullptr);
    EXPECT_EQ(checkedEntry()->objectName(), QStringLiteral("LanguageMenu-en-US"));
    // The title is set by the posted language change, so it is not there yet when build() returns.
    ASSERT_TRUE(waitUntil([&] { return menu->title() == QStringLiteral("Language"); }));
    // Entries follow the order of the file names, so en-US is at 0 and fr-FR at 1.
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("French"));
}

TEST_F(LanguageMenuTest, StoredLanguageIsInstalledAndChecked)
{
    addFile("en-US", "en-US.qm");
    addFile("fr-FR", "fr-FR.qm");
    languageFile().setValue(QStringLiteral("Lang"), QStringLiteral("fr-FR"));
    build();
    // The key for "English" reads "Anglais" only if the French translation is in use.
    EXPECT_EQ(translated("DCT_MOT_ENGLISH"), QStringLiteral("Anglais"));
    ASSERT_NE(checkedEntry(), nullptr);
    EXPECT_EQ(checkedEntry()->objectName(), QStringLiteral("LanguageMenu-fr-FR"));
}

TEST_F(LanguageMenuTest, StoredLanguageWithoutTranslationFallsBackToEnglishAndKeepsTheCode)
{
    addFile("en-US", "en-US.qm");
    addFile("fr-FR", "fr-FR.qm");
    languageFile().setValue(QStringLiteral("Lang"), QStringLiteral("de-DE"));
    build();
    EXPECT_EQ(translated("DCT_MOT_ENGLISH"), QStringLiteral("English"));
    // The stored code is left alone, so the wish for German survives although English is shown. No
    // entry is checked, not even the English one.
    EXPECT_EQ(languageFile().value(QStringLiteral("Lang")).toString(), QStringLiteral("de-DE"));
    EXPECT_EQ(checkedEntry(), nullptr);
}

TEST_F(LanguageMenuTest, WithoutTranslationsTheMenuIsEmptyAndKeysShowUntranslated)
{
    // Removes the folder that SetUp() made, so the menu has to cope with a missing folder and not
    // just an empty one.
    QDir(translations()).removeRecursively();
    build();
    EXPECT_TRUE(menu->actions().isEmpty());
    EXPECT_EQ(translated("DCT_MOT_ENGLISH"), QStringLiteral("DCT_MOT_ENGLISH"));
    EXPECT_EQ(languageFile().value(QStringLiteral("Lang")).toString(), QStringLiteral("en-US"));
    EXPECT_TRUE(menu->title().isEmpty());
}

TEST_F(LanguageMenuTest, TwoFilesForOneCodeGiveTwoEntriesAndTheLaterTranslatorWins)
{
    // The contents differ on purpose: the first file holds French and the second English, both
    // under the code fr-FR. The word that comes back therefore tells which file won, and it is the
    // later one in name order.
    addFile("fr-FR", "a-fr-FR.qm");
    addFile("en-US", "b-fr-FR.qm");
    languageFile().setValue(QStringLiteral("Lang"), QStringLiteral("fr-FR"));
    build();
    EXPECT_EQ(entryCodes(), QStringList({"fr-FR", "fr-FR"}));
    EXPECT_EQ(translated("DCT_MOT_ENGLISH"), QStringLiteral("English")) << "the translation of b-fr-FR.qm";
    // Two entries carry the stored code, but only one of them may be checked.
    int checked = 0;
    for (QAction* action : menu->actions())
        checked += action->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
}

TEST_F(LanguageMenuTest, ChoosingAnEntryRetextsAtOnceAndStoresTheChoice)
{
    addFile("en-US", "en-US.qm");
    addFile("fr-FR", "fr-FR.qm");
    build();
    QWidget other;
    other.setWindowTitle(QStringLiteral("before"));
    QAction* french = menu->actions().at(1);
    // trigger() runs the handler before it returns, so the tick and the stored code can be checked
    // directly; only the texts need the wait below.
    french->trigger();
    EXPECT_TRUE(french->isChecked());
    EXPECT_FALSE(menu->actions().at(0)->isChecked());
    EXPECT_EQ(languageFile().value(QStringLiteral("Lang")).toString(), QStringLiteral("fr-FR"));
    ASSERT_TRUE(waitUntil([&] { return menu->title() == QStringLiteral("Langue"); }));
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Anglais"));
    EXPECT_EQ(french->text(), QStringLiteral("Français"));
    EXPECT_EQ(translated("DCT_MOT_ENGLISH"), QStringLiteral("Anglais"));
}

TEST_F(LanguageMenuTest, LanguageNamesCoverTheSixteenLocales)
{
    // No translation file is present, so the names come back as bare keys. They are compared
    // letter for letter, since a key spelled differently would no longer find its translation.
    build();
    const char* const table[][2] = {
        {"en-US", "DCT_MOT_ENGLISH"},  {"fr-FR", "DCT_MOT_FRENCH"},    {"es-ES", "DCT_MOT_SPANISH"},
        {"de-DE", "DCT_MOT_GERMAN"},   {"sv-SE", "DCT_MOT_SWEDISH"},   {"it-IT", "DCT_MOT_ITALIAN"},
        {"ja-JP", "DCT_MOT_JAPONESE"}, {"zh-CN", "DCT_MOT_CHINESE"},   {"pl-PL", "DCT_MOT_POLISH"},
        {"ru-RU", "DCT_MOT_RUSSIAN"},  {"pt-PT", "DCT_MOT_PORTUGESE"}, {"nl-NL", "DCT_MOT_DUTCH"},
        {"pt-BR", "DCT_MOT_BRAZIL"},   {"ko-KR", "DCT_MOT_KOREAN"},    {"fa-IR", "DCT_MOT_PERSIAN"},
        {"cs-CZ", "DCT_MOT_CZECH"},
    };
    for (const auto& row : table)
        EXPECT_EQ(menu->languageName(QLatin1String(row[0])), QLatin1String(row[1])) << row[0];
    // The lookup is case-sensitive, so a code has to be put in its usual form first. An unknown
    // code gives an empty text.
    EXPECT_EQ(menu->languageName(QStringLiteral("fr-fr")), QString());
    EXPECT_EQ(menu->languageName(QStringLiteral("xx-YY")), QString());
}

// Shared with captureMessage(), because Qt takes a plain function as message handler and that
// cannot carry a reference to the test's list. Null means that messages are dropped.
QStringList* capturedLines = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (capturedLines)
        capturedLines->append(message);
}

TEST_F(LanguageMenuTest, LogsTheFolderFilesAndLocales)
{
    addFile("fr-FR", "launcher-fr-FR.qm");
    QStringList lines;
    // The list is set before the handler is installed, and the handler is taken out before the
    // pointer is cleared. The list is local to this test, so the pointer must not outlive it.
    capturedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    build();
    qInstallMessageHandler(previous);
    capturedLines = nullptr;
    const QString folder = programFolder.path() + QStringLiteral("/translations/");
    EXPECT_TRUE(lines.contains(QStringLiteral("Language::loadTranslations \"%1\"").arg(folder)))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Language::loadTranslations : file :\"launcher-fr-FR\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Language::loadTranslations : locale :\"fr-FR\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("nb translators = 1")));
    // With nothing stored the menu asks for en-US, even though the only file here is French.
    EXPECT_TRUE(lines.contains(QStringLiteral("set translator : \"en-US\"")));
}

}
