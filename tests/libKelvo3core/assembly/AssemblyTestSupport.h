// Helpers of the assembly-process model tests: the serialiser factory, written and read forms, golden files, a
// recording runner and sequencer, and a real owner thread for the operations' statecharts.
#pragma once

#include "assembly/APSequencer.h"
#include "assembly/AssemblyOperation.h"
#include "assembly/AssemblyPackage.h"
#include "base/RhpBinary.h"
#include "framework/OMEvent.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "framework/OXF.h"
#include "pubsub/IAPRunner.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace assemblytest {

inline SerializerFactory& factory()
{
    static SerializerFactory theFactory;
    return theFactory;
}
inline const bool kFactoryBuilt = (factory(), registerAssemblyPackage(), true);

inline std::vector<Enum_SerializationType> storedForms()
{
    return {SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN, SERIALIZATION_BINARY_LITTLEENDIAN,
            SERIALIZATION_MARKUP, SERIALIZATION_XMLMARKUP,        SERIALIZATION_DATAOVERXML,
            SERIALIZATION_JSON};
}

inline bool roundTrip(const Serializable& from, Serializable& to, Enum_SerializationType type)
{
    if (type == SERIALIZATION_DATAOVERXML) {
        RhpString text;
        Enum_SerializationType readType = type;
        return from.serialize(text, type) && to.unserialize(text, readType);
    }
    RhpBinary bytes;
    if (!from.serialize(bytes, type))
        return false;
    Enum_SerializationType readType = type;
    return to.unserialize(bytes, readType);
}

inline std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

inline bool readMarkup(const std::string& text, Serializable& object)
{
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    return object.unserialize(RhpString(text.c_str()), type);
}

inline std::string goldenPath(const std::string& name)
{
    return std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name;
}

inline std::string readGolden(const std::string& name)
{
    std::ifstream in(goldenPath(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits (bounded) until a predicate over recorded calls holds.
class Recorder {
public:
    void record(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
        m_changed.notify_all();
    }
    bool waitFor(const std::string& call, std::size_t count = 1)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            std::size_t seen = 0;
            for (const std::string& c : m_calls)
                seen += c == call ? 1 : 0;
            return seen >= count;
        });
    }
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_calls;
};

// A sequencer that records what the operations ask of it; the test plays its replies.
class FakeSequencer : public APSequencer {
public:
    explicit FakeSequencer(Recorder& recorder) : m_recorder(recorder) {}
    void start(AssemblyOperation* operation) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_started.push_back(operation);
        }
        m_recorder.record("start");
    }
    void abort(bool flag1, bool flag2) override
    {
        m_recorder.record(std::string("abort ") + (flag1 ? "1" : "0") + (flag2 ? "1" : "0"));
    }
    void decrement() override { m_recorder.record("decrement"); }
    void decrementSpecifiedPset(int32_t psetId) override
    {
        m_recorder.record("decrementPset " + std::to_string(psetId));
    }
    void increment() override { m_recorder.record("increment"); }
    void resetCurrentBatch() override { m_recorder.record("resetCurrentBatch"); }
    void resetBatchSpecified(int32_t psetId) override { m_recorder.record("resetBatch " + std::to_string(psetId)); }
    void resetNumberOfRetries() override { m_recorder.record("resetRetries"); }

    AssemblyOperation* started(std::size_t index)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return index < m_started.size() ? m_started[index] : nullptr;
    }

private:
    Recorder& m_recorder;
    std::mutex m_mutex;
    std::vector<AssemblyOperation*> m_started;
};

// A runner that records the statuses and the three notifications of the root operation.
class FakeRunner : public IAPRunner {
public:
    FakeRunner(Recorder& recorder, APSequencer* sequencer) : m_recorder(recorder), m_sequencer(sequencer) {}
    APSequencer* getSequencer() override { return m_sequencer; }
    void updateStatus(AssemblyOperation*, int32_t status) override
    {
        m_recorder.record("status " + std::to_string(status));
    }
    void apAborted() override { m_recorder.record("apAborted"); }
    void apCompleted() override { m_recorder.record("apCompleted"); }
    void apFailed() override { m_recorder.record("apFailed"); }
    int32_t getTightUnit() const override { return 1; }

private:
    Recorder& m_recorder;
    APSequencer* m_sequencer;
};

// A reactive object on a thread whose one event marks that the thread has dispatched everything queued before.
class QueueMarker : public OMReactive {
public:
    explicit QueueMarker(OMThread* thread) : OMReactive(thread) {}
    TakeEventStatus processEvent() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reached = true;
        m_changed.notify_all();
        return Consumed;
    }
    bool waitReached()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_reached; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reached = false;
};

// The framework and one owner thread for the operations under test; the operations handed to own() are
// rebound to the main thread and deleted after the thread has ended.
class OperationThread : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::initialize());
        m_thread = new OMThread("assembly runner");
        m_thread->start();
    }
    void TearDown() override
    {
        m_thread->destroyThread();
        for (auto& marker : m_markers)
            marker->setThread(nullptr, false);
        m_markers.clear();
        for (AssemblyOperation* operation : m_owned) {
            operation->setOwnerThread(nullptr);
            delete operation;
        }
        // A deleted group ends its started children through termination events queued to the main thread,
        // which deletes them when it takes them.
        if (OMThread* mainThread = OXF::getTheMainThread(false))
            mainThread->processAvailableEvents();
        OXF::end();
    }
    // Binds the operation (and what is below it) to the thread, starts its behaviour; deleted at the end.
    template <typename T>
    T* own(T* operation)
    {
        operation->setOwnerThread(m_thread);
        operation->startBehavior();
        m_owned.push_back(operation);
        return operation;
    }

    // Waits until the thread has dispatched every event queued so far. The marker lives until the thread has
    // ended: the thread still touches it after the event that wakes this one.
    bool drain()
    {
        m_markers.push_back(std::make_unique<QueueMarker>(m_thread));
        QueueMarker& marker = *m_markers.back();
        marker.startBehavior();
        if (!marker.send(new OMEvent(1)))
            return false;
        return marker.waitReached();
    }

    Recorder recorder;
    FakeSequencer sequencer{recorder};
    FakeRunner runner{recorder, &sequencer};
    FakeRunner runnerWithoutSequencer{recorder, nullptr};

private:
    OMThread* m_thread = nullptr;
    std::vector<AssemblyOperation*> m_owned;
    std::vector<std::unique_ptr<QueueMarker>> m_markers;
};

} // namespace assemblytest
