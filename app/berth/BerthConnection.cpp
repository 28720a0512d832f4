/*
 * Defines the virtual destructor out of line; the base holds nothing to release.
 */
#include "berth/BerthConnection.h"

BerthConnection::~BerthConnection() = default;
