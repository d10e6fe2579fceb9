// Tests of wxTavrinApp: the command line, the configuration store and its
// questions, and which of the named files are opened.

#include "harness.h"
#include "harness_app.h"

#include "wxtavrin.h"

#include <wx/tavrin/tavrinmenum.h>

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/fileconf.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

using namespace tavrin::test;

namespace
{

// The test run's application is Orbek's own, so its command line and frames
// can be driven directly.
class OrbekTestApp : public harness::TestApp<wxTavrinApp>
{
public:
    // One application object serves the tests in the run, so whatever an earlier command line left
    // in it (options, file names, the recurse flag, language, configuration name) would still be
    // there for the next. A test that parses twice calls this in between as well. The wxConfigBase
    // object is not touched here; the fixture swaps that separately.
    void Reset()
    {
        m_options = CreateDefaultOptions();
        m_fileNames.Clear();
        m_recurse = false;
        m_language = wxLANGUAGE_DEFAULT;
        // Just forgets the frame; destroying it is left to the fixture.
        m_frame = NULL;
        m_newConfigFile.clear();
    }
};

// The cast is unchecked and relies on TavrinCreateTestApp() below having made the application
// object of this class.
OrbekTestApp& App()
{
    return *static_cast<OrbekTestApp*>(wxTheApp);
}

// Parse a command line as the framework does at start-up.
bool ParseCommandLine(const std::vector<wxString>& args)
{
    // The first argument is the program's name, which the parser skips, so the caller passes just
    // what follows it. With {"-c", ini} the count is 3 and argv holds 4 pointers, the last one
    // NULL.
    std::vector<wxString> all(1, wxT("orbek"));
    all.insert(all.end(), args.begin(), args.end());
    std::vector<wxChar*> argv;
    // The parser takes pointers to writable characters, so the arguments are copied here. argv
    // points into these strings: store must not grow or go away before the parser has been built.
    std::vector<std::wstring> store(all.begin(), all.end());
    for (std::wstring& s : store)
        argv.push_back(&s[0]);
    // The end mark of argv is not part of the count given to the parser.
    argv.push_back(NULL);

    wxCmdLineParser parser((int)all.size(), argv.data());
    // The application describes its switches here, so this has to come before Parse().
    App().OnInitCmdLine(parser);
    // False keeps the parser from showing its usage text. Any result but 0, for a syntax error or
    // a request for help, ends here, and OnCmdLineParsed() with its questions about the
    // configuration file is not reached.
    if (parser.Parse(false) != 0)
        return false;
    return App().OnCmdLineParsed(parser);
}

// Gives each test a reset application, no current configuration and a temporary folder. A test
// first calls ParseCommandLine(), then OpenFrame() if it needs a window. Clean-up has two stages:
// TearDown() puts the configuration back, then the destructor destroys the frames, and the folder
// goes last, with the members.
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App().Reset();
        // With no current configuration, a non-NULL wxConfigBase::Get(false) later on proves that
        // the command line set one.
        m_previousConfig = wxConfigBase::Set(NULL);
    }
    void TearDown() override
    {
        // Set() returns the configuration that the test installed, which is deleted here while its
        // folder still exists. If the test installed none, this deletes NULL, which does nothing.
        delete wxConfigBase::Set(m_previousConfig);
        if (App().GetMainFrame())
            App().GetMainFrame()->Destroy();
        // Destroy() puts off the deletion of a top-level window until events are handled, so they
        // are handled before the next test starts.
        ProcessEvents();
    }

    // Follows the program's start-up order: options, frame, then files. ParseCommandLine() must
    // have succeeded before, since the options and file names come from it. Names that could not
    // be opened are added to failed. The fixture keeps the frame for its destructor, so a test
    // must not destroy it.
    wxTavrinFrame* OpenFrame(wxArrayString& failed)
    {
        App().PrepareOptions();
        wxTavrinFrame* frame = App().CreateMainFrame();
        // An ASSERT macro returns without a value, so it cannot be used in a function that returns
        // the frame.
        EXPECT_TRUE(frame != NULL);
        m_frames.push_back(frame);
        App().OpenFiles(frame, failed);
        return frame;
    }
    // Runs after TearDown(), but before the members are destroyed, so m_frames and m_dir are still
    // valid here.
    ~AppTest() override
    {
        for (wxTavrinFrame* frame : m_frames)
            frame->Destroy();
        ProcessEvents();
    }

    TempDir m_dir;
    wxConfigBase* m_previousConfig;
    std::vector<wxTavrinFrame*> m_frames;
};

// Another X client that owns the clipboard and holds back every request for it
// until Answer(). A request that reaches it while this program waits inside
// the toolkit's clipboard wait (an event loop that lets only clipboard events
// through) is a freeze: it is counted and answered at once, so the test goes
// on and reports it.
class ClipboardOwner : public wxEventLoopSourceHandler
{
public:
    // Starts the helper program with a pipe to its input and one from its output, then waits until
    // it reports that it owns the clipboard. A failure is not reported from here: m_owner stays
    // false, and the test has to ask IsOwner(). If fork() fails, for example, no process holds the
    // writing end of the second pipe, so the read returns 0 instead of 6.
    explicit ClipboardOwner(const char* text) : m_pid(-1), m_in(-1), m_out(-1), m_waits(0)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // If the child kept this writing end of its own input, it would not see the end of
            // input when the parent closes m_in, and the destructor would wait forever.
            close(in[1]);
            close(out[0]);
            execl(TAVRIN_CLIPBOARD_OWNER, TAVRIN_CLIPBOARD_OWNER, text, (char*)NULL);
            // Reached only if the program could not be started. _exit() leaves without running the
            // exit handlers and destructors copied from the test program.
            _exit(127);
        }
        close(in[0]);
        // With the parent's copy closed, the read below ends if the child dies before it has
        // written anything.
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
        // It says "owner" once the clipboard is its own.
        char line[6] = {0};
        // This read is meant to block, because the tests may not start before the clipboard has
        // changed hands. The six bytes are "owner" and the line end, compared without a
        // terminating zero.
        m_owner = read(m_out, line, 6) == 6 && memcmp(line, "owner\n", 6) == 0;
        // Set after the blocking read above. From here on OnReadWaiting() reads until nothing is
        // left, and that last read must return at once instead of stopping the event loop.
        fcntl(m_out, F_SETFL, O_NONBLOCK);
        // The event loop now calls OnReadWaiting() when the helper writes. The result can be NULL,
        // which IsOwner() checks too.
        m_source.reset(wxEventLoopBase::AddSourceForFD(m_out, this, wxEVENT_SOURCE_INPUT));
    }
    ~ClipboardOwner()
    {
        // The event loop must stop watching the descriptor before it is closed. Closing m_in then
        // makes the helper quit, and only after that can waitpid() return and clear up the
        // process.
        m_source.reset();
        if (m_in >= 0)
            close(m_in); // it quits at the end of its input
        if (m_out >= 0)
            close(m_out);
        if (m_pid > 0)
            waitpid(m_pid, NULL, 0);
    }

    bool IsOwner() const { return m_owner && m_source; }
    int Waits() const { return m_waits; }
    void Answer() { ASSERT_EQ(write(m_in, "answer\n", 7), 7); }

    // The helper writes one line per held request, so line ends are counted, which also works when
    // a line arrives in two reads. A request that comes while events are handled normally stays
    // unanswered; that is the state the test wants to keep up.
    virtual void OnReadWaiting() wxOVERRIDE
    {
        char buf[256];
        ssize_t got;
        while ((got = read(m_out, buf, sizeof(buf))) > 0)
        {
            for (ssize_t n = 0; n < got; n++)
            {
                if (buf[n] != '\n')
                    continue;
                // A yield that does not let user input through is the mark of the clipboard wait.
                // There may be no active loop at all, hence the check for NULL.
                wxEventLoopBase* loop = wxEventLoopBase::GetActive();
                if (loop && loop->IsYielding() &&
                    !loop->IsEventAllowedInsideYield(wxEVT_CATEGORY_USER_INPUT))
                {
                    m_waits++;
                    // Without this answer the program would stay in the wait and the test could
                    // not go on to report the count.
                    Answer();
                }
            }
        }
    }
    virtual void OnWriteWaiting() wxOVERRIDE {}
    virtual void OnExceptionWaiting() wxOVERRIDE {}

private:
    pid_t m_pid;
    int m_in;
    int m_out;
    // Initialized here because the constructor can return before it sets it.
    bool m_owner = false;
    int m_waits;
    std::unique_ptr<wxEventLoopSource> m_source;
};

} // namespace

// Supplies the application object that App() later gets back through wxTheApp.
wxApp* TavrinCreateTestApp()
{
    return new OrbekTestApp;
}

TEST_F(AppTest, NewConfigFileAnsweredYesIsWrittenOnExit)
{
    const wxString ini(m_dir.File(wxT("new.ini")));
    bool ok = false;
    // The parse runs inside the macro, which answers the question with Yes. Its result is kept in
    // ok and checked afterwards.
    wxTEST_DIALOG(ok = ParseCommandLine({wxT("-c"), ini}),
                  ExpectMessage(wxT("Config file '") + ini +
                                    wxT("' does not exist.\nWould you like to create a new one?"),
                                wxYES, wxT("Invalid config file")));
    ASSERT_TRUE(ok);
    // False keeps wxWidgets from creating a configuration on demand, which would make the check
    // below pass for the wrong reason.
    wxConfigBase* config = wxConfigBase::Get(false);
    ASSERT_TRUE(config != NULL);
    EXPECT_EQ(config->GetAppName(), wxT("Orbek"));
    // With a configuration to write to, the preferences menu offers saving. The test for the
    // answer No checks the opposite.
    EXPECT_TRUE(App().GetOptions().GetMenuManager()->HasMenuItemBits(TAVRIN_MENU_PREFS_MENU,
                                                                     TAVRIN_MENU_PREFS_SAVE));

    // Leaving writes the file even when nothing was stored in it.
    App().ReleaseConfig();
    EXPECT_TRUE(wxFileExists(ini));
}

TEST_F(AppTest, NewConfigFileAnsweredCancelEndsStartup)
{
    const wxString ini(m_dir.File(wxT("new.ini")));
    // Starts as true, so the false expected below must come from the parse. This test also uses
    // the long form of the switch.
    bool ok = true;
    wxTEST_DIALOG(ok = ParseCommandLine({wxT("--config=") + ini}),
                  wxExpectModal<wxMessageDialog>(wxCANCEL));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(wxConfigBase::Get(false) == NULL);
}

TEST_F(AppTest, NewConfigFileAnsweredNoRunsWithoutSaving)
{
    const wxString ini(m_dir.File(wxT("new.ini")));
    bool ok = false;
    wxTEST_DIALOG(ok = ParseCommandLine({wxT("-c"), ini}), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(wxConfigBase::Get(false) == NULL);
    EXPECT_FALSE(App().GetOptions().GetMenuManager()->HasMenuItemBits(TAVRIN_MENU_PREFS_MENU,
                                                                      TAVRIN_MENU_PREFS_SAVE));
    // The answer No leaves no trace on disk, and no configuration to save to.
    EXPECT_FALSE(wxFileExists(ini));
}

TEST_F(AppTest, InvalidConfigName)
{
    // A name with a wildcard cannot be a file to create, so a different question is asked. Here No
    // stops the program and Yes goes on without a configuration.
    const wxString wild(m_dir.File(wxT("*.ini")));
    bool ok = true;
    wxTEST_DIALOG(ok = ParseCommandLine({wxT("-c"), wild}),
                  ExpectMessage(wxT("has an invalid name.\nContinue without using a config file?"),
                                wxNO, wxT("Invalid config file name")));
    EXPECT_FALSE(ok) << "No ends the program";

    // The second parse must not see what the refused one left in the application.
    App().Reset();
    wxTEST_DIALOG(ok = ParseCommandLine({wxT("-c"), wild}), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(wxConfigBase::Get(false) == NULL);
}

TEST_F(AppTest, ExistingConfigIsUsedWithoutQuestion)
{
    const wxString ini(m_dir.Write(wxT("old.ini"), "[wxTavrin]\n"));
    // No dialog is expected here, so a question would be reported by the harness as a failure.
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini}));
    EXPECT_TRUE(wxConfigBase::Get(false) != NULL);
}

TEST_F(AppTest, SwitchesAndModes)
{
    // An existing file, even an empty one, avoids the question about the configuration, which has
    // nothing to do with these tests.
    const wxString ini(m_dir.Write(wxT("c.ini"), ""));
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini, wxT("-r"), wxT("a.txt"), wxT("b.txt")}));
    EXPECT_TRUE(App().GetRecurse());
    EXPECT_EQ(App().GetFileNames().GetCount(), 2u);
    // Notebook and sidebar are what a command line without a mode switch gives. With --single
    // below, the notebook bit is gone and the splitter bit is set.
    EXPECT_TRUE(App().GetOptions().HasOptionBit(TAVRIN_OPTION_FRAME, TAVRIN_FRAME_NOTEBOOK));
    EXPECT_TRUE(App().GetOptions().HasOptionBit(TAVRIN_OPTION_FRAME, TAVRIN_FRAME_SIDEBAR));

    App().Reset();
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini, wxT("--single")}));
    EXPECT_FALSE(App().GetOptions().HasOptionBit(TAVRIN_OPTION_FRAME, TAVRIN_FRAME_NOTEBOOK));
    EXPECT_TRUE(App().GetOptions().HasOptionBit(TAVRIN_OPTION_FRAME, TAVRIN_FRAME_SPLITTER));

    // An unknown language leaves the default.
    App().Reset();
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini, wxT("--lang=xx-nowhere")}));
    EXPECT_EQ(App().GetLanguage(), wxLANGUAGE_DEFAULT);

    // A command line that does not parse.
    App().Reset();
    // No configuration is named, as Parse() already fails and the questions are not reached.
    EXPECT_FALSE(ParseCommandLine({wxT("--no-such-switch")}));
}

TEST_F(AppTest, FirstFileLoadsOthersAreNotOpenedInSingleMode)
{
    const wxString a(m_dir.Write(wxT("a.txt"), "first file\n"));
    const wxString b(m_dir.Write(wxT("b.txt"), "second\n"));
    const wxString ini(m_dir.Write(wxT("c.ini"), ""));
    // The third name does not exist. In single mode even that is not reported, since only the
    // first file is looked at.
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini, wxT("-1"), a, b, m_dir.File(wxT("c.txt"))}));

    wxArrayString failed;
    wxTavrinFrame* frame = OpenFrame(failed);
    EXPECT_TRUE(failed.IsEmpty()) << "the others are neither opened nor reported";
    EXPECT_EQ(frame->GetEditor()->GetText(), wxT("first file\n"));
    // The window is shown and events are handled before the checks, so that the menu and tool bar
    // have had the chance to follow the state of the editor.
    frame->Show();
    ProcessEvents();
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(wxID_SAVE)) << "nothing to save after loading";
    EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(wxID_SAVE));
    EXPECT_EQ(frame->GetEditor()->GetFileName().GetFullPath(), a);
}

TEST_F(AppTest, FoldersSkippedWildcardsReportedMissingFileIsNew)
{
    const wxString ini(m_dir.Write(wxT("c.ini"), ""));
    const wxString missing(m_dir.File(wxT("new-file.txt")));
    // Three names, three outcomes without -r: the folder is passed over silently, the pattern ends
    // up in failed, and the missing file becomes the name of an empty document. That is why failed
    // holds one name, not two or three.
    ASSERT_TRUE(
        ParseCommandLine({wxT("-c"), ini, m_dir.GetPath(), m_dir.File(wxT("*.txt")), missing}));

    wxArrayString failed;
    wxTavrinFrame* frame = OpenFrame(failed);
    ASSERT_EQ(failed.GetCount(), 1u);
    EXPECT_EQ(failed[0], m_dir.File(wxT("*.txt")));

    wxTavrin* editor = frame->GetEditor();
    EXPECT_EQ(editor->GetFileName().GetFullPath(), missing);
    EXPECT_TRUE(editor->GetText().empty());
    EXPECT_FALSE(wxFileExists(missing)) << "nothing is written before the user saves";
}

TEST_F(AppTest, RecursiveCollectionStopsAtTheLimit)
{
    wxFileName::Mkdir(m_dir.File(wxT("sub")));
    m_dir.Write(wxT("one.txt"), "1");
    m_dir.Write(wxT("sub") + wxString(wxFILE_SEP_PATH) + wxT("two.txt"), "2");
    m_dir.Write(wxT("sub") + wxString(wxFILE_SEP_PATH) + wxT("three.txt"), "3");
    m_dir.Write(wxT("other.log"), "4");
    const wxString ini(m_dir.Write(wxT("c.ini"), ""));
    // The pattern names the top folder, and -r extends it to the folders below. It matches
    // one.txt, sub/two.txt and sub/three.txt, but not other.log or c.ini.
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini, wxT("-r"), m_dir.File(wxT("*.txt"))}));

    App().CollectRecursiveFiles(10, NULL);
    // Three and not four: the pattern itself is replaced by the files found for it.
    EXPECT_EQ(App().GetFileNames().GetCount(), 3u) << "every .txt below the folder";

    App().Reset();
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini, wxT("-r"), m_dir.File(wxT("*.txt"))}));
    // With a limit of 2 and three matches, the user is told and the first two found are kept. The
    // test does not say which two, as that depends on the order in which the folders are read.
    wxTEST_DIALOG(App().CollectRecursiveFiles(2, NULL),
                  ExpectMessage(wxT("Opening 2 files, unable to open any more."), wxOK,
                                wxT("Maximum number of files")));
    EXPECT_EQ(App().GetFileNames().GetCount(), 2u);
}

TEST_F(AppTest, FrameHasTitleEditorAndHelpMenu)
{
    const wxString ini(m_dir.Write(wxT("c.ini"), ""));
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini}));
    wxArrayString failed;
    wxTavrinFrame* frame = OpenFrame(failed);
    EXPECT_TRUE(frame->GetTitle().EndsWith(wxT(" - Orbek"))) << frame->GetTitle();
    ASSERT_TRUE(frame->GetEditor() != NULL);

    wxMenuBar* menuBar = frame->GetMenuBar();
    ASSERT_TRUE(menuBar != NULL);
    // The stock label without flags has no mnemonic or key, the form in which the menu is looked
    // up by its title.
    const int help = menuBar->FindMenu(wxGetStockLabel(wxID_HELP, wxSTOCK_NOFLAGS));
    ASSERT_NE(help, wxNOT_FOUND);
    wxMenu* menu = menuBar->GetMenu(help);
    // The order matters, and separators count as items, so the menu has seven positions.
    const int ids[] = {wxID_HELP,      ID_APP_PROGRAMMING_HELP, ID_APP_COMMANDLINE_USAGE,
                       wxID_SEPARATOR, ID_APP_TEST_SHELL,       wxID_SEPARATOR,
                       wxID_ABOUT};
    ASSERT_EQ(menu->GetMenuItemCount(), WXSIZEOF(ids));
    for (size_t n = 0; n < WXSIZEOF(ids); n++)
        EXPECT_EQ(menu->FindItemByPosition(n)->GetId(), ids[n]) << n;
    EXPECT_EQ(menu->FindItem(wxID_HELP)->GetHelp(), wxT("Show help on using Orbek"));
    EXPECT_TRUE(menu->FindItem(wxID_HELP)->GetItemLabel().EndsWith(wxT("\tF1")));

    // The program's own choices in the library's menus and tool bar.
    EXPECT_TRUE(menuBar->FindItem(ID_TAVRIN_READONLY) != NULL) << "Read only";
    EXPECT_TRUE(menuBar->FindItem(ID_TAVRIN_SAVE_PREFERENCES) != NULL);
    EXPECT_TRUE(menuBar->FindItem(ID_APP_NEW_FRAME) != NULL) << "Window menu: New";
    wxToolBar* toolBar = frame->GetToolBar();
    ASSERT_TRUE(toolBar != NULL);
    // The identifiers come from different enumerations, and a braced list needs one type, hence
    // the casts.
    for (int id : {(int)wxID_PRINT, (int)wxID_EXIT, (int)ID_TAVRIN_ZOOM_IN, (int)wxID_NEW})
        EXPECT_TRUE(toolBar->FindById(id) != NULL) << id;
}

TEST_F(AppTest, NoSavePreferencesWithoutConfig)
{
    wxTEST_DIALOG(ASSERT_TRUE(ParseCommandLine({wxT("-c"), m_dir.File(wxT("none.ini"))})),
                  wxExpectModal<wxMessageDialog>(wxNO));
    wxArrayString failed;
    wxTavrinFrame* frame = OpenFrame(failed);
    ASSERT_TRUE(frame->GetMenuBar() != NULL);
    // Without a configuration the item to save preferences is left out altogether, while the
    // preference dialog stays available.
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(ID_TAVRIN_SAVE_PREFERENCES) == NULL);
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(ID_TAVRIN_SHOW_PREF_DIALOG) != NULL);
}

// While another program holds the clipboard and does not answer, typing,
// focus changes, painting and menu updates go on without waiting for it; once
// it answers, Paste is enabled and pastes its text.
TEST_F(AppTest, StuckClipboardOwnerNeverBlocks)
{
    const wxString ini(m_dir.Write(wxT("c.ini"), ""));
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini}));
    // Created before the frame, so the clipboard is already held when the editor first looks at
    // it.
    ClipboardOwner owner("from another program");
    ASSERT_TRUE(owner.IsOwner());

    wxArrayString failed;
    wxTavrinFrame* frame = OpenFrame(failed);
    frame->Show();
    wxTavrin* editor = frame->GetEditor();
    ProcessEvents();

    for (int key : {(int)'a', (int)'b', (int)WXK_RETURN, (int)'c'})
        Press(editor, key);
    // The keys are handled as events, so the test waits until the last one has reached the text.
    ASSERT_TRUE(Until([editor] { return editor->GetText().EndsWith(wxT("c")); }));
    // Takes the activation away from the editor's window, so that the changes of focus are covered
    // as well.
    GetTestFrame()->Raise();
    ASSERT_TRUE(Until([] { return GetTestFrame()->IsActive(); }));
    Press(editor, 'd');
    editor->SelectAll();
    editor->Refresh();
    // Update() paints at once instead of waiting for a later paint event.
    editor->Update();
    ProcessEvents();
    wxMenuBar* menuBar = frame->GetMenuBar();
    for (size_t n = 0; n < menuBar->GetMenuCount(); n++)
    {
        // Sends the event of an opening menu, which lets the frame update its items without really
        // dropping the menu down.
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, menuBar->GetMenu(n));
        frame->GetEventHandler()->ProcessEvent(open);
    }
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    ProcessEvents();
    EXPECT_EQ(owner.Waits(), 0) << "waited for the clipboard's owner";

    // The owner answers: what it holds is known without asking again.
    owner.Answer();
    // The answer arrives through the event loop, so this is repeated until it is known instead of
    // being asked once.
    EXPECT_TRUE(Until([] { return wxClipboardHelper::HoldsText(); }));
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, menuBar->GetMenu(menuBar->FindMenu(_("&Edit"))));
    frame->GetEventHandler()->ProcessEvent(open);
    EXPECT_TRUE(menuBar->IsEnabled(wxID_PASTE));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(wxID_PASTE));
    // Everything was selected above, and a paste would replace it. Moving to the end drops the
    // selection, so the text is added after what was typed.
    editor->DocumentEnd();
    wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
    frame->GetEventHandler()->ProcessEvent(paste);
    EXPECT_TRUE(editor->GetText().EndsWith(wxT("from another program")));
}

// The menus follow the selection as it changes, and the zoom chosen with the
// tool bar stays while view options are toggled, the line numbers growing
// with it.
TEST_F(AppTest, MenusFollowTheSelectionAndTheZoomStays)
{
    const wxString ini(m_dir.Write(wxT("c.ini"), ""));
    ASSERT_TRUE(ParseCommandLine({wxT("-c"), ini}));
    wxArrayString failed;
    wxTavrinFrame* frame = OpenFrame(failed);
    frame->Show();
    wxTavrin* editor = frame->GetEditor();
    wxMenuBar* menuBar = frame->GetMenuBar();
    editor->SetText(wxT("one\ntwo\n"));

    // In "one\ntwo\n" the first line end is at position 3. The selection 0 to 6 crosses it and can
    // be joined; 0 to 3 stops just before it and cannot. Upper case and indent need a selection,
    // so they are disabled only for 0 to 0.
    const struct
    {
        int start, end;
        bool inLine, lines;
    } selections[] = {
        {0, 3, true, false}, {0, 0, false, false}, {0, 6, true, true}, {1, 2, true, false}};
    for (const auto& s : selections)
    {
        SCOPED_TRACE(::testing::Message() << s.start << "-" << s.end);
        editor->SetSelection(s.start, s.end);
        editor->Update(); // the control tells of the change as it paints
        ProcessEvents();
        EXPECT_EQ(menuBar->IsEnabled(ID_TAVRIN_UPPERCASE), s.inLine);
        EXPECT_EQ(menuBar->IsEnabled(ID_TAVRIN_INCREASE_INDENT), s.inLine);
        EXPECT_EQ(menuBar->IsEnabled(ID_TAVRIN_LINES_JOIN), s.start != s.end && s.end > 3);
    }

    // Sends the command as the menu or tool bar would. The integer carries the check mark, which a
    // view option reads as on or off.
    const auto command = [frame](int id, bool checked = false)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(checked);
        frame->GetEventHandler()->ProcessEvent(event);
    };
    command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_LINE_MARGIN, true);
    // Measured once the line numbers are shown and before zooming, so that the later comparison
    // shows the effect of the zoom alone.
    const int width = editor->GetMarginWidth(0);
    for (int n = 0; n < 4; n++)
        command(ID_TAVRIN_ZOOM_IN);
    EXPECT_EQ(editor->GetZoom(), 4);
    EXPECT_GT(editor->GetMarginWidth(0), width) << "the line numbers grow with the zoom";
    // The text width is measured at the current zoom, so the margin must have room for five digits
    // at the enlarged size.
    EXPECT_GE(editor->GetMarginWidth(0), editor->TextWidth(wxSTC_STYLE_LINENUMBER, wxT("99999")));
    command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_EOL, true);
    command(ID_TAVRIN_PREF__FIRST + TAVRIN_PREF_VIEW_EOL, false);
    EXPECT_EQ(editor->GetZoom(), 4) << "a view option keeps the zoom";
}
