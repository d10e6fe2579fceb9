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
    void RemoveEditor(wxTavrin* editor);
    int FindEditor(wxTavrin* editor) const;
    size_t GetEditorCount() const;
    wxTavrin* GetEditor(size_t n) const;

    // Push the values into every registered editor, in registration order.
    virtual void UpdateAllEditors();
    // Push the values into one editor.
    virtual void UpdateEditor(wxTavrin* editor) = 0;

protected:
    wxArrayTavrin* GetEditorArray() const;

private:
    wxDECLARE_ABSTRACT_CLASS(wxTavrinPrefBase);
};

// ----------------------------------------------------------------------------
// wxTavrinPrefs: the behaviour preferences (to be completed).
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

class WXDLLIMPEXP_TAVRIN wxTavrinPrefs : public wxTavrinPrefBase
{
public:
    wxTavrinPrefs(bool create = false)
    {
        if (create)
            Create();
    }
    wxTavrinPrefs(const wxTavrinPrefs& prefs) : wxTavrinPrefBase() { Ref(prefs); }
    wxTavrinPrefs& operator=(const wxTavrinPrefs& prefs)
    {
        if (this != &prefs)
            Ref(prefs);
        return *this;
    }
    virtual ~wxTavrinPrefs() {}

    void Create();
    void Destroy() { UnRef(); }

    // Preference values; a set without data answers 0.
    int GetPrefInt(int pref_n) const;
    wxString GetPref(int pref_n) const;
    bool SetPrefInt(int pref_n, int value, bool update = true);
    bool SetPref(int pref_n, const wxString& value, bool update = true);

    void UpdateMenuToolItems(wxMenu*, wxMenuBar*, wxToolBar*) {}

    virtual void UpdateEditor(wxTavrin* editor) wxOVERRIDE;

    bool SaveConfig(wxConfigBase& config, const wxString& configPath, int flags = 0);
    bool LoadConfig(wxConfigBase& config, const wxString& configPath);

    // The process-wide default set, created with its data.
    static wxTavrinPrefs& GetGlobalEditorPrefs();

protected:
    virtual wxObjectRefData* CreateRefData() const wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinPrefs);
};

#endif // _WX_TAVRIN_TAVRINPREFS_H_
