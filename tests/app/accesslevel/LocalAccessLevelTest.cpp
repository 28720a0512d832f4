#include "../../libKelvo3core/access/FakeSystem.h"
#include "../../libKelvo3core/access/KeyMaker.h"

#include "access/KeyFileReader.h"
#include "access/LinuxRemovableDrives.h"
#include "accesslevel/LocalAccessLevel.h"
#include "settings/IniSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Senders with the controller client's signatures, connected by name as the client is.
class FakeClient : public QObject {
    Q_OBJECT
signals:
    void accessManagerReply(QString sBuffer);
    void newAccessLevel(User* pUser, bool bFromWindowsLocal);
    void newUsbAccessLevelConnection(Level* pLevel);
    void newUsbFrontDeconnection();
};

// The configuration folder moved to a temporary one that names the public key, the object made fresh, and
// two sticks: A with a key signed for it, B with none.
class LocalAccessLevelTest : public testing::Test {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            static QCoreApplication app(argc, argv);
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        maker.writePublicKey(system.file("admin.pub"));
        system.addDisk("8:17", "pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0", "AAA111", "");
        system.addDisk("8:33", "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0", "BBB222", "");
        system.writeMounts({{"8:17", system.media("a")}, {"8:33", system.media("b")}});
        const uint32_t inAnHour = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() + 3600);
        TempDirectory::writeBytes(system.media("a") + "/" + KeyFileReader::kKeyFileName,
                                  maker.keyFile(KeyMaker::userMarkup("AAA111", inAnHour)));
        LocalAccessLevel::deleteInstance();
    }
    void TearDown() override
    {
        LocalAccessLevel::deleteInstance();
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    QTemporaryDir m_config;
    QByteArray m_oldConfig;
    FakeSystem system;
    KeyMaker maker;
};

} // namespace

TEST_F(LocalAccessLevelTest, GrantsTheProductionRightOnlyWithASignedKeyAndAPublicKey)
{
    LocalAccessLevel* level = LocalAccessLevel::getInstance();
    EXPECT_EQ(LocalAccessLevel::getInstance(), level) << "one process-wide object";
    EXPECT_EQ(level->parent(), nullptr);
    EXPECT_TRUE(level->getPublicKeyPath().isEmpty()) << "no built-in public key";
    level->setDrives(std::make_unique<LinuxRemovableDrives>(system.root()));
    EXPECT_EQ(level->getScan().getStatus(), ACCESS_KEY_NO_PUBLIC_KEY);
    EXPECT_FALSE(level->isFunctionGranted(8)) << "without a public key no key counts";

    level->setPublicKeyPath(QString::fromStdString(system.file("admin.pub")));
    EXPECT_TRUE(level->isFunctionGranted(8));
    EXPECT_FALSE(level->isFunctionGranted(9));
    EXPECT_FALSE(level->isFunctionGranted(-1));

    system.writeMounts({{"8:33", system.media("b")}}); // stick A pulled out
    level->rescan();
    EXPECT_FALSE(level->isFunctionGranted(8));
    LocalAccessLevel::deleteInstance();
    EXPECT_NE(LocalAccessLevel::getInstance(), nullptr) << "made again after a delete";
}

TEST_F(LocalAccessLevelTest, TheStatusBarNamesTheCurrentUserOrSaysWhyAKeyIsRefused)
{
    const auto text = [](const char* key) { return QCoreApplication::translate("LocalAccessLevel", key); };
    const QString setter = text("DCT_MOT_CURRENT_USER") + QStringLiteral(" : Setter");
    const QString refused = text("DCT_MOT_ACCESS_KEY_REFUSED") + QStringLiteral(" : ");
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    const uint32_t inAnHour = static_cast<uint32_t>(now + 3600);
    KeyMaker stranger;
    struct Case {
        const char* what;
        const char* stick;
        std::string keyFile;
        QString shown;
    };
    const Case cases[] = {
        {"a good key on its stick", "a", maker.keyFile(KeyMaker::userMarkup("AAA111", inAnHour)), setter},
        {"an expired key keeps its user's name", "a",
         maker.keyFile(KeyMaker::userMarkup("AAA111", static_cast<uint32_t>(now - 60))),
         setter + QStringLiteral(" (") + text("DCT_MOT_ACCESS_KEY_EXPIRED") + QStringLiteral(")")},
        {"a key signed by another key", "a", stranger.keyFile(KeyMaker::userMarkup("AAA111", inAnHour)),
         refused + text("DCT_MOT_ACCESS_KEY_BAD_SIGNATURE")},
        {"a good key copied to another stick", "b", maker.keyFile(KeyMaker::userMarkup("AAA111", inAnHour)),
         refused + text("DCT_MOT_ACCESS_KEY_OTHER_STICK")},
        {"no key", nullptr, std::string(), QString()},
    };
    LocalAccessLevel* level = LocalAccessLevel::getInstance();
    level->setDrives(std::make_unique<LinuxRemovableDrives>(system.root()));
    level->setPublicKeyPath(QString::fromStdString(system.file("admin.pub")));
    QList<QPair<int, QString>> sent;
    QObject::connect(level, &LocalAccessLevel::sg_statusBarUpdateText, [&](int area, const QString& shown) {
        sent.append({area, shown});
    });
    for (const Case& c : cases) {
        for (const char* stick : {"a", "b"})
            std::filesystem::remove(system.media(stick) + "/" + KeyFileReader::kKeyFileName);
        if (c.stick != nullptr)
            TempDirectory::writeBytes(system.media(c.stick) + "/" + KeyFileReader::kKeyFileName, c.keyFile);
        sent.clear();
        level->rescan();
        ASSERT_EQ(sent.size(), 1) << c.what;
        EXPECT_EQ(sent.front().first, LocalAccessLevel::kUserStatusArea) << c.what;
        EXPECT_EQ(sent.front().second, c.shown) << c.what;
        EXPECT_EQ(level->getStatusText(), c.shown) << c.what;
        EXPECT_EQ(level->isFunctionGranted(8), c.shown == setter) << c.what;
    }

    // A plugged stick is seen by the mount check, which tells the status bar too.
    TempDirectory::writeBytes(system.media("a") + "/" + KeyFileReader::kKeyFileName,
                              maker.keyFile(KeyMaker::userMarkup("AAA111", inAnHour)));
    system.writeMounts({{"8:17", system.media("a")}});
    QSignalSpy told(level, &LocalAccessLevel::sg_statusBarUpdateText);
    ASSERT_TRUE(told.wait(3 * LocalAccessLevel::kMountCheckMs));
    EXPECT_EQ(told.takeLast().at(1).toString(), setter);
}

// A key that expires while the program runs: the status bar says so at the next mount check, although no right
// was asked for meanwhile. The checks read the test's clock: a second before the expiry the key is in force, and
// nothing is told; at the expiry the next check tells it.
TEST_F(LocalAccessLevelTest, AKeyThatExpiresWhileTheProgramRunsIsToldAtTheNextCheck)
{
    const auto text = [](const char* key) { return QCoreApplication::translate("LocalAccessLevel", key); };
    const QString setter = text("DCT_MOT_CURRENT_USER") + QStringLiteral(" : Setter");
    const QString expired = setter + QStringLiteral(" (") + text("DCT_MOT_ACCESS_KEY_EXPIRED") + QStringLiteral(")");
    const int64_t expiry = QDateTime::currentSecsSinceEpoch() + 3600;
    TempDirectory::writeBytes(system.media("a") + "/" + KeyFileReader::kKeyFileName,
                              maker.keyFile(KeyMaker::userMarkup("AAA111", static_cast<uint32_t>(expiry))));
    static int64_t checkedAt = 0;
    checkedAt = expiry - 1;
    LocalAccessLevel* level = LocalAccessLevel::getInstance();
    level->setClock([] { return checkedAt; });
    level->setDrives(std::make_unique<LinuxRemovableDrives>(system.root()));
    level->setPublicKeyPath(QString::fromStdString(system.file("admin.pub")));
    ASSERT_EQ(level->getStatusText(), setter);
    QStringList told;
    QObject::connect(level, &LocalAccessLevel::sg_statusBarUpdateText,
                     [&](int, const QString& shown) { told << shown; });
    EXPECT_TRUE(level->isFunctionGranted(8));
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();

    checkedAt = expiry;
    QElapsedTimer waited;
    waited.start();
    while (told.isEmpty() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(told, QStringList{expired});
    EXPECT_FALSE(level->isFunctionGranted(8));
}

// A good key on its stick, checked with the public key the setting names: a path to no file, to a file that holds
// no public key, or to a file that cannot be read is each told as such, with the path, never as a missing setting.
TEST_F(LocalAccessLevelTest, APublicKeyThatCannotBeUsedIsToldWithItsPath)
{
    const auto text = [](const char* key) { return QCoreApplication::translate("LocalAccessLevel", key); };
    const QString refused = text("DCT_MOT_ACCESS_KEY_REFUSED") + QStringLiteral(" : ");
    TempDirectory::writeBytes(system.media("a") + "/" + KeyFileReader::kKeyFileName,
                              maker.keyFile(KeyMaker::userMarkup(
                                  "AAA111", static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() + 3600))));
    const std::string notAKey = system.file("notes.txt");
    TempDirectory::writeBytes(notAKey, "not a key\n");
    const std::string closed = system.file("closed.pub");
    std::filesystem::copy_file(system.file("admin.pub"), closed);
    std::filesystem::permissions(closed, std::filesystem::perms::none);
    const bool unreadable = !std::ifstream(closed).good(); // not so for a user who reads every file
    struct Case {
        const char* what;
        std::string path;
        Enum_AccessKeyStatus status;
        const char* reason;
    };
    const Case cases[] = {
        {"a path to no file", system.file("absent.pub"), ACCESS_KEY_PUBLIC_KEY_UNREADABLE,
         "DCT_MOT_ACCESS_KEY_PUBLIC_KEY_MISSING_PERCENT1"},
        {"a file without a public key", notAKey, ACCESS_KEY_PUBLIC_KEY_INVALID,
         "DCT_MOT_ACCESS_KEY_PUBLIC_KEY_INVALID_PERCENT1"},
        {"a file that cannot be read", closed, ACCESS_KEY_PUBLIC_KEY_UNREADABLE,
         "DCT_MOT_ACCESS_KEY_PUBLIC_KEY_UNREADABLE_PERCENT1"},
    };
    LocalAccessLevel* level = LocalAccessLevel::getInstance();
    level->setDrives(std::make_unique<LinuxRemovableDrives>(system.root()));
    for (const Case& c : cases) {
        if (c.path == closed && !unreadable)
            continue;
        const QString path = QString::fromStdString(c.path);
        level->setPublicKeyPath(path);
        EXPECT_EQ(level->getScan().getStatus(), c.status) << c.what;
        EXPECT_EQ(level->getStatusText(), refused + text(c.reason).arg(path)) << c.what;
        EXPECT_NE(level->getStatusText(), refused + text("DCT_MOT_ACCESS_KEY_NO_PUBLIC_KEY")) << c.what;
        EXPECT_FALSE(level->isFunctionGranted(8)) << c.what;
    }
    std::filesystem::permissions(closed, std::filesystem::perms::owner_all);
    LocalAccessLevel::deleteInstance();
}

TEST_F(LocalAccessLevelTest, ReadsThePublicKeyFromTheSettingWhenMade)
{
    // The settings store is made once per process: the value goes in through it.
    QSettings* store = IniSettings::getInstance();
    store->setValue(LocalAccessLevel::kPublicKeyPathSetting, QString::fromStdString(system.file("admin.pub")));
    LocalAccessLevel* level = LocalAccessLevel::getInstance();
    EXPECT_EQ(level->getPublicKeyPath().toStdString(), system.file("admin.pub"));
    level->setDrives(std::make_unique<LinuxRemovableDrives>(system.root()));
    EXPECT_TRUE(level->isFunctionGranted(8));
    store->remove(LocalAccessLevel::kPublicKeyPathSetting);
}

TEST_F(LocalAccessLevelTest, FoldersNamedInTheEnvironmentAreSticksBesideThePlatformsOnes)
{
    const std::string folder = system.media("EEE555");
    std::filesystem::create_directories(folder);
    const uint32_t inAnHour = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() + 3600);
    TempDirectory::writeBytes(folder + "/" + KeyFileReader::kKeyFileName,
                              maker.keyFile(KeyMaker::userMarkup("EEE555", inAnHour)));
    qputenv(LocalAccessLevel::kExtraDrivesVariable, QByteArray("/nonexistent-folder::") + folder.c_str());
    LocalAccessLevel* level = LocalAccessLevel::getInstance();
    qunsetenv(LocalAccessLevel::kExtraDrivesVariable);
    level->setPublicKeyPath(QString::fromStdString(system.file("admin.pub")));
    EXPECT_TRUE(level->isFunctionGranted(8)) << "the folder's key, signed for the folder's name";
    ASSERT_FALSE(level->getScan().getScannedKeys().empty());
    EXPECT_EQ(level->getScan().getScannedKeys().back().drive.mountPoint, folder);

    LocalAccessLevel::deleteInstance();
    level = LocalAccessLevel::getInstance();
    level->setPublicKeyPath(QString::fromStdString(system.file("admin.pub")));
    EXPECT_FALSE(level->isFunctionGranted(8)) << "without the variable no folder counts";
}

TEST_F(LocalAccessLevelTest, TheClientsSignalsReachTheSlotsByNameAndGrantNothing)
{
    LocalAccessLevel* level = LocalAccessLevel::getInstance();
    level->setDrives(std::make_unique<LinuxRemovableDrives>(system.root()));
    FakeClient client;
    ASSERT_TRUE(QObject::connect(&client, SIGNAL(accessManagerReply(QString)), level, SLOT(getAccessManager(QString))));
    ASSERT_TRUE(
        QObject::connect(&client, SIGNAL(newAccessLevel(User*, bool)), level, SLOT(setAccessLevel(User*, bool))));
    ASSERT_TRUE(
        QObject::connect(&client, SIGNAL(newUsbAccessLevelConnection(Level*)), level, SLOT(verifyAccessLevel(Level*))));
    ASSERT_TRUE(QObject::connect(&client, SIGNAL(newUsbFrontDeconnection()), level, SLOT(accessLevelLost())));

    User user;
    user.setSName("Controller user");
    user.getItsCurrentLevel().setAllFunctionRights(true);
    emit client.accessManagerReply("settings text");
    emit client.newAccessLevel(&user, true);
    emit client.newUsbAccessLevelConnection(&user.getItsCurrentLevel());
    user.setSName("changed after the emission");
    ASSERT_NE(level->getControllerUser(), nullptr);
    EXPECT_EQ(level->getControllerUser()->getSName(), OMString("Controller user")) << "a copy is kept";
    ASSERT_NE(level->getControllerLevel(), nullptr);
    EXPECT_TRUE(level->isControllerUserFromWindowsLocal());
    EXPECT_EQ(level->getControllerAccessManagerText(), "settings text");
    EXPECT_FALSE(level->isFunctionGranted(8)) << "an unsigned key text grants no local right";

    emit client.newUsbFrontDeconnection();
    EXPECT_EQ(level->getControllerUser(), nullptr);
    EXPECT_EQ(level->getControllerLevel(), nullptr);
    emit client.newAccessLevel(nullptr, false);
    EXPECT_EQ(level->getControllerUser(), nullptr);
}

#include "LocalAccessLevelTest.moc"
