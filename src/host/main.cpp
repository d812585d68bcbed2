/*
 * Sets up the process, turns the arguments into a job, and reports a standard exception as one
 * line on stderr with a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include "abi/win32.h"
#include "host/job.h"

int wmain(int count, wchar_t** arguments) {
    SetConsoleOutputCP(CP_UTF8);
    SetErrorMode(SEM_FAILCRITICALERRORS);
    // The editors scale themselves.
    SetProcessDPIAware();
    try {
        // Without options, help was printed, which counts as success.
        if (const auto options = ParseOptions({arguments + 1, arguments + count})) RunJob(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plughost: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
