/*
 * Turns messages into a log entry followed by a box requested through UserAsker, and socket errors
 * into translated sentences. The text lookup is separate from the display: getSocketErrorMessage()
 * only returns its text, and the caller decides what to do with it.
 */
#include "widgets/ErrorMessageUtils.h"

#include "utils/AppLog.h"
#include "utils/DeferredErrorBox.h"
#include "widgets/UserAsker.h"

#include <QCoreApplication>

namespace {

const char* const kErrorMessageUtilsUnit = "ErrorMessageUtils";

// Qt returns the key itself when no translation is loaded, so the result is not empty for the keys
// used here.
QString errorMessageText(const char* key)
{
    return QCoreApplication::translate("ErrorMessageUtils", key);
}

} // namespace

void ErrorMessageUtils::DisplayErrorMessageBox(const QString& sMsg)
{
    APP_CRITICAL(kErrorMessageUtilsUnit, QStringLiteral(" sMsg = ") + sMsg);
    UserAsker::criticalLater(nullptr, QCoreApplication::applicationName() + QStringLiteral(" : "), sMsg);
}

void ErrorMessageUtils::DisplayInfoMessageBox(const QString& sMsg)
{
    APP_DEBUG(kErrorMessageUtilsUnit, QStringLiteral(" sMsg = ") + sMsg);
    UserAsker::informationLater(nullptr, QCoreApplication::applicationName(), sMsg);
}

void ErrorMessageUtils::registerDeferredErrorBox()
{
    DeferredErrorBox::setHandler(&ErrorMessageUtils::DisplayErrorMessageBox);
}

QString ErrorMessageUtils::getSocketErrorMessage(QAbstractSocket::SocketError error, const QString& errorText)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return errorMessageText("DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER") + QLatin1Char(' ')
               + errorMessageText("DCT_MOT_MAKE_SURE_THE_KELVO3_SERVER_IS_RUNNING");
    case QAbstractSocket::HostNotFoundError:
        return errorMessageText("DCT_MOT_THE_HOST_WAS_NOT_FOUND") + QLatin1Char(' ')
               + errorMessageText("DCT_MOT_PLEASE_CHECK_THE_HOST_NAME_AND_PORT_SETTINGS");
    // These three TLS codes share one text; other TLS codes fall to the default.
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return errorMessageText("DCT_MOT_TLS_ERROR_CHECK_VERSION");
    default:
        // The translation must contain %1, or errorText has no place to go and is lost.
        return errorMessageText("DCT_MOT_THE_FOLLOWING_ERROR_OCCURED_COLON_PERCENT_1").arg(errorText);
    }
}

#include "moc_ErrorMessageUtils.cpp"
