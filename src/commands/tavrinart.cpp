/////////////////////////////////////////////////////////////////////////////
// Name:        src/commands/tavrinart.cpp
// Purpose:     wxTavrinArtProvider and the library module that installs it
/////////////////////////////////////////////////////////////////////////////

#include "wx/tavrin/tavrinart.h"
#include "wx/tavrin/tavrinprint.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/module.h>
#include <wx/settings.h>

#include "tavrinart_xpm.h"

// ----------------------------------------------------------------------------
// The lookup table: own images first, then ids answered by stock art
// ----------------------------------------------------------------------------

namespace
{

struct wxTavrinArtEntry
{
    const char* id;
    const char* stockId;         // asked for again through the provider chain, or NULL
    const char* const* smallXpm; // own image, or NULL
    const char* const* largeXpm; // own image for large requests, or NULL
};

const wxTavrinArtEntry s_artTable[] = {
    {wxART_TAVRIN_SAVEALL, NULL, tavrin_saveall_xpm, NULL},
    {wxART_TAVRIN_PRINTSETUP, NULL, tavrin_printsetup_xpm, NULL},
    {wxART_TAVRIN_PRINTPAGESETUP, NULL, tavrin_pagesetup_xpm, NULL},
    {wxART_TAVRIN_FINDNEXT, NULL, tavrin_findnext_xpm, NULL},
    {wxART_TAVRIN_FINDUP, NULL, tavrin_findup_xpm, NULL},
    {wxART_TAVRIN_FINDDOWN, NULL, tavrin_finddown_xpm, NULL},
    {wxART_TAVRIN_PREFDLG_VIEW, wxART_FIND, NULL, NULL},
    {wxART_TAVRIN_PREFDLG_TABSEOL, wxART_LIST_VIEW, NULL, NULL},
    {wxART_TAVRIN_PREFDLG_FOLDWRAP, wxART_COPY, NULL, NULL},
    {wxART_TAVRIN_PREFDLG_PRINT, wxART_PRINT, NULL, NULL},
    {wxART_TAVRIN_PREFDLG_LOADSAVE, wxART_FILE_SAVE, NULL, NULL},
    {wxART_TAVRIN_PREFDLG_HIGHLIGHT, wxART_TIP, NULL, NULL},
    {wxART_TAVRIN_PREFDLG_STYLES, wxART_HELP_BOOK, NULL, NULL},
    {wxART_TAVRIN_PREFDLG_LANGS, wxART_HELP_SETTINGS, NULL, NULL},
    {wxART_TAVRIN_CLEAR, wxART_DELETE, NULL, NULL},
    {wxART_TAVRIN_FIND, wxART_FIND, NULL, NULL},
    {wxART_TAVRIN_REPLACE, wxART_FIND_AND_REPLACE, NULL, NULL},
    {wxART_TAVRIN_CUT, wxART_CUT, NULL, NULL},
    {wxART_TAVRIN_COPY, wxART_COPY, NULL, NULL},
    {wxART_TAVRIN_PASTE, wxART_PASTE, NULL, NULL},
    {wxART_TAVRIN_UNDO, wxART_UNDO, NULL, NULL},
    {wxART_TAVRIN_REDO, wxART_REDO, NULL, NULL},
    {wxART_TAVRIN_NEW, wxART_NEW, NULL, NULL},
    {wxART_TAVRIN_OPEN, wxART_FILE_OPEN, NULL, NULL},
    {wxART_TAVRIN_SAVE, wxART_FILE_SAVE, NULL, NULL},
    {wxART_TAVRIN_SAVEAS, wxART_FILE_SAVE_AS, NULL, NULL},
    {wxART_TAVRIN_PRINT, wxART_PRINT, NULL, NULL},
    {wxART_TAVRIN_QUIT, NULL, tavrin_quit16_xpm, tavrin_quit22_xpm},
    {wxART_TAVRIN_PRINTPREVIEW, NULL, tavrin_printpreview16_xpm, tavrin_printpreview22_xpm},
    {wxART_TAVRIN_PLUS, wxART_PLUS, NULL, NULL},
    {wxART_TAVRIN_MINUS, wxART_MINUS, NULL, NULL},
    {wxART_TAVRIN_CLOSE, wxART_CLOSE, NULL, NULL},
};

// A request is large when it exceeds the small application image by more
// than this in either direction.
const int TAVRIN_ART_LARGE_MARGIN = 5;

// The application image. Made by the first provider; released by the module
// before the toolkit shuts down, so no bitmap outlives it.
wxBitmap s_appBitmapSmall;
wxBitmap s_appBitmapLarge;

int GetMetricOr(wxSystemMetric index, int fallback)
{
    const int value = wxSystemSettings::GetMetric(index);
    return value > 0 ? value : fallback;
}

// The system's small icon and icon sizes, read once. Platforms that do not
// report them get the usual 16 and 32 pixels.
const wxSize& GetIconSize(bool small)
{
    static const wxSize s_smallIconSize(GetMetricOr(wxSYS_SMALLICON_X, 16),
                                        GetMetricOr(wxSYS_SMALLICON_Y, 16));
    static const wxSize s_iconSize(GetMetricOr(wxSYS_ICON_X, 32), GetMetricOr(wxSYS_ICON_Y, 32));
    return small ? s_smallIconSize : s_iconSize;
}

} // namespace

// ----------------------------------------------------------------------------
// wxTavrinArtProvider
// ----------------------------------------------------------------------------

wxTavrinArtProvider::wxTavrinArtProvider()
{
    if (!s_appBitmapSmall.IsOk())
    {
        s_appBitmapSmall = wxBitmap(tavrin_app16_xpm);
        s_appBitmapLarge = wxBitmap(tavrin_app32_xpm);
    }
}

wxBitmap wxTavrinArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient& client,
                                           const wxSize& reqSize)
{
    wxSize size(reqSize);
    if (size == wxDefaultSize)
        size = wxArtProvider::GetSizeHint(client);

    const bool large = size.x > s_appBitmapSmall.GetWidth() + TAVRIN_ART_LARGE_MARGIN ||
                       size.y > s_appBitmapSmall.GetHeight() + TAVRIN_ART_LARGE_MARGIN;

    wxBitmap bmp;
    if (id == wxART_TAVRIN_APP)
    {
        bmp = large ? s_appBitmapLarge : s_appBitmapSmall;
    }
    else
    {
        const wxTavrinArtEntry* entry = NULL;
        for (size_t n = 0; n < WXSIZEOF(s_artTable) && !entry; n++)
        {
            if (id == s_artTable[n].id)
                entry = &s_artTable[n];
        }
        if (!entry)
            return wxNullBitmap;

        if (large && entry->largeXpm)
            bmp = wxBitmap(entry->largeXpm);
        else if (entry->smallXpm)
            bmp = wxBitmap(entry->smallXpm);
        else
            bmp = wxArtProvider::GetBitmap(entry->stockId, wxART_OTHER, size);
    }

    // Fit to the requested size: centre on a transparent canvas, never scale.
    if (bmp.IsOk() && size.x >= 1 && size.y >= 1 && bmp.GetSize() != size)
    {
        wxImage image(bmp.ConvertToImage());
        image.Resize(size,
                     wxPoint((size.x - image.GetWidth()) / 2, (size.y - image.GetHeight()) / 2));
        bmp = wxBitmap(image);
    }
    return bmp;
}

wxIconBundle wxTavrinArtProvider::CreateIconBundle(const wxArtID& id,
                                                   const wxArtClient& WXUNUSED(client))
{
    // Without the application image the bitmaps of the bundle would be asked
    // of this same provider again.
    if (id == wxART_TAVRIN_APP && s_appBitmapSmall.IsOk())
        return GetAppIconBundle();
    return wxIconBundle();
}

/* static */
wxIconBundle wxTavrinArtProvider::GetAppIconBundle()
{
    wxIconBundle bundle;
    for (int n = 0; n < 2; n++)
    {
        const wxBitmap bmp(
            wxArtProvider::GetBitmap(wxART_TAVRIN_APP, wxART_OTHER, GetIconSize(n == 0)));
        if (!bmp.IsOk())
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(bmp);
        bundle.AddIcon(icon);
    }
    return bundle;
}

// ----------------------------------------------------------------------------
// wxTavrinModule: start-up and clean-up of the library
// ----------------------------------------------------------------------------

class wxTavrinModule : public wxModule
{
public:
    wxTavrinModule()
    {
        // The provider stack must exist before ours is pushed and is cleaned
        // up, with our provider in it, after this module's OnExit.
        AddDependency("wxArtProviderModule");
    }

    virtual bool OnInit() wxOVERRIDE
    {
        GetIconSize(true);
        wxArtProvider::Push(new wxTavrinArtProvider);
        return true;
    }

    virtual void OnExit() wxOVERRIDE
    {
        s_appBitmapSmall = wxNullBitmap;
        s_appBitmapLarge = wxNullBitmap;
#if wxUSE_PRINTING_ARCHITECTURE
        wxTavrinPrintout::SetGlobalPrintData(NULL, false);
        wxTavrinPrintout::SetGlobalPageSetupData(NULL, false);
#endif
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinModule, wxModule);
