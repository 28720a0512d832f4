// LoopbackTls: what the tests that talk to simulated controllers over loopback TLS share: the certificates,
// made once per test program in a temporary folder (or once per ctest run), the analyzer's TLS settings for them,
// and a simulated controller listening with the good server certificate or the foreign one.
// Test thread only.
#pragma once

#include "client/ClientTlsSettings.h"

#include "ClientTlsSettingsFor.h"
#include "ControllerCertificates.h"
#include "SimulatedController.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace loopbacktls {

// The program's certificates, made on the first call; null (and a test failure) when openssl fails. Under ctest,
// where each test is a process of its own, they are made once for the whole run (KELVO_TEST_CERTIFICATES names
// their folder): five RSA keys took one to three seconds of every process that talks TLS.
inline const ControllerCertificates* certificates()
{
    static std::unique_ptr<QTemporaryDir> folder;
    static std::unique_ptr<ControllerCertificates> made;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto candidate = std::make_unique<ControllerCertificates>();
        QString error;
        const QString shared = qEnvironmentVariable("KELVO_TEST_CERTIFICATES");
        bool ok = false;
        if (!shared.isEmpty()) {
            ok = candidate->use(shared, error);
        } else {
            folder = std::make_unique<QTemporaryDir>();
            ok = candidate->make(folder->path(), error);
        }
        if (ok)
            made = std::move(candidate);
        else
            ADD_FAILURE() << error.toStdString();
    }
    return made.get();
}

// The analyzer's TLS settings for the client certificate of the program's certificates.
inline ClientTlsSettings tlsSettings()
{
    return clientTlsSettingsFor(*certificates());
}

// A TLS controller with the good server certificate (or the foreign one).
inline void listenTls(SimulatedController& controller, bool foreign = false,
                      const QHostAddress& address = QHostAddress::LocalHost)
{
    const ControllerCertificates& c = *certificates();
    ASSERT_TRUE(controller.listenTls(foreign ? c.foreignServerCertificate : c.serverCertificate,
                                     foreign ? c.foreignServerKey : c.serverKey, c.caCertificate, address))
        << controller.errorString().toStdString();
}

} // namespace loopbacktls
