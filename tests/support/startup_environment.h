#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/startup.h"

/// Has `steps` running around all the tests of this program. Call it from the initialiser of a static variable.
inline testing::Environment* StartUpForTests(std::vector<TStartupStep> steps) {
    struct TEnvironment : testing::Environment {
        void SetUp() override { Sequence.emplace(Steps); }
        void TearDown() override { Sequence.reset(); }

        std::vector<TStartupStep> Steps;
        std::optional<TStartupSequence> Sequence;
    };
    auto* environment = new TEnvironment;
    environment->Steps = std::move(steps);
    return testing::AddGlobalTestEnvironment(environment);
}
