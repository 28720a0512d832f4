// ThreadScratch<T>: working storage of a writer or reader (its tables, indexes and lists) lent by the calling
// thread for the user's lifetime and kept by the thread afterwards with the room it had, so that a writer or
// reader made for each document seldom allocates. The user empties what it needs before use. A thread keeps
// at most kKept items of a type, and none for which T::worthKeeping() says no (an item that grew on a large
// input). Thread-safe: each thread lends its own items; an item given back on another thread joins that
// thread's items.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class ThreadScratch {
public:
    static constexpr std::size_t kKept = 4;

    ThreadScratch() : m_item(take()) {}
    ~ThreadScratch() { giveBack(std::move(m_item)); }
    ThreadScratch(const ThreadScratch&) = delete;
    ThreadScratch& operator=(const ThreadScratch&) = delete;

    T& operator*() const { return *m_item; }
    T* operator->() const { return m_item.get(); }

private:
    struct Kept {
        std::vector<std::unique_ptr<T>> items;
        ~Kept() { t_gone = true; }
    };
    // The thread's items; not used once the thread is ending (t_gone).
    static Kept& kept()
    {
        static thread_local Kept k __attribute__((tls_model("initial-exec")));
        return k;
    }
    static std::unique_ptr<T> take()
    {
        if (!t_gone) {
            Kept& k = kept();
            if (!k.items.empty()) {
                std::unique_ptr<T> item = std::move(k.items.back());
                k.items.pop_back();
                return item;
            }
        }
        return std::make_unique<T>();
    }
    static void giveBack(std::unique_ptr<T> item)
    {
        if (t_gone || !item->worthKeeping())
            return;
        Kept& k = kept();
        if (k.items.size() >= kKept)
            return;
        if (k.items.capacity() == 0)
            k.items.reserve(kKept);
        k.items.push_back(std::move(item));
    }

    // Trivially destructible, so it can still be read while the thread's other storage is going.
    static inline thread_local bool t_gone __attribute__((tls_model("initial-exec"))) = false;
    std::unique_ptr<T> m_item;
};
