// Tests of find and replace: the search settings, the editor's searches,
// the find events and menu commands, the panel and dialog and the find-all
// result list, on real editors and a real dialog.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/radiobut.h>
#include <wx/toolbar.h>

#include <string>

using namespace tavrin::test;

namespace
{

// Byte position of the n-th occurrence of a piece in UTF-8 text.
int BytePos(const std::string& text, const std::string& piece, int n = 0)
{
    // The count n starts at 0, and the search resumes one byte after the last hit, so overlapping
    // occurrences count as well. In "abab xabab ab" the piece "ab" has the occurrences 0 to 4, and
    // n = 4 gives the separate word at the end.
    size_t pos = text.find(piece);
    while (n-- > 0 && pos != std::string::npos)
        pos = text.find(piece, pos + 1);
    // Positions are bytes, as the control counts them, so a two-byte character before the piece
    // moves the result by two. A missing piece gives -1, the same value the searches return for no
    // match.
    return pos == std::string::npos ? -1 : (int)pos;
}

wxString U8(const std::string& text)
{
    // The length is passed along, so the conversion takes the bytes by count and does not stop at
    // the first NUL.
    return wxString::FromUTF8(text.c_str(), text.size());
}

std::string TextOf(wxTavrin* editor)
{
    // Going back to UTF-8 lets a test compare with byte literals such as "\xC3\xA9" without a
    // second conversion.
    return editor->GetText().utf8_string();
}

// Fixture for the tests that search through real editors. It gives the options their own search
// data, so the flags, histories and find-all list that a test looks at in m_data are those the
// editors made from these options work with.
class FindTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        // New data for each test keeps the histories and flags of one test out of the next. The
        // fixture hands the pointer to m_options and does not delete it itself.
        m_data = new wxTavrinFindReplaceData;
        m_options.SetFindReplaceData(m_data, false);
    }
    void TearDown() override
    {
        // Dialogs that a test left open are found by their window name and go before the base
        // class takes down the rest. Destroy() on a top-level window only queues it for deletion
        // in idle time, so the list can be walked meanwhile.
        for (wxWindow* win : wxTopLevelWindows)
        {
            if (win->GetName() == wxTavrinFindReplaceDialogNameStr)
                win->Destroy();
        }
        EditorsTest::TearDown();
    }

    wxTavrin* EditorWith(const std::string& text)
    {
        wxTavrin* editor = NewEditor();
        editor->SetText(U8(text));
        // Setting the text is itself an undoable change. With the undo buffer emptied, a later
        // CanUndo() or Undo() speaks only of what the test did, and the caret starts at a known
        // place.
        editor->EmptyUndoBuffer();
        editor->GotoPos(0);
        return editor;
    }

    // A find event as the panel sends it.
    static void SendFind(wxTavrin* editor, wxEventType type, const wxString& str, int flags,
                         const wxString& replace = wxEmptyString, long index = -1)
    {
        // The event carries the editor's id and object and is processed at once, so the selection,
        // text and states can be checked as soon as this returns. The index travels in the extra
        // long: -1 asks for a normal search, while 0 or more names an entry of the find-all list.
        wxFindDialogEvent event(type, editor->GetId());
        event.SetEventObject(editor);
        event.SetFindString(str);
        event.SetReplaceString(replace);
        event.SetFlags(flags);
        event.SetExtraLong(index);
        editor->GetEventHandler()->ProcessEvent(event);
    }

    static void Command(wxTavrin* editor, int id, bool checked = false)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        // For a check item the event's int is the new state of the tick, which is how the handler
        // learns whether to set or clear. Commands without a tick are sent with 0.
        event.SetInt(checked);
        // The handler is called directly instead of through the event chain, so its result shows
        // that this editor took the command.
        EXPECT_TRUE(editor->HandleMenuEvent(event)) << "command " << id;
    }

    static std::string Selected(wxTavrin* editor)
    {
        return editor->GetSelectedText().utf8_string();
    }

    // The search data given to m_options. Tests write flags to it before a search and read back
    // what the editor, panel or notebook stored.
    wxTavrinFindReplaceData* m_data;
};

// ----------------------------------------------------------------------------
// Settings
// ----------------------------------------------------------------------------

TEST(FindFlags, MapOntoTheControlsSearchFlags)
{
    // The five options that change what counts as a match have a counterpart in the control, and
    // the mapping must carry them over together.
    EXPECT_EQ(wxTavrinFindFlagsToSTC(TAVRIN_FR_WHOLEWORD | TAVRIN_FR_MATCHCASE |
                                     TAVRIN_FR_WORDSTART | TAVRIN_FR_REGEX | TAVRIN_FR_POSIX),
              wxSTC_FIND_WHOLEWORD | wxSTC_FIND_MATCHCASE | wxSTC_FIND_WORDSTART |
                  wxSTC_FIND_REGEXP | wxSTC_FIND_POSIX);
    // Direction, wrapping, listing, bookmarking and scope are handled around the control's search,
    // not by it. They must leave no bit behind, as a stray one would be read by the control as a
    // search option.
    EXPECT_EQ(wxTavrinFindFlagsToSTC(TAVRIN_FR_DOWN | TAVRIN_FR_WRAPAROUND | TAVRIN_FR_FINDALL |
                                     TAVRIN_FR_BOOKMARKALL | TAVRIN_FR_SCOPE_MASK),
              0);
    // The mask looks at two bits only, so other defaults in the global data may change without
    // failing this.
    EXPECT_EQ(wxTavrinFindReplaceData::GetGlobalFindReplaceData().GetFlags() &
                  (TAVRIN_FR_DOWN | TAVRIN_FR_WRAPAROUND),
              (wxUint32)(TAVRIN_FR_DOWN | TAVRIN_FR_WRAPAROUND));
}

TEST(FindReplaceData, HistoriesKeepTenMostRecentFirst)
{
    wxTavrinFindReplaceData data;
    // Eleven strings go into a list of ten: s11 ends at index 0, s2 at index 9, and s1 is dropped.
    for (int n = 1; n <= 11; n++)
        data.AddFindString(wxString::Format(wxT("s%d"), n));
    ASSERT_EQ(data.GetFindStrings().GetCount(), 10u);
    EXPECT_EQ(data.GetFindStrings()[0], wxT("s11"));
    EXPECT_EQ(data.GetFindStrings()[9], wxT("s2")) << "the oldest fell off";

    data.AddFindString(wxT("s5"));
    EXPECT_EQ(data.GetFindStrings()[0], wxT("s5"));
    EXPECT_EQ(data.GetFindStrings().GetCount(), 10u) << "moved, not repeated";
    data.AddFindString(wxT("S5"));
    EXPECT_EQ(data.GetFindStrings()[0], wxT("S5")) << "the history is case sensitive";
    EXPECT_EQ(data.GetFindStrings()[1], wxT("s5"));

    data.AddReplaceString(wxT("r"));
    EXPECT_EQ(data.GetReplaceStrings().GetCount(), 1u);
    // Despite its name StringCmp returns true for equal strings, not 0 as strcmp does. With flags
    // 0 the case is ignored; the match-case flag makes "Ab" and "aB" differ.
    EXPECT_TRUE(data.StringCmp(wxT("Ab"), wxT("aB"), 0));
    EXPECT_FALSE(data.StringCmp(wxT("Ab"), wxT("aB"), TAVRIN_FR_MATCHCASE));
}

TEST(FindReplaceData, FlagsSurviveTheConfigurationHistoriesDoNot)
{
    TempConfig config;
    const wxString path(wxT("/wxTavrin/FindReplace/"));
    {
        wxTavrinFindReplaceData data(TAVRIN_FR_MATCHCASE | TAVRIN_FR_REGEX | TAVRIN_FR_FROMCURSOR);
        data.AddFindString(wxT("kept in memory only"));
        data.SaveConfig(*config.GetConfig(), path);
    }
    // wxFileConfig keeps changes in memory until it is flushed, and the next check reads the
    // file's raw bytes.
    config.Flush();
    // The three flags are stored as one decimal number, their bitwise OR. Renumbering a flag
    // constant would change the meaning of settings already saved, and this check would show it.
    EXPECT_NE(ReadFileBytes(config.GetFilePath()).find("FindFlags=8260"), std::string::npos)
        << ReadFileBytes(config.GetFilePath());

    wxTavrinFindReplaceData data;
    EXPECT_FALSE(data.HasLoadedConfig());
    // Saved and loaded under the same path, with or without its last "/".
    EXPECT_TRUE(data.LoadConfig(*config.GetConfig(), wxT("/wxTavrin/FindReplace")));
    EXPECT_TRUE(data.HasLoadedConfig());
    EXPECT_EQ(data.GetFlags(),
              (wxUint32)(TAVRIN_FR_MATCHCASE | TAVRIN_FR_REGEX | TAVRIN_FR_FROMCURSOR));
    // The string added before saving is absent after loading: only the flags go through the
    // configuration.
    EXPECT_TRUE(data.GetFindStrings().IsEmpty());

    wxTavrinFindReplaceData other;
    // A path without stored flags makes LoadConfig return false, yet HasLoadedConfig() turns true.
    // It tells that loading was tried, not that something was found.
    EXPECT_FALSE(other.LoadConfig(*config.GetConfig(), wxT("/elsewhere")));
    EXPECT_TRUE(other.HasLoadedConfig());
}

// The frame loads the flags from where it saves them, and Enter in its tool
// bar's combo box searches.
TEST_F(FindTest, FrameKeepsTheFlagsAndItsComboSearches)
{
    TempConfig config;
    const wxString key(wxT("/elsewhere/Find/FindFlags"));
    // The flags must be in the configuration before the frame is made, since CreateOptions is what
    // loads them. The path is not the default one, so this also shows that the path option is
    // followed.
    config.GetConfig()->Write(key, (long)(TAVRIN_FR_DOWN | TAVRIN_FR_MATCHCASE));
    m_options.SetOptionInt(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_FINDREPLACE);
    m_options.SetOptionInt(TAVRIN_OPTION_FRAME, TAVRIN_FRAME_SPLITTER | TAVRIN_FRAME_TOOLBAR);
    m_options.SetOption(TAVRIN_OPTION_CFGPATH_FINDREPLACE, wxT("/elsewhere/Find"));
    m_options.SetOption(TAVRIN_OPTION_DEFAULT_FILENAME, wxT("untitled.txt"));
    wxTavrinMenuManager* manager = new wxTavrinMenuManager();
    // The find combo box is added to the manager's present tool bits rather than replacing them,
    // and before the frame builds its tool bar from them.
    manager->SetToolbarToolBits(manager->GetToolbarToolBits() | TAVRIN_TOOLBAR_EDIT_FINDCOMBO);
    m_options.SetMenuManager(manager, false);

    wxTavrinFrame* frame = new wxTavrinFrame(NULL, wxID_ANY, wxT("find"));
    frame->CreateOptions(m_options);
    // The frame loaded the flags into the data object the test holds, so the search from the combo
    // box below runs with them.
    EXPECT_EQ(m_data->GetFlags(), (wxUint32)(TAVRIN_FR_DOWN | TAVRIN_FR_MATCHCASE));

    wxTavrin* editor = frame->GetEditor();
    ASSERT_TRUE(editor && frame->GetToolBar());
    editor->SetText(wxT("Word word"));
    editor->GotoPos(0);
    wxComboBox* combo =
        dynamic_cast<wxComboBox*>(frame->GetToolBar()->FindControl(ID_TAVRIN_TOOLBAR_FIND_COMBO));
    ASSERT_TRUE(combo);
    combo->SetValue(wxT("word"));
    // Setting the combo box's value does not press Enter, so the event is made by hand. It needs
    // the text as its string, because a hand-made event does not take it from the control.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, ID_TAVRIN_TOOLBAR_FIND_COMBO);
    enter.SetEventObject(combo);
    enter.SetString(combo->GetValue());
    combo->GetEventHandler()->ProcessEvent(enter);
    // The stored match-case flag decides this. Without it the search from 0 would stop at "Word"
    // at position 0; with it the first match is "word" at 5.
    EXPECT_EQ(editor->GetSelectionStart(), 5) << "found with the stored flags";
    // One search puts the text at the front of both the combo box's list and the data's history.
    EXPECT_EQ(combo->GetString(0), wxT("word"));
    EXPECT_EQ(m_data->GetFindStrings()[0], wxT("word"));

    // A value different from the one loaded, so the check after closing can tell a fresh save from
    // the old entry.
    m_data->SetFlags(TAVRIN_FR_WHOLEWORD);
    frame->Destroy();
    // Destroy() only queues the frame. The pending deletion has to run before the configuration is
    // read, or the old value would still be there.
    ProcessEvents();
    long saved = 0;
    EXPECT_TRUE(config.GetConfig()->Read(key, &saved));
    EXPECT_EQ(saved, TAVRIN_FR_WHOLEWORD);
}

// ----------------------------------------------------------------------------
// FindString
// ----------------------------------------------------------------------------

TEST_F(FindTest, FindStringCases)
{
    // The two-byte letter in the first line makes byte and character positions differ: the second
    // "hello" is character 12 but byte 13. A search that mixed the two up would fail from there
    // on.
    const std::string text = "Hello w\xC3\xB6rld hello\nabab xabab ab\nHELLO \xC3\xA9 end";
    wxTavrin* editor = EditorWith(text);
    // The length in bytes, used as the starting point of the backward cases. Those leave out the
    // down flag.
    const int len = (int)text.size();
    const int D = TAVRIN_FR_DOWN, C = TAVRIN_FR_MATCHCASE, W = TAVRIN_FR_WRAPAROUND;

    const struct
    {
        const char* find;
        int flags;
        // An end of -1 sets no limit. A given end is exclusive: from 0 to 5 the match "Hello" at
        // bytes 0 to 5 still counts, while from 0 to 10 the lower-case "hello" at 13 is out of
        // reach.
        int start, end;
        const char* expect; // the text of the match, or NULL for none
        // Picks the expected place when the text repeats. Whole-word "ab" must be occurrence 4 at
        // byte 30, since the two in "abab" and the two in "xabab" are parts of longer words.
        int occurrence;     // of that text in the document
    } cases[] = {
        {"hello", D | C, 0, -1, "hello", 0},
        {"hello", D, 0, -1, "Hello", 0},
        {"hello", D, 1, -1, "hello", 0},
        {"HELLO", D | C, BytePos(text, "HELLO") + 1, -1, NULL, 0},
        {"HELLO", D | C | W, BytePos(text, "HELLO") + 1, -1, "HELLO", 0},
        {"end", D, 0, -1, "end", 0},
        {"ab", D | TAVRIN_FR_WHOLEWORD, 0, -1, "ab", 4},
        {"ab", D | TAVRIN_FR_WORDSTART, 0, -1, "ab", 0},
        {"ab", D | TAVRIN_FR_WORDSTART, BytePos(text, "abab") + 1, -1, "ab", 4},
        {"hello", C, len, -1, "hello", 0},
        {"hello", 0, len, -1, "HELLO", 0},
        {"hello", W, 0, -1, "HELLO", 0},
        {"hello", 0, 0, -1, NULL, 0},
        {"hello", D, 0, 5, "Hello", 0},
        {"hello", D | C, 0, 10, NULL, 0},
        {"\\(ab\\)\\1", D | TAVRIN_FR_REGEX, 0, -1, "abab", 0},
        {"x(ab)\\1", D | TAVRIN_FR_REGEX | TAVRIN_FR_POSIX, 0, -1, "xabab", 0},
        {"[a-z]+d", D | TAVRIN_FR_REGEX, BytePos(text, "HELLO"), -1, "end", 0},
        {"\xC3\xA9", D, 0, -1, "\xC3\xA9", 0},
    };
    for (const auto& c : cases)
    {
        // Each case begins with nothing selected. Otherwise a match left over from the case before
        // could pass for a result, and the failing cases could not check that the selection stayed
        // empty.
        editor->SetEmptySelection(0);
        // The start value -2 is neither a position nor the -1 of a failed search, so a result that
        // was never written shows up in the comparison.
        int foundStart = -2, foundEnd = -2;
        const int found = editor->FindString(U8(c.find), c.start, c.end, c.flags,
                                             TAVRIN_FINDSTRING_SELECT | TAVRIN_FINDSTRING_GOTO,
                                             &foundStart, &foundEnd);
        const std::string what = std::string(c.find) + " flags " + std::to_string(c.flags) +
                                 " from " + std::to_string(c.start);
        if (!c.expect)
        {
            EXPECT_EQ(found, -1) << what;
            // A failed search must not select anything, even though the select and goto actions
            // were asked for.
            EXPECT_EQ(editor->GetSelectionStart(), editor->GetSelectionEnd()) << what;
            continue;
        }
        const int expected = BytePos(text, c.expect, c.occurrence);
        EXPECT_EQ(found, expected) << what;
        EXPECT_EQ(foundStart, expected) << what;
        EXPECT_EQ(foundEnd, expected + (int)strlen(c.expect)) << what;
        EXPECT_EQ(Selected(editor), c.expect) << what;
        // With both actions the caret lands at the end of the match, the place from which a
        // following downward search can go on without finding the same text again.
        EXPECT_EQ(editor->GetCurrentPos(), foundEnd) << what;
    }
}

TEST_F(FindTest, BadSearchesChangeNothing)
{
    wxTavrin* editor = EditorWith("some text\nwith lines\n");
    // Starting from an empty history lets the check after the next search prove that the empty
    // text was not added.
    m_data->GetFindStrings().Clear();
    EXPECT_EQ(editor->FindString(wxEmptyString, 0, -1, TAVRIN_FR_DOWN), -1);
    EXPECT_TRUE(m_data->GetFindStrings().IsEmpty()) << "an empty text is not remembered";
    EXPECT_EQ(editor->FindAllStrings(wxEmptyString), 0);
    EXPECT_EQ(editor->ReplaceAllStrings(wxEmptyString, wxT("x")), 0);

    // A regular expression that does not compile, and a very long text.
    const wxString longText(wxT('x'), 10000);
    // An unclosed group, an unclosed character set and a pattern of 10000 letters. They go through
    // the direct calls and through the events, since a bad pattern must come back as "none found"
    // on either way.
    for (const wxString& bad : {wxString(wxT("\\(unclosed")), wxString(wxT("[a-")), longText})
    {
        // Wrapping is on so that a pattern that can never match also runs through the second pass
        // from the top, which has to end too.
        const int flags = TAVRIN_FR_DOWN | TAVRIN_FR_REGEX | TAVRIN_FR_WRAPAROUND;
        EXPECT_EQ(editor->FindString(bad, 0, -1, flags), -1);
        EXPECT_EQ(editor->FindAllStrings(bad, flags), 0);
        EXPECT_EQ(editor->ReplaceAllStrings(bad, wxT("y"), flags), 0);
        SendFind(editor, wxEVT_FIND, bad, flags);
        EXPECT_FALSE(editor->HasState(TAVRIN_CANFIND)) << "a failed search clears it";
        // The bookmark and find-all bits are added to the same bad search; the checks after the
        // loop show that it left no list entry and no bookmark.
        SendFind(editor, wxEVT_FIND, bad, flags | TAVRIN_FR_FINDALL | TAVRIN_FR_BOOKMARKALL);
    }
    EXPECT_EQ(TextOf(editor), "some text\nwith lines\n");
    // Comparing the text alone would miss a change that was made and taken back. An empty undo
    // buffer shows that there was no edit at all.
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_TRUE(m_data->GetFindAllStrings().IsEmpty());
    // The second argument is a mask of markers, and 1 is the bit of marker 0, the bookmark. The
    // result -1 means no line from 0 on has it.
    EXPECT_EQ(editor->MarkerNext(0, 1), -1);
}

// The adjacent previous match, wrapping at the first; the stored direction
// stays.
TEST_F(FindTest, FindPreviousFromASelectedMatch)
{
    wxTavrin* editor = EditorWith("abab");
    m_data->SetFlags(TAVRIN_FR_DOWN | TAVRIN_FR_WRAPAROUND);
    editor->SetFindString(wxT("ab"));
    // The second "ab" is selected. The match before it ends at 2, exactly where the selection
    // starts, so a backward search that began one position too early would miss it.
    editor->SetSelection(2, 4);

    Command(editor, ID_TAVRIN_FIND_PREV);
    EXPECT_EQ(editor->GetSelectionStart(), 0);
    EXPECT_EQ(editor->GetSelectionEnd(), 2);
    Command(editor, ID_TAVRIN_FIND_PREV);
    EXPECT_EQ(editor->GetSelectionStart(), 2) << "wraps to the last match";
    // Find Previous turns the direction round for its own search only. Had it stored the change,
    // the next Find Next would run backwards.
    EXPECT_EQ(m_data->GetFlags(), (wxUint32)(TAVRIN_FR_DOWN | TAVRIN_FR_WRAPAROUND));

    // From the selected last match, 2 to 4, there is nothing further down, so the wrap flag takes
    // the search to 0.
    Command(editor, ID_TAVRIN_FIND_NEXT);
    EXPECT_EQ(editor->GetSelectionStart(), 0) << "wraps to the first";
    Command(editor, ID_TAVRIN_FIND_NEXT);
    EXPECT_EQ(editor->GetSelectionStart(), 2);

    // The same through find-next events of the dialog, without wrap.
    editor->SetSelection(2, 4);
    // These flags have neither the down nor the wrap bit, so the first event goes from 2 back to 0
    // and the second has nowhere left to go. The failure keeps the selection and clears
    // TAVRIN_CANFIND.
    SendFind(editor, wxEVT_FIND_NEXT, wxT("ab"), TAVRIN_FR_FROMCURSOR);
    EXPECT_EQ(editor->GetSelectionStart(), 0);
    SendFind(editor, wxEVT_FIND_NEXT, wxT("ab"), TAVRIN_FR_FROMCURSOR);
    EXPECT_EQ(editor->GetSelectionStart(), 0) << "no wrap: it stays";
    EXPECT_FALSE(editor->HasState(TAVRIN_CANFIND));

    // The find-all and bookmark-all bits do not reach the menu's searches.
    m_data->SetFlags(TAVRIN_FR_DOWN | TAVRIN_FR_FINDALL | TAVRIN_FR_BOOKMARKALL);
    // The data holds the bits that a dialog's Find All would leave there. The menu command has to
    // search as usual without acting on them, and without removing them from the stored flags
    // either.
    editor->SetEmptySelection(0);
    Command(editor, ID_TAVRIN_FIND_NEXT);
    EXPECT_EQ(editor->GetSelectionEnd(), 2);
    EXPECT_TRUE(m_data->GetFindAllStrings().IsEmpty());
    EXPECT_EQ(editor->MarkerNext(0, 1), -1);
    EXPECT_EQ(m_data->GetFlags(),
              (wxUint32)(TAVRIN_FR_DOWN | TAVRIN_FR_FINDALL | TAVRIN_FR_BOOKMARKALL));
}

TEST_F(FindTest, ScopeDecidesWhereANewSearchStarts)
{
    wxTavrin* editor = EditorWith("one two one two one");
    const int back = TAVRIN_FR_WHOLEDOC;
    // The word "one" stands at 0, 8 and 16, and the caret at 9 is inside the middle one. Each
    // start rule therefore gives a result of its own.
    editor->GotoPos(9);
    SendFind(editor, wxEVT_FIND, wxT("one"), back);
    EXPECT_EQ(editor->GetSelectionStart(), 16) << "backwards over the whole document: from the end";
    SendFind(editor, wxEVT_FIND, wxT("one"), TAVRIN_FR_DOWN | TAVRIN_FR_WHOLEDOC);
    EXPECT_EQ(editor->GetSelectionStart(), 0) << "downwards: from the top";
    editor->SetEmptySelection(9);
    SendFind(editor, wxEVT_FIND, wxT("one"), TAVRIN_FR_DOWN | TAVRIN_FR_FROMCURSOR);
    // From the caret at 9 the match at 8 has already begun, so the next whole one is at 16.
    EXPECT_EQ(editor->GetSelectionStart(), 16);
    // The whole-document scope sets the start only for a new find event. If find next obeyed it as
    // well, it would jump back to 0 each time and never leave the first match.
    SendFind(editor, wxEVT_FIND_NEXT, wxT("one"), TAVRIN_FR_DOWN | TAVRIN_FR_WHOLEDOC);
    EXPECT_EQ(editor->GetSelectionStart(), 16) << "find next goes on from the caret and fails";
    EXPECT_FALSE(editor->HasState(TAVRIN_CANFIND));
}

TEST_F(FindTest, MenuCommandsAndTheirItems)
{
    wxTavrin* editor = EditorWith("x y x");
    m_data->SetFlags(TAVRIN_FR_DOWN);
    // The checked state given here becomes the down bit itself: false clears it and true sets it,
    // whatever it was before.
    Command(editor, ID_TAVRIN_FIND_DOWN, false);
    EXPECT_EQ(m_data->GetFlags() & TAVRIN_FR_DOWN, 0u);
    Command(editor, ID_TAVRIN_FIND_DOWN, true);
    EXPECT_EQ(m_data->GetFlags() & TAVRIN_FR_DOWN, (wxUint32)TAVRIN_FR_DOWN);

    wxMenu menu;
    menu.Append(ID_TAVRIN_FIND_NEXT, wxT("next"));
    menu.Append(ID_TAVRIN_FIND_PREV, wxT("prev"));
    menu.AppendCheckItem(ID_TAVRIN_FIND_DOWN, wxT("down"));
    editor->SetFindString(wxT("x"), true);
    // The menu is filled from the editor's state, so the tick follows the down flag set just
    // above, and Find Next is enabled because there is a text to find.
    editor->UpdateItems(&menu);
    EXPECT_TRUE(menu.IsEnabled(ID_TAVRIN_FIND_NEXT));
    EXPECT_TRUE(menu.IsChecked(ID_TAVRIN_FIND_DOWN));

    // A state change event tells the menus when a search fails.
    EventCounter changes(editor, wxEVT_TAVRIN_STATE_CHANGED);
    SendFind(editor, wxEVT_FIND, wxT("absent"), TAVRIN_FR_DOWN);
    // At least one event is enough. The search may change more than one state, and how many events
    // that takes is not fixed here.
    EXPECT_GE(changes.Count(), 1);
    EXPECT_FALSE(editor->HasState(TAVRIN_CANFIND));
}

// ----------------------------------------------------------------------------
// Find all, bookmark all, replace
// ----------------------------------------------------------------------------

TEST_F(FindTest, FindAllListsEveryMatchWithItsLine)
{
    std::string text;
    for (int line = 1; line <= 12; line++)
        text += line == 3 ? "\xC3\xA9 a needle here\n" : line == 12 ? "last needle" : "hay\n";
    TempDir dir;
    wxTavrin* editor = NewEditor();
    // The editor is loaded from a file because the entries carry a file name, here "notes.txt"
    // without its directory.
    ASSERT_TRUE(editor->LoadFile(dir.Write(wxT("notes.txt"), text), wxEmptyString, false));

    SendFind(editor, wxEVT_FIND, wxT("needle"),
             TAVRIN_FR_DOWN | TAVRIN_FR_WHOLEDOC | TAVRIN_FR_FINDALL | TAVRIN_FR_BOOKMARKALL);
    // A reference to the live list, so the later checks see what the following events add to it
    // without fetching it again.
    const wxArrayString& results = m_data->GetFindAllStrings();
    ASSERT_EQ(results.GetCount(), 2u);
    // An entry begins with the editor's address as a number, which is how a result finds its way
    // back to the right document.
    const long id = (long)(wxIntPtr)editor;
    const int first = BytePos(text, "needle"), second = BytePos(text, "needle", 1);
    EXPECT_EQ(
        results[0].utf8_string(),
        wxString::Format(wxT("%ld@%d,%d|notes.txt (   3) "), id, first, first + 6).utf8_string() +
            "\xC3\xA9 a needle here\n");
    EXPECT_EQ(
        results[1].utf8_string(),
        wxString::Format(wxT("%ld@%d,%d|notes.txt (  12) last needle\n"), id, second, second + 6)
            .utf8_string())
        << "a last line without a line end still ends the entry";

    // Bookmarks on both lines, once each.
    EXPECT_EQ(editor->MarkerNext(0, 1), 2);
    EXPECT_EQ(editor->MarkerNext(3, 1), 11);
    SendFind(editor, wxEVT_FIND, wxT("needle"), TAVRIN_FR_DOWN | TAVRIN_FR_BOOKMARKALL);
    // Marking a line a second time leaves its mask at 1. Without the find-all bit the same event
    // adds nothing to the list.
    EXPECT_EQ(editor->MarkerGet(2), 1);
    EXPECT_EQ(results.GetCount(), 2u) << "the handler adds; only the sender clears";

    // Going to a result by its index.
    SendFind(editor, wxEVT_FIND_NEXT, wxT("needle"), TAVRIN_FR_DOWN | TAVRIN_FR_FINDALL,
             wxEmptyString, 1);
    // With an index the event goes straight to that entry's stored range and does not search, so
    // the list also keeps its two entries.
    EXPECT_EQ(editor->GetSelectionStart(), second);
    EXPECT_EQ(editor->GetSelectionEnd(), second + 6);
    EXPECT_EQ(results.GetCount(), 2u);

    // A result of another editor, an index past the list and a document
    // that shrank since the list was made.
    wxTavrin* other = NewEditor();
    // Entry 0 carries the first editor's number, so another editor that gets the event must leave
    // its own selection alone.
    SendFind(other, wxEVT_FIND_NEXT, wxT("needle"), TAVRIN_FR_FINDALL, wxEmptyString, 0);
    EXPECT_EQ(other->GetSelectionEnd(), 0);
    SendFind(editor, wxEVT_FIND_NEXT, wxT("needle"), TAVRIN_FR_FINDALL, wxEmptyString, 7);
    editor->SetText(wxT("short"));
    // Entry 1 still says 62 to 68, but the document now has 5 bytes. The range is cut to the end
    // of the text, which leaves the caret at 5 and the text untouched.
    SendFind(editor, wxEVT_FIND_NEXT, wxT("needle"), TAVRIN_FR_FINDALL, wxEmptyString, 1);
    EXPECT_EQ(editor->GetSelectionStart(), 5);
    EXPECT_EQ(TextOf(editor), "short");

    m_data->GetFindAllStrings().Add(wxT("garbage|line\n"));
    // The three broken entries fail one field further on each time: first the editor number, then
    // the start, then the end. So each one reaches its own check. An ordinary find event with an
    // index reads the list just as find next does.
    TAVRIN_EXPECT_ASSERT(
        "Invalid editor in find all str",
        SendFind(editor, wxEVT_FIND, wxT("x"), TAVRIN_FR_FINDALL, wxEmptyString, 2));
    m_data->GetFindAllStrings()[2] = wxString::Format(wxT("%ld@x,3|line\n"), id);
    TAVRIN_EXPECT_ASSERT(
        "Invalid start pos in find all str",
        SendFind(editor, wxEVT_FIND, wxT("x"), TAVRIN_FR_FINDALL, wxEmptyString, 2));
    m_data->GetFindAllStrings()[2] = wxString::Format(wxT("%ld@1,y|line\n"), id);
    TAVRIN_EXPECT_ASSERT(
        "Invalid end pos in find all str",
        SendFind(editor, wxEVT_FIND, wxT("x"), TAVRIN_FR_FINDALL, wxEmptyString, 2));
}

TEST_F(FindTest, FindAllEndsAndNeverSplitsCharacters)
{
    // The bytes are: a two-byte letter at 0, "a" at 2, the letter again at 3, the line end at 5
    // and "xx" from 6 to 8.
    wxTavrin* editor = EditorWith("\xC3\xA9"
                                  "a\xC3\xA9\nxx");
    const int R = TAVRIN_FR_REGEX;
    const struct
    {
        const char* find;
        int flags;
        // The pattern "." has to step over whole characters, giving 0 to 2 and not 0 to 1. An
        // empty match such as "^" has the same start and end; the search must still move on after
        // it by a whole character, or it would find the same place for ever.
        std::vector<int> bounds; // start, end, start, end ...
    } cases[] = {
        {"\xC3\xA9", 0, {0, 2, 3, 5}},
        {".", R, {0, 2, 2, 3, 3, 5, 6, 7, 7, 8}},
        {"^", R, {0, 0, 6, 6}},
        // The control's expressions find no empty match at the end of a line.
        {"x*", R, {0, 0, 2, 2, 3, 3, 6, 8}},
        {"$", R, {5, 5, 8, 8}},
    };
    for (const auto& c : cases)
    {
        wxArrayInt starts, ends;
        // The return value counts the matches, and the two arrays run in parallel: entry n of both
        // belongs to match n.
        const int count = editor->FindAllStrings(U8(c.find), c.flags, &starts, &ends);
        std::vector<int> bounds;
        for (int n = 0; n < count; n++)
        {
            bounds.push_back(starts[n]);
            bounds.push_back(ends[n]);
        }
        // Comparing the flattened lists checks the number of matches along with their bounds.
        EXPECT_EQ(bounds, c.bounds) << c.find;
    }
}

// Plain searches look in the control's buffer themselves: they must find
// what the control's own search finds, with every option.
TEST_F(FindTest, PlainSearchAgreesWithTheControl)
{
    // The text mixes cases, an underscore that joins two words, accented letters in both cases and
    // a match over a line end. These are the places where a search of its own is most likely to
    // part from the control's.
    const std::string text = "Ab ab_ab aB \xC3\x89t\xC3\xA9 \xC3\xA9T\xC3\xA9 ABab\nab";
    wxTavrin* editor = EditorWith(text);
    // An ordinary control with the same text gives the expected answers, so no positions need to
    // be written down by hand.
    wxStyledTextCtrl* bare = new wxStyledTextCtrl(GetTestFrame(), wxID_ANY);
    bare->SetText(U8(text));
    for (const char* find : {"ab", "AB", "b a", "\xC3\xA9t\xC3\xA9", "\xC3\xA9", "ab\nab"})
        for (int flags : {0, (int)TAVRIN_FR_MATCHCASE, (int)TAVRIN_FR_WHOLEWORD,
                          (int)TAVRIN_FR_WORDSTART, TAVRIN_FR_WHOLEWORD | TAVRIN_FR_MATCHCASE})
        {
            std::vector<int> expected, found;
            bare->SetSearchFlags(wxTavrinFindFlagsToSTC(flags));
            for (int pos = 0;;)
            {
                // A successful search moves the target onto the match, so the range has to be set
                // anew each time. Going on from the end of the match gives matches that do not
                // overlap, and as no search text is empty, the loop always advances.
                bare->SetTargetRange(pos, bare->GetLength());
                if (bare->SearchInTarget(U8(find)) < 0)
                    break;
                expected.push_back(bare->GetTargetStart());
                pos = bare->GetTargetEnd();
            }
            wxArrayInt starts;
            // The array of ends may be NULL when only the starts are wanted.
            editor->FindAllStrings(U8(find), flags, &starts, NULL);
            for (size_t n = 0; n < starts.GetCount(); n++)
                found.push_back(starts[n]);
            EXPECT_EQ(found, expected) << find << " flags " << flags;
        }
    // The control is a child of the test frame, which outlives this test, so it is removed here.
    bare->Destroy();
}

TEST_F(FindTest, ReplaceAllCases)
{
    const int R = TAVRIN_FR_REGEX, C = TAVRIN_FR_MATCHCASE;
    const struct
    {
        const char* text;
        const char* find;
        // In the first case the replacement contains the text searched for. Three matches must
        // give three replacements: the inserted "a" is not to be found again, or the replacing
        // would never end.
        const char* replace;
        int flags;
        // Counts replacements, empty matches included. "x*" in "abc" matches before each letter,
        // which makes 3, and "^" also matches on the empty line after the last line end. Equal
        // find and replace texts count 0.
        int count;
        const char* result;
    } cases[] = {
        {"aaa", "a",
         "\xC3\xA9"
         "a",
         0, 3,
         "\xC3\xA9"
         "a\xC3\xA9"
         "a\xC3\xA9"
         "a"},
        {"abc", "x*", "-", R, 3, "-a-b-c"},
        {"one\ntwo\n", "^", "> ", R, 3, "> one\n> two\n> "},
        {"ab ab", "\\(a\\)b", "\\1\\1", R, 2, "aa aa"},
        {"ab ab", "(a)(b)", "\\2\\1", R | TAVRIN_FR_POSIX, 2, "ba ba"},
        {"Aa aA", "aa", "b", 0, 2, "b b"},
        {"Aa aA", "aa", "b", C, 0, "Aa aA"},
        {"aXa", "a", "a", 0, 0, "aXa"},
        {"word sword words", "word", "w", TAVRIN_FR_WHOLEWORD, 1, "w sword words"},
        {"\xC3\xA9\xC3\xA9", "\xC3\xA9", "e", 0, 2, "ee"},
    };
    for (const auto& c : cases)
    {
        wxTavrin* editor = EditorWith(c.text);
        // The caret stands after the first character, yet the expected results include matches at
        // 0: the call works on the whole document, not from the caret.
        editor->GotoPos(1);
        EXPECT_EQ(editor->ReplaceAllStrings(U8(c.find), U8(c.replace), c.flags), c.count)
            << c.text << " / " << c.find;
        EXPECT_EQ(TextOf(editor), c.result) << c.text << " / " << c.find;
        if (c.count > 0)
        {
            // A single Undo has to bring the old text back and leave nothing more to undo, so the
            // replacements must be grouped into one action.
            editor->Undo();
            EXPECT_EQ(TextOf(editor), c.text) << "one undo action";
            EXPECT_FALSE(editor->CanUndo());
        }
        DeleteEditor(editor);
    }

    wxTavrin* readOnly = EditorWith("aaa");
    // Only now, since a read-only control would refuse the text that EditorWith sets.
    readOnly->SetReadOnly(true);
    EXPECT_EQ(readOnly->ReplaceAllStrings(wxT("a"), wxT("b")), 0);
    // No message box is expected here, so the event has to end before it reports. The single
    // replace that follows has a real match selected and must leave the text alone as well.
    SendFind(readOnly, wxEVT_FIND_REPLACE_ALL, wxT("a"), TAVRIN_FR_DOWN, wxT("b"));
    readOnly->SetSelection(0, 1);
    SendFind(readOnly, wxEVT_FIND_REPLACE, wxT("a"), TAVRIN_FR_DOWN, wxT("b"));
    EXPECT_EQ(TextOf(readOnly), "aaa");
}

TEST_F(FindTest, ReplaceAllEventReportsInAMessageBox)
{
    wxTavrin* editor = EditorWith("abx");
    {
        // The message box is modal and would wait for a user. The macro catches it, compares its
        // text and answers OK; it also fails the test if no box appears.
        wxTEST_DIALOG(SendFind(editor, wxEVT_FIND_REPLACE_ALL, wxT("a"), TAVRIN_FR_DOWN, wxT("b")),
                      ExpectMessage(wxT("Replaced 1 occurances of\n'a' with 'b'."), wxOK,
                                    wxT("Finished replacing")));
    }
    EXPECT_EQ(TextOf(editor), "bbx");
    // After replacing there is nothing left to find, so the state is cleared as after a failed
    // search.
    EXPECT_FALSE(editor->HasState(TAVRIN_CANFIND));
    // The same text for both: nothing, and no message.
    SendFind(editor, wxEVT_FIND_REPLACE_ALL, wxT("b"), TAVRIN_FR_DOWN, wxT("b"));
    EXPECT_EQ(TextOf(editor), "bbx");

    editor->SetText(wxT("aba"));
    {
        // A different count shows that the number in the message comes from the replacing itself:
        // "aba" holds two matches.
        wxTEST_DIALOG(SendFind(editor, wxEVT_FIND_REPLACE_ALL, wxT("a"), TAVRIN_FR_DOWN, wxT("b")),
                      ExpectMessage(wxT("Replaced 2 occurances"), wxOK));
    }
    EXPECT_EQ(TextOf(editor), "bbb");
}

TEST_F(FindTest, ReplaceOnlyASelectedMatch)
{
    wxTavrin* editor = EditorWith("one two one");
    editor->SetSelection(0, 3);
    // The find text is "ONE" while "one" is selected. Without the match-case flag that is a match,
    // so the selection is replaced.
    SendFind(editor, wxEVT_FIND_REPLACE, wxT("ONE"), TAVRIN_FR_DOWN, U8("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(TextOf(editor), "\xC3\xA9t\xC3\xA9 two one");
    EXPECT_EQ(Selected(editor), "\xC3\xA9t\xC3\xA9") << "the inserted text is selected";

    // Not a match: nothing changes.
    editor->SetSelection(6, 9);
    // The replacement was 5 bytes long, so 6 to 9 is the word "two". Replace neither changes it
    // nor moves on to the "one" behind it.
    SendFind(editor, wxEVT_FIND_REPLACE, wxT("one"), TAVRIN_FR_DOWN, wxT("1"));
    EXPECT_EQ(TextOf(editor), "\xC3\xA9t\xC3\xA9 two one");

    // A regular expression replaces with its groups.
    editor->SetText(wxT("key=value"));
    // The whole nine characters are selected, because the expression has to match the selection as
    // a whole. The groups "key" and "value" then change places.
    editor->SetSelection(0, 9);
    SendFind(editor, wxEVT_FIND_REPLACE, wxT("\\(.*\\)=\\(.*\\)"), TAVRIN_FR_DOWN | TAVRIN_FR_REGEX,
             wxT("\\2=\\1"));
    EXPECT_EQ(TextOf(editor), "value=key");
    // This relies on the inserted text being selected after the replace. The text must equal the
    // whole selection: "value" is only a part of it and gives false.
    EXPECT_TRUE(editor->SelectionIsFindString(wxT("value=key"), 0));
    EXPECT_FALSE(editor->SelectionIsFindString(wxT("value"), 0));
}

TEST_F(FindTest, IndicatorsMarkMatches)
{
    wxTavrin* editor = EditorWith("ab \xC3\xA9 ab");
    EXPECT_TRUE(editor->IndicateAllStrings(wxT("ab"), 0, TAVRIN_INDIC0_MASK | TAVRIN_INDIC2_MASK));
    // The result is a mask: 1 stands for indicator 0 and 4 for indicator 2. Both were asked for in
    // one call, so both are on at the two matches, bytes 0 to 2 and 6 to 8, and the space at 2 has
    // none.
    EXPECT_EQ(editor->IndicatorAllOnFor(0), 1 | 4);
    EXPECT_EQ(editor->IndicatorAllOnFor(2), 0);
    EXPECT_EQ(editor->IndicatorAllOnFor(7), 1 | 4);
    EXPECT_FALSE(editor->IndicateAllStrings(wxT("zz"), 0, TAVRIN_INDIC1_MASK));

    // The arguments are a start and a length, here the two bytes of the accented letter at 3.
    editor->SetIndicator(3, 2, TAVRIN_INDIC1_MASK);
    EXPECT_EQ(editor->IndicatorAllOnFor(4), 2);
    // Position 4 is the second byte of the letter, yet the mark has to go from the first byte too.
    // The return value tells whether there was something to clear, so the same call right after
    // gives false.
    EXPECT_TRUE(editor->ClearIndicator(4, TAVRIN_INDIC1_MASK));
    EXPECT_EQ(editor->IndicatorAllOnFor(3), 0) << "the whole character is cleared";
    EXPECT_FALSE(editor->ClearIndicator(4, TAVRIN_INDIC1_MASK));
    EXPECT_TRUE(editor->ClearIndicator(0, TAVRIN_INDIC0_MASK));
    // Clearing one indicator leaves the others at that place: of 1 and 4, the 4 remains.
    EXPECT_EQ(editor->IndicatorAllOnFor(0), 4);
    editor->ClearAllIndicators(TAVRIN_INDICS_MASK);
    EXPECT_EQ(editor->IndicatorAllOnFor(1) | editor->IndicatorAllOnFor(7), 0);
}

// ----------------------------------------------------------------------------
// The dialog and its panel
// ----------------------------------------------------------------------------

class FindDialogTest : public FindTest
{
protected:
    // Shows the Find dialog for true and the Replace dialog for false, and returns its panel. A
    // missing dialog gives NULL, so callers assert on the result; the fatal assertions cannot be
    // used here because they need a function that returns nothing.
    wxTavrinFindReplacePanel* Open(wxTavrin* editor, bool find)
    {
        editor->ShowFindReplaceDialog(find);
        wxTavrinFindReplaceDialog* dialog = editor->GetFindReplaceDialog();
        EXPECT_TRUE(dialog);
        return dialog ? dialog->GetFindReplacePanel() : NULL;
    }

    template <class T> static T* Control(wxWindow* panel, int id)
    {
        // FindWindow searches the panel's children at any depth. A wrong type turns into NULL just
        // like a missing control, and both are reported with the id.
        T* control = dynamic_cast<T*>(panel->FindWindow(id));
        EXPECT_TRUE(control) << "control " << id;
        return control;
    }

    static bool Enabled(wxWindow* panel, int id) { return panel->FindWindow(id)->IsEnabled(); }
    // IsShown() tells the control's own state, not whether its parents are visible, which suits
    // controls that the panel hides one by one. The id must exist, as the result is used
    // unchecked.
    static bool Shown(wxWindow* panel, int id) { return panel->FindWindow(id)->IsShown(); }

    // A click on an enabled button.
    static void Click(wxWindow* panel, int id)
    {
        wxWindow* button = panel->FindWindow(id);
        // A hand-made event would reach the handler even if the button were disabled. The
        // assertion keeps the test from doing what a user could not; it leaves only this function,
        // not the calling test.
        ASSERT_TRUE(button && button->IsEnabled()) << "button " << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    static void Check(wxWindow* panel, int id, bool value)
    {
        wxWindow* win = panel->FindWindow(id);
        wxCheckBox* check = dynamic_cast<wxCheckBox*>(win);
        wxRadioButton* radio = dynamic_cast<wxRadioButton*>(win);
        ASSERT_TRUE(check || radio) << "control " << id;
        // SetValue on a check box or radio button sends no event, so the panel would not notice
        // the change. The value is set first, since a handler may read the control instead of the
        // event.
        wxCommandEvent event(check ? wxEVT_CHECKBOX : wxEVT_RADIOBUTTON, id);
        if (check)
            check->SetValue(value);
        else
            radio->SetValue(value);
        event.SetInt(value);
        event.SetEventObject(win);
        win->GetEventHandler()->ProcessEvent(event);
    }

    static void Type(wxWindow* panel, int id, const wxString& text)
    {
        // Unlike the check boxes, a combo box sends a text event of its own from SetValue, so the
        // panel can update its buttons without further help.
        Control<wxComboBox>(panel, id)->SetValue(text);
    }
};

TEST_F(FindDialogTest, OneDialogOfEachKindAtATime)
{
    wxTavrin* editor = EditorWith("find me, find me");
    editor->SetSelection(0, 4);
    wxTavrinFindReplacePanel* panel = Open(editor, true);
    ASSERT_TRUE(panel);
    wxTavrinFindReplaceDialog* dialog = editor->GetFindReplaceDialog();
    EXPECT_EQ(dialog->GetId(), ID_TAVRIN_FINDREPLACE_DIALOG);
    EXPECT_EQ(dialog->GetTitle(), wxT("Find"));
    EXPECT_EQ(panel->GetFindCombo()->GetValue(), wxT("find")) << "the selection is the find text";
    EXPECT_EQ(panel->GetTargetWindow(), editor) << "no notebook or splitter: the editor itself";
    // The scope for all documents makes sense only with a notebook, so its button is hidden for a
    // single editor.
    EXPECT_FALSE(Shown(panel, ID_TAVRINDLG_SCOPEALL_RADIOBUTTON));

    // In find mode the replace row and buttons are hidden.
    for (int id : {ID_TAVRINDLG_REPLACE_TEXT, ID_TAVRINDLG_REPLACE_COMBO,
                   ID_TAVRINDLG_REPLACE_BITMAPBUTTON, ID_TAVRINDLG_REPLACE_BUTTON,
                   ID_TAVRINDLG_REPLACEFIND_BUTTON, ID_TAVRINDLG_REPLACEALL_BUTTON})
        EXPECT_FALSE(Shown(panel, id)) << "control " << id;
    EXPECT_EQ(Control<wxButton>(panel, wxID_CANCEL)->GetLabel(), wxT("Close"));

    editor->ShowFindReplaceDialog(true);
    EXPECT_EQ(editor->GetFindReplaceDialog(), dialog) << "the open one is brought forward";

    // A selection over lines is not taken as the text to find.
    editor->SetText(wxT("first\nsecond"));
    // Bytes 0 to 9 cover the line end and reach into "second". The find text then stays at "find"
    // from before, as the check of the new combo box shows.
    editor->SetSelection(0, 9);
    panel = Open(editor, false);
    ASSERT_TRUE(panel);
    // Asking for the other kind replaces the dialog instead of switching its mode, so pointers to
    // the old dialog and its panel must not be used from here on.
    EXPECT_NE(editor->GetFindReplaceDialog(), dialog);
    EXPECT_EQ(editor->GetFindReplaceDialog()->GetTitle(), wxT("Replace"));
    EXPECT_TRUE(panel->IsReplaceMode());
    EXPECT_TRUE(Shown(panel, ID_TAVRINDLG_REPLACEALL_BUTTON));
    EXPECT_EQ(panel->GetFindCombo()->GetValue(), wxT("find"));

    // Close ends it.
    Click(panel, wxID_CANCEL);
    // The dialog goes away only when pending events have run; after that the editor no longer
    // reports one.
    ProcessEvents();
    EXPECT_FALSE(editor->GetFindReplaceDialog());
}

TEST_F(FindDialogTest, EnableRules)
{
    wxTavrin* editor = EditorWith("Alpha beta alpha");
    wxTavrinFindReplacePanel* panel = Open(editor, false);
    ASSERT_TRUE(panel);

    // Regular expressions search forwards only.
    Check(panel, ID_TAVRINDLG_BACKWARDS_CHECKBOX, true);
    EXPECT_EQ(panel->GetFindFlags() & TAVRIN_FR_DOWN, 0);
    Check(panel, ID_TAVRINDLG_REGEX_CHECKBOX, true);
    // Turning on regular expressions takes the backwards tick away as well as disabling the box.
    // Turning them off enables the box again, but the tick does not come back.
    EXPECT_FALSE(Control<wxCheckBox>(panel, ID_TAVRINDLG_BACKWARDS_CHECKBOX)->GetValue());
    EXPECT_FALSE(Enabled(panel, ID_TAVRINDLG_BACKWARDS_CHECKBOX));
    EXPECT_NE(panel->GetFindFlags() & TAVRIN_FR_DOWN, 0);
    Check(panel, ID_TAVRINDLG_REGEX_CHECKBOX, false);
    EXPECT_TRUE(Enabled(panel, ID_TAVRINDLG_BACKWARDS_CHECKBOX));
    EXPECT_FALSE(Control<wxCheckBox>(panel, ID_TAVRINDLG_BACKWARDS_CHECKBOX)->GetValue());

    // Nothing to find, nothing to press.
    Type(panel, ID_TAVRINDLG_FIND_COMBO, wxEmptyString);
    EXPECT_FALSE(Enabled(panel, ID_TAVRINDLG_FIND_BUTTON));
    EXPECT_FALSE(Enabled(panel, ID_TAVRINDLG_REPLACEALL_BUTTON));

    // Equal texts under the case rule: no Replace All.
    Type(panel, ID_TAVRINDLG_FIND_COMBO, wxT("alpha"));
    // "alpha" and "ALPHA" are equal while case is ignored, so replacing is not offered. With match
    // case on they differ, and the button is enabled.
    Type(panel, ID_TAVRINDLG_REPLACE_COMBO, wxT("ALPHA"));
    EXPECT_TRUE(Enabled(panel, ID_TAVRINDLG_FIND_BUTTON));
    EXPECT_FALSE(Enabled(panel, ID_TAVRINDLG_REPLACEALL_BUTTON));
    Check(panel, ID_TAVRINDLG_MATCHCASE_CHECKBOX, true);
    EXPECT_TRUE(Enabled(panel, ID_TAVRINDLG_REPLACEALL_BUTTON));
    EXPECT_FALSE(Enabled(panel, ID_TAVRINDLG_REPLACE_BUTTON)) << "nothing selected";

    // The first Find over the whole document starts at the top; Replace
    // works on the found match; a failed search disables Find until
    // something changes.
    editor->GotoPos(editor->GetLength());
    Click(panel, ID_TAVRINDLG_FIND_BUTTON);
    // The caret was at the end, so the search did start at the top. It passes "Alpha" at 0 because
    // match case is on, and stops at 11.
    EXPECT_EQ(editor->GetSelectionStart(), 11);
    EXPECT_TRUE(Enabled(panel, ID_TAVRINDLG_REPLACE_BUTTON));
    Click(panel, ID_TAVRINDLG_REPLACE_BUTTON);
    EXPECT_EQ(TextOf(editor), "Alpha beta ALPHA");
    // The replaced text "ALPHA" is no longer a match under match case, so Replace has nothing to
    // work on.
    EXPECT_FALSE(Enabled(panel, ID_TAVRINDLG_REPLACE_BUTTON));
    Click(panel, ID_TAVRINDLG_FIND_BUTTON);
    EXPECT_FALSE(Enabled(panel, ID_TAVRINDLG_FIND_BUTTON)) << "failed: no more matches";
    Check(panel, ID_TAVRINDLG_WRAP_CHECKBOX, false);
    EXPECT_TRUE(Enabled(panel, ID_TAVRINDLG_FIND_BUTTON)) << "the flags changed";

    // The panel's flags and strings went to the data.
    EXPECT_EQ(m_data->GetReplaceString(), wxT("ALPHA"));
    EXPECT_EQ(m_data->GetFindString(), wxT("alpha"));
    EXPECT_NE(m_data->GetFlags() & TAVRIN_FR_MATCHCASE, 0u);
}

TEST_F(FindDialogTest, ReplaceAndFindThenReplaceAll)
{
    wxTavrin* editor = EditorWith("cat dog cat dog cat");
    wxTavrinFindReplacePanel* panel = Open(editor, false);
    ASSERT_TRUE(panel);
    // With the scope at the caret, the first Find starts from 0, where the new editor's caret is,
    // and takes the "cat" there.
    Check(panel, ID_TAVRINDLG_SCOPECURSOR_RADIOBUTTON, true);
    Type(panel, ID_TAVRINDLG_FIND_COMBO, wxT("cat"));
    Type(panel, ID_TAVRINDLG_REPLACE_COMBO, wxT("cow"));
    Click(panel, ID_TAVRINDLG_FIND_BUTTON);
    Click(panel, ID_TAVRINDLG_REPLACEFIND_BUTTON);
    EXPECT_EQ(TextOf(editor), "cow dog cat dog cat");
    // One click does two steps: the selected "cat" at 0 becomes "cow", then the next match at 8 is
    // selected. Replace All is then left with two matches, at 8 and 16.
    EXPECT_EQ(editor->GetSelectionStart(), 8) << "and found the next";
    {
        wxTEST_DIALOG(Click(panel, ID_TAVRINDLG_REPLACEALL_BUTTON),
                      ExpectMessage(wxT("Replaced 2 occurances of\n'cat' with 'cow'."), wxOK,
                                    wxT("Finished replacing")));
    }
    EXPECT_EQ(TextOf(editor), "cow dog cow dog cow");
    // Replace All is an undo action of its own, so the single replacement made before it stays.
    editor->Undo();
    EXPECT_EQ(TextOf(editor), "cow dog cat dog cat");
}

TEST_F(FindDialogTest, CombosFollowTheHistories)
{
    wxTavrin* editor = EditorWith("Word word WORD");
    wxTavrinFindReplacePanel* panel = Open(editor, true);
    ASSERT_TRUE(panel);
    wxComboBox* combo = panel->GetFindCombo();
    for (int n = 1; n <= 11; n++)
    {
        // None of these texts is in the document, so each search fails. The text is remembered all
        // the same, and typing the next one enables the Find button that the failure had disabled.
        Type(panel, ID_TAVRINDLG_FIND_COMBO, wxString::Format(wxT("w%d"), n));
        Click(panel, ID_TAVRINDLG_FIND_BUTTON);
    }
    EXPECT_EQ(combo->GetCount(), 10u);
    EXPECT_EQ(combo->GetString(0), wxT("w11"));
    EXPECT_EQ(m_data->GetFindStrings().GetCount(), 10u);
    EXPECT_EQ(m_data->GetFindStrings()[0], wxT("w11"));

    // A new spelling of an entry moves it to the front of the combo box,
    // while the data keeps both spellings.
    Type(panel, ID_TAVRINDLG_FIND_COMBO, wxT("W5"));
    // The combo box compares entries without regard to case, so "W5" takes the place of "w5". The
    // data's history is case sensitive and holds both.
    Click(panel, ID_TAVRINDLG_FIND_BUTTON);
    EXPECT_EQ(combo->GetString(0), wxT("W5"));
    EXPECT_EQ(combo->FindString(wxT("w5"), true), wxNOT_FOUND) << "the old spelling is gone";
    EXPECT_EQ(combo->GetCount(), 10u);
    EXPECT_EQ(m_data->GetFindStrings()[0], wxT("W5"));
    EXPECT_NE(m_data->GetFindStrings().Index(wxT("w5"), true), wxNOT_FOUND);

    // A new dialog starts from the data's history.
    editor->ShowFindReplaceDialog(false);
    // The Replace dialog is a new window with a new panel, so its combo box is filled from the
    // data and shows the ten entries found there.
    panel = editor->GetFindReplaceDialog()->GetFindReplacePanel();
    EXPECT_EQ(panel->GetFindCombo()->GetString(0), wxT("W5"));
    EXPECT_EQ(panel->GetFindCombo()->GetCount(), 10u);

    TAVRIN_EXPECT_ASSERT("Invalid combobox", wxTavrinPrependComboBoxString(wxT("x"), 10, NULL));
    TAVRIN_EXPECT_ASSERT("Invalid combobox", wxTavrinInitComboBoxStrings(wxArrayString(), NULL));
}

TEST_F(FindDialogTest, InsertMenuPutsTextAtTheCaret)
{
    wxTavrin* editor = EditorWith("text");
    wxTavrinFindReplacePanel* panel = Open(editor, true);
    ASSERT_TRUE(panel);
    wxComboBox* combo = panel->GetFindCombo();
    // The find combo box needs both the regular expression entries and the plain character ones;
    // the cases below use items of both kinds.
    ASSERT_TRUE(panel->GetInsertMenu()->FindItem(ID_TAVRIN_MENU_INSERTCHARS_REGEXP));
    ASSERT_TRUE(panel->GetInsertMenu()->FindItem(ID_TAVRIN_INSERTCHARS_TAB));

    const struct
    {
        int id;
        // The bar only marks the caret and is cut out before the text goes into the combo box. For
        // "a|b" the box gets "ab" with the caret at 1.
        const char* text; // the combo text before; "|" is the caret
        // Paired items put the caret between their two halves, ready for typing: "ab|" becomes
        // "ab[^|]". Single items leave it behind the inserted text. One tab item inserts a real
        // tab and the other a backslash and a "t".
        const char* result;
    } cases[] = {
        {ID_TAVRIN_INSERTCHARS_RANGE, "|", "[|]"},
        {ID_TAVRIN_INSERTCHARS_NOTRANGE, "ab|", "ab[^|]"},
        {ID_TAVRIN_INSERTCHARS_TAGGED, "a|b", "a\\(|\\)b"},
        {ID_TAVRIN_INSERTCHARS_TAB, "|x", "\t|x"},
        {ID_TAVRIN_INSERTCHARS_LF, "x|", "x\n|"},
        {ID_TAVRIN_INSERTCHARS_ANYCHAR, "|", ".|"},
        {ID_TAVRIN_INSERTCHARS_DIGIT, "a|", "a[0-9]|"},
        {ID_TAVRIN_INSERTCHARS_TABCHARS, "|", "\\t|"},
        {ID_TAVRIN_INSERTCHARS_BEGIN_LINE, "|a", "^|a"},
    };
    for (const auto& c : cases)
    {
        const wxString before(c.text);
        combo->SetValue(before.BeforeFirst(wxT('|')) + before.AfterFirst(wxT('|')));
        // The caret is recorded for later because opening a menu may take the focus, and with it
        // the insertion point, from the combo box. The box therefore needs the focus before the
        // idle pass; if it lacks it, the assertion names the window that has it.
        combo->SetFocus();
        combo->SetInsertionPoint(before.Find(wxT('|')));
        ProcessEvents(); // the panel records the caret when idle
        ASSERT_EQ(panel->GetComboInserter().GetCaret(combo), before.Find(wxT('|')))
            << "focus " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : "none");

        // The menu event names only the item, so the inserter has to be told which of the combo
        // boxes the menu belongs to.
        panel->GetComboInserter().SetMenuComboBox(combo);
        wxCommandEvent event(wxEVT_MENU, c.id);
        panel->GetEventHandler()->ProcessEvent(event);
        const wxString result(c.result);
        EXPECT_EQ(combo->GetValue(), result.BeforeFirst(wxT('|')) + result.AfterFirst(wxT('|')))
            << c.result;
        EXPECT_EQ(combo->GetInsertionPoint(), result.Find(wxT('|'))) << c.result;
    }

    // Without a combo box there is nowhere to insert, and the command must report that instead of
    // guessing one.
    panel->GetComboInserter().SetMenuComboBox(NULL);
    wxCommandEvent event(wxEVT_MENU, ID_TAVRIN_INSERTCHARS_RANGE);
    TAVRIN_EXPECT_ASSERT("Unexpected missing control",
                         panel->GetEventHandler()->ProcessEvent(event));
}

TEST_F(FindDialogTest, ResultListShowsStylesAndGoesToMatches)
{
    TempDir dir;
    wxTavrin* editor = NewEditor();
    ASSERT_TRUE(editor->LoadFile(
        dir.Write(wxT("list.cpp"), "int value = 1;\n// no\nvalue += value;\nreturn value;"),
        wxEmptyString, false));
    wxTavrinFindReplacePanel* panel = Open(editor, true);
    ASSERT_TRUE(panel);
    wxTavrinFindReplaceDialog* dialog = editor->GetFindReplaceDialog();
    wxTavrin* list = panel->GetResultEditor();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->IsShown());
    // Measured before the list is shown, for the comparison with the grown dialog.
    const wxSize small(dialog->GetSize());

    Check(panel, ID_TAVRINDLG_FINDALL_CHECKBOX, true);
    EXPECT_TRUE(list->IsShown());
    EXPECT_GT(dialog->GetSize().y, small.y) << "the dialog grows with its list";
    Type(panel, ID_TAVRINDLG_FIND_COMBO, wxT("value"));
    Click(panel, ID_TAVRINDLG_FIND_BUTTON);

    ASSERT_EQ(m_data->GetFindAllStrings().GetCount(), 4u);
    ASSERT_EQ(list->GetLineCount(), 5) << list->GetText();
    EXPECT_EQ(list->GetLine(0), wxT("list.cpp (   1) int value = 1;\n"));
    EXPECT_EQ(list->GetLine(3), wxT("list.cpp (   4) return value;\n"));
    EXPECT_TRUE(list->GetReadOnly());
    // In "list.cpp (   1) " the name takes the columns 0 to 7 and the number with its brackets 9
    // to 14, so both ends of the two parts are checked.
    EXPECT_EQ(list->GetStyleAt(0), 3) << "file name";
    EXPECT_EQ(list->GetStyleAt(7), 3);
    EXPECT_EQ(list->GetStyleAt(9), 4) << "line number";
    EXPECT_EQ(list->GetStyleAt(14), 4);
    const int lastLine = list->PositionFromLine(3);
    EXPECT_EQ(list->GetStyleAt(lastLine), 3) << "the last line keeps its styles too";
    EXPECT_EQ(list->GetStyleAt(lastLine + 9), 4);
    // The line's own text starts at column 16, which puts column 18 inside the first "value" of
    // the second row.
    EXPECT_EQ(list->IndicatorAllOnFor(list->PositionFromLine(1) + 18) & 1, 1)
        << "matches are marked";

    // A double click on a line, and a click in the margin of another.
    list->GotoPos(list->PositionFromLine(2) + 3);
    wxStyledTextEvent dclick(wxEVT_STC_DOUBLECLICK, list->GetId());
    dclick.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(dclick);
    EXPECT_EQ(editor->GetSelectionStart(), 30) << "the third match";
    EXPECT_EQ(list->MarkerGet(2), 1);

    wxStyledTextEvent click(wxEVT_STC_MARGINCLICK, list->GetId());
    click.SetEventObject(list);
    // A margin click does not move the caret, so the row comes from the event's position. The
    // marker then leaves row 2, as only the last row visited is marked.
    click.SetPosition(list->PositionFromLine(0));
    click.SetMargin(1);
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(editor->GetSelectionStart(), 4);
    EXPECT_EQ(list->MarkerGet(2), 0);
    EXPECT_EQ(list->MarkerGet(0), 1);

    // The empty last line of the list goes nowhere.
    list->GotoPos(list->GetLength());
    // The list has one line more than there are entries. A double click there must not index past
    // the entries, so the editor's selection stays where it was.
    list->GetEventHandler()->ProcessEvent(dclick);
    EXPECT_EQ(editor->GetSelectionStart(), 4);

    // A long list is coloured and marked a part at a time, the rest when
    // idle.
    std::string many;
    // Enough rows that colouring them in one go would be too slow, and enough that the line
    // numbers need five places.
    for (int n = 0; n < 12000; n++)
        many += "a value\n";
    editor->SetText(U8(many));
    Click(panel, ID_TAVRINDLG_FIND_BUTTON);
    // The second search starts a new list: 12000 rows and the empty last line, with none of the
    // four old ones left.
    ASSERT_EQ(list->GetLineCount(), 12001);
    // ProcessIdle() returns true as long as more idle work is asked for, so this runs the parts
    // one after another until the list is done.
    while (wxTheApp->ProcessIdle())
    {
    }
    const int last = list->PositionFromLine(11999);
    EXPECT_EQ(list->GetLine(11999), wxT("list.cpp (12000) a value\n"));
    EXPECT_EQ(list->GetStyleAt(last), 3);
    // The number "12000" is a place wider than the usual four, so the text starts at column 17 and
    // "value" at 19, which is where the indicator is checked.
    EXPECT_EQ(list->GetStyleAt(last + 10), 4);
    EXPECT_EQ(list->IndicatorAllOnFor(last + 19) & 1, 1);
    EXPECT_EQ(m_data->GetFindStrings()[0], wxT("value"));

    // The remembered size comes back with a new dialog.
    dialog->SetSize(dialog->GetSize() + wxSize(60, 40));
    // The size reaches the data through the dialog's size event, so the events have to run before
    // it is read.
    ProcessEvents();
    const wxSize remembered(m_data->GetDialogSize());
    EXPECT_NE(remembered, wxDefaultSize);
    editor->ShowFindReplaceDialog(false);
    EXPECT_GE(editor->GetFindReplaceDialog()->GetSize().x, remembered.x);

    // Unchecked, the list goes and the dialog shrinks.
    panel = editor->GetFindReplaceDialog()->GetFindReplacePanel();
    // The new dialog took over the find-all flag, so its box is ticked and the list open until
    // this.
    Check(panel, ID_TAVRINDLG_FINDALL_CHECKBOX, false);
    EXPECT_FALSE(panel->GetResultEditor()->IsShown());
}

// ----------------------------------------------------------------------------
// All documents of a notebook
// ----------------------------------------------------------------------------

class FindNotebookTest : public FindDialogTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, since it puts the search data into m_options, and the
        // notebook takes its options from there.
        FindDialogTest::SetUp();
        // This has to come before CreateOptions, which sets the notebook up from the options as
        // they are then.
        m_options.SetMenuManager(new wxTavrinMenuManager(), false);
        m_notebook =
            new wxTavrinNotebook(GetTestFrame(), wxID_ANY, wxPoint(0, 0), wxSize(600, 400));
        m_notebook->CreateOptions(m_options);
        const char* texts[] = {"one x one", "x two x", "three"};
        for (int n = 0; n < 3; n++)
        {
            ASSERT_TRUE(m_notebook->NewPage(wxString::Format(wxT("page%d.txt"), n)));
            Editor(n)->SetText(wxString::FromUTF8(texts[n]));
            Editor(n)->EmptyUndoBuffer();
        }
        // Adding pages may change the selected one, so the tests start from the first page
        // whatever NewPage did.
        m_notebook->SetSelection(0);
        ProcessEvents();
    }
    void TearDown() override
    {
        // The dialogs go first, because their panels hold the notebook as their target. Running
        // the events at the end carries out the deletions still pending.
        FindDialogTest::TearDown();
        m_notebook->Destroy();
        ProcessEvents();
    }

    // The page -1 means the selected one, which SendAll uses.
    wxTavrin* Editor(int page) { return m_notebook->GetEditor(page); }

    void SendAll(wxEventType type, const wxString& str, int flags,
                 const wxString& replace = wxEmptyString)
    {
        wxFindDialogEvent event(type, wxID_ANY);
        // The notebook is the event's object, as it is the panel's target when the editor sits in
        // a notebook. The flag for all documents is added below to whatever the test asks for.
        event.SetEventObject(m_notebook);
        event.SetFindString(str);
        event.SetReplaceString(replace);
        event.SetFlags(flags | TAVRIN_FR_ALLDOCS);
        event.SetExtraLong(-1);
        // As from the dialog: into the current editor, which leaves it to
        // the splitter and on to the notebook.
        Editor(-1)->GetEventHandler()->ProcessEvent(event);
    }

    wxTavrinNotebook* m_notebook;
};

TEST_F(FindNotebookTest, FindNextGoesOnThroughThePages)
{
    Editor(0)->SetSelection(6, 9); // the last "one"
    // The "x" of the first page is at 4, before the selection, so this page has no further match
    // and the search moves on to the second page, whose first "x" is at 0.
    SendAll(wxEVT_FIND_NEXT, wxT("x"), TAVRIN_FR_DOWN);
    EXPECT_EQ(m_notebook->GetSelection(), 1) << "on to the next document, without wrap";
    EXPECT_EQ(Editor(1)->GetSelectionStart(), 0);
    SendAll(wxEVT_FIND_NEXT, wxT("x"), TAVRIN_FR_DOWN);
    EXPECT_EQ(m_notebook->GetSelection(), 1);
    EXPECT_EQ(Editor(1)->GetSelectionStart(), 6);
    SendAll(wxEVT_FIND_NEXT, wxT("x"), TAVRIN_FR_DOWN);
    // The third page, "three", has no "x" and is passed over; the search comes round to the first
    // page and begins at its top.
    EXPECT_EQ(m_notebook->GetSelection(), 0) << "after the last document, the first";
    EXPECT_EQ(Editor(0)->GetSelectionStart(), 4);

    // Backwards from the first match of the first page: the last page with
    // a match.
    SendAll(wxEVT_FIND_NEXT, wxT("x"), 0);
    // Going back from page 0 leads to page 2 first, which has no match, then to page 1, where the
    // last "x" at 6 is taken rather than the first.
    EXPECT_EQ(m_notebook->GetSelection(), 1);
    EXPECT_EQ(Editor(1)->GetSelectionStart(), 6);

    EXPECT_EQ(m_notebook->FindString(wxT("absent"), -1, TAVRIN_FR_DOWN | TAVRIN_FR_WRAPAROUND), -1);
    // The result is the position inside the document where the match was found. The page is not
    // returned; it shows only in the notebook's selection.
    EXPECT_EQ(m_notebook->FindString(wxT("three"), 0, TAVRIN_FR_DOWN), 0);
    EXPECT_EQ(m_notebook->GetSelection(), 2);
}

TEST_F(FindNotebookTest, FindAllListsThePagesInOrder)
{
    wxTavrinFindReplacePanel* panel = Open(Editor(0), true);
    ASSERT_TRUE(panel);
    // The panel sends its events to the notebook and not to the editor that opened it, which is
    // what makes the scope for all documents available.
    EXPECT_EQ(panel->GetTargetWindow(), m_notebook);
    EXPECT_TRUE(Shown(panel, ID_TAVRINDLG_SCOPEALL_RADIOBUTTON));
    Check(panel, ID_TAVRINDLG_SCOPEALL_RADIOBUTTON, true);
    Check(panel, ID_TAVRINDLG_FINDALL_CHECKBOX, true);
    Type(panel, ID_TAVRINDLG_FIND_COMBO, wxT("x"));
    Click(panel, ID_TAVRINDLG_FIND_BUTTON);

    wxTavrin* list = panel->GetResultEditor();
    // One match in the first page, two in the second and none in the third make three rows, and
    // the empty line after them the fourth.
    ASSERT_EQ(list->GetLineCount(), 4) << list->GetText();
    EXPECT_EQ(list->GetLine(0), wxT("page0.txt (   1) one x one\n"));
    EXPECT_EQ(list->GetLine(2), wxT("page1.txt (   1) x two x\n"));

    // A result of another page selects that page and the match.
    list->GotoPos(list->PositionFromLine(2));
    wxStyledTextEvent dclick(wxEVT_STC_DOUBLECLICK, list->GetId());
    dclick.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(dclick);
    EXPECT_EQ(m_notebook->GetSelection(), 1);
    EXPECT_EQ(Editor(1)->GetSelectionStart(), 6);
    // Row 2 is the second match of the second page, so the stored range 6 to 7 is selected and not
    // merely the line.
    EXPECT_EQ(Editor(1)->GetSelectionEnd(), 7);
}

TEST_F(FindNotebookTest, ReplaceAllInEveryDocument)
{
    {
        // The counts cover three matches in two documents; a document without a match is not
        // counted.
        wxTEST_DIALOG(SendAll(wxEVT_FIND_REPLACE_ALL, wxT("x"), TAVRIN_FR_DOWN, wxT("y")),
                      ExpectMessage(wxT("Replaced 3 occurances of\n'x' with 'y'\nin 2 documents."),
                                    wxOK, wxT("Finished replacing")));
    }
    EXPECT_EQ(TextOf(Editor(0)), "one y one");
    EXPECT_EQ(TextOf(Editor(1)), "y two y");
    EXPECT_EQ(TextOf(Editor(2)), "three");
    // Each editor keeps its own undo list, so this takes back the replacements of the second page
    // only, and the first page still reads "one y one".
    Editor(1)->Undo();
    EXPECT_EQ(TextOf(Editor(1)), "x two x");

    // The start value -1 shows that the count of documents is written even when nothing is
    // replaced.
    int docs = -1;
    EXPECT_EQ(m_notebook->ReplaceAllStrings(wxT("y"), wxT("y"), 0, &docs), 0);
    EXPECT_EQ(docs, 0);

    // Replace across documents works on the selected match.
    Editor(0)->SetSelection(4, 5);
    // The current page is still the first, so its selected "y" at 4 is replaced. The scope for all
    // documents does not spread a single replace to other pages.
    SendAll(wxEVT_FIND_REPLACE, wxT("y"), TAVRIN_FR_DOWN, wxT("z"));
    EXPECT_EQ(TextOf(Editor(0)), "one z one");
}

} // namespace
