// The entry points of vecprims_v2_x64.dll, as one list from which the library declares its exports and its clients
// build their tables of pointers.
//
// A name ends in the element type (8u, 16s, 32f, 32fc for complex, ...) and then: _I works in place; _Sfs multiplies
// the result by 2^-scale, rounds it and saturates it; _A11, _A21 and _A50 promise that many correct bits; C1, C3 and
// C4 count the channels of an image, AC4 is three channels and an alpha.
//
// Entries keep no state and may be called on any thread. Only those marked so allocate. No pointer needs aligning, and
// a destination may be one of the sources unless their layouts differ. A length or size below 1 gives BadSize and a
// null pointer NullPointer; nothing is written then.
#pragma once

#include <cstdint>

#include "abi/geometry.h"

enum class TVecStatus : int { Ok = 0, BadArgument = -5, BadSize = -6, NullPointer = -8, NoMemory = -9 };

enum class TVecRounding : int { TowardZero = 0, NearestEven = 1, NearestAway = 2 };

/// Whether the caller prefers speed or accuracy. Of the entries only the sum takes notice.
enum class TVecHint : int { None = 0, Fast = 1, Accurate = 2 };

/// One complex value; also one frame of interleaved stereo.
struct TComplex32 {
    float Re, Im;
};

/// Which direction of a transform of N points is scaled.
enum class TFFTScaling : int { ForwardByN = 1, InverseByN = 2, BothBySqrtN = 4, None = 8 };

/// A prepared transform. It lives in the caller's memory, needs no destruction and may be shared between threads.
struct TFFTSpec32;
struct TFFTSpec64;

/// How the first source is laid on the second. Each is weighted by its constant alpha; the premultiplied operators
/// take the sources as already so weighted.
enum class TAlphaOp : int {
    Over,
    In,
    Out,
    Atop,
    Xor,
    Plus,
    OverPremul,
    InPremul,
    OutPremul,
    AtopPremul,
    XorPremul,
    PlusPremul
};

struct TImageArea {
    int X, Y, Width, Height;
};

/// The interpolation word of a resize: one filter, optionally with kResizeSubpixelEdge.
inline constexpr int kResizeNearest = 1;
inline constexpr int kResizeSuperSampling = 8;
inline constexpr int kResizeLanczos = 16;
/// Also writes the destination pixels that the source area covers by less than half.
inline constexpr int kResizeSubpixelEdge = 0x40000000;

static_assert(sizeof(TComplex32) == 8 && sizeof(TImageArea) == 16 && sizeof(TSize) == 8 && sizeof(TPoint) == 8);

// clang-format off

/// Calls X(result, name, (parameters)) for every entry. All have C linkage and none throws.
#define VECPRIMS_ENTRIES(X)          \
    VECPRIMS_MEMORY_ENTRIES(X)       \
    VECPRIMS_CONVERSION_ENTRIES(X)   \
    VECPRIMS_ARITHMETIC_ENTRIES(X)   \
    VECPRIMS_FUNCTION_ENTRIES(X)     \
    VECPRIMS_SPECTRUM_ENTRIES(X)     \
    VECPRIMS_IMAGE_COPY_ENTRIES(X)   \
    VECPRIMS_IMAGE_PIXEL_ENTRIES(X)  \
    VECPRIMS_IMAGE_FILTER_ENTRIES(X)

/// Blocks are aligned to 64 bytes; a size below 1 or a lack of memory gives null. Copies and moves may overlap.
#define VECPRIMS_MEMORY_ENTRIES(X) \
    X(void*, ippMalloc, (int size)) \
    X(void, ippFree, (void* block)) \
    X(TVecStatus, ippsCopy_8u, (const uint8_t* src, uint8_t* dst, int len)) \
    X(TVecStatus, ippsCopy_32f, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsCopy_32s, (const int32_t* src, int32_t* dst, int len)) \
    X(TVecStatus, ippsMove_8u, (const uint8_t* src, uint8_t* dst, int len)) \
    X(TVecStatus, ippsMove_32f, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsZero_8u, (uint8_t* dst, int len)) \
    X(TVecStatus, ippsZero_32f, (float* dst, int len)) \
    X(TVecStatus, ippsZero_32s, (int32_t* dst, int len)) \
    X(TVecStatus, ippsSet_32s, (int32_t value, int32_t* dst, int len)) \
    X(TVecStatus, ippsSet_32f, (float value, float* dst, int len)) \
    X(TVecStatus, ippsSet_64s, (int64_t value, int64_t* dst, int len))

/// Lengths count frames or values, never bytes. 24-bit values are three bytes, low byte first, rounded to the nearest.
/// Not-a-number converts to 0.
#define VECPRIMS_CONVERSION_ENTRIES(X) \
    X(TVecStatus, ippsInterleave_16s, (const int16_t* const* src, int channels, int len, int16_t* dst)) \
    X(TVecStatus, ippsInterleave_32f, (const float* const* src, int channels, int len, float* dst)) \
    X(TVecStatus, ippsDeinterleave_16s, (const int16_t* src, int channels, int len, int16_t* const* dst)) \
    X(TVecStatus, ippsDeinterleave_32f, (const float* src, int channels, int len, float* const* dst)) \
    X(TVecStatus, ippsCplxToReal_32fc, (const TComplex32* src, float* re, float* im, int len)) \
    X(TVecStatus, ippsRealToCplx_32f, (const float* re, const float* im, TComplex32* dst, int len)) \
    X(TVecStatus, ippsConvert_16s32f, (const int16_t* src, float* dst, int len)) \
    X(TVecStatus, ippsConvert_16s32f_Sfs, (const int16_t* src, float* dst, int len, int scale)) \
    X(TVecStatus, ippsConvert_32f32s_Sfs, (const float* src, int32_t* dst, int len, TVecRounding rounding, int scale)) \
    X(TVecStatus, ippsConvert_32f24s_Sfs, (const float* src, uint8_t* dst, int len, int scale))

/// Sub takes src from data; SubCRev gives value - x; AddProductC adds src x value to data; VectorSlope gives
/// offset + slope x i. Threshold_LT raises what is below the level to it, Threshold_GT lowers what is above.
#define VECPRIMS_ARITHMETIC_ENTRIES(X) \
    X(TVecStatus, ippsAdd_32f_I, (const float* src, float* data, int len)) \
    X(TVecStatus, ippsAddC_32f, (const float* src, float value, float* dst, int len)) \
    X(TVecStatus, ippsAddC_32f_I, (float value, float* data, int len)) \
    X(TVecStatus, ippsSub_32f_I, (const float* src, float* data, int len)) \
    X(TVecStatus, ippsSubCRev_32f, (const float* src, float value, float* dst, int len)) \
    X(TVecStatus, ippsSubCRev_32f_I, (float value, float* data, int len)) \
    X(TVecStatus, ippsMul_32f, (const float* src1, const float* src2, float* dst, int len)) \
    X(TVecStatus, ippsMul_32f_I, (const float* src, float* data, int len)) \
    X(TVecStatus, ippsMulC_32f, (const float* src, float value, float* dst, int len)) \
    X(TVecStatus, ippsMulC_32f_I, (float value, float* data, int len)) \
    X(TVecStatus, ippsAddProductC_32f, (const float* src, float value, float* data, int len)) \
    X(TVecStatus, ippsSqr_32f, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsSqr_32f_I, (float* data, int len)) \
    X(TVecStatus, ippsOrC_32u_I, (uint32_t value, uint32_t* data, int len)) \
    X(TVecStatus, ippsVectorSlope_32f, (float* dst, int len, float offset, float slope)) \
    X(TVecStatus, ippsVectorSlope_64f, (double* dst, int len, double offset, double slope)) \
    X(TVecStatus, ippsThreshold_LT_32f_I, (float* data, int len, float level)) \
    X(TVecStatus, ippsThreshold_LT_64f_I, (double* data, int len, double level)) \
    X(TVecStatus, ippsThreshold_LT_32s_I, (int32_t* data, int len, int32_t level)) \
    X(TVecStatus, ippsThreshold_GT_32f, (const float* src, float* dst, int len, float level)) \
    X(TVecStatus, ippsThreshold_GT_32f_I, (float* data, int len, float level)) \
    X(TVecStatus, ippsThreshold_GT_32s_I, (int32_t* data, int len, int32_t level)) \
    X(TVecStatus, ippsMin_16s, (const int16_t* src, int len, int16_t* min)) \
    X(TVecStatus, ippsMax_16s, (const int16_t* src, int len, int16_t* max)) \
    X(TVecStatus, ippsMinMax_16s, (const int16_t* src, int len, int16_t* min, int16_t* max)) \
    X(TVecStatus, ippsMinMax_32f, (const float* src, int len, float* min, float* max)) \
    X(TVecStatus, ippsSum_32f, (const float* src, int len, float* sum, TVecHint hint))

/// Round takes halves away from zero. WinKaiser multiplies by the Kaiser window of beta = alpha x (len - 1) / 2.
#define VECPRIMS_FUNCTION_ENTRIES(X) \
    X(TVecStatus, ippsSqrt_32f_A11, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsSqrt_32f_A21, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsExp_32f_I, (float* data, int len)) \
    X(TVecStatus, ippsExp_32f_A11, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsLn_32f_A11, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsLog10_32f_A11, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsSin_64f_A50, (const double* src, double* dst, int len)) \
    X(TVecStatus, ippsAtan_32f_A11, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsAtan2_32f_A21, (const float* y, const float* x, float* dst, int len)) \
    X(TVecStatus, ippsRound_32f, (const float* src, float* dst, int len)) \
    X(TVecStatus, ippsWinKaiser_32f_I, (float* data, int len, float alpha))

/// Real transforms of N = 2^order points, whose spectra are packed as R0, R1, I1, R2, I2, ..., R(N/2). GetSize gives
/// the bytes of specMemory, initMemory (needed only during Init) and work (one for each thread that transforms);
/// none is 0. Init may allocate. MulPack multiplies two packed spectra of len values.
#define VECPRIMS_SPECTRUM_ENTRIES(X) \
    X(TVecStatus, ippsFFTGetSize_R_32f, \
      (int order, TFFTScaling scaling, TVecHint hint, int* specSize, int* initSize, int* workSize)) \
    X(TVecStatus, ippsFFTGetSize_R_64f, \
      (int order, TFFTScaling scaling, TVecHint hint, int* specSize, int* initSize, int* workSize)) \
    X(TVecStatus, ippsFFTInit_R_32f, \
      (TFFTSpec32** spec, int order, TFFTScaling scaling, TVecHint hint, uint8_t* specMemory, uint8_t* initMemory)) \
    X(TVecStatus, ippsFFTInit_R_64f, \
      (TFFTSpec64** spec, int order, TFFTScaling scaling, TVecHint hint, uint8_t* specMemory, uint8_t* initMemory)) \
    X(TVecStatus, ippsFFTFwd_RToPack_32f, (const float* src, float* dst, const TFFTSpec32* spec, uint8_t* work)) \
    X(TVecStatus, ippsFFTInv_PackToR_32f, (const float* src, float* dst, const TFFTSpec32* spec, uint8_t* work)) \
    X(TVecStatus, ippsFFTFwd_RToPack_32f_I, (float* data, const TFFTSpec32* spec, uint8_t* work)) \
    X(TVecStatus, ippsFFTInv_PackToR_32f_I, (float* data, const TFFTSpec32* spec, uint8_t* work)) \
    X(TVecStatus, ippsFFTFwd_RToPack_64f, (const double* src, double* dst, const TFFTSpec64* spec, uint8_t* work)) \
    X(TVecStatus, ippsFFTInv_PackToR_64f, (const double* src, double* dst, const TFFTSpec64* spec, uint8_t* work)) \
    X(TVecStatus, ippsFFTFwd_RToPack_64f_I, (double* data, const TFFTSpec64* spec, uint8_t* work)) \
    X(TVecStatus, ippsFFTInv_PackToR_64f_I, (double* data, const TFFTSpec64* spec, uint8_t* work)) \
    X(TVecStatus, ippsMulPack_32f, (const float* src1, const float* src2, float* dst, int len)) \
    X(TVecStatus, ippsPowerSpectr_32fc, (const TComplex32* src, float* dst, int len))

/// An image is its first pixel and a pitch, the bytes from one row to the next, which may be negative. Copies between
/// equal layouts may overlap. C1C4 writes every fourth byte from dst on; C3AC4 leaves the alpha as it is. CopyManaged
/// ignores its flags. The border copies put the source at (left, top) of the destination and fill what is around it.
#define VECPRIMS_IMAGE_COPY_ENTRIES(X) \
    X(TVecStatus, ippiSet_8u_C3R, (const uint8_t* value, uint8_t* dst, int dstPitch, TSize size)) \
    X(TVecStatus, ippiCopy_8u_C3R, (const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size)) \
    X(TVecStatus, ippiCopy_8u_C4R, (const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size)) \
    X(TVecStatus, ippiCopy_8u_C1C4R, (const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size)) \
    X(TVecStatus, ippiCopy_8u_C3AC4R, (const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size)) \
    X(TVecStatus, ippiCopy_8u_AC4C3R, (const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size)) \
    X(TVecStatus, ippiCopyManaged_8u_C1R, \
      (const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size, int flags)) \
    X(TVecStatus, ippiCopyConstBorder_8u_C3R, \
      (const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch, TSize dstSize, int top, int left, \
       const uint8_t* value)) \
    X(TVecStatus, ippiCopyConstBorder_8u_C4R, \
      (const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch, TSize dstSize, int top, int left, \
       const uint8_t* value)) \
    X(TVecStatus, ippiCopyReplicateBorder_8u_C3R, \
      (const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch, TSize dstSize, int top, int left)) \
    X(TVecStatus, ippiCopyReplicateBorder_8u_C4R, \
      (const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch, TSize dstSize, int top, int left))

/// A value is one byte for each channel. AlphaCompC treats all channels alike, the fourth too.
#define VECPRIMS_IMAGE_PIXEL_ENTRIES(X) \
    X(TVecStatus, ippiAddC_8u_C3IRSfs, (const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale)) \
    X(TVecStatus, ippiAddC_8u_C4IRSfs, (const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale)) \
    X(TVecStatus, ippiSubC_8u_C3IRSfs, (const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale)) \
    X(TVecStatus, ippiSubC_8u_C4IRSfs, (const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale)) \
    X(TVecStatus, ippiMulC_8u_C3IRSfs, (const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale)) \
    X(TVecStatus, ippiAlphaPremul_8u_AC4IR, (uint8_t* data, int pitch, TSize size)) \
    X(TVecStatus, ippiAlphaCompC_8u_C3R, \
      (const uint8_t* src1, int pitch1, uint8_t alpha1, const uint8_t* src2, int pitch2, uint8_t alpha2, uint8_t* dst, \
       int dstPitch, TSize size, TAlphaOp op)) \
    X(TVecStatus, ippiAlphaCompC_8u_C4R, \
      (const uint8_t* src1, int pitch1, uint8_t alpha1, const uint8_t* src2, int pitch2, uint8_t alpha2, uint8_t* dst, \
       int dstPitch, TSize size, TAlphaOp op))

/// These allocate. FilterBox gives each pixel the mean of the mask laid with its anchor on that pixel, so it reads
/// beyond size by as much as the mask overhangs. Resize is handed the origins of both images: the source point (x, y)
/// lands on (x * xFactor + xShift, y * yFactor + yShift); it reads only srcArea and writes only those pixels of
/// dstArea that srcArea lands on. Its work buffer has the size that ResizeGetBufSize gives.
#define VECPRIMS_IMAGE_FILTER_ENTRIES(X) \
    X(TVecStatus, ippiFilterBox_8u_C3IR, (uint8_t* data, int pitch, TSize size, TSize mask, TPoint anchor)) \
    X(TVecStatus, ippiFilterBox_8u_C4IR, (uint8_t* data, int pitch, TSize size, TSize mask, TPoint anchor)) \
    X(TVecStatus, ippiResizeGetBufSize, \
      (TImageArea srcArea, TImageArea dstArea, int channels, int interpolation, int* workSize)) \
    X(TVecStatus, ippiResizeSqrPixel_8u_C1R, \
      (const uint8_t* src, TSize srcSize, int srcPitch, TImageArea srcArea, uint8_t* dst, int dstPitch, \
       TImageArea dstArea, double xFactor, double yFactor, double xShift, double yShift, int interpolation, \
       uint8_t* work)) \
    X(TVecStatus, ippiResizeSqrPixel_8u_C3R, \
      (const uint8_t* src, TSize srcSize, int srcPitch, TImageArea srcArea, uint8_t* dst, int dstPitch, \
       TImageArea dstArea, double xFactor, double yFactor, double xShift, double yShift, int interpolation, \
       uint8_t* work)) \
    X(TVecStatus, ippiResizeSqrPixel_8u_C4R, \
      (const uint8_t* src, TSize srcSize, int srcPitch, TImageArea srcArea, uint8_t* dst, int dstPitch, \
       TImageArea dstArea, double xFactor, double yFactor, double xShift, double yShift, int interpolation, \
       uint8_t* work))

// clang-format on
