// Leaks the leak checker reports inside Qt itself for the window tests that
// open the main window: the kinetic scroller's gesture recogniser and the
// PDF library keep objects to the end of the program. Included by exactly
// one file of each test program.
#pragma once

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QScroller::grabGesture\nleak:libQt6Pdf\n";
}
