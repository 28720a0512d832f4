// WorkgroupEntriesRow: the composition "itsSynchronousWorkgroupConfigByTU" of a synchronous workgroup
// configuration: written as one list in ascending unit number; a read entry is stored under its own uiTU,
// replacing what that number held; a reset keeps the entries; two configurations hold equal entries when
// each entry of the first has an equal counterpart under its uiTU in the second and the counts match; a copy
// files each entry under its own uiTU. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableCompositionRow.h"

class SynchronousWorkgroupConfiguration;

class WorkgroupEntriesRow : public SerializableCompositionRow<SynchronousWorkgroupConfiguration> {
public:
    WorkgroupEntriesRow();

    void write(const SynchronousWorkgroupConfiguration& owner, SerializerForCompositions& s) const override;
    Serializable* create(SynchronousWorkgroupConfiguration& owner, const OMString& className, unsigned index,
                         bool& toBeFilled) const override;
    bool fillMap(SynchronousWorkgroupConfiguration& owner, Serializable* object) const override;
    void reset(SynchronousWorkgroupConfiguration& owner) const override;
    void release(SynchronousWorkgroupConfiguration& owner) const override;
    bool equal(const SynchronousWorkgroupConfiguration& a, const SynchronousWorkgroupConfiguration& b,
               const SerializableTreeComparison& cmp) const override;
    void copy(SynchronousWorkgroupConfiguration& to, const SynchronousWorkgroupConfiguration& from,
              SerializableTreeCopy& copy) const override;
    void fill(SynchronousWorkgroupConfiguration& owner, uint32_t seed, int depth) const override;
};
