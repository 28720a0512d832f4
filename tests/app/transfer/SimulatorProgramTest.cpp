// The simulator program as a user runs it, a child with a temporary folder of its own as TMPDIR: it prints the
// analyzer's TLS group first, then its port and what it serves; a transfer with that group pasted into the TLS
// settings stores what it reported, for a recent controller and for one of an old software version (the single
// unit 0), and logs no critical line; asked to terminate, it ends with 0 and leaves nothing in its TMPDIR.
#include "EthernetManagerRun.h"

#include "SevereLogRecorder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

namespace {

using namespace ethernettest;

// What the program said of itself on the standard output.
struct SimulatorReport {
    QStringList lines;
    quint16 port = 0;
    QString serial;
    QString mac;
    QString software;
    struct Unit {
        int results = 0;
        int curves = 0;
        int curvesPerToolSum = 0;
        int tools = 0;
    };
    QMap<int, Unit> units;
};

class SimulatorProgram : public EthernetManagerRun {
protected:
    void SetUp() override
    {
        EthernetManagerRun::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(tmp()));
        manager = std::make_unique<TransferManagerEthernet>();
        manager->initConnections();
        manager->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        prepare(*manager);
    }
    void TearDown() override
    {
        if (m_simulator) {
            m_simulator->kill();
            m_simulator->waitForFinished(30000);
        }
        manager.reset();
        EthernetManagerRun::TearDown();
    }

    QString tmp() const { return m_dir.path() + QStringLiteral("/tmp"); }
    QStringList leftInTmp() const
    {
        return QDir(tmp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Starts the program and reads its report up to the last unit line; false when it does not come.
    bool start(uint32_t seed, const QStringList& arguments, int units, SimulatorReport& report)
    {
        m_simulator = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp());
        m_simulator->setProcessEnvironment(env);
        m_simulator->start(QStringLiteral(KELVO_SIMULATOR_PROGRAM),
                           QStringList{QStringLiteral("--results"), QStringLiteral("5"), QStringLiteral("--seed"),
                                       QString::number(seed)}
                               + arguments);
        if (!m_simulator->waitForStarted(30000))
            return false;
        QByteArray output;
        QDeadlineTimer deadline(60000);
        while (output.count("\n  unit ") < units && !deadline.hasExpired()
               && m_simulator->state() == QProcess::Running) {
            m_simulator->waitForReadyRead(200);
            output += m_simulator->readAllStandardOutput();
        }
        report.lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QRegularExpression listening(
            QStringLiteral("^Simulated controller on 127\\.0\\.0\\.1:(\\d+) \\(TLS\\)$"));
        const QRegularExpression controller(
            QStringLiteral("^Controller .*, serial (\\S+), MAC (\\S+), software (\\S+) "));
        const QRegularExpression unit(QStringLiteral(
            "^  unit (\\d+): (\\d+) tools, results (\\d+) to (\\d+), \\d+ PSets, (\\d+) curves \\(([^)]*)\\), "));
        for (const QString& line : report.lines) {
            QRegularExpressionMatch m = listening.match(line);
            if (m.hasMatch())
                report.port = static_cast<quint16>(m.captured(1).toUInt());
            m = controller.match(line);
            if (m.hasMatch()) {
                report.serial = m.captured(1);
                report.mac = m.captured(2);
                report.software = m.captured(3);
            }
            m = unit.match(line);
            if (m.hasMatch()) {
                SimulatorReport::Unit& u = report.units[m.captured(1).toInt()];
                u.tools = m.captured(2).toInt();
                u.results = m.captured(4).toInt() - m.captured(3).toInt() + 1;
                u.curves = m.captured(5).toInt();
                for (const QString& perTool : m.captured(6).split(QStringLiteral(", ")))
                    u.curvesPerToolSum += perTool.section(QLatin1Char(' '), 0, 0).toInt();
            }
        }
        return report.units.size() == units && report.port != 0;
    }

    // The TLS group as printed, pasted into a settings file of its own.
    ClientTlsSettings pastedTlsGroup(const SimulatorReport& report)
    {
        const QString ini = m_dir.path() + QStringLiteral("/pasted.ini");
        QFile file(ini);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& line : report.lines) {
            if (line.startsWith(QStringLiteral("Simulated controller on")))
                break;
            file.write(line.toUtf8() + '\n');
        }
        file.close();
        return ClientTlsSettings::load(ini);
    }

    // One transfer of the program's controller to its end; false when it hangs.
    bool transfer(const SimulatorReport& report, const ClientTlsSettings& tls)
    {
        manager->ethernetTransfer()->getCommClient()->setTlsSettings(tls);
        ControllerInfo info;
        info.m_address = QStringLiteral("127.0.0.1:%1").arg(report.port);
        info.m_serialNumber = info.m_previousSerialNumber = report.serial;
        info.setMacAddress(report.mac);
        info.m_previousMacAddress = info.m_macAddress;
        manager->clearControllerList();
        EXPECT_TRUE(manager->addController(info));
        LoadInfoDialog::getInstance()->clearInfo();
        QSignalSpy finished(manager.get(), &AnalyzerTransferManager::sg_retrieveFinished);
        manager->start();
        const bool ended = finished.wait(60000);
        QCoreApplication::processEvents();
        return ended && !manager->isRunning();
    }

    // Asks the program to terminate; true when it ended by itself with 0.
    bool terminate()
    {
        m_simulator->terminate();
        if (!m_simulator->waitForFinished(30000))
            return false;
        EXPECT_TRUE(m_simulator->readAllStandardOutput().isEmpty());
        return m_simulator->exitStatus() == QProcess::NormalExit && m_simulator->exitCode() == 0;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_simulator;
    std::unique_ptr<TransferManagerEthernet> manager;
};

TEST_F(SimulatorProgram, TransfersFromARecentAndAnOldControllerStoreWhatItReports)
{
    const struct {
        const char* what;
        QStringList arguments;
        QList<int> units;
        bool certificatesInTmp; // no --folder: the certificates live in a folder of TMPDIR while it runs
    } cases[] = {
        {"recent", {}, {0, 1}, true},
        {"old software version, certificates folder named",
         {QStringLiteral("--software"), QStringLiteral("1.3.7"), QStringLiteral("--folder"),
          m_dir.path() + QStringLiteral("/certificates")},
         {0},
         false},
    };
    // Each case is another controller (another seed).
    uint32_t seed = 31;
    for (const auto& c : cases) {
        SimulatorReport report;
        ASSERT_TRUE(start(seed++, c.arguments, c.units.size(), report))
            << c.what << ": " << report.lines.join('\n').toStdString()
            << m_simulator->readAllStandardError().toStdString();
        // The group comes first: the log lines went to the standard error output.
        ASSERT_FALSE(report.lines.isEmpty());
        EXPECT_EQ(report.lines.first(), QStringLiteral("[ControllerTls]")) << c.what;
        EXPECT_EQ(report.units.keys(), c.units) << c.what;
        int results = 0;
        int curves = 0;
        for (const SimulatorReport::Unit& unit : report.units) {
            // Every tool records a curve for every result, and the report counts them all.
            EXPECT_EQ(unit.curves, unit.results * unit.tools) << c.what;
            EXPECT_EQ(unit.curvesPerToolSum, unit.curves) << c.what;
            results += unit.results;
            curves += unit.curves;
        }
        const QStringList tmpWhileRunning = leftInTmp();
        EXPECT_EQ(tmpWhileRunning.size(), c.certificatesInTmp ? 1 : 0) << c.what;
        if (c.certificatesInTmp) {
            EXPECT_TRUE(tmpWhileRunning.value(0).startsWith(QStringLiteral("kelvo_simulator-"))) << c.what;
        }

        const int resultsBefore = count(QStringLiteral("Result_table"));
        const int curvesBefore = count(QStringLiteral("CurvesResults_table"));
        {
            SevereLogRecorder severe;
            ASSERT_TRUE(transfer(report, pastedTlsGroup(report))) << c.what;
            const QStringList severeLines = severe.linesBesidesFailedDateReadings();
            EXPECT_TRUE(severeLines.isEmpty()) << c.what << ": " << severeLines.join('\n').toStdString();
        }
        EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty()) << c.what;
        EXPECT_EQ(count(QStringLiteral("Result_table")) - resultsBefore, results) << c.what;
        EXPECT_EQ(count(QStringLiteral("CurvesResults_table")) - curvesBefore, curves) << c.what;
        QVariantList units;
        for (int unit : c.units)
            units << unit;
        EXPECT_EQ(column(QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier = "
                                        "(SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial = '%1' "
                                        "AND ctrl_softVers = '%2') ORDER BY tUnint_ID")
                             .arg(report.serial, report.software)),
                  units)
            << c.what;

        EXPECT_TRUE(terminate()) << c.what << ": " << m_simulator->readAllStandardError().toStdString();
        EXPECT_EQ(leftInTmp(), QStringList()) << c.what;
        m_simulator.reset();
    }
}

// The certificates that ctest makes for a run (--certificates-only): two runs at once in one folder each end with a
// whole set there, which a run after keeps as it is; a set that is not whole or not valid is made anew, whole.
TEST(SimulatorCertificates, AreMadeWholeOnceAndKeptByTheRunsBesideAndAfter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("loopback-certificates"));
    const auto started = [&folder] {
        auto program = std::make_unique<QProcess>();
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(QStringLiteral(KELVO_SIMULATOR_PROGRAM),
                       {QStringLiteral("--certificates-only"), QStringLiteral("--folder"), folder});
        return program;
    };
    const auto ended = [](QProcess& program) {
        const bool done = program.waitForFinished(120000) && program.exitStatus() == QProcess::NormalExit
                          && program.exitCode() == 0;
        EXPECT_TRUE(done) << program.readAll().toStdString();
        return done;
    };
    // The set as the analyzer and the controllers take it: each certificate signed by its CA.
    const auto whole = [&folder] {
        QProcess openssl;
        openssl.setWorkingDirectory(folder);
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("verify"), QStringLiteral("-CAfile"), QStringLiteral("ca.crt"),
                       QStringLiteral("server.crt"), QStringLiteral("client.crt")});
        return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
    };
    const auto bytes = [&folder](const char* name) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        const auto first = started();
        const auto beside = started();
        ASSERT_TRUE(ended(*first));
        ASSERT_TRUE(ended(*beside));
    }
    EXPECT_TRUE(whole());
    const QByteArray ca = bytes("ca.crt");
    const QByteArray server = bytes("server.crt");
    ASSERT_FALSE(ca.isEmpty());
    ASSERT_TRUE(ended(*started()));
    EXPECT_TRUE(bytes("ca.crt") == ca);
    EXPECT_TRUE(bytes("server.crt") == server);

    const struct {
        const char* name;
        std::function<bool()> damage;
    } damages[] = {
        {"a file missing", [&] { return QFile::remove(folder + QStringLiteral("/client.key")); }},
        {"a certificate of the other CA",
         [&] {
             return QFile::remove(folder + QStringLiteral("/server.crt"))
                    && QFile::copy(folder + QStringLiteral("/foreign-server.crt"),
                                   folder + QStringLiteral("/server.crt"));
         }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(d.damage());
        ASSERT_TRUE(ended(*started()));
        EXPECT_TRUE(whole());
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/client.key")));
        EXPECT_TRUE(bytes("ca.crt") != ca);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("loopback-certificates")});
    }
}

} // namespace
