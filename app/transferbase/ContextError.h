// ContextError: one failure met during a transfer, kept in the transfer-error or the storage-error list of the
// run's TransferContext and shown per controller by the transfer information dialog. The code's meaning depends
// on the list that holds the record (see ContextErrorTexts.h for both tables).
// Not thread-safe: a value; the lists that hold copies lock themselves.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

class ContextError {
public:
    // Code 0, for queued signals that carry the lists.
    ContextError();
    ContextError(const int& code, const int& tighteningUnit, const QString& name, const QString& address);
    ContextError(const int& code, const int& tighteningUnit, const QString& name, const QString& address,
                 const QVariant& value);
    ContextError(const int& code, const QString& name, const QString& address, const QVariant& value);
    ContextError(const int& code, const QString& name, const QString& address);
    ContextError(const int& code, const QString& address);
    ContextError(const ContextError& other);
    ContextError& operator=(const ContextError& other);
    virtual ~ContextError();

    int getCode() const { return m_iCode; }
    // -1 when the error concerns the controller.
    int getTighteningUnit() const { return m_iTighteningUnit; }
    // A detail that depends on the code; invalid when none.
    QVariant getValue() const { return m_value; }
    QString getControllerName() const { return m_sControllerName; }
    QString getControllerAddress() const { return m_sControllerAddress; }

private:
    int m_iCode;
    int m_iTighteningUnit = -1;
    QVariant m_value;
    QString m_sControllerName;
    QString m_sControllerAddress;
};

Q_DECLARE_METATYPE(ContextError)
