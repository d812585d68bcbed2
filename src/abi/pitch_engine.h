// The contract of qndsp_x64, the library that holds the two pitch-shifting engines.
#pragma once

#include <cstdint>

/// Parameters of the granular engine. The value after Init is in brackets.
enum class GeneralTonewarpParam : std::int32_t {
    Pitch,           ///< semitones [0]
    GrainLength,     ///< milliseconds; no grain sounds until it is set
    Density,         ///< grains per grain length [2.5]
    SpacingJitter,   ///< 0..1, random extra time between grains [0]
    PositionJitter,  ///< 0..1, random backward offset of a grain's start [0]
    Mix,             ///< 0..1, the wet share [0.5]
    DelayTime,       ///< milliseconds, at least 1 [100]
    Feedback,        ///< factor on each repeat [0.5]
    DelayMode,       ///< an EngineDelayMode [DelayOff]
    Tempo,           ///< beats per minute; takes effect with the next DelaySteps [120]
    DelaySteps,      ///< the delay in sixteenth notes
    Character,       ///< -12..12 semitones; sets Pitch and derives grain length, density and both jitters [0]
    CharacterBlend,  ///< 0..1, between the two sets of curves that Character follows [0.5]
    ClipCeiling,     ///< the level that the shifted signal never exceeds [1]
};

/// Parameters of the PSOLA engine. Those it shares with the granular engine mean the same.
enum class PSOLAParam : std::int32_t {
    Pitch,
    Formant,          ///< semitones [0]
    AnalysisChannel,  ///< a PSOLAAnalysisChannel [AnalyseLeft]
    Mix,              ///< [1]
    DelayTime,
    Feedback,
    DelayMode,
    Tempo,
    DelaySteps,
    AnalysisWindow,  ///< samples at 44.1 kHz; changes the latency [2048]
    GrainMode,       ///< a PSOLAGrainMode [GrainRelative]
    ClipCeiling,
};

enum EngineDelayMode : std::int32_t {
    DelayOff = 1,
    DelayPostShift = 2,  ///< repeats return to the shifter's input, so each is shifted again
    DelayPreShift = 3,   ///< the delay lies before the shifter and is fed back from its output
    DelayNoShift = 4,    ///< repeats of the shifted signal, which are not shifted again
};

/// The channel whose pitch is followed. Any other value acts as AnalyseBoth.
enum PSOLAAnalysisChannel : std::int32_t { AnalyseLeft = 1, AnalyseRight = 2, AnalyseBoth = 3 };

/// What Pitch is relative to: the input's own pitch, or a fixed note. Any other value acts as GrainRelative.
enum PSOLAGrainMode : std::int32_t {
    GrainRelative = 1,
    GrainAbsoluteC4 = 2,  ///< 130.813 Hz
    GrainAbsoluteC5 = 3,  ///< 261.626 Hz
    GrainAbsoluteC6 = 4,  ///< 523.252 Hz
};

/// An engine's operations in slot order. SetParameter and GetLatency may be called while another thread is in
/// Process; the caller keeps all other calls apart. Nothing reports an error.
template <class TRate, class TParam>
class IPitchEngine {
public:
    /// Frees the engine.
    virtual void Destroy() noexcept = 0;
    /// Takes all memory and resets the parameters; call it again for a new rate. Until then audio passes unchanged.
    virtual void Init(TRate sampleRate) noexcept = 0;
    /// Unknown ids and values that are not finite are ignored.
    virtual void SetParameter(TParam id, float value) noexcept = 0;
    /// Interleaved frames, of which only the first two channels are touched. `in` may be `out`. Allocates nothing.
    virtual void Process(std::int32_t frames, std::int32_t channels, const float* in, float* out) noexcept = 0;
    /// Forgets the audio that the engine holds.
    virtual void Reset() noexcept = 0;
    /// In samples.
    virtual std::int32_t GetLatency() noexcept = 0;

protected:
    ~IPitchEngine() = default;
};

using GeneralTonewarpIntf = IPitchEngine<float, GeneralTonewarpParam>;
using PSOLAIntf = IPitchEngine<double, PSOLAParam>;
static_assert(sizeof(GeneralTonewarpIntf) == sizeof(void*) && sizeof(PSOLAIntf) == sizeof(void*));

// The exports. Each answers a new engine that the caller owns, or null when memory has run out.
using TGeneralTonewarpFactory = GeneralTonewarpIntf* (*)() noexcept;
using TPSOLAFactory = PSOLAIntf* (*)() noexcept;
constexpr char kGeneralTonewarpFactoryName[] = "GeneralTonewarp_CreateInstance";
constexpr char kPSOLAFactoryName[] = "PSOLA_CreateInstance";
