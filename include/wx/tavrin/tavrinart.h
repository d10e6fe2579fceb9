/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinart.h
// Purpose:     wxTavrinArtProvider: the library's art ids and images
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINART_H_
#define _WX_TAVRIN_TAVRINART_H_

#include <wx/artprov.h>
#include <wx/iconbndl.h>

#include "wx/tavrin/tavrindefs.h"

// ----------------------------------------------------------------------------
// Art ids answered by wxTavrinArtProvider
// ----------------------------------------------------------------------------

// The application image; as an icon bundle, the icons of every library window.
#define wxART_TAVRIN_APP wxART_MAKE_ART_ID(wxART_TAVRIN_APP)

#define wxART_TAVRIN_SAVEALL wxART_MAKE_ART_ID(wxART_TAVRIN_SAVEALL)
#define wxART_TAVRIN_PRINTSETUP wxART_MAKE_ART_ID(wxART_TAVRIN_PRINTSETUP)
#define wxART_TAVRIN_PRINTPAGESETUP wxART_MAKE_ART_ID(wxART_TAVRIN_PRINTPAGESETUP)
#define wxART_TAVRIN_FINDNEXT wxART_MAKE_ART_ID(wxART_TAVRIN_FINDNEXT)
#define wxART_TAVRIN_FINDUP wxART_MAKE_ART_ID(wxART_TAVRIN_FINDUP)
#define wxART_TAVRIN_FINDDOWN wxART_MAKE_ART_ID(wxART_TAVRIN_FINDDOWN)

// Page images of the preference dialog
#define wxART_TAVRIN_PREFDLG_VIEW wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_VIEW)
#define wxART_TAVRIN_PREFDLG_TABSEOL wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_TABSEOL)
#define wxART_TAVRIN_PREFDLG_FOLDWRAP wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_FOLDWRAP)
#define wxART_TAVRIN_PREFDLG_PRINT wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_PRINT)
#define wxART_TAVRIN_PREFDLG_LOADSAVE wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_LOADSAVE)
#define wxART_TAVRIN_PREFDLG_HIGHLIGHT wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_HIGHLIGHT)
#define wxART_TAVRIN_PREFDLG_STYLES wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_STYLES)
#define wxART_TAVRIN_PREFDLG_LANGS wxART_MAKE_ART_ID(wxART_TAVRIN_PREFDLG_LANGS)

#define wxART_TAVRIN_CLEAR wxART_MAKE_ART_ID(wxART_TAVRIN_CLEAR)
#define wxART_TAVRIN_FIND wxART_MAKE_ART_ID(wxART_TAVRIN_FIND)
#define wxART_TAVRIN_REPLACE wxART_MAKE_ART_ID(wxART_TAVRIN_REPLACE)
#define wxART_TAVRIN_CUT wxART_MAKE_ART_ID(wxART_TAVRIN_CUT)
#define wxART_TAVRIN_COPY wxART_MAKE_ART_ID(wxART_TAVRIN_COPY)
#define wxART_TAVRIN_PASTE wxART_MAKE_ART_ID(wxART_TAVRIN_PASTE)
#define wxART_TAVRIN_UNDO wxART_MAKE_ART_ID(wxART_TAVRIN_UNDO)
#define wxART_TAVRIN_REDO wxART_MAKE_ART_ID(wxART_TAVRIN_REDO)
#define wxART_TAVRIN_NEW wxART_MAKE_ART_ID(wxART_TAVRIN_NEW)
#define wxART_TAVRIN_OPEN wxART_MAKE_ART_ID(wxART_TAVRIN_OPEN)
#define wxART_TAVRIN_SAVE wxART_MAKE_ART_ID(wxART_TAVRIN_SAVE)
#define wxART_TAVRIN_SAVEAS wxART_MAKE_ART_ID(wxART_TAVRIN_SAVEAS)
#define wxART_TAVRIN_PRINT wxART_MAKE_ART_ID(wxART_TAVRIN_PRINT)
#define wxART_TAVRIN_QUIT wxART_MAKE_ART_ID(wxART_TAVRIN_QUIT)
#define wxART_TAVRIN_PRINTPREVIEW wxART_MAKE_ART_ID(wxART_TAVRIN_PRINTPREVIEW)
#define wxART_TAVRIN_PLUS wxART_MAKE_ART_ID(wxART_TAVRIN_PLUS)
#define wxART_TAVRIN_MINUS wxART_MAKE_ART_ID(wxART_TAVRIN_MINUS)
#define wxART_TAVRIN_CLOSE wxART_MAKE_ART_ID(wxART_TAVRIN_CLOSE)

// ----------------------------------------------------------------------------
// wxTavrinArtProvider: the library's images, stock fall-backs and window icons
//
// The library pushes one on top of the provider stack when it starts, so its
// ids are answered before any other provider is asked.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinArtProvider : public wxArtProvider
{
public:
    wxTavrinArtProvider();

    // The bitmap for an id, centred without scaling on a transparent canvas
    // of the requested size; an invalid bitmap for an id this provider does
    // not know. A size with a component below 1 returns the image as it is.
    virtual wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client,
                                  const wxSize& size) wxOVERRIDE;

    // The application icon bundle for wxART_TAVRIN_APP, an empty one otherwise.
    virtual wxIconBundle CreateIconBundle(const wxArtID& id, const wxArtClient& client) wxOVERRIDE;

    // The application icons: one of the system's small icon size, then one of
    // its icon size, used as the window icons of the library's windows.
    static wxIconBundle GetAppIconBundle();

private:
    wxDECLARE_NO_COPY_CLASS(wxTavrinArtProvider);
};

#endif // _WX_TAVRIN_TAVRINART_H_
