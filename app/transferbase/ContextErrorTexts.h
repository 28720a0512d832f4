// The texts of the transfer's error records as the transfer information dialog shows them: one text per code of
// the transfer-error table and of the storage-error table, the four per-column sections of one controller, the
// tests that mark a column as failed, and the one-line connection summary. Every text is translated when the
// function is called.
// Thread-safe: functions without state (translation lookups only).
#pragma once

#include <QMap>
#include <QString>
#include <QVariantList>

// Codes of the transfer-error list (problems with the device or the source).
enum ETransferErrorCode : int {
    TRANSFER_ERROR_CONNECTION_TIMEOUT = 1,
    TRANSFER_ERROR_CONNECTION_REFUSED = 2,
    TRANSFER_ERROR_LOW_BATTERY = 3,
    TRANSFER_ERROR_CONNECTION_LOST = 4,
    TRANSFER_ERROR_NO_RESPONSE = 5,
    TRANSFER_ERROR_CONNECTION_CLOSED = 6,
    TRANSFER_ERROR_HOST_NOT_FOUND = 7,
    TRANSFER_ERROR_NETWORK = 8,
    TRANSFER_ERROR_SOCKET = 9,
    TRANSFER_ERROR_REQUEST_FAILED = 10,
    TRANSFER_ERROR_INTERNAL = 11,
    TRANSFER_ERROR_WRONG_MAC_ADDRESS = 12,
    TRANSFER_ERROR_WRONG_SERIAL_NUMBER = 13,
    TRANSFER_ERROR_ACCESS_DENIED = 14,
    TRANSFER_ERROR_CANCEL_BY_USER = 15,
    TRANSFER_ERROR_UNKNOWN = 16,
    TRANSFER_ERROR_RESULTS_ALREADY_EXIST = 17,
    TRANSFER_ERROR_CURVE_ALREADY_EXIST = 18,
    TRANSFER_ERROR_AP_RESULTS_ALREADY_EXIST = 19,
    TRANSFER_ERROR_DOES_NOT_CORRESPOND = 20,
    TRANSFER_ERROR_INCORRECT_VERSION = 21,
    TRANSFER_ERROR_TLS = 22,
    // The user answered No to updating a known system: the tool was not read. Value: the system as asked about.
    TRANSFER_ERROR_SKIPPED_BY_USER = 23,
    // Results of the tool not stored because results with their GUIDs are stored under another system. Value: how
    // many.
    TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM = 24,
    // A stored record of the tool that could not be read and was stepped past. Value: its offset in the tool.
    TRANSFER_ERROR_RECORD_NOT_READ = 25,
    // Not a failure: the controller's TLS port refused or closed the connection before any handshake, and the
    // settings allow plain text, so the controller was read over plain text. Value: what the socket said.
    TRANSFER_WARNING_PLAIN_FALLBACK = 26,
    // The controller's TLS port closed the connection before any handshake (a controller without TLS) and the
    // settings do not allow plain text: the controller was not read. Value: what the socket said.
    TRANSFER_ERROR_NO_TLS = 27,
    // The controller gave a unit's first result (or assembly-process result) number above its last one: its
    // counter has wrapped past 4294967295, and the unit's results were not read. Value: the two numbers as text.
    TRANSFER_ERROR_RESULT_COUNTER_WRAPPED = 28,
    // Not a failure by itself: another program held the results file longer than the busy time-out, and the run
    // waited for it (a statement refused for the lock, after a cancel, fails beside it). Value: the seconds waited.
    TRANSFER_WARNING_RESULTS_FILE_HELD = 29,
    // A tightening result read whose look-up in the results database failed (after any wait for the file): it was
    // not stored and is read again at the next update. Value: its result number.
    TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP = 30,
    // The results database could not store what was read (a full disk, a file that cannot be written): what its
    // last transaction held was rolled back and not counted, the transfer was stopped, and the results not stored
    // are read at the next update. Value: the cause, with the folder of the results file.
    TRANSFER_ERROR_RESULTS_NOT_STORED = 31
};

// Codes of the storage-error list (problems with the results database).
enum EStorageErrorCode : int {
    STORAGE_ERROR_NO_RESULT = 1,
    STORAGE_ERROR_NO_PSET = 2,
    STORAGE_ERROR_NO_AP = 3,
    STORAGE_ERROR_NO_CURVE = 4,
    STORAGE_ERROR_RESULT_NOT_FOUND = 5,
    STORAGE_ERROR_PSET_NOT_FOUND = 6,
    STORAGE_ERROR_AP_NOT_FOUND = 7,
    STORAGE_ERROR_CURVE_NOT_FOUND = 8,
    STORAGE_ERROR_CANT_LOAD_RESULT = 9,
    STORAGE_ERROR_CANT_SAVE_RESULT = 10,
    STORAGE_ERROR_CANT_LOAD_AP = 11,
    STORAGE_ERROR_CANT_SAVE_AP = 12,
    STORAGE_ERROR_CANT_LOAD_PSET = 13,
    STORAGE_ERROR_CANT_SAVE_PSET = 14,
    STORAGE_ERROR_CANT_LOAD_CURVE = 15,
    STORAGE_ERROR_CANT_SAVE_CURVE = 16,
    STORAGE_ERROR_CANT_STORE_RESULT_PACKAGE = 17,
    STORAGE_ERROR_CANT_STORE_TOOL_PACKAGE = 18,
    STORAGE_ERROR_CANT_STORE_AP_PACKAGE = 19,
    STORAGE_ERROR_CANT_STORE_PSET = 20,
    STORAGE_ERROR_CANT_STORE_CURVE = 21,
    STORAGE_ERROR_CANT_STORE_TIGHTENING_UNIT = 22,
    STORAGE_ERROR_CANT_TEST_TIGHTENING_UNIT = 23,
    STORAGE_ERROR_CANT_TEST_SYSTEM = 24,
    STORAGE_ERROR_CANT_STORE_SYSTEM = 25,
    STORAGE_ERROR_CANT_UPDATE_SYSTEM = 26,
    STORAGE_ERROR_CANT_CREATE_TIGHTENING_UNIT = 27,
    STORAGE_ERROR_CANT_CREATE_WORKING_AREA = 28,
    STORAGE_ERROR_CANT_CREATE_ASSEMBLY_LINE = 29,
    STORAGE_ERROR_CANT_CREATE_FACTORY = 30
};

// The codes of one controller's transfer errors, each with the values of its records.
using TransferErrorMap = QMap<int, QVariantList>;
// The codes of one controller's storage errors (the values are not read).
using StorageErrorMap = QMap<int, QVariantList>;

// The text of a transfer-error code; codes 20 and 21 put the first value in place of "%1" (21 without a value:
// empty), code 24 the sum of its values (counts of several reads), codes 25 and 30 their distinct values
// ascending (the records, the result numbers), codes 26 and 27 the distinct texts of their values, what the socket said, code 31 those of its values, the causes, code 28 those of its values,
// the numbers, code 29 the largest (seconds waited); code 22 adds the distinct texts of its values, what the TLS
// layer said. Empty for codes without a text.
QString transferErrorText(const int& code, const QVariantList& values);
// The text of a storage-error code; empty for codes without a text.
QString storageErrorText(const int& code);

// One line per present code of the column's sets, transfer codes first, both ascending, joined by newlines.
QString systemErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);
QString tighteningUnitErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);
QString resultErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);
QString curveErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);

// Whether a column is marked as failed: at least one of its codes is present.
bool hasSystemErrors(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);
bool hasTighteningUnitStorageErrors(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);
bool hasConnectionFailure(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);
bool hasResultErrors(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);
bool hasCurveErrors(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors);

// The first present of the connection codes 1, 2, 27, 20, 21, 3, 23, then " / " and the TLS text when code 22 is
// present too (followed by what the TLS layer said, when its records carry it); the TLS text alone when code 22 is
// the only one; empty when none is. These end a controller's read before anything of it was read.
QString connectionSummaryText(const TransferErrorMap& transferErrors);
// The first present of the codes that end a controller's read once it is connected (14, 12, 13, 7, 8, 6, 4, 5, 9,
// 11, 10, 16): its text; empty when none is.
QString readEndText(const TransferErrorMap& transferErrors);
// The text of the plain fall-back's warning (code 26); empty when it is not present.
QString plainFallbackText(const TransferErrorMap& transferErrors);
// The text of the wait for the results file held by another program (code 28); empty when it is not present.
QString heldResultsFileText(const TransferErrorMap& transferErrors);
