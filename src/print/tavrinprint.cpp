/////////////////////////////////////////////////////////////////////////////
// Name:        src/print/tavrinprint.cpp
// Purpose:     The shared print settings and wxTavrinPrintout: page breaking
//              and drawing through the control's own page formatter
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinprint.h>

#if wxUSE_PRINTING_ARCHITECTURE

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>

#include "pagebreaker.h"

#include <wx/cmndata.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstring>
#include <memory>

namespace
{

wxTavrinHeld<wxPrintData> s_printData;
wxTavrinHeld<wxPageSetupDialogData> s_pageSetupData;

// The progress box is brought up to date at most this often: each update
// yields to the event loop, which would cost more than the layout itself.
const long s_progressIntervalMs = 100;

// The control lays a wrapped line out whole for every page it is on, so a
// line of megabytes would take hours to print; beyond this length the
// printout cuts lines off instead of wrapping them.
const int s_longestWrappedLine = 100000;

// The length of the document's longest line, in bytes.
int LongestLine(const wxStyledTextCtrl* ctrl)
{
    const char* text = ctrl->GetCharacterPointer();
    const char* end = text + ctrl->GetLength();
    int longest = 0;
    while (text < end)
    {
        const char* eol = static_cast<const char*>(memchr(text, '\n', end - text));
        if (!eol)
            eol = end;
        longest = wxMax(longest, int(eol - text));
        text = eol + 1;
    }
    return longest;
}

} // namespace

bool wxTavrinPrintout::ms_warnUnscalableFont = true;

wxPrintData* wxTavrinPrintout::GetGlobalPrintData(bool create)
{
    if (!s_printData.Get() && create)
    {
        wxPrintData* data = new wxPrintData;
        data->SetPaperId(wxPAPER_LETTER);
        s_printData.Set(data, false);
    }
    return s_printData.Get();
}

void wxTavrinPrintout::SetGlobalPrintData(wxPrintData* data, bool is_static)
{
    s_printData.Set(data, is_static);
}

wxPageSetupDialogData* wxTavrinPrintout::GetGlobalPageSetupData(bool create)
{
    if (!s_pageSetupData.Get() && create)
    {
        wxPageSetupDialogData* data = new wxPageSetupDialogData;
        data->SetPaperId(wxPAPER_LETTER);
        data->SetMarginTopLeft(wxPoint(20, 20));
        data->SetMarginBottomRight(wxPoint(20, 20));
        s_pageSetupData.Set(data, false);
    }
    return s_pageSetupData.Get();
}

void wxTavrinPrintout::SetGlobalPageSetupData(wxPageSetupDialogData* data, bool is_static)
{
    s_pageSetupData.Set(data, is_static);
}

wxTavrinPrintout::wxTavrinPrintout(wxTavrin* editor, const wxString& title)
    : wxPrintout(title), m_editor(editor), m_edgeMode(-1), m_wrapMode(wxSTC_WRAP_NONE)
{
    m_marginWidths[0] = m_marginWidths[1] = m_marginWidths[2] = -1;
    wxCHECK_RET(editor, wxT("Invalid editor in wxTavrinPrintout"));
}

bool wxTavrinPrintout::CheckFontScales(wxTavrin* editor)
{
    if (!ms_warnUnscalableFont || !editor || !editor->GetEditorStyles().IsOk())
        return ms_warnUnscalableFont;

    // The toolkit gives text extents in logical units, which a DC scaled by
    // one half doubles: the font scales when its height on the device halves.
    wxClientDC dc(editor);
    dc.SetFont(editor->GetEditorStyles().GetFont(TAVRIN_STYLE_DEFAULT, true));
    wxCoord width = 0, fullHeight = 0, halfHeight = 0;
    dc.SetUserScale(1.0, 1.0);
    dc.GetTextExtent(wxT("W"), &width, &fullHeight);
    fullHeight = dc.LogicalToDeviceYRel(fullHeight);
    dc.SetUserScale(0.5, 0.5);
    dc.GetTextExtent(wxT("W"), &width, &halfHeight);
    halfHeight = dc.LogicalToDeviceYRel(halfHeight);
    dc.SetUserScale(1.0, 1.0);

    if (halfHeight >= fullHeight &&
        wxMessageBox(_("The font cannot be properly scaled for the printout\nand the output may "
                       "be corrupted.\nPress cancel to not see this warning again."),
                     _("Unscalable font"), wxOK | wxCANCEL | wxICON_INFORMATION | wxCENTRE,
                     editor) == wxCANCEL)
        ms_warnUnscalableFont = false;
    return ms_warnUnscalableFont;
}

int wxTavrinPrintout::GetPrintLineNumberWidth() const
{
    const wxTavrinPrefs& prefs = m_editor->GetEditorPrefs();
    const int mode = prefs.IsOk() ? prefs.GetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS) : 0;
    // The editor's margin 0 as the screen shows it, or as it was before the
    // printout took it over.
    const int shownWidth = m_marginWidths[0] >= 0 ? m_marginWidths[0] : m_editor->GetMarginWidth(0);
    const bool shown = shownWidth > 0 && m_editor->GetMarginType(0) == wxSTC_MARGIN_NUMBER;
    if (mode == 1 || (mode == 0 && !shown))
        return 0;

    // As many digits as the line count has, each as wide as a "5".
    const int digits =
        wxMax(1, (int)wxString::Format(wxT("%d"), m_editor->GetLineCount()).length());
    return m_editor->TextWidth(wxSTC_STYLE_LINENUMBER, wxString(wxT('5'), digits));
}

void wxTavrinPrintout::ApplyPrintLayout()
{
    if (m_edgeMode >= 0)
        return; // already applied
    m_edgeMode = m_editor->GetEdgeMode();
    m_editor->SetEdgeMode(wxSTC_EDGE_NONE);
    m_wrapMode = m_editor->GetPrintWrapMode();
    if (m_wrapMode != wxSTC_WRAP_NONE && LongestLine(m_editor) > s_longestWrappedLine)
        m_editor->SetPrintWrapMode(wxSTC_WRAP_NONE);
    for (int n = 0; n < 3; n++)
        m_marginWidths[n] = m_editor->GetMarginWidth(n);
    m_editor->SetMarginWidth(0, GetPrintLineNumberWidth());
    m_editor->SetMarginWidth(1, 0);
    m_editor->SetMarginWidth(2, 0);
}

void wxTavrinPrintout::RestoreLayout()
{
    if (m_edgeMode >= 0)
    {
        m_editor->SetEdgeMode(m_edgeMode);
        m_editor->SetPrintWrapMode(m_wrapMode);
    }
    for (int n = 0; n < 3; n++)
    {
        if (m_marginWidths[n] >= 0)
            m_editor->SetMarginWidth(n, m_marginWidths[n]);
        m_marginWidths[n] = -1;
    }
    m_edgeMode = -1;
}

bool wxTavrinPrintout::OnBeginDocument(int startPage, int endPage)
{
    if (!m_editor)
        return false;
    ApplyPrintLayout();
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

void wxTavrinPrintout::OnEndDocument()
{
    if (m_editor)
        RestoreLayout();
    wxPrintout::OnEndDocument();
}

bool wxTavrinPrintout::HasPage(int page)
{
    return page >= 1 && page <= (int)m_pages.GetCount();
}

bool wxTavrinPrintout::SetupDC()
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;

    int w = 0, h = 0, pw = 0, ph = 0, mw = 0, mh = 0;
    int screenX = 0, screenY = 0, printerX = 0, printerY = 0;
    dc->GetSize(&w, &h);
    GetPageSizePixels(&pw, &ph);
    GetPageSizeMM(&mw, &mh);
    GetPPIScreen(&screenX, &screenY);
    GetPPIPrinter(&printerX, &printerY);
    if (screenX <= 0 || screenY <= 0 || printerX <= 0 || printerY <= 0)
        return false;
    // The toolkit's print preview on GTK gives the page only in millimetres.
    if (pw <= 0 || ph <= 0)
    {
        pw = int(mw * printerX / 25.4);
        ph = int(mh * printerY / 25.4);
    }
    if (pw <= 0 || ph <= 0)
        return false;

    // The control draws in screen pixels on a DC scaled to the paper.
    dc->SetUserScale((double(w) / pw) * (double(printerX) / screenX),
                     (double(h) / ph) * (double(printerY) / screenY));

    const double fx = screenX / 25.4, fy = screenY / 25.4;
    m_printRect = wxRect(0, 0, int(mw * fx), int(mh * fy));

    const wxPageSetupDialogData* setup = GetGlobalPageSetupData(true);
    const wxPoint topLeft = setup->GetMarginTopLeft();
    const wxPoint bottomRight = setup->GetMarginBottomRight();
    const int left = int(topLeft.x * fx), top = int(topLeft.y * fy);
    m_pageRect = wxRect(left, top, m_printRect.width - int(bottomRight.x * fx) - left,
                        m_printRect.height - int(bottomRight.y * fy) - top);
    return true;
}

void wxTavrinPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    wxCHECK_RET(minPage && maxPage && pageFrom && pageTo,
                wxT("Null value in wxTavrinPrintout::GetPageInfo"));
    *minPage = *maxPage = *pageFrom = *pageTo = 0;
    if (!m_editor || !SetupDC())
    {
        m_pages.Clear();
        m_layout = Layout();
        return;
    }

    // Pages are measured with the margins they are printed with.
    const bool applied = m_edgeMode >= 0;
    ApplyPrintLayout();

    // The print preview asks again for every page it draws: the pages of
    // the same text on the same page are found once.
    const Layout layout = {m_pageRect,
                           m_printRect,
                           m_editor->GetLength(),
                           m_editor->GetModify() ? m_editor->GetCurrentPos() : -1,
                           m_editor->GetPrintMagnification(),
                           m_editor->GetPrintWrapMode(),
                           m_editor->GetMarginWidth(0)};
    if (!(layout == m_layout))
    {
        m_pages.Clear();
        Paginate();
        m_layout = layout;
    }

    if (!applied)
        RestoreLayout();

    if (!m_pages.IsEmpty())
    {
        *minPage = *pageFrom = 1;
        *maxPage = *pageTo = (int)m_pages.GetCount();
    }
}

void wxTavrinPrintout::Paginate()
{
    const int length = m_editor->GetLength();
    const int lines = m_editor->GetLineCount();
    // Margins larger than the paper leave no room for any text.
    if (length > 0 && m_pageRect.width > 0 && m_pageRect.height > 0)
    {
        m_editor->EnsureStyled(-1);
        wxBusyCursor busy;
        // The preview lays its pages out while it paints, where the progress
        // box may not let the event loop run.
        std::unique_ptr<wxProgressDialog> progress;
        if (!IsPreview())
        {
            wxWindow* focus = wxWindow::FindFocus();
            progress.reset(new wxProgressDialog(_("Formatting printout"), _("Page 1 of ?"), 100,
                                                focus ? wxGetTopLevelParent(focus) : NULL,
                                                wxPD_AUTO_HIDE));
        }
        wxStopWatch sinceUpdate;
        wxTavrinPageBreaker breaker(m_editor, GetDC(), m_pageRect, m_printRect);
        int pos = 0;
        while (pos < length)
        {
            m_pages.Add(pos);
            int next = breaker.NextPage(pos);
            // A page that holds not even one line (a huge font scale) still
            // moves on by a line, so the layout always ends.
            if (next <= pos)
                next =
                    wxMax(pos + 1, m_editor->PositionFromLine(m_editor->LineFromPosition(pos) + 1));
            pos = wxMin(next, length);

            if (progress && (sinceUpdate.Time() >= s_progressIntervalMs || pos >= length))
            {
                const int pages = (int)m_pages.GetCount();
                const int lastLine = pos < 2 ? 0 : m_editor->LineFromPosition(pos - 1);
                const int estimate = int((long long)pages * lines / wxMax(1, lastLine)) + 1;
                progress->Update(int((long long)pos * 100 / length),
                                 wxString::Format(_("Page %d of %d"), pages, estimate));
                sinceUpdate.Start();
            }
        }
    }
}

bool wxTavrinPrintout::OnPrintPage(int page)
{
    if (!m_editor || !GetDC() || !HasPage(page) || !SetupDC())
        return false;
    // The text may have changed under an open preview since the pages were
    // found: never draw past its end.
    const int length = m_editor->GetLength();
    const int start = wxMin(m_pages[page - 1], length);
    const int end = wxMin(page < (int)m_pages.GetCount() ? m_pages[page] : length, length);
    m_editor->FormatRange(true, start, end, GetDC(), GetDC(), m_pageRect, m_printRect);
    return true;
}

#endif // wxUSE_PRINTING_ARCHITECTURE
