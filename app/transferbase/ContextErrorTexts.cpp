/*
 * Turns the error codes collected for one controller into translated text and into yes/no marks
 * per column. The public functions pass fixed code lists to a few private helpers, which look the
 * codes up in the error maps; texts then come from transferErrorText or storageErrorText, and both
 * reach the key tables through keyText. The order of a list matters: in a section it is the order
 * of the lines, in a summary it is the priority. A code that is in none of a function's lists has
 * no effect on its answer, so a new code needs a key in its table and a place in the lists.
 */
#include "transferbase/ContextErrorTexts.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

// Keys of the transfer-error codes 1 to 31 (index = code - 1).
const char* const kTransferKeys[] = {
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CONNECTION_TIMEOUT"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_LOW_BATTERY"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CONNECTION_LOST"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_NO_RESPONSE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_KELVO3_CONTROLLER_CONNECTION_CLOSED"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_HOST_NOT_FOUND"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_NETWORK_ERROR"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_SOCKET_ERROR"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_REQUEST_FAILED"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_INTERNAL_ERROR"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_WRONG_MAC_ADDRESS"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_WRONG_SERIAL_NUMBER"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_ACCESS_DENIED"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANCEL_BY_USER"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_UNKNOWN_ERROR"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_TIGHTENING_RESULTS_ALREADY_EXIST"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CURVE_ALREADY_EXIST"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_AP_RESULTS_ALREADY_EXIST"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_DOES_NOT_CORRESPOND_TO_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_TAMSEL_INCORRECT_VERSION"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_TLS_ERROR_CHECK_VERSION"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_SKIPPED_BY_USER"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RESULTS_OF_ANOTHER_SYSTEM_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RECORDS_NOT_READ_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_READ_OVER_PLAIN_TEXT_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_NO_TLS_AT_THE_CONTROLLER_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RESULT_COUNTER_WRAPPED_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RESULTS_FILE_WAS_HELD_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RESULTS_NOT_LOOKED_UP_PERCENT1"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RESULTS_NOT_STORED_PERCENT1"),
};

// Keys of the storage-error codes 1 to 30 (index = code - 1).
const char* const kStorageKeys[] = {
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_NO_RESULT"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_NO_PSET"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_NO_AP"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_NO_CURVE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RESULT_NOT_FOUND"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_PSET_NOT_FOUND"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_AP_NOT_FOUND"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CURVE_NOT_FOUND"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_LOAD_RESULT"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_SAVE_RESULT"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_LOAD_AP"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_SAVE_AP"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_LOAD_PSET"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_SAVE_PSET"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_LOAD_CURVE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_SAVE_CURVE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_STORE_TIGHTENING_RESULT_PACKAGE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_STORE_TOOL_RESULT_PACKAGE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_STORE_AP_PACKAGE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_STORE_PSET"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_STORE_CURVE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_STORE_TIGHTENING_UNIT"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_TEST_TIGHTENING_UNIT_EXISTANCE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_TEST_SYSTEM_EXISTANCE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_STORE_SYSTEM"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_UPDATE_SYSTEM"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_CREATE_TIGHTENING_UNIT"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_CREATE_WORKING_AREA"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_CREATE_ASSEMBLY_LINE"),
    QT_TRANSLATE_NOOP("QObject", "DCT_MOT_CANT_CREATE_FACTORY"),
};

// N is deduced from the table passed in, so the upper bound follows the table's length: code 31
// has a text among the 31 transfer keys but yields an empty string for the 30 storage keys.
// Position is the only link between code and key, so a key inserted in the middle would shift the
// texts of all later codes.
template <std::size_t N>
QString keyText(const char* const (&keys)[N], const int& code)
{
    if (code < 1 || code > static_cast<int>(N))
        return QString();
    // The keys are marked for translation in the context "QObject", and QObject::tr looks them up
    // in that same context. A key without a loaded translation comes back as the key itself.
    return QObject::tr(keys[code - 1]);
}

using Codes = std::initializer_list<int>;

// One line per present code: the transfer codes, then the storage codes, in the order given (ascending).
QString sectionText(const TransferErrorMap& transferErrors, Codes transferCodes, const StorageErrorMap& storageErrors,
                    Codes storageCodes)
{
    QString text;
    for (int code : transferCodes)
        if (transferErrors.contains(code))
            text += transferErrorText(code, transferErrors.value(code)) + QLatin1Char('\n');
    for (int code : storageCodes)
        if (storageErrors.contains(code))
            text += storageErrorText(code) + QLatin1Char('\n');
    // Each line was added with a newline behind it; dropping the last one turns "A\nB\n" into
    // "A\nB", so the section does not end in a blank line.
    if (!text.isEmpty())
        text.chop(1);
    return text;
}

// The distinct non-empty texts of the values, joined by "; ".
QString distinctTexts(const QVariantList& values)
{
    // Keeps the order of first appearance: the values "x", "", "y", "x" give "x; y".
    QStringList texts;
    for (const QVariant& value : values)
        if (!value.toString().isEmpty() && !texts.contains(value.toString()))
            texts << value.toString();
    return texts.join(QStringLiteral("; "));
}

// The order of the codes is their priority, not their number. Presence alone decides: a present
// code ends the search even when its text is empty, as code 21 is without a value.
QString firstPresentText(const TransferErrorMap& transferErrors, Codes codes)
{
    for (int code : codes)
        if (transferErrors.contains(code))
            return transferErrorText(code, transferErrors.value(code));
    return QString();
}

// Looks at the keys only, so a code recorded with an empty value list counts as present.
bool containsAny(const QMap<int, QVariantList>& errors, Codes codes)
{
    for (int code : codes)
        if (errors.contains(code))
            return true;
    return false;
}

} // namespace

// Fetches the translated text, then fills its "%1" or appends details according to the code. Codes
// without a branch of their own return the plain text and their values are ignored. The
// replacements work on a copy because text is const, and they leave a translation without "%1" as
// it is.
QString transferErrorText(const int& code, const QVariantList& values)
{
    const QString text = keyText(kTransferKeys, code);
    if (code == TRANSFER_ERROR_DOES_NOT_CORRESPOND || code == TRANSFER_ERROR_INCORRECT_VERSION) {
        if (!values.isEmpty())
            return QString(text).replace(QStringLiteral("%1"), values.first().toString());
        // Without a value, code 20 still shows its text, with "%1" left in it.
        return code == TRANSFER_ERROR_DOES_NOT_CORRESPOND ? text : QString();
    }
    // Each value is the count of one read, so they are added: 3 and 4 show as 7. A value that is
    // not a number adds 0.
    if (code == TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM) {
        int count = 0;
        for (const QVariant& value : values)
            count += value.toInt();
        return QString(text).replace(QStringLiteral("%1"), QString::number(count));
    }
    // The values are compared and sorted as 64-bit numbers: result numbers can go up to
    // 4294967295, beyond an int, and sorting them as text would put 100 before 12. The values 40,
    // 12, 40 show as "12, 40".
    if (code == TRANSFER_ERROR_RECORD_NOT_READ || code == TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP) {
        QList<qint64> records;
        for (const QVariant& value : values)
            if (!records.contains(value.toLongLong()))
                records << value.toLongLong();
        std::sort(records.begin(), records.end());
        QStringList texts;
        for (qint64 record : records)
            texts << QString::number(record);
        return QString(text).replace(QStringLiteral("%1"), texts.join(QStringLiteral(", ")));
    }
    if (code == TRANSFER_WARNING_RESULTS_FILE_HELD) {
        // The transfer and the storage thread may wait for the same hold: the longest of their waits.
        int seconds = 0;
        // Waits of 12 and 30 seconds show as 30, not 42, since overlapping waits must not be added
        // up.
        for (const QVariant& value : values)
            seconds = std::max(seconds, value.toInt());
        return QString(text).replace(QStringLiteral("%1"), QString::number(seconds));
    }
    if (code == TRANSFER_WARNING_PLAIN_FALLBACK || code == TRANSFER_ERROR_NO_TLS
        || code == TRANSFER_ERROR_RESULT_COUNTER_WRAPPED || code == TRANSFER_ERROR_RESULTS_NOT_STORED)
        return QString(text).replace(QStringLiteral("%1"), distinctTexts(values));
    if (code == TRANSFER_ERROR_TLS) {
        // What the TLS layer said, once per distinct text.
        const QString details = distinctTexts(values);
        // With no details the text stands alone, without a dangling colon.
        if (!details.isEmpty())
            return text + QStringLiteral(": ") + details;
    }
    return text;
}

// Takes no values, because none of the storage texts has a place to fill.
QString storageErrorText(const int& code)
{
    return keyText(kStorageKeys, code);
}

QString systemErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors)
{
    return sectionText(transferErrors, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 22, 27}, storageErrors,
                       {24, 25, 26});
}

QString tighteningUnitErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors)
{
    // The wait for the results file comes first because transfer codes precede storage codes in a
    // section.
    return sectionText(transferErrors, {TRANSFER_WARNING_RESULTS_FILE_HELD}, storageErrors, {22, 23, 27});
}

QString resultErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors)
{
    // The same codes as in hasResultErrors; a code added to only one of the two would give a
    // marked column without its line, or a line without the mark.
    return sectionText(transferErrors, {17, 24, 25, 28, 30, 31}, storageErrors, {5, 9, 10, 17});
}

QString curveErrorsText(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors)
{
    return sectionText(transferErrors, {18}, storageErrors, {8, 15, 16, 21});
}

bool hasSystemErrors(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors)
{
    return containsAny(transferErrors, {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 27})
           || containsAny(storageErrors, {22, 24, 25, 26});
}

bool hasTighteningUnitStorageErrors(const TransferErrorMap&, const StorageErrorMap& storageErrors)
{
    // Code 29 is not tested although it has a line in tighteningUnitErrorsText: waiting for the
    // file is no failure by itself, so it does not mark the column.
    return containsAny(storageErrors, {22, 23, 27});
}

// The storage map is unnamed because no storage code counts as a connection failure; the parameter
// gives this test the same signature as the others. The codes are those connectionSummaryText
// searches first, in another order, which makes no difference to a yes/no answer.
bool hasConnectionFailure(const TransferErrorMap& transferErrors, const StorageErrorMap&)
{
    return containsAny(transferErrors, {1, 2, 3, 20, 21, 23, 27});
}

bool hasResultErrors(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors)
{
    return containsAny(transferErrors, {17, 24, 25, 28, 30, 31}) || containsAny(storageErrors, {5, 9, 10, 17});
}

bool hasCurveErrors(const TransferErrorMap& transferErrors, const StorageErrorMap& storageErrors)
{
    return containsAny(transferErrors, {18}) || containsAny(storageErrors, {3, 8, 15, 16, 21});
}

QString connectionSummaryText(const TransferErrorMap& transferErrors)
{
    // With codes 3 and 27 both present, the text of 27 is taken, as it stands earlier in the list.
    const QString text = firstPresentText(transferErrors, {1, 2, 27, 20, 21, 3, 23});
    if (!transferErrors.contains(TRANSFER_ERROR_TLS))
        return text;
    const QString tls = transferErrorText(TRANSFER_ERROR_TLS, transferErrors.value(TRANSFER_ERROR_TLS));
    // Code 22 is added to the other cause instead of competing with it: codes 2 and 22 give the
    // refused text, " / ", then the TLS text with its details.
    return text.isEmpty() ? tls : text + QStringLiteral(" / ") + tls;
}

QString readEndText(const TransferErrorMap& transferErrors)
{
    // Specific causes come before general ones: with 4 and 14 present, the denied access is
    // reported, not the lost connection. Code 16, the unknown error, is last and shows only when
    // none of the others is present. Code 15, the user's cancel, is not listed, so by itself it
    // gives an empty string.
    return firstPresentText(transferErrors, {14, 12, 13, 7, 8, 6, 4, 5, 9, 11, 10, 16});
}

QString plainFallbackText(const TransferErrorMap& transferErrors)
{
    // A list of one code makes the helper a plain look-up that is empty when the code is absent.
    return firstPresentText(transferErrors, {TRANSFER_WARNING_PLAIN_FALLBACK});
}

QString heldResultsFileText(const TransferErrorMap& transferErrors)
{
    return firstPresentText(transferErrors, {TRANSFER_WARNING_RESULTS_FILE_HELD});
}
