#include "toolconfig/RunReverseParam.h"

#include "toolconfig/LegacyParamFile.h"

int RunReverseParam::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || mode >= 2)
        return 0;
    const LegacyParamFile::LogSite site{*this, "RunReverseParam.cpp", "RunReverseParam::Load"};
    const int result = LegacyParamFile::beginLoad(*support, *this, mode, site);
    if (result != 0)
        return result;
    support->readDouble("rRunReverseSpeed", rRunReverseSpeed);
    support->readDouble("rMinTorque", rMinTorque);
    support->readDouble("rMinAngle", rMinAngle);
    support->readDouble("rMaxTime", rMaxTime);
    support->readDouble("rPulseThreshold", rPulseThreshold);
    support->readUnsignedLong("uiPulseAmplitude", uiPulseAmplitude);
    support->readDouble("rCurveDuration", rCurveDuration);
    support->readInt("iMaxNumberOfTurns", iMaxNumberOfTurns);
    support->endLoad(this, 0);
    return 0;
}

int RunReverseParam::Store(PersistenceSupport* support)
{
    if (support == nullptr)
        return -1;
    const LegacyParamFile::LogSite site{*this, "RunReverseParam.cpp", "RunReverseParam::Store"};
    const int result = LegacyParamFile::beginStore(*support, *this, site);
    if (result != 0)
        return result;
    support->writeDouble("rRunReverseSpeed", rRunReverseSpeed);
    support->writeDouble("rMinTorque", rMinTorque);
    support->writeDouble("rMinAngle", rMinAngle);
    support->writeDouble("rMaxTime", rMaxTime);
    support->writeDouble("rPulseThreshold", rPulseThreshold);
    support->writeUnsignedLong("uiPulseAmplitude", uiPulseAmplitude);
    support->writeDouble("rCurveDuration", rCurveDuration);
    support->writeInt("iMaxNumberOfTurns", iMaxNumberOfTurns);
    return LegacyParamFile::endStore(*support, *this, site);
}
