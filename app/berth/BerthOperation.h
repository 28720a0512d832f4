// BerthOperation: the pattern that every tool operation of a docking-station connection follows, over the
// connection's library object: an opening line, the answer without a library object, one facade call under a lease
// of the object, the mapped result and the ok or error line. The parts of the connection that serve its operations
// log under the connection's name ("CBerthConnection::ReadBank()"), as the operations' callers and the log files
// know them.
// Thread rule: the operations run on their caller's thread and take no lock but the lease of the library object.
#pragma once

#include "berth/BerthLibHandle.h"
#include "framework/OMString.h"
#include "tumgr/Enum_FixAddressType.h"
#include "utils/AppLog.h"

#include <QByteArray>
#include <QString>

#include <type_traits>

class CBerthLib;

using Enum_FixAddressType = TarnDeviceManagerSpecificationPkg::Enum_FixAddressType;

// The log name of the operation of the function it stands in: the connection's operation of that name.
#define BERTH_OPERATION BerthOperation::connectionName(__func__).constData()

class BerthOperation {
public:
    // The texts that follow the operation's short name on its lines; a null text logs no line, an empty one the
    // short name alone.
    struct Texts {
        // Logged before the library test.
        QString sOpening;
        QString sOk;
        // Followed by the numeric status unless bErrorWithStatus is false.
        QString sError;
        Loggable::Level eErrorLevel = Loggable::DEBUG1;
        bool bErrorWithStatus = true;
    };

    // The texts of an operation's failure line by status: 1, 2 (no device), 4 (busy); any other status gets
    // sOther followed by the number.
    struct StatusTexts {
        QString sError;
        QString sNoDevice;
        QString sBusy;
        QString sOther;
    };

    explicit BerthOperation(const BerthLibHandle& berthLib) : itsBerthLib(berthLib) {}
    BerthOperation(const BerthOperation&) = delete;
    BerthOperation& operator=(const BerthOperation&) = delete;

    // The result of an operation without a library object: -1 for int, 1 for a status enumeration, false for
    // bool; and how the facade's status maps onto the result: 0 / -1 for int, unchanged for an enumeration, true
    // on 0 for bool.
    template <typename Result>
    static Result noLibraryValue()
    {
        if constexpr (std::is_same_v<Result, bool>)
            return false;
        else if constexpr (std::is_enum_v<Result>)
            return static_cast<Result>(1);
        else
            return static_cast<Result>(-1);
    }
    template <typename Result>
    static Result mapStatus(int iStatus)
    {
        if constexpr (std::is_same_v<Result, bool>)
            return iStatus == 0;
        else if constexpr (std::is_enum_v<Result>)
            return static_cast<Result>(iStatus);
        else
            return static_cast<Result>(iStatus == 0 ? 0 : -1);
    }

    // One tool operation: the opening line, the no-library value, one facade call (call(CBerthLib&) returns the
    // facade's status), the mapped result and the ok or error line. sSignature is the operation's
    // __PRETTY_FUNCTION__ (or BERTH_OPERATION). Never throws.
    template <typename Result, typename Call>
    Result run(const char* sSignature, const Texts& texts, Call call) const
    {
        const QByteArray baName = shortName(sSignature);
        if (!texts.sOpening.isNull())
            logLine(Loggable::DEBUG1, baName, texts.sOpening);
        const BerthLibHandle::Lease pBerthLib = itsBerthLib.lease();
        if (!pBerthLib)
            return noLibraryValue<Result>();
        const int iStatus = static_cast<int>(call(*pBerthLib));
        logOutcome(baName, texts, iStatus);
        return mapStatus<Result>(iStatus);
    }

    // A lease of the library object, for the operations that call it more than once; an empty one without it.
    BerthLibHandle::Lease lease() const { return itsBerthLib.lease(); }
    bool hasLibrary() const { return itsBerthLib.isSet(); }

    // A line of an operation: the short name, then the text; the items of a line are joined by one blank.
    static void logLine(Loggable::Level eLevel, const QByteArray& baShortName, const QString& sText);
    static void logOutcome(const QByteArray& baShortName, const Texts& texts, int iStatus);
    static QString statusLine(int iStatus, const StatusTexts& texts);
    // The board's name in log lines: "main board" (2), "display board" (10), else the decimal number.
    static QString boardName(Enum_FixAddressType eAddress);
    // Texts with an opening line and no outcome line.
    static Texts openingOnly(const QString& sOpening);
    // A facade text as UTF-8.
    static QString fromUtf8(const OMString& sText);
    // "true" or "false", as the log lines write a flag.
    static QString trueFalse(bool bValue);
    // The short name of a signature, kept (getShortFunctionName's buffer is reused by the next call).
    static QByteArray shortName(const char* sSignature);
    // "CBerthConnection::<sFunction>()": the log name of the connection's operation sFunction.
    static QByteArray connectionName(const char* sFunction);

private:
    const BerthLibHandle& itsBerthLib;
};

// A plain line of a part under the connection's operation name, as the connection's own log lines are written.
#define BERTH_LOG(level, message) BerthOperation::logLine((level), BerthOperation::connectionName(__func__), (message))
