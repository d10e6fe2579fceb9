/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinstyls.h
// Purpose:     wxTavrinStyles, the shared colour and font styles (to be completed)
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINSTYLS_H_
#define _WX_TAVRIN_TAVRINSTYLS_H_

#include <wx/tavrin/tavrinprefs.h>

class WXDLLIMPEXP_TAVRIN wxTavrinStyles : public wxTavrinPrefBase
{
public:
    wxTavrinStyles(bool create = false)
    {
        if (create)
            Create();
    }
    wxTavrinStyles(const wxTavrinStyles& styles) : wxTavrinPrefBase() { Ref(styles); }
    wxTavrinStyles& operator=(const wxTavrinStyles& styles)
    {
        if (this != &styles)
            Ref(styles);
        return *this;
    }
    virtual ~wxTavrinStyles() {}

    void Create();
    void Destroy() { UnRef(); }

    virtual void UpdateEditor(wxTavrin* editor) wxOVERRIDE;

    bool SaveConfig(wxConfigBase& config, const wxString& configPath, int flags = 0);
    bool LoadConfig(wxConfigBase& config, const wxString& configPath);

    static wxTavrinStyles& GetGlobalEditorStyles();

protected:
    virtual wxObjectRefData* CreateRefData() const wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinStyles);
};

#endif // _WX_TAVRIN_TAVRINSTYLS_H_
