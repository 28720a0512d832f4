/*
 * Tests the memory of physical input and output bits along its three ways in: loading a markup
 * reply, calling the setters directly, and listening to a publisher. Whatever the way in, the
 * result is read back through the same bit getters and the per-device state. The load tests go
 * through storedText and loadText, which wrap a markup buffer. The listener test depends on the
 * order in which memory and publisher are destroyed, which its inner blocks control.
 */
#include "LogCapture.h"

#include "io/PhysicalStateMemory.h"
#include "pubsub/GenericPublisher.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

RhpBinary bytes(std::initializer_list<uint8_t> values)
{
    RhpBinary made;
    for (uint8_t value : values)
        made.append(&value, 1);
    return made;
}

std::string storedText(PhysicalStateMemory& memory)
{
    MarkUpPSBuffer out;
    EXPECT_EQ(memory.Store(&out), 0);
    return out.getBuffer().str();
}

// Returns the status of Load, where 0 is success, so callers can check it apart from the content
// that was read.
int loadText(PhysicalStateMemory& memory, const std::string& text, int mode = 0)
{
    MarkUpPSBuffer in;
    in.setBuffer(RhpString(text.c_str()));
    return memory.Load(&in, mode);
}

// A reply of three devices: device 0 with inputs A5 and outputs 0B01, device 1 of an unknown kind, device 2
// a socket tray.
const char* const kReply = "<DefaultName>\n__Ident : 0\n<PhysicalStateMemory>\n<itsDevicePhysicalState>\n"
                           "__Ident : 1\n<DevicePhysicalState>\ninputs : A5\noutputs : 0B01\ntDevice : 2\n"
                           "</DevicePhysicalState>\n"
                           "__Ident : 2\n<DevicePhysicalState>\ninputs : FF\noutputs : \ntDevice : 5\n"
                           "</DevicePhysicalState>\n"
                           "__Ident : 3\n<DevicePhysicalState>\ninputs : \noutputs : 80\ntDevice : 129\n"
                           "</DevicePhysicalState>\n"
                           "</itsDevicePhysicalState>\n</PhysicalStateMemory>\n</DefaultName>\n";

TEST(PhysicalStateMemory, AReplyLoadsItsBitsAndKinds)
{
    PhysicalStateMemory memory;
    LogCapture log;
    ASSERT_EQ(loadText(memory, kReply), 0);
    // Bit n is bit n % 8 of byte n / 8, counted from the lowest. A5 is 1010 0101, so inputs 0, 2,
    // 5 and 7 are set; in outputs 0B01 the first byte gives bits 0, 1 and 3, and bit 8 is the
    // lowest of the second byte. Bits past the data, such as 200, and device numbers outside 0 to
    // 15 read as false.
    const struct {
        int32_t device;
        bool output;
        uint32_t bit;
        bool set;
    } cases[] = {{0, false, 0, true},  {0, false, 1, false},   {0, false, 2, true},  {0, false, 3, false},
                 {0, false, 4, false}, {0, false, 5, true},    {0, false, 6, false}, {0, false, 7, true},
                 {0, false, 8, false}, {0, false, 200, false}, {0, true, 0, true},   {0, true, 1, true},
                 {0, true, 2, false},  {0, true, 3, true},     {0, true, 8, true},   {0, true, 9, false},
                 {1, false, 6, true},  {2, true, 7, true},     {3, false, 0, false}, {-1, false, 0, false},
                 {16, true, 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.device) + (c.output ? " output " : " input ") + std::to_string(c.bit));
        EXPECT_EQ(c.output ? memory.getPhysicalOutput(c.device, c.bit) : memory.getPhysicalInput(c.device, c.bit),
                  c.set);
    }
    EXPECT_EQ(memory.getItsDevicePhysicalState(0)->getTDevice(), 2);
    // Kind 5 is not known and becomes 0 with a log message, but the device's bits are kept: its
    // inputs FF still give bit 6 as true above.
    EXPECT_EQ(memory.getItsDevicePhysicalState(1)->getTDevice(), 0);
    EXPECT_EQ(memory.getItsDevicePhysicalState(2)->getTDevice(), 129);
    EXPECT_EQ(memory.getItsDevicePhysicalState(16), nullptr);
    EXPECT_TRUE(log.contains("tDevice set to default value : IO_DEVICE_UNAFFECTED")) << log.text();

    // The hex forms written back, upper case, two digits a byte.
    const std::string text = storedText(memory);
    EXPECT_NE(text.find("inputs : A5\noutputs : 0B01\ntDevice : 2\n"), std::string::npos) << text;
    // An empty input field is written back as empty, not as zero bytes.
    EXPECT_NE(text.find("inputs : \noutputs : 80\ntDevice : 129\n"), std::string::npos) << text;
}

TEST(PhysicalStateMemory, StoreAndLoadGiveEveryDeviceBack)
{
    PhysicalStateMemory source;
    for (int32_t device = 0; device < PhysicalStateMemory::kDevices; ++device) {
        // The device number is part of the bytes, so mixed-up devices would show: device 5 gets
        // inputs 050F and outputs F5. The two kinds alternate for the same reason.
        source.sendPhysicalInput(device % 2 == 0 ? 132 : 3, device, bytes({uint8_t(device), 0x0F}));
        source.sendPhysicalOutput(device % 2 == 0 ? 132 : 3, device, bytes({uint8_t(0xF0 | device)}));
    }
    PhysicalStateMemory read;
    ASSERT_EQ(loadText(read, storedText(source)), 0);
    for (int32_t device = 0; device < PhysicalStateMemory::kDevices; ++device) {
        SCOPED_TRACE(device);
        // Hex text compares length and content at once and is readable when the check fails.
        EXPECT_EQ(read.getItsDevicePhysicalState(device)->getInputs().toHexString(),
                  source.getItsDevicePhysicalState(device)->getInputs().toHexString());
        EXPECT_EQ(read.getItsDevicePhysicalState(device)->getOutputs().toHexString(),
                  source.getItsDevicePhysicalState(device)->getOutputs().toHexString());
        EXPECT_EQ(read.getItsDevicePhysicalState(device)->getTDevice(), device % 2 == 0 ? 132 : 3);
    }
    // Mode 2 reads nothing; a reply without the devices leaves every bit false.
    PhysicalStateMemory untouched;
    EXPECT_EQ(loadText(untouched, storedText(source), 2), 0);
    // Device 1 has inputs 010F in the stored text, so bit 0 would be true had anything been read.
    EXPECT_FALSE(untouched.getPhysicalInput(1, 0));
    PhysicalStateMemory none;
    EXPECT_EQ(loadText(none, "<DefaultName>\n__Ident : 0\n<PhysicalStateMemory>\n</PhysicalStateMemory>\n"
                             "</DefaultName>\n"),
              0);
    for (uint32_t bit = 0; bit < 16; ++bit)
        EXPECT_FALSE(none.getPhysicalInput(0, bit) || none.getPhysicalOutput(15, bit));
}

TEST(PhysicalStateMemory, SettersRefuseUnknownKindsAndDeviceNumbers)
{
    // The refused rows cover an unknown kind above, between and below the known ones, and a device
    // number just past each end of the range.
    const struct {
        const char* name;
        int32_t type, device;
        bool stored;
        const char* message;
    } cases[] = {{"valid", 4, 3, true, nullptr},
                 {"socket tray", 129, 15, true, nullptr},
                 {"kind 16", 16, 3, false, "Unknown device 16"},
                 {"kind 5", 5, 3, false, "Unknown device 5"},
                 {"negative kind", -1, 3, false, "Unknown device -1"},
                 {"device 16", 4, 16, false, "Unknown device number 16"},
                 {"device -1", 4, -1, false, "Unknown device number -1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicalStateMemory memory;
        LogCapture log;
        // Inputs and outputs get different bits, 0 and 1, so data stored on the wrong side would
        // be noticed.
        memory.sendPhysicalInput(c.type, c.device, bytes({0x01}));
        memory.sendPhysicalOutput(c.type, c.device, bytes({0x02}));
        EXPECT_EQ(memory.getPhysicalInput(c.device, 0), c.stored);
        EXPECT_EQ(memory.getPhysicalOutput(c.device, 1), c.stored);
        if (c.stored) {
            EXPECT_EQ(memory.getItsDevicePhysicalState(c.device)->getTDevice(), c.type);
        }
        // A refused call must leave the kind of each device at 0, and an accepted one may change
        // only the device it names.
        for (int32_t device = 0; device < PhysicalStateMemory::kDevices; ++device) {
            if (!c.stored || device != c.device) {
                EXPECT_EQ(memory.getItsDevicePhysicalState(device)->getTDevice(), 0) << device;
            }
        }
        if (c.message != nullptr) {
            // Each setter reports under its own name, so both must have made the check themselves.
            EXPECT_TRUE(log.contains(std::string("|sendPhysicalInput|") + c.message)) << log.text();
            EXPECT_TRUE(log.contains(std::string("|sendPhysicalOutput|") + c.message)) << log.text();
        }
    }
}

// A publisher that pushes one device's bits to its listeners.
class BitsPublisher : public GenericPublisher<ListenerOnPhysicalIOState> {
public:
    OMString getName() const override { return "BitsPublisher"; }
    // The listeners are called between lockPublisher() and unlockPublisher(), directly on the
    // caller's thread, so the new bits can be checked as soon as this returns.
    void publish(int32_t type, int32_t device, const RhpBinary& inputs)
    {
        lockPublisher();
        for (ListenerOnPhysicalIOState* listener : getItsSubscribers())
            listener->sendPhysicalInput(type, device, inputs);
        unlockPublisher();
    }
};

TEST(PhysicalStateMemory, ListensToItsPublisherUntilItGoes)
{
    BitsPublisher publisher;
    {
        PhysicalStateMemory memory;
        // With no publisher set there is nothing to join, and subscribe() says so by returning
        // false.
        EXPECT_FALSE(memory.subscribe());
        EXPECT_TRUE(publisher.getSubscriberCount() == 0);
        memory.setItsPhysicalIOStatePublisher(&publisher);
        EXPECT_TRUE(memory.subscribe());
        // Subscribing twice succeeds but adds no second entry, as the count of 1 below shows.
        EXPECT_TRUE(memory.subscribe());
        EXPECT_EQ(publisher.getSubscriberCount(), 1);
        EXPECT_EQ(memory.getPublisherCount(), 1);
        // 0x80 has only its highest bit set, which is input 7 of device 2.
        publisher.publish(1, 2, bytes({0x80}));
        EXPECT_TRUE(memory.getPhysicalInput(2, 7));
        memory.unsubscribe();
        EXPECT_TRUE(memory.getPublisherCount() == 0);
        // This would clear input 7 if the memory were still listening; the bit stays true because
        // the last received state is kept after leaving.
        publisher.publish(1, 2, bytes({0x00}));
        EXPECT_TRUE(memory.getPhysicalInput(2, 7));
        // Joined again on purpose, so that the end of the block destroys a memory that is still
        // subscribed.
        memory.subscribe();
    }
    // The memory left its publisher when it went.
    EXPECT_TRUE(publisher.getSubscriberCount() == 0);

    // A publisher that goes first leaves its subscribers free of it.
    PhysicalStateMemory survivor;
    {
        BitsPublisher shortLived;
        // The publisher is destroyed at the end of this block while the memory is still subscribed
        // to it, the reverse of the case above.
        survivor.setItsPhysicalIOStatePublisher(&shortLived);
        EXPECT_TRUE(survivor.subscribe());
        EXPECT_EQ(survivor.getPublisherCount(), 1);
    }
    EXPECT_TRUE(survivor.getPublisherCount() == 0);
    // The link still names the publisher that is gone: leaving it (and destroying the memory) calls nothing.
    survivor.unsubscribe();
    EXPECT_EQ(survivor.getName(), "PhysicalStateMemory");
}

} // namespace
