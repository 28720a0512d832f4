// ToolDataStruct: what the result views know of the tool of one spindle of a stored result (its serial number,
// comments, model and cable) and of the spindle's curve (the two halves of its GUID) and sensors.
// Not thread-safe: a plain value.
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

class SpindleParams;

struct ToolDataStruct {
    QString toolSerialNumber;
    QString toolUserComment;
    QString toolUserComment2;
    QString cableSerialNumber;
    QString toolModel;
    QString cableUserComment;
    quint64 curveGuidFirstPart = 0;
    quint64 curveGuidSecondPart = 0;
    int secondSensorMode = 0;
    int controlSensor = -1;
    // The family of the tool (8: the digital-wrench family); 0 when it is not known.
    int toolFamily = 0;

    // The texts of a spindle's tool parameters.
    static ToolDataStruct fromToolParams(const SpindleParams& params);
    // The texts of a spindle without tool parameters: a battery tool (controller types 50 and 51, which the
    // docking-station link gives them) is known by the controller's serial number, any other tool is "N/A";
    // the cable is "N/A".
    static ToolDataStruct withoutToolParams(const QString& controllerSerial, int controllerType);
};

Q_DECLARE_METATYPE(ToolDataStruct)
