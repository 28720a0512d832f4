#include "serialization/InternedNames.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

TEST(InternedNames, OneLastingNamePerTextOnEachThread)
{
    const std::vector<std::string> texts = {
        "",
        "a",
        "ab",
        "itsSteps",
        "itsStepsBy",
        "TighteningStepResultBySpindle",
        std::string("with\0zero", 9),
        // Three texts of one recent slot (length, first, middle and last characters alike): each asked after another
        // took the slot.
        "a1m2z",
        "a3m4z",
        std::string("a\0m\0z", 5),
        std::string(InternedNames::kMaxLength, 'x'),
    };
    std::vector<const OMString*> given;
    for (const std::string& text : texts) {
        const OMString* name = InternedNames::intern(text.data(), text.size());
        ASSERT_NE(name, nullptr) << text;
        EXPECT_EQ(name->str(), text);
        given.push_back(name);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Asked again from another copy of the text: the same name.
        const std::string copy = texts[i];
        EXPECT_EQ(InternedNames::intern(copy.data(), copy.size()), given[i]) << texts[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(given[i], given[j]) << texts[i] << " / " << texts[j];
    }
    const std::string tooLong(InternedNames::kMaxLength + 1, 'x');
    EXPECT_EQ(InternedNames::intern(tooLong.data(), tooLong.size()), nullptr);

    // Another thread has its own names, still valid after this thread asked for more.
    const OMString* other = nullptr;
    std::thread([&other] { other = InternedNames::intern("itsSteps", 8); }).join();
    EXPECT_NE(other, given[3]);
    EXPECT_EQ(given[3]->str(), "itsSteps");
}

TEST(InternedNames, AFullPoolGivesNothingNewButKeepsItsNames)
{
    // On a thread of its own, so that the full pool does not stay with the other tests.
    std::thread([] {
        const OMString* first = InternedNames::intern("name_0", 6);
        ASSERT_NE(first, nullptr);
        std::size_t taken = 1;
        for (std::size_t i = 1; i < InternedNames::kMaxNames + 10; ++i) {
            const std::string text = "name_" + std::to_string(i);
            if (InternedNames::intern(text.data(), text.size()) != nullptr)
                ++taken;
        }
        EXPECT_EQ(taken, InternedNames::kMaxNames);
        EXPECT_EQ(InternedNames::intern("name_0", 6), first);
        EXPECT_EQ(InternedNames::intern("fresh", 5), nullptr);
    }).join();
}
