/*
 * Turns the markup texts of a package into plain values on a worker thread, one package at a time.
 * convert stores the texts and sets m_bHanded; run takes them, converts them and sets m_bDone;
 * take waits for that flag, moves the results out and resets both. One mutex guards this state,
 * and one condition variable wakes both sides, so each wait tests its own condition.
 */
#include "storage/ResultConversion.h"

#include "database/StoredForms.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/TighteningStepResultBySpindle.h"
#include "storage/RetrieverMarkup.h"
#include "utils/ThreadJoin.h"

ResultConversion::ResultConversion() = default;

ResultConversion::~ResultConversion()
{
    // Without a first call of convert there is no thread to stop.
    if (!m_thread)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so that run cannot test the flag, miss the notification and then
        // sleep for good.
        m_bClosing = true;
    }
    m_wake.notify_all();
    ThreadJoin::join(*m_thread);
}

void ResultConversion::convert(const QStringList& parts)
{
    if (!m_thread) {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->setObjectName(QStringLiteral("ResultConverter"));
        ThreadJoin::markEnd(*m_thread);
        m_thread->start();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_parts = parts;
        m_bHanded = true;
        m_bDone = false;
    }
    m_wake.notify_all();
}

bool ResultConversion::take(std::vector<Converted>& converted)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_bHanded)
        return false;
    m_wake.wait(lock, [this] { return m_bDone; });
    converted = std::move(m_converted);
    m_converted.clear();
    m_bHanded = false;
    m_bDone = false;
    return true;
}

void ResultConversion::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Testing m_bDone keeps the thread asleep until take has fetched the results; otherwise it
        // would convert the emptied list and overwrite them.
        m_wake.wait(lock, [this] { return m_bClosing || (m_bHanded && !m_bDone); });
        if (m_bClosing)
            return;
        const QStringList parts = std::move(m_parts);
        m_parts.clear();
        // Unlocked while converting, so that the destructor can set m_bClosing meanwhile; the loop
        // sees it after this package.
        lock.unlock();
        std::vector<Converted> converted;
        converted.reserve(static_cast<std::size_t>(parts.size()));
        for (const QString& part : parts)
            converted.push_back(convertOne(part));
        lock.lock();
        m_converted = std::move(converted);
        m_bDone = true;
        m_wake.notify_all();
    }
}

ResultConversion::Converted ResultConversion::convertOne(const QString& part)
{
    Result result;
    // A text that does not load still yields an entry, with bLoaded false, so that entry i belongs
    // to text i.
    if (!loadFromMarkup(part, result))
        return Converted();
    return convertedOf(result);
}

ResultConversion::Converted ResultConversion::convertedOf(const Result& result)
{
    Converted converted;
    converted.bLoaded = true;
    converted.uiId = result.getUiIdRes();
    // Without a binary form the references are not gathered either: bLoaded stays true, but the
    // curves and the PSet stay empty.
    if (!binaryForm(result, converted.baBinary))
        converted.baBinary.clear();
    else
        referencesOf(result, converted);
    return converted;
}

void ResultConversion::referencesOf(const Result& result, Converted& converted)
{
    // A spindle for which the result has no curve identifier adds nothing, so curves may be
    // shorter than the list of spindles.
    const auto addCurve = [&](int spindle) {
        if (const UniqueIdentifier* curve = result.findItsUid_CrvRes(spindle))
            converted.curves.push_back({spindle, guidTextOf(*curve)});
    };
    if (const TighteningResult* tightening = result.getTighteningResult()) {
        const auto& steps = tightening->getItsLastExecutedStepResultBySpindle();
        for (auto it = steps.begin(); it != steps.end(); ++it) {
            if (it->second)
                addCurve(it->second->getISpindleID());
        }
        converted.bPset = true;
        converted.sPsetGuid = guidTextOf(*tightening->getItsUid_PsetPar());
        converted.iPsetCycle = static_cast<int>(tightening->getUiCycleId());
    } else if (const LooseningResult* loosening = result.getLooseningResult()) {
        for (const LooseningResultBySpindle* spindle : loosening->getItsLooseningResultBySpindle()) {
            if (spindle)
                addCurve(spindle->getISpindleID());
        }
    }
}
