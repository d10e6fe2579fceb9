// Tests of the shared helpers: the clipboard as other programs see it,
// accelerator texts in menus and frames, stock labels, file name arrays,
// most-recent-first lists, catalogs and languages, and window placement.

#include "harness.h"
#include "harness_app.h"

#include "wxtavrin.h"

#include <wx/tavrin/wxext.h>

#include <wx/choicdlg.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/print.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/weakref.h>

using namespace tavrin::test;

// The run's application is Orbek's own, whose command line the usage box
// and the language options describe.
wxApp* TavrinCreateTestApp()
{
    // TestApp is built on wxTavrinApp, so the tests can reach the real command line and language
    // code through wxTheApp.
    return new harness::TestApp<wxTavrinApp>;
}

namespace
{

wxTavrinApp& App()
{
    // The cast relies on TavrinCreateTestApp above making the application; a plain wxApp in its
    // place would make it invalid.
    return *static_cast<wxTavrinApp*>(wxTheApp);
}

// ----------------------------------------------------------------------------
// Clipboard
// ----------------------------------------------------------------------------

const char* const s_html = "<pre><b>Gr\xc3\xbc\xc3\x9f"
                           "e</b> &amp; more</pre>";

class ClipboardTest : public ::testing::Test
{
protected:
    // The clipboard is one object for the whole run. If a test left it open or switched to the
    // primary selection, the tests after it would work on the wrong state, so the check runs after
    // each one.
    void TearDown() override
    {
        EXPECT_FALSE(wxTheClipboard->IsOpened()) << "the clipboard was left open";
        EXPECT_FALSE(wxTheClipboard->IsUsingPrimarySelection()) << "the selection was not restored";
    }
};

TEST_F(ClipboardTest, HtmlReachesOtherProgramsAsHtmlAndAsText)
{
    // s_html holds UTF-8 bytes. Its literal is split after \x9f because the e that follows is a
    // hex digit and would otherwise be read as part of the escape.
    const wxString html(wxString::FromUTF8(s_html));
    ASSERT_TRUE(wxClipboardHelper::SetHtmlText(html));

    // Read from outside the helper, so this checks what is really offered and not what the toolkit
    // remembers. The bytes have to be the same UTF-8 that went in.
    EXPECT_EQ(ReadSelection("clipboard", "text/html"), s_html);
    EXPECT_EQ(ReadSelection("clipboard"), s_html) << "plain text for targets without HTML";

    static const enum wxDataFormatId htmlOnly[] = {wxDF_HTML};
    EXPECT_TRUE(wxClipboardHelper::IsFormatAvailable(htmlOnly, 1));
    EXPECT_TRUE(wxClipboardHelper::IsTextAvailable());
    wxString text;
    EXPECT_TRUE(wxClipboardHelper::GetText(&text));
    // The text form is the HTML source with its tags and entities, not a rendering of it.
    EXPECT_EQ(text, html);
}

TEST_F(ClipboardTest, TextGoesToTheChosenSelections)
{
    static const struct
    {
        wxClipboardHelper::Clipboard_Type type;
        const char* clipboard;
        const char* primary;
    } cases[] = {
        {wxClipboardHelper::Clipboard, "new", "old"},
        {wxClipboardHelper::Primary, "old", "new"},
        {wxClipboardHelper::Both, "new", "new"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Both selections start out as "old", so the one that a row does not choose has to show
        // "old" afterwards and not just something other than "new".
        ASSERT_TRUE(wxClipboardHelper::SetText(wxT("old"), wxClipboardHelper::Both));
        ASSERT_TRUE(wxClipboardHelper::SetText(wxT("new"), c.type));

        EXPECT_EQ(ReadSelection("clipboard"), c.clipboard);
        EXPECT_EQ(ReadSelection("primary"), c.primary);
        wxString text;
        EXPECT_TRUE(wxClipboardHelper::GetText(&text, wxClipboardHelper::Clipboard));
        EXPECT_EQ(text, c.clipboard);
        EXPECT_TRUE(wxClipboardHelper::GetText(&text, wxClipboardHelper::Primary));
        EXPECT_EQ(text, c.primary);
    }

    static const enum wxDataFormatId htmlOnly[] = {wxDF_HTML};
    // The last row left plain text in both selections, which must not be offered as HTML.
    EXPECT_FALSE(wxClipboardHelper::IsFormatAvailable(htmlOnly, 1)) << "plain text is no HTML";
}

TEST_F(ClipboardTest, TextFromAnotherProgram)
{
    // Let go of both selections first: the toolkit asserts when a selection
    // is taken away while it waits for clipboard data.
    ASSERT_TRUE(wxTheClipboard->Open());
    // The primary selection is cleared first and the clipboard second, so the loop ends with the
    // primary selection switched off, as TearDown expects.
    for (bool primary : {true, false})
    {
        wxTheClipboard->UsePrimarySelection(primary);
        wxTheClipboard->Clear();
    }
    wxTheClipboard->Close();
    // What the clipboard holds is heard of without asking: it changed hands.
    EXPECT_TRUE(Until([] { return !wxClipboardHelper::HoldsText(); }));

    // A selection is served by the program that owns it, for as long as it runs. With -quiet,
    // xclip stays in the foreground and so remains a child process that the test can stop.
    Client owner(wxT("xclip -i -quiet -selection clipboard"));
    owner.GetInput()->Write("from elsewhere", 14);
    // xclip reads its input to the end before it offers the text, so nothing would arrive while
    // the pipe was open.
    owner.CloseInput();

    wxString text;
    // The other program takes the clipboard at a time of its own, so the text is asked for again
    // and again while events are handled, up to 500 times.
    for (int n = 0; n < 500 && text != wxT("from elsewhere"); n++)
    {
        ProcessEvents();
        wxClipboardHelper::GetText(&text);
    }
    EXPECT_EQ(text, wxT("from elsewhere"));
    EXPECT_TRUE(wxClipboardHelper::IsTextAvailable());
    // HoldsText answers from what was last heard about the clipboard and does not ask for it, so
    // it may follow a little later than GetText and is waited for.
    EXPECT_TRUE(Until([] { return wxClipboardHelper::HoldsText(); }));
    static const enum wxDataFormatId htmlOnly[] = {wxDF_HTML};
    EXPECT_FALSE(wxClipboardHelper::IsFormatAvailable(htmlOnly, 1));
    owner.Stop();
    EXPECT_TRUE(owner.HasEnded());
}

TEST_F(ClipboardTest, AnOpenClipboardStaysOpen)
{
    // The helpers open the clipboard when they need to and close what they opened. Here the caller
    // opened it, so they must leave it open and the caller closes it.
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxClipboardHelper::SetText(wxT("kept open")));
    wxString text;
    EXPECT_TRUE(wxClipboardHelper::GetText(&text));
    EXPECT_EQ(text, wxT("kept open"));
    EXPECT_TRUE(wxTheClipboard->IsOpened());
    wxTheClipboard->Close();
}

TEST_F(ClipboardTest, ReadingBothSelectionsIsRefused)
{
    static const enum wxDataFormatId text[] = {wxDF_TEXT};
    wxString str;
    // Starts as true, and the calls below must turn it to false. Without that, a call stopped by
    // its assertion before it answered would go unnoticed.
    bool result = true;
    const char* msg = "Getting values from both clipboards is not supported";
    TAVRIN_EXPECT_ASSERT(msg, result = wxClipboardHelper::GetText(&str, wxClipboardHelper::Both));
    EXPECT_FALSE(result);
    TAVRIN_EXPECT_ASSERT(msg, result = wxClipboardHelper::IsTextAvailable(wxClipboardHelper::Both));
    EXPECT_FALSE(result);
    TAVRIN_EXPECT_ASSERT(
        msg, result = wxClipboardHelper::IsFormatAvailable(text, 1, wxClipboardHelper::Both));
    EXPECT_FALSE(result);
}

// ----------------------------------------------------------------------------
// Accelerators and labels
// ----------------------------------------------------------------------------

TEST(AccelTest, StockAccelerators)
{
    static const struct
    {
        wxWindowID id;
        const char* keys;
    } cases[] = {
        {wxID_SAVEAS, "Ctrl+Shift+S"},  {wxID_EXIT, "Ctrl+Q"},    {wxID_REDO, "Ctrl+Y"},
        {wxID_PREVIEW, "Ctrl+Shift+P"}, {wxID_ABOUT, "Shift+F1"}, {wxID_SELECTALL, "Ctrl+A"},
        {wxID_SAVE, "Ctrl+S"}, // the toolkit's
        {wxID_FIND, "Ctrl+F"},
    };
    for (const auto& c : cases)
    {
        const wxAcceleratorEntry entry = wxAcceleratorHelper::GetStockAccelerator(c.id);
        // Comparing the text form checks modifiers and key in one step, and a failing row prints a
        // readable key. The entry's command must be the id that was asked for.
        EXPECT_EQ(wxGetAccelText(entry), c.keys) << c.id;
        EXPECT_EQ(entry.GetCommand(), c.id);
    }
    // wxID_PROPERTIES has no key of its own, and asking for one is treated as a mistake by the
    // caller.
    TAVRIN_EXPECT_ASSERT("No stock accelerator",
                         wxAcceleratorHelper::GetStockAccelerator(wxID_PROPERTIES));
}

TEST(AccelTest, AccelTexts)
{
    // Modifiers are written in the order Ctrl, Alt, Shift however the flags are combined, and the
    // numeric pad's plus gives "Num+" from either of its key codes.
    static const struct
    {
        int flags;
        int keyCode;
        const char* text;
    } cases[] = {
        {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_F5, "Ctrl+Shift+F5"},
        {wxACCEL_NORMAL, 'A', "A"},
        {wxACCEL_ALT, WXK_PAGEDOWN, "Alt+PgDn"},
        {wxACCEL_SHIFT | wxACCEL_ALT | wxACCEL_CTRL, WXK_INSERT, "Ctrl+Alt+Shift+Insert"},
        {wxACCEL_ALT, WXK_RETURN, "Alt+Return"},
        {wxACCEL_CTRL, WXK_SPACE, "Ctrl+Space"},
        {wxACCEL_NORMAL, WXK_DELETE, "Del"},
        {wxACCEL_NORMAL, WXK_END, "End"},
        {wxACCEL_NORMAL, WXK_HOME, "Home"},
        {wxACCEL_CTRL, WXK_PAGEUP, "Ctrl+PgUp"},
        {wxACCEL_NORMAL, WXK_ADD, "Num+"},
        {wxACCEL_SHIFT, WXK_NUMPAD_ADD, "Shift+Num+"},
        {wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT, "Num-"},
        {wxACCEL_NORMAL, WXK_F24, "F24"},
        {wxACCEL_CTRL, WXK_LEFT, "Ctrl+Left"},
        {wxACCEL_SHIFT, WXK_TAB, "Shift+Tab"},
        {wxACCEL_NORMAL, WXK_ESCAPE, "Esc"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(wxGetAccelText(c.flags, c.keyCode), c.text);
        EXPECT_EQ(wxGetAccelText(wxAcceleratorEntry(c.flags, c.keyCode, wxID_ANY)), c.text);
    }
    // Codes below the blank have a text only if they are named keys, such as Tab, Return and
    // Escape. Code 1 is none of them, so there is nothing to write.
    TAVRIN_EXPECT_ASSERT("keyCode >= ' '", wxGetAccelText(wxACCEL_CTRL, 1));
}

// An accelerator list that owns its entries, as the menu manager keeps one.
class AccelList
{
public:
    // The array stores pointers, so each entry of the initializer list is copied to the heap. The
    // list's own entries are gone once the constructor returns.
    AccelList(std::initializer_list<wxAcceleratorEntry> entries)
    {
        for (const wxAcceleratorEntry& entry : entries)
            m_entries.Add(new wxAcceleratorEntry(entry));
    }
    ~AccelList()
    {
        // Deletes the entries one by one, since the array holds plain pointers. References from
        // Get must not be used after this.
        for (size_t n = 0; n < m_entries.GetCount(); n++)
            delete m_entries[n];
    }
    const wxTavrinAcceleratorArray& Get() const { return m_entries; }

private:
    wxTavrinAcceleratorArray m_entries;
};

const AccelList& FileAccels()
{
    // Built on the first call and kept until the program ends, so the reference can be handed
    // around freely. wxID_CLOSE is in it twice, for the commands with more than one key.
    static const AccelList s_list{
        wxAcceleratorEntry(wxACCEL_CTRL, 'S', wxID_SAVE),
        wxAcceleratorEntry(wxACCEL_CTRL, 'W', wxID_CLOSE),
        wxAcceleratorEntry(wxACCEL_CTRL, WXK_F4, wxID_CLOSE),
        wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, 'S', wxID_SAVEAS),
    };
    return s_list;
}

TEST(AccelTest, LabelWithKeys)
{
    // All keys of a command are listed in the order of the array, with three blanks between them.
    // A command without a key keeps its bare label, with no empty brackets.
    EXPECT_EQ(wxGetLabelAccelText(wxT("Close"), FileAccels().Get(), wxID_CLOSE),
              wxT("Close (Ctrl+W   Ctrl+F4)"));
    EXPECT_EQ(wxGetLabelAccelText(wxT("Save"), FileAccels().Get(), wxID_SAVE),
              wxT("Save (Ctrl+S)"));
    EXPECT_EQ(wxGetLabelAccelText(wxT("Open"), FileAccels().Get(), wxID_OPEN), wxT("Open"));
}

TEST(AccelTest, MenuItemAccelText)
{
    static const struct
    {
        const char* label;
        bool append;
        const char* result;
    } cases[] = {
        {"Save\tCtrl+S", true, "Save\tCtrl+S   Ctrl+Shift+S"},
        {"Save\tCtrl+S", false, "Save\tCtrl+Shift+S"},
        {"Save", true, "Save\tCtrl+Shift+S"},
        {"Save", false, "Save\tCtrl+Shift+S"},
        // Adding a key that the label lists already changes nothing.
        {"Save\tCtrl+Shift+S   Ctrl+S", true, "Save\tCtrl+Shift+S   Ctrl+S"},
    };
    wxMenu menu;
    for (const auto& c : cases)
    {
        // Each row gets a new item, destroyed at the end of the round, because every row uses the
        // same id and starts from a label of its own.
        wxMenuItem* item = menu.Append(wxID_SAVE, c.label);
        wxSetMenuItemAccelText(item, wxT("Ctrl+Shift+S"), c.append);
        EXPECT_EQ(item->GetItemLabel(), c.result) << c.label;
        menu.Destroy(item);
    }
}

TEST(AccelTest, MenuBarAndFrameGetTheKeys)
{
    wxFrame* frame = new wxFrame(GetTestFrame(), wxID_ANY, wxT("keys"));
    wxMenu* file = new wxMenu;
    file->Append(wxID_SAVE, wxT("&Save"));
    file->Append(wxID_SAVEAS, wxT("Save &as"));
    wxMenu* recent = new wxMenu;
    recent->Append(wxID_CLOSE, wxT("&Close"));
    // The Close item sits one level down in a submenu, so the keys arrive there only if the menu
    // bar is walked recursively.
    file->AppendSubMenu(recent, wxT("More"));
    wxMenu* other = new wxMenu;
    // The same id is also in a second menu. Both items must get the keys, not just the first one
    // found.
    other->Append(wxID_CLOSE, wxT("Close &all"));
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(file, wxT("&File"));
    bar->Append(other, wxT("&Other"));
    frame->SetMenuBar(bar);
    frame->Show();
    ProcessEvents();

    wxSetMenuBarAccelText(bar, FileAccels().Get());
    // The key text goes behind a tab and the mnemonic in the label stays as it was.
    EXPECT_EQ(bar->GetLabel(wxID_SAVE), wxT("&Save\tCtrl+S"));
    EXPECT_EQ(bar->GetLabel(wxID_SAVEAS), wxT("Save &as\tCtrl+Shift+S"));
    EXPECT_EQ(recent->GetLabel(wxID_CLOSE), wxT("&Close\tCtrl+W   Ctrl+F4"));
    EXPECT_EQ(other->GetLabel(wxID_CLOSE), wxT("Close &all\tCtrl+W   Ctrl+F4"));

    wxSetFrameAccelTable(frame, FileAccels().Get());
    wxAcceleratorTable* table = frame->GetAcceleratorTable();
    ASSERT_TRUE(table->IsOk());
    static const struct
    {
        int keyCode;
        bool ctrl, shift;
        int id;
    } keys[] = {
        {'S', true, false, wxID_SAVE},    {'S', true, true, wxID_SAVEAS},
        {'W', true, false, wxID_CLOSE},   {WXK_F4, true, false, wxID_CLOSE},
        {'W', false, false, wxNOT_FOUND},
    };
    for (const auto& k : keys)
    {
        // The event is filled in by hand and given straight to the table, so no real key press or
        // keyboard focus is needed.
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = k.keyCode;
        event.m_controlDown = k.ctrl;
        event.m_shiftDown = k.shift;
        // Modifiers have to match exactly: S with Ctrl saves, with Ctrl and Shift it is "save as",
        // and W alone finds no command.
        EXPECT_EQ(table->GetCommand(event), k.id) << k.keyCode;
    }
    // Destroy may put off the deletion of a top-level window until events are handled, so they are
    // handled here, before the next test begins.
    frame->Destroy();
    ProcessEvents();
}

TEST(LabelTest, StockLabels)
{
    static const struct
    {
        wxWindowID id;
        long flags;
        const char* label;
    } cases[] = {
        {wxID_SAVEAS, wxSTOCK_WITH_MNEMONIC, "Save &As..."},
        {wxID_SAVEAS, wxSTOCK_NOFLAGS, "Save As..."},
        {wxID_SAVEAS, wxSTOCK_FOR_BUTTON, "Save &As"},
        {wxID_SAVEAS, wxSTOCK_WITH_ACCELERATOR, "Save As...\tCtrl+Shift+S"},
        {wxID_REVERT, wxSTOCK_WITH_MNEMONIC, "Re&vert..."},
        {wxID_PREVIEW, wxSTOCK_WITH_MNEMONIC, "Print Previe&w"},
        {wxID_FIND, wxSTOCK_WITHOUT_ELLIPSIS, "Find"},
        {wxID_SELECTALL, wxSTOCK_WITH_MNEMONIC, "Select &All"},
        {wxID_REPLACE, wxSTOCK_WITH_MNEMONIC, "Rep&lace..."},
        {wxID_PROPERTIES, wxSTOCK_WITHOUT_ELLIPSIS, "Properties"},
    };
    // The flags pick the parts of one label: the mnemonic, the dots and the key after a tab. A
    // button label keeps the mnemonic and drops the dots.
    for (const auto& c : cases)
        EXPECT_EQ(wxGetStockLabelEx(c.id, c.flags), c.label) << c.id << " " << c.flags;
    // Ids without a label of their own are passed on to the toolkit together with the flags, so
    // the two functions agree on them.
    EXPECT_EQ(wxGetStockLabelEx(wxID_SAVE), wxGetStockLabel(wxID_SAVE));
    EXPECT_EQ(wxGetStockLabelEx(wxID_CUT, wxSTOCK_NOFLAGS), wxGetStockLabel(wxID_CUT, 0));
}

// ----------------------------------------------------------------------------
// File name arrays and most-recent-first lists
// ----------------------------------------------------------------------------

TEST(FileNameArrayTest, OwnsCopiesAndRemovesRanges)
{
    FileNameArray names;
    wxFileName name(wxT("/a/one.txt"));
    names.Add(name);
    // Changing the variable after it was added shows that the array took a copy: the first element
    // is still "one".
    name.SetName(wxT("three"));
    names.Add(name);
    names.Insert(wxFileName(wxT("/a/two.txt")), 1);
    names.Add(wxFileName(wxT("/a/four.txt")));
    ASSERT_EQ(names.GetCount(), 4u);
    EXPECT_EQ(names[0].GetName(), wxT("one")) << "the array holds copies";
    EXPECT_EQ(names.Item(1).GetFullName(), wxT("two.txt"));

    TAVRIN_EXPECT_ASSERT("bad index in FileNameArray::RemoveAt()", names.RemoveAt(4));
    // Index 2 is valid, but three elements from there would reach past the fourth. Such a range is
    // refused as a whole and not shortened.
    TAVRIN_EXPECT_ASSERT("FileNameArray::RemoveAt()", names.RemoveAt(2, 3));
    EXPECT_EQ(names.GetCount(), 4u) << "a bad range removes nothing";

    // The array is one, two, three, four at this point, so removing two elements from index 1
    // leaves one and four.
    names.RemoveAt(1, 2);
    ASSERT_EQ(names.GetCount(), 2u);
    EXPECT_EQ(names[0].GetName(), wxT("one"));
    EXPECT_EQ(names[1].GetName(), wxT("four"));
}

TEST(PrependUniqueTest, MostRecentFirst)
{
    // A limit of -1 or 0 means no limit. With 3, adding x to "a b c d e" leaves "x a b". If the
    // text is already first, the list is not even shortened, as the row with limit 2 shows.
    static const struct
    {
        const char* text;
        int max;
        const char* result;
    } cases[] = {
        {"c", -1, "c a b d e"}, // moves to the front without a copy
        {"a", 2, "a b c d e"},  // already first: nothing changes
        {"x", 0, "x a b c d e"}, {"x", 3, "x a b"}, {"C", -1, "C a b c d e"}, // case-sensitive
    };
    for (const auto& c : cases)
    {
        wxArrayString array = wxSplit(wxT("a b c d e"), wxT(' '));
        wxArrayStringPrependUnique(c.text, array, c.max);
        EXPECT_EQ(wxJoin(array, wxT(' ')), c.result) << c.text << " " << c.max;
    }

    wxArrayString history;
    for (int n = 0; n < 25; n++)
        wxArrayStringPrependUnique(wxString::Format(wxT("%d"), n % 13), history, 10);
    // The values run 0 to 12 and then 0 to 11, so 11 is the latest. Each repeated value moves to
    // the front, and the limit of 10 keeps 11 down to 2.
    EXPECT_EQ(wxJoin(history, wxT(' ')), wxT("11 10 9 8 7 6 5 4 3 2"));
}

// ----------------------------------------------------------------------------
// Catalogs and languages
// ----------------------------------------------------------------------------

TEST(LanguageTest, FromCatalogName)
{
    static const struct
    {
        const char* name;
        int lang;
    } cases[] = {
        {"de", wxLANGUAGE_GERMAN},
        {"DE", wxLANGUAGE_GERMAN},
        {"de_AT", wxLANGUAGE_GERMAN_AUSTRIAN},
        {"fr", wxLANGUAGE_FRENCH},
        {"fr_CA", wxLANGUAGE_FRENCH_CANADIAN},
        {"en", wxLANGUAGE_ENGLISH},
        {"pt_BR", wxLANGUAGE_PORTUGUESE_BRAZILIAN},
        {"xx-nowhere", wxLANGUAGE_UNKNOWN},
        {"", wxLANGUAGE_UNKNOWN},
    };
    for (const auto& c : cases)
    {
        // Reset for each row, so that a name that is not recognised must leave it unknown and
        // cannot pass with the language of the row before.
        wxLanguage lang = wxLANGUAGE_UNKNOWN;
        EXPECT_EQ(wxLanguageFromCatalogName(c.name, &lang), c.lang != wxLANGUAGE_UNKNOWN) << c.name;
        EXPECT_EQ(lang, c.lang) << c.name;
    }

    // Languages added to the toolkit count as well.
    wxLanguageInfo info;
    info.Language = wxLANGUAGE_USER_DEFINED + 1;
    info.CanonicalName = wxT("qx_QX");
    info.Description = wxT("Test language");
    info.LayoutDirection = wxLayout_LeftToRight;
    // The toolkit's language table is global, so this language stays known for the rest of the
    // run. The name "qx" finds it by the part before the underscore.
    wxLocale::AddLanguage(info);
    wxLanguage lang = wxLANGUAGE_UNKNOWN;
    EXPECT_TRUE(wxLanguageFromCatalogName(wxT("qx"), &lang));
    EXPECT_EQ(lang, wxLANGUAGE_USER_DEFINED + 1);
}

// The catalog folder beside the running program, holding the German catalog
// as built for Orbek and a few other folders.
class CatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxFileName exeDir;
        ASSERT_TRUE(wxGetExecutableFolder(&exeDir));
        const wxString source =
            exeDir.GetPath() + wxT("/../samples/tavrin/locale/de/LC_MESSAGES/orbek.mo");
        // The catalog is a product of the build and is not made here. Without it this fails at
        // once and says why.
        ASSERT_TRUE(wxFileExists(source)) << "the German catalog is not built";

        m_dir = exeDir.GetPath() + wxT("/locale");
        // A run that was broken off may have left its folder behind, and extra languages in it
        // would change the counts.
        wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
        // Only "de" gets a catalog file. The empty "fr" and "en" folders count as languages too,
        // while "xx-nowhere" is no language name and the plain file written below is no folder.
        static const char* const folders[] = {"de/LC_MESSAGES", "fr", "en", "xx-nowhere"};
        for (const char* folder : folders)
            ASSERT_TRUE(wxFileName::Mkdir(m_dir + wxT("/") + folder, 0755, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxCopyFile(source, m_dir + wxT("/de/LC_MESSAGES/orbek.mo")));
        wxFFile(m_dir + wxT("/not-a-folder"), wxT("w")).Write(wxT("x"));
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at a failed assertion. If that happened before the
        // folder was named, there is nothing to remove.
        if (!m_dir.empty())
            wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
    }

    wxString m_dir;
};

TEST_F(CatalogTest, LanguagesOfTheInstalledCatalogs)
{
    wxArrayInt langs;
    ASSERT_TRUE(wxGetCatalogLanguages(langs));
    ASSERT_EQ(langs.GetCount(), 3u);
    EXPECT_EQ(langs[0], wxLANGUAGE_ENGLISH);
    EXPECT_EQ(langs[1], wxLANGUAGE_GERMAN);
    EXPECT_EQ(langs[2], wxLANGUAGE_FRENCH);

    wxLanguage lang = wxLANGUAGE_DEFAULT;
    // The dialog is answered with entry 1, which is the position in langs, so the result must be
    // langs[1], German.
    wxTEST_DIALOG(EXPECT_TRUE(wxChooseLanguage(langs, &lang)),
                  wxExpectModal<wxSingleChoiceDialog>(1));
    EXPECT_EQ(lang, wxLANGUAGE_GERMAN);
    wxTEST_DIALOG(EXPECT_FALSE(wxChooseLanguage(langs, &lang)),
                  wxExpectModal<wxSingleChoiceDialog>(2, wxID_CANCEL));
    EXPECT_EQ(lang, wxLANGUAGE_GERMAN) << "a cancelled choice changes nothing";
}

TEST_F(CatalogTest, GermanCatalogTranslatesTheProgram)
{
    {
        // The locale lives in a block of its own. When it ends, the translations go with it, which
        // the check after the block confirms and the later tests depend on.
        wxLocale locale;
        // The C library may lack a German locale: the texts are translated all the same.
        wxInitLocaleCatalog(&locale, wxT("orbek"), wxLANGUAGE_GERMAN);
        ProcessEvents();
        EXPECT_EQ(_("Invalid config file"), wxString::FromUTF8("Ungültige Konfigurationsdatei"));
        EXPECT_EQ(wxGetStockLabelEx(wxID_SAVEAS), wxT("Speichern &unter..."));
        // This label comes from the toolkit and not from Orbek, so it is translated only if the
        // toolkit's own German catalog was loaded as well.
        EXPECT_EQ(wxGetStockLabel(wxID_SAVE), wxT("&Speichern")) << "the toolkit's catalog";
        EXPECT_EQ(wxGetAccelText(wxACCEL_CTRL | wxACCEL_SHIFT, 'S'), wxT("Strg+Umschalt+S"));
        wxTEST_DIALOG(wxShowCommandLineUsage(GetTestFrame()),
                      ExpectMessage(wxT("Sprache angeben"), wxOK));
    }
    EXPECT_EQ(_("Invalid config file"), wxT("Invalid config file"));
}

// The language options of Orbek's command line.
class LanguageOptionTest : public CatalogTest
{
protected:
    bool Parse(const wxString& args)
    {
        // An empty file in a temporary folder is passed with -c, so the run neither reads nor
        // changes the configuration of whoever runs the tests. The quotes allow for blanks in its
        // path.
        const wxString ini(m_config.Write(wxT("orbek.ini"), ""));
        wxCmdLineParser parser(wxT("orbek -c \"") + ini + wxT("\" ") + args);
        App().OnInitCmdLine(parser);
        // Without the argument false, a bad command line would open the usage box. A result other
        // than 0 is an error or a request for help, and then there is nothing to apply.
        if (parser.Parse(false) != 0)
            return false;
        // The global configuration is taken out while the command line is handled. Putting it back
        // answers whatever was set in between, which is deleted; deleting NULL does nothing.
        wxConfigBase* previous = wxConfigBase::Set(NULL);
        const bool ok = App().OnCmdLineParsed(parser);
        delete wxConfigBase::Set(previous);
        return ok;
    }

    TempDir m_config;
};

TEST_F(LanguageOptionTest, LangAndLangDialog)
{
    ASSERT_TRUE(Parse(wxT("--lang=de")));
    EXPECT_EQ(App().GetLanguage(), wxLANGUAGE_GERMAN);
    ASSERT_TRUE(Parse(wxT("-l fr")));
    EXPECT_EQ(App().GetLanguage(), wxLANGUAGE_FRENCH);
    // The language is French before this, so getting German proves that the choice was applied.
    // CatalogTest supplies the folders that the dialog lists, with German as entry 1.
    wxTEST_DIALOG(ASSERT_TRUE(Parse(wxT("--langdialog"))), wxExpectModal<wxSingleChoiceDialog>(1));
    EXPECT_EQ(App().GetLanguage(), wxLANGUAGE_GERMAN);
}

// ----------------------------------------------------------------------------
// Windows
// ----------------------------------------------------------------------------

TEST(WindowTest, CommandLineUsage)
{
    wxTEST_DIALOG(wxShowCommandLineUsage(GetTestFrame()),
                  ExpectMessage(wxT("--langdialog"), wxOK, wxTheApp->GetAppDisplayName()));
}

// A frame that records what is done to it where a window manager would act.
class RecordingFrame : public wxFrame
{
public:
    RecordingFrame(wxWindow* parent, const wxString& title)
        : wxFrame(parent, wxID_ANY, title), m_maximized(false), m_raised(0)
    {
    }

    // Only records the request and does not pass it on, so the test does not depend on a window
    // manager that would maximize the frame.
    virtual void Maximize(bool maximize = true) wxOVERRIDE { m_maximized = maximize; }
    // Counts the call and still raises the frame, so the real behaviour is kept.
    virtual void Raise() wxOVERRIDE
    {
        m_raised++;
        wxFrame::Raise();
    }

    bool m_maximized;
    int m_raised;
};

// A choice dialog's list shows every entry, where the toolkit's own sizing
// hid the last of three.
TEST(WindowTest, ChoiceDialogShowsAllItsEntries)
{
    for (size_t count : {3, 6})
    {
        wxArrayString choices;
        for (size_t n = 0; n < count; n++)
            choices.Add(wxString::Format(wxT("entry %zu"), n));
        // The cast picks the constructor that takes client data; a bare NULL could fit more than
        // one overload.
        wxSingleChoiceDialog dlg(GetTestFrame(), wxT("Choose"), wxT("Choices"), choices,
                                 (void**)NULL, wxCHOICEDLG_STYLE);
        wxFitChoiceDialog(&dlg);
        wxListBox* list = NULL;
        // The list box is looked up among the dialog's children, as the dialog offers no access to
        // it, and the first one found is kept.
        for (wxWindow* child : dlg.GetChildren())
            if (!list)
                list = dynamic_cast<wxListBox*>(child);
        ASSERT_TRUE(list != NULL);
        dlg.Show();
        // The number of visible rows is known only after the dialog has been laid out on screen,
        // so the check is repeated while events are handled. The dialog is shown without being
        // modal for that reason.
        EXPECT_TRUE(Until([&] { return list->GetCountPerPage() >= (int)count; }))
            << count << " entries, " << list->GetCountPerPage() << " shown";
        dlg.Hide();
    }
}

TEST(WindowTest, PlaceTopLevelWindow)
{
    // The client area leaves out panels and taskbars, so its origin need not be 0, 0 and has to be
    // added when the expected position is worked out.
    const wxRect area = wxDisplay(0u).GetClientArea();
    static const struct
    {
        int margin;
        wxSize size;
        wxPoint pos;
        int width, height; // in percent of the display, or pixels when size is given
    } cases[] = {
        {10, wxDefaultSize, wxDefaultPosition, 80, 80},
        {0, wxDefaultSize, wxDefaultPosition, 100, 100},
        {25, wxDefaultSize, wxDefaultPosition, 50, 50},
        {10, wxSize(300, 200), wxPoint(20, 30), 300, 200},
        {10, wxSize(wxDefaultCoord, 200), wxDefaultPosition, 80, 200},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.margin);
        wxFrame* frame = new wxFrame(GetTestFrame(), wxID_ANY, wxT("placed"));
        wxPlaceTopLevelWindow(frame, c.pos, c.size, c.margin);
        // The margin is a percentage kept free on each side, so 10 leaves 80 percent. Width and
        // height are treated separately: in the last row the width follows the margin while the
        // height is the given 200 pixels.
        const int width = c.size.x == wxDefaultCoord ? area.width * c.width / 100 : c.width;
        const int height = c.size.y == wxDefaultCoord ? area.height * c.height / 100 : c.height;
        EXPECT_EQ(frame->GetSize(), wxSize(width, height));
        if (c.pos == wxDefaultPosition)
        {
            // Without a position the window is centred: half of the space left over goes on each
            // side.
            EXPECT_EQ(frame->GetPosition(), wxPoint(area.x + (area.width - width) / 2,
                                                    area.y + (area.height - height) / 2));
        }
        else
        {
            EXPECT_EQ(frame->GetPosition(), c.pos);
        }
        frame->Destroy();
    }
    ProcessEvents();
}

TEST(WindowTest, PlaceOverParent)
{
    RecordingFrame* ref = new RecordingFrame(GetTestFrame(), wxT("reference"));
    ref->SetSize(40, 50, 500, 400);
    // A child window is passed as the reference to show that the frame around it counts, not the
    // rectangle of the child.
    wxPanel* child = new wxPanel(ref);
    RecordingFrame* win = new RecordingFrame(NULL, wxT("placed"));

    wxPlaceOverParent(win, child);
    EXPECT_EQ(win->GetRect(), wxRect(40, 50, 500, 400));
    EXPECT_FALSE(win->m_maximized);

    // Without a window, the application's top window is the reference.
    wxPlaceOverParent(win);
    EXPECT_EQ(win->GetRect(), GetTestFrame()->GetRect());

    ref->ShowFullScreen(true);
    ProcessEvents();
    // A full screen reference is not copied as a rectangle: the placed window is maximized
    // instead, which RecordingFrame notes.
    wxPlaceOverParent(win, child);
    EXPECT_TRUE(win->m_maximized);

    win->Destroy();
    ref->Destroy();
    ProcessEvents();
}

// A one-page printout.
class PagePrintout : public wxPrintout
{
public:
    virtual bool OnPrintPage(int) wxOVERRIDE { return true; }
    virtual bool HasPage(int page) wxOVERRIDE { return page == 1; }
    virtual void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) wxOVERRIDE
    {
        *minPage = *maxPage = *pageFrom = *pageTo = 1;
    }
};

TEST(WindowTest, PreviewFrameRaisesItsParentWhenClosed)
{
    RecordingFrame* parent = new RecordingFrame(GetTestFrame(), wxT("document"));
    parent->Show();
    // The preview takes over the printout and deletes it. The NULL in place of a second printout
    // means that it cannot print from the preview.
    wxPrintPreview* preview = new wxPrintPreview(new PagePrintout, NULL);
    ASSERT_TRUE(preview->IsOk());
    // The frame deletes itself after it is closed. The weak reference becomes NULL at that moment,
    // so the test can check for it without touching a deleted object.
    wxWeakRef<wxPreviewFrameEx> frame(new wxPreviewFrameEx(preview, parent));
    frame->Initialize();
    frame->Show();
    ProcessEvents();
    EXPECT_FALSE(parent->IsEnabled()) << "the preview is modal";
    // Showing the windows may have raised the parent already, so the count starts again here and
    // the 1 below belongs to the closing alone.
    parent->m_raised = 0;

    frame->Close();
    ProcessEvents();
    EXPECT_FALSE(frame) << "the preview frame is destroyed";
    EXPECT_EQ(parent->m_raised, 1);
    EXPECT_TRUE(parent->IsEnabled());
    parent->Destroy();
    ProcessEvents();
}

} // namespace
