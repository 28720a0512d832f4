/*
 * Checks a tightening code through its setters and equality, its serialised text, and its Store
 * and Load entry points. A subclass of the markup buffer sits between the object and the real
 * buffer: it records the load calls in order and can replace the status of an opening or closing
 * step, so failures can be staged without a real file. The text written by Store becomes the input
 * of the load cases. The failure cases compare the returned status with what reached the log.
 */
#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include "results/TightCode.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace resultstest;

namespace {

// A markup buffer that records the load protocol and can answer the opening and closing steps with a status.
class RecordingSupport : public MarkUpPSBuffer {
public:
    // Zero in a status field means no override: the base buffer does the work and its own status
    // is returned.
    int loadStatus = 0;
    int storeStatus = 0;
    int endStoreStatus = 0;
    std::vector<std::string> calls;

    int beginLoad(PersistentItem* object, const int& mode) override
    {
        calls.push_back("beginLoad " + std::to_string(mode));
        // The call is recorded before this check, so a refused beginLoad still shows up in calls
        // although the base is not entered.
        return loadStatus != 0 ? loadStatus : MarkUpPSBuffer::beginLoad(object, mode);
    }
    void endLoad(PersistentItem* object, const int& mode) override
    {
        calls.push_back("endLoad " + std::to_string(mode));
        MarkUpPSBuffer::endLoad(object, mode);
    }
    void readText(const OMString& name, OMString& value) override
    {
        calls.push_back("read " + name.str());
        MarkUpPSBuffer::readText(name, value);
    }
    void readUnsignedLong(const OMString& name, uint32_t& value) override
    {
        calls.push_back("read " + name.str());
        MarkUpPSBuffer::readUnsignedLong(name, value);
    }
    int beginStore(PersistentItem* object) override
    {
        // A forced status skips the base completely, which is why the buffer is still empty after
        // a refused opening.
        return storeStatus != 0 ? storeStatus : MarkUpPSBuffer::beginStore(object);
    }
    int endStore(PersistentItem* object) override
    {
        // The base runs even when a failure is forced, so only the returned status differs from a
        // normal close.
        const int result = MarkUpPSBuffer::endStore(object);
        return endStoreStatus != 0 ? endStoreStatus : result;
    }
};

TightCode sampleCode()
{
    TightCode code(3);
    code.setSCode("A-17");
    // The line break matters: in the stored text a newline ends an attribute, so this one must be
    // written as another character, \x07, and turned back on reading.
    code.setSComment("second\nline");
    code.setSName("Thread check");
    return code;
}

} // namespace

TEST(TightCode, ValuesEmptinessAndEquality)
{
    TightCode code(3);
    EXPECT_TRUE(code.isEmpty());
    EXPECT_EQ(code.getUiTightCodeNbr(), 3u);
    code.setSComment("note");
    EXPECT_FALSE(code.isEmpty());
    TightCode other(code);
    EXPECT_TRUE(other == code);
    other.setUiTightCodeNbr(4);
    EXPECT_TRUE(other != code);
    // Assignment has to carry the number as well as the texts: other goes from 4 back to 3.
    other = code;
    EXPECT_EQ(other.getUiTightCodeNbr(), 3u);
    other.resetToDefault();
    EXPECT_TRUE(other.isEmpty());
    EXPECT_EQ(other.getUiTightCodeNbr(), 0u);
    EXPECT_EQ(code.getClassName(), "TightCode");
    EXPECT_EQ(static_cast<const PersistentItem&>(code).getClassName(), "TightCode");
}

TEST(TightCode, SerialisedFormsRoundTrip)
{
    const TightCode code = sampleCode();
    for (Enum_SerializationType type : storedForms()) {
        TightCode read(9);
        // The reader starts with number 9 and name "old", so a value that reading fails to
        // overwrite breaks the comparison below.
        read.setSName("old");
        ASSERT_TRUE(roundTrip(code, read, type)) << serializationTypeText(type);
        EXPECT_TRUE(read == code) << serializationTypeText(type);
    }
    RhpString text;
    ASSERT_TRUE(code.serialize(text, SERIALIZATION_MARKUP));
    EXPECT_EQ(text.str(), "<DefaultName>\n__Ident : 0\n<TightCode>\nsCode : A-17\nsComment : second\x07line\n"
                          "sName : Thread check\nuiTightCodeNbr : 3\n</TightCode>\n</DefaultName>\n");
}

TEST(TightCode, EntryPersistenceStoresAndLoadsByMode)
{
    const TightCode code = sampleCode();
    RecordingSupport store;
    ASSERT_EQ(const_cast<TightCode&>(code).Store(&store), 0);
    const OMString text = store.getBuffer();
    EXPECT_EQ(text.str(), "<DefaultName>\n__Ident : 0\n<TightCode>\nsCode : A-17\nsComment : second\x07line\n"
                          "sName : Thread check\nuiTightCodeNbr : 3\n</TightCode>\n</DefaultName>\n");

    // Mode 0 makes two passes: the attributes are read between beginLoad 0 and endLoad 1, then
    // beginLoad 1 and endLoad 0 follow. Mode 1 reads in a single pass, mode 2 makes only the
    // second one without reading attributes, and mode 3 touches nothing.
    struct Case {
        int mode;
        std::vector<std::string> calls;
        bool read;
    } cases[] = {
        {0,
         {"beginLoad 0", "read sCode", "read sComment", "read sName", "read uiTightCodeNbr", "endLoad 1", "beginLoad 1",
          "endLoad 0"},
         true},
        {1, {"beginLoad 0", "read sCode", "read sComment", "read sName", "read uiTightCodeNbr", "endLoad 0"}, true},
        {2, {"beginLoad 1", "endLoad 0"}, false},
        {3, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RecordingSupport load;
        load.setBuffer(text);
        TightCode read;
        // The result is 0 even in modes 2 and 3, where nothing is read, so the comparison with
        // code is what tells whether values arrived.
        EXPECT_EQ(read.Load(&load, c.mode), 0);
        EXPECT_EQ(load.calls, c.calls);
        EXPECT_EQ(read == code, c.read);
    }
}

TEST(TightCode, EntryPersistenceFailuresAreLoggedAndReturned)
{
    TightCode code = sampleCode();
    struct Case {
        int status;
        const char* message;
    } loads[] = {{-1, " Cannot open the file"}, {-2, " Parse Error"}, {-5, " Reading Error"}};
    for (const Case& c : loads) {
        RecordingSupport support;
        support.loadStatus = c.status;
        LogCapture log;
        EXPECT_EQ(code.Load(&support, 0), c.status);
        // A refused opening must end the load at once: no attribute is read and endLoad is not
        // called.
        EXPECT_EQ(support.calls, (std::vector<std::string>{"beginLoad 0"}));
        // The log line is checked in two pieces, because what follows the L up to the next bar is
        // not fixed here.
        EXPECT_TRUE(log.contains("ERROR | TightCode|L"));
        EXPECT_TRUE(log.contains(std::string("|TightCode::Load|") + c.message + "\n")) << log.text();
    }

    RecordingSupport closed;
    closed.storeStatus = -1;
    {
        LogCapture log;
        EXPECT_EQ(code.Store(&closed), -1);
        EXPECT_TRUE(log.contains("ERROR | TightCode|L"));
        EXPECT_TRUE(log.contains("|TightCode::Store| Cannot open the file\n"));
        // Exactly one line is expected, so the failed opening must not cause a second message from
        // a later step.
        EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);
    }
    EXPECT_EQ(closed.getBuffer(), "");
    // Here the opening succeeds and the object is written; the failure comes from the closing
    // step, and Store must pass that status on unchanged.
    for (const Case& c : {Case{-4, " Error during write action"}, Case{-3, " Error during store action"}}) {
        RecordingSupport failing;
        failing.endStoreStatus = c.status;
        LogCapture log;
        EXPECT_EQ(code.Store(&failing), c.status);
        EXPECT_TRUE(log.contains(std::string("|TightCode::Store|") + c.message + "\n"));
    }
}
