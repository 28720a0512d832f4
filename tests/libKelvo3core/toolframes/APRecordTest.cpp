// The assembly-process records of every version (stored V32, V36, V41, V60; in RAM V53, V60): the worked
// examples with their CRC, round trips of trees with every node kind (IO operations included), the tightening
// bodies, the record sizes and the children limit, refused buffers and hostile records read inside the record.
#include "LogCapture.h"
#include "assembly/AOCplxParallel.h"
#include "assembly/AOCplxSequential.h"
#include "assembly/AOResetOutput.h"
#include "assembly/AOSenseInput.h"
#include "assembly/AOSetOutput.h"
#include "assembly/AOTightening.h"
#include "assembly/AOUserMessage.h"
#include "assembly/AssemblyProcess.h"
#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/StartByIdent.h"
#include "assembly/StartByNumber.h"
#include "assembly/StartConditionCplxOR.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFrameAssemblyProcessInRAMV53.h"
#include "toolframes/BTFrameAssemblyProcessInRAMV60.h"
#include "toolframes/BTFrameAssemblyProcessV32.h"
#include "toolframes/BTFrameAssemblyProcessV36.h"
#include "toolframes/BTFrameAssemblyProcessV41.h"
#include "toolframes/BTFrameAssemblyProcessV60.h"
#include "utilities/Crc16CCITTNimbra.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace aprecordtest {

typedef std::vector<uint8_t> Bytes;

Bytes contentOf(const RhpBinary& buffer)
{
    return Bytes(buffer.getData(), buffer.getData() + buffer.getLength());
}
RhpBinary binaryOf(const Bytes& bytes)
{
    return RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size()));
}
uint16_t wordAt(const Bytes& bytes, size_t offset)
{
    return static_cast<uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

void putCrc(Bytes& record)
{
    const uint16_t crc = Crc16CCITTNimbra::compute(0, record.data(), record.size() - 2);
    record[record.size() - 2] = static_cast<uint8_t>(crc >> 8);
    record[record.size() - 1] = static_cast<uint8_t>(crc & 0xFF);
}

// A written in-RAM record as the tool's 1216-byte area holds it: length word 1216, zeros, CRC at the end.
Bytes asToolArea(Bytes record)
{
    record.resize(record.size() - 2);
    record.resize(1216, 0);
    record[0] = 0x04;
    record[1] = 0xC0;
    putCrc(record);
    return record;
}

// One codec per version, with what tells the versions apart.
struct Version {
    const char* name;
    std::function<BTFrameAssemblyProcess*()> stored; // null for the in-RAM ones
    std::function<BTFrameAssemblyProcessInRAM*()> inRam; // null for the stored ones
    uint32_t tighteningSize; // class word and body
    uint32_t treeOffset;
    bool tightCodes;
    bool retryCounter; // the counter byte is carried
    bool numbered; // operation number and description carried; read back one higher
};

const std::vector<Version>& versions()
{
    static const std::vector<Version> table = {
        {"V32", [] { return new BTFrameAssemblyProcessV32(); }, nullptr, 18, 168, true, false, false},
        {"V36", [] { return new BTFrameAssemblyProcessV36(); }, nullptr, 18, 168, true, true, false},
        {"V41", [] { return new BTFrameAssemblyProcessV41(); }, nullptr, 18, 48, false, true, false},
        {"V60", [] { return new BTFrameAssemblyProcessV60(); }, nullptr, 46, 48, false, true, true},
        {"InRAMV53", nullptr, [] { return new BTFrameAssemblyProcessInRAMV53(); }, 18, 48, false, true, false},
        {"InRAMV60", nullptr, [] { return new BTFrameAssemblyProcessInRAMV60(); }, 46, 48, false, true, true},
    };
    return table;
}

// Builds with the version's codec; the record as it reaches a reader (the tool's area for the in-RAM ones).
bool build(const Version& version, const AssemblyProcess& process, Bytes& written, Bytes& readable)
{
    RhpBinary out;
    bool ok = false;
    if (version.stored) {
        std::unique_ptr<BTFrameAssemblyProcess> codec(version.stored());
        ok = codec->build(out, process);
    } else {
        std::unique_ptr<BTFrameAssemblyProcessInRAM> codec(version.inRam());
        ok = codec->build(out, process);
    }
    written = contentOf(out);
    readable = ok && !version.stored ? asToolArea(written) : written;
    return ok;
}

int32_t extract(const Version& version, AssemblyProcess& process, const Bytes& record)
{
    const RhpBinary in = binaryOf(record);
    if (version.stored) {
        std::unique_ptr<BTFrameAssemblyProcess> codec(version.stored());
        return codec->extract(process, in);
    }
    std::unique_ptr<BTFrameAssemblyProcessInRAM> codec(version.inRam());
    return codec->extract(process, in);
}

AOTightening* tightening(int32_t pset, uint32_t batchSize, int32_t retries, uint32_t retryCounter, int32_t number)
{
    auto* op = new AOTightening();
    op->setIControllerId(1);
    op->setITightUnitId(2);
    op->setIPsetId(pset);
    op->setEPsetSelectionSource(5);
    op->setUiBatchSize(batchSize);
    op->setUiBatchCounter(1);
    op->setUiNoOfRetries(retries);
    op->setUiNoOfRetriesCounter(retryCounter);
    op->setERunningMode(1);
    op->setBAutoSelect(true);
    op->setEAuthorizeLoosening(2);
    op->setEDecrementBatchAfterLoosening(1);
    op->setBUnselectPsetWhenDone(true);
    op->setEBatchIncMode(1);
    op->getItsSocketConfirm()->setESocketConfirmType(1);
    op->setICompletionStatus(5);
    op->setOperationId(number);
    op->setSDescription("bolt " + std::to_string(pset));
    return op;
}

// A tree with every node kind that can be read back: start OR(number, ident), root sequential(tightening,
// set output, parallel(tightening, reset output), sense input), post sequential(set output, repeat, reset
// output, lock tool).
void fillRich(AssemblyProcess& process)
{
    UniqueIdentifier guid;
    guid.setPart1(0x01020304);
    guid.setPart2(5);
    guid.setPart3(0);
    guid.setPart4(0xFFFFFFFF);
    process.setItsUniqueIdentifier(guid);
    process.setUiId(12);
    process.setSName("Front axle");
    auto* start = new StartConditionCplxOR();
    start->addItsStartCondition(new StartByNumber());
    start->addItsStartCondition(new StartByIdent());
    process.setItsStartCondition(start);
    auto* root = new AOCplxSequential();
    root->addChild(tightening(7, 3, 2, 1, 4));
    auto* set = new AOSetOutput();
    set->setEOutputEvent(17);
    root->addChild(set);
    auto* parallel = new AOCplxParallel();
    parallel->addChild(tightening(8, 2, 1, 0, 9));
    auto* reset = new AOResetOutput();
    reset->setEOutputEvent(-3);
    parallel->addChild(reset);
    root->addChild(parallel);
    auto* sense = new AOSenseInput();
    sense->setEInputEvent(300);
    root->addChild(sense);
    process.setItsAssemblyOperation(root);
    auto* post = new PostConditionCplxSequential();
    auto* postSet = new PostConditionSetOutput();
    postSet->setEOutputEvent(21);
    post->addItsPostCondition(postSet);
    auto* repeat = new PostConditionRepeat();
    repeat->setBRepeat(true);
    post->addItsPostCondition(repeat);
    auto* postReset = new PostConditionResetOutput();
    postReset->setEOutputEvent(22);
    post->addItsPostCondition(postReset);
    auto* lock = new PostConditionLockTool();
    lock->setBLockTool(true);
    post->addItsPostCondition(lock);
    process.setItsPostCondition(post);
}

// What a record carries of the tree, as text (numberShift is added to the operation numbers).
void describe(std::ostream& os, const AssemblyOperation* op, const Version& version, int32_t numberShift)
{
    os << '[' << op->getTClassType();
    if (const auto* cplx = dynamic_cast<const AssemblyOpCplx*>(op)) {
        for (const AssemblyOperation* child : cplx->getChildren())
            describe(os, child, version, numberShift);
    } else if (const auto* t = dynamic_cast<const AOTightening*>(op)) {
        os << ' ' << t->getIControllerId() << ' ' << t->getITightUnitId() << ' ' << t->getIPsetId() << ' '
           << t->getEPsetSelectionSource() << ' ' << t->getUiBatchSize() << ' ' << t->getUiBatchCounter() << ' '
           << t->getUiNoOfRetries() << ' ' << t->getERunningMode() << t->getBAutoSelect() << t->getEAuthorizeLoosening()
           << t->getEDecrementBatchAfterLoosening() << t->getBUnselectPsetWhenDone() << ' '
           << t->getICompletionStatus();
        if (version.retryCounter)
            os << " rc" << t->getUiNoOfRetriesCounter() << " inc" << t->getEBatchIncMode() << " sock"
               << t->getItsSocketConfirm()->getESocketConfirmType();
        if (version.numbered)
            os << " #" << t->getOperationId() + numberShift << " '" << t->getSDescription().c_str() << "'";
    } else if (const auto* s = dynamic_cast<const AOSetOutput*>(op)) {
        os << " out" << s->getEOutputEvent();
    } else if (const auto* r = dynamic_cast<const AOResetOutput*>(op)) {
        os << " out" << r->getEOutputEvent();
    } else if (const auto* i = dynamic_cast<const AOSenseInput*>(op)) {
        os << " in" << i->getEInputEvent();
    }
    os << ']';
}

void describe(std::ostream& os, const StartCondition* c)
{
    os << '<' << c->getTClassType();
    if (const auto* cplx = dynamic_cast<const StartConditionCplx*>(c))
        for (const StartCondition* child : cplx->getItsStartCondition())
            describe(os, child);
    os << '>';
}

void describe(std::ostream& os, const PostCondition* c)
{
    os << '{' << c->getTClassType();
    if (const auto* cplx = dynamic_cast<const PostConditionCplx*>(c))
        for (const PostCondition* child : cplx->getItsPostCondition())
            describe(os, child);
    else if (const auto* s = dynamic_cast<const PostConditionSetOutput*>(c))
        os << ' ' << s->getEOutputEvent();
    else if (const auto* r = dynamic_cast<const PostConditionResetOutput*>(c))
        os << ' ' << r->getEOutputEvent();
    else if (const auto* p = dynamic_cast<const PostConditionRepeat*>(c))
        os << ' ' << p->getBRepeat();
    else if (const auto* l = dynamic_cast<const PostConditionLockTool*>(c))
        os << ' ' << l->getBLockTool();
    os << '}';
}

std::string describe(const AssemblyProcess& process, const Version& version, int32_t numberShift)
{
    std::ostringstream os;
    const UniqueIdentifier* g = process.getItsUniqueIdentifier();
    os << g->getPart1() << '.' << g->getPart2() << '.' << g->getPart3() << '.' << g->getPart4() << ' '
       << process.getUiId() << " '" << process.getSName().c_str() << "' ";
    if (process.getItsStartCondition())
        describe(os, process.getItsStartCondition());
    if (process.getItsAssemblyOperation())
        describe(os, process.getItsAssemblyOperation(), version, numberShift);
    if (process.getItsPostCondition())
        describe(os, process.getItsPostCondition());
    return os.str();
}

// Every version carries the whole tree, the IO operations with their event words; the operation number reads
// back one higher than written.
TEST(APRecordTest, RoundTripEveryVersionWithIOOperations)
{
    for (const Version& version : versions()) {
        SCOPED_TRACE(version.name);
        AssemblyProcess process;
        fillRich(process);
        Bytes written, readable;
        ASSERT_TRUE(build(version, process, written, readable));
        // The set output right after the first tightening carries its event word.
        const size_t setAt = version.treeOffset + 8 + 4 + version.tighteningSize;
        EXPECT_EQ(6, wordAt(written, setAt));
        EXPECT_EQ(17, wordAt(written, setAt + 2));
        AssemblyProcess decoded;
        ASSERT_EQ(0, extract(version, decoded, readable));
        EXPECT_EQ(describe(process, version, version.numbered ? 1 : 0), describe(decoded, version, 0));
    }
}

// The worked examples: the 58-byte in-RAM record with its CRC, the sizes of a single tightening per version.
TEST(APRecordTest, WorkedExamplesAndSizes)
{
    AssemblyProcess process;
    process.setItsUniqueIdentifier(UniqueIdentifier());
    process.setUiId(7);
    process.setSName("AP7");
    process.setItsAssemblyOperation(new AOCplxSequential());
    Bytes expected = {0x00, 0x3A};
    expected.resize(18, 0);
    expected.insert(expected.end(), {0x00, 0x07, 0x41, 0x50, 0x37});
    expected.resize(46, 0);
    expected.insert(expected.end(), {0, 0, 0, 0, 0x00, 0x01, 0x00, 0x00, 0, 0, 0xDB, 0xC1});
    Bytes written, readable;
    ASSERT_TRUE(build(versions()[4], process, written, readable));
    EXPECT_EQ(expected, written);

    const struct {
        size_t version;
        size_t length; // record length and length word
        size_t crcAt;
    } cases[] = {{0, 1336, 1334}, {1, 1336, 1334}, {2, 1216, 1214}, {3, 1216, 1214}, {4, 72, 70}, {5, 100, 98}};
    for (const auto& c : cases) {
        const Version& version = versions()[c.version];
        SCOPED_TRACE(version.name);
        AssemblyProcess single;
        single.setItsAssemblyOperation(tightening(5, 3, 2, 0, 1));
        ASSERT_TRUE(build(version, single, written, readable));
        ASSERT_EQ(c.length, written.size());
        EXPECT_EQ(c.length, wordAt(written, 0));
        EXPECT_EQ(0, wordAt(written, version.treeOffset));
        EXPECT_EQ(3, wordAt(written, version.treeOffset + 2));
        EXPECT_EQ(0, wordAt(written, version.treeOffset + 2 + version.tighteningSize));
        EXPECT_EQ(Crc16CCITTNimbra::compute(0, written.data(), c.crcAt), wordAt(written, c.crcAt));
    }
}

// The tightening bodies: the V32 example, the retry word of V36, the separate retry bytes in RAM, the options
// bits 10 and 11 from V36 on, the number and description of V60.
TEST(APRecordTest, TighteningBodies)
{
    auto body = [](size_t version, AOTightening* op) {
        AssemblyProcess process;
        process.setItsAssemblyOperation(op);
        Bytes written, readable;
        EXPECT_TRUE(build(versions()[version], process, written, readable));
        const size_t at = versions()[version].treeOffset + 2;
        return Bytes(written.begin() + at, written.begin() + at + versions()[version].tighteningSize);
    };
    auto example = [] {
        auto* op = new AOTightening();
        op->setIControllerId(1);
        op->setITightUnitId(2);
        op->setIPsetId(5);
        op->setEPsetSelectionSource(5);
        op->setUiBatchSize(3);
        op->setUiBatchCounter(0);
        op->setUiNoOfRetries(2);
        op->setERunningMode(1);
        op->setBAutoSelect(true);
        op->setEBatchMode(0);
        op->setEAuthorizeLoosening(1);
        op->setEDecrementBatchAfterLoosening(0);
        op->setBUnselectPsetWhenDone(true);
        op->setICompletionStatus(5);
        return op;
    };
    EXPECT_EQ(Bytes({0x00, 0x03, 0x00, 0x01, 0x00, 0x02, 0x00, 0x05, 0x00, 0x05, 0x03, 0x00, 0x00, 0x02, 0x02, 0x0B,
                     0x00, 0x05}),
              body(0, example()));

    const struct {
        size_t version;
        int32_t retries;
        uint32_t counter;
        uint8_t byte12, byte13; // record offsets 12 and 13 of the operation
    } retryCases[] = {{1, 3, 1, 0x01, 0x03}, {1, 300, 0, 0x01, 0x2C}, {4, 300, 7, 0x07, 0x2C}, {0, 300, 7, 0x01, 0x2C}};
    for (const auto& c : retryCases) {
        SCOPED_TRACE(versions()[c.version].name + std::to_string(c.retries));
        auto* op = example();
        op->setUiNoOfRetries(c.retries);
        op->setUiNoOfRetriesCounter(c.counter);
        const Bytes b = body(c.version, op);
        EXPECT_EQ(c.byte12, b[12]);
        EXPECT_EQ(c.byte13, b[13]);
    }
    auto* op = example();
    op->setEBatchIncMode(1);
    op->getItsSocketConfirm()->setESocketConfirmType(2);
    EXPECT_EQ(0x020B, wordAt(body(0, example()), 14));
    EXPECT_EQ(0x0E0B, wordAt(body(1, op), 14));

    auto* numbered = example();
    numbered->setOperationId(0x1234);
    numbered->setSDescription("");
    const Bytes v60 = body(3, numbered);
    EXPECT_EQ(0x1234, wordAt(v60, 10));
    EXPECT_EQ(Bytes(26, 0), Bytes(v60.begin() + 20, v60.end()));

    // Decoding the V32 example with V36 takes the high retry byte as the counter.
    AssemblyProcess process;
    auto* wide = example();
    wide->setUiNoOfRetries(300);
    process.setItsAssemblyOperation(wide);
    Bytes written, readable;
    ASSERT_TRUE(build(versions()[0], process, written, readable));
    AssemblyProcess decoded;
    ASSERT_EQ(0, extract(versions()[1], decoded, readable));
    const auto* read = dynamic_cast<const AOTightening*>(decoded.getItsAssemblyOperation());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(44, read->getUiNoOfRetries());
    EXPECT_EQ(1u, read->getUiNoOfRetriesCounter());
}

// The room of the trees bounds the children: the stored records refuse what does not fit before the CRC,
// the in-RAM ones what is longer than the tool's 1216-byte area (leaving the buffer untouched).
TEST(APRecordTest, ChildrenLimit)
{
    const struct {
        size_t version;
        int fitting;
        const char* refusal;
    } cases[] = {{0, 64, "iSizeEmptyData=-12"},
                 {2, 64, "iSizeEmptyData=-12"},
                 {3, 25, "iSizeEmptyData=-38"},
                 {4, 64, "uiSize=1228"},
                 {5, 25, "uiSize=1254"}};
    for (const auto& c : cases) {
        const Version& version = versions()[c.version];
        SCOPED_TRACE(version.name);
        for (int children = c.fitting; children <= c.fitting + 1; ++children) {
            AssemblyProcess process;
            auto* root = new AOCplxSequential();
            for (int i = 0; i < children; ++i)
                root->addChild(tightening(i, 1, 0, 0, i));
            process.setItsAssemblyOperation(root);
            Bytes written, readable;
            LogCapture log;
            const bool ok = build(version, process, written, readable);
            EXPECT_EQ(children == c.fitting, ok);
            if (ok) {
                AssemblyProcess decoded;
                EXPECT_EQ(0, extract(version, decoded, readable));
                EXPECT_EQ(children, decoded.getItsAssemblyOperation()->getNbChildren());
            } else {
                EXPECT_TRUE(log.contains(c.refusal)) << log.text();
                EXPECT_TRUE(version.stored || written.empty());
            }
        }
    }
}

// Wrong sizes, lengths, CRCs and unreadable operations are refused; a CRC mismatch after a full read gives 9
// with the process filled.
TEST(APRecordTest, RefusedRecords)
{
    for (const Version& version : versions()) {
        SCOPED_TRACE(version.name);
        AssemblyProcess process;
        fillRich(process);
        Bytes written, good;
        ASSERT_TRUE(build(version, process, written, good));
        const size_t size = good.size();
        Bytes longer = good, badLength = good, badCrc = good;
        longer.push_back(0);
        badLength[1] ^= 0x01;
        putCrc(badLength);
        badCrc[size - 1] ^= 0xFF;
        const struct {
            Bytes record;
            int32_t status;
            const char* message;
        } cases[] = {{Bytes(), 8, "pBuffer is NULL"},
                     {Bytes(good.begin(), good.end() - 1), 8, "Incorrect data size, uiBufferSize="},
                     {longer, 8, "Incorrect data size, uiBufferSize="},
                     {badLength, 8, "Incorrect data size, uiSize="},
                     {badCrc, 9, "crc does not match"}};
        for (const auto& c : cases) {
            LogCapture log;
            AssemblyProcess decoded;
            EXPECT_EQ(c.status, extract(version, decoded, c.record));
            EXPECT_TRUE(log.contains(c.message)) << log.text();
            if (c.status == 9) {
                EXPECT_EQ(describe(process, version, version.numbered ? 1 : 0), describe(decoded, version, 0));
            }
        }
        // A user message can be written but not read back; no root operation cannot be read either.
        AssemblyProcess message;
        message.setItsAssemblyOperation(new AOUserMessage());
        const AssemblyProcess* unreadables[] = {&message, nullptr};
        for (const AssemblyProcess* unreadable : unreadables) {
            AssemblyProcess none;
            ASSERT_TRUE(build(version, unreadable ? *unreadable : none, written, good));
            LogCapture log;
            AssemblyProcess decoded;
            EXPECT_EQ(8, extract(version, decoded, good));
            EXPECT_TRUE(log.contains("pAssemblyOperation is NULL")) << log.text();
        }
    }
}

// Counts and class codes that lead past the CRC stop there (8), even when the CRC bytes would complete the
// last node; random damage never reads outside the record.
TEST(APRecordTest, HostileRecordsStayInside)
{
    for (const Version& version : versions()) {
        SCOPED_TRACE(version.name);
        const size_t size = version.tightCodes ? 1336 : 1216;
        // A sequential root whose children end right at the CRC word, and whose last completion word makes the
        // CRC 00 00 (a zero post-condition word there if the reader went on): the reader stops at the CRC.
        Bytes record(size, 0);
        record[0] = static_cast<uint8_t>(size >> 8);
        record[1] = static_cast<uint8_t>(size & 0xFF);
        const size_t first = version.treeOffset + 6;
        const size_t room = size - 2 - first;
        const size_t skipped = (room % version.tighteningSize) / 2;
        const size_t count = skipped + room / version.tighteningSize;
        record[version.treeOffset + 3] = 1;
        record[version.treeOffset + 4] = static_cast<uint8_t>(count >> 8);
        record[version.treeOffset + 5] = static_cast<uint8_t>(count & 0xFF);
        for (size_t at = first + 2 * skipped; at < size - 2; at += version.tighteningSize)
            record[at + 1] = 3;
        const uint16_t residue = Crc16CCITTNimbra::compute(0, record.data(), size - 4);
        record[size - 4] = static_cast<uint8_t>(residue & 0xFF);
        record[size - 3] = static_cast<uint8_t>(residue >> 8);
        ASSERT_EQ(0, Crc16CCITTNimbra::compute(0, record.data(), size - 2));
        {
            LogCapture log;
            AssemblyProcess decoded;
            EXPECT_EQ(8, extract(version, decoded, record));
            EXPECT_TRUE(log.contains("Not enough data")) << log.text();
        }
        AssemblyProcess process;
        fillRich(process);
        Bytes written, good;
        ASSERT_TRUE(build(version, process, written, good));
        std::mt19937 random(54);
        for (int round = 0; round < 300; ++round) {
            Bytes damaged = good;
            const size_t end = version.treeOffset + 200;
            for (int i = 0; i < 1 + round % 8; ++i)
                damaged[version.treeOffset + random() % (end - version.treeOffset)] = static_cast<uint8_t>(random());
            if (round % 2 == 0)
                putCrc(damaged);
            LogCapture log;
            AssemblyProcess decoded;
            const int32_t status = extract(version, decoded, damaged);
            EXPECT_TRUE(status == 0 || status == 8 || status == 9) << status;
        }
    }
}

// A complex node of each tree reads a child count and then per child its class code (0: no child there) and its
// body: the codes that make no node are refused (7) with the child's message, and a count beyond the view stops
// at its end (8).
TEST(APRecordTest, ComplexNodesReadTheirChildrenByCode)
{
    struct Kind {
        const char* name;
        std::function<std::size_t(const BTFieldCodec&, uint32_t&, int32_t&)> read; // children read
        Bytes child; // one simple child: its code and body
        const char* refused;
    };
    BTFrameAssemblyProcessV41 frame;
    const Kind kinds[] = {
        {"start condition",
         [&frame](const BTFieldCodec& area, uint32_t& offset, int32_t& status) {
             StartConditionCplxOR node;
             status = frame.extractStartCondition(&node, area, offset);
             return node.getItsStartCondition().getCount();
         },
         {0x00, StartCondition::START_BY_IDENT},
         "pStartCondition is NULL"},
        {"assembly operation",
         [&frame](const BTFieldCodec& area, uint32_t& offset, int32_t& status) {
             AOCplxSequential node;
             status = frame.extractAssemblyOperation(&node, area, offset);
             return node.getChildren().getCount();
         },
         {0x00, AssemblyOperation::AO_SET_OUTPUT, 0x00, 0x01},
         "pAssemblyOperation is NULL"},
        {"post condition",
         [&frame](const BTFieldCodec& area, uint32_t& offset, int32_t& status) {
             PostConditionCplxSequential node;
             status = frame.extractPostCondition(&node, area, offset);
             return node.getItsPostCondition().getCount();
         },
         {0x00, PostCondition::POST_REPEAT, 0x00, 0x01},
         "pPostCondition is NULL"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto record = [&kind](uint8_t count, bool unknown) {
            Bytes bytes = {0x00, count, 0x00, 0x00};
            bytes.insert(bytes.end(), kind.child.begin(), kind.child.end());
            if (unknown)
                bytes.insert(bytes.end(), {0x7F, 0x7F});
            return bytes;
        };
        const struct {
            Bytes bytes;
            int32_t status;
            std::size_t children;
            const char* message;
        } cases[] = {{record(2, false), 0, 1, nullptr},
                     {record(3, true), 7, 1, kind.refused},
                     {record(3, false), 8, 1, "Not enough data"}};
        for (const auto& c : cases) {
            LogCapture log;
            const BTFieldCodec area(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
            uint32_t offset = 0;
            int32_t status = -1;
            EXPECT_EQ(kind.read(area, offset, status), c.children);
            EXPECT_EQ(status, c.status);
            if (c.message == nullptr) {
                EXPECT_EQ(offset, c.bytes.size());
                EXPECT_EQ(log.text(), "");
            } else {
                EXPECT_TRUE(log.contains(c.message)) << log.text();
            }
        }
    }
}

} // namespace aprecordtest
