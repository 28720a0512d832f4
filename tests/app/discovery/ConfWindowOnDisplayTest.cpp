// The configuration window's typed-address, docking-station port and database import pages on a real X display
// with a window manager (this program runs itself again on an X server of its own with openbox), with the English
// texts; the screenshots stay in the build tree's artifacts.
#include "DatasFixture.h"
#include "DesktopSession.h"
#include "TransferSingletons.h"

#include "berth/berthDiscovery.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace confwindowondisplaytest {

const char* const kShotsVariable = "KELVO_CONF_WINDOW_SHOTS";
const char* const kShots[] = {"conf-typed-address-refused.png", "conf-docking-station-port.png",
                              "conf-database-import.png"};

// Two docking stations ready on their ports.
class TwoStations : public berthDiscovery {
public:
    bool getBerthInfo(berthInfo&, const QString&) const override { return false; }
    void scanComPort() override
    {
        for (const char* port : {"/dev/pts/17", "/dev/ttyACM1"}) {
            berthInfo info;
            info.m_sPortName = QString::fromLatin1(port);
            info.m_sToolName = QStringLiteral("Station");
            info.m_iToolFamily = 6;
            info.m_iDeviceState = 1;
            emit sg_addBerth(info);
        }
        emit sg_scanTerminated();
    }
};

class ConfWindowOnDisplayChild : public DatasFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ConfWindowOnDisplay on an X display of its own";
        DatasFixture::SetUp();
        loaded();
        sql({"INSERT INTO Factory_table VALUES('Plant North', '')",
             "INSERT INTO AssemblyLine_table VALUES('Plant North', 'Line 4', '')",
             "INSERT INTO WorkingArea_table VALUES('Plant North', 'Line 4', 'Cell 12', '')"});
        Settings::getInstance()->load();
    }
    void TearDown() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            return;
        apptest::deleteTransferSingletons();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }
    static bool save(const char* name)
    {
        QTest::qWait(400);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        return shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
    }
};

TEST_F(ConfWindowOnDisplayChild, Pages)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    TwoStations stations;
    ConfWindow window(&stations, nullptr);
    window.move(60, 60);
    window.resize(760, 560);
    window.newConfiguration(1, {QStringLiteral("Plant North"), QStringLiteral("Line 4")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.form()->lEdIPAddress->setFocus();
    window.form()->lEdIPAddress->clear();
    QTest::keyClicks(window.form()->lEdIPAddress, QStringLiteral("10.0.0.5:80"));
    EXPECT_FALSE(window.form()->lblIPAddressRefused->isHidden());
    EXPECT_FALSE(window.form()->pBtnFromIPSelect->isEnabled());
    EXPECT_TRUE(save(kShots[0]));

    window.newConfiguration(2, {QStringLiteral("Plant North")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.form()->cbxCOMPort->count(), 2);
    EXPECT_TRUE(window.form()->pBtnFromCOMSelect->isEnabled());
    // The tool on the first port read since: its entry names the tool and the port, longer than before.
    berthInfo read;
    read.m_sPortName = QStringLiteral("/dev/pts/17");
    read.m_sToolName = QStringLiteral("Battery tool - Standalone");
    read.m_sToolSerialNumber = QStringLiteral("B7700123");
    read.m_iToolFamily = 6;
    read.m_iDeviceState = 1;
    emit stations.sg_addBerth(read);
    EXPECT_TRUE(save(kShots[1]));
    // The closed list shows the chosen entry whole, the port's path at its end included.
    const QComboBox* ports = window.form()->cbxCOMPort;
    EXPECT_TRUE(ports->currentText().endsWith(QLatin1String("(/dev/pts/17)"))) << ports->currentText().toStdString();
    EXPECT_GT(ports->width() - ports->fontMetrics().horizontalAdvance(ports->currentText()), 20)
        << ports->width() << " pixels for " << ports->currentText().toStdString();
    window.hide();

    window.loadKelvo3DB({QStringLiteral("Plant North"), QStringLiteral("Line 4"), QStringLiteral("Cell 12"),
                         QStringLiteral("/nowhere/export.zip")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.form()->lblParamsDBNotFound->isHidden());
    EXPECT_TRUE(save(kShots[2]));
    window.onCancel();
    QCoreApplication::removeTranslator(&english);
}

TEST(ConfWindowOnDisplay, Pages)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    QStringList names;
    for (const char* name : kShots)
        names << QLatin1String(name);
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ConfWindowOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    ASSERT_EQ(shots.size(), 3);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 8, 5));
    }
}

} // namespace confwindowondisplaytest
