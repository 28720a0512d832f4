// The view profile panel on a real X display with a window manager: this test program runs itself again on an
// X server of its own with openbox, where the child shows the panel with the English texts, once with a stored
// profile selected and once on its general page, and saves a screenshot of the screen into the build tree's
// artifacts. Also the panel's texts after a language change.
#include "filtermenus/ProfilePanel.h"
#include "filtermenus/ProfilePanelForm.h"

#include "DesktopSession.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include "database/Datas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

namespace profilepanelondisplaytest {

using filtermenustest::ensureApplication;

// Serves as switch and as path: when it is empty the process is the parent, otherwise it is the
// child and the value is the directory for the screenshots.
const char* const kProfilePanelShotsVariable = "KELVO_PROFILE_PANEL_SHOTS";
// The order counts: the child saves by index, and the parent passes the same list on and reads the
// images back by index.
const char* const kProfilePanelShots[] = {"view-profile-panel.png", "view-profile-panel-monitoring.png",
                                          "view-profile-panel-general.png"};

// Photographs the display named by DISPLAY instead of grabbing the widget, so the picture shows
// what really reached the screen. Returns false both for a null image and for a file that could
// not be written.
bool saveProfilePanelScreen(const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    return !shot.isNull()
           && shot.save(qEnvironmentVariable(kProfilePanelShotsVariable) + QLatin1Char('/') + QLatin1String(name));
}

TEST(ProfilePanelOnDisplayChild, StoredProfileAndGeneralPage)
{
    // In an ordinary run of the whole program there is no target directory, so the child's part
    // skips itself.
    if (qEnvironmentVariableIsEmpty(kProfilePanelShotsVariable))
        GTEST_SKIP() << "run by ProfilePanelOnDisplay on an X display of its own";
    ensureApplication();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    // Has to come before the first panel, so that the texts built while a panel is constructed are
    // already English.
    QCoreApplication::installTranslator(&english);
    {
        // The enclosing block destroys the panels and the settings before the translator is
        // removed and the Datas instance deleted.
        apptest::LoadedSettings settings;
        Datas::getInstance()->CreateAttibuteTranslations();
        sCustomViewProfile line;
        line.dtLastModifDate = QDateTime::currentDateTime();
        line.bShowFactory = true;
        // Date and time exclude the combined column in the panel, so the stored profile keeps to
        // that rule as well.
        line.bShowResultDate = line.bShowResultTime = false;
        line.bShowResultDateTime = true;
        line.bShowTightCodes[0] = line.bShowTightCodes[1] = true;
        // Only some of the monitoring values are on, so the screenshot shows checked and unchecked
        // boxes together.
        for (int i = 0; i < 6; ++i)
            line.bShowValues[i] = true;
        // Both profiles are stored before the panel exists, so its list has them from the start.
        ASSERT_TRUE(apptest::saveCustomViewProfile(settings, QStringLiteral("Line 3 audit"), false, line));
        ASSERT_TRUE(
            apptest::saveCustomViewProfile(settings, QStringLiteral("Night shift"), false, sCustomViewProfile()));

        ProfilePanel panel;
        panel.setWindowTitle(QStringLiteral("View profiles"));
        panel.resize(360, 1000);
        panel.move(20, 10);
        panel.show();
        // A window that is not exposed yet has drawn nothing, so a screenshot taken earlier could
        // miss it.
        ASSERT_TRUE(XvfbTest::exposed(&panel));
        panel.setViewMode(0);
        panel.selectProfile(panel.form()->cBoSelectProfile->findText(QStringLiteral("Line 3 audit")));
        // Compared with literal English words and not with translate(), so a key left untranslated
        // fails here.
        EXPECT_EQ(panel.form()->cBoSelectProfile->itemText(0), QStringLiteral("Default"));
        EXPECT_EQ(panel.findChild<QCheckBox*>(QStringLiteral("chBxtightCode_2"))->text(),
                  QStringLiteral("Identifier 2"));
        EXPECT_TRUE(saveProfilePanelScreen(kProfilePanelShots[0]));
        QScrollBar* scroll = panel.form()->scrollArea->verticalScrollBar();
        // Scrolling to the end brings the lower part of the profile page into the second picture.
        scroll->setValue(scroll->maximum());
        EXPECT_TRUE(saveProfilePanelScreen(kProfilePanelShots[1]));

        ProfilePanel general;
        general.setWindowTitle(QStringLiteral("View profiles, general page"));
        general.resize(360, 760);
        general.move(20, 10);
        // Both windows use the same position, so the first is hidden to keep it out of the third
        // picture.
        panel.hide();
        general.show();
        ASSERT_TRUE(XvfbTest::exposed(&general));
        // Goes to the other mode and back before the selection is reset, so the picture shows the
        // general page as reached again, not as first constructed.
        general.setViewMode(1);
        general.setViewMode(0);
        general.resetProfileSelection();
        EXPECT_TRUE(saveProfilePanelScreen(kProfilePanelShots[2]));
    }
    QCoreApplication::removeTranslator(&english);
    Datas::deleteInstance();
}

TEST(ProfilePanelOnDisplay, PanelIsDrawn)
{
    // Keeps the child process from starting a child in its turn.
    if (!qEnvironmentVariableIsEmpty(kProfilePanelShotsVariable))
        GTEST_SKIP() << "the child itself";
    ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    QStringList names;
    for (const char* name : kProfilePanelShots)
        names << QLatin1String(name);
    // Starts this program again with only the child's suite selected and hands it the variable,
    // the directory and the names.
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ProfilePanelOnDisplayChild.*"),
                                                       kProfilePanelShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       names, 90000);
    for (int i = 0; i < names.size(); ++i) {
        // A null image means that the child delivered no such picture. EXPECT lets the loop go on
        // and report the others too.
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
        // A blank screen would still give a valid image, so the colours are checked as well.
        EXPECT_TRUE(XvfbTest::hasColours(shots.at(i), 16, 7)) << names.at(i).toStdString();
    }
}

// The texts the panel builds itself follow a language change: the identifier boxes and entry 0.
TEST(ProfilePanelOnDisplay, LanguageChangeRetranslatesTheBuiltTexts)
{
    if (!qEnvironmentVariableIsEmpty(kProfilePanelShotsVariable))
        GTEST_SKIP() << "the child itself";
    ensureApplication();
    apptest::LoadedSettings settings;
    ProfilePanel panel;
    QCheckBox* third = panel.findChild<QCheckBox*>(QStringLiteral("chBxtightCode_3"));
    ASSERT_TRUE(third);
    // Built through the same lookup as the panel's text, so it holds whether or not a translator
    // is installed: without one, translate() returns the key itself.
    const QString identifier = QCoreApplication::translate("ProfilePanel", "DCT_MOT_IDENTIFIER") + QStringLiteral(" 3");
    EXPECT_EQ(third->text(), identifier);
    // The language does not really change here. The placeholder makes sure that the right text
    // afterwards can only come from handling the event.
    third->setText(QStringLiteral("stale"));
    panel.form()->cBoSelectProfile->setItemText(0, QStringLiteral("stale"));
    QCheckBox* none = panel.findChild<QCheckBox*>(QStringLiteral("chBxNoMonitoring"));
    none->setText(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and takes no ownership, so the event may live on the stack and no
    // event loop has to run.
    QCoreApplication::sendEvent(&panel, &change);
    EXPECT_EQ(third->text(), identifier);
    EXPECT_EQ(panel.form()->cBoSelectProfile->itemText(0),
              QCoreApplication::translate("ProfilePanel", "DCT_MOT_DEFAULT"));
    EXPECT_EQ(none->text(), QCoreApplication::translate("ProfilePanel", "DCT_MOT_NO_MONITORING"));
    Datas::deleteInstance();
}

} // namespace profilepanelondisplaytest
