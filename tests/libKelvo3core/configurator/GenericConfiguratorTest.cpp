#include "ConfiguratorTestSupport.h"

#include "access/AccessManager.h"
#include "filesystem/File.h"
#include "serialization/factory/SerializerFactory.h"

#include "LogCapture.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

AccessManagerParam makeParam(const char* text, uint8_t mode, uint8_t level)
{
    AccessManagerParam param;
    param.sAccessText = text;
    param.ucAccessMode = mode;
    param.ucAccessLevel = level;
    return param;
}

std::string markupOf(const AccessManagerParam& param)
{
    RhpString text;
    EXPECT_TRUE(param.serialize(text, SERIALIZATION_MARKUP));
    return text.str();
}

std::string bytesOf(const RhpBinary& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength());
}

class GenericConfiguratorTest : public ::testing::Test {
protected:
    // The access manager finds its directory; the file does not exist yet.
    void SetUp() override
    {
        LogCapture log;
        ASSERT_TRUE(accessManager.INIT_Subscription());
        EXPECT_TRUE(log.contains("|readConfigFromFile|pFile is NULL (AccessManager)\n")) << log.text();
    }
    std::string configFile() const { return tmp.file("AccessManager"); }
    // Reads the configuration file as a fresh access manager would.
    AccessManagerParam readBack()
    {
        AccessManagerParam param;
        const std::string bytes = TempDirectory::readBytes(configFile());
        Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
        EXPECT_TRUE(param.unserialize(bytes.data(), static_cast<int>(bytes.size()), type));
        return param;
    }

    SerializerFactory factory;
    TempDirectory tmp;
    Directory cfgDirectory{OMString(tmp.path())};
    TestFileSystemManager manager{&cfgDirectory};
    TestInitialisationPublisher publisher;
    RecordingAccessManager accessManager;
};

TEST_F(GenericConfiguratorTest, ReadsAnExistingFileInEveryRecognisedForm)
{
    const AccessManagerParam stored = makeParam("key <one> & \"two\"\nline", 3, 9);
    // Every form the factory writes and reads; data over XML joins once the factory serves it.
    int forms = 0;
    for (Enum_SerializationType type :
         {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN, SERIALIZATION_BINARY_LITTLEENDIAN, SERIALIZATION_MARKUP,
          SERIALIZATION_XMLMARKUP, SERIALIZATION_DATAOVERXML}) {
        SCOPED_TRACE(static_cast<int>(type));
        RhpBinary bytes;
        bool written;
        {
            LogCapture refused;
            written = stored.serialize(bytes, type, OMString("ConfigFile"));
        }
        if (!written && type == SERIALIZATION_DATAOVERXML)
            continue;
        ASSERT_TRUE(written);
        ++forms;
        TempDirectory::writeBytes(configFile(), bytesOf(bytes));
        cfgDirectory.loadFiles();
        ASSERT_TRUE(cfgDirectory.hasItsFile(OMString("AccessManager")));

        RecordingAccessManager reader;
        LogCapture log;
        EXPECT_TRUE(reader.INIT_Subscription());
        EXPECT_EQ("", log.text());
        EXPECT_FALSE(reader.current() != stored);
        EXPECT_FALSE(cfgDirectory.hasItsFile(OMString("AccessManager"))) << "the File object is dropped";
        EXPECT_EQ(bytesOf(bytes), TempDirectory::readBytes(configFile())) << "a good file is not rewritten";
        EXPECT_TRUE(reader.changes.empty());
        reader.RESET_Subscription();
    }
    EXPECT_GE(forms, 5);
}

TEST_F(GenericConfiguratorTest, ChangesAreWrittenAsXmlMarkupThenAnnounced)
{
    const AccessManagerParam first = makeParam("first", 1, 2);
    EXPECT_TRUE(accessManager.setConfigFromMarkupIfChanged(OMString(markupOf(first))));
    ASSERT_EQ(1u, accessManager.changes.size());
    EXPECT_FALSE(accessManager.changes[0].oldConfig != AccessManagerParam());
    EXPECT_FALSE(accessManager.changes[0].newConfig != first);
    const std::string file = TempDirectory::readBytes(configFile());
    EXPECT_EQ(0u, file.find("<?xml")) << file;
    EXPECT_NE(std::string::npos, file.find("<ConfigFile type=\"pers_support\">")) << file;
    EXPECT_EQ(SERIALIZATION_XMLMARKUP,
              SerializerFactory::autodetectSerializationType(file.data(), static_cast<unsigned>(file.size())));
    EXPECT_FALSE(readBack() != first);
    EXPECT_FALSE(cfgDirectory.hasItsFile(OMString("AccessManager")));

    // The same settings again: nothing written, nothing announced.
    std::filesystem::remove(configFile());
    EXPECT_TRUE(accessManager.setConfigFromMarkupIfChanged(OMString(markupOf(first))));
    EXPECT_EQ(1u, accessManager.changes.size());
    EXPECT_FALSE(TempDirectory::exists(configFile()));

    // Forced: written and announced although equal.
    EXPECT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(first))));
    ASSERT_EQ(2u, accessManager.changes.size());
    EXPECT_FALSE(accessManager.changes[1].oldConfig != first);
    EXPECT_FALSE(readBack() != first);

    // Bytes in any form, with and without force.
    const AccessManagerParam second = makeParam("second", 5, 6);
    RhpBinary bytes;
    ASSERT_TRUE(second.serialize(bytes, SERIALIZATION_BINARY_BIGENDIAN));
    EXPECT_TRUE(accessManager.setConfigFromBinaryIfChanged(bytes));
    ASSERT_EQ(3u, accessManager.changes.size());
    EXPECT_FALSE(accessManager.changes[2].oldConfig != first);
    EXPECT_FALSE(accessManager.changes[2].newConfig != second);
    EXPECT_TRUE(accessManager.setConfigFromBinaryIfChanged(bytes));
    EXPECT_EQ(3u, accessManager.changes.size());
    EXPECT_TRUE(accessManager.setConfigFromBinary(bytes));
    EXPECT_EQ(4u, accessManager.changes.size());
    EXPECT_FALSE(readBack() != second);
}

TEST_F(GenericConfiguratorTest, ExportsReadBackIntoAnotherConfigurator)
{
    ASSERT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("x", 7, 8)))));
    OMString markup;
    RhpBinary binary;
    ASSERT_TRUE(accessManager.getConfigAsMarkup(markup));
    ASSERT_TRUE(accessManager.getConfigAsBinary(binary));
    EXPECT_EQ(SERIALIZATION_MARKUP,
              SerializerFactory::autodetectSerializationType(markup.data(), static_cast<unsigned>(markup.length())));
    EXPECT_EQ(SERIALIZATION_BINARY, SerializerFactory::autodetectSerializationType(
                                        reinterpret_cast<const char*>(binary.getData()), binary.getLength()));

    // Configurators without a directory take the settings all the same.
    LogCapture log;
    RecordingAccessManager other;
    EXPECT_TRUE(other.setConfigFromMarkupIfChanged(markup));
    EXPECT_FALSE(other.current() != accessManager.current());
    RecordingAccessManager third;
    EXPECT_TRUE(third.setConfigFromBinaryIfChanged(binary));
    EXPECT_FALSE(third.current() != accessManager.current());
}

TEST_F(GenericConfiguratorTest, UnreadableSettingsChangeNothing)
{
    ASSERT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("kept", 1, 1)))));
    const std::string file = TempDirectory::readBytes(configFile());
    const std::size_t announced = accessManager.changes.size();
    for (const char* text : {"", "not any form", "{\"sAccessText\":}", "<?xml version=\"1.0\"?>\n<broken"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(accessManager.setConfigFromMarkup(OMString(text)));
        EXPECT_FALSE(accessManager.setConfigFromMarkupIfChanged(OMString(text)));
        RhpBinary bytes;
        bytes.append(text, static_cast<uint32_t>(std::string(text).size()));
        EXPECT_FALSE(accessManager.setConfigFromBinary(bytes));
    }
    EXPECT_FALSE(accessManager.current() != makeParam("kept", 1, 1));
    EXPECT_EQ(announced, accessManager.changes.size());
    EXPECT_EQ(file, TempDirectory::readBytes(configFile()));
}

TEST_F(GenericConfiguratorTest, RefusedSettingsChangeNothing)
{
    accessManager.refusedLevel = 4;
    EXPECT_FALSE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("no", 0, 4)))));
    EXPECT_TRUE(accessManager.changes.empty());
    EXPECT_FALSE(TempDirectory::exists(configFile()));
}

TEST_F(GenericConfiguratorTest, ABadFileGivesItsErrorsAndTheDefaultsAreWritten)
{
    TempDirectory::writeBytes(configFile(), "garbage that no reader knows");
    cfgDirectory.loadFiles();
    RecordingAccessManager starting;
    LogCapture log;
    EXPECT_TRUE(starting.INIT_Subscription()) << "the manager was found";
    EXPECT_TRUE(log.contains("ERROR | GenericConfigurator|L")) << log.text();
    EXPECT_TRUE(log.contains("|readConfigFromFile|Error while loading AccessManager config file\n")) << log.text();
    EXPECT_TRUE(log.contains("|readConfigFromFile|File AccessManager filled with default config\n")) << log.text();
    EXPECT_FALSE(starting.current() != AccessManagerParam());
    EXPECT_TRUE(starting.changes.empty()) << "defaults are not announced";
    EXPECT_FALSE(readBack() != AccessManagerParam());
    EXPECT_NE(std::string::npos, TempDirectory::readBytes(configFile()).find("<ConfigFile"));
    starting.RESET_Subscription();
}

TEST_F(GenericConfiguratorTest, ReadingWithoutDefaultsKeepsTheSettings)
{
    ASSERT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("kept", 2, 3)))));
    // A binary file cut short: it is recognised but cannot be read.
    RhpBinary bytes;
    ASSERT_TRUE(makeParam("other", 4, 5).serialize(bytes, SERIALIZATION_BINARY));
    TempDirectory::writeBytes(configFile(), bytesOf(bytes).substr(0, bytes.getLength() - 3));
    const std::string cut = TempDirectory::readBytes(configFile());
    cfgDirectory.loadFiles();
    LogCapture log;
    EXPECT_FALSE(accessManager.readConfigFromFile(false));
    EXPECT_TRUE(log.contains("|readConfigFromFile|Error while loading AccessManager config file\n")) << log.text();
    EXPECT_FALSE(log.contains("filled with default config"));
    EXPECT_FALSE(accessManager.current() != makeParam("kept", 2, 3));
    EXPECT_EQ(cut, TempDirectory::readBytes(configFile()));
    EXPECT_FALSE(cfgDirectory.hasItsFile(OMString("AccessManager")));
}

TEST_F(GenericConfiguratorTest, AnEmptyFileIsFilledWithDefaults)
{
    ASSERT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("old", 2, 3)))));
    TempDirectory::writeBytes(configFile(), "");
    cfgDirectory.loadFiles();
    LogCapture log;
    EXPECT_FALSE(accessManager.readConfigFromFile(true));
    EXPECT_FALSE(log.contains("Error while loading")) << log.text();
    EXPECT_TRUE(log.contains("|readConfigFromFile|File AccessManager filled with default config\n")) << log.text();
    EXPECT_FALSE(accessManager.current() != AccessManagerParam());
    EXPECT_FALSE(readBack() != AccessManagerParam());
}

TEST_F(GenericConfiguratorTest, AFileTheDirectoryDoesNotHoldIsNotWritten)
{
    {
        LogCapture log;
        EXPECT_FALSE(accessManager.readConfigFromFile(true));
        EXPECT_TRUE(log.contains("|readConfigFromFile|pFile is NULL (AccessManager)\n")) << log.text();
    }
    EXPECT_FALSE(TempDirectory::exists(configFile()));

    // A directory in the place of the file cannot be opened.
    std::filesystem::create_directory(configFile());
    cfgDirectory.loadFiles();
    {
        LogCapture log;
        EXPECT_FALSE(accessManager.readConfigFromFile(false));
        EXPECT_TRUE(log.contains("|readConfigFromFile|Error when opening AccessManager\n")) << log.text();
    }
    LogCapture log;
    EXPECT_FALSE(accessManager.writeConfigToFile());
    EXPECT_TRUE(log.contains("|writeConfigToFile|Error when opening AccessManager\n")) << log.text();
}

TEST_F(GenericConfiguratorTest, ResetToDefaultAndSave)
{
    ASSERT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("set", 1, 1)))));
    const std::size_t announced = accessManager.changes.size();
    EXPECT_TRUE(accessManager.resetConfigToDefaultAndSave());
    EXPECT_FALSE(accessManager.current() != AccessManagerParam());
    EXPECT_FALSE(readBack() != AccessManagerParam());
    EXPECT_EQ(announced, accessManager.changes.size());

    ASSERT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("set", 1, 1)))));
    std::filesystem::remove(configFile());
    accessManager.resetConfigToDefault();
    EXPECT_FALSE(accessManager.current() != AccessManagerParam());
    EXPECT_FALSE(TempDirectory::exists(configFile())) << "nothing saved";
}

TEST_F(GenericConfiguratorTest, SubscriptionForTheEndOfInitialisation)
{
    ASSERT_EQ(1, publisher.getSubscriberCount());
    ASSERT_TRUE(accessManager.setConfigFromMarkup(OMString(markupOf(makeParam("now", 1, 2)))));
    accessManager.changes.clear();
    publisher.publish();
    ASSERT_EQ(1u, accessManager.changes.size());
    EXPECT_FALSE(accessManager.changes[0].oldConfig != makeParam("now", 1, 2));
    EXPECT_FALSE(accessManager.changes[0].newConfig != makeParam("now", 1, 2));
    accessManager.RESET_Subscription();
    EXPECT_EQ(0, publisher.getSubscriberCount());
    EXPECT_EQ("AccessManager", accessManager.getName().str());
}

TEST_F(GenericConfiguratorTest, ConcurrentChangesLeaveTheFileMatchingTheSettings)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 15; ++i) {
                const AccessManagerParam param = makeParam("thread", static_cast<uint8_t>(t), static_cast<uint8_t>(i));
                EXPECT_TRUE(accessManager.setConfigFromMarkupIfChanged(OMString(markupOf(param))));
                OMString exported;
                EXPECT_TRUE(accessManager.getConfigAsMarkup(exported));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(60u, accessManager.changeCount());
    EXPECT_FALSE(readBack() != accessManager.current());
}

// Without the process-wide services.
TEST(GenericConfiguratorAlone, MissingServicesAreReported)
{
    SerializerFactory factory;
    RecordingAccessManager accessManager;
    {
        LogCapture log;
        EXPECT_FALSE(accessManager.INIT_Subscription());
        EXPECT_TRUE(log.contains("|INIT_Subscription|itsIFileSystemManagerForOSKA is NULL; relation not set\n"))
            << log.text();
        EXPECT_TRUE(log.contains("|INIT_Subscription|ISubscriptionForInitialisation is NULL!\n")) << log.text();
    }
    {
        LogCapture log;
        accessManager.RESET_Subscription();
        EXPECT_TRUE(log.contains("ERROR | GenericConfigurator|L")) << log.text();
        EXPECT_TRUE(log.contains("|RESET_Subscription|ISubscriptionForInitialisation is NULL!\n")) << log.text();
    }
    EXPECT_EQ(nullptr, accessManager.getCfgDirectory());
    {
        LogCapture log;
        EXPECT_FALSE(accessManager.readConfigFromFile(true));
        EXPECT_TRUE(log.contains("|readConfigFromFile|pCfgDirectory is NULL (AccessManager)\n")) << log.text();
    }
    LogCapture log;
    AccessManagerParam param;
    param.sAccessText = "unsaved";
    RhpBinary bytes;
    ASSERT_TRUE(param.serialize(bytes, SERIALIZATION_BINARY));
    EXPECT_TRUE(accessManager.setConfigFromBinaryIfChanged(bytes)) << "taken although it cannot be saved";
    EXPECT_TRUE(log.contains("|writeConfigToFile|pCfgDirectory is NULL (AccessManager)\n")) << log.text();
    EXPECT_EQ(1u, accessManager.changes.size());
}

TEST(GenericConfiguratorAlone, ManagerWithoutPublisher)
{
    SerializerFactory factory;
    TempDirectory tmp;
    Directory directory{OMString(tmp.path())};
    TestFileSystemManager manager{&directory};
    RecordingAccessManager accessManager;
    LogCapture log;
    EXPECT_FALSE(accessManager.INIT_Subscription());
    EXPECT_TRUE(log.contains("|readConfigFromFile|pFile is NULL (AccessManager)\n")) << log.text();
    EXPECT_TRUE(log.contains("|INIT_Subscription|ISubscriptionForInitialisation is NULL!\n")) << log.text();
    EXPECT_EQ(&directory, accessManager.getCfgDirectory());
}

} // namespace
