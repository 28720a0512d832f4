// UnserializerForAttributesAdapter<Impl>: implements every operation of UnserializerForAttributes, as listed
// in AttributeKinds.h, by a call to the few templates of the form Impl (which derives from this class and
// makes it a friend):
//   readValue(Id, Name, T* value)                                  one value of any kind
//   readArray(Id, Name, T* values, uint32_t capacity, const int* sepPlacement, char separator)   a C array
//   readList(Id, Name, C* values)                                  an OMList<T> or a std::vector<T>
// The 32-bit unsigned long is read by readValue as uint32_t, then widened; left untouched when that fails.
// Impl's header declares the instantiation of the adapter extern (extern template class ...<Impl>;) and
// Impl's source file makes it after the form's templates (template class ...<Impl>;).
// Thread rule: as Impl (not thread-safe; one reader per call).
#pragma once

#include "serialization/UnserializerForAttributes.h"

template <typename Impl>
class UnserializerForAttributesAdapter : public UnserializerForAttributes {
public:
#define KELVO_UNSERIALIZER_OVERRIDE_(FUNCTION, PARAMETERS, CALL) bool FUNCTION PARAMETERS override;
#define KELVO_UNSERIALIZER_KIND_(T, NAME, SHAPE) KELVO_ATTRIBUTE_READS_##SHAPE(KELVO_UNSERIALIZER_OVERRIDE_, T)
    KELVO_ATTRIBUTE_KINDS(KELVO_UNSERIALIZER_KIND_)
#undef KELVO_UNSERIALIZER_KIND_
#undef KELVO_UNSERIALIZER_OVERRIDE_

private:
    Impl& form()
    {
        return static_cast<Impl&>(*this);
    }
    // Reads a Narrow value and widens it into *value.
    template <typename Narrow, typename Wide>
    bool readNarrowed(Id id, Name name, Wide* value);
};

// The bodies: each operation forwards to the form's template named in AttributeKinds.h.

template <typename Impl>
template <typename Narrow, typename Wide>
bool UnserializerForAttributesAdapter<Impl>::readNarrowed(Id id, Name name, Wide* value)
{
    Narrow narrow = 0;
    if (value == nullptr || !form().readValue(id, name, &narrow))
        return false;
    *value = narrow;
    return true;
}

#define KELVO_UNSERIALIZER_BODY_(FUNCTION, PARAMETERS, CALL) \
    template <typename Impl> \
    bool UnserializerForAttributesAdapter<Impl>::FUNCTION PARAMETERS \
    { \
        return CALL; \
    }
#define KELVO_UNSERIALIZER_KIND_(T, NAME, SHAPE) KELVO_ATTRIBUTE_READS_##SHAPE(KELVO_UNSERIALIZER_BODY_, T)
KELVO_ATTRIBUTE_KINDS(KELVO_UNSERIALIZER_KIND_)
#undef KELVO_UNSERIALIZER_KIND_
#undef KELVO_UNSERIALIZER_BODY_
