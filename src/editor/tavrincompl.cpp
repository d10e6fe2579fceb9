/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrincompl.cpp
// Purpose:     wxTavrin word completion from the text and the language's
//              keywords
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>

#include <wx/tokenzr.h>

#include <string.h>

namespace
{

// The characters of a word, for word completion.
const char s_wordChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#";

bool IsWordChar(int ch)
{
    // Zero has to be excluded first, since strchr would match it to the string's terminator; bytes
    // of multi-byte characters fall outside 1 to 127 and so end a word.
    return ch > 0 && ch < 128 && strchr(s_wordChars, ch) != NULL;
}

void AddUnique(wxSortedArrayString& words, const wxString& word)
{
    if (words.Index(word) == wxNOT_FOUND)
        words.Add(word);
}

} // namespace

// Matches case-sensitively and returns the keywords sorted, without duplicates and separated by
// spaces, which StartAutoComplete splits again. A keyword equal to the root is included.
wxString wxTavrin::GetAutoCompleteKeyWords(const wxString& root)
{
    const wxTavrinLangs& langs = GetEditorLangs();
    const int lang = GetLanguageId();
    if (root.empty() || !langs.IsOk() || !langs.HasLanguage(lang))
        return wxEmptyString;

    wxSortedArrayString words;
    const int lists = langs.GetKeyWordsCount(lang);
    for (int n = 0; n < lists; n++)
    {
        wxStringTokenizer keywords(langs.GetKeyWords(lang, n), wxT(" \t\r\n"));
        while (keywords.HasMoreTokens())
        {
            const wxString word(keywords.GetNextToken());
            if (word.StartsWith(root))
                AddUnique(words, word);
        }
    }
    return wxJoin(words, wxT(' '), 0);
}

// Gathers candidates from the keywords and the whole text into one sorted set, then shows them.
// With onlyOneWord a list appears only if exactly one candidate remains and it is longer than the
// root.
bool wxTavrin::StartAutoComplete(bool onlyOneWord, bool add_keywords)
{
    const int caret = GetCurrentPos();
    const int lineStart = PositionFromLine(LineFromPosition(caret));
    if (caret == lineStart)
        return true;

    int rootStart = caret;
    while (rootStart > lineStart && IsWordChar(GetCharAt(rootStart - 1)))
        rootStart--;
    const wxString root(GetTextRange(rootStart, caret));
    // A plain number such as 2024 is not completed, but x2 is.
    if (root.empty() || root.find_first_not_of(wxT("0123456789")) == wxString::npos)
        return false;

    wxSortedArrayString words;
    if (add_keywords)
    {
        wxStringTokenizer keywords(GetAutoCompleteKeyWords(root), wxT(" "));
        while (keywords.HasMoreTokens())
            AddUnique(words, keywords.GetNextToken());
    }

    // Words of the text that begin with the root; ASCII, so characters are
    // positions.
    const int rootLength = caret - rootStart;
    const int length = GetLength();
    const int flags = wxSTC_FIND_WORDSTART | wxSTC_FIND_MATCHCASE;
    // The keywords alone may already rule out a single answer, in which case no match in the text
    // is examined.
    bool tooMany = onlyOneWord && words.GetCount() > 1;
    for (int pos = FindText(0, length, root, flags); pos >= 0 && !tooMany;
         pos = FindText(pos + rootLength, length, root, flags))
    {
        if (pos == rootStart)
            continue; // the root itself
        int end = pos + rootLength;
        while (end < length && IsWordChar(GetCharAt(end)))
            end++;
        // With root "get", "getter" gives 6 > 3 and is added; another bare "get" adds nothing.
        if (end - pos > rootLength)
        {
            AddUnique(words, GetTextRange(pos, end));
            tooMany = onlyOneWord && words.GetCount() > 1;
        }
    }

    if (words.IsEmpty() || tooMany || (onlyOneWord && words[0].length() <= root.length()))
    {
        AutoCompCancel();
        return false;
    }
    // The length tells the control how many characters before the caret are already typed.
    AutoCompShow(rootLength, wxJoin(words, (wxChar)AutoCompGetSeparator(), 0));
    return true;
}
