// The stored form of a PSet as the results database keeps it (markup text in a persistence buffer): golden
// files of a new PSet and of a populated one, their data-over-XML metadata lines, a populated PSet read back
// whole (shared step objects, NOK groups linked to the reader's own tool groups), stored step numbers
// replaced by positions, and compositions the PSet does not know skipped.
#include "PsetSample.h"
#include "PsetTestSupport.h"

#include "pset/Cycle.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using namespace psettest;

namespace {

// Set KELVO_WRITE_GOLDEN=1 to write a missing golden file from the current output (then check it by eye).
std::string golden(const std::string& name, const std::string& current)
{
    const std::string path = std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name;
    if (std::getenv("KELVO_WRITE_GOLDEN") != nullptr && !std::ifstream(path).good())
        std::ofstream(path, std::ios::binary) << current;
    const std::string text = goldenText(name);
    EXPECT_FALSE(text.empty()) << path;
    return text;
}

std::string storedText(Cycle& pset)
{
    MarkUpPSBuffer buffer("ParameterSet");
    EXPECT_EQ(pset.Store(&buffer), 0);
    return buffer.getBuffer().str();
}

// Read as the results database's storage reads a received PSet.
bool loadStored(const std::string& text, Cycle& pset)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(text.c_str());
    return pset.Load(&buffer, 0) == 0;
}

// The same, with what it logged.
bool loadStored(const std::string& text, Cycle& pset, std::string& log)
{
    bool loaded = false;
    {
        LogCapture capture;
        loaded = loadStored(text, pset);
        log = capture.text();
    }
    return loaded;
}

std::string metadataOf(const Cycle& pset)
{
    OMString text;
    pset.serializeTypeSpecificMetadata(text);
    return text.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(CycleStoredForm, NewPsetMatchesTheGolden)
{
    registerPackages();
    SerializerFactoryScope factory;
    Cycle pset;
    const std::string text = storedText(pset);
    EXPECT_EQ(text, golden("Cycle.default.stored.txt", text));
    EXPECT_EQ(metadataOf(pset), "\t\t<PsetID>0</PsetID>\n\t\t<GUID></GUID>\n\t\t<description> </description>\n"
                                "\t\t<last_change_date>0</last_change_date>\n");
    Cycle read;
    read.setIId(9);
    ASSERT_TRUE(loadStored(text, read));
    EXPECT_TRUE(read == pset);
}

TEST(CycleStoredForm, PopulatedPsetMatchesTheGoldenAndReadsBackWhole)
{
    registerPackages();
    SerializerFactoryScope factory; // made before the capture: making it logs
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    const std::string text = storedText(*pset);
    EXPECT_EQ(text, golden("Cycle.populated.stored.txt", text));
    const std::string metadata = metadataOf(*pset);
    EXPECT_EQ(metadata, golden("Cycle.populated.metadata.txt", metadata));
    {
        RhpString dataOverXml;
        ASSERT_TRUE(pset->serialize(dataOverXml, SERIALIZATION_DATAOVERXML));
        EXPECT_NE(dataOverXml.str().find("<type_specific_metadata>\n" + metadata + "\t</type_specific_metadata>"),
                  std::string::npos)
            << dataOverXml.str().substr(0, 600);
    }

    Cycle read;
    std::string log;
    ASSERT_TRUE(loadStored(text, read, log));
    EXPECT_EQ(log, "");
    EXPECT_TRUE(read == *pset);
    EXPECT_TRUE(read.isIdentical(*pset));
    EXPECT_EQ(storedText(read), text);
    // The rotation step's two spindles still share one step object.
    const auto* first = dynamic_cast<const RotationMacStep*>(read.getMacStep(0));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getItsSpindleAction().getCount(), 1u);
    EXPECT_EQ(first->getSpindleActionOfSpindle(1), first->getSpindleActionOfSpindle(2));
    // The NOK groups link the reader's own tool groups.
    const auto* nok = dynamic_cast<const ActionOnNOKMacStep*>(read.getMacStep(2));
    ASSERT_NE(nok, nullptr);
    const OMList<ANOKGroup*>& groups = nok->getItsANOKGroupList()->getItsANOKGroup();
    ASSERT_EQ(groups.getCount(), 2u);
    EXPECT_EQ(groups.getFirst()->getItsGroupOfTools().getFirst(), read.getItsGroupOfTools().getFirst());
    EXPECT_EQ(groups.getLast()->getItsGroupOfTools().getFirst(), read.getItsGroupOfTools().getLast());
    ASSERT_NE(read.getCycleParameterPerSpindle(1)->getItsReindexTubenutParam(), nullptr);
    EXPECT_EQ(read.getCycleParameterPerSpindle(2)->getItsReindexTubenutParam(), nullptr);

    // The plain markup form reads the same PSet.
    Cycle fromMarkup;
    ASSERT_TRUE(readMarkup(markupOf(*pset), fromMarkup));
    EXPECT_TRUE(fromMarkup == *pset);
}

TEST(CycleStoredForm, StoredStepNumbersAreReplacedByPositions)
{
    registerPackages();
    SerializerFactoryScope factory;
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    std::string text = storedText(*pset);
    // Every macro step stored with the number 105 + 2 * position.
    for (uint32_t key = 0; key < pset->updateNbMacStep(); ++key) {
        const std::string number = "\nNumOfTheStep : ";
        text = replaced(text, number + std::to_string(key) + "\n", number + std::to_string(105 + 2 * key) + "\n");
    }
    ASSERT_EQ(text.find("\nNumOfTheStep : 0\n"), std::string::npos);
    ASSERT_NE(text.find("\nNumOfTheStep : 105\n"), std::string::npos);
    Cycle read;
    ASSERT_TRUE(loadStored(text, read));
    ASSERT_EQ(read.updateNbMacStep(), pset->updateNbMacStep());
    for (uint32_t key = 0; key < read.updateNbMacStep(); ++key) {
        SCOPED_TRACE(key);
        ASSERT_NE(read.getMacStep(key), nullptr);
        EXPECT_EQ(read.getMacStep(key)->getNumOfTheStep(), key);
        if (const auto* rotation = dynamic_cast<const RotationMacStep*>(read.getMacStep(key))) {
            for (const SpindleAction* action : rotation->getItsSpindleAction())
                EXPECT_EQ(action->getUiNumOfTheStep(), key);
        }
    }
    EXPECT_TRUE(read == *pset);
}

TEST(CycleStoredForm, UnknownCompositionsAreSkipped)
{
    registerPackages();
    SerializerFactoryScope factory;
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    const std::string text = storedText(*pset);
    // A block of a later version and a macro step of an unknown class.
    const std::string future = "<itsFutureBlock>\n__Ident : 900\n<FutureBlock>\nrValue : 1.5\n</FutureBlock>\n"
                               "</itsFutureBlock>\n";
    const std::string unknownStep = "__Ident : 901\n<LaserMacStep>\nsComment : laser\n</LaserMacStep>\n";
    const std::string changed = replaced(text, "<itsMacStep>\n", future + "<itsMacStep>\n" + unknownStep);
    Cycle read;
    std::string log;
    ASSERT_TRUE(loadStored(changed, read, log)) << log;
    EXPECT_TRUE(read == *pset) << "nothing read before or after the skipped objects is lost";
    EXPECT_NE(log.find("Refused object of type FutureBlock while unserialize into class Cycle"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Refused object of type LaserMacStep while unserialize into class Cycle"), std::string::npos)
        << log;
}
