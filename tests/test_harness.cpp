// Checks that the harness turns unexpected dialogs and assertions into test
// failures instead of blocking or passing silently.

#include "harness.h"

#include <gtest/gtest-spi.h>

#include <wx/filename.h>
#include <wx/stc/stc.h>

#include <cstring>

using namespace tavrin::test;

// EXPECT_NONFATAL_FAILURE passes when its statement produces exactly one non-fatal failure holding
// the given text. That the test ends at all shows that the message box did not wait for a user.
TEST(Harness, UnexpectedDialogFailsWithoutBlocking)
{
    EXPECT_NONFATAL_FAILURE(wxMessageBox(wxT("Surprise"), wxT("Caption"), wxOK),
                            "unexpected dialog: Surprise");
}

TEST(Harness, WrongOrMissingDialogFails)
{
    // The box appears, but its message does not contain the expected text. The second case is the
    // reverse: the statement shows nothing while a dialog is expected.
    EXPECT_NONFATAL_FAILURE(wxTEST_DIALOG(wxMessageBox(wxT("Text"), wxT("Caption"), wxOK),
                                          ExpectMessage(wxT("Other text"), wxOK)),
                            "lacks");
    EXPECT_NONFATAL_FAILURE(wxTEST_DIALOG((void)0, wxExpectModal<wxMessageDialog>(wxOK)),
                            "was not shown");
}

TEST(Harness, ScriptedAnswersReachTheCaller)
{
    // Each result starts with a value different from the scripted answer, so a check cannot pass
    // if the answer got lost on the way.
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox(wxT("Go?"), wxT("Q"), wxYES_NO),
                  ExpectMessage(wxT("Go?"), wxNO, wxT("Q")));
    EXPECT_EQ(answer, wxNO);

    wxString text;
    wxTEST_DIALOG(text = wxGetTextFromUser(wxT("Name"), wxT("Caption"), wxT("old")),
                  wxExpectModal<wxTextEntryDialog>(wxT("new")));
    EXPECT_EQ(text, wxT("new"));

    long number = 0;
    // The dialog offers 5 within 0 to 10. The answer 7 is inside the range and not the default.
    wxTEST_DIALOG(number = wxGetNumberFromUser(wxT("N"), wxEmptyString, wxT("C"), 5, 0, 10),
                  wxExpectModal<wxNumberEntryDialog>(7));
    EXPECT_EQ(number, 7);

    wxArrayString choices;
    choices.Add(wxT("a"));
    choices.Add(wxT("b"));
    int index = -1;
    wxTEST_DIALOG(index = wxGetSingleChoiceIndex(wxT("Pick"), wxT("C"), choices),
                  wxExpectModal<wxSingleChoiceDialog>(1));
    EXPECT_EQ(index, 1);
    wxString chosen;
    // The same answer, index 1, comes back as the text at that position.
    wxTEST_DIALOG(chosen = wxGetSingleChoice(wxT("Pick"), wxT("C"), choices),
                  wxExpectModal<wxSingleChoiceDialog>(1));
    EXPECT_EQ(chosen, wxT("b"));
}

TEST(Harness, Assertions)
{
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG(wxT("boom")), "unexpected wx assertion");
    // The expected text need only be part of the assertion's message. The lines around it check an
    // assertion nobody expected and an expected one that is not raised.
    TAVRIN_EXPECT_ASSERT("boom", wxFAIL_MSG(wxT("a boom here")));
    EXPECT_NONFATAL_FAILURE(TAVRIN_EXPECT_ASSERT("boom", (void)0), "was not raised");
}

TEST(Harness, TempFilesAndConfig)
{
    wxString path;
    {
        TempDir dir;
        path = dir.GetPath();
        // The length is given because the text would otherwise end at its zero byte. All three
        // bytes must survive writing and reading.
        const wxString file(dir.Write(wxT("a.bin"), std::string("a\0b", 3)));
        EXPECT_EQ(ReadFileBytes(file), std::string("a\0b", 3));
    }
    // The path was copied out of the block, where the end of dir removed the folder.
    EXPECT_FALSE(wxDirExists(path));

    wxConfigBase* before = wxConfigBase::Get(false);
    {
        TempConfig cfg;
        EXPECT_EQ(wxConfigBase::Get(false), cfg.GetConfig());
        cfg.GetConfig()->Write(wxT("/k"), 1L);
        // Writes the stored value to disk, so that the file can be checked while the object is
        // still alive.
        cfg.Flush();
        EXPECT_TRUE(wxFileExists(cfg.GetFilePath()));
    }
    // The end of cfg must put back the earlier configuration, even if that was none.
    EXPECT_EQ(wxConfigBase::Get(false), before);
}

TEST(Harness, HomeIsNotTheRealHome)
{
    const wxString home(wxGetHomeDir());
    // Keeps anything a test writes to the home folder inside the temporary one.
    EXPECT_TRUE(home.StartsWith(wxFileName::GetTempDir())) << home.utf8_string();
}

// The leak suppressions leave the styled text control's own allocations
// reported: a document that is never released is still reported, and a run
// that releases everything reports nothing.
TEST(ChildLeak, Document)
{
    // Run in a child process by the test below, once without and once with the release.
    // CreateDocument() gives the caller a reference of its own, which destroying the control does
    // not release.
    wxStyledTextCtrl* ctrl = new wxStyledTextCtrl(GetTestFrame(), wxID_ANY);
    void* document = ctrl->CreateDocument();
    if (getenv("TAVRIN_CHILD_RELEASE"))
        ctrl->ReleaseDocument(document);
    // A pointer left on the stack could make the leak checker take the document for still in use.
    document = NULL;
    ctrl->Destroy();
}

TEST(Harness, LeakedDocumentIsReported)
{
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "needs the sanitizer build";
#else
    // The project's suppressions, and the unwinder they need, as the
    // Makefile gives them.
    const char* asanOptions = getenv("ASAN_OPTIONS");
    // getenv() may return NULL, so the pointer is tested before it is searched.
    ASSERT_TRUE(asanOptions && strstr(asanOptions, "fast_unwind_on_malloc=0"))
        << "run the sanitizer tests through make test";
    const std::string options = "LSAN_OPTIONS=suppressions=" TAVRIN_TEST_DATA_DIR
                                "/../lsan.supp:print_suppressions=0";
    // The child gets the same sanitizer options as this process, so both runs differ only in the
    // variable that asks for the release.
    const std::string unwind = std::string("ASAN_OPTIONS=") + asanOptions;
    const ChildRun leaked = RunChild("ChildLeak.Document", {options, unwind});
    EXPECT_NE(leaked.status, 0) << leaked.output;
    EXPECT_NE(leaked.output.find("LeakSanitizer: detected memory leaks"), std::string::npos)
        << leaked.output;

    const ChildRun released =
        RunChild("ChildLeak.Document", {options, unwind, "TAVRIN_CHILD_RELEASE=1"});
    // Without this second run, a leak elsewhere in the child could be taken for the document's.
    EXPECT_EQ(released.status, 0) << released.output;
    EXPECT_EQ(released.output.find("LeakSanitizer"), std::string::npos) << released.output;
#endif
}
