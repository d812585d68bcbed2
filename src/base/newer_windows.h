/// Functions that not every Windows has, looked up by name when the library starts. Any thread may call them, after
/// a test:
///
///     if (const auto getPosition = NewerWindows().GetPhysicalCursorPos) getPosition(&point);
#pragma once

// clang-format off
#include "abi/win32.h"
#include <avrt.h>
#include <dwmapi.h>
#include <powrprof.h>
#include <shellscalingapi.h>
#include <shlobj.h>

#define DWMAPI_FUNCTIONS(X) \
    X(DwmEnableBlurBehindWindow) X(DwmEnableComposition) X(DwmEnableMMCSS) X(DwmExtendFrameIntoClientArea) \
    X(DwmGetColorizationColor) X(DwmGetCompositionTimingInfo) X(DwmGetWindowAttribute) X(DwmIsCompositionEnabled) \
    X(DwmModifyPreviousDxFrameDuration) X(DwmQueryThumbnailSourceSize) X(DwmRegisterThumbnail) \
    X(DwmSetDxFrameDuration) X(DwmSetPresentParameters) X(DwmSetWindowAttribute) X(DwmUnregisterThumbnail) \
    X(DwmUpdateThumbnailProperties) X(DwmSetIconicThumbnail) X(DwmSetIconicLivePreviewBitmap) \
    X(DwmInvalidateIconicBitmaps) X(DwmAttachMilContent) X(DwmDetachMilContent) X(DwmFlush)

#define USER32_FUNCTIONS(X) \
    X(SetProcessDPIAware) X(IsProcessDPIAware) X(LogicalToPhysicalPoint) X(PhysicalToLogicalPoint) \
    X(GetPhysicalCursorPos) X(SetPhysicalCursorPos) X(UpdateLayeredWindow) X(UpdateLayeredWindowIndirect) \
    X(SetThreadDpiAwarenessContext) X(GetThreadDpiAwarenessContext) X(GetWindowDpiAwarenessContext) \
    X(IsValidDpiAwarenessContext) X(EnableNonClientDpiScaling) X(SetThreadDpiHostingBehavior) \
    X(GetThreadDpiHostingBehavior) X(GetWindowDpiHostingBehavior) \
    X(GetTouchInputInfo) X(CloseTouchInputHandle) X(RegisterTouchHitTestingWindow) \
    X(EvaluateProximityToRect) X(PackTouchHitTestingProximityEvaluation)

#define AVRT_FUNCTIONS(X) \
    X(AvSetMmMaxThreadCharacteristicsW) X(AvSetMmThreadCharacteristicsA) X(AvSetMmThreadPriority) \
    X(AvQuerySystemResponsiveness) X(AvRevertMmThreadCharacteristics) X(AvRtCreateThreadOrderingGroup) \
    X(AvRtCreateThreadOrderingGroupExW) X(AvRtDeleteThreadOrderingGroup) X(AvRtJoinThreadOrderingGroup) \
    X(AvRtLeaveThreadOrderingGroup) X(AvRtWaitOnThreadOrderingGroup)

#define KERNEL32_FUNCTIONS(X) \
    X(InitializeSRWLock) X(ReleaseSRWLockExclusive) X(ReleaseSRWLockShared) X(AcquireSRWLockExclusive) \
    X(AcquireSRWLockShared) X(TryAcquireSRWLockExclusive) X(TryAcquireSRWLockShared) X(IsWow64Process)

#define ADVAPI32_FUNCTIONS(X) X(RegCopyTreeW) X(CheckTokenMembership)
#define POWRPROF_FUNCTIONS(X) X(PowerGetActiveScheme) X(PowerSetActiveScheme)
#define SHCORE_FUNCTIONS(X) X(GetDpiForMonitor)
#define SHELL32_FUNCTIONS(X) X(SHGetKnownFolderPath)

/// One pointer for each function; null where the running Windows lacks it.
struct TNewerWindows {
#define DECLARE_POINTER(name) decltype(&::name) name = nullptr;
    DWMAPI_FUNCTIONS(DECLARE_POINTER)
    USER32_FUNCTIONS(DECLARE_POINTER)
    AVRT_FUNCTIONS(DECLARE_POINTER)
    KERNEL32_FUNCTIONS(DECLARE_POINTER)
    ADVAPI32_FUNCTIONS(DECLARE_POINTER)
    POWRPROF_FUNCTIONS(DECLARE_POINTER)
    SHCORE_FUNCTIONS(DECLARE_POINTER)
    SHELL32_FUNCTIONS(DECLARE_POINTER)
#undef DECLARE_POINTER
};
// clang-format on

/// Fills the table, and empties it again. Start-up steps.
void BindNewerWindows();
void UnbindNewerWindows();

/// Only tests write to it, to stand in for a compositor, a monitor or a finger.
TNewerWindows& NewerWindows();

bool DwmAvailable();
bool IsCompositionEnabled();

/// Blurs what lies behind a window, or behind `region` of it (0 and 1 are no region). False without composition.
bool EnableBlurBehindEx(HWND window, bool enable, bool transitionOnMaximized, HRGN region);
bool EnableBlurBehind(HWND window, bool enable);

/// E_NOTIMPL without a compositor. The caller sets the record's size.
HRESULT GetDwmTimingInfo(HWND window, DWM_TIMING_INFO* info);
