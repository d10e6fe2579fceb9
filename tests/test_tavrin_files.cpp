// Tests of the editor's files: loading with encoding detection, saving in the
// remembered encoding without ever losing the old file, new documents,
// reverting, the question before discarding changes, and files changed or
// removed behind the editor's back.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/wxext.h>

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <clocale>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavrin::test;

namespace
{

class ScopedLocale
{
public:
    explicit ScopedLocale(const char* name) : m_previous(setlocale(LC_ALL, NULL))
    {
        EXPECT_TRUE(setlocale(LC_ALL, name)) << name;
    }
    ~ScopedLocale() { setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

// Collects what the toolkit logs while it is alive.
class LogCapture : public wxLog
{
public:
    LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() { wxLog::SetActiveTarget(m_previous); }
    const wxString& GetText() const { return m_text; }

protected:
    virtual void DoLogTextAtLevel(wxLogLevel, const wxString& msg) wxOVERRIDE
    {
        m_text += msg + wxT("\n");
    }

private:
    wxLog* m_previous;
    wxString m_text;
};

// The names in a folder, hidden ones included.
wxArrayString ListFolder(const wxString& path)
{
    wxArrayString names;
    wxDir dir(path);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.Add(name);
    names.Sort();
    return names;
}

void SetFileTime(const wxString& path, const wxDateTime& time)
{
    wxFileName(path).SetTimes(&time, &time, NULL);
}

class FilesTest : public EditorsTest
{
protected:
    FilesTest() : EditorsTest(FRESH_PREFS) {}
    void SetUp() override
    {
        EditorsTest::SetUp();
        m_editor = NewEditor();
    }

    // Runs code with the rights of an ordinary user: as root, as nobody, in a
    // temporary folder open to all.
    template <class F> void AsOrdinaryUser(F run)
    {
        const bool root = geteuid() == 0;
        chmod(m_dir.GetPath().fn_str(), 0755);
        ASSERT_TRUE(!root || seteuid(65534) == 0);
        run();
        ASSERT_TRUE(!root || seteuid(0) == 0);
    }

    void SetPref(int pref, int value) { m_options.GetEditorPrefs().SetPrefInt(pref, value); }
    void AskBeforeDiscarding()
    {
        m_options.SetOptionInt(TAVRIN_OPTION_EDITOR, m_options.GetOptionInt(TAVRIN_OPTION_EDITOR) |
                                                         TAVRIN_CTRL_QUERY_SAVEMODIFIED);
    }

    // The control's text as its bytes, NULs included.
    std::string Raw() const
    {
        return std::string(m_editor->GetCharacterPointer(), m_editor->GetLength());
    }

    wxTavrin* m_editor;
    TempDir m_dir;
};

} // namespace

// Every encoding the loader can tell: what it records, what the control
// shows, and that saving the unchanged document writes back the same bytes
// under the C locale as under C.UTF-8.
TEST_F(FilesTest, LoadAndSaveRoundTrip)
{
    const struct
    {
        const char* name;
        std::string bytes;
        const char* encoding;
        bool bom;
        std::string text; // UTF-8
    } cases[] = {
        {"mark.txt",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         "UTF-8", true, "caf\xC3\xA9\r\n"},
        {"utf8.txt", "caf\xC3\xA9\n\xF0\x9F\x98\x80", "UTF-8", false,
         "caf\xC3\xA9\n\xF0\x9F\x98\x80"},
        {"utf16.txt",
         std::string("\xFF\xFE"
                     "c\0\xE9\0\r\0",
                     8),
         "Unicode", true, "c\xC3\xA9\r"},
        {"latin1.txt", "caf\xE9\rline\r", "ISO-8859-1", false, "caf\xC3\xA9\rline\r"},
        {"ascii.txt", "plain\r\nmixed\nends\r", "", false, "plain\r\nmixed\nends\r"},
        {"empty.txt", "", "", false, ""},
        {"markonly.txt", "\xEF\xBB\xBF", "UTF-8", true, ""},
        // UTF-16 whose first character is U+0000 begins like the UTF-32 mark.
        {"nul16.txt", std::string("\xFF\xFE\0\0A\0B\0", 8), "Unicode", true,
         std::string("\0AB", 3)},
        {"nulonly16.txt", std::string("\xFF\xFE\0\0", 4), "Unicode", true, std::string("\0", 1)},
        // UTF-16 without a mark is ASCII with NULs; a binary file is
        // ISO-8859-1: both reach the control whole.
        {"nomark16.txt", std::string("a\0b\0\n\0", 6), "", false, std::string("a\0b\0\n\0", 6)},
        {"binary.bin",
         std::string("\x7F"
                     "ELF\0\0\x01\xFF\x80\0x",
                     11),
         "ISO-8859-1", false,
         std::string("\x7F"
                     "ELF\0\0\x01\xC3\xBF\xC2\x80\0x",
                     13)},
    };
    for (const char* localeName : {"C", "C.UTF-8"})
    {
        ScopedLocale locale(localeName);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << localeName << " " << c.name);
            const wxString path = m_dir.Write(c.name, c.bytes);
            ASSERT_TRUE(m_editor->LoadFile(path));
            EXPECT_EQ(m_editor->GetFileEncoding(), c.encoding);
            EXPECT_EQ(m_editor->GetFileBOM(), c.bom);
            EXPECT_EQ(Raw(), c.text);
            EXPECT_FALSE(m_editor->IsModified());
            EXPECT_FALSE(m_editor->CanUndo());

            // Overwrite the file, so that only the save can bring the bytes
            // back: within the same second, the save still notices.
            m_dir.Write(c.name, "x");
            wxTEST_DIALOG(ASSERT_TRUE(m_editor->SaveFile(false)),
                          ExpectMessage(wxT("has been changed on disk"), wxYES));
            EXPECT_EQ(ReadFileBytes(path), c.bytes);
        }
    }
}

// Files far larger than the pieces the text is transcoded in, with
// characters of several bytes on every piece boundary, come back byte for
// byte in either locale.
TEST_F(FilesTest, LargeFilesRoundTripInPieces)
{
    std::string latin1, latin1Text, utf16("\xFF\xFE"), utf16Text;
    for (int n = 0; n < 300000; n++)
    {
        const char c = n % 7 == 0 ? '\n' : char('a' + n % 26);
        latin1 += n % 3 ? c : '\xE9';
        latin1Text += n % 3 ? std::string(1, c) : std::string("\xC3\xA9");
        // U+00E9 and U+1F600 (a surrogate pair) between ASCII characters
        if (n % 3 == 0)
        {
            utf16 += std::string("\xE9\0", 2);
            utf16Text += "\xC3\xA9";
        }
        else if (n % 3 == 1)
        {
            utf16 += std::string("\x3D\xD8\x00\xDE", 4);
            utf16Text += "\xF0\x9F\x98\x80";
        }
        else
        {
            utf16 += std::string(1, c) + '\0';
            utf16Text += c;
        }
    }
    // More than twice the pieces in which a save writes and flushes.
    std::string utf8;
    while (utf8.size() < (9 << 20))
        utf8 += utf16Text;
    const struct
    {
        const char* name;
        const std::string& bytes;
        const char* encoding;
        const std::string& text;
    } cases[] = {
        {"latin1.txt", latin1, "ISO-8859-1", latin1Text},
        {"utf16.txt", utf16, "Unicode", utf16Text},
        {"utf8.txt", utf8, "UTF-8", utf8},
    };
    for (const char* localeName : {"C", "C.UTF-8"})
    {
        ScopedLocale locale(localeName);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << localeName << " " << c.name);
            const wxString path = m_dir.Write(c.name, c.bytes);
            ASSERT_TRUE(m_editor->LoadFile(path));
            EXPECT_EQ(m_editor->GetFileEncoding(), c.encoding);
            EXPECT_TRUE(Raw() == c.text);
            m_dir.Write(c.name, "x");
            wxTEST_DIALOG(ASSERT_TRUE(m_editor->SaveFile(false)),
                          ExpectMessage(wxT("has been changed on disk"), wxYES));
            EXPECT_TRUE(ReadFileBytes(path) == c.bytes);

            wxString text;
            wxTavrinRefData data;
            wxFileInputStream stream(path);
            ASSERT_TRUE(data.LoadFileToString(&text, stream, wxFileName(path), 0, NULL, ""));
            EXPECT_TRUE(text.utf8_string() == c.text);
        }
    }
}

// The same with the encoding given by the caller, and files in encodings
// the list has no name for.
TEST_F(FilesTest, LoadWithChosenEncoding)
{
    const struct
    {
        const char* encoding;
        std::string bytes;
        std::string text;
        const char* recorded;
        bool sameBytes;
    } cases[] = {
        {"OEM", "\x82t\x82 \xCD", "\xC3\xA9t\xC3\xA9 \xE2\x95\x90", "OEM", true},
        {"ISO-8859-1", "caf\xC3\xA9", "caf\xC3\x83\xC2\xA9", "ISO-8859-1", true},
        {"Unicode", std::string("h\0i\0", 4), "hi", "Unicode", true},
        {"utf-8", "caf\xC3\xA9", "caf\xC3\xA9", "UTF-8", true},
        // A big-endian mark: the characters are kept, the file is written
        // back by the locale (UTF-8 here).
        {"", std::string("\xFE\xFF\0h\0\xE9", 6), "h\xC3\xA9", "", false},
        {"", std::string("\xFF\xFE\0\0h\0\0\0", 8), "h", "", false},
    };
    ScopedLocale locale("C.UTF-8");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.encoding);
        const wxString path = m_dir.Write(wxT("chosen.txt"), c.bytes);
        ASSERT_TRUE(m_editor->LoadFile(path, wxEmptyString, false, c.encoding));
        EXPECT_EQ(Raw(), c.text);
        EXPECT_EQ(m_editor->GetFileEncoding(), c.recorded);
        ASSERT_TRUE(m_editor->SaveFile(false));
        EXPECT_EQ(ReadFileBytes(path) == c.bytes, c.sameBytes);
        if (!c.sameBytes)
        {
            EXPECT_EQ(ReadFileBytes(path), c.text);
        }
    }
}

TEST_F(FilesTest, LoadingSendsTheEventsOfAReplacedText)
{
    const wxString path = m_dir.Write(wxT("events.txt"), "one\ntwo\n");
    EventCounter counter(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    m_editor->UpdateCanDo(false);
    std::vector<int> changed;
    m_editor->Bind(wxEVT_TAVRIN_STATE_CHANGED,
                   [&changed](wxTavrinEvent& event)
                   {
                       changed.push_back(event.GetInt());
                       event.Skip();
                   });

    ASSERT_TRUE(m_editor->LoadFile(path));
    // The text changed (modified and undoable), the edits were discarded,
    // and the file name is new.
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[0], TAVRIN_MODIFIED | TAVRIN_CANUNDO);
    EXPECT_EQ(changed[1], TAVRIN_MODIFIED);
    EXPECT_EQ(changed[2], TAVRIN_FILENAME);
    EXPECT_EQ(counter.LastString(), m_editor->GetFilePath());
    EXPECT_EQ(m_editor->GetFilePath(), path);

    m_editor->UpdateCanDo(true);
    EXPECT_FALSE(m_editor->HasState(TAVRIN_MODIFIED | TAVRIN_CANUNDO | TAVRIN_CANSAVE));
    EXPECT_EQ(m_editor->GetCurrentPos(), 0);
    m_editor->AddText(wxT("x"));
    m_editor->UpdateCanDo(true);
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANSAVE));
    m_editor->Undo();
    EXPECT_EQ(m_editor->GetText(), wxT("one\ntwo\n")) << "the load itself cannot be undone";
    EXPECT_FALSE(m_editor->CanUndo());
}

// A read-only view still shows the file it is given.
TEST_F(FilesTest, LoadIntoReadOnlyEditor)
{
    m_editor->AddText(wxT("old"));
    m_editor->SetEditable(false);
    ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("ro.txt"), "new")));
    EXPECT_EQ(m_editor->GetText(), wxT("new"));
    EXPECT_FALSE(m_editor->IsEditable());
}

TEST_F(FilesTest, LoadFromStreamAndString)
{
    wxString text;
    wxStringInputStream empty(wxEmptyString);
    TAVRIN_EXPECT_ASSERT("string pointer must be provided",
                         EXPECT_FALSE(m_editor->GetTavrinRefData()->LoadFileToString(
                             NULL, empty, wxFileName(), 0, NULL, wxEmptyString)));

    // A string stream is UTF-8.
    wxStringInputStream stream(wxString::FromUTF8("caf\xC3\xA9"));
    ASSERT_TRUE(m_editor->GetTavrinRefData()->LoadFileToString(
        &text, stream, wxFileName(m_dir.File(wxT("none.txt"))), 0, NULL, wxEmptyString));
    EXPECT_TRUE(text == wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(m_editor->GetFileEncoding(), wxT("UTF-8"));
    EXPECT_FALSE(m_editor->GetFileModificationTime().IsValid());

    // A chosen encoding skips any mark, even when nothing follows it.
    wxMemoryInputStream markOnly("\xFF\xFE", 2);
    ASSERT_TRUE(m_editor->GetTavrinRefData()->LoadFileToString(
        &text, markOnly, wxFileName(m_dir.File(wxT("mark.txt"))), 0, NULL, wxT("UTF-8")));
    EXPECT_EQ(text, wxEmptyString);
    EXPECT_TRUE(m_editor->GetFileBOM());

    // NULs stay in the text.
    wxMemoryInputStream nul("a\0b", 3);
    ASSERT_TRUE(m_editor->LoadInputStream(nul, wxFileName(m_dir.File(wxT("nul.txt")))));
    EXPECT_EQ(Raw(), std::string("a\0b", 3));
}

// An XML declaration on the first line names the encoding; elsewhere it
// counts for nothing.
TEST_F(FilesTest, EncodingDeclarations)
{
    const struct
    {
        const char* name;
        std::string bytes;
        const char* encoding;
        std::string text;
    } cases[] = {
        {"decl.txt", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\xC3\xA9", "ISO-8859-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\xC3\x83\xC2\xA9"},
        {"second.txt", "\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\xC3\xA9", "UTF-8",
         "\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\xC3\xA9"},
        {"open.txt", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\xC3\xA9", "UTF-8",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\xC3\xA9"},
        {"short.txt", "<?xml version=\"", "", "<?xml version=\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(c.name, c.bytes)));
        EXPECT_EQ(m_editor->GetFileEncoding(), c.encoding);
        EXPECT_EQ(Raw(), c.text);
    }

    // With languages that know XML, the declaration also gives the language.
    const int xml = wxTavrinLangs(true).FindLanguageByFilename(wxFileName(wxT("a.xml")));
    if (xml != TAVRIN_LANG_NULL)
    {
        ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("lang.txt"), cases[0].bytes)));
        EXPECT_EQ(m_editor->GetLanguageId(), xml);
    }
}

// A file whose name gives no language is plain text, not drawn in the
// colours of the file loaded before it; reloading the same file keeps a
// language the user chose.
TEST_F(FilesTest, LanguageOfTheNewFile)
{
    ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("a.cpp"), "int x;\n")));
    EXPECT_EQ(m_editor->GetLanguageId(), TAVRIN_LANG_CPP);
    const wxString readme(m_dir.Write(wxT("README"), "read me\n"));
    ASSERT_TRUE(m_editor->LoadFile(readme));
    EXPECT_EQ(m_editor->GetLanguageId(), TAVRIN_LANG_NULL);
    EXPECT_EQ(m_editor->GetLexer(), wxSTC_LEX_NULL);

    m_editor->SetLanguage(TAVRIN_LANG_PYTHON);
    ASSERT_TRUE(m_editor->LoadFile(readme));
    EXPECT_EQ(m_editor->GetLanguageId(), TAVRIN_LANG_PYTHON);
}

TEST_F(FilesTest, HtmlCharset)
{
    const int html = wxTavrinLangs(true).FindLanguageByFilename(wxFileName(wxT("a.html")));
    if (html == TAVRIN_LANG_NULL)
        GTEST_SKIP() << "the language set does not know HTML yet";
    SetPref(TAVRIN_PREF_LOAD_INIT_LANGUAGE, 1);
    const std::string head = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
    ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("a.html"), head + "ISO-8859-1\">\xC3\xA9")));
    EXPECT_EQ(m_editor->GetFileEncoding(), wxT("ISO-8859-1"));
    EXPECT_EQ(m_editor->GetLanguageId(), html);
    ASSERT_TRUE(
        m_editor->LoadFile(m_dir.Write(wxT("b.html"), "\n" + head + "ISO-8859-1\">\xC3\xA9")));
    EXPECT_EQ(m_editor->GetFileEncoding(), wxT("UTF-8"));
}

// Bytes that do not decode: with a chosen encoding the locale's conversion
// is tried, which then also writes the file back; otherwise nothing loads.
TEST_F(FilesTest, BadEncoding)
{
    ScopedLocale locale("C.UTF-8");
    m_editor->AddText(wxT("kept"));

    const wxString latin1 = m_dir.Write(wxT("latin1.txt"), "caf\xE9");
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->LoadFile(latin1, wxEmptyString, false, wxT("UTF-8"))),
                  ExpectMessage(wxT("Bad encoding."), wxOK, wxT("Error loading file")));
    const wxString odd16 = m_dir.Write(wxT("odd.txt"), std::string("\xFF\xFE"
                                                                   "a\0b",
                                                                   5));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->LoadFile(odd16, wxEmptyString, false)),
                  ExpectMessage(wxT("Bad encoding."), wxOK));
    const wxString reversed = m_dir.Write(wxT("rev.txt"), "\xFF\xFE\xDD\xDD\xDD\xDD");
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->LoadFile(reversed, wxEmptyString, false)),
                  ExpectMessage(wxT("Bad encoding."), wxOK));
    EXPECT_EQ(m_editor->GetText(), wxT("kept"));
    EXPECT_EQ(ReadFileBytes(latin1), "caf\xE9");

    const std::string odd("a\0b", 3);
    const wxString path = m_dir.Write(wxT("odd16.txt"), odd);
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->LoadFile(path, wxEmptyString, false, wxT("Unicode"))),
                  ExpectMessage(wxT("Bad encoding."), wxOK));
    EXPECT_EQ(Raw(), odd);
    EXPECT_EQ(m_editor->GetFileEncoding(), wxEmptyString);
    ASSERT_TRUE(m_editor->SaveFile(false));
    EXPECT_EQ(ReadFileBytes(path), odd);
}

TEST_F(FilesTest, SizeLimit)
{
    std::string big(40000000, 'a');
    for (size_t n = 79; n < big.size(); n += 80)
        big[n] = '\n';
    const wxString atLimit = m_dir.Write(wxT("limit.txt"), big);
    big += 'b';
    const wxString over = m_dir.Write(wxT("over.txt"), big);
    big.clear();

    m_editor->AddText(wxT("kept"));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->LoadFile(over)),
                  ExpectMessage(wxT("This file is too large for this editor, sorry."), wxOK,
                                wxT("Error loading file")));
    SetPref(TAVRIN_PREF_LOAD_UNICODE, 0x10);
    EXPECT_FALSE(m_editor->LoadFile(over)) << "refused without a word";
    EXPECT_EQ(m_editor->GetText(), wxT("kept"));

    ASSERT_TRUE(m_editor->LoadFile(atLimit));
    EXPECT_EQ(m_editor->GetLength(), 40000000);
}

// Nothing to load: a missing file says nothing; a folder, a pipe (which
// must not block), a device and a file that may not be read are named with
// the reason, without the toolkit's log. The document stays.
TEST_F(FilesTest, NothingToLoad)
{
    m_editor->AddText(wxT("kept"));
    EXPECT_FALSE(m_editor->LoadFile(m_dir.File(wxT("missing.txt"))));

    const wxString pipe = m_dir.File(wxT("pipe"));
    ASSERT_EQ(mkfifo(pipe.fn_str(), 0600), 0);
    const wxString secret = m_dir.Write(wxT("secret.txt"), "secret");
    chmod(secret.fn_str(), 0);
    const struct
    {
        wxString path;
        const char* reason;
    } cases[] = {
        {m_dir.GetPath(), "It is a folder, not a file."},
        {pipe, "It is a named pipe, not a file."},
        {wxT("/dev/zero"), "It is a device, not a file."},
        {secret, "Permission denied"},
    };
    LogCapture log;
    AsOrdinaryUser(
        [&]()
        {
            for (const auto& c : cases)
            {
                wxTEST_DIALOG(EXPECT_FALSE(m_editor->LoadFile(c.path)),
                              ExpectMessage(wxT("Cannot open '") + c.path + wxT("':\n") + c.reason,
                                            wxOK, wxT("Error loading file")));
            }
        });
    EXPECT_EQ(log.GetText(), wxEmptyString);
    EXPECT_EQ(m_editor->GetText(), wxT("kept"));

    // Cancelling the open dialog.
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->LoadFile()),
                  wxExpectModal<wxFileDialog>(wxEmptyString, wxID_CANCEL));
    EXPECT_EQ(m_editor->GetText(), wxT("kept"));
}

TEST_F(FilesTest, OpenDialog)
{
    const wxString path = m_dir.Write(wxT("chosen.txt"), "chosen");
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->LoadFile()), wxExpectModal<wxFileDialog>(path));
    EXPECT_EQ(m_editor->GetText(), wxT("chosen"));
    EXPECT_EQ(m_options.GetDefaultFilePath(), m_dir.GetPath());

    // Changes are offered for saving first.
    AskBeforeDiscarding();
    m_editor->AddText(wxT("more "));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->LoadFile(path)),
                  ExpectMessage(wxT("Has unsaved changes."), wxCANCEL, wxT("Unsaved changes")));
    EXPECT_EQ(m_editor->GetText(), wxT("more chosen"));
}

TEST_F(FilesTest, SaveDialog)
{
    // A document never saved asks for a name even when no dialog is wanted.
    m_options.SetDefaultFilePath(m_dir.GetPath());
    ASSERT_TRUE(m_editor->NewFile(wxT("draft.txt")));
    m_editor->AddText(wxT("draft"));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->SaveFile(false)),
                  wxExpectModal<wxFileDialog>(wxEmptyString, wxID_CANCEL));
    EXPECT_TRUE(m_editor->IsModified());

    const wxString path = m_dir.File(wxT("saved.txt"));
    EventCounter counter(m_editor, wxEVT_TAVRIN_STATE_CHANGED);
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->SaveFile(false)), wxExpectModal<wxFileDialog>(path));
    EXPECT_EQ(ReadFileBytes(path), "draft");
    EXPECT_EQ(m_editor->GetFilePath(), path);
    EXPECT_EQ(counter.LastString(), path);
    EXPECT_FALSE(m_editor->IsModified());
    EXPECT_FALSE(m_editor->HasState(TAVRIN_CANSAVE));
    EXPECT_TRUE(m_editor->GetFileModificationTime().IsValid());
    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    // From now on no dialog.
    m_editor->AddText(wxT("more "));
    EXPECT_TRUE(m_editor->SaveFile(false));
    EXPECT_EQ(ReadFileBytes(path), "draftmore ");
}

// The old file is replaced only by a complete new one: permissions and
// links stay, and nothing is left beside it.
TEST_F(FilesTest, SafeSave)
{
    const wxString target = m_dir.Write(wxT("target.txt"), "old");
    chmod(target.fn_str(), 0640);
    const wxString link = m_dir.File(wxT("link.txt"));
    ASSERT_EQ(symlink("target.txt", link.fn_str()), 0);

    ASSERT_TRUE(m_editor->LoadFile(link));
    m_editor->AddText(wxT("new "));
    ASSERT_TRUE(m_editor->SaveFile(false));

    struct stat st;
    ASSERT_EQ(lstat(link.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(target.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFileBytes(target), "new old");
    EXPECT_EQ(ListFolder(m_dir.GetPath()), wxSplit(wxT("link.txt,target.txt"), ','));
}

// A file with a second hard link is written in place, so both names still
// show one file; what a killed save left beside a file goes with its next
// save; a file deleted after loading comes back with its permissions.
TEST_F(FilesTest, SafeSaveKeepsTheFile)
{
    const wxString first = m_dir.Write(wxT("first.txt"), "old");
    const wxString second = m_dir.File(wxT("second.txt"));
    ASSERT_EQ(link(first.fn_str(), second.fn_str()), 0);
    m_dir.Write(wxT(".first.txt.tavrin-save-0a1b2c"), "left by a killed save");
    m_dir.Write(wxT(".first.txt.tavrin-save-mine"), "not a name a save gives");

    ASSERT_TRUE(m_editor->LoadFile(first));
    m_editor->AddText(wxT("new "));
    ASSERT_TRUE(m_editor->SaveFile(false));
    struct stat one, two;
    ASSERT_EQ(stat(first.fn_str(), &one), 0);
    ASSERT_EQ(stat(second.fn_str(), &two), 0);
    EXPECT_EQ(one.st_ino, two.st_ino);
    EXPECT_EQ(one.st_nlink, 2u);
    EXPECT_EQ(ReadFileBytes(second), "new old");
    EXPECT_EQ(ListFolder(m_dir.GetPath()),
              wxSplit(wxT(".first.txt.tavrin-save-mine,first.txt,second.txt"), ','));
    EXPECT_FALSE(m_editor->IsAlteredOnDisk(false)) << "the stamp is the written file's";

    const wxString gone = m_dir.Write(wxT("gone.txt"), "text");
    chmod(gone.fn_str(), 0604);
    ASSERT_TRUE(m_editor->LoadFile(gone));
    ASSERT_TRUE(wxRemoveFile(gone));
    m_editor->AddText(wxT("more "));
    ASSERT_TRUE(m_editor->SaveFile(false));
    ASSERT_EQ(stat(gone.fn_str(), &one), 0);
    EXPECT_EQ(one.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadFileBytes(gone), "more text");
}

// Another program's change is noticed even within the same second and at
// the same size (a build tool, a checkout), and when the file was replaced
// by another with the very same time: the focus check offers to reload, and
// a save asks before it overwrites.
TEST_F(FilesTest, ChangedOnDiskWithinTheSecond)
{
    const wxString path = m_dir.Write(wxT("same.txt"), "version 1");
    const wxString other = m_dir.File(wxT("other.txt"));
    AskBeforeDiscarding();
    const struct
    {
        const char* what;
        bool replace; // by another file of the same time
    } cases[] = {{"rewritten", false}, {"replaced", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_dir.Write(wxT("same.txt"), "version 1");
        ASSERT_TRUE(m_editor->LoadFile(path));
        EXPECT_FALSE(m_editor->IsAlteredOnDisk(true));

        struct stat st;
        ASSERT_EQ(stat(path.fn_str(), &st), 0);
        struct timespec times[2] = {st.st_mtim, st.st_mtim};
        if (c.replace)
        {
            m_dir.Write(wxT("other.txt"), "version 2");
            ASSERT_EQ(utimensat(AT_FDCWD, other.fn_str(), times, 0), 0);
            ASSERT_EQ(rename(other.fn_str(), path.fn_str()), 0);
        }
        else
        {
            m_dir.Write(wxT("same.txt"), "version 2");
            times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
            ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), times, 0), 0);
        }
        EXPECT_TRUE(m_editor->IsAlteredOnDisk(false));

        // Saving asks; No keeps the other program's version.
        m_editor->AddText(wxT("mine "));
        const wxString question = wxT("The file '") + path +
                                  wxT("' has been changed on disk since it was loaded or "
                                      "saved.\nOverwrite it with this document?");
        wxTEST_DIALOG(EXPECT_FALSE(m_editor->SaveFile(false)),
                      ExpectMessage(question, wxNO, wxT("File changed on disk")));
        EXPECT_EQ(ReadFileBytes(path), "version 2");
        EXPECT_TRUE(m_editor->IsModified());

        // The focus check offers the other version.
        wxTEST_DIALOG(m_editor->SendEvent(wxEVT_TAVRIN_SET_FOCUS),
                      ExpectMessage(wxT("has been modified externally"), wxYES),
                      ExpectMessage(wxT("Has unsaved changes."), wxNO));
        EXPECT_EQ(m_editor->GetText(), wxT("version 2"));
        EXPECT_FALSE(m_editor->IsAlteredOnDisk(true));

        // Yes overwrites.
        m_dir.Write(wxT("same.txt"), "version 3");
        m_editor->InsertText(0, wxT("mine "));
        wxTEST_DIALOG(EXPECT_TRUE(m_editor->SaveFile(false)), ExpectMessage(question, wxYES));
        EXPECT_EQ(ReadFileBytes(path), "mine version 2");
    }
}

TEST_F(FilesTest, SaveCannotOpen)
{
    const wxString folder = m_dir.File(wxT("folder"));
    ASSERT_TRUE(wxMkdir(folder, 0555));
    // Each message names the cause.
    const struct
    {
        wxString path;
        int error;
    } cases[] = {{folder, EISDIR},
                 {folder + wxT("/in-locked-folder.txt"), EACCES},
                 {m_dir.File(wxT("missing/file.txt")), ENOENT}};
    m_editor->AddText(wxT("text"));
    AsOrdinaryUser(
        [&]()
        {
            for (const auto& c : cases)
            {
                wxTEST_DIALOG(EXPECT_FALSE(m_editor->SaveFile(true)),
                              wxExpectModal<wxFileDialog>(c.path),
                              ExpectMessage(wxT("Error opening file :'") + c.path + wxT("'\n") +
                                                wxSysErrorMsgStr(c.error),
                                            wxOK, wxT("Save file error")));
            }
        });
    EXPECT_TRUE(m_editor->IsModified());
    const wxString folderName = wxT("folder");
    EXPECT_EQ(ListFolder(m_dir.GetPath()), wxArrayString(1, &folderName));
    EXPECT_EQ(ListFolder(folder).size(), 0u);
}

// A text the document's encoding cannot hold fails to save and writes
// nothing; a document without an encoding becomes UTF-8 instead.
TEST_F(FilesTest, SaveRefusesWhatTheEncodingCannotHold)
{
    ScopedLocale locale("C");
    const struct
    {
        const char* encoding;
        bool bom;
        const char* added;
    } cases[] = {
        {"ISO-8859-1", false, "\xCE\xB1"}, // Greek alpha
        {"OEM", false, "\xE2\x82\xAC"},    // euro sign
        {"ISO-8859-1", true, "a"},         // no mark exists for it
    };
    const wxString path = m_dir.Write(wxT("doc.txt"), "caf\xE9");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.encoding);
        ASSERT_TRUE(m_editor->LoadFile(path, wxEmptyString, false, c.encoding));
        m_editor->SetFileBOM(c.bom);
        m_editor->AddText(wxString::FromUTF8(c.added));
        wxTEST_DIALOG(EXPECT_FALSE(m_editor->SaveFile(false)),
                      ExpectMessage(wxT("Error saving file :'") + path +
                                        wxT("'\nThe text cannot be written in the encoding ") +
                                        c.encoding + wxT("."),
                                    wxOK, wxT("Save file error")));
        EXPECT_EQ(ReadFileBytes(path), "caf\xE9");
        EXPECT_TRUE(m_editor->IsModified());
        EXPECT_EQ(m_editor->GetFileEncoding(), c.encoding);
    }
    EXPECT_EQ(ListFolder(m_dir.GetPath()).size(), 1u);

    // An OEM document with the mark flag is written without a mark.
    ASSERT_TRUE(m_editor->LoadFile(path, wxEmptyString, false, wxT("OEM")));
    m_editor->SetFileBOM(true);
    m_editor->MarkDirty();
    ASSERT_TRUE(m_editor->SaveFile(false));
    EXPECT_EQ(ReadFileBytes(path), "caf\xE9");

    // Typed under the C locale: UTF-8 without a mark.
    const wxString typed = m_dir.File(wxT("typed.txt"));
    ASSERT_TRUE(m_editor->NewFile(wxT("typed.txt")));
    m_editor->SetFileEncoding(wxEmptyString);
    m_editor->SetFileBOM(true);
    m_editor->AddText(wxString::FromUTF8("\xCE\xB1"));
    wxTEST_DIALOG(ASSERT_TRUE(m_editor->SaveFile(false)), wxExpectModal<wxFileDialog>(typed));
    EXPECT_EQ(ReadFileBytes(typed), "\xCE\xB1");
    EXPECT_EQ(m_editor->GetFileEncoding(), wxT("UTF-8"));
    EXPECT_FALSE(m_editor->GetFileBOM());
}

// A full disk, for real, on a small memory file system.
TEST_F(FilesTest, SaveOnFullDisk)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const wxString mnt = m_dir.File(wxT("small"));
    ASSERT_TRUE(wxMkdir(mnt));
    if (mount("tmpfs", mnt.fn_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a file system here";
    struct Unmount
    {
        wxString path;
        ~Unmount() { umount2(path.fn_str(), MNT_DETACH); }
    } unmount = {mnt};

    const wxString path = mnt + wxT("/doc.txt");
    ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("small/doc.txt"), "old")));
    m_editor->AppendText(wxString('x', 200000));
    wxTEST_DIALOG(
        EXPECT_FALSE(m_editor->SaveFile(false)),
        ExpectMessage(wxT("Error saving file :'") + path + wxT("'\n") + wxSysErrorMsgStr(ENOSPC),
                      wxOK, wxT("Save file error")));
    EXPECT_EQ(ReadFileBytes(path), "old");
    const wxString name = wxT("doc.txt");
    EXPECT_EQ(ListFolder(mnt), wxArrayString(1, &name));
    EXPECT_TRUE(m_editor->IsModified());
}

TEST_F(FilesTest, SaveCleansUpWhenAsked)
{
    SetPref(TAVRIN_PREF_SAVE_REMOVE_TRAILING_WHITESPACE, 1);
    SetPref(TAVRIN_PREF_SAVE_CONVERT_EOL, 1);
    SetPref(TAVRIN_PREF_EOL_MODE, wxSTC_EOL_LF);
    const wxString path = m_dir.Write(wxT("blanks.txt"), "a \t\r\nb\r\n \n\tc  ");
    ASSERT_TRUE(m_editor->LoadFile(path));
    m_editor->MarkDirty();
    ASSERT_TRUE(m_editor->SaveFile(false));
    EXPECT_EQ(ReadFileBytes(path), "a\nb\n\n\tc");
    EXPECT_TRUE(m_editor->CanUndo()) << "the clean-up is part of the undo history";
}

TEST_F(FilesTest, NewFile)
{
    AskBeforeDiscarding();
    const wxString existing = m_dir.Write(wxT("exists.txt"), "on disk");

    // A name that exists on disk is still a new, never saved document.
    ASSERT_TRUE(m_editor->NewFile(existing));
    EXPECT_EQ(m_editor->GetFilePath(), existing);
    EXPECT_FALSE(m_editor->GetFileModificationTime().IsValid());
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANSAVE));

    m_editor->AddText(wxT("typed"));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->NewFile(wxT("other.txt"))),
                  ExpectMessage(wxT("Has unsaved changes."), wxCANCEL));
    EXPECT_EQ(m_editor->GetText(), wxT("typed"));
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->NewFile(wxT("other.txt"))),
                  ExpectMessage(wxT("Has unsaved changes."), wxNO));
    EXPECT_EQ(m_editor->GetText(), wxEmptyString);
    EXPECT_FALSE(m_editor->CanUndo());
    EXPECT_EQ(ReadFileBytes(existing), "on disk");

    // The name asked for; wildcards are questioned.
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->NewFile()),
                  wxExpectModal<wxTextEntryDialog>(wxT("asked.txt")));
    EXPECT_EQ(m_editor->GetFileName().GetFullName(), wxT("asked.txt"));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->NewFile()),
                  wxExpectModal<wxTextEntryDialog>(wxEmptyString, wxID_CANCEL));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->NewFile(wxT("*.txt"))),
                  ExpectMessage(wxT("The filename contains wildcard characters."), wxCANCEL,
                                wxT("Invalid filename")));
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->NewFile(wxT("*.txt"))),
                  ExpectMessage(wxT("wildcard"), wxOK));
    EXPECT_EQ(m_editor->GetFileName().GetFullName(), wxT("*.txt"));
}

// New lines in a loaded file end as most of its lines do, nothing converted,
// and keep doing so while other preferences change; new documents end lines
// as chosen for them (the platform's by default) and start in the default
// encoding without a mark, whatever was loaded before.
TEST_F(FilesTest, LineEndsAndEncodingOfLoadedAndNewDocuments)
{
    EXPECT_EQ(Prefs().GetPrefInt(TAVRIN_PREF_EOL_MODE), wxSTC_EOL_LF) << "the platform's";
    ASSERT_TRUE(m_editor->NewFile(wxT("fresh.txt")));
    EXPECT_EQ(m_editor->GetEOLMode(), wxSTC_EOL_LF);

    const struct
    {
        const char* bytes;
        int mode;
        const char* newLine;
    } cases[] = {
        {"a\r\nb\r\nc\n", wxSTC_EOL_CRLF, "\r\n"}, {"a\nb\r\nc\n", wxSTC_EOL_LF, "\n"},
        {"a\rb\rc", wxSTC_EOL_CR, "\r"},           {"a\r\r\nb\r", wxSTC_EOL_CR, "\r"},
        {"no line end", wxSTC_EOL_LF, "\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("eol.txt"), c.bytes), wxEmptyString, false));
        EXPECT_EQ(m_editor->GetEOLMode(), c.mode);
        SetPref(TAVRIN_PREF_VIEW_EOL, 1);
        SetPref(TAVRIN_PREF_VIEW_EOL, 0);
        m_editor->DocumentEnd();
        m_editor->NewLine();
        EXPECT_EQ(Raw(), std::string(c.bytes) + c.newLine);
    }

    // A mode chosen for new documents.
    SetPref(TAVRIN_PREF_EOL_MODE, wxSTC_EOL_CRLF);
    ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("unix.txt"), "a\n"), wxEmptyString, false));
    EXPECT_EQ(m_editor->GetEOLMode(), wxSTC_EOL_LF);
    ASSERT_TRUE(m_editor->NewFile(wxT("new.txt")));
    EXPECT_EQ(m_editor->GetEOLMode(), wxSTC_EOL_CRLF);
    SetPref(TAVRIN_PREF_EOL_MODE, wxSTC_EOL_LF);

    // After a UTF-16 file with a mark, a new document saves as the first one.
    ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("wide.txt"), std::string("\xFF\xFEh\0i\0", 6)),
                                   wxEmptyString, false));
    EXPECT_TRUE(m_editor->GetFileBOM());
    ASSERT_TRUE(m_editor->NewFile(wxT("new.txt")));
    EXPECT_EQ(m_editor->GetFileEncoding(), wxString());
    EXPECT_FALSE(m_editor->GetFileBOM());
    m_editor->AddText(wxT("x"));
    m_editor->NewLine();
    const wxString saved = m_dir.File(wxT("new.txt"));
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->SaveFile(false)), wxExpectModal<wxFileDialog>(saved));
    EXPECT_EQ(ReadFileBytes(saved), "x\n");
}

TEST_F(FilesTest, Revert)
{
    const wxString path = m_dir.Write(wxT("revert.txt"), "saved");
    ASSERT_TRUE(m_editor->LoadFile(path));
    m_editor->AddText(wxT("changed "));
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->Revert()),
                  ExpectMessage(wxT("Discard changes and load last saved version ?"), wxNO,
                                wxT("Revert changes?")));
    EXPECT_EQ(m_editor->GetText(), wxT("changed saved"));
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->Revert()), ExpectMessage(wxT("Discard changes"), wxYES));
    EXPECT_EQ(m_editor->GetText(), wxT("saved"));
    EXPECT_FALSE(m_editor->IsModified());
}

TEST_F(FilesTest, QuerySaveIfModified)
{
    const wxString path = m_dir.Write(wxT("query.txt"), "saved");
    ASSERT_TRUE(m_editor->LoadFile(path));
    EXPECT_EQ(m_editor->QuerySaveIfModified(true), wxNO) << "nothing to ask";

    m_editor->AddText(wxT("changed "));
    wxTEST_DIALOG(EXPECT_EQ(m_editor->QuerySaveIfModified(true), wxNO),
                  ExpectMessage(path + wxT("\nHas unsaved changes.\nWould you like to save your "
                                           "file before closing?"),
                                wxNO, wxT("Unsaved changes")));
    EXPECT_EQ(ReadFileBytes(path), "saved");
    wxTEST_DIALOG(EXPECT_EQ(m_editor->QuerySaveIfModified(true), wxYES),
                  ExpectMessage(wxT("Has unsaved changes."), wxYES));
    EXPECT_EQ(ReadFileBytes(path), "changed saved");

    // A save that fails cancels.
    m_editor->SetFileEncoding(wxT("ISO-8859-1"));
    m_editor->AddText(wxString::FromUTF8("\xCE\xB1"));
    wxTEST_DIALOG(EXPECT_EQ(m_editor->QuerySaveIfModified(true), wxCANCEL),
                  ExpectMessage(wxT("Has unsaved changes."), wxYES),
                  ExpectMessage(wxT("Error saving file"), wxOK));
    EXPECT_EQ(ReadFileBytes(path), "changed saved");
}

TEST_F(FilesTest, ChangedOnDisk)
{
    const wxString path = m_dir.Write(wxT("disk.txt"), "line 1\nline 2\n");
    ASSERT_TRUE(m_editor->LoadFile(path));
    EXPECT_FALSE(m_editor->IsAlteredOnDisk(true));

    const wxDateTime later = m_editor->GetFileModificationTime() + wxTimeSpan::Minutes(1);
    m_dir.Write(wxT("disk.txt"), "changed 1\nline 2\n");
    SetFileTime(path, later);
    EXPECT_TRUE(m_editor->IsAlteredOnDisk(false));
    const wxString question =
        wxT("The file '") + path + wxT("' has been modified externally.\nWould you like to reload");
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->IsAlteredOnDisk(true)),
                  ExpectMessage(question, wxYES, wxT("File changed on disk")));
    EXPECT_EQ(m_editor->GetText(), wxT("changed 1\nline 2\n"));
    EXPECT_EQ(m_editor->GetFileModificationTime(), later);

    // Declined: not asked again, and the document can be saved.
    SetFileTime(path, later + wxTimeSpan::Minutes(1));
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->IsAlteredOnDisk(true)), ExpectMessage(question, wxNO));
    EXPECT_EQ(m_editor->GetText(), wxT("changed 1\nline 2\n"));
    EXPECT_FALSE(m_editor->IsAlteredOnDisk(true));
    m_editor->UpdateCanDo(true);
    EXPECT_TRUE(m_editor->HasState(TAVRIN_CANSAVE));
}

TEST_F(FilesTest, RemovedFromDisk)
{
    const wxString path = m_dir.Write(wxT("gone.txt"), "text");
    ASSERT_TRUE(m_editor->LoadFile(path));
    ASSERT_TRUE(wxRemoveFile(path));
    wxTEST_DIALOG(EXPECT_TRUE(m_editor->IsAlteredOnDisk(true)),
                  ExpectMessage(path + wxT("\nDoesn't exist on disk anymore."), wxOK,
                                wxT("File removed from disk")));
    EXPECT_FALSE(m_editor->GetFileModificationTime().IsValid());
    EXPECT_EQ(m_editor->GetText(), wxT("text"));
    EXPECT_FALSE(m_editor->IsAlteredOnDisk(true));

    // Getting the focus runs the same check.
    ASSERT_TRUE(m_editor->LoadFile(m_dir.Write(wxT("gone.txt"), "text")));
    ASSERT_TRUE(wxRemoveFile(path));
    wxTEST_DIALOG(m_editor->SendEvent(wxEVT_TAVRIN_SET_FOCUS),
                  ExpectMessage(wxT("Doesn't exist on disk anymore."), wxOK));
}

// ----------------------------------------------------------------------------
// Saves in a process of their own: as another user, and killed at any moment.
// ----------------------------------------------------------------------------

namespace
{

std::string Env(const char* name)
{
    const char* value = getenv(name);
    return value ? value : "";
}

// What the child runs below do, told through the environment.
class ChildFiles : public FilesTest
{
protected:
    wxString ChildFile() const { return wxString::FromUTF8(Env("TAVRIN_CHILD_FILE")); }
    wxString ChildText() const
    {
        wxString text;
        const wxString part = wxString::FromUTF8(Env("TAVRIN_CHILD_TEXT"));
        for (long n = atol(Env("TAVRIN_CHILD_REPEAT").c_str()); n > 0; n--)
            text += part;
        return text;
    }
};

// The other user: nobody, also a member of a group that it shares with root.
const gid_t SHARED_GROUP = 4242;

class OtherUserTest : public FilesTest
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "another user needs root";
        FilesTest::SetUp();
        chmod(m_dir.GetPath().fn_str(), 0755);
        for (const TempDir* dir : {&m_home, &m_temp})
            ASSERT_EQ(chown(dir->GetPath().fn_str(), 65534, 65534), 0);
    }

    // Loads a file as the other user, adds text and saves it; the save's
    // result and, when one is given, the message it shows are checked there.
    void SaveAsOther(const wxString& path, const std::string& text, int repeat, bool saved,
                     const std::string& message = std::string())
    {
        std::vector<std::string> env = {"TAVRIN_CHILD_FILE=" + path.utf8_string(),
                                        "TAVRIN_CHILD_TEXT=" + text,
                                        "TAVRIN_CHILD_REPEAT=" + std::to_string(repeat),
                                        std::string("TAVRIN_CHILD_SAVED=") + (saved ? "1" : "0"),
                                        "HOME=" + m_home.GetPath().utf8_string(),
                                        "XDG_RUNTIME_DIR=" + m_home.GetPath().utf8_string(),
                                        "XDG_CONFIG_HOME=" + m_home.GetPath().utf8_string(),
                                        "XDG_CACHE_HOME=" + m_home.GetPath().utf8_string(),
                                        "TMPDIR=" + m_temp.GetPath().utf8_string()};
        if (!message.empty())
            env.push_back("TAVRIN_CHILD_MESSAGE=" + message);
        const ChildRun run = RunChild(
            "ChildFiles.LoadEditSave", env,
            {"--reuid=65534", "--regid=65534", "--groups=" + std::to_string(SHARED_GROUP)});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
    }

    TempDir m_home;
    TempDir m_temp; // the other user's temporary folder
};

} // namespace

TEST_F(ChildFiles, LoadEditSave)
{
    ASSERT_TRUE(m_editor->LoadFile(ChildFile()));
    m_editor->InsertText(0, ChildText());
    const bool saved = Env("TAVRIN_CHILD_SAVED") == "1";
    const std::string message = Env("TAVRIN_CHILD_MESSAGE");
    if (message.empty())
        EXPECT_EQ(m_editor->SaveFile(false), saved);
    else
        wxTEST_DIALOG(EXPECT_EQ(m_editor->SaveFile(false), saved),
                      ExpectMessage(wxString::FromUTF8(message), wxOK));
}

// Saves the file again and again until a timer ends the process, at any
// moment of a save.
TEST_F(ChildFiles, SaveUntilKilled)
{
    ASSERT_TRUE(m_editor->LoadFile(ChildFile()));
    ualarm((useconds_t)atol(Env("TAVRIN_CHILD_KILL_AFTER").c_str()), 0);
    for (;;)
    {
        m_editor->InsertText(0, wxT("x"));
        ASSERT_TRUE(m_editor->SaveFile(false));
    }
}

// A member of a shared group saves a file it does not own: the file keeps
// its group and its permissions, and the owner that could not be kept is
// reported.
TEST_F(OtherUserTest, SaveKeepsTheGroup)
{
    const wxString folder = m_dir.File(wxT("shared"));
    ASSERT_TRUE(wxMkdir(folder));
    ASSERT_EQ(chown(folder.fn_str(), 0, SHARED_GROUP), 0);
    ASSERT_EQ(chmod(folder.fn_str(), 0775), 0);
    const wxString path = m_dir.Write(wxT("shared/doc.txt"), "old");
    ASSERT_EQ(chown(path.fn_str(), 0, SHARED_GROUP), 0);
    ASSERT_EQ(chmod(path.fn_str(), 0664), 0);

    SaveAsOther(path, "new ", 1, true, "its owner could not be kept");
    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_gid, SHARED_GROUP);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(ReadFileBytes(path), "new old");
    const wxString name = wxT("doc.txt");
    EXPECT_EQ(ListFolder(folder), wxArrayString(1, &name));
}

// A file the user may write in a folder the user may not write is saved in
// place, from a complete copy in the user's temporary folder that goes
// afterwards.
TEST_F(OtherUserTest, UnwritableFolderSavedInPlace)
{
    const wxString folder = m_dir.File(wxT("locked"));
    ASSERT_TRUE(wxMkdir(folder, 0755));
    const wxString path = m_dir.Write(wxT("locked/doc.txt"), "old");
    ASSERT_EQ(chown(path.fn_str(), 65534, 65534), 0);
    struct stat before, after;
    ASSERT_EQ(stat(path.fn_str(), &before), 0);

    SaveAsOther(path, "new ", 1, true);
    ASSERT_EQ(stat(path.fn_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(ReadFileBytes(path), "new old");
    const wxString name = wxT("doc.txt");
    EXPECT_EQ(ListFolder(folder), wxArrayString(1, &name));
    EXPECT_EQ(ListFolder(m_temp.GetPath()).size(), 0u);
}

// When the write in place fails part way (here the disk fills), the
// message says where the complete copy is, and the copy stays.
TEST_F(OtherUserTest, FailedWriteInPlaceKeepsTheCopy)
{
    const wxString mnt = m_dir.File(wxT("small"));
    ASSERT_TRUE(wxMkdir(mnt, 0755));
    if (mount("tmpfs", mnt.fn_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a file system here";
    struct Unmount
    {
        wxString path;
        ~Unmount() { umount2(path.fn_str(), MNT_DETACH); }
    } unmount = {mnt};
    const wxString path = m_dir.Write(wxT("small/doc.txt"), "old");
    ASSERT_EQ(chown(path.fn_str(), 65534, 65534), 0);

    SaveAsOther(path, "0123456789", 20000, false,
                "A complete copy of the new version is in '" + m_temp.GetPath().utf8_string());
    const wxArrayString copies = ListFolder(m_temp.GetPath());
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = ReadFileBytes(m_temp.File(copies[0]));
    EXPECT_EQ(copy.size(), 200003u);
    EXPECT_EQ(copy.substr(copy.size() - 13), "0123456789old");
}

// A save ended by the system at any moment leaves the file whole, in one of
// its saved versions, and at most a temporary that the program knows and
// removes with the next save.
TEST_F(FilesTest, KilledSaveLeavesNoStrayFile)
{
    const std::string base(200000, 'a');
    const wxString path = m_dir.Write(wxT("doc.txt"), base);
    for (int delay : {500, 2000, 5000, 12000, 30000})
    {
        SCOPED_TRACE(delay);
        const ChildRun run = RunChild("ChildFiles.SaveUntilKilled",
                                      {"TAVRIN_CHILD_FILE=" + path.utf8_string(),
                                       "TAVRIN_CHILD_KILL_AFTER=" + std::to_string(delay)});
        EXPECT_EQ(run.status, 128 + SIGALRM) << "not ended by the timer: " << run.output;

        const std::string bytes = ReadFileBytes(path);
        const size_t added = bytes.find_first_not_of('x');
        EXPECT_EQ(bytes.substr(added == std::string::npos ? 0 : added), base);
        const wxArrayString names = ListFolder(m_dir.GetPath());
        for (const wxString& name : names)
            EXPECT_TRUE(name == wxT("doc.txt") || name.StartsWith(wxT(".doc.txt.tavrin-save-")))
                << name;

        ASSERT_TRUE(m_editor->LoadFile(path));
        m_editor->MarkDirty();
        ASSERT_TRUE(m_editor->SaveFile(false));
        const wxString name = wxT("doc.txt");
        EXPECT_EQ(ListFolder(m_dir.GetPath()), wxArrayString(1, &name));
    }
}
