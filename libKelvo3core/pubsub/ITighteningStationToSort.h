// ITighteningStationToSort: the tightening station's ordering of its units, as the tightening-unit
// manager offers it. Its operations are the manager's, which this program does not contain.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

class ITighteningStationToSort {
public:
    ITighteningStationToSort() = default;
    virtual ~ITighteningStationToSort() = default;
};
