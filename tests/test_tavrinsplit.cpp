// Tests of wxTavrinSplitter: two live views of one document, split by
// command, pop-up menu and by dragging the split buttons of its scroll bars;
// unsplitting; the editor creation event.

#include "editor_fixture.h"

#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinsplit.h>

#include <wx/button.h>
#include <wx/menu.h>

using namespace tavrin::test;

namespace
{

// Each test sets m_options first and then calls NewSplitter, because a splitter takes its options
// when it is created. Mouse and focus events are built by hand and sent straight to the event
// handlers, so the tests need no real pointer or focus.
class SplitterTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        // A test that needs other splitter bits overwrites this value before it calls NewSplitter.
        m_options.SetOptionInt(TAVRIN_OPTION_SPLITTER,
                               TAVRIN_SPLITTER_POPUPMENU | TAVRIN_SPLITTER_SPLIT_SCROLLBARS);
        m_options.SetMenuManager(new wxTavrinMenuManager(), false);
    }
    void TearDown() override
    {
        // The splitters go before the base fixture is torn down. The list is then cleared, since
        // its pointers dangle after Destroy().
        for (wxTavrinSplitter* splitter : m_splitters)
            splitter->Destroy();
        m_splitters.clear();
        EditorsTest::TearDown();
    }

    // The test frame is the parent, and m_splitters remembers the splitter for TearDown. Pending
    // events are processed before returning, so callers find the window shown. The default 500x400
    // leaves room for the sash and drop positions used below.
    wxTavrinSplitter* NewSplitter(const wxSize& size = wxSize(500, 400))
    {
        wxTavrinSplitter* splitter =
            new wxTavrinSplitter(GetTestFrame(), wxID_ANY, wxPoint(0, 0), size);
        splitter->CreateOptions(m_options);
        m_splitters.push_back(splitter);
        splitter->Show();
        ProcessEvents();
        return splitter;
    }

    // A document long enough to scroll, scrolled and with the caret inside.
    static void FillAndScroll(wxTavrin* editor)
    {
        // The caret lands 30 lines below the first visible line, so a check on the one cannot pass
        // by mistake for the other. ScrollToLine comes last so that it, and not the caret move,
        // settles the first visible line.
        wxString text;
        for (int n = 0; n < 500; n++)
            text += wxString::Format(wxT("line %d of the shared document\n"), n);
        editor->SetText(text);
        editor->GotoLine(230);
        editor->ScrollToLine(200);
    }

    // The event is handled before this returns, so a test can check the result on the next line.
    // The position is in client coordinates of win. leftDown gives the button state a handler
    // would see: true for a press and a drag, false for the release.
    static void SendMouse(wxWindow* win, wxEventType type, const wxPoint& pos, bool leftDown)
    {
        wxMouseEvent event(type);
        event.SetEventObject(win);
        event.SetId(win->GetId());
        event.SetPosition(pos);
        event.m_leftDown = leftDown;
        win->GetEventHandler()->ProcessEvent(event);
    }

    // Press a split button, move over the splitter and release there.
    static void DragSplitButton(wxTavrinSplitter* splitter, wxButton* button, const wxPoint& drop)
    {
        // The press is in the button's own coordinates, while drop is in those of the splitter,
        // which gets the rest of the drag.
        SendMouse(button, wxEVT_LEFT_DOWN, wxPoint(2, 2), true);
        SendMouse(splitter, wxEVT_MOTION, drop, true);
        SendMouse(splitter, wxEVT_LEFT_UP, drop, false);
    }

    // Gives the id of the checked split item, or 0 if none is checked. Items not in the menu are
    // skipped, and if several were checked the last one in ids would win.
    static int CheckedSplitId(wxMenu* menu)
    {
        const int ids[] = {ID_TAVRIN_UNSPLIT, ID_TAVRIN_SPLIT_HORIZONTAL, ID_TAVRIN_SPLIT_VERTICAL};
        int checked = 0;
        for (int id : ids)
        {
            wxMenuItem* item = menu->FindItem(id);
            if (item && item->IsChecked())
                checked = id;
        }
        return checked;
    }

    std::vector<wxTavrinSplitter*> m_splitters;
};

// Looks at direct children only; scroll bars and split buttons fail the cast and add 0. A removed
// view may still be a child until events are processed, so callers run ProcessEvents() first.
size_t CountChildEditors(wxWindow* parent)
{
    size_t count = 0;
    for (wxWindow* child : parent->GetChildren())
        count += dynamic_cast<wxTavrin*>(child) != NULL;
    return count;
}

} // namespace

TEST_F(SplitterTest, TwoViewsOfOneDocumentFollowEachOther)
{
    wxTavrinSplitter* splitter = NewSplitter();
    wxTavrin* first = splitter->GetEditor1();
    ASSERT_TRUE(first);
    FillAndScroll(first);
    const int firstLine = first->GetFirstVisibleLine();
    const int caret = first->GetCurrentPos();
    wxMenu* popup = m_options.GetSplitterPopupMenu();
    ASSERT_TRUE(popup);
    // Called by hand just once, for the starting state. The later checks read the same menu
    // without another call, so splitting and unsplitting have to update it themselves.
    splitter->UpdateItems(popup);
    EXPECT_EQ(CheckedSplitId(popup), ID_TAVRIN_UNSPLIT);

    ASSERT_TRUE(splitter->SplitVertically());
    wxTavrin* second = splitter->GetEditor2();
    ASSERT_TRUE(second);
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    // The text is shared through the document, but caret and scroll position belong to each view
    // and must be carried over at the split.
    EXPECT_EQ(second->GetDocPointer(), first->GetDocPointer());
    EXPECT_EQ(second->GetTavrinRefData(), first->GetTavrinRefData());
    EXPECT_EQ(second->GetCurrentPos(), caret);
    EXPECT_EQ(first->GetFirstVisibleLine(), firstLine);
    EXPECT_EQ(second->GetFirstVisibleLine(), firstLine);
    EXPECT_EQ(CheckedSplitId(popup), ID_TAVRIN_SPLIT_VERTICAL);
    EXPECT_FALSE(splitter->GetVertSplitScrollBar()) << "split views use their own scroll bars";
    ProcessEvents();
    EXPECT_GT(first->GetScrollRange(wxVERTICAL), first->GetScrollThumb(wxVERTICAL))
        << "the first view scrolls with its own bar again";
    EXPECT_FALSE(splitter->GetVertSplitButton());

    // Both inserts go to position 0, so the later one stands in front: "and in one " followed by
    // "typed in two ".
    second->InsertText(0, wxT("typed in two "));
    EXPECT_TRUE(first->GetText().StartsWith(wxT("typed in two ")));
    first->InsertText(0, wxT("and in one "));
    EXPECT_TRUE(second->GetText().StartsWith(wxT("and in one typed in two ")));

    // Splitting the other way turns the split and keeps the second view.
    ASSERT_TRUE(splitter->SplitHorizontally());
    EXPECT_EQ(splitter->GetEditor2(), second);
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_HORIZONTAL);
    EXPECT_TRUE(second->IsShown());
    EXPECT_EQ(second->GetDocPointer(), first->GetDocPointer());
    EXPECT_EQ(CheckedSplitId(popup), ID_TAVRIN_SPLIT_HORIZONTAL);

    // The commands through the menu event path.
    wxCommandEvent unsplit(wxEVT_MENU, ID_TAVRIN_UNSPLIT);
    splitter->GetEventHandler()->ProcessEvent(unsplit);
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_EQ(CheckedSplitId(popup), ID_TAVRIN_UNSPLIT);
    EXPECT_TRUE(splitter->GetVertSplitScrollBar()) << "the split scroll bars come back";
    EXPECT_EQ(first->GetVScrollBar(), (wxScrollBar*)splitter->GetVertSplitScrollBar());
    // A command that is not a split command must be reported as not handled.
    wxCommandEvent other(wxEVT_MENU, wxID_COPY);
    EXPECT_FALSE(splitter->HandleMenuEvent(other));
}

TEST_F(SplitterTest, UnsplitKeepsTheSurvivorsTextAndCaret)
{
    wxTavrinSplitter* splitter = NewSplitter();
    wxTavrin* first = splitter->GetEditor1();
    FillAndScroll(first);
    ASSERT_TRUE(splitter->SplitHorizontally(150));
    wxTavrin* second = splitter->GetEditor2();

    // The second view had the focus last and moved its caret.
    second->GotoPos(42);
    // Moving the caret does not tell the splitter which view is active; this event does.
    wxTavrinEvent focus(second->GetId(), wxEVT_TAVRIN_SET_FOCUS, second);
    splitter->GetEventHandler()->ProcessEvent(focus);
    EXPECT_EQ(splitter->GetEditor(), second);

    const wxString text = first->GetText();
    ASSERT_TRUE(splitter->Unsplit());
    // Unsplit() keeps the first view even though the second was active, and hands it the caret
    // position 42.
    EXPECT_EQ(splitter->GetEditor1(), first);
    EXPECT_FALSE(splitter->GetEditor2());
    EXPECT_EQ(splitter->GetEditor(), first);
    EXPECT_EQ(first->GetText(), text);
    EXPECT_EQ(first->GetCurrentPos(), 42) << "the caret where the focused view had it";
    // The removed view is only hidden at this point and can still be asked. After ProcessEvents()
    // it is gone and second must not be used.
    EXPECT_FALSE(second->IsShown());
    ProcessEvents();
    EXPECT_EQ(CountChildEditors(splitter), 1u) << "the removed view is destroyed";
    EXPECT_EQ(first->GetTavrinRefData()->m_editors.GetCount(), 1u);
}

TEST_F(SplitterTest, DraggingTheSashOverTheFirstViewKeepsTheSecond)
{
    wxTavrinSplitter* splitter = NewSplitter();
    wxTavrin* first = splitter->GetEditor1();
    FillAndScroll(first);
    ASSERT_TRUE(splitter->SplitVertically(250));
    wxTavrin* second = splitter->GetEditor2();
    second->GotoPos(77);
    wxTavrinEvent focus(second->GetId(), wxEVT_TAVRIN_SET_FOCUS, second);
    splitter->GetEventHandler()->ProcessEvent(focus);

    // The sash dragged to the left edge: the first view goes.
    const int sash = splitter->GetSashPosition() + splitter->GetSashSize() / 2;
    SendMouse(splitter, wxEVT_LEFT_DOWN, wxPoint(sash, 100), true);
    SendMouse(splitter, wxEVT_MOTION, wxPoint(0, 100), true);
    SendMouse(splitter, wxEVT_LEFT_UP, wxPoint(0, 100), false);
    ASSERT_FALSE(splitter->IsSplit());
    // Unlike after Unsplit(), the second view survives here and moves into the first place, so
    // GetEditor2() has to become NULL.
    EXPECT_EQ(splitter->GetEditor1(), second) << "the second view is now the only one";
    EXPECT_FALSE(splitter->GetEditor2());
    EXPECT_EQ(second->GetCurrentPos(), 77);
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(splitter->GetVertSplitScrollBar());
    EXPECT_EQ(second->GetVScrollBar(), (wxScrollBar*)splitter->GetVertSplitScrollBar());
    ProcessEvents();
    EXPECT_EQ(CountChildEditors(splitter), 1u);
    EXPECT_TRUE(splitter->SplitHorizontally()) << "and it splits again";
}

TEST_F(SplitterTest, SplitCyclesLeaveNoViewsBehind)
{
    wxTavrinSplitter* splitter = NewSplitter();
    wxTavrin* first = splitter->GetEditor1();
    first->SetText(wxT("kept"));
    // Even rounds split horizontally, odd ones vertically. Events run only in rounds 0, 10, 20 and
    // so on, so up to ten removed views can wait for deletion at once.
    for (int n = 0; n < 100; n++)
    {
        ASSERT_TRUE(n % 2 ? splitter->SplitVertically() : splitter->SplitHorizontally());
        ASSERT_TRUE(splitter->Unsplit());
        if (n % 10 == 0)
            ProcessEvents();
    }
    ProcessEvents();
    EXPECT_EQ(CountChildEditors(splitter), 1u);
    EXPECT_EQ(splitter->GetEditor1(), first);
    EXPECT_EQ(first->GetText(), wxT("kept"));
    EXPECT_EQ(Prefs().GetEditorCount(), 1u) << "removed views leave the shared sets";
}

TEST_F(SplitterTest, DraggingASplitButtonSplitsWhereItIsReleased)
{
    wxTavrinSplitter* splitter = NewSplitter();
    FillAndScroll(splitter->GetEditor1());
    ProcessEvents();
    wxButton* vertical = splitter->GetVertSplitButton();
    wxButton* horizontal = splitter->GetHorizSplitButton();
    ASSERT_TRUE(vertical);
    ASSERT_TRUE(horizontal);
    EXPECT_EQ(vertical->GetId(), (int)ID_TAVRIN_SPLIT_VERTICAL_BUTTON);
    EXPECT_TRUE(splitter->GetVertSplitScrollBar()->IsShown()) << "500 lines need scrolling";
    const wxSize client = splitter->GetClientSize();

    // While dragging the tracker line follows and the caret stops blinking.
    const int period = splitter->GetEditor1()->GetCaretPeriod();
    // The drag is spelled out instead of using DragSplitButton, so that the state between press
    // and release can be checked.
    SendMouse(vertical, wxEVT_LEFT_DOWN, wxPoint(2, 2), true);
    EXPECT_EQ(splitter->GetPendingSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(splitter->GetEditor1()->GetCaretPeriod(), 0);
    SendMouse(splitter, wxEVT_MOTION, wxPoint(200, 100), true);
    EXPECT_EQ(splitter->GetTrackerPosition(), wxPoint(200, 100));
    SendMouse(splitter, wxEVT_LEFT_UP, wxPoint(200, 100), false);
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_NEAR(splitter->GetSashPosition(), 200, 2);
    EXPECT_EQ(splitter->GetEditor1()->GetCaretPeriod(), period);
    // A point outside the client area stands for no tracker line.
    EXPECT_EQ(splitter->GetTrackerPosition(), wxPoint(-10, -10));
    EXPECT_FALSE(splitter->HasCapture());
    ASSERT_TRUE(splitter->Unsplit());
    ProcessEvents();

    // Released within 10 pixels of an edge, or outside: no split, no line.
    const struct
    {
        // Only one coordinate decides: x for a vertical split, y for a horizontal one. A drop at
        // (100, 9) misses because 9 is less than 10, although x is well inside.
        bool vertical;
        wxPoint drop;
    } misses[] = {
        {true, wxPoint(5, 100)},
        {true, wxPoint(client.x - 5, 100)},
        {false, wxPoint(100, 9)},
        {false, wxPoint(100, client.y - 3)},
        {true, wxPoint(client.x + 50, 100)},
    };
    for (const auto& miss : misses)
    {
        // The buttons are fetched anew each time. GetVertSplitButton() is NULL while the window is
        // split, so pointers taken before the first split cannot be relied on.
        DragSplitButton(splitter,
                        miss.vertical ? splitter->GetVertSplitButton()
                                      : splitter->GetHorizSplitButton(),
                        miss.drop);
        EXPECT_FALSE(splitter->IsSplit()) << miss.drop.x << "," << miss.drop.y;
        EXPECT_EQ(splitter->GetTrackerPosition(), wxPoint(-10, -10));
        // 0 is neither of the two split modes, so no drag is left pending.
        EXPECT_EQ(splitter->GetPendingSplitMode(), 0);
    }

    DragSplitButton(splitter, splitter->GetHorizSplitButton(), wxPoint(100, 150));
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_HORIZONTAL);
}

TEST_F(SplitterTest, WithoutSplitScrollBarsTheEditorKeepsItsOwn)
{
    // Clears both bits set in SetUp. Splitting by method call must still work without them.
    m_options.SetOptionInt(TAVRIN_OPTION_SPLITTER, 0);
    wxTavrinSplitter* splitter = NewSplitter();
    ASSERT_TRUE(splitter->GetEditor1());
    EXPECT_FALSE(splitter->GetVertSplitScrollBar());
    EXPECT_FALSE(splitter->GetHorizSplitButton());
    EXPECT_FALSE(splitter->GetEditor1()->GetVScrollBar());
    EXPECT_FALSE(m_options.GetSplitterPopupMenu()) << "no pop-up menu without its bit";
    EXPECT_TRUE(splitter->SplitVertically());
    EXPECT_TRUE(splitter->Unsplit());

    m_options.SetOptionInt(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_NO_EDITOR);
    wxTavrinSplitter* empty = NewSplitter();
    EXPECT_FALSE(empty->GetEditor());
    TAVRIN_EXPECT_ASSERT("Splitter has no children", EXPECT_FALSE(empty->SplitVertically()));
    // Without an editor the split commands are disabled.
    std::unique_ptr<wxMenu> menu(wxTavrinMenuManager().CreateSplitterPopupMenu());
    empty->UpdateItems(menu.get());
    EXPECT_FALSE(menu->IsEnabled(ID_TAVRIN_SPLIT_VERTICAL));
    empty->UpdateItems(NULL, NULL, NULL); // nothing to do, and no harm
}

TEST_F(SplitterTest, EmbeddersSupplyTheirOwnEditors)
{
    // With this bit the splitter makes no editor of its own, so the first one offered is the one
    // asked for below.
    m_options.SetOptionInt(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_NO_EDITOR);
    wxTavrinSplitter* splitter = NewSplitter();

    // A handler that supplies editors of its own making.
    int offered = 0;
    wxWindow* parentForNext = splitter;
    // The handler returns its editor through the event object. It holds references to locals of
    // this test, so it must be unbound before the test ends.
    auto supply = [&](wxCommandEvent& event)
    {
        offered++;
        wxTavrin* editor = new wxTavrin(parentForNext, wxID_ANY);
        editor->CreateOptions(m_options);
        event.SetEventObject(editor);
        if (parentForNext != splitter)
            m_editors.push_back(editor); // the fixture deletes it
    };
    GetTestFrame()->Bind(wxEVT_TAVRINSPLITTER_CREATE_EDITOR, supply);

    wxTavrin* made = splitter->CreateEditor(wxID_ANY);
    EXPECT_EQ(offered, 1) << "the event reaches the parent";
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetParent(), splitter);
    // CreateEditor() only makes the view; Initialize() puts it in as the first one.
    splitter->Initialize(made);
    EXPECT_EQ(splitter->GetEditor1(), made);
    EXPECT_TRUE(splitter->SplitVertically());
    EXPECT_EQ(offered, 2) << "the second view is offered too";
    EXPECT_TRUE(splitter->Unsplit());

    // An editor whose parent is not the splitter is refused: the assert fires and CreateEditor()
    // gives NULL.
    parentForNext = GetTestFrame();
    TAVRIN_EXPECT_ASSERT("Invalid parent of editor in splitter",
                         EXPECT_FALSE(splitter->CreateEditor(wxID_ANY)));
    // Unbind() finds a functor by its address, which is why the lambda is kept in a named
    // variable.
    GetTestFrame()->Unbind(wxEVT_TAVRINSPLITTER_CREATE_EDITOR, supply);

    TAVRIN_EXPECT_ASSERT("Invalid editor", splitter->Initialize(NULL));
}
