// Tests of wxTavrinPrefs and its base wxTavrinPrefBase: the preference
// table, values and sharing, pushing values into real editors, the menu
// check marks and the configuration.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/fileconf.h>

#include <climits>
#include <functional>

using namespace tavrin::test;

// GoogleTest allows one fixture class per suite name, so the tests that need editors use PrefsTest
// while the plain ones above and between them are filed under Prefs.
typedef SetsTest PrefsTest;

TEST(Prefs, TableAndInitialValues)
{
    // The static table and each created set must both have one entry per id, because ids index
    // them directly.
    ASSERT_EQ(wxTavrinPrefs::GetInitPrefCount(), (size_t)TAVRIN_PREF__MAX);
    wxTavrinPrefs prefs(true);
    ASSERT_EQ(prefs.GetPrefCount(), (size_t)TAVRIN_PREF__MAX);

    EXPECT_EQ(wxTavrinPrefs::GetPrefName(TAVRIN_PREF_SELECTION_MODE), wxT("Selection mode"));
    EXPECT_EQ(wxTavrinPrefs::GetPrefName(TAVRIN_PREF_AUTO_COMPLETION_TYPE_SEPARATOR),
              wxT("Auto Completion Type Separator"));
    EXPECT_EQ(prefs.GetPref(TAVRIN_PREF_AUTO_COMPLETION_STOPS), wxT(" ()[]{}<>:;.?"));
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_SELECTION_MODE), -1);
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_MARGIN2_MASK), (int)wxSTC_MASK_FOLDERS);
    // The marker margin takes every marker that the fold margin does not. The cast matters as
    // preferences hold signed integers and the folder mask has its top bit set, which makes it
    // negative as an int.
    EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_MARGIN1_MASK), ~(int)wxSTC_MASK_FOLDERS);
    EXPECT_EQ(wxTavrinPrefs::GetInitPrefValue(TAVRIN_PREF_EDGE_COLUMN), wxT("80"));

    // The last 24 preferences are never saved; none is kept from updates.
    for (int n = 0; n < TAVRIN_PREF__MAX; n++)
    {
        const int flags = wxTavrinPrefs::GetPrefFlags(n);
        EXPECT_EQ((flags & TAVRIN_PREF_FLAG_NOSAVE) != 0, n >= TAVRIN_PREF_HORIZONTAL_SCROLLBAR)
            << n;
        EXPECT_EQ(flags & TAVRIN_PREF_FLAG_NOUPDATE, 0) << n;
    }
    // The flags equal NOSAVE alone, so neither the INT nor the BOOL bit is set and the value is
    // plain text.
    EXPECT_EQ(wxTavrinPrefs::GetPrefFlags(TAVRIN_PREF_AUTO_COMPLETION_FILLUPS),
              (int)TAVRIN_PREF_FLAG_NOSAVE);
}

TEST(Prefs, IntegerReading)
{
    // The reading rule: leading white space is skipped, a sign must be followed directly by a
    // digit, and reading stops at the first character that is not a digit. So "\t42 43" gives 42,
    // "- 5" gives 0 and "0x1F" gives the 0 before the x. Numbers beyond the int range stop at
    // INT_MAX or INT_MIN instead of wrapping round.
    const struct
    {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},
        {"  -7px", -7},
        {"+3", 3},
        {"\t42 43", 42},
        {"letters", 0},
        {"", 0},
        {"- 5", 0},
        {"0x1F", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    wxTavrinPrefs prefs(true);
    for (const auto& c : cases)
    {
        // The text is stored as it is; the integer reads by the rule.
        ASSERT_TRUE(prefs.SetPref(TAVRIN_PREF_TAB_WIDTH, c.text, false));
        EXPECT_EQ(prefs.GetPref(TAVRIN_PREF_TAB_WIDTH), wxString(c.text));
        EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF_TAB_WIDTH), c.value) << c.text;
        // The static function has to agree with reading a stored value, so both go through the
        // same cases.
        EXPECT_EQ(wxTavrinPrefs::StringToPrefInt(c.text), c.value) << c.text;
    }
}

TEST(Prefs, SharingCopyAndEquality)
{
    wxTavrinPrefs a(true);
    // The copy constructor shares the data, unlike Copy() further down, which transfers values
    // only.
    wxTavrinPrefs shared(a);
    shared.SetPrefInt(TAVRIN_PREF_EDGE_COLUMN, 100);
    EXPECT_EQ(a.GetPrefInt(TAVRIN_PREF_EDGE_COLUMN), 100);
    shared.Copy(a); // same data: nothing happens
    EXPECT_EQ(a.GetPrefInt(TAVRIN_PREF_EDGE_COLUMN), 100);

    // Without true the object has no data at all; Copy() or Create() has to supply it before
    // values can be used.
    wxTavrinPrefs b;
    EXPECT_FALSE(b.IsOk());
    b.Copy(a); // makes its own data
    EXPECT_TRUE(b.IsEqualTo(a));
    // Changing b leaves a at 100, which shows that Copy() did not link the two sets.
    b.SetPrefInt(TAVRIN_PREF_EDGE_COLUMN, 60);
    EXPECT_EQ(a.GetPrefInt(TAVRIN_PREF_EDGE_COLUMN), 100);
    EXPECT_FALSE(b.IsEqualTo(a));
    // SetPref with "60" and SetPrefInt with 60 store the same text, so the sets are equal again.
    a.SetPref(TAVRIN_PREF_EDGE_COLUMN, wxT("60"));
    EXPECT_TRUE(b.IsEqualTo(a));
    // Both values read as the integer 60, yet the sets differ, so equality is stricter than
    // comparing what GetPrefInt returns.
    a.SetPref(TAVRIN_PREF_EDGE_COLUMN, wxT("060"));
    EXPECT_FALSE(b.IsEqualTo(a)) << "values compare as text";

    wxTavrinPrefs assigned;
    // Assignment shares b's data. Create() then detaches this object with new data, so the initial
    // 80 appears here while b keeps its 60.
    assigned = b;
    assigned.Create(); // fresh data of its own, initial values
    EXPECT_EQ(assigned.GetPrefInt(TAVRIN_PREF_EDGE_COLUMN), 80);
    EXPECT_EQ(b.GetPrefInt(TAVRIN_PREF_EDGE_COLUMN), 60);
}

TEST(Prefs, FailuresAssertAndReturnDefaults)
{
    // Has no data on purpose. Each call on it must assert and then come back with a harmless
    // default: empty text, 0 or false.
    wxTavrinPrefs none;
    wxTavrinPrefs prefs(true);
    // Id 0 is valid in a created set, so the failure comes from the absent data and not from the
    // id.
    TAVRIN_EXPECT_ASSERT("Prefs not created", EXPECT_EQ(none.GetPref(0), wxEmptyString));
    TAVRIN_EXPECT_ASSERT("Prefs not created", EXPECT_EQ(none.GetPrefInt(0), 0));
    TAVRIN_EXPECT_ASSERT("Prefs not created", EXPECT_FALSE(none.SetPrefInt(0, 1)));
    TAVRIN_EXPECT_ASSERT("Prefs not created", EXPECT_EQ(none.GetPrefCount(), 0u));
    TAVRIN_EXPECT_ASSERT("Prefs not created", EXPECT_FALSE(prefs.IsEqualTo(none)));
    TAVRIN_EXPECT_ASSERT("Prefs not created", prefs.Copy(none));
    // The list of editors lives in the base class, which checks its own data and reports with its
    // own message.
    TAVRIN_EXPECT_ASSERT("wxTavrinPrefBase not created", EXPECT_EQ(none.GetEditorCount(), 0u));
    TAVRIN_EXPECT_ASSERT("Invalid editor", prefs.RegisterEditor(NULL));
    TAVRIN_EXPECT_ASSERT("Invalid editor", prefs.RemoveEditor(NULL));
    TAVRIN_EXPECT_ASSERT("Invalid wxTavrin", prefs.UpdateEditor(NULL));

    // TAVRIN_PREF__MAX is one past the last id and -1 one before the first, so both ends of the
    // range are tried.
    TAVRIN_EXPECT_ASSERT("Invalid pref id in wxTavrinPrefs::GetPrefInt",
                         EXPECT_EQ(prefs.GetPrefInt(TAVRIN_PREF__MAX), 0));
    TAVRIN_EXPECT_ASSERT("Invalid pref id in wxTavrinPrefs::GetPrefInt",
                         EXPECT_EQ(prefs.GetPref(-1), wxEmptyString));
    TAVRIN_EXPECT_ASSERT("Invalid pref id in wxTavrinPrefs::SetPref",
                         EXPECT_FALSE(prefs.SetPref(TAVRIN_PREF__MAX, wxT("1"))));
    TAVRIN_EXPECT_ASSERT("Invalid pref id in wxTavrinPrefs::GetPrefName",
                         EXPECT_EQ(wxTavrinPrefs::GetPrefName(-1), wxEmptyString));
    TAVRIN_EXPECT_ASSERT("Invalid pref id in wxTavrinPrefs::GetPrefFlags",
                         EXPECT_EQ(wxTavrinPrefs::GetPrefFlags(TAVRIN_PREF__MAX), 0));
    TAVRIN_EXPECT_ASSERT(
        "Invalid pref id in wxTavrinPrefs::GetInitPrefValue",
        EXPECT_EQ(wxTavrinPrefs::GetInitPrefValue(TAVRIN_PREF__MAX), wxEmptyString));
}

TEST_F(PrefsTest, ValuesReachEveryRegisteredView)
{
    wxTavrin* first = NewEditor();
    wxTavrin* other = NewEditor();
    wxTavrin* second = NewEditor();
    second->RefEditor(first); // a second view of the first document
    // NewEditor() hands back editors already registered with the fixture's preferences, so the
    // test never calls RegisterEditor itself.
    ASSERT_EQ(Prefs().GetEditorCount(), 3u);

    // Tab width and visible line ends must reach each view separately: first and second show one
    // document, but both are entries of their own in the set.
    Prefs().SetPrefInt(TAVRIN_PREF_TAB_WIDTH, 8);
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_EOL, 1);
    for (wxTavrin* editor : {first, other, second})
    {
        EXPECT_EQ(editor->GetTabWidth(), 8);
        EXPECT_TRUE(editor->GetViewEOL());
    }

    // Without update nothing is pushed until the set updates its editors.
    Prefs().SetPrefInt(TAVRIN_PREF_EDGE_COLUMN, 72, false);
    // Still the initial column, although the set already holds 72.
    EXPECT_EQ(second->GetEdgeColumn(), 80);
    Prefs().UpdateAllEditors();
    EXPECT_EQ(second->GetEdgeColumn(), 72);

    // An editor that is gone has left the set.
    DeleteEditor(other);
    // The count drops from 3 to 2. If the entry stayed behind, the next SetPrefInt would push its
    // value into a deleted window.
    EXPECT_EQ(Prefs().GetEditorCount(), 2u);
    Prefs().SetPrefInt(TAVRIN_PREF_TAB_WIDTH, 3);
    EXPECT_EQ(first->GetTabWidth(), 3);
    EXPECT_EQ(second->GetTabWidth(), 3);
}

TEST_F(PrefsTest, RegisteringTwiceKeepsOneEntryAndUpdatesAgain)
{
    wxTavrin* editor = NewEditor();
    // FindEditor returns a position in the list, so 0 means found and first; wxNOT_FOUND is the
    // failure value.
    ASSERT_EQ(Prefs().FindEditor(editor), 0);
    // Changes the control behind the set's back. The set still holds 4, so a return to 4 proves
    // that registering pushed the values again.
    editor->SetTabWidth(2);
    Prefs().RegisterEditor(editor);
    EXPECT_EQ(Prefs().GetEditorCount(), 1u);
    EXPECT_EQ(editor->GetTabWidth(), 4);

    editor->SetTabWidth(2);
    // With false the editor is left as it is, and the 2 set directly in the control survives.
    Prefs().RegisterEditor(editor, false);
    EXPECT_EQ(editor->GetTabWidth(), 2);
    Prefs().RemoveEditor(editor);
    EXPECT_EQ(Prefs().FindEditor(editor), wxNOT_FOUND);
    Prefs().RemoveEditor(editor); // not registered: nothing happens
}

TEST_F(PrefsTest, UpdateEditorAppliesTheTable)
{
    wxTavrin* editor = NewEditor();
    // Each row sets one preference and reads the result back through the control's own getter. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers. The
    // property getters pass -1 as the default, so a property that was never set cannot be mistaken
    // for 0.
    const struct
    {
        int pref_n;
        int value;
        int (*get)(wxTavrin*);
        int expected;
    } cases[] = {
        {TAVRIN_PREF_WRAP_MODE, wxSTC_WRAP_WORD, [](wxTavrin* e) { return e->GetWrapMode(); },
         wxSTC_WRAP_WORD},
        {TAVRIN_PREF_VIEW_WHITESPACE, wxSTC_WS_VISIBLEALWAYS,
         [](wxTavrin* e) { return e->GetViewWhiteSpace(); }, wxSTC_WS_VISIBLEALWAYS},
        // A flag is passed as 0 or 1.
        {TAVRIN_PREF_INDENT_GUIDES, 3, [](wxTavrin* e) { return e->GetIndentationGuides(); }, 1},
        {TAVRIN_PREF_USE_TABS, 7, [](wxTavrin* e) { return (int)e->GetUseTabs(); }, 1},
        {TAVRIN_PREF_INDENT_WIDTH, 2, [](wxTavrin* e) { return e->GetIndent(); }, 2},
        {TAVRIN_PREF_CARET_PERIOD, 300, [](wxTavrin* e) { return e->GetCaretPeriod(); }, 300},
        {TAVRIN_PREF_EOL_MODE, wxSTC_EOL_LF, [](wxTavrin* e) { return e->GetEOLMode(); },
         wxSTC_EOL_LF},
        {TAVRIN_PREF_PRINT_MAGNIFICATION, 3, [](wxTavrin* e) { return e->GetPrintMagnification(); },
         3},
        {TAVRIN_PREF_LAYOUT_CACHE, wxSTC_CACHE_DOCUMENT,
         [](wxTavrin* e) { return e->GetLayoutCache(); }, wxSTC_CACHE_DOCUMENT},
        {TAVRIN_PREF_VERTICAL_SCROLLBAR, 0,
         [](wxTavrin* e) { return (int)e->GetUseVerticalScrollBar(); }, 0},
        {TAVRIN_PREF_MARGIN1_TYPE, wxSTC_MARGIN_BACK,
         [](wxTavrin* e) { return e->GetMarginType(1); }, wxSTC_MARGIN_BACK},
        {TAVRIN_PREF_MARGIN0_MASK, 5, [](wxTavrin* e) { return e->GetMarginMask(0); }, 5},
        {TAVRIN_PREF_MARGIN2_SENSITIVE, 0,
         [](wxTavrin* e) { return (int)e->GetMarginSensitive(2); }, 0},
        {TAVRIN_PREF_AUTO_COMPLETION_SEPARATOR, ';',
         [](wxTavrin* e) { return e->AutoCompGetSeparator(); }, ';'},
        {TAVRIN_PREF_AUTO_COMPLETION_IGNORE_CASE, 1,
         [](wxTavrin* e) { return (int)e->AutoCompGetIgnoreCase(); }, 1},
        {TAVRIN_PREF_HIGHLIGHT_PREPROCESSOR, 0,
         [](wxTavrin* e) { return e->GetPropertyInt(wxT("styling.within.preprocessor"), -1); }, 0},
        // Fold styles bits: 0x002 is "fold.comment", 0x200 "tab.timmy.whinge.level".
        {TAVRIN_PREF_FOLD_STYLES, 0x202,
         [](wxTavrin* e) { return e->GetPropertyInt(wxT("fold.comment"), -1); }, 1},
        {TAVRIN_PREF_FOLD_STYLES, 0x202,
         [](wxTavrin* e) { return e->GetPropertyInt(wxT("fold.compact"), -1); }, 0},
        {TAVRIN_PREF_FOLD_STYLES, 0x202,
         [](wxTavrin* e) { return e->GetPropertyInt(wxT("tab.timmy.whinge.level"), -1); }, 1},
    };
    // One editor serves all rows, so values from earlier rows stay in force. The last three rows
    // share the value 0x202, which is 0x200 + 0x002: the comment and tab properties read 1, and
    // "fold.compact", whose bit is not set, reads 0.
    for (const auto& c : cases)
    {
        Prefs().SetPrefInt(c.pref_n, c.value);
        EXPECT_EQ(c.get(editor), c.expected) << wxTavrinPrefs::GetPrefName(c.pref_n);
    }
}

TEST_F(PrefsTest, MarginWidths)
{
    // Wide enough for every margin below: together they take at most half.
    wxTavrin* editor = NewEditor(wxSize(800, 300));
    // Initially only the fold margin shows.
    EXPECT_EQ(editor->GetMarginWidth(0), 0);
    EXPECT_EQ(editor->GetMarginWidth(1), 0);
    EXPECT_EQ(editor->GetMarginWidth(2), 16);

    // The line margin at -1 takes the measured width of "_999999".
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_LINE_MARGIN, 1);
    // Taken now, while the control still has the original font, as the checks below compare later
    // widths with it.
    const int measured = editor->TextWidth(wxSTC_STYLE_LINENUMBER, wxT("_999999"));
    // Hidden margins have width 0, so a measurement of 0 would let the next check pass without
    // showing anything.
    EXPECT_GT(measured, 0);
    EXPECT_EQ(editor->GetMarginWidth(0), measured);

    // An unchanged line-number style reuses the stored measurement ...
    editor->StyleSetSize(wxSTC_STYLE_LINENUMBER, 30);
    Prefs().UpdateEditor(editor);
    EXPECT_EQ(editor->GetMarginWidth(0), measured);

    // ... a changed one is measured again.
    wxTavrinStyles& styles = m_options.GetEditorStyles();
    // The order matters: the styles go to the control first, and only then do the preferences
    // measure the margin text in the new font. The other way round the margin would be measured in
    // the old one.
    styles.SetSize(TAVRIN_STYLE_DEFAULT, 20); // the line numbers take the default size
    styles.UpdateAllEditors();
    Prefs().UpdateAllEditors();
    EXPECT_GT(editor->GetMarginWidth(0), measured);
    EXPECT_EQ(editor->GetMarginWidth(0), editor->TextWidth(wxSTC_STYLE_LINENUMBER, "_999999"));

    // Fixed widths, a negative one automatic, hidden margins 0.
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_MARKER_MARGIN, 1, false);
    // Held back with false, as is the line before; the SetPrefInt that follows pushes all three
    // changes in one go.
    Prefs().SetPrefInt(TAVRIN_PREF_MARGIN1_WIDTH, -5, false);
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_FOLD_MARGIN, 0);
    // Any negative width means automatic, so -5 gives the same measured width that -1 gave margin
    // 0.
    EXPECT_EQ(editor->GetMarginWidth(1), editor->GetMarginWidth(0));
    EXPECT_EQ(editor->GetMarginWidth(2), 0);
}

TEST_F(PrefsTest, FoldMarginStyleShowsInEditors)
{
    wxTavrin* first = NewEditor();
    wxTavrin* second = NewEditor();
    second->RefEditor(first);
    // The starting symbol is the boxed plus, which makes the change to circles below visible.
    EXPECT_EQ(first->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDER), wxSTC_MARK_BOXPLUS);

    Prefs().SetPrefInt(TAVRIN_PREF_FOLD_MARGIN_STYLE, TAVRIN_FOLDMARGIN_STYLE_CIRCLES);
    for (wxTavrin* editor : {first, second})
        EXPECT_EQ(editor->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDER), wxSTC_MARK_CIRCLEPLUS);
    // The preference also changes the marker in the shared style set. Otherwise a later styles
    // update would bring the boxes back.
    EXPECT_EQ(m_options.GetEditorStyles().GetMarkerSymbol(wxSTC_MARKNUM_FOLDER),
              wxSTC_MARK_CIRCLEPLUS);

    // An unknown fold margin style leaves the markers alone.
    Prefs().SetPrefInt(TAVRIN_PREF_FOLD_MARGIN_STYLE, 9);
    EXPECT_EQ(first->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDER), wxSTC_MARK_CIRCLEPLUS);
}

// Hand-edited values at the ends of the integer range must not break the
// control: it still paints, indents and takes text.
TEST_F(PrefsTest, ExtremeValuesKeepTheEditorWorking)
{
    wxTavrin* editor = NewEditor();
    wxString text;
    // Each line begins with a tab and is long, so tab width, indentation and wrapping all take
    // part when the text is laid out.
    for (int n = 0; n < 40; n++)
        text += wxT("\tsome words on a line long enough to wrap in a narrow window\n");
    editor->SetText(text);

    // The values are text, as they would be in a configuration file: both ends of the int range, a
    // large number within it, and -1.
    for (const char* value : {"2147483647", "-2147483648", "1000000", "-1"})
    {
        for (int n = 0; n < TAVRIN_PREF__MAX; n++)
        {
            // Only number and flag preferences get the value; text ones such as the completion
            // stops keep theirs.
            if (wxTavrinPrefs::GetPrefFlags(n) & (TAVRIN_PREF_FLAG_INT | TAVRIN_PREF_FLAG_BOOL))
                Prefs().SetPref(n, value, false);
        }
        // One update after the whole set is filled, so the editor meets the extreme values
        // together and not one at a time.
        Prefs().UpdateAllEditors();
        // Refresh only marks the window for painting. ProcessEvents lets the paint happen, and
        // that is where a bad width or zoom would do harm.
        editor->Refresh();
        ProcessEvents();
        editor->GotoLine(3);
        editor->Tab();
        editor->NewLine();
        editor->AddText(wxT("x"));
        editor->Refresh();
        ProcessEvents();

        // The set keeps the raw number and the limit is applied on the way to the control. So
        // 2147483647 may be stored as zoom or tab width, but the editor shows at most 20 and 256.
        EXPECT_GE(editor->GetZoom(), -10) << value;
        EXPECT_LE(editor->GetZoom(), 20) << value;
        EXPECT_LE(editor->GetTabWidth(), 256) << value;
        EXPECT_LE(editor->GetIndent(), 256) << value;
        EXPECT_LE(editor->GetMarginWidth(2), 4096) << value;
    }
    // Copy() puts the initial values into the existing data. The registered editors stay
    // registered, so the next call still reaches them.
    Prefs().Copy(wxTavrinPrefs(true));
    Prefs().UpdateAllEditors();
    EXPECT_EQ(editor->GetZoom(), 0);
}

TEST_F(PrefsTest, MenuCheckMarks)
{
    wxMenu menu;
    const int ids[] = {TAVRIN_PREF_VIEW_EOL, TAVRIN_PREF_WRAP_MODE, TAVRIN_PREF_VIEW_FOLD_MARGIN,
                       TAVRIN_PREF_INDENT_GUIDES, TAVRIN_PREF_EDGE_COLUMN /* not a toggle */};
    // A menu item belongs to a preference purely by its id, the first id plus the preference
    // number, so the two numberings must stay in step.
    for (int pref_n : ids)
        menu.AppendCheckItem(ID_TAVRIN_PREF__FIRST + pref_n, wxT("item"));
    // These two preferences are on initially, so their items start unticked to show that the
    // update sets marks as well as clearing them.
    menu.Check(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_FOLD_MARGIN, false);
    menu.Check(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_INDENT_GUIDES, false);

    // A mode other than 0 or 1, to show that an item is ticked for any value that is not 0.
    Prefs().SetPrefInt(TAVRIN_PREF_WRAP_MODE, wxSTC_WRAP_CHAR, false);
    Prefs().UpdateMenuToolItems(&menu, NULL, NULL);
    EXPECT_FALSE(menu.IsChecked(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_EOL));
    EXPECT_TRUE(menu.IsChecked(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_WRAP_MODE));
    EXPECT_TRUE(menu.IsChecked(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_FOLD_MARGIN));
    EXPECT_TRUE(menu.IsChecked(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_INDENT_GUIDES));
    // The edge column is 80, so a test for nonzero alone would tick it. It stays clear because the
    // preference is not a toggle.
    EXPECT_FALSE(menu.IsChecked(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_EDGE_COLUMN));

    Prefs().UpdateMenuToolItems(NULL, NULL, NULL); // nothing to do
}

TEST_F(PrefsTest, SaveConfigKeysAndFlags)
{
    TempConfig cfg;
    wxConfigBase& config = *cfg.GetConfig();
    const wxString path = wxT("/wxTavrin/Preferences");

    // The last argument 1 limits saving to values that differ from the initial ones. With none
    // changed, not even an empty group may be created.
    Prefs().SaveConfig(config, path, 1);
    EXPECT_FALSE(config.HasGroup(path)) << "an unchanged set writes nothing with flags";

    ASSERT_TRUE(Prefs().SaveConfig(config, path));
    // One entry for each preference without TAVRIN_PREF_FLAG_NOSAVE. A preference added to the
    // table without that flag changes this count.
    EXPECT_EQ(CountEntries(config, path), 48u);
    EXPECT_EQ(config.ReadLong(path + wxT("/Highlight_Syntax"), -1), 1);
    EXPECT_EQ(config.ReadLong(path + wxT("/Caret_Policy_X"), -1), 13);
    // Margin1_Width carries the flag, so even a full save leaves it out.
    EXPECT_FALSE(config.HasEntry(path + wxT("/Margin1_Width")));

    // With flags only the changed values; others already there stay.
    config.DeleteGroup(path);
    config.Write(path + wxT("/Zoom"), 3L);
    // Changes one value in the set while the Zoom of 3 exists only in the configuration. Saving
    // with flags must add the first without touching the second, which gives the two entries
    // counted below.
    Prefs().SetPrefInt(TAVRIN_PREF_TAB_WIDTH, 8, false);
    // The path ends in a slash here and not in the calls above; both forms lead to the same keys.
    Prefs().SaveConfig(config, path + wxT("/"), 1);
    EXPECT_EQ(CountEntries(config, path), 2u);
    EXPECT_EQ(config.ReadLong(path + wxT("/Tab_Width"), -1), 8);
    EXPECT_EQ(config.ReadLong(path + wxT("/Zoom"), -1), 3);
}

TEST_F(PrefsTest, ConfigRoundTripAndLoad)
{
    TempConfig cfg;
    wxConfigBase& config = *cfg.GetConfig();
    const wxString path = wxT("/wxTavrin/Preferences");
    wxTavrin* first = NewEditor();
    wxTavrin* second = NewEditor();
    second->RefEditor(first);

    // A set of its own with no editors, so its values can reach the two views only through the
    // saved configuration.
    wxTavrinPrefs changed(true);
    changed.SetPrefInt(TAVRIN_PREF_WRAP_MODE, wxSTC_WRAP_WORD);
    changed.SetPrefInt(TAVRIN_PREF_EDGE_COLUMN, 120);
    changed.SetPrefInt(TAVRIN_PREF_VIEW_LINE_MARGIN, 1);
    changed.SetPrefInt(TAVRIN_PREF_MARGIN1_MASK, -1); // not saved
    ASSERT_TRUE(changed.SaveConfig(config, path));
    cfg.Flush();

    // Loading also pushes the values to the registered editors; there is no update call before the
    // editors are checked below.
    ASSERT_TRUE(Prefs().LoadConfig(config, path));
    EXPECT_FALSE(Prefs().IsEqualTo(changed)) << "the mask was not saved";
    // This is the initial mask, the complement of the folder mask 0xFE000000. The loading set
    // still holds it because no key was there to replace it, so with this value the two sets match
    // in every preference.
    changed.SetPrefInt(TAVRIN_PREF_MARGIN1_MASK, 0x01FFFFFF);
    EXPECT_TRUE(Prefs().IsEqualTo(changed));
    for (wxTavrin* editor : {first, second})
    {
        EXPECT_EQ(editor->GetWrapMode(), wxSTC_WRAP_WORD);
        EXPECT_EQ(editor->GetEdgeColumn(), 120);
        // The margin was turned on with its automatic width, so the check asks only for a width
        // above 0, which depends on the font.
        EXPECT_GT(editor->GetMarginWidth(0), 0);
    }

    // A preference that is never saved is still read.
    config.Write(path + wxT("/Margin1_Width"), 33L);
    // Hand-edited integers read by the integer rule; absent keys change nothing.
    config.Write(path + wxT("/Tab_Width"), wxT("12 spaces"));
    // A key that is present but holds no number counts as a value and reads as 0. That differs
    // from an absent key, which leaves the preference alone.
    config.Write(path + wxT("/Indent_Width"), wxT("none"));
    config.Write(path + wxT("/Caret_Period"), wxT("999999999999999"));
    config.DeleteEntry(path + wxT("/Zoom"));
    // Set after the key is deleted and before loading, so the 2 found afterwards shows that a load
    // does not reset preferences without a key.
    Prefs().SetPrefInt(TAVRIN_PREF_ZOOM, 2, false);
    Prefs().LoadConfig(config, path);
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_MARGIN1_WIDTH), 33);
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_TAB_WIDTH), 12);
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_INDENT_WIDTH), 0);
    // The stored text has more digits than an int can hold, so it reads as the largest int instead
    // of an overflowed number.
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_CARET_PERIOD), INT_MAX);
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_ZOOM), 2);
    EXPECT_EQ(second->GetTabWidth(), 12);
}

// Values from a hand-edited configuration reach the control only within
// what it can show: the line-end mode and the enumerations in their range,
// the caret width as the preference dialog offers it, and the margins
// together at most half the window, whatever its size.
TEST_F(PrefsTest, ConfigValuesKeptWithinTheControl)
{
    TempConfig cfg;
    wxConfigBase& config = *cfg.GetConfig();
    const wxString path = wxT("/wxTavrin/Preferences");
    wxTavrin* editor = NewEditor(wxSize(400, 300));
    // Values outside a range go to its nearest end: line-end mode 7 becomes LF, the highest, and
    // -3 becomes CRLF, the lowest. The caret width is held between 1 and 3, so 0 gives 1 and 99
    // gives 3.
    const struct
    {
        const char* key;
        const char* value;
        std::function<int(wxTavrin*)> get;
        int expected;
    } cases[] = {
        {"EOL_Mode", "7", [](wxTavrin* e) { return e->GetEOLMode(); }, wxSTC_EOL_LF},
        {"EOL_Mode", "-3", [](wxTavrin* e) { return e->GetEOLMode(); }, wxSTC_EOL_CRLF},
        {"Caret_Width", "0", [](wxTavrin* e) { return e->GetCaretWidth(); }, 1},
        {"Caret_Width", "99", [](wxTavrin* e) { return e->GetCaretWidth(); }, 3},
        {"Wrap_Mode", "12", [](wxTavrin* e) { return e->GetWrapMode(); }, wxSTC_WRAP_WHITESPACE},
        {"View_Whitespace", "-1", [](wxTavrin* e) { return e->GetViewWhiteSpace(); },
         wxSTC_WS_INVISIBLE},
        {"Edge_Mode", "40", [](wxTavrin* e) { return e->GetEdgeMode(); }, wxSTC_EDGE_BACKGROUND},
        {"Layout_Cache", "9", [](wxTavrin* e) { return e->GetLayoutCache(); },
         wxSTC_CACHE_DOCUMENT},
    };
    // Keys written by earlier rows stay in the configuration and are loaded again each time. That
    // does no harm, as each row checks only the key it has just written.
    for (const auto& c : cases)
    {
        config.Write(path + wxT("/") + c.key, wxString(c.value));
        ASSERT_TRUE(Prefs().LoadConfig(config, path));
        EXPECT_EQ(c.get(editor), c.expected) << c.key << "=" << c.value;
    }

    config.Write(path + wxT("/View_Line_Margin"), 1L);
    config.Write(path + wxT("/View_Marker_Margin"), 1L);
    config.Write(path + wxT("/Margin0_Width"), 150L);
    config.Write(path + wxT("/Margin1_Width"), 1000000L);
    ASSERT_TRUE(Prefs().LoadConfig(config, path));
    // Reads the widths anew at each call, so the same function serves before and after the window
    // is resized.
    const auto total = [editor]()
    { return editor->GetMarginWidth(0) + editor->GetMarginWidth(1) + editor->GetMarginWidth(2); };
    // Based on the client area, which can be smaller than the 400 asked for. It is kept from
    // before the resizing and serves as a yardstick afterwards.
    const int half = editor->GetClientSize().x / 2;
    // Margin 0 gets its full 150 and the other two share the rest. With a client width of 400 half
    // is 200, so the 1000000 asked for by margin 1 shrinks until margins 1 and 2 fit in 50.
    EXPECT_EQ(editor->GetMarginWidth(0), 150);
    EXPECT_EQ(total(), half);

    // A wider window gives them room again, a narrower one takes it.
    editor->SetSize(wxSize(800, 300));
    EXPECT_EQ(total(), editor->GetClientSize().x / 2);
    // Margin 1 alone now exceeds the former limit for all three. It can grow because the width it
    // asked for is still in the set, not the one it was cut to.
    EXPECT_GT(editor->GetMarginWidth(1), half);
    editor->SetSize(wxSize(200, 300));
    EXPECT_EQ(total(), editor->GetClientSize().x / 2);
    // Half of a window 200 wide is at most 100, so even margin 0 can no longer keep its 150.
    EXPECT_LT(editor->GetMarginWidth(0), 150);
}
