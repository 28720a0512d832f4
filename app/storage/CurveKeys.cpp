#include "storage/CurveKeys.h"

#include "database/StoredForms.h"
#include "results/Curve.h"

#include <QString>

namespace {
void halves(const UniqueIdentifier& uid, quint64& first, quint64& second)
{
    splitGUID(QString::fromLatin1(uid.getUUIVString().c_str()), first, second);
}
} // namespace

CurveKeys CurveKeys::of(const Curve& curve)
{
    CurveKeys keys;
    keys.bSet = true;
    keys.uiSpindleId = curve.getUiCurveSpindleId();
    halves(curve.getSCurveGUID(), keys.uiGuidFirst, keys.uiGuidSecond);
    halves(curve.getSResultGUID(), keys.uiResultGuidFirst, keys.uiResultGuidSecond);
    return keys;
}
