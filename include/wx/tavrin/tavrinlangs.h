/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinlangs.h
// Purpose:     wxTavrinLangs, the shared set of languages: lexers, file
//              patterns, style maps and keywords, with the user's overrides
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINLANGS_H_
#define _WX_TAVRIN_TAVRINLANGS_H_

#include <wx/tavrin/tavrinprefs.h>
#include <wx/arrstr.h>

#include <vector>

class WXDLLIMPEXP_FWD_BASE wxFileName;

// ----------------------------------------------------------------------------
// Language ids: an index into the language table. For ids 1 to 64 the id is
// the lexer number of the styled text control.
// ----------------------------------------------------------------------------

enum TavrinLang_Type
{
    TAVRIN_LANG_CONTAINER = 0, // no definition
    TAVRIN_LANG_NULL,
    TAVRIN_LANG_PYTHON,
    TAVRIN_LANG_CPP,
    TAVRIN_LANG_HTML,
    TAVRIN_LANG_XML,
    TAVRIN_LANG_PERL,
    TAVRIN_LANG_SQL,
    TAVRIN_LANG_VB,
    TAVRIN_LANG_PROPERTIES,
    TAVRIN_LANG_ERRORLIST,
    TAVRIN_LANG_MAKEFILE,
    TAVRIN_LANG_BATCH,
    TAVRIN_LANG_XCODE,
    TAVRIN_LANG_LATEX,
    TAVRIN_LANG_LUA,
    TAVRIN_LANG_DIFF,
    TAVRIN_LANG_CONF,
    TAVRIN_LANG_PASCAL,
    TAVRIN_LANG_AVE,
    TAVRIN_LANG_ADA,
    TAVRIN_LANG_LISP,
    TAVRIN_LANG_RUBY,
    TAVRIN_LANG_EIFFEL,
    TAVRIN_LANG_EIFFELKW,
    TAVRIN_LANG_TCL,
    TAVRIN_LANG_NNCRONTAB,
    TAVRIN_LANG_BULLANT,
    TAVRIN_LANG_VBSCRIPT,
    TAVRIN_LANG_ASP, // no definition
    TAVRIN_LANG_PHP, // no definition
    TAVRIN_LANG_BAAN,
    TAVRIN_LANG_MATLAB,
    TAVRIN_LANG_SCRIPTOL,
    TAVRIN_LANG_ASM,
    TAVRIN_LANG_CPPNOCASE,
    TAVRIN_LANG_FORTRAN,
    TAVRIN_LANG_F77,
    TAVRIN_LANG_CSS,
    TAVRIN_LANG_POV,
    TAVRIN_LANG_LOUT,
    TAVRIN_LANG_ESCRIPT,
    TAVRIN_LANG_PS,
    TAVRIN_LANG_NSIS,
    TAVRIN_LANG_MMIXAL,
    TAVRIN_LANG_CLW,
    TAVRIN_LANG_CLWNOCASE,
    TAVRIN_LANG_LOT,
    TAVRIN_LANG_YAML,
    TAVRIN_LANG_TEX,
    TAVRIN_LANG_METAPOST,
    TAVRIN_LANG_POWERBASIC,
    TAVRIN_LANG_FORTH,
    TAVRIN_LANG_ERLANG,
    TAVRIN_LANG_OCTAVE,
    TAVRIN_LANG_MSSQL,
    TAVRIN_LANG_VERILOG,
    TAVRIN_LANG_KIX,
    TAVRIN_LANG_GUI4CLI,
    TAVRIN_LANG_SPECMAN,
    TAVRIN_LANG_AU3,
    TAVRIN_LANG_APDL,
    TAVRIN_LANG_BASH,
    TAVRIN_LANG_ASN1,
    TAVRIN_LANG_VHDL,
    // Further languages on the C/C++ or the SQL lexer
    TAVRIN_LANG_JAVA,
    TAVRIN_LANG_JAVASCRIPT,
    TAVRIN_LANG_RC,
    TAVRIN_LANG_CS,
    TAVRIN_LANG_D,
    TAVRIN_LANG_IDL,
    TAVRIN_LANG_PLSQL,
    TAVRIN_LANG_SQUIRREL,

    TAVRIN_LANG__MAX
};

// Flags of a language definition
enum TavrinLang_FlagType
{
    TAVRIN_LANG_FLAG_DONTUSE = 0x0001 // skipped by file name lookup and in lists
};

// ----------------------------------------------------------------------------
// The constant data of a language definition
// ----------------------------------------------------------------------------

// One entry of a style map: a lexer style shown in a generic style.
struct WXDLLIMPEXP_TAVRIN TavrinLanguageStyle
{
    int tavrin_style;        // generic style id, TAVRIN_STYLE_DEFAULT to TAVRIN_STYLE_UNDEFINED
    int sci_style;           // style number that the lexer produces
    const char* description; // shown in the preference dialog
};

// The words of one keyword list, separated by blanks.
struct WXDLLIMPEXP_TAVRIN TavrinLanguageKeyWords
{
    const char* keywords;
};

struct WXDLLIMPEXP_TAVRIN TavrinLanguage
{
    const char* name;                  // shown in lists, configuration group name
    int lexer;                         // wxSTC_LEX_XXX
    const char* file_patterns;         // "*.py;*.pyw", may be empty
    const TavrinLanguageStyle* styles; // style map
    int styles_count;
    const TavrinLanguageKeyWords* words; // keyword list n is keyword set n
    int words_count;
    int braces_style; // lexer style of matched braces, 0 for any
    int flags;        // TAVRIN_LANG_FLAG_XXX
};

// ----------------------------------------------------------------------------
// wxTavrinLangsUserMap: an ascending list of int keys with a text each, for
// the user's overrides.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinLangsUserMap
{
public:
    wxTavrinLangsUserMap() {}

    // The position of a key, found by binary search, or wxNOT_FOUND.
    int Find(int key) const;
    bool Has(int key) const { return Find(key) != wxNOT_FOUND; }
    // The text of a key, empty when the key is not set.
    wxString Get(int key) const;
    void Set(int key, const wxString& value);
    void Remove(int key);
    void Clear();
    size_t GetCount() const { return m_keys.GetCount(); }

    bool IsEqualTo(const wxTavrinLangsUserMap& other) const;

private:
    wxArrayInt m_keys;      // ascending
    wxArrayString m_values; // parallel to m_keys
};

// ----------------------------------------------------------------------------
// wxTavrinLangs: the shared, reference-counted set of languages
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinLangs_RefData : public wxTavrinPrefBase_RefData
{
public:
    wxTavrinLangs_RefData();
    virtual ~wxTavrinLangs_RefData() {}

    // Take the languages and overrides of other; the editors stay.
    void CopyLanguages(const wxTavrinLangs_RefData& other);

    const TavrinLanguage* m_langs[TAVRIN_LANG__MAX]; // not owned, null for ids without one
    wxTavrinLangsUserMap m_filePatterns;             // key: language id
    wxTavrinLangsUserMap m_styles;                   // key: language id * 1000 + map index
    wxTavrinLangsUserMap m_words;                    // key: language id * 1000 + list index

    // The file patterns of the languages in use, split into lower-case name
    // and extension in table order: made on the first search by file name
    // and dropped whenever a pattern changes.
    struct SplitPattern
    {
        int lang;
        bool catchAll; // "*" or "*.*"
        wxString name;
        wxString ext;
    };
    std::vector<SplitPattern> m_splitPatterns;
    bool m_patternsSplit;
};

class WXDLLIMPEXP_TAVRIN wxTavrinLangs : public wxTavrinPrefBase
{
public:
    wxTavrinLangs(bool create = false)
    {
        if (create)
            Create();
    }
    wxTavrinLangs(const wxTavrinLangs& langs) : wxTavrinPrefBase() { Ref(langs); }
    wxTavrinLangs& operator=(const wxTavrinLangs& langs)
    {
        if (this != &langs)
            Ref(langs);
        return *this;
    }
    virtual ~wxTavrinLangs() {}

    // Make new data that refers to the built-in table, without overrides.
    void Create();
    void Destroy() { UnRef(); }
    // Copy the languages and overrides of another set into this set's data.
    void Copy(const wxTavrinLangs& other);
    bool IsEqualTo(const wxTavrinLangs& other) const;
    // Forget all user overrides.
    void Reset();

    // Number of language ids, TAVRIN_LANG__MAX.
    int GetCount() const;
    // The definition of a language, NULL when the id has none.
    const TavrinLanguage* GetLanguage(int lang_n) const;
    bool HasLanguage(int lang_n) const;
    // A definition exists and it is not marked TAVRIN_LANG_FLAG_DONTUSE.
    bool UseLanguage(int lang_n) const;

    wxString GetName(int lang_n) const;
    int GetLexer(int lang_n) const;
    int GetFlags(int lang_n) const;
    int GetBracesStyle(int lang_n) const;

    // File patterns separated by ';', the user's when set and not empty.
    wxString GetFilePattern(int lang_n, bool get_default = false) const;
    wxString GetUserFilePattern(int lang_n) const;

    // Style map
    int GetStyleCount(int lang_n) const;
    int GetSciStyle(int lang_n, int style_n) const;
    int GetTAVRINStyle(int lang_n, int style_n, bool get_default = false) const;
    // The user's generic style of a map entry, -1 when none is set.
    int GetUserTAVRINStyle(int lang_n, int style_n) const;
    wxString GetStyleDescription(int lang_n, int style_n) const;

    // Keyword lists; the user's words are appended to the built-in ones.
    int GetKeyWordsCount(int lang_n) const;
    wxString GetKeyWords(int lang_n, int word_n, bool get_default = false) const;
    wxString GetUserKeyWords(int lang_n, int word_n) const;

    // The generic style id that shows a lexer style, -1 when there is none.
    int SciToTAVRINStyle(int lang_n, int sci_style) const;

    // User overrides; a value equal to the built-in one removes the override.
    // None of them updates the editors.
    void SetUserFilePattern(int lang_n, const wxString& filePattern);
    void SetUserTAVRINStyle(int lang_n, int style_n, int tavrin_style);
    void SetUserKeyWords(int lang_n, int word_n, const wxString& words);

    // The language whose file patterns match a file name first, in id order;
    // TAVRIN_LANG_NULL when none matches.
    int FindLanguageByFilename(const wxFileName& fileName) const;

    // Set the lexer, styles and keywords of the editor's language.
    virtual void UpdateEditor(wxTavrin* editor) wxOVERRIDE;

    // Only the overrides are written; entries of what is not overridden are
    // removed. flags is not used.
    bool SaveConfig(wxConfigBase& config, const wxString& configPath, int flags = 0);
    bool LoadConfig(wxConfigBase& config, const wxString& configPath);

    // The process-wide default set, created with its data.
    static wxTavrinLangs& GetGlobalEditorLangs();

protected:
    virtual wxObjectRefData* CreateRefData() const wxOVERRIDE;
    virtual wxObjectRefData* CloneRefData(const wxObjectRefData* data) const wxOVERRIDE;

    wxTavrinLangs_RefData* GetLangsRefData() const
    {
        return static_cast<wxTavrinLangs_RefData*>(m_refData);
    }

private:
    // Fill the split patterns of the data.
    void SplitFilePatterns() const;
    // The built-in definition of a language id, NULL where there is none.
    static const TavrinLanguage* GetInitLanguage(int lang_n);

    // A map entry or keyword list with the checks of the getters, or NULL.
    const TavrinLanguageStyle* DoGetStyle(int lang_n, int style_n) const;
    const TavrinLanguageKeyWords* DoGetKeyWords(int lang_n, int word_n) const;
    // The definition of lang_n with the checks of the setters, or NULL.
    const TavrinLanguage* DoGetLanguageToChange(int lang_n) const;

    wxDECLARE_DYNAMIC_CLASS(wxTavrinLangs);
};

#endif // _WX_TAVRIN_TAVRINLANGS_H_
