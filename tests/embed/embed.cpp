// A small program that embeds the library: an editor in a frame, some text,
// and a check that the document answers.
#include <wx/tavrin/tavrin.h>
#include <wx/wx.h>

class EmbedApp : public wxApp
{
public:
    virtual bool OnInit() wxOVERRIDE
    {
        wxFrame* frame = new wxFrame(NULL, wxID_ANY, wxT("embed"));
        wxTavrin* editor = new wxTavrin(frame, wxID_ANY);
        editor->CreateOptions(wxTavrinOptions());
        editor->SetText(wxT("hello"));
        frame->Show();
        m_ok = editor->GetText() == wxT("hello") && editor->IsModified();
        frame->Destroy();
        CallAfter([this] { ExitMainLoop(); });
        return true;
    }
    virtual int OnRun() wxOVERRIDE
    {
        wxApp::OnRun();
        return m_ok ? 0 : 1;
    }

private:
    bool m_ok = false;
};

wxIMPLEMENT_APP(EmbedApp);
