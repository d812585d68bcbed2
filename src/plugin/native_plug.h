#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dsp/audio_renderer.h"
#include "forms/window/plugin_form.h"
#include "plugin/host_link.h"
#include "plugin/path_manager.h"
#include "plugin/side_io_list.h"

class TMenuItem;

/// What every plug-in object needs, whatever it does to the sound. It answers the host's operations itself, so that no
/// exception leaves one: what is raised is reported to the host. A descendant fills in the protected hooks.
///
/// Made by `CreateInstance` (plugin/library.h) and freed by `DestroyInstance`. UI thread, but for rendering.
class TNativePlumoPlug : public TPlumoPlug {
public:
    TNativePlumoPlug(const TNativePlumoPlug&) = delete;
    TNativePlumoPlug& operator=(const TNativePlumoPlug&) = delete;

    void DestroyInstance() noexcept final;
    std::intptr_t HostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) noexcept final;
    void SaveLoadState(IHostStream* stream, BOOL save) noexcept final;
    void GetText(TTextSection section, int index, int value, char* buffer) noexcept final;
    int HandleEvent(TPlugEvent id, int value) noexcept final;
    int HandleParam(int index, int value, TParamFlags flags) noexcept final;
    void RenderEffect(const float* source, float* dest, int frames) noexcept final;

    /// False for an object that lacks something vital, and is destroyed instead of being handed to the host.
    virtual bool IsUsable() const { return true; }

    /// Another instance is ending. Every one that remains is told, in the order of their creation.
    virtual void InstanceDestroyed(TNativePlumoPlug& /*destroyed*/, bool /*isFirst*/) {}
    virtual void ShowHostHint(const std::wstring& text, const std::wstring& prefix = {});
    /// The short name and a backslash.
    virtual std::wstring GetFolderName() const;
    /// The tag of a control that the editor owns; -1 for any other.
    virtual int ControlParamIndex(const TControl& control) const;
    /// Runs once a frame while the editor is shown.
    virtual void EditorTick() {}

    THostLink HostLink() const { return {*Host, HostTag}; }
    void SendHostText(const std::wstring& text, const std::wstring& prefix = {}) const;
    /// Keeps the first `keepCount` children of `menu`, and puts the host's entries for a parameter behind them. Each
    /// has its number as tag, for `THostRequest::ParamMenuChosen`.
    void BuildParamMenu(TMenuItem& menu, int paramIndex, int keepCount, TNotifyEvent onClick) const;

    /// Null until the descendant has made it, and while it is being freed.
    TPluginSupportForm* EditorForm() const { return FEditorForm.get(); }
    /// Whether the control belongs to the editor, or lies in its window.
    bool EditorContains(TControl& control) const;
    TAudioRenderer& Renderer() { return FRenderer; }
    const TAudioRenderer& Renderer() const { return FRenderer; }
    const TPathManagerWrapper& PathManager() const { return FPathManager; }
    TRegisteredSideIOList& SideInputs() { return FSideInputs; }
    TRegisteredSideIOList& SideOutputs() { return FSideOutputs; }

    const std::wstring& HostText() const { return FHostText; }
    int Event1Value() const { return FEvent1Value; }
    bool SnapshotTaken() const { return FSnapshotTaken; }
    bool Constructed() const { return FConstructed; }

protected:
    /// `info` must live as long as the library.
    TNativePlumoPlug(THostLink link, const TPlumoPlugInfo& info);
    /// Runs after the editor is freed, unless a constructor raised.
    virtual ~TNativePlumoPlug();

    /// Runs first when the instance is destroyed, while the editor still exists.
    virtual void BeforeDestruction() {}

    /// Gets each command that this class has answered with 0. A sample rate or block size that is not a positive `int`
    /// gets no further than this class.
    virtual std::intptr_t DoHostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) = 0;
    virtual void SaveState(TStateStream& stream) = 0;
    virtual void LoadState(TStateStream& stream) = 0;
    /// No text leaves the host's buffer alone; one that is too long for it is cut.
    virtual std::optional<std::wstring> DoGetText(TTextSection section, int index, int value) = 0;
    /// As the host sent it: it may be any float.
    virtual void TempoChanged(float beatsPerMinute) = 0;
    virtual int DoHandleParam(int index, int value, TParamFlags flags) = 0;
    /// On the audio thread; `frames` is not negative. Should it raise, the block is silent.
    virtual void Render(const float* source, float* dest, int frames) = 0;

    /// Makes the editor, which this class frees.
    template <std::derived_from<TPluginSupportForm> TForm, class... TArgs>
    TForm& CreateEditor(TArgs&&... args) {
        FEditorForm = CreateOwned<TForm>(std::forward<TArgs>(args)...);
        return static_cast<TForm&>(*FEditorForm);
    }

    /// Whether `EditorTick` goes on after the editor is hidden.
    bool KeepEditorTick = false;
    /// For the descendant to size and use.
    std::vector<std::byte> WorkBuffer;

private:
    friend class TPlugHelper;

    /// Answers what `action` does or, once the host knows what it raised, `fallback`.
    template <class TResult>
    TResult Guarded(TResult fallback, auto action) noexcept;
    void Guarded(auto action) noexcept;

    void Leave();

    std::intptr_t AnswerCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value);
    void SetEditorShown(bool shown);
    void GetEditorSize(TEditorSizeLimits* limits, TSize* steps) const;
    void TakeSnapshot(TEditorSnapshot* snapshot);

    void ReportException(TObject* sender, const std::exception& error);
    void ShowProgress(TObject* sender, int position, int total);

    TOwned<TPluginSupportForm> FEditorForm;
    TAudioRenderer FRenderer;
    TPathManagerWrapper FPathManager{nullptr};
    TRegisteredSideIOList FSideInputs;
    TRegisteredSideIOList FSideOutputs;
    std::wstring FHostText;
    int FEvent1Value = 0;
    bool FSnapshotTaken = false;
    bool FConstructed = false;
};
