// The floor of the process benchmark: a bare wxWidgets frame with one styled
// text control that loads a file's bytes raw, titled with the file's name.
// Without a file the frame shows an empty control.

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

class BareApp : public wxApp
{
public:
    virtual bool OnInit() wxOVERRIDE
    {
        wxFrame* frame = new wxFrame(NULL, wxID_ANY, wxT("bare"), wxDefaultPosition,
                                     wxSize(800, 600));
        wxStyledTextCtrl* ctrl = new wxStyledTextCtrl(frame, wxID_ANY);
        if (argc > 1)
        {
            wxFFile file(argv[1], wxT("rb"));
            const wxFileOffset len = file.IsOpened() ? file.Length() : 0;
            if (len > 0)
            {
                std::string bytes((size_t)len, '\0');
                file.Read(&bytes[0], bytes.size());
                ctrl->SetModEventMask(0);
                ctrl->SetUndoCollection(false);
                ctrl->Allocate((int)bytes.size() + 1);
                ctrl->AddTextRaw(bytes.data(), (int)bytes.size());
                ctrl->SetUndoCollection(true);
                ctrl->SetModEventMask(wxSTC_MODEVENTMASKALL);
            }
            frame->SetTitle(wxFileName(argv[1]).GetFullName() + wxT(" - bare"));
        }
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
