// libFuzzer target: the notifications a battery tool pushes to its session, handed to the session's handlers of the
// supervisor status, the result count and the live result. The first byte chooses the tool's interface version
// (modulo the supported ones), the second the handler (modulo three); the rest are the notification's words, in
// the tool's byte order, an odd last byte left out as the subscription leaves it. The session has the frame
// adapter of that version and a recording client callback, and no stack session. Built with clang and
// -fsanitize=fuzzer,address: every crash, leak or read outside the words is a finding.
#include "FuzzInput.h"

#include "../libKelvo3core/batterytool/FakeBatteryToolCallBack.h"

#include "batterytool/BatteryToolManagerTarnSession.h"

#include <cstddef>
#include <cstdint>

namespace {

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession;

const int kVersions[] = {32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
                         53, 54, 55, 56, 57, 58, 59, 60, 61, 62};
constexpr size_t kVersionCount = sizeof(kVersions) / sizeof(kVersions[0]);

// The session with the tool-parameter operations answered here: the handlers do not reach them.
class NotifiedSession : public BatteryToolManagerTarnSession {
public:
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
    static FakeBatteryToolCallBack callback;
    static NotifiedSession* session = [] {
        NotifiedSession* made = new NotifiedSession();
        made->setItsIBatteryToolManagerCallBack(&callback);
        return made;
    }();
    session->instanciateBatteryToolAPIAdapter(kVersions[data[0] % kVersionCount]);
    const uint8_t* words = data + 2;
    const uint16_t wordCount = static_cast<uint16_t>(((size - 2) / 2) & 0xFFFF);
    switch (data[1] % 3) {
    case 0: session->getSupervisorStatus(words, wordCount); break;
    case 1: session->getResultCount(words, wordCount); break;
    default: session->getLiveResult(words, wordCount); break;
    }
    callback.clear();
    return 0;
}
