// The host's side of the native plug-in interface: what a plug-in may ask of it. The other side is abi/plug.h.
// Texts are UTF-8, end with a zero and live for the call, unless said. UI thread, unless said.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/flags.h"
#include "abi/win32.h"

/// Names an instance to the host, which chose it.
using TPlugTag = std::intptr_t;

/// The first argument of `TPlumoPlugHost::Dispatch`. Index and value are 0, and there is no answer, unless said.
enum class THostRequest : std::int32_t {
    ParamMenuChosen = 0,     ///< index: the parameter; value: the number of the entry
    InstanceStarting = 13,   ///< the first thing that a plug-in object sends
    ParamMenuEntry = 18,     ///< index: the parameter; value: 0, 1, ...; answers a `TParamMenuEntry*`, null at the end
    ShowText = 22,           ///< value: a text for the hint bar, which may be a progress display
    HostText = 29,           ///< answers a text, or null
    LatencyChanged = 30,     ///< value: samples
    InstanceReady = 33,      ///< value: 1
    SongPosition = 36,       ///< index: a `TSongPositionUnit`; value: a `double*` to fill. Also on the audio thread
    MainWindow = 46,         ///< answers an `HWND`
    Idle = 59,               ///< a message loop of the plug-in's has run dry
    PathManager = 71,        ///< answers an `IHostPathManager*`, or null
    RefreshSideInput = 72,   ///< index: its identifier; value: 1
    RefreshSideOutput = 73,  ///< the same
    ReportException = 85,    ///< index: the message; value: the stack. Both are UTF-16
    Translator = 86,         ///< answers an `IHostTranslator*`, or null
};

/// Requests and commands carry pointers as integers.
inline std::intptr_t AsArgument(const void* pointer) { return reinterpret_cast<std::intptr_t>(pointer); }

enum TSongPositionUnit : std::intptr_t { spQuarterNotes = 0, spMilliseconds = 1 };

enum TParamMenuFlag : std::int32_t { pmfDisabled = 0x1, pmfChecked = 0x2 };
FLAG_SET(TParamMenuFlags, TParamMenuFlag);

/// Something that the host adds to the context menu of a parameter. Valid until the next is asked for.
struct TParamMenuEntry {
    const char* Caption;
    TParamMenuFlags Flags;
};
static_assert(offsetof(TParamMenuEntry, Flags) == 8);

/// Outlives the instances that it is given to.
class TPlumoPlugHost {
public:
    virtual std::intptr_t Dispatch(TPlugTag tag, THostRequest id, std::intptr_t index,
                                   std::intptr_t value) noexcept = 0;
    /// The user changed a parameter in the editor.
    virtual void ParamChanged(TPlugTag tag, std::int32_t index, std::int32_t value) noexcept = 0;
    /// The text may hold the hint bar's formatting codes: a "^" and one character each.
    virtual void ShowHint(TPlugTag tag, const char* text) noexcept = 0;
    virtual void Reserved3() noexcept {}
    virtual void Reserved4() noexcept {}
    virtual void Reserved5() noexcept {}
    virtual void Reserved6() noexcept {}
    virtual void Reserved7() noexcept {}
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
    virtual void Reserved20() noexcept {}
    virtual void Reserved21() noexcept {}
    virtual void Reserved22() noexcept {}
    virtual void Reserved23() noexcept {}
    virtual void Reserved24() noexcept {}
    virtual void Reserved25() noexcept {}
    virtual void Reserved26() noexcept {}
    virtual void Reserved27() noexcept {}
    virtual void Reserved28() noexcept {}
    virtual void Reserved29() noexcept {}
    virtual void Reserved30() noexcept {}
    virtual void Reserved31() noexcept {}
    /// Between these two the host does not render the instance.
    virtual void BeginDisplayChange(TPlugTag tag) noexcept = 0;
    virtual void EndDisplayChange(TPlugTag tag) noexcept = 0;

    std::byte Reserved[8] = {};
    HWND MainWindow = nullptr;

protected:
    ~TPlumoPlugHost() = default;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TPlumoPlugHost, MainWindow) == 16);
#pragma GCC diagnostic pop

enum class THostPath : std::int32_t { LanguageFolder = 1039 };

constexpr std::size_t kHostPathSize = 1024;

/// Knows the host's folders. The host keeps it alive while it has plug-ins.
class IHostPathManager {
public:
    virtual void Reserved0() noexcept {}
    virtual void Reserved1() noexcept {}
    virtual void Reserved2() noexcept {}
    virtual void Reserved3() noexcept {}
    virtual void Reserved4() noexcept {}
    virtual void Reserved5() noexcept {}
    /// Answers non-zero when it has left a path in the `kHostPathSize` bytes of `buffer`.
    virtual std::int32_t GetPath(THostPath id, const char* text, std::int32_t a, std::int32_t b,
                                 char* buffer) noexcept = 0;

protected:
    ~IHostPathManager() = default;
};

/// Carries a plug-in's saved state, for the duration of one call. It is laid out like a COM stream; the counts may be
/// null.
class IHostStream {
public:
    virtual void Reserved0() noexcept {}
    virtual void Reserved1() noexcept {}
    virtual void Reserved2() noexcept {}
    virtual HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t* countRead) noexcept = 0;
    virtual HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t* countWritten) noexcept = 0;

protected:
    ~IHostStream() = default;
};
