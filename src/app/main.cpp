#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"

namespace {

// The folder of this executable.
std::string ExecutableFolder()
{
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return ".";
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Looks up an entry point of the windows module (beside the executable in
// the build tree, under the library folder once installed); null with the
// reasons in errors when there is none.
void* DesktopEntry(const char* name, std::string& errors)
{
    const std::string folder = ExecutableFolder();
    const std::string candidates[] = {
        folder + "/qismora-desktop.so",
        folder + "/" QISMORA_DESKTOP_MODULE_RELATIVE_DIR "/qismora-desktop.so",
    };
    for (const std::string& path : candidates) {
        // Lazy binding: the module's calls into Qt are bound on first use,
        // not all at load time (about 2 % fewer instructions to the first
        // window: 131.5 M against 134.8 M under callgrind).
        void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            errors += std::string("\n  ") + dlerror();
            continue;
        }
        if (void* entry = dlsym(module, name)) return entry;
        errors += "\n  " + path + ": no entry point " + name;
    }
    return nullptr;
}

bool Set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The desktop calculator, given the arguments as they came (a case file
// among them is the desktop's to open).
int RunDesktop(int argc, char** argv)
{
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::fputs("qismora: the desktop calculator needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "without one use --report, --json, --table or --batch (see --help)\n",
                   stderr);
        return 1;
    }
    std::string errors;
    using Entry = int (*)(int, char**);
    if (auto entry = reinterpret_cast<Entry>(DesktopEntry("QismoraRunDesktop", errors))) return entry(argc, argv);
    std::fprintf(stderr, "qismora: the windows could not be loaded:%s\n", errors.c_str());
    return 1;
}

// The result document as PDF, built by the windows module.
int RunPdf(const qismora::app::CommandLine& command)
{
    const qismora::CaseFileSections read = qismora::ReadCaseFileSectionsPath(command.CasePath);
    if (!read.Ok) {
        std::fprintf(stderr, "qismora: %s\n", read.Error.c_str());
        return 1;
    }
    if (!read.Later.empty()) {
        std::fprintf(stderr,
                     "qismora: %s: --pdf writes a single case; this file has sections for heirs who died before the "
                     "division (use --json or --table)\n",
                     command.CasePath.c_str());
        return 1;
    }
    std::string errors;
    using Entry = int (*)(const char*, const char*, int);
    if (auto entry = reinterpret_cast<Entry>(DesktopEntry("QismoraWritePdf", errors)))
        return entry(command.CasePath.c_str(), command.OutputPath.c_str(), command.AcceptWills ? 1 : 0);
    std::fprintf(stderr, "qismora: --pdf is not available: the windows module has no PDF writer:%s\n",
                 errors.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    using qismora::app::Mode;
    const qismora::app::CommandLine command = qismora::app::ParseCommandLine(argc, argv);
    switch (command.Chosen) {
    case Mode::Done: return command.Status;
    case Mode::Desktop: return RunDesktop(argc, argv);
    case Mode::Pdf: return RunPdf(command);
    default: break;
    }
    // A closed pipe is a write error to report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    if (command.Chosen == Mode::Batch) {
        std::ios::sync_with_stdio(false);
        return qismora::app::RunBatch(std::cin, command.AcceptWills);
    }
    return qismora::app::RunCaseMode(command);
}
