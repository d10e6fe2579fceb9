/////////////////////////////////////////////////////////////////////////////
// Name:        src/tavrinprefs.cpp
// Purpose:     wxTavrinPrefBase and wxTavrinPrefs
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrin.h>

#include <wx/confbase.h>

// ----------------------------------------------------------------------------
// wxTavrinPrefBase
// ----------------------------------------------------------------------------

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinPrefBase, wxObject);

// Null until ref data exists, so callers here test IsOk() first. Objects that share the ref data
// also share this list.
wxArrayTavrin* wxTavrinPrefBase::GetEditorArray() const
{
    wxTavrinPrefBase_RefData* data = (wxTavrinPrefBase_RefData*)m_refData;
    return data ? &data->m_editors : NULL;
}

// The list holds plain pointers. An editor must be removed before it is destroyed, or
// UpdateAllEditors() would pass on a dangling pointer.
void wxTavrinPrefBase::RegisterEditor(wxTavrin* editor, bool update)
{
    wxCHECK_RET(IsOk(), wxT("wxTavrinPrefBase not created"));
    wxCHECK_RET(editor, wxT("Invalid editor"));

    // No duplicates, because RemoveEditor() takes out one entry only. A repeated call can still
    // update the editor.
    if (FindEditor(editor) == wxNOT_FOUND)
        GetEditorArray()->Add(editor);
    if (update)
        UpdateEditor(editor);
}

void wxTavrinPrefBase::RemoveEditor(wxTavrin* editor)
{
    wxCHECK_RET(IsOk(), wxT("wxTavrinPrefBase not created"));
    wxCHECK_RET(editor, wxT("Invalid editor"));

    int n = FindEditor(editor);
    // An editor that is not listed is ignored. Removal moves later editors down, so indexes
    // obtained earlier may no longer fit.
    if (n != wxNOT_FOUND)
        GetEditorArray()->RemoveAt(n);
}

int wxTavrinPrefBase::FindEditor(wxTavrin* editor) const
{
    wxCHECK_MSG(IsOk(), wxNOT_FOUND, wxT("wxTavrinPrefBase not created"));
    return GetEditorArray()->Index(editor);
}

size_t wxTavrinPrefBase::GetEditorCount() const
{
    wxCHECK_MSG(IsOk(), 0, wxT("wxTavrinPrefBase not created"));
    return GetEditorArray()->GetCount();
}

wxTavrin* wxTavrinPrefBase::GetEditor(size_t n) const
{
    wxCHECK_MSG(IsOk(), NULL, wxT("wxTavrinPrefBase not created"));
    // With three editors, 0 to 2 pass; with none, no index does.
    wxCHECK_MSG(n < GetEditorArray()->GetCount(), NULL, wxT("Invalid editor index"));
    return GetEditorArray()->Item(n);
}

void wxTavrinPrefBase::UpdateAllEditors()
{
    wxCHECK_RET(IsOk(), wxT("wxTavrinPrefBase not created"));
    // Copy first: an update may make an editor register or leave.
    wxArrayTavrin editors(*GetEditorArray());
    // The copy holds pointers, so an editor that leaves during the loop is still visited and must
    // outlive it; one that joins is not visited.
    for (size_t n = 0; n < editors.GetCount(); n++)
        UpdateEditor(editors[n]);
}

// ----------------------------------------------------------------------------
// wxTavrinPrefs (stand-in until the preference table lands)
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinPrefs, wxTavrinPrefBase);

namespace
{
// Derives from the base data so that GetEditorArray() works on it too.
class wxTavrinPref_RefData : public wxTavrinPrefBase_RefData
{
public:
    // Indexed by preference id; Create() sets the size.
    wxArrayString m_values;
};
} // namespace

// Leaves m_values empty, so GetPref() and SetPref() would reject every id. Create() therefore
// builds and fills the data itself.
wxObjectRefData* wxTavrinPrefs::CreateRefData() const
{
    return new wxTavrinPref_RefData;
}

void wxTavrinPrefs::Create()
{
    UnRef();
    wxTavrinPref_RefData* data = new wxTavrinPref_RefData;
    // SetPref() only overwrites existing slots, so all of them are made here: valid ids run from 0
    // to TAVRIN_PREF__MAX - 1.
    data->m_values.Add(wxEmptyString, TAVRIN_PREF__MAX);
    m_refData = data;
}

wxString wxTavrinPrefs::GetPref(int pref_n) const
{
    wxCHECK_MSG(IsOk(), wxEmptyString, wxT("Prefs not created"));
    const wxArrayString& values = ((wxTavrinPref_RefData*)m_refData)->m_values;
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)values.GetCount(), wxEmptyString,
                wxT("Invalid pref id in wxTavrinPrefs::GetPrefInt"));
    return values[pref_n];
}

int wxTavrinPrefs::GetPrefInt(int pref_n) const
{
    // The result of ToLong() is not tested, so text that is no number at all gives this 0.
    long value = 0;
    GetPref(pref_n).ToLong(&value);
    return (int)value;
}

bool wxTavrinPrefs::SetPref(int pref_n, const wxString& value, bool update)
{
    wxCHECK_MSG(IsOk(), false, wxT("Prefs not created"));
    wxArrayString& values = ((wxTavrinPref_RefData*)m_refData)->m_values;
    wxCHECK_MSG(pref_n >= 0 && pref_n < (int)values.GetCount(), false,
                wxT("Invalid pref id in wxTavrinPrefs::SetPref"));
    // Stored before the update, so that UpdateEditor() runs with the new value in place.
    values[pref_n] = value;
    if (update)
        UpdateAllEditors();
    return true;
}

bool wxTavrinPrefs::SetPrefInt(int pref_n, int value, bool update)
{
    // Kept as decimal text, which GetPrefInt() parses back: -5 is stored as "-5".
    return SetPref(pref_n, wxString::Format(wxT("%d"), value), update);
}

void wxTavrinPrefs::UpdateEditor(wxTavrin* editor)
{
    // Changes nothing in the editor; registering and updating still pass through here.
    wxCHECK_RET(editor, wxT("Invalid wxTavrin"));
}

bool wxTavrinPrefs::SaveConfig(wxConfigBase&, const wxString&, int)
{
    return true;
}

bool wxTavrinPrefs::LoadConfig(wxConfigBase&, const wxString&)
{
    return true;
}

wxTavrinPrefs& wxTavrinPrefs::GetGlobalEditorPrefs()
{
    static wxTavrinPrefs s_prefs(true);
    return s_prefs;
}
