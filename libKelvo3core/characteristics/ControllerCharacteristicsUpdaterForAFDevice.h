// ControllerCharacteristicsUpdaterForAFDevice: the loader of the add-on device's (the Ruvex's)
// characteristics: fills a record from a characteristics file of the add-on device's general configuration
// directory. Its load and query operations have nothing to do in this program. It keeps nothing between calls.
// Loop thread only: runs on the thread of its caller.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>

class Characteristics;

class ControllerCharacteristicsUpdaterForAFDevice : public virtual Loggable {
public:
    ControllerCharacteristicsUpdaterForAFDevice() = default;
    virtual ~ControllerCharacteristicsUpdaterForAFDevice() = default;

    // Loads the add-on device's characteristics into the records: does nothing here.
    virtual void loadCharacteristics(int32_t argument, Characteristics& controller, Characteristics& device,
                                     Characteristics& merged, int32_t* deviceState, bool* deviceReady);
    virtual OMString getName() const { return OMString("ControllerCharacteristicsUpdaterForAFDevice"); }
    // Asks the add-on device: answers 0 here.
    virtual int32_t queryDevice(int32_t argument);

    // True when a file whose name begins with "Characteristics" loaded with a model of 0 or more; every
    // candidate tried leaves the directory's list. Otherwise the record is reset (or, without file-system
    // manager or directories, left untouched) and the answer is false.
    bool LoadCharactRuvex(Characteristics& record);
};
