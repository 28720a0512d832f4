/*
 * Turns the nodes of an assembly process (start conditions, operations, post-conditions) into the
 * tool's binary words and back. A node is written as its class code, then whatever its class
 * carries: a count and children, one event or flag word, a tightening body, or nothing. Encoding
 * writes the code itself, while decoding is given a node already created from its code and reads
 * only the rest, moving offset along. Children go through itsNodes, so the recursion passes
 * through BTAPNodes. itsBody selects the layout of the tightening body, and both directions must
 * use the same one.
 */
#include "toolframes/BTAPNodeCodec.h"

#include "assembly/AOResetOutput.h"
#include "assembly/AOSenseInput.h"
#include "assembly/AOSetOutput.h"
#include "assembly/AOTightening.h"
#include "assembly/AssemblyOpCplx.h"
#include "assembly/AssemblyOperationFactory.h"
#include "assembly/PostConditionCplx.h"
#include "assembly/PostConditionFactory.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/StartConditionCplx.h"
#include "assembly/StartConditionFactory.h"
#include "base/Loggable.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
// Option bits of the tightening body, shared by optionsOf and applyOptions so that both directions
// agree. Bits 5 and 8 have no constant: they are written as 0 and ignored on reading.
constexpr uint16_t kBitRunningMode = 1u << 0;
constexpr uint16_t kBitAutoSelect = 1u << 1;
constexpr uint16_t kBitBatchMode = 1u << 2;
constexpr uint16_t kBitLooseningAlways = 1u << 3;
constexpr uint16_t kBitLooseningOther = 1u << 4;
constexpr uint16_t kBitDecrementFirst = 1u << 6;
constexpr uint16_t kBitDecrementSecond = 1u << 7;
constexpr uint16_t kBitUnselectPset = 1u << 9;
// This bit and the next are written and read only when the body is not V32.
constexpr uint16_t kBitBatchIncMode = 1u << 10;
constexpr uint16_t kBitSocketConfirm = 1u << 11;

// Keeps the low 16 bits with no range check: 65537 becomes 1 and -1 becomes 65535. The int64_t
// parameter takes signed and unsigned 32-bit values alike without changing them before the mask.
uint16_t low16(int64_t value)
{
    return static_cast<uint16_t>(value & 0xFFFF);
}
// The same cut to one byte: 300 becomes 44.
uint8_t low8(int64_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}
}

BTAPNodeCodec::BTAPNodeCodec(const Loggable& logger, const char* unit, Body body, BTAPNodes& nodes)
    : itsLogger(logger), itsUnit(unit), itsBody(body), itsNodes(nodes)
{
}

// Logs and nothing more; each caller still has to return its own failure value.
void BTAPNodeCodec::fail(const char* method, const OMString& message) const
{
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        itsLogger.log(Loggable::ERROR, itsUnit, __LINE__, true, method, message);
}

// High byte first: 0x0102 is appended as 01 then 02. The result is always true, which lets a case
// below append its last word and report success in one statement.
bool BTAPNodeCodec::appendU16(RhpBinary& aBuffer, uint16_t value) const
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)};
    aBuffer.append(bytes, 2);
    return true;
}

// offset moves only after a successful read, so on failure it still points at the word that did
// not fit, and that is the offset logged.
int32_t BTAPNodeCodec::readWord(const BTFieldCodec& area, uint32_t& offset, const char* method, uint16_t& value) const
{
    if (area.readU16(offset, value) != BTFrameStatus::SUCCESS) {
        fail(method, "Not enough data, uiBufferSize=" + std::to_string(area.getSize())
                         + ", uiOffset=" + std::to_string(offset));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    offset += 2;
    return BTFrameStatus::SUCCESS;
}

// Signed form, used for class codes, events and flags: the same 16 bits are reinterpreted, so
// 0xFFFF gives -1. value is untouched on failure.
int32_t BTAPNodeCodec::readWord(const BTFieldCodec& area, uint32_t& offset, const char* method, int16_t& value) const
{
    uint16_t raw = 0;
    const int32_t status = readWord(area, offset, method, raw);
    if (status == BTFrameStatus::SUCCESS)
        value = static_cast<int16_t>(raw);
    return status;
}

// ---- Encoding -----------------------------------------------------------------------------------------------

bool BTAPNodeCodec::buildStartCondition(RhpBinary& aBuffer, const StartCondition* condition) const
{
    // condition must not be null, as it is used unchecked. Codes 1 to 3 are complex conditions
    // with children. When the result is false, the words already appended stay in aBuffer, so its
    // content is then not a complete record.
    const int32_t code = condition->getTClassType();
    appendU16(aBuffer, low16(code));
    if (code >= 1 && code <= 3) {
        const auto* complex = dynamic_cast<const StartConditionCplx*>(condition);
        // The count comes from getNbChildren but the loop below walks the child collection. The
        // reader expects exactly as many children as the count says, so the two must agree.
        appendU16(aBuffer, low16(condition->getNbChildren()));
        if (complex == nullptr) {
            fail("buildStartCondition", "pStartConditionCplx is NULL");
            return false;
        }
        // Each child writes its own code word through itsNodes, whereas on decoding the parent
        // reads that word. The first null or failing child ends the walk.
        for (const StartCondition* child : complex->getItsStartCondition())
            if (child == nullptr || !itsNodes.buildStartCondition(aBuffer, child))
                return false;
        return true;
    }
    // These conditions consist of their code alone.
    if (code >= 4 && code <= 6)
        return true;
    fail("buildStartCondition", "Unknown start condition type tClassType=" + std::to_string(code));
    return false;
}

bool BTAPNodeCodec::buildAssemblyOperation(RhpBinary& aBuffer, const AssemblyOperation* operation) const
{
    // operation must not be null. The code is appended before it is checked, so even an unknown
    // type leaves its word in aBuffer.
    const int32_t code = operation->getTClassType();
    appendU16(aBuffer, low16(code));
    switch (code) {
    case AssemblyOperation::AO_CPLX_SEQUENTIAL:
    case AssemblyOperation::AO_CPLX_PARALLEL: {
        appendU16(aBuffer, low16(operation->getNbChildren()));
        const auto* complex = dynamic_cast<const AssemblyOpCplx*>(operation);
        if (complex == nullptr) {
            fail("buildAssemblyOperation", "pAssemblyOpCplx is NULL");
            return false;
        }
        for (const AssemblyOperation* child : complex->getChildren())
            if (child == nullptr || !itsNodes.buildAssemblyOperation(aBuffer, child))
                return false;
        return true;
    }
    case AssemblyOperation::AO_TIGHTENING: {
        const auto* tightening = dynamic_cast<const AOTightening*>(operation);
        if (tightening == nullptr) {
            fail("buildAssemblyOperation", "pAOTightening is NULL");
            return false;
        }
        // The body is appended without a length word. A reader set to another Body value of a
        // different size would therefore look for the next node at the wrong offset.
        buildTighteningBody(aBuffer, *tightening);
        return true;
    }
    // Nothing beyond the code is sent for these two, and extractAssemblyOperation reads nothing
    // for them either.
    case AssemblyOperation::AO_IDENTIFIER:
    case AssemblyOperation::AO_USER_MESSAGE:
        return true;
    // The IO operations carry their event word, which the reader expects after the class code.
    case AssemblyOperation::AO_SET_OUTPUT:
        // The cast checks that the object's class really matches its code; a mismatch is logged
        // and fails rather than sending a word of another meaning.
        if (const auto* set = dynamic_cast<const AOSetOutput*>(operation))
            return appendU16(aBuffer, low16(set->getEOutputEvent()));
        fail("buildAssemblyOperation", "pAOSetOutput is NULL");
        return false;
    case AssemblyOperation::AO_RESET_OUTPUT:
        if (const auto* reset = dynamic_cast<const AOResetOutput*>(operation))
            return appendU16(aBuffer, low16(reset->getEOutputEvent()));
        fail("buildAssemblyOperation", "pAOResetOutput is NULL");
        return false;
    case AssemblyOperation::AO_SENSE_INPUT:
        if (const auto* sense = dynamic_cast<const AOSenseInput*>(operation))
            return appendU16(aBuffer, low16(sense->getEInputEvent()));
        fail("buildAssemblyOperation", "pAOSenseInput is NULL");
        return false;
    default:
        fail("buildAssemblyOperation", "Unknown assembly operation type tClassType=" + std::to_string(code));
        return false;
    }
}

bool BTAPNodeCodec::buildPostCondition(RhpBinary& aBuffer, const PostCondition* condition) const
{
    // Codes: 1 complex, 2 repeat, 3 set output, 4 reset output, 5 lock tool. extractPostCondition
    // relies on the same numbers, so a new code has to be added in both methods.
    const int32_t code = condition->getTClassType();
    appendU16(aBuffer, low16(code));
    switch (code) {
    case 1: {
        // With one repeat child that is switched on, the words are 1, 1, 2, 1: own code, count,
        // child code, flag.
        appendU16(aBuffer, low16(condition->getNbChildren()));
        const auto* complex = dynamic_cast<const PostConditionCplx*>(condition);
        if (complex == nullptr) {
            fail("buildPostCondition", "pPostConditionCplx is NULL");
            return false;
        }
        for (const PostCondition* child : complex->getItsPostCondition())
            if (child == nullptr || !itsNodes.buildPostCondition(aBuffer, child))
                return false;
        return true;
    }
    case 2:
        if (const auto* repeat = dynamic_cast<const PostConditionRepeat*>(condition))
            return appendU16(aBuffer, repeat->getBRepeat() ? 1 : 0);
        fail("buildPostCondition", "pPostConditionRepeat is NULL");
        return false;
    case 3:
        if (const auto* set = dynamic_cast<const PostConditionSetOutput*>(condition))
            return appendU16(aBuffer, low16(set->getEOutputEvent()));
        fail("buildPostCondition", "pPostConditionSetOutput is NULL");
        return false;
    case 4:
        if (const auto* reset = dynamic_cast<const PostConditionResetOutput*>(condition))
            return appendU16(aBuffer, low16(reset->getEOutputEvent()));
        fail("buildPostCondition", "pPostConditionResetOutput is NULL");
        return false;
    case 5:
        if (const auto* lock = dynamic_cast<const PostConditionLockTool*>(condition))
            return appendU16(aBuffer, lock->getBLockTool() ? 1 : 0);
        fail("buildPostCondition", "pPostConditionLockTool is NULL");
        return false;
    default:
        fail("buildPostCondition", "Unknown post condition type tClassType=" + std::to_string(code));
        return false;
    }
}

uint16_t BTAPNodeCodec::optionsOf(const AOTightening& tightening) const
{
    // Running mode 1, auto-select on and loosening 2, with everything else off, give 1 + 2 + 16 =
    // 19; applyOptions turns 19 back into the same settings.
    uint16_t options = 0;
    if (tightening.getERunningMode() == 1)
        options |= kBitRunningMode;
    if (tightening.getBAutoSelect())
        options |= kBitAutoSelect;
    if (tightening.getEBatchMode() == 1)
        options |= kBitBatchMode;
    // A three-way value spread over two bits, of which at most one is set. A value other than 1 or
    // 2 sets neither and reads back as 0. The decrement setting below works the same way.
    if (tightening.getEAuthorizeLoosening() == 1)
        options |= kBitLooseningAlways;
    else if (tightening.getEAuthorizeLoosening() == 2)
        options |= kBitLooseningOther;
    if (tightening.getEDecrementBatchAfterLoosening() == 1)
        options |= kBitDecrementFirst;
    else if (tightening.getEDecrementBatchAfterLoosening() == 2)
        options |= kBitDecrementSecond;
    if (tightening.getBUnselectPsetWhenDone())
        options |= kBitUnselectPset;
    if (itsBody != Body::V32) {
        if (tightening.getEBatchIncMode() == 1)
            options |= kBitBatchIncMode;
        // Only the presence of a confirm type is carried: a type of 2 sets the bit and reads back
        // as 1.
        if (tightening.getItsSocketConfirm()->getESocketConfirmType() != 0)
            options |= kBitSocketConfirm;
    }
    return options;
}

void BTAPNodeCodec::applyOptions(AOTightening& tightening, uint16_t options) const
{
    // Running mode and batch mode are written only when their bit is set; with a clear bit the
    // operation keeps the value it already holds. The other options are written in both cases.
    if ((options & kBitRunningMode) != 0)
        tightening.setERunningMode(1);
    tightening.setBAutoSelect((options & kBitAutoSelect) != 0);
    if ((options & kBitBatchMode) != 0)
        tightening.setEBatchMode(1);
    // The first bit wins if both are set: options of 8 + 16 = 24 give 1, not 2.
    tightening.setEAuthorizeLoosening((options & kBitLooseningAlways) != 0  ? 1
                                      : (options & kBitLooseningOther) != 0 ? 2
                                                                            : 0);
    tightening.setEDecrementBatchAfterLoosening((options & kBitDecrementFirst) != 0    ? 1
                                                : (options & kBitDecrementSecond) != 0 ? 2
                                                                                       : 0);
    tightening.setBUnselectPsetWhenDone((options & kBitUnselectPset) != 0);
    // With a V32 body these two settings are left as they are, because that layout does not carry
    // them.
    if (itsBody != Body::V32) {
        tightening.setEBatchIncMode((options & kBitBatchIncMode) != 0 ? 1 : 0);
        tightening.getItsSocketConfirm()->setESocketConfirmType((options & kBitSocketConfirm) != 0 ? 1 : 0);
    }
}

void BTAPNodeCodec::buildTighteningBody(RhpBinary& aBuffer, const AOTightening& tightening) const
{
    // Zeroed and sized for V60; the other layouts fill and append only the first size bytes.
    uint8_t body[kBodySizeV60] = {};
    const uint32_t size = itsBody == Body::V60 ? kBodySizeV60 : kBodySizeV32;
    BTFieldCodec fields(body, size);
    fields.writeU16(0, low16(tightening.getIControllerId()));
    fields.writeU16(2, low16(tightening.getITightUnitId()));
    fields.writeU16(4, low16(tightening.getIPsetId()));
    fields.writeU16(6, low16(tightening.getEPsetSelectionSource()));
    // V60 inserts the operation number at offset 8, which pushes every later field on by 2. The
    // options word, for example, is at 12 in the other layouts and at 14 in V60.
    // extractTighteningBody uses the same shift, so the offsets must change in both places.
    const uint32_t shift = itsBody == Body::V60 ? 2 : 0;
    if (itsBody == Body::V60)
        fields.writeU16(8, low16(tightening.getOperationId()));
    fields.writeU8(8 + shift, low8(tightening.getUiBatchSize()));
    fields.writeU8(9 + shift, low8(tightening.getUiBatchCounter()));
    switch (itsBody) {
    case Body::V32:
        // V32 gives the whole word to the retries, and the retries counter is not sent.
        fields.writeU16(10, low16(tightening.getUiNoOfRetries()));
        break;
    // Retries 3 and counter 2 give 3 + 512 = 515, the high part being the counter. Retries 300 and
    // counter 2 give 812, which is 3 * 256 + 44, so the counter part becomes 3.
    case Body::V36:
        // The retries and their counter as one word: retries above 255 carry into the counter byte.
        fields.writeU16(10, low16(static_cast<int64_t>(tightening.getUiNoOfRetries())
                                  + 256 * static_cast<int64_t>(tightening.getUiNoOfRetriesCounter())));
        break;
    // Here each number is cut on its own: retries 300 become 44 and the counter byte is not
    // affected.
    case Body::InRAM:
    case Body::V60:
        fields.writeU8(10 + shift, low8(tightening.getUiNoOfRetriesCounter()));
        fields.writeU8(11 + shift, low8(tightening.getUiNoOfRetries()));
        break;
    }
    fields.writeU16(12 + shift, optionsOf(tightening));
    fields.writeU16(14 + shift, low16(tightening.getICompletionStatus()));
    if (itsBody == Body::V60)
        fields.writeText(18, tightening.getSDescription(), kDescriptionSize);
    aBuffer.append(body, size);
}

// ---- Decoding -----------------------------------------------------------------------------------------------

template <typename Complex, typename Node>
int32_t BTAPNodeCodec::extractChildren(Node* node, const char* method, const char* const (&missing)[2],
                                       const BTFieldCodec& area, uint32_t& offset, Node* (*create)(int32_t),
                                       void (Complex::*add)(Node*), NodeExtract<Node> extract) const
{
    // Shared by the three node families. Complex is the class that holds the children, create
    // makes a child from its code, add files it in the parent, and extract is the BTAPNodes method
    // that reads its content. missing[0] is logged when node is not a Complex, missing[1] when
    // create returns null.
    auto* complex = dynamic_cast<Complex*>(node);
    if (complex == nullptr) {
        fail(method, missing[0]);
        return BTFrameStatus::INVALID_CONTENT;
    }
    // Read as unsigned, so 0 to 65535 slots. A count of 0 succeeds with no children, and a count
    // larger than the data ends at the first word that cannot be read.
    uint16_t count = 0;
    int32_t status = readWord(area, offset, method, count);
    for (uint32_t i = 0; status == BTFrameStatus::SUCCESS && i < count; ++i) {
        int16_t childCode = 0;
        status = readWord(area, offset, method, childCode);
        // A child code of 0 is an empty slot: it uses up one of the count and its own word, but
        // adds no child. For a start condition the words 2, 0, 5 mean two slots, the first empty
        // and the second a condition of code 5. After a failed read, continue leads to the loop
        // test, which stops the loop.
        if (status != BTFrameStatus::SUCCESS || childCode == 0)
            continue;
        Node* child = create(childCode);
        if (child == nullptr) {
            fail(method, missing[1]);
            return BTFrameStatus::INVALID_CONTENT;
        }
        (complex->*add)(child);
        // The child is added to its parent before its content is read, so a failure here leaves a
        // partly filled child attached to the tree. The loop test sees the status and reads no
        // further siblings.
        status = (itsNodes.*extract)(child, area, offset);
    }
    return status;
}

int32_t BTAPNodeCodec::extractStartCondition(StartCondition* condition, const BTFieldCodec& area,
                                             uint32_t& offset) const
{
    static const char* const kMethod = "extractStartCondition";
    // An area without data is INVALID_CONTENT, while one that is merely too short gives
    // INCORRECT_DATA_SIZE from readWord.
    if (area.getData() == nullptr) {
        fail(kMethod, "pBuffer is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    // The code comes from the node, not from the area: its word was consumed before the node was
    // created, and offset must already point past it.
    const int32_t code = condition->getTClassType();
    if (code >= 1 && code <= 3) {
        static const char* const kMissing[] = {"pStartConditionCplx is NULL", "pStartCondition is NULL"};
        return extractChildren(condition, kMethod, kMissing, area, offset, createStartCondition,
                               &StartConditionCplx::addItsStartCondition, &BTAPNodes::extractStartCondition);
    }
    // Nothing follows the code of these conditions, so offset stays where it is.
    if (code >= 4 && code <= 6)
        return BTFrameStatus::SUCCESS;
    fail(kMethod, "Unknown start condition type tClassType=" + std::to_string(code));
    return BTFrameStatus::INVALID_CONTENT;
}

int32_t BTAPNodeCodec::extractAssemblyOperation(AssemblyOperation* operation, const BTFieldCodec& area,
                                                uint32_t& offset) const
{
    static const char* const kMethod = "extractAssemblyOperation";
    if (area.getData() == nullptr) {
        fail(kMethod, "pBuffer is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const int32_t code = operation->getTClassType();
    switch (code) {
    case AssemblyOperation::AO_CPLX_SEQUENTIAL:
    case AssemblyOperation::AO_CPLX_PARALLEL: {
        static const char* const kMissing[] = {"pAssemblyOpCplx is NULL", "pAssemblyOperation is NULL"};
        // Sequential and parallel groups have the same layout and differ only in their class code.
        return extractChildren(operation, kMethod, kMissing, area, offset, createAssemblyOperation,
                               &AssemblyOpCplx::addChild, &BTAPNodes::extractAssemblyOperation);
    }
    case AssemblyOperation::AO_TIGHTENING: {
        auto* tightening = dynamic_cast<AOTightening*>(operation);
        if (tightening == nullptr) {
            fail(kMethod, "pAOTightening is NULL");
            return BTFrameStatus::INVALID_CONTENT;
        }
        return extractTighteningBody(*tightening, area, offset);
    }
    case AssemblyOperation::AO_IDENTIFIER:
    case AssemblyOperation::AO_USER_MESSAGE:
        return BTFrameStatus::SUCCESS;
    case AssemblyOperation::AO_SET_OUTPUT:
    case AssemblyOperation::AO_RESET_OUTPUT:
    case AssemblyOperation::AO_SENSE_INPUT: {
        // At most one of the three pointers can be set, the one that belongs to the code. If all
        // are null, the object's class does not match its code, and this is found before any word
        // is consumed.
        auto* set = code == AssemblyOperation::AO_SET_OUTPUT ? dynamic_cast<AOSetOutput*>(operation) : nullptr;
        auto* reset = code == AssemblyOperation::AO_RESET_OUTPUT ? dynamic_cast<AOResetOutput*>(operation) : nullptr;
        auto* sense = code == AssemblyOperation::AO_SENSE_INPUT ? dynamic_cast<AOSenseInput*>(operation) : nullptr;
        if (set == nullptr && reset == nullptr && sense == nullptr) {
            fail(kMethod, code == AssemblyOperation::AO_SET_OUTPUT     ? "pAOSetOutput is NULL"
                          : code == AssemblyOperation::AO_RESET_OUTPUT ? "pAOResetOutput is NULL"
                                                                       : "pAOSenseInput is NULL");
            return BTFrameStatus::INVALID_CONTENT;
        }
        // The event is read as signed, so a word of 0xFFFF reaches the setter as -1.
        int16_t event = 0;
        const int32_t status = readWord(area, offset, kMethod, event);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        if (set != nullptr)
            set->setEOutputEvent(event);
        else if (reset != nullptr)
            reset->setEOutputEvent(event);
        else
            sense->setEInputEvent(event);
        return BTFrameStatus::SUCCESS;
    }
    default:
        fail(kMethod, "Unknown assembly operation type tClassType=" + std::to_string(code));
        return BTFrameStatus::INVALID_CONTENT;
    }
}

int32_t BTAPNodeCodec::extractTighteningBody(AOTightening& tightening, const BTFieldCodec& area, uint32_t& offset) const
{
    const uint32_t size = itsBody == Body::V60 ? kBodySizeV60 : kBodySizeV32;
    // The whole body is checked once, before any field is set. This is why the reads below ignore
    // their status, and why a body cut short leaves both tightening and offset unchanged.
    if (!area.contains(offset, size)) {
        fail("extractAssemblyOperation", "Not enough data, uiBufferSize=" + std::to_string(area.getSize())
                                             + ", uiOffset=" + std::to_string(offset));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec body = area.view(offset, size);
    // These are unsigned, so an id of -1 written through low16 is handed to its setter as 65535.
    uint16_t word = 0;
    uint8_t byte = 0;
    body.readU16(0, word);
    tightening.setIControllerId(word);
    body.readU16(2, word);
    tightening.setITightUnitId(word);
    body.readU16(4, word);
    tightening.setIPsetId(word);
    body.readU16(6, word);
    tightening.setEPsetSelectionSource(word);
    const uint32_t shift = itsBody == Body::V60 ? 2 : 0;
    if (itsBody == Body::V60) {
        // The model numbers the operation from the counter it is given: the number held is the one read plus 1.
        body.readU16(8, word);
        int32_t counter = word;
        tightening.numberOperations(counter);
    }
    body.readU8(9 + shift, byte);
    tightening.setUiBatchCounter(byte);
    body.readU8(8 + shift, byte);
    tightening.setUiBatchSize(byte);
    // V32 has no retries counter, so the one in the operation is not touched. V36 is read as two
    // bytes like InRAM and V60, although it is written as one word.
    if (itsBody == Body::V32) {
        body.readU16(10, word);
        tightening.setUiNoOfRetries(word);
    } else {
        body.readU8(11 + shift, byte);
        tightening.setUiNoOfRetries(byte);
        body.readU8(10 + shift, byte);
        tightening.setUiNoOfRetriesCounter(byte);
    }
    body.readU16(12 + shift, word);
    applyOptions(tightening, word);
    body.readU16(14 + shift, word);
    tightening.setICompletionStatus(word);
    if (itsBody == Body::V60) {
        OMString description;
        body.readText(18, kDescriptionSize, description);
        tightening.setSDescription(description);
    }
    // Moves past the whole body at once, to the code word of whatever node follows.
    offset += size;
    return BTFrameStatus::SUCCESS;
}

int32_t BTAPNodeCodec::extractPostCondition(PostCondition* condition, const BTFieldCodec& area, uint32_t& offset) const
{
    static const char* const kMethod = "extractPostCondition";
    if (area.getData() == nullptr) {
        fail(kMethod, "pBuffer is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const int32_t code = condition->getTClassType();
    if (code == 1) {
        static const char* const kMissing[] = {"pPostConditionCplx is NULL", "pPostCondition is NULL"};
        return extractChildren(condition, kMethod, kMissing, area, offset, createPostCondition,
                               &PostConditionCplx::addItsPostCondition, &BTAPNodes::extractPostCondition);
    }
    // Leaves only codes 2 to 5, which also keeps code - 2 a valid index into kMessages below.
    if (code < 2 || code > 5) {
        fail(kMethod, "Unknown post condition type tClassType=" + std::to_string(code));
        return BTFrameStatus::INVALID_CONTENT;
    }
    // Only the cast for the node's own code is tried, so at most one pointer is set and the chain
    // below picks the setter by it.
    auto* repeat = code == 2 ? dynamic_cast<PostConditionRepeat*>(condition) : nullptr;
    auto* set = code == 3 ? dynamic_cast<PostConditionSetOutput*>(condition) : nullptr;
    auto* reset = code == 4 ? dynamic_cast<PostConditionResetOutput*>(condition) : nullptr;
    auto* lock = code == 5 ? dynamic_cast<PostConditionLockTool*>(condition) : nullptr;
    if (repeat == nullptr && set == nullptr && reset == nullptr && lock == nullptr) {
        static const char* const kMessages[] = {"pPostConditionRepeat is NULL", "pPostConditionSetOutput is NULL",
                                                "pPostConditionResetOutput is NULL", "pPostConditionLockTool is NULL"};
        // Code 4 with an object of another class picks index 2, the reset-output message.
        fail(kMethod, kMessages[code - 2]);
        return BTFrameStatus::INVALID_CONTENT;
    }
    int16_t value = 0;
    const int32_t status = readWord(area, offset, kMethod, value);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // Only 1 counts as true, for the repeat flag and the lock flag alike: a word of 2 reads as
    // false.
    if (repeat != nullptr)
        repeat->setBRepeat(value == 1);
    else if (set != nullptr)
        set->setEOutputEvent(value);
    else if (reset != nullptr)
        reset->setEOutputEvent(value);
    else
        lock->setBLockTool(value == 1);
    return BTFrameStatus::SUCCESS;
}
