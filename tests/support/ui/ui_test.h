// All that a test of real windows needs. Link `ui_test_support`.
#pragma once

#include <gtest/gtest.h>

#include "support/ui/host_window.h"
#include "support/ui/pump.h"
#include "support/ui/real_input.h"
#include "support/ui/screenshot.h"
#include "support/ui/stand_ins.h"

/// Starts with the mouse out of the way; no box can block it, and no exception in a handler goes unnoticed.
class TUiTest : public testing::Test {
protected:
    TUiTest() { MoveMouse({0, 0}); }

    TMessageBoxes MessageBoxes;
    TCaughtExceptions Exceptions;
};
