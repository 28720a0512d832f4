#include "serialization/LinksMngtForUnserialization.h"

#include "serialization/Serializable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
    const uint32_t big = LinksMngtForUnserialization::kDirectIds + 5;
    LinksMngtForUnserialization links;
    for (int round = 0; round < 2; ++round) {
        done.clear();
        ASSERT_TRUE(links.registerObject(0, &a));
        ASSERT_TRUE(links.registerObject(big, &b));
        ASSERT_TRUE(links.registerObject(700, &c));
        EXPECT_FALSE(links.registerObject(700, &d));
        EXPECT_FALSE(links.registerObject(big, &d));
        EXPECT_EQ(links.getObject(700), &c);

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
        EXPECT_EQ(done, (std::vector<int>{2, 3, 1}));
        // A second read with the same manager starts empty.
        links.clear();
        EXPECT_EQ(links.getObject(0), nullptr);
        EXPECT_EQ(links.getObject(big), nullptr);
    }
}

} // namespace
