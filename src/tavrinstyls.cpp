/////////////////////////////////////////////////////////////////////////////
// Name:        src/tavrinstyls.cpp
// Purpose:     wxTavrinStyles (stand-in until the style map lands)
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinstyls.h>
#include <wx/tavrin/tavrin.h>

// Provides the style object that editors can register with, using the base class's editor list.
// Create() installs plain base data, which registration needs. Updating an editor only checks the
// pointer, and loading and saving report success without touching the config.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinStyles, wxTavrinPrefBase);

wxObjectRefData* wxTavrinStyles::CreateRefData() const
{
    return new wxTavrinPrefBase_RefData;
}

void wxTavrinStyles::Create()
{
    // Other holders of the old data keep it.
    UnRef();
    m_refData = CreateRefData();
}

void wxTavrinStyles::UpdateEditor(wxTavrin* editor)
{
    wxCHECK_RET(editor, wxT("Invalid wxTavrin"));
}

bool wxTavrinStyles::SaveConfig(wxConfigBase&, const wxString&, int)
{
    return true;
}

bool wxTavrinStyles::LoadConfig(wxConfigBase&, const wxString&)
{
    return true;
}

wxTavrinStyles& wxTavrinStyles::GetGlobalEditorStyles()
{
    static wxTavrinStyles s_styles(true);
    return s_styles;
}
