// Tests of Orbek's help menu: the two guides, the usage box, the shell demo,
// the about box and further windows, each used from a second main window
// after the start-up window has closed.

#include "harness.h"
#include "harness_app.h"

#include "wxtavrin.h"

#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinshell.h>

#include <wx/dir.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/html/htmlwin.h>
#include <wx/regex.h>
#include <wx/textfile.h>

#include <algorithm>

using namespace tavrin::test;

namespace
{

// The start-up state is reset before each test's own start, so that no pointer to an earlier main
// window or changed option is carried over. SetUp() calls Reset() before it parses the command
// line.
class HelpTestApp : public harness::TestApp<wxTavrinApp>
{
public:
    void Reset()
    {
        m_options = CreateDefaultOptions();
        m_frame = NULL;
    }
};

// Unchecked, like any static_cast: it holds because TavrinCreateTestApp() at the end creates this
// class.
HelpTestApp& App()
{
    return *static_cast<HelpTestApp*>(wxTheApp);
}

// The top-level windows of a class, in creation order.
template <class T> std::vector<T*> TopLevels()
{
    // Derived classes are found too, so asking for wxFrame also returns the editor windows. The
    // result is a copy, and callers can destroy windows while going through it.
    std::vector<T*> found;
    for (wxWindow* win : wxTopLevelWindows)
    {
        T* t = dynamic_cast<T*>(win);
        // A destroyed window stays in the list until events are handled. Leaving it out keeps the
        // counts right, and keeps back() the newest live window.
        if (t && !t->IsBeingDeleted())
            found.push_back(t);
    }
    return found;
}

// Help windows are plain frames holding an HTML window.
wxHtmlWindow* HtmlOf(wxWindow* win)
{
    // Returns NULL for a window without such a child, as a dynamic_cast of NULL is NULL.
    // HelpFrames() uses this to tell help windows from the others.
    return dynamic_cast<wxHtmlWindow*>(win->FindWindow(wxT("htmlWindow")));
}

std::vector<wxFrame*> HelpFrames()
{
    std::vector<wxFrame*> frames;
    for (wxFrame* frame : TopLevels<wxFrame>())
    {
        if (HtmlOf(frame))
            frames.push_back(frame);
    }
    return frames;
}

// A dialog of type T, its parent and texts recorded; answered with OK.
template <class T> class RecordDialog : public wxExpectModalBase<T, RecordDialog<T>>
{
public:
    // The results go through pointers because OnInvoked() is const. The variables must outlive the
    // dialog, and text may be left out.
    RecordDialog(wxWindow** parent, wxString* text = NULL) : m_parent(parent), m_text(text) {}

protected:
    int OnInvoked(T* dlg) const override
    {
        *m_parent = dlg->GetParent();
        if (m_text)
        {
            // Just a message dialog has a text to record. For another type, such as the about box,
            // the text stays as it was.
            if (wxMessageDialog* msg = dynamic_cast<wxMessageDialog*>(dlg))
                *m_text = msg->GetMessage();
        }
        return wxID_OK;
    }

    wxWindow** m_parent;
    wxString* m_text;
};

// Start-up as the program does it, then a second window from the first
// one's Window menu, then the first window closed: every test uses the
// second window.
class HelpTest : public ::testing::Test
{
protected:
    // The order is that of a real start: command line, options, main frame. The second window has
    // to be opened while the first still lives, since the command is sent through the first one's
    // menu. A failed ASSERT here keeps the test itself from running, so m_frame is valid in the
    // tests.
    void SetUp() override
    {
        m_previousConfig = wxConfigBase::Set(NULL);
        App().Reset();
        // The command line of a start with a configuration file of its own.
        const wxString ini(m_dir.Write(wxT("orbek.ini"), ""));
        wxString arg0(wxT("orbek")), arg1(wxT("--config=") + ini);
        // The parser wants writable characters, and these buffers own them, so they must live as
        // long as argv is used.
        wxWritableWCharBuffer buf0(arg0.wchar_str()), buf1(arg1.wchar_str());
        wxChar* argv[] = {buf0.data(), buf1.data(), NULL};
        wxCmdLineParser parser(2, argv);
        App().OnInitCmdLine(parser);
        ASSERT_EQ(parser.Parse(false), 0);
        ASSERT_TRUE(App().OnCmdLineParsed(parser));
        App().PrepareOptions();
        wxTavrinFrame* first = App().CreateMainFrame();
        ASSERT_TRUE(first != NULL);
        App().SetMainFrame(first);
        first->Show();

        const size_t before = TopLevels<wxTavrinFrame>().size();
        ASSERT_TRUE(MenuOf(first, ID_APP_NEW_FRAME)->SendEvent(ID_APP_NEW_FRAME));
        ASSERT_EQ(TopLevels<wxTavrinFrame>().size(), before + 1);
        // The count has grown by one, and new windows are added at the end, so the last one is the
        // window just opened.
        m_frame = TopLevels<wxTavrinFrame>().back();
        EXPECT_TRUE(m_frame->IsShown());
        EXPECT_EQ(App().GetMainFrame(), first) << "a further window is not the main one";

        first->Destroy();
        // The deletion happens while events are handled, and the application must then have let go
        // of its pointer to the main window. Menu commands in the second window therefore cannot
        // lean on it.
        ProcessEvents();
        EXPECT_TRUE(App().GetMainFrame() == NULL);
    }
    // Destroys everything a test left open except the harness's own frame, which other tests
    // share. The windows are really gone after ProcessEvents(), before the configuration is
    // released and the earlier one put back.
    void TearDown() override
    {
        for (wxTopLevelWindow* win : TopLevels<wxTopLevelWindow>())
        {
            if (win != GetTestFrame())
                win->Destroy();
        }
        ProcessEvents();
        App().ReleaseConfig();
        wxConfigBase::Set(m_previousConfig);
    }

    // Finds the menu that directly holds the item, which can be a submenu. The result stays NULL
    // if no menu has it.
    static wxMenu* MenuOf(wxTavrinFrame* frame, int id)
    {
        wxMenu* menu = NULL;
        frame->GetMenuBar()->FindItem(id, &menu);
        return menu;
    }
    // Choose an item of the window's menus.
    void Choose(int id)
    {
        wxMenu* menu = MenuOf(m_frame, id);
        // A missing item fails here with its number instead of crashing on the NULL menu.
        ASSERT_TRUE(menu != NULL) << "no menu item " << id;
        menu->SendEvent(id);
    }
    // The one help window a command opened.
    wxFrame* OpenHelp(int id)
    {
        // Counts before and after the command, so that help windows already open do not matter.
        // Returns NULL unless exactly one was added; the caller checks that before using it.
        const size_t before = HelpFrames().size();
        Choose(id);
        std::vector<wxFrame*> frames = HelpFrames();
        EXPECT_EQ(frames.size(), before + 1);
        return frames.size() == before + 1 ? frames.back() : NULL;
    }

    TempDir m_dir;
    wxConfigBase* m_previousConfig = NULL;
    wxTavrinFrame* m_frame = NULL;
};

// Stops at the first part not found and stores it for the failure message. If everything is found,
// missing keeps its earlier value.
bool HasAll(const wxString& text, const std::vector<wxString>& parts, wxString* missing)
{
    for (const wxString& part : parts)
    {
        if (text.find(part) == wxString::npos)
        {
            *missing = part;
            return false;
        }
    }
    return true;
}

TEST_F(HelpTest, UserGuideHoldsEverySection)
{
    // F1 in the window, as a user asks for help.
    const size_t before = HelpFrames().size();
    Press(m_frame, WXK_F1);
    ASSERT_TRUE(Until([&] { return HelpFrames().size() == before + 1; })) << "F1 opened no help";
    wxFrame* help = HelpFrames().back();
    EXPECT_EQ(help->GetTitle(), wxT("Help for Orbek"));
    // Without a parent, the help window does not close along with the window it was opened from.
    EXPECT_TRUE(help->GetParent() == NULL);
    EXPECT_EQ(help->GetSize(), wxSize(600, 400));

    wxString missing;
    // The text as displayed, without tags, so this also shows that the page was loaded into the
    // window.
    const wxString shown(HtmlOf(help)->ToText());
    EXPECT_TRUE(HasAll(shown,
                       {wxT("Orbek, a programmer's editor"), wxT("no warranty"), wxT("Overview"),
                        wxT("References"), wxT("Features at a glance"), wxT("Running the editor"),
                        wxT("Editing"), wxT("Key and mouse mapping"), wxT("Splitting editors"),
                        wxT("The notebook"), wxT("Menu items"), wxT("The preference dialog"),
                        wxT("--single"), wxT("--langdialog")},
                       &missing))
        << "missing: " << missing.utf8_string();

    // One subsection per menu of the window and per page of the preference
    // dialog, and one line per menu item.
    const wxString html(wxTavrinApp::GetUserGuide(m_frame));
    std::vector<wxString> headings;
    for (const wxChar* title :
         {wxT("File"), wxT("Edit"), wxT("Tools"), wxT("View"), wxT("Bookmarks"), wxT("Preferences"),
          wxT("Window"), wxT("Help"), wxT("View"), wxT("Tabs and EOL"), wxT("Folding and Wrapping"),
          wxT("Printing"), wxT("Loading and Saving"), wxT("Highlighting"), wxT("Styles"),
          wxT("Languages")})
        headings.push_back(wxT("<h3>") + wxString(title) + wxT("</h3>"));
    EXPECT_TRUE(HasAll(html, headings, &missing)) << "missing: " << missing.utf8_string();
    // A row holds the label, the key and the help text. Programming help has no key, so its middle
    // cell is empty, while the item for the user guide shows F1.
    EXPECT_TRUE(HasAll(html,
                       {wxT("<tr><td>Programming help...</td><td></td><td>Show help on the "
                            "Orbek library</td></tr>"),
                        wxT("<td>Show help on using Orbek</td>"), wxT("<td>F1</td>")},
                       &missing))
        << "missing: " << missing.utf8_string();
}

// The headers that the build installs, and the classes they export.
void InstalledHeadersAndClasses(std::vector<wxString>& headers, std::vector<wxString>& classes)
{
    // wxDIR_FILES alone keeps the search out of subfolders.
    wxArrayString files;
    wxDir::GetAllFiles(TAVRIN_TEST_INCLUDE_DIR, &files, wxT("*.h"), wxDIR_FILES);
    headers.push_back(wxT("tavrinver.h")); // generated by the build
    // Group 2 is the class name. As no semicolon may follow on the line, "class WXDLLIMPEXP_TAVRIN
    // wxTavrinShell : public wxTavrin" counts, but the forward declaration "class
    // WXDLLIMPEXP_TAVRIN wxTavrinShell;" does not.
    wxRegEx exported(
        wxT("^[ \t]*(class|struct)[ \t]+WXDLLIMPEXP_TAVRIN[ \t]+([A-Za-z_0-9]+)[^;]*$"));
    for (const wxString& file : files)
    {
        headers.push_back(wxFileName(file).GetFullName());
        wxTextFile text(file);
        // ASSERT needs a function without a return value, which is why both lists are filled
        // through references.
        ASSERT_TRUE(text.Open());
        for (wxString line = text.GetFirstLine(); !text.Eof(); line = text.GetNextLine())
        {
            if (exported.Matches(line))
                classes.push_back(exported.GetMatch(line, 2));
        }
    }
}

// Whether text holds name as a whole word.
bool NamesWord(const wxString& text, const wxString& name)
{
    // Letters, digits and the underscore continue a word. Looking for wxTavrin in "wxTavrinShell
    // wxTavrin", the match at 0 is refused because an S follows; the search goes on from 1 and
    // accepts the match at 14, which ends with the text.
    const auto isWordChar = [](wxUniChar c) { return wxIsalnum(c) || c == '_'; };
    for (size_t pos = text.find(name); pos != wxString::npos; pos = text.find(name, pos + 1))
    {
        const size_t end = pos + name.length();
        if ((pos == 0 || !isWordChar(text[pos - 1])) &&
            (end == text.length() || !isWordChar(text[end])))
            return true;
    }
    return false;
}

TEST_F(HelpTest, ProgrammingGuideNamesEveryPublicClassAndHeader)
{
    wxFrame* help = OpenHelp(ID_APP_PROGRAMMING_HELP);
    ASSERT_TRUE(help != NULL);
    EXPECT_EQ(help->GetTitle(), wxT("Programming help for Orbek"));
    const wxString shown(HtmlOf(help)->ToText());

    wxString missing;
    EXPECT_TRUE(HasAll(shown,
                       {wxT("Summary"), wxT("References"), wxT("What the library provides"),
                        wxT("The main window classes"), wxT("The supporting classes"),
                        wxT("The rest"), wxT("Example uses"), wxT("Building the library"),
                        wxT("Documentation"), wxT("Notes")},
                       &missing))
        << "missing: " << missing.utf8_string();

    std::vector<wxString> headers, classes;
    InstalledHeadersAndClasses(headers, classes);
    // If the folder or the pattern no longer fitted, the list would be empty and the loop over it
    // would pass without checking anything.
    EXPECT_GE(classes.size(), 20u);
    for (const wxString& name : headers)
        EXPECT_TRUE(shown.find(name) != wxString::npos)
            << "the programming guide (samples/tavrin/help/programming.html) does not name "
               "the header "
            << name.utf8_string();
    for (const wxString& name : classes)
    {
        // Class names can be the start of longer ones, as wxTavrin is of wxTavrinShell, so a plain
        // search would accept the wrong class.
        EXPECT_TRUE(NamesWord(shown, name))
            << "the programming guide (samples/tavrin/help/programming.html) does not name "
               "the class "
            << name.utf8_string();
    }
}

TEST_F(HelpTest, HelpWindowsOpenAndCloseInAnyOrder)
{
    std::vector<wxFrame*> opened;
    // Even numbers open the programming guide and odd ones the user guide, five of each. Opening
    // the same guide again must give a new window, not bring back the old one.
    for (int n = 0; n < 10; n++)
        opened.push_back(OpenHelp(n % 2 ? (int)wxID_HELP : (int)ID_APP_PROGRAMMING_HELP));
    ASSERT_EQ(HelpFrames().size(), 10u);
    // Closing them does not touch the main window.
    const int order[] = {3, 0, 9, 5, 1, 8, 2, 7, 4, 6};
    for (int n : order)
    {
        ASSERT_TRUE(opened[n] != NULL);
        opened[n]->Close();
        // Lets the closed window disappear before the next one is closed.
        ProcessEvents();
    }
    EXPECT_TRUE(HelpFrames().empty());
    EXPECT_TRUE(m_frame->IsShown());
}

TEST_F(HelpTest, UsageAndAboutBelongToTheWindowUsed)
{
    wxWindow* parent = NULL;
    wxString text;
    wxTEST_DIALOG(Choose(ID_APP_COMMANDLINE_USAGE), RecordDialog<wxMessageDialog>(&parent, &text));
    // The dialog must belong to the second window. The first one, which was the main window, no
    // longer exists.
    EXPECT_EQ(parent, m_frame);
    EXPECT_TRUE(text.find(wxT("--recurse")) != wxString::npos) << text.utf8_string();

    // Shift+F1, the about key, in the window.
    parent = NULL;
    // The key is handled later, as an event, so the statement has to keep waiting inside the macro
    // until the dialog has been recorded. A non-NULL parent is the sign for that, which is why it
    // was cleared before.
    wxTEST_DIALOG(
        {
            Press(m_frame, WXK_F1, wxMOD_SHIFT);
            Until([&] { return parent != NULL; });
        },
        RecordDialog<wxGenericAboutDialog>(&parent));
    EXPECT_EQ(parent, m_frame);

    // A further window from the second one.
    const size_t before = TopLevels<wxTavrinFrame>().size();
    Choose(ID_APP_NEW_FRAME);
    EXPECT_EQ(TopLevels<wxTavrinFrame>().size(), before + 1);
    // Opening another window does not make it the main one, even when there is none.
    EXPECT_TRUE(App().GetMainFrame() == NULL);
}

// ----------------------------------------------------------------------------
// The shell demo, driven with real keys while it is shown.

struct ShellCommand
{
    // One line to enter and the shell's state expected after it. The numbers are the limits in
    // force once the line has been answered, whether or not it changed them.
    const wxChar* line;
    // NULL stands for the usual answer to SetMaxLines, built from the numbers of the same row.
    const wxChar* reply; // what follows the echo
    int maxLines, overflow, maxHistory;
};

const wxChar s_setMaxLines[] = wxT("The maximum number of displayed lines is set to\n  %d with "
                                   "an overflow of %d lines before deleting up to max lines.\n");
const wxChar s_errMaxLines[] = wxT("ERR: Expected number, eg. SetMaxLines 10 [2000]\n");
const wxChar s_errHistory[] = wxT("ERR: Expected number, eg. SetMaxHistoryLines 10\n");

// The rows build on each other, so their order matters. After "setmaxLINES 10 500" the limits are
// 10 and 500; the four faulty lines that follow must leave them so. "SetMaxLines 200" names no
// overflow and brings back 2000, not the 0 of the row before. Text that is no command, such as
// "quit now", gets no reply beyond the echo.
const ShellCommand s_shellCommands[] = {
    {wxT("hello"), wxT(""), 10000, 2000, 100},
    {wxT("SetMaxLines 10"), NULL, 10, 2000, 100},
    {wxT("setmaxLINES 10 500"), NULL, 10, 500, 100},
    {wxT("SetMaxLines ten"), s_errMaxLines, 10, 500, 100},
    {wxT("SetMaxLines 10 x"), s_errMaxLines, 10, 500, 100},
    {wxT("SetMaxLines"), s_errMaxLines, 10, 500, 100},
    {wxT("SetMaxLines 99999999999"), s_errMaxLines, 10, 500, 100},
    {wxT("SetMaxLines 10 -50"), NULL, 10, 0, 100}, // a negative overflow is none
    {wxT("SetMaxLines 200"), NULL, 200, 2000, 100},
    {wxT("SetMaxHistoryLines 5"), wxT("The maximum number of history lines is set to 5.\n"), 200,
     2000, 5},
    {wxT("SetMaxHistoryLines 5 "), s_errHistory, 200, 2000, 5}, // not stripped
    {wxT("SETMAXHISTORYLINES 0"), wxT("The maximum number of history lines is set to 0.\n"), 200,
     2000, 0},
    {wxT("quit now"), wxT(""), 200, 2000, 0},
};

// Works the demo from inside the modal hook, where the dialog exists but its modal loop is not
// run. Parent and outcome go back through pointers to the test's variables.
class DriveShellDemo : public wxExpectModalBase<wxDialog, DriveShellDemo>
{
public:
    DriveShellDemo(wxWindow** parent, bool* quit) : m_parent(parent), m_quit(quit) {}

protected:
    int OnInvoked(wxDialog* dlg) const override
    {
        *m_parent = dlg->GetParent();
        EXPECT_EQ(dlg->GetTitle(), wxT("wxTavrinShell"));
        wxTavrinShell* shell = dynamic_cast<wxTavrinShell*>(dlg->FindWindow(wxT("wxTavrinShell")));
        if (!shell)
        {
            ADD_FAILURE() << "no shell in the demo";
            // Without a shell, nothing below can be checked, and its pointer must not be used.
            return wxID_CANCEL;
        }
        EXPECT_TRUE(shell->GetText().StartsWith(
            wxT("Welcome to a test of the wxTavrinShell.\n\nThis simple test")));
        EXPECT_TRUE(shell->GetText().EndsWith(wxT(" Quit : quit the wxTavrinShell demo\n")));
        EXPECT_EQ(shell->GetPromptLine(), shell->GetLineCount() - 1);
        EXPECT_EQ(shell->GetLexer(), wxSTC_LEX_PYTHON);
        EXPECT_EQ(shell->GetMarginWidth(0), 0) << "line numbers shown";
        EXPECT_GT(shell->GetMarginWidth(1), 0) << "no prompt margin";
        // The hook replaces ShowModal(), so the dialog has to be shown by hand before it can take
        // keys.
        dlg->Show();

        for (const ShellCommand& c : s_shellCommands)
        {
            SCOPED_TRACE(wxString(c.line).utf8_string());
            const wxString reply(c.reply ? wxString(c.reply)
                                         : wxString::Format(s_setMaxLines, c.maxLines, c.overflow));
            Enter(shell, c.line);
            // Compares just the end of the text, since older lines may be deleted under the limits
            // being set. For "hello" the end is the line itself, then "Text Entered : 'hello'" and
            // a line end.
            EXPECT_TRUE(shell->GetText().EndsWith(wxString(c.line) + wxT("\nText Entered : '") +
                                                  c.line + wxT("'\n") + reply))
                << shell->GetText().Right(200).utf8_string();
            EXPECT_EQ(shell->GetMaxLines(), c.maxLines);
            EXPECT_EQ(shell->GetOverflowLines(), c.overflow);
            EXPECT_EQ(shell->GetMaxHistoryLines(), c.maxHistory);
            // The prompt must again be on the last line, ready for the next command.
            EXPECT_EQ(shell->GetPromptLine(), shell->GetLineCount() - 1) << "no new prompt";
            EXPECT_TRUE(dlg->IsShown());
        }

        // The word quit, any case, blanks around it, ends the demo.
        Enter(shell, wxT("  QUIT  "));
        // Shown without its modal loop here, the dialog hides as it ends.
        *m_quit = Until([dlg] { return !dlg->IsShown(); });
        // Hides it even if quit failed, so that it does not stay in the way of later tests.
        dlg->Hide();
        return wxID_OK;
    }

    // The line is put at the prompt directly, and just Return is sent as a key. The prompt text is
    // not empty until the shell has taken the line, so the wait cannot end too early.
    static void Enter(wxTavrinShell* shell, const wxString& line)
    {
        // Answered when a new, empty prompt line follows the reply.
        shell->SetPromptText(line);
        Press(shell, WXK_RETURN);
        EXPECT_TRUE(Until([&] { return shell->GetPromptText().empty(); })) << "no answer";
    }

    wxWindow** m_parent;
    bool* m_quit;
};

TEST_F(HelpTest, ShellDemoAnswersEachCommand)
{
    wxWindow* parent = NULL;
    bool quit = false;
    wxTEST_DIALOG(Choose(ID_APP_TEST_SHELL), DriveShellDemo(&parent, &quit));
    EXPECT_EQ(parent, m_frame);
    // Checked here as well as the parent, since the hook always hides the dialog and so its end
    // alone proves nothing.
    EXPECT_TRUE(quit) << "quit did not end the demo";
}

TEST(HelpPages, AreSevenBitHtml)
{
    // The pages are kept in 7-bit characters; anything else is written as
    // an entity.
    for (const wxString& page :
         {wxTavrinApp::GetUserGuide(NULL), wxTavrinApp::GetProgrammingGuide()})
    {
        EXPECT_TRUE(
            page.StartsWith(wxT("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional")));
        EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](wxUniChar c) { return c < 128; }));
    }
}

} // namespace

// Outside the unnamed namespace, so that other source files can link to it.
wxApp* TavrinCreateTestApp()
{
    return new HelpTestApp;
}
