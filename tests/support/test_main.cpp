#include <gtest/gtest.h>

#ifdef _WIN32
#include "abi/win32.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // A crash must end the test, not wait in a box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
