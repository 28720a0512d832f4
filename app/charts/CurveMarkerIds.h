// The marker ids a recorded curve carries per sample and the display categories by which the curve windows show
// and hide them: controller markers (control values reached, steps aborted) and monitoring markers (monitoring
// windows opened and closed, steps started and ended, motor stop). Id 0 of both families means no marker.
// Thread-safe: plain enumerations and constants.
#pragma once

// Controller marker id, 0 to 33.
enum Hrte_CtrlMarker_et : int {
    Hrte_ctrlMarker_NO = 0,
    Hrte_ctrlMarker_TAAF = 1,
    Hrte_ctrlMarker_HOT = 2,
    Hrte_ctrlMarker_ABA = 3,
    Hrte_ctrlMarker_TATP = 4,
    Hrte_ctrlMarker_ABT = 5,
    Hrte_ctrlMarker_TAPA = 6,
    Hrte_ctrlMarker_ABMAXTR = 7,
    Hrte_ctrlMarker_ABMINTR = 8,
    Hrte_ctrlMarker_TATR = 9,
    Hrte_ctrlMarker_SP = 10,
    Hrte_ctrlMarker_RUSP = 11,
    Hrte_ctrlMarker_DOSP = 12,
    Hrte_ctrlMarker_FISP = 13,
    Hrte_ctrlMarker_BRAT = 14,
    Hrte_ctrlMarker_STX = 15,
    Hrte_ctrlMarker_RETH = 16,
    Hrte_ctrlMarker_REA = 17,
    Hrte_ctrlMarker_RET = 18,
    Hrte_ctrlMarker_RELA = 19,
    Hrte_ctrlMarker_TOL = 20,
    Hrte_ctrlMarker_OVTHA = 21,
    Hrte_ctrlMarker_OVMINA = 22,
    Hrte_ctrlMarker_OVMAXA = 23,
    Hrte_ctrlMarker_TAAP = 24,
    Hrte_ctrlMarker_TATF = 25,
    Hrte_ctrlMarker_SPX = 26,
    Hrte_ctrlMarker_REFTR = 27,
    Hrte_ctrlMarker_TAAF2 = 28,
    Hrte_ctrlMarker_TATP2 = 29,
    Hrte_ctrlMarker_TAAP2 = 30,
    Hrte_ctrlMarker_TRCA = 31,
    Hrte_ctrlMarker_PULSE = 32,
    Hrte_ctrlMarker_ZERO = 33
};

// Monitoring marker id, 0 to 242. 38 to 136 start steps 0 to 98, 137 to 235 end them; 236 to 241 (start and
// end of jog, ANOK and release) have no identifier name.
enum Hrte_MntrMarker_et : int {
    Hrte_mntrMarker_NO = 0,
    Hrte_mntrMarker_TMIN = 1,
    Hrte_mntrMarker_TMAX = 2,
    Hrte_mntrMarker_AMIN = 3,
    Hrte_mntrMarker_AMAX = 4,
    Hrte_mntrMarker_ATH = 5,
    Hrte_mntrMarker_TIMIN = 6,
    Hrte_mntrMarker_TIMAX = 7,
    Hrte_mntrMarker_AMIN2 = 8,
    Hrte_mntrMarker_AMAX2 = 9,
    Hrte_mntrMarker_CMIN = 10,
    Hrte_mntrMarker_CMAX = 11,
    Hrte_mntrMarker_CTH = 12,
    Hrte_mntrMarker_SRTH = 13,
    Hrte_mntrMarker_ASTST = 14,
    Hrte_mntrMarker_AENST = 15,
    Hrte_mntrMarker_STTH2 = 16,
    Hrte_mntrMarker_AFAO = 17,
    Hrte_mntrMarker_STMAX1 = 18,
    Hrte_mntrMarker_STMIN1 = 19,
    Hrte_mntrMarker_ASTMIN1 = 20,
    Hrte_mntrMarker_ASTMAX1 = 21,
    Hrte_mntrMarker_STMAX2 = 22,
    Hrte_mntrMarker_STMIN2 = 23,
    Hrte_mntrMarker_ASTMIN2 = 24,
    Hrte_mntrMarker_ASTMAX2 = 25,
    Hrte_mntrMarker_PRTH = 26,
    Hrte_mntrMarker_VSPR = 27,
    Hrte_mntrMarker_VEPR = 28,
    Hrte_mntrMarker_APRB1 = 29,
    Hrte_mntrMarker_APRB2 = 30,
    Hrte_mntrMarker_OVTHTI = 31,
    Hrte_mntrMarker_OVMINTI = 32,
    Hrte_mntrMarker_OVMMAXTI = 33,
    Hrte_mntrMarker_MSTOP = 34,
    Hrte_mntrMarker_TRTH = 35,
    Hrte_mntrMarker_TATR = 36,
    Hrte_mntrMarker_ATH2 = 37,
    Hrte_mntrMarker_STARTSTEP_0 = 38,
    Hrte_mntrMarker_STARTSTEP_98 = 136,
    Hrte_mntrMarker_ENDSTEP_0 = 137,
    Hrte_mntrMarker_ENDSTEP_98 = 235,
    Hrte_mntrMarker_RESIDUAL_TORQUE = 242
};

// Display category of the controller markers, 0 to 20; 0 (and 12, which has no member) cannot be switched.
enum Enum_DisplayCurveCtrlMarker : int {
    DISPLAY_CTRL_NONE = 0,
    DISPLAY_CTRL_FINAL_ANGLE = 1,
    DISPLAY_CTRL_ABORT_ANGLE = 2,
    DISPLAY_CTRL_TORQUE_PEAK = 3,
    DISPLAY_CTRL_ABORT_TORQUE = 4,
    DISPLAY_CTRL_MAX_TORQUE_RATE = 5,
    DISPLAY_CTRL_MIN_TORQUE_RATE = 6,
    DISPLAY_CTRL_TARGET_TORQUE_RATE = 7,
    DISPLAY_CTRL_RUNDOWN_SPEED = 8,
    DISPLAY_CTRL_DOWNSHIFT_SPEED = 9,
    DISPLAY_CTRL_FINAL_SPEED = 10,
    DISPLAY_CTRL_BREAKAWAY_TORQUE = 11,
    DISPLAY_CTRL_UNUSED = 12,
    DISPLAY_CTRL_OVERALL_ANGLE_THRESHOLD = 13,
    DISPLAY_CTRL_ANGLE_PEAK = 14,
    DISPLAY_CTRL_FINAL_TORQUE = 15,
    DISPLAY_CTRL_TORQUE_RATE_REFERENCE = 16,
    DISPLAY_CTRL_FINAL_ANGLE_2ND_SENSOR = 17,
    DISPLAY_CTRL_TORQUE_PEAK_2ND_SENSOR = 18,
    DISPLAY_CTRL_ANGLE_PEAK_2ND_SENSOR = 19,
    DISPLAY_CTRL_TORQUE_RATE_CALCULATION_ANGLE = 20
};

// Display category of the monitoring markers, 0 to 24; 0 and 1 (id 0 alone) cannot be switched.
enum Enum_DisplayCurveMntrMarker : int {
    DISPLAY_MNTR_NONE = 0,
    DISPLAY_MNTR_NO_MARKER = 1,
    DISPLAY_MNTR_TORQUE_MIN = 2,
    DISPLAY_MNTR_TORQUE_MAX = 3,
    DISPLAY_MNTR_ANGLE_MIN = 4,
    DISPLAY_MNTR_ANGLE_MAX = 5,
    DISPLAY_MNTR_ANGLE_THRESHOLD = 6,
    DISPLAY_MNTR_MIN_TIME = 7,
    DISPLAY_MNTR_MAX_TIME = 8,
    DISPLAY_MNTR_PREVAILING_THRESHOLD = 9,
    DISPLAY_MNTR_START_VALUE_PREVAILING = 10,
    DISPLAY_MNTR_END_VALUE_PREVAILING = 11,
    DISPLAY_MNTR_MOTOR_STOP = 12,
    DISPLAY_MNTR_TORQUE_RATE_THRESHOLD = 13,
    DISPLAY_MNTR_FINAL_TORQUE_RATE = 14,
    DISPLAY_MNTR_ANGLE_THRESHOLD_2ND_SENSOR = 15,
    DISPLAY_MNTR_START_STEP = 16,
    DISPLAY_MNTR_END_STEP = 17,
    DISPLAY_MNTR_START_JOG = 18,
    DISPLAY_MNTR_END_JOG = 19,
    DISPLAY_MNTR_START_ANOK = 20,
    DISPLAY_MNTR_END_ANOK = 21,
    DISPLAY_MNTR_START_RELEASE = 22,
    DISPLAY_MNTR_END_RELEASE = 23,
    DISPLAY_MNTR_RESIDUAL_TORQUE = 24
};

namespace CurveMarkerIds {
constexpr int kCtrlMarkerCount = 34;
constexpr int kMntrMarkerCount = 243;
constexpr int kCtrlCategoryCount = 21;
constexpr int kMntrCategoryCount = 25;
// Curve types (eCurveType 0 to 11) of the applicability tables.
constexpr int kCurveTypeCount = 12;
} // namespace CurveMarkerIds
