// Listeners and publishers of the publish/subscribe tests: a listener interface of ticks, a publisher of it
// that notifies under its lock and counts its onSubscribe calls, and a listener that records what it hears.
#pragma once

#include "pubsub/GenericPublisher.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pubsubtest {

class ListenerOnTick : public ISubscriber {
public:
    virtual void onTick(int32_t tick) = 0;
};

class TickPublisher : public GenericPublisher<ListenerOnTick> {
public:
    explicit TickPublisher(std::string name = "TickPublisher") : m_name(std::move(name)) {}
    OMString getName() const override { return m_name.c_str(); }
    void onSubscribe(ListenerOnTick* listener) override
    {
        ++subscribeHooks;
        listener->onTick(-1); // the newcomer hears the current state at once
    }
    void notify(int32_t tick)
    {
        lockPublisher();
        for (ListenerOnTick* listener : getItsSubscribers())
            listener->onTick(tick);
        unlockPublisher();
    }
    int32_t subscribeHooks = 0;

private:
    std::string m_name;
};

// Every tick heard, shared by several listeners (each adds its own name), with the hearing thread.
struct Journal {
    std::mutex mutex;
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    void add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        heard.push_back(entry);
        threads.push_back(std::this_thread::get_id());
    }
};

class TickRecorder : public ListenerOnTick {
public:
    TickRecorder(std::string name, Journal* journal) : m_name(std::move(name)), m_journal(journal) {}
    OMString getName() const override { return m_name.c_str(); }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onTick(int32_t tick) override
    {
        if (m_journal != nullptr)
            m_journal->add(m_name + ":" + std::to_string(tick));
    }

private:
    std::string m_name;
    Journal* m_journal;
};

inline std::vector<std::string> texts(const OMList<OMString>& names)
{
    std::vector<std::string> out;
    for (const OMString& name : names)
        out.emplace_back(name.c_str());
    return out;
}

} // namespace pubsubtest
