// The device session tests' fixture: a started TarnSession of device 2 over the fake session layer, on the
// framework's hand-driven clock, with a recording receiver and event log.
#pragma once

#include "../framework/FrameworkTestSupport.h"
#include "FakeTarnSessionLayer.h"
#include "RecordingEventLog.h"

#include "tarn/ITarnSessionCallback.h"
#include "tarn/ITarnSubscriptionCallback.h"
#include "tarn/TarnSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace sessiontest {

using TarnStackImplementationPkg::TarnSession;
using TarnStackSpecificationPkg::ITarnSession;

// What a session told its receiver, in order ("status 16", "commError 19", "disconnect", ...).
class RecordingReceiver : public TarnStackSpecificationPkg::ITarnSessionCallback {
public:
    int arqCallback(ITarnSession*, uint16_t status) override
    {
        add("arq " + std::to_string(status));
        return arqAnswer;
    }
    void commErrorCallback(int code) override { add("commError " + std::to_string(code)); }
    void disconnectCallback(ITarnSession*) override { add("disconnect"); }
    void packageProcessingCallback() override { add("packageProcessing"); }
    void setBDisconnectingCallback(bool flag) override { add(std::string("disconnecting ") + (flag ? "1" : "0")); }
    void statusCallback(ITarnSession*, uint32_t status) override { add("status " + std::to_string(status)); }
    void backFromBootCallback(ITarnSession*) override { add("backFromBoot"); }

    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> hold(changed.mutex());
        return made;
    }
    bool waitFor(const std::string& call)
    {
        return changed.waitFor([&] { return std::find(made.begin(), made.end(), call) != made.end(); });
    }
    void clear()
    {
        changed.notify([&] { made.clear(); });
    }

    int arqAnswer = 0;

private:
    void add(const std::string& call)
    {
        changed.notify([&] { made.push_back(call); });
    }
    fwtest::Condition changed;
    std::vector<std::string> made;
};

class RecordingSubscriber : public TarnStackSpecificationPkg::ITarnSubscriptionCallback {
public:
    void subscriptionCallback(ITarnSession*, uint8_t reference, const uint16_t* words, uint16_t count) override
    {
        changed.notify([&] {
            references.push_back(reference);
            data.assign(words, words + count);
        });
    }
    fwtest::Condition changed;
    std::vector<int> references;
    std::vector<uint16_t> data;
};

inline bool contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

class SessionTest : public fwtest::ManualClockFramework {
protected:
    void SetUp() override
    {
        fwtest::ManualClockFramework::SetUp();
        session = makeSession(2);
    }
    void TearDown() override
    {
        if (session)
            session->destroyThread();
        session = nullptr;
        fwtest::ManualClockFramework::TearDown();
    }
    TarnSession* makeSession(uint8_t address)
    {
        TarnSession* made = new TarnSession(address, 3, &log, 3);
        made->setSessionLayer(&layer);
        made->setGicTimeout(333);
        made->setReceiver(&receiver);
        EXPECT_TRUE(made->startBehavior());
        return made;
    }
    // Every event queued to the session before it has been taken: a status word goes through the queue
    // behind them and reaches the receiver.
    void sync(uint16_t word = 0x4000)
    {
        receiver.clear();
        session->status(word);
        ASSERT_TRUE(receiver.waitFor("status " + std::to_string(word)));
        receiver.clear();
    }
    bool logged(const std::string& text) { return contains(log.texts(), text); }

    RecordingEventLog log;
    FakeTarnSessionLayer layer;
    RecordingReceiver receiver;
    TarnSession* session = nullptr;
};

} // namespace sessiontest
