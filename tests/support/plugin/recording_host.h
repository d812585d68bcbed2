#pragma once

#include <map>
#include <string>
#include <vector>

#include "abi/host_translator.h"
#include "host/plug_host.h"

/// A host that notes all that a plug-in tells it, and answers as the test has arranged. The test fails when a call
/// carries the wrong tag, when display changes do not pair up, and for an exception that it has not taken.
class TRecordingHost : public TPlugHost, private IHostPathManager, private IHostTranslator {
public:
    struct TRequest {
        THostRequest Id;
        std::intptr_t Index = 0;
        std::intptr_t Value = 0;
        bool operator==(const TRequest&) const = default;
    };
    struct TParamChange {
        int Index;
        int Value;
        bool operator==(const TParamChange&) const = default;
    };
    struct TReport {
        std::wstring Message;
        std::wstring Stack;
    };

    TRecordingHost();
    ~TRecordingHost() override;

    // What it answers

    /// For every parameter.
    std::vector<TParamMenuEntry> MenuEntries;
    /// Without one it has no path manager.
    std::string LanguageFolder;
    /// Without any it has no translator.
    std::map<std::string, std::string> Translations;
    const char* HostText = nullptr;

    // What it has heard, oldest first

    /// All but those for the song position, which may come from the audio thread.
    std::vector<TRequest> Requests;
    std::vector<TParamChange> ParamChanges;
    /// Hints and progress displays.
    std::vector<std::string> Hints;
    int DisplayChanges = 0;

    std::vector<TRequest> RequestsOf(THostRequest id) const;
    std::string LastHint() const { return Hints.empty() ? std::string() : Hints.back(); }
    std::vector<TReport> TakeExceptions();

    std::intptr_t Dispatch(TPlugTag tag, THostRequest id, std::intptr_t index, std::intptr_t value) noexcept override;
    void ParamChanged(TPlugTag tag, int index, int value) noexcept override;
    void ShowHint(TPlugTag tag, const char* text) noexcept override;
    void BeginDisplayChange(TPlugTag tag) noexcept override;
    void EndDisplayChange(TPlugTag tag) noexcept override;

private:
    int GetPath(THostPath id, const char* text, int a, int b, char* buffer) noexcept override;
    void Translate(const char* msgId, char* buffer, int bufferSize) noexcept override;

    std::vector<TReport> FExceptions;
    int FOpenDisplayChanges = 0;
};
