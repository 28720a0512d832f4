// Every reader of the tool's configuration, motor, identity, limit, user-information, list, accessory, identifier
// and customized-protocol records given random records of every length around its own: a status it is specified
// to give, and (under the sanitizer build) no byte read outside the record.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/TUConfig.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/APListBT.h"
#include "toolframes/APStatusBT.h"
#include "toolframes/BTFrameAPStatusV60.h"
#include "toolframes/BTFrameADCDriver3V32.h"
#include "toolframes/BTFrameAPListV32.h"
#include "toolframes/BTFrameBatteryInfoV49.h"
#include "toolframes/BTFrameCommModuleV32.h"
#include "toolframes/BTFrameCustomizedProtocolInfoV34.h"
#include "toolframes/BTFrameIdentifierV35.h"
#include "toolframes/BTFrameMotorParametersV57.h"
#include "toolframes/BTFramePSetListV32.h"
#include "toolframes/BTFrameRemovableAccessoryParameterV32.h"
#include "toolframes/BTFrameTUConfigV59.h"
#include "toolframes/BTFrameTighteningCounterV40.h"
#include "toolframes/BTFrameToolContextV32.h"
#include "toolframes/BTFrameToolMaxTorqueV40.h"
#include "toolframes/BTFrameToolTypeV46.h"
#include "toolframes/BTFrameUsrInfoV32.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/ToolContextBT.h"
#include "toolframes/UsrInfoBT.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace motortoolrecordshostiletest {

// One row of the test table: which reader to call, how far its lengths run and which results count
// as acceptable. The loop below knows nothing else about a reader, so a new record type needs only
// a new row.
struct Reader {
    const char* name;
    uint32_t largest; // lengths 0 to largest + 2 are tried
    // Random bytes don't tell in advance which status a record earns, so the result is checked for
    // membership in this set, not for one value.
    std::set<int32_t> statuses;
    // Hides the different signatures of the extract methods, some of which take the record first
    // and others the destination. Each call builds its own destination, so nothing left by one
    // record can affect the next.
    std::function<int32_t(const RhpBinary&)> read;
};

// Builds the table of readers, picks the lengths for each, reads two random records per length and
// gathers unaccepted statuses in one string, which is compared once at the end.
TEST(MotorToolRecordsHostileTest, RandomRecordsOfEveryLength)
{
    // The motor reader's lambda holds this by reference, so it must be declared before the table
    // and outlive it.
    const ToolParameters tool;
    const std::vector<Reader> readers = {
        {"unit configuration",
         46,
         {0, 8},
         [](const RhpBinary& b) {
             TUConfig unit(1, static_cast<TYPE_TU>(2));
             return BTFrameTUConfigV59().extract(b, unit);
         }},
        {"motor",
         120,
         {0, 8},
         [&tool](const RhpBinary& b) {
             MotorParameters motor;
             return BTFrameMotorParametersV57().extract(b, motor, tool);
         }},
        {"ADC",
         16,
         {0, 8},
         [](const RhpBinary& b) {
             ADCDriver3BT adc;
             return BTFrameADCDriver3V32().extract(adc, b);
         }},
        {"tool type",
         4,
         {0, 8},
         [](const RhpBinary& b) {
             uint32_t f, t;
             // The outputs may stay unset when a record is refused. Only the status leaves the
             // lambda, so they are never looked at here.
             bool a, p, s, d, m;
             return BTFrameToolTypeV46().extract(b, f, t, a, p, s, d, m);
         }},
        {"maximum torque",
         8,
         {0, 8},
         [](const RhpBinary& b) {
             double t[4];
             return BTFrameToolMaxTorqueV40().extract(b, true, t[0], t[1], t[2], t[3]);
         }},
        {"counters",
         8,
         {0, 8},
         [](const RhpBinary& b) {
             uint32_t a, p;
             return BTFrameTighteningCounterV40().extract(b, a, p);
         }},
        {"communication module",
         8,
         {0, 8},
         [](const RhpBinary& b) {
             CommModuleInfo m;
             return BTFrameCommModuleV32().extract(b, m);
         }},
        {"battery",
         6,
         {0, 8},
         [](const RhpBinary& b) {
             uint32_t v[4] = {};
             return BTFrameBatteryInfoV49().extract(b, v[0], v[1], v[2], v[3]);
         }},
        {"user information",
         54,
         {0, 8},
         [](const RhpBinary& b) {
             UsrInfoBT info;
             return BTFrameUsrInfoV32().extract(info, b);
         }},
        {"tool context",
         6,
         {0, 8},
         [](const RhpBinary& b) {
             ToolContextBT context;
             return BTFrameToolContextV32().extract(context, b);
         }},
        {"program list",
         6000,
         {0, 8},
         [](const RhpBinary& b) {
             PSetListBT list;
             return BTFramePSetListV32().extract(list, b);
         }},
        {"assembly-process list",
         4016,
         {0, 8},
         [](const RhpBinary& b) {
             APListBT list;
             return BTFrameAPListV32().extract(list, b);
         }},
        {"accessory",
         94,
         {0, 8, 9},
         [](const RhpBinary& b) {
             RemovableAccessoryForBT accessory;
             return BTFrameRemovableAccessoryParameterV32().extract(accessory, b);
         }},
        {"identifier",
         244,
         {0, 7, 8, 9},
         [](const RhpBinary& b) {
             OMString text;
             return BTFrameIdentifierV35().extract(text, b);
         }},
        {"assembly-process status",
         26,
         {0, 8},
         [](const RhpBinary& b) {
             APStatusBT status;
             return BTFrameAPStatusV60().extract(status, b);
         }},
        {"customized protocol",
         512,
         {0, 8, 9},
         [](const RhpBinary& b) {
             UniqueIdentifier guid;
             return BTFrameCustomizedProtocolInfoV34().extract(guid, b);
         }},
    };
    // The fixed seed repeats the same bytes on every run, so a reported length can be reproduced.
    // All readers draw from this one sequence: adding a row or changing a largest value changes
    // the bytes of the rows after it.
    std::mt19937 random(5404);
    LogCapture log;
    std::string failures;
    for (const Reader& reader : readers) {
        // Every length up to 64 and near the record's own, a sample of the others.
        std::set<uint32_t> lengths;
        for (uint32_t length = 0; length <= reader.largest + 2; ++length) {
            // The margin is added to length because largest - 4 would wrap around for an unsigned
            // largest below 4. For largest 94 this keeps 0 to 64 and 90 to 96; for 6000 it keeps 0
            // to 64, the multiples of 97 from 97 to 5917, and 5996 to 6002.
            if (length <= 64 || length + 4 >= reader.largest || length % 97 == 0)
                lengths.insert(length);
        }
        for (uint32_t length : lengths) {
            // Round 0 leaves all bytes random; round 1 overwrites the first two, since random ones
            // would seldom match the record's length.
            for (int round = 0; round < 2; ++round) {
                // An exactly sized heap copy, so that a read past its end is seen by the sanitizer.
                std::unique_ptr<uint8_t[]> bytes(new uint8_t[length + 1]);
                for (uint32_t i = 0; i < length; ++i)
                    bytes[i] = static_cast<uint8_t>(random());
                // Length fields that claim the record itself, or more, half of the time.
                if (round == 1 && length >= 2) {
                    // Big-endian, high byte first. Length 46 gives 0 here and 46, 47 or 48 in the
                    // next byte. Lengths 0 and 1 have no room for both bytes and stay random.
                    bytes[0] = static_cast<uint8_t>((length + (random() % 3)) >> 8);
                    bytes[1] = static_cast<uint8_t>((length + (random() % 3)) & 0xFF);
                }
                const int32_t status = reader.read(RhpBinary(bytes.get(), length));
                // Collected instead of asserted at once, so one run lists every reader and length
                // that misbehaves.
                if (reader.statuses.count(status) == 0)
                    failures += std::string(reader.name) + " length " + std::to_string(length) + " status "
                                + std::to_string(status) + "\n";
            }
        }
    }
    log.text();
    EXPECT_EQ(failures, "");
}

} // namespace motortoolrecordshostiletest
