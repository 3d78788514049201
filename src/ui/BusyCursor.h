#pragma once
// The hourglass is the drawing layer's (its picture output shows it while a
// page prints); windows take it from here as before.

#include "drawing/qt/BusyCursor.h"
