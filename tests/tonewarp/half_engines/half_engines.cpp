// A library of pitch engines that offers only the PSOLA one, which passes its input on, and counts the engines that
// it made and those that are alive.
#include <algorithm>
#include <new>

#include "abi/export.h"
#include "abi/pitch_engine.h"

namespace {

int createdEngines = 0, livingEngines = 0;

class TPassingEngine final : public PSOLAIntf {
public:
    TPassingEngine() {
        ++createdEngines;
        ++livingEngines;
    }

    void Destroy() noexcept override {
        --livingEngines;
        delete this;
    }
    void Init(double) noexcept override {}
    void SetParameter(PSOLAParam, float) noexcept override {}
    void Process(std::int32_t frames, std::int32_t channels, const float* in, float* out) noexcept override {
        std::copy_n(in, frames * channels, out);
    }
    void Reset() noexcept override {}
    std::int32_t GetLatency() noexcept override { return 0; }

private:
    ~TPassingEngine() = default;
};

}  // namespace

ENTRY_POINT PSOLAIntf* PSOLA_CreateInstance() noexcept { return new (std::nothrow) TPassingEngine; }

ENTRY_POINT int CreatedEngines() noexcept { return createdEngines; }
ENTRY_POINT int LivingEngines() noexcept { return livingEngines; }
