// Tests of the about box: its texts name the versions that are true at run
// time, and the main window shows it for the about command.

#include "harness.h"

#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinframe.h>

#include <wx/aboutdlg.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/stc/stc.h>

using namespace tavrin::test;

namespace
{

// Every static text of a window and its children.
void CollectTexts(wxWindow* win, wxArrayString& texts)
{
    // A window that is not a static text gives NULL here and adds nothing, but its children are
    // still visited, so labels inside nested panels are found too, each parent before its
    // children.
    if (wxStaticText* label = dynamic_cast<wxStaticText*>(win))
        texts.Add(label->GetLabel());
    for (wxWindow* child : win->GetChildren())
        CollectTexts(child, texts);
}

// The about box, its texts recorded, closed with OK.
class RecordAbout : public wxExpectModalBase<wxGenericAboutDialog, RecordAbout>
{
public:
    explicit RecordAbout(wxString* texts, wxWindow** parent) : m_texts(texts), m_parent(parent) {}

protected:
    // Being const, this hands its results out through the two pointers, so the variables they
    // point to must live until the dialog has been answered.
    int OnInvoked(wxGenericAboutDialog* dlg) const override
    {
        // The labels are joined one to a line, with 0 as wxJoin's escape character, which turns
        // escaping off and leaves the texts unchanged.
        wxArrayString texts;
        CollectTexts(dlg, texts);
        *m_texts = wxJoin(texts, wxT('\n'), 0);
        *m_parent = dlg->GetParent();
        return wxID_OK;
    }

    wxString* m_texts;
    wxWindow** m_parent;
};

// What the toolkit's own configuration script says its version is.
wxString WxConfigVersion()
{
    wxArrayString output, errors;
    // A synchronous wxExecute returns the exit code, or -1 when the command cannot be started, so
    // either failure ends in the empty string that the test asserts against.
    if (wxExecute(wxT("wx-config --version"), output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE) !=
            0 ||
        output.IsEmpty())
        return wxEmptyString;
    return output[0].Strip(wxString::both);
}

bool Contains(const wxString& texts, const wxString& part)
{
    return texts.find(part) != wxString::npos;
}

TEST(AboutBox, NamesTheVersionsInUse)
{
    wxString texts;
    wxWindow* parent = NULL;
    wxTEST_DIALOG(wxTavrinAboutDialog(GetTestFrame()), RecordAbout(&texts, &parent));
    EXPECT_EQ(parent, GetTestFrame());

    // Built from the version the tests were compiled with, so the library's version string is not
    // merely compared with itself.
    const wxString version(wxT("Orbek ") + wxString(TAVRIN_TEST_PROJECT_VERSION));
    EXPECT_EQ(wxTavrinGetVersionString(), version);
    EXPECT_TRUE(Contains(texts, wxT("Welcome to ") + version)) << texts.utf8_string();

    const wxString wxVersion(WxConfigVersion());
    ASSERT_FALSE(wxVersion.empty()) << "wx-config --version gave nothing";
    // The comma after the version makes the match end there; a longer version that only begins
    // with this one would not pass.
    EXPECT_TRUE(Contains(texts, wxT("and wxWidgets ") + wxVersion + wxT(", ")))
        << texts.utf8_string();
    EXPECT_TRUE(
        Contains(texts, wxT("Using ") + wxStyledTextCtrl::GetLibraryVersionInfo().ToString()))
        << texts.utf8_string();
    EXPECT_TRUE(Contains(texts, wxT("Scintilla"))) << texts.utf8_string();

#ifdef NDEBUG
    EXPECT_TRUE(Contains(texts, wxT(" (Unicode).")));
    EXPECT_FALSE(Contains(texts, wxT("Debug")));
#else
    EXPECT_TRUE(Contains(texts, wxT(" (Unicode, Debug).")));
#endif
    EXPECT_TRUE(wxTavrinGetAboutInfo().HasIcon());
}

TEST(AboutBox, ShownByTheFrame)
{
    wxTavrinFrame* frame = new wxTavrinFrame(NULL, wxID_ANY, wxT("Frame"));
    wxString texts;
    wxWindow* parent = NULL;
    wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
    wxTEST_DIALOG(frame->GetEventHandler()->ProcessEvent(about), RecordAbout(&texts, &parent));
    EXPECT_EQ(parent, frame);
    EXPECT_TRUE(Contains(texts, wxTavrinGetVersionString()));
    // A top level window is deleted later, when events are processed, so ProcessEvents() follows
    // to let that happen within this test.
    frame->Destroy();
    ProcessEvents();
}

} // namespace
