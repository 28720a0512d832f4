// ClientLoopback: a controller client and simulated controllers on loopback, with the certificates of the
// test suite made once in a temporary folder, and waits on conditions (no sleeps).
#pragma once

#include "AppTestSupport.h"

#include "client/CommClient.h"

#include "ControllerCertificates.h"
#include "SimulatedController.h"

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
        if (certificates())
            return;
        folder().reset(new QTemporaryDir());
        auto made = std::make_unique<ControllerCertificates>();
        QString error;
        if (made->make(folder()->path(), error))
            certificates() = std::move(made);
        else
            ADD_FAILURE() << error.toStdString();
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

    static ClientTlsSettings tlsSettings()
    {
        ClientTlsSettings settings;
        settings.certificateFile = certificates()->clientCertificate;
        settings.keyFile = certificates()->clientKey;
        settings.passPhraseFile = certificates()->clientKeyPassPhraseFile;
        settings.caCertificateFile = certificates()->caCertificate;
        settings.peerName = QString::fromLatin1(ControllerCertificates::kPeerName);
        return settings;
    }

    // A TLS controller with the good server certificate (or the foreign one).
    static void listenTls(SimulatedController& controller, bool foreign = false,
                          const QHostAddress& address = QHostAddress::LocalHost)
    {
        const ControllerCertificates& c = *certificates();
        ASSERT_TRUE(controller.listenTls(foreign ? c.foreignServerCertificate : c.serverCertificate,
                                         foreign ? c.foreignServerKey : c.serverKey, c.caCertificate, address))
            << controller.errorString().toStdString();
    }

    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kWaitMs); }

    // Connects with TLS to the controller's port and waits for the start of the session.
    void startSession(SimulatedController& controller)
    {
        QSignalSpy started(client.get(), &CommClient::startSessionAck);
        client->connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
    }

    static std::unique_ptr<ControllerCertificates>& certificates()
    {
        static std::unique_ptr<ControllerCertificates> value;
        return value;
    }
    static std::unique_ptr<QTemporaryDir>& folder()
    {
        static std::unique_ptr<QTemporaryDir> value;
        return value;
    }

    std::unique_ptr<CommClient> client;
};
