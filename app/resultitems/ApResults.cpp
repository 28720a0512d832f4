/*
 * Creates and deletes the one cache under a file-level lock and works on its map under the
 * object's own lock. A process comes in through setApResult, which deletes the one it replaces and
 * announces the new one; the getters hand out bare pointers that the cache goes on owning.
 * Deleting the cache takes both locks, the instance's first and then the map's in the destructor.
 */
#include "resultitems/ApResults.h"

#include "assembly/AssemblyProcess.h"
#include "resultitems/CacheMapText.h"

namespace {
const char* const kApResultsUnit = "ApResults.cpp";

// Guards the creation and deletion of the instance.
std::mutex s_apResultsInstanceMutex;
} // namespace

ApResults* ApResults::m_pInstance = nullptr;

ApResults* ApResults::createApResults()
{
    APP_DEBUG(kApResultsUnit, QString());
    std::lock_guard<std::mutex> lock(s_apResultsInstanceMutex);
    if (m_pInstance == nullptr) {
        m_pInstance = new ApResults();
        APP_DEBUG(kApResultsUnit, QStringLiteral(" m_pInstance %1").arg(cacheAddressText(m_pInstance)));
    }
    return m_pInstance;
}

void ApResults::deleteApResults()
{
    // Held across the delete, so that a createApResults running at the same time waits and then
    // makes a new instance instead of returning the dying one.
    std::lock_guard<std::mutex> lock(s_apResultsInstanceMutex);
    APP_DEBUG(kApResultsUnit, QStringLiteral("() 1 : m_pInstance before = %1").arg(cacheAddressText(m_pInstance)));
    delete m_pInstance;
    m_pInstance = nullptr;
    APP_DEBUG(kApResultsUnit, QStringLiteral("() 2 : m_pInstance after = %1").arg(cacheAddressText(m_pInstance)));
}

ApResults::~ApResults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // qDeleteAll deletes the processes but leaves their pointers in the map, so the count logged
    // next is still the number of entries.
    qDeleteAll(mapApResults);
    APP_DEBUG(kApResultsUnit, QStringLiteral(" count() = %1").arg(mapApResults.count()));
    mapApResults.clear();
}

void ApResults::setApResult(const QString& sController, int iTuId, AssemblyProcess* pAssemblyProcess)
{
    APP_DEBUG(kApResultsUnit, QStringLiteral(" iTuId %1:%2 : AssemblyProcess* = %3")
                                  .arg(sController)
                                  .arg(iTuId)
                                  .arg(cacheAddressText(pAssemblyProcess)));
    QString mapText;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The former process of the key goes in the same step as the new one comes, so that no other writer
        // slips in between.
        AssemblyProcess*& stored = mapApResults[LatestResultKey(sController, iTuId)];
        // Storing the same object again must not delete it, or the map would keep a dangling
        // pointer. For a new key the lookup has just inserted a null, which delete ignores.
        if (stored != pAssemblyProcess)
            delete stored;
        stored = pAssemblyProcess;
        // Made under the lock, since another thread could change the map during the loop; the log
        // call below needs only the text.
        mapText = cacheMapText(mapApResults);
    }
    APP_DEBUG(kApResultsUnit,
              QStringLiteral("()  : iTuId %1:%2 : mapApResults = %3").arg(sController).arg(iTuId).arg(mapText));
    // The lock is not recursive: a directly connected slot that calls getApResult would block for
    // good if it were still held here.
    emit sgNewApResult(sController, iTuId);
}

AssemblyProcess* ApResults::getApResult(const QString& sController, int iTuId) const
{
    AssemblyProcess* pAssemblyProcess = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pAssemblyProcess = mapApResults.value(LatestResultKey(sController, iTuId), nullptr);
    }
    APP_DEBUG(kApResultsUnit, QStringLiteral("()  : iTuId %1:%2 : AssemblyProcess* = %3")
                                  .arg(sController)
                                  .arg(iTuId)
                                  .arg(cacheAddressText(pAssemblyProcess)));
    return pAssemblyProcess;
}

QMap<LatestResultKey, AssemblyProcess*> ApResults::getMapApResults() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return mapApResults;
}

void ApResults::removeApResult(const QString& sController, int iTuId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const LatestResultKey key(sController, iTuId);
    AssemblyProcess* pTmpApResult = mapApResults.value(key, nullptr);
    APP_DEBUG(kApResultsUnit, QStringLiteral("() before : iTuId %1:%2 : pTmpApResult = %3")
                                  .arg(sController)
                                  .arg(iTuId)
                                  .arg(cacheAddressText(pTmpApResult)));
    if (pTmpApResult == nullptr)
        return;
    // From here on pTmpApResult serves only as an address for the log and must not be
    // dereferenced.
    delete pTmpApResult;
    mapApResults.remove(key);
    APP_DEBUG(kApResultsUnit, QStringLiteral("() after  : iTuId %1:%2 : pTmpApResult = %3 : mapApResults = %4")
                                  .arg(sController)
                                  .arg(iTuId)
                                  .arg(cacheAddressText(pTmpApResult))
                                  .arg(cacheMapText(mapApResults)));
}

#include "moc_ApResults.cpp"
