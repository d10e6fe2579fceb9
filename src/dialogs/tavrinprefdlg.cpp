/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrinprefdlg.cpp
// Purpose:     wxTavrinPrefPageData, wxTavrinPrefDialogPageBase and
//              wxTavrinPrefDialog, the listbook of preference pages
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listbook.h>

// Runs the preferences dialog, a listbook whose pages edit preferences, styles and languages.
// Create keeps the caller's data in m_prefData, makes working copies of its sets in
// m_editorPrefData and hands both to each page. Apply lets the pages write their values back, then
// updates the editors from the caller's sets. The page data is reference counted, so the dialog
// and its pages look at the same data, and a language id set by one page is seen by the dialog.
// wxTavrin::ShowPrefDialog gathers an editor's settings and runs the dialog modally.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinPrefPageData, wxObject);
wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinPrefDialogPageBase, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinPrefDialog, wxDialog);

// ----------------------------------------------------------------------------
// wxTavrinPrefPageData
// ----------------------------------------------------------------------------

wxTavrinPrefPageData::wxTavrinPrefPageData(const wxTavrinPrefs& prefs, const wxTavrinStyles& styles,
                                           const wxTavrinLangs& langs, int lang_n, wxTavrin* editor,
                                           int options)
{
    wxTavrinPrefPageData_RefData* data = new wxTavrinPrefPageData_RefData;
    data->m_prefs = prefs;
    data->m_styles = styles;
    data->m_langs = langs;
    data->m_lang_n = lang_n;
    data->m_editor = editor;
    data->m_options = options;
    // New reference data starts with a count of one, which this object takes over, so no Ref call
    // is needed.
    m_refData = data;
}

// wxObject calls this from AllocExclusive when the object has no data yet.
wxObjectRefData* wxTavrinPrefPageData::CreateRefData() const
{
    return new wxTavrinPrefPageData_RefData;
}

// wxObject calls this from AllocExclusive when the data is shared and one holder needs its own.
// The fields are copied one by one, so a field added to the data class has to be added here as
// well, or it is lost in the clone.
wxObjectRefData* wxTavrinPrefPageData::CloneRefData(const wxObjectRefData* data) const
{
    const wxTavrinPrefPageData_RefData* from =
        static_cast<const wxTavrinPrefPageData_RefData*>(data);
    wxTavrinPrefPageData_RefData* copy = new wxTavrinPrefPageData_RefData;
    copy->m_prefs = from->m_prefs;
    copy->m_styles = from->m_styles;
    copy->m_langs = from->m_langs;
    copy->m_lang_n = from->m_lang_n;
    copy->m_editor = from->m_editor;
    copy->m_options = from->m_options;
    return copy;
}

// An object without data answers with empty sets; they are made once so
// that the references given out stay valid.
namespace
{
wxTavrinPrefPageData_RefData& EmptyPageData()
{
    // Made on the first call, so it does not depend on the order in which static objects of
    // different files are initialized.
    static wxTavrinPrefPageData_RefData s_empty;
    return s_empty;
}
} // namespace

// The method is const but the reference is not: constness covers the handle, not the data behind
// it. The pages use this to edit the working copies through const accessors.
wxTavrinPrefs& wxTavrinPrefPageData::GetPrefs() const
{
    return IsOk() ? GetPageRefData()->m_prefs : EmptyPageData().m_prefs;
}

wxTavrinStyles& wxTavrinPrefPageData::GetStyles() const
{
    return IsOk() ? GetPageRefData()->m_styles : EmptyPageData().m_styles;
}

wxTavrinLangs& wxTavrinPrefPageData::GetLangs() const
{
    return IsOk() ? GetPageRefData()->m_langs : EmptyPageData().m_langs;
}

int wxTavrinPrefPageData::GetLanguageId() const
{
    return IsOk() ? GetPageRefData()->m_lang_n : TAVRIN_LANG_NULL;
}

// Writes into the reference data without detaching it first, so each object that shares the data
// sees the new id. wxTavrinPrefDialog::Apply depends on this, because it reads from m_prefData the
// id that the languages page set through its own object.
void wxTavrinPrefPageData::SetLanguageId(int lang_n)
{
    wxCHECK_RET(IsOk(), wxT("Invalid wxTavrinPrefPageData"));
    GetPageRefData()->m_lang_n = lang_n;
}

wxTavrin* wxTavrinPrefPageData::GetEditor() const
{
    return IsOk() ? GetPageRefData()->m_editor : NULL;
}

int wxTavrinPrefPageData::GetOptions() const
{
    return IsOk() ? GetPageRefData()->m_options : 0;
}

// ----------------------------------------------------------------------------
// wxTavrinPrefDialogPageBase
// ----------------------------------------------------------------------------

wxTavrinPrefDialogPageBase::wxTavrinPrefDialogPageBase(const wxTavrinPrefPageData& prefData,
                                                       const wxTavrinPrefPageData& editorPrefData,
                                                       wxWindow* parent, wxWindowID id,
                                                       const wxPoint& pos, const wxSize& size,
                                                       long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_prefData(prefData),
      m_editorPrefData(editorPrefData)
{
}

// ----------------------------------------------------------------------------
// wxTavrinPrefDialog
// ----------------------------------------------------------------------------

int wxTavrinPrefDialog::m_currentSelection = 0;

namespace
{

// The pages in their order: option bit, art id and title.
const struct
{
    // Tested against the options to decide whether the page is wanted, and stored in m_pageBits to
    // identify the page afterwards.
    int bit;
    const char* art;
    const char* title;
} s_pages[] = {
    {TAVRIN_PREF_PAGE_SHOW_VIEW, wxART_TAVRIN_PREFDLG_VIEW, wxTRANSLATE("View")},
    {TAVRIN_PREF_PAGE_SHOW_TABSEOL, wxART_TAVRIN_PREFDLG_TABSEOL, wxTRANSLATE("Tabs / EOL")},
    {TAVRIN_PREF_PAGE_SHOW_FOLDWRAP, wxART_TAVRIN_PREFDLG_FOLDWRAP, wxTRANSLATE("Fold / Wrap")},
    {TAVRIN_PREF_PAGE_SHOW_PRINT, wxART_TAVRIN_PREFDLG_PRINT, wxTRANSLATE("Printing")},
    {TAVRIN_PREF_PAGE_SHOW_LOADSAVE, wxART_TAVRIN_PREFDLG_LOADSAVE, wxTRANSLATE("Load / Save")},
    {TAVRIN_PREF_PAGE_SHOW_HIGHLIGHTING, wxART_TAVRIN_PREFDLG_HIGHLIGHT,
     wxTRANSLATE("Highlighting")},
    {TAVRIN_PREF_PAGE_SHOW_STYLES, wxART_TAVRIN_PREFDLG_STYLES, wxTRANSLATE("Styles")},
    {TAVRIN_PREF_PAGE_SHOW_LANGS, wxART_TAVRIN_PREFDLG_LANGS, wxTRANSLATE("Languages")},
};

} // namespace

// Button events travel up from child windows, so wxID_ANY also catches the buttons inside the
// pages. OnButton therefore has to skip the ids it does not know.
wxBEGIN_EVENT_TABLE(wxTavrinPrefDialog, wxDialog) EVT_BUTTON(wxID_ANY, wxTavrinPrefDialog::OnButton)
    EVT_LISTBOOK_PAGE_CHANGED(ID_TAVRIN_PREFDLG_LISTBOOK, wxTavrinPrefDialog::OnPageChanged)
        wxEND_EVENT_TABLE()

wxTavrinPrefDialog::wxTavrinPrefDialog(const wxTavrinPrefPageData& prefData, wxWindow* parent,
                                       wxWindowID id, long style, const wxString& name)
    : m_listBook(NULL)
{
    Create(prefData, parent, id, style, name);
}

wxTavrinPrefDialog::~wxTavrinPrefDialog()
{
    // The child windows are destroyed later, by the base class destructors, so the listbook can
    // still be asked here. The index is kept in a static member and is where the next dialog
    // opens.
    if (m_listBook && m_listBook->GetSelection() != wxNOT_FOUND)
        m_currentSelection = m_listBook->GetSelection();
}

// Builds the window, the working copies, the pages and the button row, in that order. It returns
// false when the window cannot be created or when none of the three sets is valid; in the second
// case the window exists but has no pages, and m_listBook is still NULL.
bool wxTavrinPrefDialog::Create(const wxTavrinPrefPageData& prefData, wxWindow* parent,
                                wxWindowID id, long style, const wxString& name)
{
    if (!wxDialog::Create(parent, id, _("Editor Preferences"), wxDefaultPosition, wxDefaultSize,
                          style, name))
        return false;

    // Holds the caller's sets, the ones that Apply writes to and updates the editors from.
    m_prefData = prefData;
    const wxTavrinPrefs& prefs = prefData.GetPrefs();
    const wxTavrinStyles& styles = prefData.GetStyles();
    const wxTavrinLangs& langs = prefData.GetLangs();
    // One valid set is enough; pages whose set is missing are left out further down.
    wxCHECK_MSG(prefs.IsOk() || styles.IsOk() || langs.IsOk(), false,
                wxT("At least one page must be added."));

    // The working copies: the same language and pages, no editor.
    wxTavrinPrefs prefsCopy;
    wxTavrinStyles stylesCopy;
    wxTavrinLangs langsCopy;
    if (prefs.IsOk())
    {
        // Create gives the copy data of its own before Copy fills it, so edits do not touch the
        // original. A set that is not valid is left uncreated.
        prefsCopy.Create();
        prefsCopy.Copy(prefs);
    }
    if (styles.IsOk())
    {
        stylesCopy.Create();
        stylesCopy.Copy(styles);
    }
    if (langs.IsOk())
    {
        langsCopy.Create();
        langsCopy.Copy(langs);
    }
    // Has to be complete before the pages are made, since their constructors take it.
    m_editorPrefData = wxTavrinPrefPageData(prefsCopy, stylesCopy, langsCopy,
                                            prefData.GetLanguageId(), NULL, prefData.GetOptions());

    wxPanel* panel = new wxPanel(this);
    m_listBook = new wxListbook(panel, ID_TAVRIN_PREFDLG_LISTBOOK, wxDefaultPosition, wxDefaultSize,
                                wxLB_LEFT);
    // The image of a page is the one at its bit position.
    const wxSize imageSize = wxArtProvider::GetSizeHint(wxART_TOOLBAR);
    wxImageList* images = new wxImageList(imageSize.x, imageSize.y);
    // An image is added for every row of the table, including pages that will not be shown, so
    // that the table index can serve as image index.
    for (size_t n = 0; n < WXSIZEOF(s_pages); n++)
        images->Add(wxArtProvider::GetBitmap(s_pages[n].art, wxART_TOOLBAR, imageSize));
    // AssignImageList makes the listbook the owner, so the list is not deleted here; SetImageList
    // would leave that to the caller.
    m_listBook->AssignImageList(images);

    const int options = prefData.GetOptions();
    for (size_t n = 0; n < WXSIZEOF(s_pages); n++)
    {
        const int bit = s_pages[n].bit;
        if (!(options & bit))
            continue;
        wxTavrinPrefDialogPageBase* page = NULL;
        if (bit == TAVRIN_PREF_PAGE_SHOW_STYLES)
        {
            if (styles.IsOk())
                page = new wxTavrinPrefDialogPageStyles(m_prefData, m_editorPrefData, m_listBook);
        }
        else if (bit == TAVRIN_PREF_PAGE_SHOW_LANGS)
        {
            // Styles are needed too, because this page maps a language's styles to the generic
            // ones and its constructor checks for both sets.
            if (styles.IsOk() && langs.IsOk())
                page = new wxTavrinPrefDialogPageLangs(m_prefData, m_editorPrefData, m_listBook);
        }
        else if (prefs.IsOk())
        {
            // One class serves all the remaining bits; the bit tells it which page it is.
            page = new wxTavrinPrefDialogPagePrefs(m_prefData, m_editorPrefData, bit, m_listBook);
            page->SetControlValues();
        }
        // An option bit alone does not make a page: without the set it needs, it is skipped
        // silently.
        if (!page)
            continue;
        // Page index and table index part ways once a row is skipped. With only View and Printing
        // shown, Printing is page 1 but takes image 3, its place in s_pages.
        m_listBook->AddPage(page, wxGetTranslation(s_pages[n].title), false, (int)n);
        // One bit for each added page, in page order, so that FindPage can turn a bit into a page
        // index.
        m_pageBits.Add(bit);
    }

    // The page of the last dialog; a smaller dialog may not have it.
    if (m_listBook->GetPageCount() > 0)
    {
        // If the last dialog closed on page 6 and this one has two pages, the first page is shown.
        const int selection =
            m_currentSelection >= 0 && m_currentSelection < (int)m_listBook->GetPageCount()
                ? m_currentSelection
                : 0;
        m_listBook->SetSelection(selection);
    }

    wxBoxSizer* panelSizer = new wxBoxSizer(wxVERTICAL);
    panelSizer->Add(m_listBook, 1, wxEXPAND | wxALL, 5);
    panel->SetSizer(panelSizer);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, 1, wxEXPAND);
    // Must come before the standard row is made, because that helper adds its row to the dialog's
    // sizer.
    SetSizer(top);

    // "Default" on the left of the standard row.
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* reset = new wxButton(this, wxID_RESET, _("Default"));
    reset->SetToolTip(_("Reset this page's values to their default"));
    buttons->Add(reset, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    buttons->AddStretchSpacer();
    top->Add(buttons, 0, wxEXPAND | wxTOP, 5);
    // Detach below removes the row from its sizer without deleting it, so it can then be added to
    // the other one; a sizer may have only one parent.
    wxStdDialogButtonSizer* row = wxTavrinStdDialogButtonSizer(this, wxOK | wxCANCEL | wxAPPLY);
    // The row has gone to the bottom of the dialog's sizer: move it beside
    // "Default".
    top->Detach(row);
    buttons->Add(row, 0, wxALIGN_CENTER_VERTICAL);

    Layout();
    GetSizer()->SetSizeHints(this);
    Centre();
    SetIcons(wxArtProvider::GetIconBundle(wxART_TAVRIN_APP, wxART_OTHER));
    return true;
}

size_t wxTavrinPrefDialog::GetPageCount() const
{
    return m_listBook ? m_listBook->GetPageCount() : 0;
}

// The cast holds because Create adds only pages derived from wxTavrinPrefDialogPageBase. An index
// out of range gives NULL.
wxTavrinPrefDialogPageBase* wxTavrinPrefDialog::GetPage(size_t n) const
{
    wxCHECK_MSG(n < GetPageCount(), NULL, wxT("Invalid page in wxTavrinPrefDialog::GetPage"));
    return static_cast<wxTavrinPrefDialogPageBase*>(m_listBook->GetPage(n));
}

// Gives NULL for a page that this dialog does not show. With only View and Printing shown, the
// Printing bit is at index 1 of m_pageBits, so page 1 is returned.
wxTavrinPrefDialogPageBase* wxTavrinPrefDialog::FindPage(int page_bit) const
{
    const int n = m_pageBits.Index(page_bit);
    return n == wxNOT_FOUND ? NULL : GetPage(n);
}

void wxTavrinPrefDialog::Apply()
{
    // A second Apply that starts while this one is running returns at once.
    wxRecursionGuard guard(m_rGuard_OnApply);
    if (guard.IsInside())
        return;

    // In page order, so the last page with a control of a preference wins.
    for (size_t n = 0; n < GetPageCount(); n++)
        GetPage(n)->Apply();

    // Comes after the pages' Apply, since the languages page stores the chosen id there. Without
    // an editor the id is only kept in the data.
    if (wxTavrin* editor = m_prefData.GetEditor())
        editor->SetLanguage(m_prefData.GetLanguageId());

    // Each set is tested by itself, because the dialog also runs with just one of them.
    if (m_prefData.GetStyles().IsOk())
        m_prefData.GetStyles().UpdateAllEditors();
    if (m_prefData.GetPrefs().IsOk())
        m_prefData.GetPrefs().UpdateAllEditors();
    if (m_prefData.GetLangs().IsOk())
        m_prefData.GetLangs().UpdateAllEditors();
}

void wxTavrinPrefDialog::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
        case wxID_APPLY:
            Apply();
            break;
        case wxID_OK:
            Apply();
            // Ends a modal run, or hides a dialog shown without one.
            SetReturnCode(wxID_OK);
            EndDialog(wxID_OK);
            break;
        case wxID_RESET:
        {
            wxRecursionGuard guard(m_rGuard_OnReset);
            if (guard.IsInside())
                return;
            // Only the visible page is reset, and the result goes no further than what that page's
            // Reset does; nothing is applied to the editors here.
            const int selection = m_listBook ? m_listBook->GetSelection() : wxNOT_FOUND;
            if (selection != wxNOT_FOUND)
                GetPage(selection)->Reset();
            break;
        }
        // Without Skip, wxDialog would not see Cancel and the dialog would stay open.
        default:
            // Cancel and the buttons of the pages.
            event.Skip();
    }
}

// Refills the styles and languages pages each time they come into view. They work on the same
// working copies, so a style changed on one page has to show up in the list of the other.
void wxTavrinPrefDialog::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    const int selection = event.GetSelection();
    // Keeps the lookups below from running with an index that has no page.
    if (selection == wxNOT_FOUND || selection >= (int)GetPageCount())
        return;
    const int bit = m_pageBits[selection];
    if (bit == TAVRIN_PREF_PAGE_SHOW_STYLES || bit == TAVRIN_PREF_PAGE_SHOW_LANGS)
        GetPage(selection)->SetControlValues();
}

// ----------------------------------------------------------------------------
// The editor's command
// ----------------------------------------------------------------------------

void wxTavrin::ShowPrefDialog()
{
    // With no valid set there would be no page to show, and Create would assert.
    if (!GetEditorPrefs().IsOk() && !GetEditorStyles().IsOk() && !GetEditorLangs().IsOk())
        return;
    // Passing this editor is what lets Apply change its language.
    wxTavrinPrefPageData data(GetEditorPrefs(), GetEditorStyles(), GetEditorLangs(),
                              GetLanguageId(), this, TAVRIN_PREF_PAGE_SHOW_ALL);
    wxTavrinPrefDialog dialog(data, this, wxID_ANY, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                              wxT("wxTavrinPrefDialog"));
    // The result is not needed, since Apply has already written the changes by the time the dialog
    // ends.
    dialog.ShowModal();
}
