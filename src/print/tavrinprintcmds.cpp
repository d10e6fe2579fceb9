/////////////////////////////////////////////////////////////////////////////
// Name:        src/print/tavrinprintcmds.cpp
// Purpose:     The editor's print commands: print, print preview, page setup
//              and print options
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinprint.h>
#include <wx/tavrin/wxext.h>

#include <wx/cmndata.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>

#include <memory>

#if wxUSE_PRINTING_ARCHITECTURE

bool wxTavrin::ShowPrintDialog()
{
    // An empty document has no pages: nothing to print, and no error.
    if (GetLength() == 0)
        return true;
    wxPrintDialogData dialogData(*wxTavrinPrintout::GetGlobalPrintData(true));
    wxPrinter printer(&dialogData);
    wxTavrinPrintout printout(this);
    wxTavrinPrintout::CheckFontScales(this);

    // A cancelled print is no error.
    if (printer.Print(this, &printout, true) || wxPrinter::GetLastError() != wxPRINTER_ERROR)
    {
        *wxTavrinPrintout::GetGlobalPrintData(true) = printer.GetPrintDialogData().GetPrintData();
        return true;
    }
    wxMessageBox(_("A print error occurred, perhaps your printer is not correctly setup?"),
                 _("Print error"), wxOK | wxICON_ERROR, this);
    return false;
}

bool wxTavrin::ShowPrintPreviewDialog()
{
    if (GetLength() == 0)
        return true;
    wxPrintDialogData dialogData(*wxTavrinPrintout::GetGlobalPrintData(true));
    // The font is checked once for the preview, not once for each of its
    // two printouts.
    wxTavrinPrintout::CheckFontScales(this);
    std::unique_ptr<wxPrintPreview> preview(
        new wxPrintPreview(new wxTavrinPrintout(this), new wxTavrinPrintout(this), &dialogData));
    if (!preview->IsOk())
    {
        wxMessageBox(_("A print error occurred, perhaps your printer is not correctly setup?"),
                     _("Print preview error"), wxOK | wxICON_ERROR, this);
        return false;
    }

    wxPreviewFrameEx* frame = new wxPreviewFrameEx(
        preview.release(), this, wxGetStockLabelEx(wxID_PREVIEW, wxSTOCK_WITHOUT_ELLIPSIS),
        wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, wxT("frame"));
    frame->SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    // Placed after it is laid out, which would size it to its contents.
    frame->Initialize();
    wxPlaceOverParent(frame, this);
    frame->Show(true);
    return true;
}

bool wxTavrin::ShowPrintPageSetupDialog()
{
    wxPageSetupDialogData* setupData = wxTavrinPrintout::GetGlobalPageSetupData(true);
    setupData->SetPrintData(*wxTavrinPrintout::GetGlobalPrintData(true));
    wxPageSetupDialog dialog(this, setupData);
    if (dialog.ShowModal() == wxID_CANCEL)
        return false;
    *wxTavrinPrintout::GetGlobalPrintData(true) = dialog.GetPageSetupDialogData().GetPrintData();
    *setupData = dialog.GetPageSetupDialogData();
    return true;
}

bool wxTavrin::ShowPrintOptionsDialog()
{
    wxTavrinPrintOptionsDialog dialog(this);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    ApplyPrintOptions(dialog);
    return true;
}

void wxTavrin::ApplyPrintOptions(const wxTavrinPrintOptionsDialog& dialog)
{
    wxTavrinPrefs& prefs = GetEditorPrefs();
    if (prefs.IsOk())
    {
        // The last one updates every editor of the set with all four.
        prefs.SetPrefInt(TAVRIN_PREF_PRINT_COLOUR_MODE, dialog.GetPrintColourMode(), false);
        prefs.SetPrefInt(TAVRIN_PREF_PRINT_MAGNIFICATION, dialog.GetPrintMagnification(), false);
        prefs.SetPrefInt(TAVRIN_PREF_PRINT_WRAP_MODE, dialog.GetPrintWrapMode() ? 1 : 0, false);
        prefs.SetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS, dialog.GetPrintLinenumbers(), true);
    }
    else
    {
        SetPrintColourMode(dialog.GetPrintColourMode());
        SetPrintMagnification(dialog.GetPrintMagnification());
        SetPrintWrapMode(dialog.GetPrintWrapMode() ? wxSTC_WRAP_WORD : wxSTC_WRAP_NONE);
    }
}

#endif // wxUSE_PRINTING_ARCHITECTURE
