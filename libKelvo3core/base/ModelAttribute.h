// MODEL_ATTRIBUTE: one line per attribute of a model class declares the private member and its two public
// accessors, get<Name> (a copy) and set<Name> (a plain store), where <Name> is the attribute name with its
// first letter in upper case: MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID) gives getISpindleID and
// setISpindleID. The class's own code, its table declaration (declareTable) included, reaches the member by
// name; everything else goes through the accessors. The line leaves the class in its public part.
// Thread rule: as the class that uses it.
#pragma once

#define MODEL_ATTRIBUTE(Type, member, Name) \
public: \
    Type get##Name() const \
    { \
        return member; \
    } \
    void set##Name(const Type& value) \
    { \
        member = value; \
    } \
\
private: \
    Type member; \
\
public:
