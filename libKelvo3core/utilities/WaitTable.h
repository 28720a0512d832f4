// WaitTable: a process-wide table of N waits (or counts) indexed by the wait's number, each starting at its
// default, read and set from any thread. The constructor takes exactly one default per wait, so a table and its
// list of defaults cannot drift apart. The docking-station link and the station's library object keep their
// fixed waits in one; tests shorten them and put the defaults back.
// Thread rule: thread-safe (atomics).
#pragma once

#include <atomic>
#include <cstddef>

template <std::size_t N>
class WaitTable {
public:
    explicit WaitTable(const int (&defaults)[N]) : m_defaults(defaults) { reset(); }
    WaitTable(const WaitTable&) = delete;
    WaitTable& operator=(const WaitTable&) = delete;

    int get(std::size_t wait) const { return m_values[wait].load(); }
    void set(std::size_t wait, int value) { m_values[wait] = value; }
    int defaultValue(std::size_t wait) const { return m_defaults[wait]; }

    // Every value back to its default.
    void reset()
    {
        for (std::size_t wait = 0; wait < N; ++wait)
            m_values[wait] = m_defaults[wait];
    }
    // Every value set to the same one.
    void setAll(int value)
    {
        for (std::atomic<int>& current : m_values)
            current = value;
    }

private:
    const int (&m_defaults)[N];
    std::atomic<int> m_values[N];
};
