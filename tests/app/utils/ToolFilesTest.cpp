/*
 * Exercises how tool parameter files are found, read, loaded into records and merged. Tests on the
 * ToolFolders fixture write their own small files into temporary folders and look only at the text
 * that comes back. The later tests load real parameter files into a ToolParameters record and use
 * its model name to tell which file was chosen. The tests that load or serialize records hold a
 * SerializerFactoryScope from their first line to their end.
 */
#include "AppTestSupport.h"
#include "LogCapture.h"
#include "SerializationForms.h"

#include "protocol/SpindleParamReadingReplyData.h"
#include "serialization/Enum_SerializationType.h"
#include "toolparams/ToolParameters.h"
#include "utils/ToolUtils.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <memory>

namespace toolfilestest {

// The tool parameter files kept as test data beside this file.
QString testDataFolder()
{
    // __FILE__ is the path given to the compiler, so the data is read from the source tree and
    // need not be copied beside the test program.
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/toolparam");
}

QByteArray testDataFile(const QString& name)
{
    QFile file(testDataFolder() + QLatin1Char('/') + name);
    // EXPECT, as gtest's ASSERT macros return without a value and do not compile in a function
    // that returns one. After a failed open the caller gets an empty array and goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create its folders, and a fresh temporary folder has
    // neither "toolparam" nor "sub" in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but still runs
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // The destructor of the QFile flushes and closes it on return, so the code under test finds
    // all the bytes on disk.
    file.write(bytes);
}

// A read-only folder with its "toolparam" and a data folder with its "toolcustom", for one test.
class ToolFolders : public ::testing::Test {
protected:
    // The resource folder is a static setting that outlives the test. TearDown resets it while
    // m_resources still exists, so no later test is left with the path of a deleted folder.
    void SetUp() override { AppFolders::setResourceFolder(m_resources.path()); }
    void TearDown() override { AppFolders::setResourceFolder(QString()); }

    void standard(const QString& name, const QByteArray& bytes)
    {
        writeFile(m_resources.path() + QStringLiteral("/toolparam/") + name, bytes);
    }
    void custom(const QString& name, const QByteArray& bytes)
    {
        writeFile(m_data.file(QStringLiteral("toolcustom/") + name), bytes);
    }

    // gtest makes a new fixture object for each test, so the files one test writes into this
    // folder do not reach the next.
    QTemporaryDir m_resources;
    apptest::DataFolder m_data;
};

TEST_F(ToolFolders, StandardFilesComeFirstThenTheUsersOwn)
{
    // A.txt lies in both folders and the standard text must win. B.txt is only in the user's
    // folder and is found there in the second place, and C.txt is in neither.
    standard(QStringLiteral("A.txt"), "standard A");
    custom(QStringLiteral("A.txt"), "custom A");
    custom(QStringLiteral("B.txt"), "custom B");
    EXPECT_EQ(ToolUtils::customToolFolder(), m_data.file(QStringLiteral("toolcustom")));
    QString text;
    EXPECT_TRUE(ToolUtils::readToolParametersFromLocalFile(QStringLiteral("A.txt"), text));
    EXPECT_EQ(text, QStringLiteral("standard A"));
    EXPECT_TRUE(ToolUtils::readToolParametersFromLocalFile(QStringLiteral("B.txt"), text));
    EXPECT_EQ(text, QStringLiteral("custom B"));
    LogCapture log;
    // At this point text still holds "custom B" from the read before, so the check for an empty
    // text shows that a failed read clears its output.
    EXPECT_FALSE(ToolUtils::readToolParametersFromLocalFile(QStringLiteral("C.txt"), text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(log.contains(" error : can't open file !")) << log.text();
}

// The status comes apart from the text: a file that holds "error" is read, a missing one is not.
TEST_F(ToolFolders, StatusIsApartFromTheText)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // The explicit length of 9 keeps the zero byte inside the array (4 + 1 + 4), where a plain
    // literal would end at "head". The expected texts fix the decoding: the text stops at the
    // first zero byte, a CR LF pair becomes one line feed, and byte 0xE9 is read as the character
    // U+00E9.
    const Case cases[] = {
        {"the word error", "error", QStringLiteral("error")},
        {"empty", "", QString()},
        {"zero byte", QByteArray("head\0tail", 9), QStringLiteral("head")},
        {"line ends", "a\r\nb\n", QStringLiteral("a\nb\n")},
        {"Latin-1", "caf\xe9", QStringLiteral("caf\u00e9")},
    };
    for (const Case& c : cases) {
        // Opening for write only truncates the file, so each case replaces the bytes of the one
        // before under the same name.
        standard(QStringLiteral("case.txt"), c.bytes);
        // The old value shows that a successful read replaces the text even when the file is
        // empty.
        QString text = QStringLiteral("stale");
        EXPECT_TRUE(ToolUtils::readToolParametersFromLocalFile(QStringLiteral("case.txt"), text)) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// A name is a file of one of the two folders, never a path out of them.
TEST_F(ToolFolders, NamesThatAreNoPlainFileNamesAreRefused)
{
    // The files that the refused names point to really exist, one beside each folder and one in a
    // subfolder. A refusal therefore comes from the form of the name and not from a missing file.
    writeFile(m_resources.path() + QStringLiteral("/outside.txt"), "outside");
    writeFile(m_data.file(QStringLiteral("outside.txt")), "outside");
    standard(QStringLiteral("sub/inner.txt"), "inner");
    for (const QString& name :
         {QStringLiteral("../outside.txt"), QStringLiteral("sub/inner.txt"),
          m_resources.path() + QStringLiteral("/outside.txt"), QStringLiteral(".."), QStringLiteral("."),
          QStringLiteral("sub"), QStringLiteral("..\\outside.txt"), QString()}) {
        QString text;
        EXPECT_FALSE(ToolUtils::readToolParametersFromLocalFile(name, text)) << name.toStdString();
        EXPECT_TRUE(text.isEmpty()) << name.toStdString();
    }
}

// The standard files beside the program: each default model has its file, and the file is that model's.
TEST(ToolDefaultFiles, DefaultFilesByControllerAndUnit)
{
    SerializerFactoryScope factory;
    apptest::DataFolder data;
    EXPECT_TRUE(ToolUtils::getDefaultToolModel(0).isEmpty());
    // These unit types have no default model, and the answer is an empty name and not some
    // fallback model.
    for (int type : {3, 5, 9, 13, -1})
        EXPECT_TRUE(ToolUtils::getDefaultToolModel(type).isEmpty()) << type;
    // Types 7 and 12 share the model of type 1, and type 6 that of type 2, which is why the loop
    // over the files below leaves these three out.
    EXPECT_EQ(ToolUtils::getDefaultToolModel(7), ToolUtils::getDefaultToolModel(1));
    EXPECT_EQ(ToolUtils::getDefaultToolModel(12), ToolUtils::getDefaultToolModel(1));
    EXPECT_EQ(ToolUtils::getDefaultToolModel(6), ToolUtils::getDefaultToolModel(2));
    // Loads a text into a new record and returns its model name, where 0 from writeToolParameters
    // means success. Files are read as Latin-1, so toLatin1 gives back the same characters as
    // single bytes.
    auto modelOf = [](const QString& text) {
        ToolParameters tool;
        const QByteArray bytes = text.toLatin1();
        EXPECT_EQ(tool.writeToolParameters(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size()))), 0);
        return QString::fromUtf8(tool.getItsToolIdentification().getSModel().c_str());
    };
    // Goes full circle: type to model, model to file name, file to text, and the text loaded back
    // to a model that must equal the first.
    for (int type : {1, 2, 4, 8, 10, 11}) {
        QString text;
        EXPECT_TRUE(ToolUtils::readToolParametersFromLocalFile(
            ToolUtils::getDefaultToolFileName(ToolUtils::getDefaultToolModel(type)), text))
            << type;
        EXPECT_EQ(modelOf(text), ToolUtils::getDefaultToolModel(type)) << type;
    }
    // typeOfFile is the unit type whose default model is expected, which keeps the model names
    // themselves out of the table.
    struct Case {
        int controllerCode, typeTU, controllerType;
        int typeOfFile;
    };
    // Traced for {51, 1, 8, 2}: code 51 belongs to a battery-tool controller and unit 1 has no row
    // of its own there, so the file of type 2 is taken. With codes 0 to 49 the controller type
    // decides: 4, 6 and 9 lead to the file of type 10, while 8 leads to that of type 1. In the
    // last row unit 8, which decided the first row, has no effect.
    const Case cases[] = {
        {50, 8, 0, 8}, // battery-tool controller, Marlet unit
        {50, 2, 0, 2}, // battery-tool controller, battery unit
        {51, 1, 8, 2}, // any other unit of a battery-tool controller
        {49, 1, 6, 10}, // a SARNET controller takes the multi-spindle model
        {0, 1, 4, 10},  {3, 1, 9, 10}, {49, 1, 8, 1}, // any other Kelvo3 controller the cabled model
        {-1, 8, 0, 1}, // a negative code is a Kelvo3 controller
    };
    for (const Case& c : cases) {
        QString text;
        EXPECT_TRUE(ToolUtils::defaultToolParameters(c.controllerCode, c.typeTU, c.controllerType, text))
            << c.controllerCode << "/" << c.typeTU << "/" << c.controllerType;
        EXPECT_EQ(modelOf(text), ToolUtils::getDefaultToolModel(c.typeOfFile))
            << c.controllerCode << "/" << c.typeTU << "/" << c.controllerType;
    }
    QString text;
    EXPECT_TRUE(ToolUtils::defaultMultiKelvo3CabledToolParameters(text));
    EXPECT_EQ(modelOf(text), ToolUtils::getDefaultToolModel(10));
}

// Below protocol version 9 the reply carries the markup text, from 9 on the binary form.
TEST(ToolParameterReplies, LoadFromMarkupOrBinaryByVersion)
{
    SerializerFactoryScope factory;
    const QByteArray markup = testDataFile(QStringLiteral("ToolParam_ECS-10.txt"));
    ToolParameters source;
    ASSERT_EQ(source.writeToolParameters(OMString(markup.constData(), static_cast<std::size_t>(markup.size()))), 0);
    ASSERT_EQ(QString::fromUtf8(source.getItsToolIdentification().getSModel().c_str()), QStringLiteral("ECS-10"));
    // The binary form is made from the record loaded from the markup, so both replies below must
    // load to a record equal to source.
    RhpBinary binary;
    ASSERT_TRUE(source.serialize(binary, SERIALIZATION_BINARY));

    // Each reply carries good data in the form its version calls for and "not read" in the other,
    // so a load that picks the wrong form fails. Versions 8 and 9 are the two sides of the border.
    SpindleParamReadingReplyData markupReply;
    markupReply.setProtocolVersion(8);
    markupReply.setData(OMString(markup.constData(), static_cast<std::size_t>(markup.size())));
    markupReply.setBinaryToolParameters(RhpBinary("not read"));
    SpindleParamReadingReplyData binaryReply;
    binaryReply.setProtocolVersion(9);
    binaryReply.setBinaryToolParameters(binary);
    binaryReply.setData(OMString("not read"));
    for (SpindleParamReadingReplyData* reply : {&markupReply, &binaryReply}) {
        ToolParameters loaded;
        EXPECT_TRUE(ToolUtils::loadToolParameters(reply, &loaded)) << reply->getProtocolVersion();
        EXPECT_EQ(loaded.getItsToolIdentification().getSModel(), source.getItsToolIdentification().getSModel());
        EXPECT_TRUE(loaded == source) << reply->getProtocolVersion();
    }
    // Each form fails on its own: broken bytes from 9 on, broken markup before.
    binaryReply.setBinaryToolParameters(RhpBinary("broken"));
    markupReply.setData(OMString("<ConfigFile>\n<Unclosed\n"));
    ToolParameters loaded;
    EXPECT_FALSE(ToolUtils::loadToolParameters(&binaryReply, &loaded));
    EXPECT_FALSE(ToolUtils::loadToolParameters(&markupReply, nullptr));
}

// The merge returns null for an empty map and otherwise a new record that the caller must delete,
// hence the unique_ptr around each result. Both forms of the map, of pointers and of values, are
// covered.
TEST(ToolParameterMerge, MergedRecordOfSeveralTools)
{
    EXPECT_EQ(ToolUtils::getMergedToolParameters(QMap<int, ToolParameters*>()), nullptr);
    EXPECT_EQ(ToolUtils::getMergedToolParameters(QMap<int, ToolParameters>()), nullptr);

    // Null entries are skipped, but the map is not empty, so the result is a default record and
    // not null.
    std::unique_ptr<ToolParameters> onlyNulls(
        ToolUtils::getMergedToolParameters(QMap<int, ToolParameters*>{{1, nullptr}, {2, nullptr}}));
    ASSERT_TRUE(onlyNulls);
    EXPECT_TRUE(*onlyNulls == ToolParameters());

    ToolParameters one;
    one.getItsToolIdentification().setSModel(OMString("ECD-40"));
    one.getItsToolCharacteristics().setRToolMaximumSpeed(900);
    // With one real tool beside a null entry the result equals that tool, yet is a separate
    // object: one lives on the stack and must not be deleted through the pointer.
    std::unique_ptr<ToolParameters> copy(
        ToolUtils::getMergedToolParameters(QMap<int, ToolParameters*>{{3, &one}, {4, nullptr}}));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(*copy == one);

    // The values form: the sensor of the first tool (by number) that has one.
    ToolParameters plain;
    ToolParameters withSensor;
    withSensor.newItsAdditionalSensorParameters()->getItsToolIdentification().setSModel(OMString("SENSOR-A"));
    ToolParameters laterSensor;
    laterSensor.newItsAdditionalSensorParameters()->getItsToolIdentification().setSModel(OMString("SENSOR-B"));
    // QMap runs through its keys in ascending order, whatever the order they are listed in. Tool 1
    // has no sensor, tool 5 gives SENSOR-A, and SENSOR-B of tool 9 comes too late.
    std::unique_ptr<ToolParameters> merged(
        ToolUtils::getMergedToolParameters(QMap<int, ToolParameters>{{9, laterSensor}, {1, plain}, {5, withSensor}}));
    ASSERT_TRUE(merged);
    // ASSERT, as the next line uses the sensor pointer without a test of its own.
    ASSERT_TRUE(merged->hasAdditionalSensorParameters());
    EXPECT_EQ(merged->getItsAdditionalSensorParameters()->getItsToolIdentification().getSModel(), OMString("SENSOR-A"));
    std::unique_ptr<ToolParameters> noSensor(
        ToolUtils::getMergedToolParameters(QMap<int, ToolParameters>{{1, plain}, {2, plain}}));
    ASSERT_TRUE(noSensor);
    EXPECT_FALSE(noSensor->hasAdditionalSensorParameters());
}

} // namespace toolfilestest
