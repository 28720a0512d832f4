// A journal that is not the file's own, beside a database file: the hot journal of another file whose writer (the
// sqlite3 shell, as another program) died inside its transaction once its pages spilled, as a copy of the file put
// back beside a crash's journal leaves it. Test thread only.
#pragma once

#include "OtherProgramTransaction.h"

#include "database/Datas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace apptest {

// Writes such a journal beside file, made in the folder work (which it makes); the journal's bytes.
inline QByteArray foreignJournalBeside(const QString& file, const QString& work)
{
    const QString other = work + QStringLiteral("/other.db");
    QByteArray journal;
    if (!QDir().mkpath(work) || !QFile::copy(Datas::templateDataBasePath(), other)) {
        ADD_FAILURE() << "no copy of the template in " << work.toStdString();
        return journal;
    }
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    {
        OtherProgramTransaction writer(
            other, {QStringLiteral("PRAGMA cache_size = 2"), QStringLiteral("DELETE FROM InfoBase_table"),
                    QStringLiteral("CREATE TABLE filler (x)"),
                    QStringLiteral("INSERT INTO filler SELECT randomblob(3000) FROM (WITH RECURSIVE n(i) AS (SELECT 1 "
                                   "UNION ALL SELECT i + 1 FROM n WHERE i < 100) SELECT i FROM n)")});
        EXPECT_TRUE(writer.inside()) << writer.said();
        writer.kill();
    }
    QFile left(other + QStringLiteral("-journal"));
    if (left.open(QIODevice::ReadOnly))
        journal = left.readAll();
    EXPECT_FALSE(journal.isEmpty());
    QFile beside(file + QStringLiteral("-journal"));
    EXPECT_TRUE(beside.open(QIODevice::WriteOnly) && beside.write(journal) == journal.size());
    return journal;
}

} // namespace apptest
