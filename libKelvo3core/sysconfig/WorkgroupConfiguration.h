// WorkgroupConfiguration: the synchronous workgroup configuration as a controller sends it: one
// SynchronousWorkgroupConfiguration, held by value and never absent.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "serialization/SerializableTable.h"
#include "sysconfig/SynchronousWorkgroupConfiguration.h"

class WorkgroupConfiguration : public SerializableTable<WorkgroupConfiguration> {
public:
    WorkgroupConfiguration() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(WorkgroupConfiguration)

    static void declareTable(SerializableClassTable<WorkgroupConfiguration>& table)
    {
        table.name("WorkgroupConfiguration")
            .compositionByValue("itsSynchronousWorkgroupConfiguration",
                                &WorkgroupConfiguration::itsSynchronousWorkgroupConfiguration);
    }

    SynchronousWorkgroupConfiguration* getItsSynchronousWorkgroupConfiguration()
    {
        return &itsSynchronousWorkgroupConfiguration;
    }
    const SynchronousWorkgroupConfiguration* getItsSynchronousWorkgroupConfiguration() const
    {
        return &itsSynchronousWorkgroupConfiguration;
    }

private:
    SynchronousWorkgroupConfiguration itsSynchronousWorkgroupConfiguration;
};

SERIALIZABLE_TABLE_EXTERN(WorkgroupConfiguration)
