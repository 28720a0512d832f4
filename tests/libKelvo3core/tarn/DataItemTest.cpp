/*
 * Drives data items with literal words and bytes and checks what comes out. A factory picks an
 * item's kind from its class or name; the items are then used directly. Plain kinds copy bytes,
 * software items print dotted versions, and serial, ordering and model items render text. The
 * tests share no state, so their order does not matter.
 */
#include "tarn/AlpRef.h"
#include "tarn/AlpRefFactory.h"
#include "tarn/ApplicationSW.h"
#include "tarn/HWSerialNumber.h"
#include "tarn/MotorControl.h"
#include "tarn/MotorTune.h"
#include "tarn/OctetData.h"
#include "tarn/OffsetCMT.h"
#include "tarn/ProductModel.h"
#include "tarn/PulsesPerRevolution.h"
#include "tarn/SignalDirectionTorque.h"
#include "tarn/TighteningCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace AlpRefHandlerImplementationPkg;

namespace {

// Takes exactly getLength() bytes, so embedded and closing zero bytes take part in comparisons. A
// value with a null data pointer compares as an empty string.
std::string itemBytes(const OctetData& value)
{
    return value.getData() == nullptr ? std::string()
                                      : std::string(reinterpret_cast<const char*>(value.getData()), value.getLength());
}

} // namespace

TEST(DataItemFactory, KeyChoosesKindAndValueSize)
{
    struct Case {
        const char* name;
        const char* className;
        const std::type_info& kind;
        int valueSize;
    } cases[] = {
        {"anything", "TighteningCounter", typeid(TighteningCounter), 8},
        {"anything", "HWSerialNumber", typeid(HWSerialNumber), 6},
        {"anything", "MotorTune", typeid(MotorTune), 128},
        {"anything", "MotorControl", typeid(MotorControl), 128},
        {"anything", "OrderingNumber", typeid(OrderingNumber), 28},
        {"anything", "ProductModel", typeid(ProductModel), 28},
        {"anything", "BootSW", typeid(BootSW), 6},
        {"SoftwareVersion", "ApplicationSW", typeid(ApplicationSW), 6},
        {"anything", "PulsesPerRevolution", typeid(PulsesPerRevolution), 2},
        {"anything", "SignalDirectionTorque", typeid(SignalDirectionTorque), 2},
        {"anything", "OffsetCMT", typeid(OffsetCMT), 4},
        // Without a class the name chooses; a class, even an unknown one, hides the name.
        {"TighteningCounter", "", typeid(TighteningCounter), 8},
        {"TighteningCounter", "Plain", typeid(AlpRef), 0},
        // Exact and case-sensitive.
        {"x", "applicationsw", typeid(AlpRef), 0},
        {"x", "BootSW ", typeid(AlpRef), 0},
        {"", "", typeid(AlpRef), 0},
    };
    const AlpRefFactory factory;
    for (const Case& c : cases) {
        std::unique_ptr<AlpRef> item(factory.createAlpRef(c.name, c.className));
        ASSERT_NE(item, nullptr);
        // typeid gives the dynamic type only through a reference or dereferenced pointer to a
        // polymorphic object; on the pointer itself it would give the pointer's type.
        const AlpRef& held = *item;
        EXPECT_EQ(typeid(held), c.kind) << c.name << " / " << c.className;
        // Sizes are in bytes: the tightening counter's 8 are four 16-bit words.
        EXPECT_EQ(item->getValueSize(), c.valueSize) << c.name << " / " << c.className;
    }
}

TEST(DataItem, InitKeepsAttributesAndTurnsGroupTextIntoCode)
{
    // Code 0 stands for no recognised group. "CS0" and "CS11" fall just outside the range 1 to 10,
    // and a leading zero, lower case or a leading space also ends there.
    struct Case {
        const char* text;
        int code;
    } cases[] = {{"CS1", 1},  {"CS2", 2}, {"CS9", 9},  {"CS10", 10}, {"BPG", 255}, {"cs1", 0},
                 {"CS11", 0}, {"CS0", 0}, {"CS01", 0}, {"", 0},      {"bpg", 0},   {" CS1", 0}};
    for (const Case& c : cases) {
        AlpRef item;
        // 70000 does not fit in 16 bits; a narrowed number would come back as 4464.
        item.init(70000, "Name", "Class", 3, c.text, "RW", "a comment", "opts");
        EXPECT_EQ(item.getChecksumGroup(), c.code) << c.text;
        EXPECT_EQ(item.getNumber(), 70000);
        EXPECT_EQ(item.getSize(), 3);
        EXPECT_EQ(item.getName(), "Name");
        EXPECT_EQ(item.getClass(), "Class");
        EXPECT_EQ(item.getAccess(), "RW");
        EXPECT_EQ(item.getComment(), "a comment");
        EXPECT_EQ(item.getOptions(), "opts");
    }
    const AlpRef fresh;
    EXPECT_EQ(fresh.getChecksumGroup(), 0);
    EXPECT_TRUE(fresh.getOptions().empty());
}

TEST(DataItem, PlainKindsPassBytesThroughUnchanged)
{
    const AlpRef plain;
    // The fill value marks words that packing must leave alone.
    uint16_t words[4] = {0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA};
    const uint8_t six[] = {1, 2, 3, 4, 5, 6};
    // The limit counts words and the result counts bytes: six bytes are offered, two words take
    // four of them, and word 2 keeps its fill.
    EXPECT_EQ(plain.packValue(OctetData(six, 6), words, 2), 4);
    EXPECT_EQ(words[0], 0x0201); // bytes 2i, 2i+1 are word i in host order (little-endian host)
    EXPECT_EQ(words[1], 0x0403);
    EXPECT_EQ(words[2], 0xAAAA);
    EXPECT_EQ(plain.packValue(OctetData(), words, 2), 0);

    // A tightening counter of 4 words reads back as its 8 bytes.
    const TighteningCounter counter;
    const uint16_t held[4] = {0x0102, 0x0304, 0x0506, 0x0708};
    // Starts out with six old bytes, so the read has to replace the content and its length.
    OctetData value(six, 6);
    counter.unpackValue(held, 4, value);
    EXPECT_EQ(itemBytes(value), std::string("\x02\x01\x04\x03\x06\x05\x08\x07", 8));
    // Zero words must empty the value, which still holds the counter's eight bytes here.
    plain.unpackValue(held, 0, value);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(itemBytes(counter.getWordsCopy(held, 2)), std::string("\x02\x01\x04\x03", 4));
}

TEST(DataItem, SoftwareItemsReadAsVersionText)
{
    // Each word prints as an unsigned decimal field, three at most, so the trailing 9 is dropped.
    // The string lengths count the closing zero: "1.0.7" takes 6 bytes.
    struct Case {
        std::vector<uint16_t> words;
        std::string text; // zero byte included
    } cases[] = {
        {{1, 0, 7}, std::string("1.0.7", 6)},
        {{2, 10, 305}, std::string("2.10.305", 9)},
        {{65535, 65535, 65535, 9}, std::string("65535.65535.65535", 18)},
        // Words the item does not have are not read.
        {{4, 5}, std::string("4.5", 4)},
        {{}, std::string("", 1)},
    };
    const BootSW boot;
    const ApplicationSW application;
    for (const Case& c : cases) {
        OctetData value;
        boot.unpackValue(c.words.data(), static_cast<uint16_t>(c.words.size()), value);
        EXPECT_EQ(itemBytes(value), c.text);
        // The value still holds the boot text, so this read must replace it, not append.
        application.unpackValue(c.words.data(), static_cast<uint16_t>(c.words.size()), value);
        EXPECT_EQ(itemBytes(value), c.text);
    }
    // They are written raw.
    uint16_t words[3] = {};
    const uint8_t bytes[] = {1, 0, 0, 0, 7, 0};
    EXPECT_EQ(application.packValue(OctetData(bytes, 6), words, 3), 6);
    EXPECT_EQ(words[2], 7);
}

TEST(DataItem, TextRenderings)
{
    const HWSerialNumber serial;
    // The third word is a checksum over bytes of the first two. {1, 2, 3} passes because 1 + 0 + 2
    // = 3, and reads as 1 * 65536 + 2 = 65538. Without a third word the answer is the error text.
    struct Case {
        std::vector<uint16_t> words;
        std::string text;
    } serials[] = {
        {{1, 2, 3}, "65538"},
        {{1, 2, 4}, "Checksum error"},
        {{0x12FF, 0x0201, 0x0102}, "16712193"}, // 0xFF + 1 + 2 = 0x102; 255 * 65536 + 0x201
        {{1, 2}, "Checksum error"},
    };
    for (const Case& c : serials) {
        EXPECT_EQ(itemBytes(serial.getSerialNumberText(c.words.data(), static_cast<uint16_t>(c.words.size()))),
                  c.text + std::string(1, '\0'));
    }

    const OrderingNumber ordering;
    std::vector<uint16_t> words(14, 0);
    words[11] = 8432;
    words[12] = 61;
    words[13] = 0x5A07;
    EXPECT_EQ(itemBytes(ordering.getOrderingNumberText(words.data(), 14)), std::string("8432 61 7", 10));
    words[13] = 0x0009;
    EXPECT_EQ(itemBytes(ordering.getOrderingNumberText(words.data(), 14)), std::string("8432 61 9", 10));
    // The last field can come out blank, but its separating space stays: eight characters and the
    // zero byte make 9. The low byte equals that of 0x0009, so the high byte decides here.
    words[13] = 0x4109;
    EXPECT_EQ(itemBytes(ordering.getOrderingNumberText(words.data(), 14)), std::string("8432 61 ", 9));

    const ProductModel model;
    // The zero byte ends the model text, so 'X' is dropped and the result is three characters plus
    // a terminator.
    const uint8_t bytes[] = {'A', 'B', '1', 0, 'X'};
    EXPECT_EQ(itemBytes(model.getProductModelText(OctetData(bytes, 5))), std::string("AB1", 4));
}
