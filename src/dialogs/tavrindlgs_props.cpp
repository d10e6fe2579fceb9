/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrindlgs_props.cpp
// Purpose:     wxTavrinPropertiesDialog, the document properties
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/wxext.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/convauto.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <memory>

namespace
{

// Shows what is known about a document and lets its encoding and byte order mark be changed.
// wxTavrinPropertiesSizer builds the controls from s_rows with placeholder values, and FillValues
// replaces these by id with text from the Format helpers. The encoding and the mark alone travel
// back: validators tie their controls to m_encodingIndex and m_bom, and TransferDataFromWindow
// passes both to the editor. Entry 0 of the encoding choice is "none", so an entry is one higher
// than the encoding's index throughout. The constructor reads the editor's settings, and Create
// must follow before the dialog can be shown.
const wxString s_unknown = wxTRANSLATE("<Unknown>");

// One row of the layout: a label with its tooltip, ":" and the value, which
// starts out long so that the fitted dialog has room for real values.
struct PropertyRow
{
    // Also indexes the grids and the items of the top sizer, so the boxes have to be added in the
    // order of s_boxTitles.
    int box; // index into s_boxTitles
    const char* label;
    const char* tooltip; // NULL: none
    int id;              // of the value; wxID_NONE: the encoding controls
    const char* placeholder;
};

const char* const s_boxTitles[] = {wxTRANSLATE("File properties"), wxTRANSLATE("Information"),
                                   wxTRANSLATE("Current statistics")};

// FillValues finds the values by id, so rows can be moved within their box. A new row needs a
// SetValue call there, or its placeholder stays on show.
const PropertyRow s_rows[] = {
    {0, wxTRANSLATE("Filename"), wxTRANSLATE("Name of the document or filename"),
     ID_TAVRINDLG_PROPERTIES_FILENAME_TEXT, "path/to/the/file/and/stuff/untitled.txt"},
    {0, wxTRANSLATE("Size"), wxTRANSLATE("Size of the file on disk if it exists"),
     ID_TAVRINDLG_PROPERTIES_FILESIZE_TEXT, "100.0 MB (000000000000000000000 bytes)"},
    {0, wxTRANSLATE("Opened"), wxTRANSLATE("Time the file was opened from disk"),
     ID_TAVRINDLG_PROPERTIES_OPENED_TEXT, "12/12/2003 00:00:00 000000000000000000000"},
    {0, wxTRANSLATE("Modified"), wxTRANSLATE("Last time the file was modified on disk"),
     ID_TAVRINDLG_PROPERTIES_MODIFIED_TEXT, "12/12/2003 00:00:00 000000000000000000000"},
    {0, wxTRANSLATE("Accessed"),
     wxTRANSLATE("Last time the file was accessed on disk (not all platforms support this)"),
     ID_TAVRINDLG_PROPERTIES_ACCESSED_TEXT, "12/12/2003 00:00:00 000000000000000000000"},
    {0, wxTRANSLATE("Created"),
     wxTRANSLATE("Time the file was created on disk (not all platforms support this)"),
     ID_TAVRINDLG_PROPERTIES_CREATED_TEXT, "12/12/2003 00:00:00 000000000000000000000"},
    {0, wxTRANSLATE("File Type"), NULL, ID_TAVRINDLG_PROPERTIES_FILETYPE_TEXT,
     "application/some-file-type-name"},
    {1, wxTRANSLATE("Language"), wxTRANSLATE("The language used to hilight the document"),
     ID_TAVRINDLG_PROPERTIES_LANGUAGE_TEXT, "Some language name that has some name like this"},
    {1, wxTRANSLATE("Encoding"), NULL, wxID_NONE, NULL},
    {2, wxTRANSLATE("Lines"), wxTRANSLATE("Number of lines in the document"),
     ID_TAVRINDLG_PROPERTIES_LINES_TEXT, "0000000000"},
    {2, wxTRANSLATE("Characters"), wxTRANSLATE("Number of characters in the document (size)"),
     ID_TAVRINDLG_PROPERTIES_CHARS_TEXT, "0000000000"},
    {2, wxTRANSLATE("Words"), wxTRANSLATE("Number of words in the document"),
     ID_TAVRINDLG_PROPERTIES_WORDS_TEXT, "0000000000"},
    {2, wxTRANSLATE("Tabs"), wxTRANSLATE("Number of tab characters in the document"),
     ID_TAVRINDLG_PROPERTIES_TABS_TEXT, "0000000000"},
    {2, wxTRANSLATE("EOL Characters"), wxTRANSLATE("Number and types of end of line characters"),
     ID_TAVRINDLG_PROPERTIES_EOL_TEXT,
     "CRLF (DOS/Win)=0000000, CR (Mac)=0000000, LF (Unix)=0000000"},
};

// The layout of the properties dialog: three boxes of label, ":" and value.
wxSizer* wxTavrinPropertiesSizer(wxWindow* parent)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* grids[WXSIZEOF(s_boxTitles)];
    for (size_t n = 0; n < WXSIZEOF(s_boxTitles); n++)
    {
        wxStaticBoxSizer* box =
            new wxStaticBoxSizer(wxVERTICAL, parent, wxGetTranslation(s_boxTitles[n]));
        grids[n] = new wxFlexGridSizer(3, 0, 0);
        // The value column takes the spare width; the labels and the colons keep theirs.
        grids[n]->AddGrowableCol(2);
        box->Add(grids[n], 1, wxEXPAND);
        top->Add(box, 0, wxEXPAND | wxALL, 5);
    }

    for (const PropertyRow& row : s_rows)
    {
        // The controls become children of the static box, not of the dialog; FindWindow on the
        // dialog still finds them, as it searches nested children too. The cast holds because the
        // top sizer has just the three static box sizers at this point; the button row is added
        // later.
        wxWindow* boxWindow =
            ((wxStaticBoxSizer*)top->GetItem(row.box)->GetSizer())->GetStaticBox();
        wxFlexGridSizer* grid = grids[row.box];
        wxStaticText* label = new wxStaticText(boxWindow, wxID_ANY, wxGetTranslation(row.label));
        if (row.tooltip)
            label->SetToolTip(wxGetTranslation(row.tooltip));
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(new wxStaticText(boxWindow, wxID_ANY, wxT(":")), 0,
                  wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);

        // A read-only text field lets the user scroll through a long path and copy it, which a
        // static text does not.
        if (row.id == ID_TAVRINDLG_PROPERTIES_FILENAME_TEXT)
        {
            grid->Add(new wxTextCtrl(boxWindow, row.id, row.placeholder, wxDefaultPosition,
                                     wxSize(300, -1), wxTE_READONLY),
                      1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
        else if (row.id == wxID_NONE)
        {
            // The choice starts out empty; Create fills it, as the list of encodings belongs with
            // the validator's index.
            wxBoxSizer* encoding = new wxBoxSizer(wxHORIZONTAL);
            encoding->Add(new wxChoice(boxWindow, ID_TAVRINDLG_PROPERTIES_ENCODING_CHOICE), 0,
                          wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
            encoding->Add(new wxCheckBox(boxWindow, ID_TAVRINDLG_PROPERTIES_BOM_CHECKBOX, _("BOM")),
                          0, wxALIGN_CENTER_VERTICAL);
            grid->Add(encoding, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
        else
        {
            grid->Add(new wxStaticText(boxWindow, row.id, row.placeholder), 0,
                      wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
    }

    // Set here so that wxTavrinStdDialogButtonSizer, called next by Create, finds a sizer and adds
    // its row below the boxes.
    parent->SetSizer(top);
    top->SetSizeHints(parent);
    return top;
}

// A file time in the local time zone, or the text for a missing one.
wxString FormatTime(const wxDateTime& time, const wxString& missing)
{
    // The caller chooses the text for a missing time: a document not loaded from disk gets its own
    // wording, and the times on disk get "<Unknown>".
    return time.IsValid() ? time.Format(wxT("%c"), wxDateTime::Local) : missing;
}

// "%s bytes", with the size for people first from a kilobyte up.
wxString FormatFileSize(const wxULongLong& size)
{
    // wxInvalidSize covers both a document that was not loaded from disk and a file whose size
    // cannot be read.
    if (size == wxInvalidSize)
        return wxGetTranslation(s_unknown);
    const wxString bytes = wxString::Format(_("%s bytes"), size.ToString());
    // 1023 gives "1023 bytes", while 1536 goes on to give "1.5 KB (1536 bytes)".
    if (size < 1024)
        return bytes;
    return wxString::Format(wxT("%s (%s)"),
                            wxFileName::GetHumanReadableSize(size, _("Not available"), 1), bytes);
}

// The MIME type of a file name's extension; empty when there is none.
wxString GetMimeType(const wxFileName& fileName)
{
    // Judged by the name alone; the file is not opened, so this works for a document that was not
    // saved yet.
    const wxString ext = fileName.GetExt();
    if (ext.empty() || !wxTheMimeTypesManager)
        return wxEmptyString;
    wxLogNull noLog; // an unknown extension is no error
    // The manager returns a new object that the caller has to delete, or NULL for an unknown
    // extension.
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
    wxString mimeType;
    if (!type || !type->GetMimeType(&mimeType))
        return wxEmptyString;
    return mimeType;
}

// "CRLF (DOS/Win)=%d, ..." for the kinds of line ends the text has.
wxString FormatLineEnds(const wxTavrin::TextCounts& counts)
{
    // Kinds that do not occur are left out, so mixed line ends stand out: 12 CRLF, no CR and 3 LF
    // give "CRLF (DOS/Win)=12, LF (Unix)=3". A text of one line without an end gives "none".
    const struct
    {
        const char* format;
        int count;
    } kinds[] = {{wxTRANSLATE("CRLF (DOS/Win)=%d"), counts.crlf},
                 {wxTRANSLATE("CR (Mac)=%d"), counts.cr},
                 {wxTRANSLATE("LF (Unix)=%d"), counts.lf}};
    wxString text;
    for (const auto& kind : kinds)
    {
        if (kind.count <= 0)
            continue;
        if (!text.empty())
            text += wxT(", ");
        text += wxString::Format(wxGetTranslation(kind.format), kind.count);
    }
    return text.empty() ? wxString(_("none")) : text;
}

// Whether the encoding choice's entry can be saved with a byte order mark.
bool EntryTakesBOM(int entry)
{
    // Entry 0 is "none" and -1 means no selection; both give false before an encoding is looked
    // up. Entry 1 asks for encoding 0.
    return entry > 0 && wxGetEncodingBOM(entry - 1) != wxBOM_None;
}

// Shows a value as it is: an "&" in it is no mnemonic.
void SetValue(wxWindow* dialog, int id, const wxString& value)
{
    // An id that is missing or belongs to no control is passed over silently.
    if (wxControl* control = dynamic_cast<wxControl*>(dialog->FindWindow(id)))
        control->SetLabelText(value);
}

} // namespace

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinPropertiesDialog, wxDialog);

// The toolkit sends these events repeatedly while the dialog is open, so the check box follows the
// choice without a handler for the selection.
wxBEGIN_EVENT_TABLE(wxTavrinPropertiesDialog, wxDialog)
    EVT_UPDATE_UI(ID_TAVRINDLG_PROPERTIES_ENCODING_CHOICE, wxTavrinPropertiesDialog::OnUpdateUI)
        EVT_UPDATE_UI(ID_TAVRINDLG_PROPERTIES_BOM_CHECKBOX, wxTavrinPropertiesDialog::OnUpdateUI)
            wxEND_EVENT_TABLE()

wxTavrinPropertiesDialog::wxTavrinPropertiesDialog(wxTavrin* editor)
    : m_editor(editor), m_encodingIndex(0), m_bom(false)
{
    // An index of -1 turns into entry 0, "none", and index 0 into entry 1. Without an editor the
    // defaults stay, and Create refuses to go on.
    if (m_editor)
    {
        m_encodingIndex = 1 + wxGetEncodingIndex(m_editor->GetFileEncoding());
        m_bom = m_editor->GetFileBOM();
    }
}

bool wxTavrinPropertiesDialog::Create(wxWindow* parent, const wxString& title, long style)
{
    // The constructor does not call this, unlike those of the other dialogs, so the caller can see
    // a failure and not show the dialog.
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor in wxTavrinPropertiesDialog::Create"));
    if (!wxDialog::Create(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style,
                          wxT("dialog")))
        return false;

    SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    wxTavrinPropertiesSizer(this);
    // A document that cannot be edited can only be looked at.
    wxTavrinStdDialogButtonSizer(this, m_editor->IsEditable() ? (wxOK | wxCANCEL) : wxCANCEL);

    FillValues();

    wxChoice* choice = wxStaticCast(FindWindow(ID_TAVRINDLG_PROPERTIES_ENCODING_CHOICE), wxChoice);
    // An entry can be turned into an encoding by taking off 1 only as long as
    // wxTAVRIN_ENCODING_UTF8 is index 0 and the names are added without gaps.
    choice->Append(_("none"));
    for (int n = wxTAVRIN_ENCODING_UTF8; n <= wxTAVRIN_ENCODING_OEM; n++)
        choice->Append(wxGetEncodingName(n));
    // The validators keep pointers to the two members and write to them later. The entries have to
    // be there before TransferDataToWindow, which selects one by its number.
    choice->SetValidator(wxGenericValidator(&m_encodingIndex));
    FindWindow(ID_TAVRINDLG_PROPERTIES_BOM_CHECKBOX)->SetValidator(wxGenericValidator(&m_bom));
    TransferDataToWindow();

    Layout();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wxTavrinPropertiesDialog::FillValues()
{
    const wxFileName fileName = m_editor->GetFileName();
    // ChangeValue sends no text event, unlike SetValue.
    wxStaticCast(FindWindow(ID_TAVRINDLG_PROPERTIES_FILENAME_TEXT), wxTextCtrl)
        ->ChangeValue(m_editor->GetFilePath());

    // The file on disk is asked only for a document that came from it.
    const wxDateTime opened = m_editor->GetFileModificationTime();
    // These start out invalid, so a document that did not come from disk shows "<Unknown>" for the
    // three times.
    wxDateTime accessed, modified, created;
    wxULongLong size = wxInvalidSize;
    if (opened.IsValid())
    {
        wxLogNull noLog; // a file gone from disk shows "<Unknown>"
        // A failed call may have filled some of the times, so they are reset together.
        if (!fileName.GetTimes(&accessed, &modified, &created))
            accessed = modified = created = wxDateTime();
        // Gives wxInvalidSize if the file is gone, which FormatFileSize turns into "<Unknown>".
        size = fileName.GetSize();
    }
    const wxString unknown = wxGetTranslation(s_unknown);
    SetValue(this, ID_TAVRINDLG_PROPERTIES_FILESIZE_TEXT, FormatFileSize(size));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_OPENED_TEXT,
             FormatTime(opened, _("Not originally loaded from disk")));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_MODIFIED_TEXT, FormatTime(modified, unknown));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_ACCESSED_TEXT, FormatTime(accessed, unknown));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_CREATED_TEXT, FormatTime(created, unknown));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_FILETYPE_TEXT, GetMimeType(fileName));

    const wxTavrinLangs& langs = m_editor->GetEditorLangs();
    SetValue(this, ID_TAVRINDLG_PROPERTIES_LANGUAGE_TEXT,
             langs.IsOk() ? langs.GetName(m_editor->GetLanguageId()) : unknown);

    // Counted once while the dialog is built; words, tabs and line ends below come from this one
    // result.
    const wxTavrin::TextCounts counts = m_editor->CountText(0, -1);
    SetValue(this, ID_TAVRINDLG_PROPERTIES_LINES_TEXT,
             wxString::Format(wxT("%d"), m_editor->GetLineCount()));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_CHARS_TEXT,
             wxString::Format(wxT("%d"), m_editor->GetTextLength()));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_WORDS_TEXT, wxString::Format(wxT("%d"), counts.words));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_TABS_TEXT, wxString::Format(wxT("%d"), counts.tabs));
    SetValue(this, ID_TAVRINDLG_PROPERTIES_EOL_TEXT, FormatLineEnds(counts));
}

void wxTavrinPropertiesDialog::OnUpdateUI(wxUpdateUIEvent& event)
{
    // Editability is asked for at each event, so the two controls follow the editor's present
    // state.
    const bool editable = m_editor && m_editor->IsEditable();
    if (event.GetId() == ID_TAVRINDLG_PROPERTIES_ENCODING_CHOICE)
    {
        event.Enable(editable);
        return;
    }
    const wxChoice* choice =
        wxStaticCast(FindWindow(ID_TAVRINDLG_PROPERTIES_ENCODING_CHOICE), wxChoice);
    // Asks the choice itself, because m_encodingIndex keeps its old value until the data is
    // transferred on OK.
    const bool takesBOM = EntryTakesBOM(choice->GetSelection());
    event.Enable(editable && takesBOM);
    // Clears the box as well as disabling it, so it does not claim a mark the encoding cannot
    // have. Going back to an encoding with a mark does not tick it again.
    if (!takesBOM)
        event.Check(false);
}

bool wxTavrinPropertiesDialog::TransferDataFromWindow()
{
    // The base class runs the validators, which bring m_encodingIndex and m_bom up to date; the
    // code below relies on that.
    if (!wxDialog::TransferDataFromWindow())
        return false;
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor in wxTavrinPropertiesDialog"));
    // A document that cannot be edited gets just the "Close" button, which has the id of Cancel
    // and transfers nothing, so this point is reached with an editable one.
    wxASSERT_MSG(m_editor->IsEditable(),
                 wxT("IsEditable() fails in wxTavrinPropertiesDialog::TransferDataFromWindow"));

    // An encoding without a mark is never saved with one, whether or not
    // the check box was updated since the choice changed.
    if (!EntryTakesBOM(m_encodingIndex))
        m_bom = false;
    // Undoes the shift of the constructor: entry 3 is encoding 2, and "none" passes -1.
    m_editor->SetFileEncoding(wxGetEncodingName(m_encodingIndex - 1));
    m_editor->SetFileBOM(m_bom);
    // The text itself is unchanged, but the bytes written for it may differ, so the document
    // counts as unsaved.
    m_editor->MarkDirty();
    return true;
}

void wxTavrin::ShowPropertiesDialog()
{
    // The dialog lives on the stack and is gone on return; by then TransferDataFromWindow has
    // passed the changes on, so the result of ShowModal is not needed.
    wxTavrinPropertiesDialog dialog(this);
    if (dialog.Create(this, wxGetStockLabelEx(wxID_PROPERTIES, wxSTOCK_WITHOUT_ELLIPSIS)))
        dialog.ShowModal();
}
