/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrindlgs_columnize.cpp
// Purpose:     wxTavrinColumnizeDialog, the character sets that align the
//              selected lines into columns, with a preview
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/wxext.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace
{

// Lets the user try sets of characters that split the selected lines into columns, and replaces
// the selection with the result. The table s_rows drives the layout, the filling of the combo
// boxes and the saving of their histories. wxTavrin::ShowColumnizeDialog hands the selection to
// SetOriginalText, formats it once and runs the dialog; from then on button and text events format
// the preview from m_sourceText. The preview holds the result, and GetFormattedText reads it from
// there after OK. The histories are static, so one dialog finds what an earlier one stored.
const int s_maxStrings = 10;

// The four rows: a label, a combo box and a third control.
struct ColumnizeRow
{
    // The texts are kept untranslated and looked up when the controls are made, because this table
    // is set up before a locale can be chosen.
    const char* label;
    const char* labelTooltip; // NULL: none
    int comboId;
    const char* comboTooltip;
    int controlId; // wxID_NONE: none
    const char* controlLabel;
    const char* controlTooltip;
    // Holds just the address of one of the dialog's static arrays, so it does not matter that they
    // are defined further down.
    wxArrayString* history;
    const wxChar* defaultEntry; // NULL: the history has none
};

// The order here is the order on screen. Code elsewhere finds the controls by id, so rows can be
// moved freely.
const ColumnizeRow s_rows[] = {
    {wxTRANSLATE("Split before chars"), wxTRANSLATE("Characters to split text into columns before"),
     ID_TAVRINDLG_COLUMNIZE_BEFORE_COMBO, wxTRANSLATE("Characters to split before, ex. '){}'"),
     ID_TAVRINDLG_COLUMNIZE_FORMAT_BUTTON, wxTRANSLATE("Format"),
     wxTRANSLATE("Format the preview text using current configuration"),
     &wxTavrinColumnizeDialog::m_beforeStrings, wxT("){}")},
    {wxTRANSLATE("Split after chars"), wxTRANSLATE("Characters to split text into columns after"),
     ID_TAVRINDLG_COLUMNIZE_AFTER_COMBO, wxTRANSLATE("Characters to split after, ex. '(,;'"),
     ID_TAVRINDLG_COLUMNIZE_ORIGINAL_BUTTON, wxTRANSLATE("Original"),
     wxTRANSLATE("Show original text's formatting"), &wxTavrinColumnizeDialog::m_afterStrings,
     wxT("(,;")},
    {wxTRANSLATE("Preserve matching"),
     wxTRANSLATE("Preserve formatting between matching characters, double first character (() to "
                 "preserve between two different characters"),
     ID_TAVRINDLG_COLUMNIZE_PRESERVE_COMBO,
     wxTRANSLATE("Character pairs to preserve formatting between, ex. '\"\" ()'"),
     ID_TAVRINDLG_COLUMNIZE_UPDATE_CHECKBOX, wxTRANSLATE("Update"),
     wxTRANSLATE("Automatically update the preview text"),
     &wxTavrinColumnizeDialog::m_preserveStrings, wxT("\"\"")},
    {wxTRANSLATE("Ignore after"), NULL, ID_TAVRINDLG_COLUMNIZE_IGNORE_COMBO, NULL, wxID_NONE, NULL,
     NULL, &wxTavrinColumnizeDialog::m_ignoreStrings, NULL},
};

// The layout of the columnize dialog, with its OK and Cancel buttons; the
// preview editor exists already.
wxSizer* wxTavrinColumnizeSizer(wxWindow* parent)
{
    // The preview must already be a child of the parent, since it is looked up by id and placed
    // between the grid and the buttons.
    wxWindow* preview = parent->FindWindow(ID_TAVRINDLG_COLUMNIZE_EDITOR);
    wxCHECK_MSG(preview, NULL, wxT("Missing preview editor in wxTavrinColumnizeSizer"));

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    // Three cells make a row, and the middle column takes the extra width, so the combo boxes
    // widen with the dialog.
    wxFlexGridSizer* grid = new wxFlexGridSizer(3, 0, 0);
    grid->AddGrowableCol(1);
    for (const ColumnizeRow& row : s_rows)
    {
        wxStaticText* label = new wxStaticText(parent, wxID_ANY, wxGetTranslation(row.label));
        if (row.labelTooltip)
            label->SetToolTip(wxGetTranslation(row.labelTooltip));
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        wxComboBox* combo = new wxComboBox(parent, row.comboId, wxEmptyString, wxDefaultPosition,
                                           wxSize(200, -1), 0, NULL, wxCB_DROPDOWN);
        if (row.comboTooltip)
            combo->SetToolTip(wxGetTranslation(row.comboTooltip));
        grid->Add(combo, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);

        wxWindow* control = NULL;
        // The id decides the kind of the third control: the update id makes a check box, wxID_NONE
        // makes nothing and other ids make a button.
        if (row.controlId == ID_TAVRINDLG_COLUMNIZE_UPDATE_CHECKBOX)
        {
            wxCheckBox* check =
                new wxCheckBox(parent, row.controlId, wxGetTranslation(row.controlLabel));
            // Starts out checked, so typing in a combo box formats the preview until the user
            // turns this off.
            check->SetValue(true);
            control = check;
        }
        else if (row.controlId != wxID_NONE)
            control = new wxButton(parent, row.controlId, wxGetTranslation(row.controlLabel));
        // The grid is filled cell by cell. A row without a third control still needs an empty
        // cell, or the label of a row after it would land in the third column.
        if (control)
        {
            control->SetToolTip(wxGetTranslation(row.controlTooltip));
            grid->Add(control, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
        else
            grid->AddSpacer(0);
    }
    top->Add(grid, 0, wxEXPAND | wxALL, 5);
    top->Add(preview, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    top->Add(new wxStaticLine(parent, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = new wxButton(parent, wxID_OK);
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(parent, wxID_CANCEL), 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    return top;
}

} // namespace

// ---------------------------------------------------------------------------
// wxTavrinColumnizeDialog
// ---------------------------------------------------------------------------

wxArrayString wxTavrinColumnizeDialog::m_beforeStrings;
wxArrayString wxTavrinColumnizeDialog::m_afterStrings;
wxArrayString wxTavrinColumnizeDialog::m_preserveStrings;
wxArrayString wxTavrinColumnizeDialog::m_ignoreStrings;

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinColumnizeDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinColumnizeDialog, wxDialog)
    EVT_BUTTON(wxID_ANY, wxTavrinColumnizeDialog::OnButton)
    EVT_TEXT(wxID_ANY, wxTavrinColumnizeDialog::OnText)
wxEND_EVENT_TABLE()
// clang-format on

wxTavrinColumnizeDialog::wxTavrinColumnizeDialog(wxTavrin* editor, long style)
    : m_beforeCombo(NULL), m_afterCombo(NULL), m_preserveCombo(NULL), m_ignoreCombo(NULL),
      m_updateCheck(NULL), m_preview(NULL)
{
    // This has to come before Create, which fills the combo boxes from the histories. The first
    // dialog starts with "){}", "(,;" and a pair of double quotes, and an empty list for "Ignore
    // after". A history that has entries is left as it is.
    for (const ColumnizeRow& row : s_rows)
    {
        if (row.defaultEntry && row.history->IsEmpty())
            row.history->Add(row.defaultEntry);
    }
    Create(editor, style);
}

bool wxTavrinColumnizeDialog::Create(wxTavrin* editor, long style)
{
    if (!wxDialog::Create(editor, wxID_ANY, _("Columnize Text"), wxDefaultPosition, wxDefaultSize,
                          style, wxT("dialog")))
        return false;

    // Made before the layout, because wxTavrinColumnizeSizer looks the preview up by its id.
    m_preview = new wxTavrin(this, ID_TAVRINDLG_COLUMNIZE_EDITOR, wxDefaultPosition,
                             wxSize(400, 200), 0, wxT("wxTavrin"));
    wxSizer* sizer = wxTavrinColumnizeSizer(this);
    SetSizer(sizer);
    sizer->SetSizeHints(this);

    m_beforeCombo = GetComboBox(ID_TAVRINDLG_COLUMNIZE_BEFORE_COMBO);
    m_afterCombo = GetComboBox(ID_TAVRINDLG_COLUMNIZE_AFTER_COMBO);
    m_preserveCombo = GetComboBox(ID_TAVRINDLG_COLUMNIZE_PRESERVE_COMBO);
    m_ignoreCombo = GetComboBox(ID_TAVRINDLG_COLUMNIZE_IGNORE_COMBO);
    // Set after the combo boxes on purpose: OnButton and OnText take a non-NULL m_updateCheck as
    // the sign that FormatText can use the other controls.
    m_updateCheck = dynamic_cast<wxCheckBox*>(FindWindow(ID_TAVRINDLG_COLUMNIZE_UPDATE_CHECKBOX));
    wxCHECK_MSG(m_beforeCombo && m_afterCombo && m_preserveCombo && m_ignoreCombo && m_updateCheck,
                false, wxT("Missing controls in wxTavrinColumnizeDialog::Create"));

    // Text events sent while the boxes are being filled do no harm here: the pointers are set, and
    // m_sourceText is still empty.
    for (const ColumnizeRow& row : s_rows)
        wxTavrinInitComboBoxStrings(*row.history, GetComboBox(row.comboId));
    return true;
}

// Gives NULL for an unknown id and also for a control that is no combo box; Create tests for both
// at once.
wxComboBox* wxTavrinColumnizeDialog::GetComboBox(int id) const
{
    return dynamic_cast<wxComboBox*>(FindWindow(id));
}

// The preview is editable just for the moment of the change, so the user cannot type into what OK
// will take over.
void wxTavrinColumnizeDialog::ShowText(const wxString& text)
{
    m_preview->SetEditable(true);
    m_preview->SetText(text);
    m_preview->SetEditable(false);
}

// Needs a created dialog. The text is shown as it is; a caller that wants columns at once calls
// FormatText afterwards.
void wxTavrinColumnizeDialog::SetOriginalText(const wxString& text)
{
    m_sourceText = text;
    ShowText(text);
}

// Starts from m_sourceText each time, so results do not pile up. If the user types "(" and then
// ",", the second run works on the source with "(," and not on the output of the first run.
void wxTavrinColumnizeDialog::FormatText()
{
    m_preview->SetEditable(true);
    m_preview->SetText(m_sourceText);
    m_preview->Columize(0, -1, m_beforeCombo->GetValue(), m_afterCombo->GetValue(),
                        m_preserveCombo->GetValue(), m_ignoreCombo->GetValue());
    m_preview->SetEditable(false);
}

// Returns what the preview shows at that moment. If "Original" was the last button before OK, that
// is the unformatted text.
wxString wxTavrinColumnizeDialog::GetFormattedText() const
{
    return m_preview->GetText();
}

void wxTavrinColumnizeDialog::OnButton(wxCommandEvent& event)
{
    // The table catches the buttons of all ids, OK and Cancel too. Without Skip the dialog's own
    // handler would not see them and the dialog would stay open.
    event.Skip();
    if (!m_preview || !m_updateCheck)
        return;
    switch (event.GetId())
    {
        case wxID_OK:
            // The histories change on OK alone, so sets that were tried and then cancelled are not
            // remembered.
            for (const ColumnizeRow& row : s_rows)
            {
                wxArrayStringPrependUnique(GetComboBox(row.comboId)->GetValue(), *row.history,
                                           s_maxStrings);
            }
            break;
        case ID_TAVRINDLG_COLUMNIZE_FORMAT_BUTTON:
            FormatText();
            break;
        case ID_TAVRINDLG_COLUMNIZE_ORIGINAL_BUTTON:
            // The check box keeps its state, so with "Update" on, the next edit in a combo box
            // brings the columns back.
            ShowText(m_sourceText);
            break;
    }
}

// FormatText changes the preview, which sends text events as well. If those were let through,
// FormatText would set itself off again and again.
void wxTavrinColumnizeDialog::OnText(wxCommandEvent& event)
{
    event.Skip();
    // Text events come from the preview too, and while the dialog is made.
    if (!m_updateCheck || event.GetEventObject() == m_preview)
        return;
    // With the box off, edits wait for the "Format" button.
    if (m_updateCheck->GetValue())
        FormatText();
}

// ---------------------------------------------------------------------------
// wxTavrin::ShowColumnizeDialog
// ---------------------------------------------------------------------------

bool wxTavrin::ShowColumnizeDialog()
{
    // False means the document was not changed: nothing was selected, the text is read-only, or
    // the dialog did not end with OK.
    const wxString text(GetSelectedText());
    if (text.empty() || GetReadOnly())
        return false;

    wxTavrinColumnizeDialog dialog(this);
    wxTavrin* preview = dialog.GetPreview();
    // The preview gets the document's styles, languages and current language, so the text is
    // coloured there as it is in the document.
    preview->RegisterStyles(GetEditorStyles());
    preview->RegisterLangs(GetEditorLangs());
    preview->SetLanguage(GetLanguageId());
    dialog.SetOriginalText(text);
    // SetOriginalText shows the plain text, so this call makes the dialog open with the columns of
    // the current sets.
    dialog.FormatText();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // The text comes from the preview, and the columns are not worked out a second time on the
    // document.
    ReplaceSelection(dialog.GetFormattedText());
    return true;
}
