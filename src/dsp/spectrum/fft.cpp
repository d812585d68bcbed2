#include "dsp/spectrum/fft.h"

#include <new>

#include "base/vector_primitives.h"

namespace {

// The library's entries for one precision.
template <class TValue, class TPlanOfValues>
struct TFFTRoutines {
    using TPlan = TPlanOfValues;

    struct TOneWay {
        TVecStatus (*Between)(const TValue*, TValue*, const TPlan*, uint8_t*);
        TVecStatus (*InPlace)(TValue*, const TPlan*, uint8_t*);

        void operator()(const void* source, void* destination, const void* plan, void* work) const {
            const auto* typedPlan = static_cast<const TPlan*>(plan);
            auto* output = static_cast<TValue*>(destination);
            if (source == destination) {
                InPlace(output, typedPlan, static_cast<uint8_t*>(work));
            } else {
                Between(static_cast<const TValue*>(source), output, typedPlan, static_cast<uint8_t*>(work));
            }
        }
    };

    TVecStatus (*GetSize)(int, TFFTScaling, TVecHint, int*, int*, int*);
    TVecStatus (*Init)(TPlan**, int, TFFTScaling, TVecHint, uint8_t*, uint8_t*);
    TOneWay Forward;
    TOneWay Inverse;
};

TFFTRoutines<float, TFFTSpec32> SingleRoutines() {
    return {ippsFFTGetSize_R_32f,
            ippsFFTInit_R_32f,
            {ippsFFTFwd_RToPack_32f, ippsFFTFwd_RToPack_32f_I},
            {ippsFFTInv_PackToR_32f, ippsFFTInv_PackToR_32f_I}};
}

TFFTRoutines<double, TFFTSpec64> DoubleRoutines() {
    return {ippsFFTGetSize_R_64f,
            ippsFFTInit_R_64f,
            {ippsFFTFwd_RToPack_64f, ippsFFTFwd_RToPack_64f_I},
            {ippsFFTInv_PackToR_64f, ippsFFTInv_PackToR_64f_I}};
}

}  // namespace

void TFFT::TBlockDeleter::operator()(uint8_t* block) const { ippFree(block); }

TFFT::TFFT() { BindVecPrims(); }

bool TFFT::Setup(int order, TFFTPrecision precision, TVecHint hint, TFFTScaling scaling) {
    const bool single = precision == TFFTPrecision::Single;
    if (!single && precision != TFFTPrecision::Double) return false;
    ReleaseBuffers();
    if (!VecPrimsAreUsable()) return false;
    if (!(single ? Prepare(SingleRoutines(), order, hint, scaling) : Prepare(DoubleRoutines(), order, hint, scaling))) {
        return false;
    }
    FOrder = order;
    FPrecision = precision;
    return true;
}

template <class TRoutines>
bool TFFT::Prepare(const TRoutines& routines, int order, TVecHint hint, TFFTScaling scaling) {
    int planSize = 0, initSize = 0, workSize = 0;
    if (routines.GetSize(order, scaling, hint, &planSize, &initSize, &workSize) != TVecStatus::Ok) return false;

    TBlock planMemory(static_cast<uint8_t*>(ippMalloc(planSize)));
    const TBlock initMemory(static_cast<uint8_t*>(ippMalloc(initSize)));
    typename TRoutines::TPlan* plan = nullptr;
    if (routines.Init(&plan, order, scaling, hint, planMemory.get(), initMemory.get()) != TVecStatus::Ok) return false;

    FPlan = plan;
    FPlanMemory = std::move(planMemory);
    FWorkSize = workSize;
    return true;
}

void TFFT::ReleaseBuffers() {
    FPlan = nullptr;
    FWorkSize = 0;
    FPlanMemory.reset();
    FDataBuffer.reset();
    FWorkBuffer.reset();
}

uint8_t* TFFT::AllocatedOnce(TBlock& block, int size) {
    if (!block) block.reset(static_cast<uint8_t*>(ippMalloc(size)));
    if (!block) throw std::bad_alloc();
    return block.get();
}

void TFFT::Forward(const void* source, void* destination, void* work) {
    Transform(TDirection::Forward, source, destination, work);
}

void TFFT::Inverse(const void* source, void* destination, void* work) {
    Transform(TDirection::Inverse, source, destination, work);
}

void TFFT::Transform(TDirection direction, const void* source, void* destination, void* work) {
    if (!FPlan) return;
    if (!source) source = DataBuffer();
    if (!destination) destination = DataBuffer();
    if (!work) work = AllocatedOnce(FWorkBuffer, FWorkSize);

    const auto run = [&](const auto& routines) {
        (direction == TDirection::Forward ? routines.Forward : routines.Inverse)(source, destination, FPlan, work);
    };
    FPrecision == TFFTPrecision::Single ? run(SingleRoutines()) : run(DoubleRoutines());
}
