#pragma once

#include "abi/vst2.h"

/// The effect's side of a VST 2.4 connection, for an effect with one program, no editor and no state beyond its
/// parameters. It turns the host's calls into virtual ones, and deletes the object when the host closes it.
class EffectBase {
public:
    EffectBase(const EffectBase&) = delete;
    EffectBase& operator=(const EffectBase&) = delete;
    virtual ~EffectBase() = default;

    AEffect* getAeffect() { return &FEffect; }

    virtual void setSampleRate(float rate) = 0;
    /// The audio thread. Inputs and outputs may be the same buffers.
    virtual void processReplacing(float** inputs, float** outputs, int32_t frames) = 0;
    /// Any thread.
    virtual void setParameter(int32_t index, float value) = 0;
    virtual float getParameter(int32_t index) = 0;
    virtual void setProgram(int32_t program) = 0;
    virtual void setProgramName(const char* name) = 0;
    virtual void getProgramName(char* text) = 0;
    // These three find an empty text, and may leave it so.
    virtual void getParameterLabel(int32_t index, char* text) = 0;
    virtual void getParameterDisplay(int32_t index, char* text) = 0;
    virtual void getParameterName(int32_t index, char* text) = 0;

protected:
    EffectBase(TVstDispatcher host, int32_t uniqueID, int32_t channels, int32_t parameters);

    /// Asks the host where the song is; `wanted` holds VstTimeInfoFlags. Null when the host does not say.
    const VstTimeInfo* getTimeInfo(int32_t wanted);

private:
    intptr_t dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) noexcept;
    void getText(int32_t opcode, int32_t index, char* text);

    const TVstDispatcher FHost;
    AEffect FEffect{};
};
