/*
 * Connects the C-style function table of a VST 2 host to a C++ object. The constructor fills in an
 * AEffect whose `object` points back to this instance, and each entry finds the instance through
 * it and calls a method. Numbered requests go through dispatch(), which hands those that want text
 * to getText() and answers 0 to opcodes it does not list.
 */
#include "engines/chorus/effect_base.h"

#include <exception>

namespace {

// The cast is right only because the constructor stores an EffectBase pointer in `object`; a void
// pointer made from a derived type could point elsewhere.
EffectBase& Owner(AEffect* effect) { return *static_cast<EffectBase*>(effect->object); }

}  // namespace

EffectBase::EffectBase(TVstDispatcher host, int32_t uniqueID, int32_t channels, int32_t parameters) : FHost(host) {
    FEffect.magic = kEffectMagic;
    FEffect.object = this;
    FEffect.uniqueID = uniqueID;
    FEffect.version = 1;
    FEffect.numPrograms = 1;
    FEffect.numParams = parameters;
    FEffect.numInputs = FEffect.numOutputs = channels;
    FEffect.flags = effFlagsCanReplacing;
    FEffect.ioRatio = 1;

    // Lambdas without captures convert to plain function pointers, so each has to find its object
    // through the `effect` argument.
    FEffect.dispatcher = [](AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
        return Owner(effect).dispatch(opcode, index, value, ptr, opt);
    };
    FEffect.setParameter = [](AEffect* effect, int32_t index, float value) {
        Owner(effect).setParameter(index, value);
    };
    FEffect.getParameter = [](AEffect* effect, int32_t index) { return Owner(effect).getParameter(index); };
    FEffect.processReplacing = [](AEffect* effect, float** inputs, float** outputs, int32_t frames) {
        Owner(effect).processReplacing(inputs, outputs, frames);
    };
    // The flags offer neither of these, but a careless host must find something to call.
    FEffect.process = [](AEffect*, float**, float**, int32_t) {};
    FEffect.processDoubleReplacing = [](AEffect*, double**, double**, int32_t) {};
}

const VstTimeInfo* EffectBase::getTimeInfo(int32_t wanted) {
    // The host answers with an address in an integer, and 0 becomes a null pointer.
    return reinterpret_cast<const VstTimeInfo*>(FHost(&FEffect, audioMasterGetTime, 0, wanted, nullptr, 0));
}

// The handler turns a std::exception into the answer 0; an exception of another type would meet
// the noexcept and end the process.
intptr_t EffectBase::dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) noexcept try {
    switch (opcode) {
        // Once the object is gone, no member may be touched, so a constant is returned straight
        // away.
        case effClose: delete this; return 1;
        case effSetProgram:
            // The range is checked at full width, before the cast could wrap a large value into a
            // valid number. With one program, only 0 passes.
            if (value >= 0 && value < FEffect.numPrograms) setProgram(int32_t(value));
            return 0;
        case effSetProgramName:
            if (ptr) setProgramName(static_cast<const char*>(ptr));
            return 0;
        case effSetSampleRate: setSampleRate(opt); return 0;
        case effGetProgramName:
        case effGetParamLabel:
        case effGetParamDisplay:
        case effGetParamName: getText(opcode, index, static_cast<char*>(ptr)); return 0;
        case effIdentify: return FourCC("NvEf");
        case effCanBeAutomated: return 1;
        case effGetVstVersion: return kVstVersion;
        default: return 0;
    }
} catch (const std::exception&) {
    return 0;
}

void EffectBase::getText(int32_t opcode, int32_t index, char* text) {
    if (!text) return;
    *text = 0;
    switch (opcode) {
        case effGetProgramName: return getProgramName(text);
        case effGetParamLabel: return getParameterLabel(index, text);
        case effGetParamDisplay: return getParameterDisplay(index, text);
        case effGetParamName: return getParameterName(index, text);
    }
}
