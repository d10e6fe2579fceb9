/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinprefs.h
// Purpose:     wxTavrinPrefBase, the shared base of the settings sets, and
//              wxTavrinPrefs, the editors' behaviour preferences
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINPREFS_H_
#define _WX_TAVRIN_TAVRINPREFS_H_

#include <wx/tavrin/tavrindefs.h>

#include <wx/object.h>
#include <wx/dynarray.h>
#include <wx/arrstr.h>

#include <map>
#include <utility>

class WXDLLIMPEXP_FWD_BASE wxConfigBase;
class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxToolBar;

WX_DEFINE_USER_EXPORTED_ARRAY_PTR(wxTavrin*, wxArrayTavrin, class WXDLLIMPEXP_TAVRIN);

// ----------------------------------------------------------------------------
// wxTavrinPrefBase: a reference-counted set that editors register with; it
// pushes its values into every registered editor.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinPrefBase_RefData : public wxObjectRefData
{
public:
    wxTavrinPrefBase_RefData() {}
    virtual ~wxTavrinPrefBase_RefData() {}

    wxArrayTavrin m_editors; // registered editors, not owned
};

class WXDLLIMPEXP_TAVRIN wxTavrinPrefBase : public wxObject
{
public:
    wxTavrinPrefBase() : wxObject() {}
    virtual ~wxTavrinPrefBase() {}

    bool IsOk() const { return m_refData != NULL; }

    // Add an editor once; with update, push the values into it.
    void RegisterEditor(wxTavrin* editor, bool update = true);
    virtual void RemoveEditor(wxTavrin* editor);
    int FindEditor(wxTavrin* editor) const;
    size_t GetEditorCount() const;
    wxTavrin* GetEditor(size_t n) const;

    // Push the values into every registered editor, in registration order.
    virtual void UpdateAllEditors();
    // Push the values into one editor.
    virtual void UpdateEditor(wxTavrin* editor) = 0;

protected:
    wxArrayTavrin* GetEditorArray() const;
    // The configuration key of a name: blanks written as "_", and back.
    static wxString NameToConfigKey(const wxString& name);
    static wxString ConfigKeyToName(const wxString& key);

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinPrefBase);
};

// ----------------------------------------------------------------------------
// wxTavrinPrefs: the behaviour preferences, one text value per preference,
// typed by a process-wide table of built-in preferences.
// ----------------------------------------------------------------------------

enum TavrinPref_Type
{
    TAVRIN_PREF_HIGHLIGHT_SYNTAX = 0,
    TAVRIN_PREF_HIGHLIGHT_PREPROCESSOR,
    TAVRIN_PREF_HIGHLIGHT_BRACES,
    TAVRIN_PREF_LOAD_INIT_LANGUAGE,
    TAVRIN_PREF_LOAD_UNICODE,
    TAVRIN_PREF_WRAP_MODE,
    TAVRIN_PREF_WRAP_VISUAL_FLAGS,
    TAVRIN_PREF_WRAP_VISUAL_FLAGS_LOCATION,
    TAVRIN_PREF_WRAP_START_INDENT,
    TAVRIN_PREF_ZOOM,
    TAVRIN_PREF_VIEW_EOL,
    TAVRIN_PREF_VIEW_WHITESPACE,
    TAVRIN_PREF_INDENT_GUIDES,
    TAVRIN_PREF_EDGE_MODE,
    TAVRIN_PREF_EDGE_COLUMN,
    TAVRIN_PREF_VIEW_LINE_MARGIN,
    TAVRIN_PREF_VIEW_MARKER_MARGIN,
    TAVRIN_PREF_VIEW_FOLD_MARGIN,
    TAVRIN_PREF_USE_TABS,
    TAVRIN_PREF_TAB_INDENTS,
    TAVRIN_PREF_TAB_WIDTH,
    TAVRIN_PREF_INDENT_WIDTH,
    TAVRIN_PREF_BACKSPACE_UNINDENTS,
    TAVRIN_PREF_AUTO_INDENT,
    TAVRIN_PREF_CARET_LINE_VISIBLE,
    TAVRIN_PREF_CARET_WIDTH,
    TAVRIN_PREF_CARET_PERIOD,
    TAVRIN_PREF_CARET_POLICY_X,
    TAVRIN_PREF_CARET_POLICY_Y,
    TAVRIN_PREF_CARET_SLOP_X,
    TAVRIN_PREF_CARET_SLOP_Y,
    TAVRIN_PREF_VISIBLE_POLICY,
    TAVRIN_PREF_VISIBLE_SLOP,
    TAVRIN_PREF_EOL_MODE,
    TAVRIN_PREF_SELECTION_MODE,
    TAVRIN_PREF_PRINT_MAGNIFICATION,
    TAVRIN_PREF_PRINT_COLOUR_MODE,
    TAVRIN_PREF_PRINT_WRAP_MODE,
    TAVRIN_PREF_PRINT_LINENUMBERS,
    TAVRIN_PREF_FOLD_FLAGS,
    TAVRIN_PREF_FOLD_STYLES,
    TAVRIN_PREF_FOLD_MARGIN_STYLE,
    TAVRIN_PREF_BUFFERED_DRAW,
    TAVRIN_PREF_TWO_PHASE_DRAW,
    TAVRIN_PREF_LAYOUT_CACHE,
    TAVRIN_PREF_USE_ANTIALIASING,
    TAVRIN_PREF_SAVE_REMOVE_TRAILING_WHITESPACE,
    TAVRIN_PREF_SAVE_CONVERT_EOL,
    TAVRIN_PREF_HORIZONTAL_SCROLLBAR,
    TAVRIN_PREF_VERTICAL_SCROLLBAR,
    TAVRIN_PREF_MARGIN0_TYPE,
    TAVRIN_PREF_MARGIN1_TYPE,
    TAVRIN_PREF_MARGIN2_TYPE,
    TAVRIN_PREF_MARGIN0_WIDTH,
    TAVRIN_PREF_MARGIN1_WIDTH,
    TAVRIN_PREF_MARGIN2_WIDTH,
    TAVRIN_PREF_MARGIN0_MASK,
    TAVRIN_PREF_MARGIN1_MASK,
    TAVRIN_PREF_MARGIN2_MASK,
    TAVRIN_PREF_MARGIN0_SENSITIVE,
    TAVRIN_PREF_MARGIN1_SENSITIVE,
    TAVRIN_PREF_MARGIN2_SENSITIVE,
    TAVRIN_PREF_BOOKMARK_MARGIN1_DCLICK,
    TAVRIN_PREF_AUTO_COMPLETION_STOPS,
    TAVRIN_PREF_AUTO_COMPLETION_SEPARATOR,
    TAVRIN_PREF_AUTO_COMPLETION_FILLUPS,
    TAVRIN_PREF_AUTO_COMPLETION_CANCEL_AT_START,
    TAVRIN_PREF_AUTO_COMPLETION_CHOOSE_SINGLE,
    TAVRIN_PREF_AUTO_COMPLETION_IGNORE_CASE,
    TAVRIN_PREF_AUTO_COMPLETION_AUTO_HIDE,
    TAVRIN_PREF_AUTO_COMPLETION_DROP_REST_OF_WORD,
    TAVRIN_PREF_AUTO_COMPLETION_TYPE_SEPARATOR,

    TAVRIN_PREF__MAX
};

// Flags of a preference in the table.
enum TavrinPref_Flag_Type
{
    TAVRIN_PREF_FLAG_STRING = 0,   // free text
    TAVRIN_PREF_FLAG_INT = 1,      // an integer
    TAVRIN_PREF_FLAG_BOOL = 2,     // an integer used as a flag, 0 or 1
    TAVRIN_PREF_FLAG_NOUPDATE = 4, // UpdateEditor leaves it alone
    TAVRIN_PREF_FLAG_NOSAVE = 8    // SaveConfig does not write it
};

class WXDLLIMPEXP_TAVRIN wxTavrinPref_RefData : public wxTavrinPrefBase_RefData
{
public:
    wxTavrinPref_RefData() : m_margin0_width(-1) {}
    virtual ~wxTavrinPref_RefData() {}

    wxArrayString m_prefs;    // values, indexed by pref id
    wxString m_margin0_style; // line-number font last measured for
    int m_margin0_width;      // automatic line-number margin width, -1 unknown
    // The zoom and the end-of-line mode belong to each editor once given:
    // the value last given to an editor, by editor and pref id.
    std::map<std::pair<const wxTavrin*, int>, int> m_given;
};

class WXDLLIMPEXP_TAVRIN wxTavrinPrefs : public wxTavrinPrefBase
{
public:
    wxTavrinPrefs(bool create = false);
    wxTavrinPrefs(const wxTavrinPrefs& prefs);
    virtual ~wxTavrinPrefs() {}

    wxTavrinPrefs& operator=(const wxTavrinPrefs& prefs)
    {
        if (this != &prefs)
            Ref(prefs);
        return *this;
    }

    // Drop the current data and make new data holding the initial values.
    void Create();
    // Copy the values of the other set into this set's own data; neither
    // the registered editors nor the editors' settings are touched.
    void Copy(const wxTavrinPrefs& other);
    void Destroy() { UnRef(); }
    // Same number of values and every value text equal.
    bool IsEqualTo(const wxTavrinPrefs& other) const;

    size_t GetPrefCount() const;
    static size_t GetInitPrefCount();
    static wxString GetPrefName(int pref_n);
    static int GetPrefFlags(int pref_n);
    static wxString GetInitPrefValue(int pref_n);

    wxString GetPref(int pref_n) const;
    int GetPrefInt(int pref_n) const;
    bool SetPref(int pref_n, const wxString& value, bool update = true);
    bool SetPrefInt(int pref_n, int value, bool update = true);

    // The integer value of a preference text: optional blanks, an optional
    // sign and the leading digits, limited to the range of an int; any other
    // text reads as 0.
    static int StringToPrefInt(const wxString& value);

    // Push the values into one editor. The zoom and the end-of-line mode
    // reach it when it joins the set and when they change here, so that a
    // loaded file keeps its own line ends and a zoom chosen in the editor
    // stays while other values are pushed.
    virtual void UpdateEditor(wxTavrin* editor) wxOVERRIDE;
    virtual void RemoveEditor(wxTavrin* editor) wxOVERRIDE;
    // The lexer properties that editors set: "fold", the fold styles and
    // "styling.within.preprocessor". A new lexer starts without them, and
    // lexers that list no property names cannot be asked which they know.
    static const wxArrayString& GetLexerPropertyNames();
    // Give the margins their widths again, the line numbers measured in the
    // editor's font and zoom; together they take at most half the window,
    // so the editor calls this when its size changes.
    void UpdateMargins(wxTavrin* editor);

    // Check the items of the toggle preference commands (100 + pref id);
    // the menu manager knows which items those are.
    void UpdateMenuToolItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar);

    bool SaveConfig(wxConfigBase& config, const wxString& configPath, int flags = 0);
    bool LoadConfig(wxConfigBase& config, const wxString& configPath);

    // The process-wide default set, created with its data.
    static wxTavrinPrefs& GetGlobalEditorPrefs();

    // The built-in table; AddInitPref appends a preference and returns its id.
    static void Init();
    static int AddInitPref(const wxString& name, const wxString& value, int flags);
    static int AddInitPref(const wxString& name, int value, int flags);

protected:
    wxTavrinPref_RefData* GetPrefRefData() const { return (wxTavrinPref_RefData*)m_refData; }

    virtual wxObjectRefData* CreateRefData() const wxOVERRIDE;
    virtual wxObjectRefData* CloneRefData(const wxObjectRefData* data) const wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinPrefs);
};

#endif // _WX_TAVRIN_TAVRINPREFS_H_
