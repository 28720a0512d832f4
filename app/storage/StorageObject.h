// StorageObject: one item on its way to the results database, or one progress mark of the transfer, as pushed
// onto the storage queue: the controller's database identifier, the tightening-unit number, the kind and the
// source of the item, and its payload, whose form depends on the kind (counts: four bytes least significant
// first; texts: UTF-8 up to the first NUL byte; place lists: a QDataStream of a QStringList; results, curves and
// assembly-process results: their binary serialisation in host byte order; PSets: markup text).
// Not thread-safe: a value; the queue stores copies.
#pragma once

#include "storage/CurveKeys.h"

#include <QByteArray>

// The kinds of storage objects. Codes 0, 2 and 11 are reserved; 14 and 27 are not used.
enum EStorageObjectType : int {
    STORAGE_CONTROLLER_BEGIN = 1,
    STORAGE_TU_COUNT = 3,
    STORAGE_TU_PARAMETERS = 4,
    STORAGE_CONTROLLER_PATH_STORED = 5,
    STORAGE_CONTROLLER_PATH_GIVEN = 6,
    STORAGE_CONTROLLER_TYPE = 7,
    STORAGE_CONTROLLER_WORKGROUP = 8,
    STORAGE_NEW_TU = 9,
    STORAGE_UPDATED_TU = 10,
    STORAGE_RESULT_TARGET = 12,
    STORAGE_RESULT = 13,
    STORAGE_PSET_TARGET = 15,
    STORAGE_PSET = 16,
    STORAGE_PSET_NOT_FOUND = 17,
    STORAGE_AP_RESULT_TARGET = 18,
    STORAGE_AP_RESULT = 19,
    STORAGE_CURVE_TARGET = 20,
    STORAGE_CURVE = 21,
    STORAGE_CURVE_NOT_FOUND = 22,
    STORAGE_NEXT_CONTROLLER = 23,
    STORAGE_CONNECTION_ERROR = 24,
    STORAGE_CONTROLLER_ADDRESS = 25,
    // A battery tool's records that could not be read, to ask again in a later run: Latin-1 text, the number of
    // the tool's oldest result (empty when unknown), ';', then the records' offsets separated by ','; no offset
    // forgets them all.
    STORAGE_UNREAD_RECORDS = 26,
    STORAGE_RETRIEVED_COUNT = 28
};

// Where an item comes from.
enum EStorageSource : int {
    STORAGE_SOURCE_ETHERNET = 0,
    STORAGE_SOURCE_BERTH = 1,
    STORAGE_SOURCE_CONTROLLER_DATABASE = 2,
    STORAGE_SOURCE_NONE = 3
};

struct StorageObject {
    // The controller's database identifier; -1 when it is not stored (yet).
    int iId = -1;
    // The tightening-unit number; -1 when none.
    int iTuId = -1;
    // An EStorageObjectType.
    int eType = 0;
    // An EStorageSource, or another value for sources that set none.
    int eSource = STORAGE_SOURCE_NONE;
    QByteArray baData;
    // The payload as its row keeps it (compressed), when the storage queue's compression stage made it ahead;
    // empty otherwise, and the storage thread makes it itself.
    QByteArray baStored;
    // A curve's keys, when its retriever read them from the curve it made baData of.
    CurveKeys curveKeys;
};
