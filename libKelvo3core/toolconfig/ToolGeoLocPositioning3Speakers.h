// ToolGeoLocPositioning3Speakers: the geolocation settings of a tool positioned by three speakers (device kind
// 2): the tag id and the points of the angle head and of speakers A, B and C, held by value.
// Not thread-safe: a plain value.
#pragma once

#include "toolconfig/Point.h"
#include "toolconfig/ToolGeoLocParam.h"

class ToolGeoLocPositioning3Speakers : public SerializableTable<ToolGeoLocPositioning3Speakers, ToolGeoLocParam> {
public:
    ToolGeoLocPositioning3Speakers();
    SERIALIZABLE_TABLE_COPY(ToolGeoLocPositioning3Speakers)
    ~ToolGeoLocPositioning3Speakers() override = default;

    static void declareTable(SerializableClassTable<ToolGeoLocPositioning3Speakers>& table);

    ToolGeoLocParam* clone() const override { return new ToolGeoLocPositioning3Speakers(*this); }

    // A point of another class, or a composition the class does not have, is logged and not read.
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    Point& getItsAngleHead() { return itsAngleHead; }
    const Point& getItsAngleHead() const { return itsAngleHead; }
    Point& getItsSpeakerA() { return itsSpeakerA; }
    const Point& getItsSpeakerA() const { return itsSpeakerA; }
    Point& getItsSpeakerB() { return itsSpeakerB; }
    const Point& getItsSpeakerB() const { return itsSpeakerB; }
    Point& getItsSpeakerC() { return itsSpeakerC; }
    const Point& getItsSpeakerC() const { return itsSpeakerC; }

private:
    Point itsAngleHead;
    Point itsSpeakerA;
    Point itsSpeakerB;
    Point itsSpeakerC;
};

SERIALIZABLE_TABLE_EXTERN(ToolGeoLocPositioning3Speakers)
