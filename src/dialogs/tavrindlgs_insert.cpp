/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrindlgs_insert.cpp
// Purpose:     wxTavrinInsertTextDialog, text put before, after or at a
//              column of the selected lines, or around the selection
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace
{

// Adds text before, after or at a column of the selected lines, or around the selection, and
// previews the outcome. wxTavrin::ShowInsertTextDialog passes the selection in and, after OK,
// repeats the chosen insertion on the document; the preview's text is not copied back. User input
// leads to UpdatePreview, which reads the controls into members and rebuilds the preview from
// m_sourceText. Event handlers hold back until m_created is set at the end of Create. The radio
// button ids, their labels and the TAVRIN_INSERTTEXT_ modes must run in the same order, because
// one is computed from the other.
const int s_maxStrings = 10;

// The radio buttons, in the order of their ids.
const char* const s_radioLabels[] = {wxTRANSLATE("Prepend"), wxTRANSLATE("Append"),
                                     wxTRANSLATE("At Column"), wxTRANSLATE("Surround selection")};

// One row of a label, a combo box and the button of its insert menu.
void AddComboRow(wxWindow* parent, wxFlexGridSizer* grid, int labelId, const char* label,
                 int comboId, const char* tooltip, int buttonId)
{
    // Adds exactly three cells, one row of the caller's grid. The label and the tooltip come in
    // untranslated.
    grid->Add(new wxStaticText(parent, labelId, wxGetTranslation(label)), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxComboBox* combo = new wxComboBox(parent, comboId, wxEmptyString, wxDefaultPosition,
                                       wxSize(200, -1), 0, NULL, wxCB_DROPDOWN);
    combo->SetToolTip(wxGetTranslation(tooltip));
    grid->Add(combo, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    grid->Add(new wxBitmapButton(parent, buttonId, wxTavrinCreateInsertMenuBitmap()), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// The layout of the insert text dialog; the preview editor exists already.
wxSizer* wxTavrinInsertTextSizer(wxWindow* parent)
{
    wxWindow* preview = parent->FindWindow(ID_TAVRINDLG_INSERT_EDITOR);
    wxCHECK_MSG(preview, NULL, wxT("Missing preview editor in wxTavrinInsertTextSizer"));

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* radios = new wxBoxSizer(wxHORIZONTAL);
    for (size_t n = 0; n < WXSIZEOF(s_radioLabels); n++)
    {
        // The index gives the id: n = 2 is the "At Column" label and has to give
        // ID_TAVRINDLG_INSERT_COLUMN_RADIOBUTTON, since the spin control is placed right behind
        // that button.
        const int id = ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON + (int)n;
        // wxRB_GROUP on the first button starts the group and the others join it, so one choice
        // excludes the rest.
        radios->Add(new wxRadioButton(parent, id, wxGetTranslation(s_radioLabels[n]),
                                      wxDefaultPosition, wxDefaultSize, n == 0 ? wxRB_GROUP : 0),
                    0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        if (id == ID_TAVRINDLG_INSERT_COLUMN_RADIOBUTTON)
        {
            // The user counts columns from 1; the insertion itself counts from 0 and gets one
            // less.
            radios->Add(new wxSpinCtrl(parent, ID_TAVRINDLG_INSERT_COLUMN_SPINCTRL, wxT("1"),
                                       wxDefaultPosition, wxSize(120, -1), wxSP_ARROW_KEYS, 1, 1000,
                                       1),
                        0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
        }
    }
    top->Add(radios, 0, wxALL, 5);

    wxFlexGridSizer* grid = new wxFlexGridSizer(3, 0, 0);
    grid->AddGrowableCol(1);
    // This label has an id because ReadControls renames it to "Insert" for the column mode. The
    // label of the append row stays the same and needs none.
    AddComboRow(parent, grid, ID_TAVRINDLG_INSERT_PREPEND_TEXT, wxTRANSLATE("Prepend"),
                ID_TAVRINDLG_INSERT_PREPEND_COMBO, wxTRANSLATE("Text to prepend"),
                ID_TAVRINDLG_INSERT_PREPEND_BITMAPBUTTON);
    AddComboRow(parent, grid, wxID_ANY, wxTRANSLATE("Append"), ID_TAVRINDLG_INSERT_APPEND_COMBO,
                wxTRANSLATE("Text to append"), ID_TAVRINDLG_INSERT_APPEND_BITMAPBUTTON);
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    top->Add(preview, 1, wxEXPAND | wxALL, 5);
    return top;
}

} // namespace

// ---------------------------------------------------------------------------
// wxTavrinInsertTextDialog
// ---------------------------------------------------------------------------

int wxTavrinInsertTextDialog::m_radioId = ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON;
// Like the radio id and the two histories, this is static: OnButton stores it on OK and the next
// dialog's Create restores it.
int wxTavrinInsertTextDialog::m_columnValue = 1;
wxArrayString wxTavrinInsertTextDialog::m_prependStrings;
wxArrayString wxTavrinInsertTextDialog::m_appendStrings;

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinInsertTextDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinInsertTextDialog, wxDialog)
    EVT_BUTTON(wxID_ANY, wxTavrinInsertTextDialog::OnButton)
    EVT_MENU(wxID_ANY, wxTavrinInsertTextDialog::OnMenu)
    EVT_RADIOBUTTON(wxID_ANY, wxTavrinInsertTextDialog::OnRadioButton)
    EVT_TEXT(wxID_ANY, wxTavrinInsertTextDialog::OnText)
    EVT_SPINCTRL(wxID_ANY, wxTavrinInsertTextDialog::OnSpinCtrl)
    EVT_IDLE(wxTavrinInsertTextDialog::OnIdle)
wxEND_EVENT_TABLE()
// clang-format on

wxTavrinInsertTextDialog::wxTavrinInsertTextDialog(wxTavrin* editor, long style)
    : m_prependCombo(NULL), m_appendCombo(NULL), m_prependLabel(NULL), m_columnSpin(NULL),
      m_preview(NULL), m_mode(TAVRIN_INSERTTEXT_PREPEND), m_column(1), m_created(false)
{
    Create(editor, style);
}

wxTavrinInsertTextDialog::~wxTavrinInsertTextDialog() {}

bool wxTavrinInsertTextDialog::Create(wxTavrin* editor, long style)
{
    if (!wxDialog::Create(editor, wxID_ANY, _("Insert Text"), wxDefaultPosition, wxDefaultSize,
                          style, wxT("dialog")))
        return false;

    SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    // Comes before the layout, since wxTavrinInsertTextSizer finds the preview by its id.
    m_preview = new wxTavrin(this, ID_TAVRINDLG_INSERT_EDITOR, wxDefaultPosition, wxSize(400, 200),
                             0, wxT("wxTavrin"));
    wxSizer* sizer = wxTavrinInsertTextSizer(this);
    SetSizer(sizer);
    // Has to follow SetSizer, so that the buttons are added below the layout, and precede
    // SetSizeHints, so that the size includes them.
    wxTavrinStdDialogButtonSizer(this, wxOK | wxCANCEL);
    sizer->SetSizeHints(this);

    m_prependCombo = dynamic_cast<wxComboBox*>(FindWindow(ID_TAVRINDLG_INSERT_PREPEND_COMBO));
    m_appendCombo = dynamic_cast<wxComboBox*>(FindWindow(ID_TAVRINDLG_INSERT_APPEND_COMBO));
    m_prependLabel = dynamic_cast<wxStaticText*>(FindWindow(ID_TAVRINDLG_INSERT_PREPEND_TEXT));
    m_columnSpin = dynamic_cast<wxSpinCtrl*>(FindWindow(ID_TAVRINDLG_INSERT_COLUMN_SPINCTRL));
    wxCHECK_MSG(m_prependCombo && m_appendCombo && m_prependLabel && m_columnSpin, false,
                wxT("Missing controls in wxTavrinInsertTextDialog::Create"));

    // The dialog owns this menu through m_insertMenu; OnButton only lends it out for a popup.
    m_insertMenu.reset(
        wxTavrinMenuManager::CreateInsertCharsMenu(NULL, TAVRIN_MENU_INSERTCHARS_CHARS));
    m_inserter.AddComboBox(m_prependCombo);
    m_inserter.AddComboBox(m_appendCombo);
    wxTavrinInitComboBoxStrings(m_prependStrings, m_prependCombo);
    wxTavrinInitComboBoxStrings(m_appendStrings, m_appendCombo);
    m_prependText = m_prependCombo->GetValue();
    m_appendText = m_appendCombo->GetValue();
    m_columnSpin->SetValue(m_columnValue);
    // A stored id outside the four radio buttons falls back to "Prepend".
    const bool known = m_radioId >= ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON &&
                       m_radioId <= ID_TAVRINDLG_INSERT_SURROUND_RADIOBUTTON;
    wxRadioButton* radio = dynamic_cast<wxRadioButton*>(
        FindWindow(known ? m_radioId : (int)ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON));
    if (radio)
        radio->SetValue(true);

    // Brings the enabled boxes and the label in line with the restored radio button before the
    // final layout measures them.
    ReadControls();
    Layout();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Set last, because the handlers use the combo boxes, the label, the spin control and the
    // preview without testing them.
    m_created = true;
    return true;
}

// Copies the controls into the members and then adjusts the controls to the mode found.
// UpdatePreview calls it first, so a change of mode also changes what is enabled.
void wxTavrinInsertTextDialog::ReadControls()
{
    m_prependText = m_prependCombo->GetValue();
    m_appendText = m_appendCombo->GetValue();
    m_column = m_columnSpin->GetValue();
    m_mode = TAVRIN_INSERTTEXT_PREPEND;
    for (int id = ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON;
         id <= ID_TAVRINDLG_INSERT_SURROUND_RADIOBUTTON; id++)
    {
        wxRadioButton* radio = dynamic_cast<wxRadioButton*>(FindWindow(id));
        // The mode is the distance from the first id: with the third button on it is 2, which must
        // be TAVRIN_INSERTTEXT_ATCOLUMN. With no button on, the mode stays "Prepend".
        if (radio && radio->GetValue())
            m_mode = id - ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON;
    }

    // The first box serves three modes, as it also holds the text for "At Column". "Surround
    // selection" is the one mode that uses both boxes.
    const bool prepend = m_mode != TAVRIN_INSERTTEXT_APPEND;
    const bool append = m_mode == TAVRIN_INSERTTEXT_APPEND || m_mode == TAVRIN_INSERTTEXT_SURROUND;
    m_prependCombo->Enable(prepend);
    FindWindow(ID_TAVRINDLG_INSERT_PREPEND_BITMAPBUTTON)->Enable(prepend);
    m_appendCombo->Enable(append);
    FindWindow(ID_TAVRINDLG_INSERT_APPEND_BITMAPBUTTON)->Enable(append);
    const wxString label(m_mode == TAVRIN_INSERTTEXT_ATCOLUMN ? _("Insert") : _("Prepend"));
    // This runs on each keystroke in a combo box, so the label is set only when its text really
    // changes.
    if (m_prependLabel->GetLabel() != label)
        m_prependLabel->SetLabel(label);
}

// Needs a created dialog. Ending with UpdatePreview means the restored mode and texts show from
// the start.
void wxTavrinInsertTextDialog::SetOriginalText(const wxString& text)
{
    m_sourceText = text;
    m_preview->SetEditable(true);
    m_preview->SetText(text);
    m_preview->SetEditable(false);
    UpdatePreview();
}

// Rebuilds from m_sourceText each time; inserting into the text already shown would add the new
// text on top of the old.
void wxTavrinInsertTextDialog::UpdatePreview()
{
    ReadControls();
    m_preview->SetEditable(true);
    m_preview->SetText(m_sourceText);
    // InsertTextAtCol gets no range and works on the selection, so the whole preview is selected
    // to stand for the document's selected lines.
    m_preview->SelectAll();
    switch (m_mode)
    {
        case TAVRIN_INSERTTEXT_PREPEND:
            m_preview->InsertTextAtCol(0, m_prependText);
            break;
        case TAVRIN_INSERTTEXT_APPEND:
            // Column -1 stands for the end of the line, wherever that is in each line.
            m_preview->InsertTextAtCol(-1, m_appendText);
            break;
        case TAVRIN_INSERTTEXT_ATCOLUMN:
            // Column 1 becomes 0 and so gives the same result as "Prepend"; column 5 becomes 4.
            m_preview->InsertTextAtCol(m_column - 1, m_prependText);
            break;
        case TAVRIN_INSERTTEXT_SURROUND:
            // The preview holds nothing but the selected text, so its two ends are simply the end
            // and position 0.
            m_preview->AppendText(m_appendText);
            m_preview->InsertText(0, m_prependText);
            break;
    }
    // Drops the selection made above, which would otherwise stay highlighted in the preview.
    m_preview->SetSelection(0, 0);
    m_preview->SetEditable(false);
}

void wxTavrinInsertTextDialog::OnButton(wxCommandEvent& event)
{
    if (!m_created)
    {
        event.Skip();
        return;
    }
    const int id = event.GetId();
    if (id == wxID_OK)
    {
        ReadControls();
        // The reverse of the sum in ReadControls: mode 3 gives the id of "Surround selection"
        // again.
        m_radioId = ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON + m_mode;
        m_columnValue = m_column;
        // An empty text is not worth an entry. A filled box is remembered even if the chosen mode
        // does not use it.
        if (!m_prependText.empty())
            wxArrayStringPrependUnique(m_prependText, m_prependStrings, s_maxStrings);
        if (!m_appendText.empty())
            wxArrayStringPrependUnique(m_appendText, m_appendStrings, s_maxStrings);
    }
    else if (id == ID_TAVRINDLG_INSERT_PREPEND_BITMAPBUTTON ||
             id == ID_TAVRINDLG_INSERT_APPEND_BITMAPBUTTON)
    {
        wxComboBox* combo =
            id == ID_TAVRINDLG_INSERT_PREPEND_BITMAPBUTTON ? m_prependCombo : m_appendCombo;
        // The combo box is named here because OnMenu passes on just the text of the chosen entry.
        m_inserter.PopupMenu(FindWindow(id), m_insertMenu.get(), combo);
    }
    UpdatePreview();
    // Lets the dialog's own handler see OK and Cancel; without it they would not close the dialog.
    event.Skip();
}

void wxTavrinInsertTextDialog::OnMenu(wxCommandEvent& event)
{
    if (!m_created)
        return;
    const int id = event.GetId();
    wxString text;
    // Just tab, CR and LF are inserted. Other menu commands that arrive here leave the boxes as
    // they are.
    if ((id == ID_TAVRIN_INSERTCHARS_TAB || id == ID_TAVRIN_INSERTCHARS_CR ||
         id == ID_TAVRIN_INSERTCHARS_LF) &&
        wxTavrinGetInsertCharsText(id, &text, NULL))
    {
        m_inserter.Insert(text);
    }
    UpdatePreview();
}

// UpdatePreview does the enabling and renaming too, through ReadControls.
void wxTavrinInsertTextDialog::OnRadioButton(wxCommandEvent& WXUNUSED(event))
{
    if (m_created)
        UpdatePreview();
}

// UpdatePreview sets the preview's text, so without the test on the event's source it would start
// itself again without end.
void wxTavrinInsertTextDialog::OnText(wxCommandEvent& event)
{
    event.Skip();
    // The preview's own changes come here too.
    if (m_created && event.GetEventObject() != m_preview)
        UpdatePreview();
}

void wxTavrinInsertTextDialog::OnSpinCtrl(wxSpinEvent& event)
{
    event.Skip();
    if (m_created)
        UpdatePreview();
}

void wxTavrinInsertTextDialog::OnIdle(wxIdleEvent& event)
{
    // Done in idle time, so the caret in a combo box is noted before a click on a menu button
    // moves the focus away.
    if (m_created && IsShown())
        m_inserter.RecordCaret();
    event.Skip();
}

// ---------------------------------------------------------------------------
// wxTavrin::ShowInsertTextDialog
// ---------------------------------------------------------------------------

bool wxTavrin::ShowInsertTextDialog()
{
    // An empty selection is allowed, unlike in ShowColumnizeDialog: "Surround selection" then puts
    // both texts at the caret.
    if (GetReadOnly())
        return false;

    // A selection over several lines is taken as whole lines.
    int s = GetSelectionStart(), e = GetSelectionEnd();
    const int startLine = LineFromPosition(s), endLine = LineFromPosition(e);
    if (startLine != endLine)
    {
        s = PositionFromLine(startLine);
        e = GetLineEndPosition(endLine);
        SetSelection(s, e);
    }

    wxTavrinInsertTextDialog dialog(this);
    wxTavrin* preview = dialog.GetPreview();
    preview->RegisterStyles(GetEditorStyles());
    preview->RegisterLangs(GetEditorLangs());
    preview->SetLanguage(GetLanguageId());
    // Read after the selection was widened, so the preview shows the same lines that will be
    // changed.
    dialog.SetOriginalText(GetSelectedText());
    if (dialog.ShowModal() != wxID_OK)
        return false;

    // These cases mirror those of UpdatePreview. A change to one has to be made in the other, or
    // the preview shows something else than OK does.
    switch (dialog.GetMode())
    {
        case TAVRIN_INSERTTEXT_PREPEND:
            InsertTextAtCol(0, dialog.GetPrependText());
            break;
        case TAVRIN_INSERTTEXT_APPEND:
            InsertTextAtCol(-1, dialog.GetAppendText());
            break;
        case TAVRIN_INSERTTEXT_ATCOLUMN:
            InsertTextAtCol(dialog.GetColumn() - 1, dialog.GetPrependText());
            break;
        case TAVRIN_INSERTTEXT_SURROUND:
        {
            // Byte lengths, so the selection stays on the text it held.
            const wxString prepend(dialog.GetPrependText()), append(dialog.GetAppendText());
            // Positions count bytes: a prepended "é" is one character but two bytes in UTF-8, so
            // it moves the selection by 2.
            const int prependLength = (int)prepend.utf8_str().length();
            // Groups the two insertions, so one undo takes both back.
            BeginUndoAction();
            // The end goes first: inserting at e leaves s valid, while inserting at s first would
            // shift e.
            if (!append.empty())
                InsertText(e, append);
            if (!prepend.empty())
                InsertText(s, prepend);
            EndUndoAction();
            // With s = 10, e = 15 and "<b>" in front, the old text now lies from 13 to 18. The
            // appended text starts at 18 and stays outside.
            SetSelection(s + prependLength, e + prependLength);
            break;
        }
    }
    return true;
}
