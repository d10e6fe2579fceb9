/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinfindr.h
// Purpose:     Find and replace: the shared search settings with their
//              histories, the find flags, the find/replace panel and dialog,
//              and the combo box helpers they share with other dialogs
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINFINDR_H_
#define _WX_TAVRIN_TAVRINFINDR_H_

#include <wx/tavrin/tavrindefs.h>
#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <memory>
#include <vector>

class WXDLLIMPEXP_FWD_BASE wxConfigBase;
class WXDLLIMPEXP_FWD_CORE wxBitmapButton;
class WXDLLIMPEXP_FWD_CORE wxButton;
class WXDLLIMPEXP_FWD_CORE wxCheckBox;
class WXDLLIMPEXP_FWD_CORE wxComboBox;
class WXDLLIMPEXP_FWD_CORE wxRadioButton;
class WXDLLIMPEXP_FWD_CORE wxStaticText;
class WXDLLIMPEXP_FWD_STC wxStyledTextEvent;

// ----------------------------------------------------------------------------
// Find flags. The first three have the values of wx's find dialog flags.
// ----------------------------------------------------------------------------

enum TavrinFindReplace_Type
{
    TAVRIN_FR_DOWN = wxFR_DOWN,           // search towards the end; clear is backwards
    TAVRIN_FR_WHOLEWORD = wxFR_WHOLEWORD, // whole words only
    TAVRIN_FR_MATCHCASE = wxFR_MATCHCASE, // case sensitive
    TAVRIN_FR_WORDSTART = 0x0010,         // only at the start of a word
    TAVRIN_FR_WRAPAROUND = 0x0020,        // continue from the other end
    TAVRIN_FR_REGEX = 0x0040,             // regular expression, groups in replacements
    TAVRIN_FR_POSIX = 0x0080,             // POSIX syntax of regular expressions
    TAVRIN_FR_FINDALL = 0x0100,           // list every match
    TAVRIN_FR_BOOKMARKALL = 0x0200,       // bookmark the line of every match

    // The scope: exactly one of these three.
    TAVRIN_FR_WHOLEDOC = 0x1000,   // a new search starts at the top
    TAVRIN_FR_FROMCURSOR = 0x2000, // a new search starts at the caret
    TAVRIN_FR_ALLDOCS = 0x4000,    // every document of the notebook
    TAVRIN_FR_SCOPE_MASK = TAVRIN_FR_WHOLEDOC | TAVRIN_FR_FROMCURSOR | TAVRIN_FR_ALLDOCS
};

// Window style bits of the panel and dialog beside wx's wxFR_REPLACEDIALOG,
// wxFR_NOUPDOWN, wxFR_NOMATCHCASE and wxFR_NOWHOLEWORD.
enum TavrinFindReplaceDialog_Type
{
    TAVRIN_FR_NOWORDSTART = 0x10,
    TAVRIN_FR_NOWRAPAROUND = 0x20,
    TAVRIN_FR_NOREGEX = 0x40,
    TAVRIN_FR_NOALLDOCS = 0x80
};

// What wxTavrin::FindString does with a match.
enum TavrinFindString_Type
{
    TAVRIN_FINDSTRING_NOTHING = 0,
    TAVRIN_FINDSTRING_SELECT = 1, // select the match
    TAVRIN_FINDSTRING_GOTO = 2    // caret to the match start, scrolled into view
};

// Indicator values of wxTavrin::SetIndicator and IndicateAllStrings: each bit
// stands for one of the control's indicators 0, 1 and 2.
enum TavrinIndicator_Type
{
    TAVRIN_INDIC0_MASK = 0x20,
    TAVRIN_INDIC1_MASK = 0x40,
    TAVRIN_INDIC2_MASK = 0x80,
    TAVRIN_INDICS_MASK = 0xE0
};

// The styled text control's search flags for a set of find flags.
WXDLLIMPEXP_TAVRIN int wxTavrinFindFlagsToSTC(int flags);

// The window name of the one find/replace dialog.
extern WXDLLIMPEXP_DATA_TAVRIN(const wxString) wxTavrinFindReplaceDialogNameStr;

// ----------------------------------------------------------------------------
// wxTavrinFindReplaceData: find and replace strings, flags, histories and the
// result lines of the last find all.
//
// A find-all line is "%ld@%d,%d|%s (%4d) " (editor identity, match start and
// end in bytes, file name, line number) followed by the text of the matching
// line with its line end. The part before "|" leads back to the match, the
// part after it is what the result list shows.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinFindReplaceData : public wxFindReplaceData
{
public:
    wxTavrinFindReplaceData(wxUint32 flags = TAVRIN_FR_DOWN | TAVRIN_FR_WRAPAROUND);
    virtual ~wxTavrinFindReplaceData() {}

    // Whether a equals b, case sensitive with TAVRIN_FR_MATCHCASE in flags;
    // flags -1 are this object's flags.
    bool StringCmp(const wxString& a, const wxString& b, int flags = -1) const;

    // Put a string at the front of a history, most recent first.
    void AddFindString(const wxString& str);
    void AddReplaceString(const wxString& str);
    wxArrayString& GetFindStrings() { return m_findStrings; }
    wxArrayString& GetReplaceStrings() { return m_replaceStrings; }
    wxArrayString& GetFindAllStrings() { return m_findAllStrings; }

    // The length of each history; 0 or less keeps every entry.
    int GetMaxStrings() const { return m_maxStrings; }
    void SetMaxStrings(int max_strings) { m_maxStrings = max_strings; }

    // The size of the dialog while it shows its result list.
    wxSize GetDialogSize() const { return m_dialogSize; }
    void SetDialogSize(const wxSize& size) { m_dialogSize = size; }

    // Only the flags are kept in the configuration, as "FindFlags" below path.
    bool HasLoadedConfig() const { return m_loadedConfig; }
    bool LoadConfig(wxConfigBase& config, const wxString& configPath);
    void SaveConfig(wxConfigBase& config, const wxString& configPath) const;

    // A find-all line for a match, and the parts of one. ParseFindAllString
    // asserts and returns false when the line is malformed.
    static wxString MakeFindAllString(long editor_id, int start_pos, int end_pos,
                                      const wxString& fileName, int line_n,
                                      const wxString& lineText);
    static bool ParseFindAllString(const wxString& str, long* editor_id, int* start_pos = NULL,
                                   int* end_pos = NULL);

    // The library-wide search settings.
    static wxTavrinFindReplaceData& GetGlobalFindReplaceData();

protected:
    int m_maxStrings;
    bool m_loadedConfig;
    wxArrayString m_findStrings;
    wxArrayString m_replaceStrings;
    wxArrayString m_findAllStrings;
    wxSize m_dialogSize;
};

// ----------------------------------------------------------------------------
// Combo boxes with a history, and text inserted into them from the insert
// characters menu. Shared by the find/replace panel and the text dialogs.
// ----------------------------------------------------------------------------

// Put a string at the front of a combo box's items, looked up without regard
// to case, keeping at most max_strings items (0 or less keeps all).
WXDLLIMPEXP_TAVRIN void wxTavrinPrependComboBoxString(const wxString& str, int max_strings,
                                                      wxComboBox* combo);
// Replace a combo box's items and text by the strings, selecting the first.
WXDLLIMPEXP_TAVRIN void wxTavrinInitComboBoxStrings(const wxArrayString& strings,
                                                    wxComboBox* combo);
// The small black triangle pointing right of the buttons that open an insert
// menu beside a combo box.
WXDLLIMPEXP_TAVRIN wxBitmap wxTavrinCreateInsertMenuBitmap();
// The text an insert-characters command (ID_TAVRIN_INSERTCHARS_...) puts in
// and where the caret goes, relative to the end of that text (0, -1, -2).
// False for other ids.
WXDLLIMPEXP_TAVRIN bool wxTavrinGetInsertCharsText(int id, wxString* text, int* caret_offset);

// Search an editor for the text of a find combo box (the tool bar's) from
// the caret with the stored flags, as find next does, and put the text at the
// front of the combo box's list and of the find history.
WXDLLIMPEXP_TAVRIN void wxTavrinFindComboBoxText(wxTavrin* editor, wxComboBox* combo);

// Remembers the caret of each of its combo boxes while it has the focus and
// puts pieces of text there when the insert menu is chosen, so that clicking
// the menu button does not lose the place.
class WXDLLIMPEXP_TAVRIN wxTavrinComboInserter
{
public:
    wxTavrinComboInserter() : m_menuCombo(NULL) {}

    void AddComboBox(wxComboBox* combo);
    // Record the caret of the combo box that has the focus (call when idle).
    void RecordCaret();
    int GetCaret(wxComboBox* combo) const;

    // Pop the menu up at the top-right corner of the button, for the combo.
    void PopupMenu(wxWindow* button, wxMenu* menu, wxComboBox* combo);
    wxComboBox* GetMenuComboBox() const { return m_menuCombo; }
    void SetMenuComboBox(wxComboBox* combo) { m_menuCombo = combo; }

    // Insert text at the menu combo box's recorded caret (appended when the
    // caret is at or past the end), give it the focus and put its caret at
    // the end of the text plus caret_offset. False, with an assertion, when
    // there is no menu combo box.
    bool Insert(const wxString& text, int caret_offset = 0);

private:
    struct Entry
    {
        wxComboBox* combo;
        int caret;
    };
    Entry* FindEntry(wxComboBox* combo);

    std::vector<Entry> m_entries;
    wxComboBox* m_menuCombo;
};

// ----------------------------------------------------------------------------
// wxTavrinFindReplacePanel: the controls of find and replace. Button presses
// become wxFindDialogEvents sent to the target window (a notebook, splitter
// or editor), which carries them out.
// ----------------------------------------------------------------------------

enum
{
    ID_TAVRINDLG_FIND_TEXT = 20017,
    ID_TAVRINDLG_FIND_COMBO = 20036,
    ID_TAVRINDLG_FIND_BITMAPBUTTON,
    ID_TAVRINDLG_REPLACE_TEXT,
    ID_TAVRINDLG_REPLACE_COMBO,
    ID_TAVRINDLG_REPLACE_BITMAPBUTTON,
    ID_TAVRINDLG_WHOLEWORD_CHECKBOX,
    ID_TAVRINDLG_BACKWARDS_CHECKBOX,
    ID_TAVRINDLG_MATCHCASE_CHECKBOX,
    ID_TAVRINDLG_WRAP_CHECKBOX,
    ID_TAVRINDLG_WORDSTART_CHECKBOX,
    ID_TAVRINDLG_REGEX_CHECKBOX,
    ID_TAVRINDLG_FINDALL_CHECKBOX,
    ID_TAVRINDLG_BOOKMARKALL_CHECKBOX,
    ID_TAVRINDLG_SCOPEWHOLE_RADIOBUTTON,
    ID_TAVRINDLG_SCOPECURSOR_RADIOBUTTON,
    ID_TAVRINDLG_SCOPEALL_RADIOBUTTON,
    ID_TAVRINDLG_FIND_BUTTON,
    ID_TAVRINDLG_REPLACE_BUTTON,
    ID_TAVRINDLG_REPLACEFIND_BUTTON,
    ID_TAVRINDLG_REPLACEALL_BUTTON // 20055
};

// The window id of the find/replace dialog.
#define ID_TAVRIN_FINDREPLACE_DIALOG 2277

class WXDLLIMPEXP_TAVRIN wxTavrinFindReplacePanel : public wxPanel
{
public:
    wxTavrinFindReplacePanel() { Init(); }
    wxTavrinFindReplacePanel(wxWindow* parent, wxWindowID id, wxTavrinFindReplaceData* data,
                             const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize,
                             long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                             const wxString& name = wxT("wxTavrinFindReplacePanel"))
    {
        Init();
        Create(parent, id, data, pos, size, style, name);
    }
    virtual ~wxTavrinFindReplacePanel();

    bool Create(wxWindow* parent, wxWindowID id, wxTavrinFindReplaceData* data,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                const wxString& name = wxT("wxTavrinFindReplacePanel"));

    // Attach the settings and load the controls from them.
    void SetData(wxTavrinFindReplaceData* data);
    wxTavrinFindReplaceData* GetData() const { return m_data; }

    // Where the events go; without one, the parent.
    void SetTargetWindow(wxWindow* win) { m_targetWin = win; }
    wxWindow* GetTargetWindow() const { return m_targetWin ? m_targetWin : GetParent(); }
    // The editor the target stands for, or NULL.
    wxTavrin* GetEditor() const;

    // The flags as the controls give them.
    int GetFindFlags() const { return m_flags; }
    bool IsReplaceMode() const { return HasFlag(wxFR_REPLACEDIALOG); }

    // Read the flags from the controls; show the result list while find all
    // is checked.
    void UpdateFindFlags();
    // Enable the buttons that can do something now.
    void UpdateButtons();
    void SelectFindString();

    // Build a find event of a type from the controls and send it.
    void SendEvent(const wxEventType& evtType);
    // Store the event's strings and flags, deliver it and refresh the list.
    void Send(wxFindDialogEvent& event);

    // The list of find-all results, hidden unless find all is checked.
    wxTavrin* GetResultEditor() const { return m_resultEditor; }

    // Called by the dialog when it becomes active.
    void OnActivate();

    wxComboBox* GetFindCombo() const { return m_findCombo; }
    wxComboBox* GetReplaceCombo() const { return m_replaceCombo; }
    wxMenu* GetInsertMenu() const { return m_insertMenu.get(); }
    // Which combo box the insert menu serves, and the caret of each.
    wxTavrinComboInserter& GetComboInserter() { return m_inserter; }

protected:
    void OnButton(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnResultEvent(wxStyledTextEvent& event);

    void CreateLayout();
    void CreateResultEditor();
    void ShowResultEditor(bool show);
    void ClearResults();
    // Fill the result list from the data's find-all lines. The list is
    // coloured and its matches marked a part at a time: the first part at
    // once, the rest when idle, so a long list never holds the program up.
    void FillResults();
    // Colour and mark the next part; false when nothing is left.
    bool ContinueResults();

    wxTavrinFindReplaceData* m_data;
    wxWindow* m_targetWin;
    bool m_created;
    bool m_ignoreActivation;
    int m_flags;
    wxString m_lastSearch;

    wxComboBox* m_findCombo;
    wxComboBox* m_replaceCombo;
    wxBitmapButton* m_findInsertButton;
    wxBitmapButton* m_replaceInsertButton;
    wxStaticText* m_replaceLabel;
    wxCheckBox* m_wholewordCheck;
    wxCheckBox* m_backwardsCheck;
    wxCheckBox* m_matchcaseCheck;
    wxCheckBox* m_wrapCheck;
    wxCheckBox* m_wordstartCheck;
    wxCheckBox* m_regexCheck;
    wxCheckBox* m_findallCheck;
    wxCheckBox* m_bookmarkallCheck;
    wxRadioButton* m_scopewholeRadio;
    wxRadioButton* m_scopecursorRadio;
    wxRadioButton* m_scopeallRadio;
    wxButton* m_findButton;
    wxButton* m_replaceButton;
    wxButton* m_replaceFindButton;
    wxButton* m_replaceAllButton;
    wxButton* m_closeButton;
    wxSizer* m_layoutSizer;
    wxSizer* m_replaceButtonSizer;

    std::unique_ptr<wxMenu> m_insertMenu;
    wxTavrinComboInserter m_inserter;
    wxTavrin* m_resultEditor;
    // Per list line its start, the length of the file name, and the start
    // and length of the line number (bytes, four numbers a line); the lines
    // coloured so far; the list's matches and how many are marked.
    std::vector<size_t> m_resultLayout;
    size_t m_resultsStyled;
    wxArrayInt m_resultMatchStarts;
    wxArrayInt m_resultMatchEnds;
    size_t m_resultsMarked;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxTavrinFindReplacePanel);
    wxDECLARE_EVENT_TABLE();
};

// ----------------------------------------------------------------------------
// wxTavrinFindReplaceDialog: the modeless find or replace dialog, one panel
// aimed at the dialog's parent.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinFindReplaceDialog : public wxDialog
{
public:
    wxTavrinFindReplaceDialog() : m_panel(NULL) {}
    wxTavrinFindReplaceDialog(wxWindow* parent, wxTavrinFindReplaceData* data,
                              const wxString& title, long style = 0,
                              const wxString& name = wxTavrinFindReplaceDialogNameStr)
        : m_panel(NULL)
    {
        Create(parent, data, title, style, name);
    }

    bool Create(wxWindow* parent, wxTavrinFindReplaceData* data, const wxString& title,
                long style = 0, const wxString& name = wxTavrinFindReplaceDialogNameStr);

    wxTavrinFindReplacePanel* GetFindReplacePanel() const { return m_panel; }

protected:
    void OnButton(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    // Grow or shrink with the result list.
    void FitToPanel();

    wxTavrinFindReplacePanel* m_panel;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinFindReplaceDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINFINDR_H_
