// Tests of the library's dialogs: the button row, the document properties and
// their statistics, the file dialog's encoding choice and the windows list.

#include "editor_fixture.h"

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>
#include <wx/tavrin/tavrinopts.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stockitem.h>
#include <wx/textctrl.h>

#include <string>

using namespace tavrin::test;

namespace
{

// A dialog for the button row to go on, destroyed with the test.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { m_dialog = new wxDialog(GetTestFrame(), wxID_ANY, wxT("row")); }
    // Destroy() only marks a dialog for deletion; processing events afterwards lets the deletion
    // happen before the next dialog is made. The button row test also calls this by hand between
    // its cases.
    void TearDown() override
    {
        m_dialog->Destroy();
        ProcessEvents();
    }

    // Gives NULL both when no window has the id and when the window that has it is no button.
    wxButton* Button(int id) const { return dynamic_cast<wxButton*>(m_dialog->FindWindow(id)); }

    wxDialog* m_dialog;
};

// ---------------------------------------------------------------------------
// The button row

TEST_F(DialogTest, ButtonRowMakesTheButtonsItsFlagsAsk)
{
    // Without wxOK in the flags there is nothing to cancel, so the cancel button is expected to
    // read "Close" and to become the default button. With wxOK it keeps its stock label and OK is
    // the default.
    const wxString ok = wxGetStockLabel(wxID_OK), cancel = wxGetStockLabel(wxID_CANCEL);
    const struct
    {
        long flags;
        wxString okLabel, cancelLabel, applyLabel; // empty: no such button
        int defaultId;
    } cases[] = {
        {wxOK | wxCANCEL, ok, cancel, wxString(), wxID_OK},
        {wxCANCEL, wxString(), _("Cl&ose"), wxString(), wxID_CANCEL},
        {wxOK | wxCANCEL | wxAPPLY, ok, cancel, _("&Apply"), wxID_OK},
        {wxCANCEL | wxAPPLY, wxString(), _("Cl&ose"), _("&Apply"), wxID_CANCEL},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.flags);
        // The fixture has already made a dialog before the first case, so each case replaces it to
        // start without buttons or a sizer. The two calls belong together: the dialog of the last
        // case is left for the fixture's own TearDown().
        TearDown();
        SetUp();
        wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
        // The sizer must be set before the row is made, since the row is added to whatever sizer
        // the parent has at that time.
        m_dialog->SetSizer(top);

        wxStdDialogButtonSizer* row = wxTavrinStdDialogButtonSizer(m_dialog, c.flags);
        ASSERT_TRUE(row);

        const struct
        {
            int id;
            const wxString& label;
        } buttons[] = {
            {wxID_OK, c.okLabel}, {wxID_CANCEL, c.cancelLabel}, {wxID_APPLY, c.applyLabel}};
        for (const auto& b : buttons)
        {
            wxButton* button = Button(b.id);
            // An empty label stands for a button that must not exist. For wxCANCEL alone, neither
            // OK nor Apply may be found, and only the cancel entry reaches the label check.
            if (b.label.empty())
            {
                EXPECT_FALSE(button) << b.id;
                continue;
            }
            ASSERT_TRUE(button) << b.id;
            EXPECT_EQ(button->GetLabel(), b.label);
        }
        EXPECT_EQ(m_dialog->GetDefaultItem(), Button(c.defaultId));

        // The row sits in the parent's own sizer, spread across it.
        wxSizerItem* item = top->GetItem(row);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetProportion(), 0);
        // The mask covers all four border sides, so this also checks that wxRIGHT is not set: the
        // row has a border of 5 on the left, top and bottom only.
        EXPECT_EQ(item->GetFlag() & (wxEXPAND | wxALL), wxEXPAND | wxLEFT | wxTOP | wxBOTTOM);
        EXPECT_EQ(item->GetBorder(), 5);
    }
}

TEST_F(DialogTest, ButtonRowWithoutAParentSizerBecomesTheSizer)
{
    // The dialog has no sizer yet in this test, so the row has nothing to be added to and is
    // installed as the dialog's sizer itself. A NULL parent asserts and gives no row.
    wxStdDialogButtonSizer* row = wxTavrinStdDialogButtonSizer(m_dialog, wxOK | wxCANCEL);
    EXPECT_EQ(m_dialog->GetSizer(), row);
    TAVRIN_EXPECT_ASSERT("Invalid parent", EXPECT_FALSE(wxTavrinStdDialogButtonSizer(NULL, wxOK)));
}

// Clicks a dialog's button as the user would; false when there is none.
bool PressButton(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    if (!dynamic_cast<wxButton*>(button))
        return false;
    // The click goes through the button's own event handler, and as a command event it travels up
    // to the dialog when the button does not handle it. It is handled before the function returns.
    // Nothing here looks at whether the button is enabled, so tests that care must check that
    // themselves.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

// ---------------------------------------------------------------------------
// The properties dialog and its statistics

class PropertiesTest : public EditorsTest
{
public:
    PropertiesTest() : EditorsTest(FRESH_PREFS | FRESH_STYLES | FRESH_LANGS) {}

    // The properties dialog of an editor, made as the editor's command
    // makes it but not shown.
    struct Properties
    {
        // The dialog is made in two steps, constructor and then Create(), and is never shown.
        // Create() builds and fills the controls, so each one can be read as soon as this
        // constructor is done.
        explicit Properties(wxTavrin* editor) : dialog(editor)
        {
            EXPECT_TRUE(dialog.Create(editor, wxT("Properties")));
        }
        // A destructor's body runs before the members are destroyed, so events still waiting are
        // handled while the dialog exists.
        ~Properties() { ProcessEvents(); }

        // Rows may be text controls or plain labels, and both are read here; GetLabelText() leaves
        // out mnemonic marks. An id without a control gives "(missing)", so a comparison with an
        // expected text fails with a readable message instead of using a NULL pointer.
        wxString Value(int id) const
        {
            wxWindow* win = dialog.FindWindow(id);
            if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(win))
                return text->GetValue();
            wxControl* control = dynamic_cast<wxControl*>(win);
            return control ? control->GetLabelText() : wxString(wxT("(missing)"));
        }
        wxChoice* Encoding() const
        {
            return wxStaticCast(dialog.FindWindow(ID_TAVRINDLG_PROPERTIES_ENCODING_CHOICE),
                                wxChoice);
        }
        wxCheckBox* Mark() const
        {
            return wxStaticCast(dialog.FindWindow(ID_TAVRINDLG_PROPERTIES_BOM_CHECKBOX),
                                wxCheckBox);
        }
        // The dialog is not shown, so tests ask for the update events themselves. Recursion is
        // needed because it is the child controls whose state changes.
        void UpdateUI() { dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE); }
        bool Press(int id) { return PressButton(&dialog, id); }

        mutable wxTavrinPropertiesDialog dialog;
    };

    TempDir m_dir;
};

// What the statistics rows show for a text.
struct Statistics
{
    // Used only where a test puts the text into the editor itself. Cases that load a file leave it
    // empty, as ExpectStatistics() does not read it.
    const char* text;
    const char* lines;
    const char* words;
    const char* tabs;
    const char* eol;
};

// The length is a count of bytes, not of characters: callers pass strlen() or the size of the
// file's bytes. The case with "a", a three-byte character and "b 42" must therefore show 8,
// although it has 6 characters.
void ExpectStatistics(const PropertiesTest::Properties& props, const Statistics& s, size_t length)
{
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_LINES_TEXT), s.lines);
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_CHARS_TEXT), wxString::Format("%zu", length));
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_WORDS_TEXT), s.words);
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_TABS_TEXT), s.tabs);
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_EOL_TEXT), s.eol);
}

TEST_F(PropertiesTest, StatisticsOfTexts)
{
    // The line count is the number of line ends plus one, and CR followed by LF is one end. In
    // "x\ry\nz\r\n\r" the ends are CR, LF, CRLF and CR, which gives 5 lines, with CR counted
    // twice. Kinds that do not occur are left out of the last row. Hyphens, underscores, commas
    // and semicolons all split words: "well-known 2nd_try" counts as well, known, 2nd and try, and
    // x, y and z bring the total to 7.
    const Statistics cases[] = {
        {"", "1", "0", "0", "none"},
        {"no line end at all", "1", "5", "0", "none"},
        {"a\r\nb\r\nc\r\nd\ne\n", "6", "5", "0", "CRLF (DOS/Win)=3, LF (Unix)=2"},
        {"x\ry\nz\r\n\r", "5", "3", "0", "CRLF (DOS/Win)=1, CR (Mac)=2, LF (Unix)=1"},
        {"well-known 2nd_try\tx,y;z\t", "1", "7", "2", "none"},
        // A character of several bytes that is no letter ends a word.
        {"a\xE2\x82\xAC"
         "b 42",
         "1", "3", "0", "none"},
    };
    wxTavrin* editor = NewEditor();
    for (const Statistics& c : cases)
    {
        SCOPED_TRACE(c.text);
        editor->SetText(wxString::FromUTF8(c.text));
        // Read back from the editor, so that the last check of the loop compares the editor's text
        // with itself and shows that neither the dialog nor the count changed it.
        const wxString before = editor->GetText();
        Properties props(editor);
        ExpectStatistics(props, c, strlen(c.text));
        // An end of -1 means the end of the text, so the editor's own count over everything must
        // agree with the number in the dialog.
        EXPECT_EQ(editor->GetWordCount(0, -1), atoi(c.words));
        EXPECT_EQ(editor->GetText(), before);
    }

    // A range counts the runs inside it, cut at its ends.
    editor->SetText(wxT("one two three"));
    // Positions 2 to 5 of "one two three" hold "e t", the tail of one word and the head of the
    // next, and each part counts, giving 2. The empty range at 4 gives 0, and from 8 to the end
    // only "three" is left.
    EXPECT_EQ(editor->GetWordCount(2, 5), 2);
    EXPECT_EQ(editor->GetWordCount(4, 4), 0);
    EXPECT_EQ(editor->GetWordCount(8, -1), 1);
}

TEST_F(PropertiesTest, DocumentNeverSavedHasNoFileFacts)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(wxT("text"));
    Properties props(editor);
    // A document without a file still has a path to show, but its size and its three file times
    // are unknown. The time of opening has a wording of its own.
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_FILESIZE_TEXT), "<Unknown>");
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_OPENED_TEXT), "Not originally loaded from disk");
    for (int id : {ID_TAVRINDLG_PROPERTIES_MODIFIED_TEXT, ID_TAVRINDLG_PROPERTIES_ACCESSED_TEXT,
                   ID_TAVRINDLG_PROPERTIES_CREATED_TEXT})
        EXPECT_EQ(props.Value(id), "<Unknown>") << id;
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_FILENAME_TEXT), editor->GetFilePath());
}

TEST_F(PropertiesTest, FilesOnDiskShowTheirSizeAndStatistics)
{
    // The sizes lie around the change from bytes to KB. 93 lines of 11 bytes make 1023, one short
    // of a KB and shown in bytes only. 227 lines of 9 bytes make 2043, and the 5 bytes of the last
    // line bring that to 2048, shown as 2.0 KB. The words of the large file are 2 * 227 + 1 = 455,
    // since "one-two" is two words.
    std::string small, large;
    for (int n = 0; n < 93; n++)
        small += "alpha beta\n";
    for (int n = 0; n < 227; n++)
        large += "one-two\r\n";
    large += "\tend\r";
    ASSERT_EQ(small.size(), 1023u);
    ASSERT_EQ(large.size(), 2048u);

    const struct
    {
        std::string bytes;
        const char* size;
        Statistics stats;
    } cases[] = {
        {"", "0 bytes", {"", "1", "0", "0", "none"}},
        {small, "1023 bytes", {"", "94", "186", "0", "LF (Unix)=93"}},
        {large, "2.0 KB (2048 bytes)", {"", "229", "455", "1", "CRLF (DOS/Win)=227, CR (Mac)=1"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        wxTavrin* editor = NewEditor();
        // Every case writes the same file name again, so each loads its bytes into a new editor
        // rather than reusing one that already knows the path.
        const wxString path = m_dir.Write(wxT("file.txt"), c.bytes);
        ASSERT_TRUE(editor->LoadFile(path));
        {
            // The inner block ends the dialog before DeleteEditor() removes the editor it was made
            // for.
            Properties props(editor);
            EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_FILESIZE_TEXT), c.size);
            ExpectStatistics(props, c.stats, c.bytes.size());
            EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_FILETYPE_TEXT), "text/plain");
            EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_FILENAME_TEXT), editor->GetFilePath());
            EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_MODIFIED_TEXT),
                      wxFileName(path).GetModificationTime().Format(wxT("%c")));
            // The moment of loading is not known to the test, so it checks only that the wording
            // for a document without a file is gone.
            EXPECT_NE(props.Value(ID_TAVRINDLG_PROPERTIES_OPENED_TEXT),
                      "Not originally loaded from disk");
            EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_LANGUAGE_TEXT),
                      editor->GetEditorLangs().GetName(editor->GetLanguageId()));
        }
        DeleteEditor(editor);
    }
}

TEST_F(PropertiesTest, FileRemovedFromDiskShowsUnknownSize)
{
    wxTavrin* editor = NewEditor();
    const wxString path = m_dir.Write(wxT("gone.txt"), "some text\n");
    ASSERT_TRUE(editor->LoadFile(path));
    // The file goes away after it was loaded but before the dialog is made. What has to be read
    // from the disk is then unknown, while the time of opening is still there, and the text stays
    // in the editor unmodified.
    ASSERT_TRUE(wxRemoveFile(path));

    Properties props(editor);
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_FILESIZE_TEXT), "<Unknown>");
    EXPECT_EQ(props.Value(ID_TAVRINDLG_PROPERTIES_MODIFIED_TEXT), "<Unknown>");
    EXPECT_NE(props.Value(ID_TAVRINDLG_PROPERTIES_OPENED_TEXT), "<Unknown>");
    EXPECT_EQ(editor->GetText(), "some text\n");
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(PropertiesTest, EncodingChoiceDecidesTheNextSave)
{
    const std::string text = "hello\n";
    // The entry is an index into the encoding choice and mark is the value the test puts into the
    // check box. The field savedMark is what is left of it after the update and what the file
    // gets: entries 0 and 4 are tried with the box checked and must lose the mark.
    const struct
    {
        int entry;
        bool mark;
        const char* encoding;
        bool savedMark;
        std::string bytes;
    } cases[] = {
        {0, true, "", false, text},
        {1, false, "UTF-8", false, text},
        {2, true, "Unicode", true, std::string("\xFF\xFEh\0e\0l\0l\0o\0\n\0", 14)},
        {4, true, "OEM", false, text},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        wxTavrin* editor = NewEditor();
        // The file starts with the UTF-8 byte order mark, so every case begins with "UTF-8"
        // selected and the box checked, whatever it chooses afterwards.
        const wxString path = m_dir.Write(wxT("marked.txt"), "\xEF\xBB\xBF" + text);
        ASSERT_TRUE(editor->LoadFile(path));
        ASSERT_EQ(editor->GetFileEncoding(), "UTF-8");
        ASSERT_TRUE(editor->GetFileBOM());
        {
            Properties props(editor);
            EXPECT_EQ(props.Encoding()->GetSelection(), 1);
            EXPECT_TRUE(props.Mark()->GetValue());
            props.Encoding()->SetSelection(c.entry);
            props.Mark()->SetValue(c.mark);
            // Setting a selection or a check box from code sends no command event, so this update
            // is what makes the box follow the new encoding. It has to come after both are set and
            // before OK is pressed.
            props.UpdateUI();
            // Only UTF-8 and "Unicode" can carry a mark.
            EXPECT_EQ(props.Mark()->IsEnabled(), c.savedMark || c.entry == 1);
            EXPECT_EQ(props.Mark()->GetValue(), c.savedMark);
            ASSERT_TRUE(props.Press(wxID_OK));
        }
        EXPECT_EQ(editor->GetFileEncoding(), c.encoding);
        EXPECT_EQ(editor->GetFileBOM(), c.savedMark);
        // The text is unchanged, but a different encoding or mark means different bytes on disk,
        // so the document must count as modified.
        EXPECT_TRUE(editor->IsModified());
        EXPECT_EQ(editor->GetText(), text);

        ASSERT_TRUE(editor->SaveFile(false));
        // For "Unicode" the 6 characters take two bytes each after a mark of two, 14 bytes in all.
        // The expected string is built with that length because it contains zero bytes, at which a
        // plain literal would end.
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
        DeleteEditor(editor);
    }
}

TEST_F(PropertiesTest, ReadOnlyDocumentIsOnlyShown)
{
    wxTavrin* editor = NewEditor();
    // The literal is split because "f" is a hexadecimal digit and would otherwise be read as part
    // of the escape before it.
    const wxString path = m_dir.Write(wxT("ro.txt"), "\xEF\xBB\xBF"
                                                     "fixed\n");
    ASSERT_TRUE(editor->LoadFile(path));
    editor->SetReadOnly(true);
    {
        Properties props(editor);
        // A read-only document offers no OK button, and the remaining button reads "Close", as in
        // a button row made without wxOK. The mark is still shown as checked, though it cannot be
        // changed.
        EXPECT_FALSE(props.dialog.FindWindow(wxID_OK));
        ASSERT_TRUE(props.dialog.FindWindow(wxID_CANCEL));
        EXPECT_EQ(props.dialog.FindWindow(wxID_CANCEL)->GetLabel(), _("Cl&ose"));
        props.UpdateUI();
        EXPECT_FALSE(props.Encoding()->IsEnabled());
        EXPECT_FALSE(props.Mark()->IsEnabled());
        EXPECT_TRUE(props.Mark()->GetValue());
        props.Press(wxID_CANCEL);

        // Reached anyway, the transfer says so and still writes.
        TAVRIN_EXPECT_ASSERT("IsEditable()", props.dialog.TransferDataFromWindow());
    }
    EXPECT_EQ(editor->GetText(), "fixed\n");
}

// The properties command shows the dialog titled with the stock label.
class ExpectProperties : public wxExpectModalBase<wxTavrinPropertiesDialog, ExpectProperties>
{
protected:
    // Answering with cancel means that nothing is transferred to the editor, which the calling
    // test relies on when it checks that the document is still unmodified.
    virtual int OnInvoked(wxTavrinPropertiesDialog* dlg) const wxOVERRIDE
    {
        EXPECT_EQ(dlg->GetTitle(), "Properties");
        EXPECT_TRUE(dlg->FindWindow(wxID_OK));
        return wxID_CANCEL;
    }
};

TEST_F(PropertiesTest, CommandShowsTheDialog)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(wxT("text"));
    // Setting the text marks the document as modified. The save point clears that, so the last
    // check can tell whether the command itself changed anything.
    editor->SetSavePoint();
    wxCommandEvent event(wxEVT_MENU, ID_TAVRIN_PROPERTIES);
    wxTEST_DIALOG(EXPECT_TRUE(editor->HandleMenuEvent(event)), ExpectProperties());
    EXPECT_FALSE(editor->IsModified());
}

// ---------------------------------------------------------------------------
// The file dialog

// Keeps the file dialogs' shared encoding and mark as they were.
class FileDialogTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        // The program's wildcard, whose filters 1 to 3 are the encodings.
        m_options.SetOption(TAVRIN_OPTION_DEFAULT_FILEEXTS, DefaultWildcard());
        // Both are static members of the dialog class and outlive any one dialog. The tests assign
        // to them directly, so without this copy the result of a test would depend on those run
        // before it.
        m_encoding = wxTavrinFileDialog::m_encoding;
        m_bom = wxTavrinFileDialog::m_bom;
    }
    void TearDown() override
    {
        wxTavrinFileDialog::m_encoding = m_encoding;
        wxTavrinFileDialog::m_bom = m_bom;
        EditorsTest::TearDown();
    }

    static wxString DefaultWildcard() { return wxTavrinOptions::GetGlobalDefaultFileExtensions(); }

    TempDir m_dir;
    wxString m_encoding;
    bool m_bom;
};

// This wildcard has four filters, so index 2 exists here as well. That lets the tests show that
// the index alone does not choose an encoding; the filters must be the program's own.
const wxString s_callerWildcard(wxT("All|*|C++ (cpp)|*.cpp|H (h)|*.h|Text (txt)|*.txt"));

TEST_F(FileDialogTest, FilterStartsOnTheEncoding)
{
    // The filter is picked when the dialog is constructed, so the shared encoding is set first. An
    // encoding without a filter of its own, or none at all, starts on filter 0, and so does
    // "Unicode" when the caller brings other filters.
    const struct
    {
        const char* encoding;
        bool callerWildcard;
        int filter;
    } cases[] = {
        {"UTF-8", false, 1},      {"Unicode", false, 2}, {"OEM", false, 3},
        {"ISO-8859-1", false, 0}, {"", false, 0},        {"Unicode", true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.encoding);
        wxTavrinFileDialog::m_encoding = c.encoding;
        wxTavrinFileDialog dialog(GetTestFrame(), wxT("Open"), m_dir.GetPath(),
                                  c.callerWildcard ? s_callerWildcard : DefaultWildcard(),
                                  wxFD_OPEN);
        EXPECT_EQ(dialog.GetFilterIndex(), c.filter);
        EXPECT_EQ(dialog.GetName(), "filedlg");
    }
}

TEST_F(FileDialogTest, FilterChoosesTheEncoding)
{
    // Each case starts on an encoding that no filter stands for, so a change and the lack of one
    // are both visible. Filter 2 answered with OK gives "Unicode", while the same filter answered
    // with cancel leaves "ISO-8859-1". Filters 0 and 5 are outside the encoding filters and also
    // leave it.
    const struct
    {
        int filter;
        int answer;
        bool callerWildcard;
        const char* encoding; // after the dialog, which started on "ISO-8859-1"
    } cases[] = {
        {1, wxID_OK, false, "UTF-8"},
        {2, wxID_OK, false, "Unicode"},
        {3, wxID_OK, false, "OEM"},
        {0, wxID_OK, false, "ISO-8859-1"},
        {5, wxID_OK, false, "ISO-8859-1"},
        {2, wxID_CANCEL, false, "ISO-8859-1"},
        // Another program's filters choose files, never an encoding.
        {2, wxID_OK, true, "ISO-8859-1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.filter);
        wxTavrinFileDialog::m_encoding = wxT("ISO-8859-1");
        wxTavrinFileDialog::m_bom = false;
        wxTavrinFileDialog dialog(GetTestFrame(), wxT("Open"), m_dir.GetPath(),
                                  c.callerWildcard ? s_callerWildcard : DefaultWildcard(),
                                  wxFD_OPEN);
        wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), c.answer),
                      ExpectFileDialog(m_dir.File(wxT("a.txt")), c.filter, c.answer));
        EXPECT_EQ(wxTavrinFileDialog::m_encoding, c.encoding);
        EXPECT_FALSE(wxTavrinFileDialog::m_bom); // an open dialog leaves the mark alone
    }
}

TEST_F(FileDialogTest, AnsweredDialogGivesThePath)
{
    const wxString path = m_dir.Write(wxT("chosen.txt"), "x");
    for (long style : {long(wxFD_OPEN | wxFD_FILE_MUST_EXIST), long(wxFD_OPEN | wxFD_MULTIPLE),
                       long(wxFD_SAVE | wxFD_OVERWRITE_PROMPT)})
    {
        SCOPED_TRACE(style);
        wxTavrinFileDialog dialog(GetTestFrame(), wxT("Choose"), m_dir.GetPath(), DefaultWildcard(),
                                  style);
        wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), wxID_OK), ExpectFileDialog(path));
        // In wxWidgets GetPath() is meant for dialogs that choose a single file. With
        // wxFD_MULTIPLE the path has to come from GetPaths(), which is checked below for each
        // style and gives one entry.
        if (!(style & wxFD_MULTIPLE))
        {
            EXPECT_EQ(dialog.GetPath(), path);
        }
        wxArrayString paths;
        dialog.GetPaths(paths);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0], path);
    }
}

TEST_F(FileDialogTest, SaveAsWithEachEncodingReloadsTheText)
{
    // The split keeps the "e" out of the hexadecimal escape before it. The text has 10 characters,
    // two of them outside ASCII, so its size tells the encodings apart: 12 bytes as UTF-8, 10 as
    // "OEM" and 22 as "Unicode" with its mark.
    const wxString text = wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F"
                                             "e\tend\n");
    const struct
    {
        int filter;
        const char* encoding;
        std::string bytes;
    } cases[] = {
        {1, "UTF-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e\tend\n"},
        {2, "Unicode", std::string("\xFF\xFEG\0r\0\xFC\0\xDF\0e\0\t\0e\0n\0d\0\n\0", 22)},
        {3, "OEM",
         "Gr\x81\xE1"
         "e\tend\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.encoding);
        // A file for each filter, so no case meets a file that an earlier one has saved.
        const wxString path = m_dir.File(wxString::Format(wxT("saved%d.txt"), c.filter));
        wxTavrin* editor = NewEditor();
        editor->SetText(text);
        wxTEST_DIALOG(EXPECT_TRUE(editor->SaveFile(true)), ExpectFileDialog(path, c.filter));
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
        EXPECT_EQ(editor->GetFileEncoding(), c.encoding);

        // The next save writes the same bytes.
        editor->AppendText(wxT("x"));
        editor->Undo();
        ASSERT_TRUE(editor->SaveFile(false));
        EXPECT_EQ(ReadFileBytes(path), c.bytes);

        // Opened with the same filter, the text comes back.
        wxTavrin* reader = NewEditor();
        // The "OEM" bytes carry no mark that names their encoding, so the reader depends on the
        // filter chosen here to get the same text back.
        wxTEST_DIALOG(EXPECT_TRUE(reader->LoadFile()), ExpectFileDialog(path, c.filter));
        EXPECT_EQ(reader->GetText(), text);
        EXPECT_EQ(reader->GetFileEncoding(), c.encoding);
        DeleteEditor(reader);
        DeleteEditor(editor);
    }
}

TEST_F(FileDialogTest, CancelledSaveAsChangesNothing)
{
    wxTavrin* editor = NewEditor();
    const wxString path = m_dir.Write(wxT("kept.txt"), "kept\n");
    ASSERT_TRUE(editor->LoadFile(path));
    // The added text makes the document differ from its file, so a save that happened despite the
    // cancel would show in the bytes. Filter 2 is chosen in the cancelled dialog for the same
    // reason: the encoding must stay empty.
    editor->AppendText(wxT("more"));
    wxTEST_DIALOG(EXPECT_FALSE(editor->SaveFile(true)),
                  ExpectFileDialog(m_dir.File(wxT("other.txt")), 2, wxID_CANCEL));
    EXPECT_EQ(ReadFileBytes(path), "kept\n");
    EXPECT_FALSE(wxFileExists(m_dir.File(wxT("other.txt"))));
    EXPECT_EQ(editor->GetFileEncoding(), wxEmptyString);
    EXPECT_FALSE(editor->GetFileBOM());
    EXPECT_EQ(editor->GetFileName().GetFullPath(), path);
}

// ---------------------------------------------------------------------------
// The windows dialog

class WindowsTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        m_options.SetOption(TAVRIN_OPTION_DEFAULT_FILENAME, wxT("untitled.txt"));
        m_options.SetMenuManager(new wxTavrinMenuManager(), false);
        m_notebook =
            new wxTavrinNotebook(GetTestFrame(), wxID_ANY, wxPoint(0, 0), wxSize(600, 400));
        // The options are filled in before the notebook is given them, so its pages are made with
        // the default file name and the menu manager in place.
        m_notebook->CreateOptions(m_options);
        // A test may end without calling Open(), so TearDown() destroys a dialog only where there
        // is one.
        m_dialog = NULL;
    }
    void TearDown() override
    {
        if (m_dialog)
            m_dialog->Destroy();
        m_notebook->Destroy();
        EditorsTest::TearDown();
    }

    // Pages of new documents with these names, each with its name typed in.
    void AddPages(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            // Position -1 appends the page, which is why the new editor is then found at the last
            // index. A failed assertion leaves only this helper, not the test that called it.
            ASSERT_TRUE(m_notebook->InsertEditorSplitter(-1, wxID_ANY, name, true));
            wxTavrin* editor = m_notebook->GetEditor(m_notebook->GetPageCount() - 1);
            // Typing the name leaves the page with unsaved changes, so closing it later brings up
            // the save question. It also makes each page recognizable by its text.
            editor->AddText(name);
            editor->UpdateCanDo(true);
        }
        ProcessEvents();
    }

    // The dialog as the user finds it; its modal run is answered at once.
    wxTavrinWindowsDialog* Open()
    {
        // The constructor runs the dialog modally by itself, so the expectation has to surround
        // the construction. The dialog object remains after the answer, and tests go on working
        // with it through m_dialog.
        wxTEST_DIALOG(m_dialog = new wxTavrinWindowsDialog(m_notebook, wxT("Windows")),
                      wxExpectDismissableModal<wxTavrinWindowsDialog>(wxID_CANCEL));
        return m_dialog;
    }

    wxArrayString Entries() const { return m_dialog->GetListBox()->GetStrings(); }
    wxArrayInt Selected() const
    {
        wxArrayInt selections;
        m_dialog->GetListBox()->GetSelections(selections);
        return selections;
    }
    bool ButtonsEnabled() const
    {
        const int ids[] = {ID_TAVRINDLG_WINDOWS_ACTIVATE_BUTTON, ID_TAVRINDLG_WINDOWS_SAVE_BUTTON,
                           ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON};
        // The three buttons must be enabled or disabled together. A count of 1 or 2 is reported as
        // a failure and then treated as not enabled.
        int enabled = 0;
        for (int id : ids)
            enabled += m_dialog->FindWindow(id)->IsEnabled();
        EXPECT_TRUE(enabled == 0 || enabled == 3) << enabled;
        return enabled == 3;
    }
    // The user selects these entries, as with the mouse and Ctrl.
    void Select(std::initializer_list<int> entries)
    {
        wxListBox* list = m_dialog->GetListBox();
        list->DeselectAll();
        for (int n : entries)
            list->SetSelection(n);
        // Selecting entries from code sends no event, so the dialog would not notice and its
        // buttons would keep their old state. The event carries the first of the given entries, or
        // -1 when the selection is empty.
        wxCommandEvent event(wxEVT_LISTBOX, ID_TAVRINDLG_WINDOWS_LISTBOX);
        event.SetEventObject(list);
        event.SetInt(entries.size() ? *entries.begin() : -1);
        list->GetEventHandler()->ProcessEvent(event);
    }

    wxTavrinNotebook* m_notebook;
    wxTavrinWindowsDialog* m_dialog;
    TempDir m_dir;
};

TEST_F(WindowsTest, ClosesTheChosenPagesFromTheLastDown)
{
    AddPages({"first.txt", "second.txt", "third.txt"});
    Open();
    EXPECT_EQ(Entries(), wxSplit(wxT("  1 : first.txt|  2 : second.txt|  3 : third.txt"), '|'));
    // One element with the value 2, the index of the third page, and not a list of 1 and 2.
    EXPECT_EQ(Selected(), wxArrayInt(1, 2)) << "the notebook's page";
    EXPECT_TRUE(ButtonsEnabled());

    Select({0, 2});
    // The expected questions fix the order: entry 2 is closed before entry 0. Going upwards,
    // closing page 0 would move the third page to index 1 and leave index 2 past the end.
    // Answering no drops the changes and closes the page. The list is then numbered anew, with
    // nothing selected.
    wxTEST_DIALOG(EXPECT_TRUE(PressButton(m_dialog, ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON)),
                  ExpectMessage(wxT("third.txt"), wxNO, wxT("Unsaved changes")),
                  ExpectMessage(wxT("first.txt"), wxNO, wxT("Unsaved changes")));
    ASSERT_EQ(m_notebook->GetPageCount(), 1u);
    EXPECT_EQ(m_notebook->GetEditor(0)->GetText(), wxT("second.txt"));
    EXPECT_EQ(Entries(), wxArrayString(1, wxT("  1 : second.txt")));
    EXPECT_FALSE(ButtonsEnabled());

    // Cancel in a save question keeps that page and closes no more.
    AddPages({"fourth.txt", "fifth.txt"});
    // These pages were added behind the dialog's back, so the list has to be refreshed before
    // entries 1 and 2 can be selected.
    m_dialog->UpdateListBox();
    Select({0, 1, 2});
    // The fifth page is closed, the cancel keeps the fourth, and the second is selected too but
    // brings up no question. Two of the three pages are left.
    wxTEST_DIALOG(PressButton(m_dialog, ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON),
                  ExpectMessage(wxT("fifth.txt"), wxNO),
                  ExpectMessage(wxT("fourth.txt"), wxCANCEL));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(WindowsTest, ActivateAndSave)
{
    AddPages({"a.txt", "b.txt"});
    const wxString path = m_dir.Write(wxT("saved.txt"), "on disk\n");
    ASSERT_TRUE(m_notebook->LoadFile(wxFileName(path)));
    // The text goes in at the caret, which is at the start of the loaded file; hence the "more on
    // disk" that is read back after the save.
    m_notebook->GetEditor(2)->AddText(wxT("more "));
    // Starts away from page 0, so that activating the first entry is a visible change.
    m_notebook->SetSelection(1);
    Open();
    EXPECT_EQ(Entries()[2], wxT("  3 : ") + path);

    Select({0});
    EXPECT_TRUE(PressButton(m_dialog, ID_TAVRINDLG_WINDOWS_ACTIVATE_BUTTON));
    EXPECT_EQ(m_notebook->GetSelection(), 0);
    EXPECT_FALSE(m_dialog->IsShown());

    // Save writes the chosen documents without asking.
    Select({2});
    EXPECT_TRUE(PressButton(m_dialog, ID_TAVRINDLG_WINDOWS_SAVE_BUTTON));
    EXPECT_EQ(ReadFileBytes(path), "more on disk\n");
    EXPECT_FALSE(m_notebook->GetEditor(2)->IsModified());
    // The second page was modified as well but not selected, so it must stay unsaved.
    EXPECT_TRUE(m_notebook->GetEditor(1)->IsModified());

    // A double click activates the entry under the mouse.
    wxCommandEvent click(wxEVT_LISTBOX_DCLICK, ID_TAVRINDLG_WINDOWS_LISTBOX);
    click.SetEventObject(m_dialog->GetListBox());
    // The event names entry 1, while the last selection made in the list was entry 2. Reaching
    // page 1 shows that the entry in the event is the one that counts.
    click.SetInt(1);
    m_dialog->GetListBox()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_notebook->GetSelection(), 1);
}

TEST_F(WindowsTest, NothingSelectedDoesNothing)
{
    AddPages({"kept.txt"});
    Open();
    Select({});
    EXPECT_FALSE(ButtonsEnabled());
    for (int id : {ID_TAVRINDLG_WINDOWS_ACTIVATE_BUTTON, ID_TAVRINDLG_WINDOWS_SAVE_BUTTON,
                   ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON})
    {
        // A click that reaches the dialog anyway only updates the buttons.
        wxCommandEvent event(wxEVT_BUTTON, id);
        m_dialog->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(m_notebook->GetPageCount(), 1u);
    EXPECT_EQ(m_notebook->GetEditor(0)->GetText(), wxT("kept.txt"));
    EXPECT_EQ(m_notebook->GetSelection(), 0);

    // A notebook without pages: an empty list and nothing to press.
    m_dialog->Destroy();
    // This option has to be set before the pages are closed, so that the notebook may end up with
    // none. The page holds unsaved text, yet no question is expected from the call below.
    m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_ALLOW_NO_PAGES);
    ASSERT_TRUE(m_notebook->CloseAllPages(false));
    Open();
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(ButtonsEnabled());
}

TEST_F(WindowsTest, CommandShowsTheDialogAndNoNotebookNone)
{
    AddPages({"one.txt"});
    wxCommandEvent event(wxEVT_MENU, ID_TAVRIN_WINDOWS);
    wxTEST_DIALOG(EXPECT_TRUE(m_notebook->HandleMenuEvent(event)),
                  wxExpectDismissableModal<wxTavrinWindowsDialog>(wxID_CANCEL));

    // Without a notebook the constructor asserts, and no modal run is expected, so no dialog
    // expectation is given.
    TAVRIN_EXPECT_ASSERT("Invalid parent", wxTavrinWindowsDialog dialog(NULL));
}

} // namespace
