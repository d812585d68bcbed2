// Owners of Windows handles. Each is a std::unique_ptr, or a guard that undoes something at the end of its scope.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

#include "abi/win32.h"

namespace detail {

template <class THandle, auto Close>
struct THandleCloser {
    void operator()(THandle handle) const { Close(handle); }
};

}  // namespace detail

template <class THandle, auto Close>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<THandle>, detail::THandleCloser<THandle, Close>>;

namespace detail {

// The address of an imported function is no constant, so the closers go through these.
inline void CloseGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void CloseMemoryDC(HDC dc) { DeleteDC(dc); }
inline void CloseCursor(HCURSOR cursor) { DestroyCursor(cursor); }
inline void CloseHook(HHOOK hook) { UnhookWindowsHookEx(hook); }
inline void CloseKernelObject(HANDLE object) { CloseHandle(object); }
inline void CloseModule(HMODULE module) { FreeLibrary(module); }
inline void CloseGlobalMemory(HGLOBAL block) { GlobalFree(block); }

}  // namespace detail

using TBitmapHandle = TUniqueHandle<HBITMAP, detail::CloseGdiObject>;
using TBrushHandle = TUniqueHandle<HBRUSH, detail::CloseGdiObject>;
using TFontHandle = TUniqueHandle<HFONT, detail::CloseGdiObject>;
using TPaletteHandle = TUniqueHandle<HPALETTE, detail::CloseGdiObject>;
using TRegionHandle = TUniqueHandle<HRGN, detail::CloseGdiObject>;
using TMemoryDC = TUniqueHandle<HDC, detail::CloseMemoryDC>;
using TCursorHandle = TUniqueHandle<HCURSOR, detail::CloseCursor>;
using THookHandle = TUniqueHandle<HHOOK, detail::CloseHook>;
using TKernelHandle = TUniqueHandle<HANDLE, detail::CloseKernelObject>;
using TModuleHandle = TUniqueHandle<HMODULE, detail::CloseModule>;
using TGlobalMemory = TUniqueHandle<HGLOBAL, detail::CloseGlobalMemory>;

inline TRegionHandle MakeRegion(const TRect& rect = {}) {
    return TRegionHandle(CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom));
}

/// Takes the result of `CreateFile`, which reports failure with a handle that is not null.
inline TKernelHandle AdoptFile(HANDLE file) { return TKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file); }

/// A movable block with a copy of `bytes`, as the clipboard wants it; null when there is no memory for it.
TGlobalMemory MakeGlobalMemory(std::span<const std::uint8_t> bytes);

/// The library or program that this code is linked into.
HINSTANCE ThisModule();

/// The base of the guards.
class TScoped {
public:
    TScoped() = default;
    TScoped(const TScoped&) = delete;
    TScoped& operator=(const TScoped&) = delete;
};

/// The device context of a window's client area, or of the screen when the window is null.
class TWindowDC : TScoped {
public:
    explicit TWindowDC(HWND window = nullptr) : FWindow(window), FDC(GetDC(window)) {}
    /// With the flags of `GetDCEx`.
    TWindowDC(HWND window, DWORD flags) : FWindow(window), FDC(GetDCEx(window, nullptr, flags)) {}
    ~TWindowDC() { ReleaseDC(FWindow, FDC); }

    operator HDC() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC;
};

/// The device context between `BeginPaint` and `EndPaint`.
class TPaintDC : TScoped {
public:
    explicit TPaintDC(HWND window) : FWindow(window) { BeginPaint(window, &FPaint); }
    ~TPaintDC() { EndPaint(FWindow, &FPaint); }

    operator HDC() const { return FPaint.hdc; }
    TRect PaintRect() const { return AsRect(FPaint.rcPaint); }

private:
    HWND FWindow;
    PAINTSTRUCT FPaint{};
};

/// Keeps a bitmap, brush, pen or font selected.
class TSelectedObject : TScoped {
public:
    TSelectedObject(HDC dc, HGDIOBJ object) : FDC(dc), FDisplaced(SelectObject(dc, object)) {}
    ~TSelectedObject() { SelectObject(FDC, FDisplaced); }

private:
    HDC FDC;
    HGDIOBJ FDisplaced;
};

/// Puts back the clip region, origins, modes and objects of a device context.
class TSavedDC : TScoped {
public:
    explicit TSavedDC(HDC dc) : FDC(dc), FState(SaveDC(dc)) {}
    ~TSavedDC() { RestoreDC(FDC, FState); }

private:
    HDC FDC;
    int FState;
};

/// The bytes of a global memory block; none when it cannot be locked.
class TGlobalLock : TScoped {
public:
    explicit TGlobalLock(HGLOBAL block) : FBlock(block), FData(static_cast<std::uint8_t*>(GlobalLock(block))) {}
    ~TGlobalLock() {
        if (FData) GlobalUnlock(FBlock);
    }

    std::span<std::uint8_t> Bytes() const { return {FData, FData ? GlobalSize(FBlock) : 0}; }

private:
    HGLOBAL FBlock;
    std::uint8_t* FData;
};
