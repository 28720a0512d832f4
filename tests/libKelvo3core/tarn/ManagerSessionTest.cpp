#include "tarn/TarnDeviceManagerTarnSession.h"

#include "FakeTarnSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TarnDeviceManagerImplementationPkg::TarnDeviceManagerTarnSession;

namespace {

// A stack session whose three loading steps record their channel and answer a settable status.
class LoadingSession : public FakeTarnSession {
public:
    struct Step {
        std::string operation;
        int channel;
    };
    std::vector<Step> steps;
    uint8_t loadStatus = 0;

    uint8_t completeLoad(uint8_t channel) override { return record("completeLoad", channel); }
    uint8_t getSync(uint8_t channel) override { return record("getSync", channel); }
    uint8_t prepareLoad(uint8_t channel) override { return record("prepareLoad", channel); }

private:
    uint8_t record(const char* operation, uint8_t channel)
    {
        steps.push_back({operation, channel});
        return loadStatus;
    }
};

// The smallest device kind: only the base's own operations do anything.
class BareSession : public TarnDeviceManagerTarnSession {
public:
    explicit BareSession(TarnStackSpecificationPkg::ITarnSession* session) { setItsITarnSession(session); }
    void flashTool(int, double, int, int, int) override {}
    int readAllParameters(OMString&, bool) override { return 0; }
    int readAllParameters() override { return 0; }
    bool readAlpReference(const OMString&, OctetData&) override { return false; }
    int readParameter(int, OMString&) override { return 0; }
    void setLed(int, int, int, int) override {}
    void setMultipleLeds(AllLedsStatus*) override {}
    int writeAllParameters(const OMString&) override { return 0; }
    uint8_t writeAlpReference(const OMString&, OctetData&, bool) override { return 0; }
    int writeParameter(int, const OMString&) override { return 0; }
};

enum class Step { CompleteLoad, GetSync, PrepareLoad };

int run(TarnDeviceManagerTarnSession& session, Step step, uint8_t channel)
{
    switch (step) {
    case Step::CompleteLoad:
        return session.completeLoad(channel);
    case Step::GetSync:
        return session.getSync(channel);
    case Step::PrepareLoad:
        return session.prepareLoadImage(channel);
    }
    return -1;
}

} // namespace

TEST(ManagerSession, LoadingStepsReachTheStackSessionWithTheirChannelAndGiveOnlyZeroOrOne)
{
    struct Case {
        Step step;
        bool withSession;
        uint8_t channel;
        uint8_t stackStatus;
        int result;
        const char* operation; // null: nothing reaches the stack
    };
    const Case cases[] = {
        {Step::GetSync, false, 0, 0, 1, nullptr},
        {Step::PrepareLoad, false, 0x80, 0, 1, nullptr},
        {Step::CompleteLoad, false, 0x80, 0, 1, nullptr},
        {Step::PrepareLoad, true, 0x80, 0, 0, "prepareLoad"},
        {Step::PrepareLoad, true, 0x80, 124, 1, "prepareLoad"},
        {Step::PrepareLoad, true, 0x80, 1, 1, "prepareLoad"},
        {Step::GetSync, true, 0, 0, 0, "getSync"},
        {Step::GetSync, true, 0xFF, 126, 1, "getSync"},
        {Step::CompleteLoad, true, 0x81, 0, 0, "completeLoad"},
        {Step::CompleteLoad, true, 0x81, 127, 1, "completeLoad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.step) << " session " << c.withSession << " channel "
                                          << int(c.channel) << " status " << int(c.stackStatus));
        LoadingSession stack;
        stack.loadStatus = c.stackStatus;
        BareSession session(c.withSession ? &stack : nullptr);
        EXPECT_EQ(run(session, c.step, c.channel), c.result);
        if (c.operation == nullptr) {
            EXPECT_TRUE(stack.steps.empty());
        } else {
            ASSERT_EQ(stack.steps.size(), 1u);
            EXPECT_EQ(stack.steps[0].operation, c.operation);
            EXPECT_EQ(stack.steps[0].channel, c.channel);
        }
    }
}

TEST(ManagerSession, StartsWithBothFlagsSetAndLeavesTheStackSessionOpenWhenDestroyed)
{
    class FlagsSession : public BareSession {
    public:
        using BareSession::BareSession;
        bool flags() const { return badData && parametersOutdated; }
    };
    LoadingSession stack;
    {
        FlagsSession session(&stack);
        EXPECT_TRUE(session.flags());
        EXPECT_TRUE(session.getAlpRefFile().empty());
        EXPECT_EQ(session.getItsITarnSession(), &stack);
    }
    // Destroying the manager session sends nothing: the stack owns its session.
    EXPECT_TRUE(stack.steps.empty());
    EXPECT_TRUE(stack.calls.empty());
}
