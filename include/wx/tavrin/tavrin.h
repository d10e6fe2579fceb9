/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrin.h
// Purpose:     wxTavrin, the editor window, and wxTavrinRefData, the document
//              data shared by all views of one document
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRIN_H_
#define _WX_TAVRIN_TAVRIN_H_

#include <wx/tavrin/tavrindefs.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinopts.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/stc/stc.h>
#include <wx/treebase.h>

class WXDLLIMPEXP_FWD_BASE wxInputStream;
class WXDLLIMPEXP_FWD_CORE wxFindDialogEvent;
class WXDLLIMPEXP_TAVRIN wxTavrinPrintOptionsDialog;

// The file name of a throw-away editor, which never sends events.
#define TAVRIN_DUMMY_FILENAME wxT("*~DuMmY_No-NaMe~*")

// ----------------------------------------------------------------------------
// wxTavrinDiskStamp: which version of a file a document was read from or
// written to: the file's identity, size and modification time to the
// nanosecond, and its permission bits, which are kept when the file is later
// deleted.
// ----------------------------------------------------------------------------

struct WXDLLIMPEXP_TAVRIN wxTavrinDiskStamp
{
    bool valid = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    unsigned long long size = 0;
    long long mtimeSec = 0;
    long mtimeNsec = 0;
    unsigned mode = 0;

    // The stamp of the file a path names; not valid when there is none.
    static wxTavrinDiskStamp Read(const wxString& path);
    // Whether both name the same file with the same content version.
    bool IsSameVersion(const wxTavrinDiskStamp& other) const;
};

// ----------------------------------------------------------------------------
// wxTavrinRefData: one document, shared by every view that shows it.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinRefData : public wxObjectRefData
{
public:
    wxTavrinRefData();
    virtual ~wxTavrinRefData();

    // Told whenever the modified state of the document changes.
    virtual void SetModified(bool WXUNUSED(modified)) {}

    // Stores the name and, when the file exists, its modification time and
    // stamp.
    virtual void SetFileName(const wxFileName& fileName);
    const wxFileName& GetFileName() const { return m_fileName; }

    void SetLanguageId(int lang_n);
    int GetLanguageId() const { return m_language; }

    // Reads a stream and decodes it into text.
    bool LoadFileToString(wxString* str, wxInputStream& stream, const wxFileName& fileName,
                          int load_flags, wxWindow* parent, const wxString& encoding);

    wxArrayTavrin m_editors;
    wxFileName m_fileName;
    int m_language;
    wxString m_fileEncoding;
    bool m_fileBOM;
    wxDateTime m_modTime;
    wxTavrinDiskStamp m_diskStamp;
    wxTreeItemId m_treeItemId;
    wxTavrinOptions m_options;
    wxTavrinPrefs m_prefs;
    wxTavrinStyles m_styles;
    wxTavrinLangs m_langs;
};

// The default document data class: both a wxObject, so that it can be made
// through the class information factory, and a wxTavrinRefData.
class WXDLLIMPEXP_TAVRIN wxTavrinRefDataObject : public wxObject, public wxTavrinRefData
{
public:
    wxTavrinRefDataObject() {}
    virtual ~wxTavrinRefDataObject() {}

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinRefDataObject);
};

// The class from which new editors create their document data.
extern WXDLLIMPEXP_DATA_TAVRIN(wxClassInfo*) wxTavrinRefDataClassInfo;

// ----------------------------------------------------------------------------
// wxTavrin: the editor window
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrin : public wxStyledTextCtrl
{
public:
    wxTavrin() { Init(); }
    wxTavrin(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0,
             const wxString& name = wxT("wxTavrin"))
    {
        Init();
        Create(parent, id, pos, size, style, name);
    }
    virtual ~wxTavrin();

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxT("wxTavrin"));
    virtual bool Destroy() wxOVERRIDE;

    // A new editor of the same class, for a second view.
    virtual wxTavrin* Clone(wxWindow* parent, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0,
                            const wxString& name = wxT("wxTavrin"));
    // Take the option set, register with its sets and tell the parent.
    virtual void CreateOptions(const wxTavrinOptions& options);
    wxTavrinOptions& GetOptions() const { return GetTavrinRefData()->m_options; }

    // ------------------------------------------------------------------
    // Files
    virtual bool LoadFile(const wxString& fileName = wxEmptyString,
                          const wxString& extensions = wxEmptyString, bool query_if_changed = true,
                          const wxString& encoding = wxEmptyString);
    bool LoadInputStream(wxInputStream& stream, const wxFileName& fileName, int flags = 0,
                         wxWindow* parent = NULL, const wxString& encoding = wxEmptyString);
    virtual bool SaveFile(bool use_dialog = true, const wxString& extensions = wxEmptyString);
    virtual bool NewFile(const wxString& title = wxEmptyString);
    virtual int QuerySaveIfModified(bool save_file, int style = wxYES_NO | wxCANCEL);
    // Reload the saved version after asking.
    bool Revert();
    // Whether the file changed or vanished on disk since it was loaded or saved.
    bool IsAlteredOnDisk(bool showDialog);

    // ------------------------------------------------------------------
    // Commands and menus
    virtual void UpdateAllItems();
    virtual void UpdateItems(wxMenu* menu = NULL, wxMenuBar* menuBar = NULL,
                             wxToolBar* toolBar = NULL);
    virtual bool HandleMenuEvent(wxCommandEvent& event);
    // Carry out a find, find next, replace or replace all event.
    virtual void HandleFindDialogEvent(wxFindDialogEvent& event);
    // Keywords of the document's language that begin with root, sorted and
    // joined by blanks.
    virtual wxString GetAutoCompleteKeyWords(const wxString& root);
    // Offer the words of the text, and the keywords, that complete the word
    // before the caret; with onlyOneWord only when there is exactly one.
    // Returns whether a list is shown (true at the start of a line, where
    // there is nothing to complete).
    virtual bool StartAutoComplete(bool onlyOneWord, bool add_keywords);

    // Text tools. Line ranges: top 0 with bottom -1 is the whole document,
    // otherwise a negative top or bottom is the line of the selection start
    // or end. Each tool is one undo action.
    void IndentLines(int amount, int top_line = -1, int bottom_line = -1);
    // Tabs to runs of tab-width spaces or back, over a position range; 0 or
    // -1 with -1 is the whole document, equal ends the caret's line.
    void ConvertTabsToSpaces(bool to_spaces, int start_pos = -1, int end_pos = -1);
    bool RemoveTrailingWhitespace(int top_line = -1, int bottom_line = -1);
    // Remove the run of the characters around a position (-1: the caret).
    bool RemoveCharsAroundPos(int pos = -1, const wxString& remove = wxT(" \t"));
    // Upper or lower case of the selection, as the control's own commands
    // change it, in as few replacements as the change needs.
    void ChangeCase(bool upper);
    // Paste lines of text as a rectangular block at a position (-1: the caret).
    void PasteRectangular(const wxString& str, int pos = -1);
    // Insert text into every line of a range: at the line end for a negative
    // col, otherwise after col characters, blanks added to reach it. The
    // selection moves with the text. False for an empty text.
    bool InsertTextAtCol(int col, const wxString& text, int top_line = -1, int bottom_line = -1);
    // Align the lines of a range into columns: fields end before a character
    // of splitBefore (and blanks), after one of splitAfter, after the closing
    // character of a preserve pair ("\"\" ()"), and the rest of a line after
    // one of ignoreAfter is one field. False, changing nothing, for fewer
    // than two lines.
    bool Columize(int top_line, int bottom_line, const wxString& splitBefore,
                  const wxString& splitAfter, const wxString& preserve,
                  const wxString& ignoreAfter);
    // Replace a line's text, with its end of line when include_newline; a
    // line past the end is made first. The target is kept on its text.
    void SetLineText(int line, const wxString& text, bool include_newline = false);

    // Set the lexer and pass it the lexer properties set so far ("fold" and
    // the preferences' fold styles): the control keeps them, but gives them
    // only to the lexer that is current when they are set.
    void SetLexer(int lexer);
    // The control colours the text as it is shown, the editor the rest while
    // idle.
    // Whatever needs the styles or fold levels of text not shown yet (export,
    // print, fold commands, the styles of found text) colours up to the
    // position it needs first (-1: the whole document).
    void EnsureStyled(int endPos = -1);
    // Toggle the fold that holds a line (-1: the caret's line).
    void ToggleFold(int line = -1);
    void ExpandFoldsToLevel(int level, bool expand);

    void SetReadOnly(bool readOnly) { SetEditable(!readOnly); }
    // Show end of line characters and whitespace.
    void SetViewNonPrint(bool show);
    bool GetViewNonPrint() const;

    // "\r\n", "\r" or "\n" for an end-of-line mode (-1: the current mode).
    wxString GetEOLString(int eolMode = -1) const;
    // The name of an end-of-line mode, or its short form ("CRLF", "CR", "LF").
    static wxString GetEOLModeName(int eolMode, bool short_name = false);
    // A line without its end-of-line characters.
    virtual wxString GetLineText(long line) const wxOVERRIDE;
    // Counts of CR LF pairs, lone CRs, lone LFs and tabs; any may be NULL.
    void GetEOLCount(int* crlf, int* cr, int* lf, int* tabs) const;
    // The words of a position range (0 and -1: the whole document): runs of
    // characters for which iswalnum holds.
    int GetWordCount(int start_pos = 0, int end_pos = -1) const;
    // Words, line ends of each kind and tabs of a position range, counted in
    // one pass over the control's bytes.
    struct TextCounts
    {
        int words = 0, crlf = 0, cr = 0, lf = 0, tabs = 0;
    };
    TextCounts CountText(int start_pos = 0, int end_pos = -1) const;

    // The value dialogs; each returns whether a value was chosen.
    bool ShowGotoLineDialog();
    bool ShowSetZoomDialog();
    bool ShowConvertEOLModeDialog();
    bool ShowBookmarkDialog();
    // The document properties, where the encoding of the next save is chosen.
    void ShowPropertiesDialog();
    // The preference dialog with all its pages, on this editor's sets.
    void ShowPrefDialog();
    // Asks for a format and a file and exports to it; whether it was written.
    bool ShowExportDialog();
    // Insert text before, after or at a column of the selected lines, or
    // around the selection; false when cancelled.
    bool ShowInsertTextDialog();
    // Align the selected lines into columns; true when the selection was
    // replaced.
    bool ShowColumnizeDialog();

    // ------------------------------------------------------------------
    // Find and replace. Positions and lengths are the control's byte
    // positions; a flags argument of -1 stands for GetFindFlags().
    wxTavrinFindReplaceData* GetFindReplaceData() const;
    wxString GetFindString() const;
    int GetFindFlags() const;
    // Store the find string (and add it to the history) or the flags; with
    // send_event, announce a change to TAVRIN_CANFIND listeners.
    void SetFindString(const wxString& str, bool send_event = false);
    void SetFindFlags(int flags, bool send_event = false);

    // Search once from start_pos towards end_pos (-1: the caret and the end
    // of the search direction) and act on the match (TAVRIN_FINDSTRING_...).
    // Returns the match start or -1; the match range goes to found_start and
    // found_end.
    int FindString(const wxString& str, int start_pos = -1, int end_pos = -1, int flags = -1,
                   int action = TAVRIN_FINDSTRING_SELECT | TAVRIN_FINDSTRING_GOTO,
                   int* found_start = NULL, int* found_end = NULL);
    // Whether the selection is exactly one match.
    bool SelectionIsFindString(const wxString& str, int flags = -1);
    // Every match of the document; returns their number.
    int FindAllStrings(const wxString& str, int flags = -1, wxArrayInt* startPositions = NULL,
                       wxArrayInt* endPositions = NULL);
    // Replace every match as one undo action; returns their number.
    int ReplaceAllStrings(const wxString& findStr, const wxString& replaceStr, int flags = -1);
    // Mark every match (str empty: the find string) with the indicators of
    // indic (TAVRIN_INDIC0_MASK ...); true when there was a match.
    bool IndicateAllStrings(const wxString& str = wxEmptyString, int flags = -1,
                            int indic = TAVRIN_INDIC0_MASK);
    void SetIndicator(int pos, int len, int indic);
    // Clear the indicators of indic at a position; true when one was set.
    bool ClearIndicator(int pos, int indic);
    void ClearAllIndicators(int indic);

    // Open the modeless find (true) or replace (false) dialog.
    void ShowFindReplaceDialog(bool find);
    // The open find/replace dialog, or NULL.
    wxTavrinFindReplaceDialog* GetFindReplaceDialog() const;

    // Printing; each returns false on a printer error or when cancelled
    // (a cancelled print itself is no error and returns true).
    bool ShowPrintDialog();
    bool ShowPrintPreviewDialog();
    bool ShowPrintPageSetupDialog();
    bool ShowPrintOptionsDialog();
    // What OK of the print options dialog does: the four print preferences
    // (every editor of the set receives them) or, without preferences, this
    // control's own print settings.
    void ApplyPrintOptions(const wxTavrinPrintOptionsDialog& dialog);

    // Make this editor a second view of the editor's document.
    virtual void RefEditor(wxTavrin* editor);

    // The outside scroll bars shown in place of the control's own (set with
    // SetVScrollBar and SetHScrollBar); NULL while it uses its own.
    wxScrollBar* GetVScrollBar() const { return m_vScrollBar; }
    wxScrollBar* GetHScrollBar() const { return m_hScrollBar; }

    // ------------------------------------------------------------------
    // Document data
    wxTavrinRefData* GetTavrinRefData() const { return (wxTavrinRefData*)GetRefData(); }

    wxFileName GetFileName() const { return GetTavrinRefData()->m_fileName; }
    void SetFileName(const wxFileName& fileName, bool send_event = true);
    wxDateTime GetFileModificationTime() const { return GetTavrinRefData()->m_modTime; }
    void SetFileModificationTime(const wxDateTime& dt) { GetTavrinRefData()->m_modTime = dt; }
    wxString GetFileEncoding() const { return GetTavrinRefData()->m_fileEncoding; }
    void SetFileEncoding(const wxString& encoding)
    {
        GetTavrinRefData()->m_fileEncoding = encoding;
    }
    bool GetFileBOM() const { return GetTavrinRefData()->m_fileBOM; }
    void SetFileBOM(bool fileBOM) { GetTavrinRefData()->m_fileBOM = fileBOM; }
    wxTreeItemId GetTreeItemId() const { return GetTavrinRefData()->m_treeItemId; }
    void SetTreeItemId(const wxTreeItemId& id) { GetTavrinRefData()->m_treeItemId = id; }

    int GetLanguageId() const { return GetTavrinRefData()->m_language; }
    // Apply a language to every view of the document.
    virtual bool SetLanguage(int lang);
    // Find the language by the file name; false when none matches.
    virtual bool SetLanguage(const wxFileName& fileName);

    wxTavrinPrefs& GetEditorPrefs() const { return GetTavrinRefData()->m_prefs; }
    wxTavrinStyles& GetEditorStyles() const { return GetTavrinRefData()->m_styles; }
    wxTavrinLangs& GetEditorLangs() const { return GetTavrinRefData()->m_langs; }

    void RegisterPrefs(const wxTavrinPrefs& prefs);
    void RegisterStyles(const wxTavrinStyles& styles);
    void RegisterLangs(const wxTavrinLangs& langs);

    // ------------------------------------------------------------------
    // State and events

    // The full path of the document, in the display format of the options.
    wxString GetFilePath() const;

    int GetState() const { return m_state; }
    bool HasState(int state) const { return (m_state & state) != 0; }
    // Recompute the state bits; returns the bits that changed.
    int UpdateCanDo(bool send_event);

    bool GetSendTavrinEvents() const { return m_sendEvents; }
    void SetSendTavrinEvents(bool send) { m_sendEvents = send; }
    // Whether events may be sent at all right now.
    bool CanSendEvents() const;

    bool SendEvent(wxEventType eventType, int evt_int = 0, long extra_long = 0,
                   const wxString& evtStr = wxEmptyString, bool do_post = false);

    // Text control overrides that keep the state bits current.
    virtual bool IsModified() const wxOVERRIDE;
    virtual void MarkDirty() wxOVERRIDE;
    virtual void DiscardEdits() wxOVERRIDE;
    virtual void SetEditable(bool editable) wxOVERRIDE;

    // The pixel width of the widest visible line, tabs expanded.
    int GetLongestVisibleLineWidth();

protected:
    void OnSetFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnScrollWin(wxScrollWinEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnCharAdded(wxStyledTextEvent& event);
    void OnUpdateUI(wxStyledTextEvent& event);
    void OnZoom(wxStyledTextEvent& event);
    void OnMarginClick(wxStyledTextEvent& event);
    void OnMarginDClick(wxStyledTextEvent& event);
    // Undo and redo of a large text tool change go without modification
    // events, as the change itself did.
    void OnModified(wxStyledTextEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnTavrinStateChanged(wxTavrinEvent& event);
    void OnTavrinSetFocus(wxTavrinEvent& event);
    void OnFindDialog(wxFindDialogEvent& event);

    // The find commands of the menus; false for other ids.
    bool HandleFindMenuEvent(wxCommandEvent& event);
    // Set or clear TAVRIN_CANFIND, announcing a change.
    void SetCanFind(bool can_find, bool send_event = true);

    void DoBraceHighlight();
    void UpdateHorizontalScrollWidth(int orientation, int position, int thumbSize);
    bool IsAnyAncestorBeingDeleted() const;
    // Leave the document's list of views and its settings sets.
    void LeaveDocument();

    bool m_sendEvents;
    bool m_activating;
    int m_state;
    int m_selectionKind; // what the items last saw: none, in one line, lines
    bool m_markedDirty;
    wxLongLong m_lastMarginClickTime;
    int m_lastMarginClickLine;
    int m_lastMarginClickMargin;
    int m_quietUndoMask;  // the event mask to restore, -1 when not quiet
    int m_idleStyleChunk; // the bytes coloured in one idle turn
    wxTavrinRecursionGuardFlag m_rGuard_OnMenu;
    wxTavrinRecursionGuardFlag m_rGuard_HandleMenuEvent;
    wxTavrinRecursionGuardFlag m_rGuard_OnFindDialog;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxTavrin);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRIN_H_
