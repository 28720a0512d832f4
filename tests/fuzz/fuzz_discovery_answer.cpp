// libFuzzer target: feeds arbitrary bytes as a discovery answer datagram to the answer parser, to the found-device
// record built from what it read, and to the discovery manager's handling of an answer, once from an address
// the bytes may list and once from one they do not. Built with clang and -fsanitize=fuzzer,address; every crash,
// leak or read outside the input is a finding.
#include "base/Loggable.h"
#include "discovery/DiscoveryAnswerParser.h"
#include "discovery/DiscoveryDevice.h"
#include "discovery/DiscoveryManager.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_discovery_answer";
    static char* argv[] = {name, nullptr};
    // No GUI application: the device icons read their pictures but make no pixmaps (Qt says so once).
    static QCoreApplication application(argc, argv);
    static DiscoveryManager* const manager = [] {
        Loggable::state().setOn(false);
        return new DiscoveryManager(nullptr, 0, 0, 1000, QStringLiteral("KELVOVIEWER"), QStringLiteral("1"), QString(),
                                    QByteArray(20, '\x01'));
    }();
    static const bool connected = [] {
        QObject::connect(manager, &DiscoveryManager::sg_deviceFound, [](DiscoveryDevice* device) {
            (void)device->isSupported();
            delete device;
        });
        return true;
    }();
    (void)connected;
    if (size > 0x10000)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    DiscoveryAnswerParser parser;
    parser.parse(bytes);
    const DiscoveryDevice device(parser.name(), parser.product(), parser.module(), parser.version(),
                                 parser.serialNumber(), parser.networkInterfaces(), parser.activeNetworkType(),
                                 parser.numberOfTighteningUnits(), parser.isWorkgroupPrimary(), parser.isValid());
    (void)device.activeAddress();
    (void)DiscoveryDevice::toolTypeIconPath(device.eControllerType, parser.numberOfTighteningUnits());
    // Every reported answer starts a fresh scan's list, so that the dedupe does not hide the later inputs.
    manager->startScan();
    manager->onDatagramReceived(bytes, QHostAddress(QStringLiteral("127.0.0.1")));
    manager->onDatagramReceived(bytes, QHostAddress(QStringLiteral("192.0.2.1")));
    manager->onTimeout();
    return 0;
}
