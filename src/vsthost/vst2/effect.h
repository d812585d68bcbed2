#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "abi/vst2.h"
#include "platform/core/stream.h"

/// Our own addition to the effect's flags.
constexpr std::int32_t kEffectCanProcessDirect = 1 << 31;

enum TChunkScope { kBankChunk = 0, kProgramChunk = 1 };

/// The calls into one `AEffect`, typed. While there is none, where it left the entry null, or for a parameter that it
/// does not declare, they do nothing, and answer 0 or an empty text. Whatever the plug-in raises passes through.
class TVstEffect {
public:
    /// Plug-ins are known to write far more than the standard allows them.
    using TTextBuffer = char[513];

    /// Borrowed; null lets go of it.
    void Attach(AEffect* effect) { FEffect = effect; }
    explicit operator bool() const { return FEffect != nullptr; }
    AEffect* Get() const { return FEffect; }
    AEffect* operator->() const { return FEffect; }

    bool HasFlag(std::int32_t flag) const { return FEffect && (FEffect->flags & flag) != 0; }
    bool HasChunks() const { return HasFlag(effFlagsProgramChunks); }
    /// Never below 0.
    int NumParams() const;
    int NumPrograms() const;
    /// As it counts them now.
    bool DeclaresParameter(int index) const;

    std::intptr_t Send(std::int32_t opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                       float opt = 0) const;
    /// What the plug-in writes into a buffer for that opcode.
    std::string Text(TEffectOpcode opcode, int index = 0) const;
    /// 1 yes, -1 no, 0 unknown.
    int CanDo(std::string ability) const;
    /// Has the editor's knobs follow a straight drag.
    void UseLinearKnobs() const;

    std::string ParameterText(TEffectOpcode opcode, int index) const;
    float GetParameter(int index) const;
    void SetParameter(int index, float value) const;
    std::vector<float> GetParameters() const;

    /// The plug-in's own bytes, good until the next call into it; empty when it gives none.
    TByteSpan GetChunk(TChunkScope scope) const;
    /// By value, since a plug-in may write into what it is handed.
    void SetChunk(TChunkScope scope, TBytes chunk) const;

    /// Puts our floating-point state back, unless that was switched off.
    void RestoreFpuState() const;
    void SetRestoresFpuState(bool restores) { FRestoresFpuState = restores; }

private:
    AEffect* FEffect = nullptr;
    std::atomic<bool> FRestoresFpuState = true;
};
