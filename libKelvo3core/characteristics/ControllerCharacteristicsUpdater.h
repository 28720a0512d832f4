// ControllerCharacteristicsUpdater: fills the controller's characteristics record from the characteristics
// file of the controller's type in the system's general configuration directory. It keeps nothing between
// calls. Loop thread only: runs on the thread of the characteristics service's initialisation.
#pragma once

#include "base/Loggable.h"

class Characteristics;
class Directory;

class ControllerCharacteristicsUpdater : public virtual Loggable {
public:
    ControllerCharacteristicsUpdater() = default;
    virtual ~ControllerCharacteristicsUpdater() = default;

    // True when a file whose name begins with "Characteristics" loaded with the controller's type; every
    // candidate file tried is taken out of the directory's list. Otherwise the record is reset (or, without
    // file-system manager, system-information manager or directory, left untouched) and the answer is false.
    bool LoadCharactController(Characteristics& record);

    // The directory walk shared with the add-on device's loader: loads each candidate file (one loading pass)
    // until accepted answers true for the record; the candidates tried leave the directory's list.
    static bool loadFirstAccepted(Directory& directory, Characteristics& record,
                                  bool (*accepted)(const Characteristics& record, int32_t expected), int32_t expected);
};
