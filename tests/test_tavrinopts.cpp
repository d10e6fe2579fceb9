// Tests of wxTavrinOptions: option values, sharing, owned objects and the
// configuration paths.

#include "harness.h"

#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/tavrinmenum.h>

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>

using namespace tavrin::test;

// A default-constructed set has an entry for every index below TAVRIN_OPTION__MAX, and each reads
// as empty text and as 0. Only the full constructor fills in values and paths, so code that starts
// from this one has to set what it needs first.
TEST(Options, DefaultConstructedReadsEmpty)
{
    wxTavrinOptions options;
    // A fatal check, because the loop below trusts TAVRIN_OPTION__MAX as its bound.
    ASSERT_EQ(options.GetOptionCount(), (size_t)TAVRIN_OPTION__MAX);
    for (size_t n = 0; n < TAVRIN_OPTION__MAX; n++)
    {
        EXPECT_EQ(options.GetOptionInt(n), 0) << n;
        EXPECT_TRUE(options.GetOption(n).empty()) << n;
    }
    EXPECT_EQ(options.GetOptionName(TAVRIN_OPTION_EDITOR), wxT("TAVRIN_OPTION_EDITOR"));
    EXPECT_EQ(options.GetOptionName(TAVRIN_OPTION_CFGPATH_FINDREPLACE),
              wxT("TAVRIN_OPTION_CFGPATH_FINDREPLACE"));
    // The two helper objects differ here: there is no menu manager until one is supplied, while
    // the find/replace data is present from the start.
    EXPECT_EQ(options.GetMenuManager(), (wxTavrinMenuManager*)NULL);
    EXPECT_TRUE(options.GetFindReplaceData() != NULL);
}

TEST(Options, FullConstructorSetsValuesAndPaths)
{
    // The first number lands in TAVRIN_OPTION_EDITOR and the fourth in TAVRIN_OPTION_FRAME. None
    // of the five is 0, so the "0" read for TAVRIN_OPTION_FINDREPLACE is not one of them passed
    // on.
    wxTavrinOptions options(3, 5, 7, 242, 126, wxT("new.txt"), wxT("/tmp"), wxT("All|*.*"));
    EXPECT_EQ(options.GetOptionInt(TAVRIN_OPTION_EDITOR), 3);
    EXPECT_EQ(options.GetOptionInt(TAVRIN_OPTION_FRAME), 242);
    EXPECT_EQ(options.GetOption(TAVRIN_OPTION_FINDREPLACE), wxT("0"));
    EXPECT_EQ(options.GetDefaultFileName(), wxT("new.txt"));
    EXPECT_EQ(options.GetDefaultFileExtensions(), wxT("All|*.*"));
    EXPECT_TRUE(options.GetMenuManager() != NULL);
    EXPECT_TRUE(options.GetEditorPrefs().IsOk());

    const struct
    {
        int index;
        const char* path;
    } paths[] = {
        {TAVRIN_OPTION_CFGPATH_PREFS, "/wxTavrin/Preferences"},
        {TAVRIN_OPTION_CFGPATH_STYLES, "/wxTavrin/Styles"},
        {TAVRIN_OPTION_CFGPATH_LANGS, "/wxTavrin/Languages"},
        {TAVRIN_OPTION_CFGPATH_FRAME, "/wxTavrin/Frame"},
        {TAVRIN_OPTION_CFGPATH_FILEHISTORY, "/wxTavrin/RecentFiles"},
        {TAVRIN_OPTION_CFGPATH_FINDREPLACE, "/wxTavrin/FindReplace"},
    };
    // GetConfigPath puts the base path in front of the option's own value, here "/wxTavrin" before
    // "Preferences" with one slash between them.
    for (const auto& p : paths)
        EXPECT_EQ(options.GetConfigPath(p.index), wxString(p.path)) << p.index;

    // A trailing slash on the base, and an absolute value of its own.
    options.SetOption(TAVRIN_OPTION_CFGPATH_BASE, wxT("/wxTavrin/"));
    EXPECT_EQ(options.GetConfigPath(TAVRIN_OPTION_CFGPATH_PREFS), wxT("/wxTavrin/Preferences"));
    // A value that starts with a slash is taken as a full path, so the base still set to
    // "/wxTavrin/" drops out of the result.
    options.SetOption(TAVRIN_OPTION_CFGPATH_PREFS, wxT("/Elsewhere/Prefs"));
    EXPECT_EQ(options.GetConfigPath(TAVRIN_OPTION_CFGPATH_PREFS), wxT("/Elsewhere/Prefs"));
}

TEST(Options, FixConfigPath)
{
    // With add_sep the result ends in a slash, and one already there is not doubled. Without it a
    // single trailing slash is removed, so "/a//" becomes "/a/" and not "/a". Empty input turns
    // into "/" or stays empty.
    const struct
    {
        const char* in;
        bool add_sep;
        const char* out;
    } cases[] = {
        {"/a", true, "/a/"}, {"/a/", true, "/a/"}, {"", true, "/"},        {"/a/", false, "/a"},
        {"/a", false, "/a"}, {"", false, ""},      {"/a//", false, "/a/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxTavrinOptions::FixConfigPath(c.in, c.add_sep), wxString(c.out))
            << c.in << " " << c.add_sep;
}

TEST(Options, CopiesShareData)
{
    wxTavrinOptions frameOptions(1, 0, 0, 0, 0, wxT("a.txt"), wxEmptyString, wxEmptyString);
    // Copy construction and assignment both refer to the same data, so a write through any of the
    // three objects shows in the others.
    wxTavrinOptions editorCopy(frameOptions);
    wxTavrinOptions assigned;
    assigned = editorCopy;

    editorCopy.SetOptionInt(TAVRIN_OPTION_EDITOR, 7);
    EXPECT_EQ(frameOptions.GetOptionInt(TAVRIN_OPTION_EDITOR), 7);
    EXPECT_EQ(assigned.GetOptionInt(TAVRIN_OPTION_EDITOR), 7);
    EXPECT_TRUE(assigned == frameOptions);

    // Text that is not a number reads as 0.
    frameOptions.SetOption(TAVRIN_OPTION_SPLITTER, wxT("abc"));
    EXPECT_EQ(editorCopy.GetOptionInt(TAVRIN_OPTION_SPLITTER), 0);
}

namespace
{
// Reports its own destruction through a flag, which lets a test see who deleted a menu and when.
// The flag must outlive the menu, since the destructor writes to it.
class TrackedMenu : public wxMenu
{
public:
    explicit TrackedMenu(bool* deleted) : m_deleted(deleted) {}
    virtual ~TrackedMenu() { *m_deleted = true; }

private:
    bool* m_deleted;
};
} // namespace

TEST(Options, PopupMenusAreDeletedUnlessStatic)
{
    // These stand outside the inner block because the last menu is deleted when the options go out
    // of scope at its end.
    bool ownedDeleted = false, staticDeleted = false, lastDeleted = false;
    TrackedMenu* staticMenu = new TrackedMenu(&staticDeleted);
    {
        wxTavrinOptions options;
        options.SetEditorPopupMenu(new TrackedMenu(&ownedDeleted), false);
        // Replacing a menu that was set with false deletes the old one at once. This one is set
        // with true, so it stays the caller's.
        options.SetEditorPopupMenu(staticMenu, true);
        EXPECT_TRUE(ownedDeleted);
        // The static menu is replaced here without being deleted, and the new one lives until the
        // option data goes.
        options.SetEditorPopupMenu(new TrackedMenu(&lastDeleted), false);
        EXPECT_FALSE(staticDeleted);
        EXPECT_FALSE(lastDeleted);
    }
    EXPECT_TRUE(lastDeleted) << "the option set's data deletes the menu it owns";
    EXPECT_FALSE(staticDeleted);
    // Nothing else frees a menu passed as static, so the test does it.
    delete staticMenu;
}

TEST(Options, FileHistoryConfig)
{
    TempDir dir;
    TempConfig cfg;
    wxConfigBase& config = *cfg.GetConfig();

    wxTavrinOptions options(0, 0, 0, 0, 0, wxEmptyString, wxT("/nonexistent-start"), wxEmptyString);
    EXPECT_FALSE(options.LoadFileConfig(config)) << "nothing to do without a file history";

    options.SetFileHistory(new wxFileHistory, false);
    const wxString file(dir.Write(wxT("a.txt"), "x"));
    options.GetFileHistory()->AddFileToHistory(file);
    options.SetDefaultFilePath(dir.GetPath());
    // An unrelated path, so that the check after saving can tell whether SaveFileConfig put the
    // caller's path back.
    config.SetPath(wxT("/Somewhere"));
    EXPECT_TRUE(options.SaveFileConfig(config));
    EXPECT_EQ(config.GetPath(), wxT("/Somewhere")) << "the config path is restored";
    EXPECT_EQ(config.Read(wxT("/wxTavrin/RecentFiles/LastDir"), wxEmptyString), dir.GetPath());

    // A separate set that shares no data with the first, so what it reads can only come from the
    // configuration.
    wxTavrinOptions loaded(0, 0, 0, 0, 0, wxEmptyString, wxT("start"), wxEmptyString);
    loaded.SetFileHistory(new wxFileHistory, false);
    EXPECT_TRUE(loaded.LoadFileConfig(config));
    EXPECT_EQ(loaded.GetDefaultFilePath(), dir.GetPath());
    ASSERT_EQ(loaded.GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(loaded.GetFileHistory()->GetHistoryFile(0), file);

    // A folder that no longer exists leaves the default path unchanged.
    config.Write(wxT("/wxTavrin/RecentFiles/LastDir"), dir.File(wxT("gone")));
    // Starts from "start" again, so an unchanged path can be told from the folder loaded above.
    wxTavrinOptions stale(0, 0, 0, 0, 0, wxEmptyString, wxT("start"), wxEmptyString);
    stale.SetFileHistory(new wxFileHistory, false);
    stale.LoadFileConfig(config);
    EXPECT_EQ(stale.GetDefaultFilePath(), wxT("start"));
}

TEST(Options, InvalidIndexAsserts)
{
    wxTavrinOptions options;
    // TAVRIN_OPTION__MAX is the number of options and therefore the first index out of range.
    // Reading it asserts too, and then returns empty text.
    TAVRIN_EXPECT_ASSERT("Invalid option index", options.SetOption(TAVRIN_OPTION__MAX, wxT("x")));
    TAVRIN_EXPECT_ASSERT("Invalid option index",
                         EXPECT_TRUE(options.GetOption(TAVRIN_OPTION__MAX).empty()));
}
