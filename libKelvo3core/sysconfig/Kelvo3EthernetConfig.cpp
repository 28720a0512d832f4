#include "sysconfig/Kelvo3EthernetConfig.h"

#include "sysconfig/NetworkEntriesRow.h"

namespace {
const char* const kKelvo3EthernetConfigUnit = "Kelvo3EthernetConfig.cpp";
}

void Kelvo3EthernetConfig::declareTable(SerializableClassTable<Kelvo3EthernetConfig>& table)
{
    typedef Kelvo3EthernetConfig C;
    table.name("Kelvo3EthernetConfig")
        .compositionByValue("itsGeneralEthParam", &C::itsGeneralEthParam)
        .compositionRow(new NetworkEntriesRow("itsSpecificEthParam", &C::itsSpecificEthParam));
}

void Kelvo3EthernetConfig::resetToDefault()
{
    // Reading replaces the entries and merges into the shared settings.
    const GeneralEthParam kept(itsGeneralEthParam);
    SerializableTable<Kelvo3EthernetConfig, SerializableCompatiblePersistentItem>::resetToDefault();
    itsGeneralEthParam = kept;
}

SpecificEthParam* Kelvo3EthernetConfig::findFirst(int32_t networkId) const
{
    for (SpecificEthParam* entry : itsSpecificEthParam) {
        if (entry->getTNetworkId() == networkId)
            return entry;
    }
    return nullptr;
}

SpecificEthParam* Kelvo3EthernetConfig::getItsSpecificEthParam(int32_t networkId) const
{
    switch (networkId) {
    case NTWK_ETHERNET1:
    case NTWK_ETHERNET2:
    case NTWK_WIFI:
    case NTWK_ID6:
    case NTWK_ETHERNET3:
        return findFirst(networkId);
    case NTWK_TSEC0_FRONT_PANEL:
        KLOG(Loggable::WARNING, kKelvo3EthernetConfigUnit, "getItsSpecificEthParam",
             "Network NTWK_TSEC0_FRONT_PANEL is not available in Kelvo3EthernetConfig");
        return nullptr;
    case NTWK_TSEC1:
        KLOG(Loggable::WARNING, kKelvo3EthernetConfigUnit, "getItsSpecificEthParam",
             "Network NTWK_TSEC1 is not available in Kelvo3EthernetConfig");
        return nullptr;
    default:
        KLOG(Loggable::ERROR, kKelvo3EthernetConfigUnit, "getItsSpecificEthParam",
             OMString::format("Network %d is unknown", static_cast<int>(networkId)));
        return nullptr;
    }
}

SpecificEthParamWifi* Kelvo3EthernetConfig::getItsSpecificEthParamWifi(int32_t networkId) const
{
    SpecificEthParam* entry = getItsSpecificEthParam(networkId);
    if (entry == nullptr)
        return nullptr;
    auto* wifi = dynamic_cast<SpecificEthParamWifi*>(entry);
    if (wifi == nullptr) {
        KLOG(Loggable::ERROR, kKelvo3EthernetConfigUnit, "getItsSpecificEthParamWifi",
             OMString::format("Network %d is not a Wifi configuration", static_cast<int>(networkId)));
    }
    return wifi;
}

SpecificEthParam* Kelvo3EthernetConfig::append(SpecificEthParam* entry)
{
    itsSpecificEthParam.add(entry);
    return entry;
}

SpecificEthParam* Kelvo3EthernetConfig::newItsSpecificEthParam(int32_t networkId)
{
    deleteItsSpecificEthParam(networkId);
    return append(new SpecificEthParam(networkId));
}

SpecificEthParamWifi* Kelvo3EthernetConfig::newItsSpecificEthParamWifi(int32_t networkId)
{
    deleteItsSpecificEthParam(networkId);
    auto* entry = new SpecificEthParamWifi(networkId);
    append(entry);
    return entry;
}

SpecificEthParamIPoverUSB* Kelvo3EthernetConfig::newItsSpecificEthParamIPoverUSB(int32_t networkId)
{
    deleteItsSpecificEthParam(networkId);
    auto* entry = new SpecificEthParamIPoverUSB(networkId);
    append(entry);
    return entry;
}

SpecificEthParam* Kelvo3EthernetConfig::addItsSpecificEthParam(const SpecificEthParam& entry)
{
    SpecificEthParam* clone = entry.clone();
    deleteItsSpecificEthParam(clone->getTNetworkId());
    return append(clone);
}

void Kelvo3EthernetConfig::deleteItsSpecificEthParam(int32_t networkId)
{
    if (SpecificEthParam* entry = findFirst(networkId))
        removeItsSpecificEthParam(entry);
}

void Kelvo3EthernetConfig::removeItsSpecificEthParam(SpecificEthParam* entry)
{
    if (entry == nullptr || !itsSpecificEthParam.find(entry))
        return;
    itsSpecificEthParam.remove(entry);
    delete entry;
}

bool Kelvo3EthernetConfig::sameEntries(const Kelvo3EthernetConfig& other) const
{
    bool same = true;
    for (int32_t networkId : {NTWK_ETHERNET1, NTWK_ETHERNET2, NTWK_ETHERNET3}) {
        const SpecificEthParam* mine = getItsSpecificEthParam(networkId);
        const SpecificEthParam* theirs = other.getItsSpecificEthParam(networkId);
        if (mine != nullptr && theirs != nullptr) {
            if (!mine->sameNetworkSettings(*theirs))
                same = false;
        } else if (mine != nullptr || theirs != nullptr) {
            if ((mine != nullptr ? mine : theirs)->getBActive())
                same = false;
        }
    }
    const SpecificEthParamWifi* mine = getItsSpecificEthParamWifi(NTWK_WIFI);
    const SpecificEthParamWifi* theirs = other.getItsSpecificEthParamWifi(NTWK_WIFI);
    if (mine != nullptr && theirs != nullptr) {
        if (!(*mine == *theirs))
            same = false;
    } else if (mine != nullptr || theirs != nullptr) {
        same = false;
    }
    return same;
}

SERIALIZABLE_TABLE_INSTANCE(Kelvo3EthernetConfig)
