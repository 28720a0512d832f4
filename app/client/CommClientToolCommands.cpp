// The tool, spindle and input commands of the controller client: LEDs, reconnection, EEPROM reading, tests,
// motor alignment and runs, calibration, torque checks, the fan, the gyroscope, spindle rotation, a PSet test run
// and a forced input event. The numbers mean what the controller makes of them; they are passed on.
#include "client/CommClient.h"
#include "client/CommClientSend.h"

#include "protocol/ForceInputEventWritingRequestData.h"
#include "protocol/GyroCalibrationCommandRequestData.h"
#include "protocol/SpindleCommandRequestData.h"
#include "protocol/TestPsetRequestData.h"
#include "protocol/ToolAccessoryCommandRequestData.h"
#include "protocol/ToolCalibrationCommandRequestData.h"
#include "protocol/ToolCalibrationManualTorqueValuesData.h"
#include "protocol/ToolDoTorqueCheckCommandRequestData.h"
#include "protocol/ToolEEPROMReadingRequestData.h"
#include "protocol/ToolFanCommandRequestData.h"
#include "protocol/ToolLEDTestCommandRequestData.h"
#include "protocol/ToolLedCommandRequestData.h"
#include "protocol/ToolReconnectRequestData.h"
#include "protocol/ToolStartMotorAlignCommandRequestData.h"
#include "protocol/ToolStartRunCommandRequestData.h"
#include "protocol/ToolTorqueCheckTestCommandRequestData.h"

namespace {
// An unnamed namespace does not separate two sources that are compiled together as one unit, so
// this name must differ from constants with the same purpose, such as kCommClientWritesUnit.
const char* const kCommClientToolCommandsUnit = "CommClientToolCommands.cpp";

// The identifier and one more number: the shape of several tool commands.
template <class Data, class Setter>
auto toolAndValue(int iToolId, int iValue, Setter setter)
{
    // The lambda is returned and runs after this function has ended, so it must capture by value:
    // references to iToolId, iValue or setter would dangle. The lambdas written inside the methods
    // may capture by reference, as they go straight into a call made while the parameters still
    // exist.
    return [=](Data& d) {
        // The setter is a pointer to a member function, hence d.*setter. Its type is deduced, so
        // an overloaded setter could not be passed without a cast.
        d.setUnitId(iToolId);
        (d.*setter)(iValue);
    };
}
} // namespace

// The parameters mix colours and positions, while the payload counts positions: blue goes to the
// first LED status and green to the third. Five parameters share one type, so two swapped
// arguments compile and set the wrong status.
void CommClient::setToolLed(int iTuId, int iToolId, Enum_LedMode eMode, Enum_LedStatus eBlueLed,
                            Enum_LedStatus eSecondLed, Enum_LedStatus eGreenLed, Enum_LedStatus eFourthLed,
                            Enum_LedStatus eFifthLed)
{
    // __PRETTY_FUNCTION__ is expanded here, so the name handed on is that of setToolLed and not of
    // the shared sender. 340 is the frame id; the payload class is named separately, so a change
    // to one calls for checking the other.
    sendRequest<ToolLedCommandRequestData>(
        __PRETTY_FUNCTION__, 340, ": pRequestData error", [&](ToolLedCommandRequestData& d) {
            d.setITUId(iTuId);
            d.setIToolId(iToolId);
            d.setILedMode(eMode);
            d.setIFirstLedStatus(eBlueLed);
            d.setISecondLedStatus(eSecondLed);
            d.setIThirdLedStatus(eGreenLed);
            d.setIFourthLedStatus(eFourthLed);
            d.setIFifthLedStatus(eFifthLed);
            // Written from inside the lambda, so the line shows that there was a payload to fill.
            // The second, fourth and fifth statuses are not logged.
            APP_DEBUG(kCommClientToolCommandsUnit,
                      QStringLiteral(" iTuId = %1 / iToolId = %2 / eMode = %3 / eBlueLed = %4 / eGreenLed = %5")
                          .arg(iTuId)
                          .arg(iToolId)
                          .arg(static_cast<int>(eMode))
                          .arg(static_cast<int>(eBlueLed))
                          .arg(static_cast<int>(eGreenLed)));
        });
}

void CommClient::reconnectTool(int iToolId)
{
    sendRequest<ToolReconnectRequestData>(__PRETTY_FUNCTION__, 120, ": pRequestData error",
                                          [&](ToolReconnectRequestData& d) { d.setUnitId(iToolId); });
}

// The tool id comes second here, whereas toolLedTest and toolAccessoryTest take it first. Both
// parameters are int, so a swapped call compiles: toolEEPROMReadingRequest(3, 7) addresses tool 7
// with the second value 3.
void CommClient::toolEEPROMReadingRequest(int iSecondValue, int iToolId)
{
    sendRequest<ToolEEPROMReadingRequestData>(
        __PRETTY_FUNCTION__, 1028, ": pToolEEPROMReadingRequestData error",
        toolAndValue<ToolEEPROMReadingRequestData>(iToolId, iSecondValue,
                                                   &ToolEEPROMReadingRequestData::setISecondValue));
}

void CommClient::toolLedTest(int iToolId, int iValue)
{
    // The payload class has to be spelled out for toolAndValue: it appears in the parameter of the
    // returned lambda and cannot be deduced from the arguments.
    sendRequest<ToolLEDTestCommandRequestData>(
        __PRETTY_FUNCTION__, 1032, ": pToolLEDTestCommandRequestData is NULL",
        toolAndValue<ToolLEDTestCommandRequestData>(iToolId, iValue, &ToolLEDTestCommandRequestData::setIOperation));
}

void CommClient::toolAccessoryTest(int iToolId, int iValue)
{
    sendRequest<ToolAccessoryCommandRequestData>(
        __PRETTY_FUNCTION__, 380, ": pToolAccessoryCommandRequestData is NULL",
        toolAndValue<ToolAccessoryCommandRequestData>(iToolId, iValue,
                                                      &ToolAccessoryCommandRequestData::setIAccessoryTestValue));
}

void CommClient::startToolMotorAlign(int iToolId, int iValue, double rValue)
{
    // An integer and a double go out besides the tool id, one value more than toolAndValue can
    // carry.
    sendRequest<ToolStartMotorAlignCommandRequestData>(__PRETTY_FUNCTION__, 1033,
                                                       ": pToolStartMotorAlignCommandRequestData is NULL",
                                                       [&](ToolStartMotorAlignCommandRequestData& d) {
                                                           d.setUnitId(iToolId);
                                                           d.setIAlignValue(iValue);
                                                           d.setRAlignValue(rValue);
                                                       });
}

// The names shift by one place on the way: iFirstValue becomes the second run value and
// iSecondValue the third. toolRunAtFixedSpeed(7, 500, 20) sets unit 7, second 500 and third 20.
void CommClient::toolRunAtFixedSpeed(int iToolId, int iFirstValue, int iSecondValue)
{
    // Payload class and frame id 1035 are shared with toolMotorTest. The fourth value, the real
    // value and the run flag are not set here and keep what the payload starts with, so a change
    // to those defaults affects this method and not toolMotorTest.
    sendRequest<ToolStartRunCommandRequestData>(__PRETTY_FUNCTION__, 1035, "", [&](ToolStartRunCommandRequestData& d) {
        d.setUnitId(iToolId);
        d.setISecondRunValue(iFirstValue);
        d.setIThirdRunValue(iSecondValue);
    });
}

void CommClient::toolMotorTest(int iToolId, int iFirstValue, int iSecondValue, int iThirdValue, double rValue,
                               bool bFlag)
{
    // The same shift as in toolRunAtFixedSpeed, carried on to the fourth place: toolMotorTest(7,
    // 10, 20, 30, 1.5, true) sets second 10, third 20, fourth 30, the real value 1.5 and the flag
    // 1.
    sendRequest<ToolStartRunCommandRequestData>(__PRETTY_FUNCTION__, 1035, "", [&](ToolStartRunCommandRequestData& d) {
        d.setUnitId(iToolId);
        d.setISecondRunValue(iFirstValue);
        d.setIThirdRunValue(iSecondValue);
        d.setIFourthRunValue(iThirdValue);
        d.setRRunValue(rValue);
        d.setIRunFlag(bFlag ? 1 : 0);
    });
}

void CommClient::toolCalibration(int iToolId, int iOperation, Enum_ToolCalibrationMode eCalibMode, int iNbOfTight,
                                 int iPsetId, int iTransducerToCalibrate)
{
    // Logged before the request, so the arguments are on record even when no payload can be made.
    APP_DEBUG(kCommClientToolCommandsUnit,
              QStringLiteral(" iToolId = %1 / iOperation = %2 / iCalibMode = %3 / iNbOfTight = %4 / iPsetId = %5 "
                             "/ iTransducerToCalibrate = %6")
                  .arg(iToolId)
                  .arg(iOperation)
                  .arg(static_cast<int>(eCalibMode))
                  .arg(iNbOfTight)
                  .arg(iPsetId)
                  .arg(iTransducerToCalibrate));
    sendRequest<ToolCalibrationCommandRequestData>(__PRETTY_FUNCTION__, 1036,
                                                   ": pToolCalibrationCommandRequestData is NULL",
                                                   [&](ToolCalibrationCommandRequestData& d) {
                                                       // There is no branch on iOperation or eCalibMode:
                                                       // the number of tightenings, the PSet and the
                                                       // transducer are set in each case, so callers must
                                                       // pass a value even where the operation has no use
                                                       // for it.
                                                       d.setUnitId(iToolId);
                                                       d.setIOperation(iOperation);
                                                       d.setICalibrationMode(eCalibMode);
                                                       d.setINbOfTightenings(iNbOfTight);
                                                       d.setIPsetId(iPsetId);
                                                       d.setITransducerToCalibrate(iTransducerToCalibrate);
                                                   });
}

void CommClient::sendManualCalibrationTorqueValues(int iToolId, const RhpString& sTorqueValues)
{
    sendRequest<ToolCalibrationManualTorqueValuesData>(__PRETTY_FUNCTION__, 1052,
                                                       ": pToolCalibrationManualTorqueValuesData is NULL",
                                                       [&](ToolCalibrationManualTorqueValuesData& d) {
                                                           d.setUnitId(iToolId);
                                                           // The values travel as one text, as the caller wrote
                                                           // it. Nothing here splits it or turns it into
                                                           // numbers, so its format is a matter between the
                                                           // caller and the controller.
                                                           d.setSTorqueValues(sTorqueValues);
                                                       });
}

void CommClient::toolTorqueCheckTest(int iToolId, int iOperation)
{
    // Logged at critical level, unlike the debug lines of toolDoTorqueCheckTest.
    APP_CRITICAL(kCommClientToolCommandsUnit,
                 QStringLiteral(" iToolId = %1 / iOperation = %2").arg(iToolId).arg(iOperation));
    // Carries an operation as well as the tool; toolDoTorqueCheckTest has its own payload class
    // and frame id 1069 and sets the tool id alone.
    sendRequest<ToolTorqueCheckTestCommandRequestData>(
        __PRETTY_FUNCTION__, 1068, " pData is NULL",
        toolAndValue<ToolTorqueCheckTestCommandRequestData>(iToolId, iOperation,
                                                            &ToolTorqueCheckTestCommandRequestData::setIOperation));
}

void CommClient::toolDoTorqueCheckTest(int iToolId)
{
    APP_DEBUG(kCommClientToolCommandsUnit, QStringLiteral(" iToolId = %1").arg(iToolId));
    sendRequest<ToolDoTorqueCheckCommandRequestData>(
        __PRETTY_FUNCTION__, 1069, " pData is NULL", [&](ToolDoTorqueCheckCommandRequestData& d) {
            d.setUnitId(iToolId);
            // Runs while the payload is being filled. If the line with iToolId is in the log and
            // this one is missing, the lambda did not run.
            APP_DEBUG(kCommClientToolCommandsUnit, QStringLiteral(" send request to Kelvo3 ..."));
        });
}

void CommClient::startStopFan(int iValue, bool bStart)
{
    sendRequest<ToolFanCommandRequestData>(__PRETTY_FUNCTION__, 351, "ToolFanCommandRequestData is NULL",
                                           [&](ToolFanCommandRequestData& d) {
                                               // Despite its name, iValue is the tool id, and it
                                               // goes to setIToolId rather than setUnitId.
                                               d.setIToolId(iValue);
                                               d.setBStart(bStart);
                                           });
}

void CommClient::startGyroCalibration(int iToolId, bool bStart)
{
    // toolAndValue carries an int, so the bool is turned into 1 for start and 0 for stop first.
    sendRequest<GyroCalibrationCommandRequestData>(
        __PRETTY_FUNCTION__, 1076, ": pData is NULL",
        toolAndValue<GyroCalibrationCommandRequestData>(iToolId, bStart ? 1 : 0,
                                                        &GyroCalibrationCommandRequestData::setIStart));
}

void CommClient::spindleCommand(RhpInteger iTuId, Enum_RotationCommand eCommand, Enum_RotationCommandType eType)
{
    APP_DEBUG(kCommClientToolCommandsUnit,
              QStringLiteral("Spindle command tu  %1  Rotation command  %2  rotation command type  %3")
                  .arg(iTuId)
                  .arg(static_cast<int>(eCommand))
                  .arg(static_cast<int>(eType)));
    // Addressed by TU id, with no tool id set. The rotation is described by command and type
    // together, whereas testPsetCommand sends the command with a PSet id and no type.
    sendRequest<SpindleCommandRequestData>(__PRETTY_FUNCTION__, 349, ": pData is NULL",
                                           [&](SpindleCommandRequestData& d) {
                                               d.setITUId(iTuId);
                                               d.setIRotationCommand(eCommand);
                                               d.setIRotationCommandType(eType);
                                           });
}

void CommClient::testPsetCommand(RhpInteger iTuId, Enum_RotationCommand eCommand, RhpPositive uiPsetId)
{
    APP_DEBUG(kCommClientToolCommandsUnit,
              QStringLiteral(": testPsetCommand : tu id =  %1 / tRotationCommand = %2 / iPsetId =  %3")
                  .arg(iTuId)
                  .arg(static_cast<int>(eCommand))
                  .arg(uiPsetId));
    sendRequest<TestPsetRequestData>(__PRETTY_FUNCTION__, 350, ": pData is NULL", [&](TestPsetRequestData& d) {
        d.setITUId(iTuId);
        d.setUiPsetId(uiPsetId);
        d.setIRotationCommand(eCommand);
    });
}

void CommClient::forceInputEvent(int iTuId, int iToolId, Enum_InputEvent eInputEvent, bool bState)
{
    // Logged at critical level and before the request, so a forced input is on record even when no
    // payload can be made.
    APP_CRITICAL(kCommClientToolCommandsUnit,
                 QStringLiteral(" eInputEvent = %1 / iTuId = %2 / iToolId = %3 / bState = %4")
                     .arg(static_cast<int>(eInputEvent))
                     .arg(iTuId)
                     .arg(iToolId)
                     .arg(bState ? QStringLiteral("true") : QStringLiteral("false")));
    sendRequest<ForceInputEventWritingRequestData>(__PRETTY_FUNCTION__, 345, " pData is NULL !",
                                                   [&](ForceInputEventWritingRequestData& d) {
                                                       d.setITUId(iTuId);
                                                       d.setIToolId(iToolId);
                                                       d.setEInputEvent(eInputEvent);
                                                       d.setBState(bState);
                                                   });
}
