// ServiceStatusMapRow: the composition "itsServiceStatus" of a ToolServicesLocksStatus: every ServiceStatus of
// its map in service order, read ones filed under their own service (a second status of a service is kept
// beside the first), compared by service and copied as new statuses.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableCompositionRow.h"

class ToolServicesLocksStatus;

class ServiceStatusMapRow : public SerializableCompositionRow<ToolServicesLocksStatus> {
public:
    explicit ServiceStatusMapRow(const char* name) : SerializableCompositionRow<ToolServicesLocksStatus>(name) {}

    void write(const ToolServicesLocksStatus& owner, SerializerForCompositions& s) const override;
    // A new ServiceStatus to be read and handed back through fillMap; null for another class.
    Serializable* create(ToolServicesLocksStatus& owner, const OMString& className, unsigned index,
                         bool& toBeFilled) const override;
    bool fillMap(ToolServicesLocksStatus& owner, Serializable* object) const override;
    void reset(ToolServicesLocksStatus& owner) const override;
    // As many statuses on each side, and each status of a found equal under its service in b.
    bool equal(const ToolServicesLocksStatus& a, const ToolServicesLocksStatus& b,
               const SerializableTreeComparison& cmp) const override;
    void copy(ToolServicesLocksStatus& to, const ToolServicesLocksStatus& from,
              SerializableTreeCopy& copy) const override;
    void fill(ToolServicesLocksStatus& owner, uint32_t seed, int depth) const override;
};
