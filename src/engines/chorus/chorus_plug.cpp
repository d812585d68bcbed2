/*
 * Connects the chorus to a VST host. Parameter values are stored as given, in atomics that
 * getParameter reads without the lock, and reach the chorus and the texts only through
 * usableValues. Changes of rate, changes of parameters and audio blocks take turns on FLock. Each
 * block first asks the host for the song position and tempo.
 */
#include "engines/chorus/chorus_plug.h"

#include <string_view>

namespace {

constexpr int kChannels = 2;
constexpr size_t kLongestText = 15;
constexpr float kLowestRate = 1, kHighestRate = 1e7f;
/// Up to this far from zero every mapping of a value stays finite.
constexpr float kWildestValue = 5;
constexpr int32_t kWantedTime =
    kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstCyclePosValid | kVstTimeSigValid | kVstTransportPlaying;

bool isParameter(int32_t index) { return index >= 0 && index < kChorusParamCount; }

// Writes up to 16 characters with the closing zero, so `text` must have that room.
void copyText(std::string_view source, char* text) { text[source.copy(text, kLongestText)] = 0; }

}  // namespace

AEffect* ChorusEnginePlug::create(TVstDispatcher host) noexcept try {
    if (!host || host(nullptr, audioMasterVersion, 0, 0, nullptr, 0) == 0) return nullptr;
    return (new ChorusEnginePlug(host))->getAeffect();
} catch (const std::exception&) {
    return nullptr;
}

ChorusEnginePlug::ChorusEnginePlug(TVstDispatcher host)
    : EffectBase(host, FourCC("SWRL"), kChannels, kChorusParamCount) {
    for (int index = 0; index < kChorusParamCount; ++index) FValues[index] = parameterDefault(ChorusParam(index));
    // Comes after the defaults are stored, since it also applies every one of them to the chorus.
    setSampleRate(kDefaultSampleRate);
}

void ChorusEnginePlug::setSampleRate(float rate) {
    // Written as a negation so that NaN is refused too.
    if (!(rate >= kLowestRate && rate <= kHighestRate)) return;
    const std::lock_guard lock(FLock);
    FSampleRate = rate;
    FChorus.setSampleRate(rate);
    // The oscillator's step is worked out from the rate at the moment its speed is set, so the
    // values are set again. Each call takes FLock once more.
    for (int index = 0; index < kChorusParamCount; ++index) setParameter(index, getParameter(index));
}

void ChorusEnginePlug::processReplacing(float** inputs, float** outputs, int32_t frames) {
    const std::lock_guard lock(FLock);
    const SongTime time = askSongTime();
    const TFlushDenormals flush;
    FChorus.process(inputs, outputs, frames, time);
}

SongTime ChorusEnginePlug::askSongTime() {
    const VstTimeInfo* time = getTimeInfo(kWantedTime);
    if (time && time->tempo > 0 && std::isfinite(time->tempo)) FTempo = time->tempo;
    // At tempo 120 and 44100 Hz the step is 2 / 44100 quarter notes per frame.
    if (time && (time->flags & kVstTransportPlaying) && std::isfinite(time->ppqPos))
        return {.Position = time->ppqPos, .Step = FTempo / kSecondsPerMinute / FSampleRate, .Tempo = FTempo};
    return {.Position = -1, .Step = 0, .Tempo = FTempo};
}

void ChorusEnginePlug::setParameter(int32_t index, float value) {
    if (!isParameter(index) || !std::isfinite(value)) return;
    const std::lock_guard lock(FLock);
    FValues[index] = value;
    applyParameter(ChorusParam(index), usableValues(), FChorus);
}

float ChorusEnginePlug::getParameter(int32_t index) { return isParameter(index) ? FValues[index].load() : 0; }

ChorusValues ChorusEnginePlug::usableValues() const {
    ChorusValues values;
    // A stored 7 is still reported as 7, but the chorus and the texts get 5.
    std::ranges::transform(FValues, values.begin(),
                           [](float v) { return std::clamp(v, -kWildestValue, kWildestValue); });
    return values;
}

void ChorusEnginePlug::getProgramName(char* text) {
    std::fill_n(text, kVstMaxProgNameLen + 1, 0);
    copyText("none", text);
}

void ChorusEnginePlug::getParameterLabel(int32_t index, char* text) {
    if (isParameter(index)) copyText(parameterLabel(ChorusParam(index)), text);
}

void ChorusEnginePlug::getParameterDisplay(int32_t index, char* text) {
    if (isParameter(index)) copyText(parameterDisplay(ChorusParam(index), usableValues()), text);
}

void ChorusEnginePlug::getParameterName(int32_t index, char* text) {
    if (isParameter(index)) copyText(parameterName(ChorusParam(index)), text);
}
