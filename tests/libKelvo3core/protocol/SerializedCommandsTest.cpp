// The command requests that travel as their serialised form: a new object's attributes by name against the
// golden markup, and every attribute carried by the frame's bytes back into a decoded request.
#include "CommandTestSupport.h"

#include "protocol/DumpCommandRequestData.h"
#include "protocol/KravionSystemLearningModeRequestData.h"
#include "protocol/NewEventSubscribeExtRequestData.h"
#include "protocol/NewEventUnsubscribeExtRequestData.h"
#include "protocol/RequestForKelvo3.h"

#include "serialization/SerializableTreeOperations.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace CommandTest;

namespace {

class SerializedCommands : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string markupOf(const Serializable& object)
{
    RhpBinary bytes;
    EXPECT_TRUE(object.serialize(bytes, SERIALIZATION_MARKUP, OMString(), OMString()));
    return bytesOf(bytes);
}

const int32_t kSerializedFrameIds[] = {19, 20, 1079, 375};

} // namespace

TEST_F(SerializedCommands, NewObjectsAgainstTheGolden)
{
    std::string markup;
    for (const int32_t frameId : kSerializedFrameIds) {
        std::unique_ptr<Kelvo3RequestData> payload = make(frameId);
        ASSERT_NE(payload, nullptr);
        EXPECT_TRUE(payload->encode().empty()) << frameId;
        markup += markupOf(dynamic_cast<const Serializable&>(*payload));
    }
    const std::string golden = readFile(std::string(KELVO_TEST_SOURCE_DIR)
                                        + "/golden/FreshSerializedCommands.markup.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markup, golden);
}

TEST_F(SerializedCommands, EveryAttributeTravelsInTheFrame)
{
    for (const int32_t frameId : kSerializedFrameIds) {
        SCOPED_TRACE(frameId);
        Kelvo3FrameHeader header;
        header.setFrameId(frameId);
        header.setProtocolVersion(10);
        RequestForKelvo3 frame(header);
        ASSERT_NE(frame.getPayload(), nullptr);
        EXPECT_EQ(frame.getRequestType(), 2);
        auto& sent = dynamic_cast<Serializable&>(*frame.getPayload());
        SerializableTreeOperations::fillTree(sent, 7);
        const std::string bytes = bytesOf(frame.encodeBinary());
        ASSERT_GT(bytes.size(), 30u);

        RequestForKelvo3 received(header);
        received.getFrameHeader().setPayloadLength(static_cast<int32_t>(bytes.size() - 30));
        std::string payload = bytes.substr(30) + '\0';
        ASSERT_EQ(received.decodeData(&payload[0], static_cast<int32_t>(bytes.size() - 30)), 0);
        EXPECT_TRUE(
            SerializableTreeOperations::treesEqual(dynamic_cast<const Serializable&>(*received.getPayload()), sent));
        EXPECT_NE(markupOf(sent), markupOf(dynamic_cast<const Serializable&>(*make(frameId))));
    }
}
