// Simulated controllers on loopback for the Ethernet transfer tests: the certificates of the suite made once, a
// results database in a temporary data folder, the settings loaded there, and controllers that answer the
// identification requests with what a test gives them (identity, software version, workgroup role, units).
// GUI thread only.
#pragma once

#include "utils/AppLog.h"

#include "DatasFixture.h"

#include "client/ClientTlsSettings.h"
#include "protocol/CtrlGenParamReadingReplyData.h"
#include "protocol/NetworkConfigReadingReplyData.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/UnitParamReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "settings/Settings.h"
#include "sysconfig/Kelvo3EthernetConfig.h"
#include "sysconfig/SpecificEthParam.h"
#include "sysconfig/SynchronousWorkgroupConfiguration.h"
#include "sysconfig/WorkgroupConfiguration.h"
#include "toolconfig/MachineParam.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUMgrConfig.h"
#include "toolparams/Kelvo3ParamForDll.h"

#include "LoopbackTls.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <memory>

namespace ethernettest {

// Stores a model as markup text for a reply frame. A failed Store() is reported as a test failure
// without leaving the function, since the fatal gtest assertions cannot be used where a value is
// returned.
template <class Model>
RhpString markup(Model& model)
{
    MarkUpPSBuffer buffer;
    EXPECT_EQ(model.Store(&buffer), 0);
    OMString text;
    buffer.getData(text);
    return text;
}

inline OMString om(const QString& text)
{
    // The UTF-8 bytes are a temporary that lives only until this statement ends. A zero character
    // inside the text would end it early.
    return OMString(text.toUtf8().constData());
}

// What a simulated controller says about itself.
struct Identity {
    // The defaults describe a complete controller, so a test sets only the fields it is about. The
    // values are read when a reply is built.
    QString name = QStringLiteral("Press");
    QString serial = QStringLiteral("SN1");
    QString mac = QStringLiteral("00:1B:C5:00:00:01");
    QString softVersion = QStringLiteral("1.5.0.0");
    QString hatVersion;
    int type = 1;
    int workgroupRole = 0;
    // Unit id and name, one configuration entry for each pair; an empty list gives a reply without
    // units.
    QList<QPair<int, QString>> units = {{1, QStringLiteral("Unit 1")}};
};

// A TLS controller that answers the identification requests with its identity, and records the frames it gets
// beside the session frames.
class IdentifiedController {
public:
    explicit IdentifiedController(const Identity& who = Identity()) : identity(who)
    {
        // These are the same five requests that answer() has a case for, so the two lists have to
        // be kept in step.
        for (int frame : {201, 203, 205, 209, 320})
            controller.ignore(frame);
        // The lambda holds this object's address, so the object has to stay where it was built.
        // With the controller as context, the connection ends together with it.
        QObject::connect(&controller, &SimulatedController::frameReceived, &controller, [this](int frame) {
            // Frames up to 8 are the session frames and are left out. Others are noted before they
            // are answered, including those that answer() has no reply for.
            if (frame > 8)
                frames << frame;
            answer(frame);
        });
    }

    // Each reply carries the number after its request, for example 203 is answered by 204 and 320
    // by 321. The number passed to sendFrame() must fit the type its callback casts to, because
    // static_cast does not check it. No state is kept between requests, so they may come in any
    // order and repeatedly.
    void answer(int frame)
    {
        switch (frame) {
        case 203:
            controller.sendFrame(204, [this](Kelvo3FrameData* data) {
                Kelvo3ParamForDll parameters;
                parameters.setSTighteningSystemDescription(om(identity.name));
                parameters.setSSerialNumber(om(identity.serial));
                parameters.setSMacAddress(om(identity.mac));
                parameters.setSSoftVersion(om(identity.softVersion));
                parameters.setSHatVersion(om(identity.hatVersion));
                parameters.setTTypController(static_cast<CONTROLLER_TYPE>(identity.type));
                static_cast<CtrlGenParamReadingReplyData*>(data)->setSControllerDescription(markup(parameters));
            });
            break;
        case 209:
            controller.sendFrame(210, [this](Kelvo3FrameData* data) {
                Kelvo3EthernetConfig configuration;
                // The same MAC address goes into this reply and into 204, so the two agree
                // whatever the test sets.
                configuration.newItsSpecificEthParam(0)->setSMacAddress(om(identity.mac));
                static_cast<NetworkConfigReadingReplyData*>(data)->setData(markup(configuration));
            });
            break;
        case 201:
            controller.sendFrame(202, [this](Kelvo3FrameData* data) {
                WorkgroupConfiguration configuration;
                configuration.getItsSynchronousWorkgroupConfiguration()->setTRole(identity.workgroupRole);
                RhpBinary bytes;
                // This reply carries the binary serialization, whereas the other four carry markup
                // text.
                EXPECT_TRUE(configuration.serialize(bytes, SERIALIZATION_BINARY));
                static_cast<WorkGroupConfigReadingReplyData*>(data)->setABinarySerializedConfig(bytes);
            });
            break;
        case 320:
            controller.sendFrame(321, [this](Kelvo3FrameData* data) {
                TUMgrConfig configuration;
                for (const auto& unit : identity.units) {
                    // The default identity gives one entry here, with id 1 and the name "Unit 1".
                    // The id is cast to unsigned, so it must not be negative.
                    TUConfig* tu = configuration.newItsTUConfig();
                    tu->setUiTUId(static_cast<uint32_t>(unit.first));
                    tu->setSName(om(unit.second));
                }
                static_cast<TuManagerConfigReadingReplyData*>(data)->setData(markup(configuration));
            });
            break;
        case 205:
            // Nothing is captured: the machine parameters are the defaults, whatever the identity
            // says.
            controller.sendFrame(206, [](Kelvo3FrameData* data) {
                MachineParam parameters;
                static_cast<UnitParamReadingReplyData*>(data)->setData(markup(parameters));
            });
            break;
        default:
            break;
        }
    }

    Identity identity;
    SimulatedController controller;
    // In order of arrival with repeats kept, so a test can check both the sequence and the number
    // of requests.
    QList<int> frames;
};

class EthernetLoopback : public DatasFixture {
protected:
    // Runs once before the first test of a suite. The result is not looked at here; SetUp() checks
    // it for each test.
    static void SetUpTestSuite() { loopbacktls::certificates(); }

    void SetUp() override
    {
        // A fatal failure in SetUp() makes gtest skip the test body, so no test runs without
        // certificates.
        ASSERT_TRUE(certificates() != nullptr);
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        // Comes after load(), so that the loaded settings do not replace this timeout.
        Settings::getInstance()->changeTimeOut(3000);
    }

    void TearDown() override
    {
        Settings::deleteInstance();
        // Objects given to deleteLater() normally wait for an event loop. Delivering their
        // deletion here, for all receivers, removes them before the base fixture is torn down and
        // the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DatasFixture::TearDown();
    }

    static ClientTlsSettings tlsSettings() { return loopbacktls::tlsSettings(); }
    // Listens with TLS, with the good server certificate or the foreign one.
    static void listenTls(SimulatedController& controller, bool foreign = false)
    {
        loopbacktls::listenTls(controller, foreign);
    }

    static QString addressOf(const SimulatedController& controller)
    {
        // Call it once the controller listens, since the port is part of the text.
        return QStringLiteral("127.0.0.1:%1").arg(controller.port());
    }

    static const ControllerCertificates* certificates() { return loopbacktls::certificates(); }
};

} // namespace ethernettest
