/////////////////////////////////////////////////////////////////////////////
// Name:        src/tavrinlangs.cpp
// Purpose:     wxTavrinLangs (stand-in until the language table lands)
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrin.h>

// Answers language queries for a single language, TAVRIN_LANG_NULL, and gives editors their lexer.
// Create() has to install the ref data before editors register, because the base class keeps its
// editor list there. The base class then calls UpdateEditor(), which maps the editor's language id
// through GetLexer().
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinLangs, wxTavrinPrefBase);

wxObjectRefData* wxTavrinLangs::CreateRefData() const
{
    return new wxTavrinPrefBase_RefData;
}

void wxTavrinLangs::Create()
{
    // Gives up only this object's reference; other objects sharing the old data keep it.
    UnRef();
    m_refData = CreateRefData();
}

bool wxTavrinLangs::HasLanguage(int lang_n) const
{
    return lang_n == TAVRIN_LANG_NULL;
}

wxString wxTavrinLangs::GetName(int lang_n) const
{
    return lang_n == TAVRIN_LANG_NULL ? wxString(wxT("Text")) : wxString();
}

int wxTavrinLangs::GetLexer(int lang_n) const
{
    return lang_n == TAVRIN_LANG_NULL ? wxSTC_LEX_NULL : 0;
}

int wxTavrinLangs::GetBracesStyle(int) const
{
    return 0;
}

int wxTavrinLangs::FindLanguageByFilename(const wxFileName&) const
{
    return TAVRIN_LANG_NULL;
}

void wxTavrinLangs::UpdateEditor(wxTavrin* editor)
{
    wxCHECK_RET(editor, wxT("Invalid wxTavrin"));
    editor->SetLexer(GetLexer(editor->GetLanguageId()));
}

bool wxTavrinLangs::SaveConfig(wxConfigBase&, const wxString&, int)
{
    return true;
}

bool wxTavrinLangs::LoadConfig(wxConfigBase&, const wxString&)
{
    return true;
}

wxTavrinLangs& wxTavrinLangs::GetGlobalEditorLangs()
{
    // Built on the first call; later calls return the same object.
    static wxTavrinLangs s_langs(true);
    return s_langs;
}
