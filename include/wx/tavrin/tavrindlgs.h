/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrindlgs.h
// Purpose:     The library's dialogs
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINDLGS_H_
#define _WX_TAVRIN_TAVRINDLGS_H_

#include <wx/tavrin/tavrindefs.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/recguard.h>
#include <wx/sizer.h>

#include <memory>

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
// Preference dialog: pages that edit copies of a preference, styles and
// languages set; Apply and OK copy them back and update every editor
// ===========================================================================

class WXDLLIMPEXP_FWD_CORE wxListbook;
class WXDLLIMPEXP_FWD_CORE wxBookCtrlEvent;
class WXDLLIMPEXP_FWD_CORE wxNotebook;
class WXDLLIMPEXP_FWD_CORE wxChoice;
class WXDLLIMPEXP_FWD_CORE wxCheckBox;
class WXDLLIMPEXP_FWD_CORE wxButton;
class WXDLLIMPEXP_FWD_CORE wxSpinCtrl;
class WXDLLIMPEXP_FWD_CORE wxTextCtrl;
class WXDLLIMPEXP_FWD_CORE wxStaticText;
class WXDLLIMPEXP_FWD_CORE wxColourData;
class WXDLLIMPEXP_FWD_STC wxStyledTextEvent;

// The pages of the dialog, one bit each, and what each needs.
enum TavrinPrefPage_Type
{
    TAVRIN_PREF_PAGE_SHOW_VIEW = 0x01,         // preferences
    TAVRIN_PREF_PAGE_SHOW_TABSEOL = 0x02,      // preferences
    TAVRIN_PREF_PAGE_SHOW_FOLDWRAP = 0x04,     // preferences
    TAVRIN_PREF_PAGE_SHOW_PRINT = 0x08,        // preferences
    TAVRIN_PREF_PAGE_SHOW_LOADSAVE = 0x10,     // preferences
    TAVRIN_PREF_PAGE_SHOW_HIGHLIGHTING = 0x20, // preferences
    TAVRIN_PREF_PAGE_SHOW_STYLES = 0x40,       // styles
    TAVRIN_PREF_PAGE_SHOW_LANGS = 0x80,        // styles and languages

    TAVRIN_PREF_PAGE_SHOW_ALL = 0xFF
};

// Window ids of the dialog's listbook and of the list editors of its pages.
enum
{
    ID_TAVRIN_PREFDLG_LISTBOOK = 2259,
    ID_TAVRIN_PREFDLG_STYLE_EDITOR = 2279
};

// Control identifiers of the preference dialog. The control of a preference
// has the id ID_TAVRINDLG_PREF__FIRST plus the preference id.
enum
{
    ID_TAVRINDLG_PREF__FIRST = 20200,
    ID_TAVRINDLG_PREF__LAST = ID_TAVRINDLG_PREF__FIRST + TAVRIN_PREF__MAX - 1,

    ID_TAVRINDLG_STYLE_NOTEBOOK = 20300,
    ID_TAVRINDLG_STYLE_COLOUR_EDITOR,
    ID_TAVRINDLG_STYLE_LEXER_EDITOR,
    ID_TAVRINDLG_STYLE_HELP_TEXT,
    ID_TAVRINDLG_STYLE_LANG_CHOICE,
    ID_TAVRINDLG_STYLE_FONT_CHECKBOX,
    ID_TAVRINDLG_STYLE_FONT_BUTTON,
    ID_TAVRINDLG_STYLE_FACE_CHOICE,
    ID_TAVRINDLG_STYLE_FONTSIZE_CHECKBOX,
    ID_TAVRINDLG_STYLE_FONTSIZE_SPIN,
    ID_TAVRINDLG_STYLE_ATTRIBUTES_CHECKBOX,
    ID_TAVRINDLG_STYLE_BOLD_CHECKBOX,
    ID_TAVRINDLG_STYLE_ITALICS_CHECKBOX,
    ID_TAVRINDLG_STYLE_UNDERLINE_CHECKBOX,
    ID_TAVRINDLG_STYLE_EOLFILL_CHECKBOX,
    ID_TAVRINDLG_STYLE_FORE_CHECKBOX,
    ID_TAVRINDLG_STYLE_FORE_BUTTON,
    ID_TAVRINDLG_STYLE_BACK_CHECKBOX,
    ID_TAVRINDLG_STYLE_BACK_BUTTON,

    ID_TAVRINDLG_LANG_CHOICE = 20330,
    ID_TAVRINDLG_LANG_FILEPATTERN_TEXT,
    ID_TAVRINDLG_LANG_NOTEBOOK,
    ID_TAVRINDLG_LANG_STYLE_CHOICE,
    ID_TAVRINDLG_LANG_STYLE_EDITOR,
    ID_TAVRINDLG_LANG_KEYWORD_CHOICE,
    ID_TAVRINDLG_LANG_KEYWORDDEFAULT_TEXT,
    ID_TAVRINDLG_LANG_KEYWORDUSER_TEXT,
    ID_TAVRINDLG_LANG_HELP_TEXT
};

// ---------------------------------------------------------------------------
// wxTavrinPrefPageData: what the dialog edits; copies share one data
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrefPageData_RefData : public wxObjectRefData
{
public:
    wxTavrinPrefPageData_RefData() : m_lang_n(TAVRIN_LANG_NULL), m_editor(NULL), m_options(0) {}

    wxTavrinPrefs m_prefs;
    wxTavrinStyles m_styles;
    wxTavrinLangs m_langs;
    int m_lang_n;       // language of the edited document
    wxTavrin* m_editor; // not owned, may be NULL
    int m_options;      // TAVRIN_PREF_PAGE_SHOW_XXX
};

class WXDLLIMPEXP_TAVRIN wxTavrinPrefPageData : public wxObject
{
public:
    wxTavrinPrefPageData() {}
    // Any of the sets may be empty.
    wxTavrinPrefPageData(const wxTavrinPrefs& prefs, const wxTavrinStyles& styles,
                         const wxTavrinLangs& langs, int lang_n, wxTavrin* editor, int options);
    wxTavrinPrefPageData(const wxTavrinPrefPageData& data) : wxObject() { Ref(data); }
    wxTavrinPrefPageData& operator=(const wxTavrinPrefPageData& data)
    {
        if (this != &data)
            Ref(data);
        return *this;
    }

    bool IsOk() const { return m_refData != NULL; }

    // The sets are shared with the data: changing them changes the data's.
    wxTavrinPrefs& GetPrefs() const;
    wxTavrinStyles& GetStyles() const;
    wxTavrinLangs& GetLangs() const;
    int GetLanguageId() const;
    void SetLanguageId(int lang_n);
    wxTavrin* GetEditor() const;
    int GetOptions() const;

protected:
    wxTavrinPrefPageData_RefData* GetPageRefData() const
    {
        return static_cast<wxTavrinPrefPageData_RefData*>(m_refData);
    }
    virtual wxObjectRefData* CreateRefData() const wxOVERRIDE;
    virtual wxObjectRefData* CloneRefData(const wxObjectRefData* data) const wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinPrefPageData);
};

// ---------------------------------------------------------------------------
// wxTavrinPrefDialogPageBase: a page of the dialog; it edits the working
// copies (the dialog's own page data) of the sets in use (the page data the
// dialog was given)
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrefDialogPageBase : public wxPanel
{
public:
    wxTavrinPrefDialogPageBase(const wxTavrinPrefPageData& prefData,
                               const wxTavrinPrefPageData& editorPrefData, wxWindow* parent,
                               wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                               const wxString& name = wxT("wxTavrinPrefDialogPageBase"));

    // The controls into the working copies.
    virtual void GetControlValues() = 0;
    // The working copies into the controls.
    virtual void SetControlValues() = 0;
    // The working copies into the sets in use; no editor is updated.
    virtual void Apply() = 0;
    // The working copies back to the defaults of this page.
    virtual void Reset() = 0;
    // Whether the working copy differs from the set in use.
    virtual bool IsModified() { return true; }

    // The sets in use and the working copies.
    const wxTavrinPrefPageData& GetPrefData() const { return m_prefData; }
    const wxTavrinPrefPageData& GetEditorPrefData() const { return m_editorPrefData; }

protected:
    wxTavrinPrefPageData m_prefData;
    wxTavrinPrefPageData m_editorPrefData;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinPrefDialogPageBase);
};

// ---------------------------------------------------------------------------
// wxTavrinPrefDialogPagePrefs: one of the six pages of preferences
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrefDialogPagePrefs : public wxTavrinPrefDialogPageBase
{
public:
    // page is the TAVRIN_PREF_PAGE_SHOW_XXX bit of one preference page.
    wxTavrinPrefDialogPagePrefs(const wxTavrinPrefPageData& prefData,
                                const wxTavrinPrefPageData& editorPrefData, int page,
                                wxWindow* parent, wxWindowID id = wxID_ANY,
                                const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                const wxString& name = wxT("wxTavrinPrefDialogPagePrefs"));

    virtual void GetControlValues() wxOVERRIDE;
    virtual void SetControlValues() wxOVERRIDE;
    virtual void Apply() wxOVERRIDE;
    virtual void Reset() wxOVERRIDE;
    virtual bool IsModified() wxOVERRIDE;

    int GetPage() const { return m_page; }

protected:
    int m_page;
    // The control id of each preference, -1 where this page has none.
    int m_prefControlIds[TAVRIN_PREF__MAX];

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinPrefDialogPagePrefs);
};

// ---------------------------------------------------------------------------
// wxTavrinPrefDialogPageStyles: the styles with live previews
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrefDialogPageStyles : public wxTavrinPrefDialogPageBase
{
public:
    wxTavrinPrefDialogPageStyles(const wxTavrinPrefPageData& prefData,
                                 const wxTavrinPrefPageData& editorPrefData, wxWindow* parent,
                                 wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                 const wxString& name = wxT("wxTavrinPrefDialogPageStyles"));

    virtual void GetControlValues() wxOVERRIDE;
    virtual void SetControlValues() wxOVERRIDE;
    virtual void Apply() wxOVERRIDE;
    virtual void Reset() wxOVERRIDE;
    virtual bool IsModified() wxOVERRIDE;

    // The style id shown in the controls.
    int GetCurrentStyle() const { return m_current_style; }
    // Make a style current as a click on its line of a list does: the
    // "Editor Colors" list for ids of 10000 and more, else "Lexer Styles".
    // False when the style is on no line of that list.
    bool SelectStyle(int style_n);

    // Refill both lists from the working styles set.
    void RepaintStyleEditors();

    // The face names of the system, sorted, fixed-width ones marked with a
    // leading "*"; enumerated once for the run of the program.
    static const wxArrayString& GetFontFaceNames();
    // The colour data of the colour dialogs, with its custom colours.
    static wxColourData& GetColourData();

protected:
    void CreateControls();
    void SetupStyleEditor(wxTavrin* editor);
    void FillStyleEditor(wxTavrin* editor, const wxArrayString& lines, const wxArrayInt& styles);
    // The style ids shown by the lines of a list.
    const wxArrayInt& GetListStyles(wxTavrin* editor) const;
    wxTavrin* GetVisibleList() const;
    void MarkLine(wxTavrin* editor, int line);
    void ChooseColour(bool foreground);

    void OnListClick(wxStyledTextEvent& event);
    void OnListDClick(wxStyledTextEvent& event);
    void OnNotebookPageChanged(wxBookCtrlEvent& event);
    void OnLanguageChoice(wxCommandEvent& event);
    void OnControl(wxCommandEvent& event);

    wxNotebook* m_notebook;
    wxTavrin* m_colourEditor;
    wxTavrin* m_styleEditor;
    wxChoice* m_langChoice;
    wxCheckBox* m_fontCheck;
    wxButton* m_fontButton;
    wxChoice* m_faceChoice;
    wxCheckBox* m_sizeCheck;
    wxSpinCtrl* m_sizeSpin;
    wxCheckBox* m_attrCheck;
    wxCheckBox* m_boldCheck;
    wxCheckBox* m_italicCheck;
    wxCheckBox* m_underlineCheck;
    wxCheckBox* m_eolFillCheck;
    wxCheckBox* m_foreCheck;
    wxButton* m_foreButton;
    wxCheckBox* m_backCheck;
    wxButton* m_backButton;

    wxArrayInt m_colourStyles; // style id of each line of "Editor Colors"
    wxArrayInt m_lexerStyles;  // style id of each line of "Lexer Styles"
    int m_colourLine;          // marked line of each list
    int m_lexerLine;
    int m_current_style;
    wxRecursionGuardFlag m_rGuard_OnControl = 0;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinPrefDialogPageStyles);
};

// ---------------------------------------------------------------------------
// wxTavrinPrefDialogPageLangs: file patterns, style maps and keywords
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrefDialogPageLangs : public wxTavrinPrefDialogPageBase
{
public:
    wxTavrinPrefDialogPageLangs(const wxTavrinPrefPageData& prefData,
                                const wxTavrinPrefPageData& editorPrefData, wxWindow* parent,
                                wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                const wxString& name = wxT("wxTavrinPrefDialogPageLangs"));

    virtual void GetControlValues() wxOVERRIDE;
    virtual void SetControlValues() wxOVERRIDE;
    virtual void Apply() wxOVERRIDE;
    virtual void Reset() wxOVERRIDE;
    virtual bool IsModified() wxOVERRIDE;

    // The language shown and the current entry of its style map.
    int GetCurrentLanguage() const { return m_current_lang; }
    int GetCurrentStyleEntry() const { return m_current_entry; }
    // Make a style map entry current, as a click on its line does.
    bool SelectStyleEntry(int entry);

protected:
    void CreateControls();
    void FillStyleList();
    void ShowKeyWords();

    void OnChoice(wxCommandEvent& event);
    void OnListClick(wxStyledTextEvent& event);

    wxChoice* m_langChoice;
    wxTextCtrl* m_patternText;
    wxNotebook* m_notebook;
    wxChoice* m_styleChoice;
    wxTavrin* m_styleEditor;
    wxChoice* m_keywordChoice;
    wxTextCtrl* m_defaultKeywords;
    wxTextCtrl* m_userKeywords;

    bool m_usable; // false when the document's language is not in the list
    int m_current_lang;
    int m_current_entry;
    int m_current_keywords;
    wxRecursionGuardFlag m_rGuard_OnChoice = 0;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinPrefDialogPageLangs);
};

// ---------------------------------------------------------------------------
// wxTavrinPrefDialog: the listbook of pages and the OK, Cancel, Apply and
// "Default" buttons
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrefDialog : public wxDialog
{
public:
    wxTavrinPrefDialog() : m_listBook(NULL) {}
    wxTavrinPrefDialog(const wxTavrinPrefPageData& prefData, wxWindow* parent,
                       wxWindowID id = wxID_ANY,
                       long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                       const wxString& name = wxT("wxTavrinPrefDialog"));
    virtual ~wxTavrinPrefDialog();

    bool Create(const wxTavrinPrefPageData& prefData, wxWindow* parent, wxWindowID id = wxID_ANY,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                const wxString& name = wxT("wxTavrinPrefDialog"));

    // The page data given (the sets in use) and the dialog's working copies.
    const wxTavrinPrefPageData& GetPrefData() const { return m_prefData; }
    const wxTavrinPrefPageData& GetEditorPrefData() const { return m_editorPrefData; }

    wxListbook* GetListbook() const { return m_listBook; }
    size_t GetPageCount() const;
    wxTavrinPrefDialogPageBase* GetPage(size_t n) const;
    // The page of a TAVRIN_PREF_PAGE_SHOW_XXX bit, NULL when not shown.
    wxTavrinPrefDialogPageBase* FindPage(int page_bit) const;

    // The working copies into the sets in use, then every editor updated.
    void Apply();

    // The page selected when the last dialog closed, for the next one.
    static int m_currentSelection;

protected:
    void OnButton(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);

    wxTavrinPrefPageData m_prefData;
    wxTavrinPrefPageData m_editorPrefData;
    wxListbook* m_listBook;
    wxArrayInt m_pageBits; // the bit of each page shown
    wxRecursionGuardFlag m_rGuard_OnApply = 0;
    wxRecursionGuardFlag m_rGuard_OnReset = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinPrefDialog);
    wxDECLARE_EVENT_TABLE();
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

// ===========================================================================
// Insert text and columnize: the two text tools that show their effect on a
// copy of the selected text before it is changed
// ===========================================================================

class WXDLLIMPEXP_FWD_CORE wxComboBox;
class WXDLLIMPEXP_FWD_CORE wxCheckBox;
class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxStaticText;
class WXDLLIMPEXP_FWD_CORE wxSpinCtrl;
class WXDLLIMPEXP_FWD_CORE wxIdleEvent;
class WXDLLIMPEXP_FWD_CORE wxSpinEvent;

// Control identifiers of the insert text and columnize dialogs.
enum
{
    ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON = 10,
    ID_TAVRINDLG_INSERT_APPEND_RADIOBUTTON,
    ID_TAVRINDLG_INSERT_COLUMN_RADIOBUTTON,
    ID_TAVRINDLG_INSERT_SURROUND_RADIOBUTTON,

    ID_TAVRINDLG_INSERT_COLUMN_SPINCTRL = 20056,
    ID_TAVRINDLG_INSERT_PREPEND_TEXT,
    ID_TAVRINDLG_INSERT_PREPEND_COMBO,
    ID_TAVRINDLG_INSERT_PREPEND_BITMAPBUTTON,
    ID_TAVRINDLG_INSERT_APPEND_COMBO,
    ID_TAVRINDLG_INSERT_APPEND_BITMAPBUTTON,
    ID_TAVRINDLG_INSERT_EDITOR, // 20062

    ID_TAVRINDLG_COLUMNIZE_BEFORE_COMBO = 20100,
    ID_TAVRINDLG_COLUMNIZE_FORMAT_BUTTON,
    ID_TAVRINDLG_COLUMNIZE_AFTER_COMBO,
    ID_TAVRINDLG_COLUMNIZE_ORIGINAL_BUTTON,
    ID_TAVRINDLG_COLUMNIZE_PRESERVE_COMBO,
    ID_TAVRINDLG_COLUMNIZE_UPDATE_CHECKBOX,
    ID_TAVRINDLG_COLUMNIZE_IGNORE_COMBO,
    ID_TAVRINDLG_COLUMNIZE_EDITOR // 20107
};

// The modes of the insert text dialog: the checked radio button's id less
// ID_TAVRINDLG_INSERT_PREPEND_RADIOBUTTON.
enum TavrinInsertText_Mode
{
    TAVRIN_INSERTTEXT_PREPEND,
    TAVRIN_INSERTTEXT_APPEND,
    TAVRIN_INSERTTEXT_ATCOLUMN,
    TAVRIN_INSERTTEXT_SURROUND
};

// ---------------------------------------------------------------------------
// wxTavrinInsertTextDialog: text to put before, after or at a column of each
// selected line, or around the selection, with a preview of the result
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinInsertTextDialog : public wxDialog
{
public:
    // Makes the dialog on the editor, its parent.
    wxTavrinInsertTextDialog(wxTavrin* editor,
                             long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    virtual ~wxTavrinInsertTextDialog();

    bool Create(wxTavrin* editor, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // The text the preview starts from.
    void SetOriginalText(const wxString& text);

    wxString GetPrependText() const { return m_prependText; }
    wxString GetAppendText() const { return m_appendText; }
    int GetMode() const { return m_mode; }
    int GetColumn() const { return m_column; } // 1-based

    // Show the original text as the choices change it.
    void UpdatePreview();

    wxTavrin* GetPreview() const { return m_preview; }
    wxComboBox* GetPrependComboBox() const { return m_prependCombo; }
    wxComboBox* GetAppendComboBox() const { return m_appendCombo; }
    wxMenu* GetInsertMenu() const { return m_insertMenu.get(); }
    wxTavrinComboInserter& GetComboInserter() { return m_inserter; }

    // Kept for the run of the program: the radio button id and the column
    // last confirmed, and the texts confirmed, newest first.
    static int m_radioId;
    static int m_columnValue;
    static wxArrayString m_prependStrings;
    static wxArrayString m_appendStrings;

protected:
    void ReadControls();

    void OnButton(wxCommandEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnRadioButton(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnSpinCtrl(wxSpinEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxComboBox* m_prependCombo;
    wxComboBox* m_appendCombo;
    wxStaticText* m_prependLabel;
    wxSpinCtrl* m_columnSpin;
    std::unique_ptr<wxMenu> m_insertMenu;
    wxTavrinComboInserter m_inserter; // the carets of the combo boxes
    wxTavrin* m_preview;
    int m_mode;
    int m_column;
    wxString m_prependText;
    wxString m_appendText;
    wxString m_sourceText;
    bool m_created;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinInsertTextDialog);
    wxDECLARE_EVENT_TABLE();
};

// ---------------------------------------------------------------------------
// wxTavrinColumnizeDialog: the character sets that split lines into columns,
// with a preview of the aligned text
// ---------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinColumnizeDialog : public wxDialog
{
public:
    // Makes the dialog on the editor, its parent.
    wxTavrinColumnizeDialog(wxTavrin* editor,
                            long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);

    bool Create(wxTavrin* editor,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);

    // The text the preview starts from, shown as it is.
    void SetOriginalText(const wxString& text);
    // Show the original text aligned by the current sets.
    void FormatText();
    // The preview's whole text.
    wxString GetFormattedText() const;

    wxTavrin* GetPreview() const { return m_preview; }
    wxComboBox* GetComboBox(int id) const;

    // Kept for the run of the program: the texts of the four combo boxes
    // confirmed, newest first (split before, split after, preserve, ignore).
    static wxArrayString m_beforeStrings;
    static wxArrayString m_afterStrings;
    static wxArrayString m_preserveStrings;
    static wxArrayString m_ignoreStrings;

protected:
    void ShowText(const wxString& text);

    void OnButton(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);

    wxComboBox* m_beforeCombo;
    wxComboBox* m_afterCombo;
    wxComboBox* m_preserveCombo;
    wxComboBox* m_ignoreCombo;
    wxCheckBox* m_updateCheck;
    wxTavrin* m_preview;
    wxString m_sourceText;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinColumnizeDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINDLGS_H_
