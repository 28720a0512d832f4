/*
 * Queues objects under one mutex and lets other threads fill in compressed payloads while the
 * objects wait. An entry with a payload to compress goes from ToMake to Making when claimed and to
 * Made when its form is set; the others stay at None. Popping takes the front entry in any state
 * but Making, which it waits out. The claim index and the to-make count must change together with
 * the deque, under the same lock.
 */
#include "storage/StorageStack.h"

#include <mutex>

StorageStack::StorageStack(QObject* parent) : QObject(parent) {}

StorageStack::~StorageStack() = default;

bool StorageStack::hasStoredForm(int eType)
{
    return eType == STORAGE_RESULT || eType == STORAGE_CURVE;
}

void StorageStack::push(const StorageObject& object)
{
    const bool toMake = hasStoredForm(object.eType) && !object.baData.isEmpty();
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back({m_uiNextSerial++, toMake ? Form::ToMake : Form::None, object});
        // Counts every entry to make, but wakes a thread only from the 16th on and only if one is
        // waiting.
        if (toMake)
            wake = ++m_uiToMake >= kClaimBacklog && m_iWaitingCompressors > 0;
        if (m_entries.size() == 1)
            emit sg_notEmpty();
    }
    if (wake)
        m_toCompress.notify_one();
}

bool StorageStack::isEmpty()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool empty = m_entries.empty();
    if (empty)
        emit sg_Empty();
    return empty;
}

StorageObject StorageStack::pop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The oldest object's form is being made: it is there within one compression.
    m_formSet.wait(lock, [this] { return m_entries.empty() || m_entries.front().eForm != Form::Making; });
    if (m_entries.empty())
        return StorageObject();
    // Not claimed yet: handed over without its form.
    if (m_entries.front().eForm == Form::ToMake)
        --m_uiToMake;
    StorageObject object = std::move(m_entries.front().object);
    m_entries.pop_front();
    // Removing the front shifts every index down by one; at 0 the next entry to look at is already
    // the front.
    if (m_uiNextClaim > 0)
        --m_uiNextClaim;
    return object;
}

void StorageStack::clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
        // The serial counter is not reset, so a form still being made for a dropped entry cannot
        // match a later one.
        m_uiNextClaim = 0;
        m_uiToMake = 0;
    }
    m_formSet.notify_all();
}

void StorageStack::openCompression()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bCompressing = true;
}

void StorageStack::closeCompression()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bCompressing = false;
    }
    m_toCompress.notify_all();
}

bool StorageStack::claimForCompression(Claim& claim, bool goingOn)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::size_t needed = goingOn ? 1 : kClaimBacklog;
    for (;;) {
        if (!m_bCompressing)
            return false;
        if (m_uiToMake >= needed) {
            // Needs no bounds check: a count above zero means a ToMake entry lies at or after this
            // index.
            while (m_entries[m_uiNextClaim].eForm != Form::ToMake)
                ++m_uiNextClaim;
            Entry& entry = m_entries[m_uiNextClaim++];
            entry.eForm = Form::Making;
            --m_uiToMake;
            claim.uiSerial = entry.uiSerial;
            claim.baData = entry.object.baData;
            return true;
        }
        // With 5 entries to make, a thread going on takes one at once, while one that has waited
        // needs 16.
        needed = kClaimBacklog;
        ++m_iWaitingCompressors;
        m_toCompress.wait(lock);
        --m_iWaitingCompressors;
    }
}

void StorageStack::setStoredForm(quint64 serial, const QByteArray& form)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The serials of the queued entries follow each other from the oldest one's on.
        if (m_entries.empty() || serial < m_entries.front().uiSerial)
            return;
        // With serial 40 at the front and three entries, serial 42 gives index 2 and 43 is
        // dropped.
        const quint64 index = serial - m_entries.front().uiSerial;
        if (index >= m_entries.size())
            return;
        Entry& entry = m_entries[static_cast<std::size_t>(index)];
        if (entry.eForm != Form::Making)
            return;
        entry.object.baStored = form;
        entry.eForm = Form::Made;
    }
    m_formSet.notify_all();
}

int StorageStack::formsToMake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Claimed entries have already left this count, so the loop adds those still Making.
    int count = static_cast<int>(m_uiToMake);
    for (const Entry& entry : m_entries)
        count += entry.eForm == Form::Making ? 1 : 0;
    return count;
}

#include "moc_StorageStack.cpp"
