// NetworkEntriesRow: the composition "itsSpecificEthParam" of a network configuration: an owned list of
// entries of any entry class, compared by the configuration's rule for entries (Kelvo3EthernetConfig::
// sameEntries) instead of element by element. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableOwnedListRow.h"
#include "sysconfig/Kelvo3EthernetConfig.h"

class NetworkEntriesRow : public SerializableOwnedListRow<Kelvo3EthernetConfig, Kelvo3EthernetConfig::Entries> {
public:
    NetworkEntriesRow(const char* name, Kelvo3EthernetConfig::Entries Kelvo3EthernetConfig::*member)
        : SerializableOwnedListRow(name, member)
    {
    }

    bool equal(const Kelvo3EthernetConfig& a, const Kelvo3EthernetConfig& b,
               const SerializableTreeComparison&) const override
    {
        return a.sameEntries(b);
    }
};
