// IOPackage: the registration list of the classes of the IO configuration model, so that the class registry
// knows every one of them before any object is made. Thread-safe: the first call registers.
#pragma once

void registerIOPackage();
