// Faulty texts never crash the reader and are never read beyond their size: every input is copied into a
// block of exactly its size, so that the address sanitizer build catches any read past the end.
#include "MarkupTestHelpers.h"
#include "MarkupTestTree.h"

#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace markuptest;

namespace {

// Reads a copy of text that has exactly its size; returns the reader's answer.
bool readExact(const std::string& text, Serializable& object)
{
    const ExactCopy exact(text);
    OMString mainName;
    return MarkupUnserializer().unserialize(exact.data(), exact.size(), object, mainName);
}

bool classNameExact(const std::string& text, OMString& className)
{
    const ExactCopy exact(text);
    return MarkupUnserializer().unserializeClassName(exact.data(), exact.size(), className);
}

std::string treeText()
{
    Node root;
    fillSampleTree(root, "k");
    RhpString text;
    MarkupSerializer().serialize(root, text, OMString());
    return text.str();
}

} // namespace

TEST(MarkupBadInput, EveryTruncationFailsCleanly)
{
    const std::string texts[] = {exampleText(), treeText()};
    testing::internal::CaptureStdout();
    for (const std::string& full : texts) {
        for (std::size_t length = 0; length <= full.size(); ++length) {
            const std::string cut = full.substr(0, length);
            Node node;
            Holder holder;
            const bool complete = length + 1 >= full.size();
            EXPECT_EQ(readExact(cut, node), complete && full != exampleText()) << length;
            EXPECT_EQ(readExact(cut, holder), complete && full == exampleText()) << length;
            OMString className;
            classNameExact(cut, className);
        }
    }
    testing::internal::GetCapturedStdout();
}

TEST(MarkupBadInput, RandomAndMutatedTexts)
{
    Random random(0x5EED);
    const std::string alphabet = "<>/ :_Ident\n\r0123456789NodeitsChildrenPeersOwnerSpareByKey,\x07\x1F\t-";
    const std::string base = treeText();
    testing::internal::CaptureStdout();
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(random, round, alphabet, base);
        Node node;
        readExact(text, node);
        Holder holder;
        readExact(text, holder);
        AllKinds kinds;
        readExact(text, kinds);
        OMString className;
        classNameExact(text, className);
    }
    testing::internal::GetCapturedStdout();
}

TEST(MarkupBadInput, ValuesReadAtTheVeryEndOfTheData)
{
    // The last attribute value ends where the data ends: its conversion must not look further.
    const std::string head = "<R>\n__Ident : 0\n<AllKinds>\n";
    const char* names[] = {"i32", "d", "f", "u64", "bin", "s", "ai16", "vi32", "vs", "lf", "ss", "vss"};
    testing::internal::CaptureStdout();
    for (const char* name : names) {
        for (const char* value : {"", "1", "-", "12345678901234567890", "0A", "1,2,", "\t1\t2", " 1e5"}) {
            AllKinds kinds;
            EXPECT_FALSE(readExact(head + name + " : " + value, kinds));
        }
    }
    testing::internal::GetCapturedStdout();
}
