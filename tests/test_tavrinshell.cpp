// Tests of wxTavrinShell, driven with real keys through the X server: the
// prompt, the Enter event, recall, the read-only output and the limits.

#include "harness.h"

#include <wx/tavrin/tavrinshell.h>
#include <wx/tavrin/wxext.h>

using namespace tavrin::test;

namespace
{

const char s_greeting[] = "Welcome\nto the shell\n";

// A shell in a frame of its own, greeted and answering every line as the
// shell demo does: an echo, then a new prompt line.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(NULL, wxID_ANY, wxT("Shell"), wxDefaultPosition, wxSize(500, 400));
        m_shell = new wxTavrinShell(m_frame, wxID_ANY);
        m_shell->BeginWriteable(true);
        m_shell->AppendText(s_greeting);
        m_shell->CheckPrompt(true);
        m_shell->EndWriteable(true);
        m_shell->Bind(wxEVT_TAVRINSHELL_ENTER, &ShellTest::OnEnter, this);
        m_frame->Show();
        ProcessEvents();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        ProcessEvents();
    }

    void OnEnter(wxTavrinEvent& event)
    {
        m_entered.push_back(event.GetString());
        m_enterStateTrue = event.GetExtraLong() == m_shell->GetState();
        m_shell->AppendText(wxT("\ngot '") + event.GetString() + wxT("'\n"));
        m_shell->CheckPrompt(true);
    }

    void Key(int key, int modifiers = wxMOD_NONE) { Press(m_shell, key, modifiers); }
    // Type a line and wait for the shell to answer it.
    void Enter(const wxString& text)
    {
        const size_t before = m_entered.size();
        for (wxUniChar c : text)
            Key((int)c);
        Key(WXK_RETURN);
        ASSERT_TRUE(Until([&] { return m_entered.size() > before; })) << "no Enter event";
    }
    // Wait until the prompt text reads text.
    bool PromptIs(const wxString& text)
    {
        return Until([&] { return m_shell->GetPromptText() == text; });
    }
    void UntilSettled()
    {
        Until([] { return false; });
    }

    wxFrame* m_frame;
    wxTavrinShell* m_shell;
    std::vector<wxString> m_entered;
    bool m_enterStateTrue = false;
};

TEST_F(ShellTest, CreatedWithItsMarginAndPrompt)
{
    EXPECT_EQ(m_shell->GetMarginWidth(0), 0);
    EXPECT_EQ(m_shell->GetMarginWidth(2), 0);
    EXPECT_EQ(m_shell->GetMarginWidth(1), 16);
    EXPECT_EQ(m_shell->GetMarginMask(1), TAVRINSHELL_PROMPT_MARKER_MASK);
    EXPECT_EQ(m_shell->GetPromptLine(), 2);
    EXPECT_TRUE(m_shell->CheckPrompt(false));
    EXPECT_EQ(m_shell->GetPromptText(), wxT(""));

    // Embedders create it by its class name.
    wxObject* made = wxCreateDynamicObject(wxT("wxTavrinShell"));
    EXPECT_TRUE(dynamic_cast<wxTavrinShell*>(made) != NULL);
    delete made;

    // Without any prompt marker the caret is never above the prompt.
    wxTavrinShell bare(m_frame);
    bare.AppendText(wxT("one\ntwo"));
    bare.GotoPos(0);
    EXPECT_EQ(bare.GetPromptLine(), -1);
    EXPECT_TRUE(bare.CaretOnPromptLine(0));
    EXPECT_FALSE(bare.CheckReadOnly(true));
}

TEST_F(ShellTest, EnterSendsTheLineAndRecallWalksTheHistory)
{
    Enter(wxT("p"));
    EXPECT_EQ(m_entered.back(), wxT("p"));
    EXPECT_TRUE(m_enterStateTrue) << "the event carries other state bits";
    // The reply follows the entered line; no line break was inserted.
    EXPECT_TRUE(m_shell->GetText().EndsWith(wxT("p\ngot 'p'\n")));
    Enter(wxT("q"));
    Enter(wxT("q")); // twice in a row is stored once
    Enter(wxT("r"));
    Enter(wxT("")); // empty: sent, not stored
    EXPECT_EQ(m_entered.back(), wxT(""));
    EXPECT_EQ(m_shell->GetHistory().GetCount(), 3u);
    EXPECT_EQ(m_shell->GetHistoryIndex(), 2);

    const wxString up[] = {wxT("r"), wxT("q"), wxT("p"), wxT("")};
    for (const wxString& expected : up)
    {
        Key(WXK_UP);
        EXPECT_TRUE(PromptIs(expected)) << "Up, expected " << expected.utf8_string();
    }
    EXPECT_EQ(m_shell->GetHistoryIndex(), 0);
    Key(WXK_DOWN); // the first recall gives the entry at the index
    EXPECT_TRUE(PromptIs(wxT("p")));
    Key(WXK_DOWN);
    EXPECT_TRUE(PromptIs(wxT("q")));

    // Typing sets the index back to the newest entry.
    Key('x');
    EXPECT_TRUE(PromptIs(wxT("qx")));
    EXPECT_EQ(m_shell->GetHistoryIndex(), 2);
    Key(WXK_UP);
    EXPECT_TRUE(PromptIs(wxT("r")));
}

TEST_F(ShellTest, ShiftEnterBreaksTheInputAndLineStartsHold)
{
    Key('a');
    Key(WXK_RETURN, wxMOD_SHIFT);
    Key('b');
    EXPECT_TRUE(PromptIs(wxT("a\nb")));
    // Up and Down move between the input's lines, without recall.
    Key(WXK_UP);
    EXPECT_TRUE(Until([&] { return m_shell->GetCurrentLine() == m_shell->GetPromptLine(); }));
    EXPECT_EQ(m_shell->GetPromptText(), wxT("a\nb"));
    Key(WXK_DOWN);
    EXPECT_TRUE(Until([&] { return m_shell->GetCurrentLine() == m_shell->GetPromptLine() + 1; }));

    // Backspace and Left at the start of an input line do nothing.
    m_shell->GotoPos(m_shell->PositionFromLine(m_shell->GetPromptLine() + 1));
    Key(WXK_BACK);
    Key(WXK_LEFT);
    UntilSettled();
    EXPECT_EQ(m_shell->GetPromptText(), wxT("a\nb"));
    EXPECT_EQ(m_shell->GetCurrentPos(), m_shell->PositionFromLine(m_shell->GetPromptLine() + 1));

    Key(WXK_END);
    Key(WXK_RETURN);
    EXPECT_TRUE(Until([&] { return !m_entered.empty(); }));
    EXPECT_EQ(m_entered.back(), wxT("a\nb"));
}

TEST_F(ShellTest, OutputIsReadOnlyAndTypingMovesToTheInput)
{
    Enter(wxT("one"));
    const wxString output = m_shell->GetText();

    m_shell->GotoPos(2);
    EXPECT_TRUE(Until([&] { return !m_shell->IsEditable(); })) << "output is editable";
    EXPECT_TRUE(m_shell->CheckReadOnly(false));

    // A typed key goes to the end of the input and is not lost.
    Key('z');
    EXPECT_TRUE(PromptIs(wxT("z")));
    EXPECT_TRUE(m_shell->IsEditable());

    // Backspace and Enter in the output only move the caret to the input.
    m_shell->GotoPos(2);
    Key(WXK_BACK);
    EXPECT_TRUE(Until([&] { return m_shell->GetCurrentPos() == m_shell->GetLength(); }));
    m_shell->GotoPos(2);
    Key(WXK_RETURN);
    EXPECT_TRUE(Until([&] { return m_shell->GetCurrentPos() == m_shell->GetLength(); }));
    EXPECT_EQ(m_entered.size(), 1u);
    EXPECT_EQ(m_shell->GetText(), output + wxT("z"));

    // A selection that reaches into the output is read-only too.
    m_shell->SetSelection(m_shell->GetLength(), 3);
    EXPECT_TRUE(m_shell->CheckReadOnly(true));
    EXPECT_FALSE(m_shell->IsEditable());
}

TEST_F(ShellTest, OutputCanBeSelectedAndCopied)
{
    m_shell->GotoPos(0);
    Key(WXK_DOWN, wxMOD_SHIFT);
    Key(WXK_END, wxMOD_SHIFT);
    EXPECT_TRUE(Until([&] { return m_shell->GetSelectedText() == wxT("Welcome\nto the shell"); }));
    Key('C', wxMOD_CONTROL);
    wxString copied;
    EXPECT_TRUE(Until(
        [&]
        { return wxClipboardHelper::GetText(&copied) && copied == wxT("Welcome\nto the shell"); }))
        << copied.utf8_string();
    Key(WXK_INSERT, wxMOD_CONTROL);
    Key('A', wxMOD_CONTROL);
    EXPECT_TRUE(Until([&] { return m_shell->GetSelectedText() == m_shell->GetText(); }));
    // Nothing moved the caret to the input or changed the text.
    EXPECT_EQ(m_shell->GetText(), wxString(s_greeting));
    EXPECT_EQ(m_shell->GetPromptText(), wxT(""));
}

TEST_F(ShellTest, OutputCannotBeUndone)
{
    Enter(wxT("one"));
    const wxString after = m_shell->GetText();
    EXPECT_FALSE(m_shell->CanUndo());
    Key('Z', wxMOD_CONTROL);
    UntilSettled();
    EXPECT_EQ(m_shell->GetText(), after);

    // Typed input can be undone, the output above it stays.
    Key('k');
    EXPECT_TRUE(PromptIs(wxT("k")));
    Key('Z', wxMOD_CONTROL);
    EXPECT_TRUE(PromptIs(wxT("")));
    EXPECT_EQ(m_shell->GetText(), after);
}

TEST_F(ShellTest, LargePasteIsEnteredWhole)
{
    wxString big;
    const wxString piece(wxT("0123456789abcdef"));
    while (big.length() < 1000000)
        big += piece;
    ASSERT_TRUE(wxClipboardHelper::SetText(big));
    m_shell->GotoPos(0); // pasting from the output goes to the input
    Key('V', wxMOD_CONTROL);
    EXPECT_TRUE(Until([&] { return m_shell->GetPromptText().length() == big.length(); }));
    Key(WXK_RETURN);
    ASSERT_TRUE(Until([&] { return !m_entered.empty(); }));
    EXPECT_EQ(m_entered.back(), big);
    EXPECT_EQ(m_shell->GetHistory().Last(), big);
}

// ----------------------------------------------------------------------------
// Limits, set through the interface

wxString Lines(int count)
{
    wxString text;
    for (int n = 0; n < count; n++)
        text << wxT("line ") << n << wxT("\n");
    return text;
}

TEST_F(ShellTest, LineLimitKeepsThePrompt)
{
    struct Case
    {
        int lines;      // lines of the document
        int promptLine; // the line with the marker
        int maxLines;
        int overflow;
        bool deleted;
        int linesAfter;
        int promptAfter; // -1: on the last line
    } cases[] = {
        {15, 14, 10, 0, true, 11, 10},
        {15, 14, 10, 4, false, 15, 14},
        {15, 14, 10, 3, true, 11, 10},
        {5, 4, 10, -50, false, 5, 4}, // a negative overflow counts as 0
        {15, 14, 10, -50, true, 11, 10},
        {15, 3, 0, 0, true, 12, 0},     // the prompt and what follows stay
        {15, 14, -1, 0, false, 15, 14}, // no limit
        {15, 0, 5, 0, false, 15, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, prompt " << c.promptLine
                                        << ", limit " << c.maxLines << "+" << c.overflow);
        m_shell->SetEditable(true);
        m_shell->ClearAll();
        m_shell->MarkerDeleteAll(TAVRINSHELL_PROMPT_MARKER);
        wxString text(Lines(c.lines - 1));
        text << wxT("last");
        m_shell->SetText(text);
        m_shell->MarkerAdd(c.promptLine, TAVRINSHELL_PROMPT_MARKER);
        EXPECT_EQ(m_shell->SetMaxLines(c.maxLines, c.overflow), c.deleted);
        EXPECT_EQ(m_shell->GetLineCount(), c.linesAfter);
        EXPECT_EQ(m_shell->GetPromptLine(), c.promptAfter);
        EXPECT_EQ(m_shell->GetLine(m_shell->GetLineCount() - 1), wxT("last"));
        EXPECT_EQ(m_shell->GetOverflowLines(), wxMax(c.overflow, 0));
        // Only the prompt line carries the marker.
        for (int line = 0; line < m_shell->GetLineCount(); line++)
        {
            EXPECT_EQ((m_shell->MarkerGet(line) & TAVRINSHELL_PROMPT_MARKER_MASK) != 0,
                      line == c.promptAfter)
                << "line " << line;
        }
        EXPECT_FALSE(c.deleted && m_shell->CanUndo()) << "deleted output can be undone";
    }
}

TEST_F(ShellTest, OutputPastTheDefaultLimitIsTrimmed)
{
    EXPECT_EQ(m_shell->GetMaxLines(), 10000);
    EXPECT_EQ(m_shell->GetOverflowLines(), 2000);
    // The greeting has 3 lines (the prompt line is the third); the document
    // grows to 12001 lines, then to 12002.
    m_shell->AppendText(Lines(11998));
    m_shell->CheckPrompt(true);
    EXPECT_EQ(m_shell->GetLineCount(), 12001);
    m_shell->AppendText(wxT("\n"));
    EXPECT_EQ(m_shell->GetLineCount(), 10001);
    // A line break written at the start of the empty prompt line takes the
    // marker down with it.
    EXPECT_EQ(m_shell->GetPromptLine(), 10000);

    // Ten thousand entered lines, each answered: the limit holds.
    m_shell->SetMaxLines(100, 10);
    for (int n = 0; n < 10000; n++)
    {
        m_shell->SetPromptText(wxString::Format(wxT("input %d"), n));
        wxTavrinEvent event(m_shell->GetId(), wxEVT_TAVRINSHELL_ENTER, m_shell);
        event.SetString(m_shell->GetPromptText());
        OnEnter(event);
    }
    EXPECT_LE(m_shell->GetLineCount(), 111);
    EXPECT_EQ(m_shell->GetPromptLine(), m_shell->GetLineCount() - 1);
    EXPECT_TRUE(m_shell->GetText().EndsWith(wxT("input 9999\ngot 'input 9999'\n")));
}

TEST_F(ShellTest, HistoryLimit)
{
    for (const wxChar* line : {wxT("a"), wxT("b"), wxT("c"), wxT("d"), wxT("e")})
        m_shell->AddHistoryLine(line, true);
    m_shell->SetMaxHistoryLines(2);
    ASSERT_EQ(m_shell->GetHistory().GetCount(), 2u);
    EXPECT_EQ(m_shell->GetHistory()[0], wxT("d"));
    EXPECT_EQ(m_shell->GetHistory()[1], wxT("e"));
    EXPECT_EQ(m_shell->GetHistoryIndex(), 1);

    m_shell->SetMaxHistoryLines(0);
    EXPECT_EQ(m_shell->GetHistory().GetCount(), 0u);
    EXPECT_EQ(m_shell->GetHistoryIndex(), -1);
    // A history of 0 lines stores nothing and recalls an empty line.
    Enter(wxT("x"));
    EXPECT_EQ(m_shell->GetHistory().GetCount(), 0u);
    Key('y');
    Key(WXK_UP);
    EXPECT_TRUE(PromptIs(wxT("")));

    m_shell->SetMaxHistoryLines(-1);
    for (int n = 0; n < 300; n++)
        m_shell->AddHistoryLine(wxString::Format(wxT("%d"), n), true);
    EXPECT_EQ(m_shell->GetHistory().GetCount(), 300u);
}

TEST_F(ShellTest, WriteableSectionsNest)
{
    m_shell->GotoPos(0);
    m_shell->CheckReadOnly(true);
    ASSERT_FALSE(m_shell->IsEditable());
    m_shell->BeginWriteable(true);
    m_shell->BeginWriteable(true);
    EXPECT_TRUE(m_shell->IsEditable());
    m_shell->EndWriteable(true);
    EXPECT_TRUE(m_shell->IsEditable()); // still inside the outer section
    m_shell->EndWriteable(true);
    EXPECT_FALSE(m_shell->IsEditable());
    m_shell->EndWriteable(true); // one too many: the count stays at 0
    EXPECT_EQ(m_shell->GetWriteableCount(), 0);
}

} // namespace
