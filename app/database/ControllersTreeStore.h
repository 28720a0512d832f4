// ControllersTreeStore: the statements the controllers tree's windows run on the results database: the stored
// result a tool took part in and its markup, the last stored numbers of a controller's tightening units, the
// address of a controller and the comments of the places.
// GUI thread only: every function runs on the GUI thread's connection from Datas.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

class ControllersTreeStore {
public:
    // The outcome of a write: no database open, a statement that failed, no row matched, or written.
    enum class Write { NoDatabase, Failed, NoRow, Written };
    // Which last number is read per tightening unit.
    enum class LastNumber { TighteningResult, AssemblyProcessResult };

    // The GUID halves of one stored result the tool took part in. False when there is none, no database is open
    // or the statement failed (logged).
    static bool findToolResult(const QVariant& spindleId, const QVariant& unitId, const QVariant& controllerId,
                               const QVariant& spindleSerial, QVariant& guid1, QVariant& guid2);
    // The stored (compressed) markup of the tightening or loosening result with that GUID. False when there is
    // none, no database is open or the statement failed (logged).
    static bool findResultMarkup(const QVariant& guid1, const QVariant& guid2, QByteArray& markup);

    // The highest stored number of that kind for each of the controller's units, in the order of unitIds (0
    // without any). False (logged under operation) at the first unit whose statement failed or without a
    // database; numbers then holds the units read before.
    static bool readLastNumbers(const char* operation, LastNumber kind, const QVariant& controllerId,
                                const QList<QVariant>& unitIds, QList<unsigned int>& numbers);

    // Writes a controller's address, found by its MAC and serial. error receives the log text of a failed
    // statement.
    static Write saveControllerAddress(const QString& address, const QString& mac, const QString& serial,
                                       QString& error);
    // Writes the comment of a factory, an assembly line or a working area, found by its path.
    static Write saveFactoryComment(const QVariant& factory, const QString& comment, QString& error);
    static Write saveAssemblyLineComment(const QVariant& factory, const QVariant& line, const QString& comment,
                                         QString& error);
    static Write saveWorkingAreaComment(const QVariant& factory, const QVariant& line, const QVariant& area,
                                        const QString& comment, QString& error);
};
