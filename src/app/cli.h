// The command-line front end: the same engine for scripts and headless
// machines, without a display.
#pragma once

namespace qismora::app {

// True when the arguments ask for a command-line mode (--json, --report,
// --version, --help) rather than the windows.
bool WantsCommandLine(int argc, char** argv);

int RunCommandLine(int argc, char** argv);

}  // namespace qismora::app
