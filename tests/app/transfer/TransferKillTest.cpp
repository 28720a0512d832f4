// A transfer killed hard (kill -9) at several points of its run, in a child program: the results database stays
// sound, and the run that follows stores every result and every curve exactly once.
#include "EthernetLoopback.h"

#include "SimulatedControllerData.h"

#include <QProcess>
#include <QTest>

#include <random>

namespace {

using namespace ethernettest;

class TransferKill : public EthernetLoopback {
protected:
    QStringList arguments(const SimulatedController& controller) const
    {
        const SimulatedControllerData& data = const_cast<SimulatedController&>(controller).data();
        const ClientTlsSettings tls = tlsSettings();
        return {addressOf(controller),
                QString::fromUtf8(data.description().getSMacAddress().c_str()),
                QString::fromUtf8(data.description().getSSerialNumber().c_str()),
                tls.certificateFile,
                tls.keyFile,
                tls.passPhraseFile,
                tls.caCertificateFile,
                tls.peerName};
    }
    QVariant scalar(const QString& statement) { return column(statement).value(0); }
};

TEST_F(TransferKill, KilledRunsLeaveASoundDatabaseAndTheNextRunStoresEachItemOnce)
{
    SimulatedControllerData::Sizes sizes;
    sizes.units = 2;
    sizes.toolsPerUnit = 2;
    sizes.resultsPerUnit = 30;
    sizes.assemblyProcessResultsPerUnit = 0;
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(21u, sizes));
    listenTls(controller);
    int curves = 0;
    for (uint32_t unit : controller.data().unitIds())
        for (uint32_t tool : controller.data().toolIds(unit))
            curves += static_cast<int>(controller.data().curveGuids(unit, tool).size());
    const int results = 60;

    // The frame after which the child dies: a result range, a PSet, a curve list or a curve, its n-th one.
    const int frames[] = {240, 243, 213, 217, 219};
    int killFrame = 0;
    int killAfter = 0;
    int seen = 0;
    QProcess child;
    QObject::connect(&controller, &SimulatedController::frameReceived, &child, [&](int frame) {
        if (frame == killFrame && ++seen == killAfter && child.state() != QProcess::NotRunning)
            child.kill();
    });
    for (unsigned seed : {3u, 5u, 8u, 13u}) {
        std::mt19937 numbers(seed);
        killFrame = frames[numbers() % 5];
        killAfter = 1 + static_cast<int>(numbers() % 4);
        seen = 0;
        child.start(QStringLiteral(KELVO_TRANSFER_CHILD), arguments(controller));
        ASSERT_TRUE(child.waitForStarted(20000)) << seed;
        ASSERT_TRUE(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 60000)) << seed;
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "seed " << seed << ": not killed";
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"))
            << "seed " << seed << " killed after " << killFrame << " #" << killAfter;
    }

    killFrame = 0;
    child.start(QStringLiteral(KELVO_TRANSFER_CHILD), arguments(controller));
    ASSERT_TRUE(child.waitForStarted(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Result_table")).toInt(), results);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, "
                                    "res_resNum FROM Result_table)"))
                  .toInt(),
              results);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")).toInt(), curves);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).toInt(), 1);
}

} // namespace
