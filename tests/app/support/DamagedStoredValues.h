// The damages a stored record of the results database can suffer, for the tests of the views that read them: random
// bytes, a value cut short, an empty value, NULL, a header claiming more than any record, bytes that expand to no
// record, and a value of 64 MiB. storeDamage writes one into a column of one row of a real SQLite file.
// Any thread (each call opens a connection of its own).
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVector>

namespace apptest {

struct DamagedStoredValue {
    const char* name;
    // Bound as the column's value, unless sqlValue is set: an SQL expression written in its place.
    QByteArray value;
    const char* sqlValue = nullptr;
};

// The damages of a stored value, some made from a sound one (a qCompress blob).
inline QVector<DamagedStoredValue> damagedStoredValues(const QByteArray& sound)
{
    QByteArray random(4096, Qt::Uninitialized);
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) & 0xFF);
    QByteArray claimsTooMuch = sound;
    claimsTooMuch[0] = char(0x7F); // the header claims close to 2 GiB
    return {
        {"random bytes", random},
        {"cut short", sound.left(sound.size() / 2)},
        {"empty", QByteArray("")},
        {"NULL", QByteArray(), "NULL"},
        {"header claims more than any record", claimsTooMuch},
        {"expands to no record", qCompress(QByteArray("no record at all").repeated(40), 9)},
        {"64 MiB", QByteArray(), "randomblob(67108864)"},
    };
}

// Writes the damage into column of the rows of table that where (an SQL condition on constant values) picks; true
// when exactly one row changed.
inline bool storeDamage(const QString& file, const QString& table, const QString& column, const QString& where,
                        const DamagedStoredValue& damage)
{
    bool done = false;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            const QString value = damage.sqlValue ? QString::fromLatin1(damage.sqlValue) : QStringLiteral(":value");
            query.prepare(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4").arg(table, column, value, where));
            if (!damage.sqlValue)
                query.bindValue(QStringLiteral(":value"), damage.value);
            done = query.exec() && query.numRowsAffected() == 1;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

} // namespace apptest
