/*
 * Checks that an unanswered message box returns without a choice and reports a failure.
 */
#include <gtest/gtest-spi.h>

#include "abi/win32.h"

TEST(MessageBoxes, OneThatNobodyAnswersFailsTheTestInsteadOfHoldingItUp) {
    EXPECT_NONFATAL_FAILURE(EXPECT_LE(MessageBoxW(nullptr, L"Nobody will answer this.", L"Test", MB_YESNO), 0),
                            "message box");
}
