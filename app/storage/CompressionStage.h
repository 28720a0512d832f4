// CompressionStage: the threads that make the stored forms of the results and curves waiting in a storage queue
// ahead of its consumer, each with a StoredCompressor of its own (the same bytes as qCompress at level 9). The
// threads only annotate the queued objects (see StorageStack): they take nothing out of the queue, so a stop
// or a cancel loses or keeps exactly what it would without them.
// Thread rule: start() and stop() from one thread (the storage thread's run()); the destructor stops.
#pragma once

#include <QThread>

#include <memory>
#include <vector>

class StorageStack;

class CompressionStage {
public:
    // The threads started by default. One takes deflate, about half of the storage thread's work, off it; the
    // storage thread compresses an object itself when it gets there first. Two measured slower on a loaded
    // machine: the transfer's own walk bounds a run, and each thread more takes processor time from it.
    static constexpr int kThreads = 1;

    explicit CompressionStage(StorageStack& stack);
    ~CompressionStage();
    CompressionStage(const CompressionStage&) = delete;
    CompressionStage& operator=(const CompressionStage&) = delete;

    void start(int threads = kThreads);
    // Closes the queue's compression and waits for the threads, each after the form it was making is set.
    void stop();

private:
    StorageStack& m_stack;
    std::vector<std::unique_ptr<QThread>> m_threads;
};
