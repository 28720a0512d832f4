// RequestTable: runs request operations of the controller client one after the other on one TLS session with
// a simulated controller and compares what reaches the controller with the expected frame id and payload bytes.
#pragma once

#include "ClientLoopback.h"

#include "serialization/Serializable.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Each field followed by the separator byte 0x10.
inline QByteArray fields(std::initializer_list<const char*> values)
{
    QByteArray bytes;
    for (const char* value : values)
        bytes += QByteArray(value) + '\x10';
    return bytes;
}

// The binary serialised form of an object: the payload of the requests that travel serialised.
inline QByteArray serialized(const Serializable& object)
{
    RhpBinary bytes;
    EXPECT_TRUE(object.serialize(bytes, SERIALIZATION_BINARY));
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

struct RequestCase {
    const char* name;
    std::function<void(CommClient&)> call;
    // 0: nothing reaches the controller.
    int frameId;
    QByteArray payload;
};

class RequestTable : public ClientLoopback {
protected:
    static constexpr int kEcho = 5;

    // Runs the cases one after the other on one session with a controller of that protocol version, which
    // leaves the requests of the unanswered frame ids without reply.
    void check(int version, const std::vector<RequestCase>& cases, std::initializer_list<int> unanswered = {})
    {
        SimulatedController controller;
        listenTls(controller);
        controller.setProtocolVersion(version);
        for (int frameId : unanswered)
            controller.ignore(frameId);
        client->setEchoIntervals(CommClient::kEchoIntervalMs, CommClient::kEchoIntervalMs);
        startSession(controller);
        QSignalSpy undecoded(client.get(), &CommClient::deserialisationError);
        for (const RequestCase& row : cases) {
            SCOPED_TRACE(row.name);
            const int before = controller.received().size();
            row.call(*client);
            client->sendEcho(); // a marker: the request's frame, if any, comes before it
            ASSERT_TRUE(waitFor([&] {
                const QList<SimulatedController::ReceivedFrame>& received = controller.received();
                for (int i = before; i < received.size(); ++i) {
                    if (received.at(i).frameId == kEcho)
                        return true;
                }
                return false;
            }));
            const SimulatedController::ReceivedFrame& frame = controller.received().at(before);
            if (row.frameId == 0) {
                EXPECT_EQ(frame.frameId, kEcho);
                continue;
            }
            EXPECT_EQ(frame.frameId, row.frameId);
            EXPECT_EQ(frame.protocolVersion, version);
            EXPECT_EQ(frame.payload, row.payload);
            EXPECT_EQ(frame.header.mid(16, version <= 3 ? 6 : 8).toInt(), row.payload.size());
        }
        // The controller answered each read with its reply frame; every one of them decoded. The answer to the
        // token request comes after them all.
        QSignalSpy taken(client.get(), &CommClient::takeTokenOk);
        client->takeWriteToken();
        ASSERT_TRUE(waitFor([&] { return taken.count() > 0; }));
        std::string frames;
        for (const QList<QVariant>& arguments : undecoded)
            frames += std::to_string(arguments.at(0).toInt()) + " ";
        EXPECT_TRUE(frames.empty()) << frames;
    }
};
