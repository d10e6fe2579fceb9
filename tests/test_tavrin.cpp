// Tests of wxTavrin, the editor window: document data shared by views, state
// bits and their events, keys and margin clicks.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>

#include <wx/clipbrd.h>

#include <memory>

using namespace tavrin::test;

namespace
{

// An editor in the test frame, given an option set with its own preference set.
class EditorTest : public EditorsTest
{
protected:
    EditorTest() : EditorsTest(FRESH_PREFS) {}
    void SetUp() override
    {
        EditorsTest::SetUp();
        m_editor = NewEditor();
    }

    wxTavrin* m_editor;
};

} // namespace

TEST_F(EditorTest, TwoViewsShareTextAndUndo)
{
    wxTavrin* second = NewEditor();
    second->RefEditor(m_editor);
    EXPECT_EQ(second->GetTavrinRefData(), m_editor->GetTavrinRefData());
    EXPECT_EQ(m_editor->GetTavrinRefData()->m_editors.GetCount(), 2u);

    m_editor->AddText(wxT("shared"));
    EXPECT_EQ(second->GetText(), wxT("shared"));
    second->Undo();
    EXPECT_EQ(m_editor->GetText(), wxEmptyString) << "one undo history for both views";
    second->Redo();

    // Closing the first view keeps the document in the second.
    Forget(m_editor);
    delete m_editor;
    EXPECT_EQ(second->GetText(), wxT("shared"));
    EXPECT_EQ(second->GetTavrinRefData()->m_editors.GetCount(), 1u);
    second->AddText(wxT(" still"));
    EXPECT_EQ(second->GetText(), wxT("shared still"));
}

TEST_F(EditorTest, RefEditorRefusesBadSources)
{
    TAVRIN_EXPECT_ASSERT("Invalid editor to ref", m_editor->RefEditor(NULL));
    TAVRIN_EXPECT_ASSERT("Invalid editor to ref", m_editor->RefEditor(m_editor));
    wxTavrin* second = NewEditor();
    second->RefEditor(m_editor);
    TAVRIN_EXPECT_ASSERT("Invalid editor to ref", second->RefEditor(m_editor));
}

TEST_F(EditorTest, ViewsRegisterWithTheSharedSets)
{
    wxTavrinPrefs& prefs = m_options.GetEditorPrefs();
    EXPECT_EQ(prefs.GetEditorCount(), 1u);
    wxTavrin* second = NewEditor();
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
    wxTavrinPrefs old(m_options.GetEditorPrefs());
    wxTavrinPrefs other(true);

    second->RegisterPrefs(other);
    EXPECT_EQ(other.GetEditorCount(), 2u) << "the set belongs to the document, not one view";
    EXPECT_EQ(old.GetEditorCount(), 0u);
    EXPECT_EQ(m_editor->GetEditorPrefs().GetRefData(), other.GetRefData());
}

TEST_F(EditorTest, CreatedEventReachesParent)
{
    EventCounter created(GetTestFrame(), wxEVT_TAVRIN_CREATED);
    NewEditor();
    EXPECT_EQ(created.Count(), 1);
}

TEST_F(EditorTest, SelectionChangesCutAndCopyOnce)
{
    m_editor->SetText(wxT("some text"));
    m_editor->UpdateCanDo(false);
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);

    m_editor->SetSelection(0, 4);
    EXPECT_EQ(m_editor->UpdateCanDo(true), TAVRIN_CANCUT | TAVRIN_CANCOPY);
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(changed.LastInt(), TAVRIN_CANCUT | TAVRIN_CANCOPY);
    EXPECT_TRUE(changed.LastExtraLong() & TAVRIN_CANCOPY);

    // Nothing changed: no event.
    EXPECT_EQ(m_editor->UpdateCanDo(true), 0);
    EXPECT_EQ(changed.Count(), 1);

    // A read-only document can copy but not cut.
    m_editor->SetEditable(false);
    m_editor->UpdateCanDo(false);
    EXPECT_FALSE(m_editor->HasState(TAVRIN_CANCUT));
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANCOPY));
    EXPECT_FALSE(m_editor->HasState(TAVRIN_EDITABLE));
}

TEST_F(EditorTest, SaveStateFollowsModificationTime)
{
    TempDir dir;
    m_editor->UpdateCanDo(false);
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANSAVE)) << "never saved: can save";

    const wxString path(dir.Write(wxT("a.txt"), "line\n"));
    ASSERT_TRUE(m_editor->LoadFile(path, wxEmptyString, false));
    m_editor->UpdateCanDo(false);
    EXPECT_FALSE(m_editor->HasState(TAVRIN_CANSAVE));
    EXPECT_FALSE(m_editor->IsModified());

    m_editor->AddText(wxT("x"));
    m_editor->UpdateCanDo(false);
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANSAVE | TAVRIN_MODIFIED));
}

TEST_F(EditorTest, MarkDirtyDiscardEditsAndEditable)
{
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    m_editor->MarkDirty();
    EXPECT_TRUE(m_editor->IsModified());
    EXPECT_EQ(changed.LastInt(), TAVRIN_MODIFIED);

    m_editor->DiscardEdits();
    EXPECT_FALSE(m_editor->IsModified());
    EXPECT_EQ(changed.Count(), 2);

    m_editor->SetEditable(true); // unchanged: no event
    EXPECT_EQ(changed.Count(), 2);
    m_editor->SetEditable(false);
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_EQ(changed.LastInt(), TAVRIN_EDITABLE);
    EXPECT_FALSE(m_editor->IsEditable());
}

TEST_F(EditorTest, FileNameEventOnlyOnChange)
{
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    m_editor->SetFileName(wxFileName(wxT("/x/a.txt")));
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(changed.LastInt(), TAVRIN_FILENAME);
    EXPECT_EQ(changed.LastString(), wxFileName(wxT("/x/a.txt")).GetFullPath());
    m_editor->SetFileName(wxFileName(wxT("/x/a.txt")));
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(EditorTest, DummyEditorSendsNoEvents)
{
    m_editor->SetFileName(wxFileName(TAVRIN_DUMMY_FILENAME), false);
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    m_editor->SetText(wxT("abc"));
    m_editor->SelectAll();
    EXPECT_EQ(m_editor->UpdateCanDo(true), 0);
    m_editor->MarkDirty();
    m_editor->SetEditable(false);
    EXPECT_FALSE(m_editor->SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_MODIFIED));
    EXPECT_EQ(changed.Count(), 0);
}

TEST_F(EditorTest, NegativeLanguageIsRefused)
{
    TAVRIN_EXPECT_ASSERT("Invalid language ID", m_editor->SetLanguage(-1));
    EXPECT_EQ(m_editor->GetLanguageId(), TAVRIN_LANG_NULL);
}

namespace
{
void MarginClick(wxTavrin* editor, int line, int margin)
{
    wxStyledTextEvent event(wxEVT_STC_MARGINCLICK, editor->GetId());
    event.SetEventObject(editor);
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
    EXPECT_EQ(m_editor->MarkerGet(1) & 1, 0) << "a single click sets no bookmark";
    MarginClick(m_editor, 1, 1);
    EXPECT_EQ(m_editor->MarkerGet(1) & 1, 1);

    // A second click long after the first is a single click again.
    MarginClick(m_editor, 2, 1);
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
    m_editor->SetEOLMode(wxSTC_EOL_LF);
    m_editor->SetText(wxT("abcd\nab\n"));
    m_editor->GotoPos(2);
    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        wxTheClipboard->SetData(new wxTextDataObject(wxT("XY\nZW")));
    }

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_INSERT;
    key.m_shiftDown = true;
    key.m_altDown = true;
    key.SetEventObject(m_editor);
    EXPECT_TRUE(m_editor->GetEventHandler()->ProcessEvent(key));
    EXPECT_FALSE(m_editor->GetOvertype()) << "the key is not passed on to the control";

    EXPECT_EQ(m_editor->GetText(), wxT("abXYcd\nabZW\n"));
    m_editor->Undo();
    EXPECT_EQ(m_editor->GetText(), wxT("abcd\nab\n")) << "one undo step";
}

TEST_F(EditorTest, PasteRectangularPadsAndAppends)
{
    m_editor->SetEOLMode(wxSTC_EOL_LF);
    m_editor->SetText(wxT("0123\nab"));
    m_editor->GotoPos(m_editor->PositionFromLine(1) + 2);
    m_editor->PasteRectangular(wxT("one\ntwo\n\nthree"));
    EXPECT_EQ(m_editor->GetText(), wxT("0123\nabone\n  two\n  three"));
}

TEST(RecursionGuard, CountsNesting)
{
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
