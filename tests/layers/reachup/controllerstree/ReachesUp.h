// The controllers tree reaching up to the result windows.
#include "resultwindows/ResultsWindow.h"
