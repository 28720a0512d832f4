/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "DesktopWindows.h"

DesktopWindows::~DesktopWindows() = default;
