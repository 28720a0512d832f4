// libFuzzer target: arbitrary notifications of a battery tool handed to its session. The first byte is the
// reference number of the notification (every value, so also those without a handler; 0 stands for the full
// tool-event record, which no notification carries), the second the tool's interface version as the tool reports
// it (every value, so also the versions without codecs); the rest are the pushed words, two bytes each in host
// order, as the stack hands them over. The session decodes with the adapter of that version and reports to a
// recording client. Built with clang and -fsanitize=fuzzer,address: every crash, leak or read outside the words is
// a finding.
#include "FuzzInput.h"

#include "../libKelvo3core/batterytool/FakeBatteryToolCallBack.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "framework/OMString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession;

// The session with the operations its bases leave open answered 1: a notification reaches none of them.
class NotifiedSession : public BatteryToolManagerTarnSession {
public:
    using BatteryToolManagerTarnSession::BatteryToolManagerTarnSession;
    using BatteryToolManagerTarnSession::readAllParameters;
    int readAllParameters() override { return 1; }
    int readParameter(int, OMString&) override { return 1; }
    int writeAllParameters(const OMString&) override { return 1; }
    int writeParameter(int, const OMString&) override { return 1; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size < 2)
        return 0;
    static FakeBatteryToolCallBack client;
    static NotifiedSession session(nullptr, nullptr, &client, nullptr, 1, OMString(""), nullptr);
    const uint8_t reference = data[0];
    session.instanciateBatteryToolAPIAdapter(data[1]);
    std::vector<uint16_t> words(std::min<size_t>((size - 2) / 2, 0xFFFF), 0);
    if (!words.empty())
        std::memcpy(words.data(), data + 2, words.size() * 2);
    if (reference == 0)
        session.getToolEvent(reinterpret_cast<const uint8_t*>(words.data()), static_cast<uint16_t>(words.size()));
    else
        session.subscriptionCallback(reference, words.data(), static_cast<uint16_t>(words.size()));
    client.clear();
    return 0;
}
