/////////////////////////////////////////////////////////////////////////////
// Name:        samples/tavrin/help.cpp
// Purpose:     Orbek's help menu: the two guides in help windows, the
//              command-line usage box, the shell demo and further windows
/////////////////////////////////////////////////////////////////////////////

#include "wxtavrin.h"

#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/wxext.h>

#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "helppages.h"

namespace
{

// Where the generated parts go in the user guide.
const char s_usageMark[] = "<!--usage-->";
// GetUserGuide swaps both marks for generated HTML. As HTML comments they stay invisible in the
// page if nothing replaces them.
const char s_menusMark[] = "<!--menus-->";

// Makes plain text fit for HTML element content. Each input character is looked at once, so the
// ampersand of an entity just written is not escaped again. Quotes pass through unchanged, so the
// result does not suit attribute values.
wxString EscapeHtml(const wxString& text)
{
    wxString escaped;
    // The input length is a lower bound, and the string grows when something is escaped: "a<b"
    // goes in as three characters and comes out as six.
    escaped.reserve(text.length());
    for (wxUniChar c : text)
    {
        if (c == '&')
            escaped += wxT("&amp;");
        else if (c == '<')
            escaped += wxT("&lt;");
        else if (c == '>')
            escaped += wxT("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

// One table row per item of menu, the items of submenus after their own.
void AppendMenuRows(wxMenu* menu, const wxString& prefix, wxString& html)
{
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        // Separators have no label or keys and would give an empty row.
        if (item->IsSeparator())
            continue;
        const wxString label(prefix + item->GetItemLabelText());
        // The raw label holds the keys after a tab, as in "&Open\tCtrl+O". Without a tab
        // AfterFirst returns an empty string and the cell stays blank.
        const wxString keys(item->GetItemLabel().AfterFirst(wxT('\t')));
        html += wxT("<tr><td>") + EscapeHtml(label) + wxT("</td><td>") + EscapeHtml(keys) +
                wxT("</td><td>") + EscapeHtml(item->GetHelp()) + wxT("</td></tr>\n");
        // The path grows with each level, so an item "Close" in a submenu "Windows" is listed as
        // "Windows > Close". The path stays unescaped until a row is written, which keeps it from
        // being escaped twice.
        if (item->GetSubMenu())
            AppendMenuRows(item->GetSubMenu(), label + wxT(" > "), html);
    }
}

// A subsection with a table for each menu of the window's menu bar.
wxString MenuTables(wxTavrinFrame* frame)
{
    // A null frame and a frame without a menu bar end in the same short paragraph.
    wxMenuBar* menuBar = frame ? frame->GetMenuBar() : NULL;
    if (!menuBar)
        return wxT("<p>") + EscapeHtml(_("This window has no menus.")) + wxT("</p>\n");

    wxString html;
    for (size_t n = 0; n < menuBar->GetMenuCount(); n++)
    {
        html += wxT("<h3>") + EscapeHtml(menuBar->GetMenuLabelText(n)) + wxT("</h3>\n");
        html += wxT("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n<tr><th>") +
                EscapeHtml(_("Item")) + wxT("</th><th>") + EscapeHtml(_("Keys")) +
                wxT("</th><th>") + EscapeHtml(_("What it does")) + wxT("</th></tr>\n");
        AppendMenuRows(menuBar->GetMenu(n), wxEmptyString, html);
        html += wxT("</table>\n");
    }
    return html;
}

// Links to other pages open in the user's browser; links within the page
// are followed in the help window.
void OnHelpLink(wxHtmlLinkEvent& event)
{
    const wxString href(event.GetLinkInfo().GetHref());
    // Skipping the event leaves the link to wxHtmlWindow, whose own handling loads it into the
    // help window.
    if (href.StartsWith(wxT("https://")) || href.StartsWith(wxT("http://")))
        wxLaunchDefaultBrowser(href);
    else
        event.Skip();
}

} // namespace

wxString wxTavrinApp::GetUserGuide(wxTavrinFrame* frame)
{
    wxString html(wxString::FromUTF8(s_userGuideHtml));

    // This parser never parses anything; it is filled for its usage text alone.
    wxCmdLineParser parser;
    SetCmdLineDesc(parser);
    // The usage goes in escaped, so it cannot contain the second mark and disturb the next
    // replacement.
    html.Replace(s_usageMark, wxT("<pre>") + EscapeHtml(parser.GetUsageString()) + wxT("</pre>"));
    html.Replace(s_menusMark, MenuTables(frame));
    return html;
}

wxString wxTavrinApp::GetProgrammingGuide()
{
    return wxString::FromUTF8(s_programmingGuideHtml);
}

wxFrame* wxTavrinApp::CreateHelpFrame(const wxString& title, const wxString& html)
{
    // With no parent the frame outlives the window whose menu opened it. Closing destroys it, so
    // callers must not keep the returned pointer beyond that.
    wxFrame* frame = new wxFrame(NULL, wxID_ANY, title, wxDefaultPosition, wxSize(600, 400),
                                 wxDEFAULT_FRAME_STYLE, wxT("frame"));
    frame->SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    wxHtmlWindow* htmlWin = new wxHtmlWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                             wxHW_SCROLLBAR_AUTO, wxT("htmlWindow"));
    htmlWin->Bind(wxEVT_HTML_LINK_CLICKED, &OnHelpLink);
    if (!htmlWin->SetPage(html))
        htmlWin->SetPage(_("Unable to display help, sorry!"));
    frame->Centre(wxBOTH);
    frame->Show(true);
    return frame;
}

// CreateMainFrame binds this per window, so frame is the window the command came from. Identifiers
// not listed go on to other handlers.
void wxTavrinApp::OnAppMenu(wxCommandEvent& event, wxTavrinFrame* frame)
{
    switch (event.GetId())
    {
        case wxID_HELP:
            CreateHelpFrame(wxString::Format(_("Help for %s"), GetDisplayName()),
                            GetUserGuide(frame));
            break;
        case ID_APP_PROGRAMMING_HELP:
            CreateHelpFrame(wxString::Format(_("Programming help for %s"), GetDisplayName()),
                            GetProgrammingGuide());
            break;
        case ID_APP_COMMANDLINE_USAGE:
            wxShowCommandLineUsage(frame);
            break;
        case ID_APP_TEST_SHELL:
            ShowShellDemo(frame);
            break;
        case ID_APP_NEW_FRAME:
        {
            // The new window does not pass through SetMainFrame, so GetMainFrame still refers to
            // the start-up window.
            wxTavrinFrame* newFrame = CreateMainFrame();
            if (newFrame)
                newFrame->Show(true);
            break;
        }
        default:
            event.Skip();
    }
}
