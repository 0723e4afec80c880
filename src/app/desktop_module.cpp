// The entry point of the windows module: the executable loads this module
// only when it starts the desktop calculator.
#include "ui/desktop.h"

extern "C" __attribute__((visibility("default"))) int QismoraRunDesktop(int argc, char** argv)
{
    return qismora::ui::RunDesktop(argc, argv);
}
