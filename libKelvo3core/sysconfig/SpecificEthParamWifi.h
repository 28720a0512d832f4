// SpecificEthParamWifi: the settings of a controller's Wi-Fi interface: those of a network entry, then mode,
// SSID, security type, encryption and key, channels, the network it is linked to, domain and user names,
// regulatory domain, data rate, link adaptation, quality of service and country code (0 to 33; a read value
// outside falls back to 4). The security key is stored and exchanged with the controller but left out of the
// entry's equality and of every log line. Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "sysconfig/SpecificEthParam.h"

#include <cstdint>

class SpecificEthParamWifi : public SerializableTable<SpecificEthParamWifi, SpecificEthParam> {
public:
    // The country code a new or reset entry has, and the one a read value out of range gives.
    static constexpr int32_t kDefaultCountryCode = 4;

    // The defaults with the default channels.
    SpecificEthParamWifi();
    // The defaults of that network id with the default channels.
    explicit SpecificEthParamWifi(int32_t networkId);
    SERIALIZABLE_TABLE_COPY(SpecificEthParamWifi)

    static void declareTable(SerializableClassTable<SpecificEthParamWifi>& table);

    // The reset before reading: the defaults without channels (the country code back to 4, the MAC address kept).
    void resetToDefault() override;
    void unserializeAttributes(UnserializerForAttributes& u) override;

    SpecificEthParam* clone() const override { return new SpecificEthParamWifi(*this); }
    // Active and linked to the Wi-Fi network itself.
    bool isEnabled() const override { return getBActive() && tLinkedNetwork == NTWK_WIFI; }
    // The defaults of the network id without channels; the country code and MAC address are kept.
    void setDefaultValues(int32_t networkId) override;

    // Appends the channels 1, 6, 11, 5, 9, 7, 2, 3, 8, 4 and 10.
    void fillDefaultChannels();
    // The regulatory domain (1 to 154, when a 2.4 GHz channel is used) plus 10, 20, 40 and 80 for each group of
    // 5 GHz channels used.
    int32_t computeChannelPlanCode() const;
    // The group of a 5 GHz channel (1 to 4), 0 for any other number.
    static int32_t getFiveGHzBand(uint32_t channel);
    // Activates the interface as its own network.
    void activateWifi();

    OMList<uint32_t> getListOfChannels() const { return ListOfChannels; }
    void setListOfChannels(const OMList<uint32_t>& channels);

    MODEL_ATTRIBUTE(int32_t, tWifiMode, TWifiMode)
    MODEL_ATTRIBUTE(OMString, sSSID, SSSID)
    MODEL_ATTRIBUTE(int32_t, tSecurityType, TSecurityType)
    MODEL_ATTRIBUTE(int32_t, tEncryptionType, TEncryptionType)
    MODEL_ATTRIBUTE(OMString, sSecurityKey, SSecurityKey)
    MODEL_ATTRIBUTE(int32_t, tLinkedNetwork, TLinkedNetwork)
    MODEL_ATTRIBUTE(OMString, sDomainName, SDomainName)
    MODEL_ATTRIBUTE(OMString, sUserName, SUserName)
    MODEL_ATTRIBUTE(int32_t, tRegulatoryDomain, TRegulatoryDomain)
    MODEL_ATTRIBUTE(int32_t, tDataRate, TDataRate)
    MODEL_ATTRIBUTE(bool, bLinkAdaptation, BLinkAdaptation)
    MODEL_ATTRIBUTE(bool, bQualityOfServiceEnabled, BQualityOfServiceEnabled)
    MODEL_ATTRIBUTE(int32_t, eCountryCode, ECountryCode)

private:
    // The Wi-Fi settings' defaults, the channel list emptied (country code untouched).
    void setWifiDefaults();

    OMList<uint32_t> ListOfChannels;
};

SERIALIZABLE_TABLE_EXTERN(SpecificEthParamWifi)
