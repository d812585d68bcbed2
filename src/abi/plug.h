// The plug-in's side of the native plug-in interface: the object that a host drives, and the export that makes one.
// Texts are UTF-8 and end with a zero; pointers live for the call. UI thread, but for `RenderEffect`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/plug_host.h"

/// The first argument of `TPlumoPlug::HostCommand`. The answer is 0 unless said, and for any command not known.
enum class TPlugCommand : std::int32_t {
    ShowEditor = 0,            ///< value: the `HWND` to show it in; null hides it
    SetProcessMode = 1,        ///< value: the host's flags
    Reset = 2,                 ///< forget the sound so far
    SetBlockSize = 3,          ///< value: the most frames of one `RenderEffect`
    SetSampleRate = 4,         ///< value: Hz
    GetEditorSize = 5,         ///< index: a `TEditorSizeLimits*`; value: a `TSize*` for the steps of resizing
    SetActive = 11,            ///< value: 0 or not
    SetPlaying = 12,           ///< value: 0 or not
    SongPositionChanged = 13,  ///< the song has jumped; `THostRequest::SongPosition` tells where
    SetTimeSignature = 14,     ///< value: a `TPlugTimeSignature*`
    SetAnimInterval = 21,      ///< value: milliseconds a frame
    NavigateMenu = 23,         ///< index: a controller's code; value: its value. Answers 1 when an open menu took it
    SideIOChanged = 25,        ///< value: bits, among them `kRefreshSideIO`
    SetLatencies = 30,         ///< index and value: those of the host's input and output, in samples
    TakeSnapshot = 35,         ///< value: a `TEditorSnapshot*`
    QueryDeclined = 47,        ///< a question of the host's to which our plug-ins answer 0
    QueryAccepted = 50,        ///< one to which they answer 1
    ConvertText = 51,          ///< value: a `TTextConversion*`. Answers 1 when it has filled in the result
    GetValueKind = 52,         ///< index: a parameter. Answers the host's number for its kind of value
};

constexpr std::intptr_t kRefreshSideIO = 0x2;

enum class TPlugEvent : std::int32_t {
    Tempo = 0,   ///< the value holds the bits of a float: beats per minute
    Stored = 1,  ///< the value is only kept
};

enum class TTextSection : std::int32_t { ParamName = 0, ValueText = 1 };

/// The room behind the buffer of `GetText`, in bytes.
constexpr std::size_t kHostTextSize = 256;

enum TParamFlag : std::int32_t {
    pfUpdateValue = 0x1,     ///< store the value and apply it to the sound
    pfGetValue = 0x2,        ///< answer the stored value; `pfUpdateValue` overrides this
    pfShowHint = 0x4,        ///< show name and value in the host's hint bar
    pfUpdateControl = 0x10,  ///< move the editor's control to the value
    pfFromFraction = 0x20,   ///< the value is 0..`kWholeParamRange`, not in the range of its control
};
FLAG_SET(TParamFlags, TParamFlag);

constexpr std::int32_t kWholeParamRange = 1 << 30;

struct TEditorSizeLimits {
    TSize Min;
    TSize Max;
};
static_assert(sizeof(TEditorSizeLimits) == 16);

struct TPlugTimeSignature {
    std::int32_t Numerator = 4;
    std::int32_t Denominator = 4;
    std::int32_t TicksPerQuarter = 96;
};
static_assert(sizeof(TPlugTimeSignature) == 12);

/// A picture of the editor: blue, green and red bytes, in rows without padding, the bottom row first.
struct TEditorSnapshot {
    static constexpr int kBytesPerPixel = 3;

    std::uint8_t* Pixels = nullptr;  ///< the host's, with room for `MaxSize`
    TSize MaxSize;
    std::int32_t Reserved = 0;
    TSize Size;  ///< what was written; the width must be 0 beforehand
};
static_assert(offsetof(TEditorSnapshot, MaxSize) == 8 && offsetof(TEditorSnapshot, Size) == 20);

#pragma pack(push, 1)

/// What the user typed for a parameter, and the place in its range, 0..1, that this means.
struct TTextConversion {
    std::int32_t Index = 0;
    const char* Text = nullptr;
    double Result = 0;
};
static_assert(sizeof(TTextConversion) == 20 && offsetof(TTextConversion, Text) == 4);

constexpr std::int32_t kPlugInterfaceVersion = 1;
constexpr std::int32_t kNativeEffectFlags = 0x400000;

/// What a library says of its plug-in. It lives as long as the library.
struct TPlumoPlugInfo {
    std::int32_t Version = kPlugInterfaceVersion;
    const char* LongName = nullptr;   ///< for the user
    const char* ShortName = nullptr;  ///< in one word, fit for a folder
    std::int32_t Flags = kNativeEffectFlags;
    std::int32_t ParamCount = 0;
    std::int32_t Reserved[33] = {};
};
static_assert(sizeof(TPlumoPlugInfo) == 160 && offsetof(TPlumoPlugInfo, LongName) == 4);
static_assert(offsetof(TPlumoPlugInfo, Flags) == 20 && offsetof(TPlumoPlugInfo, ParamCount) == 24);

#pragma pack(pop)

/// One instance of a plug-in. The host reads its fields directly.
class TPlumoPlug {
public:
    /// Frees it, with all that it owns.
    virtual void DestroyInstance() noexcept = 0;
    virtual std::intptr_t HostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) noexcept = 0;
    virtual void HostSlot2() noexcept {}
    virtual void SaveLoadState(IHostStream* stream, BOOL save) noexcept = 0;
    virtual void GetText(TTextSection section, std::int32_t index, std::int32_t value, char* buffer) noexcept = 0;
    virtual std::int32_t HandleEvent(TPlugEvent id, std::int32_t value) noexcept = 0;
    /// Answers the value, in the range of the parameter's control.
    virtual std::int32_t HandleParam(std::int32_t index, std::int32_t value, TParamFlags flags) noexcept = 0;
    /// Interleaved stereo; `dest` may be `source`. On the host's audio thread.
    virtual void RenderEffect(const float* source, float* dest, std::int32_t frames) noexcept = 0;
    virtual void Reserved8() noexcept {}
    virtual void Reserved9() noexcept {}
    virtual void Reserved10() noexcept {}
    virtual void Reserved11() noexcept {}
    virtual void Reserved12() noexcept {}
    virtual void Reserved13() noexcept {}
    virtual void Reserved14() noexcept {}
    virtual void Reserved15() noexcept {}
    virtual void Reserved16() noexcept {}
    virtual void Reserved17() noexcept {}
    virtual void Reserved18() noexcept {}
    virtual void Reserved19() noexcept {}

    TPlugTag HostTag = 0;
    const TPlumoPlugInfo* Info = nullptr;
    /// The editor's window; null until the host first shows or hides it.
    HWND EditorHandle = nullptr;
    std::byte Reserved[136] = {};
    TPlumoPlugHost* Host = nullptr;

protected:
    ~TPlumoPlug() = default;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TPlumoPlug, HostTag) == 8 && offsetof(TPlumoPlug, Info) == 16);
static_assert(offsetof(TPlumoPlug, EditorHandle) == 24 && offsetof(TPlumoPlug, Host) == 168);
static_assert(sizeof(TPlumoPlug) == 176);
#pragma GCC diagnostic pop

/// The one export of a plug-in library. Null when no instance can be made.
using TCreatePlugInstance = TPlumoPlug* (*)(TPlumoPlugHost* host, TPlugTag tag);
inline constexpr char kCreatePlugInstanceName[] = "CreatePlugInstance";
