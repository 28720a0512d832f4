/*
 * Runs worker threads that loop over the storage queue: claim an object, compress its bytes, hand
 * the form back under the object's serial.
 */
#include "storage/CompressionStage.h"

#include "database/StoredCompressor.h"
#include "storage/StorageStack.h"
#include "utils/ThreadJoin.h"

CompressionStage::CompressionStage(StorageStack& stack) : m_stack(stack) {}

CompressionStage::~CompressionStage()
{
    stop();
}

void CompressionStage::start(int threads)
{
    // A second start first ends the earlier threads, so two sets do not run together.
    stop();
    m_stack.openCompression();
    for (int i = 0; i < threads; ++i) {
        StorageStack* stack = &m_stack;
        std::unique_ptr<QThread> thread(QThread::create([stack] {
            StoredCompressor compressor;
            StorageStack::Claim claim;
            bool goingOn = false;
            while (stack->claimForCompression(claim, goingOn)) {
                stack->setStoredForm(claim.uiSerial, compressor.compress(claim.baData));
                // Drops this thread's reference to the bytes before the next claim.
                claim.baData.clear();
                goingOn = true;
            }
        }));
        thread->setObjectName(QStringLiteral("StoredFormCompressor"));
        ThreadJoin::markEnd(*thread);
        thread->start();
        m_threads.push_back(std::move(thread));
    }
}

void CompressionStage::stop()
{
    if (m_threads.empty())
        return;
    // Closing comes before joining, because a worker leaves its loop when a claim returns false.
    m_stack.closeCompression();
    for (const std::unique_ptr<QThread>& thread : m_threads)
        ThreadJoin::join(*thread);
    m_threads.clear();
}
