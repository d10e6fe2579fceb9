/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinfindpanel.cpp
// Purpose:     wxTavrinFindReplacePanel: the controls of find and replace and
//              the find events they send
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>
#include <wx/tavrin/tavrinsplit.h>
#include <wx/tavrin/wxext.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// Builds the find and replace controls, keeps them in step with a wxTavrinFindReplaceData and
// turns clicks and Enter into find events. Create makes the controls, loads the data through
// SetData, applies the window style and then sets m_created, before which UpdateButtons does
// nothing. UpdateFindFlags gathers the check boxes and radio buttons into m_flags, and
// UpdateButtons judges the buttons by those flags, so it has to run second. SendEvent packs the
// field texts and m_flags into an event; Send stores them in m_data, dispatches the event and, for
// a find-all search, fills the result list. Idle events finish colouring that list.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinFindReplacePanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinFindReplacePanel, wxPanel)
    EVT_TEXT(ID_TAVRINDLG_FIND_COMBO, wxTavrinFindReplacePanel::OnText)
    EVT_TEXT(ID_TAVRINDLG_REPLACE_COMBO, wxTavrinFindReplacePanel::OnText)
    EVT_COMBOBOX(ID_TAVRINDLG_FIND_COMBO, wxTavrinFindReplacePanel::OnText)
    EVT_COMBOBOX(ID_TAVRINDLG_REPLACE_COMBO, wxTavrinFindReplacePanel::OnText)
    EVT_TEXT_ENTER(ID_TAVRINDLG_FIND_COMBO, wxTavrinFindReplacePanel::OnText)
    EVT_TEXT_ENTER(ID_TAVRINDLG_REPLACE_COMBO, wxTavrinFindReplacePanel::OnText)
    EVT_CHECKBOX(wxID_ANY, wxTavrinFindReplacePanel::OnCheckBox)
    EVT_RADIOBUTTON(wxID_ANY, wxTavrinFindReplacePanel::OnCheckBox)
    EVT_RADIOBOX(wxID_ANY, wxTavrinFindReplacePanel::OnCheckBox)
    EVT_BUTTON(wxID_ANY, wxTavrinFindReplacePanel::OnButton)
    EVT_MENU(wxID_ANY, wxTavrinFindReplacePanel::OnMenu)
    EVT_STC_DOUBLECLICK(wxID_ANY, wxTavrinFindReplacePanel::OnResultEvent)
    EVT_STC_MARGINCLICK(wxID_ANY, wxTavrinFindReplacePanel::OnResultEvent)
    EVT_TAVRIN_MARGINDCLICK(wxID_ANY, wxTavrinFindReplacePanel::OnResultEvent)
    EVT_IDLE(wxTavrinFindReplacePanel::OnIdle)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// The check boxes and the flag each stands for, in the order of the layout.
struct CheckBoxInfo
{
    int id;
    const char* label;
    const char* tooltip;
    // A pointer to member, so that the loop in CreateLayout can store each new check box in the
    // panel field it belongs to.
    wxCheckBox* wxTavrinFindReplacePanel::*member;
};

// Enable or disable a window only when that changes its state.
void EnableWindow(wxWindow* win, bool enable)
{
    // A null window is accepted and ignored.
    if (win && win->IsEnabled() != enable)
        win->Enable(enable);
}

} // namespace

// Puts the members into the state that later tests rely on: a null m_resultEditor tells SetData
// that there is no result list yet, and a false m_created keeps UpdateButtons from running too
// early.
void wxTavrinFindReplacePanel::Init()
{
    m_data = NULL;
    m_targetWin = NULL;
    m_created = false;
    m_ignoreActivation = false;
    m_flags = 0;
    m_findCombo = m_replaceCombo = NULL;
    m_findInsertButton = m_replaceInsertButton = NULL;
    m_replaceLabel = NULL;
    m_wholewordCheck = m_backwardsCheck = m_matchcaseCheck = m_wrapCheck = NULL;
    m_wordstartCheck = m_regexCheck = m_findallCheck = m_bookmarkallCheck = NULL;
    m_scopewholeRadio = m_scopecursorRadio = m_scopeallRadio = NULL;
    m_findButton = m_replaceButton = m_replaceFindButton = m_replaceAllButton = NULL;
    m_closeButton = NULL;
    m_layoutSizer = NULL;
    m_replaceButtonSizer = NULL;
    m_resultEditor = NULL;
    m_resultsStyled = m_resultsMarked = 0;
}

wxTavrinFindReplacePanel::~wxTavrinFindReplacePanel() {}

// The steps depend on each other: SetData writes to the controls that CreateLayout makes, and the
// style can only override values that SetData has already put there. Returns false if the window
// can't be created or if data is null.
bool wxTavrinFindReplacePanel::Create(wxWindow* parent, wxWindowID id,
                                      wxTavrinFindReplaceData* data, const wxPoint& pos,
                                      const wxSize& size, long style, const wxString& name)
{
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;

    CreateLayout();
    // Built once and kept in m_insertMenu; OnButton pops it up for either text field and the
    // chosen entry arrives in OnMenu.
    m_insertMenu.reset(wxTavrinMenuManager::CreateInsertCharsMenu(
        NULL, TAVRIN_MENU_INSERTCHARS_CHARS | TAVRIN_MENU_INSERTCHARS_REGEXP));

    if (!data)
    {
        // Without data the controls exist but the panel stays disabled, has no result list and
        // keeps m_created false.
        Enable(false);
        return false;
    }
    SetData(data);

    // Options the style takes away, with the value each check box keeps.
    const struct
    {
        long style;
        wxCheckBox* check;
        bool value;
    } hidden[] = {
        {wxFR_NOUPDOWN, m_backwardsCheck, false},
        {wxFR_NOMATCHCASE, m_matchcaseCheck, true},
        {wxFR_NOWHOLEWORD, m_wholewordCheck, false},
        {TAVRIN_FR_NOWORDSTART, m_wordstartCheck, false},
        {TAVRIN_FR_NOWRAPAROUND, m_wrapCheck, false},
        {TAVRIN_FR_NOREGEX, m_regexCheck, false},
    };
    for (size_t n = 0; n < WXSIZEOF(hidden); n++)
    {
        if (HasFlag(hidden[n].style))
        {
            // The value matters although the box is hidden, because UpdateFindFlags reads hidden
            // check boxes too. With wxFR_NOMATCHCASE, for example, the box is ticked and
            // TAVRIN_FR_MATCHCASE ends up in m_flags whatever the data held.
            hidden[n].check->SetValue(hidden[n].value);
            hidden[n].check->Hide();
        }
    }
    if (HasFlag(TAVRIN_FR_NOALLDOCS))
    {
        m_scopeallRadio->Hide();
        // With the all documents choice gone, a scope that is neither exactly whole document nor
        // exactly from cursor becomes from cursor. That includes a scope of 0, which SetData had
        // shown as whole document. Both m_data and the radio button are changed, since
        // UpdateFindFlags later takes the scope from the button.
        const int scope = m_data->GetFlags() & TAVRIN_FR_SCOPE_MASK;
        if (scope == TAVRIN_FR_ALLDOCS || scope == 0 ||
            (scope != TAVRIN_FR_WHOLEDOC && scope != TAVRIN_FR_FROMCURSOR))
        {
            m_data->SetFlags((m_data->GetFlags() & ~TAVRIN_FR_SCOPE_MASK) | TAVRIN_FR_FROMCURSOR);
            m_scopecursorRadio->SetValue(true);
        }
    }
    // The replace controls are hidden, not left out, so code such as SetData can fill
    // m_replaceCombo in either mode.
    if (!IsReplaceMode())
    {
        m_replaceLabel->Hide();
        m_replaceCombo->Hide();
        m_replaceInsertButton->Hide();
        // The last argument makes the lookup recursive; it is needed because the replace buttons'
        // sizer is nested inside other sizers of m_layoutSizer.
        m_layoutSizer->Show(m_replaceButtonSizer, false, true);
    }

    wxFlexGridSizer* sizer = new wxFlexGridSizer(1, 0, 0);
    sizer->AddGrowableCol(0);
    // Row 1 is the result list, which takes all extra height while the controls in row 0 keep
    // theirs.
    sizer->AddGrowableRow(1);
    sizer->Add(m_layoutSizer, 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer);

    // SetData ran before this editor existed and skipped it, so CreateResultEditor hands m_data to
    // the editor itself. The editor starts hidden; UpdateFindFlags below shows it if Find all is
    // ticked.
    CreateResultEditor();
    sizer->Add(m_resultEditor, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    sizer->SetSizeHints(this);
    // Must be set before UpdateButtons is called below, which would otherwise return at once and
    // leave the buttons in their initial state.
    m_created = true;
    // Only the label changes; the id stays wxID_CANCEL, by which OnButton recognizes the button.
    m_closeButton->SetLabel(wxGetStockLabel(wxID_CLOSE, wxSTOCK_NOFLAGS));
    UpdateFindFlags();
    UpdateButtons();
    m_findCombo->SetFocus();
    return true;
}

// Creates the controls and nests them in sizers, but attaches nothing to the panel: the outermost
// sizer is left in m_layoutSizer, and Create puts it above the result list.
void wxTavrinFindReplacePanel::CreateLayout()
{
    const wxBitmap triangle(wxTavrinCreateInsertMenuBitmap());
    // Without wxTE_PROCESS_ENTER the combo boxes would send no wxEVT_TEXT_ENTER, and OnText could
    // not start a search on Enter.
    const long comboStyle = wxCB_DROPDOWN | wxTE_PROCESS_ENTER;

    // The find and replace rows.
    wxFlexGridSizer* textSizer = new wxFlexGridSizer(3, 5, 5);
    textSizer->AddGrowableCol(1);
    textSizer->Add(new wxStaticText(this, ID_TAVRINDLG_FIND_TEXT, _("Find what")), 0,
                   wxALIGN_CENTER_VERTICAL);
    m_findCombo = new wxComboBox(this, ID_TAVRINDLG_FIND_COMBO, wxEmptyString, wxDefaultPosition,
                                 wxSize(250, -1), 0, NULL, comboStyle);
    textSizer->Add(m_findCombo, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    m_findInsertButton = new wxBitmapButton(this, ID_TAVRINDLG_FIND_BITMAPBUTTON, triangle);
    textSizer->Add(m_findInsertButton, 0, wxALIGN_CENTER_VERTICAL);

    m_replaceLabel = new wxStaticText(this, ID_TAVRINDLG_REPLACE_TEXT, _("Replace with "));
    textSizer->Add(m_replaceLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_replaceCombo = new wxComboBox(this, ID_TAVRINDLG_REPLACE_COMBO, wxEmptyString,
                                    wxDefaultPosition, wxSize(250, -1), 0, NULL, comboStyle);
    textSizer->Add(m_replaceCombo, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    m_replaceInsertButton = new wxBitmapButton(this, ID_TAVRINDLG_REPLACE_BITMAPBUTTON, triangle);
    textSizer->Add(m_replaceInsertButton, 0, wxALIGN_CENTER_VERTICAL);

    m_inserter.AddComboBox(m_findCombo);
    m_inserter.AddComboBox(m_replaceCombo);

    // The options.
    static const CheckBoxInfo checks[] = {
        {ID_TAVRINDLG_WHOLEWORD_CHECKBOX, wxTRANSLATE("&Whole word"),
         wxTRANSLATE("Find string must be a whole word"),
         &wxTavrinFindReplacePanel::m_wholewordCheck},
        {ID_TAVRINDLG_BACKWARDS_CHECKBOX, wxTRANSLATE("&Backwards"),
         wxTRANSLATE("Search from the bottom to the top of the document"),
         &wxTavrinFindReplacePanel::m_backwardsCheck},
        {ID_TAVRINDLG_MATCHCASE_CHECKBOX, wxTRANSLATE("Match &case"),
         wxTRANSLATE("Case sensitive finding"), &wxTavrinFindReplacePanel::m_matchcaseCheck},
        {ID_TAVRINDLG_WRAP_CHECKBOX, wxTRANSLATE("Wra&p around"),
         wxTRANSLATE("Wrap search to continue searching at the top"),
         &wxTavrinFindReplacePanel::m_wrapCheck},
        {ID_TAVRINDLG_WORDSTART_CHECKBOX, wxTRANSLATE("Word &start"),
         wxTRANSLATE("Find string only if it's the start of a word"),
         &wxTavrinFindReplacePanel::m_wordstartCheck},
        {ID_TAVRINDLG_REGEX_CHECKBOX, wxTRANSLATE("Rege&xpr find"),
         wxTRANSLATE("Use a regular expression to search for a string"),
         &wxTavrinFindReplacePanel::m_regexCheck},
        {ID_TAVRINDLG_FINDALL_CHECKBOX, wxTRANSLATE("Find all"),
         wxTRANSLATE("Find all occurances of the string"),
         &wxTavrinFindReplacePanel::m_findallCheck},
        {ID_TAVRINDLG_BOOKMARKALL_CHECKBOX, wxTRANSLATE("Bookmark all"),
         wxTRANSLATE("Bookmark every occurance of find string"),
         &wxTavrinFindReplacePanel::m_bookmarkallCheck},
    };
    wxStaticBoxSizer* optionsBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Options"));
    wxFlexGridSizer* optionsSizer = new wxFlexGridSizer(2, 2, 10);
    for (size_t n = 0; n < WXSIZEOF(checks); n++)
    {
        // wxTRANSLATE in the static table only marks the strings for the catalogue; the
        // translation itself is looked up here. The static box is the parent because the check
        // boxes lie inside it.
        wxCheckBox* check = new wxCheckBox(optionsBox->GetStaticBox(), checks[n].id,
                                           wxGetTranslation(checks[n].label));
        check->SetToolTip(wxGetTranslation(checks[n].tooltip));
        this->*checks[n].member = check;
        optionsSizer->Add(check, 0, wxALIGN_CENTER_VERTICAL);
    }
    optionsBox->Add(optionsSizer, 0, wxEXPAND | wxALL, 5);

    // The scope.
    wxStaticBoxSizer* scopeBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Scope"));
    wxWindow* scopeParent = scopeBox->GetStaticBox();
    // wxRB_GROUP starts the group, and the two radio buttons created next join it. They must
    // follow directly and without that style for the three to exclude each other.
    m_scopewholeRadio =
        new wxRadioButton(scopeParent, ID_TAVRINDLG_SCOPEWHOLE_RADIOBUTTON, _("Whole &document "),
                          wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_scopewholeRadio->SetToolTip(_("Search starts at the top of the document"));
    m_scopecursorRadio =
        new wxRadioButton(scopeParent, ID_TAVRINDLG_SCOPECURSOR_RADIOBUTTON, _("From c&ursor "));
    m_scopecursorRadio->SetToolTip(_("Search starts at current cursor location"));
    m_scopeallRadio =
        new wxRadioButton(scopeParent, ID_TAVRINDLG_SCOPEALL_RADIOBUTTON, _("A&ll documents "));
    m_scopeallRadio->SetToolTip(_("Search through all the open documents"));
    scopeBox->Add(m_scopewholeRadio, 0, wxALL, 2);
    scopeBox->Add(m_scopecursorRadio, 0, wxALL, 2);
    scopeBox->Add(m_scopeallRadio, 0, wxALL, 2);

    wxBoxSizer* leftSizer = new wxBoxSizer(wxVERTICAL);
    leftSizer->Add(textSizer, 0, wxEXPAND | wxBOTTOM, 5);
    leftSizer->Add(optionsBox, 0, wxEXPAND | wxBOTTOM, 5);
    leftSizer->Add(scopeBox, 0, wxEXPAND);

    // The buttons.
    m_findButton = new wxButton(this, ID_TAVRINDLG_FIND_BUTTON, _("&Find"));
    m_findButton->SetDefault();
    m_replaceButton = new wxButton(this, ID_TAVRINDLG_REPLACE_BUTTON, _("R&eplace"));
    m_replaceFindButton =
        new wxButton(this, ID_TAVRINDLG_REPLACEFIND_BUTTON, _("&Replace && Find"));
    m_replaceFindButton->SetToolTip(_("Replace string and find next occurance"));
    m_replaceAllButton = new wxButton(this, ID_TAVRINDLG_REPLACEALL_BUTTON, _("Replace &All"));
    m_closeButton = new wxButton(this, wxID_CANCEL, _("Cancel"));

    wxBoxSizer* replaceSizer = new wxBoxSizer(wxVERTICAL);
    replaceSizer->Add(m_replaceButton, 0, wxEXPAND | wxBOTTOM, 5);
    replaceSizer->Add(m_replaceFindButton, 0, wxEXPAND | wxBOTTOM, 5);
    replaceSizer->Add(m_replaceAllButton, 0, wxEXPAND);
    // Kept so that Create can hide the three replace buttons together.
    m_replaceButtonSizer = replaceSizer;

    wxBoxSizer* buttonSizer = new wxBoxSizer(wxVERTICAL);
    buttonSizer->Add(m_findButton, 0, wxEXPAND | wxBOTTOM, 5);
    buttonSizer->Add(replaceSizer, 0, wxEXPAND);
    // A stretching spacer that keeps the close button at the bottom when the left column is taller
    // than the buttons.
    buttonSizer->Add(10, 10, 1);
    buttonSizer->Add(m_closeButton, 0, wxEXPAND);

    wxFlexGridSizer* layout = new wxFlexGridSizer(2, 0, 10);
    layout->AddGrowableCol(0);
    layout->AddGrowableRow(0);
    layout->Add(leftSizer, 1, wxEXPAND);
    layout->Add(buttonSizer, 0, wxEXPAND);
    m_layoutSizer = layout;
}

// Makes data the object that later searches write to and shows its strings and flags in the
// controls. The controls must already exist, and null is refused, leaving the old data in place.
void wxTavrinFindReplacePanel::SetData(wxTavrinFindReplaceData* data)
{
    wxCHECK_RET(data, wxT("Invalid find replace data in wxTavrinFindReplaceDialog::SetData"));
    m_data = data;
    // The list marks matches with its own searches, so it has to follow the panel to the new data.
    if (m_resultEditor)
        m_resultEditor->GetOptions().SetFindReplaceData(data, true);

    wxTavrinInitComboBoxStrings(data->GetFindStrings(), m_findCombo);
    wxTavrinInitComboBoxStrings(data->GetReplaceStrings(), m_replaceCombo);

    const int flags = (int)data->GetFlags();
    // Backwards is the inverse of a flag: it is ticked when TAVRIN_FR_DOWN is absent. Flags of 0
    // therefore tick Backwards, clear the other boxes and select the whole document.
    const struct
    {
        wxCheckBox* check;
        bool value;
    } checks[] = {
        {m_wholewordCheck, (flags & TAVRIN_FR_WHOLEWORD) != 0},
        {m_backwardsCheck, (flags & TAVRIN_FR_DOWN) == 0},
        {m_matchcaseCheck, (flags & TAVRIN_FR_MATCHCASE) != 0},
        {m_wrapCheck, (flags & TAVRIN_FR_WRAPAROUND) != 0},
        {m_wordstartCheck, (flags & TAVRIN_FR_WORDSTART) != 0},
        {m_regexCheck, (flags & TAVRIN_FR_REGEX) != 0},
        {m_findallCheck, (flags & TAVRIN_FR_FINDALL) != 0},
        {m_bookmarkallCheck, (flags & TAVRIN_FR_BOOKMARKALL) != 0},
    };
    for (size_t n = 0; n < WXSIZEOF(checks); n++)
        checks[n].check->SetValue(checks[n].value);

    // From cursor wins if both scope flags are set, and whole document is the fallback if neither
    // is.
    if (flags & TAVRIN_FR_FROMCURSOR)
        m_scopecursorRadio->SetValue(true);
    else if (flags & TAVRIN_FR_ALLDOCS)
        m_scopeallRadio->SetValue(true);
    else
        m_scopewholeRadio->SetValue(true);

    // Skipped during Create, which still has to apply the window style and makes these two calls
    // itself at the end.
    if (m_created)
    {
        UpdateFindFlags();
        UpdateButtons();
    }
}

// The target may be a notebook, a splitter or an editor itself. For no target or another kind of
// window the result is null, so callers must test it.
wxTavrin* wxTavrinFindReplacePanel::GetEditor() const
{
    wxWindow* target = GetTargetWindow();
    wxTavrinNotebook* notebook = dynamic_cast<wxTavrinNotebook*>(target);
    if (notebook)
        return notebook->GetEditor(-1);
    wxTavrinSplitter* splitter = dynamic_cast<wxTavrinSplitter*>(target);
    if (splitter)
        return splitter->GetEditor();
    return dynamic_cast<wxTavrin*>(target);
}

// Rebuilds m_flags from nothing, reversing what SetData does; m_data is not touched until Send.
// With Match case and From cursor ticked and Backwards clear, the result is TAVRIN_FR_DOWN,
// TAVRIN_FR_MATCHCASE and TAVRIN_FR_FROMCURSOR together.
void wxTavrinFindReplacePanel::UpdateFindFlags()
{
    const struct
    {
        wxCheckBox* check;
        int flag;
    } checks[] = {
        {m_wholewordCheck, TAVRIN_FR_WHOLEWORD},
        {m_matchcaseCheck, TAVRIN_FR_MATCHCASE},
        {m_wrapCheck, TAVRIN_FR_WRAPAROUND},
        {m_wordstartCheck, TAVRIN_FR_WORDSTART},
        {m_regexCheck, TAVRIN_FR_REGEX},
        {m_findallCheck, TAVRIN_FR_FINDALL},
        {m_bookmarkallCheck, TAVRIN_FR_BOOKMARKALL},
    };
    int flags = m_backwardsCheck->GetValue() ? 0 : TAVRIN_FR_DOWN;
    for (size_t n = 0; n < WXSIZEOF(checks); n++)
    {
        if (checks[n].check->GetValue())
            flags |= checks[n].flag;
    }
    // One scope flag is added in each case. A hidden all documents button doesn't count even if
    // SetData has selected it; the scope is then the whole document.
    if (m_scopecursorRadio->GetValue())
        flags |= TAVRIN_FR_FROMCURSOR;
    else if (m_scopeallRadio->GetValue() && m_scopeallRadio->IsShown())
        flags |= TAVRIN_FR_ALLDOCS;
    else
        flags |= TAVRIN_FR_WHOLEDOC;
    m_flags = flags;

    // Compared first because ShowResultEditor lays the window out again, which is only needed when
    // the visibility changes.
    if (m_resultEditor && m_resultEditor->IsShown() != m_findallCheck->GetValue())
        ShowResultEditor(m_findallCheck->GetValue());
}

// Works out which buttons make sense from the texts, m_flags and the state of the target editor.
// It has to be called after anything that changes one of these.
void wxTavrinFindReplacePanel::UpdateButtons()
{
    if (!m_created)
        return;

    // Regular expressions are only searched forwards.
    const bool regex = m_regexCheck->GetValue();
    if (regex)
    {
        if (m_backwardsCheck->GetValue())
        {
            // SetValue sends no check box event, so UpdateFindFlags won't run and m_flags has to
            // be corrected here. Backwards stays unticked when the regular expression option is
            // turned off again.
            m_backwardsCheck->SetValue(false);
            m_flags |= TAVRIN_FR_DOWN;
        }
        EnableWindow(m_backwardsCheck, false);
    }
    else
        EnableWindow(m_backwardsCheck, true);

    const wxString findText(m_findCombo->GetValue());
    wxTavrin* editor = GetEditor();
    bool canFind = !findText.empty();
    // Find is disabled for a string the editor already has, with the same flags, while its
    // TAVRIN_CANFIND state is off. Typing another string or changing an option enables it again.
    // Without an editor, a non-empty text is enough.
    if (canFind && editor)
        canFind = editor->GetFindString() != findText || editor->GetFindFlags() != m_flags ||
                  editor->HasState(TAVRIN_CANFIND);
    EnableWindow(m_findButton, canFind);

    if (!IsReplaceMode())
        return;
    // Replacing a string with one that counts as equal under the current flags would achieve
    // nothing, so it isn't offered.
    const bool canReplaceAll =
        canFind && !m_data->StringCmp(findText, m_replaceCombo->GetValue(), m_flags);
    const wxString selected(editor ? editor->GetSelectedText() : wxString());
    // Replace acts on the selection, which therefore has to be a match. The literal comparison is
    // dropped for regular expressions, since a pattern such as "a+" differs from the "aaa" it
    // selects.
    const bool canReplace = canReplaceAll &&
                            (!editor || editor->SelectionIsFindString(findText, m_flags)) &&
                            (regex || m_data->StringCmp(findText, selected, m_flags));
    EnableWindow(m_replaceAllButton, canReplaceAll);
    EnableWindow(m_replaceButton, canReplace);
    EnableWindow(m_replaceFindButton, canReplace);
}

void wxTavrinFindReplacePanel::SelectFindString()
{
    m_findCombo->SelectAll();
}

// Turns the current field texts and m_flags into an event of the given type and passes it to Send.
void wxTavrinFindReplacePanel::SendEvent(const wxEventType& evtType)
{
    wxCHECK_RET(m_data, wxT("Invalid find replace data in wxTavrinFindReplacePanel::SendEvent"));

    const wxString findText(m_findCombo->GetValue());
    wxFindDialogEvent event(evtType, GetId());
    event.SetEventObject(this);
    event.SetFindString(findText);
    event.SetFlags(m_flags);
    // -1 means that the event doesn't come from a result line; OnResultEvent puts the line index
    // here instead, and Send tells the two apart by it.
    event.SetExtraLong(-1);

    // Closing leaves the drop-down lists alone, though Send still stores the find string and flags
    // in m_data.
    if (evtType != wxEVT_FIND_CLOSE)
    {
        if (!findText.empty())
            wxTavrinPrependComboBoxString(findText, m_data->GetMaxStrings(), m_findCombo);
        if (IsReplaceMode())
        {
            const wxString replaceText(m_replaceCombo->GetValue());
            wxTavrinPrependComboBoxString(replaceText, m_data->GetMaxStrings(), m_replaceCombo);
            event.SetReplaceString(replaceText);
        }
    }
    Send(event);
}

// The common way out for SendEvent and OnResultEvent. The data is updated before the event is
// dispatched, so a handler that reads m_data sees the values of this very search.
void wxTavrinFindReplacePanel::Send(wxFindDialogEvent& event)
{
    wxCHECK_RET(m_data, wxT("Invalid find replace data in wxTavrinFindReplacePanel::Send"));

    const wxEventType type = event.GetEventType();
    const wxString findStr(event.GetFindString());
    m_data->SetFlags(event.GetFlags());
    m_data->SetFindString(findStr);
    if (!findStr.empty())
        m_data->AddFindString(findStr);
    if (IsReplaceMode() && (type == wxEVT_FIND_REPLACE || type == wxEVT_FIND_REPLACE_ALL))
    {
        m_data->SetReplaceString(event.GetReplaceString());
        m_data->AddReplaceString(event.GetReplaceString());
    }

    // The first search for a new string is a new search, whose start
    // follows the scope; later ones go on from the caret.
    if (type == wxEVT_FIND_NEXT && findStr != m_lastSearch)
    {
        // Finding "foo" twice sends wxEVT_FIND and then wxEVT_FIND_NEXT; changing to "bar" sends
        // wxEVT_FIND again. Only the string is compared, so a changed option alone doesn't start a
        // new search.
        event.SetEventType(wxEVT_FIND);
        m_lastSearch = findStr;
    }

    // A jump from a result line carries its index and is excluded, as refilling would wipe the
    // list the user is working through. Replacing doesn't refill it either.
    const bool listing =
        (m_data->GetFlags() & TAVRIN_FR_FINDALL) && m_resultEditor && event.GetExtraLong() == -1 &&
        (event.GetEventType() == wxEVT_FIND || event.GetEventType() == wxEVT_FIND_NEXT);
    if (listing)
    {
        // Emptied before the event goes out, because FillResults afterwards shows whatever strings
        // are there. ClearResults also resets the colouring progress, so an idle event in between
        // finds nothing to do.
        m_data->GetFindAllStrings().Clear();
        ClearResults();
    }

    // The panel's own handlers and, as this is a command event, its parents come first. The target
    // window gets the event only if none of them handled it or if it was skipped.
    if (!GetEventHandler()->ProcessEvent(event))
    {
        wxWindow* target = GetTargetWindow();
        if (target)
            target->GetEventHandler()->ProcessEvent(event);
    }

    if (listing)
        FillResults();
    // The search may have moved the selection or changed the editor's find state, on which the
    // buttons depend.
    UpdateButtons();
}

// ----------------------------------------------------------------------------
// Event handlers
// ----------------------------------------------------------------------------

void wxTavrinFindReplacePanel::OnText(wxCommandEvent& event)
{
    if (event.GetEventType() == wxEVT_TEXT_ENTER)
    {
        // Enter in a text field presses the default button, Find.
        if (m_findButton->IsEnabled())
            SendEvent(wxEVT_FIND_NEXT);
        // Not skipped: Enter ends here even when Find is disabled.
        return;
    }
    UpdateButtons();
}

void wxTavrinFindReplacePanel::OnCheckBox(wxCommandEvent& event)
{
    // The flags come first, since UpdateButtons compares them with the editor's and may still
    // correct them for regular expressions.
    UpdateFindFlags();
    UpdateButtons();
    event.Skip();
}

void wxTavrinFindReplacePanel::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
        case ID_TAVRINDLG_FIND_BUTTON:
            SendEvent(wxEVT_FIND_NEXT);
            break;
        case ID_TAVRINDLG_REPLACE_BUTTON:
            SendEvent(wxEVT_FIND_REPLACE);
            break;
        case ID_TAVRINDLG_REPLACEFIND_BUTTON:
            // Two separate events: the replacement is done before the search moves the selection
            // to the next match. The first leaves m_lastSearch alone, so the second can still go
            // out as wxEVT_FIND.
            SendEvent(wxEVT_FIND_REPLACE);
            SendEvent(wxEVT_FIND_NEXT);
            break;
        case ID_TAVRINDLG_REPLACEALL_BUTTON:
            SendEvent(wxEVT_FIND_REPLACE_ALL);
            break;
        case wxID_CANCEL:
            SendEvent(wxEVT_FIND_CLOSE);
            // Skipped so that an enclosing window can react to wxID_CANCEL as well; the panel
            // doesn't hide itself.
            event.Skip();
            break;
        case ID_TAVRINDLG_FIND_BITMAPBUTTON:
        case ID_TAVRINDLG_REPLACE_BITMAPBUTTON:
        {
            // Both buttons share one menu, so its regular expression entry is set each time before
            // it opens, to match the check box.
            const bool find = event.GetId() == ID_TAVRINDLG_FIND_BITMAPBUTTON;
            m_insertMenu->Enable(ID_TAVRIN_MENU_INSERTCHARS_REGEXP, m_regexCheck->GetValue());
            m_inserter.PopupMenu(find ? m_findInsertButton : m_replaceInsertButton,
                                 m_insertMenu.get(), find ? m_findCombo : m_replaceCombo);
            break;
        }
        default:
            event.Skip();
    }
}

void wxTavrinFindReplacePanel::OnMenu(wxCommandEvent& event)
{
    wxString text;
    int caretOffset = 0;
    // The event table sends every menu id here; those without a text to insert are passed on.
    if (!wxTavrinGetInsertCharsText(event.GetId(), &text, &caretOffset))
    {
        event.Skip();
        return;
    }
    // Keeps the next OnActivate from selecting the whole find string, which would let the next key
    // typed overwrite the text just inserted.
    if (m_inserter.Insert(text, caretOffset))
        m_ignoreActivation = true;
}

void wxTavrinFindReplacePanel::OnIdle(wxIdleEvent& event)
{
    // Noted ahead of time, because a click on an insert button takes the focus out of the text
    // field.
    if (IsShown())
        m_inserter.RecordCaret();
    // Colours one more step of the result list and asks for another idle event while some remains.
    // Of 12000 results, FillResults colours 5000 at once, the first idle event 5000 and the second
    // the last 2000.
    if (m_resultEditor && ContinueResults())
        event.RequestMore();
    event.Skip();
}

void wxTavrinFindReplacePanel::OnActivate()
{
    if (!m_ignoreActivation)
        SelectFindString();
    UpdateButtons();
    // Cleared after use, so an insertion suppresses the selection for one activation only.
    m_ignoreActivation = false;
}
