/////////////////////////////////////////////////////////////////////////////
// Name:        tests/harness_app.h
// Purpose:     The application object of a test run
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TESTS_HARNESS_APP_H_
#define _TAVRIN_TESTS_HARNESS_APP_H_

#include "harness.h"

#include <wx/clipbrd.h>
#include <wx/modalhook.h>

namespace tavrin
{
namespace test
{
namespace harness
{

void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
              const wxString& msg);

// Refuses every dialog that no test expects.
class GuardModalHook : public wxModalDialogHook
{
protected:
    virtual int Enter(wxDialog* dlg) wxOVERRIDE
    {
        wxString what(dlg->GetTitle());
        if (wxMessageDialog* msg = dynamic_cast<wxMessageDialog*>(dlg))
            what = msg->GetMessage();
        ADD_FAILURE() << "unexpected dialog: " << what.utf8_string();
        return wxID_CANCEL;
    }
    virtual void Exit(wxDialog*) wxOVERRIDE {}
};

inline wxFrame*& TestFrameSlot()
{
    static wxFrame* s_frame = NULL;
    return s_frame;
}

inline wxFrame* GetTestFrame()
{
    return TestFrameSlot();
}

// The tests run from the first idle event inside the real main loop, so that
// posted events are delivered as in the program.
template <class Base> class TestApp : public Base
{
public:
    TestApp() : m_result(1), m_started(false) {}

    virtual bool OnInit() wxOVERRIDE
    {
        wxSetAssertHandler(OnAssert);
        m_guard.Register();

        wxFrame* frame =
            new wxFrame(NULL, wxID_ANY, wxT("Tests"), wxDefaultPosition, wxSize(800, 600));
        frame->Show();
        TestFrameSlot() = frame;
        this->SetTopWindow(frame);

        this->Bind(wxEVT_IDLE, &TestApp::OnIdle, this);
        return true;
    }

    virtual int OnRun() wxOVERRIDE
    {
        Base::OnRun();
        return m_result;
    }

    virtual int OnExit() wxOVERRIDE
    {
        m_guard.Unregister();
        // The primary selection holds the last selected text until it is
        // replaced; released here, a leak check sees only real leaks.
        if (wxTheClipboard)
        {
            wxTheClipboard->UsePrimarySelection(true);
            wxTheClipboard->Clear();
            wxTheClipboard->UsePrimarySelection(false);
            wxTheClipboard->Clear();
        }
        return Base::OnExit();
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        if (m_started)
            return;
        m_started = true;
        this->Unbind(wxEVT_IDLE, &TestApp::OnIdle, this);

        m_result = RUN_ALL_TESTS();

        if (TestFrameSlot())
        {
            TestFrameSlot()->Destroy();
            TestFrameSlot() = NULL;
        }
        this->ExitMainLoop();
    }

    int m_result;
    bool m_started;
    GuardModalHook m_guard;
};

} // namespace harness
} // namespace test
} // namespace tavrin

#endif // _TAVRIN_TESTS_HARNESS_APP_H_
