/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinfindr.h
// Purpose:     wxTavrinFindReplaceData, the shared search settings (to be completed)
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINFINDR_H_
#define _WX_TAVRIN_TAVRINFINDR_H_

#include <wx/tavrin/tavrindefs.h>
#include <wx/fdrepdlg.h>

class WXDLLIMPEXP_TAVRIN wxTavrinFindReplaceData : public wxFindReplaceData
{
public:
    wxTavrinFindReplaceData(wxUint32 flags = wxFR_DOWN) : wxFindReplaceData(flags) {}
    virtual ~wxTavrinFindReplaceData() {}

    // The library-wide search settings.
    static wxTavrinFindReplaceData& GetGlobalFindReplaceData();
};

#endif // _WX_TAVRIN_TAVRINFINDR_H_
