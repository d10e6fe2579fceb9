/////////////////////////////////////////////////////////////////////////////
// Name:        tests/harness.cpp
// Purpose:     The shared test harness and the test main
/////////////////////////////////////////////////////////////////////////////

#include "harness.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/process.h>
#include <wx/uiaction.h>

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "harness_app.h"

// ----------------------------------------------------------------------------
// Dialog scripting
// ----------------------------------------------------------------------------

TavrinTestingModalHook::TavrinTestingModalHook(const char* file, int line, const char* func)
    : wxTestingModalHook(file, line, func), m_where(file), m_atLine(line)
{
}

TavrinTestingModalHook::~TavrinTestingModalHook() {}

int TavrinTestingModalHook::Enter(wxDialog* dlg)
{
    // Never let a dialog block the run: a failed expectation cancels it.
    int ret = wxTestingModalHook::Enter(dlg);
    // Returning wxID_NONE would let the modal dialog go on and be shown, so it becomes
    // wxID_CANCEL; every other id passes through as the scripted answer.
    return ret == wxID_NONE ? wxID_CANCEL : ret;
}

void TavrinTestingModalHook::ReportFailure(const wxString& msg)
{
    // The failure is placed where the hook was created, not here. The constructor's file argument
    // defaults to NULL, and then this file stands in for it.
    ADD_FAILURE_AT(m_where ? m_where : __FILE__, m_atLine) << msg.utf8_string();
}

namespace
{
// The standard dialogs keep their answer in protected members that only the
// real dialog fills when it closes; pointers to those members reach them
// without pretending the dialog is of another class.
struct NumberEntryAccess : wxNumberEntryDialog
{
    // Naming the member through the derived struct satisfies the protected access check, while the
    // pointer keeps the type of the class that declares the member, so it applies to a real
    // dialog.
    static long wxNumberEntryDialog::*Value() { return &NumberEntryAccess::m_value; }
};

struct SingleChoiceAccess : wxSingleChoiceDialog
{
    static int wxSingleChoiceDialog::*Selection() { return &SingleChoiceAccess::m_selection; }
    static wxString wxSingleChoiceDialog::*StringSelection()
    {
        return &SingleChoiceAccess::m_stringSelection;
    }
    // The list box is declared one class higher, in wxAnyChoiceDialog, hence the different class
    // in the pointer type.
    static wxListBoxBase* wxAnyChoiceDialog::*ListBox() { return &SingleChoiceAccess::m_listbox; }
};
} // namespace

int wxExpectModal<wxNumberEntryDialog>::OnInvoked(wxNumberEntryDialog* dlg) const
{
    // The dialog is never shown, so its own OK handling does not run and the value must be stored
    // directly. With another id the dialog keeps what it had.
    if (m_id == wxID_OK)
        dlg->*NumberEntryAccess::Value() = m_value;
    return m_id;
}

int wxExpectModal<wxSingleChoiceDialog>::OnInvoked(wxSingleChoiceDialog* dlg) const
{
    if (m_id == wxID_OK)
    {
        // SetSelection only moves the selection in the list box. The two members behind the
        // dialog's getters are set by hand below, and the text is looked up in the list box, so
        // m_index must be a valid position in it.
        dlg->SetSelection(m_index);
        dlg->*SingleChoiceAccess::Selection() = m_index;
        dlg->*SingleChoiceAccess::StringSelection() =
            (dlg->*SingleChoiceAccess::ListBox())->GetString(m_index);
    }
    return m_id;
}

namespace tavrin
{
namespace test
{

namespace
{
// Message box answers such as wxYES are style flags, but a modal dialog returns ids such as
// wxID_YES. A value outside the four cases is returned unchanged, so an id can also be given
// directly.
int ToDialogId(int answer)
{
    switch (answer)
    {
        case wxYES:
            return wxID_YES;
        case wxNO:
            return wxID_NO;
        case wxCANCEL:
            return wxID_CANCEL;
        case wxOK:
            return wxID_OK;
    }
    return answer;
}
} // namespace

ExpectMessage::ExpectMessage(const wxString& msg, int answer, const wxString& caption)
    : m_msg(msg), m_answer(answer), m_caption(caption)
{
}

int ExpectMessage::OnInvoked(wxMessageDialog* dlg) const
{
    // A mismatch records a failure but does not stop here: the box still gets its scripted answer
    // and the code under test goes on.
    EXPECT_NE(dlg->GetMessage().Find(m_msg), wxNOT_FOUND)
        << "message box \"" << dlg->GetMessage().utf8_string() << "\" lacks \""
        << m_msg.utf8_string() << "\"";
    if (!m_caption.empty())
    {
        EXPECT_EQ(dlg->GetTitle().utf8_string(), m_caption.utf8_string());
    }
    return ToDialogId(m_answer);
}

wxString ExpectMessage::GetDefaultDescription() const
{
    return wxT("message box containing \"") + m_msg + wxT("\"");
}

// ----------------------------------------------------------------------------
// Other X clients
// ----------------------------------------------------------------------------

class Client::Process : public wxProcess
{
public:
    // Replaces the default handler, which deletes the object. While a Client still holds the
    // pointer, only the end is recorded; once the Client is gone, nobody else can free the object,
    // so it deletes itself.
    virtual void OnTerminate(int, int) wxOVERRIDE
    {
        if (m_orphan)
            delete this;
        else
            m_ended = true;
    }

    bool m_ended = false;
    bool m_orphan = false;
};

Client::Client(const wxString& command) : m_process(new Process)
{
    // Redirection has to be requested before wxExecute, which creates the pipes when it starts the
    // command.
    m_process->Redirect();
    m_pid = wxExecute(command, wxEXEC_ASYNC, m_process);
    EXPECT_NE(m_pid, 0) << "cannot run " << command.utf8_string();
    // A command that did not start will never call OnTerminate. Marking it ended keeps Finish and
    // Stop from waiting for it and lets the destructor delete the process object.
    m_process->m_ended = m_pid == 0;
}

Client::~Client()
{
    Stop();
    // If the end has still not been reported after Stop, OnTerminate may yet be called on the
    // object, so it must stay alive and is left to delete itself.
    if (m_process->m_ended)
        delete m_process;
    else
        m_process->m_orphan = true;
}

wxOutputStream* Client::GetInput()
{
    // wxProcess names its streams from this program's side: its output stream is the command's
    // standard input.
    return m_process->GetOutputStream();
}

void Client::CloseInput()
{
    m_process->CloseOutput();
}

std::string Client::Finish()
{
    // When the wait runs out, a failure is recorded and the output so far is returned; the kill
    // then comes from Stop in the destructor. The last Drain picks up what was written between the
    // final round of the wait and the end of the command.
    WaitForEnd();
    EXPECT_TRUE(m_process->m_ended) << "the clipboard client did not end";
    Drain();
    return m_output;
}

void Client::Stop()
{
    if (m_process->m_ended)
        return;
    wxProcess::Kill(m_pid, wxSIGKILL);
    WaitForEnd();
}

bool Client::HasEnded() const
{
    return m_process->m_ended;
}

void Client::WaitForEnd()
{
    // At most 5000 rounds of 2 ms sleep, so a hanging command is given at least 10 seconds. Events
    // must be served in each round, since they deliver OnTerminate and answer clipboard requests,
    // and the pipe must be emptied so that a command with much output does not block on it.
    for (int n = 0; n < 5000 && !m_process->m_ended; n++)
    {
        ProcessEvents();
        Drain();
        wxMilliSleep(2);
    }
}

void Client::Drain()
{
    wxInputStream* in = m_process->GetInputStream();
    char buf[4096];
    // CanRead guards each Read, which could otherwise block while the command is silent. Only
    // LastRead bytes of the buffer are valid.
    while (in && in->CanRead())
    {
        in->Read(buf, sizeof(buf));
        m_output.append(buf, in->LastRead());
    }
}

std::string ReadSelection(const char* selection, const char* target)
{
    // For "clipboard" and "text/html" the command is: xclip -o -selection clipboard -t text/html.
    wxString command = wxString::Format(wxT("xclip -o -selection %s"), selection);
    if (target)
        command += wxString::Format(wxT(" -t %s"), target);
    Client client(command);
    return client.Finish();
}

void ProcessEvents()
{
    // Handling one event may post others, so several rounds are made. Yield(true) returns quietly
    // instead of asserting when a yield is already in progress.
    for (int n = 0; n < 3; n++)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

bool Until(const std::function<bool()>& done)
{
    // At most 200 rounds of 5 ms sleep, so about a second or more. The condition is tested before
    // the first wait and once more after the loop, so done must give the same answer when called
    // again.
    for (int n = 0; n < 200 && !done(); n++)
    {
        ProcessEvents();
        wxMilliSleep(5);
    }
    return done();
}

wxFrame* GetTestFrame()
{
    return harness::GetTestFrame();
}

bool Activate(wxWindow* win)
{
    wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(win));
    if (!top)
        return false;
    top->Raise();
    win->SetFocus();
    // Activation is only requested above and takes effect through later events, so it has to be
    // waited for.
    return Until([top] { return top->IsActive(); });
}

void Press(wxWindow* win, int key, int modifiers)
{
    if (!Activate(win))
    {
        ADD_FAILURE() << "the window gets no keys";
        return;
    }
    wxUIActionSimulator().Char(key, modifiers);
}

void Click(wxWindow* win, const wxPoint& pos, int button, bool twice)
{
    if (!Activate(win))
    {
        ADD_FAILURE() << "the window gets no clicks";
        return;
    }
    wxUIActionSimulator sim;
    // The simulator takes screen coordinates. The move is delivered before the button is pressed,
    // so the window under the pointer is the right one by then.
    sim.MouseMove(win->ClientToScreen(pos));
    ProcessEvents();
    if (twice)
        sim.MouseDblClick(button);
    else
        sim.MouseClick(button);
}

wxImage Screenshot(wxWindow* win)
{
    win->Refresh();
    win->Update();
    ProcessEvents();
    const wxSize size = win->GetClientSize();
    wxBitmap bitmap(size);
    {
        // The inner scope destroys the memory DC, which releases the bitmap before it is
        // converted.
        wxClientDC screen(win);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return bitmap.ConvertToImage();
}

double ColourShare(const wxImage& image, const wxRect& rect, const wxColour& colour)
{
    // Only the part inside the image counts, both for matches and for the total. In a 10x10 image,
    // a 10x10 rectangle at (5, 5) leaves 25 pixels, and 5 matches give 0.2. An empty part returns
    // 0 and avoids a division by zero.
    const wxRect area = rect.Intersect(wxRect(image.GetSize()));
    if (area.IsEmpty())
        return 0;
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); y++)
        for (int x = area.GetLeft(); x <= area.GetRight(); x++)
            if (image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                image.GetBlue(x, y) == colour.Blue())
                count++;
    return double(count) / (area.GetWidth() * area.GetHeight());
}

// ----------------------------------------------------------------------------
// Assertions
// ----------------------------------------------------------------------------

static AssertExpectation* s_assertExpectation = NULL;

AssertExpectation::AssertExpectation(const char* msg, const char* file, int line)
    : m_msg(msg), m_file(file), m_line(line), m_count(0), m_previous(s_assertExpectation)
{
    // Expectations form a stack linked through m_previous, and only the innermost is consulted.
    // They must be destroyed in reverse order of creation, as nested scopes do.
    s_assertExpectation = this;
}

AssertExpectation::~AssertExpectation()
{
    s_assertExpectation = m_previous;
    if (m_count == 0)
        ADD_FAILURE_AT(m_file, m_line) << "expected assertion \"" << m_msg << "\" was not raised";
}

bool AssertExpectation::Matches(const wxString& msg)
{
    if (msg.utf8_string().find(m_msg) == std::string::npos)
        return false;
    m_count++;
    return true;
}

namespace harness
{
void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
              const wxString& msg)
{
    // A matched assertion is swallowed and the code that raised it carries on. Anything else fails
    // the current test at the place of the assertion.
    if (s_assertExpectation && s_assertExpectation->Matches(msg))
        return;
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "unexpected wx assertion in " << func.utf8_string() << ": " << cond.utf8_string()
        << (msg.empty() ? "" : " - ") << msg.utf8_string();
}
} // namespace harness

// ----------------------------------------------------------------------------
// Temporary files
// ----------------------------------------------------------------------------

TempDir::TempDir()
{
    wxString base(wxFileName::GetTempDir() + wxFILE_SEP_PATH + wxT("tavrin-test-XXXXXX"));
    // mkdtemp overwrites the X characters in place, so it needs a writable copy of the name. On
    // failure m_path stays empty, which the destructor checks before removing anything.
    wxCharBuffer buf(base.fn_str());
    if (mkdtemp(buf.data()))
        m_path = wxString(buf.data(), *wxConvFileName);
    EXPECT_FALSE(m_path.empty()) << "cannot create a temporary folder";
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + wxFILE_SEP_PATH + name;
}

wxString TempDir::Write(const wxString& name, const std::string& bytes) const
{
    const wxString path(File(name));
    wxFFile file(path, wxT("wb"));
    EXPECT_TRUE(file.IsOpened()) << path.utf8_string();
    // Empty contents still create the file, or truncate an existing one, because opening it for
    // writing is enough.
    if (!bytes.empty())
    {
        EXPECT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
    }
    return path;
}

std::string ReadFileBytes(const wxString& path)
{
    wxFFile file(path, wxT("rb"));
    // A file that cannot be opened gives the same empty string as an empty file.
    if (!file.IsOpened())
        return std::string();
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = file.Read(buf, sizeof(buf))) > 0)
        bytes.append(buf, n);
    return bytes;
}

TempConfig::TempConfig()
{
    m_filePath = m_dir.File(wxT("test.ini"));
    m_config = new wxFileConfig(wxT("OrbekTest"), wxT("wxWidgets"), m_filePath, wxEmptyString,
                                wxCONFIG_USE_LOCAL_FILE);
    m_previous = wxConfigBase::Set(m_config);
}

TempConfig::~TempConfig()
{
    // The earlier configuration is put back before the temporary one is deleted. The folder goes
    // last, because m_dir is destroyed after this body, so the file can still be written when the
    // configuration is deleted.
    wxConfigBase* current = wxConfigBase::Set(m_previous);
    EXPECT_EQ(current, m_config) << "the global configuration was replaced during the test";
    delete current;
}

void TempConfig::Flush()
{
    m_config->Flush();
}

// ----------------------------------------------------------------------------
// Child runs
// ----------------------------------------------------------------------------

namespace
{
const char TAVRIN_CHILD_VARIABLE[] = "TAVRIN_TEST_CHILD";

std::string ShellQuote(const std::string& word)
{
    std::string quoted = "'";
    // A single quote cannot appear inside single quotes, so the quoting is closed, an escaped
    // quote added and the quoting reopened: it's becomes 'it'\''s'.
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

bool IsChild()
{
    return getenv(TAVRIN_CHILD_VARIABLE) != NULL;
}

ChildRun RunChild(const std::string& test, const std::vector<std::string>& env,
                  const std::vector<std::string>& user)
{
    // The status stays -1 with no output if the program's path cannot be read or the shell cannot
    // be started.
    ChildRun run = {-1, std::string()};
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (len <= 0)
        return run;
    // readlink does not terminate the string; one byte of the buffer was held back for this.
    self[len] = 0;

    // The program replaces the shell, so that its end is its own.
    std::string command = "exec";
    if (!user.empty())
    {
        command += " setpriv";
        for (const std::string& arg : user)
            command += " " + ShellQuote(arg);
        command += " --";
    }
    // With user {"--reuid=65534"} and env {"A=b"} the command is: exec setpriv '--reuid=65534' --
    // env TAVRIN_TEST_CHILD=1 'A=b', then the quoted program path and filter. The marker variable
    // makes IsChild true there, so main does not exclude the Child suites.
    command += " env " + std::string(TAVRIN_CHILD_VARIABLE) + "=1";
    for (const std::string& var : env)
        command += " " + ShellQuote(var);
    command += " " + ShellQuote(self) + " " + ShellQuote("--gtest_filter=" + test) + " 2>&1";

    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buf[4096];
    size_t n;
    // The output is read to its end before pclose, which waits for the child; a child blocked on a
    // full pipe would never finish.
    while ((n = fread(buf, 1, sizeof(buf), pipe)) > 0)
        run.output.append(buf, n);
    const int status = pclose(pipe);
    // An exit status of 1 gives 1, and an end by signal 6 gives 128 + 6 = 134.
    run.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                 : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                       : -1;
    return run;
}

// ----------------------------------------------------------------------------
// EventCounter
// ----------------------------------------------------------------------------

EventCounter::EventCounter(wxWindow* win, wxEventType type)
    : m_win(win), m_type(type), m_count(0), m_lastInt(0), m_lastExtraLong(0)
{
    // The tag allows an event type known only at run time, with a handler that takes a plain
    // wxEvent. The destructor must pass the same arguments to Unbind, so the window has to outlive
    // the counter.
    m_win->Bind(wxEventTypeTag<wxEvent>(m_type), &EventCounter::OnEvent, this);
}

EventCounter::~EventCounter()
{
    m_win->Unbind(wxEventTypeTag<wxEvent>(m_type), &EventCounter::OnEvent, this);
}

void EventCounter::OnEvent(wxEvent& event)
{
    m_count++;
    // Events that are not command events are counted but leave the last values as they were.
    if (wxCommandEvent* cmd = dynamic_cast<wxCommandEvent*>(&event))
    {
        m_lastInt = cmd->GetInt();
        m_lastExtraLong = cmd->GetExtraLong();
        m_lastString = cmd->GetString();
    }
    // Without Skip the window's own handlers would not see the event, and counting would change
    // what is being tested.
    event.Skip();
}

} // namespace test
} // namespace tavrin

// ----------------------------------------------------------------------------
// The test main
// ----------------------------------------------------------------------------

// A test executable may replace this with an application class of its own.
__attribute__((weak)) wxApp* TavrinCreateTestApp()
{
    return new tavrin::test::harness::TestApp<wxApp>;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The suites of child runs run only in a child (see RunChild).
    if (!tavrin::test::IsChild())
    {
        std::string filter = GTEST_FLAG_GET(filter);
        // In a filter, the first '-' starts the excluded patterns, which are separated by colons.
        // So "*" becomes "*-Child*.*", and "A.*-A.b" becomes "A.*-A.b:Child*.*".
        filter += filter.find('-') == std::string::npos ? "-Child*.*" : ":Child*.*";
        GTEST_FLAG_SET(filter, filter);
    }
    // Keep the toolkit's own start-up quiet and independent of the session.
    setenv("NO_AT_BRIDGE", "1", 0);
    // The final 0 keeps a value that the environment already has.
    setenv("GTK_A11Y", "none", 0);

    // The instance must be set before wxEntry, which then uses it instead of creating an
    // application.
    wxApp::SetInstance(TavrinCreateTestApp());
    // The toolkit gets only the program name, so it never parses the test arguments.
    char* wxargv[] = {argv[0], NULL};
    int wxargc = 1;
    // The value returned is that of the application's OnRun, which in TestApp is the result of the
    // tests.
    return wxEntry(wxargc, wxargv);
}
