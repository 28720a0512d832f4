// Helpers of the shell tests: the process's widgets application (made before any test runs, so the dialogs
// can be built offscreen) and small file helpers.
#pragma once

#include "AppTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace shelltest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// The statements that give the controllers of a made results database the places they name: one factory, its
// assembly lines and their working areas (the controllers tree shows the controllers under them).
inline QStringList placesOfMadeControllers()
{
    return {QStringLiteral("INSERT OR IGNORE INTO Factory_table VALUES ('Factory', '')"),
            QStringLiteral("INSERT OR IGNORE INTO AssemblyLine_table SELECT DISTINCT 'Factory', ctrl_assemblyLine, '' "
                           "FROM Controllers_table"),
            QStringLiteral("INSERT OR IGNORE INTO WorkingArea_table SELECT DISTINCT 'Factory', ctrl_assemblyLine, "
                           "ctrl_workingArea, '' FROM Controllers_table")};
}

inline QStringList filesIn(const QString& folder, const QString& pattern = QStringLiteral("*"))
{
    QStringList names = QDir(folder).entryList(QStringList{pattern}, QDir::Files);
    names.sort();
    return names;
}

} // namespace shelltest

#include <QTranslator>

namespace shelltest {

// The analyzer's English translation installed while the object lives.
class EnglishTranslation {
public:
    EnglishTranslation()
    {
        const QString file = AppFolders::resourceFolder() + QStringLiteral("/translations/en-US.qm");
        EXPECT_TRUE(m_translator.load(file)) << file.toStdString();
        QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishTranslation(const EnglishTranslation&) = delete;
    EnglishTranslation& operator=(const EnglishTranslation&) = delete;

private:
    QTranslator m_translator;
};

} // namespace shelltest
