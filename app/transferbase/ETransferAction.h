// The steps of a transfer for one tightening unit, also the index of a transfer manager's retriever slots
// (slots 0 to 3 stay empty), and the kinds of retrieval the program entry registers for queued signals.
// Thread-safe: plain enumerations, registered as meta types "ETransferAction" and "ERetrieveType".
#pragma once

#include <QMetaType>

enum ETransferAction : int {
    TRANSFER_ACTION_TU_DONE = 3,
    TRANSFER_ACTION_TIGHTENING_RESULTS = 4,
    TRANSFER_ACTION_PSETS = 5,
    TRANSFER_ACTION_AP_RESULTS = 6,
    TRANSFER_ACTION_CURVES = 7
};

// The number of retriever slots of a transfer manager.
constexpr int TRANSFER_ACTION_SLOTS = 8;

// What a transfer reads of a controller: everything, what is newer than the stored items, or what is newer up to
// a number of results.
enum ERetrieveType : int { RETRIEVE_ALL = 0, RETRIEVE_UPDATE = 1, RETRIEVE_UPDATE_WITH_LIMIT = 2 };

Q_DECLARE_METATYPE(ETransferAction)
Q_DECLARE_METATYPE(ERetrieveType)
