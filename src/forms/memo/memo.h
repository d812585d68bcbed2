// The text editor, and its one-line form. The code lies in memo_*.cpp, by topic. UI thread only.
#pragma once

#include <limits>
#include <optional>

#include "controls/panel/vector_panel.h"
#include "forms/memo/glyph_table.h"
#include "forms/memo/memo_options.h"
#include "forms/memo/memo_state.h"
#include "platform/core/startup.h"

using TOnQuickMemoGetDisplayText = TMethod<void(TObject* sender, std::wstring& text)>;

/// Plain text in one font, with a selection, one step of undo and a menu of its own. It starts as a single line.
class TQuickCustomMemo : public TVectorPanel {
public:
    static constexpr int kUnlimited = std::numeric_limits<int>::max();
    /// An opaque azure.
    static constexpr TColor kDefaultSelColor = 0xFFFF8000;

    explicit TQuickCustomMemo(TComponent* owner);

    /// Raised after every edit, and by `SetText`.
    TNotifyEvent OnChange;
    /// Enter was pressed in a single line.
    TNotifyEvent OnAccept;
    /// May change the text that is drawn; caret and selection keep to the stored one.
    TOnQuickMemoGetDisplayText OnGetDisplayText;

    // The text

    /// Its lines end with a lone CR.
    const std::wstring& Text() const { return FState.Text; }
    /// Works in every access mode, and cannot be undone.
    void SetText(const std::wstring& text);
    /// At least 1; it holds from the next change on.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length) { FMaxLength = std::max(length, 1); }
    /// Between these two, which nest, layout and `OnChange` are held back; the last `EndUpdate` makes up for them.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    int Caret() const { return FState.Caret; }
    TTextRange Selection() const { return FState.Selection(); }
    std::wstring GetSelText() const;

    // What the user can do. Each does nothing where the effective mode forbids it.

    void TypeChar(wchar_t character);
    void InsertText(const std::wstring& text);
    void DeleteSelection();
    void ClearSelection() { DeleteSelection(); }
    void SelectAll();
    /// A second one takes the first back.
    void Undo();
    /// Only copies from a text that cannot be edited.
    void CutToClipboard();
    /// Answers whether anything went there.
    bool CopyToClipboard();
    void PasteFromClipboard();

    /// A step of `kZoomToHeight` + h or more asks for the height h itself.
    static constexpr int kZoomToHeight = 10000;

    /// These change the font's height, by or to so many pixels, and keep the line at `point` in its place.
    void Zoom(int step, TPoint point);
    void ZoomTo(int height, TPoint point);

    // Options and look

    TQuickMemoOptions Options() const { return FOptions; }
    void SetOptions(TQuickMemoOptions options);
    /// The most that the user may do.
    TQuickMemoAccessMode AccessMode() const { return FAccessMode; }
    void SetAccessMode(TQuickMemoAccessMode mode);
    /// What the user may do now: the menu can switch editing off.
    TQuickMemoAccessMode EffectiveMode() const { return FEffectiveMode; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    /// Pixels between the edges and the text; (4, 1) at first.
    TPoint TextMargin() const { return FTextMargin; }
    void SetTextMargin(TPoint margin);
    /// A colour value whose alpha is the selection's opacity.
    TColor SelColor() const { return FSelColor; }
    void SetSelColor(TColor color);

    // Geometry, in client coordinates

    int LineHeight() const { return FLineHeight; }
    /// The caret position that is nearest to a point, and the top of the caret at a position.
    int CharIndexAtPoint(TPoint point) const;
    TPoint PointOfCharIndex(int position) const { return ContentPointOf(position) - ScrollOffset(); }

    void Paint() override;
    void ChangeScale(int m, int d) override;
    TPopupMenu* GetPopupMenu() override;
    void ListProperties(TPropertyList& list) const override;

    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(wchar_t& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

protected:
    void AfterConstruction() override;
    void Loaded() override;
    void HandleMessage(TMessage& message) override;
    void ScrollerChanged(TObject* sender) override;
    void UpdateScrollers() override;

    /// Lays the text out anew, and repaints it.
    virtual void Reformat();

private:
    enum class TTextUse { Layout, Drawing };
    struct TCommand;

    /// A selection that the mouse is making; it never gets smaller than the word or line in which it began.
    struct TMouseSelection {
        TTextUnit Unit;
        TTextRange First;
    };

    bool IsEditable() const { return FEffectiveMode == qmFull; }
    bool IsSelectable() const { return FEffectiveMode != qmViewOnly; }
    bool IsSingleLine() const { return FOptions.Has(qmSingleLine); }
    bool Wraps() const { return !IsSingleLine() && FOptions.HasAny(qmWordBreak | qmCharBreak); }
    bool CanCopy() const { return IsSelectable() && FState.HasSelection() && !FOptions.Has(qmPassword); }
    bool CanZoom() const { return !FOptions.HasAny(qmSingleLine | qmNoZoom); }
    TPoint ScrollOffset() const { return {HPos(), VPos()}; }

    void SetEffectiveMode(TQuickMemoAccessMode mode);
    void UpdateTouchSettings();
    void UpdateFocusRingColor();
    bool RunEditMessage(UINT msg);
    bool RunAppCommand(int command);

    void Edit(TTextRange range, std::wstring_view replacement);
    void ChangeState(TQuickMemoState state);
    void Select(int anchor, int caret);

    std::wstring GetDisplayText(TTextUse use);
    TTextFlags LayoutFlags() const;
    TRectD LayOutText();
    int ContentHeight(const TRectD& extent) const;
    void UpdateFontOffset();
    TPoint ContentPointOf(int position) const;

    void CaretMoved();
    void UpdateCaretPoint();
    TRectF CaretRect() const;
    void InvalidateCaret();
    void StartCaret();
    void StopCaret();
    void PlaceSystemCaret();
    void BlinkTick();

    std::optional<int> LinesForKey(WORD key) const;
    std::optional<int> PositionForKey(WORD key, bool byWord) const;
    bool MoveCaretByKey(WORD key, TShiftState shift);
    bool EditByKey(WORD key, TShiftState shift);
    void DeleteTowards(int position);
    bool HandleDialogKey(WORD key);
    void Accept();

    void BeginMouseSelection(TShiftState shift, int position);
    void ExtendMouseSelection(int position);

    void PaintSelection(TDIB& dib, TTextRange visible) const;
    void PaintText(TDIB& dib, TTextRange visible);
    void PaintFadeOut(TDIB& dib, const TRect& area) const;

    static std::span<const TCommand> Commands();
    void CreateEditMenu();
    void EditMenuPopup(TObject* sender);
    void EditMenuClick(TObject* sender);
    void ToggleEditing();

    TQuickMemoState FState;
    std::optional<TQuickMemoState> FUndoState;
    int FMaxLength = kUnlimited;
    int FUpdateCount = 0;

    TQuickMemoOptions FOptions = qmSingleLine;
    TQuickMemoAccessMode FAccessMode = qmFull;
    TQuickMemoAccessMode FEffectiveMode = qmFull;
    TAlignment FAlignment = taLeftJustify;
    TPoint FTextMargin{4, 1};
    TColor FSelColor = kDefaultSelColor;

    // These are in the content's coordinates, which do not scroll.
    TGlyphTable FGlyphs;
    TRectD FLayoutRect;
    TPoint FCaretPoint;
    /// The X that Up and Down aim at.
    int FCaretColumn = 0;

    int FLineHeight = 1;
    bool FIsFormatting = false;
    int FCaretOpacity = 0;
    std::uint32_t FBlinkStart = 0;
    bool FHasSystemCaret = false;

    std::optional<TMouseSelection> FMouseSelection;
    int FPanGestureOrigin = 0;
    /// The distance between two fingers for each pixel of the font's height.
    float FZoomGestureBase = 1;
    /// Made on first use.
    TPopupMenu* FEditMenu = nullptr;
};

/// Frees what all memos share. Runs when the library stops, once no memo is left.
void StopMemos();
/// It is no part of `kFormsStartup`, which would bring the memo into a library that shows none: a product with memos
/// lists it as its own.
inline constexpr TStartupStep kMemoStartup{.Stop = StopMemos};

/// A memo without scroll bars; a long text still scrolls to keep the caret in view.
class TQuickEdit : public TQuickCustomMemo {
public:
    explicit TQuickEdit(TComponent* owner) : TQuickCustomMemo(owner) { SetScrollerSize(0); }
};
