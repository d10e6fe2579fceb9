/////////////////////////////////////////////////////////////////////////////
// Name:        src/print/tavrinprintdlg.cpp
// Purpose:     wxTavrinPrintOptionsDialog: colour mode, font scale, wrapping
//              and line numbers of printouts
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinprint.h>

#if wxUSE_PRINTING_ARCHITECTURE

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinprefs.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{

// The control's print colour modes 0 to 4, in order.
const char* const s_colourModes[] = {wxTRANSLATE("Normal colors (WYSIWYG)"),
                                     wxTRANSLATE("Invert light colors"),
                                     wxTRANSLATE("Black on white"), wxTRANSLATE("Color on white"),
                                     wxTRANSLATE("Color on white (except line nums)")};

// The line-number modes 0 to 2 of the print preference.
const char* const s_linenumberModes[] = {wxTRANSLATE("As shown in editor"), wxTRANSLATE("Never"),
                                         wxTRANSLATE("Always")};

// wxTRANSLATE only marks a string for the message catalogue and leaves it in English, so the
// lookup happens here, each time a dialog is built and with the language in force at that moment.
// The order is kept, since the index of a choice is its mode.
wxArrayString TranslatedChoices(const char* const* texts, size_t count)
{
    wxArrayString choices;
    for (size_t n = 0; n < count; n++)
        choices.Add(wxGetTranslation(texts[n]));
    return choices;
}

} // namespace

// The control pointers start as NULL because the constructor leaves early when the window cannot
// be created. The getters test for that and then report 0 or false instead of reading a control
// that does not exist.
wxTavrinPrintOptionsDialog::wxTavrinPrintOptionsDialog(wxWindow* parent)
    : m_colourModeChoice(NULL), m_magnificationSpin(NULL), m_wrapCheckBox(NULL),
      m_linenumbersChoice(NULL)
{
    if (!wxDialog::Create(parent, wxID_ANY, _("Printer options"), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxT("dialog")))
        return;
    SetIcons(wxTavrinArtProvider::GetAppIconBundle());

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, this, _("Printing options"));
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    // The controls are created as children of the static box, not of the dialog: wxWidgets wants
    // the contents of a wxStaticBoxSizer parented this way.
    wxWindow* boxWin = box->GetStaticBox();

    m_colourModeChoice =
        new wxChoice(boxWin, ID_TAVRINDLG_PRINT_COLOURMODE_CHOICE, wxDefaultPosition, wxDefaultSize,
                     TranslatedChoices(s_colourModes, WXSIZEOF(s_colourModes)));
    m_colourModeChoice->SetToolTip(_("Choose what colors to use for the printout"));
    grid->Add(new wxStaticText(boxWin, wxID_ANY, _("Coloring ")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_colourModeChoice, 1, wxEXPAND);

    // Scaling runs from -20 to 20 and starts at -2, the same value the dialog uses when its parent
    // is no editor.
    m_magnificationSpin =
        new wxSpinCtrl(boxWin, ID_TAVRINDLG_PRINT_MAGNIFICATION_SPINCTRL, wxEmptyString,
                       wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -20, 20, -2);
    m_magnificationSpin->SetToolTip(
        _("Select the printout scaling (some fonts may not scale properly)"));
    grid->Add(new wxStaticText(boxWin, wxID_ANY, _("Font scale")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_magnificationSpin, 1, wxEXPAND);

    m_linenumbersChoice = new wxChoice(
        boxWin, ID_TAVRINDLG_PRINT_LINENUMBERS_CHOICE, wxDefaultPosition, wxDefaultSize,
        TranslatedChoices(s_linenumberModes, WXSIZEOF(s_linenumberModes)));
    grid->Add(new wxStaticText(boxWin, wxID_ANY, _("Line numbers")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_linenumbersChoice, 1, wxEXPAND);

    m_wrapCheckBox = new wxCheckBox(boxWin, ID_TAVRINDLG_PRINT_WRAP_CHECKBOX, _("Wrap lines"));
    m_wrapCheckBox->SetToolTip(_("Wrap long lines when printing, else cut them off"));
    // The grid has two columns, so this empty cell takes the label's place and moves the check box
    // under the other controls.
    grid->AddSpacer(0);
    grid->Add(m_wrapCheckBox, 0);

    box->Add(grid, 1, wxEXPAND | wxALL, 5);
    top->Add(box, 1, wxEXPAND | wxALL, 5);
    SetSizer(top);
    wxTavrinStdDialogButtonSizer(this, wxOK | wxCANCEL);

    // The cast gives NULL for any other parent, also for none, and the dialog then starts from
    // fixed values.
    wxTavrin* editor = dynamic_cast<wxTavrin*>(parent);
    if (editor)
    {
        SetPrintMagnification(editor->GetPrintMagnification());
        // Values from a configuration may lie outside the choices.
        const int colourMode = editor->GetPrintColourMode();
        // With five modes a stored 7 becomes wxSTC_PRINT_COLOURONWHITE. Passed on as it is, it
        // would trigger the check in SetPrintColourMode and leave the choice without a selection.
        SetPrintColourMode(colourMode >= 0 && colourMode < (int)WXSIZEOF(s_colourModes)
                               ? colourMode
                               : wxSTC_PRINT_COLOURONWHITE);
        // The box knows two states: word wrap ticks it, any other wrap mode of the editor shows as
        // not ticked.
        SetPrintWrapMode(editor->GetPrintWrapMode() == wxSTC_WRAP_WORD);
        const wxTavrinPrefs& prefs = editor->GetEditorPrefs();
        const int linenumbers = prefs.IsOk() ? prefs.GetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS) : 0;
        SetPrintLinenumbers(linenumbers >= 0 && linenumbers <= 2 ? linenumbers : 0);
    }
    else
    {
        SetPrintMagnification(-2);
        SetPrintColourMode(wxSTC_PRINT_COLOURONWHITE);
        SetPrintWrapMode(false);
        SetPrintLinenumbers(0);
    }

    // Comes after the controls are in place, as the smallest size of the dialog is computed from
    // them; centring then uses the final size.
    top->SetSizeHints(this);
    Centre();
}

int wxTavrinPrintOptionsDialog::GetPrintColourMode() const
{
    // 0 stands in for a missing control. With no item selected wxChoice gives wxNOT_FOUND, -1.
    return m_colourModeChoice ? m_colourModeChoice->GetSelection() : 0;
}

void wxTavrinPrintOptionsDialog::SetPrintColourMode(int mode)
{
    // Out of range means an assertion in debug builds and no change; the upper limit comes from
    // the choice itself, so it follows s_colourModes.
    wxCHECK_RET(m_colourModeChoice && mode >= 0 && mode < (int)m_colourModeChoice->GetCount(),
                wxT("Invalid selection in wxTavrinPrintOptionsDialog::SetPrintColourMode"));
    m_colourModeChoice->SetSelection(mode);
}

int wxTavrinPrintOptionsDialog::GetPrintMagnification() const
{
    return m_magnificationSpin ? m_magnificationSpin->GetValue() : 0;
}

void wxTavrinPrintOptionsDialog::SetPrintMagnification(int mag)
{
    if (m_magnificationSpin)
        m_magnificationSpin->SetValue(mag);
}

bool wxTavrinPrintOptionsDialog::GetPrintWrapMode() const
{
    return m_wrapCheckBox && m_wrapCheckBox->GetValue();
}

void wxTavrinPrintOptionsDialog::SetPrintWrapMode(bool wrap)
{
    if (m_wrapCheckBox)
        m_wrapCheckBox->SetValue(wrap);
}

int wxTavrinPrintOptionsDialog::GetPrintLinenumbers() const
{
    return m_linenumbersChoice ? m_linenumbersChoice->GetSelection() : 0;
}

void wxTavrinPrintOptionsDialog::SetPrintLinenumbers(int mode)
{
    // The limit 2 is the last index of s_linenumberModes and must grow with that table, here and
    // in the constructor.
    wxCHECK_RET(m_linenumbersChoice && mode >= 0 && mode <= 2, wxT("Invalid value"));
    m_linenumbersChoice->SetSelection(mode);
}

#endif // wxUSE_PRINTING_ARCHITECTURE
