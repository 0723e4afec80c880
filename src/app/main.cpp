#include "app/cli.h"
#include "ui/desktop.h"

int main(int argc, char** argv)
{
    if (qismora::app::WantsCommandLine(argc, argv)) return qismora::app::RunCommandLine(argc, argv);
    return qismora::ui::RunDesktop(argc, argv);
}
