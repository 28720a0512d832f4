// Helpers of the dispatch tests: a client whose inbound state a test can set, a recorder of every signal the
// client emits with its arguments (payload pointers told apart as lent, another object or null), and rows of
// frames sent by a simulated controller with the emissions they must give.
#pragma once

#include "ClientLoopback.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "protocol/FrameFromKelvo3.h"
#include "protocol/Kelvo3FrameData.h"

#include <QMetaMethod>
#include <QVariant>

#include <functional>
#include <string>
#include <vector>

// A client whose inbound state a test can reach.
class ProbeClient : public CommClient {
public:
    ProbeClient() : CommClient(nullptr) {}
    Kelvo3FrameData* payload() const { return receiveFrame() != nullptr ? receiveFrame()->getPayload() : nullptr; }
    void setUnitTools(const QMultiMap<int, int>& tools) { m_multiMapTuTool = tools; }
    void holdNextGeneralParamEvent() { m_bEmitGeneralParamEvent = false; }
    QMultiMap<int, int> unitTools() const { return m_multiMapTuTool; }
};

// Tokens of the recorded pointer arguments.
inline QVariant lent()
{
    return QStringLiteral("lent");
} // the payload of the frame being dispatched
inline QVariant object()
{
    return QStringLiteral("object");
} // another object
inline QVariant null()
{
    return QStringLiteral("null");
}
// An argument whose value is not compared.
inline QVariant any()
{
    return QVariant();
}

struct Emission {
    QByteArray name;
    QVariantList args;
};

inline void PrintTo(const Emission& emission, std::ostream* os)
{
    *os << emission.name.constData() << '(';
    for (int i = 0; i < emission.args.size(); ++i)
        *os << (i > 0 ? ", " : "") << emission.args.at(i).toString().toStdString();
    *os << ')';
}

// Every signal of the client, in emission order, with its arguments as comparable values.
class EmissionRecorder : public QObject {
public:
    explicit EmissionRecorder(ProbeClient* client) : itsClient(client)
    {
        const QMetaObject& meta = CommClient::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() != QMetaMethod::Signal)
                continue;
            QMetaObject::connect(client, i, this, QObject::staticMetaObject.methodCount() + itsSignals.size(),
                                 Qt::DirectConnection);
            itsSignals.append(meta.method(i));
        }
    }

    int qt_metacall(QMetaObject::Call call, int id, void** argv) override
    {
        id = QObject::qt_metacall(call, id, argv);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < itsSignals.size())
            record(itsSignals.at(id), argv);
        return -1;
    }

    QList<Emission> emissions;

private:
    void record(const QMetaMethod& method, void** argv)
    {
        Emission emission{method.name(), {}};
        const QList<QByteArray> types = method.parameterTypes();
        for (int i = 0; i < types.size(); ++i)
            emission.args.append(value(types.at(i), argv[i + 1], emission.args));
        emissions.append(emission);
    }

    QVariant value(const QByteArray& type, void* arg, const QVariantList& before) const
    {
        if (type == "int" || type.startsWith("Enum_"))
            return *static_cast<int*>(arg);
        if (type == "bool")
            return *static_cast<bool*>(arg);
        if (type == "QString")
            return *static_cast<QString*>(arg);
        if (type == "RhpString")
            return QString::fromUtf8(static_cast<RhpString*>(arg)->c_str());
        if (type == "QList<int>&") {
            QVariantList list;
            for (int code : *static_cast<QList<int>*>(arg))
                list << code;
            return list;
        }
        if (type == "int*") {
            // An array whose size is the argument before it.
            QVariantList list;
            const int* values = *static_cast<int**>(arg);
            for (int i = 0; i < before.value(before.size() - 1).toInt(); ++i)
                list << values[i];
            return list;
        }
        if (type == "QMap<uint,Enum_TypeTU>") {
            QVariantList pairs;
            const auto& map = *static_cast<QMap<uint, Enum_TypeTU>*>(arg);
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                pairs.append(QVariant(QVariantList{static_cast<int>(it.key()), static_cast<int>(it.value())}));
            return pairs;
        }
        if (type == "QSharedPointer<RhpBinary>") {
            const auto& binary = *static_cast<QSharedPointer<RhpBinary>*>(arg);
            return binary ? QByteArray(reinterpret_cast<const char*>(binary->getData()),
                                       static_cast<int>(binary->getLength()))
                          : QVariant(null());
        }
        if (type.endsWith('*')) {
            const void* pointer = *static_cast<void**>(arg);
            if (pointer == nullptr)
                return null();
            return pointer == static_cast<const void*>(itsClient->payload()) ? lent() : object();
        }
        return QVariant();
    }

    ProbeClient* itsClient;
    QList<QMetaMethod> itsSignals;
};

// The bytes of one frame of the controller, made when the row runs (at the controller's protocol version).
using SentFrame = std::function<QByteArray(const SimulatedController&)>;
using Fill = std::function<void(Kelvo3FrameData*)>;

inline SentFrame frame(int frameId, Fill fill = nullptr)
{
    return [frameId, fill](const SimulatedController& controller) { return controller.frameBytes(frameId, fill); };
}

// A payload filled through its own class.
template <class Data, class F>
Fill with(F fill)
{
    return [fill](Kelvo3FrameData* payload) {
        auto* data = dynamic_cast<Data*>(payload);
        ASSERT_NE(data, nullptr);
        fill(*data);
    };
}

inline Fill unitAndText(int unit, const RhpString& text)
{
    return [unit, text](Kelvo3FrameData* payload) {
        payload->setUnitId(unit);
        payload->setData(text);
    };
}

// One case: frames sent in one piece, the emissions they must give (in order, nothing else), and what the
// client must send back (acknowledgements of subscribed events, frame 18, as payload bytes).
struct DispatchRow {
    std::string name;
    std::vector<SentFrame> frames;
    std::vector<Emission> emissions;
    int version = 10;
    std::function<void(ProbeClient&)> setup;
    QList<QByteArray> subscriptionAcks;
    std::function<void()> after;

    DispatchRow atVersion(int value) const
    {
        DispatchRow row = *this;
        row.version = value;
        return row;
    }
    DispatchRow given(std::function<void(ProbeClient&)> value) const
    {
        DispatchRow row = *this;
        row.setup = std::move(value);
        return row;
    }
    DispatchRow sendsBack(QList<QByteArray> value) const
    {
        DispatchRow row = *this;
        row.subscriptionAcks = std::move(value);
        return row;
    }
    DispatchRow then(std::function<void()> value) const
    {
        DispatchRow row = *this;
        row.after = std::move(value);
        return row;
    }
};

inline DispatchRow row(std::string name, std::vector<SentFrame> frames, std::vector<Emission> emissions)
{
    DispatchRow value;
    value.name = std::move(name);
    value.frames = std::move(frames);
    value.emissions = std::move(emissions);
    return value;
}

// Fields each ended by the separator byte 0x10.
inline QByteArray separated(std::initializer_list<const char*> values)
{
    QByteArray bytes;
    for (const char* value : values)
        bytes += QByteArray(value) + '\x10';
    return bytes;
}

class DispatchLoopback : public ClientLoopback {
protected:
    void TearDown() override
    {
        probe.reset();
        ClientLoopback::TearDown();
    }

    void startProbe(SimulatedController& controller)
    {
        probe = std::make_unique<ProbeClient>();
        probe->setTlsSettings(tlsSettings());
        probe->setReconnectionDelays(20, 160);
        QSignalSpy started(probe.get(), &CommClient::startSessionAck);
        probe->connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
    }

    // Runs the rows one after the other on one session: each row's frames, then the end-of-session answer as a
    // marker of the row's end (its emission closes the row's list), then an echo as a marker of what the client
    // sent back.
    void run(SimulatedController& controller, const std::vector<DispatchRow>& rows)
    {
        for (const DispatchRow& row : rows) {
            SCOPED_TRACE(row.name);
            controller.setProtocolVersion(row.version);
            if (row.setup)
                row.setup(*probe);
            EmissionRecorder recorder(probe.get());
            const int sent = controller.received().size();
            QByteArray bytes;
            for (const SentFrame& f : row.frames)
                bytes += f(controller);
            controller.sendBytes(bytes + controller.frameBytes(4));
            ASSERT_TRUE(waitFor(
                [&] { return !recorder.emissions.isEmpty() && recorder.emissions.last().name == "sgEndSessionAck"; }));
            recorder.emissions.removeLast();
            probe->sendEcho();
            ASSERT_TRUE(waitFor([&] {
                const QList<SimulatedController::ReceivedFrame>& received = controller.received();
                for (int i = sent; i < received.size(); ++i)
                    if (received.at(i).frameId == 5)
                        return true;
                return false;
            }));
            expectEmissions(recorder.emissions, row.emissions);
            QList<QByteArray> acks;
            for (int i = sent; i < controller.received().size(); ++i)
                if (controller.received().at(i).frameId == 18)
                    acks << controller.received().at(i).payload;
            EXPECT_EQ(acks, row.subscriptionAcks);
            if (row.after)
                row.after();
        }
    }

    // run with every log line on; the lines written meanwhile.
    std::string runLogged(SimulatedController& controller, const std::vector<DispatchRow>& rows)
    {
        LogLevelScope everything(Loggable::DEBUG1);
        LogCapture capture;
        run(controller, rows);
        return capture.text();
    }

    static void expectEmissions(const QList<Emission>& actual, const std::vector<Emission>& expected)
    {
        ASSERT_EQ(actual.size(), static_cast<int>(expected.size()))
            << ::testing::PrintToString(std::vector<Emission>(actual.begin(), actual.end()));
        for (int i = 0; i < actual.size(); ++i) {
            const Emission& a = actual.at(i);
            const Emission& e = expected.at(static_cast<std::size_t>(i));
            EXPECT_EQ(a.name, e.name) << "emission " << i;
            ASSERT_EQ(a.args.size(), e.args.size()) << a.name.constData();
            for (int k = 0; k < a.args.size(); ++k) {
                if (e.args.at(k).isValid()) {
                    EXPECT_EQ(a.args.at(k), e.args.at(k)) << a.name.constData() << " argument " << k;
                }
            }
        }
    }

    std::unique_ptr<ProbeClient> probe;
};
