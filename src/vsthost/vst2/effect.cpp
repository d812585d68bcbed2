#include "vsthost/vst2/effect.h"

#include <algorithm>

#include "base/fpu.h"
#include "vsthost/helpers/plugin_text.h"

int TVstEffect::NumParams() const { return FEffect ? std::max(FEffect->numParams, 0) : 0; }

int TVstEffect::NumPrograms() const { return FEffect ? std::max(FEffect->numPrograms, 0) : 0; }

bool TVstEffect::DeclaresParameter(int index) const { return index >= 0 && index < NumParams(); }

std::intptr_t TVstEffect::Send(std::int32_t opcode, int index, std::intptr_t value, void* ptr, float opt) const {
    return FEffect && FEffect->dispatcher ? FEffect->dispatcher(FEffect, opcode, index, value, ptr, opt) : 0;
}

std::string TVstEffect::Text(TEffectOpcode opcode, int index) const {
    TTextBuffer buffer{};
    Send(opcode, index, 0, buffer);
    return FieldText(buffer);
}

int TVstEffect::CanDo(std::string ability) const { return static_cast<int>(Send(effCanDo, 0, 0, ability.data())); }

void TVstEffect::UseLinearKnobs() const {
    constexpr int kLinearMode = 2;
    Send(effSetEditKnobMode, 0, kLinearMode);
}

std::string TVstEffect::ParameterText(TEffectOpcode opcode, int index) const {
    if (!DeclaresParameter(index)) return {};
    std::string text = Text(opcode, index);
    RestoreFpuState();
    return text;
}

float TVstEffect::GetParameter(int index) const {
    if (!FEffect || !FEffect->getParameter || !DeclaresParameter(index)) return 0;
    RestoreFpuState();
    const float value = FEffect->getParameter(FEffect, index);
    RestoreFpuState();
    return value;
}

void TVstEffect::SetParameter(int index, float value) const {
    if (!FEffect || !FEffect->setParameter || !DeclaresParameter(index)) return;
    RestoreFpuState();
    FEffect->setParameter(FEffect, index, value);
    RestoreFpuState();
}

std::vector<float> TVstEffect::GetParameters() const {
    std::vector<float> values(NumParams());
    for (int i = 0; i < std::ssize(values); ++i) values[i] = GetParameter(i);
    return values;
}

TByteSpan TVstEffect::GetChunk(TChunkScope scope) const {
    void* data = nullptr;
    const std::intptr_t size = Send(effGetChunk, scope, 0, &data);
    return data && size > 0 ? TByteSpan(static_cast<const std::uint8_t*>(data), size) : TByteSpan();
}

void TVstEffect::SetChunk(TChunkScope scope, TBytes chunk) const {
    if (!chunk.empty()) Send(effSetChunk, scope, std::ssize(chunk), chunk.data());
}

void TVstEffect::RestoreFpuState() const {
    if (!FRestoresFpuState) return;
    ResetFpu();
    ApplyMxcsr();
}
