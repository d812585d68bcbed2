/*
 * Saves and restores the settings through a single list of fields, so that both directions keep to
 * the same order. Reading checks the version first, fills a record that begins with its defaults,
 * and limits the numbers last. The caller therefore gets a complete record or none at all.
 */
#include "tonewarp/state_record.h"

#include <algorithm>

namespace {

constexpr std::int32_t kOldestVersion = 6;
constexpr std::int32_t kVersion = 7;

/// Visits the fields that a version has, in their order, for as long as `visit` answers true.
bool VisitFields(auto& state, int version, auto visit) {
    // The fold stops at the first field for which `visit` answers false, so after a failed read no
    // later field is tried.
    const auto visitAll = [&](auto&... fields) { return (visit(fields) && ...); };
    return visitAll(state.ParamValues, state.Correction, state.TempoSync, state.EffectType, state.PitchDetector) &&
           (version == kOldestVersion || visitAll(state.DisplaySpeed, state.SpectrumEnabled, state.SpectrumColour));
}

void Limit(std::int32_t& value, int min, int max) { value = std::clamp(value, min, max); }

void LimitToRanges(PitchStateRecord& state) {
    for (int i = 0; i < kParamCount; ++i) Limit(state.ParamValues[i], kParams[i].Min, kParams[i].Max);
    Limit(state.Correction, kParams[piCorrection].Min, kParams[piCorrection].Max);
    Limit(state.EffectType, etVoice, etMusic);
    Limit(state.PitchDetector, pdFast, pdAccurate);
    Limit(state.DisplaySpeed, kFastDisplay, kSlowDisplay);
}

}  // namespace

void WriteState(TStateStream& stream, const PitchStateRecord& state) {
    stream.Write(kVersion);
    VisitFields(state, kVersion, [&](const auto& field) {
        stream.Write(field);
        return true;
    });
}

std::optional<PitchStateRecord> ReadState(TStateStream& stream) {
    std::int32_t version = 0;
    if (!stream.Read(version) || version < kOldestVersion || version > kVersion) return std::nullopt;

    PitchStateRecord state;
    // For version 6 the three display fields keep the record's defaults, such as 1000 for the
    // speed.
    if (!VisitFields(state, version, [&](auto& field) { return stream.Read(field); })) return std::nullopt;
    LimitToRanges(state);
    return state;
}
