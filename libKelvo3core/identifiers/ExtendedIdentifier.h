// ExtendedIdentifier: the test that an identifier (a scanned or entered text from a source, for a tool) must
// pass: its source, the tools it applies to, accept-any, the expected length and a Mask. Its attribute ids
// depend on its type (3: the ids of a start condition by identifier). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "identifiers/Mask.h"
#include "serialization/SerializableTable.h"

class ExtendedIdentifier : public SerializableTable<ExtendedIdentifier> {
public:
    // The type whose attribute ids are those of a start condition by identifier.
    static constexpr int32_t kStartConditionType = 3;

    ExtendedIdentifier() { resetToDefault(); }
    explicit ExtendedIdentifier(int32_t type)
    {
        resetToDefault();
        tType = type;
    }
    SERIALIZABLE_TABLE_COPY(ExtendedIdentifier)

    static void declareTable(SerializableClassTable<ExtendedIdentifier>& table);

    // Written in the order tType, bAcceptAny, eSource, sName, uiLength, sToolList; tType is read first and
    // chooses the ids of the others.
    void serializeAttributes(SerializerForAttributes& s) const override;
    void unserializeAttributes(UnserializerForAttributes& u) override;
    // "itsMask" is made only for the class "Mask".
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    // Whether the identifier text from source, for the tool, passes the test.
    bool matches(int32_t source, uint32_t toolId, const OMString& text) const;

    Mask& getItsMask() { return itsMask; }
    const Mask& getItsMask() const { return itsMask; }

    MODEL_ATTRIBUTE(bool, bAcceptAny, BAcceptAny)
    MODEL_ATTRIBUTE(int32_t, eSource, ESource)
    MODEL_ATTRIBUTE(OMString, sName, SName)
    MODEL_ATTRIBUTE(OMString, sToolList, SToolList)
    MODEL_ATTRIBUTE(int32_t, tType, TType)
    MODEL_ATTRIBUTE(uint32_t, uiLength, UiLength)

private:
    Mask itsMask;
};

SERIALIZABLE_TABLE_EXTERN(ExtendedIdentifier)
