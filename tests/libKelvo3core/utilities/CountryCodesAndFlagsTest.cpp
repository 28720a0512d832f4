#include "utilities/CountryCodesAndFlags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {
std::string text(const Veltrane::VStringView& v)
{
    return std::string(v.data() != nullptr ? v.data() : "", v.size());
}
} // namespace

TEST(CountryCodes, TwoLetterCodes)
{
    EXPECT_EQ(text(countryCodeToText(0)), "US");
    EXPECT_EQ(text(countryCodeToText(11)), "GB");
    EXPECT_EQ(text(countryCodeToText(27)), "HU");
    EXPECT_EQ(text(countryCodeToText(33)), "CZ");
    EXPECT_TRUE(countryCodeToText(34).empty());
    EXPECT_TRUE(countryCodeToText(0xFFFFFFFFu).empty());
    std::set<std::string> codes;
    for (uint32_t v = 0; v < 34; ++v)
        codes.insert(text(countryCodeToText(v)));
    EXPECT_EQ(codes.size(), 34u);
}

TEST(CountryCodes, FirstUseFromManyThreads)
{
    std::vector<std::thread> threads;
    std::vector<std::string> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = text(countryCodeToText(static_cast<uint32_t>(i))); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(seen, (std::vector<std::string>{"US", "CA", "MX", "IN", "FR", "DE", "IT", "PL"}));
}

TEST(ErrorFlags, TextsAndValidity)
{
    struct Case {
        int32_t value;
        const char* text;
    } cases[] = {
        {0x21, "Enum_ERROR_WARNING_TORQUE, Enum_ERROR_CRITICAL, "},
        {0x40000, ""},
        {0, ""},
        {0x20000, "Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR, "},
        {static_cast<int32_t>(0xFFFC0000u) | 0x8000, "Enum_ERROR_CRITICAL_ENDIANNESS, "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorFlagsToText(static_cast<Enum_ERROR>(c.value)), c.text) << c.value;

    for (int32_t v : {0, 0x1, 0x80, 0x20000})
        EXPECT_TRUE(isValidErrorFlag(static_cast<Enum_ERROR>(v))) << v;
    for (int32_t v : {3, 0x40000, -1, static_cast<int32_t>(0x80000000u)})
        EXPECT_FALSE(isValidErrorFlag(static_cast<Enum_ERROR>(v))) << v;
}

TEST(ValueTests, UnitKindsVersionsAndParameterIds)
{
    const TU_KIND kinds[] = {TU_KIND_NONE,          TU_KIND_CABLED_TOOL,   TU_KIND_BATTERY_TOOL, TU_KIND_TYPE_3,
                             TU_KIND_OPEN_PROTOCOL, TU_KIND_OPEN_PROTOCOL, TU_KIND_BATTERY_TOOL, TU_KIND_CABLED_TOOL,
                             TU_KIND_OPEN_PROTOCOL, TU_KIND_CABLED_TOOL,   TU_KIND_CABLED_TOOL,  TU_KIND_OPEN_PROTOCOL,
                             TU_KIND_CABLED_TOOL};
    for (int32_t type = 0; type <= 12; ++type)
        EXPECT_EQ(getTUKind(static_cast<TYPE_TU>(type)), kinds[type]) << type;
    EXPECT_EQ(getTUKind(static_cast<TYPE_TU>(13)), TU_KIND_NONE);
    EXPECT_EQ(getTUKind(static_cast<TYPE_TU>(-1)), TU_KIND_NONE);

    for (uint32_t v : {1u, 32u, 36u, 40u, 62u})
        EXPECT_TRUE(isSupportedBatteryToolApiVersion(v)) << v;
    for (uint32_t v : {0u, 2u, 31u, 37u, 39u, 63u})
        EXPECT_FALSE(isSupportedBatteryToolApiVersion(v)) << v;

    int32_t id = 7;
    EXPECT_TRUE(acceptToolSingleParameterId(10059, id));
    EXPECT_EQ(id, 10059);
    EXPECT_TRUE(acceptToolSingleParameterId(-5, id));
    EXPECT_EQ(id, -5);
    EXPECT_FALSE(acceptToolSingleParameterId(10060, id));
    EXPECT_EQ(id, -5);
}

TEST(ValueTests, ValueSets)
{
    for (int32_t v = -2; v <= 20; ++v)
        EXPECT_EQ(isInSet0To18Except3(v), v >= 0 && v <= 18 && v != 3) << v;

    for (int32_t v :
         {50, 55, 100, 111, 113, 116, 119, 220, 404, 427 - 1, 441, 546, 564, 707, 10000, 10400, 11006, 11301})
        EXPECT_TRUE(isInCodeSet(v)) << v;
    for (int32_t v : {49, 56, 112, 115, 117, 208, 402, 427, 506, 547, 551, 563, 703, 10004, 10401, 11302, -50})
        EXPECT_FALSE(isInCodeSet(v)) << v;

    for (int32_t v : {-1, 1, 2, 4, 7, 9, 10, 46, 0x8000, 0x8007})
        EXPECT_TRUE(isInSmallCodeSet(v)) << v;
    for (int32_t v : {0, 3, 5, 8, 11, 45, 0x7FFF, 0x8008})
        EXPECT_FALSE(isInSmallCodeSet(v)) << v;

    for (uint32_t v : {1u, 2u, 4u, 0x1000u, 0x40000u, 0x80000000u})
        EXPECT_TRUE(isSingleHighFlag(static_cast<int32_t>(v))) << v;
    for (uint32_t v : {0u, 3u, 8u, 0x800u, 0x1001u, 0x3000u})
        EXPECT_FALSE(isSingleHighFlag(static_cast<int32_t>(v))) << v;

    for (int32_t v = -1; v <= 600; ++v) {
        EXPECT_EQ(isInFlagSet1_8_256_512(v), v == 1 || v == 8 || v == 256 || v == 512) << v;
        EXPECT_EQ(isHighBitFlag(v), v == 0 || v == 129 || v == 130 || v == 132 || v == 136 || v == 144 || v == 160)
            << v;
    }
}
