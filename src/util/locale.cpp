/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/locale.cpp
// Purpose:     Translation catalogs beside the executable and the choice of language
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/dir.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

namespace
{

// The folder "locale" beside the executable, where the catalogs live.
bool GetCatalogFolder(wxFileName* dir)
{
    if (!wxGetExecutableFolder(dir))
        return false;
    dir->AppendDir(wxT("locale"));
    return true;
}

} // namespace

bool wxGetExecutableFolder(wxFileName* fileName)
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    const wxFileName dir(exe.GetPath(), wxEmptyString);
    if (!dir.DirExists())
        return false;
    if (fileName)
        *fileName = dir;
    return true;
}

bool wxInitLocaleCatalog(wxLocale* locale, const wxString& exename, wxLanguage lang)
{
    wxCHECK_MSG(locale, false, wxT("Invalid locale in wxInitLocaleCatalog"));

    wxFileName dir;
    if (GetCatalogFolder(&dir))
        wxLocale::AddCatalogLookupPathPrefix(dir.GetPath());

    // The texts are written in American English, so for it there is no
    // catalog to load; looking for one goes through the folder of every
    // language there is, a noticeable part of the start-up.
    const bool untranslated = (lang == wxLANGUAGE_DEFAULT ? wxLocale::GetSystemLanguage() : lang) ==
                              wxLANGUAGE_ENGLISH_US;
    bool ok;
    {
        // A language whose C library locale is not installed still gets
        // its translations below: no need to alarm the user about it.
        wxLogNull noLog;
        ok = locale->Init(lang, untranslated ? wxLOCALE_DONT_LOAD_DEFAULT : wxLOCALE_LOAD_DEFAULT);
    }
    if (!ok && locale->GetLanguage() != wxLANGUAGE_UNKNOWN && wxTranslations::Get())
    {
        wxLogVerbose(wxT("The system has no locale for %s, only the texts are translated."),
                     locale->GetName());
    }
    if (!untranslated &&
        (ok || (locale->GetLanguage() != wxLANGUAGE_UNKNOWN && wxTranslations::Get())))
        locale->AddCatalog(exename);
    return ok;
}

bool wxLanguageFromCatalogName(const wxString& name, wxLanguage* lang)
{
    wxCHECK_MSG(lang, false, wxT("Invalid language in wxLanguageFromCatalogName"));

    if (name.empty())
        return false;
    const wxString prefix = name.Lower();
    // Every language the toolkit knows, the built-in ones and those added
    // after them with wxLocale::AddLanguage.
    for (int id = wxLANGUAGE_UNKNOWN + 1;; id++)
    {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(id);
        if (!info)
        {
            if (id <= wxLANGUAGE_USER_DEFINED)
                continue;
            break;
        }
        if (info->CanonicalName.Lower().StartsWith(prefix))
        {
            *lang = (wxLanguage)info->Language;
            return true;
        }
    }
    return false;
}

bool wxGetCatalogLanguages(wxArrayInt& langs)
{
    wxFileName dirName;
    if (!GetCatalogFolder(&dirName))
        return false;
    wxDir dir;
    {
        wxLogNull noLog;
        if (!wxDir::Exists(dirName.GetPath()) || !dir.Open(dirName.GetPath()))
            return false;
    }

    wxArrayString names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more;
         more = dir.GetNext(&name))
        names.Add(name);
    names.Sort();

    langs.Clear();
    langs.Add(wxLANGUAGE_ENGLISH);
    for (size_t n = 0; n < names.GetCount(); n++)
    {
        wxLanguage lang;
        if (wxLanguageFromCatalogName(names[n], &lang) && langs.Index(lang) == wxNOT_FOUND)
            langs.Add(lang);
    }
    return true;
}

bool wxChooseLanguage(const wxArrayInt& langs, wxLanguage* lang)
{
    wxCHECK_MSG(lang, false, wxT("Invalid language in wxChooseLanguage"));

    wxArrayString names;
    for (size_t n = 0; n < langs.GetCount(); n++)
        names.Add(wxLocale::GetLanguageName(langs[n]));

    const int choice =
        wxAskSingleChoiceIndex(_("Language"), wxTheApp->GetAppDisplayName(), names, 0, NULL);
    if (choice == wxNOT_FOUND)
        return false;
    *lang = (wxLanguage)langs[choice];
    return true;
}
