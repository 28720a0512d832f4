// MODEL_ATTRIBUTE: one line per attribute of a model class declares the member and its two accessors,
// get<Name> (a copy) and set<Name> (a plain store), where <Name> is the attribute name with its first letter
// in upper case: MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID) gives getISpindleID and setISpindleID.
// The member stays reachable by name, as the class tables that declare it (and key maps by it) need.
// Thread rule: as the class that uses it.
#pragma once

#define MODEL_ATTRIBUTE(Type, member, Name)                                                                    \
    Type get##Name() const { return member; }                                                                 \
    void set##Name(const Type& value) { member = value; }                                                      \
    Type member;
