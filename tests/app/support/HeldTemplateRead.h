// A read of one of the program's templates by a connection of this process, held while the program makes a file
// from it: the templates are copied into a resource folder of the test's own (its virginDB/ folder), which the
// program uses until the hold ends, and a read transaction on the named template holds the file's shared lock.
// Whether another program can still write the template then tells whether that lock is held: a descriptor of the
// program's own opened and closed on the template would have released it. Test thread only.
#pragma once

#include "AppTestSupport.h"
#include "OtherProgramWrite.h"

#include "paths/AppFolders.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace apptest {

class HeldTemplateRead {
public:
    // Copies the templates into folder/resources/virginDB and holds a read of the one named name ("datas.db").
    HeldTemplateRead(const QString& folder, const QString& name)
        : m_sResources(AppFolders::resourceFolder()),
          m_sTemplate(folder + QStringLiteral("/resources/virginDB/") + name)
    {
        const QString own = folder + QStringLiteral("/resources/virginDB");
        EXPECT_TRUE(QDir().mkpath(own));
        for (const QString& file : QDir(AppFolders::templateFolder()).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(AppFolders::templatePath(file), own + QLatin1Char('/') + file))
                << file.toStdString();
        AppFolders::setResourceFolder(folder + QStringLiteral("/resources"));
        {
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
            reader.setDatabaseName(m_sTemplate);
            m_bHeld = reader.open();
            QSqlQuery query(reader);
            m_bHeld = m_bHeld && query.exec(QStringLiteral("BEGIN"))
                      && query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
        }
        EXPECT_TRUE(m_bHeld) << m_sTemplate.toStdString();
        EXPECT_FALSE(othersWrite()) << "the read holds the template";
    }
    ~HeldTemplateRead()
    {
        {
            QSqlDatabase reader = QSqlDatabase::database(kConnection, false);
            QSqlQuery(reader).exec(QStringLiteral("ROLLBACK"));
            reader.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
        AppFolders::setResourceFolder(m_sResources);
    }
    HeldTemplateRead(const HeldTemplateRead&) = delete;
    HeldTemplateRead& operator=(const HeldTemplateRead&) = delete;

    // Whether another program commits into the template (it cannot while the read holds the file's shared lock).
    bool othersWrite() const
    {
        return otherProgramWrites(m_sTemplate, QStringLiteral("CREATE TABLE other_program (x)"));
    }

private:
    static constexpr const char* kConnection = "held-template-read";
    QString m_sResources;
    QString m_sTemplate;
    bool m_bHeld = false;
};

} // namespace apptest
