// ClientLoopback: a controller client and simulated controllers on loopback, with the certificates of the
// test suite made once in a temporary folder, and waits on conditions (no sleeps).
#pragma once

#include "AppTestSupport.h"
#include "EarlierTimers.h"

#include "client/CommClient.h"

#include "LoopbackTls.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class ClientLoopback : public ::testing::Test {
protected:
    static constexpr int kWaitMs = 20000;

    static void SetUpTestSuite()
    {
        apptest::application();
        loopbacktls::certificates();
    }

    void SetUp() override
    {
        ASSERT_TRUE(certificates() != nullptr);
        client = std::make_unique<CommClient>(nullptr);
        client->setTlsSettings(tlsSettings());
        client->setReconnectionDelays(20, 160);
    }

    void TearDown() override
    {
        client.reset();
        // Sockets deleted later go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static ClientTlsSettings tlsSettings() { return loopbacktls::tlsSettings(); }
    static void listenTls(SimulatedController& controller, bool foreign = false,
                          const QHostAddress& address = QHostAddress::LocalHost)
    {
        loopbacktls::listenTls(controller, foreign, address);
    }

    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kWaitMs); }

    // Whether a reconnection or fall-back the client armed by now has had its turn: a timer of its next
    // reconnection delay has fired.
    static bool reconnectionHadItsTurn(const CommClient& client)
    {
        return earlierTimersFired(client.nextReconnectionDelay(), kWaitMs);
    }

    // Connects with TLS to the controller's port and waits for the start of the session.
    void startSession(SimulatedController& controller)
    {
        QSignalSpy started(client.get(), &CommClient::startSessionAck);
        client->connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
    }

    static const ControllerCertificates* certificates() { return loopbacktls::certificates(); }

    std::unique_ptr<CommClient> client;
};
