// A hosted plug-in's state into and out of a project.
#include "base/translation/gettext.h"
#include "platform/core/scoped_value.h"
#include "vsthost/formats/hosted_state.h"
#include "vsthost/helpers/failure.h"
#include "vsthost/vst_plugin.h"

namespace {

/// What the user is told: a sentence that takes the plug-in's name, and perhaps one for a line of its own.
struct TStateError {
    const wchar_t* Problem;
    // Null when the problem makes up the whole message.
    const wchar_t* Consequence = nullptr;
};

constexpr TStateError kRetrievingError{
    L"Error|There was an error retrieving the settings from the VST plugin \"%s\". Its settings will not be saved."};
constexpr TStateError kWritingError{L"Error|There was an error writing the settings for the vst plugin \"%s\".",
                                    L"The settings may not have been saved."};
constexpr TStateError kSendingError{L"Error|There was an error sending the settings to the vst plugin \"%s\".",
                                    L"The settings have not been loaded."};
constexpr TStateError kReadingError{
    L"Error|An error occurred reading the state of the plugin \"%s\".",
    L"The project may still work, but might be unstable. We suggest you revert to a backup of your project."};
constexpr TStateError kLoadingError{L"Error|There was an error loading the settings for the plugin \"%s\".",
                                    L"Its settings are not loaded."};

std::wstring TextOf(const TStateError& error, const TVSTPlugin& plugin) {
    // Translated before the name goes in, so that the lookup sees the constant text with its
    // placeholder.
    const std::wstring problem = FormatText(gettext(error.Problem), {plugin.PluginName()});
    return error.Consequence ? problem + L"\r\n" + gettext(error.Consequence) : problem;
}

void Warn(TVSTPlugin& plugin, const TStateError& error) {
    plugin.Host().ShowMessage(TextOf(error, plugin), MB_ICONWARNING);
}

// Saving

THostedStateFlags FlagsOf(const TVSTPlugin& plugin) {
    // The cycle flag is stored the other way round: its absence means that the option is on.
    // TStateRestorer turns it back.
    return THostedStateFlags()
        .With(hsBankMode, plugin.GetOption(poBankMode))
        .With(hsNoCyclePositions, !plugin.GetOption(poCyclePositions))
        .With(hsCheckProgram, plugin.GetOption(poCheckProgram))
        .With(hsHasChunks, plugin.Effect().HasChunks());
}

// Writes the size and the program first, then the bytes. An exception while writing the bytes is
// logged and shown, not passed on; one from the head goes to the caller.
void SaveChunk(TVSTPlugin& plugin, TStream& stream, TByteSpan chunk) {
    constexpr std::size_t kLargestPiece = std::numeric_limits<std::int32_t>::max();
    WriteHostedChunkHead(stream, std::ssize(chunk), plugin.GetProgram());
    const auto failure = FailureOf([&] {
        // No piece exceeds 2,147,483,647 bytes. A chunk of 5,000,000,000 goes out as two such
        // pieces and a last one of 705,032,706.
        for (std::size_t done = 0; done < chunk.size(); done += kLargestPiece) {
            stream.WriteBytes(chunk.subspan(done, std::min(kLargestPiece, chunk.size() - done)));
        }
    });
    if (!failure) return;
    plugin.Log(L"EXCEPTION (S.WriteBuffer): " + *failure);
    Warn(plugin, kWritingError);
}

// Used when no chunk was obtained, either because the plug-in has none or because it gave an empty
// one. Selects programs while it collects, so it is not a mere read.
void SaveValues(TVSTPlugin& plugin, TStream& stream) {
    const TVstEffect& effect = plugin.Effect();
    const TVstPrograms& programs = plugin.Programs();
    const bool isOld = plugin.IsOldPlugin();

    THostedValues part;
    const auto currentName = [&]() -> std::string {
        if (!isOld) return programs.NameOf(programs.Current());
        // One that counts no programs has none to give.
        return effect.NumPrograms() > 0 ? effect.Text(effGetProgramName) : "";
    };
    const auto addCurrentProgram = [&] {
        const std::vector<float> values = effect.GetParameters();
        // Values are strung together program by program: 3 programs of 10 parameters give 30
        // values, which ApplyValues cuts at every tenth.
        part.Values.insert(part.Values.end(), values.begin(), values.end());
        part.Names.push_back(currentName());
    };
    const auto addAllPrograms = [&] {
        for (int program = 0; program < programs.Count(); ++program) {
            programs.SelectProgram(program);
            addCurrentProgram();
        }
    };

    // Outside bank mode, and for an old plug-in without chunks, only the current program is
    // stored. In bank mode a plug-in without chunks has all its programs stored. One in bank mode
    // that does have chunks, but gave an empty one, gets a part without values or names.
    const bool isBankMode = plugin.GetOption(poBankMode);
    if (!isBankMode || (isOld && !effect.HasChunks())) {
        addCurrentProgram();
    } else if (!effect.HasChunks()) {
        programs.Visit(0, addAllPrograms);
    }
    const int current = programs.Current();
    // Program 0 stands in for an old plug-in, or when the current index is not one that exists.
    WriteHostedValues(stream, !isOld && programs.Exists(current) ? current : 0, part);
}

// Restoring

/// Reads the whole state before any of it is used, and leaves the stream behind it. Nothing when it is damaged.
std::optional<HostedPluginState> ReadState(TStream& stream, bool pluginHasChunks) {
    try {
        const std::int64_t start = stream.Position();
        const TBytes bytes = stream.ReadToEnd();
        TByteReader reader(bytes);
        HostedPluginState state = ReadHostedState(reader, pluginHasChunks);
        // Reading to the end went past this state, so the stream is put back behind what was
        // parsed. With a start at 100 and 40 bytes parsed, it continues at 140.
        stream.SetPosition(start + static_cast<std::int64_t>(reader.Position()));
        return state;
    } catch (const EStreamError&) {
        // Damage reported as a stream error becomes an empty result, which RestoreState tells
        // apart from other exceptions.
        return std::nullopt;
    }
}

/// Hands one state to a plug-in. Meanwhile that is in bank mode, so that no backup interferes.
class TStateRestorer {
public:
    // The initializers build on each other in the order in which the members are declared. The
    // state is moved into FState first, and the mode and program are read from there, not from the
    // emptied parameter. Without stored flags the present mode stays, and without a stored program
    // the present one does.
    TStateRestorer(TVSTPlugin& plugin, HostedPluginState state)
        : FPlugin(plugin),
          FPrograms(plugin.Programs()),
          FState(std::move(state)),
          FEarlierProgram(FPrograms.Current()),
          FWasBankMode(plugin.GetOption(poBankMode)),
          FIsBankMode(FState.Flags ? FState.Flags->Has(hsBankMode) : FWasBankMode),
          FProgram(FState.Program.value_or(FEarlierProgram)) {
        // A state that names program 12 for a plug-in with 8 ends on program 0.
        if (!FPrograms.Exists(FProgram)) FProgram = 0;
    }

    /// When it raises, the plug-in is back on its earlier program and in its earlier mode.
    void Run() {
        try {
            Apply();
        } catch (...) {
            // Each step back has its own guard, so that a failure in the first neither prevents
            // the second nor replaces the exception passed on below.
            FailureOf([this] { FPrograms.SelectProgram(FEarlierProgram); });
            FailureOf([this] { FPlugin.SetOption(poBankMode, FWasBankMode); });
            throw;
        }
    }

private:
    // The order matters: bank mode comes before the data, so that no backup is applied or taken
    // midway, and the chunk comes before the values, which therefore have the last word. The
    // stored mode and the notifications come last.
    void Apply() {
        if (FEarlierProgram != 0) FPrograms.SelectProgram(0);
        FPlugin.SetOption(poBankMode, true);
        if (FState.Flags) {
            FPlugin.SetOption(poCyclePositions, !FState.Flags->Has(hsNoCyclePositions));
            FPlugin.SetOption(poCheckProgram, true);
        }
        if (!FState.Chunk.empty()) ApplyChunk();
        if (FState.ValuePart) ApplyValuePart(*FState.ValuePart);
        // Applying values to all programs ends on the last one, and a chunk may move the plug-in
        // as well, so the stored program is selected again.
        GoToStoredProgram();
        // Leaving bank mode makes SetOption back up the current program. That must be the stored
        // one with its restored settings, hence the selection before this.
        FPlugin.SetOption(poBankMode, FIsBankMode);
        FPlugin.NotifyChanged(pcPrograms, true);
        FPlugin.RefreshEditors(false);
    }

    void GoToStoredProgram() {
        if (!FPlugin.IsOldPlugin() && FProgram != FPrograms.Current()) FPrograms.SelectProgram(FProgram);
    }

    // A program chunk applies to whichever program is current, so its own is selected first. A
    // failure only brings a warning: Apply then goes on, and Run does not step back. The chunk is
    // moved out and cannot be used afterwards.
    void ApplyChunk() {
        const auto failure = FailureOf([this] {
            if (FState.IsProgramChunk) FPrograms.SelectProgram(FProgram);
            FPlugin.Effect().SetChunk(FState.IsProgramChunk ? kProgramChunk : kBankChunk, std::move(FState.Chunk));
        });
        if (failure) Warn(FPlugin, kSendingError);
    }

    void ApplyValuePart(const THostedValues& part) {
        // The begin notice must be matched by an end notice, also when something raises in
        // between.
        FPlugin.Effect().Send(effBeginSetProgram);
        try {
            // The layouts from before the flags begin at the first program.
            if (FState.Flags) GoToStoredProgram();
            ApplyValues(part.Values);
            ApplyNames(part.Names);
        } catch (...) {
            FPlugin.Effect().Send(effEndSetProgram);
            throw;
        }
        FPlugin.Effect().Send(effEndSetProgram);
    }

    // A full set, such as 40 values for 4 programs of 10 parameters, is dealt out to all programs.
    // Any other count, and any old plug-in, gets one program's worth: of 25 values the first 10 go
    // to the current program and the rest are dropped. Fewer than 10 set just the first
    // parameters.
    void ApplyValues(std::span<const float> values) {
        const std::size_t perProgram = FPlugin.Effect().NumParams();
        const int programCount = FPlugin.Effect().NumPrograms();
        if (values.empty()) return;
        if (FPlugin.IsOldPlugin() || values.size() != perProgram * programCount) {
            return SetParameters(values.first(std::min(values.size(), perProgram)));
        }
        for (int program = 0; program < programCount; ++program) {
            FPrograms.SelectProgram(program);
            SetParameters(values.subspan(program * perProgram, perProgram));
        }
    }

    void SetParameters(std::span<const float> values) {
        for (int i = 0; i < std::ssize(values); ++i) FPlugin.SetParamValue(i, values[i]);
    }

    // In bank mode, or without flags, name i belongs to program i. Otherwise the first name goes
    // to the restored program. No notification is asked for here, since Apply sends one for all at
    // the end.
    void ApplyNames(std::span<const std::string> names) {
        if (FIsBankMode || !FState.Flags) {
            for (int i = 0; i < std::ssize(names); ++i) FPrograms.SetProgramNameAt(i, names[i], false);
        } else if (!names.empty()) {
            FPrograms.SetProgramNameAt(FProgram, names.front(), false);
        }
    }

    TVSTPlugin& FPlugin;
    TVstPrograms& FPrograms;
    HostedPluginState FState;
    const int FEarlierProgram;
    const bool FWasBankMode;
    const bool FIsBankMode;
    int FProgram;
};

}  // namespace

void TVSTPlugin::SaveRestoreState(TStream& stream, bool saving) {
    // Without an effect the stream is neither read nor written.
    if (!FEffect) return;
    saving ? SaveState(stream) : RestoreState(stream);
}

void TVSTPlugin::SaveState(TStream& stream) {
    Log(L"TVSTPlugin - SAVE", {.Indent = +1});
    // The head precedes everything else, so it is already in the stream if fetching the chunk
    // fails below.
    WriteHostedStateHead(stream, FlagsOf(*this));

    // Copied, because the display update may ask for another chunk, in the same memory of the plug-in's.
    TBytes chunk;
    if (FEffect.HasChunks()) {
        // Cleared first, so that a postponed update found afterwards stems from this chunk
        // request.
        FUpdatePostponed = false;
        Log(L"before effGetChunk");
        const auto failure = FailureOf([&] {
            const TScopedValue suppressed(FUpdateSuppressed, true);
            const TByteSpan bytes = FEffect.GetChunk(kBankChunk);
            chunk.assign(bytes.begin(), bytes.end());
        });
        if (FUpdatePostponed) Log(L"before audioMasterUpdateDisplay");
        // Comes before the failure is looked at, so that an update held back during the request is
        // raised on either outcome.
        RaisePostponedUpdate();
        if (failure) {
            Log(L"EXCEPTION (effGetChunk): " + *failure);
            ShowPluginError(TextOf(kRetrievingError, *this));
            return Log(L"Finished (TVSTPlugin - SAVE)", {.Indent = -1});
        }
    }
    // An empty chunk counts as none, and the parameter values are stored instead.
    chunk.empty() ? SaveValues(*this, stream) : SaveChunk(*this, stream, chunk);
    Log(L"Finished (SAVE)", {.Indent = -1});
}

void TVSTPlugin::RestoreState(TStream& stream) {
    using TKind = HostedPluginState::TKind;
    Log(L"TVSTPlugin - RESTORE", {.Indent = +1});
    FUpdatePostponed = false;

    std::optional<TKind> kind;
    const auto failure = FailureOf([&] {
        // Holds while the state is read and applied, and ends before any message is shown or the
        // postponed update is raised.
        const TScopedValue busy(FBusy, true);
        std::optional<HostedPluginState> state = ReadState(stream, FEffect.HasChunks());
        // Noted before the state is moved into the restorer. Only settings are applied; an empty
        // state just changes the closing log line.
        if (state) kind = state->Kind;
        if (kind == TKind::Settings) TStateRestorer(*this, std::move(*state)).Run();
    });
    if (failure) {
        Log(TextOf(kLoadingError, *this), {.Indent = -1});
        ShowPluginError(TextOf(kLoadingError, *this));
    } else if (!kind) {
        // No exception and no kind means that ReadState found damage, so nothing was handed to the
        // plug-in.
        Log(TextOf(kReadingError, *this), {.Indent = -1});
        Warn(*this, kReadingError);
    }
    RaisePostponedUpdate();
    Log(kind == TKind::Empty ? L"Finished (early)" : L"Finished (RESTORE)", {.Indent = -1});
}
