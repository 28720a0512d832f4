// ResultDataStruct: the summary of one result for one spindle (controller, tightening unit, result and PSet
// numbers, PSet GUID, identifiers, statuses, sensor settings) that the result panels hand to the curve windows.
// Not thread-safe: a plain value.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct CommonResultDataStruct;

struct ResultDataStruct {
    QString controllerName;
    QString controllerSerial;
    QString controllerSoftVersion;
    int tuId = 0;
    int spindle = 0;
    QString unitName;
    quint32 resNum = 0; // unsigned 32-bit, as stored
    qint64 apId = -1; // the assembly process's number (unsigned 32-bit), or -1
    QString freeText;
    QString psetGuid;
    int cycleId = 0;
    QString psetName;
    QStringList tightCodes;
    QStringList tightCodeNames;
    int stopSource = -1;
    int generalStatus = 0;
    int resultType = 0;
    int secondSensorMode = 0;
    int controlSensor = -1;
    quint64 psetGuidFirstPart = 0;
    quint64 psetGuidSecondPart = 0;
    int unitType = 0;
    // The tool family of the spindle's tool (8: the digital-wrench family); 0 when it is not known.
    int toolFamily = 0;

    ResultDataStruct() = default;
    // The summary of a result and one of its spindles without a line: no assembly process, no stop source and
    // no PSet GUID halves.
    ResultDataStruct(const CommonResultDataStruct& common, const int& spindle);
};

Q_DECLARE_METATYPE(ResultDataStruct)
