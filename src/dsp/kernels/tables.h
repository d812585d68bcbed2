// The kernels as tables of routine pointers. One implementation serves every processor, so the tables are constant,
// and calling a kernel by its name is the same as calling its slot.
#pragma once

#include "dsp/kernels/conversion.h"
#include "dsp/kernels/filters.h"
#include "dsp/kernels/levels.h"
#include "dsp/kernels/mixing.h"
#include "dsp/kernels/shaping.h"
#include "dsp/kernels/spring.h"
#include "platform/core/exception.h"

/// Fills the slots that have no kernel.
[[noreturn]] inline void RaiseKernelNotImplemented() { throw Exception("Not implemented in i64/ARM"); }

// The leading :: is needed because the member has the kernel's own name and would hide it. The
// slot's type follows the kernel's declaration, so a changed signature reaches the table by
// itself, but the name must not be overloaded, or taking its address here becomes ambiguous.
#define KERNEL_SLOT(name) decltype(&::name) name = ::name

// The order of the members is the layout of the table: code that finds a slot by position depends
// on it, so a slot cannot be moved or removed without shifting those behind it.
inline constexpr struct TSampleKernelTable {
    KERNEL_SLOT(MixStereoGains);
    KERNEL_SLOT(MixStereoGainRamps);
    KERNEL_SLOT(MixMonoToStereoGains);
    KERNEL_SLOT(MixMonoToStereoGainRamps);
    KERNEL_SLOT(MixGain);
    KERNEL_SLOT(MixGainRamp);
    KERNEL_SLOT(ScaleBlock);
    KERNEL_SLOT(ScaleBlockRamp);
    KERNEL_SLOT(ScaleStereo);
    KERNEL_SLOT(ScaleStereoRamp);
    KERNEL_SLOT(StereoToMonoGain);
    KERNEL_SLOT(StereoToMonoSum);
    KERNEL_SLOT(StereoMatrix);
    KERNEL_SLOT(StereoMatrixAdd);
    // Holds position 15, counted from one, so that the later slots keep their places. Calling it
    // throws instead of jumping through a null pointer.
    void (*Reserved15)() = RaiseKernelNotImplemented;
    void (*Reserved16)() = RaiseKernelNotImplemented;
    KERNEL_SLOT(DecimateStereoDouble);
    KERNEL_SLOT(MonoToStereo64);
    KERNEL_SLOT(StereoToMonoAverage);
    KERNEL_SLOT(DecimateStereo);
    KERNEL_SLOT(Int16StereoToFloatPair);
    KERNEL_SLOT(MultiplyAdd);
    KERNEL_SLOT(FloatToInt16Rounded);
    KERNEL_SLOT(FloatToInt16);
    KERNEL_SLOT(Int16ToFloat);
    KERNEL_SLOT(AddMonoToStereo);
    KERNEL_SLOT(AddStereo);
    KERNEL_SLOT(MixTwoStereoGains);
    KERNEL_SLOT(MixStereoGainRamp);
    KERNEL_SLOT(MultiplyBlocks);
    KERNEL_SLOT(MultiplyStereoByMono);
    KERNEL_SLOT(ShapeTable16Lerp);
    KERNEL_SLOT(ShapeTable16);
    KERNEL_SLOT(ShapeTable16OffsetLerp);
    KERNEL_SLOT(SpringLowPassStereo);
    KERNEL_SLOT(PanEqualPower);
    KERNEL_SLOT(PanLinear);
    KERNEL_SLOT(SplitFixed32);
    KERNEL_SLOT(MaxOfTwo);
    KERNEL_SLOT(FlushTinyDoubles);
    KERNEL_SLOT(ShapeTableFloatLerp);
    KERNEL_SLOT(ShapeTable16Offset);
    KERNEL_SLOT(SpringHighPassStereo);
    KERNEL_SLOT(SpringHighPassMono);
    KERNEL_SLOT(SoftClip);
} kSampleKernels;

// Slots differ in signature even within a family: MassSpringLowPassMono takes a ramp and
// MassSpringLowPassStereo does not, so the table cannot be treated as an array of one pointer
// type.
inline constexpr struct TFilterKernelTable {
    KERNEL_SLOT(BiquadMono);
    KERNEL_SLOT(BiquadStereoDouble);
    KERNEL_SLOT(BandBiquadStereoDouble);
    KERNEL_SLOT(BiquadStereo);
    KERNEL_SLOT(BandBiquadStereo);
    KERNEL_SLOT(MassSpringLowPassMono);
    KERNEL_SLOT(MassSpringHighPassMono);
    KERNEL_SLOT(StateVariableMono);
    KERNEL_SLOT(StateVariableMonoRamp);
    KERNEL_SLOT(StateVariableStereo);
    KERNEL_SLOT(StateVariableStereoRamp);
    KERNEL_SLOT(OnePoleCascadeMono);
    KERNEL_SLOT(LadderMono);
    KERNEL_SLOT(LadderStereo);
    KERNEL_SLOT(OnePoleCascadeStereo);
    KERNEL_SLOT(MassSpringLowPassStereo);
    KERNEL_SLOT(MassSpringHighPassStereo);
} kFilterKernels;

#undef KERNEL_SLOT

// Holds only while every member is one pointer and there is no padding. A new slot needs a new
// count here; two swapped slots would go unnoticed.
static_assert(sizeof(TSampleKernelTable) == 45 * sizeof(void (*)()));
static_assert(sizeof(TFilterKernelTable) == 17 * sizeof(void (*)()));
