/////////////////////////////////////////////////////////////////////////////
// Name:        src/settings/tavrinprefs.cpp
// Purpose:     wxTavrinPrefBase and wxTavrinPrefs
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/confbase.h>

#include <climits>

// ----------------------------------------------------------------------------
// wxTavrinPrefBase
// ----------------------------------------------------------------------------

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinPrefBase, wxObject);

// The list lives in the ref data, so preference sets that share ref data also share one list of
// editors. The pointer stays NULL until there is ref data, which is why the callers below check
// IsOk() before they dereference it.
wxArrayTavrin* wxTavrinPrefBase::GetEditorArray() const
{
    wxTavrinPrefBase_RefData* data = (wxTavrinPrefBase_RefData*)m_refData;
    return data ? &data->m_editors : NULL;
}

// An editor is listed once however often it registers. With update set, the preferences are pushed
// even if it was already on the list, so a repeated call works as a forced refresh.
void wxTavrinPrefBase::RegisterEditor(wxTavrin* editor, bool update)
{
    wxCHECK_RET(IsOk(), wxT("wxTavrinPrefBase not created"));
    wxCHECK_RET(editor, wxT("Invalid editor"));

    if (FindEditor(editor) == wxNOT_FOUND)
        GetEditorArray()->Add(editor);
    if (update)
        UpdateEditor(editor);
}

// An editor that is not on the list is ignored. Removing one moves the later editors down by one
// index, so an index taken from FindEditor() earlier must not be kept across this call.
void wxTavrinPrefBase::RemoveEditor(wxTavrin* editor)
{
    wxCHECK_RET(IsOk(), wxT("wxTavrinPrefBase not created"));
    wxCHECK_RET(editor, wxT("Invalid editor"));

    int n = FindEditor(editor);
    if (n != wxNOT_FOUND)
        GetEditorArray()->RemoveAt(n);
}

// Looks for the pointer itself and returns its index, or wxNOT_FOUND when the editor is absent or
// there is no ref data. Callers have to compare with wxNOT_FOUND, since 0 is a valid index.
int wxTavrinPrefBase::FindEditor(wxTavrin* editor) const
{
    wxCHECK_MSG(IsOk(), wxNOT_FOUND, wxT("wxTavrinPrefBase not created"));
    return GetEditorArray()->Index(editor);
}

size_t wxTavrinPrefBase::GetEditorCount() const
{
    wxCHECK_MSG(IsOk(), 0, wxT("wxTavrinPrefBase not created"));
    return GetEditorArray()->GetCount();
}

// The index follows the order of registration. One past the end gives NULL after the check fails,
// so a loop should run from 0 to GetEditorCount() - 1.
wxTavrin* wxTavrinPrefBase::GetEditor(size_t n) const
{
    wxCHECK_MSG(IsOk(), NULL, wxT("wxTavrinPrefBase not created"));
    wxCHECK_MSG(n < GetEditorArray()->GetCount(), NULL, wxT("Invalid editor index"));
    return GetEditorArray()->Item(n);
}

// Every space becomes an underscore: "Tab Width" is stored under "Tab_Width". SaveConfig() and
// LoadConfig() both build their keys here, so a change to this rule would leave settings saved
// earlier unread.
wxString wxTavrinPrefBase::NameToConfigKey(const wxString& name)
{
    wxString key(name);
    key.Replace(wxT(" "), wxT("_"));
    return key;
}

// Undoes NameToConfigKey() only for names without an underscore of their own: "a_b" comes back as
// "a b". The built-in names contain none, so they survive the round trip.
wxString wxTavrinPrefBase::ConfigKeyToName(const wxString& key)
{
    wxString name(key);
    name.Replace(wxT("_"), wxT(" "));
    return name;
}

void wxTavrinPrefBase::UpdateAllEditors()
{
    wxCHECK_RET(IsOk(), wxT("wxTavrinPrefBase not created"));
    // Work on a copy: an update may make an editor register or leave, and an
    // editor that left meanwhile is not touched.
    wxArrayTavrin editors(*GetEditorArray());
    for (size_t n = 0; n < editors.GetCount(); n++)
    {
        // The lookup goes to the live list, not to the copy, and compares pointers without
        // dereferencing them. An editor that registers during the loop is not in the copy and is
        // not reached by this pass.
        if (FindEditor(editors[n]) != wxNOT_FOUND)
            UpdateEditor(editors[n]);
    }
}

// ----------------------------------------------------------------------------
// The built-in preference table
// ----------------------------------------------------------------------------

namespace
{

// Type and NOSAVE combinations for the table below. The type bit decides how a value is stored,
// read and pushed, and NOSAVE makes SaveConfig() pass the preference over.
enum
{
    PREF_STRING = TAVRIN_PREF_FLAG_STRING,
    PREF_INT = TAVRIN_PREF_FLAG_INT,
    PREF_BOOL = TAVRIN_PREF_FLAG_BOOL,
    PREF_INT_NOSAVE = TAVRIN_PREF_FLAG_INT | TAVRIN_PREF_FLAG_NOSAVE,
    PREF_BOOL_NOSAVE = TAVRIN_PREF_FLAG_BOOL | TAVRIN_PREF_FLAG_NOSAVE,
    PREF_STRING_NOSAVE = TAVRIN_PREF_FLAG_STRING | TAVRIN_PREF_FLAG_NOSAVE
};

// New documents end their lines as the platform's text files do.
#ifdef __WXMSW__
const int TAVRIN_PLATFORM_EOL_MODE = wxSTC_EOL_CRLF;
#else
const int TAVRIN_PLATFORM_EOL_MODE = wxSTC_EOL_LF;
#endif

// One row of the built-in table. The row holds no id: its position is the id, so a row inserted,
// removed or moved without the same change to the TAVRIN_PREF_ ids shifts every later preference
// onto the wrong id.
struct TavrinPrefInit
{
    // Also the source of the config key, so renaming a preference cuts it off from values already
    // saved under the old name.
    const wxChar* name;
    // Selects the member that counts: with the INT or BOOL bit set Init() reads value, otherwise
    // it reads text.
    int flags;
    int value;          // for integer and flag preferences
    const wxChar* text; // for text preferences
};

// In pref id order.
const TavrinPrefInit s_prefTable[TAVRIN_PREF__MAX] = {
    {wxT("Highlight Syntax"), PREF_BOOL, 1, NULL},
    {wxT("Highlight Preprocessor"), PREF_BOOL, 1, NULL},
    {wxT("Highlight Braces"), PREF_BOOL, 1, NULL},
    {wxT("Load Init Language"), PREF_BOOL, 1, NULL},
    {wxT("Load Unicode"), PREF_INT, 0, NULL},
    {wxT("Wrap Mode"), PREF_INT, 0, NULL},
    {wxT("Wrap Visual Flags"), PREF_INT, wxSTC_WRAPVISUALFLAG_END, NULL},
    {wxT("Wrap Visual Flags Location"), PREF_INT, 0, NULL},
    {wxT("Wrap Start Indent"), PREF_INT, 0, NULL},
    {wxT("Zoom"), PREF_INT, 0, NULL},
    {wxT("View EOL"), PREF_BOOL, 0, NULL},
    {wxT("View Whitespace"), PREF_INT, 0, NULL},
    {wxT("Indent Guides"), PREF_BOOL, 1, NULL},
    {wxT("Edge Mode"), PREF_INT, wxSTC_EDGE_LINE, NULL},
    {wxT("Edge Column"), PREF_INT, 80, NULL},
    {wxT("View Line Margin"), PREF_BOOL, 0, NULL},
    {wxT("View Marker Margin"), PREF_BOOL, 0, NULL},
    {wxT("View Fold Margin"), PREF_BOOL, 1, NULL},
    {wxT("Use Tabs"), PREF_BOOL, 0, NULL},
    {wxT("Tab Indents"), PREF_BOOL, 1, NULL},
    {wxT("Tab Width"), PREF_INT, 4, NULL},
    {wxT("Indent Width"), PREF_INT, 4, NULL},
    {wxT("BackSpace Unindents"), PREF_BOOL, 1, NULL},
    {wxT("Auto Indent"), PREF_BOOL, 1, NULL},
    {wxT("Caret Line Visible"), PREF_BOOL, 1, NULL},
    {wxT("Caret Width"), PREF_INT, 1, NULL},
    {wxT("Caret Period"), PREF_INT, 500, NULL},
    {wxT("Caret Policy X"), PREF_INT, wxSTC_CARET_SLOP | wxSTC_CARET_STRICT | wxSTC_CARET_EVEN,
     NULL},
    {wxT("Caret Policy Y"), PREF_INT, wxSTC_CARET_SLOP | wxSTC_CARET_STRICT | wxSTC_CARET_EVEN,
     NULL},
    {wxT("Caret Slop X"), PREF_INT, 1, NULL},
    {wxT("Caret Slop Y"), PREF_INT, 1, NULL},
    {wxT("Visible Policy"), PREF_INT, wxSTC_VISIBLE_SLOP | wxSTC_VISIBLE_STRICT, NULL},
    {wxT("Visible Slop"), PREF_INT, 1, NULL},
    {wxT("EOL Mode"), PREF_INT, TAVRIN_PLATFORM_EOL_MODE, NULL},
    {wxT("Selection mode"), PREF_INT, -1, NULL},
    {wxT("Print Magnification"), PREF_INT, -2, NULL},
    {wxT("Print Colour Mode"), PREF_INT, wxSTC_PRINT_COLOURONWHITE, NULL},
    {wxT("Print Wrap Mode"), PREF_INT, wxSTC_WRAP_WORD, NULL},
    {wxT("Print Linenumbers"), PREF_INT, 0, NULL},
    {wxT("Fold Flags"), PREF_INT,
     wxSTC_FOLDFLAG_LINEBEFORE_CONTRACTED | wxSTC_FOLDFLAG_LINEAFTER_CONTRACTED, NULL},
    {wxT("Fold Styles"), PREF_INT, 1023, NULL},
    {wxT("Fold Margin Style"), PREF_INT, TAVRIN_FOLDMARGIN_STYLE_SQUARES, NULL},
    {wxT("Buffered Draw"), PREF_BOOL, 1, NULL},
    // Drawn in one phase, the text's background hides the long-line guide.
    {wxT("Two Phase Draw"), PREF_BOOL, 1, NULL},
    {wxT("Layout Cache"), PREF_INT, wxSTC_CACHE_PAGE, NULL},
    {wxT("Use Antialiasing"), PREF_BOOL, 1, NULL},
    {wxT("Save Remove Trailing Whitespace"), PREF_BOOL, 0, NULL},
    {wxT("Save Convert EOL"), PREF_BOOL, 0, NULL},
    {wxT("Horizontal Scrollbar"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Vertical Scrollbar"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Margin0 Type"), PREF_INT_NOSAVE, wxSTC_MARGIN_NUMBER, NULL},
    {wxT("Margin1 Type"), PREF_INT_NOSAVE, wxSTC_MARGIN_SYMBOL, NULL},
    {wxT("Margin2 Type"), PREF_INT_NOSAVE, wxSTC_MARGIN_SYMBOL, NULL},
    {wxT("Margin0 Width"), PREF_INT_NOSAVE, -1, NULL},
    {wxT("Margin1 Width"), PREF_INT_NOSAVE, 16, NULL},
    {wxT("Margin2 Width"), PREF_INT_NOSAVE, 16, NULL},
    {wxT("Margin0 Mask"), PREF_INT_NOSAVE, 0, NULL},
    {wxT("Margin1 Mask"), PREF_INT_NOSAVE, 0x01FFFFFF, NULL},
    {wxT("Margin2 Mask"), PREF_INT_NOSAVE, (int)wxSTC_MASK_FOLDERS, NULL},
    {wxT("Margin0 Sensitive"), PREF_BOOL_NOSAVE, 0, NULL},
    {wxT("Margin1 Sensitive"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Margin2 Sensitive"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Bookmark Margin1 DClick"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Auto Completion Stops"), PREF_STRING_NOSAVE, 0, wxT(" ()[]{}<>:;.?")},
    {wxT("Auto Completion Separator"), PREF_INT_NOSAVE, ' ', NULL},
    {wxT("Auto Completion FillUps"), PREF_STRING_NOSAVE, 0, wxT("")},
    {wxT("Auto Completion Cancel at Start"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Auto Completion Choose Single"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Auto Completion Ignore Case"), PREF_BOOL_NOSAVE, 0, NULL},
    {wxT("Auto Completion Auto Hide"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Auto Completion Drop Rest of Word"), PREF_BOOL_NOSAVE, 1, NULL},
    {wxT("Auto Completion Type Separator"), PREF_INT_NOSAVE, '?', NULL},
};

// The three parallel arrays of the process-wide table.
struct TavrinPrefTable
{
    // Indexed by pref id, like the other two arrays. Init() takes an empty names array as the sign
    // that the table has not been filled yet.
    wxArrayString names;
    // The defaults, all kept as text: an edge column of 80 is held as "80". Create() copies this
    // array into each new set, and SaveConfig() compares against it.
    wxArrayString values;
    // Flags belong to the preference and not to a set, so they hold for all wxTavrinPrefs objects
    // at once.
    wxArrayInt flags;
};

// The table is a local static, built on the first call. That lets a wxTavrinPrefs object that is
// itself static use it, whatever order the source files are initialised in.
TavrinPrefTable& GetPrefTable()
{
    static TavrinPrefTable s_table;
    return s_table;
}

// The lexer properties of the "Fold Styles" bits, lowest bit first.
const wxChar* const s_foldStyleProps[] = {wxT("fold.compact"),       wxT("fold.comment"),
                                          wxT("fold.preprocessor"),  wxT("fold.at.else"),
                                          wxT("fold.html"),          wxT("fold.html.preprocessor"),
                                          wxT("fold.directive"),     wxT("fold.comment.python"),
                                          wxT("fold.quotes.python"), wxT("tab.timmy.whinge.level")};

// ----------------------------------------------------------------------------
// Pushing a preference into the control: compare with the control's getter
// and call the setter only when the two differ.
// ----------------------------------------------------------------------------

typedef int (*TavrinPrefGetter)(wxStyledTextCtrl* stc);
// Getter and setter are plain function pointers. The lambdas in the macros below convert to them
// only because they capture nothing.
typedef void (*TavrinPrefSetter)(wxStyledTextCtrl* stc, int value);

// Ties one preference to the control's getter and setter. UpdateEditor() walks arrays of these
// entries, so a preference that needs just a single int passed on can be added as one more row.
struct TavrinPrefApply
{
    // Given explicitly because the arrays leave out ids that need special handling, so the
    // position in an array is not the id.
    int pref_n;
    TavrinPrefGetter get;
    TavrinPrefSetter set;
    // The range passed to the control; values beyond it would overflow the
    // control's arithmetic or make it allocate without bound.
    int min;
    // Both ends are inclusive. INT_MIN and INT_MAX together mean that the value is passed on as it
    // is.
    int max;
};

// The getter and setter arguments are pasted after "stc->", and the setter text has to use the
// name "value" for its parameter. The getter's result is cast to int, so a bool getter yields 0 or
// 1 and can be compared with a flag preference, which UpdateEditor() reduces to 0 or 1 as well.
#define TAVRIN_APPLY_RANGE(pref, getter, setter, lo, hi)                                           \
    {                                                                                              \
        pref, [](wxStyledTextCtrl* stc) { return (int)stc->getter; },                              \
            [](wxStyledTextCtrl* stc, int value) { stc->setter; }, lo, hi                          \
    }
// For flags and for values that need no clamping: the full int range lets everything through.
#define TAVRIN_APPLY(pref, getter, setter)                                                         \
    TAVRIN_APPLY_RANGE(pref, getter, setter, INT_MIN, INT_MAX)

// Ids 5 to 14, 18 to 22 and 24 to 26.
const TavrinPrefApply s_applyView[] = {
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_WRAP_MODE, GetWrapMode(), SetWrapMode(value), wxSTC_WRAP_NONE,
                       wxSTC_WRAP_WHITESPACE),
    TAVRIN_APPLY(TAVRIN_PREF_WRAP_VISUAL_FLAGS, GetWrapVisualFlags(), SetWrapVisualFlags(value)),
    TAVRIN_APPLY(TAVRIN_PREF_WRAP_VISUAL_FLAGS_LOCATION, GetWrapVisualFlagsLocation(),
                 SetWrapVisualFlagsLocation(value)),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_WRAP_START_INDENT, GetWrapStartIndent(),
                       SetWrapStartIndent(value), 0, 256),
    // The range of the control's own zoom keys.
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_ZOOM, GetZoom(), SetZoom(value), -10, 20),
    TAVRIN_APPLY(TAVRIN_PREF_VIEW_EOL, GetViewEOL(), SetViewEOL(value != 0)),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_VIEW_WHITESPACE, GetViewWhiteSpace(), SetViewWhiteSpace(value),
                       wxSTC_WS_INVISIBLE, wxSTC_WS_VISIBLEONLYININDENT),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_INDENT_GUIDES, GetIndentationGuides(),
                       SetIndentationGuides(value), wxSTC_IV_NONE, wxSTC_IV_LOOKBOTH),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_EDGE_MODE, GetEdgeMode(), SetEdgeMode(value), wxSTC_EDGE_NONE,
                       wxSTC_EDGE_BACKGROUND),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_EDGE_COLUMN, GetEdgeColumn(), SetEdgeColumn(value), 0, 100000),
    TAVRIN_APPLY(TAVRIN_PREF_USE_TABS, GetUseTabs(), SetUseTabs(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_TAB_INDENTS, GetTabIndents(), SetTabIndents(value != 0)),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_TAB_WIDTH, GetTabWidth(), SetTabWidth(value), 1, 256),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_INDENT_WIDTH, GetIndent(), SetIndent(value), 0, 256),
    TAVRIN_APPLY(TAVRIN_PREF_BACKSPACE_UNINDENTS, GetBackSpaceUnIndents(),
                 SetBackSpaceUnIndents(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_CARET_LINE_VISIBLE, GetCaretLineVisible(),
                 SetCaretLineVisible(value != 0)),
    // The widths the preference dialog offers.
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_CARET_WIDTH, GetCaretWidth(), SetCaretWidth(value), 1, 3),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_CARET_PERIOD, GetCaretPeriod(), SetCaretPeriod(value), 0,
                       INT_MAX),
};

// Ids 33 to 37.
const TavrinPrefApply s_applyEOLPrint[] = {
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_EOL_MODE, GetEOLMode(), SetEOLMode(value), wxSTC_EOL_CRLF,
                       wxSTC_EOL_LF),
    TAVRIN_APPLY(TAVRIN_PREF_SELECTION_MODE, GetSelectionMode(), SetSelectionMode(value)),
    TAVRIN_APPLY(TAVRIN_PREF_PRINT_MAGNIFICATION, GetPrintMagnification(),
                 SetPrintMagnification(value)),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_PRINT_COLOUR_MODE, GetPrintColourMode(),
                       SetPrintColourMode(value), wxSTC_PRINT_NORMAL,
                       wxSTC_PRINT_COLOURONWHITEDEFAULTBG),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_PRINT_WRAP_MODE, GetPrintWrapMode(), SetPrintWrapMode(value),
                       wxSTC_WRAP_NONE, wxSTC_WRAP_WHITESPACE),
};

// Ids 42 to 45, 48, 49, the margin types, masks and sensitivity.
const TavrinPrefApply s_applyDrawMargins[] = {
    TAVRIN_APPLY(TAVRIN_PREF_BUFFERED_DRAW, GetBufferedDraw(), SetBufferedDraw(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_TWO_PHASE_DRAW, GetTwoPhaseDraw(), SetTwoPhaseDraw(value != 0)),
    TAVRIN_APPLY_RANGE(TAVRIN_PREF_LAYOUT_CACHE, GetLayoutCache(), SetLayoutCache(value),
                       wxSTC_CACHE_NONE, wxSTC_CACHE_DOCUMENT),
    TAVRIN_APPLY(TAVRIN_PREF_USE_ANTIALIASING, GetUseAntiAliasing(),
                 SetUseAntiAliasing(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_HORIZONTAL_SCROLLBAR, GetUseHorizontalScrollBar(),
                 SetUseHorizontalScrollBar(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_VERTICAL_SCROLLBAR, GetUseVerticalScrollBar(),
                 SetUseVerticalScrollBar(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN0_TYPE, GetMarginType(0), SetMarginType(0, value)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN1_TYPE, GetMarginType(1), SetMarginType(1, value)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN2_TYPE, GetMarginType(2), SetMarginType(2, value)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN0_MASK, GetMarginMask(0), SetMarginMask(0, value)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN1_MASK, GetMarginMask(1), SetMarginMask(1, value)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN2_MASK, GetMarginMask(2), SetMarginMask(2, value)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN0_SENSITIVE, GetMarginSensitive(0),
                 SetMarginSensitive(0, value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN1_SENSITIVE, GetMarginSensitive(1),
                 SetMarginSensitive(1, value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_MARGIN2_SENSITIVE, GetMarginSensitive(2),
                 SetMarginSensitive(2, value != 0)),
};

// Ids 64 and 66 to 71; 63 and 65 are passed unconditionally.
const TavrinPrefApply s_applyAutoComp[] = {
    TAVRIN_APPLY(TAVRIN_PREF_AUTO_COMPLETION_SEPARATOR, AutoCompGetSeparator(),
                 AutoCompSetSeparator(value)),
    TAVRIN_APPLY(TAVRIN_PREF_AUTO_COMPLETION_CANCEL_AT_START, AutoCompGetCancelAtStart(),
                 AutoCompSetCancelAtStart(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_AUTO_COMPLETION_CHOOSE_SINGLE, AutoCompGetChooseSingle(),
                 AutoCompSetChooseSingle(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_AUTO_COMPLETION_IGNORE_CASE, AutoCompGetIgnoreCase(),
                 AutoCompSetIgnoreCase(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_AUTO_COMPLETION_AUTO_HIDE, AutoCompGetAutoHide(),
                 AutoCompSetAutoHide(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_AUTO_COMPLETION_DROP_REST_OF_WORD, AutoCompGetDropRestOfWord(),
                 AutoCompSetDropRestOfWord(value != 0)),
    TAVRIN_APPLY(TAVRIN_PREF_AUTO_COMPLETION_TYPE_SEPARATOR, AutoCompGetTypeSeparator(),
                 AutoCompSetTypeSeparator(value)),
};

#undef TAVRIN_APPLY
#undef TAVRIN_APPLY_RANGE

} // namespace

// ----------------------------------------------------------------------------
// wxTavrinPrefs
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinPrefs, wxTavrinPrefBase);

// With create false the object has no ref data until Create(), Copy() or a Ref() supplies it, but
// the process-wide table of names, flags and defaults is filled either way.
wxTavrinPrefs::wxTavrinPrefs(bool create) : wxTavrinPrefBase()
{
    Init();
    if (create)
        Create();
}

// Shares the ref data instead of copying it: values and registered editors are then common to both
// objects, and SetPref() makes no private copy before it writes. Use Copy() on a separate object
// to take over the values alone.
wxTavrinPrefs::wxTavrinPrefs(const wxTavrinPrefs& prefs) : wxTavrinPrefBase()
{
    Init();
    Ref(prefs);
}

// Fills the process-wide table from s_prefTable on the first call and returns at once on later
// ones. Rows are added in array order, which is what makes a row's position equal to its pref id.
void wxTavrinPrefs::Init()
{
    TavrinPrefTable& table = GetPrefTable();
    if (!table.names.IsEmpty())
        return;

    table.names.Alloc(TAVRIN_PREF__MAX);
    table.values.Alloc(TAVRIN_PREF__MAX);
    table.flags.Alloc(TAVRIN_PREF__MAX);
    for (size_t n = 0; n < WXSIZEOF(s_prefTable); n++)
    {
        const TavrinPrefInit& pref = s_prefTable[n];
        // Numbers and flags go through the int overload, which turns them into text. The other
        // rows hand over their text directly.
        if (pref.flags & (TAVRIN_PREF_FLAG_INT | TAVRIN_PREF_FLAG_BOOL))
            AddInitPref(pref.name, pref.value, pref.flags);
        else
            AddInitPref(pref.name, wxString(pref.text), pref.flags);
    }
}

// Appends to all three arrays together, which keeps them parallel, and returns the new id. It has
// to run after Init(): a preference added to an empty table would take id 0 and make Init() skip
// the built-in ones. Sets created before the call do not gain the new preference, so their count
// stays lower than GetInitPrefCount().
int wxTavrinPrefs::AddInitPref(const wxString& name, const wxString& value, int flags)
{
    TavrinPrefTable& table = GetPrefTable();
    table.names.Add(name);
    table.values.Add(value);
    table.flags.Add(flags);
    return (int)table.names.GetCount() - 1;
}

// The plain decimal form is what StringToPrefInt() reads back unchanged, for example -2 as "-2".
int wxTavrinPrefs::AddInitPref(const wxString& name, int value, int flags)
{
    return AddInitPref(name, wxString::Format(wxT("%d"), value), flags);
}

// The new ref data holds no default values yet. Create() is the method that makes a set with its
// defaults in place.
wxObjectRefData* wxTavrinPrefs::CreateRefData() const
{
    return new wxTavrinPref_RefData;
}

// Takes over the values only. Registered editors and the record of values given to them are left
// out, so a clone does not start to push its settings into the original's editors.
wxObjectRefData* wxTavrinPrefs::CloneRefData(const wxObjectRefData* data) const
{
    wxTavrinPref_RefData* clone = new wxTavrinPref_RefData;
    clone->m_prefs = ((const wxTavrinPref_RefData*)data)->m_prefs;
    return clone;
}

// Starts over with the default values. Other objects that shared the old ref data keep it, while
// editors registered there are not carried over and have to be registered again.
void wxTavrinPrefs::Create()
{
    UnRef();
    wxTavrinPref_RefData* data = new wxTavrinPref_RefData;
    // A copy of the defaults, so that a later SetPref() changes this set and not the process-wide
    // table.
    data->m_prefs = GetPrefTable().values;
    m_refData = data;
}

// Copies values but neither registers nor updates editors: this object's own editors stay on its
// list and show the new values only after UpdateAllEditors(). A target that was not created yet
// gets its own ref data first, so the two objects stay independent.
void wxTavrinPrefs::Copy(const wxTavrinPrefs& other)
{
    wxCHECK_RET(other.IsOk(), wxT("Prefs not created"));
    if (m_refData == other.m_refData)
        return;
    if (!IsOk())
        Create();
    GetPrefRefData()->m_prefs = other.GetPrefRefData()->m_prefs;
}

// Compares the stored text, not the numbers it stands for: "1" and "01" count as different
// although both read as 1. The registered editors play no part in the result.
bool wxTavrinPrefs::IsEqualTo(const wxTavrinPrefs& other) const
{
    wxCHECK_MSG(IsOk() && other.IsOk(), false, wxT("Prefs not created"));
    const wxArrayString& values = GetPrefRefData()->m_prefs;
    const wxArrayString& otherValues = other.GetPrefRefData()->m_prefs;
    // Counts differ when a preference was added to the table between the creation of the two sets.
    // The test also keeps the loop below within both arrays.
    if (values.GetCount() != otherValues.GetCount())
        return false;
    for (size_t n = 0; n < values.GetCount(); n++)
    {
        if (values[n] != otherValues[n])
            return false;
    }
    return true;
}

// The number of values in this set, which can be lower than GetInitPrefCount() if preferences were
// added after the set was created.
size_t wxTavrinPrefs::GetPrefCount() const
{
    wxCHECK_MSG(IsOk(), 0, wxT("Prefs not created"));
    return GetPrefRefData()->m_prefs.GetCount();
}

// Calls Init() first, so the static getters below, which all check their id against this count,
// also work before any wxTavrinPrefs object exists.
size_t wxTavrinPrefs::GetInitPrefCount()
{
    Init();
    return GetPrefTable().names.GetCount();
}

wxString wxTavrinPrefs::GetPrefName(int pref_n)
{
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)GetInitPrefCount(), wxEmptyString,
                wxT("Invalid pref id in wxTavrinPrefs::GetPrefName"));
    return GetPrefTable().names[pref_n];
}

// An invalid id gives 0 after the check fails, which means no type bit and no restriction, so
// callers should check the id themselves.
int wxTavrinPrefs::GetPrefFlags(int pref_n)
{
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)GetInitPrefCount(), 0,
                wxT("Invalid pref id in wxTavrinPrefs::GetPrefFlags"));
    return GetPrefTable().flags[pref_n];
}

wxString wxTavrinPrefs::GetInitPrefValue(int pref_n)
{
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)GetInitPrefCount(), wxEmptyString,
                wxT("Invalid pref id in wxTavrinPrefs::GetInitPrefValue"));
    return GetPrefTable().values[pref_n];
}

// Returns the stored text as it is, for number and flag preferences too.
wxString wxTavrinPrefs::GetPref(int pref_n) const
{
    wxCHECK_MSG(IsOk(), wxEmptyString, wxT("Prefs not created"));
    const wxArrayString& values = GetPrefRefData()->m_prefs;
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)values.GetCount(), wxEmptyString,
                wxT("Invalid pref id in wxTavrinPrefs::GetPrefInt"));
    return values[pref_n];
}

// Converts on each call and does not look at the type flag: a text preference that does not start
// with a number reads as 0.
int wxTavrinPrefs::GetPrefInt(int pref_n) const
{
    wxCHECK_MSG(IsOk(), 0, wxT("Prefs not created"));
    const wxArrayString& values = GetPrefRefData()->m_prefs;
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)values.GetCount(), 0,
                wxT("Invalid pref id in wxTavrinPrefs::GetPrefInt"));
    return StringToPrefInt(values[pref_n]);
}

// Any text is accepted and stored; ranges are applied only when UpdateEditor() pushes the value.
// With update set, every registered editor receives the whole set and not just this preference, so
// when changing several values pass false and call UpdateAllEditors() once at the end.
bool wxTavrinPrefs::SetPref(int pref_n, const wxString& value, bool update)
{
    wxCHECK_MSG(IsOk(), false, wxT("Prefs not created"));
    wxArrayString& values = GetPrefRefData()->m_prefs;
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)values.GetCount(), false,
                wxT("Invalid pref id in wxTavrinPrefs::SetPref"));
    values[pref_n] = value;
    if (update)
        UpdateAllEditors();
    return true;
}

bool wxTavrinPrefs::SetPrefInt(int pref_n, int value, bool update)
{
    return SetPref(pref_n, wxString::Format(wxT("%d"), value), update);
}

// Reads a leading number and ignores what follows: " -12px" gives -12, and text without a leading
// number gives 0. Numbers out of range stop at the nearest limit instead of wrapping round.
int wxTavrinPrefs::StringToPrefInt(const wxString& value)
{
    wxString::const_iterator it = value.begin();
    const wxString::const_iterator end = value.end();
    while (it != end && (*it == wxT(' ') || *it == wxT('\t') || *it == wxT('\n') ||
                         *it == wxT('\r') || *it == wxT('\v') || *it == wxT('\f')))
        ++it;

    bool negative = false;
    if (it != end && (*it == wxT('-') || *it == wxT('+')))
    {
        negative = *it == wxT('-');
        ++it;
    }

    // Accumulate as a negative number, whose range is the larger one.
    long long result = 0;
    // Each digit is subtracted: "42" goes from 0 to -4 and then to -42, and the sign is turned at
    // the end.
    for (; it != end && *it >= wxT('0') && *it <= wxT('9'); ++it)
    {
        result = result * 10 - (long long)(*it - wxT('0'));
        // Leaving as soon as the int range is exceeded keeps result small, so even a very long row
        // of digits cannot overflow the long long.
        if (result < INT_MIN)
            return negative ? INT_MIN : INT_MAX;
    }
    if (negative)
        return (int)result;
    // INT_MIN has no positive counterpart in an int. With a 32-bit int, "2147483648" reaches this
    // line as -2147483648 and is returned as INT_MAX.
    return result < -INT_MAX ? INT_MAX : (int)-result;
}

// Pushes the whole set into one editor. Most preferences go through the apply tables; those that
// need two values in one call, text, lexer properties or shared styles are handled between them.
// The editor need not be registered.
void wxTavrinPrefs::UpdateEditor(wxTavrin* editor)
{
    wxCHECK_RET(IsOk(), wxT("Prefs not created"));
    wxCHECK_RET(editor, wxT("Invalid wxTavrin"));

    // This set may be shorter than the process-wide table, so ids are checked against its own
    // count.
    const int count = (int)GetPrefCount();
    // Whether the preference exists in this set and may be pushed.
    const auto canUpdate = [count](int pref_n)
    { return pref_n < count && !(GetPrefFlags(pref_n) & TAVRIN_PREF_FLAG_NOUPDATE); };
    // The value as passed to the control: a flag reduced to 0 or 1.
    const auto value = [this](int pref_n)
    {
        const int v = GetPrefInt(pref_n);
        if (GetPrefFlags(pref_n) & TAVRIN_PREF_FLAG_BOOL)
            return v != 0 ? 1 : 0;
        return v;
    };
    // Holds the last zoom and EOL mode given to each editor, keyed by editor and pref id. It is
    // part of the ref data, so sets that share ref data share this record too.
    std::map<std::pair<const wxTavrin*, int>, int>& given = GetPrefRefData()->m_given;
    const auto apply = [&](const TavrinPrefApply* table, size_t n_items)
    {
        for (size_t n = 0; n < n_items; n++)
        {
            const TavrinPrefApply& item = table[n];
            if (!canUpdate(item.pref_n))
                continue;
            // Only the pushed value is clamped, the stored one stays: a zoom of 50 reaches the
            // control as 20, and -30 as -10.
            const int v = wxMax(item.min, wxMin(item.max, value(item.pref_n)));
            // Zoom and EOL mode can be changed in the editor itself, so they are pushed only when
            // the preference has changed since the last push. If 0 was given and the user then
            // zooms to 3, the next update finds 0 again and leaves the 3 alone; setting the
            // preference to 2 pushes 2.
            if (item.pref_n == TAVRIN_PREF_ZOOM || item.pref_n == TAVRIN_PREF_EOL_MODE)
            {
                const auto key = std::make_pair((const wxTavrin*)editor, item.pref_n);
                const auto it = given.find(key);
                if (it != given.end() && it->second == v)
                    continue; // the editor's own value stays
                // Recorded even if the control already has this value and the setter below is not
                // called, since the editor's later changes are judged against it.
                given[key] = v;
            }
            if (item.get(editor) != v)
                item.set(editor, v);
        }
    };

    if (canUpdate(TAVRIN_PREF_HIGHLIGHT_PREPROCESSOR))
        editor->SetProperty(wxT("styling.within.preprocessor"),
                            value(TAVRIN_PREF_HIGHLIGHT_PREPROCESSOR) ? wxT("1") : wxT("0"));

    apply(s_applyView, WXSIZEOF(s_applyView));

    // Policy and slop go to the control in one call, and the flags of the policy preference alone
    // decide whether it is made. The same holds for the two calls below.
    if (canUpdate(TAVRIN_PREF_CARET_POLICY_X))
        editor->SetXCaretPolicy(value(TAVRIN_PREF_CARET_POLICY_X), value(TAVRIN_PREF_CARET_SLOP_X));
    if (canUpdate(TAVRIN_PREF_CARET_POLICY_Y))
        editor->SetYCaretPolicy(value(TAVRIN_PREF_CARET_POLICY_Y), value(TAVRIN_PREF_CARET_SLOP_Y));
    if (canUpdate(TAVRIN_PREF_VISIBLE_POLICY))
        editor->SetVisiblePolicy(value(TAVRIN_PREF_VISIBLE_POLICY),
                                 value(TAVRIN_PREF_VISIBLE_SLOP));

    apply(s_applyEOLPrint, WXSIZEOF(s_applyEOLPrint));

    if (canUpdate(TAVRIN_PREF_FOLD_FLAGS))
        editor->SetFoldFlags(value(TAVRIN_PREF_FOLD_FLAGS));
    if (canUpdate(TAVRIN_PREF_FOLD_STYLES))
    {
        const int foldStyles = value(TAVRIN_PREF_FOLD_STYLES);
        // Bit n switches property n. A value of 5 has bits 0 and 2 set, which turns on
        // "fold.compact" and "fold.preprocessor"; the default 1023 has the ten lowest bits set and
        // turns on all ten. Clear bits are written as "0" so that a style switched off really goes
        // away.
        for (size_t n = 0; n < WXSIZEOF(s_foldStyleProps); n++)
            editor->SetProperty(s_foldStyleProps[n], (foldStyles & (1 << n)) ? wxT("1") : wxT("0"));
    }
    if (canUpdate(TAVRIN_PREF_FOLD_MARGIN_STYLE) && editor->GetEditorStyles().IsOk())
    {
        wxTavrinStyles& styles = editor->GetEditorStyles();
        // The folder markers change in the shared styles: show them here too.
        if (styles.SetFoldMarginStyle(value(TAVRIN_PREF_FOLD_MARGIN_STYLE)))
            styles.UpdateEditorMarkers(editor);
    }

    apply(s_applyDrawMargins, WXSIZEOF(s_applyDrawMargins));
    // Has to come after the view table: an automatic margin width depends on the editor's zoom,
    // which that table may just have changed.
    UpdateMargins(editor);

    if (canUpdate(TAVRIN_PREF_AUTO_COMPLETION_STOPS))
        editor->AutoCompStops(GetPref(TAVRIN_PREF_AUTO_COMPLETION_STOPS));
    if (canUpdate(TAVRIN_PREF_AUTO_COMPLETION_FILLUPS))
        editor->AutoCompSetFillUps(GetPref(TAVRIN_PREF_AUTO_COMPLETION_FILLUPS));
    apply(s_applyAutoComp, WXSIZEOF(s_applyAutoComp));
}

// Built on the first call and kept for the rest of the program, so the reference stays valid.
// Apart from "fold", these are the properties UpdateEditor() sets, and taking the folding ones
// from the same array keeps both in step.
const wxArrayString& wxTavrinPrefs::GetLexerPropertyNames()
{
    static wxArrayString s_names;
    if (s_names.IsEmpty())
    {
        s_names.Add(wxT("fold"));
        s_names.Add(wxT("styling.within.preprocessor"));
        for (size_t n = 0; n < WXSIZEOF(s_foldStyleProps); n++)
            s_names.Add(s_foldStyleProps[n]);
    }
    return s_names;
}

// Besides leaving the list, the editor's record of given values is dropped. Otherwise a new editor
// created at the same address would seem to have its zoom and EOL mode already and would not
// receive them.
void wxTavrinPrefs::RemoveEditor(wxTavrin* editor)
{
    wxTavrinPrefBase::RemoveEditor(editor);
    // The check in the base method ends only that method, so it is repeated before the ref data is
    // used here.
    if (!IsOk())
        return;
    std::map<std::pair<const wxTavrin*, int>, int>& given = GetPrefRefData()->m_given;
    // Pairs are ordered by editor first and id second, so the range from INT_MIN to INT_MAX covers
    // all entries of this editor and no others.
    given.erase(given.lower_bound(std::make_pair((const wxTavrin*)editor, INT_MIN)),
                given.upper_bound(std::make_pair((const wxTavrin*)editor, INT_MAX)));
}

// Works out the three margin widths together, because they share the room in the window. A hidden
// margin gets width 0, and a negative width means that the margin is sized to fit line numbers.
void wxTavrinPrefs::UpdateMargins(wxTavrin* editor)
{
    static const int s_viewPrefs[3] = {TAVRIN_PREF_VIEW_LINE_MARGIN, TAVRIN_PREF_VIEW_MARKER_MARGIN,
                                       TAVRIN_PREF_VIEW_FOLD_MARGIN};
    static const int s_widthPrefs[3] = {TAVRIN_PREF_MARGIN0_WIDTH, TAVRIN_PREF_MARGIN1_WIDTH,
                                        TAVRIN_PREF_MARGIN2_WIDTH};

    // This is the highest of the ids read below, so one test covers them all.
    if ((int)GetPrefCount() <= TAVRIN_PREF_MARGIN2_WIDTH)
        return;

    int widths[3];
    bool automatic = false;
    for (int n = 0; n < 3; n++)
    {
        // With the defaults the line margin is hidden and gets 0; once it is shown, its width of
        // -1 asks for the automatic width.
        widths[n] = GetPrefInt(s_viewPrefs[n]) != 0 ? GetPrefInt(s_widthPrefs[n]) : 0;
        automatic |= widths[n] < 0;
    }

    if (automatic)
    {
        wxTavrinPref_RefData* data = GetPrefRefData();
        const wxTavrinStyles& styles = editor->GetEditorStyles();
        // The line-number font as the control draws it, the default style's
        // attributes and the zoom included: the width depends on nothing else.
        const wxString styleLine =
            styles.IsOk() ? wxString::Format(wxT("%s,%d,%d,%d"),
                                             styles.GetFaceName(TAVRIN_STYLE_LINENUMBER, true),
                                             styles.GetSize(TAVRIN_STYLE_LINENUMBER, true),
                                             styles.GetFontStyle(TAVRIN_STYLE_LINENUMBER, true),
                                             editor->GetZoom())
                          : wxString();
        // Measuring is repeated only when the font or zoom differs from the last time, so editors
        // that look alike share one result. Without valid styles there is no font description to
        // compare, and the width is measured on each call.
        if (data->m_margin0_width < 1 || !styles.IsOk() || styleLine != data->m_margin0_style)
        {
            data->m_margin0_style = styleLine;
            // The sample text leaves space for six digits and a small gap.
            data->m_margin0_width = editor->TextWidth(wxSTC_STYLE_LINENUMBER, wxT("_999999"));
        }
        // Any margin with a negative width gets the line-number width, not just margin 0.
        for (int n = 0; n < 3; n++)
        {
            if (widths[n] < 0)
                widths[n] = data->m_margin0_width;
        }
    }

    // The margins together take at most half the window, so that some text
    // is always seen: a wider margin is a typing error, not a wish. Before
    // the window has a width, a screen's width stands for it.
    int room = editor->GetClientSize().x;
    if (room < 2)
        room = 4096;
    room /= 2;
    for (int n = 0; n < 3; n++)
    {
        // Margins are served in order. In a window 300 wide the room is 150: widths of 140, 16 and
        // 16 become 140, 10 and 0.
        const int width = wxMax(0, wxMin(widths[n], room));
        // The room is taken before the flag test below, so a margin that may not be pushed still
        // counts against the ones after it.
        room -= width;
        if (GetPrefFlags(s_widthPrefs[n]) & TAVRIN_PREF_FLAG_NOUPDATE)
            continue;
        if (editor->GetMarginWidth(n) != width)
            editor->SetMarginWidth(n, width);
    }
}

void wxTavrinPrefs::UpdateMenuToolItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar)
{
    wxCHECK_RET(IsOk(), wxT("Prefs not created"));
    // The menu manager knows which items show preferences.
    wxTavrinMenuManager::CheckPrefItems(*this, menu, menuBar, toolBar);
}

// With nonzero flags only values that differ from their defaults are written; with 0 every
// preference that may be saved is. A failed write does not stop the loop, but makes the result
// false.
bool wxTavrinPrefs::SaveConfig(wxConfigBase& config, const wxString& configPath, int flags)
{
    wxCHECK_MSG(IsOk(), false, wxT("Prefs not created"));
    const wxString groupPath = wxTavrinOptions::FixConfigPath(configPath, true);
    bool ok = true;
    for (int pref_n = 0; pref_n < (int)GetPrefCount(); pref_n++)
    {
        const int prefFlags = GetPrefFlags(pref_n);
        if (prefFlags & TAVRIN_PREF_FLAG_NOSAVE)
            continue;
        if (flags != 0 && GetPref(pref_n) == GetInitPrefValue(pref_n))
            continue;

        // The key follows groupPath directly, so any separator has to be part of groupPath
        // already.
        const wxString key = groupPath + NameToConfigKey(GetPrefName(pref_n));
        // Numbers are written in converted form, so a stored "+4" is saved as 4.
        if (prefFlags & (TAVRIN_PREF_FLAG_INT | TAVRIN_PREF_FLAG_BOOL))
            ok &= config.Write(key, (long)GetPrefInt(pref_n));
        else
            ok &= config.Write(key, GetPref(pref_n));
    }
    return ok;
}

// Preferences without an entry in the config keep their current value and are not reset to the
// default. The result is true even if no entry was found.
bool wxTavrinPrefs::LoadConfig(wxConfigBase& config, const wxString& configPath)
{
    wxCHECK_MSG(IsOk(), false, wxT("Prefs not created"));
    const wxString groupPath = wxTavrinOptions::FixConfigPath(configPath, true);
    for (int pref_n = 0; pref_n < (int)GetPrefCount(); pref_n++)
    {
        // Integers are read as text, so that a hand-edited value reads by
        // the same rule as everywhere else instead of being dropped.
        wxString value;
        if (!config.Read(groupPath + NameToConfigKey(GetPrefName(pref_n)), &value))
            continue;
        if (GetPrefFlags(pref_n) & (TAVRIN_PREF_FLAG_INT | TAVRIN_PREF_FLAG_BOOL))
            SetPrefInt(pref_n, StringToPrefInt(value), false);
        else
            SetPref(pref_n, value, false);
    }
    // The values above are stored without an update, so that each editor is refreshed once and not
    // once per preference.
    UpdateAllEditors();
    return true;
}

// Created with the default values on the first call and kept until the program ends. All callers
// get the same object, so a change made through the reference is seen by all of them.
wxTavrinPrefs& wxTavrinPrefs::GetGlobalEditorPrefs()
{
    static wxTavrinPrefs s_prefs(true);
    return s_prefs;
}
