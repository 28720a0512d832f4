// The simulated controller as a program: makes its certificates (in --folder, else in a temporary folder of its
// own), listens on localhost and prints, on the standard output, first the analyzer's TLS settings group for
// them, then its port and what it serves (generated from --seed, with the texts of its results and curves made
// before it serves); its log lines go to the standard error output.
// Runs until interrupted or asked to terminate; then it ends with 0 and its temporary folder is gone.
// Commands read from the standard input change what it serves while it runs:
//   add <unit> <count>   new results for the unit (the next transfer reads only those)
//   hole <unit> on|off   the unit's result packages come back empty, or normal again
//   show                 prints what it serves
// With --discovery-key <40 hexadecimal digits> it also answers the analyzer's signed discovery requests on the
// emit port (--discovery-port, 4545 unless given: the settings' default), on every local IPv4 address.
// With --certificates-only it makes the certificates in --folder, unless a valid set is there, and ends (ctest makes
// them so once for every test of a run that talks TLS to a simulated controller, whole: a run beside it in the same
// tree keeps them).
#include "base/APIAdapterToConsoleForLoggable.h"
#include "base/ProcessLogOutput.h"
#include "serialization/factory/SerializerFactory.h"

#include "ControllerCertificates.h"
#include "SimulatedController.h"
#include "SimulatedControllerData.h"
#include "SimulatedDiscoveryResponder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
// The log lines of the model library, on the standard error output: the standard output carries only what a
// user copies (the TLS group) and what is served.
class SimulatorLogOnStandardError : public APIAdapterToOSForLoggable {
public:
    bool write(const OMString& record, const int32_t& level) override
    {
        std::string line(APIAdapterToConsoleForLoggable::logLevelName(level));
        line += " | ";
        line.append(record.data(), record.length());
        line += '\n';
        std::fputs(line.c_str(), stderr);
        return true;
    }
};

// Interrupts and termination requests end the event loop through a pipe, so the program ends as it returns.
int g_simulatorQuitPipe[2] = {-1, -1};

extern "C" void simulatorQuitHandler(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    (void)::write(g_simulatorQuitPipe[1], &byte, 1);
    errno = savedErrno;
}

bool quitOnSignals()
{
    if (::pipe2(g_simulatorQuitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = simulatorQuitHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0
           && sigaction(SIGHUP, &action, nullptr) == 0;
}

void printServed(const SimulatedControllerData& data)
{
    const Kelvo3ParamForDll& d = data.description();
    std::printf("Controller \"%s\", serial %s, MAC %s, software %s (seed %u)\n",
                d.getSTighteningSystemDescription().c_str(), d.getSSerialNumber().c_str(), d.getSMacAddress().c_str(),
                d.getSSoftVersion().c_str(), data.seed());
    for (const uint32_t unitId : data.unitIds()) {
        // The curves of every tool of the unit, and how many each tool recorded.
        std::size_t curves = 0;
        std::string perTool;
        for (const uint32_t toolId : data.toolIds(unitId)) {
            const std::size_t count = data.curveGuids(unitId, toolId).size();
            curves += count;
            perTool += (perTool.empty() ? "" : ", ") + std::to_string(count) + " on tool " + std::to_string(toolId);
        }
        std::printf("  unit %u: %zu tools, results %u to %u, %zu PSets, %zu curves%s, assembly-process "
                    "results %u to %u%s\n",
                    unitId, data.toolIds(unitId).size(), data.firstResultId(unitId), data.lastResultId(unitId),
                    data.psets(unitId).size(), curves, perTool.empty() ? "" : (" (" + perTool + ")").c_str(),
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
        data.prepareTexts();
    } else if (words.at(0) == QLatin1String("hole")
               && (words.at(2) == QLatin1String("on") || words.at(2) == QLatin1String("off"))) {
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
    static SimulatorLogOnStandardError logOutput;
    setProcessLogOutput(&logOutput);
    QCoreApplication app(argc, argv);
    // The serialisers of the payloads that travel in their binary form.
    SerializerFactory serializers;
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--help"))) {
        std::printf("Usage: kelvo_simulator [--plain] [--port <n>] [--version <n>] [--folder <certificates folder>]\n"
                    "                      [--seed <n>] [--units <n>] [--tools <n>] [--results <n>] [--psets <n>]\n"
                    "                      [--assembly-processes <n>] [--no-curves] [--first-unit <n>]\n"
                    "                      [--first-result <n>]\n"
                    "                      [--software <version>] [--type <controller type>]\n"
                    "                      [--discovery-key <40 hex digits> [--discovery-port <n>]]\n"
                    "       kelvo_simulator --certificates-only --folder <certificates folder>\n"
                    "Units are numbered from 0 unless --first-unit says otherwise, results from 1 unless\n"
                    "--first-result says otherwise (on past 4294967295 from 0, as a wrapped counter).\n"
                    "A software version below 1.4 makes a controller of the old kind, with the single unit 0.\n"
                    "Commands on the standard input: add <unit> <count>, hole <unit> on|off, show\n");
        return 0;
    }
    const auto valueOf = [&](const char* name, const QString& fallback) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    // From here on a request to end is kept until the event loop runs, which then ends at once.
    if (!quitOnSignals()) {
        std::fprintf(stderr, "cannot catch the termination signals: %s\n", std::strerror(errno));
        return 1;
    }
    QSocketNotifier quitRequest(g_simulatorQuitPipe[0], QSocketNotifier::Read);
    QObject::connect(&quitRequest, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

    const bool plain = arguments.contains(QStringLiteral("--plain"));
    const quint16 port = static_cast<quint16>(valueOf("--port", QStringLiteral("0")).toUInt());
    // A temporary folder only when none is named; it goes when the program ends.
    std::unique_ptr<QTemporaryDir> temporary;
    if (!plain && !arguments.contains(QStringLiteral("--folder"))) {
        temporary = std::make_unique<QTemporaryDir>();
        if (!temporary->isValid()) {
            std::fprintf(stderr, "cannot make a temporary folder: %s\n", qPrintable(temporary->errorString()));
            return 1;
        }
    }
    const QString folder = temporary ? temporary->path() : QDir(valueOf("--folder", QString())).absolutePath();
    if (!plain)
        QDir().mkpath(folder);
    if (arguments.contains(QStringLiteral("--certificates-only"))) {
        if (temporary || plain) {
            std::fprintf(stderr, "--certificates-only needs a --folder and TLS\n");
            return 1;
        }
        ControllerCertificates certificates;
        QString error;
        if (!certificates.makeShared(folder, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("Certificates made in %s\n", qPrintable(folder));
        return 0;
    }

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
    // A controller numbers its units from 0 (the transfer summary shows unit 0 as "1"), and so does this one unless
    // told otherwise.
    sizes.firstUnitId = sizeOf("--first-unit", 0);
    sizes.firstResultId = sizeOf("--first-result", sizes.firstResultId);
    sizes.softwareVersion = valueOf("--software", QString::fromStdString(sizes.softwareVersion)).toStdString();
    sizes.controllerType = valueOf("--type", QString::number(sizes.controllerType)).toInt();

    SimulatedController controller;
    controller.setProtocolVersion(valueOf("--version", QStringLiteral("10")).toInt());
    controller.setData(std::make_unique<SimulatedControllerData>(sizeOf("--seed", 1), sizes));
    // The texts of its results and curves are made before it serves: a transfer then waits only for its answers.
    controller.data().prepareTexts();
    bool listening = false;
    if (plain) {
        listening = controller.listenPlain(QHostAddress::LocalHost, port);
    } else {
        ControllerCertificates certificates;
        QString error;
        if (!certificates.makeShared(folder, error)) {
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
    std::unique_ptr<SimulatedDiscoveryResponder> responder;
    const QString discoveryKey = valueOf("--discovery-key", QString());
    if (!discoveryKey.isEmpty()) {
        responder = std::make_unique<SimulatedDiscoveryResponder>(QByteArray::fromHex(discoveryKey.toLatin1()));
        responder->setIdentity(SimulatedDiscoveryResponder::identityOf(controller.data(), controller.port()));
        const quint16 discoveryPort = static_cast<quint16>(
            valueOf("--discovery-port", QStringLiteral("4545")).toUInt());
        if (!responder->listen(QHostAddress::AnyIPv4, discoveryPort)) {
            std::fprintf(stderr, "cannot answer discovery requests on port %u\n", discoveryPort);
            return 1;
        }
        std::printf("Discovery requests answered on port %u\n", discoveryPort);
    }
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
