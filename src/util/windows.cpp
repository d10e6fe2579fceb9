/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/windows.cpp
// Purpose:     Window placement, the command-line usage box and the preview frame
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#include <wx/cmdline.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

// Sizes and positions windows, asks for one choice out of a list and shows the command-line usage.
// wxAskSingleChoiceIndex passes its dialog through wxFitChoiceDialog before showing it, so the
// list grows while the dialog is still hidden. The two placement functions work on a window that
// already exists: one derives missing extents from the display, the other takes over the rectangle
// or the maximized state of another window. The preview frame raises its parent when it is
// destroyed.
void wxShowCommandLineUsage(wxWindow* parent)
{
    wxCHECK_RET(wxTheApp, wxT("No application in wxShowCommandLineUsage"));

    wxCmdLineParser parser;
    wxTheApp->OnInitCmdLine(parser);
    wxMessageBox(parser.GetUsageString(), wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
                 parent);
}

// Only enlarges: the dialog stays as it is when it has no list box, no sizer or a list that is
// tall enough. Just the direct children are searched, and the first list box wins.
void wxFitChoiceDialog(wxDialog* dlg)
{
    wxCHECK_RET(dlg, wxT("Invalid dialog in wxFitChoiceDialog"));
    wxListBox* list = NULL;
    for (wxWindow* child : dlg->GetChildren())
    {
        if (!list)
            list = dynamic_cast<wxListBox*>(child);
    }
    if (!list || !dlg->GetSizer())
        return;
    // A row takes the text's height and the theme's padding around it.
    const int rows = wxMax(1, wxMin((int)list->GetCount(), 15));
    // With 20 entries and a character height of 16, rows is capped at 15 and the height is 15 *
    // (16 + 8) + 8 = 368. An empty list still counts as one row.
    const int height = rows * (list->GetCharHeight() + 8) + 8;
    if (list->GetBestSize().y >= height)
        return;
    list->SetMinSize(wxSize(list->GetBestSize().x, height));
    // The sizer works out the dialog's size from the new minimum; centring comes last because that
    // size has changed.
    dlg->GetSizer()->SetSizeHints(dlg);
    dlg->Centre();
}

void wxLetButtonShrink(wxWindow* button)
{
    wxCHECK_RET(button, wxT("Invalid button in wxLetButtonShrink"));
#ifdef __WXGTK__
    GtkWidget* widget = button->GetHandle();
    if (!widget)
        return;
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        css, "* { padding: 0; margin: 0; min-width: 0; min-height: 0; border-width: 0; }", -1,
        NULL);
    // The provider goes to this widget's own style context, so other buttons keep their theme. The
    // context holds its own reference, which is why ours can be dropped below.
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
#endif
}

int wxAskSingleChoiceIndex(const wxString& message, const wxString& caption,
                           const wxArrayString& choices, int initial, wxWindow* parent)
{
    wxSingleChoiceDialog dlg(parent, message, caption, choices, (void**)NULL, wxCHOICEDLG_STYLE);
    // An initial index out of range is ignored and the dialog keeps its default selection.
    if (initial >= 0 && initial < (int)choices.GetCount())
        dlg.SetSelection(initial);
    wxFitChoiceDialog(&dlg);
    return dlg.ShowModal() == wxID_OK ? dlg.GetSelection() : wxNOT_FOUND;
}

void wxPlaceTopLevelWindow(wxTopLevelWindow* win, const wxPoint& pos, const wxSize& size,
                           int margin_percent)
{
    wxCHECK_RET(win, wxT("Invalid window in wxPlaceTopLevelWindow"));
    wxCHECK_RET(margin_percent >= 0 && margin_percent < 50,
                wxT("Invalid margin in wxPlaceTopLevelWindow"));

    const int display = wxDisplay::GetFromWindow(win);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    // A margin of 10 leaves 80 percent, so a width of 1920 gives 1536. The check above keeps the
    // share at 2 percent or more.
    const int percent = 100 - 2 * margin_percent;

    // Each unset extent is a share of the display.
    wxSize winSize = size;
    if (winSize.x == wxDefaultCoord)
        winSize.x = area.width * percent / 100;
    if (winSize.y == wxDefaultCoord)
        winSize.y = area.height * percent / 100;
    win->SetSize(winSize);

    // Centring follows the resize because it depends on the final size.
    if (pos == wxDefaultPosition)
        win->CentreOnScreen(wxBOTH);
    else
        win->Move(pos);
}

void wxPlaceOverParent(wxTopLevelWindow* win, wxWindow* parent)
{
    wxCHECK_RET(win, wxT("Invalid window in wxPlaceOverParent"));

    wxWindow* ref = parent ? wxGetTopLevelParent(parent) : wxTheApp->GetTopWindow();
    wxTopLevelWindow* refTop = dynamic_cast<wxTopLevelWindow*>(ref);
    if (!refTop || refTop == win)
        return;

    if (refTop->IsMaximized() || refTop->IsFullScreen())
        win->Maximize();
    else
        win->SetSize(refTop->GetRect(), wxSIZE_AUTO);
}

// ----------------------------------------------------------------------------
// wxPreviewFrameEx
// ----------------------------------------------------------------------------

#if wxUSE_PRINTING_ARCHITECTURE

wxIMPLEMENT_CLASS(wxPreviewFrameEx, wxPreviewFrame);

wxPreviewFrameEx::wxPreviewFrameEx(wxPrintPreviewBase* preview, wxWindow* parent,
                                   const wxString& title, const wxPoint& pos, const wxSize& size,
                                   long style, const wxString& name)
    : wxPreviewFrame(preview, parent, title, pos, size, style, name)
{
}

bool wxPreviewFrameEx::Destroy()
{
    // Closing the preview would otherwise leave some other window in front.
    wxWindow* parent = GetParent();
    const bool ok = wxPreviewFrame::Destroy();
    if (parent && !parent->IsBeingDeleted())
        parent->Raise();
    return ok;
}

#endif // wxUSE_PRINTING_ARCHITECTURE
