#include "resultitems/ApResults.h"

#include "assembly/AssemblyProcess.h"
#include "resultitems/CacheMapText.h"

namespace {
const char* const kApResultsUnit = "ApResults.cpp";
} // namespace

ApResults* ApResults::m_pInstance = nullptr;

ApResults* ApResults::createApResults()
{
    APP_DEBUG(kApResultsUnit, QString());
    if (m_pInstance == nullptr) {
        m_pInstance = new ApResults();
        APP_DEBUG(kApResultsUnit, QStringLiteral(" m_pInstance %1").arg(cacheAddressText(m_pInstance)));
    }
    return m_pInstance;
}

void ApResults::deleteApResults()
{
    APP_DEBUG(kApResultsUnit, QStringLiteral("() 1 : m_pInstance before = %1").arg(cacheAddressText(m_pInstance)));
    delete m_pInstance;
    m_pInstance = nullptr;
    APP_DEBUG(kApResultsUnit, QStringLiteral("() 2 : m_pInstance after = %1").arg(cacheAddressText(m_pInstance)));
}

ApResults::~ApResults()
{
    qDeleteAll(mapApResults);
    APP_DEBUG(kApResultsUnit, QStringLiteral(" count() = %1").arg(mapApResults.count()));
    mapApResults.clear();
}

void ApResults::setApResult(int iTuId, AssemblyProcess* pAssemblyProcess)
{
    APP_DEBUG(kApResultsUnit, QStringLiteral(" iTuId %1 : AssemblyProcess* = %2").arg(iTuId).arg(cacheAddressText(pAssemblyProcess)));
    removeApResult(iTuId);
    mapApResults.insert(iTuId, pAssemblyProcess);
    APP_DEBUG(kApResultsUnit, QStringLiteral("()  : iTuId %1 : mapApResults = %2").arg(iTuId).arg(cacheMapText(mapApResults)));
    emit sgNewApResult(iTuId);
}

AssemblyProcess* ApResults::getApResult(int iTuId) const
{
    AssemblyProcess* pAssemblyProcess = mapApResults.value(iTuId, nullptr);
    APP_DEBUG(kApResultsUnit, QStringLiteral("()  : iTuId %1 : AssemblyProcess* = %2").arg(iTuId).arg(cacheAddressText(pAssemblyProcess)));
    return pAssemblyProcess;
}

void ApResults::removeApResult(int iTuId)
{
    AssemblyProcess* pTmpApResult = mapApResults.value(iTuId, nullptr);
    APP_DEBUG(kApResultsUnit, QStringLiteral("() before : iTuId %1 : pTmpApResult = %2").arg(iTuId).arg(cacheAddressText(pTmpApResult)));
    if (pTmpApResult == nullptr)
        return;
    delete pTmpApResult;
    mapApResults.remove(iTuId);
    APP_DEBUG(kApResultsUnit, QStringLiteral("() after  : iTuId %1 : pTmpApResult = %2 : mapApResults = %3")
                         .arg(iTuId)
                         .arg(cacheAddressText(pTmpApResult))
                         .arg(cacheMapText(mapApResults)));
}
