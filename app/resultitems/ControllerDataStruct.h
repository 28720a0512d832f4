// ControllerDataStruct: the controller of a result view's tree selection, as the row query reads it, with the
// selection kind and the tightening unit and spindle the selection names.
// Not thread-safe: a plain value.
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct ControllerDataStruct {
    // No unit or spindle named by the selection.
    static constexpr quint8 kNoSelectedUnit = 255;
    static constexpr int kNoSelectedSpindle = -1;

    bool isWorkgroup = false;
    quint8 type = 0;
    quint8 selectedUnit = kNoSelectedUnit;
    int uniqueIdentifier = 0;
    int selectedSpindle = kNoSelectedSpindle;
    int selectionKind = 0;
    QString factory;
    QString assemblyLine;
    QString workingArea;
    QString name;
    QString ip;
    QString mac;
    QString softVersion;
};

Q_DECLARE_METATYPE(ControllerDataStruct)
