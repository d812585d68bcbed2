#pragma once

#include <memory>
#include <string>

#include "base/font/quick_font.h"
#include "controls/bases/quick_canvas.h"
#include "platform/ui/win_control.h"

/// What the toolkit's controls have in common, with a window or without: options, font and theme key. Descend from
/// `TQuickGraphicControl` or `TQuickCustomControl`, not from this.
template <class TBase>
class TQuickControl : public TBase, public IQuickOptionsOwner {
public:
    /// A key for themes; only stored.
    std::wstring ThemeID;

    TQuickOptions QuickOptions() const { return FQuickOptions; }
    /// Nothing is repainted.
    void SetQuickOptions(TQuickOptions options) override;
    void SetQuickOption(TQuickOptions options, bool on) { SetQuickOptions(FQuickOptions.With(options, on)); }

    bool NoFlicker() const { return FQuickOptions.Has(qoNoFlicker); }
    void SetNoFlicker(bool on) { SetQuickOption(qoNoFlicker, on); }
    bool Transparent() const { return FQuickOptions.Has(qoTransparent); }
    void SetTransparent(bool on) { SetQuickOption(qoTransparent, on); }
    bool NoScroll() const { return FQuickOptions.Has(qoNoScroll); }
    void SetNoScroll(bool on) { SetQuickOption(qoNoScroll, on); }
    bool Solid() const { return FQuickOptions.Has(qoSolid); }

    /// The font follows the parent's until it is changed; a change sends `CM_FONTCHANGED`. It is made on first use,
    /// so a control that reads it in const members calls `CreateQuickFont` in its constructor.
    TQuickFont& QuickFont();
    const TQuickFont& QuickFont() const { return *FQuickFont; }
    bool HasQuickFont() const { return FQuickFont != nullptr; }
    void CreateQuickFont();
    virtual void SetQuickFont(const TQuickFont& font);

    void ChangeScale(int m, int d) override;

protected:
    TQuickControl(TComponent* owner, TQuickOptions options);
    ~TQuickControl() override;

    void Loaded() override;
    void HandleMessage(TMessage& message) override;
    void InvalidateControl() override;
    void SetZOrderPosition(int position) override;

private:
    /// The font that it is to follow; null when there is none.
    const TQuickFont* InheritedFont() const;
    void FollowParentFont();
    void QuickFontChanged(TObject* sender);

    TQuickOptions FQuickOptions;
    std::unique_ptr<TQuickFont> FQuickFont;
    /// Off while the font changes for a reason that leaves `ParentFont` on.
    bool FFontChangeIsOwn = true;
};

extern template class TQuickControl<TControl>;
extern template class TQuickControl<TWinControl>;
