// SerializerForAttributesAdapter<Impl>: implements every operation of SerializerForAttributes, as listed in
// AttributeKinds.h, by a call to the few templates of the form Impl (which derives from this class and makes
// it a friend):
//   writeValue(Id, Name, const T& value, int precision)          one value of any kind
//   writeArray(Id, Name, const T* values, uint32_t count, int precision, const int* sepPlacement,
//              char separator)                                     a C array (values may be null)
//   writeList(Id, Name, const C& values, int precision)           an OMList<T> or a std::vector<T>
// The precision is the caller's for float and double, 0 for every other kind; the 32-bit unsigned long goes
// to writeValue as uint32_t.
// Impl's header declares the instantiation of the adapter extern (extern template class ...<Impl>;) and
// Impl's source file makes it after the form's templates (template class ...<Impl>;).
// Thread rule: as Impl (not thread-safe; one writer per call).
#pragma once

#include "serialization/SerializerForAttributes.h"

template <typename Impl>
class SerializerForAttributesAdapter : public SerializerForAttributes {
public:
#define KELVO_SERIALIZER_OVERRIDE_(FUNCTION, PARAMETERS, CALL) bool FUNCTION PARAMETERS override;
#define KELVO_SERIALIZER_KIND_(T, NAME, SHAPE) KELVO_ATTRIBUTE_WRITES_##SHAPE(KELVO_SERIALIZER_OVERRIDE_, T)
    KELVO_ATTRIBUTE_KINDS(KELVO_SERIALIZER_KIND_)
#undef KELVO_SERIALIZER_KIND_
#undef KELVO_SERIALIZER_OVERRIDE_

private:
    Impl& form()
    {
        return static_cast<Impl&>(*this);
    }
};

// The bodies: each operation forwards to the form's template named in AttributeKinds.h.

#define KELVO_SERIALIZER_BODY_(FUNCTION, PARAMETERS, CALL) \
    template <typename Impl> \
    bool SerializerForAttributesAdapter<Impl>::FUNCTION PARAMETERS \
    { \
        return CALL; \
    }
#define KELVO_SERIALIZER_KIND_(T, NAME, SHAPE) KELVO_ATTRIBUTE_WRITES_##SHAPE(KELVO_SERIALIZER_BODY_, T)
KELVO_ATTRIBUTE_KINDS(KELVO_SERIALIZER_KIND_)
#undef KELVO_SERIALIZER_KIND_
#undef KELVO_SERIALIZER_BODY_
