/////////////////////////////////////////////////////////////////////////////
// Name:        tests/harness.h
// Purpose:     The shared test harness: one GUI application per test run,
//              scripted dialogs, assertion capture and temporary files
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TESTS_HARNESS_H_
#define _TAVRIN_TESTS_HARNESS_H_

#include <gtest/gtest.h>

#include <wx/wx.h>
#include <wx/choicdlg.h>
#include <wx/confbase.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>

#include <functional>
#include <string>
#include <vector>

// Dialog scripting: an unexpected or missing dialog fails the current test
// and a dialog is never shown for real.
class TavrinTestingModalHook;
#define wxTEST_DIALOG_HOOK_CLASS TavrinTestingModalHook
#include <wx/testing.h>

class TavrinTestingModalHook : public wxTestingModalHook
{
public:
    TavrinTestingModalHook(const char* file = NULL, int line = 0, const char* func = NULL);
    virtual ~TavrinTestingModalHook();

protected:
    virtual int Enter(wxDialog* dlg) wxOVERRIDE;
    virtual void ReportFailure(const wxString& msg) wxOVERRIDE;

private:
    const char* m_where;
    int m_atLine;
};

// A text entry dialog answered with a value.
template <> class wxExpectModal<wxTextEntryDialog> : public wxExpectModalBase<wxTextEntryDialog>
{
public:
    wxExpectModal(const wxString& value, int id = wxID_OK) : m_value(value), m_id(id) {}

protected:
    virtual int OnInvoked(wxTextEntryDialog* dlg) const wxOVERRIDE
    {
        if (m_id == wxID_OK)
            dlg->SetValue(m_value);
        return m_id;
    }

    wxString m_value;
    int m_id;
};

// A number entry dialog answered with a value.
template <> class wxExpectModal<wxNumberEntryDialog> : public wxExpectModalBase<wxNumberEntryDialog>
{
public:
    wxExpectModal(long value, int id = wxID_OK) : m_value(value), m_id(id) {}

protected:
    virtual int OnInvoked(wxNumberEntryDialog* dlg) const wxOVERRIDE;

    long m_value;
    int m_id;
};

// A single choice dialog answered with the choice at an index.
template <>
class wxExpectModal<wxSingleChoiceDialog> : public wxExpectModalBase<wxSingleChoiceDialog>
{
public:
    wxExpectModal(int index, int id = wxID_OK) : m_index(index), m_id(id) {}

protected:
    virtual int OnInvoked(wxSingleChoiceDialog* dlg) const wxOVERRIDE;

    int m_index;
    int m_id;
};

namespace tavrin
{
namespace test
{

// A message box whose text contains msg (and whose caption equals caption,
// when one is given), answered with wxYES, wxNO, wxCANCEL or wxOK.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    ExpectMessage(const wxString& msg, int answer, const wxString& caption = wxString());

protected:
    virtual int OnInvoked(wxMessageDialog* dlg) const wxOVERRIDE;
    virtual wxString GetDefaultDescription() const wxOVERRIDE;

    wxString m_msg;
    int m_answer;
    wxString m_caption;
};

// A file dialog answered with a path and, when filter is not negative, the
// filter chosen in it (the library's file dialog reads an encoding from it).
class ExpectFileDialog : public wxExpectModalBase<wxFileDialog, ExpectFileDialog>
{
public:
    ExpectFileDialog(const wxString& path, int filter = -1, int id = wxID_OK)
        : m_path(path), m_filter(filter), m_id(id)
    {
    }

protected:
    virtual int OnInvoked(wxFileDialog* dlg) const wxOVERRIDE
    {
        dlg->SetPath(m_path);
        if (m_filter >= 0)
            dlg->SetFilterIndex(m_filter);
        return m_id;
    }

    wxString m_path;
    int m_filter;
    int m_id;
};

// A separate X client: runs a command while this program keeps serving its
// clipboard, and gives what the command printed.
class Client
{
public:
    explicit Client(const wxString& command);
    ~Client();

    wxOutputStream* GetInput();
    void CloseInput();

    // Waits for the end of the command; a command that hangs is killed.
    std::string Finish();
    // Ends a command that serves the clipboard until it is stopped.
    void Stop();
    bool HasEnded() const;

private:
    class Process;
    void WaitForEnd();
    void Drain();

    Process* m_process;
    long m_pid;
    std::string m_output;
};

// What another X client reads from a selection ("clipboard" or "primary"),
// in a target such as "text/html" when one is given.
std::string ReadSelection(const char* selection, const char* target = NULL);

// Deliver pending events and let the toolkit draw.
void ProcessEvents();

// Deliver events until done answers true, for a while at most: for the
// effect of simulated input, which travels through the X server.
bool Until(const std::function<bool()>& done);

// Press a key in a window as a user does (wxUIActionSimulator): the X server
// sends keys to the active window, so the window's top level is made active
// and the window gets the focus first.
void Press(wxWindow* win, int key, int modifiers = wxMOD_NONE);

// A shown frame to parent the windows under test.
wxFrame* GetTestFrame();

// Make the window's top level active and give the window the focus, since
// the X server sends keys and clicks to the active window. False when it
// never becomes active.
bool Activate(wxWindow* win);

// Click, or double click, at a point of a window's client area as a user does.
void Click(wxWindow* win, const wxPoint& pos, int button = wxMOUSE_BTN_LEFT, bool twice = false);

// What a window shows on screen: its client area, freshly painted.
wxImage Screenshot(wxWindow* win);

// The share (0 to 1) of the pixels in a rectangle of an image that have
// exactly the given colour.
double ColourShare(const wxImage& image, const wxRect& rect, const wxColour& colour);

// Assertion capture: while one is alive, a wx assertion whose message
// contains the text is expected; destruction checks that one was raised.
class AssertExpectation
{
public:
    AssertExpectation(const char* msg, const char* file, int line);
    ~AssertExpectation();

    bool Matches(const wxString& msg);

private:
    std::string m_msg;
    const char* m_file;
    int m_line;
    int m_count;
    AssertExpectation* m_previous;
};

#define TAVRIN_EXPECT_ASSERT(msg, statement)                                                       \
    do                                                                                             \
    {                                                                                              \
        ::tavrin::test::AssertExpectation tavrin_assert_expectation(msg, __FILE__, __LINE__);      \
        statement;                                                                                 \
    } while (0)

// A temporary folder, removed with everything in it.
class TempDir
{
public:
    TempDir();
    ~TempDir();

    const wxString& GetPath() const { return m_path; }
    wxString File(const wxString& name) const;
    // Write bytes to a file in the folder and return its full path.
    wxString Write(const wxString& name, const std::string& bytes) const;

private:
    wxString m_path;
};

std::string ReadFileBytes(const wxString& path);

// A wxFileConfig on a temporary file, installed as the global configuration
// for the lifetime of this object.
class TempConfig
{
public:
    TempConfig();
    ~TempConfig();

    wxConfigBase* GetConfig() const { return m_config; }
    const wxString& GetFilePath() const { return m_filePath; }
    void Flush();

private:
    TempDir m_dir;
    wxString m_filePath;
    wxConfigBase* m_config;
    wxConfigBase* m_previous;
};

// A test in a process of its own: this test program run again for one test
// of a suite whose name begins with "Child" (such suites run only there),
// with more environment variables (NAME=value) and, when user is not empty,
// as that other user through setpriv (the user's id, group id and groups,
// as setpriv takes them: {"--reuid=65534", "--regid=65534", "--groups=..."}).
struct ChildRun
{
    int status;         // the exit status, 128 + the signal that ended it, or -1
    std::string output; // standard output and error
};
ChildRun RunChild(const std::string& test, const std::vector<std::string>& env,
                  const std::vector<std::string>& user = std::vector<std::string>());
// Whether this process is such a child.
bool IsChild();

// Counts the events of one type that reach a window.
class EventCounter
{
public:
    EventCounter(wxWindow* win, wxEventType type);
    ~EventCounter();

    int Count() const { return m_count; }
    int LastInt() const { return m_lastInt; }
    long LastExtraLong() const { return m_lastExtraLong; }
    const wxString& LastString() const { return m_lastString; }
    void Reset() { m_count = 0; }

private:
    void OnEvent(wxEvent& event);

    wxWindow* m_win;
    wxEventType m_type;
    int m_count;
    int m_lastInt;
    long m_lastExtraLong;
    wxString m_lastString;
};

} // namespace test
} // namespace tavrin

#endif // _TAVRIN_TESTS_HARNESS_H_
