/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrindlgs_filedlg.cpp
// Purpose:     wxTavrinFileDialog, the file dialog with an encoding choice
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/wxext.h>

#include <wx/filename.h>

namespace
{

// The encodings that the filters of the default wildcard stand for, by
// filter index ("All Files" first stands for none).
const int s_filterEncodings[] = {wxTAVRIN_ENCODING_LOCALE, wxTAVRIN_ENCODING_UTF8,
                                 wxTAVRIN_ENCODING_UNICODE, wxTAVRIN_ENCODING_OEM};

// The filter that stands for an encoding name; 0 for a name no filter has.
int FilterOfEncoding(const wxString& name)
{
    const int encoding = wxGetEncodingIndex(name);
    for (size_t n = 1; n < WXSIZEOF(s_filterEncodings); n++)
    {
        if (encoding != wxTAVRIN_ENCODING_LOCALE && s_filterEncodings[n] == encoding)
            return (int)n;
    }
    return 0;
}

} // namespace

wxString wxTavrinFileDialog::m_encoding;
bool wxTavrinFileDialog::m_bom = false;

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinFileDialog, wxFileDialog);

wxTavrinFileDialog::wxTavrinFileDialog(wxWindow* parent, const wxString& message,
                                       const wxString& defaultDir, const wxString& wildcard,
                                       long style)
    : wxFileDialog(parent, message, defaultDir, wxEmptyString, wildcard, style, wxDefaultPosition,
                   wxDefaultSize, wxT("filedlg")),
      // Another wildcard's filters are the caller's: choosing one of them
      // must not re-encode the file.
      m_filterChoosesEncoding(wildcard == wxTavrinOptions::GetGlobalDefaultFileExtensions())
{
    SetName(wxT("filedlg")); // the toolkit's dialog keeps a name of its own
    if (m_filterChoosesEncoding)
        SetFilterIndex(FilterOfEncoding(m_encoding));
}

int wxTavrinFileDialog::ShowModal()
{
    const int result = wxFileDialog::ShowModal();
    if (result != wxID_OK || !m_filterChoosesEncoding)
        return result;

    const int filter = GetFilterIndex();
    if (filter <= 0 || filter >= (int)WXSIZEOF(s_filterEncodings))
        return result;
    const int encoding = s_filterEncodings[filter];
    // UTF-16 without its mark is not recognised when it is read again, so a
    // text saved as "Unicode" for the first time gets the mark.
    if ((GetWindowStyle() & wxFD_SAVE) && encoding == wxTAVRIN_ENCODING_UNICODE &&
        wxGetEncodingIndex(m_encoding) != wxTAVRIN_ENCODING_UNICODE)
        m_bom = true;
    m_encoding = wxGetEncodingName(encoding);
    return result;
}

wxString wxTavrinFileDialog::GetGivenPath() const
{
    if (m_fileName.empty())
        return wxEmptyString;
    return wxFileName(GetDirectory(), m_fileName).GetFullPath();
}

wxString wxTavrinFileDialog::GetPath() const
{
    const wxString path = wxFileDialog::GetPath();
    if (!path.empty() || HasFlag(wxFD_MULTIPLE))
        return path;
    return GetGivenPath();
}

void wxTavrinFileDialog::GetPaths(wxArrayString& paths) const
{
    wxFileDialog::GetPaths(paths);
    const wxString given = GetGivenPath();
    const bool none = paths.empty() || (paths.size() == 1 && paths[0].empty());
    if (none && !given.empty())
    {
        paths.Clear();
        paths.Add(given);
    }
}
