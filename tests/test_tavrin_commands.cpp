// Tests of the editor's commands and text tools, driven as a user drives
// them: menu command events sent to a real editor, dialogs answered by script.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include <wx/clipbrd.h>
#include <wx/listbox.h>

#include <vector>

using namespace tavrin::test;

namespace
{

// Whether a static text of the window or of its children reads text.
bool HasText(wxWindow* win, const wxString& text)
{
    // The cast gives NULL for a window of another kind, so the label is read only from a real
    // static text. The whole label has to match; a part of it does not count.
    wxStaticText* label = dynamic_cast<wxStaticText*>(win);
    if (label && label->GetLabel() == text)
        return true;
    // Goes down depth first, since a dialog may keep its texts inside panels. The search ends at
    // the first match.
    for (wxWindow* child : win->GetChildren())
    {
        if (HasText(child, text))
            return true;
    }
    return false;
}

// Two overloads under one name let ExpectDialog ask either kind of dialog for what it shows at the
// start: the number here, the index of the selected entry below.
long StartValue(wxNumberEntryDialog* dlg)
{
    return dlg->GetValue();
}

long StartValue(wxSingleChoiceDialog* dlg)
{
    return dlg->GetSelection();
}

// A scripted value dialog that must carry this caption and message and
// start with this value or choice.
template <class T> class ExpectDialog : public wxExpectModal<T>
{
public:
    // The type of the answer is a template parameter of its own, so it reaches the base
    // constructor unchanged and picks the overload that fits it.
    template <class V>
    ExpectDialog(const wxString& caption, const wxString& message, long start, V value,
                 int id = wxID_OK)
        : wxExpectModal<T>(value, id), m_caption(caption), m_message(message), m_start(start)
    {
    }

protected:
    // Runs in place of the real modal loop. The checks come before the call of the base, because
    // the base writes the scripted answer into the dialog and StartValue would then read that
    // answer instead of the value the editor had put there.
    int OnInvoked(T* dlg) const override
    {
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning int cannot do. After a mismatch the dialog still gets its answer and the test
        // goes on.
        EXPECT_EQ(dlg->GetTitle().utf8_string(), m_caption.utf8_string());
        EXPECT_TRUE(HasText(dlg, m_message)) << "no text \"" << m_message.utf8_string() << "\"";
        EXPECT_EQ(StartValue(dlg), m_start) << m_caption.utf8_string();
        return wxExpectModal<T>::OnInvoked(dlg);
    }

    wxString m_caption;
    wxString m_message;
    // What the dialog must show before it is answered: a number for ExpectNumber, an entry's index
    // for ExpectChoice.
    long m_start;
};

typedef ExpectDialog<wxNumberEntryDialog> ExpectNumber;
typedef ExpectDialog<wxSingleChoiceDialog> ExpectChoice;

// A choice dialog whose entries and preselection are recorded; cancelled.
class RecordChoices : public wxExpectModalBase<wxSingleChoiceDialog, RecordChoices>
{
public:
    // Both pointers belong to the caller and must outlive the dialog. They are needed because
    // OnInvoked is const and the test reads the results after the expectation is gone.
    RecordChoices(wxArrayString* entries, int* selection)
        : m_entries(entries), m_selection(selection)
    {
    }

protected:
    int OnInvoked(wxSingleChoiceDialog* dlg) const override
    {
        wxListBox* list = NULL;
        // Looks at the direct children alone and keeps the first list box. Without one the check
        // below fails and the caller's entries stay as they were.
        for (wxWindow* child : dlg->GetChildren())
        {
            if (!list)
                list = dynamic_cast<wxListBox*>(child);
        }
        EXPECT_TRUE(list != NULL);
        if (list)
            *m_entries = list->GetStrings();
        *m_selection = dlg->GetSelection();
        // Cancelling lets a test look at the list without moving the caret.
        return wxID_CANCEL;
    }

    wxArrayString* m_entries;
    int* m_selection;
};

// An editor with the sets of a program: preferences, styles and languages.
class CommandsTest : public EditorsTest
{
protected:
    CommandsTest() : EditorsTest(FRESH_PREFS | FRESH_STYLES | FRESH_LANGS) {}

    void SetUp() override
    {
        // The base prepares the fixture before an editor is made from it. GoogleTest builds a new
        // fixture object for each test, so a change to m_editor or its settings does not reach the
        // next one.
        EditorsTest::SetUp();
        m_editor = Settle(NewEditor());
    }

    // An editor whose option set has no preference set.
    wxTavrin* NewEditorWithoutPrefs()
    {
        wxTavrin* editor =
            new wxTavrin(GetTestFrame(), wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        // Given m_noPrefs in place of the fixture's m_options, so this editor shares no preference
        // set with m_editor and a command has to work on the control itself.
        editor->CreateOptions(m_noPrefs);
        m_editors.push_back(editor);
        return Settle(editor);
    }

    // The settings the tests count on.
    static wxTavrin* Settle(wxTavrin* editor)
    {
        // Many expected texts rest on these values: a tab is four columns, one indent step is
        // four, and new indentation is written as spaces.
        Use(editor, TAVRIN_PREF_TAB_WIDTH, 4);
        Use(editor, TAVRIN_PREF_INDENT_WIDTH, 4);
        Use(editor, TAVRIN_PREF_USE_TABS, 0);
        Use(editor, TAVRIN_PREF_EOL_MODE, wxSTC_EOL_LF);
        return editor;
    }

    // Give a setting to the control and to its preference set, so that a
    // later update from the set keeps it.
    static void Use(wxTavrin* editor, int pref_n, int value)
    {
        // An editor from NewEditorWithoutPrefs has no set to write to; for it the switch below is
        // the whole effect.
        if (editor->GetEditorPrefs().IsOk())
            editor->GetEditorPrefs().SetPrefInt(pref_n, value, false);
        // A preference without a case here would be stored in the set but not given to the control
        // by this function, so a test that uses another one needs a new case.
        switch (pref_n)
        {
            case TAVRIN_PREF_TAB_WIDTH:
                editor->SetTabWidth(value);
                break;
            case TAVRIN_PREF_INDENT_WIDTH:
                editor->SetIndent(value);
                break;
            case TAVRIN_PREF_USE_TABS:
                editor->SetUseTabs(value != 0);
                break;
            case TAVRIN_PREF_EOL_MODE:
                editor->SetEOLMode(value);
                break;
        }
    }

    // Send a menu command as the menus do; true when it was handled.
    static bool Command(wxTavrin* editor, int id, bool checked = false)
    {
        // ProcessEvent runs the handlers before it returns, so a test can check the outcome on the
        // next line. A command event that the editor does not handle climbs to the parent windows.
        // True means that a handler took it, not that anything changed: a read-only editor returns
        // true for an edit it refuses.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(editor);
        // IsChecked() of a command event reads this int, so it carries the new tick of a check
        // item.
        event.SetInt(checked ? 1 : 0);
        return editor->GetEventHandler()->ProcessEvent(event);
    }
    // Shorthand for the fixture's own editor; the type of the first argument chooses between the
    // two overloads.
    bool Command(int id, bool checked = false) { return Command(m_editor, id, checked); }

    // A fresh, unmodified document with no undo history. In the text "["
    // marks the anchor and "]" the caret of a selection, "|" a lone caret.
    void SetMarkedText(const wxString& marked)
    {
        // The marks are removed wherever they stand, so a text cannot hold "[", "]" or "|" as
        // content. "[" has to come before "]", or the anchor would count a bracket that is taken
        // out later.
        wxString text(marked);
        // Each mark is removed before the next one is looked for, so the indexes fit the final
        // text. "a[bc]d" gives anchor 1, then "]" is found at 3 in "abc]d", and "abcd" has 1 to 3,
        // "bc", selected.
        const int anchor = text.Find(wxT('['));
        text.Replace(wxT("["), wxEmptyString);
        int caret = text.Find(wxT(']'));
        text.Replace(wxT("]"), wxEmptyString);
        // "|" counts only when there is no "]". With no mark at all, caret and anchor both go to
        // 0.
        if (caret == wxNOT_FOUND)
            caret = text.Find(wxT('|'));
        text.Replace(wxT("|"), wxEmptyString);

        // SetText is itself an undoable edit, so the undo buffer is emptied after it. The tests
        // that look at CanUndo() after one Undo() depend on this order.
        m_editor->SetText(text);
        m_editor->EmptyUndoBuffer();
        m_editor->SetSavePoint();
        // positions are bytes; the marked texts are ASCII
        caret = caret == wxNOT_FOUND ? 0 : caret;
        // The anchor goes first, the caret second. A lone caret gets an equal anchor, which
        // selects nothing.
        m_editor->SetSelection(anchor == wxNOT_FOUND ? caret : anchor, caret);
    }

    // The words of the shown completion list, read by walking down it; the
    // list is closed afterwards.
    std::vector<wxString> Offered()
    {
        std::vector<wxString> words;
        // Line down on the last entry stays there, so a text seen twice running marks the end:
        // "foo", "food", "fox1", then "fox1" again stops the walk. Two equal neighbours would stop
        // it early too, and the comparison with the expected words would fail. With no list shown
        // the result is empty.
        while (m_editor->AutoCompActive() &&
               (words.empty() || words.back() != m_editor->AutoCompGetCurrentText()))
        {
            words.push_back(m_editor->AutoCompGetCurrentText());
            m_editor->CmdKeyExecute(wxSTC_CMD_LINEDOWN);
        }
        m_editor->AutoCompCancel();
        return words;
    }

    // Left without a preference set; used by NewEditorWithoutPrefs.
    wxTavrinOptions m_noPrefs;
    wxTavrin* m_editor;
};

// One command on one text. With the widths from Settle, eight leading spaces become two tabs, five
// become a tab and one space, and unindenting by four turns indents of two and six into zero and
// two.
const struct TextToolCase
{
    const char* name;
    // Set before the command runs. The line ends written in text and expected agree with it, so a
    // tool that adds or drops a line end of another kind is caught.
    int eolMode;
    // In the notation of SetMarkedText; the marks are part of the input, since many tools work on
    // the selected lines or on the caret's line.
    const char* text;
    int id;
    // The plain text afterwards, without marks. The selection left behind is not compared here.
    const char* expected;
} s_textToolCases[] = {
    {"indent the selected lines 3 to 5", wxSTC_EOL_LF, "l1\nl2\n[l3\nl4\nl5]\nl6\n",
     ID_TAVRIN_INCREASE_INDENT, "l1\nl2\n    l3\n    l4\n    l5\nl6\n"},
    {"indent the caret's line", wxSTC_EOL_CRLF, "a\r\nb|\r\n", ID_TAVRIN_INCREASE_INDENT,
     "a\r\n    b\r\n"},
    {"unindent never below zero", wxSTC_EOL_CR, "[  a\r      b]\r", ID_TAVRIN_DECREASE_INDENT,
     "a\r  b\r"},
    {"tabs to spaces in the whole document", wxSTC_EOL_LF, "\ta\n[b\t]c\n\t",
     ID_TAVRIN_TABS_TO_SPACES, "    a\nb    c\n    "},
    {"eight spaces to two tabs, three stay", wxSTC_EOL_CR, "        x\r   y|\r",
     ID_TAVRIN_SPACES_TO_TABS, "\t\tx\r   y\r"},
    {"spaces to tabs inside lines", wxSTC_EOL_CRLF, "a    b\r\n[     c]\r\n",
     ID_TAVRIN_SPACES_TO_TABS, "a\tb\r\n\t c\r\n"},
    {"trailing whitespace of the selected lines", wxSTC_EOL_CRLF, "[a \t\r\nb  ]\r\nc  \r\n",
     ID_TAVRIN_REMOVE_TRAILING_WHITESPACE, "a\r\nb\r\nc  \r\n"},
    {"trailing whitespace of the caret's line", wxSTC_EOL_CR, "a  \rb |  \rc \r",
     ID_TAVRIN_REMOVE_TRAILING_WHITESPACE, "a  \rb\rc \r"},
    {"whitespace around the caret", wxSTC_EOL_LF, "a \t| \tb\n",
     ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR, "ab\n"},
    {"whitespace around the caret stays on its line", wxSTC_EOL_CRLF, "a  \r\n|  b",
     ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR, "a  \r\nb"},
    {"uppercase", wxSTC_EOL_LF, "a[bc]d", ID_TAVRIN_UPPERCASE, "aBCd"},
    {"lowercase", wxSTC_EOL_LF, "A[BC]D", ID_TAVRIN_LOWERCASE, "AbcD"},
    {"join lines", wxSTC_EOL_CRLF, "[a\r\nb\r\nc]", ID_TAVRIN_LINES_JOIN, "a b c"},
    {"duplicate a line", wxSTC_EOL_CR, "a\rb|\r", ID_TAVRIN_LINE_DUPLICATE, "a\rb\rb\r"},
    {"delete a line", wxSTC_EOL_LF, "a\nb|\nc", ID_TAVRIN_LINE_DELETE, "a\nc"},
    {"transpose lines", wxSTC_EOL_LF, "a\nb|\nc", ID_TAVRIN_LINE_TRANSPOSE, "b\na\nc"},
    {"clear the selection", wxSTC_EOL_LF, "a[bc]d", wxID_CLEAR, "ad"},
    {"clear after the caret", wxSTC_EOL_LF, "a|bc", wxID_CLEAR, "ac"},
};

} // namespace

// Runs each row of the table on the same editor. SetMarkedText starts every row with an empty undo
// history, so rows do not depend on each other.
TEST_F(CommandsTest, TextToolsAreOneUndoStep)
{
    for (const TextToolCase& c : s_textToolCases)
    {
        SCOPED_TRACE(c.name);
        Use(m_editor, TAVRIN_PREF_EOL_MODE, c.eolMode);
        SetMarkedText(c.text);
        // Read back from the control, because c.text still holds the marks.
        const wxString before(m_editor->GetText());

        EXPECT_TRUE(Command(c.id));
        EXPECT_EQ(m_editor->GetText().utf8_string(), c.expected);

        // A single Undo() has to bring back the whole text, and nothing may be left to undo after
        // it. A tool that edits line by line without grouping its edits fails one of the two
        // checks.
        m_editor->Undo();
        EXPECT_EQ(m_editor->GetText(), before);
        EXPECT_FALSE(m_editor->CanUndo()) << "one undo step";
    }
}

TEST_F(CommandsTest, TextToolsTakeRanges)
{
    SetMarkedText("a \n\tb \n c \n");
    // An end of -1 stands for the end of the document. The result tells whether anything was
    // removed, so the same call repeated returns false.
    EXPECT_TRUE(m_editor->RemoveTrailingWhitespace(0, -1));
    EXPECT_EQ(m_editor->GetText(), wxT("a\n\tb\n c\n"));
    EXPECT_FALSE(m_editor->RemoveTrailingWhitespace(0, -1)) << "nothing left to remove";

    // Lines out of order and beyond the text are put right.
    m_editor->IndentLines(2, 7, 1);
    EXPECT_EQ(m_editor->GetText(), wxT("a\n      b\n   c\n  "));

    // Only the given span of positions is converted.
    SetMarkedText("\t\t\t");
    // Positions 1 to 2 hold the middle one of the three tabs. It becomes four spaces and its
    // neighbours stay tabs.
    m_editor->ConvertTabsToSpaces(true, 1, 2);
    EXPECT_EQ(m_editor->GetText(), wxT("\t    \t"));

    SetMarkedText("ab--cd");
    // Position 3 lies between the two dashes, so one is removed on each side.
    EXPECT_TRUE(m_editor->RemoveCharsAroundPos(3, wxT("-")));
    EXPECT_EQ(m_editor->GetText(), wxT("abcd"));
    // At position 1 the neighbours are "a" and "b", so there is nothing to remove; position 99 is
    // past the end of the text. Both give false.
    EXPECT_FALSE(m_editor->RemoveCharsAroundPos(1, wxT("-")));
    EXPECT_FALSE(m_editor->RemoveCharsAroundPos(99, wxT("-")));
}

TEST_F(CommandsTest, TextToolsKeepBookmarksAndFolds)
{
    // A fold with a bookmark inside, repeated: once, and often enough for
    // the tools' large replacements.
    m_editor->SetLexer(wxSTC_LEX_CPP);
    // The long statement makes a block 113 bytes long, so 10000 blocks are over a megabyte. Each
    // block has four lines: the fold header, two lines with a tab, and the closing brace.
    const std::string statement(100, 'x');
    const std::string block = "{\n\t" + statement + ";  \n\ty;\n}\n";
    const struct
    {
        const char* name;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*run)(wxTavrin*);
        // What one block turns into; the loop below repeats it as often as the input block.
        std::string result;
        // The text ends with a line end, so an empty line follows the last block. Indenting the
        // whole document gives that line four spaces; the other tools leave it empty.
        const char* lastLine; // what becomes of the empty last line
    } tools[] = {
        {"tabs to spaces", [](wxTavrin* e) { e->ConvertTabsToSpaces(true, 0, -1); },
         "{\n    " + statement + ";  \n    y;\n}\n", ""},
        {"trailing whitespace", [](wxTavrin* e) { e->RemoveTrailingWhitespace(0, -1); },
         "{\n\t" + statement + ";\n\ty;\n}\n", ""},
        {"indent", [](wxTavrin* e) { e->IndentLines(4, 0, -1); },
         "    {\n        " + statement + ";  \n        y;\n    }\n", "    "},
        {"uppercase",
         [](wxTavrin* e)
         {
             // ChangeCase works on the selection, and SetMarkedText leaves none because the text
             // has no marks.
             e->SelectAll();
             e->ChangeCase(true);
         },
         "{\n\t" + std::string(100, 'X') + ";  \n\tY;\n}\n", ""},
    };
    for (int count : {1, 10000})
    {
        for (const auto& tool : tools)
        {
            SCOPED_TRACE(testing::Message() << tool.name << " x" << count);
            std::string before, after;
            for (int n = 0; n < count; n++)
            {
                before += block;
                after += tool.result;
            }
            after += tool.lastLine;
            // The line of "y;" in the last block: 2 for one block, 4 * 9999 + 2 = 39998 for 10000.
            // With one block both bookmarks are on the same line.
            const int lastMark = 4 * (count - 1) + 2;
            SetMarkedText(wxString::FromUTF8(before));
            m_editor->MarkerAdd(2, 0);
            m_editor->MarkerAdd(lastMark, 0);
            m_editor->ToggleFold(0);
            // An ASSERT, since the later checks would prove nothing if the fold had not been
            // closed before the tool ran.
            ASSERT_FALSE(m_editor->GetLineVisible(1));
            tool.run(m_editor);
            // Compared with == inside EXPECT_TRUE so that a failure does not print two texts of
            // more than a megabyte.
            EXPECT_TRUE(m_editor->GetText().utf8_string() == after);
            for (int line : {2, lastMark})
                EXPECT_EQ(m_editor->MarkerGet(line) & 1, 1) << "bookmark on line " << line;
            EXPECT_EQ(m_editor->MarkerNext(3, 1), lastMark == 2 ? -1 : lastMark);
            EXPECT_FALSE(m_editor->GetFoldExpanded(0));
            EXPECT_FALSE(m_editor->GetLineVisible(1) || m_editor->GetLineVisible(3));

            // Undo has to keep the bookmarks and the closed fold too, not just restore the text.
            m_editor->Undo();
            EXPECT_TRUE(m_editor->GetText().utf8_string() == before);
            EXPECT_FALSE(m_editor->CanUndo());
            EXPECT_EQ(m_editor->MarkerGet(2) & 1, 1);
            EXPECT_EQ(m_editor->MarkerGet(lastMark) & 1, 1);
            EXPECT_FALSE(m_editor->GetLineVisible(1));
            // Takes the marks away so that the next tool starts with its own two.
            m_editor->MarkerDeleteAll(0);
        }
    }
}

TEST_F(CommandsTest, TextToolsKeepTheCaretOnItsText)
{
    SetMarkedText("\tab\n\tc[d\n\te]f  \n");
    // Every line but the empty last one loses its tab of four columns. The selection began after
    // "c" and ended after "e", and has to cover the same letters although the positions before it
    // have shifted.
    m_editor->IndentLines(-4, 0, -1);
    EXPECT_EQ(m_editor->GetText(), wxT("ab\ncd\nef  \n"));
    EXPECT_EQ(m_editor->GetSelectedText(), wxT("d\ne"));

    m_editor->SetAnchor(9); // inside the "  " at the end
    // The caret is put before the anchor, a selection made backwards. In "ab\ncd\nef  \n" position
    // 7 is between "e" and "f", and 9 is between the two trailing spaces.
    m_editor->SetCurrentPos(7);
    m_editor->RemoveTrailingWhitespace(0, -1);
    EXPECT_EQ(m_editor->GetText(), wxT("ab\ncd\nef\n"));
    // The caret stands before the removed spaces and does not move. The anchor goes back to 8,
    // directly after "f".
    EXPECT_EQ(m_editor->GetCurrentPos(), 7);
    EXPECT_EQ(m_editor->GetAnchor(), 8) << "inside the removed text: at its start";
}

TEST_F(CommandsTest, ReadOnlyRefusesEditsAndTicksItsItem)
{
    wxMenu* popup = new wxMenu;
    popup->AppendCheckItem(ID_TAVRIN_READONLY, wxT("Read only"));
    popup->Append(wxID_CUT, wxT("Cut"));
    popup->Append(ID_TAVRIN_TABS_TO_SPACES, wxT("Tabs"));
    m_options.SetEditorPopupMenu(popup, false);

    // With text selected, Cut would be available, so the read-only state alone accounts for its
    // being disabled below and enabled again at the end.
    SetMarkedText("[\ta]");
    // Made before the command, as it counts the events sent from then on.
    EventCounter changed(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    EXPECT_TRUE(Command(ID_TAVRIN_READONLY, true));
    EXPECT_TRUE(m_editor->GetReadOnly());
    // The event's number names the state that changed, not its new value: the editor has just
    // stopped being editable.
    EXPECT_EQ(changed.LastInt(), TAVRIN_EDITABLE);
    // The test does not call UpdateItems here; the command itself must have brought the pop-up
    // menu up to date.
    EXPECT_TRUE(popup->IsChecked(ID_TAVRIN_READONLY));
    EXPECT_FALSE(popup->IsEnabled(wxID_CUT));
    EXPECT_FALSE(popup->IsEnabled(ID_TAVRIN_TABS_TO_SPACES));

    // The commands are still taken, so Command returns true, but the tab is neither converted nor
    // indented. PasteRectangular is called directly to show that the tool refuses as well,
    // whatever the menu allows.
    EXPECT_TRUE(Command(ID_TAVRIN_TABS_TO_SPACES));
    EXPECT_TRUE(Command(ID_TAVRIN_INCREASE_INDENT));
    m_editor->PasteRectangular(wxT("x\ny"));
    EXPECT_EQ(m_editor->GetText(), wxT("\ta"));

    EXPECT_TRUE(Command(ID_TAVRIN_READONLY, false));
    EXPECT_FALSE(m_editor->GetReadOnly());
    EXPECT_FALSE(popup->IsChecked(ID_TAVRIN_READONLY));
    EXPECT_TRUE(popup->IsEnabled(wxID_CUT));
    m_options.SetEditorPopupMenu(NULL, false);
}

TEST_F(CommandsTest, ItemsFollowTheDocument)
{
    // Items checked for being enabled; which of them should be depends on the selection, the file,
    // the undo history and the fold margin.
    const int ids[] = {wxID_SAVE,
                       wxID_REVERT,
                       wxID_CUT,
                       wxID_COPY,
                       ID_TAVRIN_COPY_PRIMARY,
                       wxID_CLEAR,
                       ID_TAVRIN_CONVERT_EOL,
                       ID_TAVRIN_UPPERCASE,
                       ID_TAVRIN_INCREASE_INDENT,
                       ID_TAVRIN_LINES_JOIN,
                       ID_TAVRIN_COLUMNIZE,
                       wxID_UNDO,
                       wxID_REDO,
                       ID_TAVRIN_FIND_NEXT,
                       ID_TAVRIN_FOLDS_TOGGLE_CURRENT,
                       ID_TAVRIN_FOLDS_EXPAND_ALL};
    wxMenu menu;
    for (int id : ids)
        menu.Append(id, wxT("item"));
    // Appended as check items, since their ticks are tested.
    const int checks[] = {ID_TAVRIN_READONLY, ID_TAVRIN_VIEW_NONPRINT, ID_TAVRIN_FIND_DOWN,
                          ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_EOL};
    for (int id : checks)
        menu.AppendCheckItem(id, wxT("check"));
    // Items whose text holds the current value. Their ids are the preference numbers counted from
    // ID_TAVRIN_PREF__FIRST, as with the other preference commands.
    const int labelled[] = {TAVRIN_PREF_EDGE_COLUMN, TAVRIN_PREF_ZOOM, TAVRIN_PREF_TAB_WIDTH,
                            TAVRIN_PREF_INDENT_WIDTH, TAVRIN_PREF_EOL_MODE};
    for (int pref_n : labelled)
        menu.Append(ID_TAVRIN_PREF__FIRST + pref_n, wxT("label"));

    // The test keeps the pointer to change the flags later. They start at 0, so the find-down item
    // has no tick until wxFR_DOWN is set.
    wxTavrinFindReplaceData* findData = new wxTavrinFindReplaceData(0);
    m_options.SetFindReplaceData(findData, false);

    // A new document: nothing selected, never saved, nothing to undo.
    SetMarkedText("one\ntwo|");
    // With a width of 0 there is no fold margin, and the fold item is disabled; 16 further down
    // makes fold commands available.
    m_editor->SetMarginWidth(2, 0);
    m_editor->UpdateItems(&menu);
    // Save is on although the text is unmodified, because it has not been saved to a file yet; for
    // the same reason there is nothing to revert to. Clear needs no selection, as it can also
    // delete after the caret.
    EXPECT_TRUE(menu.IsEnabled(wxID_SAVE));
    EXPECT_FALSE(menu.IsEnabled(wxID_REVERT));
    EXPECT_FALSE(menu.IsEnabled(wxID_COPY));
    EXPECT_TRUE(menu.IsEnabled(wxID_CLEAR));
    EXPECT_TRUE(menu.IsEnabled(ID_TAVRIN_CONVERT_EOL));
    EXPECT_FALSE(menu.IsEnabled(ID_TAVRIN_UPPERCASE));
    EXPECT_FALSE(menu.IsEnabled(wxID_UNDO));
    EXPECT_FALSE(menu.IsEnabled(ID_TAVRIN_FIND_NEXT));
    EXPECT_FALSE(menu.IsEnabled(ID_TAVRIN_FOLDS_TOGGLE_CURRENT)) << "no fold margin";
    EXPECT_FALSE(menu.IsChecked(ID_TAVRIN_FIND_DOWN));

    // A saved, edited document with a selection over two lines.
    TempDir dir;
    ASSERT_TRUE(m_editor->LoadFile(dir.Write(wxT("a.txt"), "one\ntwo\n"), wxEmptyString, false));
    // Makes the loaded document modified and gives it something to undo, which Revert and Undo
    // need.
    m_editor->AddText(wxT("x"));
    // The span from 1 to 6 crosses the first line end, so the tools for several lines have
    // something to work on.
    m_editor->SetSelection(1, 6);
    m_editor->SetMarginWidth(2, 16);
    findData->SetFlags(wxFR_DOWN);
    m_editor->UpdateItems(&menu);
    for (int id :
         std::vector<int>{wxID_SAVE, wxID_REVERT, wxID_CUT, wxID_COPY, ID_TAVRIN_COPY_PRIMARY,
                          ID_TAVRIN_UPPERCASE, ID_TAVRIN_INCREASE_INDENT, ID_TAVRIN_LINES_JOIN,
                          ID_TAVRIN_COLUMNIZE, wxID_UNDO, ID_TAVRIN_FOLDS_EXPAND_ALL})
        EXPECT_TRUE(menu.IsEnabled(id)) << "item " << id;
    EXPECT_FALSE(menu.IsEnabled(wxID_REDO));
    EXPECT_TRUE(menu.IsChecked(ID_TAVRIN_FIND_DOWN));

    // Read-only: copying stays, editing goes.
    m_editor->SetReadOnly(true);
    m_editor->UpdateItems(&menu);
    EXPECT_TRUE(menu.IsChecked(ID_TAVRIN_READONLY));
    EXPECT_TRUE(menu.IsEnabled(wxID_COPY));
    for (int id : std::vector<int>{wxID_CUT, wxID_CLEAR, ID_TAVRIN_CONVERT_EOL, ID_TAVRIN_UPPERCASE,
                                   ID_TAVRIN_LINES_JOIN})
        EXPECT_FALSE(menu.IsEnabled(id)) << "item " << id;

    // Checks and labels show the control's values.
    m_editor->SetViewEOL(true);
    m_editor->SetViewWhiteSpace(wxSTC_WS_VISIBLEALWAYS);
    // The edge column and the zoom are set on the control and not in the preference set, so the
    // labels below show which of the two the numbers come from.
    m_editor->SetEdgeColumn(72);
    m_editor->SetZoom(-2);
    Use(m_editor, TAVRIN_PREF_TAB_WIDTH, 8);
    Use(m_editor, TAVRIN_PREF_INDENT_WIDTH, 3);
    m_editor->UpdateItems(&menu);
    EXPECT_TRUE(menu.IsChecked(ID_TAVRIN_VIEW_NONPRINT));
    // GetLabel returns the text with its "&" mnemonics, so these are part of the comparison. The
    // value in brackets is put in by UpdateItems; the items were appended as "label".
    const struct
    {
        int pref_n;
        const char* label;
    } labels[] = {
        {TAVRIN_PREF_EDGE_COLUMN, "Long l&ine guide column (72)..."},
        {TAVRIN_PREF_ZOOM, "&Scale font size (-2)..."},
        {TAVRIN_PREF_TAB_WIDTH, "Set tab &width (8)..."},
        {TAVRIN_PREF_INDENT_WIDTH, "Set indent wi&dth (3)..."},
        {TAVRIN_PREF_EOL_MODE, "&EOL Mode (LF)..."},
    };
    for (const auto& l : labels)
        EXPECT_EQ(menu.GetLabel(ID_TAVRIN_PREF__FIRST + l.pref_n).utf8_string(), l.label);
}

TEST_F(CommandsTest, ValueDialogsSetPreferencesOrTheControl)
{
    // The same dialogs are run for two editors: for m_editor the answer has to go into the
    // preference set and from there to the control, for this one straight to the control.
    wxTavrin* alone = NewEditorWithoutPrefs();

    const struct
    {
        int pref_n;
        const char* caption;
        const char* message;
        long value;
        // The getter gives both the start value the dialog must show and the value to check
        // afterwards, so no default has to be written down here.
        int (wxStyledTextCtrl::*getter)() const;
    } cases[] = {
        {TAVRIN_PREF_EDGE_COLUMN, "Set long line marker", "Column to show long line marker", 100,
         &wxStyledTextCtrl::GetEdgeColumn},
        {TAVRIN_PREF_TAB_WIDTH, "Set tab width", "Characters to expand tabs", 8,
         &wxStyledTextCtrl::GetTabWidth},
        {TAVRIN_PREF_INDENT_WIDTH, "Set indentation width", "Characters to indent", 2,
         &wxStyledTextCtrl::GetIndent},
        {TAVRIN_PREF_ZOOM, "Change text font size",
         "Scale font sizes : -10...20 (not all fonts supported)", -3, &wxStyledTextCtrl::GetZoom},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caption);
        const int id = ID_TAVRIN_PREF__FIRST + c.pref_n;
        // wxTEST_DIALOG builds the expectation before it runs the command, so the getter reads the
        // value from before the change. It also reports a failure if the dialog is not shown.
        wxTEST_DIALOG(EXPECT_TRUE(Command(id)),
                      ExpectNumber(c.caption, c.message, (m_editor->*c.getter)(), c.value));
        EXPECT_EQ(m_options.GetEditorPrefs().GetPrefInt(c.pref_n), c.value);
        EXPECT_EQ((m_editor->*c.getter)(), c.value) << "the set passes it on";

        wxTEST_DIALOG(EXPECT_TRUE(Command(alone, id)),
                      ExpectNumber(c.caption, c.message, (alone->*c.getter)(), c.value));
        EXPECT_EQ((alone->*c.getter)(), c.value);

        // Cancelled: nothing changes.
        wxTEST_DIALOG(Command(alone, id),
                      ExpectNumber(c.caption, c.message, c.value, 1, wxID_CANCEL));
        // The cancelled dialog was given 1, which no case uses as its value, so an answer taken in
        // spite of Cancel would show here.
        EXPECT_EQ((alone->*c.getter)(), c.value);
    }
}

TEST_F(CommandsTest, EndOfLineDialogs)
{
    wxTavrin* alone = NewEditorWithoutPrefs();
    // Holds for both editors because Settle puts them in LF mode; the message names the mode of
    // the control, not the line ends found in the text.
    const wxString message(wxT("Current EOL : LF (Unix)"));

    // Choosing a mode does not convert the text.
    alone->SetText(wxT("a\nb\n"));
    // The entries stand in the order of the wxSTC_EOL values, so a mode can serve as the index of
    // its entry, both for the start and for the answer.
    wxTEST_DIALOG(EXPECT_TRUE(Command(alone, ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_EOL_MODE)),
                  ExpectChoice(wxT("Select EOL mode"), message, wxSTC_EOL_LF, wxSTC_EOL_CR));
    EXPECT_EQ(alone->GetEOLMode(), wxSTC_EOL_CR);
    EXPECT_EQ(alone->GetText(), wxT("a\nb\n"));

    SetMarkedText("a\nb\n");
    wxTEST_DIALOG(Command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_EOL_MODE),
                  ExpectChoice(wxT("Select EOL mode"), message, wxSTC_EOL_LF, wxSTC_EOL_CRLF));
    // For an editor with a preference set the mode is stored there too; the text keeps its LF line
    // ends in both cases.
    EXPECT_EQ(m_options.GetEditorPrefs().GetPrefInt(TAVRIN_PREF_EOL_MODE), wxSTC_EOL_CRLF);
    EXPECT_EQ(m_editor->GetEOLMode(), wxSTC_EOL_CRLF);
    EXPECT_EQ(m_editor->GetText(), wxT("a\nb\n"));

    // Converting changes every line end, in one undo step.
    Use(m_editor, TAVRIN_PREF_EOL_MODE, wxSTC_EOL_LF);
    // All three kinds of line end are mixed, so the conversion must find each of them and not just
    // those of the current mode. The mode was set back to LF before, because the dialog starts
    // with it and names it.
    SetMarkedText("a\r\nb\rc\n");
    wxTEST_DIALOG(
        EXPECT_TRUE(Command(ID_TAVRIN_CONVERT_EOL)),
        ExpectChoice(wxT("Convert End of Line chars"), message, wxSTC_EOL_LF, wxSTC_EOL_CR));
    EXPECT_EQ(m_editor->GetText(), wxT("a\rb\rc\r"));
    EXPECT_EQ(m_options.GetEditorPrefs().GetPrefInt(TAVRIN_PREF_EOL_MODE), wxSTC_EOL_CR);
    EXPECT_EQ(m_editor->GetEOLMode(), wxSTC_EOL_CR);
    m_editor->Undo();
    EXPECT_EQ(m_editor->GetText(), wxT("a\r\nb\rc\n"));

    // Cancelling has to return false and leave the text alone. The plain wxExpectModal is enough,
    // as caption and message do not matter here.
    wxTEST_DIALOG(EXPECT_FALSE(alone->ShowConvertEOLModeDialog()),
                  wxExpectModal<wxSingleChoiceDialog>(0, wxID_CANCEL));
    EXPECT_EQ(alone->GetText(), wxT("a\nb\n"));
}

TEST_F(CommandsTest, GotoLineAndZoomCommands)
{
    SetMarkedText("1\n2\n3\n4\n5|");
    wxTEST_DIALOG(EXPECT_TRUE(Command(ID_TAVRIN_GOTO_LINE)),
                  ExpectNumber(wxT("Goto line"), wxT("Line number : 1...5"), 5, 3));
    // The dialog counts lines from 1, the control from 0: the caret on line index 4 is offered as
    // 5, and the answer 3 leads to index 2.
    EXPECT_EQ(m_editor->GetCurrentLine(), 2);
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->ShowGotoLineDialog()),
                  wxExpectModal<wxNumberEntryDialog>(1, wxID_CANCEL));
    EXPECT_EQ(m_editor->GetCurrentLine(), 2);

    // A known start: two steps in and one out leave 1.
    m_editor->SetZoom(0);
    EXPECT_TRUE(Command(ID_TAVRIN_ZOOM_IN));
    EXPECT_TRUE(Command(ID_TAVRIN_ZOOM_IN));
    EXPECT_TRUE(Command(ID_TAVRIN_ZOOM_OUT));
    EXPECT_EQ(m_editor->GetZoom(), 1);
}

TEST_F(CommandsTest, BookmarkCommands)
{
    SetMarkedText("zero\none\ntwo\nthree\nfour\nfive|");
    for (int line : {1, 4})
    {
        m_editor->GotoLine(line);
        EXPECT_TRUE(Command(ID_TAVRIN_BOOKMARK_TOGGLE));
    }
    // MarkerGet returns a bit for each marker on the line; bit 0 is the bookmark.
    EXPECT_EQ(m_editor->MarkerGet(4) & 1, 1);

    const struct
    {
        int id;
        int fromLine;
        int toLine;
    } moves[] = {
        {ID_TAVRIN_BOOKMARK_FIRST, 3, 1},    {ID_TAVRIN_BOOKMARK_NEXT, 1, 4},
        {ID_TAVRIN_BOOKMARK_NEXT, 4, 4},     {ID_TAVRIN_BOOKMARK_PREVIOUS, 4, 1},
        {ID_TAVRIN_BOOKMARK_PREVIOUS, 1, 1}, {ID_TAVRIN_BOOKMARK_LAST, 0, 4},
    };
    for (const auto& m : moves)
    {
        // Each move starts from its own line, so a wrong move does not upset those after it.
        m_editor->GotoLine(m.fromLine);
        EXPECT_TRUE(Command(m.id));
        EXPECT_EQ(m_editor->GetCurrentLine(), m.toLine) << "command " << m.id;
    }

    // The dialog lists the bookmarked lines and goes to the chosen one.
    wxArrayString entries;
    int selection = -1;
    wxTEST_DIALOG(EXPECT_TRUE(Command(ID_TAVRIN_BOOKMARKS)), RecordChoices(&entries, &selection));
    ASSERT_EQ(entries.GetCount(), 2u);
    EXPECT_EQ(entries[0], wxT("2     : one"));
    EXPECT_EQ(entries[1], wxT("5     : four"));
    EXPECT_EQ(selection, 1);
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->ShowBookmarkDialog()),
                  wxExpectModal<wxSingleChoiceDialog>(0));
    EXPECT_EQ(m_editor->GetCurrentLine(), 1);

    // The same line toggled again loses its bookmark; clearing removes all.
    EXPECT_TRUE(Command(ID_TAVRIN_BOOKMARK_TOGGLE));
    EXPECT_EQ(m_editor->MarkerGet(1) & 1, 0);
    EXPECT_TRUE(Command(ID_TAVRIN_BOOKMARK_CLEAR));
    EXPECT_EQ(m_editor->MarkerNext(0, 1), -1);

    wxTEST_DIALOG(Command(ID_TAVRIN_BOOKMARKS), RecordChoices(&entries, &selection));
    ASSERT_EQ(entries.GetCount(), 1u);
    EXPECT_EQ(entries[0], wxT("No bookmarks in document"));
    // Moves the caret to a line that neither bookmark was on, so a jump caused by the placeholder
    // would be seen.
    m_editor->GotoLine(3);
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->ShowBookmarkDialog()),
                  ExpectChoice(wxT("Bookmarks"), wxT("Choose a bookmark to go to"), 0, 0));
    EXPECT_EQ(m_editor->GetCurrentLine(), 3) << "choosing the placeholder goes nowhere";

    // A long line is cut in the list.
    SetMarkedText(wxString(wxT('x'), 150));
    // Of the 150 characters the list shows 100, followed by "...".
    m_editor->MarkerAdd(0, 0);
    wxTEST_DIALOG(Command(ID_TAVRIN_BOOKMARKS), RecordChoices(&entries, &selection));
    ASSERT_EQ(entries.GetCount(), 1u);
    EXPECT_EQ(entries[0], wxT("1     : ") + wxString(wxT('x'), 100) + wxT("..."));
}

TEST_F(CommandsTest, FoldCommands)
{
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    SetMarkedText("int f()\n"
                  "{\n"
                  "    if (x)\n"
                  "    {\n"
                  "        y();|\n"
                  "    }\n"
                  "}\n");
    auto expanded = [this](int line) { return m_editor->GetFoldExpanded(line); };

    // Collapsing from the caret closes the fold that holds it.
    EXPECT_TRUE(Command(ID_TAVRIN_FOLDS_TOGGLE_CURRENT));
    EXPECT_FALSE(expanded(3));
    EXPECT_TRUE(expanded(1));
    EXPECT_FALSE(m_editor->GetLineVisible(4));

    EXPECT_TRUE(Command(ID_TAVRIN_FOLDS_EXPAND_ALL));
    EXPECT_TRUE(expanded(1) && expanded(3));
    EXPECT_TRUE(m_editor->GetLineVisible(4));

    EXPECT_TRUE(Command(ID_TAVRIN_FOLDS_COLLAPSE_ALL));
    EXPECT_FALSE(expanded(1) || expanded(3));
    EXPECT_FALSE(m_editor->GetLineVisible(2));

    // The level dialogs start at the caret's level.
    m_editor->GotoLine(0);
    wxTEST_DIALOG(
        EXPECT_TRUE(Command(ID_TAVRIN_FOLDS_EXPAND_LEVEL)),
        ExpectNumber(wxT("Expand folds to level"), wxT("Level to expand all folds to"), 0, 0));
    EXPECT_TRUE(expanded(1));
    EXPECT_FALSE(expanded(3));
    EXPECT_TRUE(m_editor->GetLineVisible(2));
    EXPECT_FALSE(m_editor->GetLineVisible(4));

    // A level far above those in this text opens every fold, which gives the next dialog a fresh
    // start.
    m_editor->ExpandFoldsToLevel(4095, true);
    m_editor->GotoLine(4);
    wxTEST_DIALOG(
        EXPECT_TRUE(Command(ID_TAVRIN_FOLDS_COLLAPSE_LEVEL)),
        ExpectNumber(wxT("Collapse folds to level"), wxT("Level to collapse all folds to"), 2, 1));
    EXPECT_TRUE(expanded(1));
    EXPECT_FALSE(expanded(3));
}

// Upper and lower case change characters as the control's own commands do,
// those of several bytes too, and keep the selection over the changed text. Undo
// and redo of a large change restore the exact text without modification
// events that carry it.
TEST_F(CommandsTest, CaseOfLargeAndNonASCIISelections)
{
    // Some strings are split because a hex escape takes in every hex digit that follows: an "e" or
    // "E" directly after the sharp s would become part of the escape. The small sharp s has two
    // bytes and the capital three, so the length may change with the case. The last text mixes
    // characters without case, of three and four bytes, with a plain letter.
    const char* const texts[] = {
        "stra\xC3\x9F"
        "e caf\xC3\xA9 \xC3\xBF",
        "STRA\xE1\xBA\x9E"
        "E \xC3\x89T\xC3\x89 \xC4\xB0",
        "\xE2\x82\xAC\xF0\x9F\x98\x80 x",
    };
    for (const char* text : texts)
    {
        for (bool upper : {true, false})
        {
            SCOPED_TRACE(testing::Message() << text << (upper ? " upper" : " lower"));
            m_editor->SetText(wxString::FromUTF8(text));
            m_editor->SelectAll();
            // The control's own command on the whole text supplies the expected result, so the
            // test does not need case rules of its own.
            if (upper)
                m_editor->UpperCase();
            else
                m_editor->LowerCase();
            const std::string expected = ">" + m_editor->GetText().utf8_string() + "<";

            // The marks ">" and "<" stay outside the selection, which shows that the change does
            // not reach past its ends. The selection runs backwards, with the caret at 1.
            m_editor->SetText(wxT(">") + wxString::FromUTF8(text) + wxT("<"));
            m_editor->SetAnchor(m_editor->GetLength() - 1);
            m_editor->SetCurrentPos(1);
            EXPECT_TRUE(Command(upper ? ID_TAVRIN_UPPERCASE : ID_TAVRIN_LOWERCASE));
            EXPECT_EQ(m_editor->GetText().utf8_string(), expected);
            // Measured from the new length, as the changed text may have more or fewer bytes. The
            // caret must still be at the front, so the direction of the selection is kept too.
            EXPECT_EQ(m_editor->GetAnchor(), m_editor->GetLength() - 1);
            EXPECT_EQ(m_editor->GetCurrentPos(), 1);
        }
    }

    std::string before;
    // 40000 lines of 45 bytes, 1.8 million bytes in all, with one letter to change in each line.
    for (int n = 0; n < 40000; n++)
        before += "int value = Compute(first, second); // caf\xC3\xA9\n";
    m_editor->SetText(wxString::FromUTF8(before));
    m_editor->EmptyUndoBuffer();
    m_editor->SelectAll();
    EXPECT_TRUE(Command(ID_TAVRIN_LOWERCASE));
    const std::string after = m_editor->GetText().utf8_string();
    // Makes sure that the command did something; otherwise the undo checks below would pass
    // without proof.
    EXPECT_NE(after, before);

    size_t carried = 0;
    // Bound after the command, so that only the events of undo and redo are counted. Skip() lets
    // other handlers see the event as well.
    m_editor->Bind(wxEVT_STC_MODIFIED,
                   [&carried](wxStyledTextEvent& event)
                   {
                       carried += event.GetString().length();
                       event.Skip();
                   });
    m_editor->Undo();
    EXPECT_TRUE(m_editor->GetText().utf8_string() == before);
    m_editor->Redo();
    EXPECT_TRUE(m_editor->GetText().utf8_string() == after);
    m_editor->Undo();
    EXPECT_TRUE(m_editor->GetText().utf8_string() == before);
    // Three passes over 1.8 million bytes may bring fewer than 1000 characters in event strings.
    EXPECT_LT(carried, 1000u) << "undo and redo carried the text in events";

    // Events come back after the quiet undo.
    m_editor->AddText(wxT("x"));
    EXPECT_GT(carried, 0u);
}

// Fold commands and EnsureStyled see the whole document at once, although the
// control has only coloured what it has shown.
TEST_F(CommandsTest, FoldsAndStylesOfTextNotShownYet)
{
    wxString text;
    // 3000 functions of four lines make 12000 lines, and the line end at the close adds an empty
    // one.
    for (int n = 0; n < 3000; n++)
        text += wxString::Format(wxT("int f%d()\n{\n    return %d;\n}\n"), n, n);
    m_editor->SetText(text);
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    const int lastHeader = m_editor->GetLineCount() - 4; // the last "{"
    // The test has a meaning only while the end of the text is still uncoloured, so it stops here
    // if the control has already styled everything.
    ASSERT_LT(m_editor->GetEndStyled(), m_editor->GetLength());

    // The last fold is closed only if the command has the rest of the document styled first, since
    // the lexer sets the fold levels as it goes.
    EXPECT_TRUE(Command(ID_TAVRIN_FOLDS_COLLAPSE_ALL));
    EXPECT_FALSE(m_editor->GetFoldExpanded(lastHeader));
    EXPECT_FALSE(m_editor->GetLineVisible(lastHeader + 1));
    EXPECT_TRUE(Command(ID_TAVRIN_FOLDS_EXPAND_ALL));

    // Changing the language and back discards the styling the fold commands have caused, so
    // EnsureStyled has work to do.
    m_editor->SetLanguage(TAVRIN_LANG_NULL);
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    // The text ends in "2999;", a line end, "}" and a line end; five back from the end is the last
    // 9.
    const int number = m_editor->GetLength() - 5; // the last digit of 2999
    // The argument is an end position, so one more than the digit's own position is needed to
    // include it.
    m_editor->EnsureStyled(number + 1);
    EXPECT_GE(m_editor->GetEndStyled(), number + 1);
    EXPECT_EQ(m_editor->GetStyleAt(number), wxSTC_C_NUMBER);
}

TEST_F(CommandsTest, WordCompletion)
{
    SetMarkedText("foo food fo fox1\nfo|");
    // The root is "fo", the part of the word before the caret. The word "fo" in the first line
    // equals it and is left out.
    EXPECT_TRUE(Command(ID_TAVRIN_COMPLETEWORD));
    ASSERT_TRUE(m_editor->AutoCompActive());
    // The words that begin with the root, sorted; the root itself is none.
    EXPECT_EQ(Offered(), (std::vector<wxString>{wxT("foo"), wxT("food"), wxT("fox1")}));

    // Only one word: two candidates show nothing, a single one shows it.
    EXPECT_FALSE(m_editor->StartAutoComplete(true, false));
    EXPECT_FALSE(m_editor->AutoCompActive());
    SetMarkedText("football fo|");
    m_editor->AutoCompSetChooseSingle(false); // show the list even for one word
    EXPECT_TRUE(m_editor->StartAutoComplete(true, false));
    EXPECT_EQ(m_editor->AutoCompGetCurrentText(), wxT("football"));
    m_editor->AutoCompCancel();

    // Nothing to complete: a root of digits, no root, the start of a line.
    for (const char* text : {"12 123 12|", "foo (|", "foo\n|"})
    {
        SetMarkedText(text);
        m_editor->StartAutoComplete(false, true);
        EXPECT_FALSE(m_editor->AutoCompActive()) << text;
    }
    // An empty root gives no keywords, not all of them.
    EXPECT_EQ(m_editor->GetAutoCompleteKeyWords(wxEmptyString), wxEmptyString);
}

TEST_F(CommandsTest, WordCompletionOffersKeywords)
{
    EXPECT_EQ(m_editor->GetAutoCompleteKeyWords(wxT("whi")), wxEmptyString) << "plain text";
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    EXPECT_EQ(m_editor->GetAutoCompleteKeyWords(wxT("whi")), wxT("while"));
    // The user's words too, a word of two lists once, and only whole roots.
    m_options.GetEditorLangs().SetUserKeyWords(TAVRIN_LANG_CPP, 0, wxT("whilst\twhile"));
    m_options.GetEditorLangs().SetUserKeyWords(TAVRIN_LANG_CPP, 1, wxT("while awhile"));
    EXPECT_EQ(m_editor->GetAutoCompleteKeyWords(wxT("whi")), wxT("while whilst"));

    // Keywords and the words of the text together, sorted, each once.
    SetMarkedText("whittle while\nwhi|");
    EXPECT_TRUE(Command(ID_TAVRIN_COMPLETEWORD));
    ASSERT_TRUE(m_editor->AutoCompActive());
    EXPECT_EQ(Offered(), (std::vector<wxString>{wxT("while"), wxT("whilst"), wxT("whittle")}));
}

TEST_F(CommandsTest, ClipboardCommands)
{
    SetMarkedText("ab[cd]");
    EXPECT_TRUE(Command(ID_TAVRIN_COPY_PRIMARY));
    wxString text;
    EXPECT_TRUE(wxClipboardHelper::GetText(&text, wxClipboardHelper::Clipboard));
    EXPECT_EQ(text, wxT("cd"));

    m_editor->SetFileName(wxFileName(wxT("/some/where.txt")), false);
    EXPECT_TRUE(Command(ID_TAVRIN_COPYPATH));
    EXPECT_TRUE(wxClipboardHelper::GetText(&text, wxClipboardHelper::Clipboard));
    // Compared with the editor's own path, since the platform may write the given name in another
    // form.
    EXPECT_EQ(text, m_editor->GetFilePath());

    // A rectangle pasted at column 2 of the last line: two lines appended,
    // padded, the empty line left out.
    wxClipboardHelper::SetText(wxT("one\r\ntwo\r\n\r\nthree"));
    SetMarkedText("0123\nab|");
    EXPECT_TRUE(Command(ID_TAVRIN_PASTE_RECT));
    // "one" goes in after "ab"; "two" and "three" have no line to go to, so two are added and
    // filled with two spaces up to the caret's column.
    EXPECT_EQ(m_editor->GetText(), wxT("0123\nabone\n  two\n  three"));
    m_editor->Undo();
    EXPECT_EQ(m_editor->GetText(), wxT("0123\nab"));
}

TEST_F(CommandsTest, PasteRectangularKeepsColumns)
{
    // Over a tab and over characters of several bytes the block stays at the
    // caret's column.
    SetMarkedText("\tx\nabcdef\n");
    m_editor->GotoPos(1); // column 4, after the tab
    m_editor->PasteRectangular(wxT("1\n2"));
    // The second line has no tab, so column 4 is position 4 there, between "d" and "e". Using the
    // caret's offset in its line would have put the "2" after "a".
    EXPECT_EQ(m_editor->GetText(), wxT("\t1x\nabcd2ef\n"));

    m_editor->SetText(wxString::FromUTF8("\xc3\xa9\xc3\xa9\n\xc3\xbc"));
    // Position 2 is column 1, since the letter takes two bytes. In the second line the "Y" has to
    // go after a whole two-byte letter, and the added third line gets one space before "Z".
    m_editor->GotoPos(2); // after the first e-acute
    m_editor->PasteRectangular(wxT("X\nY\nZ"));
    EXPECT_EQ(m_editor->GetText().utf8_string(), "\xc3\xa9X\xc3\xa9\n\xc3\xbcY\n Z");
}

TEST_F(CommandsTest, PreferenceCommands)
{
    wxTavrinPrefs& prefs = m_options.GetEditorPrefs();
    // The tick of the item becomes the value, 1 or 0, and the preference set passes it on to the
    // control.
    EXPECT_TRUE(Command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_WRAP_MODE, true));
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_WRAP_MODE), 1);
    EXPECT_EQ(m_editor->GetWrapMode(), wxSTC_WRAP_WORD);
    EXPECT_TRUE(Command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_WRAP_MODE, false));
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_WRAP_MODE), 0);

    // One command that sets two preferences, the line ends and the whitespace; GetViewNonPrint
    // reflects them in the control.
    EXPECT_TRUE(Command(ID_TAVRIN_VIEW_NONPRINT, true));
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_VIEW_EOL), 1);
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_VIEW_WHITESPACE), 1);
    EXPECT_TRUE(m_editor->GetViewNonPrint());
    EXPECT_TRUE(Command(ID_TAVRIN_VIEW_NONPRINT, false));
    EXPECT_FALSE(m_editor->GetViewNonPrint());

    EXPECT_TRUE(Command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_SELECTION_MODE, true));
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_SELECTION_MODE), 1);
    EXPECT_EQ(m_editor->GetSelectionMode(), wxSTC_SEL_RECTANGLE);
    EXPECT_TRUE(Command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_SELECTION_MODE, false));
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_SELECTION_MODE), 0);

    // Without a preference set only the commands with a control value work;
    // the others are left to the windows above.
    wxTavrin* alone = NewEditorWithoutPrefs();
    // False means that neither the editor nor a window above it took the event.
    EXPECT_FALSE(Command(alone, ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_WRAP_MODE, true));
    EXPECT_TRUE(Command(alone, ID_TAVRIN_VIEW_NONPRINT, true));
    EXPECT_TRUE(alone->GetViewNonPrint());
    EXPECT_TRUE(Command(alone, ID_TAVRIN_VIEW_NONPRINT, false));
    EXPECT_FALSE(alone->GetViewNonPrint());

    EXPECT_FALSE(Command(wxID_ABOUT)) << "not an editor command";
}

TEST_F(CommandsTest, SavePreferencesWritesTheConfiguration)
{
    // Created before the save, and read from below, so the values are looked up where the command
    // has written them.
    TempConfig cfg;
    // Selects the preferences as the part to be written to the configuration.
    m_options.SetOptionInt(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_PREFS);
    m_options.GetEditorPrefs().SetPrefInt(TAVRIN_PREF_TAB_WIDTH, 7);
    EXPECT_TRUE(Command(ID_TAVRIN_SAVE_PREFERENCES));
    const wxString key(m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_PREFS) + wxT("/Tab_Width"));
    // The default of 0 differs from the 7 that was set, so a key that is missing or has another
    // path fails the check.
    EXPECT_EQ(cfg.GetConfig()->ReadLong(key, 0), 7) << key.utf8_string();
}

TEST_F(CommandsTest, SaveCommandWritesTheFile)
{
    TempDir dir;
    const wxString path(dir.Write(wxT("a.txt"), "old\n"));
    ASSERT_TRUE(m_editor->LoadFile(path, wxEmptyString, false));
    // Moves the caret behind the loaded text; AddText inserts at the caret.
    m_editor->DocumentEnd();
    m_editor->AddText(wxT("new\n"));
    EXPECT_TRUE(Command(wxID_SAVE));
    // The bytes of the file are compared, so line ends changed on the way would be noticed.
    EXPECT_EQ(ReadFileBytes(path), "old\nnew\n");
    EXPECT_FALSE(m_editor->IsModified());
}

TEST_F(CommandsTest, InsertDateTime)
{
    SetMarkedText("[x]");
    // The clock may tick while the command runs, so the time is taken before and after it and
    // either text is accepted.
    const wxString before(wxDateTime::Now().Format(wxT("%c")));
    EXPECT_TRUE(Command(ID_TAVRIN_INSERT_DATETIME));
    const wxString after(wxDateTime::Now().Format(wxT("%c")));
    const wxString text(m_editor->GetText());
    EXPECT_TRUE(text == before || text == after) << text.utf8_string();
    // Replacing the selected "x" is one undo step, which brings it back.
    m_editor->Undo();
    EXPECT_EQ(m_editor->GetText(), wxT("x"));
}

TEST_F(CommandsTest, LineTextAndCounts)
{
    SetMarkedText("a\r\nb\rc\n\td\te");
    // The lines come back without their line ends, whichever kind these are. A line number past
    // the end gives an empty text.
    const char* lines[] = {"a", "b", "c", "\td\te"};
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(m_editor->GetLineText(n).utf8_string(), lines[n]);
    EXPECT_EQ(m_editor->GetLineText(9), wxEmptyString);

    // Start values that no count can have, so a variable left unwritten shows.
    int crlf = -1, cr = -1, lf = -1, tabs = -1;
    m_editor->GetEOLCount(&crlf, &cr, &lf, &tabs);
    // The pair "\r\n" counts once as CRLF and not again as a CR and an LF.
    EXPECT_EQ(crlf, 1);
    EXPECT_EQ(cr, 1);
    EXPECT_EQ(lf, 1);
    EXPECT_EQ(tabs, 2);
    // A caller may pass NULL for the counts it does not need.
    m_editor->GetEOLCount(NULL, NULL, NULL, &tabs);

    const char* eols[] = {"\r\n", "\r", "\n"};
    // The wxSTC_EOL values are 0, 1 and 2 for CRLF, CR and LF. Called without an argument,
    // GetEOLString uses the mode of the control.
    for (int mode = 0; mode < 3; mode++)
        EXPECT_EQ(m_editor->GetEOLString(mode).utf8_string(), eols[mode]);
    Use(m_editor, TAVRIN_PREF_EOL_MODE, wxSTC_EOL_CR);
    EXPECT_EQ(m_editor->GetEOLString(), wxT("\r"));
    wxString eol;
    // An unknown mode raises an assertion and still returns a usable line end, "\n".
    TAVRIN_EXPECT_ASSERT("Invalid EOL mode", eol = m_editor->GetEOLString(3));
    EXPECT_EQ(eol, wxT("\n"));
}

TEST_F(CommandsTest, KeysReachTheCommands)
{
    // An editor with its own accelerators, built as the main window builds
    // them: from the menu manager's pop-up menu with the key texts written in.
    wxTavrinMenuManager* manager = new wxTavrinMenuManager;
    m_options.SetMenuManager(manager, false);
    // Fills the accelerator table before wxSetMenuAccelText reads it to write the key texts into
    // the menu.
    manager->InitAcceleratorEntries();
    wxMenu* popup = manager->CreateEditorPopupMenu();
    wxSetMenuAccelText(popup, manager->GetAcceleratorEntries());
    m_options.SetEditorPopupMenu(popup, false);
    // Set before the editor is made. The fixture's m_editor was created in SetUp without these
    // options, so the test needs another one.
    m_options.SetOptionInt(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_POPUPMENU | TAVRIN_CTRL_ACCELERATORS);
    wxTavrin* editor = Settle(NewEditor());
    editor->SetText(wxT("one\ntwo\nthree"));
    editor->GotoPos(editor->GetLength());

    // Here the dialog is opened by a key and not by a direct call, so the check waits with Until
    // inside the macro, while the dialog's script is still in place. The answer 2 is line index 1.
    wxTEST_DIALOG(
        {
            Press(editor, 'G', wxMOD_CONTROL);
            EXPECT_TRUE(Until([editor] { return editor->GetCurrentLine() == 1; }));
        },
        wxExpectModal<wxNumberEntryDialog>(2));
    // The bookmark goes on the line that the dialog has just reached.
    Press(editor, WXK_F4);
    EXPECT_TRUE(Until([editor] { return (editor->MarkerGet(1) & 1) != 0; }));
    // From the start of "two" to the end, so joining gives "two three" and leaves the first line
    // alone.
    editor->SetSelection(4, editor->GetLength());
    Press(editor, 'J', wxMOD_CONTROL);
    EXPECT_TRUE(Until([editor] { return editor->GetText() == wxT("one\ntwo three"); }));

    // Shift+Alt+Insert pastes the clipboard as a rectangle.
    wxClipboardHelper::SetText(wxT("X\nY"));
    // Column 1 of the first line: "X" goes in after "o", and "Y" at the same column of the line
    // below.
    editor->GotoPos(1);
    Press(editor, WXK_INSERT, wxMOD_SHIFT | wxMOD_ALT);
    EXPECT_TRUE(Until([editor] { return editor->GetText() == wxT("oXne\ntYwo three"); }))
        << editor->GetText().utf8_string();
    // Insert alone switches the control to overtype, so the mode shows whether the key got through
    // to it as well.
    EXPECT_FALSE(editor->GetOvertype()) << "the key is not passed on to the control";
}
