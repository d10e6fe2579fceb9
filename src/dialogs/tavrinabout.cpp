/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrinabout.cpp
// Purpose:     The about box
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinver.h>

#include <wx/aboutdlg.h>
#include <wx/artprov.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/intl.h>
#include <wx/stc/stc.h>
#include <wx/utils.h>

namespace
{

const wxChar* const s_programName = wxT("Orbek");
const wxChar* const s_scintillaSite = wxT("https://www.scintilla.org");
const wxChar* const s_wxWidgetsSite = wxT("https://www.wxwidgets.org");

// " (Unicode)", or " (Unicode, Debug)" in a build with its own assertions.
wxString GetBuildDescription()
{
    wxString features;
#if wxUSE_UNICODE
    features += wxT(", Unicode");
#endif
#ifndef NDEBUG
    features += wxT(", Debug");
#endif
    if (features.empty())
        return wxEmptyString;
    return wxT(" (") + features.Mid(2) + wxT(")");
}

// The build date as "Jan 28 2012" (the compiler pads a one-digit day).
wxString GetBuildDate()
{
    wxString date(__DATE__);
    date.Replace(wxT("  "), wxT(" "));
    return date;
}

// The generic about box, shown modally: on GTK the framework makes it
// modeless and destroys it itself when it is closed, which a modal dialog
// must not do, so this one ends its modal loop instead.
class wxTavrinAboutBox : public wxGenericAboutDialog
{
public:
    wxTavrinAboutBox(const wxAboutDialogInfo& info, wxWindow* parent)
    {
        Create(info, parent);
        Bind(wxEVT_BUTTON, &wxTavrinAboutBox::OnButton, this, wxID_OK);
        Bind(wxEVT_CLOSE_WINDOW, &wxTavrinAboutBox::OnClose, this);
    }

private:
    void OnButton(wxCommandEvent& WXUNUSED(event)) { EndModal(wxID_OK); }
    void OnClose(wxCloseEvent& WXUNUSED(event)) { EndModal(wxID_CANCEL); }
};

} // namespace

wxString wxTavrinGetVersionString()
{
    return wxString::Format(wxT("%s %s"), s_programName, TAVRIN_VERSION_STRING);
}

wxAboutDialogInfo wxTavrinGetAboutInfo()
{
    wxAboutDialogInfo info;
    info.SetName(s_programName);
    info.SetVersion(TAVRIN_VERSION_STRING);
    info.SetDescription(wxString::Format(
        _("Welcome to %s\n\nUsing %s, %s\nand %s, %s.\n\nCompiled on %s%s."),
        wxTavrinGetVersionString(), wxStyledTextCtrl::GetLibraryVersionInfo().ToString(),
        s_scintillaSite, wxGetLibraryVersionInfo().GetVersionString(), s_wxWidgetsSite,
        GetBuildDate(), GetBuildDescription()));
    info.SetIcon(wxArtProvider::GetIcon(wxART_TAVRIN_APP, wxART_OTHER));
    return info;
}

void wxTavrinAboutDialog(wxWindow* parent)
{
    // GTK's own about dialog is not modal; this one is.
    wxTavrinAboutBox dlg(wxTavrinGetAboutInfo(), parent);
    dlg.ShowModal();
}
