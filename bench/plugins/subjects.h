// The shipped plug-ins, set up the way they are measured.
#pragma once

#include <functional>
#include <span>

#include "host/plug_instance.h"

/// Takes the input and the output of one block.
using TEffect = std::function<void(float* in, float* out)>;

/// A product on one of its engines.
struct TSubject {
    const char* Name;
    const char* Product;
    void (*SetUp)(TPlugInstance& plug);
    /// The engine alone, doing the same.
    TEffect (*MakeBareEngine)();
    double MostMegabytes;
    bool HasSpectrum;
};

std::span<const TSubject> Subjects();

/// An instance with a host of its own, ready to render.
struct TRunningPlug {
    TRunningPlug(const TPlugLibrary& library, const TSubject& subject);

    void Render(const float* in, float* out) const;

    TPlugHost Host;
    TPlugInstance Plug;
};

/// A visible window that any editor fits in.
class TEditorFrame {
public:
    TEditorFrame();
    TEditorFrame(const TEditorFrame&) = delete;
    TEditorFrame& operator=(const TEditorFrame&) = delete;
    ~TEditorFrame() { DestroyWindow(Handle); }

    const HWND Handle;
};

/// Dispatches the messages that wait, and answers how many of them asked for painting.
int DispatchWaiting();

// The sections of the report

void MeasureRendering(const std::vector<float>& voice);
void MeasureEditors(const std::vector<float>& voice);
void MeasureInstances(const std::vector<float>& voice);
