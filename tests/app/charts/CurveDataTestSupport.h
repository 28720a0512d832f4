// Curves made with the model for the curve data tests: the serializers and model classes registered once, a
// sample ramp, and the stored forms of a curve or a PSet (binary bytes as the results database keeps them
// uncompressed, markup text).
#pragma once

#include "ChartsTestSupport.h"

#include "base/RhpBinary.h"
#include "conditions/ConditionsPackage.h"
#include "pset/PsetPackage.h"
#include "results/Curve.h"
#include "results/ResultsPackage.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace curvedatatest {

inline void ensureModelClasses()
{
    chartstest::ensureApplication();
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
    registerConditionsPackage();
    registerPsetPackage();
    registerResultsPackage();
}

// The values of sample i of a ramp curve.
struct RampSample {
    double angle;
    double current;
    double overallAngle;
    double speed;
    double torque;
    double torqueRate;
    int ctrlMarker;
    int mntrMarker;
    double secondAngle;
    double secondTorque;
};

// Sample i of the default ramp: angle i/2, torque 0.01 i + 0.5, current i/10, speed 3i, overall angle i/2 + 20,
// no torque rate, no markers, second sensor angle i/4 and torque 0.02 i + 0.25.
inline RampSample rampSample(int i)
{
    return {i / 2.0, i / 10.0, i / 2.0 + 20.0, 3.0 * i, 0.01 * i + 0.5, 0.0, 0, 0, i / 4.0, 0.02 * i + 0.25};
}

using SampleMaker = std::function<RampSample(int)>;

// A curve of n samples of 1 ms (sample i from make), spindle index spindle, GUID and comment set.
inline void fillCurve(Curve& curve, int n, const SampleMaker& make = rampSample, bool bSecondSensor = false,
                      uint32_t spindle = 0)
{
    curve.setUiCurvePointDuration(1000);
    curve.setUiCurveSpindleId(spindle);
    curve.setSComment("Station 3");
    curve.getSCurveGUID().setFromHexString("89abcdef000000010000000200000003");
    curve.setBAreAdditionalSensorDataPresent(bSecondSensor);
    for (int i = 0; i < n; ++i) {
        const RampSample s = make(i);
        curve.addCurvePoint(s.angle, s.current, s.overallAngle, s.speed, s.torque, s.torqueRate, s.ctrlMarker,
                            s.mntrMarker, s.secondAngle, s.secondTorque);
    }
}

// The binary form, host byte order.
inline QByteArray binaryOf(const Serializable& object)
{
    ensureModelClasses();
    RhpBinary bytes;
    object.serialize(bytes, SERIALIZATION_BINARY);
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

// The markup text, as a PSet is kept in the results database.
inline QString markupOf(SerializableCompatiblePersistentItem& object)
{
    ensureModelClasses();
    MarkUpPSBuffer buffer;
    if (object.Store(&buffer) != 0)
        return QString();
    OMString text;
    buffer.getData(text);
    return QString::fromUtf8(text.GetBuffer(), static_cast<int>(text.size()));
}

} // namespace curvedatatest
