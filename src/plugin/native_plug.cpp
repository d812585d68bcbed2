/*
 * Takes the host's calls, settles what is common to all plug-ins and passes the rest to the
 * descendant's hooks. The constructor enters the instance in the shared helper, and Leave takes it
 * out again. What hooks raise on the UI thread ends in Guarded, which reports it; RenderEffect has
 * its own handler. EditorHandle ties the parts about the editor together: size, snapshot and
 * containment all work on that window.
 */
#include "plugin/native_plug.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "base/animation/anim_client.h"
#include "base/number_tools.h"
#include "base/progress.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/popup_menu.h"
#include "platform/core/text.h"
#include "plugin/editor_snapshot.h"
#include "plugin/plug_helper.h"

namespace {

constexpr int kChannels = 2;
constexpr int kProgressSteps = 20;

std::wstring TextOrEmpty(const char* utf8) { return utf8 ? ToWide(utf8) : std::wstring(); }

void CopyToHostBuffer(std::wstring_view text, char* buffer) {
    // One byte of the buffer is kept for the terminator.
    const std::string utf8 = ToUtf8(text);
    *std::ranges::copy(CutUtf8(utf8, kHostTextSize - 1), buffer).out = '\0';
}

// Only the two counts are checked: 48000 passes, while 0 and -1 are refused. Every other command
// passes with any value, since it may carry a pointer or a flag.
bool IsSensible(TPlugCommand id, std::intptr_t value) {
    const bool isCount = id == TPlugCommand::SetSampleRate || id == TPlugCommand::SetBlockSize;
    return !isCount || (value > 0 && value <= INT_MAX);
}

}  // namespace

template <class TResult>
TResult TNativePlumoPlug::Guarded(TResult fallback, auto action) noexcept {
    // `fallback` doubles as the result: it is overwritten only if the action runs to its end, and
    // otherwise returned as it came.
    Guarded([&] { fallback = action(); });
    return fallback;
}

void TNativePlumoPlug::Guarded(auto action) noexcept {
    // A menu or dialog may run inside the action, and the host destroy us meanwhile.
    const THostLink link = HostLink();
    try {
        action();
    } catch (...) {
        link.ReportCaughtException();
    }
}

// Life

TNativePlumoPlug::TNativePlumoPlug(THostLink link, const TPlumoPlugInfo& info)
    : FSideInputs(link, false), FSideOutputs(link, true) {
    // The tag and the host come first, because HostLink, and through it Guarded, is made from
    // them.
    HostTag = link.Tag();
    Host = &link.Host();
    Info = &info;
    PlugHelper().Add(*this);
    // A failure here is reported but does not end construction: the object goes on with an empty
    // host text and perhaps without its paths.
    Guarded([&] {
        FPathManager = TPathManagerWrapper(link);
        FHostText = TextOrEmpty(link.Ask<const char*>(THostRequest::HostText));
    });
    // Set at the end of this constructor, so a descendant's constructor already finds it true.
    FConstructed = true;
}

// Needed when a descendant's constructor raises, as DestroyInstance does not run then. After
// DestroyInstance it is the second call, so each step in Leave must bear being repeated.
TNativePlumoPlug::~TNativePlumoPlug() { Leave(); }

void TNativePlumoPlug::DestroyInstance() noexcept {
    Guarded([&] { BeforeDestruction(); });
    // Called before the delete, while the descendant's part of the object is still whole.
    // RestIfUnused follows the delete, when this instance no longer counts, and uses no member.
    Leave();
    delete this;
    PlugHelper().RestIfUnused();
}

void TNativePlumoPlug::Leave() {
    // Callbacks go first, so that no tick can reach an editor that is being freed. The removal has
    // its own guard, so the editor is freed even if that raises.
    RemoveAnimCallbacksOf(this);
    Guarded([&] { PlugHelper().Remove(*this); });
    FEditorForm.reset();
}

// The host's operations

std::intptr_t TNativePlumoPlug::HostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) noexcept {
    if (!IsSensible(id, value)) return 0;
    return Guarded<std::intptr_t>(0, [&] {
        const std::intptr_t answer = AnswerCommand(id, index, value);
        // An answer of 0 means that the descendant gets its turn as well. ShowEditor uses this:
        // SetEditorShown runs here first, and then TParamPlug attaches its panel to the host's
        // window.
        return answer != 0 ? answer : DoHostCommand(id, index, value);
    });
}

void TNativePlumoPlug::SaveLoadState(IHostStream* stream, BOOL save) noexcept {
    if (!stream) return;
    TStateStream state(*stream);
    Guarded([&] { save ? SaveState(state) : LoadState(state); });
}

void TNativePlumoPlug::GetText(TTextSection section, int index, int value, char* buffer) noexcept {
    if (!buffer) return;
    Guarded([&] {
        if (const auto text = DoGetText(section, index, value)) CopyToHostBuffer(*text, buffer);
    });
}

int TNativePlumoPlug::HandleEvent(TPlugEvent id, int value) noexcept {
    if (id == TPlugEvent::Stored) FEvent1Value = value;
    // The tempo arrives as the bits of a float in an int: 0x42F00000 is 120 beats per minute.
    if (id == TPlugEvent::Tempo) Guarded([&] { TempoChanged(std::bit_cast<float>(value)); });
    return 0;
}

int TNativePlumoPlug::HandleParam(int index, int value, TParamFlags flags) noexcept {
    return Guarded(value, [&] { return DoHandleParam(index, value, flags); });
}

void TNativePlumoPlug::RenderEffect(const float* source, float* dest, int frames) noexcept {
    // An empty block may come without buffers and still reaches Render. If Render raises, both
    // channels are cleared: 512 frames make 1024 floats.
    if (frames < 0 || (frames > 0 && !(source && dest))) return;
    try {
        Render(source, dest, frames);
    } catch (...) {
        // The host takes no reports on this thread.
        std::fill_n(dest, std::size_t(frames) * kChannels, 0.0f);
    }
}

// Commands

std::intptr_t TNativePlumoPlug::AnswerCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) {
    switch (id) {
        case TPlugCommand::ShowEditor: SetEditorShown(value != 0); return 0;
        case TPlugCommand::GetEditorSize:
            // Both arguments are pointers in this command: `index` to the limits, `value` to the
            // steps.
            GetEditorSize(reinterpret_cast<TEditorSizeLimits*>(index), reinterpret_cast<TSize*>(value));
            return 0;
        case TPlugCommand::NavigateMenu: return ForwardHostKeyToPopup(int(index), int(value));
        case TPlugCommand::SideIOChanged:
            if (value & kRefreshSideIO) {
                FSideInputs.Refresh();
                FSideOutputs.Refresh();
            }
            return 0;
        case TPlugCommand::TakeSnapshot: TakeSnapshot(reinterpret_cast<TEditorSnapshot*>(value)); return 0;
        case TPlugCommand::QueryAccepted: return 1;
        default: return 0;
    }
}

void TNativePlumoPlug::SetEditorShown(bool shown) {
    // Bound anew on each call, so removal depends on equal bindings being taken for the same
    // callback.
    const TAnimCallback tick = Bind<&TNativePlumoPlug::EditorTick>(this);
    PlugHelper().SetEditorShown(*this, shown);
    if (shown) {
        AddAnimCallback(tick, false);
    } else if (!KeepEditorTick) {
        RemoveAnimCallback(tick);
    }
}

void TNativePlumoPlug::GetEditorSize(TEditorSizeLimits* limits, TSize* steps) const {
    RECT client;
    if (!EditorHandle || !GetClientRect(EditorHandle, &client)) return;
    // A client area starts at 0, 0, so its right and bottom edges are its width and height. The
    // one size fills both limits, and without a window the host's records stay untouched.
    const TSize size{client.right, client.bottom};
    if (limits) *limits = {size, size};
    if (steps) *steps = {1, 1};
}

void TNativePlumoPlug::TakeSnapshot(TEditorSnapshot* snapshot) {
    TWinControl* editor = FindControl(EditorHandle);
    // A width other than 0 marks a snapshot that is already filled, which is left alone.
    if (!editor || !snapshot || snapshot->Size.Width != 0) return;
    // Set before painting, so it tells that a snapshot was asked for, even if painting raises or
    // finds no room.
    FSnapshotTaken = true;
    RenderControlSnapshot(*editor, *snapshot);
}

// The editor

std::wstring TNativePlumoPlug::GetFolderName() const { return ToWide(Info->ShortName) + L'\\'; }

int TNativePlumoPlug::ControlParamIndex(const TControl& control) const {
    // The owner is checked because tags repeat between editors. TParamMenu relies on the -1 to
    // tell which instance a control belongs to.
    return FEditorForm && control.Owner() == EditorForm() ? int(control.Tag()) : -1;
}

bool TNativePlumoPlug::EditorContains(TControl& control) const {
    if (FEditorForm && control.Owner() == EditorForm()) return true;
    auto* window = dynamic_cast<TWinControl*>(&control);
    // A control without a window of its own is judged by the window of its parent.
    if (!window) window = control.Parent();
    if (!EditorHandle || !window || !window->HandleAllocated()) return false;
    return window->Handle() == EditorHandle || IsChild(EditorHandle, window->Handle());
}

void TNativePlumoPlug::BuildParamMenu(TMenuItem& menu, int paramIndex, int keepCount, TNotifyEvent onClick) const {
    keepCount = std::clamp(keepCount, 0, menu.Count());
    // The separator is hidden before the host's entries are known. This method does not show it
    // again; TParamMenu::DoPopup does so once it can count them.
    if (keepCount > 0 && menu.Item(keepCount - 1)->IsLine()) menu.Item(keepCount - 1)->SetVisible(false);
    menu.Clear(keepCount);

    // The host's list has no count: it is asked for entry 0, 1, 2 and so on until it answers null.
    for (int number = 0;; ++number) {
        const auto* entry = HostLink().Ask<const TParamMenuEntry*>(THostRequest::ParamMenuEntry, paramIndex, number);
        if (!entry) return;
        TMenuItem* item = InsertQuickMenuItem(menu, -1, TextOrEmpty(entry->Caption), onClick);
        item->SetTag(number);
        item->SetChecked(entry->Flags.Has(pmfChecked));
        item->SetEnabled(!entry->Flags.Has(pmfDisabled));
    }
}

// Telling the host

void TNativePlumoPlug::ShowHostHint(const std::wstring& text, const std::wstring& prefix) {
    HostLink().ShowHint(prefix + text);
}

void TNativePlumoPlug::SendHostText(const std::wstring& text, const std::wstring& prefix) const {
    // The UTF-8 text is a temporary that lives until Send returns.
    HostLink().Send(THostRequest::ShowText, 0, AsArgument(ToUtf8(prefix + text).c_str()));
}

void TNativePlumoPlug::ReportException(TObject*, const std::exception& error) { HostLink().ReportException(error); }

void TNativePlumoPlug::ShowProgress(TObject*, int position, int total) {
    // Without a total there is no bar, only the caption, and no division by zero below.
    if (total < 1) return SendHostText(ProgressCaption());
    // The hint bar draws "^.a" as an empty progress bar and "^.u" as a full one.
    const auto step = MulDiv64(std::clamp(position, 0, total), kProgressSteps, total);
    // The position is scaled to 0 to 20 steps and added to 'a': 5 of 10 gives step 10, sent as
    // "^.k".
    SendHostText(ProgressCaption(), {L'^', L'.', wchar_t(L'a' + step)});
}
