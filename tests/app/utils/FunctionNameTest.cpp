/*
 * Checks how a full function signature is cut down to a short name, and how a failed assertion is
 * logged under such a name without ending the program. The short name comes back as a C string, so
 * one test has several threads ask for names at once to show that they do not disturb each other.
 * Two smaller tests cover the conversion of a QString to UTF-8 bytes and the leading version
 * number of a text.
 */
#include "utils/FunctionName.h"
#include "utils/Utils.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <string>
#include <vector>

namespace {

// The cut is purely textual: a leading virtual or static goes, then everything up to the first
// blank before the "(", and the arguments shrink to "()". So "static Datas*
// Datas::getInstance(const QString&)" loses "static ", then "Datas* ", and ends as
// "Datas::getInstance()".
TEST(FunctionName, ShortNamesDropReturnTypeQualifiersAndArguments)
{
    // Two lengths either side of the limit: after 255 letters the "(" is the 256th character and
    // is lost, after 254 it is the 255th and is kept. The dropped "void " does not count.
    const std::string name255(255, 'a');
    const std::string name254(254, 'a');
    const struct {
        std::string signature;
        std::string shortName;
    } table[] = {
        {"void CommClient::sendData(RequestForKelvo3*)", "CommClient::sendData()"},
        {"virtual bool GenericDataBase::loadDataBase()", "GenericDataBase::loadDataBase()"},
        {"static Datas* Datas::getInstance(const QString&)", "Datas::getInstance()"},
        {"Datas::Datas(const QString&)", "Datas::Datas()"},
        {"int main()", "main()"},
        {"static bool TorqueUnit::loadCbx(QComboBox*)", "TorqueUnit::loadCbx()"},
        // The first blank lies after the "(": nothing is dropped.
        {"StatusBar::StatusBar(QWidget*, bool)", "StatusBar::StatusBar()"},
        {"QString StatusBar::getText(int) const", "StatusBar::getText()"},
        {"virtual void CSVTableExport::exportToFile(const QString&)", "CSVTableExport::exportToFile()"},
        {"Enum_SerializationType RhpUtils_loadMarkup(const char*, int, _SERIAL&) [with _SERIAL = Serializable]",
         "RhpUtils_loadMarkup()"},
        // Only the first blank counts, even inside the arguments of a template return type.
        {"QPair<double, double> Utils::setMinMaxValue(CheckMsg*, Enum_CycleParameter, double, Enum_TorqueUnit, "
         "enum_SpeedUnit, eUnitType&)",
         "double> Utils::setMinMaxValue()"},
        {"QMap<int, QString> PsetUtils::getRotationStepMapIdDesc(Cycle*)",
         "QString> PsetUtils::getRotationStepMapIdDesc()"},
        {"QMap<int, unsigned int> Datas::getLastControllerResults(const QString&, const QString&)",
         "unsigned int> Datas::getLastControllerResults()"},
        {"void kelvo_assert(const char*, const char*, int)", "kelvo_assert()"},
        // A return type of two words loses its first word only.
        {"unsigned int Tool::count()", "int Tool::count()"},
        {"const QString& Datas::name() const", "QString& Datas::name()"},
        // The words are recognised by their first letters alone.
        {"virtualTool::a()", "ool::a()"},
        {"staticTool::b()", "ool::b()"},
        {"virtual", ""},
        {"static", ""},
        // Without a "(" the return type stays.
        {"int value", "int value"},
        {"noParenthesis", "noParenthesis"},
        {"", ""},
        // At most 255 characters; a "(" beyond them gives no "()".
        {"void " + std::string(300, 'a') + "()", name255},
        {"void " + name255 + "(int)", name255},
        // A "(" that is the 255th character keeps its ")": 256 characters.
        {"void " + name254 + "(int)", name254 + "()"},
    };
    for (const auto& row : table)
        EXPECT_EQ(std::string(getShortFunctionName(row.signature.c_str())), row.shortName) << row.signature;
    // EXPECT_STREQ tells a null pointer from an empty text, so this demands a real, empty string
    // for a null signature.
    EXPECT_STREQ(getShortFunctionName(nullptr), "");
}

// Reaching the second row already shows that kelvo_assert returns. The message follows the line
// break after the line number, its UTF-8 bytes unchanged; a null message leaves the text ending at
// that break.
TEST(FunctionName, AssertionsAreLoggedAndTheCallerCarriesOn)
{
    LogLevelScope level(Loggable::CRITICAL);
    const struct {
        const char* message;
        const char* text;
    } table[] = {
        {nullptr, "|kelvo_assert()|Assert failed : File Tool.cpp, Line 42\n"},
        {"count \xC3\xA4 < 0", "|kelvo_assert()|Assert failed : File Tool.cpp, Line 42\ncount \xC3\xA4 < 0"},
    };
    for (const auto& row : table) {
        // A capture for each row, as the text expected for the null message is also the beginning
        // of the second row's.
        LogCapture capture;
        kelvo_assert(row.message, "Tool.cpp", 42);
        EXPECT_TRUE(capture.contains(row.text)) << capture.text();
    }
}

// The names differ in one digit only, so a result buffer shared by the threads could show up as
// Worker1::run() in thread 0. Four threads compare 2000 times each.
TEST(FunctionName, EachThreadGetsItsOwnShortName)
{
    std::atomic<int> wrong{0};
    std::vector<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        // The number is captured by value because the loop changes t while threads run; the
        // counter is shared by reference and therefore atomic.
        threads.push_back(QThread::create([t, &wrong] {
            const std::string signature = "void Worker" + std::to_string(t) + "::run(int)";
            const std::string expected = "Worker" + std::to_string(t) + "::run()";
            for (int i = 0; i < 2000; ++i)
                if (expected != getShortFunctionName(signature.c_str()))
                    ++wrong;
        }));
        threads.back()->start();
    }
    for (QThread* thread : threads) {
        // QThread::create leaves the thread object to the caller, and a QThread must not be
        // deleted while it still runs.
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(wrong.load(), 0);
}

TEST(FunctionName, TextsBecomeUtf8BytesUpToTheFirstZero)
{
    EXPECT_EQ(std::string(qStringToRhpString(QString::fromUtf8("Schraube \xC3\xA4")).c_str()), "Schraube \xC3\xA4");
    EXPECT_EQ(std::string(qStringToRhpString(QString::fromUtf8("ab\0cd", 5)).c_str()), "ab");
    // The comparison through c_str() stops at a zero byte anyway; only the size shows that "cd" is
    // really gone. The explicit length 5 is what brings the zero into the QString.
    EXPECT_EQ(qStringToRhpString(QString::fromUtf8("ab\0cd", 5)).size(), 2u);
}

// Reading stops at the first character that is neither digit nor point, so "12a.3" gives "12" and
// "V1.0" nothing. The prefix need not be a proper version: ".." comes back whole.
TEST(Utils, VersionPrefixKeepsTheLeadingDigitsAndPoints)
{
    const struct {
        const char* text;
        const char* prefix;
    } table[] = {
        {"2.3.1.0 beta", "2.3.1.0"}, {"1.0.0.9", "1.0.0.9"}, {"V1.0", ""}, {"", ""}, {"12a.3", "12"}, {"..", ".."}};
    for (const auto& row : table)
        EXPECT_EQ(Utils::versionPrefix(QString::fromLatin1(row.text)), QString::fromLatin1(row.prefix)) << row.text;
}

} // namespace
