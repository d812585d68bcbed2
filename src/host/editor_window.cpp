/*
 * Shows a plug-in's editor in a window with a hint bar below, either until it is closed or for a
 * set time before a picture is taken. Both ways run alike: TEditorScope puts the editor in,
 * FitAround sizes the window, and PumpUntilClosed handles messages until WindowProcedure sets
 * FIsClosed. The window lasts as long as its TEditorWindow, so it can serve one editor after
 * another.
 */
#include "host/editor_window.h"

#include <stdexcept>

#include "host/encoding.h"
#include "host/parameters.h"

namespace {

constexpr wchar_t kClassName[] = L"PlugHostWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr COLORREF kBarColor = RGB(0x1C, 0x20, 0x24), kHintColor = RGB(0xC8, 0xD0, 0xD6);
constexpr UINT_PTR kCloseTimer = 1;

HWND CreateMainWindow(WNDPROC procedure) {
    const WNDCLASSW windowClass{.lpfnWndProc = procedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = kClassName};
    // For a second window this fails because the class exists, which does no harm: CreateWindowW
    // finds it by name.
    RegisterClassW(&windowClass);
    return CreateWindowW(kClassName, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

LOGFONTW MessageFont() {
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont;
}

/// While it lives, the editor is in the window.
class TEditorScope {
public:
    TEditorScope(TPlugInstance& plug, HWND window) : FPlug(plug) {
        // Thrown before ShowEditor, so there is nothing to undo when the destructor does not run.
        if (!window) throw std::runtime_error("The editor needs a display, and there is none");
        FPlug.ShowEditor(window);
    }
    TEditorScope(const TEditorScope&) = delete;
    TEditorScope& operator=(const TEditorScope&) = delete;
    ~TEditorScope() { FPlug.ShowEditor(nullptr); }

private:
    TPlugInstance& FPlug;
};

}  // namespace

TEditorWindow::TEditorWindow(TPlugHost& host) : FHost(host), FHandle(CreateMainWindow(WindowProcedure)) {
    const LOGFONTW font = MessageFont();
    FFont = CreateFontIndirectW(&font);
    FTextHeight = std::abs(font.lfHeight);
    // Messages sent during creation found no pointer here and went to DefWindowProcW.
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, LONG_PTR(this));
    FHost.MainWindow = FHandle;
    FHost.OnHint = [this](std::string_view text) { ShowHint(text); };
}

TEditorWindow::~TEditorWindow() {
    // The callback captures this, so it must not outlive the object.
    FHost.OnHint = nullptr;
    FHost.MainWindow = nullptr;
    DestroyWindow(FHandle);
    DeleteObject(FFont);
}

void TEditorWindow::RunUntilClosed(TPlugInstance& plug) {
    const TEditorScope editor(plug, FHandle);
    FitAround(plug.EditorSize());
    SetWindowTextW(FHandle, PathOf(plug.Name()).c_str());
    ShowWindow(FHandle, SW_SHOW);
    PumpUntilClosed();
    ShowWindow(FHandle, SW_HIDE);
}

TEditorPicture TEditorWindow::TakePicture(TPlugInstance& plug, std::chrono::milliseconds after) {
    const TEditorScope editor(plug, FHandle);
    FitAround(plug.EditorSize());
    SetTimer(FHandle, kCloseTimer, UINT(after.count()), nullptr);
    PumpUntilClosed();
    KillTimer(FHandle, kCloseTimer);
    // The picture is made before the scope ends and takes the editor out of the window.
    return plug.Snapshot();
}

void TEditorWindow::FitAround(TSize editor) {
    // For an editor of 600 × 400 and text 12 high, the bar is 26 high and the client area 600 ×
    // 426. AdjustWindowRect then moves left and top below zero, so the frame's width and height
    // are what count.
    FHintBar = TRect::FromSize(0, editor.Height, editor.Width, 2 * FTextHeight + 2);
    RECT frame{0, 0, FHintBar.Right, FHintBar.Bottom};
    AdjustWindowRect(&frame, kStyle, FALSE);
    SetWindowPos(FHandle, nullptr, 0, 0, AsRect(frame).Width(), AsRect(frame).Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TEditorWindow::PumpUntilClosed() {
    FIsClosed = false;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    for (MSG msg; !FIsClosed && GetMessageW(&msg, nullptr, 0, 0) > 0;) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TEditorWindow::ShowHint(std::string_view text) {
    const TPlainHint hint = WithoutMarkup(text);
    FHint = PathOf(hint.Text + "    " + hint.Aside);
    const RECT bar = AsRECT(FHintBar);
    // Given a null window, InvalidateRect would repaint all windows on the desktop.
    if (FHandle) InvalidateRect(FHandle, &bar, FALSE);
}

void TEditorWindow::PaintHintBar() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(FHandle, &paint);
    SetDCBrushColor(dc, kBarColor);
    FillRect(dc, &paint.rcPaint, HBRUSH(GetStockObject(DC_BRUSH)));

    RECT line = AsRECT(FHintBar);
    InflateRect(&line, -FTextHeight, 0);
    const HGDIOBJ oldFont = SelectObject(dc, FFont);
    SetTextColor(dc, kHintColor);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, FHint.c_str(), -1, &line, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // FFont must not be selected into a device context when the destructor deletes it.
    SelectObject(dc, oldFont);
    EndPaint(FHandle, &paint);
}

LRESULT CALLBACK TEditorWindow::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TEditorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && msg == WM_PAINT) {
        self->PaintHintBar();
    } else if (self && (msg == WM_CLOSE || (msg == WM_TIMER && wParam == kCloseTimer))) {
        // WM_CLOSE stops here because DefWindowProcW would destroy the window, which is still
        // needed to take the editor out and to show the next one.
        self->FIsClosed = true;
        // A message that was sent, not posted, does not wake the loop by itself.
        PostMessageW(window, WM_NULL, 0, 0);
    } else {
        return DefWindowProcW(window, msg, wParam, lParam);
    }
    return 0;
}
