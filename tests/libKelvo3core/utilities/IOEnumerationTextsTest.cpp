#include "utilities/IOEnumerationTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
std::string in(int32_t v)
{
    return ioInToText(static_cast<IO_IN>(v)).str();
}
std::string out(int32_t v)
{
    return ioOutToText(static_cast<IO_OUT>(v)).str();
}
std::string item(int32_t v)
{
    return fieldbusItemToText(static_cast<FIELDBUS_ITEM>(v)).str();
}
std::string kind(int32_t v)
{
    return fieldbusKindToText(static_cast<FIELDBUS_KIND>(v)).str();
}
std::string padded(const std::string& label, std::size_t width)
{
    return label.size() < width ? label + std::string(width - label.size(), ' ') : label;
}
} // namespace

TEST(IOEnumerationTexts, InputTexts)
{
    struct Case {
        int32_t value;
        std::string text;
    } cases[] = {
        {0, padded("I_UNDEFINED", 30)},
        {4, padded("I_PSET_SELECTION_BIT_0", 30)},
        {11, padded("I_PSET_SELECTION_BIT_7", 30)},
        {30, padded("I_EXTERNAL_PLEXRULE_BIT0", 30)},
        {71, padded("I_EXTERNAL_PLEXRULE_BIT1", 30)},
        {106, padded("AVAILABLE_I_EXTERNAL_OP_BIT_9", 30)},
        {109, padded("I_PFCS_END_OF_CYCLE", 24) + "\t  "},
        {110, padded("I_SYNCHRO_IN", 24) + "\t  "},
        {120, padded("I_ACK_RESULT", 21) + "\t\t  "},
        {124, "I_EXTERNAL_PLEXRULE_BIT10      "},
        {213, padded("I_EXTERNAL_PLEXRULE_BIT99", 31)},
        {225, "I_IN_RESET_IDENTIFIERS\t\t  "},
        {226, padded("I_EXTERNAL_AP_BIT_10", 30)},
        {265, padded("I_EXTERNAL_AP_BIT_49", 30)},
        {267, "I_ENABLE_TRACKING_SYSTEM_ON_TU"},
        {268, padded("I_ENABLE_TRACKING_SYSTEM_ON_CONTROLLER", 42)},
        {270, "I_DISABLE_POSITIONING_SYSTEM_ON_CONTROLLER"},
        {271, padded("I_RECORD_LEARNING_POSITION", 42)},
        {272, "UNKNOWN !"},
        {-1, "UNKNOWN !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in(c.value), c.text) << c.value;
    EXPECT_EQ(in(124).size(), 31u);

    // Every value has its own label, and every plain row is 30 characters.
    std::set<std::string> labels;
    for (int32_t v = 0; v <= 271; ++v) {
        const std::string text = in(v);
        labels.insert(text.substr(0, text.find_first_of(" \t")));
        if (v < 109 || (v > 110 && v < 120) || (v > 120 && v < 124) || (v > 213 && v < 268 && v != 225)) {
            EXPECT_EQ(text.size(), 30u) << v;
        }
    }
    EXPECT_EQ(labels.size(), 272u);
}

TEST(IOEnumerationTexts, OutputTexts)
{
    struct Case {
        int32_t value;
        std::string text;
    } cases[] = {
        {0, padded("O_UNDEFINED", 28)},
        {15, "O_LOCK_AT_BATCH_DONE_OBSOLET"},
        {45, padded("O_CURRENT_BATCH_COUNT_BIT_0", 28)},
        {175, padded("O_EXTERNAL_PLEXRULE_BIT10", 28)},
        {264, padded("O_EXTERNAL_PLEXRULE_BIT99", 28)},
        {269, padded("O_CURRENT_STEP_NB_DONE_BIT_0", 35)},
        {275, padded("O_IO_OUT_SLIP_OFF_DETECTED", 33)},
        {276, "O_USR_INFO_PRESENT_TU\t\t"},
        {277, padded("O_PULSE_LOW", 28)},
        {281, padded("O_OVERALL_ANGLE_OK", 36)},
        {284, padded("O_TOOL_INSIDE_TRACKING_WORKSPACE", 40)},
        {285, "O_TOOL_TRACKING_SYSTEM_STATUS\t       "},
        {286, "O_VWXMLGROUP_OK"},
        {288, "O_TOOL_IN_POSITION_1"},
        {387, "O_TOOL_IN_POSITION_100"},
        {388, "O_OPERATION_NOT_ALLOWED"},
        {389, "UNKNOWN !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(out(c.value), c.text) << c.value;
    std::set<std::string> labels;
    for (int32_t v = 0; v <= 388; ++v) {
        const std::string text = out(v);
        labels.insert(text.substr(0, text.find_first_of(" \t")));
    }
    EXPECT_EQ(labels.size(), 389u);
}

TEST(IOEnumerationTexts, FieldbusTexts)
{
    struct Case {
        int32_t value;
        std::string text;
    } cases[] = {
        {0, padded("IN_UNAFFECTED", 24)},
        {46, padded("IN_SOCKET_LIFTED+ADDRESS", 24)},
        {60, padded("PLC_IN_PLEXRULE_1", 24)},
        {159, padded("PLC_IN_PLEXRULE_100", 24)},
        {166, "PLC_IN_MIN_PREVAILING_SETTING"},
        {175, "PLC_IN_FINAL_TORQUE_MONITORING_SENSOR"},
        {179, padded("PLC_IN_RESULT_ID", 27)},
        {180, padded("PLC_IN_MIN_PREVAILING", 24)},
        {183, padded("PLC_IN_NB_PULSES", 27)},
        {184, "PLC_IN_2ND_PART_ANGLE_1\t   "},
        {186, "PLC_IN_CURRENT_STEP_NUMBER_DONE"},
        {196, "PLC_IN_REF_TORQUERATE"},
        {197, "UNKNOWN !"},
        {5000, "UNKNOWN !"},
        {9999, "UNKNOWN !"},
        {10000, padded("OUT_UNAFFECTED", 24)},
        {10007, padded("OUT_USER_VARIABLE_1", 24)},
        {10008, padded("OUT_SOCKET_GREEN_LED_AS_BIT", 27)},
        {10022, padded("PLC_OUT_PLEXRULE_1", 27)},
        {10121, padded("PLC_OUT_PLEXRULE_100", 27)},
        {10122, "PLC_OUT_USER_VARIABLE_2"},
        {10123, "UNKNOWN !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(item(c.value), c.text) << c.value;

    EXPECT_EQ(kind(0), padded("No fieldbus", 26));
    EXPECT_EQ(kind(10), "Module ProfinetIO Extended");
    EXPECT_EQ(kind(12), padded("Module CCLink IE Field", 26));
    EXPECT_EQ(kind(13), "UNKNOWN !" + std::string(17, ' '));
    EXPECT_EQ(kind(-1), "UNKNOWN !" + std::string(17, ' '));
}

TEST(IOEnumerationTexts, TriggerKinds)
{
    const IO_IN noneValues[] = {IO_IN(0), IO_IN(106), IO_IN(272), IO_IN(300), IO_IN(-4)};
    for (IO_IN v : noneValues)
        EXPECT_EQ(getIoInTriggerKind(v), 0) << v;
    const int32_t edge[] = {2, 14, 17, 19, 32, 33, 51, 59, 85, 95, 107, 109, 111, 120, 214, 265};
    for (int32_t v : edge)
        EXPECT_EQ(getIoInTriggerKind(IO_IN(v)), 1) << v;
    const int32_t state[] = {1, 3, 13, 15, 16, 20, 31, 34, 50, 60, 84, 96, 105, 110, 121, 213, 266, 271};
    for (int32_t v : state)
        EXPECT_EQ(getIoInTriggerKind(IO_IN(v)), 2) << v;
}

TEST(IOEnumerationTexts, ValueTests)
{
    struct Case {
        bool (*test)(const IO_IN&);
        int32_t first;
        int32_t last;
    } ranges[] = {
        {isPsetSelectionInput, 4, 11}, {isApSelectionInput, 35, 42},  {isApWorkGroupSelectionInput, 43, 50},
        {isExternalOpInput, 97, 104},  {isSocketLiftedInput, 80, 84},
    };
    for (const Case& c : ranges)
        for (int32_t v = -1; v <= 300; ++v)
            EXPECT_EQ(c.test(IO_IN(v)), v >= c.first && v <= c.last) << v;
    for (int32_t v = -1; v <= 300; ++v)
        EXPECT_EQ(isSelectionInput(IO_IN(v)), (v >= 4 && v <= 11) || (v >= 35 && v <= 50) || (v >= 80 && v <= 84)) << v;

    const std::set<int32_t> devices = {0, 1, 2, 3, 4, 129, 132, 133, 134, 138, 139, 141, 142, 143};
    for (int32_t v = -2; v <= 300; ++v)
        EXPECT_EQ(isValidIoDevice(IO_DEVICE(v)), devices.count(v) == 1) << v;
    for (int32_t v : {0, 1, 2, 3})
        EXPECT_TRUE(isValidIoNetworkType(IO_NETWORK_TYPE(v)));
    for (int32_t v : {-1, 4, 100})
        EXPECT_FALSE(isValidIoNetworkType(IO_NETWORK_TYPE(v)));
    EXPECT_TRUE(isValidConfigurableIoIndex(3));
    EXPECT_FALSE(isValidConfigurableIoIndex(4));
    EXPECT_FALSE(isValidConfigurableIoIndex(0xFFFFFFFFu));
    EXPECT_TRUE(isAnyIoValue(-123));
}
