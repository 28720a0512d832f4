// The session's parameter reads over the fake tool device: the full read and its flags, the dynamic half, the load
// from markup, the single parameter, the signature, the tightening-unit parameter, the tool context and the
// tightening counter.
#include "SessionFixture.h"
#include "SerializationForms.h"
#include "SessionParameterTool.h"

#include "toolconfig/TUConfig.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/ToolContextBT.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace SessionParameterReadTestDetail {

using SessionParameterToolDetail::Bytes;
using SessionParameterToolDetail::completeParameterTool;
using SessionParameterToolDetail::readGolden;

class SessionParameterReadTest : public SessionFixture {
protected:
    // The complete tool of the version in the device: each reference of the image gets a free number (the
    // table's own names keep theirs) and its words, numeric references as host words.
    Session& makeToolSession(int version, const std::map<std::string, Bytes>& changes = {})
    {
        image = completeParameterTool(static_cast<uint32_t>(version));
        image["BTTUParameter"] = Bytes(8, 0);
        image["ToolContext"] = {0x00, 0x00, 0x2A, 0x07, 0x00, 0x00};
        for (const auto& change : changes)
            image[change.first] = change.second;
        std::set<int> used;
        for (const ReferenceRow& row : references)
            used.insert(row.number);
        int next = 1;
        for (const auto& entry : image) {
            const uint32_t words = (uint32_t(entry.second.size()) + 1) / 2;
            bool present = false;
            for (ReferenceRow& row : references) {
                if (row.name == entry.first) {
                    present = true;
                    row.words = std::max(row.words, words);
                }
            }
            if (present)
                continue;
            while (used.count(next) != 0)
                ++next;
            used.insert(next);
            references.push_back({entry.first, static_cast<uint8_t>(next), words, ""});
        }
        Session& s = makeSession(version);
        for (const auto& entry : image)
            load(entry.first, entry.second);
        device.clearCalls();
        return s;
    }
    void load(const std::string& name, const Bytes& bytes)
    {
        if (!Session::isHostWordReference(name)) {
            preloadBytes(name, bytes);
            return;
        }
        std::vector<uint16_t> words((bytes.size() + 1) / 2, 0);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            words[i / 2] = static_cast<uint16_t>(words[i / 2] | (i % 2 == 0 ? bytes[i] : bytes[i] << 8));
        preloadWords(name, words);
    }
    void failReads(const std::string& name) { device.scriptReads(numberOf(name), {1, 1, 1, 1}); }
    bool readError() { return session().isBadData(); }

    std::map<std::string, Bytes> image;
    SerializerFactoryScope factory;
    TimeZone zone{"UTC"};
};

// The first read takes the whole tool (the markup of the golden tool); later calls give the held set without a
// reference read until a write asks for a new read; the held values flag never reads.
TEST_F(SessionParameterReadTest, ReadsTheToolOnceUntilAWrite)
{
    Session& s = makeToolSession(57);
    ASSERT_TRUE(readError());
    OMString text;
    ASSERT_EQ(s.readAllParameters(text, false), 0);
    EXPECT_EQ(text.str(), readGolden("BTSessionParameters.V57.txt", text.str()));
    EXPECT_FALSE(readError());
    EXPECT_FALSE(s.getBParametersToRead());
    EXPECT_EQ(s.getApplicationVersionLevel(), 0x57);

    device.clearCalls();
    OMString again;
    EXPECT_EQ(s.readAllParameters(again, false), 0);
    EXPECT_EQ(again, text);
    EXPECT_TRUE(readsOf("Manufacturer").empty());

    s.setBParametersToRead(true);
    EXPECT_EQ(s.readAllParameters(again, true), 0);
    EXPECT_TRUE(readsOf("Manufacturer").empty());
    EXPECT_EQ(s.readAllParameters(again, false), 0);
    EXPECT_EQ(readsOf("Manufacturer").size(), 1u);
    // The tool's access codes never reach a record.
    EXPECT_FALSE(logs.contains("5678"));
    EXPECT_FALSE(logs.contains("1234"));
}

// A failing reference: 1, the caller's text unchanged, the read-error flag set, the parameters still to read,
// one record per level of the failure.
TEST_F(SessionParameterReadTest, FailedReadLeavesTheTextAndFlags)
{
    struct Case {
        const char* reference;
        const char* half;
    };
    const Case cases[] = {{"Torque Filter frequency", "error with readStaticParametersFromBT"},
                          {"WearParameters", "error with readDynamicParametersFromBT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        references = defaultReferences();
        Session& s = makeToolSession(46);
        failReads(c.reference);
        OMString text = "before";
        EXPECT_EQ(s.readAllParameters(text, false), 1);
        EXPECT_EQ(text, "before");
        EXPECT_TRUE(readError());
        EXPECT_TRUE(s.getBParametersToRead());
        EXPECT_EQ(logs.count(c.half), 1);
        EXPECT_EQ(logs.count(" error when reading parameters!"), 1);
        // The rows before the failure keep their values.
        EXPECT_EQ(s.getToolParameters().getItsToolIdentification().getSModel(), "BTK-1200");
    }
}

// The dynamic half fills the text whatever it gave; loading a stored text restores the set, a text that is no
// markup gives 1 with " load error".
TEST_F(SessionParameterReadTest, DynamicHalfAndLoad)
{
    Session& s = makeToolSession(57);
    OMString full;
    ASSERT_EQ(s.readAllParameters(full, false), 0);

    ASSERT_EQ(s.loadToolParameters(full), 0);
    OMString loaded;
    ASSERT_EQ(s.readAllParameters(loaded, true), 0);
    EXPECT_EQ(loaded, full);

    load("ConsumedLifeTime", {0x63, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00});
    OMString dynamicText;
    ASSERT_EQ(s.readDynamicToolParameters(dynamicText), 0);
    EXPECT_NE(dynamicText.str().find("usConsumedLifeTimeForAngleHead : 99"), std::string::npos);
    EXPECT_NE(dynamicText.str().find("sModel : BTK-1200"), std::string::npos);

    failReads("TighteningCounter");
    OMString failedText;
    EXPECT_EQ(s.readDynamicToolParameters(failedText), 1);
    EXPECT_NE(failedText.str().find("<ConfigFile>"), std::string::npos);

    EXPECT_EQ(s.loadToolParameters("no markup at all"), 1);
    EXPECT_EQ(logs.count(" load error"), 1);
}

// The single parameter through both entries, and its refusals.
TEST_F(SessionParameterReadTest, SingleParameter)
{
    Session& s = makeToolSession(56);
    OMString value;
    EXPECT_EQ(s.readToolParameter(static_cast<Enum_DeviceParameterId>(8), value), 0);
    EXPECT_EQ(value, "BTK-1200");
    EXPECT_EQ(s.readParameter(29, value), 0);
    EXPECT_EQ(value, "4660");
    EXPECT_EQ(s.readParameter(86, value), 12);
    EXPECT_EQ(value, "");
    EXPECT_EQ(s.readParameter(9, value), 1);
    EXPECT_EQ(s.readParameter(103, value), 0);
    EXPECT_EQ(value, "5678");
    EXPECT_FALSE(logs.contains("5678"));
}

// Without a reference handler or a frame adapter: the siblings' records, 1, nothing decoded.
TEST_F(SessionParameterReadTest, MissingHandlerOrAdapter)
{
    Session& bare = createSession(&managerLog, &callback, &device);
    logs.clear();
    EXPECT_EQ(bare.readAllParametersFromBT(), 1);
    EXPECT_TRUE(logs.contains("itsIAlpRefHandlerTool set to NULL ! "));
    EXPECT_TRUE(logs.contains("itsBatteryToolAPIAdapter is NULL"));
    OMString value = "old";
    EXPECT_EQ(bare.readToolParameter(static_cast<Enum_DeviceParameterId>(84), value), 1);
    EXPECT_EQ(value, "");
    EXPECT_EQ(bare.readToolParameter(static_cast<Enum_DeviceParameterId>(0), value), 1);
    ToolContextBT context;
    EXPECT_EQ(bare.readToolContext(context), 1);
    TUConfig config;
    EXPECT_EQ(bare.readTUParameter(config), 1);
    EXPECT_EQ(logs.count("itsBatteryToolAPIAdapter is NULL"), 4);
}

// Signature, tool context, tightening-unit parameter and tightening counter: the value, the adapter's status,
// and a failed read that leaves the output as it was.
TEST_F(SessionParameterReadTest, SignatureContextUnitAndCounter)
{
    Session& s = makeToolSession(57);
    OMString signature = "old";
    ASSERT_EQ(s.readToolSignature(signature), 0);
    EXPECT_NE(signature.str().find("07 00 02 00"), std::string::npos) << signature.str();
    EXPECT_EQ(logs.count(" Tool signature:"), 1);

    ToolContextBT context;
    ASSERT_EQ(s.readToolContext(context), 0);
    EXPECT_EQ(context.getUiContextHighByte(), 0x2Au);
    EXPECT_EQ(context.getUiContextLowByte(), 0x07u);

    TUConfig config;
    TUConfig expected;
    RhpBinary record;
    const Bytes tu(8, 0);
    record.append(tu.data(), static_cast<uint32_t>(tu.size()));
    EXPECT_EQ(s.readTUParameter(config), s.getItsBatteryToolAPIAdapter()->extractFrameTUConfig(record, expected));

    uint32_t counter = 1;
    ASSERT_EQ(s.readToolTighteningCounter(counter), 0);
    EXPECT_EQ(counter, 0x1234u);

    failReads("EEPROMRevision");
    failReads("ToolContext");
    failReads("BTTUParameter");
    failReads("TighteningCounter");
    EXPECT_EQ(s.readToolSignature(signature), 1);
    EXPECT_NE(signature.str().find("07 00 02 00"), std::string::npos);
    EXPECT_EQ(s.readToolContext(context), 1);
    EXPECT_EQ(s.readTUParameter(config), 1);
    EXPECT_EQ(logs.count("readAlpReference returned false"), 2);
    counter = 9;
    EXPECT_EQ(s.readToolTighteningCounter(counter), 1);
    EXPECT_EQ(counter, 9u);
}

// A context record over 6 bytes: the adapter's 8, logged with the status.
TEST_F(SessionParameterReadTest, OversizedToolContext)
{
    Session& s = makeToolSession(57, {{"ToolContext", Bytes(8, 1)}});
    ToolContextBT context;
    EXPECT_EQ(s.readToolContext(context), 8);
    EXPECT_TRUE(logs.contains("extractFrameToolContext returned tReturn=8"));
}

// Held parameters that cannot be written as markup (no serialiser) are no success: 1, the text unchanged. Run in
// a process of its own, where no other test has made the process-wide serialiser.
class SessionParameterMarkupTest : public SessionFixture {};

TEST_F(SessionParameterMarkupTest, HeldParametersWithoutMarkupAreNoSuccess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Session& s = makeSession(57);
            OMString text = "before";
            const bool refused = ISerializerFactory::GetInstance() == nullptr && s.readAllParameters(text, true) == 1
                                 && text == "before";
            // The child made a fixture, and a folder, of its own, which _Exit would leave behind.
            destroySession();
            std::filesystem::remove_all(folder.path());
            std::_Exit(refused ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace SessionParameterReadTestDetail
