// The analyzer's TLS settings for the client certificate of a set of made certificates: what the tests and the
// benchmarks that talk TLS to a simulated controller give the client.
#pragma once

#include "client/ClientTlsSettings.h"

#include "ControllerCertificates.h"

inline ClientTlsSettings clientTlsSettingsFor(const ControllerCertificates& c)
{
    ClientTlsSettings settings;
    settings.certificateFile = c.clientCertificate;
    settings.keyFile = c.clientKey;
    settings.passPhraseFile = c.clientKeyPassPhraseFile;
    settings.caCertificateFile = c.caCertificate;
    settings.peerName = QString::fromLatin1(ControllerCertificates::kPeerName);
    return settings;
}
