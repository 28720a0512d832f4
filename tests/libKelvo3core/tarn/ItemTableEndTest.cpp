#include "tarn/AlpRefHandler.h"
#include "tarn/OctetData.h"

#include "FakeTarnSession.h"
#include "RecordingEventLog.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace AlpRefHandlerImplementationPkg;

// Files that end inside a multi-byte character: the reader stays inside what it read (the address checker of
// the sanitized build sees a read past it) and loads no item from a document that does not parse.
TEST(ItemTableEnd, FileEndingInCutCharacterIsReadInsideItsBytes)
{
    std::ifstream found(std::string(KELVO_TEST_SOURCE_DIR)
                            + "/../../fuzz/corpus_item_table/cut_multibyte_character_at_end.xml",
                        std::ios::binary);
    ASSERT_TRUE(found);
    const std::string fuzzFound{std::istreambuf_iterator<char>(found), std::istreambuf_iterator<char>()};
    const std::string head = "<?xml version=\"1.0\"?>\n<Device>\n<Item Number=\"1\" Na";
    const std::string cases[] = {
        fuzzFound,           head + "\xC3",         head + "\xE2\x82", head + "\xF0", head + "\xF0\x9F\x98",
        "<Device>\n<It\xEE", "<Device x=\"\xDF\xEE"};
    TempDirectory dir;
    FakeTarnSession session;
    int index = 0;
    for (const std::string& text : cases) {
        RecordingEventLog log;
        AlpRefHandler handler(&log);
        const std::string name = dir.file("Cut" + std::to_string(index++) + ".xml");
        TempDirectory::writeBytes(name, text);
        testing::internal::CaptureStdout();
        handler.doInitHandler(&session, name.c_str());
        testing::internal::GetCapturedStdout();
        OctetData value;
        EXPECT_EQ(handler.doReadReference("UserComment", value, 0), AlpRefHandler::statusReadNotSent) << index;
        EXPECT_EQ(handler.getItemCount(), 0) << index;
        handler.shutdown(true);
    }
}
