// ToolGeoLocPositioning4Speakers: the three-speaker geolocation settings with a fourth speaker, D, written
// after the others (device kind 3). Not thread-safe: a plain value.
#pragma once

#include "toolconfig/ToolGeoLocPositioning3Speakers.h"

class ToolGeoLocPositioning4Speakers
    : public SerializableTable<ToolGeoLocPositioning4Speakers, ToolGeoLocPositioning3Speakers> {
public:
    ToolGeoLocPositioning4Speakers();
    SERIALIZABLE_TABLE_COPY(ToolGeoLocPositioning4Speakers)
    ~ToolGeoLocPositioning4Speakers() override = default;

    static void declareTable(SerializableClassTable<ToolGeoLocPositioning4Speakers>& table);

    ToolGeoLocParam* clone() const override { return new ToolGeoLocPositioning4Speakers(*this); }

    // Speaker D, then the three-speaker points; anything else is logged and not read.
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    Point& getItsSpeakerD() { return itsSpeakerD; }
    const Point& getItsSpeakerD() const { return itsSpeakerD; }

private:
    Point itsSpeakerD;
};

SERIALIZABLE_TABLE_EXTERN(ToolGeoLocPositioning4Speakers)
