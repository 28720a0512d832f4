/*
 * Drives the settings window and the about dialog as real widgets and checks what they show, what
 * reaches the ini store and how they close. The settings tests follow one path: setSettings loads
 * the field from the store, the test edits it, and OK writes it back while Cancel leaves the store
 * alone. The about tests that close the dialog run its modal loop through execClosedBy, which
 * queues the closing action before the loop starts.
 */
#include "AboutDialog.h"
#include "LauncherTestSupport.h"
#include "Settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using LauncherTest::waitUntil;

namespace {

class SettingsTest : public LauncherTest::LauncherTestCase {
protected:
    void SetUp() override
    {
        LauncherTestCase::SetUp();
        store = std::make_unique<QSettings>(LauncherTest::storeFile(), QSettings::IniFormat);
        // The window is not given the store here: a test hands it over with setSettings, and one
        // leaves that out on purpose to see OK work without it.
        window = std::make_unique<Settings>();
        field = window->findChild<QLineEdit*>(QStringLiteral("lEdtKelvoNet_path"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use field
        // unchecked.
        ASSERT_NE(field, nullptr);
    }
    void TearDown() override
    {
        // The window goes first, since it may still hold the raw store pointer that setSettings
        // gave it.
        window.reset();
        store.reset();
        LauncherTestCase::TearDown();
    }

    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(QLatin1String(name)); }

    std::unique_ptr<QSettings> store;
    std::unique_ptr<Settings> window;
    // Belongs to window and dangles once that is reset.
    QLineEdit* field = nullptr;
};

TEST_F(SettingsTest, IsATopLevelWindowWithTitleAndSystemMenuOnly)
{
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The title is the bare text key, as this test installs no translation.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DCT_MOT_CONFIGURATION"));
}

TEST_F(SettingsTest, OkStoresTheFieldEmitsAndHides)
{
    store->setValue(QStringLiteral("KelvoNet_path"), QStringLiteral("http://old/"));
    window->setSettings(store.get());
    EXPECT_EQ(field->text(), QStringLiteral("http://old/"));
    window->show();
    // Created after the store was loaded into the field, so it counts the two OKs below and
    // nothing earlier.
    QSignalSpy changed(window.get(), &Settings::SettingsChanged);

    field->setText(QStringLiteral("http://new/tool"));
    QTest::mouseClick(button("pBtnOK"), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(store->value(QStringLiteral("KelvoNet_path")).toString(), QStringLiteral("http://new/tool"));

    // An empty field is stored as an empty address.
    window->show();
    field->clear();
    window->onOk();
    EXPECT_EQ(changed.count(), 2);
    // contains() tells a stored empty value from a missing one; toString() gives an empty string
    // for both.
    EXPECT_TRUE(store->contains(QStringLiteral("KelvoNet_path")));
    EXPECT_EQ(store->value(QStringLiteral("KelvoNet_path")).toString(), QString());
}

TEST_F(SettingsTest, OkWithoutAStoreWritesNothingButStillHides)
{
    window->show();
    QSignalSpy changed(window.get(), &Settings::SettingsChanged);
    field->setText(QStringLiteral("http://x/"));
    window->onOk();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(store->contains(QStringLiteral("KelvoNet_path")));
}

TEST_F(SettingsTest, CancelDropsTheEditAndReopeningShowsTheStoredValue)
{
    window->setSettings(store.get());
    EXPECT_EQ(field->text(), QString()) << "a missing value gives an empty field";
    store->setValue(QStringLiteral("KelvoNet_path"), QStringLiteral("http://kept/"));
    // Called again because the value was stored after the field had been filled.
    window->setSettings(store.get());
    window->show();
    field->setText(QStringLiteral("http://edited/"));
    QTest::mouseClick(button("pBtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(store->value(QStringLiteral("KelvoNet_path")).toString(), QStringLiteral("http://kept/"));
    window->setSettings(store.get());
    EXPECT_EQ(field->text(), QStringLiteral("http://kept/"));
}

TEST_F(SettingsTest, FollowsALanguageChangeAtOnce)
{
    window->show();
    auto* french = new QTranslator(qApp);
    ASSERT_TRUE(french->load(LauncherTest::launcherFolder() + QStringLiteral("/translations/fr-FR.qm")));
    QCoreApplication::installTranslator(french);
    // The new translator reaches the window through a LanguageChange event, so the title is polled
    // instead of read at once.
    ASSERT_TRUE(waitUntil([&] { return window->windowTitle() == QStringLiteral("Configuration"); }));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblKelvoNet_path"))->text(),
              QStringLiteral("Adresse KelvoNet"));
    EXPECT_EQ(button("pBtnCancel")->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(button("pBtnOK")->text(), QStringLiteral("OK"));
}

class AboutDialogTest : public LauncherTest::LauncherTestCase {};

// Runs the dialog's own loop while act() closes it; a guard ends a loop that would not close.
int execClosedBy(AboutDialog& dialog, const std::function<void()>& act)
{
    // A zero timer fires once exec() runs its loop, so act meets the dialog while it is being
    // executed. With the dialog as context, a timer still pending when the dialog is destroyed
    // does not fire into it.
    QTimer::singleShot(0, &dialog, act);
    // 99 lies outside QDialog's Rejected (0) and Accepted (1), so a caller can tell the guard from
    // a real close.
    QTimer::singleShot(15000, &dialog, [&dialog] { dialog.done(99); });
    return dialog.exec();
}

TEST_F(AboutDialogTest, ShowsNameAndVersionAndIsModal)
{
    AboutDialog dialog;
    // No show() is called here: the constructor itself makes the dialog visible.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DCT_MOT_ABOUT"));
    auto* title = dialog.findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* version = dialog.findChild<QLabel*>(QStringLiteral("lblVersion"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Kelvo Launcher"));
    EXPECT_EQ(title->property("lblType").toString(), QStringLiteral("bigTransparentLabel"));
    EXPECT_EQ(version->text(), QStringLiteral("v1.0.3.0"));
    EXPECT_EQ(version->property("lblType").toString(), QStringLiteral("minitransparentLabel"));
}

TEST_F(AboutDialogTest, CloseButtonAndWindowCloseBothEndItsLoop)
{
    {
        AboutDialog dialog;
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("pBtnClose"));
        EXPECT_NE(execClosedBy(dialog, [close] { QTest::mouseClick(close, Qt::LeftButton); }), 99);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        AboutDialog dialog;
        EXPECT_NE(execClosedBy(dialog, [&dialog] { dialog.close(); }), 99);
        EXPECT_FALSE(dialog.isVisible());
    }
}

}
