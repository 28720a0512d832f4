// Faulty texts never crash the reader and are never read beyond their size: every input is copied into a
// block of exactly its size, so that the address sanitizer build catches any read past the end.
#include "MarkupTestTree.h"

#include "serialization/MarkupSerializer.h"
#include "serialization/MarkupUnserializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace markuptest;

namespace {

class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

private:
    uint64_t m_state;
};

// Reads a copy of text that has exactly its size; returns the reader's answer.
bool readExact(const std::string& text, Serializable& object)
{
    std::unique_ptr<char[]> exact(new char[text.size() + (text.empty() ? 1 : 0)]);
    std::copy(text.begin(), text.end(), exact.get());
    OMString mainName;
    return MarkupUnserializer().unserialize(exact.get(), static_cast<unsigned>(text.size()), object, mainName);
}

bool classNameExact(const std::string& text, OMString& className)
{
    std::unique_ptr<char[]> exact(new char[text.size() + (text.empty() ? 1 : 0)]);
    std::copy(text.begin(), text.end(), exact.get());
    return MarkupUnserializer().unserializeClassName(exact.get(), static_cast<unsigned>(text.size()), className);
}

std::string treeText()
{
    Node root;
    root.sName = "root";
    root.vSamples = {1, 2};
    Node* a = root.addChild("a", 1);
    Node* b = root.addChild("b", 2);
    a->itsPeers = {b};
    b->itsOwner = &root;
    b->itsSpare = std::make_unique<Node>();
    auto key = std::make_unique<Node>();
    key->sName = "k";
    key->itsPeers = {a};
    root.itsByKey["k"] = std::move(key);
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
        std::string text;
        if (round % 3 == 0) {
            const std::size_t length = random.below(300);
            for (std::size_t i = 0; i < length; ++i)
                text += round % 2 == 0 ? alphabet[random.below(alphabet.size())] : static_cast<char>(random.next());
        } else {
            text = base;
            const std::size_t edits = 1 + random.below(6);
            for (std::size_t e = 0; e < edits; ++e) {
                const std::size_t at = random.below(text.size());
                switch (random.below(4)) {
                case 0:
                    text[at] = alphabet[random.below(alphabet.size())];
                    break;
                case 1:
                    text.erase(at, 1 + random.below(20));
                    break;
                case 2: {
                    const std::size_t from = random.below(text.size());
                    text.insert(at, text.substr(from, 1 + random.below(40)));
                    break;
                }
                default:
                    text.insert(at, 1, static_cast<char>(random.next()));
                    break;
                }
                if (text.empty())
                    text = base;
            }
        }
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
