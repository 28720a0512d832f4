#include "sysconfig/SpecificEthParamWifi.h"

#include "sysconfig/ChannelListCodec.h"
#include "sysconfig/CountryCodeCodec.h"
#include "sysconfig/WifiKeySetting.h"

SpecificEthParamWifi::SpecificEthParamWifi()
{
    resetToDefault();
    fillDefaultChannels();
}

SpecificEthParamWifi::SpecificEthParamWifi(int32_t networkId) : SpecificEthParamWifi()
{
    SpecificEthParamWifi::setDefaultValues(networkId);
    fillDefaultChannels();
}

void SpecificEthParamWifi::declareTable(SerializableClassTable<SpecificEthParamWifi>& table)
{
    typedef SpecificEthParamWifi C;
    table.name("SpecificEthParamWifi")
        .attribute(32, "tWifiMode", &C::tWifiMode, 3)
        .attribute(33, "sSSID", &C::sSSID, OMString("Veltrane_1"))
        .attribute(34, "tSecurityType", &C::tSecurityType, 2)
        .attribute(35, "tEncryptionType", &C::tEncryptionType, 4)
        // A secret: not compared; its default is the program's setting (resetToDefault).
        .attribute(36, "sSecurityKey", &C::sSecurityKey, OMString())
        .notCompared()
        .notReset()
        .row(new SerializableValueRow<C, OMList<uint32_t>, ChannelListCodec>(37, "ListOfChannels", &C::ListOfChannels,
                                                                             OMList<uint32_t>(), -1))
        .attribute(38, "tLinkedNetwork", &C::tLinkedNetwork, static_cast<int32_t>(NTWK_ETHERNET1))
        .attribute(43, "sDomainName", &C::sDomainName, OMString("undefined"))
        .attribute(39, "sUserName", &C::sUserName, OMString("undefined"))
        .attribute(40, "tRegulatoryDomain", &C::tRegulatoryDomain, 3)
        .attribute(41, "tDataRate", &C::tDataRate, 12)
        .attribute(42, "bLinkAdaptation", &C::bLinkAdaptation, true)
        .attribute(45, "bQualityOfServiceEnabled", &C::bQualityOfServiceEnabled, true)
        .row(new SerializableValueRow<C, int32_t, CountryCodeCodec>(44, "eCountryCode", &C::eCountryCode,
                                                                    kDefaultCountryCode, -1));
}

void SpecificEthParamWifi::resetToDefault()
{
    SerializableTable<SpecificEthParamWifi, SpecificEthParam>::resetToDefault();
    sSecurityKey = WifiKeySetting::getDefaultKey();
}

void SpecificEthParamWifi::unserializeAttributes(UnserializerForAttributes& u)
{
    // The channels read replace the list; a country code not read counts as -1, which is out of range.
    ListOfChannels.removeAll();
    eCountryCode = -1;
    SerializableTable<SpecificEthParamWifi, SpecificEthParam>::unserializeAttributes(u);
    if (!(eCountryCode > -1 && eCountryCode < CountryCodeCodec::kCodeCount)) {
        KLOG(Loggable::ERROR, "SpecificEthParamWifi.cpp", "unserializeAttributes",
             OMString::format("Country code is out of the enum range, received : %d default to its default value...",
                              static_cast<int>(eCountryCode)));
        eCountryCode = kDefaultCountryCode;
    }
}

void SpecificEthParamWifi::setWifiDefaults()
{
    tWifiMode = 3;
    sSSID = "Veltrane_1";
    tSecurityType = 2;
    tEncryptionType = 4;
    sSecurityKey = WifiKeySetting::getDefaultKey();
    ListOfChannels.removeAll();
    tLinkedNetwork = NTWK_ETHERNET1;
    sDomainName = "undefined";
    sUserName = "undefined";
    tRegulatoryDomain = 3;
    tDataRate = 12;
    bLinkAdaptation = true;
    bQualityOfServiceEnabled = true;
}

void SpecificEthParamWifi::setDefaultValues(int32_t networkId)
{
    SpecificEthParam::setDefaultValues(networkId);
    setWifiDefaults();
}

void SpecificEthParamWifi::fillDefaultChannels()
{
    for (uint32_t channel : {1u, 6u, 11u, 5u, 9u, 7u, 2u, 3u, 8u, 4u, 10u})
        ListOfChannels.add(channel);
}

int32_t SpecificEthParamWifi::getFiveGHzBand(uint32_t channel)
{
    switch (channel) {
    case 36:
    case 40:
    case 44:
    case 48:
        return 1;
    case 52:
    case 56:
    case 60:
    case 64:
        return 2;
    case 100:
    case 104:
    case 108:
    case 112:
    case 116:
    case 132:
    case 136:
    case 140:
        return 3;
    case 149:
    case 153:
    case 157:
    case 161:
    case 165:
        return 4;
    default:
        return 0;
    }
}

int32_t SpecificEthParamWifi::computeChannelPlanCode() const
{
    bool twoGHz = false;
    bool groups[5] = {false, false, false, false, false};
    for (uint32_t channel : ListOfChannels) {
        if (channel >= 1 && channel <= 13)
            twoGHz = true;
        else
            groups[getFiveGHzBand(channel)] = true;
    }
    int32_t code = twoGHz && tRegulatoryDomain >= 1 && tRegulatoryDomain <= 154 ? tRegulatoryDomain : 0;
    const int32_t groupCodes[5] = {0, 10, 20, 40, 80};
    for (int i = 1; i < 5; ++i)
        code += groups[i] ? groupCodes[i] : 0;
    return code;
}

void SpecificEthParamWifi::activateWifi()
{
    setBActive(true);
    tLinkedNetwork = NTWK_WIFI;
    tWifiMode = 1;
    tRegulatoryDomain = 1;
}

void SpecificEthParamWifi::setListOfChannels(const OMList<uint32_t>& channels)
{
    if (&channels == &ListOfChannels)
        return;
    ListOfChannels = channels;
}

SERIALIZABLE_TABLE_INSTANCE(SpecificEthParamWifi)
