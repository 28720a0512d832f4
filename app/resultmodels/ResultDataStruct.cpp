/*
 * Flattens one result and one of its spindles into a summary of plain values; where the
 * controller, the PSet or the spindle's tool data is absent, the defaults from the header remain.
 */
#include "resultmodels/ResultDataStruct.h"

#include "database/StoredForms.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/PsetDataStruct.h"

ResultDataStruct::ResultDataStruct(const CommonResultDataStruct& common, const int& spindleId)
    : controllerSerial(common.controllerSerial),
      tuId(common.tuId),
      spindle(spindleId),
      unitName(common.unitName),
      resNum(common.resNum),
      cycleId(common.cycleId),
      generalStatus(common.generalStatus),
      resultType(common.resultType)
{
    if (const ControllerDataStruct* controller = common.psCommonPath) {
        controllerName = controller->name;
        controllerSoftVersion = controller->softVersion;
    }
    if (const PsetDataStruct* pset = common.pPset) {
        psetGuid = joinGUID(pset->guidFirstPart, pset->guidSecondPart);
        psetName = pset->name;
    }
    for (int index = 0; index < CommonResultDataStruct::kTightCodeCount; ++index) {
        // An empty code is skipped together with its name, so both lists keep matching positions:
        // codes "A", "" and "B" give two entries in each.
        if (common.tightCodes[index].isEmpty())
            continue;
        tightCodes.append(common.tightCodes[index]);
        tightCodeNames.append(common.tightCodeNames[index]);
    }
    const auto tool = common.mapToolData.constFind(spindleId);
    // A spindle without tool data keeps secondSensorMode 0 and controlSensor -1.
    if (tool != common.mapToolData.constEnd()) {
        secondSensorMode = tool->secondSensorMode;
        controlSensor = tool->controlSensor;
    }
}
