// The icon paths of result kinds, statuses, spindles and steps, in the program's set and the station set.
#include "utils/Utils.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace utilsiconstest {

namespace {

// The tables below hold bare file names. The expected path is one of these two prefixes joined to
// the name, so an icon that has the same name in both sets still has two different paths.
const char* const kProgram = ":/img/icones/";
const char* const kStation = ":/img/iconesVisionForStation/png/";

TEST(UtilsIcons, ResultKindAndStatusGiveTheirIconInEachSet)
{
    // Status picks the icon for kind 1 alone: 1 gives the ok picture, while 0 and -1 both give the
    // nok one. The rows of kinds 2 to 6 expect one fixed icon, for example loosening.png for kind
    // 2 with status 1 as well as -1.
    const struct {
        int type;
        int status;
        const char* program;
        const char* station;
    } cases[] = {
        {1, 1, "ok.png", "validate.png"},
        {1, 0, "nok.png", "nokWhite.png"},
        {1, -1, "nok.png", "nokWhite.png"},
        {2, 1, "loosening.png", "loosening.png"},
        {2, -1, "loosening.png", "loosening.png"},
        {3, 1, "batchIncrement.png", "batchIncrement.png"},
        {4, 0, "batchDecrement.png", "batchDecrement.png"},
        {5, 1, "batchAbort.png", "batchAbort.png"},
        {6, -1, "batchReset.png", "batchReset.png"},
    };
    for (const auto& c : cases) {
        const auto type = static_cast<Enum_TYPE_RESULTS>(c.type);
        EXPECT_EQ(Utils::getResultTypeIcon(type, c.status), QLatin1String(kProgram) + QLatin1String(c.program))
            << c.type << " " << c.status;
        EXPECT_EQ(Utils::getResultTypeIconForStation(type, c.status),
                  QLatin1String(kStation) + QLatin1String(c.station))
            << c.type << " " << c.status;
    }
    EXPECT_EQ(Utils::getResultStatusIcon(1), QStringLiteral(":/img/icones/ok.png"));
    EXPECT_EQ(Utils::getResultStatusIcon(2), QStringLiteral(":/img/icones/nok.png"));
    EXPECT_EQ(Utils::getResultStatusIconForStation(0), QStringLiteral(":/img/iconesVisionForStation/png/nokWhite.png"));
    // The value status OK is 2, not 1.
    EXPECT_EQ(Utils::getValueStatusIcon(2), QStringLiteral(":/img/icones/ok.png"));
    EXPECT_EQ(Utils::getValueStatusIcon(1), QStringLiteral(":/img/icones/nok.png"));
    EXPECT_EQ(Utils::getToolIconForStation(-1), QStringLiteral(":/img/iconesVisionForStation/png/tool_small.png"));
}

TEST(UtilsIcons, UnknownResultKindIsLoggedOnceAndHasNoIcon)
{
    // The numbers lie just outside the kinds 1 to 6, on both sides, and are cast so that the
    // switch to an unknown kind is reached.
    for (int type : {0, 7, -1}) {
        LogCapture log;
        EXPECT_TRUE(Utils::getResultTypeIcon(static_cast<Enum_TYPE_RESULTS>(type), 1).isEmpty()) << type;
        const std::string text = log.text();
        const std::string line = ": tTypeResults unknown :" + std::to_string(type);
        const auto first = text.find(line);
        // This must stop the test when nothing was found: npos + 1 wraps to 0, so the search for a
        // second message would start again at the beginning, find nothing and pass.
        ASSERT_NE(first, std::string::npos) << text;
        EXPECT_EQ(text.find(line, first + 1), std::string::npos) << text;
    }
    LogCapture log;
    EXPECT_TRUE(Utils::getResultTypeIconForStation(static_cast<Enum_TYPE_RESULTS>(7), 1).isEmpty());
    EXPECT_TRUE(log.contains(": tTypeResults unknown :7"));
}

TEST(UtilsIcons, SpindleAndStepIconsFollowStatusAndBatchKinds)
{
    // Kinds 3 to 6 give the white spindle whatever the status. In the other rows status 1 gives
    // spindleOk, and 0 or -1 the plain one. Kind 7, which has no result icon, is still drawn by
    // its status here. Status comes before kind in this call, the reverse of getResultTypeIcon.
    const struct {
        int status;
        int type;
        const char* spindle;
    } cases[] = {
        {1, 1, "spindleOk"},    {0, 1, "spindle"},      {-1, 2, "spindle"},
        {1, 2, "spindleOk"},    {1, 3, "spindleWhite"}, {1, 4, "spindleWhite"},
        {0, 5, "spindleWhite"}, {1, 6, "spindleWhite"}, {1, 7, "spindleOk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::getSpindleIcon(c.status, c.type),
                  QLatin1String(kProgram) + QLatin1String(c.spindle) + QLatin1String(".png"))
            << c.status << " " << c.type;
    EXPECT_EQ(Utils::getStepIcon(1), QStringLiteral(":/img/icones/stepOk.png"));
    EXPECT_EQ(Utils::getStepIcon(0), QStringLiteral(":/img/icones/step.png"));
    EXPECT_EQ(Utils::getStepIcon(-1), QStringLiteral(":/img/icones/step.png"));
}

} // namespace

} // namespace utilsiconstest
