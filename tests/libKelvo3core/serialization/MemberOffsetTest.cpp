/*
 * Pairs a byte offset computed from a member pointer alone with the distance measured inside a
 * live heap object, then compares the two for each class shape. Both numbers are taken while the
 * case array is being filled, so the objects are already destroyed when the comparing loop runs.
 */
#include "serialization/SerializableAttributeRowBase.h"
#include "serialization/SerializableTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The offsets the rows are placed by, read from member pointers, against the members' addresses in real objects
// of the shapes the model classes have: plain, with a virtual table, with a second base, with a virtual base,
// inherited members, arrays, and a table class.
namespace MemberOffsetTestPkg {

// With 8-byte alignment for double, c sits at 0, d at 8 after seven padding bytes, and i at 16.
struct Plain {
    char c;
    double d;
    int32_t i;
};

class Virtual {
public:
    virtual ~Virtual() = default;
    int16_t s = 0;
    int64_t l = 0;
};

struct First {
    int32_t a = 0;
};
struct Second {
    double b = 0;
};
class Both : public First, public Second {
public:
    int32_t c = 0;
    uint8_t bytes[5] = {};
};

struct Shared {
    int32_t shared = 0;
};
// C++ does not convert a member pointer of a virtual base to the derived class, so only own can be
// a case here, not shared.
class OverVirtualBase : public virtual Shared {
public:
    virtual ~OverVirtualBase() = default;
    int32_t own = 0;
};

class Tabled : public SerializableTable<Tabled> {
public:
    // The members have no initialisers, so any starting value must come from this call.
    Tabled() { resetToDefault(); }
    static void declareTable(SerializableClassTable<Tabled>& table)
    {
        table.name("MemberOffsetTabled").attribute(1, "iCode", &Tabled::iCode, 7).attribute(2, "x", &Tabled::x, 0.5);
    }
    int32_t iCode;
    double x;
};

} // namespace MemberOffsetTestPkg

namespace {

using namespace MemberOffsetTestPkg;

struct OffsetCase {
    std::string name;
    uint32_t read;
    uint32_t inObject;
};

// Owner is deduced from the pointer's type: &First::a alone would measure a First, hence the casts
// to Both in the inherited cases.
template <typename Owner, typename M>
OffsetCase offsetCase(const char* name, M Owner::*member)
{
    auto object = std::make_unique<Owner>();
    const auto* start = reinterpret_cast<const unsigned char*>(object.get());
    // Byte pointers make the later subtraction count bytes, whatever M is, arrays included.
    const auto* at = reinterpret_cast<const unsigned char*>(std::addressof((*object).*member));
    return {name, SerializableAttributeRowBase::offsetOf(member), static_cast<uint32_t>(at - start)};
}

TEST(MemberOffset, EqualsTheMembersPlaceInARealObject)
{
    const OffsetCase cases[] = {
        offsetCase("plain first", &Plain::c),
        offsetCase("plain after padding", &Plain::d),
        offsetCase("plain last", &Plain::i),
        offsetCase("behind the virtual table", &Virtual::s),
        offsetCase("behind the virtual table, aligned", &Virtual::l),
        offsetCase("first base's member", static_cast<int32_t Both::*>(&First::a)),
        offsetCase("second base's member", static_cast<double Both::*>(&Second::b)),
        offsetCase("own member after two bases", &Both::c),
        offsetCase("array member", &Both::bytes),
        offsetCase("own member beside a virtual base", &OverVirtualBase::own),
        offsetCase("table class", &Tabled::iCode),
        offsetCase("table class, second", &Tabled::x),
    };
    for (const OffsetCase& c : cases)
        EXPECT_EQ(c.read, c.inObject) << c.name;
}

} // namespace
