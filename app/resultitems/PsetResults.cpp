#include "resultitems/PsetResults.h"

#include "resultitems/CacheMapText.h"
#include "results/Result.h"

namespace {
const char* const kPsetResultsUnit = "PsetResults.cpp";
PsetResults* s_pInstance = nullptr;
} // namespace

PsetResults* PsetResults::getInstance()
{
    if (s_pInstance == nullptr) {
        qRegisterMetaType<Enum_ResultSource>("Enum_ResultSource");
        s_pInstance = new PsetResults();
    }
    return s_pInstance;
}

void PsetResults::deleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

PsetResults::~PsetResults()
{
    qDeleteAll(mapPsetResults);
    mapPsetResults.clear();
}

void PsetResults::setResult(int iTuId, Result* pResult, Enum_ResultSource eSource)
{
    APP_DEBUG(kPsetResultsUnit, QStringLiteral(" iTuId %1 : pResult* = %2").arg(iTuId).arg(cacheAddressText(pResult)));
    removeResult(iTuId);
    mapPsetResults.insert(iTuId, pResult);
    APP_DEBUG(kPsetResultsUnit, QStringLiteral("()  : iTuId %1 : mapPsetResults = %2").arg(iTuId).arg(cacheMapText(mapPsetResults)));
    emit sgNewResult(iTuId, eSource);
}

void PsetResults::removeResult(int iTuId)
{
    const auto it = mapPsetResults.find(iTuId);
    if (it == mapPsetResults.end() || it.value() == nullptr)
        return;
    delete it.value();
    mapPsetResults.erase(it);
}

Result* PsetResults::getResult(int iTuId) const
{
    return mapPsetResults.value(iTuId, nullptr);
}
