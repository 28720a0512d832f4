// RowLoadReply: what one finished load of the row-building thread hands to its model on the GUI thread: the
// token of the request it answers, the request itself, the results it built (each a ResultTreeData whose lines
// went through the model's row check), where they go, the controller record and the PSet records those
// results point to, the record count and whether the row query has no row left.
// The model places the results; it drops a reply whose token is not the thread's current one (a later request,
// a stop or a new query made it stale).
// Placing: for MODE_INTERVAL, results[i] goes into the result list at loadMode.firstModelRow + i, and a
// displayed one (displayedToolCount() > 0) at displayed position loadMode.firstModelRow + (displayed results
// before it); then the results and pages behind the gap move by what was inserted (shiftIdentifiers(firstModelRow
// + displayedCount, results.size(), displayedCount), shiftPageOffsets(page + 1, page size)). For every other
// mode the results are appended in order. When the result list is empty before placing, the model begins its
// selection with *controller.
// Lifetime: each result's common part points to *controller and to one entry of psets (or to no PSet); these
// records are shared and never change, so the model keeps the pointers of the reply (or copies of them) for as
// long as it keeps the results.
// Not thread-safe: a plain value; once emitted it is only read.
#pragma once

#include "resultitems/ControllerDataStruct.h"
#include "resultitems/GUIDData.h"
#include "resultmodels/ResultTreeData.h"
#include "resultmodels/RowLoadingMode.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QStringList>
#include <QtGlobal>

struct PsetDataStruct;

struct RowLoadReply {
    quint64 token = 0;
    RowLoadingMode loadMode;
    // In query order; results with no displayed tool group are kept (the model keeps them undisplayed).
    QList<ResultTreeData> results;
    // How many of results have a displayed tool group.
    int displayedCount = 0;
    // The controller of the rows read (null when the load read no row).
    QSharedPointer<ControllerDataStruct> controller;
    // The PSet records the results point to, by PSet GUID.
    QMap<GUIDData, QSharedPointer<const PsetDataStruct>> psets;
    // The number of results of the row query, less those that yield no line; -1 while the thread has still
    // to count them (sg_recordCount brings the count after the reply).
    int recordCount = 0;
    // No query row is left to read (or the query has no result); the model counts everything as loaded when
    // this is set and its page table has no hole.
    bool queryAtEnd = false;
    // The rows could not be read (no results database, or a statement failed): the reply holds what was read
    // before, and queryAtEnd does not mean that every row was.
    bool readFailed = false;
    // The result numbers of the rows read whose stored result could not be read (damaged, or larger than any
    // result record can be); they yield no line.
    QStringList unreadableResults;
};

Q_DECLARE_METATYPE(RowLoadReply)
