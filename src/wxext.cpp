/////////////////////////////////////////////////////////////////////////////
// Name:        src/wxext.cpp
// Purpose:     Shared helpers
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/arrimpl.cpp>
#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/msgdlg.h>
#include <wx/stream.h>
#include <wx/stdpaths.h>

WX_DEFINE_USER_EXPORTED_OBJARRAY(FileNameArray);

#include <wx/clipbrd.h>

// Stand-ins for the clipboard helpers until they are written.
bool wxClipboardHelper::IsTextAvailable(Clipboard_Type)
{
    wxClipboardLocker lock;
    return !!lock && wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
}

bool wxClipboardHelper::GetText(wxString* str, Clipboard_Type)
{
    wxClipboardLocker lock;
    wxTextDataObject data;
    if (!lock || !wxTheClipboard->GetData(data))
        return false;
    *str = data.GetText();
    return !str->empty();
}

bool wxClipboardHelper::SetText(const wxString& str, Clipboard_Type)
{
    wxClipboardLocker lock;
    return !!lock && wxTheClipboard->SetData(new wxTextDataObject(str));
}

void wxSetMenuAccelText(wxMenu*, const wxTavrinAcceleratorArray&) {}

// Stand-ins for the accelerator and label helpers until they are written.
wxAcceleratorEntry wxAcceleratorHelper::GetStockAccelerator(wxWindowID id)
{
    return wxGetStockAccelerator(id);
}

wxString wxGetStockLabelEx(wxWindowID id, long flags)
{
    return wxGetStockLabel(id, flags);
}

bool wxGetExecutableFolder(wxFileName* fileName)
{
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    wxFileName dir(exe.GetPath(), wxEmptyString);
    if (!dir.DirExists())
        return false;
    if (fileName)
        *fileName = dir;
    return true;
}

bool wxInitLocaleCatalog(wxLocale* locale, const wxString& exename, wxLanguage lang)
{
    wxFileName dir;
    if (wxGetExecutableFolder(&dir))
    {
        dir.AppendDir(wxT("locale"));
        wxLocale::AddCatalogLookupPathPrefix(dir.GetPath());
    }
    bool ok = locale->Init(lang, wxLOCALE_LOAD_DEFAULT);
    if (ok)
        locale->AddCatalog(exename);
    return ok;
}

bool wxLanguageFromCatalogName(const wxString&, wxLanguage*)
{
    return false;
}

bool wxGetCatalogLanguages(wxArrayInt& langs)
{
    langs.Clear();
    langs.Add(wxLANGUAGE_ENGLISH);
    return true;
}

bool wxChooseLanguage(const wxArrayInt&, wxLanguage*)
{
    return false;
}

void wxShowCommandLineUsage(wxWindow* parent)
{
    wxCmdLineParser parser;
    wxTheApp->OnInitCmdLine(parser);
    wxMessageBox(parser.GetUsageString(), wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
                 parent);
}

// ---- Text encodings (begin) ----

int wxGetEncodingIndex(const wxString& name)
{
    static const char* const names[] = {"UTF-8", "Unicode", "ISO-8859-1", "OEM"};
    for (size_t n = 0; n < WXSIZEOF(names); n++)
    {
        if (name.CmpNoCase(wxString::FromAscii(names[n])) == 0)
            return (int)n;
    }
    return -1;
}

wxString wxGetEncodingName(int index)
{
    static const char* const names[] = {"UTF-8", "Unicode", "ISO-8859-1", "OEM"};
    if (index < 0 || index >= (int)WXSIZEOF(names))
        return wxEmptyString;
    return wxString::FromAscii(names[index]);
}

// ---- Text encodings (end) ----
