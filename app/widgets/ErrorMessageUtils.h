// ErrorMessageUtils: error and information boxes that never block their caller (logged at once, shown by the
// asker over the main window when the application's event loop runs next), and the message text of a controller
// connection's socket error. Its keys are translated in the context "ErrorMessageUtils".
// Thread-safe: every operation is static and may be called from any thread; the boxes open in the GUI thread.
#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class ErrorMessageUtils : public QObject {
    Q_OBJECT

public:
    ErrorMessageUtils() = default;
    ~ErrorMessageUtils() override = default;

    // A critical box titled "<application name> : " with the message, shown later.
    static void DisplayErrorMessageBox(const QString& sMsg);
    // An information box titled with the application name, shown later.
    static void DisplayInfoMessageBox(const QString& sMsg);
    // Makes DisplayErrorMessageBox the error box that the data layer's helpers request (DeferredErrorBox).
    static void registerDeferredErrorBox();
    // The translated text of a socket error; errorText (the socket's own) fills the text of the codes without
    // one of their own.
    static QString getSocketErrorMessage(QAbstractSocket::SocketError error, const QString& errorText);
};
