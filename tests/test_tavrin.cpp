// Tests of wxTavrin, the editor window: document data shared by views, state
// bits and their events, keys and margin clicks.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>

#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <memory>
#include <utility>
#include <vector>

using namespace tavrin::test;

namespace
{

// An editor in the test frame, given an option set with its own preference set.
class EditorTest : public EditorsTest
{
protected:
    // Only the preference set is asked for fresh here. EventsTest further down also asks for fresh
    // styles and languages, because its tests change those too.
    EditorTest() : EditorsTest(FRESH_PREFS) {}
    void SetUp() override
    {
        EditorsTest::SetUp();
        m_editor = NewEditor();
    }

    // A raw pointer that a test may invalidate: whoever deletes or destroys the editor calls
    // Forget on it first and must not use it afterwards.
    wxTavrin* m_editor;
};

} // namespace

TEST_F(EditorTest, TwoViewsShareTextAndUndo)
{
    wxTavrin* second = NewEditor();
    // From here both windows show one document, so the data pointer is the same for both and the
    // data's own list names two editors.
    second->RefEditor(m_editor);
    EXPECT_EQ(second->GetTavrinRefData(), m_editor->GetTavrinRefData());
    EXPECT_EQ(m_editor->GetTavrinRefData()->m_editors.GetCount(), 2u);

    m_editor->AddText(wxT("shared"));
    EXPECT_EQ(second->GetText(), wxT("shared"));
    // The text was added through the first view and is taken back through the second, which works
    // only if the undo history belongs to the shared data and not to a window.
    second->Undo();
    EXPECT_EQ(m_editor->GetText(), wxEmptyString) << "one undo history for both views";
    second->Redo();

    // Closing the first view keeps the document in the second.
    Forget(m_editor);
    // m_editor dangles from here on, so the rest of the test goes through the second view alone.
    // The count has to drop from 2 to 1 while the text and the ability to edit it survive.
    delete m_editor;
    EXPECT_EQ(second->GetText(), wxT("shared"));
    EXPECT_EQ(second->GetTavrinRefData()->m_editors.GetCount(), 1u);
    second->AddText(wxT(" still"));
    EXPECT_EQ(second->GetText(), wxT("shared still"));
}

TEST_F(EditorTest, RefEditorRefusesBadSources)
{
    // Three sources are refused: no editor, the editor itself and, further down, an editor whose
    // document this one already shares.
    TAVRIN_EXPECT_ASSERT("Invalid editor to ref", m_editor->RefEditor(NULL));
    TAVRIN_EXPECT_ASSERT("Invalid editor to ref", m_editor->RefEditor(m_editor));
    wxTavrin* second = NewEditor();
    second->RefEditor(m_editor);
    // The first RefEditor call succeeded, so this repeat would enter the same view in the same
    // document a second time.
    TAVRIN_EXPECT_ASSERT("Invalid editor to ref", second->RefEditor(m_editor));
}

TEST_F(EditorTest, ViewsRegisterWithTheSharedSets)
{
    wxTavrinPrefs& prefs = m_options.GetEditorPrefs();
    EXPECT_EQ(prefs.GetEditorCount(), 1u);
    wxTavrin* second = NewEditor();
    // The second view joins the preference set by way of the document it now shares; no separate
    // registration call is made for it.
    second->RefEditor(m_editor);
    EXPECT_EQ(prefs.GetEditorCount(), 2u);
    EXPECT_NE(prefs.FindEditor(second), wxNOT_FOUND);

    Forget(second);
    second->Destroy();
    ProcessEvents();
    EXPECT_EQ(prefs.GetEditorCount(), 1u) << "a destroyed view leaves the set";
}

TEST_F(EditorTest, BothViewsMoveToANewSet)
{
    wxTavrin* second = NewEditor();
    second->RefEditor(m_editor);
    // Made before the move, so that the set both views leave can still be asked for its editor
    // count afterwards.
    wxTavrinPrefs old(m_options.GetEditorPrefs());
    wxTavrinPrefs other(true);

    // The call is made on one view only, yet the other has to follow: the new set counts 2
    // editors, the old one 0, and m_editor reports the new set's data.
    second->RegisterPrefs(other);
    EXPECT_EQ(other.GetEditorCount(), 2u) << "the set belongs to the document, not one view";
    EXPECT_EQ(old.GetEditorCount(), 0u);
    EXPECT_EQ(m_editor->GetEditorPrefs().GetRefData(), other.GetRefData());
}

TEST_F(EditorTest, CreatedEventReachesParent)
{
    // The event is sent while the editor is being made, when nothing can be bound to it yet, so
    // the counter listens on the parent frame. The fixture's own editor was created before the
    // counter and does not add to the 1 expected.
    EventCounter created(GetTestFrame(), wxEVT_TAVRIN_CREATED);
    NewEditor();
    EXPECT_EQ(created.Count(), 1);
}

TEST_F(EditorTest, SelectionChangesCutAndCopyOnce)
{
    m_editor->SetText(wxT("some text"));
    // Settles whatever SetText changed before the counter is bound, so that the event counted
    // below comes from the selection alone.
    m_editor->UpdateCanDo(false);
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);

    m_editor->SetSelection(0, 4);
    // UpdateCanDo returns the bits that changed, not the bits that are set. Selecting four
    // characters turns cut and copy on, which gives both bits; the next call gives 0 although both
    // are still on.
    EXPECT_EQ(m_editor->UpdateCanDo(true), TAVRIN_CANCUT | TAVRIN_CANCOPY);
    EXPECT_EQ(changed.Count(), 1);
    // The event's integer holds the changed bits and its extra long the state after the change, so
    // a handler needs both to tell whether a bit went on or off.
    EXPECT_EQ(changed.LastInt(), TAVRIN_CANCUT | TAVRIN_CANCOPY);
    EXPECT_TRUE(changed.LastExtraLong() & TAVRIN_CANCOPY);

    // Nothing changed: no event.
    EXPECT_EQ(m_editor->UpdateCanDo(true), 0);
    EXPECT_EQ(changed.Count(), 1);

    // A read-only document can copy but not cut.
    m_editor->SetEditable(false);
    // The selection is still there, so the loss of the cut bit comes from the read-only document
    // alone.
    m_editor->UpdateCanDo(false);
    EXPECT_FALSE(m_editor->HasState(TAVRIN_CANCUT));
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANCOPY));
    EXPECT_FALSE(m_editor->HasState(TAVRIN_EDITABLE));
}

TEST_F(EditorTest, SaveStateFollowsModificationTime)
{
    TempDir dir;
    m_editor->UpdateCanDo(false);
    // An untouched new document can be saved even though it is not modified, so the save bit does
    // not simply mirror the modified bit.
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANSAVE)) << "never saved: can save";

    const wxString path(dir.Write(wxT("a.txt"), "line\n"));
    ASSERT_TRUE(m_editor->LoadFile(path, wxEmptyString, false));
    m_editor->UpdateCanDo(false);
    // Text and file agree right after loading, which clears the save bit. The single character
    // added below brings it back together with the modified bit.
    EXPECT_FALSE(m_editor->HasState(TAVRIN_CANSAVE));
    EXPECT_FALSE(m_editor->IsModified());

    m_editor->AddText(wxT("x"));
    m_editor->UpdateCanDo(false);
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANSAVE | TAVRIN_MODIFIED));
}

TEST_F(EditorTest, MarkDirtyDiscardEditsAndEditable)
{
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    // MarkDirty reports the change by itself; no UpdateCanDo call is needed for the event to
    // arrive.
    m_editor->MarkDirty();
    EXPECT_TRUE(m_editor->IsModified());
    EXPECT_EQ(changed.LastInt(), TAVRIN_MODIFIED);

    // Clearing the flag is a change as well, so this sends the second event.
    m_editor->DiscardEdits();
    EXPECT_FALSE(m_editor->IsModified());
    EXPECT_EQ(changed.Count(), 2);

    m_editor->SetEditable(true); // unchanged: no event
    EXPECT_EQ(changed.Count(), 2);
    m_editor->SetEditable(false);
    EXPECT_EQ(changed.Count(), 3);
    // The integer names the editable bit although that bit has just been cleared: it tells what
    // changed, not the new value.
    EXPECT_EQ(changed.LastInt(), TAVRIN_EDITABLE);
    EXPECT_FALSE(m_editor->IsEditable());
}

TEST_F(EditorTest, FileNameEventOnlyOnChange)
{
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    m_editor->SetFileName(wxFileName(wxT("/x/a.txt")));
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(changed.LastInt(), TAVRIN_FILENAME);
    // The expected string also goes through wxFileName, because the full path is written with the
    // platform's own separators.
    EXPECT_EQ(changed.LastString(), wxFileName(wxT("/x/a.txt")).GetFullPath());
    // An equal name is no change, so the count stays at 1.
    m_editor->SetFileName(wxFileName(wxT("/x/a.txt")));
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(EditorTest, DummyEditorSendsNoEvents)
{
    // This file name alone marks the editor as a dummy. It is set before the counter is bound, so
    // the name change itself cannot be counted.
    m_editor->SetFileName(wxFileName(TAVRIN_DUMMY_FILENAME), false);
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    m_editor->SetText(wxT("abc"));
    m_editor->SelectAll();
    // The selection would change the cut and copy bits in an ordinary editor; a dummy reports 0
    // changed bits.
    EXPECT_EQ(m_editor->UpdateCanDo(true), 0);
    m_editor->MarkDirty();
    m_editor->SetEditable(false);
    // Even an event requested directly is held back, and the false result tells the caller so.
    EXPECT_FALSE(m_editor->SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_MODIFIED));
    EXPECT_EQ(changed.Count(), 0);
}

TEST_F(EditorTest, NegativeLanguageIsRefused)
{
    TAVRIN_EXPECT_ASSERT("Invalid language ID", m_editor->SetLanguage(-1));
    // The refused call leaves the language as it was; the editor does not end up with a negative
    // ID.
    EXPECT_EQ(m_editor->GetLanguageId(), TAVRIN_LANG_NULL);
}

namespace
{
// Hands the editor a margin click without the mouse. ProcessEvent runs the handlers before it
// returns, so two calls in a row are almost no time apart, and it is left to the editor to
// recognise them as a double click.
void MarginClick(wxTavrin* editor, int line, int margin)
{
    wxStyledTextEvent event(wxEVT_STC_MARGINCLICK, editor->GetId());
    event.SetEventObject(editor);
    // The line is passed as the position of its first character, the form in which Scintilla
    // reports margin clicks.
    event.SetPosition(editor->PositionFromLine(line));
    event.SetMargin(margin);
    editor->GetEventHandler()->ProcessEvent(event);
}
} // namespace

TEST_F(EditorTest, MarginDoubleClickTogglesBookmark)
{
    m_options.GetEditorPrefs().SetPrefInt(TAVRIN_PREF_BOOKMARK_MARGIN1_DCLICK, 1);
    m_editor->SetText(wxT("one\ntwo\nthree\n"));

    MarginClick(m_editor, 1, 1);
    // MarkerGet returns one bit for each marker number, so the mask 1 asks for marker 0, which
    // stands for the bookmark here.
    EXPECT_EQ(m_editor->MarkerGet(1) & 1, 0) << "a single click sets no bookmark";
    MarginClick(m_editor, 1, 1);
    EXPECT_EQ(m_editor->MarkerGet(1) & 1, 1);

    // A second click long after the first is a single click again.
    MarginClick(m_editor, 2, 1);
    // The pause has to be longer than the time within which the editor joins two clicks into a
    // double click; shortening it would turn the next click into one.
    wxMilliSleep(700);
    MarginClick(m_editor, 2, 1);
    EXPECT_EQ(m_editor->MarkerGet(2) & 1, 0);

    // Without the preference a double click toggles nothing.
    m_options.GetEditorPrefs().SetPrefInt(TAVRIN_PREF_BOOKMARK_MARGIN1_DCLICK, 0);
    MarginClick(m_editor, 0, 1);
    MarginClick(m_editor, 0, 1);
    EXPECT_EQ(m_editor->MarkerGet(0) & 1, 0);
}

TEST_F(EditorTest, ShiftAltInsertPastesRectangle)
{
    // Fixed so that positions and the expected text are the same on platforms with other default
    // line ends.
    m_editor->SetEOLMode(wxSTC_EOL_LF);
    m_editor->SetText(wxT("abcd\nab\n"));
    m_editor->GotoPos(2);
    {
        // The locker keeps the clipboard open until the end of this block. It has to be closed
        // again before the key press below, since the paste opens the clipboard itself.
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        // The clipboard takes ownership of the data object, so it must not be deleted here.
        wxTheClipboard->SetData(new wxTextDataObject(wxT("XY\nZW")));
    }

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_INSERT;
    key.m_shiftDown = true;
    key.m_altDown = true;
    key.SetEventObject(m_editor);
    EXPECT_TRUE(m_editor->GetEventHandler()->ProcessEvent(key));
    EXPECT_FALSE(m_editor->GetOvertype()) << "the key is not passed on to the control";

    // The caret stands at column 2, and each clipboard row goes in at that column of its own line:
    // XY between ab and cd, then ZW at the end of the shorter line below.
    EXPECT_EQ(m_editor->GetText(), wxT("abXYcd\nabZW\n"));
    // Two lines were changed, but a single Undo has to restore both, so the paste must group its
    // insertions.
    m_editor->Undo();
    EXPECT_EQ(m_editor->GetText(), wxT("abcd\nab\n")) << "one undo step";
}

TEST_F(EditorTest, PasteRectangularPadsAndAppends)
{
    m_editor->SetEOLMode(wxSTC_EOL_LF);
    m_editor->SetText(wxT("0123\nab"));
    m_editor->GotoPos(m_editor->PositionFromLine(1) + 2);
    m_editor->PasteRectangular(wxT("one\ntwo\n\nthree"));
    // The caret is at column 2 of the last line. "one" goes in there; "two" needs a new line,
    // padded with two spaces to reach the column; the empty row adds no line; "three" therefore
    // follows directly, with the same padding.
    EXPECT_EQ(m_editor->GetText(), wxT("0123\nabone\n  two\n  three"));
}

TEST(RecursionGuard, CountsNesting)
{
    // The flag counts the guards alive on it: 1 with the outer, 2 with the inner, and 0 again once
    // both have left the block. It is declared outside the block because it has to outlive them.
    wxTavrinRecursionGuardFlag flag = 0;
    {
        wxTavrinRecursionGuard outer(flag);
        EXPECT_FALSE(outer.IsInside());
        wxTavrinRecursionGuard inner(flag);
        EXPECT_TRUE(inner.IsInside());
        EXPECT_EQ(flag, 2);
    }
    EXPECT_EQ(flag, 0);
}

// ----------------------------------------------------------------------------
// The editor's event handlers, driven by real keys and clicks or by the
// events the toolkit sends
// ----------------------------------------------------------------------------

namespace
{

// An editor with the sets of a program: preferences, styles and languages.
class EventsTest : public EditorsTest
{
protected:
    EventsTest() : EditorsTest(FRESH_PREFS | FRESH_STYLES | FRESH_LANGS) {}
    void SetUp() override
    {
        EditorsTest::SetUp();
        // Set before the editor is made, and fixed so that the tests do not hang on default
        // values. The tab width of 8 enters the expected widths of the scrolling test: a tab and
        // two letters fill ten columns.
        Prefs().SetPrefInt(TAVRIN_PREF_TAB_WIDTH, 8);
        Prefs().SetPrefInt(TAVRIN_PREF_USE_TABS, 0);
        Prefs().SetPrefInt(TAVRIN_PREF_EOL_MODE, wxSTC_EOL_LF);
        m_editor = NewEditor();
    }

    wxTavrin* m_editor;
};

// Colours that show on screen which braces are highlighted.
const wxColour s_braceLight(0, 255, 0);
const wxColour s_braceBad(255, 0, 0);

enum BraceShown
{
    BRACE_PLAIN,
    BRACE_LIGHT,
    BRACE_BAD
};

// How the character at a position is drawn in a screenshot of the editor.
BraceShown ShownAt(wxTavrin* editor, const wxImage& shot, int pos)
{
    // The character's cell runs from its own position to the next one. That holds only while both
    // are on one line, so callers leave out line ends, where the next position is at the left of
    // the line below.
    const wxPoint at = editor->PointFromPosition(pos);
    const int width = editor->PointFromPosition(pos + 1).x - at.x;
    // At least two pixels wide, so that a very narrow character still leaves an area to measure.
    const wxRect cell(at.x, at.y, wxMax(width, 2),
                      editor->TextHeight(editor->LineFromPosition(pos)));
    // A share of the cell is measured, not a single pixel, because the glyph itself covers part of
    // the background. Less than about a third of either colour counts as plain.
    if (ColourShare(shot, cell, s_braceLight) > 0.3)
        return BRACE_LIGHT;
    if (ColourShare(shot, cell, s_braceBad) > 0.3)
        return BRACE_BAD;
    return BRACE_PLAIN;
}

// The positions drawn highlighted and drawn as bad braces, waiting for the
// screen to show what is expected.
struct ShownBraces
{
    // Both lists are in ascending order, since the scan runs from the start of the text. The
    // comparison depends on order, so expected positions have to be listed the same way.
    std::vector<int> light, bad;
    bool operator==(const ShownBraces& other) const
    {
        return light == other.light && bad == other.bad;
    }
};

ShownBraces ShownOnScreen(wxTavrin* editor)
{
    const wxImage shot = Screenshot(editor);
    ShownBraces shown;
    for (int pos = 0; pos < editor->GetLength(); pos++)
    {
        if (editor->GetCharAt(pos) == '\n')
            continue; // a line end shows no highlighting of its own
        const BraceShown at = ShownAt(editor, shot, pos);
        if (at == BRACE_LIGHT)
            shown.light.push_back(pos);
        else if (at == BRACE_BAD)
            shown.bad.push_back(pos);
    }
    return shown;
}

ShownBraces WaitForBraces(wxTavrin* editor, const ShownBraces& expected)
{
    ShownBraces shown;
    // The assignment inside the condition keeps the latest reading. If the wait gives up, the
    // caller still gets what was last on screen and can report the difference.
    Until([&] { return (shown = ShownOnScreen(editor)) == expected; });
    return shown;
}

} // namespace

TEST_F(EventsTest, BracesAreHighlightedAtTheCaret)
{
    // In "f(a[1]);" the round braces are at 1 and 6 and the square ones at 3 and 5. With the caret
    // at 2 the brace before it is at 1, so 1 and 6 light up; at 1 the letter before is no brace,
    // so the one after it is used; at 4 the brace before is at 3, which pairs with 5.
    const struct
    {
        int lang;
        const char* text;
        int caret;
        int light1, light2; // the highlighted pair, or -1
        int bad;            // the brace without partner, or -1
        // 0 means that no guide is highlighted. In the block case the braces are at 2 and 13 on
        // different lines, both in column 2, which is the guide expected.
        int guide;          // the highlighted indentation guide column
        const char* what;
    } cases[] = {
        {TAVRIN_LANG_CPP, "f(a[1]);", 2, 1, 6, -1, 0, "the brace before the caret"},
        {TAVRIN_LANG_CPP, "f(a[1]);", 1, 1, 6, -1, 0, "no brace before: the one after"},
        {TAVRIN_LANG_CPP, "f(a[1]);", 4, 3, 5, -1, 0, "the inner pair"},
        {TAVRIN_LANG_CPP, "f(a;", 2, -1, -1, 1, 0, "a brace without partner"},
        {TAVRIN_LANG_CPP, "f(ab);", 3, -1, -1, -1, 0, "no brace at the caret"},
        {TAVRIN_LANG_CPP, "a; // (b)", 7, -1, -1, -1, 0, "braces in a comment are text"},
        {TAVRIN_LANG_CPP, "s = \"(\";", 6, -1, -1, -1, 0, "a brace in a string is text"},
        {TAVRIN_LANG_CPP, "  {\n    a;\n  }", 3, 2, 13, -1, 2, "a block over lines: its guide"},
        {TAVRIN_LANG_NULL, "x (y) z", 3, 2, 4, -1, 0, "plain text: every brace counts"},
        {TAVRIN_LANG_NULL, "x (y z", 3, -1, -1, 2, 0, "plain text: a brace without partner"},
        {TAVRIN_LANG_PYTHON, "if a:\n    b\n    c\nd", 5, 4, 17, -1, 4,
         "a Python colon: the end of its block"},
        {TAVRIN_LANG_PYTHON, "if a:\nb", 5, -1, -1, 4, 0, "a Python colon without a block"},
        {TAVRIN_LANG_PYTHON, "d = {1: 2}", 7, -1, -1, -1, 0, "a colon inside a line"},
    };

    // The caret line's own background would mix with the brace colours that the screenshot is
    // measured for.
    Prefs().SetPrefInt(TAVRIN_PREF_CARET_LINE_VISIBLE, 0);
    Prefs().SetPrefInt(TAVRIN_PREF_INDENT_GUIDES, 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_editor->SetLanguage(c.lang);
        // Set after SetLanguage in each round, so that styles chosen for the language cannot
        // replace the test's colours.
        m_editor->StyleSetBackground(wxSTC_STYLE_BRACELIGHT, s_braceLight);
        m_editor->StyleSetBackground(wxSTC_STYLE_BRACEBAD, s_braceBad);
        // A visible caret would be drawn at the edge of the very brace being measured.
        m_editor->SetCaretWidth(0);
        m_editor->SetText(wxString::FromUTF8(c.text));
        // Styles the whole text at once. Braces in comments and strings are told apart by their
        // style, so the styles have to be in place before the caret moves.
        m_editor->Colourise(0, -1);
        // A value no case expects. The handler sets the guide in each case, to 0 if there is none,
        // so its leaving 99 shows that the handler has run.
        m_editor->SetHighlightGuide(99);

        m_editor->GotoPos(c.caret);
        EXPECT_TRUE(Until([this] { return m_editor->GetHighlightGuide() != 99; }))
            << "the caret move updates the highlighting";
        EXPECT_EQ(m_editor->GetHighlightGuide(), c.guide);
        ShownBraces expected;
        // The Python block ends at position 17, which is a line end. ShownOnScreen leaves line
        // ends out, so only the colon at 4 is expected on screen in that case.
        for (int pos : {c.light1, c.light2})
            if (pos >= 0 && m_editor->GetCharAt(pos) != '\n')
                expected.light.push_back(pos);
        if (c.bad >= 0)
            expected.bad.push_back(c.bad);
        const ShownBraces shown = WaitForBraces(m_editor, expected);
        EXPECT_EQ(shown.light, expected.light);
        EXPECT_EQ(shown.bad, expected.bad);
    }
}

TEST_F(EventsTest, BraceHighlightingFollowsItsPreferences)
{
    Prefs().SetPrefInt(TAVRIN_PREF_CARET_LINE_VISIBLE, 0);
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    m_editor->StyleSetBackground(wxSTC_STYLE_BRACELIGHT, s_braceLight);
    m_editor->SetCaretWidth(0);
    m_editor->SetText(wxT("  {\n    a;\n  }"));
    m_editor->Colourise(0, -1);

    // Without indentation guides the guide is left alone.
    Prefs().SetPrefInt(TAVRIN_PREF_INDENT_GUIDES, 0);
    // An arbitrary mark. The pair at 2 and 13 would move the guide to column 2 if guides were on,
    // so a 7 that survives shows the guide was not touched.
    m_editor->SetHighlightGuide(7);
    m_editor->GotoPos(3);
    ShownBraces pair;
    pair.light = {2, 13};
    // Waiting for the pair first proves that the caret move was handled; only then does the
    // unchanged guide mean anything.
    EXPECT_EQ(WaitForBraces(m_editor, pair).light, pair.light);
    EXPECT_EQ(m_editor->GetHighlightGuide(), 7);

    // Without brace highlighting the braces stay plain.
    Prefs().SetPrefInt(TAVRIN_PREF_HIGHLIGHT_BRACES, 0);
    // Clears the pair left highlighted by the first half, which would otherwise still be on screen
    // and look like a new highlight.
    m_editor->BraceHighlight(-1, -1);
    // The caret is already at 3, so it has to leave first for the move back to count as a caret
    // move.
    m_editor->GotoPos(0);
    ProcessEvents();
    m_editor->GotoPos(3);
    ProcessEvents();
    EXPECT_EQ(ShownOnScreen(m_editor).light, std::vector<int>());
}

// The long-line guide is drawn across the lines of text, not only below them.
TEST_F(EventsTest, LongLineGuideCrossesEveryLine)
{
    const wxColour guide(255, 0, 255);
    Prefs().SetPrefInt(TAVRIN_PREF_EDGE_MODE, wxSTC_EDGE_LINE);
    Prefs().SetPrefInt(TAVRIN_PREF_EDGE_COLUMN, 12);
    m_editor->SetEdgeColour(guide);
    m_editor->SetText(wxT("short\na line longer than the guide\n\nend"));
    m_editor->Show();

    // The guide's place is the left edge of the text plus twelve space widths, matching the edge
    // column set above.
    const int x =
        m_editor->PointFromPosition(0).x + 12 * m_editor->TextWidth(wxSTC_STYLE_DEFAULT, wxT(" "));
    // The lines that show the guide, once the window is on the screen.
    std::vector<int> crossed, all;
    // All four lines are wanted: the long one, the empty one and the two that end before the
    // guide.
    for (int line = 0; line < m_editor->GetLineCount(); line++)
        all.push_back(line);
    Until(
        [&]
        {
            const wxImage shot = Screenshot(m_editor);
            crossed.clear();
            for (int line : all)
            {
                const int y = m_editor->PointFromPosition(m_editor->PositionFromLine(line)).y;
                // The strip is five pixels wide around the expected place, which leaves room for
                // rounding. A guide one pixel wide fills a fifth of it, well above the 0.1 asked
                // for.
                const wxRect strip(x - 2, y, 5, m_editor->TextHeight(line));
                if (ColourShare(shot, strip, guide) > 0.1)
                    crossed.push_back(line);
            }
            return crossed == all;
        });
    EXPECT_EQ(crossed, all);
}

TEST_F(EventsTest, TypedNewlineTakesTheIndentationAbove)
{
    // In the second case the caret at 6 stands between b and c. Return leaves "    ab" above and
    // starts the new line with the same four spaces, so c moves to column 4 and the caret stops in
    // front of it.
    const struct
    {
        const char* text;
        int caret;
        bool autoIndent;
        const char* expected; // "\n" stands for the document's line end
        int column;           // of the caret afterwards
        const char* what;
    } cases[] = {
        {"    abc", 7, true, "    abc\n    ", 4, "an indented line"},
        {"    abc", 6, true, "    ab\n    c", 4, "a line split before its end"},
        {"abc", 3, true, "abc\n", 0, "a line without indentation"},
        {"    abc", 7, false, "    abc\n", 0, "auto indent off"},
    };
    const struct
    {
        int mode;
        const char* eol;
    } modes[] = {{wxSTC_EOL_LF, "\n"}, {wxSTC_EOL_CRLF, "\r\n"}, {wxSTC_EOL_CR, "\r"}};

    // Each case runs with each line end, twelve rounds in all, because the line break typed must
    // follow the preference while the indentation stays the same.
    for (const auto& mode : modes)
        for (const auto& c : cases)
        {
            SCOPED_TRACE(::testing::Message() << c.what << ", line end mode " << mode.mode);
            Prefs().SetPrefInt(TAVRIN_PREF_EOL_MODE, mode.mode);
            Prefs().SetPrefInt(TAVRIN_PREF_AUTO_INDENT, c.autoIndent);
            m_editor->SetText(wxString::FromUTF8(c.text));
            m_editor->GotoPos(c.caret);
            wxString expected = wxString::FromUTF8(c.expected);
            // Replace goes on after the text it has put in, so the "\n" inside "\r\n" is not
            // replaced again.
            expected.Replace(wxT("\n"), wxString::FromUTF8(mode.eol));

            Press(m_editor, WXK_RETURN);
            // The key press is a real one and arrives through the event loop, so the text is
            // awaited and not read at once.
            EXPECT_TRUE(Until([&] { return m_editor->GetText() == expected; }))
                << m_editor->GetText().utf8_string();
            EXPECT_EQ(m_editor->GetCurrentLine(), 1);
            EXPECT_EQ(m_editor->GetColumn(m_editor->GetCurrentPos()), c.column);
        }
}

TEST_F(EventsTest, EscapeDropsTheSelection)
{
    // The second case has the caret before the anchor, so a handler that simply went to the end of
    // the selection would fail it. The third has no selection, and Escape must change nothing.
    const struct
    {
        int anchor, caret;
    } cases[] = {{2, 5}, {5, 2}, {3, 3}};

    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.anchor << " to " << c.caret);
        m_editor->SetText(wxT("one two three"));
        m_editor->SetSelection(c.anchor, c.caret);
        Press(m_editor, WXK_ESCAPE);
        EXPECT_TRUE(Until([this] { return m_editor->GetSelectionEmpty(); }));
        EXPECT_EQ(m_editor->GetCurrentPos(), c.caret) << "the caret stays";
        EXPECT_EQ(m_editor->GetText(), wxT("one two three"));
    }

    // The key goes on to the control, which closes an open completion list.
    m_editor->SetText(wxT("al"));
    m_editor->GotoPos(2);
    // The 2 is the number of characters already typed, the "al" in front of the caret.
    m_editor->AutoCompShow(2, wxT("alpha alps"));
    ASSERT_TRUE(m_editor->AutoCompActive());
    Press(m_editor, WXK_ESCAPE);
    EXPECT_TRUE(Until([this] { return !m_editor->AutoCompActive(); }));
}

TEST_F(EventsTest, ScrollingToTheRightEndWidensToTheLongestLine)
{
    enum Kind
    {
        WINDOW, // the window's own scroll bar
        BAR     // a scroll bar control
    };
    const wxString longLine(wxT('x'), 300);
    // The expected width is the widest line in view plus three characters: 300 + 3 for the long
    // line, and 8 + 2 + 3 = 13 for a tab of width 8 and "ab". The control character is drawn as a
    // three-letter name, so 1 + 3 + 1 + 3 = 8. A start width of 1 makes even short lines widen it.
    const struct
    {
        wxString text;
        int width;
        Kind kind;
        int orientation;
        bool atEnd;
        int chars; // the widest line in characters, or 0: unchanged
        const char* what;
    } cases[] = {
        {longLine, 1000, WINDOW, wxHORIZONTAL, true, 303, "the right end: widened"},
        {longLine, 1000, BAR, wxHORIZONTAL, true, 303, "a scroll bar control"},
        {longLine, 1000, WINDOW, wxHORIZONTAL, false, 0, "short of the end"},
        {longLine, 1000, WINDOW, wxVERTICAL, true, 0, "a vertical scroll"},
        {wxT("ab"), 1000, WINDOW, wxHORIZONTAL, true, 0, "never narrower"},
        {wxT("\tab\n") + longLine.Left(5), 1, WINDOW, wxHORIZONTAL, true, 13, "tabs expanded"},
        {wxT("a\x01"
             "b"),
         1, WINDOW, wxHORIZONTAL, true, 8, "a control character"},
        {wxString::FromUTF8("\xC3\xA4\xC3\xB6\xC3\xBC"), 1, WINDOW, wxHORIZONTAL, true, 6,
         "characters, not bytes"},
        {wxString(wxT('\n'), 200) + longLine, 1, WINDOW, wxHORIZONTAL, true, 3,
         "lines out of sight do not count"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_editor->SetText(c.text);
        // Brings the first line into view. In the last case 200 empty lines then keep the long one
        // out of sight, which leaves a widest line of 0 and an expected width of 3.
        m_editor->GotoPos(0);
        m_editor->SetScrollWidth(c.width);
        // Lets the scroll bar take over the new width before its range and thumb are read.
        ProcessEvents();
        const int range = m_editor->GetScrollRange(wxHORIZONTAL);
        const int thumb = m_editor->GetScrollThumb(wxHORIZONTAL);
        // The right end is where the thumb touches the end of the range, at range minus thumb. If
        // the text is narrower than the window this would be negative, so it is held at 0.
        const int position = c.atEnd ? wxMax(0, range - thumb) : 0;
        if (c.kind == WINDOW)
        {
            // The window's own scroll bar and a separate scroll bar control send different event
            // classes; both have to lead to the same widening.
            wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBRELEASE, position, c.orientation);
            event.SetEventObject(m_editor);
            m_editor->GetEventHandler()->ProcessEvent(event);
        }
        else
        {
            wxScrollEvent event(wxEVT_SCROLL_THUMBRELEASE, m_editor->GetId(), position,
                                c.orientation);
            event.SetEventObject(m_editor);
            m_editor->GetEventHandler()->ProcessEvent(event);
        }
        // Measured in the default style, as the test's text is drawn. The cases with 0 characters
        // must keep the width they started with.
        const int expected =
            c.chars ? m_editor->TextWidth(wxSTC_STYLE_DEFAULT, wxString(wxT('D'), c.chars))
                    : c.width;
        EXPECT_EQ(m_editor->GetScrollWidth(), expected) << "range " << range << ", thumb " << thumb;
    }
}

namespace
{
// Closes, as a user would with Escape, every menu that opens over a window,
// and keeps the menus it saw.
class MenuCloser
{
public:
    explicit MenuCloser(wxWindow* win) : m_win(win)
    {
        m_win->Bind(wxEVT_MENU_OPEN, &MenuCloser::OnOpen, this);
        // A popup menu runs its own event loop and keeps its caller waiting, so the test cannot
        // close it after the call. The timer fires inside that loop and presses Escape.
        m_timer.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
    }
    // The window would otherwise call a handler of an object that is gone; the window therefore
    // has to outlive the closer.
    ~MenuCloser() { m_win->Unbind(wxEVT_MENU_OPEN, &MenuCloser::OnOpen, this); }

    // Kept for counting and for comparing addresses. The menus are not owned and may be gone by
    // the time the test looks.
    std::vector<wxMenu*> m_menus;

private:
    void OnOpen(wxMenuEvent& event)
    {
        // Submenus have a parent and are left out, so one popup counts once however it is built.
        if (event.GetMenu() && !event.GetMenu()->GetParent())
        {
            m_menus.push_back(event.GetMenu());
            // A short delay, so that the menu is on screen and takes the key itself.
            m_timer.StartOnce(200);
        }
        event.Skip();
    }

    wxWindow* m_win;
    wxTimer m_timer;
};

// A right click in the editor's text.
void RightClick(wxTavrin* editor)
{
    // A fatal assertion returns from this function only; the calling test runs on and notices
    // through its own counts.
    ASSERT_TRUE(Activate(editor));
    wxUIActionSimulator sim;
    sim.MouseMove(editor->ClientToScreen(wxPoint(150, 40)));
    ProcessEvents();
    // The button stays down during the loop, which lasts at least 60 times 10 ms. That leaves time
    // for a menu to open and for MenuCloser to close it after its 200 ms before the button is
    // released.
    sim.MouseDown(wxMOUSE_BTN_RIGHT);
    // Let the click, and any menu it opens, run their course.
    for (int n = 0; n < 60; n++)
    {
        ProcessEvents();
        wxMilliSleep(10);
    }
    sim.MouseUp(wxMOUSE_BTN_RIGHT);
    ProcessEvents();
}
} // namespace

TEST_F(EventsTest, ContextMenuShowsTheEditorsPopupMenu)
{
    const struct
    {
        bool popup;   // the option set has an editor popup menu
        bool handled; // a handler of the popup menu event takes it
        const char* what;
    } cases[] = {
        {false, false, "no popup menu: the control's own"},
        {true, true, "a handler took the event: no menu"},
        {true, false, "the editor's popup menu"},
    };

    wxMenu popup;
    popup.Append(wxID_COPY, wxT("Copy"));
    popup.Append(wxID_UNDO, wxT("Undo"));
    m_editor->SetFileName(wxFileName(wxT("/x/notes.txt")), false);
    m_editor->SetText(wxT("some text"));

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_options.SetEditorPopupMenu(c.popup ? &popup : NULL, true);
        // Both items are set to the opposite of what the document calls for, so the checks at the
        // end can pass only if the editor updated them.
        popup.Enable(wxID_COPY, true);
        popup.Enable(wxID_UNDO, false);
        m_editor->SetEmptySelection(0);
        m_editor->UpdateCanDo(false);

        // Skip(true) lets the event go on and the editor's menu appear; Skip(false) ends it here,
        // which tells the editor that the menu has been dealt with.
        auto take = [&](wxCommandEvent& event) { event.Skip(!c.handled); };
        m_editor->Bind(wxEVT_TAVRIN_POPUPMENU, take);
        // Bound last, so it sees the event before the handler takes it.
        EventCounter events(m_editor, wxEVT_TAVRIN_POPUPMENU);
        MenuCloser closer(m_editor);
        RightClick(m_editor);
        // Unbinding needs the same function object that was bound, hence the named variable. It
        // must happen before the round ends, since the lambda refers to locals of this round.
        m_editor->Unbind(wxEVT_TAVRIN_POPUPMENU, take);
        wxMilliSleep(700); // the next click is no double click

        EXPECT_EQ(events.Count(), c.popup ? 1 : 0);
        // The first case still expects one menu: without a popup menu in the option set, the
        // control shows its own.
        EXPECT_EQ(closer.m_menus.size(), c.handled ? 0u : 1u);
        if (!c.popup)
            continue;
        EXPECT_EQ(events.LastInt(), 0);
        EXPECT_EQ(events.LastExtraLong(), m_editor->GetState());
        EXPECT_EQ(events.LastString(), wxFileName(wxT("/x/notes.txt")).GetFullPath());
        if (!c.handled && !closer.m_menus.empty())
        {
            // Comparing addresses shows that the option set's menu itself was opened, not a copy
            // and not the control's own.
            EXPECT_EQ(closer.m_menus[0], &popup);
        }
        // The items were brought up to date before the menu was offered.
        EXPECT_FALSE(popup.IsEnabled(wxID_COPY)) << "nothing selected";
        EXPECT_TRUE(popup.IsEnabled(wxID_UNDO)) << "the text can be undone";
    }
    // The menu is a local of this test, so the option set must let go of it before it is
    // destroyed.
    m_options.SetEditorPopupMenu(NULL, true);
}

namespace
{
// Where a margin shows a line, in the editor's client area.
wxPoint MarginPoint(wxTavrin* editor, int margin, int line)
{
    // Margins lie side by side from the left edge, so the widths of those before this one add up
    // to its start; half its own width then leads to its middle.
    int x = 0;
    for (int m = 0; m < margin; m++)
        x += editor->GetMarginWidth(m);
    x += editor->GetMarginWidth(margin) / 2;
    const int y =
        editor->PointFromPosition(editor->PositionFromLine(line)).y + editor->TextHeight(line) / 2;
    return wxPoint(x, y);
}
} // namespace

TEST_F(EventsTest, FoldMarginClickTogglesTheFold)
{
    const struct
    {
        int margin, line;
        bool parentTakes; // the parent handles the click itself
        bool folds;
        const char* what;
    } cases[] = {
        {2, 0, false, true, "a fold header"},
        {2, 1, false, false, "a line inside the fold"},
        {1, 0, false, false, "the marker margin"},
        {2, 0, true, false, "the parent took the click"},
    };

    // A hidden marker margin has no width, and a click meant for it would land in the fold margin
    // instead.
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_MARKER_MARGIN, 1);
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    m_editor->SetText(wxT("void f() {\n    a;\n}\nint b;\n"));
    m_editor->Colourise(0, -1);
    ASSERT_TRUE(m_editor->GetFoldLevel(0) & wxSTC_FOLDLEVELHEADERFLAG);
    ASSERT_GT(m_editor->GetMarginWidth(1), 0);
    ASSERT_GT(m_editor->GetMarginWidth(2), 0);

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Undoes the fold left by an earlier case, so that each one starts with the block open.
        if (!m_editor->GetFoldExpanded(0))
            m_editor->ToggleFold(0);
        EventCounter clicks(m_editor, wxEVT_STC_MARGINCLICK);
        // A frame handler that does not skip the event keeps the fold from toggling, so the frame
        // is asked before the editor acts on the click.
        auto take = [&](wxStyledTextEvent& event) { event.Skip(!c.parentTakes); };
        GetTestFrame()->Bind(wxEVT_STC_MARGINCLICK, take);
        Click(m_editor, MarginPoint(m_editor, c.margin, c.line));
        EXPECT_TRUE(Until([&] { return clicks.Count() == 1; }));
        ProcessEvents();
        GetTestFrame()->Unbind(wxEVT_STC_MARGINCLICK, take);

        EXPECT_EQ(!m_editor->GetFoldExpanded(0), c.folds);
        EXPECT_EQ(!m_editor->GetLineVisible(1), c.folds);
    }
}

TEST_F(EventsTest, MarginDoubleClick)
{
    const struct
    {
        int margin;
        bool parentTakes;
        bool bookmark; // the line gets a bookmark
        const char* what;
    } cases[] = {
        {1, false, true, "the marker margin: a bookmark"},
        {1, true, false, "the parent took the double click"},
        {2, false, false, "the fold margin: folded and unfolded"},
    };

    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_MARKER_MARGIN, 1);
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    m_editor->SetText(wxT("int a;\nvoid f() {\n    a;\n}\n"));
    m_editor->Colourise(0, -1);
    ASSERT_GT(m_editor->GetMarginWidth(1), 0);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Marker 0 is the bookmark; one left by the first case would be taken for a new one in the
        // next.
        m_editor->MarkerDeleteAll(0);
        if (!m_editor->GetFoldExpanded(1))
            m_editor->ToggleFold(1);
        EventCounter clicks(m_editor, wxEVT_STC_MARGINCLICK);
        std::vector<std::pair<int, int>> seen; // line and margin of each double click
        auto take = [&](wxStyledTextEvent& event)
        {
            // Takes note of double clicks from this editor alone, as the frame is the parent of
            // others too.
            if (event.GetEventObject() == m_editor)
                seen.push_back(std::make_pair(event.GetLine(), event.GetMargin()));
            event.Skip(!c.parentTakes);
        };
        GetTestFrame()->Bind(wxEVT_TAVRIN_MARGINDCLICK, take);
        Click(m_editor, MarginPoint(m_editor, c.margin, 1), wxMOUSE_BTN_LEFT, true);
        // Both halves of the double click also arrive as plain margin clicks, so two are awaited
        // before the results are read.
        EXPECT_TRUE(Until([&] { return clicks.Count() == 2; }));
        ProcessEvents();
        GetTestFrame()->Unbind(wxEVT_TAVRIN_MARGINDCLICK, take);

        EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, c.margin}}));
        EXPECT_EQ((m_editor->MarkerGet(1) & 1) != 0, c.bookmark);
        // In the fold margin the first click folds and the second unfolds, so the block ends up
        // open; in the marker margin it was not touched.
        EXPECT_TRUE(m_editor->GetFoldExpanded(1));
        wxMilliSleep(700); // the next double click starts afresh
    }
}

namespace
{
// An editor class of an embedding program.
class DerivedEditor : public wxTavrin
{
    // The class overrides nothing, so its run-time class information is the one way for Clone to
    // make a DerivedEditor and not a plain wxTavrin. It needs a default constructor for that.
    wxDECLARE_DYNAMIC_CLASS(DerivedEditor);
};
wxIMPLEMENT_DYNAMIC_CLASS(DerivedEditor, wxTavrin);
} // namespace

TEST_F(EventsTest, CloneMakesAnEditorOfTheSameClass)
{
    wxTavrin* derived = new DerivedEditor;
    // Creation in two steps, as for an object made from its class information: the default
    // constructor first, then Create for the window and CreateOptions for the shared sets.
    ASSERT_TRUE(derived->Create(GetTestFrame(), wxID_ANY));
    derived->CreateOptions(m_options);
    // Entered by hand because this editor did not come from NewEditor; the clones below are added
    // the same way.
    m_editors.push_back(derived);
    m_editor->SetText(wxT("first"));
    derived->SetText(wxT("derived"));

    // The two sources hold different texts, so the last text comparison would show a clone
    // attached to the wrong document.
    for (wxTavrin* source : {m_editor, derived})
    {
        SCOPED_TRACE(source->GetClassInfo()->GetClassName());
        wxTavrin* clone = source->Clone(GetTestFrame(), 4321, wxPoint(10, 20), wxSize(321, 123), 0,
                                        wxT("second"));
        ASSERT_TRUE(clone);
        m_editors.push_back(clone);
        EXPECT_EQ(clone->GetClassInfo(), source->GetClassInfo());
        EXPECT_EQ(clone->GetParent(), GetTestFrame());
        EXPECT_EQ(clone->GetId(), 4321);
        EXPECT_EQ(clone->GetPosition(), wxPoint(10, 20));
        EXPECT_EQ(clone->GetSize(), wxSize(321, 123));
        EXPECT_EQ(clone->GetName(), wxT("second"));

        // A new document of its own until it is made a view of the source.
        EXPECT_NE(clone->GetTavrinRefData(), source->GetTavrinRefData());
        EXPECT_EQ(clone->GetText(), wxEmptyString);
        // Only this step joins the documents: before it the clone has data of its own and an empty
        // text, afterwards it shows the source's text.
        clone->RefEditor(source);
        EXPECT_EQ(clone->GetText(), source->GetText());
        // The clone uses the same preference set as the source, so a later change of a preference
        // reaches both.
        EXPECT_EQ(clone->GetOptions().GetEditorPrefs().GetRefData(), Prefs().GetRefData());
    }
}
