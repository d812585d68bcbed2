#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "abi/vecprims.h"
#include "platform/core/object.h"

/// The smallest order, at least 1, whose transform holds `count` points.
constexpr int CeilLog2(int count) { return count <= 2 ? 1 : std::bit_width(static_cast<unsigned>(count - 1)); }

enum class TFFTPrecision : uint8_t { Single = 1, Double = 2 };

/// A real transform of N = 2^order floats or doubles. Spectra are packed as R0, R1, I1, R2, I2, ..., R(N/2).
class TFFT : public TObject {
public:
    TFFT();

    /// After a failure there is no transform, except that an unknown precision changes nothing.
    bool Setup(int order, TFFTPrecision precision, TVecHint hint, TFFTScaling scaling);
    virtual void ReleaseBuffers();

    int Order() const { return FOrder; }
    int Length() const { return 1 << FOrder; }
    TFFTPrecision Precision() const { return FPrecision; }
    /// The bytes of N values.
    int DataSize() const { return (FPrecision == TFFTPrecision::Double ? sizeof(double) : sizeof(float)) << FOrder; }
    /// The bytes of work space that a transform needs; 0 while there is none.
    int WorkSize() const { return FWorkSize; }

    /// Source and destination may be one block. Null stands for DataBuffer(), or for a work buffer of the transform's
    /// own; with three blocks of their own, several threads may transform at once.
    void Forward(const void* source, void* destination, void* work = nullptr);
    void Inverse(const void* source, void* destination, void* work = nullptr);

    /// N values, allocated on first use.
    void* DataBuffer() { return AllocatedOnce(FDataBuffer, DataSize()); }

private:
    struct TBlockDeleter {
        void operator()(uint8_t* block) const;
    };
    using TBlock = std::unique_ptr<uint8_t, TBlockDeleter>;
    enum class TDirection { Forward, Inverse };

    static uint8_t* AllocatedOnce(TBlock& block, int size);
    template <class TRoutines>
    bool Prepare(const TRoutines& routines, int order, TVecHint hint, TFFTScaling scaling);
    void Transform(TDirection direction, const void* source, void* destination, void* work);

    int FOrder = 0;
    TFFTPrecision FPrecision = TFFTPrecision::Single;
    int FWorkSize = 0;
    const void* FPlan = nullptr;  ///< Lies in FPlanMemory.
    TBlock FPlanMemory;
    TBlock FDataBuffer;
    TBlock FWorkBuffer;
};
