/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrinprefdlg_prefs.cpp
// Purpose:     wxTavrinPrefDialogPagePrefs, the six pages of preferences,
//              built from one table of their controls
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// Builds one page of editor preferences from a static table and moves values between its controls
// and two sets of preferences. The constructor creates a control for each table row that belongs
// to the requested page and notes its window id in m_prefControlIds, where -1 means the preference
// has no control here. The other methods walk that array and skip the -1 slots. SetControlValues
// loads the controls from the working set, GetControlValues stores them back into it, and Apply
// copies the page's preferences on to the set in use. The constructor loads no values, so
// SetControlValues has to run before anything reads the controls, or their initial states
// overwrite the working set.
wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinPrefDialogPagePrefs, wxTavrinPrefDialogPageBase);

namespace
{

// Selects which control the constructor creates. GetControlValues and SetControlValues don't look
// at the kind but test the class of the window they find, so a kind with a new control class needs
// a case in the constructor and a branch in both of those methods.
enum PrefControlKind
{
    PREF_CHECK,      // 0 or 1
    PREF_CHECK_LEFT, // the same, its label before the box
    PREF_SPIN,       // a value in a range
    PREF_CHOICE,     // the selection index
    PREF_CHECKLIST   // the bit mask of the checked items, item i bit i
};

// wxTRANSLATE only marks a string for the message catalogue and leaves the literal as it is; the
// translation happens in TranslatedItems when a page is built. The closing NULL ends the list. The
// index of an item is the value stored for the preference, so "Line" is 1, and reordering the
// items changes what stored values mean.
const char* const s_edgeModes[] = {wxTRANSLATE("No marker"), wxTRANSLATE("Line"),
                                   wxTRANSLATE("Background"), NULL};
const char* const s_eolModes[] = {wxTRANSLATE("CRLF (Dos/Windows)"), wxTRANSLATE("CR (Mac)"),
                                  wxTRANSLATE("LF (Unix)"), NULL};
// The position of an item is its bit in the stored mask: "Comment folding" is item 1 and so has
// the value 2. New items belong at the end, since one put in the middle shifts the bits of those
// after it. Trailing spaces are part of the text looked up in the catalogue.
const char* const s_foldStyles[] = {wxTRANSLATE("Compact folding"),
                                    wxTRANSLATE("Comment folding"),
                                    wxTRANSLATE("Preprocessor folding"),
                                    wxTRANSLATE("At \"else\" folding"),
                                    wxTRANSLATE("HTML folding"),
                                    wxTRANSLATE("HTML preprocessor folding      "),
                                    wxTRANSLATE("Directive folding"),
                                    wxTRANSLATE("Python comment folding"),
                                    wxTRANSLATE("Python quote folding"),
                                    wxTRANSLATE("Python indent fold check"),
                                    NULL};
const char* const s_foldMarginStyles[] = {wxTRANSLATE("Arrows"), wxTRANSLATE("Circles"),
                                          wxTRANSLATE("Squares"), wxTRANSLATE("Plus minus"), NULL};
// The indices also read as a mask: 1 for the end, 2 for the start, and 3, which is 1 | 2, for
// both. The order therefore has to stay as it is.
const char* const s_wrapFlags[] = {wxTRANSLATE("No wrap markers"), wxTRANSLATE("At end of line"),
                                   wxTRANSLATE("At start of line"),
                                   wxTRANSLATE("At end and start of line"), NULL};
// Follows the same pattern as s_wrapFlags, with 0 for the window edge, 1 for the end of the text,
// 2 for its start and 3 for both.
const char* const s_wrapFlagsLocation[] = {
    wxTRANSLATE("At edge of window"), wxTRANSLATE("At end of text"),
    wxTRANSLATE("At start of text"), wxTRANSLATE("At end and start of text"), NULL};
const char* const s_printColourModes[] = {wxTRANSLATE("Normal colors (WYSIWYG)"),
                                          wxTRANSLATE("Invert light colors"),
                                          wxTRANSLATE("Black on white"),
                                          wxTRANSLATE("Color on white"),
                                          wxTRANSLATE("Color on white (except line nums)"),
                                          NULL};
const char* const s_printLineNumbers[] = {wxTRANSLATE("As shown in editor"), wxTRANSLATE("Never"),
                                          wxTRANSLATE("Always"), NULL};
const char* const s_loadUnicode[] = {wxTRANSLATE("Default"), wxTRANSLATE("Ask if unicode"),
                                     wxTRANSLATE("ASCII always"), wxTRANSLATE("Unicode always"),
                                     NULL};

// One control of a preference page, in the order shown.
struct PrefControl
{
    int page;          // TAVRIN_PREF_PAGE_SHOW_XXX
    // Neighbouring rows of a page with the same text share one box, so the rows of a group have to
    // stay together; a row of another group in between would open a second box with the same
    // title.
    const char* group; // the static box it is in
    int kind;          // PrefControlKind
    // A check box shows the label itself, while a spin control or choice gets a separate static
    // text before it. A check list doesn't use it.
    const char* label; // NULL for none
    // Serves both as the index into m_prefControlIds and as the offset of the control's window id,
    // so it has to be below TAVRIN_PREF__MAX.
    int pref_n;
    // Read only for PREF_SPIN, where min is also the value the control starts with; the other
    // kinds leave both at 0.
    int min, max;               // spin range
    // The list has to end in NULL, as TranslatedItems finds its length that way.
    const char* const* choices; // choice and check list items
    const char* tooltip;        // of the control, may be NULL
    // Used only for a spin control or choice, the kinds with a label window of their own.
    const char* labelTooltip;   // of the label, may be NULL
    const char* above;          // a text above the control, may be NULL
};

// Short form for the table only, undefined again right after it so that the name doesn't reach the
// code below.
#define T(s) wxTRANSLATE(s)
// The order of the rows is the order on screen, and adding a control of an existing kind takes
// just a new row. A preference may appear on more than one page, as TAVRIN_PREF_LOAD_INIT_LANGUAGE
// does on the load/save and highlighting pages, but only once within a page, because its slot and
// window id derive from the preference alone.
const PrefControl s_controls[] = {
    // View
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Font scaling"), PREF_SPIN, T("Text scaling factor"),
     TAVRIN_PREF_ZOOM, -10, 20, NULL, T("Scale text point size (not all fonts supported)"), NULL,
     NULL},
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Edge marker"), PREF_CHOICE, T("Type"), TAVRIN_PREF_EDGE_MODE, 0,
     0, s_edgeModes, T("Select method to mark an edge"), NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Edge marker"), PREF_SPIN, T("Column"), TAVRIN_PREF_EDGE_COLUMN,
     0, 255, NULL, T("Character position of edge marker"), T("Character to show the edge marker"),
     NULL},
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Margins"), PREF_CHECK, T("Show line number margin "),
     TAVRIN_PREF_VIEW_LINE_MARGIN, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Margins"), PREF_CHECK, T("Show marker margin "),
     TAVRIN_PREF_VIEW_MARKER_MARGIN, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Cursor"), PREF_CHECK, T("Highlight cursor line background "),
     TAVRIN_PREF_CARET_LINE_VISIBLE, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Cursor"), PREF_SPIN, T("Width in pixels"),
     TAVRIN_PREF_CARET_WIDTH, 1, 3, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_VIEW, T("Cursor"), PREF_SPIN, T("Blink period (ms)"),
     TAVRIN_PREF_CARET_PERIOD, 0, 2000, NULL,
     T("Set the blinking rate of the cursor in milliseconds (0 for off)"), NULL, NULL},

    // Tabs / EOL
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Tabs"), PREF_CHECK, T("Tab key inserts tabs not spaces,"),
     TAVRIN_PREF_USE_TABS, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Tabs"), PREF_SPIN, T("Tab width"), TAVRIN_PREF_TAB_WIDTH, 0,
     32, NULL, T("Number of spaces to use for a tab character"), NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Indentation"), PREF_CHECK, T("Tab key indents, "),
     TAVRIN_PREF_TAB_INDENTS, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Indentation"), PREF_SPIN, T("Indent width"),
     TAVRIN_PREF_INDENT_WIDTH, 0, 32, NULL, T("Number of spaces to use for indentation"), NULL,
     NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Indentation"), PREF_CHECK, T("Backspace key unindents "),
     TAVRIN_PREF_BACKSPACE_UNINDENTS, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Indentation"), PREF_CHECK, T("Auto indent new lines"),
     TAVRIN_PREF_AUTO_INDENT, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Indentation"), PREF_CHECK, T("Show indentation guides "),
     TAVRIN_PREF_INDENT_GUIDES, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("End of line mode"), PREF_CHOICE, T("Default EOL"),
     TAVRIN_PREF_EOL_MODE, 0, 0, s_eolModes, NULL, NULL,
     T("End of line characters: CR=carriage return, LF=line feed ")},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Show invisibles"), PREF_CHECK, T("Show EOL marker "),
     TAVRIN_PREF_VIEW_EOL, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, T("Show invisibles"), PREF_CHECK, T("Show whitespace "),
     TAVRIN_PREF_VIEW_WHITESPACE, 0, 0, NULL, NULL, NULL, NULL},

    // Fold / Wrap
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, T("Code folding"), PREF_CHECK, T("Show code folding margin "),
     TAVRIN_PREF_VIEW_FOLD_MARGIN, 0, 0, NULL,
     T("Show a margin to fold text (not all lexers are supported)"), NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, T("Code folding"), PREF_CHECKLIST, NULL,
     TAVRIN_PREF_FOLD_STYLES, 0, 0, s_foldStyles, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, T("Code folding"), PREF_CHOICE, T("Fold margin style"),
     TAVRIN_PREF_FOLD_MARGIN_STYLE, 0, 0, s_foldMarginStyles, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, T("Text wrapping"), PREF_CHECK, T("Wrap text to window"),
     TAVRIN_PREF_WRAP_MODE, 0, 0, NULL, T("Wrap text to fit in window (doesn't modify document)"),
     NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, T("Text wrapping"), PREF_CHOICE, T("Marker position"),
     TAVRIN_PREF_WRAP_VISUAL_FLAGS, 0, 0, s_wrapFlags, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, T("Text wrapping"), PREF_CHOICE, T("Marker style"),
     TAVRIN_PREF_WRAP_VISUAL_FLAGS_LOCATION, 0, 0, s_wrapFlagsLocation, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, T("Text wrapping"), PREF_SPIN, T("Indent wrapped"),
     TAVRIN_PREF_WRAP_START_INDENT, 0, 100, NULL, T("Number of characters to indent wrapped lines"),
     NULL, NULL},

    // Printing
    {TAVRIN_PREF_PAGE_SHOW_PRINT, T("Printing options"), PREF_CHOICE, T("Coloring "),
     TAVRIN_PREF_PRINT_COLOUR_MODE, 0, 0, s_printColourModes,
     T("Choose what colors to use for the printout"), NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_PRINT, T("Printing options"), PREF_SPIN, T("Font scale"),
     TAVRIN_PREF_PRINT_MAGNIFICATION, -20, 20, NULL,
     T("Select the printout scaling (some fonts may not scale properly)"), NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_PRINT, T("Printing options"), PREF_CHECK_LEFT, T("Wrap lines"),
     TAVRIN_PREF_PRINT_WRAP_MODE, 0, 0, NULL, T("Wrap long lines when printing, else cut them off"),
     NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_PRINT, T("Printing options"), PREF_CHOICE, T("Line numbers"),
     TAVRIN_PREF_PRINT_LINENUMBERS, 0, 0, s_printLineNumbers, NULL, NULL, NULL},

    // Load / Save
    {TAVRIN_PREF_PAGE_SHOW_LOADSAVE, T("Loading files"), PREF_CHECK,
     T("Set language highlighting from file extension"), TAVRIN_PREF_LOAD_INIT_LANGUAGE, 0, 0, NULL,
     T("Initialize the highlighting language when loading a file"), NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_LOADSAVE, T("Loading files"), PREF_CHOICE, T("Load Unicode"),
     TAVRIN_PREF_LOAD_UNICODE, 0, 0, s_loadUnicode, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_LOADSAVE, T("Saving files"), PREF_CHECK, T("Remove trailing whitepace"),
     TAVRIN_PREF_SAVE_REMOVE_TRAILING_WHITESPACE, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_LOADSAVE, T("Saving files"), PREF_CHECK, T("Convert all EOL characters"),
     TAVRIN_PREF_SAVE_CONVERT_EOL, 0, 0, NULL,
     T("Convert all the end of line characters to the set value"), NULL, NULL},

    // Highlighting
    {TAVRIN_PREF_PAGE_SHOW_HIGHLIGHTING, T("Language highlighting"), PREF_CHECK,
     T("Enable syntax highlighting"), TAVRIN_PREF_HIGHLIGHT_SYNTAX, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_HIGHLIGHTING, T("Language highlighting"), PREF_CHECK,
     T("Highlight preprocessor code"), TAVRIN_PREF_HIGHLIGHT_PREPROCESSOR, 0, 0, NULL,
     T("Only for languages that support preprocessor statements"), NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_HIGHLIGHTING, T("Language highlighting"), PREF_CHECK,
     T("Highlight braces () {} []"), TAVRIN_PREF_HIGHLIGHT_BRACES, 0, 0, NULL, NULL, NULL, NULL},
    {TAVRIN_PREF_PAGE_SHOW_HIGHLIGHTING, T("Language highlighting"), PREF_CHECK,
     T("Set language highlighting from file extension"), TAVRIN_PREF_LOAD_INIT_LANGUAGE, 0, 0, NULL,
     T("Initialize the highlighting language when loading a file"), NULL, NULL},
};
#undef T

// Translates when called, so the items follow the language active when the page is built.
wxArrayString TranslatedItems(const char* const* items)
{
    wxArrayString result;
    // Testing items first makes a NULL list give an empty array; testing *items stops at the
    // closing NULL.
    for (; items && *items; items++)
        result.Add(wxGetTranslation(*items));
    return result;
}

void SetTip(wxWindow* win, const char* tip)
{
    // wxGetTranslation needs a string, so a row without a tooltip leaves the window as it is.
    if (tip)
        win->SetToolTip(wxGetTranslation(tip));
}

} // namespace

wxTavrinPrefDialogPagePrefs::wxTavrinPrefDialogPagePrefs(const wxTavrinPrefPageData& prefData,
                                                         const wxTavrinPrefPageData& editorPrefData,
                                                         int page, wxWindow* parent, wxWindowID id,
                                                         const wxPoint& pos, const wxSize& size,
                                                         long style, const wxString& name)
    : wxTavrinPrefDialogPageBase(prefData, editorPrefData, parent, id, pos, size, style, name),
      m_page(page)
{
    // The slots are cleared before the check below, so that a page whose preferences are invalid,
    // and which returns without controls, has only -1 slots.
    for (int pref_n = 0; pref_n < TAVRIN_PREF__MAX; pref_n++)
        m_prefControlIds[pref_n] = -1;
    wxCHECK_RET(GetPrefData().GetPrefs().IsOk() && GetEditorPrefData().GetPrefs().IsOk(),
                wxT("Invalid preferences"));

    // The page's layout: its groups in order, each a box of rows.
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* box = NULL;
    const char* group = NULL;
    // One pass over the whole table, creating controls just for the rows of this page.
    for (const PrefControl& c : s_controls)
    {
        // Set for each row, before the page is tested; the loop at the end puts back to -1 the
        // slots whose control was not created.
        m_prefControlIds[c.pref_n] = ID_TAVRINDLG_PREF__FIRST + c.pref_n;
        if (c.page != page)
            continue;
        // Compares the text and not the pointers, as equal literals need not share an address.
        // With group still NULL, the first row of the page opens a box, so box is set before it is
        // used below.
        if (!group || strcmp(group, c.group) != 0)
        {
            group = c.group;
            box = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation(c.group));
            top->Add(box, 0, wxEXPAND | wxALL, 5);
        }
        // The controls are children of the static box, not of the page itself. FindWindow still
        // finds them from the page because it searches all levels of descendants. This local hides
        // the constructor's parent parameter.
        wxWindow* parent = box->GetStaticBox();
        const wxWindowID controlId = ID_TAVRINDLG_PREF__FIRST + c.pref_n;
        const wxString label = c.label ? wxGetTranslation(c.label) : wxString();
        if (c.above)
            box->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(c.above)), 0,
                     wxLEFT | wxRIGHT | wxTOP, 5);

        wxWindow* control = NULL;
        switch (c.kind)
        {
            // Both kinds make the same control; wxALIGN_RIGHT puts the box to the right of its
            // label.
            case PREF_CHECK:
            case PREF_CHECK_LEFT:
                control = new wxCheckBox(parent, controlId, label, wxDefaultPosition, wxDefaultSize,
                                         c.kind == PREF_CHECK_LEFT ? wxALIGN_RIGHT : 0);
                box->Add(control, 0, wxALL, 5);
                break;
            // The proportion of 1 gives the list any spare height in its box, while the other
            // controls keep their own size.
            case PREF_CHECKLIST:
                control = new wxCheckListBox(parent, controlId, wxDefaultPosition, wxDefaultSize,
                                             TranslatedItems(c.choices));
                box->Add(control, 1, wxEXPAND | wxALL, 5);
                break;
            // These kinds have no label of their own, so a horizontal row puts a text and the
            // control side by side, and only the row is added to the box.
            case PREF_SPIN:
            case PREF_CHOICE:
            {
                wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
                wxStaticText* text = new wxStaticText(parent, wxID_ANY, label);
                SetTip(text, c.labelTooltip);
                row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
                // The spin control starts at its minimum, and the choice with the items in table
                // order, so that its selection index is the preference value. The stored value
                // arrives with SetControlValues.
                if (c.kind == PREF_SPIN)
                    control = new wxSpinCtrl(parent, controlId, wxEmptyString, wxDefaultPosition,
                                             wxDefaultSize, wxSP_ARROW_KEYS, c.min, c.max, c.min);
                else
                    control = new wxChoice(parent, controlId, wxDefaultPosition, wxDefaultSize,
                                           TranslatedItems(c.choices));
                row->Add(control, 0, wxALIGN_CENTER_VERTICAL);
                box->Add(row, 0, wxALL, 5);
                break;
            }
        }
        // Each kind has a case above that sets control, which SetTip relies on when the row has a
        // tooltip. A new kind has to set it too.
        SetTip(control, c.tooltip);
    }
    // The page takes ownership of the sizer and, through it, of the nested ones.
    SetSizer(top);

    // Only the controls on this page are handled by it.
    for (int pref_n = 0; pref_n < TAVRIN_PREF__MAX; pref_n++)
    {
        // On the View page, for example, the slot of TAVRIN_PREF_TAB_WIDTH holds an id from the
        // table loop, but no such window exists below the page, so it goes back to -1. A
        // preference shown on two pages keeps its slot on either, since the test is for the window
        // and not for the row.
        if (m_prefControlIds[pref_n] != -1 && !FindWindow(m_prefControlIds[pref_n]))
            m_prefControlIds[pref_n] = -1;
    }
}

// Reads the page's controls into the working set and leaves the set in use alone. Apply and
// IsModified call it first, so that they see what the user has entered. Preferences without a
// control here keep their working values.
void wxTavrinPrefDialogPagePrefs::GetControlValues()
{
    wxTavrinPrefs& prefs = GetEditorPrefData().GetPrefs();
    wxCHECK_RET(prefs.IsOk(), wxT("Invalid preferences"));
    for (int pref_n = 0; pref_n < TAVRIN_PREF__MAX; pref_n++)
    {
        if (m_prefControlIds[pref_n] == -1)
            continue;
        wxWindow* win = FindWindow(m_prefControlIds[pref_n]);
        int value = 0;
        // A check list is a list box, not a check box: test it first.
        if (wxCheckListBox* list = dynamic_cast<wxCheckListBox*>(win))
        {
            // Builds the mask from nothing, so an unchecked item clears its bit. With items 0 and
            // 2 checked, value becomes 1 | 4 = 5; with none checked it stays 0.
            for (unsigned int n = 0; n < list->GetCount(); n++)
            {
                if (list->IsChecked(n))
                    value |= 1 << n;
            }
        }
        else if (wxCheckBox* check = dynamic_cast<wxCheckBox*>(win))
            value = check->GetValue() ? 1 : 0;
        else if (wxSpinCtrl* spin = dynamic_cast<wxSpinCtrl*>(win))
            value = spin->GetValue();
        else if (wxChoice* choice = dynamic_cast<wxChoice*>(win))
            value = choice->GetSelection();
        else
        {
            wxFAIL_MSG(
                wxT("Unknown control type in wxTavrinPrefDialogPagePrefs::GetControlValues"));
            // Skips the store below, so the working value is kept instead of being replaced by the
            // initial 0. A window that isn't found ends up here as well, since a cast of NULL
            // matches no class.
            continue;
        }
        prefs.SetPrefInt(pref_n, value, true);
    }
}

// The reverse of GetControlValues, with the same order of class tests: shows the working values in
// the page's controls and changes no preference.
void wxTavrinPrefDialogPagePrefs::SetControlValues()
{
    const wxTavrinPrefs& prefs = GetEditorPrefData().GetPrefs();
    wxCHECK_RET(prefs.IsOk(), wxT("Invalid preferences"));
    for (int pref_n = 0; pref_n < TAVRIN_PREF__MAX; pref_n++)
    {
        if (m_prefControlIds[pref_n] == -1)
            continue;
        wxWindow* win = FindWindow(m_prefControlIds[pref_n]);
        const int value = prefs.GetPrefInt(pref_n);
        if (wxCheckListBox* list = dynamic_cast<wxCheckListBox*>(win))
        {
            // Sets each item either way, so that checks from an earlier value don't remain. A
            // value of 5 checks items 0 and 2 and clears the rest.
            for (unsigned int n = 0; n < list->GetCount(); n++)
                list->Check(n, (value & (1 << n)) != 0);
        }
        else if (wxCheckBox* check = dynamic_cast<wxCheckBox*>(win))
            check->SetValue(value != 0);
        else if (wxSpinCtrl* spin = dynamic_cast<wxSpinCtrl*>(win))
            spin->SetValue(value); // kept within the control's range
        else if (wxChoice* choice = dynamic_cast<wxChoice*>(win))
            choice->SetSelection(value >= 0 && value < (int)choice->GetCount() ? value
                                                                               : wxNOT_FOUND);
        else
            wxFAIL_MSG(
                wxT("Unknown control type in wxTavrinPrefDialogPagePrefs::SetControlValues"));
    }
}

// Takes the page's values in two steps, from the controls to the working set and from there to the
// set in use, after which both agree on this page's preferences.
void wxTavrinPrefDialogPagePrefs::Apply()
{
    // Has to come before the copy, or the set in use would get the working values from before the
    // latest edits.
    GetControlValues();
    const wxTavrinPrefs& working = GetEditorPrefData().GetPrefs();
    wxTavrinPrefs& inUse = GetPrefData().GetPrefs();
    wxCHECK_RET(working.IsOk() && inUse.IsOk(), wxT("Invalid preferences"));
    for (int pref_n = 0; pref_n < TAVRIN_PREF__MAX; pref_n++)
    {
        // Copies only what this page shows, so working changes to other preferences are not
        // applied along with it.
        if (m_prefControlIds[pref_n] != -1)
            inUse.SetPref(pref_n, working.GetPref(pref_n), false);
    }
}

// Puts the initial values of this page's preferences into the working set and shows them. The set
// in use doesn't change until Apply is called.
void wxTavrinPrefDialogPagePrefs::Reset()
{
    wxTavrinPrefs& working = GetEditorPrefData().GetPrefs();
    wxCHECK_RET(working.IsOk(), wxT("Invalid preferences"));
    for (int pref_n = 0; pref_n < TAVRIN_PREF__MAX; pref_n++)
    {
        if (m_prefControlIds[pref_n] != -1)
            working.SetPref(pref_n, wxTavrinPrefs::GetInitPrefValue(pref_n), false);
    }
    // Needed after the change to the working set: the next GetControlValues would otherwise write
    // the old control values back over the initial ones.
    SetControlValues();
}

// Not a pure query: it first stores the controls in the working set, so that edits not yet read
// are counted.
bool wxTavrinPrefDialogPagePrefs::IsModified()
{
    GetControlValues();
    // Compares the two sets as wholes and not just the slots of this page, so a difference in a
    // preference without a control here can count too.
    return !GetEditorPrefData().GetPrefs().IsEqualTo(GetPrefData().GetPrefs());
}
