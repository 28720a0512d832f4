// The TLS settings of the controller connections: their place and keys in the analyzer's own settings file,
// the switch of the plain fall-back (off unless set), and the pass phrase file that only its owner may read.
#include "ClientLoopback.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include <QFile>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslKey>

#include <vector>

using ClientTlsSettingsTest = ClientLoopback;

// The first load runs before anything is written, so it shows the values of an absent file; the
// second must give back what save stored. Reversing the two would leave the defaults untested.
TEST_F(ClientTlsSettingsTest, LiveInTheAnalyzersOwnSettingsFile)
{
    QTemporaryDir config;
    // Set before the path is asked for, so that loading and saving work in the temporary folder
    // and not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    EXPECT_EQ(ClientTlsSettings::filePath(), config.path() + QStringLiteral("/Kelvo/KelvoAnalyzer.ini"));
    const ClientTlsSettings absent = ClientTlsSettings::load();
    EXPECT_TRUE(absent.certificateFile.isEmpty());
    EXPECT_FALSE(absent.allowPlainFallback);

    ClientTlsSettings written = tlsSettings();
    // The opposite of the default checked above: a load that ignored this key would return false
    // and fail.
    written.allowPlainFallback = true;
    written.save(ClientTlsSettings::filePath());
    const ClientTlsSettings read = ClientTlsSettings::load();
    EXPECT_EQ(read.certificateFile, written.certificateFile);
    EXPECT_EQ(read.keyFile, written.keyFile);
    EXPECT_EQ(read.passPhraseFile, written.passPhraseFile);
    EXPECT_EQ(read.caCertificateFile, written.caCertificateFile);
    EXPECT_EQ(read.peerName, written.peerName);
    EXPECT_TRUE(read.allowPlainFallback);
    // The file names the pass phrase file; the pass phrase itself is nowhere in it.
    QFile pass(written.passPhraseFile);
    ASSERT_TRUE(pass.open(QIODevice::ReadOnly));
    // Trimmed because a line end left on the phrase could make the search in the settings file
    // miss it and pass for the wrong reason.
    const QByteArray phrase = pass.readAll().trimmed();
    QFile ini(ClientTlsSettings::filePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains(phrase));
    qunsetenv("XDG_CONFIG_HOME");
}

struct PassPhraseCase {
    const char* name;
    QFile::Permissions permissions;
    const char* content; // null: the suite's pass phrase
    bool usable;
};

TEST_F(ClientTlsSettingsTest, KeyOpensOnlyWithAPrivatePassPhraseFile)
{
    QFile original(tlsSettings().passPhraseFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Kept untrimmed, so that the rows with null content write an exact copy of the suite's file.
    const QByteArray phrase = original.readAll();
    const std::vector<PassPhraseCase> cases = {
        {"owner only", QFile::ReadOwner | QFile::WriteOwner, nullptr, true},
        {"owner read only", QFile::ReadOwner, nullptr, true},
        {"readable by the group", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup, nullptr, false},
        {"readable by everyone", QFile::ReadOwner | QFile::ReadOther, nullptr, false},
        {"wrong pass phrase", QFile::ReadOwner | QFile::WriteOwner, "not the phrase\n", false},
    };
    for (const PassPhraseCase& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/pass");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.content ? QByteArray(row.content) : phrase);
        file.close();
        // The rights are narrowed after writing and closing, since the row with owner read only
        // could not be opened for writing otherwise.
        ASSERT_TRUE(file.setPermissions(row.permissions));
        ClientTlsSettings settings = tlsSettings();
        settings.passPhraseFile = path;
        QSslConfiguration configuration;
        QString error;
        LogLevelScope everything(Loggable::DEBUG1);
        LogCapture log;
        EXPECT_EQ(settings.applyTo(configuration, error), row.usable) << error.toStdString();
        // The key must agree with the result: a refused pass phrase file leaves the configuration
        // without a private key.
        EXPECT_EQ(configuration.privateKey().isNull(), !row.usable);
        EXPECT_EQ(error.contains(phrase.trimmed()), false);
        if (!row.usable) {
            EXPECT_FALSE(error.isEmpty());
        }
        // Checked for the accepted rows too, where the phrase has really been used to open the
        // key.
        EXPECT_FALSE(log.contains(phrase.trimmed().toStdString()));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(ClientTlsSettingsTest, ConnectionLogsNeverHoldThePassPhrase)
{
    QFile pass(tlsSettings().passPhraseFile);
    ASSERT_TRUE(pass.open(QIODevice::ReadOnly));
    const std::string phrase = pass.readAll().trimmed().toStdString();
    SimulatedController controller;
    listenTls(controller);
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture log;
    // The capture already runs here, so the lines of connecting are searched as well as those of
    // disconnecting.
    startSession(controller);
    client->disconnectCommClient(false);
    // The lines were written, with the file names but without the pass phrase.
    EXPECT_TRUE(log.contains("Enum_END_SESSION"));
    // Means something only together with the check before it: an empty capture would also hold no
    // pass phrase.
    EXPECT_FALSE(log.contains(phrase));
}
