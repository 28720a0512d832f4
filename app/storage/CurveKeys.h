// CurveKeys: what a curve's row keeps of the curve besides its stored form: the spindle and the GUID halves of
// the curve and of its tightening result, each half as splitGUID reads it from the GUID's text. A retriever that
// made a curve's binary form from a loaded curve passes them with it, so that the storage thread need not load
// the binary form again; bSet is false otherwise, and the storage thread reads them from the binary form.
// Not thread-safe: a value.
#pragma once

#include <QtGlobal>

class Curve;

struct CurveKeys {
    bool bSet = false;
    quint32 uiSpindleId = 0;
    quint64 uiGuidFirst = 0;
    quint64 uiGuidSecond = 0;
    quint64 uiResultGuidFirst = 0;
    quint64 uiResultGuidSecond = 0;

    // The keys of curve, set.
    static CurveKeys of(const Curve& curve);
};
