#pragma once

#include <chrono>
#include <string>

#include "host/plug_instance.h"

/// The host's window: a plug-in's editor above a hint bar. It starts hidden, and must exist before the plug-in does, to
/// which it is the main window.
class TEditorWindow {
public:
    explicit TEditorWindow(TPlugHost& host);
    TEditorWindow(const TEditorWindow&) = delete;
    TEditorWindow& operator=(const TEditorWindow&) = delete;
    ~TEditorWindow();

    /// Shows the editor until the user closes the window.
    void RunUntilClosed(TPlugInstance& plug);
    /// Lets the editor run unseen for a while, so that its displays fill, and answers what it shows then.
    TEditorPicture TakePicture(TPlugInstance& plug, std::chrono::milliseconds after);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    void FitAround(TSize editor);
    void PumpUntilClosed();
    void ShowHint(std::string_view text);
    void PaintHintBar();

    TPlugHost& FHost;
    HWND FHandle;
    HFONT FFont;
    int FTextHeight;
    TRect FHintBar;
    std::wstring FHint;
    bool FIsClosed = false;
};
