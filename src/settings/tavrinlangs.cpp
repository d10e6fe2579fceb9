/////////////////////////////////////////////////////////////////////////////
// Name:        src/settings/tavrinlangs.cpp
// Purpose:     wxTavrinLangs, the shared set of languages with the user's
//              overrides; the definitions are in tavrinlangs_table.cpp
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <algorithm>

// Lets wxWidgets create a wxTavrinLangs by class name. The object itself is a thin handle: the
// language pointers and the user's overrides live in a wxTavrinLangs_RefData that several handles
// may share, so a setter called through one handle is seen by the others.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinLangs, wxTavrinPrefBase);

namespace
{

// Keys of the style and keyword overrides.
inline int UserKey(int lang_n, int item_n)
{
    // Holds both numbers in one int as long as a language has no more than 1000 styles or keyword
    // lists: language 3, item 5 gives 3005. File patterns are keyed by the language number alone,
    // in a map of their own.
    return lang_n * 1000 + item_n;
}

// Split a file name or a pattern token into lower-case name and extension.
// Patterns and file names go through this one function, so unusual names
// (a leading dot, several dots) are split the same way on both sides.
void SplitNameExt(const wxString& path, wxString* name, wxString* ext)
{
    // Most patterns are "*.ext": split those without the general parser,
    // which gives the same result for them.
    if (path.StartsWith(wxT("*."), ext) && ext->find_first_of(wxT("./\\")) == wxString::npos)
    {
        *name = wxT("*");
        ext->MakeLower();
        return;
    }
    // Takes the other names, such as "*.tar.gz", which splits at the last dot into "*.tar" and
    // "gz".
    wxFileName::SplitPath(path, NULL, name, ext);
    name->MakeLower();
    ext->MakeLower();
}

// An entry of a style map or keyword list array, or NULL with the assertion
// msg when the index is out of range.
template <class T> const T* CheckedItem(const T* items, int count, int n, const wxChar* msg)
{
    wxCHECK_MSG(n >= 0 && n < count, NULL, msg);
    return &items[n];
}

const wxChar* const s_invalidStyle = wxT("Invalid language style type");
const wxChar* const s_invalidKeyWord = wxT("Invalid language keyword");

// Write a text entry, or remove an existing one when the text is empty.
void WriteOrDelete(wxConfigBase& config, const wxString& key, const wxString& value)
{
    // Removing the entry matters: an override the user has dropped would otherwise come back at
    // the next LoadConfig.
    if (!value.empty())
        config.Write(key, value);
    else if (config.HasEntry(key))
        config.DeleteEntry(key);
}

} // anonymous namespace

// ----------------------------------------------------------------------------
// wxTavrinLangsUserMap
// ----------------------------------------------------------------------------

int wxTavrinLangsUserMap::Find(int key) const
{
    // Binary search, so m_keys must stay in ascending order; m_values holds the text of key n at
    // the same index n.
    wxArrayInt::const_iterator it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    if (it == m_keys.end() || *it != key)
        return wxNOT_FOUND;
    return int(it - m_keys.begin());
}

wxString wxTavrinLangsUserMap::Get(int key) const
{
    int n = Find(key);
    // A missing key and a stored empty text look the same to the caller.
    return n == wxNOT_FOUND ? wxString() : m_values[n];
}

void wxTavrinLangsUserMap::Set(int key, const wxString& value)
{
    wxArrayInt::iterator it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    size_t n = it - m_keys.begin();
    if (it != m_keys.end() && *it == key)
    {
        m_values[n] = value;
        return;
    }
    // Both arrays are opened at the same index to stay in step. With keys 3001 and 5000, the key
    // 4002 goes to index 1 and the order needed by Find is kept.
    m_keys.Insert(key, n);
    m_values.Insert(value, n);
}

void wxTavrinLangsUserMap::Remove(int key)
{
    int n = Find(key);
    if (n == wxNOT_FOUND)
        return;
    m_keys.RemoveAt(n);
    m_values.RemoveAt(n);
}

void wxTavrinLangsUserMap::Clear()
{
    m_keys.Clear();
    m_values.Clear();
}

bool wxTavrinLangsUserMap::IsEqualTo(const wxTavrinLangsUserMap& other) const
{
    // Works without regard to the order of the Set calls, since sorted keys leave only one layout
    // for the same contents.
    return m_keys == other.m_keys && m_values == other.m_values;
}

// ----------------------------------------------------------------------------
// wxTavrinLangs_RefData
// ----------------------------------------------------------------------------

wxTavrinLangs_RefData::wxTavrinLangs_RefData() : m_patternsSplit(false)
{
    for (int n = 0; n < TAVRIN_LANG__MAX; n++)
        m_langs[n] = NULL;
}

void wxTavrinLangs_RefData::CopyLanguages(const wxTavrinLangs_RefData& other)
{
    // Copies pointers, not definitions: the language tables are constant static data shared by the
    // instances.
    std::copy(other.m_langs, other.m_langs + TAVRIN_LANG__MAX, m_langs);
    m_filePatterns = other.m_filePatterns;
    // The split patterns are not copied; clearing the flag makes the next file name lookup build
    // them anew from the copied overrides.
    m_patternsSplit = false;
    m_styles = other.m_styles;
    m_words = other.m_words;
}

// ----------------------------------------------------------------------------
// wxTavrinLangs: data and sharing
// ----------------------------------------------------------------------------

wxObjectRefData* wxTavrinLangs::CreateRefData() const
{
    return new wxTavrinLangs_RefData;
}

// wxObject calls this when a handle with shared data is to get a copy of its own.
wxObjectRefData* wxTavrinLangs::CloneRefData(const wxObjectRefData* data) const
{
    wxTavrinLangs_RefData* clone = new wxTavrinLangs_RefData;
    clone->CopyLanguages(*static_cast<const wxTavrinLangs_RefData*>(data));
    return clone;
}

void wxTavrinLangs::Create()
{
    // Drops this handle's hold on the old data first; other handles that share it keep their
    // overrides.
    UnRef();
    wxTavrinLangs_RefData* data = new wxTavrinLangs_RefData;
    for (int n = 0; n < TAVRIN_LANG__MAX; n++)
        data->m_langs[n] = GetInitLanguage(n);
    m_refData = data;
}

void wxTavrinLangs::Copy(const wxTavrinLangs& other)
{
    wxCHECK_RET(other.IsOk(), wxT("Langs not created"));
    // Two handles on the same data are equal already.
    if (m_refData == other.m_refData)
        return;
    if (!IsOk())
        Create();
    // Overwrites the data in place instead of sharing the other's, so handles that share this data
    // change too, while later edits to other stay separate.
    GetLangsRefData()->CopyLanguages(*other.GetLangsRefData());
}

bool wxTavrinLangs::IsEqualTo(const wxTavrinLangs& other) const
{
    wxCHECK_MSG(IsOk() && other.IsOk(), false, wxT("Langs not created"));
    const wxTavrinLangs_RefData* data = GetLangsRefData();
    const wxTavrinLangs_RefData* src = other.GetLangsRefData();
    // Language entries are compared by address. The split patterns are left out, as they only
    // derive from the rest.
    return std::equal(data->m_langs, data->m_langs + TAVRIN_LANG__MAX, src->m_langs) &&
           data->m_filePatterns.IsEqualTo(src->m_filePatterns) &&
           data->m_styles.IsEqualTo(src->m_styles) && data->m_words.IsEqualTo(src->m_words);
}

void wxTavrinLangs::Reset()
{
    wxCHECK_RET(IsOk(), wxT("Langs not created"));
    wxTavrinLangs_RefData* data = GetLangsRefData();
    // Drops the overrides but keeps m_langs, so the built-in values show through again.
    data->m_filePatterns.Clear();
    data->m_patternsSplit = false;
    data->m_styles.Clear();
    data->m_words.Clear();
}

// ----------------------------------------------------------------------------
// wxTavrinLangs: queries
// ----------------------------------------------------------------------------

int wxTavrinLangs::GetCount() const
{
    wxCHECK_MSG(IsOk(), 0, wxT("Langs not created"));
    // Counts the slots of the table, empty ones included; loops over it have to test for a NULL
    // language.
    return TAVRIN_LANG__MAX;
}

const TavrinLanguage* wxTavrinLangs::GetLanguage(int lang_n) const
{
    wxCHECK_MSG(IsOk(), NULL, wxT("Langs not created"));
    wxCHECK_MSG(lang_n >= 0 && lang_n < GetCount(), NULL, wxT("Invalid language index"));
    // An index out of range asserts, an empty slot does not: it returns NULL quietly, which
    // HasLanguage relies on.
    return GetLangsRefData()->m_langs[lang_n];
}

bool wxTavrinLangs::HasLanguage(int lang_n) const
{
    return GetLanguage(lang_n) != NULL;
}

bool wxTavrinLangs::UseLanguage(int lang_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang && (lang->flags & TAVRIN_LANG_FLAG_DONTUSE) == 0;
}

wxString wxTavrinLangs::GetName(int lang_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang ? wxString::FromAscii(lang->name) : wxString();
}

int wxTavrinLangs::GetLexer(int lang_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang ? lang->lexer : 0;
}

int wxTavrinLangs::GetFlags(int lang_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang ? lang->flags : 0;
}

int wxTavrinLangs::GetBracesStyle(int lang_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    // Asserts on an empty slot too, where GetLexer and GetFlags return 0 without a word.
    wxCHECK_MSG(lang, 0, wxT("Invalid language"));
    return lang->braces_style;
}

wxString wxTavrinLangs::GetFilePattern(int lang_n, bool get_default) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    if (!lang)
        return wxString();
    if (!get_default)
    {
        // A user pattern replaces the built-in one as a whole; compare GetKeyWords, where the
        // user's words are added.
        wxString userPattern(GetUserFilePattern(lang_n));
        if (!userPattern.empty())
            return userPattern;
    }
    return wxString::FromAscii(lang->file_patterns);
}

wxString wxTavrinLangs::GetUserFilePattern(int lang_n) const
{
    if (!GetLanguage(lang_n))
        return wxString();
    return GetLangsRefData()->m_filePatterns.Get(lang_n);
}

int wxTavrinLangs::GetStyleCount(int lang_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang ? lang->styles_count : 0;
}

const TavrinLanguageStyle* wxTavrinLangs::DoGetStyle(int lang_n, int style_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang ? CheckedItem(lang->styles, lang->styles_count, style_n, s_invalidStyle) : NULL;
}

int wxTavrinLangs::GetSciStyle(int lang_n, int style_n) const
{
    const TavrinLanguageStyle* style = DoGetStyle(lang_n, style_n);
    return style ? style->sci_style : 0;
}

int wxTavrinLangs::GetTAVRINStyle(int lang_n, int style_n, bool get_default) const
{
    const TavrinLanguageStyle* style = DoGetStyle(lang_n, style_n);
    if (!style)
        return 0;
    if (!get_default)
    {
        // -1 says that there is no override, so 0 and above are taken as a style.
        int userStyle = GetUserTAVRINStyle(lang_n, style_n);
        if (userStyle >= 0)
            return userStyle;
    }
    return style->tavrin_style;
}

int wxTavrinLangs::GetUserTAVRINStyle(int lang_n, int style_n) const
{
    if (!DoGetStyle(lang_n, style_n))
        return -1;
    wxString text(GetLangsRefData()->m_styles.Get(UserKey(lang_n, style_n)));
    long value;
    // Base 10 text as written by SetUserTAVRINStyle; text that is not a number counts as no
    // override.
    if (text.empty() || !text.ToLong(&value, 10))
        return -1;
    return int(value);
}

wxString wxTavrinLangs::GetStyleDescription(int lang_n, int style_n) const
{
    const TavrinLanguageStyle* style = DoGetStyle(lang_n, style_n);
    return style ? wxString::FromAscii(style->description) : wxString();
}

int wxTavrinLangs::GetKeyWordsCount(int lang_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang ? lang->words_count : 0;
}

const TavrinLanguageKeyWords* wxTavrinLangs::DoGetKeyWords(int lang_n, int word_n) const
{
    const TavrinLanguage* lang = GetLanguage(lang_n);
    return lang ? CheckedItem(lang->words, lang->words_count, word_n, s_invalidKeyWord) : NULL;
}

wxString wxTavrinLangs::GetKeyWords(int lang_n, int word_n, bool get_default) const
{
    const TavrinLanguageKeyWords* words = DoGetKeyWords(lang_n, word_n);
    if (!words)
        return wxString();
    wxString result(wxString::FromAscii(words->keywords));
    if (!get_default)
    {
        wxString userWords(GetUserKeyWords(lang_n, word_n));
        // The blank keeps the last built-in word and the first user word apart: "file" and "foo"
        // give "file foo", not "filefoo".
        if (!result.empty() && !userWords.empty())
            result += wxT(" ");
        result += userWords;
    }
    return result;
}

wxString wxTavrinLangs::GetUserKeyWords(int lang_n, int word_n) const
{
    if (!DoGetKeyWords(lang_n, word_n))
        return wxString();
    return GetLangsRefData()->m_words.Get(UserKey(lang_n, word_n));
}

int wxTavrinLangs::SciToTAVRINStyle(int lang_n, int sci_style) const
{
    if (sci_style == wxSTC_STYLE_DEFAULT)
        return TAVRIN_STYLE_DEFAULT;
    // The control's predefined styles are mapped by their distance from the line number style, so
    // the TAVRIN ids from TAVRIN_STYLE_LINENUMBER on must keep the control's order.
    if (sci_style >= wxSTC_STYLE_LINENUMBER && sci_style <= wxSTC_STYLE_INDENTGUIDE)
        return TAVRIN_STYLE_LINENUMBER + (sci_style - wxSTC_STYLE_LINENUMBER);

    const TavrinLanguage* lang = GetLanguage(lang_n);
    if (!lang)
        return -1;
    // The first entry with this lexer style decides; a style the map lacks gives -1.
    for (int n = 0; n < lang->styles_count; n++)
    {
        if (lang->styles[n].sci_style == sci_style)
            return GetTAVRINStyle(lang_n, n);
    }
    return -1;
}

// ----------------------------------------------------------------------------
// wxTavrinLangs: user overrides
// ----------------------------------------------------------------------------

const TavrinLanguage* wxTavrinLangs::DoGetLanguageToChange(int lang_n) const
{
    wxCHECK_MSG(IsOk(), NULL, wxT("Langs not created"));
    wxCHECK_MSG(lang_n >= 0 && lang_n < GetCount(), NULL, wxT("Invalid language info item"));
    const TavrinLanguage* lang = GetLangsRefData()->m_langs[lang_n];
    // Stricter than GetLanguage: a change to an empty slot is a caller's error and asserts.
    wxCHECK_MSG(lang, NULL, wxT("Langs not created"));
    return lang;
}

void wxTavrinLangs::SetUserFilePattern(int lang_n, const wxString& filePattern)
{
    const TavrinLanguage* lang = DoGetLanguageToChange(lang_n);
    if (!lang)
        return;
    wxTavrinLangsUserMap& patterns = GetLangsRefData()->m_filePatterns;
    // Without this FindLanguageByFilename would go on using the tokens of the old pattern.
    GetLangsRefData()->m_patternsSplit = false;
    if (filePattern == wxString::FromAscii(lang->file_patterns))
        patterns.Remove(lang_n);
    else
        patterns.Set(lang_n, filePattern);
}

void wxTavrinLangs::SetUserTAVRINStyle(int lang_n, int style_n, int tavrin_style)
{
    const TavrinLanguage* lang = DoGetLanguageToChange(lang_n);
    if (!lang)
        return;
    if (!CheckedItem(lang->styles, lang->styles_count, style_n, s_invalidStyle))
        return;
    // Only generic text styles can show a lexer style.
    wxCHECK_RET(tavrin_style >= TAVRIN_STYLE_LANG__FIRST && tavrin_style <= TAVRIN_STYLE_LANG__LAST,
                wxT("Invalid TAVRIN style"));

    wxTavrinLangsUserMap& styles = GetLangsRefData()->m_styles;
    // A choice equal to the built-in style is no override; removing it keeps the map and the
    // configuration down to real differences.
    if (tavrin_style == lang->styles[style_n].tavrin_style)
        styles.Remove(UserKey(lang_n, style_n));
    else
        styles.Set(UserKey(lang_n, style_n), wxString::Format(wxT("%d"), tavrin_style));
}

void wxTavrinLangs::SetUserKeyWords(int lang_n, int word_n, const wxString& words)
{
    const TavrinLanguage* lang = DoGetLanguageToChange(lang_n);
    if (!lang)
        return;
    if (!CheckedItem(lang->words, lang->words_count, word_n, s_invalidKeyWord))
        return;

    wxTavrinLangsUserMap& userWords = GetLangsRefData()->m_words;
    // The words are additions to the built-in list, so an empty text or a copy of that list adds
    // nothing and ends the override.
    if (words.empty() || words == wxString::FromAscii(lang->words[word_n].keywords))
        userWords.Remove(UserKey(lang_n, word_n));
    else
        userWords.Set(UserKey(lang_n, word_n), words);
}

// ----------------------------------------------------------------------------
// wxTavrinLangs: editors and files
// ----------------------------------------------------------------------------

int wxTavrinLangs::FindLanguageByFilename(const wxFileName& fileName) const
{
    if (!IsOk())
        return TAVRIN_LANG_NULL;

    wxString path(fileName.GetFullPath());
    // wxFileName splits paths by the rules of the platform; where the backslash is no separator,
    // "C:\src\Main.CPP" would be one long name. Cutting it here leaves "Main.CPP", then "main" and
    // "cpp".
    if (path.Find(wxT('\\')) != wxNOT_FOUND)
        path = path.AfterLast(wxT('\\'));
    wxString fileNamePart, fileExt;
    SplitNameExt(path, &fileNamePart, &fileExt);

    wxTavrinLangs_RefData* data = GetLangsRefData();
    // Built on first use and after a change of patterns, since splitting the patterns of the whole
    // table at every lookup would be wasted work.
    if (!data->m_patternsSplit)
        SplitFilePatterns();
    int found = TAVRIN_LANG_NULL;
    for (const wxTavrinLangs_RefData::SplitPattern& pattern : data->m_splitPatterns)
    {
        if (pattern.catchAll)
        {
            // A catch-all is kept as a fallback, so "*" on an early language does not hide "*.cpp"
            // on a later one. Of several catch-alls the last one wins.
            found = pattern.lang; // unless a later pattern matches
            continue;
        }
        // Among specific patterns the lowest language number wins. Name and extension must match
        // in full: "rc" does not cover "rc2".
        if ((pattern.ext == wxT("*") || pattern.ext == fileExt) &&
            (pattern.name == wxT("*") || pattern.name == fileNamePart))
            return pattern.lang;
    }
    return found;
}

void wxTavrinLangs::SplitFilePatterns() const
{
    wxTavrinLangs_RefData* data = GetLangsRefData();
    data->m_splitPatterns.clear();
    for (int lang_n = 0; lang_n < GetCount(); lang_n++)
    {
        if (!data->m_langs[lang_n] || !UseLanguage(lang_n))
            continue;

        wxStringTokenizer tokens(GetFilePattern(lang_n).Lower(), wxT(";"), wxTOKEN_RET_EMPTY_ALL);
        while (tokens.HasMoreTokens())
        {
            // Blanks around a token, as in "*.c; *.h", are not part of it.
            wxString token(tokens.GetNextToken().Trim(true).Trim(false));
            if (token.empty())
                continue; // as after a trailing ";"
            wxTavrinLangs_RefData::SplitPattern pattern{lang_n, false, wxString(), wxString()};
            // Marked before the split: "*" would otherwise match names without an extension only,
            // and "*.*" would match at once and end the search too early.
            pattern.catchAll = token == wxT("*") || token == wxT("*.*");
            if (!pattern.catchAll)
                SplitNameExt(token, &pattern.name, &pattern.ext);
            data->m_splitPatterns.push_back(pattern);
        }
    }
    // Set last, when the list is complete.
    data->m_patternsSplit = true;
}

void wxTavrinLangs::UpdateEditor(wxTavrin* editor)
{
    wxCHECK_RET(IsOk(), wxT("Langs not created"));
    wxCHECK_RET(editor, wxT("Invalid wxTavrin"));
    int lang_n = editor->GetLanguageId();
    wxCHECK_RET(lang_n >= 0 && lang_n < GetCount() && GetLangsRefData()->m_langs[lang_n],
                wxT("Invalid language id"));

    // The lexer goes first, because the style numbers and keyword sets that follow have meaning
    // for the current lexer.
    editor->SetLexer(GetLexer(lang_n));

    const wxTavrinPrefs& prefs = editor->GetEditorPrefs();
    // An editor without valid preferences gets highlighting.
    bool highlight = !prefs.IsOk() || prefs.GetPrefInt(TAVRIN_PREF_HIGHLIGHT_SYNTAX) != 0;

    // Without valid styles the method ends here, so the keyword lists are not sent either.
    wxTavrinStyles& styles = editor->GetEditorStyles();
    if (!styles.IsOk())
        return;

    // The control's style bytes always hold 8 bits of lexer state, enough
    // for every map, so the number of style bits is not set.
    int count = GetStyleCount(lang_n);
    for (int n = 0; n < count; n++)
    {
        // With highlighting off the lexer stays on and its styles are all shown as default text.
        int tavrin_style = highlight ? GetTAVRINStyle(lang_n, n) : int(TAVRIN_STYLE_DEFAULT);
        styles.SetEditorStyle(GetSciStyle(lang_n, n), tavrin_style, editor, false);
    }

    int words = GetKeyWordsCount(lang_n);
    for (int n = 0; n < words; n++)
        editor->SetKeyWords(n, GetKeyWords(lang_n, n));
    // No colouring here: the editor colours what it shows and the rest
    // while idle, so a large file appears at once.
}

// ----------------------------------------------------------------------------
// wxTavrinLangs: configuration
// ----------------------------------------------------------------------------

bool wxTavrinLangs::SaveConfig(wxConfigBase& config, const wxString& configPath,
                               int WXUNUSED(flags))
{
    wxCHECK_MSG(IsOk(), false, wxT("Langs not created"));
    const wxString path(wxTavrinOptions::FixConfigPath(configPath, true));

    for (int lang_n = 0; lang_n < GetCount(); lang_n++)
    {
        if (!GetLangsRefData()->m_langs[lang_n])
            continue;
        // The language name forms the group, so a renamed language no longer finds its saved
        // overrides.
        wxString group(path + GetName(lang_n) + wxT("/"));

        WriteOrDelete(config, group + wxT("FilePattern"), GetUserFilePattern(lang_n));

        int count = GetStyleCount(lang_n);
        for (int n = 0; n < count; n++)
        {
            int userStyle = GetUserTAVRINStyle(lang_n, n);
            // Style_%d and Keyword_%d count positions in the language's tables; entries inserted
            // in the middle there shift the meaning of saved values.
            WriteOrDelete(config, group + wxString::Format(wxT("Style_%d"), n),
                          userStyle >= 0 ? wxString::Format(wxT("%d"), userStyle) : wxString());
        }

        int words = GetKeyWordsCount(lang_n);
        for (int n = 0; n < words; n++)
            WriteOrDelete(config, group + wxString::Format(wxT("Keyword_%d"), n),
                          GetUserKeyWords(lang_n, n));
    }
    return true;
}

bool wxTavrinLangs::LoadConfig(wxConfigBase& config, const wxString& configPath)
{
    wxCHECK_MSG(IsOk(), false, wxT("Langs not created"));
    const wxString path(wxTavrinOptions::FixConfigPath(configPath, true));
    const wxString base(wxTavrinOptions::FixConfigPath(configPath, false));
    // false tells the caller that nothing is stored at this path; the overrides stay as they were.
    if (!config.HasGroup(base) && !config.HasEntry(base))
        return false;

    for (int lang_n = 0; lang_n < GetCount(); lang_n++)
    {
        if (!GetLangsRefData()->m_langs[lang_n])
            continue;
        wxString group(path + GetName(lang_n) + wxT("/"));

        wxString value;
        // Goes through the setter, so a stored value equal to the built-in one ends up as no
        // override. Overrides with no entry in the configuration are kept, as nothing is reset
        // first.
        if (config.Read(group + wxT("FilePattern"), &value))
            SetUserFilePattern(lang_n, value);

        int count = GetStyleCount(lang_n);
        for (int n = 0; n < count; n++)
        {
            long style;
            // A style id the control cannot show is left out, not asserted:
            // the configuration is the user's to edit.
            if (config.Read(group + wxString::Format(wxT("Style_%d"), n), &style) &&
                style >= TAVRIN_STYLE_LANG__FIRST && style <= TAVRIN_STYLE_LANG__LAST)
                SetUserTAVRINStyle(lang_n, n, int(style));
        }

        int words = GetKeyWordsCount(lang_n);
        for (int n = 0; n < words; n++)
        {
            if (config.Read(group + wxString::Format(wxT("Keyword_%d"), n), &value))
                SetUserKeyWords(lang_n, n, value);
        }
    }
    return true;
}

wxTavrinLangs& wxTavrinLangs::GetGlobalEditorLangs()
{
    // A function-local static, built at the first call, so its creation does not depend on the
    // order in which source files initialise their globals.
    static wxTavrinLangs s_langs(true);
    return s_langs;
}
