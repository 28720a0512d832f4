// StartByIdent: the start condition that fires when an identifier text is accepted by its ExtendedIdentifier;
// it can copy parts of the text (through its result masks) into the tight codes of its process.
// Not thread-safe: as StartCondition.
#pragma once

#include "assembly/StartConditionSimple.h"
#include "identifiers/ExtendedIdentifier.h"
#include "identifiers/ResultMask.h"
#include "serialization/SerializableOwnedList.h"

class StartByIdent : public SerializableTable<StartByIdent, StartConditionSimple> {
public:
    StartByIdent();
    StartByIdent(const StartByIdent& other) : StartByIdent() { *this = other; }
    StartByIdent& operator=(const StartByIdent& other);
    // Its own comparison (result masks and collected codes in any order), which no row option says.
    bool operator==(const StartByIdent& other) const { return isEqual(&other); }
    bool operator!=(const StartByIdent& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<StartByIdent>& table);

    StartCondition* clone() const override { return new StartByIdent(*this); }
    StartCondition* createCondition() const override { return new StartByIdent(); }
    // Fires when started and the identifier accepts (source, tool, text); unless testOnly, the tight codes are
    // collected and the condition is fulfilled. firstPosition tells whether a result mask fills tight code 1.
    bool evaluateIdentifier(int32_t source, const OMString& text, uint32_t toolId, bool& firstPosition,
                            bool testOnly) override;
    // Also deletes the collected codes and clears the ten tight codes of the process.
    bool resetStart() override;
    std::vector<TightCode*> getTightCodes() const override;
    bool isEqual(const StartCondition* other) const override;
    // Hands the collected codes to the process (slot uiTightCodeNbr - 1), then fulfilled.
    void setFullFilled() override;

    // The identifier's attributes and mask are written as part of this object.
    void serializeAttributes(SerializerForAttributes& s) const override;
    void serializeCompositions(SerializerForCompositions& s) const override;
    void unserializeAttributes(UnserializerForAttributes& u) override;
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;
    // The older single-mask form becomes the first result mask when the list is empty.
    void unserializeIsDone() override;
    // Defaults, no collected code, a default identifier of the start-condition type.
    void resetToDefault() override;

    ExtendedIdentifier& getItsExtendedIdentifier() { return itsExtendedIdentifier; }
    const ExtendedIdentifier& getItsExtendedIdentifier() const { return itsExtendedIdentifier; }
    Mask& getItsResultMask() { return itsResultMask; }
    const OMList<ResultMask*>& getItsResultMaskList() const { return itsResultMaskList; }
    ResultMask* newItsResultMaskList();
    const OMList<TightCode*>& getItsCollectedTightCode() const { return itsCollectedTightCode; }

    MODEL_ATTRIBUTE(bool, bAddToResult, BAddToResult)
    MODEL_ATTRIBUTE(uint32_t, uiPositionInResult, UiPositionInResult)

private:
    // The older single-mask form follows the first result mask.
    void syncLegacyResultMask();
    void collectTightCodes(const OMString& text, bool& firstPosition);

    ExtendedIdentifier itsExtendedIdentifier{ExtendedIdentifier::kStartConditionType};
    Mask itsResultMask;
    SerializableOwnedList<ResultMask> itsResultMaskList;
    SerializableOwnedList<TightCode> itsCollectedTightCode;
};

SERIALIZABLE_TABLE_EXTERN(StartByIdent)
