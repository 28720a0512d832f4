#include "utils/FunctionName.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <string>
#include <vector>

namespace {

TEST(FunctionName, ShortNamesDropReturnTypeQualifiersAndArguments)
{
    const struct {
        const char* signature;
        const char* shortName;
    } table[] = {
        {"void CommClient::sendData(RequestForKelvo3*)", "CommClient::sendData()"},
        {"virtual bool GenericDataBase::loadDataBase()", "GenericDataBase::loadDataBase()"},
        {"static Datas* Datas::getInstance(const QString&)", "Datas::getInstance()"},
        {"Datas::Datas(const QString&)", "Datas::Datas()"},
        {"int main()", "main()"},
        {"QMap<int, unsigned int> Datas::getLastControllerResults(const QString&, const QString&)",
         "Datas::getLastControllerResults()"},
        {"const QString& Datas::name() const", "Datas::name()"},
        {"noParenthesis", "noParenthesis"},
        {"", ""},
    };
    for (const auto& row : table)
        EXPECT_STREQ(getShortFunctionName(row.signature), row.shortName) << row.signature;
    EXPECT_STREQ(getShortFunctionName(nullptr), "");
    // At most 256 characters are kept.
    const std::string longName = "void " + std::string(300, 'a') + "()";
    EXPECT_EQ(std::string(getShortFunctionName(longName.c_str())), std::string(256, 'a'));
}

TEST(FunctionName, EachThreadGetsItsOwnShortName)
{
    std::atomic<int> wrong{0};
    std::vector<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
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
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(wrong.load(), 0);
}

TEST(FunctionName, TextsBecomeUtf8BytesUpToTheFirstZero)
{
    EXPECT_EQ(std::string(qStringToRhpString(QString::fromUtf8("Schraube \xC3\xA4")).c_str()), "Schraube \xC3\xA4");
    EXPECT_EQ(std::string(qStringToRhpString(QString::fromUtf8("ab\0cd", 5)).c_str()), "ab");
    EXPECT_EQ(qStringToRhpString(QString::fromUtf8("ab\0cd", 5)).size(), 2u);
}

TEST(Utils, VersionPrefixKeepsTheLeadingDigitsAndPoints)
{
    const struct {
        const char* text;
        const char* prefix;
    } table[] = {{"2.3.1.0 beta", "2.3.1.0"}, {"1.0.0.9", "1.0.0.9"}, {"V1.0", ""}, {"", ""}, {"12a.3", "12"},
                 {"..", ".."}};
    for (const auto& row : table)
        EXPECT_EQ(Utils::versionPrefix(QString::fromLatin1(row.text)), QString::fromLatin1(row.prefix)) << row.text;
}

} // namespace
