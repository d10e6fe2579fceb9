/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrindlgs.h
// Purpose:     The library's dialogs
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINDLGS_H_
#define _WX_TAVRIN_TAVRINDLGS_H_

#include <wx/tavrin/tavrindefs.h>

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

class WXDLLIMPEXP_FWD_CORE wxListBox;
class WXDLLIMPEXP_FWD_CORE wxUpdateUIEvent;
class WXDLLIMPEXP_TAVRIN wxTavrinNotebook;

// ===========================================================================
// Document dialogs: the standard button row, the document properties, the
// list of a notebook's windows and the file dialog with its encoding choice
// ===========================================================================

// Makes the button row of a library dialog on parent and adds it to the
// parent's sizer (or makes it the parent's sizer when it has none):
// wxOK | wxCANCEL gives OK and Cancel with OK the default; wxCANCEL alone
// gives a single default "Close" button with the id wxID_CANCEL; wxAPPLY adds
// "Apply" (wxID_APPLY).
WXDLLIMPEXP_TAVRIN wxStdDialogButtonSizer* wxTavrinStdDialogButtonSizer(wxWindow* parent,
                                                                        long flags);

// Control identifiers of the document dialogs.
enum
{
    ID_TAVRINDLG_PROPERTIES_FILENAME_TEXT = 20021,
    ID_TAVRINDLG_PROPERTIES_FILESIZE_TEXT,
    ID_TAVRINDLG_PROPERTIES_OPENED_TEXT,
    ID_TAVRINDLG_PROPERTIES_MODIFIED_TEXT,
    ID_TAVRINDLG_PROPERTIES_ACCESSED_TEXT,
    ID_TAVRINDLG_PROPERTIES_CREATED_TEXT,
    ID_TAVRINDLG_PROPERTIES_FILETYPE_TEXT,
    ID_TAVRINDLG_PROPERTIES_LANGUAGE_TEXT,
    ID_TAVRINDLG_PROPERTIES_ENCODING_CHOICE,
    ID_TAVRINDLG_PROPERTIES_BOM_CHECKBOX,
    ID_TAVRINDLG_PROPERTIES_LINES_TEXT,
    ID_TAVRINDLG_PROPERTIES_CHARS_TEXT,
    ID_TAVRINDLG_PROPERTIES_WORDS_TEXT,
    ID_TAVRINDLG_PROPERTIES_TABS_TEXT,
    ID_TAVRINDLG_PROPERTIES_EOL_TEXT, // 20035

    ID_TAVRINDLG_WINDOWS_LISTBOX = 20096,
    ID_TAVRINDLG_WINDOWS_ACTIVATE_BUTTON,
    ID_TAVRINDLG_WINDOWS_SAVE_BUTTON,
    ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON
};

// ---------------------------------------------------------------------------
// wxTavrinPropertiesDialog: facts about a document and its file, and the
// encoding and byte order mark its next save uses
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPropertiesDialog : public wxDialog
{
public:
    // The editor is not owned; it must outlive the dialog.
    explicit wxTavrinPropertiesDialog(wxTavrin* editor);

    bool Create(wxWindow* parent, const wxString& title,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // Writes the chosen encoding and mark into the document and marks it
    // modified.
    virtual bool TransferDataFromWindow() wxOVERRIDE;

    wxTavrin* GetEditor() const { return m_editor; }

protected:
    void OnUpdateUI(wxUpdateUIEvent& event);
    void FillValues();

    wxTavrin* m_editor;
    int m_encodingIndex; // 0 "none", otherwise 1 + the encoding's index
    bool m_bom;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinPropertiesDialog);
    wxDECLARE_EVENT_TABLE();
};

// ---------------------------------------------------------------------------
// wxTavrinWindowsDialog: the pages of a notebook, to activate, save or close
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinWindowsDialog : public wxDialog
{
public:
    // Makes the dialog on the notebook (not owned) and shows it modally
    // before returning.
    wxTavrinWindowsDialog(wxTavrinNotebook* notebook,
                          const wxString& title = wxGetTranslation(wxT("Windows")),
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // One entry per page: "%3d : " and the document's full path, or the
    // page's text for a page without an editor.
    void UpdateListBox();
    // The three action buttons are enabled while an entry is selected.
    void UpdateButtons();

    wxTavrinNotebook* GetNotebook() const { return m_notebook; }
    wxListBox* GetListBox() const { return m_listBox; }

protected:
    void OnListBox(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    wxTavrinNotebook* m_notebook;
    wxListBox* m_listBox;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinWindowsDialog);
    wxDECLARE_EVENT_TABLE();
};

// ---------------------------------------------------------------------------
// wxTavrinFileDialog: the open and save dialog, whose filter also chooses the
// text encoding when it shows the library's default wildcard
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinFileDialog : public wxFileDialog
{
public:
    wxTavrinFileDialog(wxWindow* parent, const wxString& message = wxFileSelectorPromptStr,
                       const wxString& defaultDir = wxEmptyString,
                       const wxString& wildcard = wxFileSelectorDefaultWildcardStr,
                       long style = wxFD_DEFAULT_STYLE);

    virtual int ShowModal() wxOVERRIDE;

    // The chosen file or files. The toolkit's dialog knows them only once
    // it has been shown; a dialog answered by a program (as under the
    // testing hook) gives the folder and name it was given.
    virtual wxString GetPath() const wxOVERRIDE;
    virtual void GetPaths(wxArrayString& paths) const wxOVERRIDE;

    // Whether the filter index stands for an encoding: only with the
    // library's default wildcard, whose filters 1 to 3 are the UTF-8,
    // "Unicode" and OEM text files.
    bool FilterChoosesEncoding() const { return m_filterChoosesEncoding; }

    // Shared by every file dialog for the run of the program: the encoding
    // name (empty or a name of wxGetEncodingName) and the byte order mark
    // flag. Callers set them before ShowModal and read them afterwards.
    static wxString m_encoding;
    static bool m_bom;

protected:
    wxString GetGivenPath() const;

    bool m_filterChoosesEncoding;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinFileDialog);
};

// ===========================================================================
// About box
// ===========================================================================

class WXDLLIMPEXP_FWD_CORE wxAboutDialogInfo;

// Orbek's name and version as the build gives them, such as "Orbek 1.0.6".
WXDLLIMPEXP_TAVRIN wxString wxTavrinGetVersionString();

// The contents of the about box: the name and version, the versions of the
// styled text control and of wxWidgets in use, the build and the icon.
WXDLLIMPEXP_TAVRIN wxAboutDialogInfo wxTavrinGetAboutInfo();

// Shows the about box, modal, over parent.
WXDLLIMPEXP_TAVRIN void wxTavrinAboutDialog(wxWindow* parent);

#endif // _WX_TAVRIN_TAVRINDLGS_H_
