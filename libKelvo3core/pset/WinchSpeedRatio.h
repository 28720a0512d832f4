// The winch tool model's output turns this much slower than its motor speed says: its final speed is its
// maximum speed divided by this ratio.
// Thread-safe: a constant.
#pragma once

constexpr double kWinchSpeedRatio = 6.888;
