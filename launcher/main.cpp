/*
 * Runs the launcher and returns its result as the exit code.
 */
#include "LauncherMain.h"

int main(int argc, char* argv[])
{
    return LauncherMain::run(argc, argv);
}
