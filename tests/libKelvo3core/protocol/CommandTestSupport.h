// Helpers of the command request tests: payloads made by the request frame table, the payload bytes a filled
// request writes, and tables of malformed payloads with their results and records.
#pragma once

#include "LogCapture.h"

#include "protocol/RequestFrameTable.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CommandTest {

const std::string S("\x10");

// The payload of the frame id as a received frame's decoding makes it, at that protocol version.
inline std::unique_ptr<Kelvo3RequestData> make(int32_t frameId, int32_t version = 10)
{
    std::unique_ptr<Kelvo3RequestData> payload(RequestFrameTable::create(frameId, RequestFrameTable::kDecoding));
    if (payload != nullptr)
        payload->setProtocolVersion(version);
    return payload;
}

constexpr int32_t kItsSize = -1;

// Decodes a writable copy of the bytes (a zero byte behind them) with the given length (kItsSize: their size).
inline int32_t decodeText(Kelvo3RequestData& payload, const std::string& bytes, int32_t length = kItsSize)
{
    std::string buffer = bytes + '\0';
    return payload.decode(&buffer[0], length == kItsSize ? static_cast<int32_t>(bytes.size()) : length);
}

inline std::string bytesOf(const RhpBinary& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength());
}

// A request filled through its setters and the payload it writes.
struct Golden {
    int32_t frameId;
    int32_t version;
    std::function<void(Kelvo3RequestData&)> fill;
    std::string expected;
};

inline void expectGoldens(const std::vector<Golden>& cases)
{
    for (const Golden& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameId << " version " << c.version);
        std::unique_ptr<Kelvo3RequestData> payload = make(c.frameId, c.version);
        ASSERT_NE(payload, nullptr);
        c.fill(*payload);
        EXPECT_EQ(payload->encode().str(), c.expected);
        EXPECT_EQ(bytesOf(payload->encodeBinary()), c.expected);
    }
}

inline std::string classNameOf(const Kelvo3RequestData& payload)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(payload).name(), nullptr, nullptr, &status);
    std::string result = status == 0 ? name : typeid(payload).name();
    std::free(name);
    return result;
}

// A payload given to a request's decode: the result and the one record it logs (null: none).
struct Refusal {
    int32_t frameId;
    std::string payload;
    int32_t length; // kItsSize (-1): the payload's size
    int32_t result;
    const char* message;
    const char* origin = nullptr; // the method that logs, when not the class's decode
};

// Each record names the class's decode as its origin.
inline void expectRefusals(const std::vector<Refusal>& cases)
{
    for (const Refusal& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameId << " payload of " << c.payload.size()
                                        << " bytes, length " << c.length);
        std::unique_ptr<Kelvo3RequestData> payload = make(c.frameId);
        ASSERT_NE(payload, nullptr);
        LogCapture log;
        EXPECT_EQ(decodeText(*payload, c.payload, c.length), c.result);
        const std::string text = log.text();
        if (c.message == nullptr) {
            EXPECT_TRUE(text.empty()) << text;
            continue;
        }
        // Exactly one record, ending with the message.
        const std::string ending = std::string(c.message) + "\n";
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_TRUE(text.size() >= ending.size()
                    && text.compare(text.size() - ending.size(), ending.size(), ending) == 0)
            << text;
        if (c.origin != nullptr) {
            EXPECT_NE(text.find(c.origin), std::string::npos) << text;
            continue;
        }
        const std::string origin = classNameOf(*payload);
        EXPECT_NE(text.find(origin + ".cpp|"), std::string::npos) << text;
        EXPECT_NE(text.find("|" + origin + "::decode|"), std::string::npos) << text;
    }
}

} // namespace CommandTest
