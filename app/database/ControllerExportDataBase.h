// ControllerExportDataBase: what the two database files a controller exports have in common: the file is
// opened read-only on a connection of its own, checked for integrity, its table names are sorted by
// tightening unit, and the controller's identity is read from its Identity table. Only table names made of
// letters, digits and "_" are kept; a statement that names one quotes it with quoteSqlIdentifier.
// No text or blob larger than kValueLimit is ever read from the file: the connection refuses to make one (a
// generated column included), and a file whose item tables hold a larger Markup value, or compute values of
// their own (generated columns), is refused as unusable before anything of it is imported.
// Not thread-safe: made, checked and read on one thread.
#pragma once

#include "database/GenericDataBase.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ControllerExportDataBase : public GenericDataBase {
    Q_OBJECT

public:
    using TableMap = QMap<int, QStringList>;

    // The largest stored value of an export, in bytes. Its compressed forms hold at most 1 MiB of data (a larger
    // length header reads as plain text), which Qt's compressed form keeps in less than 1 MiB and 1 KiB; the
    // plain markup of the largest item, a curve of 2000 samples on ten channels, takes about 140 KiB. Twice the
    // larger of the two.
    static constexpr int kValueLimit = 2 * 1024 * 1024;

    QString getControllerName() const { return m_controllerName; }
    QString getControllerType() const { return m_controllerType; }
    QString getMacAddress() const { return m_macAddress; }
    QString getSerialNumber() const { return m_serialNumber; }
    QString getControllerVersion() const { return m_controllerVersion; }
    int getErrorCode() const { return m_errorCode; }

    // Opens the file and checks it; the error code says why it is not valid (1 missing, 2 unusable, 3 damaged).
    // A value larger than kValueLimit in the Markup column of an item table makes the file unusable.
    bool isValid();
    // Marks a file that was never extracted because it is larger than an export can be as unusable.
    void refuseAsTooLarge() { m_errorCode = 2; }
    // Reads the first row of the Identity table; true when it names the controller well enough.
    bool loadControllerInfos();

    // The unit number of a text read as a decimal integer, 0 when it is none.
    static int unitNumber(const QString& text);

protected:
    explicit ControllerExportDataBase(const QString& fileName);
    ~ControllerExportDataBase() override;

    // Sorts one table name (in table-list order); true when it is the Identity table.
    virtual bool sortTable(const QString& name) = 0;
    // Whether the identity read is accepted.
    virtual bool identityAccepted() const = 0;
    // Whether failures of the table list and Identity queries are logged at critical level.
    virtual bool logsQueryFailures() const = 0;
    // The sorted tables whose Markup column the import reads.
    virtual QStringList itemTables() const = 0;

    QString m_controllerName;
    QString m_controllerType;
    QString m_macAddress;
    QString m_serialNumber;
    QString m_controllerVersion;
    int m_errorCode = 0;

private:
    // Makes the connection refuse any text or blob larger than kValueLimit; false when it cannot.
    bool limitValueLength();
    // Whether the item tables hold only stored columns and every Markup value fits kValueLimit; logs the first
    // table that does not.
    bool valuesFit();
};
