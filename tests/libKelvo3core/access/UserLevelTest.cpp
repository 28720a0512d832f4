#include "SerializationForms.h"

#include "access/Level.h"
#include "access/User.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace userleveltest {

namespace {

// A key user as an administrator writes it: only some rights named, the others left false.
const char kUserMarkup[] = "<DefaultName>\n__Ident : 0\n<User>\nsName : Line 4 setter\n"
                           "sSerialNumberOfUSBKey : 0401A7C3\nuiExpirationDate : 1800000000\n"
                           "<itsCurrentLevel>\n__Ident : 1\n<Level>\nsName : Production\n"
                           "bFunction0 : true\nbFunction8 : true\nbFunction26 : true\n</Level>\n</itsCurrentLevel>\n"
                           "</User>\n</DefaultName>\n";

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

} // namespace

TEST(User, LoadsFromAPersistenceBufferWithItsLevel)
{
    SerializerFactoryScope factory;
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(kUserMarkup));
    User user;
    ASSERT_EQ(user.Load(&buffer, 0), 0);
    EXPECT_EQ(user.getSName(), OMString("Line 4 setter"));
    EXPECT_EQ(user.getSSerialNumberOfUSBKey(), OMString("0401A7C3"));
    EXPECT_EQ(user.getUiExpirationDate(), 1800000000u);
    const Level& level = user.getItsCurrentLevel();
    EXPECT_EQ(level.getSName(), OMString("Production"));
    for (int32_t function = -1; function <= Level::kFunctionCount; ++function) {
        SCOPED_TRACE(function);
        EXPECT_EQ(level.isFunctionGranted(function), function == 0 || function == 8 || function == 26);
    }
    // Written again, every right is named in function order.
    std::string expected = "<DefaultName>\n__Ident : 0\n<User>\nsName : Line 4 setter\n"
                           "sSerialNumberOfUSBKey : 0401A7C3\nuiExpirationDate : 1800000000\n"
                           "<itsCurrentLevel>\n__Ident : 1\n<Level>\nsName : Production\n";
    for (int32_t function = 0; function < Level::kFunctionCount; ++function)
        expected += "bFunction" + std::to_string(function) + " : "
                    + (function == 0 || function == 8 || function == 26 ? "true" : "false") + "\n";
    expected += "</Level>\n</itsCurrentLevel>\n</User>\n</DefaultName>\n";
    EXPECT_EQ(markupOf(user), expected);
}

TEST(User, ExpiryAgainstTheTimeTheCallerSetsWithdrawsEveryRight)
{
    struct Case {
        uint32_t expiration;
        int64_t now;
        bool expired;
    };
    // Past January 2038 "now" no longer fits 32 signed bits: it must not wrap to a date before the key's.
    const int64_t after2038 = int64_t{1} << 31;
    const Case cases[] = {
        {1800000000u, 1799999999, false}, // a second before the date
        {1800000000u, 1800000000, true}, // from the date on
        {1800000000u, 1900000000, true},  {0u, 0, true}, // a key without a date
        {4000000000u, 2147483647, false}, // a date past the signed 32-bit seconds
        {1800000000u, after2038, true}, // expired long before, checked after 2038
        {4000000000u, after2038, false}, // dated after 2038, checked after 2038
        {4000000000u, 4000000000, true}, // from that date on
        {4294967295u, 4294967296, true}, // the last date 32 unsigned bits hold, a second later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        User user;
        user.setSName("Setter");
        user.getItsCurrentLevel().setSName("Production");
        user.getItsCurrentLevel().setAllFunctionRights(true);
        user.setUiExpirationDate(c.expiration);
        user.setCurrentTime(c.now);
        EXPECT_EQ(user.isExpired(), c.expired);
        EXPECT_EQ(user.withdrawRightsWhenExpired(), c.expired);
        for (int32_t function = 0; function < Level::kFunctionCount; ++function)
            EXPECT_EQ(user.getItsCurrentLevel().isFunctionGranted(function), !c.expired) << function;
        EXPECT_EQ(user.getSName(), OMString("Setter")) << "the name stays";
        EXPECT_EQ(user.getItsCurrentLevel().getSName(), OMString("Production")) << "the level name stays";
    }
}

TEST(Level, SetsOneRightOrAllAtOnceAndIgnoresNumbersOutOfRange)
{
    Level level;
    for (int32_t function : {-1, Level::kFunctionCount, 1000})
        level.setFunctionRight(function, true);
    Level untouched;
    EXPECT_EQ(level, untouched);
    level.setFunctionRight(Level::kProductionFunction, true);
    EXPECT_TRUE(level.isFunctionGranted(8));
    EXPECT_NE(level, untouched) << "equality sees a single right";
    Level copy(level);
    EXPECT_TRUE(copy.isFunctionGranted(8));
    level.setAllFunctionRights(true);
    for (int32_t function = 0; function < Level::kFunctionCount; ++function)
        EXPECT_TRUE(level.isFunctionGranted(function)) << function;
    level.setAllFunctionRights(false);
    for (int32_t function = 0; function < Level::kFunctionCount; ++function)
        EXPECT_FALSE(level.isFunctionGranted(function)) << function;
}

} // namespace userleveltest
