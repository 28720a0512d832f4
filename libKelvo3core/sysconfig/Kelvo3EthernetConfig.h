// Kelvo3EthernetConfig: a controller's network configuration: the shared settings (held by value) and one
// entry per interface (owned, in list order; plain, Wi-Fi or IP-over-USB entries). Its replacing operations
// keep one entry per network id; reading takes the entries as they come, duplicates included (lookups find
// the first). Its reset deletes the entries and keeps the shared settings.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"
#include "sysconfig/GeneralEthParam.h"
#include "sysconfig/SpecificEthParam.h"
#include "sysconfig/SpecificEthParamIPoverUSB.h"
#include "sysconfig/SpecificEthParamWifi.h"

class Kelvo3EthernetConfig : public SerializableTable<Kelvo3EthernetConfig, SerializableCompatiblePersistentItem> {
public:
    typedef SerializableOwnedList<SpecificEthParam> Entries;

    Kelvo3EthernetConfig() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Kelvo3EthernetConfig)

    static void declareTable(SerializableClassTable<Kelvo3EthernetConfig>& table);

    void resetToDefault() override;

    GeneralEthParam* getItsGeneralEthParam() { return &itsGeneralEthParam; }
    const GeneralEthParam* getItsGeneralEthParam() const { return &itsGeneralEthParam; }
    void setItsGeneralEthParam(const GeneralEthParam& general) { itsGeneralEthParam = general; }
    OMString getDefaultGateway() const { return itsGeneralEthParam.getSDefaultGateway(); }

    // The first entry of an Ethernet, Wi-Fi or sixth network id; null (with a warning for the two TSEC ids, an
    // error for any other id) otherwise. The entry stays the configuration's.
    SpecificEthParam* getItsSpecificEthParam(int32_t networkId) const;
    // The same when that entry is a Wi-Fi entry; an error and null when it is another kind.
    SpecificEthParamWifi* getItsSpecificEthParamWifi(int32_t networkId) const;
    const Entries& getItsSpecificEthParamIterator() const { return itsSpecificEthParam; }

    // Replace the first entry of the id by a new entry of the named kind with that id's defaults.
    SpecificEthParam* newItsSpecificEthParam(int32_t networkId);
    SpecificEthParamWifi* newItsSpecificEthParamWifi(int32_t networkId);
    SpecificEthParamIPoverUSB* newItsSpecificEthParamIPoverUSB(int32_t networkId);
    // Replaces the first entry of the entry's id by its clone, appended at the end; the entry stays the
    // caller's (it may be the configuration's own entry of that id: the clone is made first).
    SpecificEthParam* addItsSpecificEthParam(const SpecificEthParam& entry);
    // Deletes the first entry of the id, whatever the id; nothing when none has it.
    void deleteItsSpecificEthParam(int32_t networkId);
    // Takes that very entry out of the list and deletes it; an entry the list does not hold stays the caller's.
    void removeItsSpecificEthParam(SpecificEthParam* entry);
    void clearItsSpecificEthParam() { itsSpecificEthParam.deleteAll(); }

    // The entries' part of the equality: the Ethernet ports 1, 2 and 3 by their network settings (an inactive
    // entry without a counterpart counts for nothing), the Wi-Fi entries by all their settings; other ids,
    // later duplicates and the order do not count.
    bool sameEntries(const Kelvo3EthernetConfig& other) const;

private:
    SpecificEthParam* findFirst(int32_t networkId) const;
    SpecificEthParam* append(SpecificEthParam* entry);

    GeneralEthParam itsGeneralEthParam;
    Entries itsSpecificEthParam;
};

SERIALIZABLE_TABLE_EXTERN(Kelvo3EthernetConfig)
