#include "StartupFixture.h"

#include "shell/AboutDialog.h"
#include "shell/ConfDateTime.h"
#include "widgets/AppContext.h"
#include "widgets/HelpButton.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"
#include "database/GenericDataBase.h"
#include "HeldFileLock.h"
#include "SanitizedBuild.h"
#include "AppTestSupport.h"
#include "shell/HelpWindow.h"
#include "shell/LanguageMenu.h"
#include "widgets/Pdf.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

// A loaded settings object over a fresh data folder whose template is changed by the statements, with the
// analyzer's translations beside the program.
class ShellDialogs : public StartupFixture {
protected:
    Settings* settings(const QStringList& statements = {})
    {
        settingsFile(statements);
        Settings* s = Settings::getInstance();
        s->load();
        return s;
    }
};

QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (QAction* a : actions)
        result << a->text();
    return result;
}

TEST_F(ShellDialogs, LanguageMenuListsChecksAndSwitches)
{
    Settings* s = settings({QStringLiteral("UPDATE SoftParameters SET soft_language='de-DE'")});
    s->changeLanguage(QStringLiteral("en-US"));
    s->changeLanguage(QStringLiteral("de-DE")); // no German translation here: the settings fall back to English
    QMenuBar bar;
    auto* menu = new LanguageMenu(&bar);
    for (const QString& locale : LanguageMenu::menuLocales())
        menu->addLanguage(locale);
    EXPECT_EQ(texts(menu->actions()),
              (QStringList{"Czech", "Deutsch", "English", "Espa\u00f1ol", "Fran\u00e7ais", "Magyar", "Italiano",
                           "Japanese", "Korean", "Dutch", "Polsku", "Brazil", "Portuguese", "Romanian", "Russian",
                           "Slovak", "Svenska", "Chinese", "Turkish"}));
    const QList<QAction*> actions = menu->actions();
    int checked = 0;
    for (QAction* a : actions) {
        EXPECT_TRUE(a->isCheckable());
        EXPECT_EQ(a->parent(), &bar);
        checked += a->isChecked() ? 1 : 0;
        // Only English has its translation file beside the program: the other entries cannot be chosen.
        const bool english = a->objectName() == QStringLiteral("LanguageMenu-en-US");
        EXPECT_EQ(a->isEnabled(), english) << a->objectName().toStdString();
        EXPECT_EQ(a->toolTip(), english ? QStringLiteral("English")
                                        : QStringLiteral("No translation is installed for this language."));
    }
    EXPECT_TRUE(menu->toolTipsVisible());
    // The stored language was German before the fallback: English is the current one now.
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(bar.findChild<QAction*>(QStringLiteral("LanguageMenu-en-US"))->isChecked());

    RecordingAsker asker;
    menu->setAsker(&asker);
    QSignalSpy picked(menu, &LanguageMenu::changeLanguage);
    QSignalSpy changed(s, &SoftSettings::languageChanged);
    // Asked for anyway (a disabled entry is still triggered from code), a language without its file is refused
    // with a message, the mark stays on English; English itself switches.
    const struct {
        const char* locale;
        bool switches;
    } cases[] = {{"fr-FR", false}, {"de-DE", false}, {"en-US", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        asker.informations.clear();
        QAction* action = bar.findChild<QAction*>(QStringLiteral("LanguageMenu-") + QLatin1String(c.locale));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(picked.size(), c.switches ? 1 : 0);
        if (c.switches) {
            EXPECT_EQ(picked.takeLast().at(0).toString(), QLatin1String(c.locale));
        }
        EXPECT_EQ(asker.informations.size(), c.switches ? 0 : 1);
        if (!c.switches) {
            EXPECT_TRUE(asker.informations.value(0).contains(action->text()))
                << asker.informations.value(0).toStdString();
        }
        EXPECT_EQ(action->isChecked(), c.switches);
        EXPECT_TRUE(bar.findChild<QAction*>(QStringLiteral("LanguageMenu-en-US"))->isChecked());
        EXPECT_EQ(s->getLanguage(), QStringLiteral("en-US"));
    }
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(menu->title(), QStringLiteral("Language"));
}

TEST_F(ShellDialogs, LanguageMenuWithAnUnknownStoredLocaleChecksNothing)
{
    settings({QStringLiteral("UPDATE SoftParameters SET soft_language='xx-XX'")});
    QMenuBar bar;
    LanguageMenu menu(&bar);
    // The settings fall back to English for a locale they have no translation for.
    EXPECT_EQ(Settings::getInstance()->getLanguage(), QStringLiteral("en-US"));
    menu.addLanguage(QStringLiteral("fr-FR"));
    menu.addLanguage(QStringLiteral("zz-ZZ"));
    EXPECT_FALSE(menu.actions().at(0)->isChecked());
    EXPECT_EQ(menu.actions().at(1)->text(), QString()); // a locale without a name
}

TEST_F(ShellDialogs, AboutDialogShowsInfoVersionsAndStaysForTheNextShowing)
{
    shelltest::EnglishTranslation english;
    for (const char* info : {"Line 4 analyzer", ""}) {
        restart();
        settings({QStringLiteral("UPDATE SoftParameters SET soft_info='%1'").arg(QLatin1String(info))});
        resultsFile(defaultPath(), 1009);
        ASSERT_TRUE(Datas::getInstance()->loadDataBase() && Datas::getInstance()->connectDataBase());
        QWidget parent;
        auto* about = new AboutDialog(&parent);
        EXPECT_TRUE(about->isVisible());
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblInfo"))->text(), QLatin1String(info));
        EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("v1.5.7.3"));
        EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblDBVersion"))->text(),
                  QStringLiteral("Database  v1.0.0.9"));
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
        about->close();
        EXPECT_FALSE(about->isVisible());
        EXPECT_EQ(parent.findChildren<AboutDialog*>().size(), 1); // closing hides; the object stays
        about->show();
        about->findChild<QPushButton*>(QStringLiteral("pBtnClose"))->click();
        EXPECT_FALSE(about->isVisible());
    }
    const struct {
        int version;
        const char* text;
    } versions[] = {{1009, "1.0.0.9"}, {1017, "1.0.1.7"}, {2345, "2.3.4.5"}, {5, "5"}};
    for (const auto& v : versions)
        EXPECT_EQ(AboutDialog::dottedVersion(v.version), QLatin1String(v.text));
}

// The version line of a box shown while another program holds the results file, or beside a file whose version
// table cannot be read: the box is there at once, tells the wait and then the version, and never a version 0.
TEST_F(ShellDialogs, AboutDialogShownBesideAHeldFileTellsTheWaitThenTheVersionAndAnUnreadOneAsNotRead)
{
    shelltest::EnglishTranslation english;
    restart();
    settings();
    resultsFile(defaultPath(), 1009);
    ASSERT_TRUE(Datas::getInstance()->loadDataBase() && Datas::getInstance()->connectDataBase());
    QWidget parent;
    auto lock = std::make_unique<apptest::HeldFileLock>(defaultPath(), apptest::HeldFileLock::Exclusive);
    auto* about = new AboutDialog(&parent);
    auto* line = about->findChild<QLabel*>(QStringLiteral("lblDBVersion"));
    ASSERT_TRUE(about->isVisible() && line);
    EXPECT_EQ(line->text(), QStringLiteral("Database  Waiting for the locked database..."));
    QTest::qWait(200);
    EXPECT_EQ(line->text(), QStringLiteral("Database  Waiting for the locked database...")) << "still held";
    lock.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return line->text() == QStringLiteral("Database  v1.0.0.9"); }, 10000))
        << line->text().toStdString();
    about->close();

    // Read again at the next showing, from the file as it is then.
    apptest::runSql(defaultPath(), {QStringLiteral("DROP TABLE BDDVersion_table")});
    about->show();
    EXPECT_EQ(line->text(), QStringLiteral("Database  Not read"));
    about->close();
}

TEST_F(ShellDialogs, HelpWindowShowsItsText)
{
    QWidget parent;
    HelpWindow help(&parent);
    help.setText(QStringLiteral("how to filter"));
    auto* field = help.findChild<QPlainTextEdit*>(QStringLiteral("wdgHelpText"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->toPlainText(), QStringLiteral("how to filter"));
    EXPECT_EQ(help.property("wdgType").toString(), QStringLiteral("wdgHelp"));
}

// A help folder with the given manuals beside the program, a fake opener and a recording asker.
class Manual : public ShellDialogs {
protected:
    void SetUp() override
    {
        // The built translations stay reachable while the help folder is a temporary one.
        const QString built = AppFolders::resourceFolder();
        QDir().mkpath(m_resources.path() + QStringLiteral("/help"));
        QDir().mkpath(m_resources.path() + QStringLiteral("/translations"));
        QFile::copy(built + QStringLiteral("/translations/en-US.qm"),
                    m_resources.path() + QStringLiteral("/translations/en-US.qm"));
        AppFolders::setResourceFolder(m_resources.path());
        Pdf::setOpener([this](const QUrl& url) {
            m_opened << url;
            return m_readerPresent;
        });
        Pdf::setAsker(&m_asker);
    }
    void TearDown() override
    {
        Pdf::setOpener(Pdf::Opener());
        Pdf::setAsker(nullptr);
        AppFolders::setResourceFolder(QString());
        ShellDialogs::TearDown();
    }
    void manuals(const QStringList& names)
    {
        QDir(m_resources.path() + QStringLiteral("/help")).removeRecursively();
        QDir().mkpath(m_resources.path() + QStringLiteral("/help"));
        for (const QString& name : names)
            shelltest::writeFile(help(name), "%PDF-1.4");
    }
    QString help(const QString& name) const { return m_resources.path() + QStringLiteral("/help/") + name; }

    QTemporaryDir m_resources;
    QList<QUrl> m_opened;
    bool m_readerPresent = true;
};

TEST_F(Manual, FileOfTheLanguageElseEnglish)
{
    shelltest::EnglishTranslation english;
    const struct {
        int language;
        QStringList present;
        const char* destination;
        const char* baseName;
        const char* opened; // empty: nothing opened, the not-found message names the English file
    } cases[] = {
        {2, {"help_fr.pdf", "help_en.pdf"}, "", "", "help_fr.pdf"},
        {2, {"help_en.pdf"}, "", "", "help_en.pdf"},
        {2, {}, "", "", ""},
        {10, {"help_ru.pdf", "help_en.pdf"}, "", "", "help_en.pdf"},
        {8, {"help_cn.pdf"}, "FILTER", "", "help_cn.pdf"},
        {21, {"guide_sk.pdf"}, "", "guide", "guide_sk.pdf"},
        {13, {"help_pt.pdf"}, "", "", ""},
    };
    for (const auto& c : cases) {
        manuals(c.present);
        m_opened.clear();
        m_asker.criticals.clear();
        Pdf::openpdf(nullptr, QLatin1String(c.destination), c.language, QLatin1String(c.baseName));
        if (*c.opened) {
            ASSERT_EQ(m_opened.size(), 1) << c.language;
            EXPECT_EQ(m_opened.first().toLocalFile(), help(QLatin1String(c.opened))) << c.language;
            EXPECT_EQ(m_opened.first().fragment(), QStringLiteral("nameddest=") + QLatin1String(c.destination));
            EXPECT_TRUE(m_asker.criticals.isEmpty());
        } else {
            EXPECT_TRUE(m_opened.isEmpty()) << c.language;
            const QString base = *c.baseName ? QLatin1String(c.baseName) : QStringLiteral("help");
            EXPECT_EQ(m_asker.criticals,
                      QStringList{QCoreApplication::applicationName() + QStringLiteral(": ")
                                  + help(base + QStringLiteral("_en.pdf")) + QStringLiteral(" : not found!")});
        }
    }
    // Without a program for PDF files the user is asked to install a reader and told where the manual is.
    manuals({QStringLiteral("help_fr.pdf"), QStringLiteral("help_en.pdf")});
    m_readerPresent = false;
    m_asker.criticals.clear();
    Pdf::openpdf(nullptr, QString(), 2, QString());
    EXPECT_EQ(m_asker.criticals,
              QStringList{QCoreApplication::applicationName() + QStringLiteral(": Please install a PDF reader.\n")
                          + help(QStringLiteral("help_fr.pdf"))});
}

TEST_F(Manual, HelpButtonOpensTheManualOfTheSettingsLanguageOncePerClick)
{
    manuals({QStringLiteral("help_fr.pdf"), QStringLiteral("help_en.pdf")});
    HelpButton button;
    button.setSPDFPath(QStringLiteral("FILTER"));
    EXPECT_EQ(button.property("PDF_path").toString(), QStringLiteral("FILTER"));
    // Before the settings exist: English.
    button.click();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.last().toLocalFile(), help(QStringLiteral("help_en.pdf")));
    EXPECT_EQ(m_opened.last().fragment(), QStringLiteral("nameddest="));
    // A checkable button that a click checks opens it twice; a direct call with false opens nothing.
    button.setCheckable(true);
    button.click();
    EXPECT_EQ(m_opened.size(), 3);
    button.onButtonClicked(false);
    EXPECT_EQ(m_opened.size(), 3);
}

TEST_F(ShellDialogs, DateFormatDialogListsPreviewsAndApplies)
{
    shelltest::EnglishTranslation english;
    Settings* s = settings({QStringLiteral("DELETE FROM DateFormat"),
                            QStringLiteral("INSERT INTO DateFormat VALUES ('dd/MM/yyyy')"),
                            QStringLiteral("INSERT INTO DateFormat VALUES ('yyyy/MM/dd')"),
                            QStringLiteral("INSERT INTO DateFormat VALUES ('MM/dd/yyyy')"),
                            QStringLiteral("INSERT INTO DateFormat VALUES ('dd.MM.yy')"),
                            QStringLiteral("UPDATE SoftParameters SET soft_dateFormat='yyyy/MM/dd'")});
    EXPECT_EQ(ConfDateTime::existingInstance(), nullptr);
    ConfDateTime* dialog = ConfDateTime::getInstance();
    EXPECT_EQ(ConfDateTime::existingInstance(), dialog);
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cBxDateFormatChoice"));
    auto* preview = dialog->findChild<QDateEdit*>(QStringLiteral("dEdt"));
    ASSERT_TRUE(combo && preview);
    QStringList labels;
    for (int i = 0; i < combo->count(); ++i)
        labels << combo->itemText(i);
    EXPECT_EQ(labels, (QStringList{"dd/MM/yyyy", "yyyy/MM/dd", "MM/dd/yyyy", ""}));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(preview->displayFormat(), QStringLiteral("yyyy/MM/dd"));

    dialog->showEditor();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->findChild<QGroupBox*>(QStringLiteral("groupBoxTime"))->isVisible());
    QSignalSpy stored(s, &SoftSettings::dateFormatChanged);
    combo->setCurrentIndex(3);
    EXPECT_EQ(preview->displayFormat(), QStringLiteral("dd.MM.yy"));
    EXPECT_EQ(stored.size(), 0); // choosing only previews
    dialog->findChild<QPushButton*>(QStringLiteral("pBtnAddAndApplyDate"))->click();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().at(0).toString(), QStringLiteral("dd.MM.yy"));
    EXPECT_EQ(s->getDateFormat(), QStringLiteral("dd.MM.yy"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Date format"));
    ConfDateTime::deleteInstance();
    EXPECT_EQ(ConfDateTime::existingInstance(), nullptr);
}

// A date format applied while another program holds the settings file, against the program's own busy time-out:
// it is current at once; under a lock of half a minute its store is refused when the busy time-out ends and a box
// says so, under one of a second it is stored once the lock goes. Either way the wait wheel says why while the
// store waits and is gone after, and the keyboard is back in the dialog.
TEST_F(ShellDialogs, ADateFormatAppliedWhileTheFileIsHeldShowsTheWaitAndTellsARefusal)
{
    shelltest::EnglishTranslation english;
    Settings* s = settings({QStringLiteral("DELETE FROM DateFormat"),
                            QStringLiteral("INSERT INTO DateFormat VALUES ('dd/MM/yyyy')"),
                            QStringLiteral("INSERT INTO DateFormat VALUES ('yyyy/MM/dd')"),
                            QStringLiteral("UPDATE SoftParameters SET soft_dateFormat='dd/MM/yyyy'")});
    ASSERT_EQ(GenericDataBase::busyTimeoutMs(), GenericDataBase::kBusyTimeoutMs);
    AppContext::setUserAsker(&m_asker);
    // As the program's application object does.
    KeyboardReturn::watch();
    ConfDateTime* dialog = ConfDateTime::getInstance();
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cBxDateFormatChoice"));
    auto* apply = dialog->findChild<QPushButton*>(QStringLiteral("pBtnAddAndApplyDate"));
    ASSERT_TRUE(combo && apply);
    dialog->showEditor();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const QString file = Settings::dataBasePath();
    const auto stored = [&file] {
        return apptest::selectColumn(file, QStringLiteral("SELECT soft_dateFormat FROM SoftParameters")).value(0);
    };
    const QString waitText = QCoreApplication::translate("ConfDateTime", "DCT_MOT_SETTINGS_FILE_HELD");
    const QString refusal = QCoreApplication::translate("ConfDateTime", "DCT_MOT_DATE_FORMAT_NOT_STORED");
    ASSERT_NE(refusal, QStringLiteral("DCT_MOT_DATE_FORMAT_NOT_STORED"));
    // The long lock first: the format it refused is applied again under the short one.
    for (const int lockMs : {30000, 1000}) {
        SCOPED_TRACE("a lock of " + std::to_string(lockMs) + " ms");
        const bool refused = lockMs > GenericDataBase::kBusyTimeoutMs;
        combo->setCurrentIndex(1);
        combo->setFocus();
        const int warnings = m_asker.warnings.size();
        auto lock = std::make_unique<apptest::HeldFileLock>(file, apptest::HeldFileLock::Exclusive);
        QTimer::singleShot(lockMs, [&lock] { lock.reset(); });
        QElapsedTimer clock;
        clock.start();
        apply->click();
        EXPECT_EQ(s->getDateFormat(), QStringLiteral("yyyy/MM/dd"));
        // The wheel comes before the store's answer and goes with it.
        QPointer<LoadingWheel> wheel;
        const auto wheelShown = [&] {
            wheel = dialog->findChild<LoadingWheel*>();
            return wheel && wheel->isVisible() && wheel->messageLabel()->text() == waitText;
        };
        const auto boxShown = [&] { return m_asker.warnings.size() > warnings; };
        EXPECT_TRUE(QTest::qWaitFor([&] { return wheelShown() || boxShown(); }, lockMs + 15000) && wheel)
            << "the wait is shown";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wheel || !wheel->isVisible(); }, lockMs + 15000));
        const qint64 took = clock.elapsed();
        if (refused) {
            if (!kSanitizedBuild) {
                EXPECT_GE(took, GenericDataBase::kBusyTimeoutMs - 100);
                // Refused while the file was still held: one that waited for the lock to go would answer after it.
                EXPECT_TRUE(lock) << "refused after " << took << " ms, once the lock had gone";
            }
            ASSERT_EQ(m_asker.warnings.size(), warnings + 1);
            EXPECT_EQ(m_asker.warnings.last(), QStringLiteral("Date format: ") + refusal);
        } else {
            if (!kSanitizedBuild) {
                EXPECT_GE(took, lockMs - 100);
            }
            EXPECT_EQ(m_asker.warnings.size(), warnings);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lock; }, lockMs));
        EXPECT_EQ(stored(), refused ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("yyyy/MM/dd"));
        EXPECT_EQ(s->getDateFormat(), QStringLiteral("yyyy/MM/dd")) << "the format stays current";
        // The keyboard is back in the dialog, at the list the user was in.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), combo);
    }
    ConfDateTime::deleteInstance();
    AppContext::setUserAsker(nullptr);
}

// A date format whose store is refused after the user closed its dialog (Escape while the store waits for another
// program's lock): the box stands over the main window, not over the dialog that is no longer shown.
TEST_F(ShellDialogs, ADateFormatRefusedAfterItsDialogClosedIsToldOverTheMainWindow)
{
    shelltest::EnglishTranslation english;
    apptest::BusyTimeoutScope timeout(300);
    settings({QStringLiteral("DELETE FROM DateFormat"), QStringLiteral("INSERT INTO DateFormat VALUES ('dd/MM/yyyy')"),
              QStringLiteral("INSERT INTO DateFormat VALUES ('yyyy/MM/dd')"),
              QStringLiteral("UPDATE SoftParameters SET soft_dateFormat='dd/MM/yyyy'")});
    AppContext::setUserAsker(&m_asker);
    QWidget mainWindow;
    AppContext::setMainWindow(&mainWindow);
    mainWindow.show();
    ConfDateTime* dialog = ConfDateTime::getInstance();
    dialog->findChild<QComboBox*>(QStringLiteral("cBxDateFormatChoice"))->setCurrentIndex(1);
    dialog->showEditor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const int warnings = m_asker.warnings.size();
    {
        apptest::HeldFileLock lock(Settings::dataBasePath(), apptest::HeldFileLock::Exclusive);
        dialog->findChild<QPushButton*>(QStringLiteral("pBtnAddAndApplyDate"))->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
        ASSERT_FALSE(dialog->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_asker.warnings.size() > warnings; }, 30000));
    }
    EXPECT_EQ(m_asker.warnings.size(), warnings + 1);
    EXPECT_EQ(m_asker.boxParents.last().data(), &mainWindow);
    ConfDateTime::deleteInstance();
    AppContext::setMainWindow(nullptr);
    AppContext::setUserAsker(nullptr);
}

TEST_F(ShellDialogs, DateFormatDialogWithoutTheStoredFormatSelectsNothing)
{
    settings({QStringLiteral("UPDATE SoftParameters SET soft_dateFormat='d-M-yy'")});
    ConfDateTime* dialog = ConfDateTime::getInstance();
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("cBxDateFormatChoice"))->currentIndex(), -1);
    EXPECT_EQ(dialog->findChild<QDateEdit*>(QStringLiteral("dEdt"))->displayFormat(), QStringLiteral("d-M-yy"));
    ConfDateTime::deleteInstance();
}

} // namespace

namespace {

// A box over a modal dialog (the archive configuration over the main window) that comes while the keyboard passes
// through the main window under it, as the box before it closes (the display server's or the window manager's
// passage on a loaded machine), and its wait that ends while the main window has it again: the keyboard goes back
// to the dialog, where the next key acts, not to the main window, which the dialog keeps from the user.
TEST_F(ShellDialogs, ABoxOverAModalDialogGivesTheKeyboardBackToItAfterAPassageThroughTheWindowUnderIt)
{
    // As the program's application object does.
    KeyboardReturn::watch();
    QWidget main;
    main.setWindowTitle(QStringLiteral("main"));
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QDialog dialog(&main);
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* field = new QPlainTextEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    // The box shown while the main window has the keyboard for a moment, hidden while it has it again.
    for (const bool passingAtTheEnd : {false, true}) {
        SCOPED_TRACE(passingAtTheEnd ? "the main window has it again as the box goes" : "the box goes at its own");
        QApplication::setActiveWindow(&main);
        QDialog box(&dialog);
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        if (passingAtTheEnd)
            QApplication::setActiveWindow(&main);
        box.hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 5000))
            << "the keyboard is at "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "nowhere");
        EXPECT_TRUE(field->hasFocus());
    }
}

} // namespace
