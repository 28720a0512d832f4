// PSetBTInfos: what the tool session learns of a program stored in a battery tool from its record's head: a number,
// an identifier and a description (the session lists with it the programs offered for calibration).
// Plain value; not thread-safe.
#pragma once

#include "framework/OMString.h"
#include "serialization/UniqueIdentifier.h"

#include <cstdint>

class PSetBTInfos {
public:
    PSetBTInfos() = default;
    PSetBTInfos(const PSetBTInfos&) = default;
    PSetBTInfos& operator=(const PSetBTInfos&) = default;
    virtual ~PSetBTInfos() = default;

    uint16_t getNumber() const { return itsNumber; }
    void setNumber(uint16_t number) { itsNumber = number; }
    UniqueIdentifier& getItsUniqueIdentifier() { return itsUniqueIdentifier; }
    const UniqueIdentifier& getItsUniqueIdentifier() const { return itsUniqueIdentifier; }
    const OMString& getDescription() const { return itsDescription; }
    void setDescription(const OMString& description) { itsDescription = description; }

private:
    uint16_t itsNumber = 0;
    UniqueIdentifier itsUniqueIdentifier;
    OMString itsDescription;
};
