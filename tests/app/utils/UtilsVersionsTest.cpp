// Version texts: comparison, clean-up and the minimum that suits the controller in hand.
#include "AppTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "utils/Utils.h"

#include <gtest/gtest.h>

namespace utilsversionstest {

// The application object's controller type for one scope; the property is removed at its end.
class ControllerType {
public:
    explicit ControllerType(const QVariant& type) { apptest::application()->setProperty("eControllerType", type); }
    // Setting an invalid QVariant removes a dynamic property. An earlier value is not put back, so
    // nesting two of these would lose the outer one.
    ~ControllerType() { apptest::application()->setProperty("eControllerType", QVariant()); }
    // A copy would remove the property at its own end, while the first object is still in use.
    ControllerType(const ControllerType&) = delete;
    ControllerType& operator=(const ControllerType&) = delete;
};

TEST(UtilsVersions, CompareAnswersWhichVersionIsNewer)
{
    // 1 means that the second version is newer and 0 that they are equal. -1 means that the first
    // is newer, but also that the numbers of parts differ: "1.2" against "1.2.0" gives -1, and so
    // does "2.0" against "10.0.0". Parts are compared as numbers, so 10 is above 9. A part that is
    // no number counts as 0, empty parts between dots are dropped, and an -rc suffix does not
    // matter.
    const struct {
        const char* first;
        const char* second;
        int answer;
    } table[] = {
        {"1.2.10", "1.2.9", -1},
        {"1.2.9", "1.2.10", 1},
        {"1.2", "1.2.0", -1},
        {"1.2.3-rc1", "1.2.3", 0},
        {"", "", 0},
        {"1.a.3", "1.0.3", 0},
        {"1..2.", "1.2", 0},
        {"2.0", "10.0.0", -1},
        {"-rc2", "0", 0},
        {"-rc2", "1", 1},
        {"3.2.1-rc4", "3.2.2", 1},
        {"1.0.0.9", "1.0.0.9", 0},
    };
    for (const auto& row : table)
        EXPECT_EQ(Utils::versionCompare(QLatin1String(row.first), QLatin1String(row.second)), row.answer)
            << row.first << " / " << row.second;
}

TEST(UtilsVersions, TextCleanUps)
{
    const struct {
        const char* text;
        const char* withoutSuffix;
        const char* leading;
        const char* normalized;
    } table[] = {
        {"2.3.1-rc2", "2.3.1", "2.3.1", ""},
        {"-rc1", "-rc1", "", ""},
        {"2.3.1-RC2", "2.3.1-RC2", "2.3.1", ""},
        {"1.0.0.9 beta", "1.0.0.9 beta", "1.0.0.9", "1.0.0.9"},
        {"v01.002.3.0040", "v01.002.3.0040", "", "1.2.3.40"},
        {"10.5.3", "10.5.3", "10.5.3", ""},
        {"", "", "", ""},
        {"build 1.2.3.4.5", "build 1.2.3.4.5", "", "1.2.3.4"},
    };
    for (const auto& row : table) {
        // The suffix is removed in place, so each row works on its own copy.
        QString version = QLatin1String(row.text);
        Utils::removeReleaseCandidateSuffix(version);
        EXPECT_EQ(version, QLatin1String(row.withoutSuffix)) << row.text;
        EXPECT_EQ(Utils::getLeadingNumber(QLatin1String(row.text)), QLatin1String(row.leading)) << row.text;
        EXPECT_EQ(Utils::normalizeVersion(QLatin1String(row.text)), QLatin1String(row.normalized)) << row.text;
    }
}

TEST(UtilsVersions, ComparisonWithoutALeadingLowerCaseLetter)
{
    // Any lower-case letter in front is dropped, not just v. An upper-case one stays and makes its
    // part count as 0, so "V1.2" is older than "1.2".
    const struct {
        const char* first;
        const char* second;
        int answer;
    } table[] = {
        {"v1.2", "1.3", 1}, {"v1.3", "v1.2", -1}, {"V1.2", "1.2", 1},
        {"v1.2", "", -1},   {"", "", 0},          {"a2.0", "b2.0", 0},
    };
    for (const auto& row : table)
        EXPECT_EQ(Utils::versionCompareWithoutPrefix(QLatin1String(row.first), QLatin1String(row.second)), row.answer)
            << row.first << " / " << row.second;
}

TEST(UtilsVersions, MinimumOfTheControllerInHandAgainstACurrentVersion)
{
    LogLevelScope level(Loggable::DEBUG1);
    // Type 8 is measured against the second minimum, the other types against the first. The
    // minimum stands first in the comparison, so 1 means that the current version is above it: 2.0
    // against 2.1 gives 1 for type 2, while 3.0 against 2.1 gives -1 for type 8. A minimum of
    // "NotDefine" or an empty one also answers -1, so that value alone does not tell an old
    // version from a missing feature.
    const struct {
        QVariant type;
        const char* defaultMinimum;
        const char* orvikMinimum;
        const char* current;
        int answer;
        const char* logged;
    } table[] = {
        {QVariant(2), "2.0", "NotDefine", "2.1", 1, nullptr},
        {QVariant(8), "2.0", "NotDefine", "2.1", -1, "|Utils::versionCompareV2()|Feature not supported by Orvik"},
        {QVariant(8), "2.0", "3.0", "2.1", -1, nullptr},
        {QVariant(8), "2.0", "3.0", "3.0", 0, nullptr},
        {QVariant(2), "", "3.0", "3.0", -1, nullptr},
        // No controller type yet: no minimum applies.
        {QVariant(), "2.0", "3.0", "3.0", -1, "WARNING : No eControllerType property found in qApp"},
        // Development versions never count as older; the test of "dev-" ignores the case, the others do not.
        {QVariant(8), "2.0", "NotDefine", "Dev-42", 0, nullptr},
        {QVariant(2), "2.0", "3.0", "X.X.X.X", 0, nullptr},
        {QVariant(2), "2.0", "3.0", "Y.Y.Y.Y", 0, nullptr},
        {QVariant(2), "2.0", "3.0", "trunk", 0, nullptr},
        {QVariant(2), "1.0", "3.0", "TRUNK", -1, nullptr},
    };
    for (const auto& row : table) {
        // The property and the capture must both be in place before the call, which reads the one
        // and logs into the other. Both end with the row.
        ControllerType type(row.type);
        LogCapture capture;
        EXPECT_EQ(Utils::versionCompareV2(QLatin1String(row.defaultMinimum), QLatin1String(row.orvikMinimum),
                                          QLatin1String(row.current)),
                  row.answer)
            << row.type.toString().toStdString() << " " << row.current;
        if (row.logged) {
            EXPECT_TRUE(capture.contains(row.logged)) << capture.text();
        } else {
            // A row without an expected text rules out this one message only; other log lines are
            // accepted.
            EXPECT_EQ(capture.text().find("Feature not supported"), std::string::npos) << capture.text();
        }
    }
}

TEST(UtilsVersions, MinimumOfTheControllerInHandAgainstTheProgram)
{
    // No program version here: an empty version has no part, so every minimum with parts cannot be
    // compared.
    ControllerType type(QVariant(8));
    // "NotDefine" gives -1 for type 8 whatever the program's version is; the table above shows the
    // same with 2.1.
    EXPECT_EQ(Utils::compareVersionForController(QStringLiteral("1.0"), QStringLiteral("NotDefine")), -1);
    EXPECT_EQ(Utils::compareVersionForController(QStringLiteral("1.0"), QString()), -1);
    EXPECT_EQ(Utils::compareVersionForController(QStringLiteral("1.0"), QStringLiteral("1.0")), -1);
    // Two empty versions are equal, as in the comparison table, so an empty minimum is met even
    // here.
    EXPECT_EQ(Utils::compareWithSoftVersion(QString()), 0);
    EXPECT_EQ(Utils::compareWithSoftVersion(QStringLiteral("1.0")), -1);
}

} // namespace utilsversionstest
