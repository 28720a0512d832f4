// sLoadInfo: the storage thread's summary of one controller and tightening unit: where the controller is, what
// kind it is, and how many results, curves, PSets and assembly-process results were stored, refused or missing.
// A copy goes to the transfer information dialog at the end of each unit (a registered meta type, so it can
// travel in queued signals). The transfer information dialog keeps it with the errors of its controller and
// unit, by code (transferErrors, storageErrors; only the dialog fills them).
// Not thread-safe: a plain value, copied between threads.
#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QVariant>
#include <QString>
#include <QStringList>

struct sLoadInfo {
    QString sControllerName;
    QString sAddress;
    QStringList slStoredPath;
    QStringList slGivenPath;
    int iControllerType = -1;
    int iControllerId = -1;
    int iTuId = -1;
    // Results put in a batch to be written, rows the file refused included; the errors are the results that could
    // not be read and those refused rows. The summary shows the first less the second.
    int iResultsStored = 0;
    int iResultErrors = 0;
    int iCurvesHandled = 0;
    int iCurveErrors = 0;
    int iCurvesMissing = 0;
    int iPsetsHandled = 0;
    int iPsetErrors = 0;
    int iPsetsMissing = 0;
    int iApStored = 0;
    int iApErrors = 0;
    bool bWorkgroup = false;
    // Error code to the values of the errors with that code, in arrival order.
    QMap<int, QList<QVariant>> transferErrors;
    QMap<int, QList<QVariant>> storageErrors;

    // The ten counters back to 0.
    void resetCounters()
    {
        iResultsStored = iResultErrors = 0;
        iCurvesHandled = iCurveErrors = iCurvesMissing = 0;
        iPsetsHandled = iPsetErrors = iPsetsMissing = 0;
        iApStored = iApErrors = 0;
    }
};

Q_DECLARE_METATYPE(sLoadInfo)
