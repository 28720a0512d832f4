// Access keys, pushed results and subscription events of the controller client, against a simulated controller
// over loopback TLS: the user read from a key's text (rights withdrawn once expired), the front USB key, the
// results and assembly processes handed to the latest-result caches, and the acknowledgements sent back.
#include "DispatchProbe.h"

#include "access/Level.h"
#include "access/User.h"
#include "assembly/AssemblyProcess.h"
#include "protocol/AccessManagerAckData.h"
#include "protocol/AssemblyProcessStatusEventData.h"
#include "protocol/ResultBinaryEventData.h"
#include "protocol/SubscriptionEventData.h"
#include "protocol/TuConfigEventData.h"
#include "resultitems/ApResults.h"
#include "resultitems/PsetResults.h"
#include "results/Result.h"
#include "serialization/markup/MarkUpPSBuffer.h"

namespace {

std::string keyMarkup(uint32_t expiration)
{
    return "<DefaultName>\n__Ident : 0\n<User>\nsName : Line 4 setter\nsSerialNumberOfUSBKey : 0401A7C3\n"
           "uiExpirationDate : "
           + std::to_string(expiration)
           + "\n<itsCurrentLevel>\n__Ident : 1\n<Level>\nsName : Production\nbFunction0 : true\nbFunction8 : true\n"
             "</Level>\n</itsCurrentLevel>\n</User>\n</DefaultName>\n";
}

SentFrame accessLevelIdentification(const std::string& text)
{
    return frame(1009, with<AccessManagerAckData>([text](AccessManagerAckData& d) { d.setSUserAccess(text.c_str()); }));
}

struct SeenUser {
    bool present = false;
    QString name;
    QString level;
    QList<int> rights;
};

SeenUser seen(const User* user)
{
    SeenUser s;
    if (user == nullptr)
        return s;
    s.present = true;
    s.name = QString::fromUtf8(user->getSName().c_str());
    s.level = QString::fromUtf8(user->getItsCurrentLevel().getSName().c_str());
    for (int32_t f = 0; f < Level::kFunctionCount; ++f)
        if (user->getItsCurrentLevel().isFunctionGranted(f))
            s.rights << f;
    return s;
}

// A result of that kind for that unit: serialised in the binary form, or as markup text.
std::unique_ptr<Result> resultOf(unsigned short kind, uint32_t unit)
{
    auto result = std::make_unique<Result>();
    EXPECT_NE(result->newItsActionResult(kind), nullptr);
    result->setUiIdTightStation(unit);
    return result;
}

RhpBinary serialisedResult(unsigned short kind, uint32_t unit)
{
    RhpBinary bytes;
    EXPECT_TRUE(resultOf(kind, unit)->serialize(bytes, SERIALIZATION_BINARY));
    return bytes;
}

RhpString resultMarkup(unsigned short kind, uint32_t unit)
{
    MarkUpPSBuffer buffer;
    EXPECT_EQ(resultOf(kind, unit)->Store(&buffer), 0);
    return buffer.getBuffer();
}

SentFrame subscriptionEvent(int32_t type, const RhpBinary& bytes)
{
    return frame(17, with<SubscriptionEventData>([type, bytes](SubscriptionEventData& d) {
                     d.setTSubscribeEventType(type);
                     d.setABinarySerialized(bytes);
                 }));
}

SentFrame resultEvent(const RhpBinary& bytes)
{
    return frame(
        82, with<ResultBinaryEventData>([bytes](ResultBinaryEventData& d) { d.setABinarySerializedResult(bytes); }));
}

SentFrame assemblyProcessStatus(int unit, const RhpString& text)
{
    return frame(52, with<AssemblyProcessStatusEventData>([unit, text](AssemblyProcessStatusEventData& d) {
                     d.setIUnitId(unit);
                     d.setSAssemblyProcess(text);
                 }));
}

// The address that names the simulated controller to the client, as the caches key its entries.
QString controllerName(const SimulatedController& controller)
{
    return QStringLiteral("127.0.0.1:%1").arg(controller.port());
}

int storedKind(const QString& controller, int unit)
{
    const Result* result = PsetResults::getInstance()->getResult(controller, unit);
    return result != nullptr ? result->getTypeResult() : -1;
}

} // namespace

using CommClientKeysAndResults = DispatchLoopback;

TEST_F(CommClientKeysAndResults, AccessKeyTextGivesTheUserWithItsRightsUntilItExpires)
{
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    QList<SeenUser> users;
    QList<QList<int>> levels;
    QObject context;
    QObject::connect(probe.get(), &CommClient::newAccessLevel, &context,
                     [&](User* user, bool) { users << seen(user); });
    QObject::connect(probe.get(), &CommClient::newUsbAccessLevelConnection, &context, [&](Level* level) {
        QList<int> rights;
        for (int32_t f = 0; f < Level::kFunctionCount; ++f)
            if (level->isFunctionGranted(f))
                rights << f;
        levels << rights;
    });
    run(controller, {
                        row("valid key", {accessLevelIdentification(keyMarkup(4000000000u))},
                            {{"newAccessLevel", {object(), false}}, {"newUsbAccessLevelConnection", {object()}}}),
                        row("expired key", {accessLevelIdentification(keyMarkup(1000))},
                            {{"newAccessLevel", {object(), false}}, {"newUsbAccessLevelConnection", {object()}}}),
                        row("text that does not load", {accessLevelIdentification("<User>")},
                            {{"newAccessLevel", {null(), false}}, {"newUsbFrontDeconnection", {}}}),
                    });
    ASSERT_EQ(users.size(), 3);
    EXPECT_TRUE(users.at(0).present);
    EXPECT_EQ(users.at(0).name, QStringLiteral("Line 4 setter"));
    EXPECT_EQ(users.at(0).rights, (QList<int>{0, 8}));
    // Expired: the user and its level keep their names; every right is withdrawn.
    EXPECT_EQ(users.at(1).name, QStringLiteral("Line 4 setter"));
    EXPECT_EQ(users.at(1).level, QStringLiteral("Production"));
    EXPECT_EQ(users.at(1).rights, QList<int>());
    EXPECT_FALSE(users.at(2).present);
    EXPECT_EQ(levels, (QList<QList<int>>{{0, 8}, {}}));

    // A key read on the PC says so.
    qRegisterMetaType<User*>("User*");
    QSignalSpy local(probe.get(), &CommClient::newAccessLevel);
    probe->usbAccessLevelInsertedFromWindowsLocal(QString::fromStdString(keyMarkup(4000000000u)));
    ASSERT_EQ(local.count(), 1);
    EXPECT_TRUE(local.at(0).at(1).toBool());
}

TEST_F(CommClientKeysAndResults, OnlyTheFirstFrontUsbPortIsHandled)
{
    ProbeClient client;
    QSignalSpy connected(&client, &CommClient::newUsbFrontConnection);
    LogLevelScope everything(Loggable::DEBUG1);
    std::string log;
    {
        LogCapture capture;
        client.usbFrontConnectionDetected(static_cast<Enum_UsbPorts>(1), QStringLiteral("other"));
        client.usbFrontConnectionDetected(static_cast<Enum_UsbPorts>(0), QStringLiteral("KEY-T"));
        log = capture.text();
    }
    ASSERT_EQ(connected.count(), 1);
    EXPECT_EQ(connected.at(0).at(0).toString(), QStringLiteral("KEY-T"));
    EXPECT_NE(log.find("do not handle UsbPort : 1"), std::string::npos);
}

// Results of kinds 1 to 4 go to the cache of their unit and are not acknowledged; any other result, or bytes
// that are no result, are acknowledged with unit -1 and stored nowhere.
TEST_F(CommClientKeysAndResults, PushedResultsGoToTheCacheOfTheirUnit)
{
    PsetResults::deleteInstance();
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    const QByteArray unusable = separated({"27", "-1"});
    const QString name = controllerName(controller);
    run(controller,
        {
            row("loosening, pushed", {resultEvent(serialisedResult(2, 4))}, {{"readEvent", {}}}).then([name] {
                EXPECT_EQ(storedKind(name, 4), 2);
            }),
            row("batch abort, pushed", {resultEvent(serialisedResult(5, 6))}, {{"readEvent", {}}})
                .sendsBack({unusable})
                .then([name] { EXPECT_EQ(storedKind(name, 6), -1); }),
            row("no result, pushed", {resultEvent(RhpBinary("junk"))}, {{"readEvent", {}}}).sendsBack({unusable}),
            row("tightening, subscribed", {subscriptionEvent(27, serialisedResult(1, 4))}, {{"readEvent", {}}})
                .then([name] { EXPECT_EQ(storedKind(name, 4), 1); }),
            row("batch reset, subscribed", {subscriptionEvent(27, serialisedResult(6, 3))}, {{"readEvent", {}}})
                .sendsBack({unusable}),
            row("batch increment, read", {frame(216, unitAndText(0, resultMarkup(3, 9)))}, {{"readEvent", {}}})
                .then([name] { EXPECT_EQ(storedKind(name, 9), 3); }),
            row("group status, subscribed",
                {subscriptionEvent(40, RhpBinary(reinterpret_cast<const uint8_t*>("\x01\x00\x7f"), 3))},
                {{"readEvent", {}}, {"sg_vwxmlGroupsStatus", {QByteArray("\x01\x00\x7f", 3)}}}),
            row("another kind, subscribed", {subscriptionEvent(2, RhpBinary("x"))}, {}),
        });
    // The latest result of a unit replaces the former one.
    EXPECT_EQ(PsetResults::getInstance()->getMapPsetResults().keys(), (QList<LatestResultKey>{{name, 4}, {name, 9}}));
}

// Each controller keeps the latest result of its own units: unit 4 of a second controller does not replace unit
// 4 of the first.
TEST_F(CommClientKeysAndResults, PushedResultsOfTwoControllersKeepAnEntryEach)
{
    PsetResults::deleteInstance();
    QList<LatestResultKey> keys;
    for (unsigned short kind : {1, 2}) {
        SimulatedController controller;
        listenTls(controller);
        startProbe(controller);
        run(controller, {row("result, pushed", {resultEvent(serialisedResult(kind, 4))}, {{"readEvent", {}}})});
        keys << LatestResultKey(controllerName(controller), 4);
        probe.reset();
    }
    ASSERT_NE(keys.at(0), keys.at(1));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(PsetResults::getInstance()->getMapPsetResults().keys(), keys);
    EXPECT_EQ(storedKind(keys.at(0).first, 4) + storedKind(keys.at(1).first, 4), 3);
    PsetResults::deleteInstance();
}

// An assembly-process status is acknowledged with its unit whether or not its process loads; the process goes
// to the cache, which exists from then on even though nothing made it before.
TEST_F(CommClientKeysAndResults, AssemblyProcessStatusReachesTheCacheMadeOnFirstUse)
{
    ApResults::deleteApResults();
    AssemblyProcess process;
    process.setUiId(12);
    process.setSName("Door line");
    MarkUpPSBuffer buffer;
    ASSERT_EQ(process.Store(&buffer), 0);
    const RhpString text = buffer.getBuffer();
    SimulatedController controller;
    listenTls(controller);
    startProbe(controller);
    const QString name = controllerName(controller);
    run(controller, {
                        row("process that loads", {assemblyProcessStatus(3, text)}, {{"readEvent", {}}})
                            .sendsBack({separated({"2", "3"})})
                            .then([name] {
                                const AssemblyProcess* stored = ApResults::createApResults()->getApResult(name, 3);
                                ASSERT_NE(stored, nullptr);
                                EXPECT_EQ(stored->getUiId(), 12u);
                                EXPECT_EQ(stored->getSName(), OMString("Door line"));
                            }),
                        row("process that does not load", {assemblyProcessStatus(5, "junk")}, {{"readEvent", {}}})
                            .sendsBack({separated({"2", "5"})})
                            .then([name] { EXPECT_EQ(ApResults::createApResults()->getApResult(name, 5), nullptr); }),
                    });
}

// A unit configuration event gives each unit its tools (replacing what was known) and is passed on whole; text
// that is no configuration changes nothing.
TEST_F(CommClientKeysAndResults, UnitConfigurationGivesEachUnitItsToolsAndIsPassedOn)
{
    ProbeClient client;
    client.setUnitTools({{9, 9}});
    QSignalSpy changed(&client, &CommClient::tuConfigParamChange);

    TUMgrConfig config;
    TUConfig* first = config.newItsTUConfig(2, TYPE_TU(1));
    first->newItsToolConfig()->setUiToolId(1);
    first->newItsToolConfig()->setUiToolId(3);
    config.newItsTUConfig(4, TYPE_TU(1))->newItsToolConfig()->setUiToolId(7);
    TuConfigEventData event;
    ASSERT_TRUE(event.setTUMgrConfig(config));

    client.tuMgrConfigParamUpdate(&event);
    QMultiMap<int, int> expected;
    expected.insert(2, 1);
    expected.insert(2, 3);
    expected.insert(4, 7);
    EXPECT_EQ(client.unitTools(), expected);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<TUMgrConfig>(), config);

    TuConfigEventData garbage;
    std::string log;
    {
        LogCapture capture;
        client.tuMgrConfigParamUpdate(&garbage);
        client.tuMgrConfigParamUpdate(nullptr);
        log = capture.text();
    }
    EXPECT_EQ(client.unitTools(), expected);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(log.find("persistence error"), std::string::npos);
}
