/*
 * Hands the command line to the shared launcher test runner.
 */
#include "LauncherTestSupport.h"

int main(int argc, char** argv)
{
    return LauncherTest::runLauncherTests(argc, argv);
}
