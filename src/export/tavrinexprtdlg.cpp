/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/tavrinexprtdlg.cpp
// Purpose:     wxTavrinExportDialog: the format, the file name with its
//              history and the automatic extension
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/wxext.h>

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The number of names the history keeps.
static const int EXPORT_HISTORY_COUNT = 10;

// Static, so the names and the format outlast a dialog and the next one starts with them. They
// change only when a dialog is closed with OK.
wxArrayString wxTavrinExportDialog::m_fileNames;
int wxTavrinExportDialog::m_file_format = TAVRIN_EXPORT_HTML;

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinExportDialog, wxDialog);

// Both entries take events from any id, so the handlers have to test the id themselves.
wxBEGIN_EVENT_TABLE(wxTavrinExportDialog, wxDialog)
    EVT_CHOICE(wxID_ANY, wxTavrinExportDialog::OnChoice)
        EVT_BUTTON(wxID_ANY, wxTavrinExportDialog::OnButton) wxEND_EVENT_TABLE()

void wxTavrinExportDialog::Init()
{
    // The control pointers are null until Create makes the controls. The other methods use them
    // unchecked, so Create must have succeeded before they are called.
    m_formatChoice = NULL;
    m_fileNameCombo = NULL;
    m_extensionCheckBox = NULL;
}

bool wxTavrinExportDialog::Create(wxWindow* parent, long style)
{
    if (!wxDialog::Create(parent, wxID_ANY, _("Export file"), wxDefaultPosition, wxDefaultSize,
                          style, wxT("dialog")))
        return false;
    SetIcons(wxTavrinArtProvider::GetAppIconBundle());

    wxBoxSizer* rootSizer = new wxBoxSizer(wxVERTICAL);
    // Three columns: label, control and button. A row without a label or a button needs a zero
    // spacer in that cell, or the controls after it would move up into the wrong column. Only the
    // middle column grows with the dialog.
    wxFlexGridSizer* gridSizer = new wxFlexGridSizer(3, 5, 5);
    gridSizer->AddGrowableCol(1);

    // The order must follow the values of the TAVRIN_EXPORT constants, because the index of the
    // selected line is used directly as the format, both here in SetSelection and in
    // GetFileFormat.
    const wxString formats[TAVRIN_EXPORT__MAX] = {
        _("HTML - Hypertext"),
        _("HTML - Hypertext (w/ CSS)"),
        _("PDF - Portable Document Format"),
        _("RTF - Rich Text Format"),
        _("TEX - Latex"),
        _("XML - Extensible Markup Language"),
    };
    gridSizer->Add(new wxStaticText(this, wxID_ANY, _("File format")), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_formatChoice = new wxChoice(this, ID_TAVRINDLG_EXPORT_FORMAT_CHOICE, wxDefaultPosition,
                                  wxDefaultSize, TAVRIN_EXPORT__MAX, formats);
    gridSizer->Add(m_formatChoice, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    gridSizer->AddSpacer(0);

    gridSizer->Add(new wxStaticText(this, wxID_ANY, _("File name")), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_fileNameCombo = new wxComboBox(this, ID_TAVRINDLG_EXPORT_FILENAME_COMBO,
                                     _("This Is a Long Filename to size the dialog"));
    // Keeps the width that the long text gave it once the text is gone.
    m_fileNameCombo->SetMinSize(m_fileNameCombo->GetBestSize());
    gridSizer->Add(m_fileNameCombo, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxBitmapButton* browseButton =
        new wxBitmapButton(this, ID_TAVRINDLG_EXPORT_FILENAME_BITMAPBUTTON,
                           wxArtProvider::GetBitmap(wxART_TAVRIN_OPEN, wxART_TOOLBAR));
    browseButton->SetToolTip(_("Choose file"));
    gridSizer->Add(browseButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    gridSizer->AddSpacer(0);
    m_extensionCheckBox = new wxCheckBox(this, ID_TAVRINDLG_EXPORT_EXTENSION_CHECKBOX,
                                         _("Automatic file name extension"));
    m_extensionCheckBox->SetValue(true);
    gridSizer->Add(m_extensionCheckBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    gridSizer->AddSpacer(0);

    rootSizer->Add(gridSizer, 1, wxEXPAND | wxALL, 5);
    SetSizer(rootSizer);
    wxTavrinStdDialogButtonSizer(this, wxOK | wxCANCEL);

    // The long text has done its work once the minimum size is set, so it gives way to the names
    // remembered from earlier dialogs.
    m_fileNameCombo->Clear();
    m_fileNameCombo->Set(m_fileNames);
    m_formatChoice->SetSelection(m_file_format);

    Fit();
    // The fitted size becomes the smallest one, so the user cannot shrink the dialog until
    // controls are cut off.
    SetMinSize(GetSize());
    Centre();
    return true;
}

wxFileName wxTavrinExportDialog::GetFileName() const
{
    return wxFileName(m_fileNameCombo->GetValue());
}

// Puts the name into the field and at the head of the drop-down list. It works on the combo box's
// own strings; m_fileNames is left alone until OK, so names tried and then cancelled are not
// remembered.
void wxTavrinExportDialog::SetFileName(const wxFileName& fileName)
{
    const wxString path = fileName.GetFullPath();
    wxArrayString names = m_fileNameCombo->GetStrings();
    wxArrayStringPrependUnique(path, names, EXPORT_HISTORY_COUNT);
    m_fileNameCombo->Set(names);
    m_fileNameCombo->SetValue(path);
    m_fileNameCombo->SetFocus();
}

int wxTavrinExportDialog::GetFileFormat() const
{
    return m_formatChoice->GetSelection();
}

// Replaces what follows the last dot: for PDF, "main.cpp" becomes "main.pdf" and "report.v2"
// becomes "report.pdf". The automatic extension check box is not looked at here; OnChoice and
// OnButton test it before they call.
wxFileName wxTavrinExportDialog::FileNameExtChange(const wxFileName& fileName,
                                                   int file_format) const
{
    wxFileName name(fileName);
    name.SetExt(wxTavrinExporter::GetExtension(file_format));
    return name;
}

void wxTavrinExportDialog::OnChoice(wxCommandEvent& event)
{
    // A new format renames the file at once, but only while the automatic extension is on;
    // otherwise the typed name stays.
    if (event.GetId() == ID_TAVRINDLG_EXPORT_FORMAT_CHOICE && m_extensionCheckBox->IsChecked())
        SetFileName(FileNameExtChange(GetFileName(), GetFileFormat()));
}

void wxTavrinExportDialog::OnButton(wxCommandEvent& event)
{
    // OK and Cancel still close the dialog.
    event.Skip();
    switch (event.GetId())
    {
        case wxID_OK:
            // Stored on OK, before the export runs, so the name and format are remembered even if
            // the export then fails or is declined.
            wxArrayStringPrependUnique(GetFileName().GetFullPath(), m_fileNames,
                                       EXPORT_HISTORY_COUNT);
            m_file_format = GetFileFormat();
            break;
        case ID_TAVRINDLG_EXPORT_FILENAME_BITMAPBUTTON:
        {
            const wxFileName current = GetFileName();
            const int format = GetFileFormat();
            // A name typed without a folder has an empty path, so browsing starts in the current
            // working folder.
            const wxString folder = current.GetPath().empty() ? wxGetCwd() : current.GetPath();
            // The library's file dialog, which gives a scripted answer too.
            wxTavrinFileDialog fileDialog(this, _("Export to file"), folder,
                                          wxTavrinExporter::GetWildcards(format) +
                                              _("|All files (*)|*"),
                                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
            fileDialog.SetFilename(current.GetFullName());
            // Cancelling the file dialog leaves the name in the combo box as it was.
            if (fileDialog.ShowModal() != wxID_OK)
                break;
            const wxString path = fileDialog.GetPath();
            if (path.empty())
                break;
            wxFileName chosen(path);
            // The extension is changed after the choice, so the final name can differ from the one
            // the file dialog asked about: "a.txt" chosen for PDF becomes "a.pdf".
            if (m_extensionCheckBox->IsChecked())
                chosen = FileNameExtChange(chosen, format);
            SetFileName(chosen);
            break;
        }
    }
}

// ----------------------------------------------------------------------------
// The editor's export command
// ----------------------------------------------------------------------------

bool wxTavrin::ShowExportDialog()
{
    // Returns true only when a file was written; Cancel and a failed export both give false.
    wxTavrinExportDialog dialog(this);
    // The first suggestion is the document's own name with the extension of the last format used,
    // so "main.cpp" is offered as "main.html" for HTML.
    dialog.SetFileName(dialog.FileNameExtChange(GetFileName(), dialog.GetFileFormat()));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    wxTavrinExporter exporter(this);
    // The overwrite question is asked here too, since a name may have been typed without the file
    // dialog or given another extension after it.
    return exporter.ExportToFile(dialog.GetFileFormat(), dialog.GetFileName(), true, true);
}
