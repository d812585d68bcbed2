#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "base/file_tools.h"
#include "platform/core/text.h"
#include "vsthost/fixture/script.h"
#include "vsthost/vst_plugin.h"

using TLines = std::vector<std::string>;

/// An owner that notes what it hears.
struct TRecordingOwner : TAudioPluginHostIf {
    void Log(const std::wstring& text, TLogStyle style) override {
        Lines.push_back(ToUtf8(text));
        Styles.push_back(style);
    }
    void Hint(const std::wstring& text, int) override { Shown.push_back(ToUtf8(text)); }
    int ShowMessage(const std::wstring& text, unsigned) override {
        Hint(text, 0);
        return IDOK;
    }
    void Automate(int index, float value) override { Automated.emplace_back(index, value); }
    void Changed(TPluginChanges kind, bool) override { DisplayUpdates += kind.Bits() == 7; }
    void Lock(bool entering) override { Locks.push_back(entering); }
    void LatencyChanged() override { ++LatencyChanges; }
    void MidiOut(std::uint32_t message, bool, int) override { Midi.push_back(message); }
    void SysExOut(int, TByteSpan data) override {
        // Bytes claimed over no buffer would be read from address 0.
        SysEx = data.data() || data.empty() ? std::string(data.begin(), data.end()) : "bytes at address 0";
    }
    void VendorCommand(TVendorRecord* record) override {
        VendorValue = reinterpret_cast<TVendorEntry*>(record + 1)->Last[2];
    }
    void GetTimeInfo(TTimeRequest request, THostTimeInfo& info) override {
        TimeRequest = request;
        info = Time;
    }
    bool SizeWindow(int width, int height) override {
        SizesAsked.push_back({width, height});
        return GrantsSizes;
    }
    const TDispMetrics& GetDispMetrics() override { return Metrics; }

    THostTimeInfo Time;
    bool GrantsSizes = true;
    TDispMetrics Metrics;

    TLines Lines;
    std::vector<TLogStyle> Styles;
    TLines Shown;
    std::vector<std::pair<int, float>> Automated;
    std::vector<bool> Locks;
    int DisplayUpdates = 0;
    int LatencyChanges = 0;
    std::vector<std::uint32_t> Midi;
    std::string SysEx;
    int VendorValue = 0;
    TTimeRequest TimeRequest;
    std::vector<TSize> SizesAsked;
};

inline std::wstring Staged(const std::wstring& name) { return ExtractFilePath(GetModulePath(nullptr)) + name; }
inline std::wstring EnginePath() { return Staged(L"Plugins\\VelvetSwirl\\engine_x64.dll"); }
inline std::wstring FixturePath() { return Staged(L"fixture_plugin.dll"); }

/// A test writes `Script`, then has `Load` make a plug-in of it.
class THosting : public testing::Test {
protected:
    THosting() { Script = {.Misbehave = Script.Misbehave}; }

    TVSTPlugin& Load(TAudioPluginInfo info = {}, const char* entryName = nullptr) {
        if (info.FileName.empty()) info.FileName = FixturePath();
        Plugin.reset();
        Owner.Lines.clear();
        Owner.Styles.clear();
        return Plugin.emplace(&Owner, info, TAudioPluginSettings{44100, 512, 140}, entryName);
    }

    /// The calls of those kinds that the plug-in got since this was last asked.
    std::vector<TCall> TakeCalls(std::initializer_list<int> opcodes) {
        std::vector<TCall> calls = std::exchange(Script.Calls, {});
        std::erase_if(calls, [&](const TCall& call) { return std::ranges::count(opcodes, call.Opcode) == 0; });
        return calls;
    }

    TModuleHandle Library{LoadLibraryW(FixturePath().c_str())};
    TFixtureScript& Script = *FindExport<TFixtureScript* (*)()>(Library.get(), "FixtureScript")();
    TRecordingOwner Owner;
    std::optional<TVSTPlugin> Plugin;
};

using TCalls = std::vector<TCall>;
