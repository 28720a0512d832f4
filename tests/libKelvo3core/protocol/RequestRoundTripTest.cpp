// Every request class of the frame table: a payload written from distinct field values decodes back and
// encodes to the same bytes, at each protocol version where its form changes; classes without fields send
// nothing and accept any payload.
#include "protocol/PayloadFieldLayout.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/RequestFrameTable.h"

#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// The text of field index of the given kind, distinct per field and per variant; variant 1 flips the booleans.
std::string sampleField(PayloadFieldLayout::Kind kind, int32_t index, int32_t variant)
{
    switch (kind) {
    case PayloadFieldLayout::kInt:
        return std::to_string(variant == 0 ? 100 + index : -(200 + index));
    case PayloadFieldLayout::kUnsigned:
        return std::to_string(variant == 0 ? 4000000000u + index : 7u + index);
    case PayloadFieldLayout::kBoolWord:
        return variant == 0 ? "true" : "false";
    case PayloadFieldLayout::kBoolDigit:
    case PayloadFieldLayout::kBoolNonZero:
        return variant == 0 ? "1" : "0";
    case PayloadFieldLayout::kReal:
        return variant == 0 ? "2.5" : "-0.125";
    case PayloadFieldLayout::kText:
        return variant == 0 ? "text " + std::to_string(index) : "";
    case PayloadFieldLayout::kByte:
        return std::to_string(variant == 0 ? 10 + index : 200 + index);
    case PayloadFieldLayout::kUnsignedAutomaticBase:
        return std::to_string(variant == 0 ? 4000000000u + index : 7u + index);
    }
    return std::string();
}

// Fields a class checks or writes in a form of its own: their samples by frame id and field index, for the two
// variants ("V" stands for the protocol version of the payload).
struct SampleOverride {
    int32_t frameId;
    int32_t index;
    const char* variants[2];
};
const SampleOverride kSampleOverrides[] = {
    {307, 0, {"3", "0"}}, // output code 0 to 3
    {307, 1, {"1", "0"}}, // output code stored translated: only 0 and 1 read back as written
    {310, 2, {"V", "V"}}, // the payload's protocol version
    {326, 0, {"12", "0"}}, // forcing type 0 to 12
    {349, 0, {"2", "0"}}, // rotation command 0 to 2
    {349, 1, {"1", "0"}}, // rotation command type 0 to 2
    {350, 2, {"1", "2"}}, // rotation command 0 to 2
    {1033, 2, {"12", "-3"}}, // the real value travels as a whole number
    {1025, 0, {"2", "2"}}, // the counter write takes the update order only
    {1025, 1, {"45", "0"}}, // counter ids 0 to 45
};

// Decoded-only classes that read their fields but send an empty payload; the first ones send no frame at all.
const std::set<int32_t> kReadOnlyForms{109, 118, 1030};
const std::set<int32_t> kReadButSentEmpty{1007, 1026};

std::string sampleFor(int32_t frameId, PayloadFieldLayout::Kind kind, int32_t index, int32_t variant, int32_t version)
{
    for (const SampleOverride& o : kSampleOverrides) {
        if (o.frameId == frameId && o.index == index)
            return std::string(o.variants[variant]) == "V" ? std::to_string(version) : o.variants[variant];
    }
    return sampleField(kind, index, variant);
}

// The versions at which a layout's written form changes, and one above them all.
std::set<int32_t> versionsOf(const PayloadFieldLayout& layout)
{
    std::set<int32_t> versions{1, 10};
    for (const PayloadFieldLayout::Field& field : layout.fields()) {
        if (field.aboveVersion != 0) {
            versions.insert(field.aboveVersion);
            versions.insert(field.aboveVersion + 1);
        }
    }
    return versions;
}

Kelvo3RequestData* makeAt(int32_t frameId, int32_t version)
{
    Kelvo3RequestData* payload = RequestFrameTable::create(frameId, RequestFrameTable::kDecoding);
    if (payload != nullptr)
        payload->setProtocolVersion(version);
    return payload;
}

class RequestRoundTrip : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

} // namespace

TEST_F(RequestRoundTrip, EveryTabledClassAtEveryVersionOfItsForm)
{
    std::size_t count = 0;
    const RequestFrameTable::Row* rows = RequestFrameTable::rows(count);
    int32_t tabled = 0;
    for (std::size_t r = 0; r < count; ++r) {
        const int32_t frameId = rows[r].frameId;
        std::unique_ptr<Kelvo3RequestData> probe(makeAt(frameId, 10));
        const PayloadFieldLayout* layout = probe->getFieldLayout();
        if (layout == nullptr)
            continue;
        ++tabled;
        for (const int32_t version : versionsOf(*layout)) {
            for (const int32_t variant : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << "frame " << frameId << " version " << version << " variant " << variant);
                const int32_t written = layout->writtenAt(version);
                std::string payload;
                for (int32_t i = 0; i < written; ++i)
                    payload += sampleFor(frameId, layout->fields()[static_cast<std::size_t>(i)].kind, i, variant,
                                         version)
                               + '\x10';
                std::unique_ptr<Kelvo3RequestData> first(makeAt(frameId, version));
                std::string buffer = payload + '\0';
                const int32_t length = static_cast<int32_t>(payload.size());
                if (written < layout->minimum()) {
                    EXPECT_EQ(first->decode(&buffer[0], length), -1);
                    continue;
                }
                ASSERT_EQ(first->decode(&buffer[0], length), 0);
                if (kReadOnlyForms.count(frameId) != 0 || kReadButSentEmpty.count(frameId) != 0) {
                    EXPECT_TRUE(first->encode().empty());
                    if (kReadOnlyForms.count(frameId) != 0) {
                        EXPECT_EQ(first->encodeBinary().getLength(), 0u);
                    }
                    continue;
                }
                EXPECT_EQ(first->encode().str(), payload);
                EXPECT_TRUE(first->isEncodable());
                // And back once more through a second object: the same fields, the same bytes.
                std::string again = first->encode().str() + '\0';
                std::unique_ptr<Kelvo3RequestData> second(makeAt(frameId, version));
                ASSERT_EQ(second->decode(&again[0], length), 0);
                EXPECT_EQ(second->encode().str(), payload);
                // Through the frame too: the header announces exactly the payload.
                Kelvo3FrameHeader header;
                header.setFrameId(frameId);
                header.setProtocolVersion(version);
                RequestForKelvo3 frame(header);
                if (frame.getPayload() != nullptr) {
                    std::string copy = payload + '\0';
                    ASSERT_EQ(frame.getPayload()->decode(&copy[0], length), 0);
                    const RhpBinary bytes = frame.encodeBinary();
                    ASSERT_EQ(bytes.getLength(), 30u + payload.size());
                    Kelvo3FrameHeader read;
                    ASSERT_EQ(read.decode(reinterpret_cast<const char*>(bytes.getData()), 30), 0);
                    EXPECT_EQ(read.getPayloadLength(), length);
                }
                // One field more than the class has is refused.
                std::string longer = payload;
                for (int32_t i = written; i <= layout->fieldCount(); ++i)
                    longer += sampleField(PayloadFieldLayout::kInt, i, 0) + '\x10';
                longer += '\0';
                std::unique_ptr<Kelvo3RequestData> third(makeAt(frameId, version));
                EXPECT_EQ(third->decode(&longer[0], static_cast<int32_t>(longer.size() - 1)), -1);
            }
        }
    }
    EXPECT_GE(tabled, 40);
}

TEST_F(RequestRoundTrip, ClassesWithoutFieldsSendNothingAndAcceptAnything)
{
    std::size_t count = 0;
    const RequestFrameTable::Row* rows = RequestFrameTable::rows(count);
    // 101 reads three fields and writes none (its own test).
    const std::set<int32_t> ownForms{341, 378, 8002, 1005, 108, 111, 123, 135, 393, 8004, 101};
    const std::set<int32_t> ownCommandForms{19, 20, 375, 1079, 9993};
    for (std::size_t r = 0; r < count; ++r) {
        const int32_t frameId = rows[r].frameId;
        std::unique_ptr<Kelvo3RequestData> payload(makeAt(frameId, 10));
        if (payload->getFieldLayout() != nullptr || ownForms.count(frameId) != 0 || ownCommandForms.count(frameId) != 0)
            continue;
        SCOPED_TRACE(frameId);
        EXPECT_TRUE(payload->encode().empty());
        EXPECT_EQ(payload->encodeBinary().getLength(), 0u);
        char any[] = "abc\x10xyz";
        EXPECT_EQ(payload->decode(any, 99), 0);
        EXPECT_EQ(payload->decode(nullptr, 0), 0);
        char empty[] = "";
        EXPECT_EQ(payload->decode(empty, 0), 0);
    }
}
