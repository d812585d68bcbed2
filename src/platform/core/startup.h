#pragma once

#include <span>
#include <vector>

/// Something that a library sets up before use. Either half may be null; `Stop` must not raise.
struct TStartupStep {
    void (*Start)() = nullptr;
    void (*Stop)() = nullptr;
};

/// Starts steps in order and stops them in reverse. When one raises, those before it are stopped.
class TStartupSequence {
public:
    explicit TStartupSequence(std::span<const TStartupStep> steps);
    TStartupSequence(const TStartupSequence&) = delete;
    TStartupSequence& operator=(const TStartupSequence&) = delete;
    ~TStartupSequence();

private:
    TStartupSequence() = default;

    std::vector<TStartupStep> FStarted;
};
