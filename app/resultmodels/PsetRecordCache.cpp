/*
 * Keeps decoded PSets of one results file at a time, in a hash by GUID with a list that gives
 * their age; find, keep, clear and size take the one mutex, and the hash and the list must change
 * together.
 */
#include "resultmodels/PsetRecordCache.h"

#include "resultmodels/PsetDataStruct.h"

PsetRecordCache& PsetRecordCache::instance()
{
    static PsetRecordCache cache;
    return cache;
}

bool PsetRecordCache::find(const QString& file, const GUIDData& guid, const QByteArray& stored, Entry& entry) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (file != m_file)
        return false;
    const auto found = m_kept.constFind(guid);
    if (found == m_kept.constEnd() || found->stored != stored)
        return false;
    entry = found->entry;
    return true;
}

void PsetRecordCache::keep(const QString& file, const GUIDData& guid, const QByteArray& stored, const Entry& entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (file != m_file) {
        m_kept.clear();
        m_order.clear();
        m_file = file;
    }
    // A GUID kept again leaves the list first and is appended below, so it becomes the newest and,
    // with 256 entries kept, pushes out no other.
    if (m_kept.contains(guid))
        m_order.removeOne(guid);
    while (m_order.size() >= kMaxEntries)
        m_kept.remove(m_order.takeFirst());
    Kept kept;
    kept.stored = stored;
    kept.entry = entry;
    m_kept.insert(guid, kept);
    m_order.append(guid);
}

void PsetRecordCache::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_kept.clear();
    m_order.clear();
    m_file.clear();
}

int PsetRecordCache::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_kept.size();
}
