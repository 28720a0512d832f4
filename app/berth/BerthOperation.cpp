/*
 * Builds the names and log lines around a tool operation. After the facade call, run() hands the
 * status to logOutcome(), which picks the ok or the error text, and logLine() writes it under one
 * unit name. Null and empty texts differ throughout: null suppresses the line.
 */
#include "berth/BerthOperation.h"

#include "utils/FunctionName.h"

namespace {

const char* const kBerthOperationUnit = "BerthConnection";

} // namespace

void BerthOperation::logLine(Loggable::Level eLevel, const QByteArray& baShortName, const QString& sText)
{
    KLOG_STATIC(eLevel, kBerthOperationUnit, baShortName.constData(), sText.toUtf8().constData());
}

void BerthOperation::logOutcome(const QByteArray& baShortName, const Texts& texts, int iStatus)
{
    if (iStatus == 0) {
        if (!texts.sOk.isNull())
            logLine(Loggable::DEBUG1, baShortName, texts.sOk);
        return;
    }
    if (texts.sError.isNull())
        return;
    // With sError "failed" and status 4 the line ends in "failed 4".
    QString sLine = texts.sError;
    if (texts.bErrorWithStatus)
        sLine += QLatin1Char(' ') + QString::number(iStatus);
    logLine(texts.eErrorLevel, baShortName, sLine);
}

QString BerthOperation::statusLine(int iStatus, const StatusTexts& texts)
{
    switch (iStatus) {
    case 1:
        return texts.sError;
    case 2:
        return texts.sNoDevice;
    case 4:
        return texts.sBusy;
    default:
        // Status 0 lands here too, so this is for failures. No blank is added: sOther "status "
        // and 7 give "status 7".
        return texts.sOther + QString::number(iStatus);
    }
}

BerthOperation::Texts BerthOperation::openingOnly(const QString& sOpening)
{
    // sOk and sError stay null, so logOutcome() writes nothing for any status.
    Texts texts;
    texts.sOpening = sOpening;
    return texts;
}

QString BerthOperation::fromUtf8(const OMString& sText)
{
    return QString::fromUtf8(sText.c_str());
}

QString BerthOperation::boardName(Enum_FixAddressType eAddress)
{
    switch (eAddress) {
    case TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL:
        return QStringLiteral("main board");
    case TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND:
        return QStringLiteral("display board");
    default:
        return QString::number(static_cast<int>(eAddress));
    }
}

QString BerthOperation::trueFalse(bool bValue)
{
    return bValue ? QStringLiteral("true") : QStringLiteral("false");
}

QByteArray BerthOperation::shortName(const char* sSignature)
{
    return QByteArray(getShortFunctionName(sSignature));
}

// Expects a bare name as __func__ gives it; inside a lambda that would be "operator()", so the
// macros belong in the operation's own body.
QByteArray BerthOperation::connectionName(const char* sFunction)
{
    return QByteArrayLiteral("CBerthConnection::") + sFunction + QByteArrayLiteral("()");
}
