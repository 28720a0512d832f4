// The singleton template: first object registered, later ones ignored (logged at INFO), the registered one
// unregistered by its destructor, and the whole T answered when the template is not the first base.
#include "LogCapture.h"
#include "serialization/GenericSingleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Changes the global log level for one scope. The destructor puts the old level back even when an
// assertion leaves the test early, so later tests see the level they expect. Copying is deleted
// because a copy would restore a second time.
class LevelScope {
public:
    explicit LevelScope(int32_t level) : m_saved(Loggable::getLogLevel()) { Loggable::setLogLevel(level); }
    ~LevelScope() { Loggable::setLogLevel(m_saved); }
    LevelScope(const LevelScope&) = delete;
    LevelScope& operator=(const LevelScope&) = delete;

private:
    int32_t m_saved;
};

// Passes itself as the template argument, so GetInstance() answers an IService pointer and callers
// reach id() without a cast.
class IService : public GenericSingleton<IService> {
public:
    virtual int32_t id() const = 0;
};

class Service : public IService {
public:
    explicit Service(int32_t id) : m_id(id) {}
    int32_t id() const override { return m_id; }

private:
    int32_t m_id;
};

// An interface whose template part sits after other bases with data of their own.
class Padding {
public:
    virtual ~Padding() = default;
    int64_t padding[3] = {1, 2, 3};
};
// Padding comes first and has a virtual table and three 64-bit values, so the singleton part does
// not start at the object's own address. GetInstance() has to adjust the pointer.
class IOffsetService : public Padding, public GenericSingleton<IOffsetService> {
public:
    int32_t marker = 77;
};
class MoreData {
public:
    virtual ~MoreData() = default;
    int32_t more = 5;
};
// MoreData in front moves the whole IOffsetService part as well, so neither base starts where the
// complete object does.
class OffsetService : public MoreData, public IOffsetService {};

TEST(GenericSingleton, FirstObjectStaysRegisteredUntilItGoes)
{
    EXPECT_EQ(IService::GetInstance(), nullptr);
    auto first = std::make_unique<Service>(1);
    EXPECT_EQ(IService::GetInstance(), first.get());
    {
        auto second = std::make_unique<Service>(2);
        EXPECT_EQ(IService::GetInstance()->id(), 1);
    }
    EXPECT_EQ(IService::GetInstance(), first.get());

    // The registered one goes while another exists: none is promoted; a later object registers.
    auto third = std::make_unique<Service>(3);
    // third was built while first was registered, so it never took the place, and GetInstance()
    // answers null although third still lives.
    first.reset();
    EXPECT_EQ(IService::GetInstance(), nullptr);
    auto fourth = std::make_unique<Service>(4);
    EXPECT_EQ(IService::GetInstance()->id(), 4);
    // The destructor of an object that is not registered must leave the registration of another
    // alone: fourth stays.
    third.reset();
    EXPECT_EQ(IService::GetInstance()->id(), 4);
    fourth.reset();
    EXPECT_EQ(IService::GetInstance(), nullptr);
}

TEST(GenericSingleton, RecordsAtInfoLevelOnly)
{
    // The records appear from level 5 upwards: 3 and 4 stay silent, 5 and 7 log all three.
    struct Case {
        int32_t level;
        bool logged;
    } cases[] = {{3, false}, {4, false}, {5, true}, {7, true}};
    for (const Case& c : cases) {
        LevelScope level(c.level);
        LogCapture log;
        {
            Service first(1);
            // Destroyed before first, as locals go in reverse order. This fixes the order of the
            // records: second's constructor, second's destructor leaving the pointer, first's
            // destructor clearing it.
            Service second(2);
        }
        const std::string text = log.text();
        const std::string records[] = {
            "INFO | GenericSingleton.h|L45|GenericSingleton|Singleton is instantiated more than once, "
            "GetInstance() will return first instance\n",
            "INFO | GenericSingleton.h|L65|~GenericSingleton|destructor does NOT set itsInstance to NULL\n",
            "INFO | GenericSingleton.h|L61|~GenericSingleton|destructor set itsInstance to NULL\n"};
        if (c.logged) {
            EXPECT_EQ(text, records[0] + records[1] + records[2]) << c.level;
        } else {
            EXPECT_EQ(text, "") << c.level;
        }
        // Registration does not depend on the log level, and the next round needs an empty slot to
        // give the same records.
        EXPECT_EQ(IService::GetInstance(), nullptr);
    }
}

TEST(GenericSingleton, AnswersTheWholeObjectWhenNotTheFirstBase)
{
    {
        OffsetService service;
        // The implicit conversion makes the compiler apply the right offset, which gives the
        // address to compare with.
        IOffsetService* expected = &service;
        ASSERT_EQ(IOffsetService::GetInstance(), expected);
        EXPECT_EQ(IOffsetService::GetInstance()->marker, 77);
        EXPECT_EQ(IOffsetService::GetInstance()->padding[2], 3);
    }
    EXPECT_EQ(IOffsetService::GetInstance(), nullptr);
}

} // namespace
