// Tests of the text tools that work by columns and their dialogs: inserting
// text at a column, prepending, appending and surrounding, columnizing, and
// the insert text and columnize dialogs with their previews and histories.

#include "editor_fixture.h"

#include <wx/tavrin/tavrindlgs.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <functional>
#include <string>

using namespace tavrin::test;

namespace
{

// A library dialog under the testing hook, answered by a function.
template <class D> class ExpectDialog : public wxExpectModalBase<D, ExpectDialog<D>>
{
public:
    // Keeps a copy of the function, so a lambda written inside the wxTEST_DIALOG call can be
    // passed. The lambdas may capture locals by reference, as the dialog is opened and answered
    // within that same statement.
    explicit ExpectDialog(const std::function<int(D*)>& answer) : m_answer(answer) {}

protected:
    // The returned id is what the code that opened the dialog gets from ShowModal. It does not run
    // the dialog's own OK handling; a test that needs this calls Press first.
    virtual int OnInvoked(D* dlg) const wxOVERRIDE { return m_answer(dlg); }

    std::function<int(D*)> m_answer;
};

// Sends a button's click to a dialog as the user's click does.
void Press(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_TRUE(button) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // Processed at once, before the helper returns, and passed up from the button to the dialog's
    // handlers.
    button->GetEventHandler()->ProcessEvent(click);
}

// Types into a combo box: its text changes and it says so.
void Type(wxComboBox* combo, const wxString& text)
{
    // Unlike the radio buttons and the spin control below, a combo box sends its text event itself
    // when set from code, so nothing is sent by hand here.
    combo->SetValue(text);
}

void Check(wxDialog* dialog, int radioId)
{
    wxRadioButton* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(radioId));
    ASSERT_TRUE(radio);
    // Selecting a radio button from code sends no event. Without the one built below, the dialog
    // would keep its old mode and preview.
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radioId);
    event.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(event);
}

void SetColumn(wxDialog* dialog, int column)
{
    wxSpinCtrl* spin =
        dynamic_cast<wxSpinCtrl*>(dialog->FindWindow(ID_TAVRINDLG_INSERT_COLUMN_SPINCTRL));
    ASSERT_TRUE(spin);
    // The spin control is also silent when set from code, so the event that makes the dialog read
    // the column has to be sent as well. The column counts from 1, as the user sees it.
    spin->SetValue(column);
    wxSpinEvent event(wxEVT_SPINCTRL, ID_TAVRINDLG_INSERT_COLUMN_SPINCTRL);
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
}

// The class-wide memories of both dialogs start fresh in every test.
class TextToolsTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        // Both dialogs keep their last settings in static members. They are cleared before the
        // test so that it starts from known values, and again afterwards so that nothing is left
        // for other tests.
        Reset();
    }
    void TearDown() override
    {
        Reset();
        EditorsTest::TearDown();
    }
    static void Reset()
    {
        // The starting state is prepend mode, column 1 and no history. With empty histories the
        // columnize dialog offers its built-in entries, which the test of its defaults depends on.
        wxTavrinInsertTextDialog::m_radioId = ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON;
        wxTavrinInsertTextDialog::m_columnValue = 1;
        wxTavrinInsertTextDialog::m_prependStrings.Clear();
        wxTavrinInsertTextDialog::m_appendStrings.Clear();
        wxTavrinColumnizeDialog::m_beforeStrings.Clear();
        wxTavrinColumnizeDialog::m_afterStrings.Clear();
        wxTavrinColumnizeDialog::m_preserveStrings.Clear();
        wxTavrinColumnizeDialog::m_ignoreStrings.Clear();
    }

    // Setting the text is itself an undoable step. Emptying the undo buffer afterwards lets the
    // tests check that one Undo restores this text and that nothing is left to undo.
    wxTavrin* EditorWith(const wxString& text)
    {
        wxTavrin* editor = NewEditor();
        editor->SetText(text);
        editor->EmptyUndoBuffer();
        return editor;
    }

    // Byte position of the n-th character of the text.
    static int Pos(const wxString& text, size_t n) { return (int)text.Left(n).utf8_str().length(); }
};

// ---------------------------------------------------------------------------
// InsertTextAtCol

TEST_F(TextToolsTest, InsertTextAtColumnsOfCharacters)
{
    const struct
    {
        // UTF-8 texts are written as byte escapes. A hex escape in C++ takes every hex digit that
        // follows, so a literal must not continue with a digit or a letter from a to f right after
        // one.
        const char* text;
        int col;
        const char* insert;
        int top, bottom;
        // A std::string and not a plain literal, because one result is put together with 997
        // blanks.
        std::string result;
    } cases[] = {
        // a column past the end is reached with blanks
        {"abcd\nab", 9, "X", 0, -1, "abcd     X\nab       X"},
        {"ab\n", 999, "|", 0, 0, "ab" + std::string(997, ' ') + "|\n"},
        // appended before the end of line, whichever it is
        {"a\r\nb\rc\nd", -1, ";", 0, -1, "a;\r\nb;\rc;\nd;"},
        {"a\nb", 0, "> ", 0, -1, "> a\n> b"},
        // characters, not bytes: nothing lands inside a character
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "X", 0, -1, "\xC3\xA9\xC3\xA9X\xC3\xA9"},
        {"\xC3\xA9\xC3\xA9", 4, "\xE2\x82\xAC", 0, -1, "\xC3\xA9\xC3\xA9  \xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80x", 1, "|", 0, -1, "\xF0\x9F\x98\x80|x"},
        // a tab is one column
        {"\tab", 2, "|", 0, -1, "\ta|b"},
        // the range is put in order and limited to the lines there are
        {"a\nb\nc", 0, "-", 7, 1, "a\n-b\n-c"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxTavrin* editor = EditorWith(wxString::FromUTF8(c.text));
        EXPECT_TRUE(editor->InsertTextAtCol(c.col, wxString::FromUTF8(c.insert), c.top, c.bottom));
        EXPECT_EQ(editor->GetText(), wxString::FromUTF8(c.result.c_str()));
        // one undo action
        editor->Undo();
        EXPECT_EQ(editor->GetText(), wxString::FromUTF8(c.text));
        // All the lines changed by one call must form one undo step, so after a single Undo
        // nothing may remain.
        EXPECT_FALSE(editor->CanUndo());
    }
}

TEST_F(TextToolsTest, InsertTextMovesTheSelectionWithTheText)
{
    // "é€" inserted: its byte length moves the selection.
    const wxString ins = wxString::FromUTF8("\xC3\xA9\xE2\x82\xAC");
    // The inserted text has 2 characters but 5 bytes, 2 for the first and 3 for the second. Editor
    // positions count bytes, so each insertion before a position moves it by 5.
    const int len = (int)ins.utf8_str().length();
    const wxString text = wxString::FromUTF8("\xC3\xA9t\xC3\xA9 one\ntwo\nthree");
    const struct
    {
        int selStart, selEnd; // characters of text
        int top, bottom, col;
        int newStart, newEnd; // bytes moved
    } cases[] = {
        {9, 10, 1, 1, 0, len, len},       // before the selection: all of it moves
        {8, 10, 1, 1, 0, len, len},       // at its start: the start moves too
        {5, 10, 1, 1, 0, 0, len},         // inside it: it grows
        {0, 3, 1, 2, 0, 0, 0},            // after it: it stays
        {9, 13, -1, -1, 0, len, 2 * len}, // the selection's lines
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.selStart);
        wxTavrin* editor = EditorWith(text);
        // The table counts characters, which Pos turns into bytes. Character 9 is byte 11, as the
        // first line holds two letters of 2 bytes each.
        const int s = Pos(text, c.selStart), e = Pos(text, c.selEnd);
        editor->SetSelection(s, e);
        const wxString selected = editor->GetSelectedText();
        editor->InsertTextAtCol(c.col, ins, c.top, c.bottom);
        EXPECT_EQ(editor->GetSelectionStart(), s + c.newStart);
        EXPECT_EQ(editor->GetSelectionEnd(), e + c.newEnd);
        // Equal shifts mean that nothing was inserted inside the selection, so it must still hold
        // the same text. In the other rows the selection has grown and its text differs.
        if (c.newStart == c.newEnd)
        {
            EXPECT_EQ(editor->GetSelectedText(), selected);
        }
    }
}

TEST_F(TextToolsTest, InsertTextChangesNothingItMayNot)
{
    wxTavrin* editor = EditorWith(wxT("abc\ndef"));
    // Tried while the editor can still be changed, so the refusal is due to the empty text alone.
    EXPECT_FALSE(editor->InsertTextAtCol(0, wxEmptyString, 0, -1));
    editor->SetReadOnly(true);
    EXPECT_FALSE(editor->InsertTextAtCol(0, wxT("x"), 0, -1));
    EXPECT_FALSE(editor->Columize(0, -1, wxT("="), wxEmptyString, wxEmptyString, wxEmptyString));
    EXPECT_FALSE(editor->ShowInsertTextDialog()); // no dialog either
    // An empty selection would also keep the columnize dialog from opening. With everything
    // selected, read-only is the only reason left.
    editor->SelectAll();
    EXPECT_FALSE(editor->ShowColumnizeDialog());
    EXPECT_EQ(editor->GetText(), wxT("abc\ndef"));
    EXPECT_FALSE(editor->CanUndo());
}

// ---------------------------------------------------------------------------
// Columize

TEST_F(TextToolsTest, ColumizeAlignsTheFields)
{
    // Split before a closing bracket or a brace, after an opening bracket, comma or semicolon, and
    // keep text between double quotes together. Blanks separate fields without being listed.
    const wxString before(wxT("){}")), after(wxT("(,;")), preserve(wxT("\"\""));
    // Each field but the last is padded to its column's width and followed by one blank. "f(a,b)"
    // over "ff(aa,bb)" gives the widths 3, 3 and 2 before the closing bracket, so "f(" gets 2
    // blanks in all. In the indentation row the lines start with 1, 2, 0 and 0 columns, and the
    // largest, 2, is given to all four, the empty one included.
    const struct
    {
        const char* text;
        const char* ignore;
        const char* result;
    } cases[] = {
        {"a = 1;\nbb = 22;", "", "a  = 1;\nbb = 22;"},
        // f( a, b ) as four fields
        {"f(a,b)\nff(aa,bb)", "", "f(  a,  b  )\nff( aa, bb )"},
        // a quoted string is one field, an escaped quote does not end it
        {"x = \"a b\" y;\nxx = \"c \\\" d\" z;", "", "x  = \"a b\"    y;\nxx = \"c \\\" d\" z;"},
        // the largest indentation, as blanks; a tab is one column
        {"\ta b\n  c d\n\nx y", "", "  a b\n  c d\n  \n  x y"},
        // the rest of a line after an ignore-after character is one field
        {"a = 1; // x  y\nbb = 2;", "/", "a  = 1; // x  y\nbb = 2;"},
        {"f a, b  c\ngg d, e", ",", "f  a, b  c\ngg d, e"},
        // trailing blanks go, the last field gets none
        {"a   b   \nc d\t", "", "a b\nc d"},
        // without a split character each line is one field
        {"abc\ndefgh", "", "abc\ndefgh"},
        // widths in characters
        {"\xC3\xA9 = 1;\nbb = 2;", "", "\xC3\xA9  = 1;\nbb = 2;"},
        // the end of line characters stay
        {"a = 1;\r\nbb = 2;\r\n", "", "a  = 1;\r\nbb = 2;\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxTavrin* editor = EditorWith(wxString::FromUTF8(c.text));
        EXPECT_TRUE(editor->Columize(0, -1, before, after, preserve, wxString(c.ignore)));
        EXPECT_EQ(editor->GetText(), wxString::FromUTF8(c.result));
        // A text that is already aligned, such as "abc" over "defgh", comes out the same, so there
        // may be no step to undo.
        if (editor->CanUndo())
        {
            editor->Undo();
            EXPECT_EQ(editor->GetText(), wxString::FromUTF8(c.text));
            EXPECT_FALSE(editor->CanUndo());
        }
    }

    // Pairs of different characters, and blanks in the sets are ignored.
    wxTavrin* editor = EditorWith(wxT("g(a b) c\ngg(x) d"));
    // With only blanks in the first two sets, no character splits the text, and the pair of
    // brackets keeps "g(a b)" as one field. It is 6 wide, so "gg(x)" gets one blank of padding and
    // one as separator.
    EXPECT_TRUE(editor->Columize(0, -1, wxT(" "), wxT(" \t"), wxT(" () "), wxEmptyString));
    EXPECT_EQ(editor->GetText(), wxT("g(a b) c\ngg(x)  d"));

    // A range of one line is left as it is.
    editor = EditorWith(wxT("a   b\nc"));
    EXPECT_FALSE(editor->Columize(1, 1, before, after, preserve, wxEmptyString));
    EXPECT_FALSE(editor->Columize(0, 0, before, after, preserve, wxEmptyString));
    EXPECT_EQ(editor->GetText(), wxT("a   b\nc"));
}

TEST_F(TextToolsTest, SetLineTextKeepsTheTarget)
{
    wxTavrin* editor = EditorWith(wxT("one\ntwo\nthree"));
    // "Kept" means that the target stays on the same text. Replacing "two" by "second" adds 3
    // characters in front of it, so the range must move from 9-13 to 12-16 to hold "hree" still.
    editor->SetTargetRange(9, 13); // "hree"
    editor->SetLineText(1, wxT("second"));
    EXPECT_EQ(editor->GetText(), wxT("one\nsecond\nthree"));
    EXPECT_EQ(editor->GetTargetText(), wxT("hree"));

    editor->SetTargetRange(0, 2);
    // With true as the last argument the line's end is replaced too. The new text has no line
    // break, so "2" runs into "three" and two lines are left.
    editor->SetLineText(1, wxT("2"), true);
    EXPECT_EQ(editor->GetText(), wxT("one\n2three"));
    EXPECT_EQ(editor->GetTargetText(), wxT("on"));

    // A line past the end is made first.
    editor->SetLineText(3, wxT("four"));
    EXPECT_EQ(editor->GetText(), wxT("one\n2three\n\nfour"));
}

// ---------------------------------------------------------------------------
// The insert text dialog

TEST_F(TextToolsTest, InsertDialogShowsItsLabelsAndPreview)
{
    wxTavrin* editor = EditorWith(wxT("ab\ncd"));
    // Created directly and not shown, so the controls can be checked without a modal loop. It is
    // given the editor but gets the text to work on from SetOriginalText.
    wxTavrinInsertTextDialog dialog(editor);
    EXPECT_EQ(dialog.GetTitle(), "Insert Text");
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetPreview()->GetId(), ID_TAVRINDLG_INSERT_EDITOR);
    EXPECT_EQ(dialog.GetPreview()->GetName(), "wxTavrin");
    // The last row is the text beside the first combo box, not a radio button. Its label changes
    // with the mode, as the table further down shows.
    const struct
    {
        int id;
        const char* label;
    } labels[] = {
        {ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON, "Prepend"},
        {ID_TAVRINDLG_INSERT_APPEND_RADIOBUTTON, "Append"},
        {ID_TAVRINDLG_INSERT_COLUMN_RADIOBUTTON, "At Column"},
        {ID_TAVRINDLG_INSERT_SURROUND_RADIOBUTTON, "Surround selection"},
        {ID_TAVRINDLG_INSERT_PREPEND_TEXT, "Prepend"},
    };
    for (const auto& l : labels)
    {
        ASSERT_TRUE(dialog.FindWindow(l.id)) << l.label;
        EXPECT_EQ(dialog.FindWindow(l.id)->GetLabel(), l.label);
    }
    EXPECT_EQ(dialog.GetPrependComboBox()->GetToolTipText(), "Text to prepend");
    EXPECT_EQ(dialog.GetAppendComboBox()->GetToolTipText(), "Text to append");
    wxSpinCtrl* spin =
        dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(ID_TAVRINDLG_INSERT_COLUMN_SPINCTRL));
    ASSERT_TRUE(spin);
    // The user counts columns from 1, while InsertTextAtCol counts from 0. Column 2 in the dialog
    // therefore inserts after one character.
    EXPECT_EQ(spin->GetMin(), 1);
    EXPECT_EQ(spin->GetMax(), 1000);
    EXPECT_TRUE(dialog.FindWindow(wxID_OK) && dialog.FindWindow(wxID_CANCEL));
    ASSERT_TRUE(dialog.GetInsertMenu());
    EXPECT_TRUE(dialog.GetInsertMenu()->FindItem(ID_TAVRIN_INSERTCHARS_TAB));
    EXPECT_FALSE(dialog.GetInsertMenu()->FindItem(ID_TAVRIN_MENU_INSERTCHARS_REGEXP));

    // Each mode in the preview, with the controls it uses enabled.
    dialog.SetOriginalText(wxT("ab\ncd"));
    EXPECT_FALSE(dialog.GetPreview()->IsEditable());
    Type(dialog.GetPrependComboBox(), wxT("<"));
    Type(dialog.GetAppendComboBox(), wxT(">"));
    wxWindow* label = dialog.FindWindow(ID_TAVRINDLG_INSERT_PREPEND_TEXT);
    // At a column the first combo box holds the text to insert, so its label reads "Insert" and
    // the second box is disabled. Column 5 on "ab" pads to 4 characters before the "<". Surround
    // uses both boxes once for the whole text, not once per line.
    const struct
    {
        int radio;
        int column;
        const char* preview;
        bool prepend, append;
        const char* label;
    } modes[] = {
        {ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON, 1, "<ab\n<cd", true, false, "Prepend"},
        {ID_TAVRINDLG_INSERT_APPEND_RADIOBUTTON, 1, "ab>\ncd>", false, true, "Prepend"},
        {ID_TAVRINDLG_INSERT_COLUMN_RADIOBUTTON, 2, "a<b\nc<d", true, false, "Insert"},
        {ID_TAVRINDLG_INSERT_COLUMN_RADIOBUTTON, 5, "ab  <\ncd  <", true, false, "Insert"},
        {ID_TAVRINDLG_INSERT_SURROUND_RADIOBUTTON, 5, "<ab\ncd>", true, true, "Prepend"},
    };
    for (const auto& m : modes)
    {
        SCOPED_TRACE(m.preview);
        Check(&dialog, m.radio);
        // Set in every mode, though only "At Column" may use it: the surround row keeps column 5
        // and its preview must not be padded.
        SetColumn(&dialog, m.column);
        // The mode is the radio button's distance from the prepend button, so the ids of the
        // buttons must stay consecutive and in the order of the modes.
        EXPECT_EQ(dialog.GetMode(), m.radio - ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON);
        EXPECT_EQ(dialog.GetColumn(), m.column);
        EXPECT_EQ(dialog.GetPreview()->GetText(), m.preview);
        EXPECT_EQ(dialog.GetPrependComboBox()->IsEnabled(), m.prepend);
        EXPECT_EQ(dialog.GetAppendComboBox()->IsEnabled(), m.append);
        EXPECT_EQ(label->GetLabel(), m.label);
    }
    // Typing updates the preview.
    Type(dialog.GetPrependComboBox(), wxT("[["));
    // The dialog is still in surround mode from the last row, so only the text in front changes.
    EXPECT_EQ(dialog.GetPreview()->GetText(), "[[ab\ncd>");
    // The preview is refilled from code on each change and must be locked again each time.
    EXPECT_FALSE(dialog.GetPreview()->IsEditable());
}

TEST_F(TextToolsTest, InsertMenuPutsCharactersAtTheComboCaret)
{
    wxTavrin* editor = EditorWith(wxT("x"));
    wxTavrinInsertTextDialog dialog(editor);
    dialog.SetOriginalText(wxT("x"));
    wxComboBox* combo = dialog.GetPrependComboBox();
    Type(combo, wxT("ab"));
    // The menu items do not say which combo box they belong to, so it has to be set before a menu
    // event arrives.
    dialog.GetComboInserter().SetMenuComboBox(combo);
    const struct
    {
        int id;
        const char* result;
    } cases[] = {
        {ID_TAVRIN_INSERTCHARS_TAB, "\tab"}, // caret 0: at the front
        {ID_TAVRIN_INSERTCHARS_LF, "\t\nab"},
        {ID_TAVRIN_INSERTCHARS_CR, "\t\n\rab"},
    };
    for (const auto& c : cases)
    {
        wxCommandEvent event(wxEVT_MENU, c.id);
        // Sent to the dialog and not to the combo box, as the dialog's handlers put the character
        // in. The caret moves behind each one, from 0 to 3 over the three rows, so they appear in
        // the order chosen. The preview follows because the fixture starts in prepend mode.
        dialog.GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(combo->GetValue(), c.result);
        EXPECT_EQ(dialog.GetPreview()->GetText(), wxString(c.result) + wxT("x"));
    }
    EXPECT_EQ(combo->GetInsertionPoint(), 3);

    dialog.GetComboInserter().SetMenuComboBox(NULL);
    wxCommandEvent event(wxEVT_MENU, ID_TAVRIN_INSERTCHARS_TAB);
    // With no combo box set the event is refused with an assertion, and the text stays as the loop
    // left it.
    TAVRIN_EXPECT_ASSERT("Unexpected missing control",
                         dialog.GetEventHandler()->ProcessEvent(event));
    EXPECT_EQ(combo->GetValue(), "\t\n\rab");
}

TEST_F(TextToolsTest, InsertDialogChangesTheSelectedLinesAndRemembers)
{
    const wxString text(wxT("one\ntwo\nthree\nfour"));
    wxTavrin* editor = EditorWith(text);

    // A selection over lines is widened to whole lines.
    editor->SetSelection(5, 10);
    const auto atColumn = [&](wxTavrinInsertTextDialog* dlg)
    {
        EXPECT_EQ(dlg->GetPreview()->GetText(), wxT("two\nthree"));
        Check(dlg, ID_TAVRINDLG_INSERT_COLUMN_RADIOBUTTON);
        // Column 3 inserts after two characters, giving "tw|o" and "th|ree".
        SetColumn(dlg, 3);
        Type(dlg->GetPrependComboBox(), wxT("|"));
        Type(dlg->GetAppendComboBox(), wxT("unused"));
        // Pressing OK runs the dialog's own handler, which stores the settings for the next
        // dialog. The id returned below is what tells the editor to go ahead.
        Press(dlg, wxID_OK);
        return wxID_OK;
    };
    wxTEST_DIALOG(EXPECT_TRUE(editor->ShowInsertTextDialog()),
                  ExpectDialog<wxTavrinInsertTextDialog>(atColumn));
    EXPECT_EQ(editor->GetText(), wxT("one\ntw|o\nth|ree\nfour"));
    // The selection now covers the whole lines that were changed, not the part selected at first.
    EXPECT_EQ(editor->GetSelectedText(), wxT("tw|o\nth|ree"));
    editor->Undo();
    EXPECT_EQ(editor->GetText(), text);

    // The next dialog starts as the last one was confirmed.
    const auto reopened = [&](wxTavrinInsertTextDialog* dlg)
    {
        EXPECT_EQ(dlg->GetMode(), TAVRIN_INSERTTEXT_ATCOLUMN);
        EXPECT_EQ(dlg->GetColumn(), 3);
        EXPECT_EQ(dlg->GetPrependText(), wxT("|"));
        // This text had no part in the column mode, yet it was stored along with the rest on OK.
        EXPECT_EQ(dlg->GetAppendText(), wxT("unused"));
        return wxID_CANCEL;
    };
    wxTEST_DIALOG(EXPECT_FALSE(editor->ShowInsertTextDialog()),
                  ExpectDialog<wxTavrinInsertTextDialog>(reopened));
    EXPECT_EQ(editor->GetText(), text);

    // Surround a selection within a line, with texts not in ASCII: the
    // selection stays on the text it held.
    editor->SetSelection(4, 7); // "two"
    const auto surround = [&](wxTavrinInsertTextDialog* dlg)
    {
        Check(dlg, ID_TAVRINDLG_INSERT_SURROUND_RADIOBUTTON);
        Type(dlg->GetPrependComboBox(), wxString::FromUTF8("\xC2\xAB"));
        Type(dlg->GetAppendComboBox(), wxString::FromUTF8("\xC2\xBB"));
        // For a selection inside one line the preview holds just the selected text and not the
        // whole line.
        EXPECT_EQ(dlg->GetPreview()->GetText(), wxString::FromUTF8("\xC2\xABtwo\xC2\xBB"));
        Press(dlg, wxID_OK);
        return wxID_OK;
    };
    wxTEST_DIALOG(EXPECT_TRUE(editor->ShowInsertTextDialog()),
                  ExpectDialog<wxTavrinInsertTextDialog>(surround));
    EXPECT_EQ(editor->GetText(), wxString::FromUTF8("one\n\xC2\xABtwo\xC2\xBB\nthree\nfour"));
    // The first sign takes 2 bytes, so the selection must move from 4-7 to 6-9 to stay on "two".
    EXPECT_EQ(editor->GetSelectedText(), wxT("two"));
    editor->Undo();
    EXPECT_EQ(editor->GetText(), text);

    // Histories: newest first, no repeats, at most ten, empty texts left out.
    for (int n = 0; n < 12; n++)
    {
        const auto append = [&](wxTavrinInsertTextDialog* dlg)
        {
            Check(dlg, ID_TAVRINDLG_INSERT_APPEND_RADIOBUTTON);
            Type(dlg->GetPrependComboBox(), wxEmptyString);
            // Twelve rounds use eleven different texts, since round 11 gives ";0" again.
            Type(dlg->GetAppendComboBox(), wxString::Format(wxT(";%d"), n % 11));
            Press(dlg, wxID_OK);
            return wxID_OK;
        };
        editor->SetSelection(0, 0);
        wxTEST_DIALOG(editor->ShowInsertTextDialog(),
                      ExpectDialog<wxTavrinInsertTextDialog>(append));
    }
    EXPECT_EQ(editor->GetLine(0), wxT("one;0;1;2;3;4;5;6;7;8;9;10;0\n"));
    const wxArrayString& appends = wxTavrinInsertTextDialog::m_appendStrings;
    // Round 10 is the eleventh text and pushes ";0" out of the ten places. Round 11 brings it back
    // to the front and pushes out ";1", which leaves ";2" as the oldest.
    ASSERT_EQ(appends.size(), 10u);
    EXPECT_EQ(appends[0], wxT(";0"));
    EXPECT_EQ(appends[1], wxT(";10"));
    EXPECT_EQ(appends[9], wxT(";2"));
    EXPECT_EQ(wxTavrinInsertTextDialog::m_prependStrings.size(), 2u); // "|" and "«"

    // The editor command shows the dialog.
    wxCommandEvent command(wxEVT_MENU, ID_TAVRIN_INSERT_TEXT);
    wxTEST_DIALOG(EXPECT_TRUE(editor->HandleMenuEvent(command)),
                  ExpectDialog<wxTavrinInsertTextDialog>(
                      [](wxTavrinInsertTextDialog* dlg)
                      {
                          // The mode of the last confirmed round is still remembered.
                          EXPECT_EQ(dlg->GetMode(), TAVRIN_INSERTTEXT_APPEND);
                          return wxID_CANCEL;
                      }));
}

// ---------------------------------------------------------------------------
// The columnize dialog

TEST_F(TextToolsTest, ColumnizeDialogShowsItsLabelsAndDefaults)
{
    wxTavrin* editor = EditorWith(wxT("a = 1;\nbb = 22;"));
    wxTavrinColumnizeDialog dialog(editor);
    EXPECT_EQ(dialog.GetTitle(), "Columnize Text");
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetPreview()->GetId(), ID_TAVRINDLG_COLUMNIZE_EDITOR);
    const struct
    {
        int comboId;
        // The fixture has emptied the histories, so these values come from the dialog itself. The
        // last row has no control beside its combo box, which wxID_NONE marks and the loop skips.
        const char* value; // the default history entry
        const char* tooltip;
        int controlId;
        const char* label;
        const char* controlTooltip;
    } rows[] = {
        {ID_TAVRINDLG_COLUMNIZE_BEFORE_COMBO, "){}", "Characters to split before, ex. '){}'",
         ID_TAVRINDLG_COLUMNIZE_FORMAT_BUTTON, "Format",
         "Format the preview text using current configuration"},
        {ID_TAVRINDLG_COLUMNIZE_AFTER_COMBO, "(,;", "Characters to split after, ex. '(,;'",
         ID_TAVRINDLG_COLUMNIZE_ORIGINAL_BUTTON, "Original", "Show original text's formatting"},
        {ID_TAVRINDLG_COLUMNIZE_PRESERVE_COMBO, "\"\"",
         "Character pairs to preserve formatting between, ex. '\"\" ()'",
         ID_TAVRINDLG_COLUMNIZE_UPDATE_CHECKBOX, "Update", "Automatically update the preview text"},
        {ID_TAVRINDLG_COLUMNIZE_IGNORE_COMBO, "", "", wxID_NONE, NULL, NULL},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.comboId);
        wxComboBox* combo = dialog.GetComboBox(r.comboId);
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->GetValue(), r.value);
        EXPECT_EQ(combo->GetToolTipText(), r.tooltip);
        if (r.controlId == wxID_NONE)
            continue;
        wxWindow* control = dialog.FindWindow(r.controlId);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->GetLabel(), r.label);
        EXPECT_EQ(control->GetToolTipText(), r.controlTooltip);
    }
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(dialog.FindWindow(ID_TAVRINDLG_COLUMNIZE_UPDATE_CHECKBOX))
                    ->GetValue());

    // The labels and their tooltips.
    const struct
    {
        const char* label;
        const char* tooltip;
    } labels[] = {
        {"Split before chars", "Characters to split text into columns before"},
        {"Split after chars", "Characters to split text into columns after"},
        {"Preserve matching",
         "Preserve formatting between matching characters, double first character (() to "
         "preserve between two different characters"},
        {"Ignore after", ""},
    };
    for (const auto& l : labels)
    {
        bool found = false;
        // The labels are found by their text among the dialog's direct children. The type is
        // checked too, so another control with the same label is not taken for one.
        for (wxWindow* child : dialog.GetChildren())
        {
            if (dynamic_cast<wxStaticText*>(child) && child->GetLabel() == l.label)
            {
                found = true;
                EXPECT_EQ(child->GetToolTipText(), l.tooltip);
            }
        }
        EXPECT_TRUE(found) << l.label;
    }
}

TEST_F(TextToolsTest, ColumnizeDialogFormatsTheSelection)
{
    const wxString text(wxT("x\na = 1;\nbb = 22;\ny"));
    wxTavrin* editor = EditorWith(text);
    // "a = 1;" takes positions 2 to 8 and "bb = 22;" 9 to 17, so the lines "x" and "y" stay
    // outside.
    editor->SetSelection(2, 17); // the two middle lines, without the last end of line

    const auto format = [&](wxTavrinColumnizeDialog* dlg)
    {
        // Already formatted when it opens, because "Update" starts checked.
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a  = 1;\nbb = 22;"));
        // "Original" and "Format"
        Press(dlg, ID_TAVRINDLG_COLUMNIZE_ORIGINAL_BUTTON);
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a = 1;\nbb = 22;"));
        Press(dlg, ID_TAVRINDLG_COLUMNIZE_FORMAT_BUTTON);
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a  = 1;\nbb = 22;"));
        // typing formats at once while "Update" is checked
        dlg->GetComboBox(ID_TAVRINDLG_COLUMNIZE_BEFORE_COMBO)->SetValue(wxT("="));
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a  = 1;\nbb = 22;"));
        dlg->GetComboBox(ID_TAVRINDLG_COLUMNIZE_AFTER_COMBO)->SetValue(wxEmptyString);
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a  = 1;\nbb = 22;"));
        dlg->GetComboBox(ID_TAVRINDLG_COLUMNIZE_BEFORE_COMBO)->SetValue(wxT("2"));
        // Splitting before "2" cuts "22;" into "2" and "2;". The third column is as wide as "1;",
        // so the "2" gets one blank of padding and one as separator.
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a  = 1;\nbb = 2  2;"));
        wxCheckBox* update =
            dynamic_cast<wxCheckBox*>(dlg->FindWindow(ID_TAVRINDLG_COLUMNIZE_UPDATE_CHECKBOX));
        // Set without an event, so the dialog has to look at the box itself when the text changes.
        // From here on the preview stays as it is until "Format" is pressed.
        update->SetValue(false);
        dlg->GetComboBox(ID_TAVRINDLG_COLUMNIZE_BEFORE_COMBO)->SetValue(wxT("){}"));
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a  = 1;\nbb = 2  2;"));
        Press(dlg, ID_TAVRINDLG_COLUMNIZE_FORMAT_BUTTON);
        EXPECT_EQ(dlg->GetFormattedText(), wxT("a  = 1;\nbb = 22;"));
        Press(dlg, wxID_OK);
        return wxID_OK;
    };
    wxTEST_DIALOG(EXPECT_TRUE(editor->ShowColumnizeDialog()),
                  ExpectDialog<wxTavrinColumnizeDialog>(format));
    EXPECT_EQ(editor->GetText(), wxT("x\na  = 1;\nbb = 22;\ny"));
    editor->Undo();
    EXPECT_EQ(editor->GetText(), text);

    // Every text is remembered on OK, the empty one too, newest first.
    EXPECT_EQ(wxTavrinColumnizeDialog::m_beforeStrings[0], wxT("){}"));
    // The "after" box was emptied, and the empty text goes in front of the built-in entry. The
    // insert text dialog differs here, as it leaves empty texts out.
    EXPECT_EQ(wxTavrinColumnizeDialog::m_afterStrings[0], wxT(""));
    EXPECT_EQ(wxTavrinColumnizeDialog::m_afterStrings[1], wxT("(,;"));
    EXPECT_EQ(wxTavrinColumnizeDialog::m_preserveStrings[0], wxT("\"\""));
    // The ignored characters were empty at the start and on OK, and the same text is not listed
    // twice.
    ASSERT_EQ(wxTavrinColumnizeDialog::m_ignoreStrings.size(), 1u);
    EXPECT_EQ(wxTavrinColumnizeDialog::m_ignoreStrings[0], wxT(""));

    // A single line shows the dialog with the text as it is.
    editor->SetSelection(2, 8);
    // Confirming gives true even though a single line cannot be aligned and the text stays the
    // same.
    wxTEST_DIALOG(EXPECT_TRUE(editor->ShowColumnizeDialog()),
                  ExpectDialog<wxTavrinColumnizeDialog>(
                      [](wxTavrinColumnizeDialog* dlg)
                      {
                          EXPECT_EQ(dlg->GetFormattedText(), wxT("a = 1;"));
                          return wxID_OK;
                      }));
    EXPECT_EQ(editor->GetText(), text);

    // Cancelled, nothing changes; an empty selection shows no dialog.
    editor->SelectAll();
    wxCommandEvent command(wxEVT_MENU, ID_TAVRIN_COLUMNIZE);
    // The command counts as handled although the dialog is cancelled, so the result does not tell
    // whether the text changed.
    wxTEST_DIALOG(EXPECT_TRUE(editor->HandleMenuEvent(command)),
                  ExpectDialog<wxTavrinColumnizeDialog>([](wxTavrinColumnizeDialog*)
                                                        { return wxID_CANCEL; }));
    EXPECT_EQ(editor->GetText(), text);
    editor->SetSelection(3, 3);
    EXPECT_FALSE(editor->ShowColumnizeDialog());
}

} // namespace
