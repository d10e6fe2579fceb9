/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinlangs.h
// Purpose:     wxTavrinLangs, the shared set of languages (to be completed)
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINLANGS_H_
#define _WX_TAVRIN_TAVRINLANGS_H_

#include <wx/tavrin/tavrinprefs.h>

class WXDLLIMPEXP_FWD_BASE wxFileName;

enum TavrinLang_Type
{
    TAVRIN_LANG_CONTAINER = 0,
    TAVRIN_LANG_NULL = 1,
    TAVRIN_LANG_PYTHON = 2,
    TAVRIN_LANG_CPP = 3,
    TAVRIN_LANG_HTML = 4,
    TAVRIN_LANG_XML = 5,

    TAVRIN_LANG__MAX = 73
};

class WXDLLIMPEXP_TAVRIN wxTavrinLangs : public wxTavrinPrefBase
{
public:
    wxTavrinLangs(bool create = false)
    {
        if (create)
            Create();
    }
    wxTavrinLangs(const wxTavrinLangs& langs) : wxTavrinPrefBase() { Ref(langs); }
    wxTavrinLangs& operator=(const wxTavrinLangs& langs)
    {
        if (this != &langs)
            Ref(langs);
        return *this;
    }
    virtual ~wxTavrinLangs() {}

    void Create();
    void Destroy() { UnRef(); }

    bool HasLanguage(int lang_n) const;
    wxString GetName(int lang_n) const;
    int GetLexer(int lang_n) const;
    int GetBracesStyle(int lang_n) const;
    int FindLanguageByFilename(const wxFileName& fileName) const;

    virtual void UpdateEditor(wxTavrin* editor) wxOVERRIDE;

    bool SaveConfig(wxConfigBase& config, const wxString& configPath, int flags = 0);
    bool LoadConfig(wxConfigBase& config, const wxString& configPath);

    static wxTavrinLangs& GetGlobalEditorLangs();

protected:
    virtual wxObjectRefData* CreateRefData() const wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinLangs);
};

#endif // _WX_TAVRIN_TAVRINLANGS_H_
