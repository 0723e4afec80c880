#pragma once

namespace qismora::ui {

// Starts the windows of the desktop calculator and runs until the exit routine.
int RunDesktop(int argc, char** argv);

}  // namespace qismora::ui
