// The simulated controller as a program: makes its certificates, listens on localhost and prints its port and
// the files to give the analyzer's TLS settings; runs until interrupted.
#include "serialization/factory/SerializerFactory.h"

#include "ControllerCertificates.h"
#include "SimulatedController.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The serialisers of the payloads that travel in their binary form.
    SerializerFactory serializers;
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--help"))) {
        std::printf("Usage: kelvo_simulator [--plain] [--port <n>] [--version <n>] [--folder <certificates folder>]\n");
        return 0;
    }
    const auto valueOf = [&](const char* name, const QString& fallback) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    const bool plain = arguments.contains(QStringLiteral("--plain"));
    const quint16 port = static_cast<quint16>(valueOf("--port", QStringLiteral("0")).toUInt());
    QTemporaryDir temporary;
    const QString folder = QDir(valueOf("--folder", temporary.path())).absolutePath();
    QDir().mkpath(folder);

    SimulatedController controller;
    controller.setProtocolVersion(valueOf("--version", QStringLiteral("10")).toInt());
    bool listening = false;
    if (plain) {
        listening = controller.listenPlain(QHostAddress::LocalHost, port);
    } else {
        ControllerCertificates certificates;
        QString error;
        if (!certificates.make(folder, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        listening = controller.listenTls(certificates.serverCertificate, certificates.serverKey,
                                         certificates.caCertificate, QHostAddress::LocalHost, port);
        std::printf("[ControllerTls]\nCertificateFile=%s\nKeyFile=%s\nKeyPassPhraseFile=%s\nCaCertificateFile=%s\n"
                    "PeerName=%s\n",
                    qPrintable(certificates.clientCertificate), qPrintable(certificates.clientKey),
                    qPrintable(certificates.clientKeyPassPhraseFile), qPrintable(certificates.caCertificate),
                    ControllerCertificates::kPeerName);
    }
    if (!listening) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(controller.errorString()));
        return 1;
    }
    std::printf("Simulated controller on 127.0.0.1:%u (%s)\n", controller.port(), plain ? "plain" : "TLS");
    std::fflush(stdout);
    return app.exec();
}
