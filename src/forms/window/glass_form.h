#pragma once

#include <cstdint>

#include "forms/window/vector_form.h"

/// A vector form without an outline that can be seen through as a whole; the only kind that gets a glass frame.
class TBaseGlassForm : public TChildVectorForm {
public:
    using TChildVectorForm::TChildVectorForm;

    /// 0..255, and the same as 0..1.
    std::uint8_t GlassAlpha() const { return FGlassAlpha; }
    float GlassOpacity() const { return FGlassAlpha / 255.0f; }
    void SetGlassAlpha(std::uint8_t alpha);

    /// Fills it, raises `OnPaint` for the content, and leaves the pixels premultiplied by `GlassOpacity`.
    void Paint() override;

protected:
    bool CanHaveGlass() const override { return true; }

private:
    std::uint8_t FGlassAlpha = 255;
};
