// Tests of the preference dialog: its pages, the working copies that Cancel
// drops and Apply and OK push into every editor, Default, the remembered
// page and the editor's command.

#include "editor_fixture.h"

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrinopts.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/listbook.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <memory>

using namespace tavrin::test;

namespace
{

// The fixture opens real dialogs but does not show them modally: Open builds one on the fixture's
// sets, Control and its shorthands fetch widgets from a page, and Press, Tick and Choose send the
// events a user's action would cause. Those events are processed before the helper returns, so a
// test can check the result on its next line. Preference and language controls can be set
// directly, as their pages read them later, while style changes go through the working copy or an
// event.
class PrefDialogTest : public EditorsTest
{
protected:
    // Tests write straight into Prefs(), Styles() and Langs(), and some compare them with newly
    // built sets such as wxTavrinStyles(true). Edits carried over from another test would break
    // those comparisons, so all three sets are asked for fresh.
    PrefDialogTest() : EditorsTest(FRESH_PREFS | FRESH_STYLES | FRESH_LANGS) {}

    void SetUp() override
    {
        EditorsTest::SetUp();
        // The selected page is kept in a static member that outlives every dialog. It is saved and
        // then zeroed, since a test that expects the first page would otherwise depend on which
        // test ran before it.
        m_selection = wxTavrinPrefDialog::m_currentSelection;
        wxTavrinPrefDialog::m_currentSelection = 0;
    }
    void TearDown() override
    {
        // Puts back the page that was remembered before the test, so the selections made here do
        // not reach other users of the dialog class in the same process.
        wxTavrinPrefDialog::m_currentSelection = m_selection;
        EditorsTest::TearDown();
    }

    // The dialog on the fixture's sets, as the editor opens it.
    std::unique_ptr<wxTavrinPrefDialog> Open(wxTavrin* editor, int lang_n = TAVRIN_LANG_CPP,
                                             int options = TAVRIN_PREF_PAGE_SHOW_ALL)
    {
        // The sets passed here are the ones in use; the dialog makes its own working copies of
        // them. The editor may be NULL, in which case Apply still changes the sets. The returned
        // pointer owns the dialog, so the end of the caller's scope destroys it.
        wxTavrinPrefPageData data(Prefs(), Styles(), Langs(), lang_n, editor, options);
        return std::unique_ptr<wxTavrinPrefDialog>(new wxTavrinPrefDialog(data, GetTestFrame()));
    }

    // Finds the page by its TAVRIN_PREF_PAGE_SHOW_ flag and then the control inside that page. An
    // absent page, an absent id and a control of another type all give NULL. The check is an
    // EXPECT because ASSERT macros can only be used in functions returning void, so the caller
    // does get the NULL back.
    template <class T> static T* Control(wxTavrinPrefDialog& dialog, int page, int id)
    {
        wxTavrinPrefDialogPageBase* p = dialog.FindPage(page);
        T* control = p ? dynamic_cast<T*>(p->FindWindow(id)) : NULL;
        EXPECT_TRUE(control) << "no control " << id << " on page " << page;
        return control;
    }
    // A preference's control has the id ID_TAVRINDLG_PREF__FIRST plus the preference's number, so
    // the test needs no separate id for each one. The caller picks the spin or the check box
    // version to match the control's type.
    static wxSpinCtrl* PrefSpin(wxTavrinPrefDialog& dialog, int page, int pref_n)
    {
        return Control<wxSpinCtrl>(dialog, page, ID_TAVRINDLG_PREF__FIRST + pref_n);
    }
    static wxCheckBox* PrefCheck(wxTavrinPrefDialog& dialog, int page, int pref_n)
    {
        return Control<wxCheckBox>(dialog, page, ID_TAVRINDLG_PREF__FIRST + pref_n);
    }
    // Gives NULL when the dialog was opened without this page, because dynamic_cast passes a NULL
    // from FindPage through.
    static wxTavrinPrefDialogPageStyles* StylesPage(wxTavrinPrefDialog& dialog)
    {
        return dynamic_cast<wxTavrinPrefDialogPageStyles*>(
            dialog.FindPage(TAVRIN_PREF_PAGE_SHOW_STYLES));
    }
    static wxTavrinPrefDialogPageLangs* LangsPage(wxTavrinPrefDialog& dialog)
    {
        return dynamic_cast<wxTavrinPrefDialogPageLangs*>(
            dialog.FindPage(TAVRIN_PREF_PAGE_SHOW_LANGS));
    }

    // Clicks a button of the dialog or a page as the user would.
    static void Press(wxWindow* parent, int id)
    {
        // The search starts at the given parent, which may be the dialog for OK, Apply and Default
        // or a page for its own buttons. One assertion covers both an absent button and a window
        // of another type, as the cast gives NULL for either. A failure here ends only this
        // helper, not the calling test.
        wxWindow* button = parent->FindWindow(id);
        ASSERT_TRUE(dynamic_cast<wxButton*>(button)) << "no button " << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        // The event starts at the button's own handler. Command events travel up through the
        // parent windows until one handles them, so the page and the dialog get their turn just as
        // after a real click.
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Ticks or clears a check box and tells its handlers.
    static void Tick(wxCheckBox* check, bool on)
    {
        ASSERT_TRUE(check);
        // SetValue changes the box without sending an event, so the page would not notice it. The
        // event below is built by hand and carries the new state in its integer, which is where a
        // handler's IsChecked looks.
        check->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
        event.SetEventObject(check);
        event.SetInt(on);
        check->GetEventHandler()->ProcessEvent(event);
    }
    static void Choose(wxChoice* choice, const wxString& item)
    {
        ASSERT_TRUE(choice);
        // Fails if the list has no such item, which also catches a misspelt name. Like the check
        // box, the choice sends nothing when set from code, so the event is given the index and
        // the text that a user's choice would carry.
        ASSERT_TRUE(choice->SetStringSelection(item)) << item;
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(choice->GetSelection());
        event.SetString(item);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    // A new colour for the current style, as the colour button gives it.
    // (The toolkit's colour dialog takes its answer from its own widget, so
    // a scripted dialog cannot choose one.)
    static void SetColour(wxTavrinPrefDialog& dialog, int style_n, const wxColour& colour)
    {
        // The style is selected before its colour is written, so the page already stands on it
        // when the editors are repainted. The colour goes into the dialog's working copy only; the
        // set in use keeps its value until Apply or OK.
        ASSERT_TRUE(StylesPage(dialog)->SelectStyle(style_n));
        dialog.GetEditorPrefData().GetStyles().SetForegroundColour(style_n, colour);
        StylesPage(dialog)->RepaintStyleEditors();
    }

    // The page index found before the test, held from SetUp to TearDown.
    int m_selection;
};

// The three channels differ (18, 52 and 86), so a mix-up of red, green and blue would show. The
// tests also rely on it not being the default style's initial colour.
const wxColour s_newColour(0x12, 0x34, 0x56);

TEST_F(PrefDialogTest, AllPagesInOrderWithTheirImages)
{
    std::unique_ptr<wxTavrinPrefDialog> dialog = Open(NewEditor());
    EXPECT_EQ(dialog->GetTitle(), "Editor Preferences");
    wxListbook* book = dialog->GetListbook();
    // The order matters beyond this test: others select pages by these indexes, for example 0 for
    // "View", 3 for "Printing" and 6 for "Styles".
    const char* titles[] = {"View",        "Tabs / EOL",   "Fold / Wrap", "Printing",
                            "Load / Save", "Highlighting", "Styles",      "Languages"};
    // Fatal, because the loop below indexes the book by the length of the titles array and must
    // not run past its last page.
    ASSERT_EQ(book->GetPageCount(), WXSIZEOF(titles));
    ASSERT_TRUE(book->GetImageList());
    EXPECT_EQ(book->GetImageList()->GetImageCount(), 8);
    for (size_t n = 0; n < WXSIZEOF(titles); n++)
    {
        EXPECT_EQ(book->GetPageText(n), titles[n]);
        // Page n uses image n, so a page added or moved needs its image at the same place in the
        // list.
        EXPECT_EQ(book->GetPageImage(n), (int)n);
        EXPECT_TRUE(book->GetImageList()->GetBitmap(n).IsOk());
    }
    EXPECT_TRUE(dialog->FindWindow(wxID_OK));
    EXPECT_TRUE(dialog->FindWindow(wxID_CANCEL));
    EXPECT_TRUE(dialog->FindWindow(wxID_APPLY));
    wxWindow* reset = dialog->FindWindow(wxID_RESET);
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->GetToolTipText(), "Reset this page's values to their default");

    // The working copies are copies, not the sets in use.
    const wxTavrinPrefPageData& working = dialog->GetEditorPrefData();
    // IsSameAs asks whether both are one and the same set, IsEqualTo whether their contents match.
    // False for the first and true for the second together mean a separate copy that starts out
    // equal.
    EXPECT_FALSE(working.GetPrefs().IsSameAs(Prefs()));
    EXPECT_TRUE(working.GetPrefs().IsEqualTo(Prefs()));
    EXPECT_TRUE(working.GetStyles().IsEqualTo(Styles()));
    EXPECT_TRUE(working.GetLangs().IsEqualTo(Langs()));
    // The working data carries no editor, even though one was passed to Open. The editors are
    // reached through the sets in use when the changes are applied, while GetPrefData still knows
    // the editor.
    EXPECT_FALSE(working.GetEditor());
    EXPECT_EQ(working.GetLanguageId(), TAVRIN_LANG_CPP);
}

TEST_F(PrefDialogTest, PagesNeedTheirSets)
{
    // A page is added when its bit is in the options and the sets it needs are given. Preferences
    // alone bring six pages; styles add one, and languages add one more if styles are there too,
    // which makes the eight of the full dialog. The last row gives all the sets but asks for two
    // pages, so it gets two.
    const struct
    {
        bool prefs, styles, langs;
        int options;
        size_t pages;
    } cases[] = {
        {true, true, true, TAVRIN_PREF_PAGE_SHOW_STYLES, 1},
        {false, true, false, TAVRIN_PREF_PAGE_SHOW_ALL, 1}, // only the styles page
        {false, false, true, TAVRIN_PREF_PAGE_SHOW_ALL, 0}, // languages need styles too
        {true, false, false, TAVRIN_PREF_PAGE_SHOW_ALL, 6},
        {true, true, true, TAVRIN_PREF_PAGE_SHOW_VIEW | TAVRIN_PREF_PAGE_SHOW_LANGS, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        // A set built without an argument stands for one that is not given; passing true to the
        // constructor is what makes a set with contents.
        wxTavrinPrefPageData data(
            c.prefs ? Prefs() : wxTavrinPrefs(), c.styles ? Styles() : wxTavrinStyles(),
            c.langs ? Langs() : wxTavrinLangs(), TAVRIN_LANG_CPP, NULL, c.options);
        wxTavrinPrefDialog dialog(data, GetTestFrame());
        EXPECT_EQ(dialog.GetPageCount(), c.pages);
    }

    // Styles without languages: the styles page hides its language choice.
    wxTavrinPrefPageData data(wxTavrinPrefs(), Styles(), wxTavrinLangs(), TAVRIN_LANG_CPP, NULL,
                              TAVRIN_PREF_PAGE_SHOW_STYLES);
    // The language choice is still created in this case and is only hidden. That is why Control
    // can find it and IsShown can be asked.
    wxTavrinPrefDialog dialog(data, GetTestFrame());
    EXPECT_FALSE(
        Control<wxChoice>(dialog, TAVRIN_PREF_PAGE_SHOW_STYLES, ID_TAVRINDLG_STYLE_LANG_CHOICE)
            ->IsShown());

    // Nothing to edit at all.
    wxTavrinPrefDialog none;
    // The dialog is made in two steps here because a constructor could not return the result. The
    // flag starts as true, so the final check passes only if Create ran and really gave false.
    bool created = true;
    TAVRIN_EXPECT_ASSERT(
        "At least one page must be added.",
        created =
            none.Create(wxTavrinPrefPageData(wxTavrinPrefs(), wxTavrinStyles(), wxTavrinLangs(), 0,
                                             NULL, TAVRIN_PREF_PAGE_SHOW_ALL),
                        GetTestFrame()));
    EXPECT_FALSE(created);
}

TEST_F(PrefDialogTest, CancelLeavesSetsAndEditorsAsTheyWere)
{
    wxTavrin* editor = NewEditor();
    TempDir dir;
    ASSERT_TRUE(editor->LoadFile(dir.Write(wxT("a.cpp"), "int main() {}\n")));
    // The snapshots need contents of their own, or they would change along with the sets and the
    // comparisons at the end would prove nothing. So each is built with true and then filled by
    // Copy.
    wxTavrinPrefs prefsBefore(true);
    prefsBefore.Copy(Prefs());
    wxTavrinStyles stylesBefore(true);
    stylesBefore.Copy(Styles());
    wxTavrinLangs langsBefore(true);
    langsBefore.Copy(Langs());
    const int tabWidth = editor->GetTabWidth();
    const wxColour fore = editor->StyleGetForeground(wxSTC_STYLE_DEFAULT);
    {
        // The inner scope destroys the dialog before the sets are compared, so the checks cover
        // its destruction as well as the Cancel button.
        std::unique_ptr<wxTavrinPrefDialog> dialog = Open(editor);
        // Bad input too: a tab width beyond the spin's range, a face the
        // system does not have, patterns with blanks and empty parts, and
        // 100 KB of keywords.
        PrefSpin(*dialog, TAVRIN_PREF_PAGE_SHOW_TABSEOL, TAVRIN_PREF_TAB_WIDTH)->SetValue(10000);
        wxTavrinPrefDialogPageStyles* styles = StylesPage(*dialog);
        SetColour(*dialog, TAVRIN_STYLE_DEFAULT, s_newColour);
        // The face is written before the style is selected, because selecting is what loads the
        // style into the controls. The choice must then show the unknown name instead of replacing
        // it with an installed one.
        dialog->GetEditorPrefData().GetStyles().SetFaceName(TAVRIN_STYLE_KEYWORD1,
                                                            wxT("No Such Face 0815"));
        ASSERT_TRUE(styles->SelectStyle(TAVRIN_STYLE_KEYWORD1));
        EXPECT_EQ(
            Control<wxChoice>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES, ID_TAVRINDLG_STYLE_FACE_CHOICE)
                ->GetStringSelection(),
            "No Such Face 0815");
        Control<wxTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS,
                            ID_TAVRINDLG_LANG_FILEPATTERN_TEXT)
            ->SetValue(wxT(" *.zz ;; ; *.yy "));
        Control<wxTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS,
                            ID_TAVRINDLG_LANG_KEYWORDUSER_TEXT)
            ->SetValue(wxString(wxT('k'), 100 * 1024));
        // Every page reads its controls, as Apply would, but nothing is
        // applied; a preference page compares the whole set, so once
        // "Tabs / EOL" has read its controls every one differs.
        EXPECT_TRUE(dialog->FindPage(TAVRIN_PREF_PAGE_SHOW_TABSEOL)->IsModified());
        // Asking a page whether it is modified makes it read its controls into the working copy.
        // The "Tabs / EOL" page was therefore asked first: without its new tab width, the
        // preference pages before it in the book would still match the sets in use.
        for (size_t n = 0; n < dialog->GetPageCount(); n++)
            EXPECT_TRUE(dialog->GetPage(n)->IsModified()) << n;
        // The 10000 put into the spin control arrives as 32, the largest tab width it takes. The
        // value can be read from the working copy only because IsModified has already moved it
        // there.
        EXPECT_EQ(dialog->GetEditorPrefData().GetPrefs().GetPrefInt(TAVRIN_PREF_TAB_WIDTH), 32);
        Press(dialog.get(), wxID_CANCEL);
    }
    // The sets are compared as a whole, then the editor itself, since an editor could have been
    // restyled even with the sets left alone.
    EXPECT_TRUE(Prefs().IsEqualTo(prefsBefore));
    EXPECT_TRUE(Styles().IsEqualTo(stylesBefore));
    EXPECT_TRUE(Langs().IsEqualTo(langsBefore));
    EXPECT_EQ(editor->GetTabWidth(), tabWidth);
    EXPECT_EQ(editor->StyleGetForeground(wxSTC_STYLE_DEFAULT), fore);
}

TEST_F(PrefDialogTest, OkChangesEveryEditorOfTheSets)
{
    wxTavrin* editor = NewEditor();
    wxTavrin* view = NewEditor();
    // Three cases are covered: an editor, a second one made to refer to it, and one unrelated to
    // both. What they have in common is the fixture's sets, and through these the dialog must
    // reach all of them though it was given only the first.
    view->RefEditor(editor);
    wxTavrin* other = NewEditor();
    // Hides the line number margin in every editor through the shared set. With a known width of 0
    // at the start, a width above 0 at the end can only come from the dialog.
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_LINE_MARGIN, 0);
    for (wxTavrin* e : {editor, view, other})
        ASSERT_EQ(e->GetMarginWidth(0), 0);

    std::unique_ptr<wxTavrinPrefDialog> dialog = Open(editor, editor->GetLanguageId());
    // No event is needed for this box or the tab width below, as the preference pages read their
    // controls when OK is pressed.
    PrefCheck(*dialog, TAVRIN_PREF_PAGE_SHOW_VIEW, TAVRIN_PREF_VIEW_LINE_MARGIN)->SetValue(true);
    PrefSpin(*dialog, TAVRIN_PREF_PAGE_SHOW_TABSEOL, TAVRIN_PREF_TAB_WIDTH)->SetValue(7);
    SetColour(*dialog, TAVRIN_STYLE_DEFAULT, s_newColour);
    // Only Apply or OK touches the sets in use.
    EXPECT_NE(Styles().GetForegroundColour(TAVRIN_STYLE_DEFAULT), s_newColour);
    // The dialog is not running modally, so OK cannot end a modal loop. The return code is still
    // set and can be checked afterwards.
    Press(dialog.get(), wxID_OK);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);

    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_VIEW_LINE_MARGIN), 1);
    EXPECT_EQ(Styles().GetForegroundColour(TAVRIN_STYLE_DEFAULT), s_newColour);
    for (wxTavrin* e : {editor, view, other})
    {
        EXPECT_GT(e->GetMarginWidth(0), 0);
        EXPECT_EQ(e->GetTabWidth(), 7);
        EXPECT_EQ(e->StyleGetForeground(wxSTC_STYLE_DEFAULT), s_newColour);
    }
}

TEST_F(PrefDialogTest, DefaultResetsTheSelectedPageOnly)
{
    // Set before the dialog opens, so the zoom control starts at 4 and a reset to the initial
    // value is visible.
    Prefs().SetPrefInt(TAVRIN_PREF_ZOOM, 4);
    std::unique_ptr<wxTavrinPrefDialog> dialog = Open(NULL);
    wxSpinCtrl* zoom = PrefSpin(*dialog, TAVRIN_PREF_PAGE_SHOW_VIEW, TAVRIN_PREF_ZOOM);
    EXPECT_EQ(zoom->GetValue(), 4);
    PrefSpin(*dialog, TAVRIN_PREF_PAGE_SHOW_TABSEOL, TAVRIN_PREF_TAB_WIDTH)->SetValue(9);
    SetColour(*dialog, TAVRIN_STYLE_DEFAULT, s_newColour);

    // Default acts on the page selected in the book. The tab width of 9 and the new colour belong
    // to other pages and must survive the reset.
    dialog->GetListbook()->SetSelection(0); // View
    Press(dialog.get(), wxID_RESET);
    // The reset reaches the control at once, but the set in use only follows with Apply. Initial
    // values are stored as text, hence the conversion for the spin control.
    EXPECT_EQ(zoom->GetValue(), wxAtoi(wxTavrinPrefs::GetInitPrefValue(TAVRIN_PREF_ZOOM)));
    Press(dialog.get(), wxID_APPLY);
    EXPECT_EQ(Prefs().GetPref(TAVRIN_PREF_ZOOM), wxTavrinPrefs::GetInitPrefValue(TAVRIN_PREF_ZOOM));
    // Apply writes every page, not just the selected one: the 9 entered on "Tabs / EOL" arrives
    // although "View" was on top.
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_TAB_WIDTH), 9);
    EXPECT_EQ(Styles().GetForegroundColour(TAVRIN_STYLE_DEFAULT), s_newColour);

    // Default on the styles page brings back the initial styles only.
    dialog->GetListbook()->SetSelection(6);
    Press(dialog.get(), wxID_RESET);
    Press(dialog.get(), wxID_APPLY);
    // After this second reset the styles equal a newly built set, so the colour applied a moment
    // ago is gone. The tab width stays at 9, which shows that the preferences were not touched.
    EXPECT_TRUE(Styles().IsEqualTo(wxTavrinStyles(true)));
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_TAB_WIDTH), 9);
}

TEST_F(PrefDialogTest, PatternAndKeywordsGiveFilesTheirLanguage)
{
    wxTavrin* editor = NewEditor();
    {
        std::unique_ptr<wxTavrinPrefDialog> dialog = Open(editor, TAVRIN_LANG_CPP);
        wxTavrinPrefDialogPageLangs* langs = LangsPage(*dialog);
        ASSERT_TRUE(langs);
        EXPECT_EQ(langs->GetCurrentLanguage(), TAVRIN_LANG_CPP);
        wxTextCtrl* patterns = Control<wxTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS,
                                                   ID_TAVRINDLG_LANG_FILEPATTERN_TEXT);
        // Adds to the patterns already there instead of replacing them. The empty parts and the
        // blanks around the new pattern are deliberate: the file loaded at the end gets its
        // language only if "*.tavq" is found in spite of them.
        patterns->SetValue(patterns->GetValue() + wxT("; ;  *.tavq ;"));
        Control<wxTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS,
                            ID_TAVRINDLG_LANG_KEYWORDUSER_TEXT)
            ->SetValue(wxT("tavrinword"));
        // A second style for the second entry of the map.
        ASSERT_TRUE(langs->SelectStyleEntry(1));
        Choose(
            Control<wxChoice>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS, ID_TAVRINDLG_LANG_STYLE_CHOICE),
            Styles().GetStyleName(TAVRIN_STYLE_ERROR));
        Press(dialog.get(), wxID_OK);
    }
    EXPECT_EQ(Langs().GetTAVRINStyle(TAVRIN_LANG_CPP, 1), TAVRIN_STYLE_ERROR);
    // The editor loaded no file in this test. Its language comes from OK, which hands the dialog's
    // current language to the editor it was opened for.
    EXPECT_EQ(editor->GetLanguageId(), TAVRIN_LANG_CPP); // the dialog's language

    TempDir dir;
    // Created after the dialog is gone, so the pattern and the keyword can only reach this editor
    // through the changed language set.
    wxTavrin* loaded = NewEditor();
    ASSERT_TRUE(loaded->LoadFile(dir.Write(wxT("code.tavq"), "int x;\n")));
    EXPECT_EQ(loaded->GetLanguageId(), TAVRIN_LANG_CPP);
    EXPECT_EQ(loaded->GetAutoCompleteKeyWords(wxT("tavrinw")), "tavrinword");
}

TEST_F(PrefDialogTest, KeywordListsKeepTheirWords)
{
    std::unique_ptr<wxTavrinPrefDialog> dialog = Open(NULL, TAVRIN_LANG_CPP);
    wxChoice* lists =
        Control<wxChoice>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS, ID_TAVRINDLG_LANG_KEYWORD_CHOICE);
    wxTextCtrl* user = Control<wxTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS,
                                           ID_TAVRINDLG_LANG_KEYWORDUSER_TEXT);
    wxTextCtrl* builtIn = Control<wxTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS,
                                              ID_TAVRINDLG_LANG_KEYWORDDEFAULT_TEXT);
    // The test moves between the lists "1" and "2", so there must be at least two.
    ASSERT_GE(lists->GetCount(), 2u);
    EXPECT_EQ(builtIn->GetValue(), Langs().GetKeyWords(TAVRIN_LANG_CPP, 0, true));
    user->SetValue(wxT("first"));
    // The lists are shown counted from 1 but stored from 0, so item "2" is index 1 in the set.
    // Leaving a list must keep what was typed for it: "first" was entered without any further
    // event and is back when list "1" is chosen again.
    Choose(lists, wxT("2"));
    EXPECT_EQ(builtIn->GetValue(), Langs().GetKeyWords(TAVRIN_LANG_CPP, 1, true));
    EXPECT_EQ(user->GetValue(), "");
    user->SetValue(wxT("second"));
    Choose(lists, wxT("1"));
    EXPECT_EQ(user->GetValue(), "first");
    Press(dialog.get(), wxID_APPLY);
    EXPECT_EQ(Langs().GetUserKeyWords(TAVRIN_LANG_CPP, 0), "first");
    // The second list was not on display when Apply was pressed, so its word had to be kept when
    // the choice moved away from it.
    EXPECT_EQ(Langs().GetUserKeyWords(TAVRIN_LANG_CPP, 1), "second");

    // Another language keeps the first one's edits.
    Choose(Control<wxChoice>(*dialog, TAVRIN_PREF_PAGE_SHOW_LANGS, ID_TAVRINDLG_LANG_CHOICE),
           Langs().GetName(TAVRIN_LANG_PYTHON));
    EXPECT_EQ(LangsPage(*dialog)->GetCurrentLanguage(), TAVRIN_LANG_PYTHON);
    Press(dialog.get(), wxID_APPLY);
    EXPECT_EQ(Langs().GetUserKeyWords(TAVRIN_LANG_CPP, 0), "first");
    // After Apply the dialog's own data carries the language chosen on the page, no longer the one
    // it was opened with.
    EXPECT_EQ(dialog->GetPrefData().GetLanguageId(), TAVRIN_LANG_PYTHON);
}

TEST_F(PrefDialogTest, LanguagesPageRefusesAnUnusableLanguage)
{
    wxTavrinPrefPageData data(Prefs(), Styles(), Langs(), TAVRIN_LANG_CONTAINER, NULL,
                              TAVRIN_PREF_PAGE_SHOW_LANGS);
    // Declared outside the macro so that the dialog made while the assertion is expected stays
    // alive for the checks below.
    std::unique_ptr<wxTavrinPrefDialog> dialog;
    TAVRIN_EXPECT_ASSERT("Invalid language",
                         dialog.reset(new wxTavrinPrefDialog(data, GetTestFrame())));
    ASSERT_EQ(dialog->GetPageCount(), 1u);
    // The page is still added, but disabled. Apply must then leave the languages alone, which the
    // comparison with a newly built set shows.
    EXPECT_FALSE(dialog->GetPage(0)->IsEnabled());
    Press(dialog.get(), wxID_APPLY);
    EXPECT_TRUE(Langs().IsEqualTo(wxTavrinLangs(true)));
}

TEST_F(PrefDialogTest, PreviewsFollowTheStyleControls)
{
    std::unique_ptr<wxTavrinPrefDialog> dialog = Open(NULL);
    wxTavrinPrefDialogPageStyles* page = StylesPage(*dialog);
    wxStyledTextCtrl* lexer = Control<wxStyledTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES,
                                                        ID_TAVRINDLG_STYLE_LEXER_EDITOR);
    // A reference, not a copy, so later reads see the edits the controls make to the working
    // styles.
    const wxTavrinStyles& working = dialog->GetEditorPrefData().GetStyles();
    // "Show all styles": line n shows generic style n, in control style n.
    ASSERT_TRUE(page->SelectStyle(TAVRIN_STYLE_KEYWORD1));
    EXPECT_EQ(page->GetCurrentStyle(), TAVRIN_STYLE_KEYWORD1);
    EXPECT_EQ(lexer->MarkerNext(0, 1), TAVRIN_STYLE_KEYWORD1);
    EXPECT_EQ(lexer->GetStyleAt(lexer->PositionFromLine(TAVRIN_STYLE_KEYWORD1)),
              TAVRIN_STYLE_KEYWORD1);
    const wxColour own = working.GetForegroundColour(TAVRIN_STYLE_KEYWORD1, false);
    const wxColour base = working.GetForegroundColour(TAVRIN_STYLE_DEFAULT);
    // If both colours were the same, the checks below could not tell a style's own colour from the
    // inherited one.
    ASSERT_NE(own, base);
    EXPECT_EQ(lexer->StyleGetForeground(TAVRIN_STYLE_KEYWORD1), own);

    wxCheckBox* foreCheck = Control<wxCheckBox>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES,
                                                ID_TAVRINDLG_STYLE_FORE_CHECKBOX);
    wxWindow* foreButton = dialog->FindWindow(ID_TAVRINDLG_STYLE_FORE_BUTTON);
    EXPECT_TRUE(foreCheck->GetValue());
    EXPECT_TRUE(foreButton->IsEnabled());
    // Clearing the check makes the style use the default style's colour and disables the button.
    // The own colour is not lost, as ticking the box again brings it back.
    Tick(foreCheck, false);
    EXPECT_EQ(lexer->StyleGetForeground(TAVRIN_STYLE_KEYWORD1), base);
    EXPECT_FALSE(foreButton->IsEnabled());
    Tick(foreCheck, true);
    EXPECT_EQ(lexer->StyleGetForeground(TAVRIN_STYLE_KEYWORD1), own);

    Tick(Control<wxCheckBox>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES,
                             ID_TAVRINDLG_STYLE_ATTRIBUTES_CHECKBOX),
         true);
    Tick(Control<wxCheckBox>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES,
                             ID_TAVRINDLG_STYLE_ITALICS_CHECKBOX),
         true);
    EXPECT_TRUE(lexer->StyleGetItalic(TAVRIN_STYLE_KEYWORD1));

    // The default style always has its own values: its checks are fixed.
    ASSERT_TRUE(page->SelectStyle(TAVRIN_STYLE_DEFAULT));
    EXPECT_TRUE(foreCheck->GetValue());
    EXPECT_FALSE(foreCheck->IsEnabled());

    // The control parts are listed in "Editor Colors".
    ASSERT_TRUE(page->SelectStyle(TAVRIN_STYLE_LINENUMBER));
    wxNotebook* lists =
        Control<wxNotebook>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES, ID_TAVRINDLG_STYLE_NOTEBOOK);
    EXPECT_EQ(lists->GetSelection(), 0);
    wxStyledTextCtrl* colours = Control<wxStyledTextCtrl>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES,
                                                          ID_TAVRINDLG_STYLE_COLOUR_EDITOR);
    EXPECT_EQ(colours->GetLineText(0), working.GetStyleName(TAVRIN_STYLE_LINENUMBER));

    // A language lists its style map, padded names and descriptions.
    Choose(Control<wxChoice>(*dialog, TAVRIN_PREF_PAGE_SHOW_STYLES, ID_TAVRINDLG_STYLE_LANG_CHOICE),
           Langs().GetName(TAVRIN_LANG_CPP));
    // One line per entry of the map. The text must not end with a line break, because the editor
    // would count the empty line after it as well.
    EXPECT_EQ(lexer->GetLineCount(), Langs().GetStyleCount(TAVRIN_LANG_CPP));
    EXPECT_TRUE(lexer->GetLineText(1).EndsWith(Langs().GetStyleDescription(TAVRIN_LANG_CPP, 1)));
    EXPECT_TRUE(lexer->GetLineText(1).StartsWith(
        working.GetStyleName(Langs().GetTAVRINStyle(TAVRIN_LANG_CPP, 1)) + wxT("  ")));
}

TEST_F(PrefDialogTest, ColourButtonsAskFromTheStylesColour)
{
    std::unique_ptr<wxTavrinPrefDialog> dialog = Open(NULL);
    const wxTavrinStyles& working = dialog->GetEditorPrefData().GetStyles();
    // Answers the colour dialog through the toolkit's testing hook instead of showing it. It
    // checks the colour and the custom colours the dialog starts with, then returns the given id
    // as if the user had closed it.
    struct ExpectColour : public wxExpectModalBase<wxColourDialog, ExpectColour>
    {
        ExpectColour(const char* t, const wxColour& c, int id) : title(t), colour(c), answer(id) {}
        virtual int OnInvoked(wxColourDialog* dlg) const wxOVERRIDE
        {
            EXPECT_EQ(dlg->GetTitle(), title);
            EXPECT_EQ(dlg->GetColourData().GetColour(), colour);
            const wxColourData& data = dlg->GetColourData();
            // Samples the first, a middle and the last of the 16 custom colours, enough to notice
            // a palette that was not filled or was shifted.
            EXPECT_EQ(data.GetCustomColour(0), wxColour(0, 0, 0));
            EXPECT_EQ(data.GetCustomColour(6), wxColour(255, 0, 128));
            EXPECT_EQ(data.GetCustomColour(15), wxColour(255, 255, 0));
            return answer;
        }
        wxString title;
        wxColour colour;
        int answer;
    };
    ASSERT_TRUE(StylesPage(*dialog)->SelectStyle(TAVRIN_STYLE_KEYWORD1));
    // The working styles are copied because the reference above would follow any change. Both
    // colour dialogs are cancelled, so the working copy must still equal this one.
    wxTavrinStyles before(true);
    before.Copy(working);
    wxTEST_DIALOG(Press(StylesPage(*dialog), ID_TAVRINDLG_STYLE_FORE_BUTTON),
                  ExpectColour("Choose the font's foreground color",
                               working.GetForegroundColour(TAVRIN_STYLE_KEYWORD1), wxID_CANCEL));
    wxTEST_DIALOG(Press(StylesPage(*dialog), ID_TAVRINDLG_STYLE_BACK_BUTTON),
                  ExpectColour("Choose the font's background color",
                               working.GetBackgroundColour(TAVRIN_STYLE_KEYWORD1, false),
                               wxID_CANCEL));
    EXPECT_TRUE(working.IsEqualTo(before));
}

TEST_F(PrefDialogTest, TheNextDialogOpensOnTheLastPage)
{
    {
        std::unique_ptr<wxTavrinPrefDialog> dialog = Open(NULL);
        EXPECT_EQ(dialog->GetListbook()->GetSelection(), 0);
        dialog->GetListbook()->SetSelection(3);
    }
    // Checked after the dialog is destroyed: the page it stood on must outlive it for the next
    // dialog to use.
    EXPECT_EQ(wxTavrinPrefDialog::m_currentSelection, 3);
    {
        std::unique_ptr<wxTavrinPrefDialog> dialog = Open(NULL);
        EXPECT_EQ(dialog->GetListbook()->GetSelection(), 3);
        dialog->GetListbook()->SetSelection(7);
    }
    // A smaller dialog without that page opens on its first.
    std::unique_ptr<wxTavrinPrefDialog> dialog =
        Open(NULL, TAVRIN_LANG_CPP, TAVRIN_PREF_PAGE_SHOW_STYLES);
    // The remembered page was 7, but this dialog has the styles page alone, so the index does not
    // exist here and page 0 is used.
    EXPECT_EQ(dialog->GetListbook()->GetSelection(), 0);
}

// The editor's command shows the dialog on its own sets and language.
class ExpectPrefDialog : public wxExpectModalBase<wxTavrinPrefDialog, ExpectPrefDialog>
{
protected:
    // Runs in place of the modal loop when the editor opens its dialog. The editor is looked up in
    // GetPrefData, since the working data does not carry one. Returning Cancel leaves the editor
    // as it was.
    virtual int OnInvoked(wxTavrinPrefDialog* dlg) const wxOVERRIDE
    {
        EXPECT_EQ(dlg->GetName(), "wxTavrinPrefDialog");
        EXPECT_EQ(dlg->GetPageCount(), 8u);
        EXPECT_TRUE(dlg->GetWindowStyleFlag() & wxRESIZE_BORDER);
        EXPECT_EQ(dlg->GetPrefData().GetOptions(), TAVRIN_PREF_PAGE_SHOW_ALL);
        EXPECT_EQ(dlg->GetPrefData().GetLanguageId(), TAVRIN_LANG_PYTHON);
        EXPECT_TRUE(dlg->GetPrefData().GetEditor());
        return wxID_CANCEL;
    }
};

TEST_F(PrefDialogTest, EditorCommandShowsTheDialog)
{
    wxTavrin* editor = NewEditor();
    // Changed before the command so that the language seen inside the dialog must come from this
    // editor.
    editor->SetLanguage(TAVRIN_LANG_PYTHON);
    wxCommandEvent event(wxEVT_MENU, ID_TAVRIN_SHOW_PREF_DIALOG);
    wxTEST_DIALOG(EXPECT_TRUE(editor->HandleMenuEvent(event)), ExpectPrefDialog());
}

} // namespace
