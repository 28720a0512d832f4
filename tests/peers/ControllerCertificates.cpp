/*
 * Runs the openssl command line to build and check sets of certificate files. All openssl calls go
 * through run, which works inside the set's folder, so the commands use bare file names while name
 * fills the fields with full paths. make writes a set from nothing, use checks only that the files
 * exist, and valid adds openssl's own checks to use. makeShared combines them: it keeps a valid
 * set, or makes one in a temporary sibling folder and renames it into place, in up to three rounds
 * against other processes doing the same.
 */
#include "ControllerCertificates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

const char* const ControllerCertificates::kPeerName = "kelvo-controller";

bool ControllerCertificates::run(const QString& folder, const QStringList& arguments, QString& error)
{
    // openssl writes its diagnostics to standard error; with the channels merged, readAll below
    // puts them into error.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // An openssl that cannot be started also ends here, because waitForFinished then returns
    // false.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("openssl %1: %2")
                    .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool ControllerCertificates::make(const QString& folder, QString& error)
{
    const QString subjectServer = QStringLiteral("/CN=%1").arg(QLatin1String(kPeerName));
    // The pass phrase is made here, for this folder only, and stays in a file closed to others.
    QFile passFile(folder + QStringLiteral("/client.pass"));
    if (!passFile.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write the pass phrase file");
        return false;
    }
    // The permissions are narrowed while the file is still empty, before the pass phrase goes in.
    passFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // 64 random bits in base 36 give at most 13 characters. openssl takes the first line of the
    // file as the pass phrase.
    passFile.write(QByteArray::number(QRandomGenerator::system()->generate64(), 36) + "\n");
    passFile.close();

    // The order matters: a CA comes before the requests it signs, and the plain client key before
    // its encrypted copy. The foreign server has the same subject as the good one, so its issuer
    // is what sets it apart.
    const QList<QStringList> commands = {
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt", "-days", "30", "-subj",
         "/CN=Kelvo test CA"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", subjectServer},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial", "-out",
         "server.crt", "-days", "30"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "client-plain.key", "-out", "client.csr", "-subj",
         "/CN=kelvo-analyzer"},
        {"x509", "-req", "-in", "client.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial", "-out",
         "client.crt", "-days", "30"},
        {"rsa", "-in", "client-plain.key", "-aes256", "-passout", "file:client.pass", "-out", "client.key"},
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "foreign-ca.key", "-out", "foreign-ca.crt",
         "-days", "30", "-subj", "/CN=Foreign CA"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "foreign-server.key", "-out", "foreign-server.csr", "-subj",
         subjectServer},
        {"x509", "-req", "-in", "foreign-server.csr", "-CA", "foreign-ca.crt", "-CAkey", "foreign-ca.key",
         "-CAcreateserial", "-out", "foreign-server.crt", "-days", "30"},
    };
    for (const QStringList& command : commands) {
        if (!run(folder, command, error))
            return false;
    }
    QFile::remove(folder + QStringLiteral("/client-plain.key"));
    name(folder);
    return true;
}

bool ControllerCertificates::makeShared(const QString& folder, QString& error)
{
    // valid goes through use, so the fields already name folder when this returns true.
    if (valid(folder))
        return true;
    // The set is made beside its target because rename cannot cross file systems.
    const QString whole = QFileInfo(folder).absoluteFilePath();
    QDir().mkpath(QFileInfo(whole).absolutePath());
    QTemporaryDir made(whole + QStringLiteral("-made-XXXXXX"));
    if (!made.isValid()) {
        error = QStringLiteral("cannot make a folder beside %1: %2").arg(whole, made.errorString());
        return false;
    }
    // make leaves the fields pointing into the temporary folder, which is why name runs again
    // after the rename.
    if (!make(made.path(), error))
        return false;
    // A few rounds against runs beside this one: each of them puts a valid set in place or leaves one there.
    for (int round = 0; round < 3; ++round) {
        // POSIX rename: it takes the place of no folder or an empty one, never of a set.
        if (std::rename(QFile::encodeName(made.path()).constData(), QFile::encodeName(whole).constData()) == 0) {
            // The folder has moved, so nothing is left at the temporary path to remove.
            made.setAutoRemove(false);
            name(whole);
            return true;
        }
        if (valid(whole))
            return true;
        // A set that is not whole or no longer valid goes aside whole, then away.
        QTemporaryDir aside(whole + QStringLiteral("-old-XXXXXX"));
        // The new folder is empty, so rename can replace it with the old set; aside's destructor
        // then deletes that set, and the next round finds the place free.
        if (aside.isValid())
            std::rename(QFile::encodeName(whole).constData(), QFile::encodeName(aside.path()).constData());
    }
    error = QStringLiteral("cannot put the certificates in %1").arg(whole);
    return false;
}

bool ControllerCertificates::valid(const QString& folder)
{
    // The reason is dropped: a set that fails here is replaced, not reported.
    QString error;
    if (!use(folder, error))
        return false;
    // openssl takes -attime in seconds since the epoch. Certificates made for 30 days therefore
    // pass for about 29.
    const QString day = QString::number(QDateTime::currentSecsSinceEpoch() + 24 * 3600);
    return run(folder, {"verify", "-attime", day, "-CAfile", "ca.crt", "server.crt", "client.crt"}, error)
           && run(folder, {"verify", "-attime", day, "-CAfile", "foreign-ca.crt", "foreign-server.crt"}, error)
           && run(folder, {"rsa", "-in", "client.key", "-passin", "file:client.pass", "-noout"}, error);
}

bool ControllerCertificates::use(const QString& folder, QString& error)
{
    // The fields are set before the check, so they name folder even when false is returned.
    name(folder);
    for (const QString* file :
         {&caCertificate, &serverCertificate, &serverKey, &clientCertificate, &clientKey, &clientKeyPassPhraseFile,
          &foreignCaCertificate, &foreignServerCertificate, &foreignServerKey}) {
        if (!QFile::exists(*file)) {
            error = QStringLiteral("no certificate file %1").arg(*file);
            return false;
        }
    }
    return true;
}

void ControllerCertificates::name(const QString& folder)
{
    caCertificate = folder + QStringLiteral("/ca.crt");
    serverCertificate = folder + QStringLiteral("/server.crt");
    serverKey = folder + QStringLiteral("/server.key");
    clientCertificate = folder + QStringLiteral("/client.crt");
    clientKey = folder + QStringLiteral("/client.key");
    clientKeyPassPhraseFile = folder + QStringLiteral("/client.pass");
    foreignCaCertificate = folder + QStringLiteral("/foreign-ca.crt");
    foreignServerCertificate = folder + QStringLiteral("/foreign-server.crt");
    foreignServerKey = folder + QStringLiteral("/foreign-server.key");
}
