#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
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

// Loads the windows module (beside the executable in the build tree, under
// the library folder once installed) and runs the desktop calculator.
int RunDesktop(int argc, char** argv)
{
    const std::string folder = ExecutableFolder();
    const std::string candidates[] = {
        folder + "/qismora-desktop.so",
        folder + "/" QISMORA_DESKTOP_MODULE_RELATIVE_DIR "/qismora-desktop.so",
    };
    std::string errors;
    for (const std::string& path : candidates) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            errors += std::string("\n  ") + dlerror();
            continue;
        }
        using Entry = int (*)(int, char**);
        if (auto entry = reinterpret_cast<Entry>(dlsym(module, "QismoraRunDesktop"))) return entry(argc, argv);
        errors += "\n  " + path + ": no entry point";
    }
    std::fprintf(stderr, "qismora: the windows could not be loaded:%s\n", errors.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qismora::app::WantsCommandLine(argc, argv)) return qismora::app::RunCommandLine(argc, argv);
    return RunDesktop(argc, argv);
}
