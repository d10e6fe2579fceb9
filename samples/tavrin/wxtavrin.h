/////////////////////////////////////////////////////////////////////////////
// Name:        samples/tavrin/wxtavrin.h
// Purpose:     wxTavrinApp, the Orbek editor application
/////////////////////////////////////////////////////////////////////////////

#ifndef _ORBEK_WXTAVRIN_H_
#define _ORBEK_WXTAVRIN_H_

#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinopts.h>

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/intl.h>

// The application's own menu commands.
enum
{
    ID_APP_PROGRAMMING_HELP = 2280,
    ID_APP_COMMANDLINE_USAGE,
    ID_APP_TEST_SHELL,
    ID_APP_NEW_FRAME
};

WX_DECLARE_OBJARRAY(wxFileName, wxAppFileNameArray);

class wxTavrinApp : public wxApp
{
public:
    wxTavrinApp();
    virtual ~wxTavrinApp() {}

    virtual bool OnInit() wxOVERRIDE;
    virtual int OnExit() wxOVERRIDE;
    virtual void OnInitCmdLine(wxCmdLineParser& parser) wxOVERRIDE;
    virtual bool OnCmdLineParsed(wxCmdLineParser& parser) wxOVERRIDE;

    // Answers "--help" and "--version" on standard output before any window
    // or display is needed; false when neither was asked for.
    static bool RunInfoSwitches(int argc, char** argv, int* status);
    // The program's switches and options, as the usage lists them.
    static void SetCmdLineDesc(wxCmdLineParser& parser);
    // The program's name and version with those of the libraries it runs on.
    static wxString GetVersionText();
    // The program's name as users see it, "Orbek".
    static wxString GetDisplayName();

    // The option set of a new application: what every frame is built from.
    static wxTavrinOptions CreateDefaultOptions();

    // Adjust the option set after the command line and translations: the
    // default file name, the menus this program shows and its extra keys.
    void PrepareOptions();
    // Create a main frame with the application's option set; NULL on failure.
    wxTavrinFrame* CreateMainFrame();
    // Delete the global configuration, which writes it to its file.
    void ReleaseConfig();
    // The handler of the application's menu items on frame, the window
    // whose menu was used (help.cpp).
    void OnAppMenu(wxCommandEvent& event, wxTavrinFrame* frame);

    // A help window, independent of every other window, showing an HTML page.
    static wxFrame* CreateHelpFrame(const wxString& title, const wxString& html);
    // The user guide, with the command line and the menus of frame written in.
    static wxString GetUserGuide(wxTavrinFrame* frame);
    static wxString GetProgrammingGuide();

    // The shell demonstration over parent, modal (shelldemo.cpp).
    void ShowShellDemo(wxWindow* parent);
    // The demonstration's answer to an entered line.
    void OnShellEnter(wxTavrinEvent& event);

    // Expand the file arguments into every matching file below their folders,
    // at most limit files; shows the "Maximum number of files" message.
    void CollectRecursiveFiles(size_t limit, wxWindow* parent);
    // Open the file arguments in the frame; wildcards that were not expanded
    // are returned in failed.
    void OpenFiles(wxTavrinFrame* frame, wxArrayString& failed);

    wxTavrinFrame* GetMainFrame() const { return m_frame; }
    // The start-up window; forgotten when it is destroyed.
    void SetMainFrame(wxTavrinFrame* frame);
    wxTavrinOptions& GetOptions() { return m_options; }
    wxAppFileNameArray& GetFileNames() { return m_fileNames; }
    bool GetRecurse() const { return m_recurse; }
    wxLanguage GetLanguage() const { return m_language; }

protected:
    void OnMainFrameDestroy(wxWindowDestroyEvent& event);

    wxTavrinFrame* m_frame;
    wxTavrinOptions m_options;
    wxAppFileNameArray m_fileNames;
    bool m_recurse;
    wxLanguage m_language;
    wxLocale m_locale;
    wxString m_newConfigFile; // a configuration file the user asked to create
};

#endif // _ORBEK_WXTAVRIN_H_
