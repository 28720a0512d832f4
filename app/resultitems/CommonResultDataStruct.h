// CommonResultDataStruct: the data of one stored result that all its lines share: date and time, identifiers,
// tightening unit and controller, assembly process, PSet, batch, status and kind, and the tools of its
// spindles. The controller record and the PSet record are pointed to, not owned: the controller record is the
// row-building thread's, the PSet record an entry of the result model's PSet cache.
// Not thread-safe: a plain value, copied per result.
#pragma once

#include "resultitems/ControllerDataStruct.h"
#include "resultitems/ToolDataStruct.h"

#include <QDate>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QTime>
#include <QtGlobal>

struct PsetDataStruct;

struct CommonResultDataStruct {
    static constexpr int kTightCodeCount = 10;
    // The spindle key of a batch increment's single tool entry.
    static constexpr int kBatchIncrementSpindle = -2;

    // How the lines of a result form a tree.
    enum RowLayout : int { ROW_LAYOUT_LINES = 0, ROW_LAYOUT_SINGLE_LINE = 1, ROW_LAYOUT_SPINDLE_SUMMARIES = 2 };

    QDate date;
    QTime time;
    // Identifier n (1 to 10) at index n - 1: its name and its code.
    QString tightCodeNames[kTightCodeCount];
    QString tightCodes[kTightCodeCount];
    QString unitName;
    QString controllerSerial;
    // The assembly process's number (unsigned 32-bit; -1 where a reader has none).
    qint64 apId = 0;
    // The PSet that ran; -1 for a result of no PSet.
    int cycleId = -1;
    // The result number, unsigned 32-bit as the controllers and tools give it.
    quint32 resNum = 0;
    // The result's GUID halves as the results database stores them (res_GUIDFirstPart, res_GUIDSecondPart).
    QString resultGuidFirstPart;
    QString resultGuidSecondPart;
    int tuId = 0;
    // The batch counter and size, unsigned 32-bit.
    quint32 batchCount = 0;
    quint32 batchSize = 0;
    qint8 generalStatus = 0;
    // The kind of the result's action result (1 tightening, 2 loosening, 3 batch increment, 4 batch decrement,
    // 5 batch abort, 6 batch reset, 0 none).
    qint8 resultType = 0;
    QMap<int, ToolDataStruct> mapToolData;
    const ControllerDataStruct* psCommonPath = nullptr;
    const PsetDataStruct* pPset = nullptr;
    QString psetMarkup;
    int rowLayout = ROW_LAYOUT_LINES;
    int unitType = 0;
};

Q_DECLARE_METATYPE(CommonResultDataStruct)
