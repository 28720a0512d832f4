// The simulated controller as a program: makes its certificates, listens on localhost and prints its port, the
// files to give the analyzer's TLS settings and what it serves (generated from --seed); runs until interrupted.
// Commands read from the standard input change what it serves while it runs:
//   add <unit> <count>   new results for the unit (the next transfer reads only those)
//   hole <unit> on|off   the unit's result packages come back empty, or normal again
//   show                 prints what it serves
#include "serialization/factory/SerializerFactory.h"

#include "ControllerCertificates.h"
#include "SimulatedController.h"
#include "SimulatedControllerData.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {
void printServed(const SimulatedControllerData& data)
{
    const Kelvo3ParamForDll& d = data.description();
    std::printf("Controller \"%s\", serial %s, MAC %s, software %s (seed %u)\n",
                d.getSTighteningSystemDescription().c_str(), d.getSSerialNumber().c_str(), d.getSMacAddress().c_str(),
                d.getSSoftVersion().c_str(), data.seed());
    for (const uint32_t unitId : data.unitIds()) {
        std::printf("  unit %u: %zu tools, results %u to %u, %zu PSets, %zu curves on tool 1, assembly-process "
                    "results %u to %u%s\n",
                    unitId, data.toolIds(unitId).size(), data.firstResultId(unitId), data.lastResultId(unitId),
                    data.psets(unitId).size(), data.curveGuids(unitId, 1).size(),
                    data.firstAssemblyProcessResultId(unitId), data.lastAssemblyProcessResultId(unitId),
                    data.answersEmptyHole(unitId) ? " (answers empty packages)" : "");
    }
    std::fflush(stdout);
}

// One command line; false when it is not understood.
bool runCommand(SimulatedControllerData& data, const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1 && words.at(0) == QLatin1String("show")) {
        printServed(data);
        return true;
    }
    if (words.size() != 3)
        return false;
    bool unitOk = false;
    const uint32_t unit = words.at(1).toUInt(&unitOk);
    if (!unitOk)
        return false;
    if (words.at(0) == QLatin1String("add")) {
        bool countOk = false;
        const uint32_t count = words.at(2).toUInt(&countOk);
        if (!countOk || !data.addResults(unit, count))
            return false;
    } else if (words.at(0) == QLatin1String("hole") &&
               (words.at(2) == QLatin1String("on") || words.at(2) == QLatin1String("off"))) {
        data.setEmptyHole(unit, words.at(2) == QLatin1String("on"));
    } else {
        return false;
    }
    printServed(data);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The serialisers of the payloads that travel in their binary form.
    SerializerFactory serializers;
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--help"))) {
        std::printf("Usage: kelvo_simulator [--plain] [--port <n>] [--version <n>] [--folder <certificates folder>]\n"
                    "                      [--seed <n>] [--units <n>] [--tools <n>] [--results <n>] [--psets <n>]\n"
                    "                      [--assembly-processes <n>] [--no-curves]\n"
                    "Commands on the standard input: add <unit> <count>, hole <unit> on|off, show\n");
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

    SimulatedControllerData::Sizes sizes;
    const auto sizeOf = [&](const char* name, uint32_t fallback) {
        return valueOf(name, QString::number(fallback)).toUInt();
    };
    sizes.units = sizeOf("--units", sizes.units);
    sizes.toolsPerUnit = sizeOf("--tools", sizes.toolsPerUnit);
    sizes.resultsPerUnit = sizeOf("--results", sizes.resultsPerUnit);
    sizes.psetsPerUnit = sizeOf("--psets", sizes.psetsPerUnit);
    sizes.assemblyProcessResultsPerUnit = sizeOf("--assembly-processes", sizes.assemblyProcessResultsPerUnit);
    sizes.curves = !arguments.contains(QStringLiteral("--no-curves"));

    SimulatedController controller;
    controller.setProtocolVersion(valueOf("--version", QStringLiteral("10")).toInt());
    controller.setData(std::make_unique<SimulatedControllerData>(sizeOf("--seed", 1), sizes));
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
    printServed(controller.data());

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            return;
        }
        if (!line.empty() && !runCommand(controller.data(), QString::fromStdString(line)))
            std::printf("Not understood: %s\n", line.c_str());
        std::fflush(stdout);
    });
    return app.exec();
}
