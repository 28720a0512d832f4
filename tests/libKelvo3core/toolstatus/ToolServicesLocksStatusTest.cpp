// The tool service lock status: its text form and lock-reason names, reading that replaces every status,
// statuses of unknown and repeated services, the map operations, copy and the order-free equality, and every
// class of the folder through the registry and every stored form.
#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/SerializableClassOps.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/SerializableTreeOperations.h"
#include "toolstatus/LockReasonNames.h"
#include "toolstatus/ToolServicesLocksStatus.h"
#include "toolstatus/ToolStatusPackage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const auto kTightening = Enum_TOOL_LOCK_SERVICE_TIGHTENING;
const auto kLoosening = Enum_TOOL_LOCK_SERVICE_LOOSENING;
const auto kTuning = Enum_TOOL_LOCK_SERVICE_TUNING;

Enum_Tool_Lock_Services service(int32_t value)
{
    return static_cast<Enum_Tool_Lock_Services>(value);
}

ServiceStatus* statusOf(Enum_Tool_Lock_Services s, std::initializer_list<uint32_t> codes)
{
    auto* status = new ServiceStatus(s);
    for (const uint32_t code : codes)
        status->addLock(code);
    return status;
}

// Tool 7: tightening locked for 22 and 34, loosening without codes.
void fillExample(ToolServicesLocksStatus& status)
{
    status.setUiToolId(7);
    status.addItsServiceStatus(kTightening, statusOf(kTightening, {22, 34}));
    status.addItsServiceStatus(kLoosening, statusOf(kLoosening, {}));
}

std::vector<int32_t> servicesOf(const ToolServicesLocksStatus& status)
{
    std::vector<int32_t> services;
    for (const auto& entry : status.getItsServiceStatus()) {
        EXPECT_EQ(entry.first, static_cast<int32_t>(entry.second->getTService()));
        services.push_back(entry.first);
    }
    return services;
}

std::vector<uint32_t> codesOf(const ServiceStatus& status)
{
    const OMList<uint32_t> list = status.getUiLockList();
    return std::vector<uint32_t>(list.begin(), list.end());
}

} // namespace

TEST(ToolServicesLocksStatus, TextFormAndLockReasonNames)
{
    ToolServicesLocksStatus status;
    fillExample(status);
    EXPECT_EQ(status.toString().str(), "ToolServicesLocksStatus toolId=7  Tightening locks :\n"
                                       "    LCK_TOOL_DISCONNECTED = true\n    LCK_NO_PSET_SELECTED = true\n"
                                       "  Loosening locks :\n");

    // Unknown services each get their own title, in service order; a tool number of 2^31 or more prints as a
    // negative number; a code without a name of its own gets a fixed name, never a read beyond the table.
    ToolServicesLocksStatus other;
    other.setUiToolId(2147483648u);
    other.addItsServiceStatus(service(9), statusOf(service(9), {4000000000u}));
    other.addItsServiceStatus(service(5), statusOf(service(5), {101}));
    other.addItsServiceStatus(kTuning, statusOf(kTuning, {}));
    EXPECT_EQ(other.toString().str(), "ToolServicesLocksStatus toolId=-2147483648  Tuning locks :\n"
                                      "  Unknown service locks :\n    LCK_RESERVED = true\n"
                                      "  Unknown service locks :\n    LCK_UNKNOWN = true\n");
    EXPECT_EQ(ToolServicesLocksStatus().toString().str(), "ToolServicesLocksStatus toolId=0");

    const struct {
        uint32_t code;
        const char* name;
    } names[] = {{0, "LCK_NO"},
                 {1, "LCK_ASSEMBLY_OPERATION_DONE"},
                 {35, "LCK_PSET_INCORRECT_TOOL"},
                 {56, "LCK_WORKING_AREA"},
                 {57, "LCK_RESERVED"},
                 {68, "LCK_RESERVED"},
                 {69, "LCK_TOOL_BACKUP_RESTORE_IN_PROGRESS"},
                 {77, "LCK_BY_TRACKING_SYSTEM"},
                 {82, "LCK_TRACKING_SYSTEM_OUT_WORKSPACE"},
                 {88, "LCK_MISMATCH_CONFIGURATION"},
                 {100, "LCK_OPEN_PROTOCOL_EARLY_LOCK"},
                 {101, "LCK_RESERVED"},
                 {102, "LCK_LAST"},
                 {103, "LCK_UNKNOWN"},
                 {4294967295u, "LCK_UNKNOWN"}};
    for (const auto& n : names)
        EXPECT_STREQ(LockReasonNames::name(n.code), n.name) << n.code;
    const char* titles[] = {"  Tightening locks :\n", "  Loosening locks :\n", "  Tuning locks :\n",
                            "  Reindexing locks :\n", "  Unknown service locks :\n"};
    for (int32_t s = 0; s < 5; ++s)
        EXPECT_STREQ(LockReasonNames::sectionTitle(service(s)), titles[s]);
    EXPECT_STREQ(LockReasonNames::sectionTitle(service(-1)), titles[4]);
}

TEST(ToolServicesLocksStatus, ReadingReplacesEveryStatusInEachForm)
{
    SerializerFactoryScope factory;
    ToolServicesLocksStatus written;
    fillExample(written);
    // A repeated service and an unknown one travel like any other.
    written.addItsServiceStatus(service(9), statusOf(service(9), {3, 3}));
    written.addItsServiceStatus(service(9), statusOf(service(9), {1}));
    for (const Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        ToolServicesLocksStatus read;
        read.setUiToolId(99);
        read.addItsServiceStatus(kTuning, statusOf(kTuning, {5}));
        read.addItsServiceStatus(kTightening, statusOf(kTightening, {1, 2, 3}));
        ASSERT_TRUE(roundTrip(type, written, read));
        EXPECT_EQ(read.getUiToolId(), 7u);
        EXPECT_EQ(servicesOf(read), (std::vector<int32_t>{0, 1, 9, 9}));
        ASSERT_NE(read.findItsServiceStatus(kTightening), nullptr);
        EXPECT_EQ(codesOf(*read.findItsServiceStatus(kTightening)), (std::vector<uint32_t>{22, 34}));
        EXPECT_EQ(read.findItsServiceStatus(kTuning), nullptr);
        EXPECT_TRUE(read == written);
    }

    // Without statuses: the tool number and an empty list composition; read back, nothing survives.
    ToolServicesLocksStatus empty;
    empty.setUiToolId(3);
    RhpString markup;
    ASSERT_TRUE(empty.serialize(markup, SERIALIZATION_JSON));
    EXPECT_NE(markup.str().find("itsServiceStatus"), std::string::npos) << markup.str();
    ToolServicesLocksStatus read;
    fillExample(read);
    ASSERT_TRUE(roundTrip(SERIALIZATION_BINARY, empty, read));
    EXPECT_TRUE(read.getItsServiceStatus().empty());
    EXPECT_EQ(read.getUiToolId(), 3u);
}

TEST(ToolServicesLocksStatus, MapOperationsKeepOwnershipAsSaid)
{
    ToolServicesLocksStatus status;
    ServiceStatus* tuning = status.newItsServiceStatus(kTuning);
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->getTService(), kTuning);
    EXPECT_TRUE(codesOf(*tuning).empty());
    EXPECT_EQ(status.newItsServiceStatus(kTuning), tuning);
    EXPECT_EQ(status.getItsServiceStatus().size(), 1u);

    // Removing what the map does not hold changes nothing; a removed status lives on with the caller.
    ServiceStatus stranger(kTuning);
    status.removeItsServiceStatus(&stranger);
    status.removeItsServiceStatus(kLoosening);
    EXPECT_EQ(status.getItsServiceStatus().size(), 1u);
    status.removeItsServiceStatus(kTuning);
    EXPECT_EQ(status.findItsServiceStatus(kTuning), nullptr);
    tuning->addLock(4);
    EXPECT_EQ(codesOf(*tuning), (std::vector<uint32_t>{4}));
    status.addItsServiceStatus(kTuning, tuning);
    status.removeItsServiceStatus(tuning);
    EXPECT_TRUE(status.getItsServiceStatus().empty());
    delete tuning;

    // The list setter: a copy in order; its own list or an empty one as said.
    ServiceStatus codes(kLoosening);
    codes.setUiLockList({5, 1, 5});
    EXPECT_EQ(codesOf(codes), (std::vector<uint32_t>{5, 1, 5}));
    codes.setUiLockList(codes.getUiLockList());
    EXPECT_EQ(codesOf(codes), (std::vector<uint32_t>{5, 1, 5}));
    codes.setUiLockList({});
    EXPECT_TRUE(codesOf(codes).empty());
}

TEST(ToolServicesLocksStatus, CopyAndOrderFreeEquality)
{
    ToolServicesLocksStatus source;
    fillExample(source);
    ToolServicesLocksStatus copy(source);
    EXPECT_TRUE(copy == source);
    EXPECT_NE(copy.findItsServiceStatus(kTightening), source.findItsServiceStatus(kTightening));
    ToolServicesLocksStatus& same = copy;
    copy = same;
    EXPECT_EQ(copy.getItsServiceStatus().size(), 2u);
    copy.findItsServiceStatus(kTightening)->setUiLockList({22, 35});
    EXPECT_TRUE(copy != source);
    ToolServicesLocksStatus assigned;
    assigned.addItsServiceStatus(kTuning, statusOf(kTuning, {1}));
    assigned = source;
    EXPECT_TRUE(assigned == source);
    EXPECT_EQ(assigned.findItsServiceStatus(kTuning), nullptr);

    const struct {
        std::initializer_list<uint32_t> left, right;
        bool equal;
    } lists[] = {{{1, 2}, {2, 1}, true},
                 {{3, 3, 5}, {3, 5, 5}, true},
                 {{3, 5}, {3, 5, 5}, false},
                 {{3, 4}, {3, 5}, false},
                 {{}, {}, true}};
    for (const auto& l : lists) {
        ServiceStatus a(kTightening), b(kTightening);
        a.setUiLockList(OMList<uint32_t>(l.left));
        b.setUiLockList(OMList<uint32_t>(l.right));
        EXPECT_EQ(a == b, l.equal);
        b.setTService(kLoosening);
        EXPECT_FALSE(a == b);
    }

    ToolServicesLocksStatus none, noneToo, otherTool;
    none.setUiToolId(4);
    noneToo.setUiToolId(4);
    otherTool.setUiToolId(5);
    EXPECT_TRUE(none == noneToo);
    EXPECT_FALSE(none == otherTool);
    noneToo.addItsServiceStatus(kTightening, statusOf(kTightening, {}));
    EXPECT_FALSE(none == noneToo);
}

TEST(ToolStatusRegistry, EachAttributeSeenAndEveryClassThroughEveryForm)
{
    registerToolStatusPackage();
    SerializerFactoryScope factory;
    for (const char* name : {"ServiceStatus", "ToolServicesLocksStatus"}) {
        SCOPED_TRACE(name);
        auto create = [name] {
            return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name));
        };
        ASSERT_NE(create(), nullptr);
        const SerializableClassOps* ops = SerializableClassRegistry::instance().find(name)->ops;
        for (uint32_t i = 0; i < ops->attributeCount(); ++i) {
            std::unique_ptr<Serializable> fresh = create(), changed = create(), copy = create();
            const SerializableClassOps::AttributeInfo row = ops->changeAttribute(*changed, i, 11 + i);
            EXPECT_FALSE(ops->sameValue(*changed, *fresh)) << row.name;
            ops->assign(*copy, *changed);
            EXPECT_TRUE(ops->sameValue(*copy, *changed)) << row.name;
        }
        std::unique_ptr<Serializable> filled = create();
        SerializableTreeOperations::fillTree(*filled, 23);
        EXPECT_FALSE(SerializableTreeOperations::treesEqual(*filled, *create()));
        for (const Enum_SerializationType type : serializationForms()) {
            std::unique_ptr<Serializable> read = create();
            ASSERT_TRUE(roundTrip(type, *filled, *read)) << type;
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read)) << type;
        }
    }
}
