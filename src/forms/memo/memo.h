// The text editor, and its one-line form. The code lies in memo_*.cpp, by topic. UI thread only.
#pragma once

#include <limits>
#include <optional>

#include "controls/panel/vector_panel.h"
#include "forms/memo/memo_options.h"
#include "forms/memo/memo_state.h"

using TOnQuickMemoGetDisplayText = TMethod<void(TObject* sender, std::wstring& text)>;

/// Plain text in one font, with a selection, one step of undo and a menu of its own. It starts as a single line.
class TQuickCustomMemo : public TVectorPanel {
public:
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    explicit TQuickCustomMemo(TComponent* owner);

    /// Raised after every edit, and by `SetText`.
    TNotifyEvent OnChange;
    /// Enter was pressed in a single line.
    TNotifyEvent OnAccept;
    /// May change the text that is drawn; caret and selection keep to the stored one.
    TOnQuickMemoGetDisplayText OnGetDisplayText;

    const std::wstring& Text() const { return FState.Text; }
    /// Works in every access mode, and cannot be undone.
    void SetText(const std::wstring& text);
    std::wstring GetSelText() const;
    void SelectAll();

    TQuickMemoOptions Options() const { return FOptions; }
    void SetOptions(TQuickMemoOptions options);
    /// The most that the user may do.
    TQuickMemoAccessMode AccessMode() const { return FAccessMode; }
    void SetAccessMode(TQuickMemoAccessMode mode);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    /// Pixels between the edges and the text; (4, 1) at first.
    TPoint TextMargin() const { return FTextMargin; }
    void SetTextMargin(TPoint margin);
    /// A colour value whose alpha is the selection's opacity.
    TColor SelColor() const { return FSelColor; }
    void SetSelColor(TColor color);

private:
    TQuickMemoState FState;
    TQuickMemoOptions FOptions = qmSingleLine;
    TQuickMemoAccessMode FAccessMode = qmFull;
    TAlignment FAlignment = taLeftJustify;
    TPoint FTextMargin{4, 1};
    TColor FSelColor = 0xFF0080FF;
};

/// A memo without scroll bars; a long text still scrolls to keep the caret in view.
class TQuickEdit : public TQuickCustomMemo {
public:
    explicit TQuickEdit(TComponent* owner) : TQuickCustomMemo(owner) { SetScrollerSize(0); }
};
