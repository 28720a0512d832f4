/*
 * Exercises the table that maps link ids to objects while a text is read, without any reader
 * around it. The first test registers, replaces, rolls back and clears ids, then checks the order
 * of the completion calls. The second drives each failure path with a 200004-byte name and checks
 * that the record holds only its excerpt. Recorded and Giver are the owners and targets: one
 * accepts nothing, the other hands out compositions.
 */
#include "serialization/LinksMngtForUnserialization.h"

#include "LogCapture.h"

#include "serialization/InputExcerpt.h"
#include "serialization/Serializable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Appends its tag to a shared list when told that reading is done, so the list shows who was told
// and in what order. The list is held by reference and must outlive the object. No composition or
// link callback is overridden, which the refusal cases below rely on.
class Recorded : public Serializable {
public:
    Recorded(int tag, std::vector<int>& done) : m_tag(tag), m_done(done) {}
    const OMString& getClassName() const override
    {
        static const OMString name("Recorded");
        return name;
    }
    void resetToDefault() override {}
    void unserializeIsDone() override { m_done.push_back(m_tag); }

private:
    int m_tag;
    std::vector<int>& m_done;
};

TEST(LinksMngtForUnserialization, IdsInAndBeyondTheTableAreRegisteredForgottenAndToldInDescendingOrder)
{
    std::vector<int> done;
    Recorded a(1, done), b(2, done), c(3, done), d(4, done), e(5, done);
    // Five past kDirectIds, so this id is kept outside the direct table and takes the other path
    // through every operation.
    const uint32_t big = LinksMngtForUnserialization::kDirectIds + 5;
    LinksMngtForUnserialization links;
    // The second round uses the same manager and must behave like the first, which holds only if
    // clear() leaves nothing behind.
    for (int round = 0; round < 2; ++round) {
        done.clear();
        ASSERT_TRUE(links.registerObject(0, &a));
        ASSERT_TRUE(links.registerObject(big, &b));
        ASSERT_TRUE(links.registerObject(700, &c));
        // A taken id is refused and keeps its first object, in the table and beyond it.
        EXPECT_FALSE(links.registerObject(700, &d));
        EXPECT_FALSE(links.registerObject(big, &d));
        EXPECT_EQ(links.getObject(700), &c);

        // Everything after this mark is undone by forgetSince(): both the replaced objects and the
        // newly added ids.
        const LinksMngtForUnserialization::Mark mark = links.mark();
        links.replaceObject(700, &d);
        links.replaceObject(big, &d);
        ASSERT_TRUE(links.registerObject(999999u, &e));
        ASSERT_TRUE(links.registerObject(3, &e));
        EXPECT_EQ(links.getObject(700), &d);
        links.forgetSince(mark);
        EXPECT_EQ(links.getObject(700), &c);
        EXPECT_EQ(links.getObject(big), &b);
        EXPECT_EQ(links.getObject(999999u), nullptr);
        EXPECT_EQ(links.getObject(3), nullptr);

        links.callIsDoneCallbacks();
        // Descending ids: big holds b (tag 2), 700 holds c (tag 3) and 0 holds a (tag 1). Tags 4
        // and 5 are absent because d and e were forgotten with the mark.
        EXPECT_EQ(done, (std::vector<int>{2, 3, 1}));
        // A second read with the same manager starts empty.
        links.clear();
        EXPECT_EQ(links.getObject(0), nullptr);
        EXPECT_EQ(links.getObject(big), nullptr);
    }
}

// An owner that hands out a new object for any composition (a free one for a map when toBeFilled) and takes
// no map entry and no link.
class Giver : public Serializable {
public:
    explicit Giver(bool forMap) : m_forMap(forMap) {}
    const OMString& getClassName() const override
    {
        static const OMString name("Giver");
        return name;
    }
    void resetToDefault() override {}
    Serializable* unserializeGetCompositionPointer(const OMString&, const OMString&, unsigned,
                                                   bool& toBeFilled) override
    {
        toBeFilled = m_forMap;
        if (m_forMap)
            return new Giver(false);
        return &m_held;
    }

private:
    bool m_forMap;
    std::vector<int> m_done;
    // Keeps a reference to m_done, which is declared before it and so lives longer.
    Recorded m_held{0, m_done};
};

TEST(LinksMngtForUnserialization, NamesFromTheInputAreQuotedCutInEveryRecord)
{
    const std::string huge = "name" + std::string(200000, 'x');
    const OMString name(huge.data(), huge.size());
    const std::string excerpt = InputExcerpt::of(name).c_str();
    // Makes sure the name really is cut: 4 + 200000 bytes. Otherwise the checks below would prove
    // nothing.
    ASSERT_NE(excerpt.find("... (200004 bytes)"), std::string::npos);
    // Both callbacks report success, so the answers of unserializeOwnedObject() below come from
    // its own handling of the object.
    const auto pass = [](Serializable&) { return true; };
    const auto skip = [] { return true; };
    std::vector<int> done;
    Recorded owner(1, done), target(2, done);

    struct Case {
        const char* record;
        std::function<void(LinksMngtForUnserialization&)> read;
    };
    const Case cases[] = {
        {"Target composition not found for LinkId=42, LinkName=",
         [&](LinksMngtForUnserialization& links) {
             // Nothing is registered under 42, so the lookup of the target fails before the owner
             // is asked.
             links.addLink(&owner, name, 0, 42);
             links.callSetLinkCallbacks();
         }},
        {"Link refused by class Recorded, LinkName=",
         [&](LinksMngtForUnserialization& links) {
             // Here the target exists, so the lookup succeeds and it is the owner's class that
             // turns the link down.
             links.registerObject(7, &target);
             links.addLink(&owner, name, 3, 7);
             links.callSetLinkCallbacks();
         }},
        {"Refused object of type ",
         [&](LinksMngtForUnserialization& links) {
             // The owner gives no object for the composition. That is logged, but the answer is
             // still true: a refused object does not fail the read.
             EXPECT_TRUE(links.unserializeOwnedObject(owner, "itsPart", name, 0, 1, "Unit", pass, skip, false));
         }},
        {"failed to register LinkId=5 of composition ",
         [&](LinksMngtForUnserialization& links) {
             Giver giver(false);
             // Occupies id 5 first, so the object given by giver cannot be registered. Unlike a
             // refusal, this fails the read.
             links.registerObject(5, &target);
             EXPECT_FALSE(links.unserializeOwnedObject(giver, name, "Recorded", 0, 5, "Unit", pass, skip, false));
         }},
        {"Object of map ",
         [&](LinksMngtForUnserialization& links) {
             // Offers a free object for a map but then accepts no map entry. The object is
             // reported and the read goes on.
             Giver giver(true);
             EXPECT_TRUE(links.unserializeOwnedObject(giver, name, "Giver", 0, 6, "Unit", pass, skip, false));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        LinksMngtForUnserialization links;
        LogCapture log;
        c.read(links);
        EXPECT_TRUE(log.contains(c.record + excerpt)) << log.text().substr(0, 600);
        EXPECT_LT(log.text().size(), 2000u) << "the whole name was quoted";
    }
}

} // namespace
