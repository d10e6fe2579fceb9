/////////////////////////////////////////////////////////////////////////////
// Name:        samples/tavrin/shelldemo.cpp
// Purpose:     The shell demonstration of Orbek's help menu
/////////////////////////////////////////////////////////////////////////////

#include "wxtavrin.h"

#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinshell.h>

#include <wx/dialog.h>
#include <wx/sizer.h>

namespace
{

// The greeting, line by line.
const char* const s_welcome[] = {
    wxTRANSLATE("Welcome to a test of the wxTavrinShell.\n\n"),
    wxTRANSLATE("This simple test merely responds to the wxEVT_TAVRINSHELL_ENTER\n"),
    wxTRANSLATE("events and prints the contents of the line when you press enter.\n\n"),
    wxTRANSLATE("For demo purposes, the shell understands these simple commands.\n"),
    wxTRANSLATE(" SetMaxHistoryLines num : set the number of lines in history buffer\n"),
    wxTRANSLATE(" SetMaxLines num [overflow=2000] : set the number of lines displayed\n"),
    wxTRANSLATE("   and optionally the number of lines to overflow before deleting\n"),
    wxTRANSLATE(" Quit : quit the wxTavrinShell demo\n"),
};

// The line the dialog is made wide enough for.
const wxChar s_widestLine[] =
    wxT(" SetMaxHistoryLines num : set the number of lines in history buffer  ");

// The shell shows only its marker margin, which carries the prompt.
const struct
{
    // A TAVRIN_PREF_ identifier; ShowShellDemo sets each one to the value beside it.
    int pref;
    int value;
} s_shellPrefs[] = {
    {TAVRIN_PREF_INDENT_GUIDES, 0},    {TAVRIN_PREF_EDGE_MODE, 0},
    {TAVRIN_PREF_VIEW_LINE_MARGIN, 0}, {TAVRIN_PREF_VIEW_MARKER_MARGIN, 1},
    {TAVRIN_PREF_VIEW_FOLD_MARGIN, 0},
};

// A whole decimal number that fits an int.
bool ToInt(const wxString& text, int* value)
{
    // Where long is wider than int, 3000000000 converts well and the range test has to refuse it.
    // Text that is empty or has other characters after the digits already fails in ToLong. On
    // failure *value keeps what the caller put there, which OnShellEnter uses for its default
    // overflow.
    long number;
    if (!text.ToLong(&number, 10) || number < INT_MIN || number > INT_MAX)
        return false;
    *value = (int)number;
    return true;
}

} // namespace

// The dialog lives on the stack and owns the shell as its child window, so the shell is destroyed
// with it when this method returns.
void wxTavrinApp::ShowShellDemo(wxWindow* parent)
{
    wxDialog dialog(parent, wxID_ANY, wxT("wxTavrinShell"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxT("dialog"));
    wxTavrinShell* shell = new wxTavrinShell(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                             wxT("wxTavrinShell"));

    // Preferences of its own; the styles and languages are the program's,
    // so style changes made elsewhere reach the shell.
    wxTavrinPrefs prefs(true);
    for (size_t n = 0; n < WXSIZEOF(s_shellPrefs); n++)
        prefs.SetPrefInt(s_shellPrefs[n].pref, s_shellPrefs[n].value, true);
    shell->RegisterPrefs(prefs);
    shell->RegisterStyles(m_options.GetEditorStyles());
    shell->RegisterLangs(m_options.GetEditorLangs());
    shell->SetLanguage(TAVRIN_LANG_PYTHON);

    // The greeting and the first prompt are written between this call and the matching
    // EndWriteable; keep the two paired.
    shell->BeginWriteable(true);
    // The table holds the untranslated strings, which wxTRANSLATE merely marks. They are looked up
    // here, when the catalogue is loaded.
    for (size_t n = 0; n < WXSIZEOF(s_welcome); n++)
        shell->AppendText(wxGetTranslation(s_welcome[n]));
    shell->CheckPrompt(true);
    shell->EndWriteable(true);

    // The application object outlives the modal dialog, so the handler needs no unbinding.
    shell->Bind(wxEVT_TAVRINSHELL_ENTER, &wxTavrinApp::OnShellEnter, this);

    // The width is measured in the shell's default style, so this comes after the styles are
    // registered. The extra 30 pixels leave room beside the text.
    dialog.SetSize(-1, -1, shell->TextWidth(wxSTC_STYLE_DEFAULT, s_widestLine) + 30, -1);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 with wxEXPAND lets the shell fill the dialog and follow the user's resizing.
    sizer->Add(shell, 1, wxEXPAND);
    dialog.SetSizer(sizer);
    shell->SetFocus();

    dialog.ShowModal();
}

// Echoes the line, runs it if it is a known command and then asks for a new prompt. An unknown
// command gets the echo and no error.
void wxTavrinApp::OnShellEnter(wxTavrinEvent& event)
{
    wxTavrinShell* shell = dynamic_cast<wxTavrinShell*>(event.GetEventObject());
    wxCHECK_RET(shell, wxT("Invalid shell in wxTavrinApp::OnShellEnter"));
    const wxString text(event.GetString());

    shell->AppendText(_("\nText Entered : '") + text + wxT("'\n"));

    // The command is the text before the first space, in lower case: "SetMaxLines 10 500" gives
    // "setmaxlines". The quit test below strips the whole line instead, so spaces around the word
    // do not matter there.
    const wxString command(text.BeforeFirst(wxT(' ')).Lower());
    if (text.Lower().Strip(wxString::both) == wxT("quit"))
    {
        // Travels up to the dialog, whose OK handling ends it.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(shell);
        // ProcessEvent ends the modal loop, but the dialog itself lasts until ShowModal has
        // returned in ShowShellDemo. The shell is therefore still valid for the prompt at the end
        // of this method.
        shell->GetEventHandler()->ProcessEvent(ok);
    }
    else if (command == wxT("setmaxhistorylines"))
    {
        // The number is not stripped: "5 " is no number.
        int lines;
        // Without an argument AfterFirst returns an empty string, which ToInt refuses, so the
        // error text appears.
        if (ToInt(text.AfterFirst(wxT(' ')), &lines))
        {
            shell->SetMaxHistoryLines(lines);
            shell->AppendText(
                wxString::Format(_("The maximum number of history lines is set to %d.\n"),
                                 shell->GetMaxHistoryLines()));
        }
        else
            shell->AppendText(_("ERR: Expected number, eg. SetMaxHistoryLines 10\n"));
    }
    else if (command == wxT("setmaxlines"))
    {
        // Stripping at each step allows extra spaces: "10   500" splits into "10" and "500". With
        // "10 20 30" the second part is "20 30", no number, and the line is refused.
        const wxString args(text.AfterFirst(wxT(' ')).Strip(wxString::both));
        const wxString first(args.BeforeFirst(wxT(' ')).Strip(wxString::both));
        const wxString second(args.AfterFirst(wxT(' ')).Strip(wxString::both));
        // The overflow stays 2000 when the second number is left out.
        int maxLines = 0, overflow = 2000;
        // Both numbers are checked before the shell is touched, so a bad second number leaves the
        // limits as they were.
        if (ToInt(first, &maxLines) && (second.empty() || ToInt(second, &overflow)))
        {
            shell->SetMaxLines(maxLines, overflow);
            // The values in force: a negative overflow counts as none.
            shell->AppendText(wxString::Format(_("The maximum number of displayed lines is set "
                                                 "to\n  %d with an overflow of %d lines before "
                                                 "deleting up to max lines.\n"),
                                               shell->GetMaxLines(), shell->GetOverflowLines()));
        }
        else
            shell->AppendText(_("ERR: Expected number, eg. SetMaxLines 10 [2000]\n"));
    }

    // Reached from each branch, including after an error message.
    shell->CheckPrompt(true);
}
