// Tests of wxTavrinStyles: the initial map, lookups and attributes,
// indicators and markers, pushing styles into real editors, configuration
// lines and the configuration with its repair question.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinstyls.h>
#include <wx/fileconf.h>

#include <memory>

using namespace tavrin::test;

// Google Test does not allow TEST and TEST_F under one suite name, so the tests that need the
// fixture run as StylesTest and the plain ones as Styles.
typedef SetsTest StylesTest;

namespace
{

// Has no slash at its end. The tests join entry names to it with one, as in
// "/wxTavrin/Styles/Comment", and ConfigRoundTrip also saves to the path with a slash added and
// expects the same group.
const wxString STYLES_PATH(wxT("/wxTavrin/Styles"));

} // namespace

TEST(Styles, InitialMap)
{
    // The argument true creates the set with its initial styles. A default-constructed set holds
    // none, and using it asserts, as FailuresAssert shows.
    wxTavrinStyles styles(true);
    const wxArrayInt text = styles.GetStylesArray(false);
    // The counts are asserted and not just expected because the loops below index the arrays.
    // Without the argument true the array holds the 31 language styles, with it all 52 styles of
    // the set.
    ASSERT_EQ(text.GetCount(), 31u);
    for (int n = 0; n <= TAVRIN_STYLE_LANG__LAST; n++)
        EXPECT_EQ(text[n], n);

    const wxArrayInt all = styles.GetStylesArray(true);
    ASSERT_EQ(all.GetCount(), 52u);
    // Each id has to be strictly greater than the one before it, which proves both the ascending
    // order and that no id occurs twice.
    for (size_t n = 1; n < all.GetCount(); n++)
        EXPECT_LT(all[n - 1], all[n]);
    EXPECT_EQ(all.Last(), (int)TAVRIN_STYLE_MARKER_FOLDEROPEN);
    // The set is sparse: an id between the first and last marker style need not have an entry, so
    // code walking a range of ids has to ask HasStyle.
    EXPECT_FALSE(styles.HasStyle(TAVRIN_STYLE_MARKER__FIRST + 1));
    // FindNthStyle answers a position in the sorted set and not an id. The language styles fill
    // positions 0 to 30, so the line number style comes at 31.
    EXPECT_EQ(styles.FindNthStyle(TAVRIN_STYLE_LINENUMBER), 31);
    EXPECT_EQ(styles.FindNthStyle(12345), -1);

    EXPECT_EQ(styles.GetStyleName(TAVRIN_STYLE_REGEXP), wxT("Regular expression"));
    EXPECT_EQ(styles.GetStyleIndex(wxT("Brace hilight")), (int)TAVRIN_STYLE_BRACELIGHT);
    EXPECT_EQ(styles.GetStyleIndex(wxT("brace hilight")), -1) << "names are case-sensitive";

    // A star after the colon says that the attribute is taken from the default style. Keyword 1
    // has its own fore colour and font flags, so back, face and size are the starred ones.
    EXPECT_EQ(styles.CreateConfigLine(TAVRIN_STYLE_KEYWORD1),
              wxT("fore:0x0000FF,back:*0xFFFFFF,face:*Courier New,size:*10,bold:0,italic:0,"
                  "underline:0,eol:0,hotspot:0,case:0"));
    // A line lists just the attributes that its style uses: the edge has a colour and nothing
    // else, while a marker adds its symbol number as "style".
    EXPECT_EQ(styles.CreateConfigLine(TAVRIN_STYLE_EDGE_COLOUR), wxT("fore:0xC0C0C0"));
    EXPECT_EQ(styles.CreateConfigLine(TAVRIN_STYLE_MARKER_FOLDER),
              wxT("fore:0xFFFFFF,back:0x808080,style:12"));
    EXPECT_EQ(styles.CreateConfigLine(TAVRIN_STYLE_WHITESPACE_COLOUR),
              wxT("fore:*0x000000,back:*0xFFFFFF"));
}

TEST(Styles, EveryInitialLineParsesBackUnchanged)
{
    // Two equal sets are made: the lines are written from one and parsed into the other, so a
    // value that changes on the way shows up in the final comparison.
    wxTavrinStyles initial(true);
    wxTavrinStyles styles(true);
    const wxArrayInt ids = initial.GetStylesArray(true);
    for (size_t n = 0; n < ids.GetCount(); n++)
    {
        wxString key = initial.GetStyleName(ids[n]);
        // Configuration keys have underscores where style names have spaces. ParseConfigLine turns
        // "Keyword_1" back into "Keyword 1" before it looks the name up.
        key.Replace(wxT(" "), wxT("_"));
        EXPECT_EQ(styles.ParseConfigLine(key, initial.CreateConfigLine(ids[n])), wxEmptyString)
            << key;
    }
    EXPECT_TRUE(styles.IsEqualTo(initial));
}

TEST(Styles, SharingCopyResetAndEquality)
{
    wxTavrinStyles a(true);
    // The copy constructor shares the data: a change made through either object is seen by both.
    // Code that needs an independent set has to call Copy, as below.
    wxTavrinStyles shared(a);
    shared.SetForegroundColourInt(TAVRIN_STYLE_COMMENT, 0x123456);
    EXPECT_EQ(a.GetForegroundColourInt(TAVRIN_STYLE_COMMENT), 0x123456);

    wxTavrinStyles b;
    // Copy fills a set that was not created before and gives it data of its own, so the new face
    // name in b leaves a at Courier New.
    b.Copy(a);
    EXPECT_TRUE(b.IsEqualTo(a));
    b.SetFaceName(TAVRIN_STYLE_COMMENT, wxT("Mono"));
    EXPECT_FALSE(b.IsEqualTo(a));
    EXPECT_EQ(a.GetFaceName(TAVRIN_STYLE_COMMENT, false), wxT("Courier New"));

    b.Reset();
    EXPECT_TRUE(b.IsEqualTo(wxTavrinStyles(true)));
    // Only b went back to the initial values. The comment colour 0x123456 set through the shared
    // object is still in a, so the two differ.
    EXPECT_FALSE(b.IsEqualTo(a));
}

TEST(Styles, AttributesWithAndWithoutDefault)
{
    wxTavrinStyles styles(true);
    styles.SetBackgroundColourInt(TAVRIN_STYLE_DEFAULT, 0xFFFFE0);
    styles.SetSize(TAVRIN_STYLE_DEFAULT, 12);
    // Keyword 1 has its own fore colour and takes the rest from the default.
    EXPECT_EQ(styles.GetBackgroundColourInt(TAVRIN_STYLE_KEYWORD1), 0xFFFFE0);
    // With false the getter skips the default style and answers the value stored in the style
    // itself, which is still the initial white.
    EXPECT_EQ(styles.GetBackgroundColourInt(TAVRIN_STYLE_KEYWORD1, false), 0xFFFFFF);
    EXPECT_EQ(styles.GetSize(TAVRIN_STYLE_KEYWORD1), 12);
    EXPECT_EQ(styles.GetForegroundColour(TAVRIN_STYLE_KEYWORD1), wxColour(0, 0, 255));
    // Answers the style object that supplies the given attribute. The back colour bit of Keyword 1
    // is set, which leads to the default style; its fore colour bit is clear, which leads to
    // Keyword 1 itself.
    EXPECT_EQ(styles.GetStyleUseDefault(TAVRIN_STYLE_KEYWORD1, TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR),
              styles.GetStyle(TAVRIN_STYLE_DEFAULT));
    EXPECT_EQ(styles.GetStyleUseDefault(TAVRIN_STYLE_KEYWORD1, TAVRIN_STYLE_USEDEFAULT_FORECOLOUR),
              styles.GetStyle(TAVRIN_STYLE_KEYWORD1));

    // A style that is not there answers the fallbacks.
    const int missing = 500;
    EXPECT_EQ(styles.GetForegroundColourInt(missing), 0);
    EXPECT_EQ(styles.GetBackgroundColourInt(missing), 0xFFFFFF);
    EXPECT_EQ(styles.GetFaceName(missing), wxT("Courier New"));
    EXPECT_EQ(styles.GetSize(missing), 10);
    EXPECT_EQ(styles.GetFontStyle(missing), 0);
    // The fallback 62 is the sum of the five use-default bits 2, 4, 8, 16 and 32, so an unknown
    // style takes every one of these attributes from the default.
    EXPECT_EQ(styles.GetUseDefault(missing), 62);
    EXPECT_EQ(styles.GetStyleUses(missing), 31);
    EXPECT_EQ(styles.GetStyleName(missing), wxEmptyString);
    styles.SetSize(missing, 3); // nothing happens
    TAVRIN_EXPECT_ASSERT("Unknown style in wxTavrinStyles::GetStyle",
                         EXPECT_EQ(styles.GetStyle(missing), (TavrinStyle*)NULL));

    // The flag setters read the font style with the default and write it back.
    styles.SetItalic(TAVRIN_STYLE_DEFAULT, true);
    // String shows the default's italic at this point. SetBold reads that, adds bold and stores
    // both flags in String's own font style, which is why italic turns up there though nobody set
    // it on String.
    styles.SetBold(TAVRIN_STYLE_STRING, true);
    EXPECT_EQ(styles.GetFontStyle(TAVRIN_STYLE_STRING, false),
              TAVRIN_STYLE_FONT_BOLD | TAVRIN_STYLE_FONT_ITALIC);
    styles.SetCase(TAVRIN_STYLE_STRING, TAVRIN_STYLE_CASE_LOWER);
    EXPECT_EQ(styles.GetCase(TAVRIN_STYLE_STRING, false), (int)TAVRIN_STYLE_CASE_LOWER);
    // The letter case takes one value at a time: setting upper has to clear lower first, or both
    // flags would be stored together.
    styles.SetCase(TAVRIN_STYLE_STRING, TAVRIN_STYLE_CASE_UPPER);
    EXPECT_EQ(styles.GetCase(TAVRIN_STYLE_STRING, false), (int)TAVRIN_STYLE_CASE_UPPER);
    // 3 lies beyond the last letter case. The setter asserts and stores nothing, so upper is still
    // there on the next line.
    TAVRIN_EXPECT_ASSERT("Invalid letter case for style", styles.SetCase(TAVRIN_STYLE_STRING, 3));
    EXPECT_EQ(styles.GetCase(TAVRIN_STYLE_STRING, false), (int)TAVRIN_STYLE_CASE_UPPER);
    styles.SetUseDefault(TAVRIN_STYLE_STRING, TAVRIN_STYLE_USEDEFAULT_FONTSTYLE, false);
    // Of the initial 60, clearing the font style bit 32 leaves 28: back colour, face and size
    // still come from the default.
    EXPECT_EQ(styles.GetUseDefault(TAVRIN_STYLE_STRING), 28);
}

TEST(Styles, FontsAndColours)
{
    wxTavrinStyles styles(true);
    wxFont font(14, wxFONTFAMILY_MODERN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, true);
    // Hidden is set first to show that SetFont replaces the whole font style. The flags read back
    // below are the three that the font has, and hidden is gone.
    styles.SetHidden(TAVRIN_STYLE_DEFAULT, true);
    styles.SetFont(TAVRIN_STYLE_DEFAULT, font);
    EXPECT_EQ(styles.GetSize(TAVRIN_STYLE_DEFAULT), 14);
    EXPECT_EQ(styles.GetFontStyle(TAVRIN_STYLE_DEFAULT),
              TAVRIN_STYLE_FONT_BOLD | TAVRIN_STYLE_FONT_ITALIC | TAVRIN_STYLE_FONT_UNDERLINED);
    // Keyword 2 was never given a font. Its size, weight and underline come from the default
    // style, so GetFont resolves the use-default bits before it builds the font.
    const wxFont back = styles.GetFont(TAVRIN_STYLE_KEYWORD2);
    EXPECT_TRUE(back.IsOk());
    EXPECT_EQ(back.GetPointSize(), 14);
    EXPECT_EQ(back.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(back.GetUnderlined());
    // A size the toolkit refuses gives the plain fallback font.
    styles.SetSize(TAVRIN_STYLE_DEFAULT, -4);
    EXPECT_EQ(styles.GetFont(TAVRIN_STYLE_DEFAULT).GetPointSize(), 10);

    TAVRIN_EXPECT_ASSERT("Invalid font", styles.SetFont(TAVRIN_STYLE_DEFAULT, wxNullFont));
    // The invalid font was turned away before anything was stored, so the size is still the -4 set
    // above. SetSize itself takes such a number unchecked.
    EXPECT_EQ(styles.GetSize(TAVRIN_STYLE_DEFAULT), -4);

    // The integer form is 0xRRGGBB with red in the highest byte, the same order as in the
    // configuration lines.
    EXPECT_EQ(wxTavrinStyles::wxColourToInt(wxColour(0x12, 0x34, 0x56)), 0x123456);
    EXPECT_EQ(wxTavrinStyles::IntTowxColour(0x123456), wxColour(0x12, 0x34, 0x56));
    TAVRIN_EXPECT_ASSERT("Invalid colour in wxTavrinStyles::wxColourToInt",
                         EXPECT_EQ(wxTavrinStyles::wxColourToInt(wxNullColour), 0));
}

TEST(Styles, IndicatorsMarkersAndFoldMargins)
{
    wxTavrinStyles styles(true);
    EXPECT_EQ(styles.GetIndicatorStyle(1), wxSTC_INDIC_TT);
    EXPECT_EQ(styles.GetIndicatorForeground(2), wxColour(255, 0, 0));
    // The mask is 32 shifted left by the index: 32, 64 and 128 for indicators 0, 1 and 2. Index 3
    // would not fit in a byte of style bits and is refused.
    EXPECT_EQ(styles.GetIndicatorMask(0), 32);
    EXPECT_EQ(styles.GetIndicatorMask(2), 128);
    TAVRIN_EXPECT_ASSERT("Invalid indicator index", EXPECT_EQ(styles.GetIndicatorMask(3), 0));
    TAVRIN_EXPECT_ASSERT("Invalid indicator index",
                         EXPECT_EQ(styles.GetIndicatorForeground(-1), *wxBLACK));

    EXPECT_EQ(styles.GetMarkerSymbol(0), wxSTC_MARK_ROUNDRECT);
    // The arguments are the symbol, the fore colour and the back colour. Two different colours are
    // used so that swapping them would be noticed.
    styles.SetMarker(0, wxSTC_MARK_ARROW, *wxRED, *wxBLUE);
    EXPECT_EQ(styles.GetMarkerSymbol(0), wxSTC_MARK_ARROW);
    EXPECT_EQ(styles.GetMarkerForeground(0), *wxRED);
    EXPECT_EQ(styles.GetMarkerBackground(0), *wxBLUE);
    // Marker numbers run from 0 to 31, so 32 and -1 are the nearest ones outside. The fallbacks
    // differ: white for the fore colour, black for the back colour.
    TAVRIN_EXPECT_ASSERT("Invalid marker index",
                         EXPECT_EQ(styles.GetMarkerForeground(32), *wxWHITE));
    TAVRIN_EXPECT_ASSERT("Invalid marker index",
                         EXPECT_EQ(styles.GetMarkerBackground(-1), *wxBLACK));
    TAVRIN_EXPECT_ASSERT("Invalid marker index", styles.SetMarkerSymbol(32, 0));

    // The squares reproduce the initial folder markers.
    wxTavrinStyles initial(true);
    ASSERT_TRUE(styles.SetFoldMarginStyle(TAVRIN_FOLDMARGIN_STYLE_ARROWS));
    EXPECT_EQ(styles.GetMarkerSymbol(wxSTC_MARKNUM_FOLDEREND), wxSTC_MARK_DOTDOTDOT);
    EXPECT_EQ(styles.GetMarkerBackground(wxSTC_MARKNUM_FOLDEREND), *wxWHITE);
    EXPECT_EQ(styles.GetMarkerBackground(wxSTC_MARKNUM_FOLDER), *wxBLACK);
    // A number that names no fold margin style answers false and touches no marker, so the arrow
    // symbols set before are still in place.
    EXPECT_FALSE(styles.SetFoldMarginStyle(4));
    EXPECT_EQ(styles.GetMarkerSymbol(wxSTC_MARKNUM_FOLDEREND), wxSTC_MARK_DOTDOTDOT);
    ASSERT_TRUE(styles.SetFoldMarginStyle(TAVRIN_FOLDMARGIN_STYLE_SQUARES));
    // Marker 0 was changed earlier in this test and is no folder marker. It gets its initial
    // values back by hand, so that the whole set can be compared.
    styles.SetMarker(0, wxSTC_MARK_ROUNDRECT, *wxBLACK, wxColour(0x33, 0xAA, 0x55));
    EXPECT_TRUE(styles.IsEqualTo(initial));
}

TEST(Styles, FailuresAssert)
{
    wxTavrinStyles none;
    wxTavrinStyles styles(true);
    TAVRIN_EXPECT_ASSERT("Styles not created", EXPECT_FALSE(none.HasStyle(0)));
    TAVRIN_EXPECT_ASSERT("Styles not created", EXPECT_EQ(none.GetSize(0), 10));
    // The set passed as an argument is checked like the object itself: comparing with or copying
    // from a set that was not created asserts too.
    TAVRIN_EXPECT_ASSERT("Styles not created", EXPECT_FALSE(styles.IsEqualTo(none)));
    TAVRIN_EXPECT_ASSERT("Styles not created", styles.Copy(none));
    TAVRIN_EXPECT_ASSERT("Styles not created", EXPECT_FALSE(none.SetFoldMarginStyle(0)));
    TAVRIN_EXPECT_ASSERT("Invalid editor", styles.UpdateEditor(NULL));
    TAVRIN_EXPECT_ASSERT("Invalid editor", styles.SetEditorStyle(0, 0, NULL, true));
    // Both the style number 77 and the editor are invalid here, and the assertion names the style.
    TAVRIN_EXPECT_ASSERT("Invalid TAVRIN style", styles.SetEditorStyle(0, 77, NULL, true));
}

TEST(Styles, ParseConfigLine)
{
    // Each row gives a configuration key, its line and the whole text that parsing returns. Every
    // complaint ends with a line break, so a line with two bad items returns two lines. A colour
    // may go up to 0xFFFFFF, a size has to be above zero and fit an integer, and a letter case
    // goes up to 2.
    const struct
    {
        const char* name;
        const char* line;
        const char* errors;
    } cases[] = {
        {"No_such_style", "fore:0x000000", "Unknown style name in 'No such style'\n"},
        {"Comment", "fore: ,back:0x010203", "Empty style option 'fore' in style 'Comment'\n"},
        {"Comment", "fore:green,size:*",
         "Invalid foreground colour in style 'Comment'\n"
         "Empty style option 'size' in style 'Comment'\n"},
        {"Comment", "back:0x1000000", "Invalid background colour in style 'Comment'\n"},
        {"Comment", "back:-0x10", "Invalid background colour in style 'Comment'\n"},
        {"Comment", "size:0", "Invalid font size in style 'Comment'\n"},
        {"Comment", "size:-12", "Invalid font size in style 'Comment'\n"},
        {"Comment", "size:99999999999", "Invalid font size in style 'Comment'\n"},
        {"Comment", "case:3", "Invalid letter case for style 'Comment'.\n"},
        {"Keyword_1", "style:1", "Style set for non indicator or marker in 'Keyword 1'\n"},
        {"Indicator_0", "style:31", "Invalid indicator style in 'Indicator 0'\n"},
        {"Bookmark_marker", "style:-1", "Invalid marker style in 'Bookmark marker'\n"},
        {"Bookmark_marker", "style:x", "Invalid marker style in 'Bookmark marker'\n"},
        // Unknown keys, items without a key and stray commas are let through.
        {"Comment", "colour:red,,fore:0x00FF00,", ""},
        {"Comment", "no colon", "Empty style option 'no colon' in style 'Comment'\n"},
        {"Comment", "", ""},
    };
    for (const auto& c : cases)
    {
        // A new set for each row, because good items of a line are applied even when another item
        // is refused and would carry over to the next row.
        wxTavrinStyles styles(true);
        EXPECT_EQ(styles.ParseConfigLine(c.name, c.line), wxString(c.errors))
            << c.name << ": " << c.line;
    }
}

TEST(Styles, ParseConfigLineApplies)
{
    wxTavrinStyles styles(true);
    // A bad item is skipped, the others still apply.
    EXPECT_NE(styles.ParseConfigLine(wxT("Comment"), wxT("fore:nothex,back:0x112233,face:Mono,"
                                                         "size:14,case:1,italic:1,bold:1")),
              wxEmptyString);
    // The initial colour stays, since "nothex" was refused, while the items after it took effect.
    EXPECT_EQ(styles.GetForegroundColourInt(TAVRIN_STYLE_COMMENT), 0x238E23);
    EXPECT_EQ(styles.GetBackgroundColourInt(TAVRIN_STYLE_COMMENT), 0x112233);
    EXPECT_EQ(styles.GetFaceName(TAVRIN_STYLE_COMMENT), wxT("Mono"));
    EXPECT_EQ(styles.GetSize(TAVRIN_STYLE_COMMENT), 14);
    // Comment starts at 60. The unstarred back, face, size and bold items clear 4, 8, 16 and 32,
    // which leaves 0.
    EXPECT_EQ(styles.GetUseDefault(TAVRIN_STYLE_COMMENT), 0) << "items without a star";
    EXPECT_EQ(styles.GetFontStyle(TAVRIN_STYLE_COMMENT),
              TAVRIN_STYLE_FONT_BOLD | TAVRIN_STYLE_FONT_ITALIC | TAVRIN_STYLE_FONT_CASEUPPER);

    // A starred bold item makes the whole font style the default's ...
    styles.SetUnderlined(TAVRIN_STYLE_DEFAULT, true);
    EXPECT_EQ(styles.ParseConfigLine(wxT("Comment"), wxT("bold:*1")), wxEmptyString);
    // The star on bold sets bit 32 again and nothing else. From then on the default's font style
    // shows, so the style's own bold, italic and upper case are hidden behind it and not lost.
    EXPECT_EQ(styles.GetUseDefault(TAVRIN_STYLE_COMMENT), 32);
    EXPECT_EQ(styles.GetFontStyle(TAVRIN_STYLE_COMMENT), (int)TAVRIN_STYLE_FONT_UNDERLINED);
    EXPECT_EQ(styles.GetCase(TAVRIN_STYLE_COMMENT), (int)TAVRIN_STYLE_CASE_MIXED);
    // ... a starred italic item changes no use-default bit.
    EXPECT_EQ(styles.ParseConfigLine(wxT("Keyword_1"), wxT("italic:*1")), wxEmptyString);
    EXPECT_EQ(styles.GetUseDefault(TAVRIN_STYLE_KEYWORD1), 28);
    EXPECT_TRUE(styles.GetFontStyle(TAVRIN_STYLE_KEYWORD1) & TAVRIN_STYLE_FONT_ITALIC);

    // Markers and indicators take a style number, and no font flags.
    EXPECT_EQ(styles.ParseConfigLine(wxT("Indicator_1"), wxT("underline:1,case:2,bold:*1")),
              wxEmptyString);
    // Font flags are not applied to an indicator and raise no error. The starred bold does not
    // change the use-default bits either, which stay at 28.
    EXPECT_EQ(styles.GetIndicatorStyle(1), wxSTC_INDIC_TT);
    EXPECT_EQ(styles.GetUseDefault(TAVRIN_STYLE_INDIC_1), 28);
    EXPECT_EQ(styles.ParseConfigLine(wxT("Folder_Marker"), wxT("style: 3 ,fore:0x0000ff")),
              wxEmptyString);
    // Blanks around a number are ignored and lower case hex digits are accepted, so a line edited
    // by hand may look a little different from a written one.
    EXPECT_EQ(styles.GetMarkerSymbol(wxSTC_MARKNUM_FOLDER), 3);
    EXPECT_EQ(styles.GetMarkerForeground(wxSTC_MARKNUM_FOLDER), *wxBLUE);
}

// Every item lands in the style's own field, starred or not; the star sets
// the use-default bit of its attribute, and of the font flags only the bold
// item's star counts.
TEST(Styles, ParseConfigLineKeepsOwnValues)
{
    // The rows list the style's own values after parsing and its use-default bits. In the first
    // row the starred fore colour adds 2 to Comment's 60, giving 62; in the third the unstarred
    // back colour takes away 4, giving 56.
    const struct
    {
        const char* name;
        const char* line;
        int fore, back;
        const char* face;
        int size, fontStyle, useDefault;
    } cases[] = {
        // Comment starts as 0x238E23 on white, Courier New 10, using the
        // default's back colour, face, size and font style (60).
        {"Comment", "fore:*0x112233", 0x112233, 0xFFFFFF, "Courier New", 10, 0, 62},
        {"Comment", "back:*0x445566,face:*Mono,size:*12", 0x238E23, 0x445566, "Mono", 12, 0, 60},
        {"Comment", "fore:0x010101,back:0x020202", 0x010101, 0x020202, "Courier New", 10, 0, 56},
        {"Comment", "italic:1,case:2", 0x238E23, 0xFFFFFF, "Courier New", 10,
         TAVRIN_STYLE_FONT_ITALIC | TAVRIN_STYLE_FONT_CASELOWER, 60},
        {"Comment", "bold:*1,underline:*1", 0x238E23, 0xFFFFFF, "Courier New", 10,
         TAVRIN_STYLE_FONT_BOLD | TAVRIN_STYLE_FONT_UNDERLINED, 60},
        {"Comment", "bold:0,eol:1,hotspot:1,hidden:1,case:1", 0x238E23, 0xFFFFFF, "Courier New", 10,
         TAVRIN_STYLE_FONT_EOLFILLED | TAVRIN_STYLE_FONT_HOTSPOT | TAVRIN_STYLE_FONT_HIDDEN |
             TAVRIN_STYLE_FONT_CASEUPPER,
         28},
        // Keyword 1 has its own font style (28): a starred italic item
        // changes only the italic bit.
        {"Keyword_1", "italic:*1,bold:1", 0x0000FF, 0xFFFFFF, "Courier New", 10,
         TAVRIN_STYLE_FONT_ITALIC | TAVRIN_STYLE_FONT_BOLD, 28},
        {"Keyword_1", "fore:*0x00FF00,case:2,case:0", 0x00FF00, 0xFFFFFF, "Courier New", 10, 0, 30},
    };
    for (const auto& c : cases)
    {
        wxTavrinStyles styles(true);
        // The default style gets a colour and a face that no row uses, so a getter that wrongly
        // falls through to the default cannot pass by chance.
        styles.SetForegroundColourInt(TAVRIN_STYLE_DEFAULT, 0x0A0B0C);
        styles.SetFaceName(TAVRIN_STYLE_DEFAULT, wxT("Default face"));
        EXPECT_EQ(styles.ParseConfigLine(c.name, c.line), wxEmptyString) << c.line;
        wxString name(c.name);
        name.Replace(wxT("_"), wxT(" "));
        const int style_n = styles.GetStyleIndex(name);
        EXPECT_EQ(styles.GetForegroundColourInt(style_n, false), c.fore) << c.line;
        EXPECT_EQ(styles.GetBackgroundColourInt(style_n, false), c.back) << c.line;
        EXPECT_EQ(styles.GetFaceName(style_n, false), wxString(c.face)) << c.line;
        EXPECT_EQ(styles.GetSize(style_n, false), c.size) << c.line;
        EXPECT_EQ(styles.GetFontStyle(style_n, false), c.fontStyle) << c.line;
        EXPECT_EQ(styles.GetUseDefault(style_n), c.useDefault) << c.line;
        // What the style shows still follows the stars.
        EXPECT_EQ(styles.GetForegroundColourInt(style_n, true),
                  (c.useDefault & TAVRIN_STYLE_USEDEFAULT_FORECOLOUR) ? 0x0A0B0C : c.fore)
            << c.line;
    }
}

// A line written for a style read back into the same set changes nothing;
// the cases include what fuzzing found.
TEST(Styles, WrittenLinesReadBack)
{
    // The lines need not be well formed. What counts is the state that the set is in after parsing
    // them: writing that state and reading it again must change nothing.
    const struct
    {
        const char* name;
        const char* line;
    } cases[] = {
        {"Indicator_0", "Delit,hotspot:2,,,,\xff(\xac,hotspot:2,,,sp"},
        {"Folder_Marker", "style:40,case:2"},
        {"Default_text", "face:**x,size:*12,fore:*0x00000A"},
        {"Keyword_2", "italic:1,case:1,bold:0,hidden:1"},
        {"Comment", "bold:*1,back:*0x0,size:7"},
    };
    for (const auto& c : cases)
    {
        wxTavrinStyles styles(true);
        // The first line has bytes above 0x7F that are not valid UTF-8. ISO 8859-1 maps every byte
        // to a character, so the text reaches the parser whole.
        const wxString line(c.line, wxConvISO8859_1);
        // The returned errors are ignored on purpose, as several items are refused. Lines written
        // by CreateConfigLine, on the other hand, must parse without any.
        styles.ParseConfigLine(c.name, line);
        wxString name(c.name);
        name.Replace(wxT("_"), wxT(" "));
        const int style_n = styles.GetStyleIndex(name);
        ASSERT_NE(style_n, -1) << c.name;

        wxTavrinStyles reread;
        // Copy and not the copy constructor: with shared data the second parse would change both
        // sets and the comparison could never fail.
        reread.Copy(styles);
        EXPECT_EQ(reread.ParseConfigLine(c.name, styles.CreateConfigLine(style_n)), wxEmptyString)
            << c.name << ": " << c.line;
        EXPECT_TRUE(reread.IsEqualTo(styles)) << c.name << ": " << c.line;
    }
}

TEST_F(StylesTest, UpdateEditorPushesTheSet)
{
    wxTavrin* editor = NewEditor();
    // No UpdateEditor call comes before these checks: an editor made by the fixture already shows
    // the styles of the set.
    EXPECT_EQ(editor->StyleGetBackground(wxSTC_STYLE_LINENUMBER), wxColour(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(editor->StyleGetFaceName(wxSTC_STYLE_DEFAULT), wxT("Courier New"));
    EXPECT_EQ(editor->GetEdgeColour(), wxColour(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(editor->GetCaretLineBackground(), wxColour(0xF9, 0xF9, 0xF9));
    EXPECT_EQ(editor->IndicatorGetStyle(0), wxSTC_INDIC_SQUIGGLE);
    EXPECT_EQ(editor->IndicatorGetForeground(1), wxColour(0, 0, 255));
    EXPECT_EQ(editor->GetMarkerSymbolDefined(0), wxSTC_MARK_ROUNDRECT);
    EXPECT_EQ(editor->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDEROPEN), wxSTC_MARK_BOXMINUS);

    // The default style reaches every control style through StyleClearAll.
    Styles().SetBackgroundColourInt(TAVRIN_STYLE_DEFAULT, 0x102030);
    Styles().SetBold(TAVRIN_STYLE_DEFAULT, true);
    Styles().SetForegroundColour(TAVRIN_STYLE_CARET_COLOUR, *wxRED);
    // The setters change the set alone. The editor keeps its old look until the set is pushed into
    // it.
    Styles().UpdateEditor(editor);
    EXPECT_EQ(editor->StyleGetBackground(7), wxColour(0x10, 0x20, 0x30));
    EXPECT_TRUE(editor->StyleGetBold(7));
    // The line numbers have their own back colour and take the default's font.
    EXPECT_EQ(editor->StyleGetBackground(wxSTC_STYLE_LINENUMBER), wxColour(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(editor->StyleGetBold(wxSTC_STYLE_LINENUMBER));
    EXPECT_EQ(editor->GetCaretForeground(), *wxRED);
}

TEST_F(StylesTest, SetEditorStyleForcedAndUnforced)
{
    wxTavrin* editor = NewEditor();
    Styles().SetForegroundColourInt(TAVRIN_STYLE_DEFAULT, 0x0000AA);
    Styles().SetBackgroundColourInt(TAVRIN_STYLE_DEFAULT, 0xEEEEEE);
    Styles().SetItalic(TAVRIN_STYLE_DEFAULT, true);
    // Control style 5 gets values unlike the default style's, so that "left alone" and "set from
    // the default" can be told apart below.
    editor->StyleSetBackground(5, *wxRED);
    editor->StyleSetItalic(5, false);

    // Unforced, attributes that use the default stay as the control has them.
    Styles().SetEditorStyle(5, TAVRIN_STYLE_STRING, editor, false);
    // String's fore colour is its own, so it is written whether the call is forced or not.
    EXPECT_EQ(editor->StyleGetForeground(5), wxColour(0x2A, 0xA5, 0x2A));
    EXPECT_EQ(editor->StyleGetBackground(5), *wxRED);
    EXPECT_FALSE(editor->StyleGetItalic(5));

    // Forced, they get the default style's values.
    Styles().SetEditorStyle(5, TAVRIN_STYLE_STRING, editor, true);
    EXPECT_EQ(editor->StyleGetBackground(5), wxColour(0xEE, 0xEE, 0xEE));
    EXPECT_TRUE(editor->StyleGetItalic(5));

    // Hidden, case and EOL filling come with the font style.
    Styles().SetUseDefault(TAVRIN_STYLE_STRING, TAVRIN_STYLE_USEDEFAULT_FONTSTYLE, false);
    Styles().SetFontStyle(TAVRIN_STYLE_STRING, TAVRIN_STYLE_FONT_HIDDEN |
                                                   TAVRIN_STYLE_FONT_EOLFILLED |
                                                   TAVRIN_STYLE_FONT_CASELOWER);
    Styles().SetEditorStyle(5, TAVRIN_STYLE_STRING, editor);
    EXPECT_FALSE(editor->StyleGetVisible(5));
    EXPECT_TRUE(editor->StyleGetEOLFilled(5));
    EXPECT_EQ(editor->StyleGetCase(5), wxSTC_CASE_LOWER);
    // The style's own font style replaces all flags, so the italic that came from the default in
    // the forced call is switched off again.
    EXPECT_FALSE(editor->StyleGetItalic(5));

    TAVRIN_EXPECT_ASSERT("Invalid editor style",
                         Styles().SetEditorStyle(100000, TAVRIN_STYLE_STRING, editor));
}

TEST_F(StylesTest, ChangesReachEveryRegisteredView)
{
    wxTavrin* first = NewEditor();
    wxTavrin* other = NewEditor();
    wxTavrin* second = NewEditor();
    second->RefEditor(first);
    // A second view made with RefEditor counts as an editor of its own, so it has to be reached by
    // UpdateAllEditors like the other two.
    ASSERT_EQ(Styles().GetEditorCount(), 3u);

    Styles().SetForegroundColourInt(TAVRIN_STYLE_LINENUMBER, 0x804020);
    Styles().SetForegroundColourInt(TAVRIN_STYLE_EDGE_COLOUR, 0x00FF00);
    Styles().UpdateAllEditors();
    for (wxTavrin* editor : {first, other, second})
    {
        EXPECT_EQ(editor->StyleGetForeground(wxSTC_STYLE_LINENUMBER), wxColour(0x80, 0x40, 0x20));
        EXPECT_EQ(editor->GetEdgeColour(), *wxGREEN);
    }
}

TEST_F(StylesTest, ConfigRoundTrip)
{
    TempConfig cfg;
    wxConfigBase& config = *cfg.GetConfig();

    // With flag 1 just the styles that differ from the initial ones are written. The set is
    // unchanged, so not even the group appears.
    Styles().SaveConfig(config, STYLES_PATH, 1);
    EXPECT_FALSE(config.HasGroup(STYLES_PATH)) << "an unchanged set writes nothing with flags";
    ASSERT_TRUE(Styles().SaveConfig(config, STYLES_PATH + wxT("/")));
    EXPECT_EQ(CountEntries(config, STYLES_PATH), 52u);
    EXPECT_EQ(config.Read(STYLES_PATH + wxT("/Edge_colour")), wxT("fore:0xC0C0C0"));
    // The full save would hide what the next one writes: the entries it left behind could pass for
    // those of the changed styles.
    config.DeleteGroup(STYLES_PATH);

    // Starred items carry the style's own values, not the default style's,
    // so a colour kept behind a star survives the round trip.
    wxTavrinStyles changed(true);
    changed.SetBackgroundColourInt(TAVRIN_STYLE_DEFAULT, 0xFFFFE0);
    changed.SetFaceName(TAVRIN_STYLE_DEFAULT, wxT("Monospace"));
    changed.SetBold(TAVRIN_STYLE_DEFAULT, true);
    // The use-default bit of this colour stays set, so the colour is not shown in an editor. It
    // still has to be saved, as the starred 0x123456 below.
    changed.SetBackgroundColourInt(TAVRIN_STYLE_KEYWORD1, 0x123456);
    changed.SetForegroundColourInt(TAVRIN_STYLE_COMMENT, 0x808000);
    changed.SetUseDefault(TAVRIN_STYLE_COMMENT, TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR, false);
    changed.SetUseDefault(TAVRIN_STYLE_STRING, TAVRIN_STYLE_USEDEFAULT_FONTSTYLE, false);
    changed.SetCase(TAVRIN_STYLE_STRING, TAVRIN_STYLE_CASE_UPPER);
    changed.SetIndicatorStyle(2, wxSTC_INDIC_BOX);
    changed.SetFoldMarginStyle(TAVRIN_FOLDMARGIN_STYLE_CIRCLES);
    ASSERT_TRUE(changed.SaveConfig(config, STYLES_PATH, 1));
    EXPECT_EQ(config.Read(STYLES_PATH + wxT("/Keyword_1")),
              wxT("fore:0x0000FF,back:*0x123456,face:*Courier New,size:*10,bold:0,italic:0,"
                  "underline:0,eol:0,hotspot:0,case:0"));
    // The default style is bold by now, but the line has bold:*0, the style's own value. The case
    // item is written without a star even where the other font flags have one.
    EXPECT_EQ(config.Read(STYLES_PATH + wxT("/Comment")),
              wxT("fore:0x808000,back:0xFFFFFF,face:*Courier New,size:*10,bold:*0,italic:*0,"
                  "underline:*0,eol:*0,hotspot:*0,case:0"));
    cfg.Flush();

    wxTavrin* editor = NewEditor();
    EXPECT_EQ(Styles().LoadConfig(config, STYLES_PATH), wxEmptyString);
    // Just the changed styles were saved, so equality also needs every style without an entry to
    // have its initial value after loading.
    EXPECT_TRUE(Styles().IsEqualTo(changed));
    EXPECT_EQ(editor->StyleGetFaceName(wxSTC_STYLE_DEFAULT), wxT("Courier New"))
        << "loading does not update editors";
    Styles().UpdateAllEditors();
    EXPECT_EQ(editor->StyleGetFaceName(wxSTC_STYLE_DEFAULT), wxT("Monospace"));
}

TEST_F(StylesTest, BrokenLineAsksToRepair)
{
    TempConfig cfg;
    wxConfigBase& config = *cfg.GetConfig();
    // One item of this line is good and one is bad, the next entry names no style, and the third
    // has no colon in its value. The third is passed over without an error.
    config.Write(STYLES_PATH + wxT("/Comment"), wxT("fore:0x00FF00,size:huge"));
    config.Write(STYLES_PATH + wxT("/Not_a_style"), wxT("fore:0x000000"));
    config.Write(STYLES_PATH + wxT("/Keyword_1"), wxT("no colon, so no style line"));
    // Loading moves around inside the configuration. The current path is set to another group here
    // to check that it is put back, with either answer.
    config.SetPath(wxT("/Elsewhere"));

    // Answered No: the errors are returned and the configuration is kept.
    wxString errors;
    wxTEST_DIALOG(errors = Styles().LoadConfig(config, STYLES_PATH),
                  ExpectMessage(wxT("Error loading editor config data, would you like to repair "
                                    "it?\n\nInvalid font size in style 'Comment'\n"),
                                wxNO, wxT("Config load error")));
    EXPECT_EQ(errors, wxT("Invalid font size in style 'Comment'\n"
                          "Unknown style name in 'Not a style'\n"));
    EXPECT_EQ(Styles().GetForegroundColourInt(TAVRIN_STYLE_COMMENT), 0x00FF00);
    EXPECT_EQ(config.GetPath(), wxT("/Elsewhere"));
    // Answering No leaves all three entries as they were, even those that could not be used.
    EXPECT_EQ(CountEntries(config, STYLES_PATH), 3u);

    // Answered Yes: the group is written again from the set.
    wxTEST_DIALOG(
        Styles().LoadConfig(config, STYLES_PATH),
        ExpectMessage(wxT("Unknown style name in 'Not a style'"), wxYES, wxT("Config load error")));
    EXPECT_EQ(config.GetPath(), wxT("/Elsewhere"));
    // Exactly 52 entries and no Not_a_style mean that the old group is removed before the set is
    // written, not just overwritten.
    EXPECT_EQ(CountEntries(config, STYLES_PATH), 52u);
    EXPECT_FALSE(config.HasEntry(STYLES_PATH + wxT("/Not_a_style")));
    EXPECT_EQ(config.Read(STYLES_PATH + wxT("/Comment")),
              Styles().CreateConfigLine(TAVRIN_STYLE_COMMENT));
    EXPECT_EQ(Styles().LoadConfig(config, STYLES_PATH), wxEmptyString) << "no second question";
}

TEST_F(StylesTest, ThousandsOfBadEntriesAskOnce)
{
    TempConfig cfg;
    wxConfigBase& config = *cfg.GetConfig();
    for (int n = 0; n < 3000; n++)
        config.Write(STYLES_PATH + wxString::Format(wxT("/Junk%d"), n), wxT("fore:1"));

    wxString errors;
    // The question cuts a long list short with a line of three dots, so the dialog stays usable.
    // The returned text is not cut and has one line for each of the 3000 entries.
    wxTEST_DIALOG(errors = Styles().LoadConfig(config, STYLES_PATH),
                  ExpectMessage(wxT("\n...\n"), wxNO, wxT("Config load error")));
    EXPECT_EQ(errors.Freq(wxT('\n')), 3000u);
    EXPECT_TRUE(Styles().IsEqualTo(wxTavrinStyles(true)));
}

// A hand-edited line without a key ("=value") is no assertion of the
// configuration reader: the repair question names it.
TEST_F(StylesTest, LineWithoutKeyInTheRepairQuestion)
{
    TempDir dir;
    // The file is written as raw text because an entry without a name is the point of the test. A
    // valid entry follows it to show that reading goes on after the bad line.
    const wxString path = dir.Write(wxT("orbek.ini"), "[wxTavrin]\n[wxTavrin/Styles]\n"
                                                      "=fore:0x123456\nComment=fore:0x00FF00\n");
    std::unique_ptr<wxFileConfig> config(wxTavrinOptions::CreateFileConfig(
        wxT("OrbekTest"), wxT("wxWidgets"), path, wxCONFIG_USE_LOCAL_FILE));
    wxString errors;
    wxTEST_DIALOG(errors = Styles().LoadConfig(*config, STYLES_PATH),
                  ExpectMessage(wxT("Line without a name: '=fore:0x123456'"), wxNO,
                                wxT("Config load error")));
    EXPECT_EQ(errors, wxT("Line without a name: '=fore:0x123456'\n"));
    EXPECT_EQ(Styles().GetForegroundColourInt(TAVRIN_STYLE_COMMENT), 0x00FF00);
}
