/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinfindr.cpp
// Purpose:     wxTavrinFindReplaceData and the find flags
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/wxext.h>

#include <wx/confbase.h>

#include <stdio.h>

// Turns find flags into the control's search flags, holds the find settings and text histories,
// and writes and reads the one-line entries of a find all. MakeFindAllString and
// ParseFindAllString share one format, so a change to one needs the same change in the other.
// LoadConfig and SaveConfig likewise share one key, built by FindFlagsKey.
// GetGlobalFindReplaceData hands out a single object, so a change made through it is seen by all
// who use it.
const wxString wxTavrinFindReplaceDialogNameStr(wxT("wxTavrinFindReplaceDialogNameStr"));

int wxTavrinFindFlagsToSTC(int flags)
{
    static const struct
    {
        int findFlag;
        int stcFlag;
    } flagMap[] = {
        {TAVRIN_FR_WHOLEWORD, wxSTC_FIND_WHOLEWORD}, {TAVRIN_FR_MATCHCASE, wxSTC_FIND_MATCHCASE},
        {TAVRIN_FR_WORDSTART, wxSTC_FIND_WORDSTART}, {TAVRIN_FR_REGEX, wxSTC_FIND_REGEXP},
        {TAVRIN_FR_POSIX, wxSTC_FIND_POSIX},
    };

    int stcFlags = 0;
    // Several bits can be set at once. Bits without an entry, such as direction, wrap and find
    // all, drop out here, so the callers must act on them themselves.
    for (size_t n = 0; n < WXSIZEOF(flagMap); n++)
    {
        if (flags & flagMap[n].findFlag)
            stcFlags |= flagMap[n].stcFlag;
    }
    return stcFlags;
}

// ----------------------------------------------------------------------------
// wxTavrinFindReplaceData
// ----------------------------------------------------------------------------

wxTavrinFindReplaceData::wxTavrinFindReplaceData(wxUint32 flags)
    : wxFindReplaceData(flags), m_maxStrings(10), m_loadedConfig(false), m_dialogSize(wxDefaultSize)
{
}

bool wxTavrinFindReplaceData::StringCmp(const wxString& a, const wxString& b, int flags) const
{
    // -1 asks for the stored flags.
    if (flags == -1)
        flags = GetFlags();
    return (flags & TAVRIN_FR_MATCHCASE) ? a == b : a.CmpNoCase(b) == 0;
}

void wxTavrinFindReplaceData::AddFindString(const wxString& str)
{
    wxArrayStringPrependUnique(str, m_findStrings, m_maxStrings);
}

void wxTavrinFindReplaceData::AddReplaceString(const wxString& str)
{
    wxArrayStringPrependUnique(str, m_replaceStrings, m_maxStrings);
}

static wxString FindFlagsKey(const wxString& configPath)
{
    return wxTavrinOptions::FixConfigPath(configPath, false) + wxT("/FindFlags");
}

bool wxTavrinFindReplaceData::LoadConfig(wxConfigBase& config, const wxString& configPath)
{
    // Set even when the key is missing; the result says whether flags were read. A missing key
    // leaves the current flags alone.
    m_loadedConfig = true;
    long flags = 0;
    if (!config.Read(FindFlagsKey(configPath), &flags))
        return false;
    SetFlags((wxUint32)flags);
    return true;
}

void wxTavrinFindReplaceData::SaveConfig(wxConfigBase& config, const wxString& configPath) const
{
    config.Write(FindFlagsKey(configPath), (long)GetFlags());
}

wxString wxTavrinFindReplaceData::MakeFindAllString(long editor_id, int start_pos, int end_pos,
                                                    const wxString& fileName, int line_n,
                                                    const wxString& lineText)
{
    // "%ld@%d,%d|%s (%4d) ", put together by hand: it is made for every
    // match of a find all.
    char head[64], number[32];
    snprintf(head, sizeof(head), "%ld@%d,%d|", editor_id, start_pos, end_pos);
    snprintf(number, sizeof(number), " (%4d) ", line_n + 1);
    wxString str(wxString::FromAscii(head));
    str.reserve(str.length() + fileName.length() + 8 + lineText.length() + 1);
    str += fileName;
    str += wxString::FromAscii(number);
    str += lineText;
    // Every entry is one line of the result list, even the last line of a
    // document that has no line end.
    if (str.empty() || (str.Last() != wxT('\n') && str.Last() != wxT('\r')))
        str += wxT('\n');
    return str;
}

bool wxTavrinFindReplaceData::ParseFindAllString(const wxString& str, long* editor_id,
                                                 int* start_pos, int* end_pos)
{
    // Only the part before the first bar is read, so the file name and the line may contain '@',
    // ',' or '|'. BeforeFirst gives the whole string when the mark is absent, hence the separate
    // Find tests.
    const wxString head(str.BeforeFirst(wxT('|')));
    long editor = 0;
    wxCHECK_MSG(head.Find(wxT('@')) != wxNOT_FOUND && head.BeforeFirst(wxT('@')).ToLong(&editor),
                false, wxT("Invalid editor in find all str"));
    if (editor_id)
        *editor_id = editor;

    const wxString positions(head.AfterFirst(wxT('@')));
    long start = 0, end = 0;
    wxCHECK_MSG(positions.Find(wxT(',')) != wxNOT_FOUND &&
                    positions.BeforeFirst(wxT(',')).ToLong(&start),
                false, wxT("Invalid start pos in find all str"));
    wxCHECK_MSG(str.Find(wxT('|')) != wxNOT_FOUND && positions.AfterFirst(wxT(',')).ToLong(&end),
                false, wxT("Invalid end pos in find all str"));
    if (start_pos)
        *start_pos = (int)start;
    if (end_pos)
        *end_pos = (int)end;
    return true;
}

wxTavrinFindReplaceData& wxTavrinFindReplaceData::GetGlobalFindReplaceData()
{
    static wxTavrinFindReplaceData s_data;
    return s_data;
}
