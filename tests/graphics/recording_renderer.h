// A stand-in for the library's renderer that remembers what a bitmap asks of it.
#pragma once

#include <utility>
#include <vector>

#include "base/renderer_binding.h"
#include "graphics/null_renderer.h"

/// One step of a path: 'M'ove, 'L'ine, 'Q'uadratic or 'C'ubic curve, or 'Z' to close, with its end point.
struct TPathStep {
    char Kind;
    double X = 0, Y = 0;

    bool operator==(const TPathStep&) const = default;
};

/// Draws nothing.
class TRecordingRenderer : public TNullRenderer {
public:
    /// Makes this the renderer of every bitmap that asks for one while the scope lasts.
    class TScope {
    public:
        TScope() : FFactory(std::exchange(AggCreateInstance, [] { return static_cast<AggRenderer*>(&Last()); })) {
            Last() = {};
        }
        ~TScope() { AggCreateInstance = FFactory; }
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TAggCreateInstance FFactory;
    };

    static TRecordingRenderer& Last() {
        static TRecordingRenderer renderer;
        return renderer;
    }

    void SetResolutionScale(double factor) noexcept override { ResolutionScale = factor; }
    void SetFillColor(TColor color) noexcept override { FillColor = color; }
    void BeginPath() noexcept override { Path.clear(); }
    void MoveTo(double x, double y) noexcept override { Path.push_back({'M', x, y}); }
    void LineTo(double x, double y) noexcept override { Path.push_back({'L', x, y}); }
    void QuadTo(double, double, double x, double y) noexcept override { Path.push_back({'Q', x, y}); }
    void CurveTo(double, double, double, double, double x, double y) noexcept override { Path.push_back({'C', x, y}); }
    void ClosePath() noexcept override { Path.push_back({'Z'}); }

    double ResolutionScale = 0;  ///< 0 until set
    TColor FillColor = 0;
    std::vector<TPathStep> Path;
};
