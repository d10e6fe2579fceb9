/////////////////////////////////////////////////////////////////////////////
// Name:        samples/tavrin/wxtavrin.cpp
// Purpose:     wxTavrinApp: command line, configuration store, translations
//              and the main frame of Orbek
/////////////////////////////////////////////////////////////////////////////

#include "wxtavrin.h"

#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>
#include <wx/tavrin/wxext.h>

#include <wx/arrimpl.cpp>
#include <wx/artprov.h>
#include <wx/clipbrd.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/msgout.h>
#include <wx/stc/stc.h>
#include <wx/utils.h>

// Generates the methods of the array declared in the header and needs wx/arrimpl.cpp included
// first. The array holds its own copies of the wxFileName objects.
WX_DEFINE_OBJARRAY(wxAppFileNameArray);

namespace
{

// OnCmdLineParsed looks the entries up by their long names, so a renamed entry must be renamed
// there too. The wxCMD_LINE_NONE row ends the table and has to stay last. The help switch is
// missing here because the base class's OnInitCmdLine adds it.
const wxCmdLineEntryDesc s_cmdLineDesc[] = {
    {wxCMD_LINE_SWITCH, "1", "single", wxTRANSLATE("single file mode"), wxCMD_LINE_VAL_NONE,
     wxCMD_LINE_PARAM_OPTIONAL},
    {wxCMD_LINE_SWITCH, "r", "recurse",
     wxTRANSLATE("open the given filespecs recursively, quote values \"*.txt\""),
     wxCMD_LINE_VAL_NONE, wxCMD_LINE_PARAM_OPTIONAL},
    {wxCMD_LINE_OPTION, "c", "config", wxTRANSLATE("use config file"), wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_NEEDS_SEPARATOR},
    {wxCMD_LINE_PARAM, NULL, NULL, wxTRANSLATE("input filename(s)"), wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
    {wxCMD_LINE_OPTION, "l", "lang", wxTRANSLATE("Specify language"), wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL},
    {wxCMD_LINE_SWITCH, NULL, "langdialog", wxTRANSLATE("Language dialog"), wxCMD_LINE_VAL_NONE,
     wxCMD_LINE_PARAM_OPTIONAL},
    {wxCMD_LINE_SWITCH, NULL, "version", wxTRANSLATE("show the version and exit"),
     wxCMD_LINE_VAL_NONE, wxCMD_LINE_PARAM_OPTIONAL},
    {wxCMD_LINE_NONE, NULL, NULL, NULL, wxCMD_LINE_VAL_NONE, 0},
};

// The application's help menu, in menu order; 0 is a separator.
const struct
{
    // A new command also needs an entry in the connected list of CreateMainFrame and a case in
    // OnAppMenu for this program to handle it.
    int id;
    const char* label; // NULL: the stock label
    const char* help;  // %s is the display name
} s_helpMenuItems[] = {
    {wxID_HELP, NULL, wxTRANSLATE("Show help on using %s")},
    {ID_APP_PROGRAMMING_HELP, wxTRANSLATE("Programming help..."),
     wxTRANSLATE("Show help on the %s library")},
    {ID_APP_COMMANDLINE_USAGE, wxTRANSLATE("C&ommand line usage..."),
     wxTRANSLATE("Show command line help")},
    {0, NULL, NULL},
    {ID_APP_TEST_SHELL, wxTRANSLATE("Test TAVRIN shell..."),
     wxTRANSLATE("Test the TAVRIN shell component")},
    {0, NULL, NULL},
    {wxID_ABOUT, NULL, wxTRANSLATE("About this program")},
};

// This one names the translation catalogue. The display name below is for titles, but it is also
// passed to CreateFileConfig, so changing it affects more than what users see.
const wxChar* const s_appName = wxT("orbek");
const wxChar* const s_appDisplayName = wxT("Orbek");

} // namespace

// Runs from the constructor, before the command line is read or a catalogue is loaded. These are
// starting values: OnCmdLineParsed then picks notebook or splitter, and PrepareOptions sets the
// translated file name and clears the alphabetical page order.
wxTavrinOptions wxTavrinApp::CreateDefaultOptions()
{
    return wxTavrinOptions(TAVRIN_CTRL_POPUPMENU | TAVRIN_CTRL_QUERY_SAVEMODIFIED,
                           TAVRIN_SPLITTER_POPUPMENU | TAVRIN_SPLITTER_SPLIT_SCROLLBARS,
                           TAVRIN_NOTEBOOK_POPUPMENU | TAVRIN_NOTEBOOK_ALPHABETICAL_PAGES |
                               TAVRIN_NOTEBOOK_UPDATE_PAGENAMES,
                           TAVRIN_FRAME_NOTEBOOK | TAVRIN_FRAME_TOOLBAR | TAVRIN_FRAME_MENUBAR |
                               TAVRIN_FRAME_STATUSBAR | TAVRIN_FRAME_FILEHISTORY,
                           TAVRIN_CONFIG_FILEHISTORY | TAVRIN_CONFIG_FINDREPLACE |
                               TAVRIN_CONFIG_PREFS | TAVRIN_CONFIG_STYLES | TAVRIN_CONFIG_LANGS |
                               0x02,
                           wxTavrinOptions::GetGlobalDefaultFileName(), wxEmptyString,
                           wxTavrinOptions::GetGlobalDefaultFileExtensions());
}

// The frame stays NULL until OnInit has created it. wxLANGUAGE_DEFAULT stands for the system's
// language unless the command line names another.
wxTavrinApp::wxTavrinApp()
    : m_frame(NULL), m_options(CreateDefaultOptions()), m_recurse(false),
      m_language(wxLANGUAGE_DEFAULT)
{
}

// Shared by the real application, the console application and the user guide, so that all three
// describe the same switches.
void wxTavrinApp::SetCmdLineDesc(wxCmdLineParser& parser)
{
    parser.SetDesc(s_cmdLineDesc);
}

// The base class adds the standard wxWidgets switches after the program's own.
void wxTavrinApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    SetCmdLineDesc(parser);
    wxApp::OnInitCmdLine(parser);
}

wxString wxTavrinApp::GetDisplayName()
{
    return s_appDisplayName;
}

// Gives three lines: the editor library, wxWidgets and the Scintilla control it wraps.
wxString wxTavrinApp::GetVersionText()
{
    return wxString::Format(wxT("%s\n%s\n%s\n"), wxTavrinGetVersionString(),
                            wxGetLibraryVersionInfo().GetVersionString(),
                            wxStyledTextCtrl::GetLibraryVersionInfo().GetVersionString());
}

namespace
{

// The console application that answers "--help" and "--version": it needs
// the base library (strings, translations) but neither a display nor GTK.
class wxTavrinInfoApp : public wxAppConsole
{
public:
    // Mirrors wxTavrinApp::OnInitCmdLine but calls the console base class, since this object is no
    // wxApp.
    virtual void OnInitCmdLine(wxCmdLineParser& parser) wxOVERRIDE
    {
        wxTavrinApp::SetCmdLineDesc(parser);
        wxAppConsole::OnInitCmdLine(parser);
    }
};

} // namespace

// Returning true means the run is over and *status is the exit code for main. When it returns
// false, *status is untouched and main goes on to start the GUI.
bool wxTavrinApp::RunInfoSwitches(int argc, char** argv, int* status)
{
    bool help = false, version = false;
    wxString langName;
    // The arguments are scanned by hand because the library is not initialised yet. The scan
    // starts behind the program name and stops at "--", after which everything is a file name.
    for (int n = 1; n < argc; n++)
    {
        const wxString arg(argv[n]);
        wxString rest;
        if (arg == wxT("--"))
            break;
        // Only these exact spellings are noticed here; other arguments are passed over without
        // complaint.
        if (arg == wxT("-h") || arg == wxT("--help") || arg == wxT("-?"))
            help = true;
        else if (arg == wxT("--version"))
            version = true;
        else if (arg.StartsWith(wxT("--lang="), &rest) || arg.StartsWith(wxT("-l="), &rest))
            langName = rest;
        else if ((arg == wxT("-l") || arg == wxT("--lang")) && n + 1 < argc)
            langName = argv[++n];
    }
    if (!help && !version)
        return false;

    // Must come before the initializer. wxWidgets uses an application object that is already set;
    // otherwise it would create the wxTavrinApp registered in main.cpp, which needs a display. The
    // library deletes the object when it shuts down.
    wxAppConsole::SetInstance(new wxTavrinInfoApp);
    wxInitializer initializer(argc, argv);
    *status = 0;
    // A failed start still returns true, with status 1, so that main does not go on to the GUI.
    if (!initializer.IsOk())
    {
        *status = 1;
        return true;
    }
    {
        // The inner block destroys the locale before the initializer's destructor shuts the
        // library down.
        wxLocale locale;
        wxLanguage lang = wxLANGUAGE_DEFAULT;
        if (!langName.empty())
            wxLanguageFromCatalogName(langName, &lang);
        // Loaded before the parser is filled, so that the option descriptions come out translated.
        wxInitLocaleCatalog(&locale, s_appName, lang);

        // Despite the class name this writes to the stream it is given, here standard output, so
        // the text can be piped.
        wxMessageOutputStderr out(stdout);
        // The version wins when both switches are given.
        if (version)
            out.Output(GetVersionText());
        else
        {
            wxCmdLineParser parser(argc, argv);
            wxAppConsole::GetInstance()->OnInitCmdLine(parser);
            out.Output(parser.GetUsageString());
        }
    }
    fflush(stdout);
    return true;
}

// Called by wxApp::OnInit once the arguments have parsed. It turns them into option flags, the
// global configuration, the file list and the language, which the rest of OnInit then uses.
// Returning false ends the program before a window exists.
bool wxTavrinApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();

    // Single-file mode: one split-able editor instead of a notebook.
    if (parser.Found(wxT("single")))
    {
        // Clears the notebook bit and sets the splitter bit, leaving the toolbar, menu bar and
        // other frame flags alone. The menus are switched to match, so keep both steps together.
        m_options.SetOptionInt(TAVRIN_OPTION_FRAME, (m_options.GetOptionInt(TAVRIN_OPTION_FRAME) &
                                                     ~TAVRIN_FRAME_NOTEBOOK) |
                                                        TAVRIN_FRAME_SPLITTER);
        if (menuManager)
            menuManager->InitForSinglePage();
    }
    else
    {
        m_options.SetOptionInt(TAVRIN_OPTION_FRAME,
                               m_options.GetOptionInt(TAVRIN_OPTION_FRAME) | TAVRIN_FRAME_SIDEBAR);
        if (menuManager)
            menuManager->InitForNotebook();
    }

    // The configuration store.
    wxString configName;
    // An existing file is used as it is. For a missing one the user is asked, and an emptied
    // configName then means running without a configuration.
    if (parser.Found(wxT("config"), &configName))
    {
        if (!wxFileExists(configName))
        {
            // A name that could be created leads to three answers: Yes creates it, No goes on
            // without a configuration, Cancel ends the program.
            if (!configName.empty() && wxFileName(configName).IsOk() && !wxIsWild(configName))
            {
                int answer = wxMessageBox(
                    wxString::Format(
                        _("Config file '%s' does not exist.\nWould you like to create a new one?"),
                        configName),
                    _("Invalid config file"), wxYES_NO | wxCANCEL | wxICON_QUESTION, NULL);
                if (answer == wxCANCEL)
                    return false;
                if (answer == wxNO)
                    configName.clear();
                else
                    m_newConfigFile = configName;
            }
            else
            {
                // An empty, malformed or wildcard name cannot become a file, so the choice is to
                // go on without one or to quit.
                int answer =
                    wxMessageBox(wxString::Format(_("Config file '%s' has an invalid "
                                                    "name.\nContinue without using a config file?"),
                                                  configName),
                                 _("Invalid config file name"), wxYES_NO | wxICON_QUESTION, NULL);
                if (answer == wxNO)
                    return false;
                configName.clear();
            }
        }

        if (!configName.empty())
        {
            // With wxCONFIG_USE_RELATIVE_PATH a relative name is taken from the current directory
            // and not from the user's configuration folder.
            wxConfigBase* config = wxTavrinOptions::CreateFileConfig(
                s_appDisplayName, wxT("wxWidgets"), configName, wxCONFIG_USE_RELATIVE_PATH);
            // Set returns the previous global object, which nobody else owns any more; deleting
            // NULL does nothing. The new one belongs to the global slot until ReleaseConfig
            // deletes it.
            delete wxConfigBase::Set(config);
        }
        else if (menuManager)
        {
            // No configuration: nothing can be saved, so offer no "Save preferences".
            menuManager->SetMenuItemBits(TAVRIN_MENU_PREFS_MENU,
                                         menuManager->GetMenuItemBits(TAVRIN_MENU_PREFS_MENU) &
                                             ~TAVRIN_MENU_PREFS_SAVE);
        }
    }
    else
    {
        // Without the option the standard per-user and system-wide files are used.
        wxConfigBase* config =
            wxTavrinOptions::CreateFileConfig(s_appDisplayName, wxT("wxWidgets"), wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
        delete wxConfigBase::Set(config);
    }

    if (parser.Found(wxT("recurse")))
        m_recurse = true;

    // Names are taken as given. OpenFiles later sorts out wildcards, folders and files that do not
    // exist.
    for (size_t n = 0; n < parser.GetParamCount(); n++)
        m_fileNames.Add(wxFileName(parser.GetParam(n)));

    wxString langName;
    // A name that matches no language leaves m_language as it was.
    if (parser.Found(wxT("lang"), &langName) && !langName.empty())
    {
        wxLanguage lang;
        if (wxLanguageFromCatalogName(langName, &lang))
            m_language = lang;
    }

    // Handled after the lang option, so a choice made in the dialog replaces the language named on
    // the command line.
    if (parser.Found(wxT("langdialog")))
    {
        wxArrayInt langs;
        wxLanguage lang;
        if (wxGetCatalogLanguages(langs) && wxChooseLanguage(langs, &lang))
            m_language = lang;
    }

    return wxApp::OnCmdLineParsed(parser);
}

// The order matters: the command line sets the language, the language loads the catalogue,
// PrepareOptions uses translated text, and the frame is built from the finished options.
bool wxTavrinApp::OnInit()
{
    // Parses the command line and so calls OnCmdLineParsed. A false result from there ends the
    // start here.
    if (!wxApp::OnInit())
        return false;

    SetAppName(s_appName);
    SetAppDisplayName(s_appDisplayName);

    wxInitLocaleCatalog(&m_locale, s_appName, m_language);

    PrepareOptions();

    SetMainFrame(CreateMainFrame());
    if (!m_frame)
        return false; // nothing to show: end the program

    wxArrayString failed;
    // Runs before the frame is shown, so the window appears with its files in place. The names
    // that failed are reported afterwards, over a visible parent.
    OpenFiles(m_frame, failed);

    m_frame->Show(true);
    SetTopWindow(m_frame);

    if (!failed.IsEmpty())
    {
        wxString msg(_("There was a problem trying to load file(s):\n"));
        for (size_t n = 0; n < failed.GetCount(); n++)
            msg += wxT("'") + failed[n] + wxT("'\n");
        wxMessageBox(msg, _("Unable to load file(s)"), wxOK | wxICON_ERROR, m_frame);
    }
    return true;
}

void wxTavrinApp::CollectRecursiveFiles(size_t limit, wxWindow* parent)
{
    wxArrayString files;
    bool full = false;
    for (size_t n = 0; n < m_fileNames.GetCount() && !full; n++)
    {
        wxFileName fn(m_fileNames[n]);
        // Makes the path absolute, so that a bare pattern such as "*.txt" gets the current
        // directory as its folder.
        fn.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
        wxArrayString found;
        // A folder that does not exist contributes nothing and gives no message.
        if (wxDirExists(fn.GetPath()))
            wxDir::GetAllFiles(fn.GetPath(), &found, fn.GetFullName(),
                               wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        for (size_t i = 0; i < found.GetCount(); i++)
        {
            // Tested before adding, so the message appears when a file is left over: with a limit
            // of 100, the hundredth file is added quietly and the next one triggers it.
            if (files.GetCount() >= limit)
            {
                wxMessageBox(
                    wxString::Format(_("Opening %d files, unable to open any more."), (int)limit),
                    _("Maximum number of files"), wxOK | wxICON_ERROR, parent);
                // The break leaves the inner loop; this flag stops the outer one, so the message
                // is shown once.
                full = true;
                break;
            }
            files.Add(found[i]);
        }
    }

    // The arguments themselves are dropped, so a name that matched nothing is gone and does not
    // open as a new file.
    m_fileNames.Clear();
    for (size_t n = 0; n < files.GetCount(); n++)
        m_fileNames.Add(wxFileName(files[n]));
}

// Works through m_fileNames and changes it on the way. The first usable name goes to the current
// editor, and the others go to the notebook.
void wxTavrinApp::OpenFiles(wxTavrinFrame* frame, wxArrayString& failed)
{
    const bool notebook = frame->HasNotebook();
    // The page limit is raised to at least 0 before the cast, because a negative number would
    // become a huge size_t. Without a notebook nothing is expanded, and wildcards end up in
    // failed.
    if (m_recurse && notebook)
        CollectRecursiveFiles((size_t)wxMax(0, frame->GetEditorNotebook()->GetMaxPageCount()),
                              frame);

    // Wildcards that were not expanded are reported; folders are skipped.
    wxAppFileNameArray names;
    for (size_t n = 0; n < m_fileNames.GetCount(); n++)
    {
        const wxFileName& fn = m_fileNames[n];
        if (wxIsWild(fn.GetFullPath()))
            failed.Add(fn.GetFullPath(m_options.GetDisplayPathFormat()));
        else if (!wxDirExists(fn.GetFullPath()))
            names.Add(fn);
    }
    m_fileNames = names;

    // With no usable name the frame keeps the editor it was created with.
    if (m_fileNames.IsEmpty() || !frame->GetEditor())
        return;

    // A copy, because the array element is removed below and Normalize changes the name.
    wxFileName first(m_fileNames[0]);
    wxTavrin* editor = frame->GetEditor();
    if (first.FileExists())
    {
        editor->LoadFile(first.GetFullPath(), wxEmptyString, true, wxEmptyString);
    }
    else
    {
        // wxPATH_NORM_ALL is deprecated in wx 3.2: the same flags, spelt out.
        first.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE |
                        wxPATH_NORM_CASE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG |
                        wxPATH_NORM_SHORTCUT);
        // A name without a file opens as a new document under its full path.
        editor->NewFile(first.GetFullPath());
    }
    // The first name already has its editor; leaving it in would hand it to the notebook a second
    // time.
    m_fileNames.RemoveAt(0);
    // The remaining names go to the notebook, when there is one.
    if (notebook && !m_fileNames.IsEmpty())
    {
        wxArrayString rest;
        for (size_t n = 0; n < m_fileNames.GetCount(); n++)
            rest.Add(m_fileNames[n].GetFullPath());
        frame->GetEditorNotebook()->LoadFiles(&rest, wxEmptyString);
    }
    frame->UpdateTitle();
}

// Call this once, after the catalogue is loaded and before the first frame is created: the default
// name is translated, and each call adds the accelerator entries again.
void wxTavrinApp::PrepareOptions()
{
    // The extension is kept out of the translated part, so it is the same in every language.
    const wxString defaultName(_("unnamed") + wxString(wxT(".txt")));
    wxTavrinOptions::SetGlobalDefaultFileName(defaultName);
    // The constructor has already copied the earlier global name into m_options, so setting the
    // global one is not enough.
    m_options.SetOption(TAVRIN_OPTION_DEFAULT_FILENAME, defaultName);

    // Identifiers from wxNewId start above the fixed ones.
    wxRegisterId(ID_APP_PROGRAMMING_HELP);

    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();
    if (menuManager)
    {
        menuManager->SetMenuItemBits(TAVRIN_MENU_HELP_MENU, 0); // the application adds its own
        // Bits are added to what the command line's notebook or single-page setup chose, so this
        // must not overwrite them.
        menuManager->SetMenuItemBits(TAVRIN_MENU_EDIT_MENU,
                                     menuManager->GetMenuItemBits(TAVRIN_MENU_EDIT_MENU) |
                                         TAVRIN_MENU_EDIT_READONLY);
        menuManager->SetToolbarToolBits(menuManager->GetToolbarToolBits() | TAVRIN_TOOLBAR_PRINT |
                                        TAVRIN_TOOLBAR_FRAME_EXIT | TAVRIN_TOOLBAR_EDIT_ZOOM |
                                        TAVRIN_TOOLBAR_EDIT_FINDCOMBO);
    }

    // Takes back the alphabetical order set in CreateDefaultOptions and keeps the other notebook
    // flags.
    m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK, m_options.GetOptionInt(TAVRIN_OPTION_NOTEBOOK) &
                                                       ~TAVRIN_NOTEBOOK_ALPHABETICAL_PAGES);

    if (menuManager)
    {
        // CreateMainFrame writes these keys into the help menu's labels, and the user guide's
        // table reads them from there.
        menuManager->GetAcceleratorEntries().Add(
            new wxAcceleratorEntry(wxACCEL_NORMAL, WXK_F1, wxID_HELP));
        menuManager->GetAcceleratorEntries().Add(
            new wxAcceleratorEntry(wxAcceleratorHelper::GetStockAccelerator(wxID_ABOUT)));
    }
}

// Serves both the start-up window and the New command. The frame is returned hidden, and the
// caller shows it.
wxTavrinFrame* wxTavrinApp::CreateMainFrame()
{
    wxTavrinFrame* frame = new wxTavrinFrame;
    if (!frame->Create(NULL, wxID_ANY, s_appDisplayName, wxDefaultPosition, wxDefaultSize,
                       wxDEFAULT_FRAME_STYLE, wxT("wxTavrinFrame")))
    {
        // Create failed, so there is no window to destroy and the object is deleted directly.
        delete frame;
        return NULL;
    }

    // With false, Get does not create a configuration on demand. When the user chose to run
    // without one, this gives NULL and the options stay as they are.
    wxConfigBase* config = wxConfigBase::Get(false);
    if (config)
        m_options.LoadConfig(*config);

    // Comes after LoadConfig so that saved settings reach the frame, and before the menu bar is
    // fetched below.
    frame->CreateOptions(m_options);

    wxMenu* helpMenu = new wxMenu;
    for (size_t n = 0; n < WXSIZEOF(s_helpMenuItems); n++)
    {
        const int id = s_helpMenuItems[n].id;
        if (id == 0)
        {
            helpMenu->AppendSeparator();
            continue;
        }
        // A NULL label asks for the stock text of the identifier, with its mnemonic.
        const wxString label(s_helpMenuItems[n].label
                                 ? wxGetTranslation(s_helpMenuItems[n].label)
                                 : wxGetStockLabelEx(id, wxSTOCK_WITH_MNEMONIC));
        const wxString help(
            wxString::Format(wxGetTranslation(s_helpMenuItems[n].help), s_appDisplayName));
        wxMenuItem* item = new wxMenuItem(helpMenu, id, label, help);
        // The bitmap is set before Append, since some ports ignore it on an item already in a
        // menu.
        if (id == wxID_HELP)
            item->SetBitmap(wxArtProvider::GetBitmap(wxT("wxART_HELP"), wxT("wxART_OTHER_C")));
        else if (id == wxID_ABOUT)
            item->SetBitmap(
                wxArtProvider::GetBitmap(wxT("wxART_TAVRIN_APP"), wxT("wxART_OTHER_C")));
        helpMenu->Append(item);
    }
    // wxID_ABOUT is in the menu but not bound here, so OnAppMenu does not receive it from these
    // bindings.
    const int connected[] = {wxID_HELP, ID_APP_PROGRAMMING_HELP, ID_APP_COMMANDLINE_USAGE,
                             ID_APP_TEST_SHELL};
    // The handler is told which window's menu was used.
    const auto onMenu = [this, frame](wxCommandEvent& event) { OnAppMenu(event, frame); };
    for (size_t n = 0; n < WXSIZEOF(connected); n++)
        frame->Bind(wxEVT_MENU, onMenu, connected[n]);

    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();
    if (menuManager)
        wxSetMenuAccelText(helpMenu, menuManager->GetAcceleratorEntries());

    wxMenuBar* menuBar = frame->GetMenuBar();
    if (menuBar)
    {
        // From here the menu bar owns helpMenu; without a menu bar it has no owner and is deleted
        // below.
        menuBar->Append(helpMenu, wxGetStockLabel(wxID_HELP));

        wxMenu* windowMenu = NULL;
        // FindItem also reports the menu that holds the item, and New is added to that same menu.
        // If the item is missing, neither the entry nor its handler is added.
        if (menuBar->FindItem(ID_TAVRIN_WINDOWS, &windowMenu) && windowMenu)
        {
            windowMenu->Append(ID_APP_NEW_FRAME, _("&New"));
            frame->Bind(wxEVT_MENU, onMenu, ID_APP_NEW_FRAME);
        }
    }
    else
        delete helpMenu;

    return frame;
}

// Accepts NULL, which OnInit passes on when no frame could be created.
void wxTavrinApp::SetMainFrame(wxTavrinFrame* frame)
{
    m_frame = frame;
    if (frame)
        frame->Bind(wxEVT_DESTROY, &wxTavrinApp::OnMainFrameDestroy, this);
}

// Destroy events of child windows also travel up to the frame, so the sender is compared before
// the pointer is cleared. Afterwards GetMainFrame returns NULL and not a dangling pointer.
void wxTavrinApp::OnMainFrameDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    // The start-up window may close while others stay open.
    if (event.GetEventObject() == m_frame)
        m_frame = NULL;
}

int wxTavrinApp::OnExit()
{
    wxTheClipboard->Flush(); // copied text outlives the program
    // Done before the base class's OnExit, which would delete the global configuration itself, so
    // that the check for the new file follows the write.
    ReleaseConfig();
    return wxApp::OnExit();
}

// A second call does no harm: the global slot is then NULL and the remembered name is empty.
void wxTavrinApp::ReleaseConfig()
{
    delete wxConfigBase::Set(NULL); // writes the configuration file
    // The configuration writes nothing when nothing changed; a file the user
    // asked to create is created all the same.
    if (!m_newConfigFile.empty() && !wxFileExists(m_newConfigFile))
        wxFile().Create(m_newConfigFile);
    m_newConfigFile.clear();
}
