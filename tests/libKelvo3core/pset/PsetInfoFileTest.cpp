// PSet descriptions and their lists in the older persistence form: written through a persistence buffer into
// real files of a temporary folder and read back from them, the support's failures answered and logged, a
// list read in its stored order up to a missing or repeated entry, and lists compared without their order.
#include "PsetTestSupport.h"

#include "pset/PsetInfo.h"
#include "pset/PsetList.h"
#include "serialization/LinkIdent.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace psetinfofiletest {

using namespace psettest;

namespace {

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "psetinfo-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path file(const std::string& name) const { return m_path / name; }
    bool made() const { return !m_path.empty(); }

private:
    std::filesystem::path m_path;
};

// Stores the item into a buffer and the buffer's text into the file; the item's answer.
int storeToFile(PersistentItem& item, const std::filesystem::path& file)
{
    MarkUpPSBuffer buffer("ConfigFile");
    const int result = item.Store(&buffer);
    std::ofstream out(file, std::ios::binary);
    out << buffer.getBuffer().str();
    return out.good() ? result : -4;
}

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the item from the file's text; the item's answer.
int loadFromFile(PersistentItem& item, const std::filesystem::path& file, int pass = 0)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(fileText(file).c_str());
    return item.Load(&buffer, pass);
}

PsetInfo infoOf(int32_t id, const char* description)
{
    PsetInfo info;
    info.setIId(id);
    info.setSDescription(description);
    return info;
}

PsetList listOf(const std::vector<std::pair<int32_t, const char*>>& entries)
{
    PsetList list;
    for (const auto& e : entries)
        list.addItsPsetInfo(new PsetInfo(infoOf(e.first, e.second)));
    return list;
}

std::vector<std::pair<int32_t, std::string>> entriesOf(const PsetList& list)
{
    std::vector<std::pair<int32_t, std::string>> entries;
    for (const PsetInfo* info : list.getItsPsetInfo())
        entries.emplace_back(info->getIId(), info->getSDescription().str());
    return entries;
}

// A markup buffer whose opening and closing answer what the test sets (0: the buffer's own answer).
class ScriptedBuffer : public MarkUpPSBuffer {
public:
    int loadAnswer = 0;
    int storeAnswer = 0;
    int endStoreAnswer = 0;
    int beginLoad(PersistentItem* object, const int& mode) override
    {
        return loadAnswer != 0 ? loadAnswer : MarkUpPSBuffer::beginLoad(object, mode);
    }
    int beginStore(PersistentItem* object) override
    {
        return storeAnswer != 0 ? storeAnswer : MarkUpPSBuffer::beginStore(object);
    }
    int endStore(PersistentItem* object) override
    {
        const int result = MarkUpPSBuffer::endStore(object);
        return endStoreAnswer != 0 ? endStoreAnswer : result;
    }
};

} // namespace

TEST(PsetInfoFiles, ADescriptionGoesToAFileAndBack)
{
    registerPackages();
    TemporaryFolder folder;
    ASSERT_TRUE(folder.made());
    const PsetInfo cases[] = {infoOf(12, ""), infoOf(3, "Body line 2 / M8 x 1.25"), infoOf(-7, "a : b")};
    int n = 0;
    for (const PsetInfo& stored : cases) {
        SCOPED_TRACE(stored.getIId());
        const std::filesystem::path file = folder.file("pset" + std::to_string(n++) + ".txt");
        ASSERT_EQ(storeToFile(const_cast<PsetInfo&>(stored), file), 0);
        PsetInfo read = infoOf(99, "before");
        LogCapture log;
        EXPECT_EQ(loadFromFile(read, file), 0);
        EXPECT_EQ(log.text(), "");
        EXPECT_EQ(read, stored);
    }
    // A line the file lacks keeps the value held; the stored text is the golden one.
    EXPECT_EQ(fileText(folder.file("pset1.txt")), goldenText("PsetInfo.stored.txt"));
    std::string withoutId = fileText(folder.file("pset1.txt"));
    withoutId.erase(withoutId.find("iId : 3\n"), 8);
    std::ofstream(folder.file("noid.txt"), std::ios::binary) << withoutId;
    PsetInfo read = infoOf(5, "");
    EXPECT_EQ(loadFromFile(read, folder.file("noid.txt")), 0);
    EXPECT_EQ(read, infoOf(5, "Body line 2 / M8 x 1.25"));

    // Any pass but 0 and 1 reads nothing and answers 0.
    read = infoOf(1, "kept");
    EXPECT_EQ(loadFromFile(read, folder.file("pset0.txt"), 2), 0);
    EXPECT_EQ(read, infoOf(1, "kept"));
}

TEST(PsetInfoFiles, TheSupportsFailuresAreAnsweredAndLogged)
{
    registerPackages();
    struct Case {
        int loadAnswer, storeAnswer, endStoreAnswer;
        int answer;
        const char* message;
    };
    const Case loads[] = {{-1, 0, 0, -1, "| Cannot open the file\n"},
                          {-2, 0, 0, -2, "| Parse Error\n"},
                          {-5, 0, 0, -5, "| Reading Error\n"}};
    const Case stores[] = {{0, -1, 0, -1, "| Cannot open the file\n"},
                           {0, 0, -4, -4, "| Error during write action\n"},
                           {0, 0, -3, -3, "| Error during store action\n"}};
    PsetInfo info = infoOf(4, "four");
    PsetList list = listOf({{1, "one"}, {2, "two"}});
    const std::pair<PersistentItem*, const char*> items[] = {{&info, "PsetInfo"}, {&list, "PsetList"}};
    LogLevelScope level(2);
    for (const auto& item : items) {
        for (const Case& c : loads) {
            SCOPED_TRACE(c.message);
            ScriptedBuffer buffer;
            buffer.loadAnswer = c.loadAnswer;
            LogCapture log;
            EXPECT_EQ(item.first->Load(&buffer, 0), c.answer);
            EXPECT_TRUE(log.contains(std::string(item.second) + ".cpp")
                        && log.contains("|" + std::string(item.second) + "::Load" + c.message))
                << log.text();
        }
        for (const Case& c : stores) {
            SCOPED_TRACE(c.message);
            ScriptedBuffer buffer;
            buffer.storeAnswer = c.storeAnswer;
            buffer.endStoreAnswer = c.endStoreAnswer;
            LogCapture log;
            EXPECT_EQ(item.first->Store(&buffer), c.answer);
            EXPECT_TRUE(log.contains("|" + std::string(item.second) + "::Store" + c.message)) << log.text();
        }
    }
    // What was held before a failed load is kept.
    EXPECT_EQ(info, infoOf(4, "four"));
    EXPECT_EQ(entriesOf(list), (std::vector<std::pair<int32_t, std::string>>{{1, "one"}, {2, "two"}}));

    // A text that is no markup: a parse error from the buffer itself.
    MarkUpPSBuffer broken;
    broken.setBuffer("<ConfigFile>\n__Ident : 0\n<PsetList>\n");
    LogCapture log;
    EXPECT_EQ(list.Load(&broken, 0), -2);
    EXPECT_TRUE(log.contains("|PsetList::Load| Parse Error\n")) << log.text();
}

TEST(PsetInfoFiles, AListGoesToAFileAndBackInItsOrder)
{
    registerPackages();
    TemporaryFolder folder;
    ASSERT_TRUE(folder.made());

    // An empty list writes no relation; reading it empties a list.
    ASSERT_EQ(storeToFile(*std::make_unique<PsetList>(), folder.file("empty.txt")), 0);
    EXPECT_EQ(fileText(folder.file("empty.txt")).find("itsPsetInfo"), std::string::npos);
    PsetList read = listOf({{8, "eight"}});
    EXPECT_EQ(loadFromFile(read, folder.file("empty.txt")), 0);
    EXPECT_TRUE(read.getItsPsetInfo().isEmpty());

    const PsetList stored = listOf({{3, "three"}, {1, "one"}, {2, ""}});
    ASSERT_EQ(storeToFile(const_cast<PsetList&>(stored), folder.file("list.txt")), 0);
    EXPECT_EQ(fileText(folder.file("list.txt")), goldenText("PsetList.stored.txt"));
    read = listOf({{9, "nine"}, {8, "eight"}, {7, "seven"}, {6, "six"}});
    LogCapture log;
    EXPECT_EQ(loadFromFile(read, folder.file("list.txt")), 0);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(entriesOf(read), entriesOf(stored));
}

TEST(PsetInfoFiles, ReadingStopsAtARepeatedEntryAndStoringSkipsOneWrittenAlready)
{
    registerPackages();
    // The third entry names the identity of the first: it and those after it keep their defaults.
    std::string text = goldenText("PsetList.stored.txt");
    const std::size_t third = text.rfind("__Ident : 3\n");
    ASSERT_NE(third, std::string::npos) << text;
    text.replace(third, 12, "__Ident : 1\n");
    MarkUpPSBuffer buffer;
    buffer.setBuffer(text.c_str());
    PsetList read;
    EXPECT_EQ(read.Load(&buffer, 0), 0);
    EXPECT_EQ(entriesOf(read), (std::vector<std::pair<int32_t, std::string>>{{3, "three"}, {1, "one"}, {0, ""}}));

    // An entry the support has stored already (its identity marked written) is not stored again.
    PsetList list = listOf({{3, "three"}, {1, "one"}, {2, ""}});
    MarkUpPSBuffer support("ConfigFile");
    support.newLinkIdent(list.getItsPsetInfo().getAt(1))->setWritten();
    ASSERT_EQ(list.Store(&support), 0);
    const std::string stored = support.getBuffer().str();
    EXPECT_NE(stored.find("iId : 3\n"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("iId : 1\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("iId : 2\n"), std::string::npos) << stored;
}

TEST(PsetInfoFiles, ListsCompareWithoutTheirOrderAndCopyDeep)
{
    registerPackages();
    const PsetList list = listOf({{1, "one"}, {2, "two"}, {3, "three"}});
    struct Case {
        PsetList other;
        bool equal;
    };
    Case cases[] = {
        {listOf({{3, "three"}, {1, "one"}, {2, "two"}}), true},
        {listOf({{1, "one"}, {2, "two"}}), false},
        {listOf({{1, "one"}, {2, "two"}, {3, "Three"}}), false},
        {listOf({{1, "one"}, {2, "two"}, {3, "three"}, {3, "three"}}), false},
        {listOf({{1, "one"}, {1, "one"}, {3, "three"}}), false}, // "two" has no equal in it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.other == list, c.equal) << ::testing::PrintToString(entriesOf(c.other));
        EXPECT_EQ(list == c.other, c.equal);
        EXPECT_EQ(list != c.other, !c.equal);
    }
    EXPECT_NE(infoOf(1, "one"), infoOf(1, "One"));
    EXPECT_NE(infoOf(1, "one"), infoOf(2, "one"));

    PsetList copy(list);
    EXPECT_EQ(entriesOf(copy), entriesOf(list));
    EXPECT_NE(copy.getItsPsetInfo().getFirst(), list.getItsPsetInfo().getFirst());
    PsetList& self = copy;
    copy = self;
    EXPECT_EQ(entriesOf(copy), entriesOf(list));

    // Entries in and out: the list owns and deletes them; one it does not hold is left alone.
    PsetInfo* added = copy.newItsPsetInfo();
    added->setIId(4);
    EXPECT_EQ(copy.getItsPsetInfo().getCount(), 4u);
    PsetInfo outside = infoOf(4, "");
    copy.deleteItsPsetInfo(&outside);
    copy.addItsPsetInfo(nullptr);
    copy.addItsPsetInfo(added); // held already
    EXPECT_EQ(copy.getItsPsetInfo().getCount(), 4u);
    copy.deleteItsPsetInfo(added);
    EXPECT_EQ(copy, list);
    copy.deleteAllPsetInfo();
    EXPECT_TRUE(copy.getItsPsetInfo().isEmpty());
}

} // namespace psetinfofiletest
