// TUCharacteristics: the characteristics of one tightening unit as the tightening-unit manager hands them out:
// 85 statuses, one per characteristic identifier (4, 5 and 16 to 98), and 15 values. A status counts as
// available when it is 1 or 3; identifiers 0 to 3 and 6 to 15 have no status and are always available.
// Attributes are numbered 1 to 100 in declaration order (statuses 1 to 85, values 86 to 100); each answers
// through its getter; only the manager fills them.
// Not thread-safe: built by the manager, then only read.
#pragma once

#include <cstdint>

class TUCharacteristics {
public:
    static constexpr uint32_t kStatusCount = 85;
    static constexpr uint32_t kValueCount = 15;
    static constexpr int32_t kDefaultStatus = 2;
    static constexpr uint32_t kHighestIdentifier = 98;

    TUCharacteristics();
    virtual ~TUCharacteristics() = default;

    static bool isAvailableStatus(int32_t status) { return status == 1 || status == 3; }
    // False above 98; true for 0 to 3 and 6 to 15; otherwise whether the identifier's status is available.
    bool isAvailable(uint32_t identifier) const;

    // Status attribute number (1 to 85) and value attribute number (86 to 100); 0 outside.
    int32_t getStatusAttribute(uint32_t number) const;
    uint32_t getValueAttribute(uint32_t number) const;
    // The characteristic identifier that status attribute number (1 to 85) stands for; 0 outside.
    static uint32_t identifierOfStatus(uint32_t number);
    // Attribute 88: the largest number of assembly processes the unit accepts.
    uint32_t getUiNbMaxAP() const { return getValueAttribute(88); }

protected:
    // For the manager that fills the record; false outside the range.
    bool setStatusAttribute(uint32_t number, int32_t status);
    bool setValueAttribute(uint32_t number, uint32_t value);

private:
    int32_t aStatus[kStatusCount];
    uint32_t aValue[kValueCount];
};
