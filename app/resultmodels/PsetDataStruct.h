// PsetDataStruct: what the result views know of one PSet: its name, tool groups, curve comments, storage
// version and GUID, and the lower and upper limit of every monitored value for each step and tool. Built once
// per PSet from its Cycle, then only read.
// Not thread-safe: built on one thread, then read from any thread without changes.
#pragma once

#include "resultmodels/MonitoringLimits.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class Cycle;

struct PsetDataStruct {
    int nbSteps = 0;
    QString name;
    // Tool number to the index (from 0, in the PSet's order of groups) of the last tool group listing it.
    QMap<int, int> toolGroups;
    // Spindle number to the comment of the spindle's curve parameters.
    QMap<int, QString> curveComments;
    QString storageVersion;
    quint64 guidFirstPart = 0;
    quint64 guidSecondPart = 0;
    // monitoringKey(step index, tool) to an index into monitoringLimits.
    QMap<qint64, int> mpMonitorings;
    // The limit tables; the tools of one tool group share one table within a step.
    QList<MonitoringLimits> monitoringLimits;

    // The key of a step index (the macro step number, from 0) and a tool number in mpMonitorings: the step
    // index in the high 32 bits, or-ed with the tool number widened with its sign.
    static qint64 monitoringKey(int stepIndex, int tool);

    // Fills the record from the PSet and the two halves of its GUID.
    void build(Cycle* cycle, const quint64& guidFirstPart, const quint64& guidSecondPart);
};

Q_DECLARE_METATYPE(PsetDataStruct)
