// ITUMgr_ITighteningStationToSort: the station ordering of the tightening-unit manager. Reached through GetInstance (null:
// nothing in the program implements it).
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

#include "pubsub/ITighteningStationToSort.h"
#include "serialization/GenericSingleton.h"

class ITUMgr_ITighteningStationToSort : public GenericSingleton<ITUMgr_ITighteningStationToSort>,
                                        public ITighteningStationToSort {
public:
    ITUMgr_ITighteningStationToSort() = default;
    ~ITUMgr_ITighteningStationToSort() override = default;
};
