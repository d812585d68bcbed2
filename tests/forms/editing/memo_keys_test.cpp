/*
 * Tests how the text fields answer keys, window messages and menu commands, covering caret moves,
 * selection, undo, clipboard, focus and access rights. Table-driven tests write the expected state
 * as text with the caret and selection marked in it: SetMarked puts a field into such a state,
 * Strike sends a key straight to it, and Marked reads the state back. Tests of shortcuts and focus
 * go through the message queue instead, so their field has to be focused first.
 */
#include "editing_test.h"
#include "forms/menu/popup_menu.h"
#include "platform/ui/clipboard.h"

namespace {

using MemoKeys = TEditingTest;

struct TStroke {
    WORD Key;
    TShiftState Shift = {};
};

/// The text with "|" at the caret and, if there is a selection, "^" at its other end.
std::wstring Marked(const TQuickCustomMemo& memo) {
    const auto [start, end] = memo.Selection();
    std::wstring text = memo.Text();
    // The mark at the end goes in first, since inserting at the start would shift the end. With
    // "one " selected in "one two" and the caret at 0, the result is "|one ^two".
    if (start != end) text.insert(end, memo.Caret() == end ? L"|" : L"^");
    return text.insert(start, memo.Caret() == start ? L"|" : L"^");
}

// Calls KeyDown directly, so neither focus nor a message queue is involved.
void Strike(TQuickCustomMemo& memo, TStroke stroke) { memo.KeyDown(stroke.Key, stroke.Shift); }

void SetMarked(TQuickCustomMemo& memo, std::wstring text) {
    const int caret = int(text.find(L'|'));
    // Emptying the field brings the caret to 0, from where the loop below can count up.
    memo.SetText(L"");
    memo.SetText(text.erase(caret, 1));
    while (memo.Caret() < caret) Strike(memo, {VK_RIGHT});
}

TEST_F(MemoKeys, MoveSelectAndDelete) {
    // Moving down twice from column 4 across a line of one character returns to column 4, so the
    // wanted column survives the short line. Ctrl+Space and Shift+Space insert the special spaces
    // U+2000 and U+2006, while Shift+Tab inserts nothing. Backspace removes a surrogate pair as a
    // whole.
    const struct {
        std::wstring Before;
        std::vector<TStroke> Strokes;
        std::wstring After;
    } cases[] = {
        {L"|one, two", {{VK_RIGHT, ssCtrl}}, L"one, |two"},
        {L"one| two", {{VK_RIGHT, ssCtrl}}, L"one |two"},
        {L"one|\r\r\rtwo", {{VK_RIGHT, ssCtrl}}, L"one\r|\r\rtwo"},
        {L"x déjà|", {{VK_LEFT, ssCtrl}}, L"x |déjà"},
        {L"one |two", {{VK_LEFT, ssCtrl | ssShift}}, L"|one ^two"},
        {L"one two|", {{VK_BACK, ssCtrl}}, L"one |"},
        {L"|one  two", {{VK_DELETE, ssCtrl}}, L"|two"},
        {L"...|", {{VK_LEFT, ssCtrl}, {VK_RIGHT, ssCtrl}, {VK_RIGHT, ssCtrl}}, L"...|"},
        {L"|", {{VK_LEFT, ssCtrl}, {VK_RIGHT, ssCtrl}, {VK_BACK, ssCtrl}, {VK_DELETE}, {VK_DOWN}}, L"|"},
        {L"a\rb|c\rd", {{VK_HOME}, {VK_END, ssShift}}, L"a\r^bc|\rd"},
        {L"ab|c", {{VK_LEFT, ssShift}, {VK_SPACE}}, L"a |c"},
        {L"ab|c", {{VK_LEFT, ssShift}, {VK_RIGHT, ssShift}, {VK_BACK}}, L"a|c"},
        {L"|",
         {{VK_SPACE, ssCtrl}, {VK_SPACE, ssShift}, {VK_TAB}, {VK_TAB, ssShift}, {VK_RETURN}},
         L"\u2000\u2006\t\r|"},
        {L"a\U0001F3B5|", {{VK_BACK}}, L"a|"},
        {L"0000|0\r0\r000000", {{VK_DOWN}}, L"00000\r0|\r000000"},
        {L"0000|0\r0\r000000", {{VK_DOWN}, {VK_DOWN}}, L"00000\r0\r0000|00"},
        {L"0\r0|0", {{VK_NEXT}}, L"0\r00|"},
        {L"0\r0|0", {{VK_PRIOR, ssShift}}, L"|0\r0^0"},
    };
    // One field serves all the cases, so each has to start by setting its complete state.
    auto& memo = AddMemo({10, 10, 300, 200}, {}, L"");
    for (const auto& it : cases) {
        SetMarked(memo, it.Before);
        for (const TStroke stroke : it.Strokes) Strike(memo, stroke);
        EXPECT_EQ(Marked(memo), it.After) << it.Before;
    }
}

TEST_F(MemoKeys, ShorterTextTakesTheCaretAlong) {
    auto& memo = AddMemo({10, 10, 300, 200}, {}, L"");
    SetMarked(memo, L"a long line|");
    // The caret stood at 11, past the end of the new text. It has to be pulled back to 2, or the
    // next character would have no valid place.
    memo.SetText(L"ab");
    memo.TypeChar(L'c');
    EXPECT_EQ(Marked(memo), L"abc|");
}

TEST_F(MemoKeys, UndoTogglesOneStepAndSetTextForgetsIt) {
    auto& edit = AddEdit(L"a");
    int changes = 0;
    auto count = [&](TObject*) { ++changes; };
    edit.OnChange = Bind(count);
    Focus(edit);

    TypeText(L"b c");
    // Undo takes back the c alone; the b and the space stay.
    TapKey('Z', ssCtrl);
    EXPECT_EQ(Marked(edit), L"ab |");
    // The command sits in the high word of the parameter.
    edit.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, APPCOMMAND_REDO));
    EXPECT_EQ(Marked(edit), L"ab c|");
    edit.SetText(L"new");
    edit.Perform(WM_UNDO);
    EXPECT_EQ(Marked(edit), L"new|");
    // Three typed characters, one undo, one redo and one SetText make six. The last undo finds
    // nothing to take back and reports no change.
    EXPECT_EQ(changes, 6);
}

TEST_F(MemoKeys, MaxLengthAndNumbersLimitTyping) {
    auto& edit = AddEdit(L"", qmNumerical);
    edit.SetMaxLength(4);
    Focus(edit);
    edit.Perform(WM_CHAR, L' ');
    TapKey(VK_SPACE);
    TypeText(L"-1a.x5678");
    // Just one of the two spaces arrives. Letters are dropped, and 5678 no longer fits, as the
    // four places are taken.
    EXPECT_EQ(edit.Text(), L" -1.");
    TapKey('A', ssCtrl);
    TypeText(L"9");
    // The typed 9 replaced the selection, which leaves room for three more characters: 876 goes in
    // and 54 is cut off.
    edit.InsertText(L"87654");
    EXPECT_EQ(Marked(edit), L"9876|");
}

TEST_F(MemoKeys, PastedLineEndsSuitTheField) {
    auto& edit = AddEdit(L"");
    auto& memo = AddMemo({10, 50, 300, 200}, {}, L"");
    Clipboard().SetAsText(L"a\r\nb\nc");
    Focus(edit);
    TapKey('V', ssCtrl);
    memo.Perform(WM_PASTE);
    // The single-line field turns each line end into a space, and the memo turns it into one \r,
    // so \r\n counts as a single break.
    EXPECT_EQ(Marked(edit), L"a b c|");
    EXPECT_EQ(Marked(memo), L"a\rb\rc|");

    TapKey(VK_HOME);
    TapKey(VK_DELETE, ssCtrl);
    EXPECT_EQ(Marked(edit), L"|b c");
    TapKey(VK_RIGHT, ssShift);
    TapKey('X', ssCtrl);
    EXPECT_EQ(Marked(edit), L"| c");
    EXPECT_EQ(Clipboard().AsText(), L"b");
}

TEST_F(MemoKeys, PasswordNeverReachesTheClipboard) {
    auto& edit = AddEdit(L"secret", qmPassword);
    Clipboard().SetAsText(L"before");
    Focus(edit);
    edit.SelectAll();
    // Copy and cut are each tried by shortcut, by message and by application command, as the ban
    // has to hold on all three routes.
    for (const WORD key : {'C', 'X'}) TapKey(key, ssCtrl);
    for (const UINT msg : {WM_COPY, WM_CUT}) edit.Perform(msg);
    for (const int command : {APPCOMMAND_COPY, APPCOMMAND_CUT}) edit.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, command));
    EXPECT_EQ(Clipboard().AsText(), L"before");
    EXPECT_EQ(edit.Text(), L"secret");
}

TEST_F(MemoKeys, EnterAcceptsOrMovesOnAndEscapeLeaves) {
    auto& edit = AddEdit(L"a");
    auto& next = AddMemo<TQuickEdit>({10, 50, 190, 74}, qmSingleLine, L"");
    int accepted = 0;
    auto count = [&](TObject*) { ++accepted; };
    edit.OnAccept = Bind(count);
    Focus(edit);
    TapKey(VK_RETURN);
    EXPECT_EQ(accepted, 1);
    // With a handler for OnAccept, Enter calls it and the field keeps the focus. Without one,
    // Enter moves on to the next field.
    EXPECT_TRUE(edit.Focused());

    edit.OnAccept = {};
    TapKey(VK_RETURN);
    EXPECT_TRUE(next.Focused());
    TapKey(VK_ESCAPE);
    EXPECT_FALSE(next.Focused());

    edit.SetOptions(qmSingleLine | qmNoUnfocusOnAccept);
    Focus(edit);
    edit.OnExit = Bind(count);
    TapKey(VK_RETURN);
    // Here Enter runs OnExit once. The checks below then find the field still focused, although
    // nothing has focused it again.
    EXPECT_EQ(accepted, 2);
    edit.SetOptions(qmSingleLine | qmNoUnfocus);
    for (const WORD key : {VK_RETURN, VK_ESCAPE}) TapKey(key);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.Text(), L"a");
    // Taken off before Tab really leaves the field, which would raise the count again.
    edit.OnExit = {};

    edit.SetOptions(qmSingleLine | qmUseTab);
    TapKey(VK_TAB);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.Text(), L"a\t");
    edit.SetOptions(qmSingleLine);
    TapKey(VK_TAB);
    EXPECT_TRUE(next.Focused());
}

TEST_F(MemoKeys, AccessModesTakeRightsAway) {
    auto& memo = AddMemo({10, 10, 300, 200}, qmWordBreak, L"text");
    Focus(memo);
    TapKey('E', ssCtrl);
    EXPECT_EQ(memo.EffectiveMode(), qmReadOnly);
    Focus(memo);
    TapKey('A', ssCtrl);
    // The space is part of the test because it is handled as a key and not as a character, so it
    // needs its own refusal.
    TypeText(L"x ");
    for (const UINT msg : {WM_CUT, WM_PASTE, WM_CLEAR}) memo.Perform(msg);
    EXPECT_EQ(Marked(memo), L"^text|");
    // In read-only mode a cut still copies: the text stays, and the clipboard receives it.
    EXPECT_EQ(Clipboard().AsText(), L"text");

    TapKey('E', ssCtrl);
    TypeText(L"x");
    EXPECT_EQ(Marked(memo), L"x|");

    memo.SetAccessMode(qmViewOnly);
    memo.SelectAll();
    // View-only goes further than read-only: no selection, no menu, no focus and no tab stop
    // remain.
    EXPECT_EQ(memo.GetSelText(), L"");
    EXPECT_EQ(memo.GetPopupMenu(), nullptr);
    EXPECT_FALSE(memo.Focused() || memo.TabStop());
}

TEST_F(MemoKeys, ShortcutsWorkWithoutTheMenu) {
    auto& memo = AddMemo({10, 10, 300, 200}, {}, L"one two");
    Clipboard().SetAsText(L"before");
    Focus(memo);
    TapKey(VK_DELETE, ssCtrl);
    EXPECT_EQ(Marked(memo), L"|two") << "without a selection, Ctrl+Del takes a word";
    TapKey('A', ssCtrl);
    TapKey('C', ssCtrl);
    TapKey(VK_DELETE, ssCtrl);
    EXPECT_EQ(Marked(memo), L"|") << "with one, it clears that";
    EXPECT_EQ(Clipboard().AsText(), L"two");
    TapKey('Z', ssCtrl);
    // Undo brings back the selection along with the text.
    EXPECT_EQ(Marked(memo), L"^two|");

    const int height = Round(memo.QuickFont().Height());
    TapKey(VK_UP, ssCtrl);
    EXPECT_EQ(memo.QuickFont().Height(), height + 1);
    // From one step above the starting height, two steps down end one below it.
    for (int times = 0; times < 2; ++times) TapKey(VK_DOWN, ssCtrl);
    EXPECT_EQ(memo.QuickFont().Height(), height - 1);
    memo.SetOptions(qmNoZoom);
    TapKey(VK_UP, ssCtrl);
    EXPECT_EQ(memo.QuickFont().Height(), height - 1);
}

TEST_F(MemoKeys, MenuOffersWhatIsPossible) {
    const struct {
        TQuickMemoOptions Options;
        void (*Prepare)(TQuickCustomMemo&);
        std::wstring Offered;
    } cases[] = {
        {qmSingleLine, [](TQuickCustomMemo& it) { it.SelectAll(); }, L"Cut;Copy;Clear;Select all;Character map;"},
        {qmSingleLine | qmPassword, [](TQuickCustomMemo& it) { it.SelectAll(); }, L"Select all;Character map;"},
        {{}, [](TQuickCustomMemo& it) { it.TypeChar(L'!'); }, L"Undo;Select all;Character map;Edit*;Zoom in;Zoom out;"},
        {qmNoZoom, [](TQuickCustomMemo& it) { it.SelectAll(), TapKey('E', ssCtrl); }, L"Copy;Select all;Edit;"},
    };
    std::wstring keys;
    // A separator has no shortcut, so it shows up as an empty name between two semicolons.
    for (const TMenuItem* item : AddMemo({}, {}, L"").GetPopupMenu()->Items()->Items()) {
        keys += ShortCutToText(item->ShortCut()) + L';';
    }
    EXPECT_EQ(keys, L"Ctrl+Z;;Ctrl+X;Ctrl+C;Ctrl+V;Ctrl+Del;;Ctrl+A;;Ctrl+M;;Ctrl+E;;Ctrl+Up;Ctrl+Down;");

    for (const auto& it : cases) {
        auto& memo = AddMemo({10, 10, 300, 200}, it.Options, L"text");
        // An empty clipboard keeps Paste out of every expected list.
        Clipboard().Clear();
        Focus(memo);
        it.Prepare(memo);
        std::wstring offered;
        const TScript script{[&] {
            ASSERT_TRUE(IsPopupActive());
            for (const TMenuItem* item : ActivePopup()->Items()->Items()) {
                // Separators and disabled entries are passed over, and a star marks a checked
                // entry, such as Edit while the text may be changed.
                if (IsSelectable(*item)) offered += item->Caption() + (item->Checked() ? L"*;" : L";");
            }
            CloseActivePopup();
        }};
        memo.Perform(WM_CONTEXTMENU, WPARAM(memo.Handle()), PointToLParam(CenterOf(memo)));
        EXPECT_EQ(offered, it.Offered);
        // Each case has its own field in the same place, so the old one has to go first.
        Free(&memo);
    }
}

TEST_F(MemoKeys, MayBeFreedByItsOwnChange) {
    // The watcher turns null when the field is destroyed, so it can be asked after the field has
    // freed itself from inside its own change handler.
    const TWatched<TQuickEdit> edit(&AddEdit(L""));
    auto free = [](TObject* sender) { Free(static_cast<TComponent*>(sender)); };
    edit->OnChange = Bind(free);
    Focus(*edit);
    TypeText(L"a");
    EXPECT_EQ(edit.Get(), nullptr);
    // Animations that the field had started must also come to an end without it.
    EXPECT_TRUE(Clock.RunUntilIdle());
}

}  // namespace
