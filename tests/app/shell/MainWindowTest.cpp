// The main window over a loaded settings object: its menus, toolbars and actions, the torque-unit choice, the
// layout stored at close and restored at the next start, and the texts after a language change.
#include "StartupFixture.h"

#include "resultwindows/ResultsPanel.h"
#include "resultwindows/ResultsPanelDetailsForm.h"
#include "resultwindows/ResultsWindow.h"
#include "settings/Settings.h"
#include "shell/KelvoAnalyzerApp.h"
#include "shell/LanguageMenu.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForm.h"
#include "widgets/Pdf.h"

#include <QCloseEvent>
#include <QDirIterator>
#include <QDockWidget>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBox>
#include <QToolBar>

namespace {

// Gives the tests a main window over loaded settings. The window comes with a null parent, so the
// returned pointer is its sole owner and the end of the test's scope destroys it.
class MainWindowTest : public StartupFixture {
protected:
    // Prepares the settings file and loads it on first use, then hands out the same object. A test
    // that has called restart() loads the settings itself first; the branch is then skipped and
    // settingsFile() does not run a second time.
    Settings* settings()
    {
        if (!Settings::existingInstance()) {
            settingsFile();
            Settings::getInstance()->load();
        }
        return Settings::existingInstance();
    }
    std::unique_ptr<MainWindow> window()
    {
        // The settings must be loaded before the window is built, because its constructor takes
        // the torque unit and the stored layout from them.
        settings();
        return std::unique_ptr<MainWindow>(new MainWindow(nullptr));
    }
};

// The text shown for a key of the window (the settings' language is installed).
QString shown(const char* key)
{
    // Qt returns the key itself when there is no translation, so comparisons against this text
    // hold in that case too.
    return QCoreApplication::translate("MainWindow", key);
}

// Object names of the entries, a separator as "-".
QStringList names(const QList<QAction*>& actions)
{
    QStringList result;
    // An entry that opens a submenu is listed under the menu's object name, not under that of the
    // action standing for it.
    for (QAction* a : actions) {
        if (a->isSeparator())
            result << QStringLiteral("-");
        else if (a->menu())
            result << a->menu()->objectName();
        else
            result << a->objectName();
    }
    return result;
}

TEST_F(MainWindowTest, MenusAndToolbarsHoldTheirEntriesInOrder)
{
    auto w = window();
    Ui::MainWindow* ui = w->form();
    struct Case {
        QWidget* holder;
        QStringList entries;
    };
    // Each row gives the complete contents in display order, so adding, removing or moving an
    // entry means changing its row. The recent-files menu holds just the default file and a
    // separator, as nothing has been opened yet.
    const Case cases[] = {
        {ui->menuBar, {"menuFile", "DCT_MOT_LANGUAGE", "menuSetting", "pMenuHelp"}},
        {ui->menuFile, {"menuDatabase", "actionExportCSV", "actionQuit"}},
        {ui->menuDatabase,
         {"actionBackup", "actionLoadBackup", "menuLoadArchive", "actionDatabaseArchiveConfiguration", "menuRecentFile",
          "actionDBLocation"}},
        {ui->menuRecentFile, {"actionDefaultFile", "-"}},
        {ui->menuSetting, {"menuTorqueUnits", "actionDateTime", "actionDefaultLayout"}},
        {ui->menuTorqueUnits,
         {"actionConvertToNM", "actionConvertToKGM", "actionConvertToKGCM", "actionConvertToFTLB",
          "actionConvertToINLB", "actionConvertToOZIN", "actionConvertToNCM"}},
        {w->helpMenu(), {"pSubMenuUserManual", "-", "pSubMenuVeltraneLink", "-", "actionAbout", "pSubMenuAboutQt"}},
        {ui->toolBarView, {"actionTightResults", "actionAssemblyProcess", "actionShowCurves", "actionReport"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.holder->actions()), c.entries) << c.holder->objectName().toStdString();

    EXPECT_EQ(w->languageMenu()->actions().size(), 19);
    // The about entry is in the Help menu only; the assembly-process button is never shown.
    for (QWidget* holder : w->findChildren<QWidget*>()) {
        // Walks through the menus, toolbars and menu bars below the window, leaving out the Help
        // menu, which is the one place where the entry belongs.
        if (holder != w->helpMenu()
            && (qobject_cast<QMenu*>(holder) || qobject_cast<QToolBar*>(holder) || qobject_cast<QMenuBar*>(holder))) {
            EXPECT_FALSE(holder->actions().contains(ui->actionAbout)) << holder->objectName().toStdString();
        }
    }
    EXPECT_FALSE(ui->actionAssemblyProcess->isVisible());
    EXPECT_FALSE(ui->actionExportCSV->isEnabled());
    EXPECT_TRUE(ui->actionBackup->isEnabled());
    EXPECT_FALSE(ui->veltraneLogoBar->isMovable());
    // Right-to-left layout puts the logo at the right end of its bar.
    EXPECT_EQ(ui->veltraneLogoBar->layoutDirection(), Qt::RightToLeft);
    // Without this policy QMainWindow offers its own context menu, through which toolbars can be
    // hidden.
    EXPECT_EQ(w->contextMenuPolicy(), Qt::NoContextMenu);
    // The window opens its first tightening-results tab itself.
    EXPECT_EQ(ui->TabResults->currentIndex(), 0);
}

TEST_F(MainWindowTest, ActionsCarryTheirTextsTipsAndShortcuts)
{
    auto w = window();
    struct Case {
        const char* action;
        const char* text;
        const char* tip; // empty: the text (Qt's own fallback)
        const char* shortcut;
    };
    // Texts and tips are translation keys, compared after translation. The two can differ on
    // purpose: actionLoadBackup shows the database text but the backup tip.
    const Case cases[] = {
        {"actionBackup", "DCT_MOT_SAVE", "DCT_MOT_SAVE", "Ctrl+S"},
        {"actionLoadBackup", "DCT_MOT_LOAD_DATABASE", "DCT_MOT_LOAD_BACKUP", "Ctrl+B"},
        {"actionDatabaseArchiveConfiguration", "DCT_MOT_DATABASE_ARCHIVE_CONFIGURATION", "", ""},
        {"actionDefaultFile", "DCT_MOT_DEFAULT", "", ""},
        {"actionDBLocation", "DCT_MOT_DATABASE_FILE_LOCATION", "", ""},
        {"actionExportCSV", "DCT_MOT_CSV_EXPORT", "DCT_MOT_CSV_EXPORT", "Ctrl+W"},
        {"actionQuit", "DCT_MOT_EXIT", "", "Ctrl+Q"},
        {"actionConvertToNM", "DCT_MOT_N_DOT_M", "", ""},
        {"actionConvertToKGM", "DCT_MOT_KG_DOT_M", "DCT_MOT_KG_DOT_M", ""},
        {"actionConvertToNCM", "DCT_MOT_N_DOT_CM", "", ""},
        {"actionDateTime", "DCT_MOT_DATE_FORMAT", "DCT_MOT_DATE_FORMAT", ""},
        {"actionDefaultLayout", "DCT_MOT_RESTORE_DEFAULT_LAYOUT", "DCT_MOT_RESTORE_DEFAULT_LAYOUT", ""},
        {"actionTightResults", "DCT_MOT_TIGHT_RESULTS", "DCT_MOT_TIGHT_RESULTS", ""},
        {"actionShowCurves", "DCT_MOT_CURVES", "DCT_MOT_CURVES", "Ctrl+O"},
        {"actionReport", "DCT_MOT_REPORTS", "DCT_MOT_REPORTS", "Ctrl+P"},
        {"actionAbout", "DCT_MOT_ABOUT", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* a = w->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), shown(c.text));
        // An empty tip in the table means that none was set. Qt then derives the tip from the text
        // without its mnemonic ampersand, so such a row needs a text that has none.
        EXPECT_EQ(a->toolTip(), shown(*c.tip ? c.tip : c.text));
        // An empty string makes an empty key sequence, which equals that of an action without a
        // shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
    }
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("actionQuit"))->iconText(), shown("DCT_MOT_EXIT"));
}

TEST_F(MainWindowTest, TorqueUnitOfTheSettingsIsCheckedAndEachActionChoosesItsUnit)
{
    struct Case {
        eUnit current;
        const char* checked; // nullptr: none
    };
    // UNIT_DN_M has no menu entry, so with that unit in the settings no action may be checked.
    const Case cases[] = {
        {UNIT_N_M, "actionConvertToNM"},     {UNIT_KG_M, "actionConvertToKGM"},
        {UNIT_KG_CM, "actionConvertToKGCM"}, {UNIT_FT_LB, "actionConvertToFTLB"},
        {UNIT_IN_LB, "actionConvertToINLB"}, {UNIT_OZ_IN, "actionConvertToOZIN"},
        {UNIT_N_CM, "actionConvertToNCM"},   {UNIT_DN_M, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // The unit is set before the window is built, because this half of the test checks the
        // state a new window starts with.
        settings()->changeUnit(UNIT_TYPE_TORQUE, c.current);
        auto w = window();
        QAction* checked = w->torqueUnitGroup()->checkedAction();
        // Compares names instead of pointers, with an empty name standing for no checked action.
        EXPECT_EQ(checked ? checked->objectName() : QString(), c.checked ? QString::fromLatin1(c.checked) : QString());
    }

    // The last case above left UNIT_DN_M in the settings, so this window starts with nothing
    // checked and the first trigger has to check its action from there.
    auto w = window();
    const std::pair<const char*, eUnit> choices[] = {
        {"actionConvertToNM", UNIT_N_M},     {"actionConvertToFTLB", UNIT_FT_LB}, {"actionConvertToINLB", UNIT_IN_LB},
        {"actionConvertToKGCM", UNIT_KG_CM}, {"actionConvertToKGM", UNIT_KG_M},   {"actionConvertToOZIN", UNIT_OZ_IN},
        {"actionConvertToNCM", UNIT_N_CM},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.first);
        QAction* a = w->findChild<QAction*>(QString::fromLatin1(choice.first));
        a->trigger();
        EXPECT_EQ(settings()->getUnitByType(UNIT_TYPE_TORQUE), choice.second);
        EXPECT_EQ(w->torqueUnitGroup()->checkedAction(), a);
        // Counted action by action, because checkedAction() names one action and would not reveal
        // a second one still checked.
        int checkedCount = 0;
        for (QAction* unit : w->torqueUnitGroup()->actions())
            checkedCount += unit->isChecked() ? 1 : 0;
        EXPECT_EQ(checkedCount, 1);
    }
}

TEST_F(MainWindowTest, FirstStartRecordsTheDefaultLayoutAndCloseStoresTheLastOne)
{
    {
        auto w = window();
        // The default layout is recorded while the window is being built, before it is shown or
        // resized. That is why the later size of 900 by 700 does not get into it.
        EXPECT_FALSE(settings()->getDefaultGeometry().isEmpty());
        EXPECT_FALSE(settings()->getDefaultState().isEmpty());
        w->resize(900, 700);
        // The close is what stores the last geometry. The inner scope then destroys the window
        // before restart().
        ASSERT_TRUE(w->close());
    }
    // Copied out before the restart, so that it can be compared with what the newly loaded
    // settings return.
    const QByteArray defaultGeometry = settings()->getDefaultGeometry();
    restart();
    Settings::getInstance()->load();
    EXPECT_EQ(settings()->getDefaultGeometry(), defaultGeometry) << "recorded once";
    EXPECT_FALSE(settings()->getGeometry().isEmpty()) << "the close stored the last geometry";
    auto w = window();
    EXPECT_EQ(w->size(), QSize(900, 700));
    // Brings back the recorded default, not the size of the last close, so the window shrinks from
    // 900 by 700 to 681 by 571.
    w->onRestoreDefaultPosition();
    EXPECT_EQ(w->size(), QSize(681, 571));
}

// The results panel's details dock is made when the panel first shows a result, not with the window. The layout
// the main window stores and restores holds its own bars only: making and showing the dock changes no stored
// byte, and a dock made after a restore sits at the bottom of its panel, under the results, as one made with
// the window did.
TEST_F(MainWindowTest, TheDetailsDockIsMadeOnFirstUseAndTheRestoredLayoutStillPlacesIt)
{
    const QString dockName = QStringLiteral("dckWdgSpindlesResults");
    {
        auto w = window();
        w->resize(900, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        auto* panel = w->findChild<ResultsPanel*>();
        ASSERT_NE(panel, nullptr);
        // The dock must not exist yet, or the state saved below would not show the window without
        // it.
        EXPECT_EQ(w->findChild<QDockWidget*>(dockName), nullptr);
        const QByteArray without = w->saveState(0);
        // detailsForm() creates the dock on this call. It belongs to the results panel, a main
        // window of its own, which is why the outer saveState() stays the same byte for byte.
        panel->detailsForm()->dckWdgSpindlesResults->show();
        EXPECT_EQ(w->saveState(0), without);
        ASSERT_TRUE(w->close());
    }
    restart();
    Settings::getInstance()->load();
    ASSERT_FALSE(settings()->getState().isEmpty());
    auto w = window();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    auto* panel = w->findChild<ResultsPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(w->findChild<QDockWidget*>(dockName), nullptr);
    QDockWidget* dock = panel->detailsForm()->dckWdgSpindlesResults;
    // Creating the dock does not show it; that takes a separate call.
    EXPECT_TRUE(dock->isHidden());
    dock->show();
    EXPECT_EQ(panel->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(dock->isFloating());
    // The layout settles in the event loop, so the position is polled for up to 5 seconds.
    // QRect::bottom() is the last row inside: results that start at 0 and are 300 high end at 299,
    // and a dock from 300 down passes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return dock->isVisible() && dock->height() > 0
                   && dock->geometry().top() >= panel->centralWidget()->geometry().bottom();
        },
        5000))
        << dock->geometry().top() << " " << panel->centralWidget()->geometry().bottom();
}

TEST_F(MainWindowTest, LanguageChangeRetranslatesMenusExceptTheResourceCentreEntry)
{
    // Declared before the window, so the English texts are there while it is built and while it
    // handles the event below.
    shelltest::EnglishTranslation english;
    auto w = window();
    Ui::MainWindow* ui = w->form();
    QAction* link = w->findChild<QAction*>(QStringLiteral("pSubMenuVeltraneLink"));
    QAction* manual = w->findChild<QAction*>(QStringLiteral("pSubMenuUserManual"));
    QAction* aboutQt = w->findChild<QAction*>(QStringLiteral("pSubMenuAboutQt"));
    // Texts left over from another language...
    for (QAction* a : {link, manual, aboutQt, ui->actionBackup, ui->actionConvertToNM})
        a->setText(QStringLiteral("stale"));
    // The cast gives the elements of the list one common type, without which the loop does not
    // compile.
    for (QMenu* m : {w->helpMenu(), static_cast<QMenu*>(w->languageMenu()), ui->menuFile, ui->menuTorqueUnits})
        m->setTitle(QStringLiteral("stale"));
    w->setWindowTitle(QStringLiteral("stale"));

    // The event is sent directly and handled before sendEvent() returns. No translator is
    // exchanged, so the new texts come from the window's own reaction to the event.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.get(), &change);
    // ... follow the language, except the resource centre's entry.
    const std::pair<QString, const char*> texts[] = {
        {w->helpMenu()->title(), "Help"},     {manual->text(), "User manual"},
        {aboutQt->text(), "About Qt"},        {w->languageMenu()->title(), "Language"},
        {ui->menuFile->title(), "File"},      {ui->menuTorqueUnits->title(), "Torque units"},
        {ui->actionBackup->text(), "Save"},   {ui->actionConvertToNM->text(), "N.m"},
        {w->windowTitle(), "Kelvo Analyzer"}, {link->text(), "stale"},
    };
    // The entry still reading "stale" is expected: the resource centre's text is left alone by a
    // language change.
    for (const auto& t : texts)
        EXPECT_EQ(t.first, QString::fromLatin1(t.second));
}

TEST_F(MainWindowTest, UserManualEntryOpensTheManualOfTheSettingsLanguageAtItsStart)
{
    QTemporaryDir resources;
    // Remembered before the resource folder is replaced, since the translation is copied from the
    // built one.
    const QString built = AppFolders::resourceFolder();
    QDir().mkpath(resources.path() + QStringLiteral("/translations"));
    QFile::copy(built + QStringLiteral("/translations/en-US.qm"),
                resources.path() + QStringLiteral("/translations/en-US.qm"));
    auto w = window();
    // Switched after the window was built, so the icons and texts loaded during construction still
    // come from the real folder.
    AppFolders::setResourceFolder(resources.path());
    QList<QUrl> opened;
    // The lambda stands in for the desktop's PDF viewer. It keeps a reference to the local list,
    // so it must be replaced before that list goes out of scope.
    Pdf::setOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    Pdf::setAsker(&m_asker);
    {
        const QString manual = Pdf::manualPath(settings()->getLanguageCode(), QString());
        // The manual has to exist where the menu entry looks for it. These few bytes are enough,
        // because the replaced opener does not read the file.
        shelltest::writeFile(manual, "%PDF-1.4");
        w->findChild<QAction*>(QStringLiteral("pSubMenuUserManual"))->trigger();
        ASSERT_EQ(opened.size(), 1);
        // The empty second argument names no place inside the manual, so the expected URL opens it
        // at its start.
        EXPECT_EQ(opened.first(), Pdf::manualUrl(manual, QString()));
        EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join(QLatin1Char('\n')).toStdString();
    }
    // The opener refers to a local list, the asker to a member of the fixture and the folder to a
    // temporary directory. They are replaced here while those still exist, so later tests do not
    // reach for them.
    Pdf::setOpener(Pdf::Opener());
    Pdf::setAsker(nullptr);
    AppFolders::setResourceFolder(QString());
}

// An icon that shows something: a picture at the size asked, not fully transparent.
bool drawsSomething(const QIcon& icon)
{
    // An icon whose picture cannot be loaded gives a null pixmap and so a null image. The
    // conversion to ARGB32 makes the alpha value readable the same way for pictures of different
    // formats.
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST_F(MainWindowTest, ToolbarButtonsMenuEntriesAndTabsShowTheirIcons)
{
    auto w = window();
    EXPECT_TRUE(drawsSomething(w->windowIcon()));
    QToolBar* toolBar = w->findChild<QToolBar*>(QStringLiteral("toolBarView"));
    ASSERT_NE(toolBar, nullptr);
    const QList<QAction*> buttons = toolBar->actions();
    ASSERT_EQ(buttons.size(), 4);
    for (QAction* action : buttons)
        EXPECT_TRUE(drawsSomething(action->icon())) << action->objectName().toStdString();
    for (const char* name : {"actionBackup", "actionLoadBackup", "actionDBLocation", "actionExportCSV", "actionQuit"}) {
        QAction* action = w->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(drawsSomething(action->icon())) << name;
    }
    for (int type : {0, 2, 4})
        w->onNewResultWindow(type);
    // Three windows were just added to the one that the main window opens itself, which makes
    // four.
    ASSERT_EQ(w->resultWindows().size(), 4);
    QTabWidget* tabs = w->form()->TabResults;
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_TRUE(drawsSomething(tabs->tabIcon(i))) << tabs->tabText(i).toStdString();
    // The tool box of a result window: the controllers, the view profiles, the filters (the pages carry no icon).
    QToolBox* side = w->resultWindows().first()->findChild<QToolBox*>(QStringLiteral("toolBox"));
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->count(), 3);
    const QStringList sideTexts = {QStringLiteral("Factory"), QStringLiteral("Profile"), QStringLiteral("Filter")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(side->itemText(i), sideTexts.at(i));
}

TEST(AnalyzerResources, EveryIconPathOfTheSourcesIsInTheResources)
{
    // Read when the test runs: a picture named anywhere in the analyzer's code must exist.
    const QRegularExpression path(QStringLiteral("\"(:/img/icones/[^\"]+\\.png)\""));
    QStringList missing;
    // Counts mentions, not different pictures: a path named in two source files adds 2 here but
    // appears at most once in the missing list.
    int seen = 0;
    // The folder of the sources is built into the test as a macro, so the test needs the source
    // tree on the machine where it runs.
    QDirIterator files(QStringLiteral(KELVO_APP_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (auto matches = path.globalMatch(QString::fromUtf8(file.readAll())); matches.hasNext();) {
            const QString icon = matches.next().captured(1);
            ++seen;
            // QImage reads the path from the resources compiled into the program and stays null
            // when the picture is absent or unreadable.
            if (QImage(icon).isNull() && !missing.contains(icon))
                missing << icon;
        }
    }
    // Guards the check below, which would pass with an empty list if the folder were wrong or the
    // pattern no longer matched.
    EXPECT_GT(seen, 20);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTest, UserManualEntryOpensTheManualThatTheBuildMade)
{
    // The built manual beside the program, in the folder the menu looks in; English for every language.
    const QString manual = AppFolders::resourceFolder() + QStringLiteral("/help/help_en.pdf");
    QFile pdf(manual);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << manual.toStdString();
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF-1.")) << content.left(16).constData();
    // Trimmed first, because a line end may follow the closing marker.
    EXPECT_TRUE(content.trimmed().endsWith("%%EOF"));
    // Each page has its own /Type /Page entry. The character required after it keeps /Type /Pages,
    // the node of the page tree, from being counted; two page entries and one tree node give 2.
    EXPECT_GE(content.count("/Type /Page\n") + content.count("/Type /Page\r") + content.count("/Type /Page "), 2)
        << "the manual fills more than one page";
    // Read by a PDF reader's own tools where they are installed.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Where pdfinfo is not installed these checks are left out and the test goes on without
    // failing.
    if (!pdfinfo.isEmpty()) {
        QProcess info;
        info.start(pdfinfo, {manual});
        ASSERT_TRUE(info.waitForFinished(30000));
        EXPECT_EQ(info.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(info.readAllStandardOutput());
        // The tool pads its labels with spaces to line up the values, so the pattern accepts a
        // varying gap.
        EXPECT_TRUE(said.contains(QRegularExpression(QStringLiteral("Title:\\s+Kelvo Analyzer user manual"))))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)")))) << said.toStdString();
    }
    auto w = window();
    QList<QUrl> opened;
    Pdf::setOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    Pdf::setAsker(&m_asker);
    w->findChild<QAction*>(QStringLiteral("pSubMenuUserManual"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    // Canonical paths are compared because the same file may be reached through a link or a
    // differently written path.
    EXPECT_EQ(QFileInfo(opened.first().toLocalFile()).canonicalFilePath(), QFileInfo(manual).canonicalFilePath());
    EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Pdf::manualPath(2, QString()), manual) << "a language without its own manual opens the English one";
    Pdf::setOpener(Pdf::Opener());
    Pdf::setAsker(nullptr);
}

TEST(StyleSheet, TextEndsAtTheFirstZeroByteAndAMissingFileIsTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("complete_stylesheet.qss"));
    // The zero byte is added as a separate character, since QByteArray would end a string literal
    // at it. In the third row the single byte E9 becomes é, the two bytes C3 A9 in UTF-8: the file
    // is read as one byte per character, not as UTF-8.
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray("QMenuBar { color: red; }"), "QMenuBar { color: red; }"},
        {QByteArray("QToolBar { border: none; }") + '\0' + QByteArray("QMenu { color: blue; }"),
         "QToolBar { border: none; }"},
        {QByteArray("\xe9t\xe9", 3), "\xc3\xa9t\xc3\xa9"},
        {QByteArray(), ""},
    };
    for (const auto& c : cases) {
        shelltest::writeFile(path, c.first);
        // Filled beforehand to show that the text is replaced and not appended to. An empty file
        // also counts as read: the result is true and the text is empty.
        QString text = QStringLiteral("left over");
        EXPECT_TRUE(KelvoAnalyzerApp::readStyleSheet(path, text));
        EXPECT_EQ(text, QString::fromUtf8(c.second));
    }
    QString text;
    // The return value is what tells a missing file from an empty one.
    EXPECT_FALSE(KelvoAnalyzerApp::readStyleSheet(dir.filePath(QStringLiteral("missing.qss")), text));
}

} // namespace
