// ITUMgrConfig: the configuration of the tightening units, as the tightening-unit manager offers it. The
// operations below are those the assembly-process runner reads; the manager's others are its own.
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include <cstdint>

class ITUMgrConfig {
public:
    ITUMgrConfig() = default;
    virtual ~ITUMgrConfig() = default;

    // Whether an abort of the unit is of the forced kind (abort type 2, else 1).
    virtual bool isAbortTypeForced(int32_t tightUnitId) = 0;
    // The source of identifiers of the unit, handed to the identifier facade.
    virtual uint8_t getIdentifierSource(int32_t tightUnitId) = 0;
    virtual bool isIdentifierEnabled(int32_t tightUnitId) = 0;
    // A value that changes whenever the unit's configuration does.
    virtual int32_t getConfigVersion(int32_t tightUnitId) = 0;
    // 1 when the unit runs assembly processes.
    virtual int32_t getAPMode(int32_t tightUnitId) = 0;
    // How PSets are selected on the unit (the runner tells 4, 8 and 9 apart).
    virtual int32_t getPSetSelectionSource(int32_t tightUnitId) = 0;
};
