// The shared answer to a beginLoad that fails: which results stop a load, the words each family of items logs for
// them, and the record written under the caller's unit and method.
#include "LogCapture.h"
#include "MarkupTestHelpers.h"

#include "base/Loggable.h"
#include "serialization/PersistenceSupport.h"

#include <gtest/gtest.h>

#include <string>

using markuptest::hasLogLine;
using Wording = PersistenceSupport::LoadWording;

TEST(PersistenceSupport, FailedLoadStopsOnOpenParseAndReadErrorsInEitherWording)
{
    struct Case {
        int result;
        Wording wording;
        const char* message; // null: the load goes on, nothing is logged
    } cases[] = {
        {-1, Wording::Item, " Cannot open the file"},
        {-2, Wording::Item, " Parse Error"},
        {-5, Wording::Item, " Reading Error"},
        {-1, Wording::File, "can not open the file"},
        {-2, Wording::File, "Parse error"},
        {-5, Wording::File, "Reading file error"},
        {0, Wording::Item, nullptr},
        {1, Wording::File, nullptr},
        {-3, Wording::Item, nullptr},
        {-4, Wording::File, nullptr},
        {-6, Wording::Item, nullptr},
    };
    const Loggable logger;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const char* text = PersistenceSupport::loadFailureText(c.result, c.wording);
        EXPECT_EQ(text == nullptr ? std::string("(none)") : std::string(text),
                  c.message == nullptr ? std::string("(none)") : std::string(c.message));
        LogCapture log;
        EXPECT_EQ(PersistenceSupport::failedLoad(c.result, logger, "SomeUnit", "SomeItem::Load", c.wording),
                  c.message == nullptr ? 0 : c.result);
        if (c.message == nullptr)
            EXPECT_EQ(log.text(), "");
        else
            EXPECT_TRUE(hasLogLine(log.text(), "ERROR", "SomeUnit", "SomeItem::Load", c.message)) << log.text();
    }
    // The record names the caller's line, not the shared function's.
    LogCapture log;
    const int line = __LINE__ + 1;
    PersistenceSupport::failedLoad(-1, logger, "SomeUnit", "SomeItem::Load");
    EXPECT_NE(log.text().find("|L" + std::to_string(line) + "|"), std::string::npos) << log.text();
}
