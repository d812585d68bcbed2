// Velvet Swirl's parameters, as its plug-in object and its editor both know them. A value is an integer in the range of
// the control that shows it; the engine gets its place in that range.
#pragma once

#include <array>
#include <cstdint>

/// The order is the engine's, and that of saved states.
enum TChorusParam : int {
    cpMode,
    cpLink,
    cpSpeed,
    cpWave,
    cpStereoPhase,
    cpTime1,
    cpTime2,
    cpMix,
    cpMonoInput,
    cpInvertWet,
    cpFeedback,
    cpHighPass,
    cpGain,
    cpHiss,
    cpNoiseGate,
    cpSync,
    cpStartPhase,
};
inline constexpr int kChorusParamCount = cpStartPhase + 1;

/// The values of `cpMode`. The first two are presets, which `cpLink` joins into a third.
enum TChorusMode : int { cmChorus1, cmChorus2, cmCustom };

struct TChorusParamInfo {
    int Min;
    int Max;
    int Default;
    /// Follows the engine's text of the value.
    const wchar_t* Unit;
    /// Its long part is the parameter's name, with the formatting codes of the host's hint bar.
    const wchar_t* Hint;
    /// Its control looks inactive while a preset plays.
    bool CustomOnly = false;
};

inline constexpr int kKnobSteps = 6000;

inline constexpr std::array<TChorusParamInfo, kChorusParamCount> kChorusParams{{
    {cmChorus1, cmCustom, cmChorus1, L"", L"^b^a^^(shift-click for I + II) ^Mode"},
    {0, 1, 0, L"", L"|^b^aLink Chorus I+II"},
    {1, 245760, 49152, L"Hz", L"|^b^aSpeed", true},
    {0, 1, 0, L"", L"|^b^aLFO type"},
    {0, kKnobSteps, 3000, L"°", L"|^b^aLR Phase", true},
    {0, kKnobSteps, 60, L"ms", L"|^b^aTime 1", true},
    {0, kKnobSteps, 3000, L"ms", L"|^b^aTime 2", true},
    {0, kKnobSteps, 3000, L"", L"|^b^aMix", true},
    {0, 1, 0, L"", L"|^b^aMono input"},
    {0, 1, 0, L"", L"|^b^aInvert wet", true},
    {0, kKnobSteps, 0, L"%", L"|^b^aFeedback", true},
    {0, kKnobSteps, 3000, L"Hz", L"|^b^aHigh pass", true},
    {0, kKnobSteps, 0, L"dB", L"|^b^aGain"},
    {0, kKnobSteps, 3000, L"dB", L"|^b^aNoise"},
    {0, 1, 0, L"", L"|^b^aNoise gate"},
    {0, 1, 0, L"", L"|^b^aTempo sync"},
    {0, kKnobSteps, 0, L"°", L"|^b^aStart phase", true},
}};

/// The saved state, little-endian. Projects hold it, so its layout is fixed.
struct ChorusStateRecord {
    static constexpr std::int32_t kVersion = 1;

    std::int32_t Version = kVersion;
    std::array<std::int32_t, kChorusParamCount> Values{};
};
static_assert(sizeof(ChorusStateRecord) == 72);
