// ToolGeoLocTracking: the geolocation settings of a tool tracked by its tag (device kind 1); only the tag id is
// stored. Not thread-safe: a plain value.
#pragma once

#include "toolconfig/ToolGeoLocParam.h"

class ToolGeoLocTracking : public SerializableTable<ToolGeoLocTracking, ToolGeoLocParam> {
public:
    ToolGeoLocTracking();
    SERIALIZABLE_TABLE_COPY(ToolGeoLocTracking)
    ~ToolGeoLocTracking() override = default;

    static void declareTable(SerializableClassTable<ToolGeoLocTracking>& table);

    ToolGeoLocParam* clone() const override { return new ToolGeoLocTracking(*this); }
};

SERIALIZABLE_TABLE_EXTERN(ToolGeoLocTracking)
