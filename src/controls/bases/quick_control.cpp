#include "controls/bases/quick_control.h"

#include <utility>

#include "base/animation/anim_client.h"
#include "controls/painting/invalidation.h"
#include "platform/core/scoped_value.h"

namespace {

/// The options that a paint list is built from.
constexpr TQuickOptions kListedOptions = qoTransparent | qoNoPaint | qoTopLayer;

}  // namespace

template <class TBase>
TQuickControl<TBase>::TQuickControl(TComponent* owner, TQuickOptions options) : TBase(owner), FQuickOptions(options) {
    this->SetControlStyle(csOpaque, true);
}

template <class TBase>
TQuickControl<TBase>::~TQuickControl() {
    RemoveAnimCallbacksOf(this);
}

template <class TBase>
void TQuickControl<TBase>::SetQuickOptions(TQuickOptions options) {
    const TQuickOptions changed = std::exchange(FQuickOptions, options) ^ options;
    this->SetControlStyle(csQuickTransparent, options.Has(qoTransparent));
    this->SetControlStyle(csOpaque, !options.Has(qoTransparent));
    if (TQuickControlCanvasEx* canvas = FindQuickCanvas(*this)) canvas->Options = options;

    TWinControl* listOwner = this->AsWinControl() ? this->AsWinControl() : this->Parent();
    if (listOwner && changed.HasAny(kListedOptions)) InvalidateExistingPaintList(*listOwner);
}

template <class TBase>
void TQuickControl<TBase>::InvalidateControl() {
    InvalidateQuickControl(*this);
}

template <class TBase>
void TQuickControl<TBase>::SetZOrderPosition(int position) {
    TBase::SetZOrderPosition(position);
    InvalidateParentPaintList(*this);
    InvalidateControl();
}

template <class TBase>
void TQuickControl<TBase>::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case CM_PARENTFONTCHANGED: return FollowParentFont();
        case CM_PARENTTABLETOPTIONSCHANGED:
            TBase::HandleMessage(message);
            if (this->TabletOptions().Has(toFlickFallbackKeys)) {
                this->Touch().InteractiveGestures = {};
                this->Touch().InteractiveGestureOptions.Set(igoParentPassthrough, false);
            }
            return;
        default: TBase::HandleMessage(message);
    }
}

// The font

template <class TBase>
TQuickFont& TQuickControl<TBase>::QuickFont() {
    CreateQuickFont();
    return *FQuickFont;
}

template <class TBase>
void TQuickControl<TBase>::CreateQuickFont() {
    if (FQuickFont) return;
    FQuickFont = std::make_unique<TQuickFont>(TQuickFont::CreateUnnamed);
    FQuickFont->OnChange = Bind<&TQuickControl::QuickFontChanged>(this);
    if (this->Parent()) FollowParentFont();
}

template <class TBase>
void TQuickControl<TBase>::SetQuickFont(const TQuickFont& font) {
    QuickFont().AssignFont(font);
    this->Invalidate();
}

template <class TBase>
void TQuickControl<TBase>::QuickFontChanged(TObject*) {
    if (FFontChangeIsOwn) this->SetParentFont(false);
    this->Perform(CM_FONTCHANGED);
}

template <class TBase>
const TQuickFont* TQuickControl<TBase>::InheritedFont() const {
    const auto* parent = dynamic_cast<const TQuickControl<TWinControl>*>(this->Parent());
    return this->ParentFont() && parent && parent->HasQuickFont() ? &parent->QuickFont() : nullptr;
}

template <class TBase>
void TQuickControl<TBase>::FollowParentFont() {
    if (!FQuickFont || !this->ParentFont() || this->IsLoading()) return;
    const TScopedValue keepParentFont(FFontChangeIsOwn, false);
    if (const TQuickFont* inherited = InheritedFont()) {
        FQuickFont->AssignFont(*inherited);
    } else {
        FQuickFont->UpdateFromPlatformFont(&this->Font());
    }
}

template <class TBase>
void TQuickControl<TBase>::Loaded() {
    TBase::Loaded();
    if (this->ParentFont()) {
        FollowParentFont();
    } else if (FQuickFont) {
        FQuickFont->UpdateFromPlatformFont(&this->Font());
    }
}

template <class TBase>
void TQuickControl<TBase>::ChangeScale(int m, int d) {
    // An inherited font is scaled by the parent.
    if (FQuickFont && !InheritedFont()) {
        const TScopedValue keepParentFont(FFontChangeIsOwn, false);
        FQuickFont->SetHeight(FQuickFont->Height() * float(m) / float(d));
    }
    TBase::ChangeScale(m, d);
}

template class TQuickControl<TControl>;
template class TQuickControl<TWinControl>;
