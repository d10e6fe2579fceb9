// Tests of wxTavrinArtProvider: which image answers which request, fitting to
// the requested size, stock fall-back and the application icon bundle.

#include "harness.h"

#include <wx/tavrin/tavrinart.h>

#include <wx/image.h>

#include <set>
#include <tuple>

using namespace tavrin::test;

namespace
{

// The image an id gives at its own size: a size of 0 is never fitted, and a
// width of 22 asks for the large image where there is one.
wxImage NaturalImage(const wxString& id, bool large = false)
{
    wxTavrinArtProvider provider;
    return provider.CreateBitmap(id, wxART_OTHER, wxSize(large ? 22 : 0, 0)).ConvertToImage();
}

// Checks that fitted holds picture unscaled with its top left corner at
// offset (cropped where it falls outside) and is transparent elsewhere.
void ExpectPlaced(const wxImage& fitted, const wxImage& picture, const wxPoint& offset)
{
    ASSERT_TRUE(fitted.IsOk());
    ASSERT_TRUE(picture.IsOk());
    int opaque = 0;
    for (int y = 0; y < fitted.GetHeight(); y++)
    {
        for (int x = 0; x < fitted.GetWidth(); x++)
        {
            const int px = x - offset.x, py = y - offset.y;
            const bool inside =
                px >= 0 && py >= 0 && px < picture.GetWidth() && py < picture.GetHeight();
            if (!inside || picture.IsTransparent(px, py))
            {
                ASSERT_TRUE(fitted.IsTransparent(x, y)) << "at " << x << "," << y;
                continue;
            }
            ASSERT_FALSE(fitted.IsTransparent(x, y)) << "at " << x << "," << y;
            ASSERT_EQ(
                std::make_tuple(fitted.GetRed(x, y), fitted.GetGreen(x, y), fitted.GetBlue(x, y)),
                std::make_tuple(picture.GetRed(px, py), picture.GetGreen(px, py),
                                picture.GetBlue(px, py)))
                << "at " << x << "," << y;
            opaque++;
        }
    }
    EXPECT_GT(opaque, 0);
}

// A provider put above the library's that records what it is asked and
// answers one stock id with a small red square.
class RecordingArtProvider : public wxArtProvider
{
public:
    explicit RecordingArtProvider(const wxArtID& answered) : m_answered(answered) {}

    wxArtID m_id;
    wxArtClient m_client;
    wxSize m_size;

protected:
    virtual wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client,
                                  const wxSize& size) wxOVERRIDE
    {
        if (id != m_answered)
            return wxNullBitmap;
        m_id = id;
        m_client = client;
        m_size = size;
        wxImage image(10, 10);
        image.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
        return wxBitmap(image);
    }

private:
    wxArtID m_answered;
};

} // namespace

TEST(TavrinArt, OwnImagesHaveTheirSizesAndColours)
{
    static const struct
    {
        const char* id;
        bool large;
        wxSize size;
        size_t colours; // with the transparent one
    } cases[] = {
        {wxART_TAVRIN_SAVEALL, false, wxSize(16, 15), 4},
        {wxART_TAVRIN_PRINTSETUP, false, wxSize(16, 16), 6},
        {wxART_TAVRIN_PRINTPAGESETUP, false, wxSize(16, 16), 6},
        {wxART_TAVRIN_FINDNEXT, false, wxSize(16, 15), 5},
        {wxART_TAVRIN_FINDUP, false, wxSize(16, 15), 21},
        {wxART_TAVRIN_FINDDOWN, false, wxSize(16, 15), 21},
        {wxART_TAVRIN_QUIT, false, wxSize(16, 16), 184},
        {wxART_TAVRIN_QUIT, true, wxSize(22, 22), 205},
        {wxART_TAVRIN_PRINTPREVIEW, false, wxSize(16, 16), 130},
        {wxART_TAVRIN_PRINTPREVIEW, true, wxSize(22, 22), 199},
        {wxART_TAVRIN_APP, false, wxSize(16, 16), 52},
        {wxART_TAVRIN_APP, true, wxSize(32, 32), 259},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const wxImage image(NaturalImage(c.id, c.large));
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), c.size);
        std::set<unsigned long> colours;
        bool transparent = false;
        for (int y = 0; y < image.GetHeight(); y++)
        {
            for (int x = 0; x < image.GetWidth(); x++)
            {
                if (image.IsTransparent(x, y))
                    transparent = true;
                else
                    colours.insert(
                        wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                            .GetRGB());
            }
        }
        EXPECT_TRUE(transparent);
        EXPECT_EQ(colours.size() + 1, c.colours);
    }
}

TEST(TavrinArt, RequestsAreCentredWithoutScaling)
{
    static const struct
    {
        const char* id;
        wxSize size;
        bool large;     // which image is expected
        wxPoint offset; // where its top left corner lands
    } cases[] = {
        {wxART_TAVRIN_FINDUP, wxSize(32, 32), false, wxPoint(8, 8)},  // no large image
        {wxART_TAVRIN_QUIT, wxSize(24, 24), true, wxPoint(1, 1)},     // large: 24 > 21
        {wxART_TAVRIN_QUIT, wxSize(21, 21), false, wxPoint(2, 2)},    // not large
        {wxART_TAVRIN_QUIT, wxSize(16, 22), true, wxPoint(-3, 0)},    // large by its height
        {wxART_TAVRIN_SAVEALL, wxSize(16, 16), false, wxPoint(0, 0)}, // a row added below
        {wxART_TAVRIN_APP, wxSize(48, 48), true, wxPoint(8, 8)},
        {wxART_TAVRIN_APP, wxSize(20, 20), false, wxPoint(2, 2)},
        {wxART_TAVRIN_FINDNEXT, wxSize(8, 8), false, wxPoint(-4, -3)}, // cropped
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s at %dx%d", c.id, c.size.x, c.size.y).ToStdString());
        const wxBitmap bmp(wxArtProvider::GetBitmap(c.id, wxART_OTHER, c.size));
        ASSERT_TRUE(bmp.IsOk());
        EXPECT_EQ(bmp.GetSize(), c.size);
        ExpectPlaced(bmp.ConvertToImage(), NaturalImage(c.id, c.large), c.offset);
    }
}

TEST(TavrinArt, ClientSizesOfMenusAndToolBars)
{
    // The library's provider is on the stack from start-up; a default size
    // is the client's own size.
    const wxSize menu(wxArtProvider::GetSizeHint(wxART_MENU));
    const wxBitmap saveAll(wxArtProvider::GetBitmap(wxART_TAVRIN_SAVEALL, wxART_MENU));
    ASSERT_TRUE(saveAll.IsOk());
    EXPECT_EQ(saveAll.GetSize(), menu);

    const wxSize toolBar(wxArtProvider::GetSizeHint(wxART_TOOLBAR));
    ASSERT_EQ(toolBar, wxSize(24, 24)) << "the tool bar size of this platform";
    const wxBitmap quit(wxArtProvider::GetBitmap(wxART_TAVRIN_QUIT, wxART_TOOLBAR));
    ASSERT_TRUE(quit.IsOk());
    EXPECT_EQ(quit.GetSize(), toolBar);
    ExpectPlaced(quit.ConvertToImage(), NaturalImage(wxART_TAVRIN_QUIT, true), wxPoint(1, 1));

    // Every id of the library answers at both sizes.
    static const char* const ids[] = {
        wxART_TAVRIN_APP,
        wxART_TAVRIN_SAVEALL,
        wxART_TAVRIN_PRINTSETUP,
        wxART_TAVRIN_PRINTPAGESETUP,
        wxART_TAVRIN_FINDNEXT,
        wxART_TAVRIN_FINDUP,
        wxART_TAVRIN_FINDDOWN,
        wxART_TAVRIN_PREFDLG_VIEW,
        wxART_TAVRIN_PREFDLG_TABSEOL,
        wxART_TAVRIN_PREFDLG_FOLDWRAP,
        wxART_TAVRIN_PREFDLG_PRINT,
        wxART_TAVRIN_PREFDLG_LOADSAVE,
        wxART_TAVRIN_PREFDLG_HIGHLIGHT,
        wxART_TAVRIN_PREFDLG_STYLES,
        wxART_TAVRIN_PREFDLG_LANGS,
        wxART_TAVRIN_CLEAR,
        wxART_TAVRIN_FIND,
        wxART_TAVRIN_REPLACE,
        wxART_TAVRIN_CUT,
        wxART_TAVRIN_COPY,
        wxART_TAVRIN_PASTE,
        wxART_TAVRIN_UNDO,
        wxART_TAVRIN_REDO,
        wxART_TAVRIN_NEW,
        wxART_TAVRIN_OPEN,
        wxART_TAVRIN_SAVE,
        wxART_TAVRIN_SAVEAS,
        wxART_TAVRIN_PRINT,
        wxART_TAVRIN_QUIT,
        wxART_TAVRIN_PRINTPREVIEW,
        wxART_TAVRIN_PLUS,
        wxART_TAVRIN_MINUS,
        wxART_TAVRIN_CLOSE,
    };
    for (const char* id : ids)
    {
        EXPECT_EQ(wxArtProvider::GetBitmap(id, wxART_MENU).GetSize(), menu) << id;
        EXPECT_EQ(wxArtProvider::GetBitmap(id, wxART_TOOLBAR).GetSize(), toolBar) << id;
    }
}

TEST(TavrinArt, StockIdsAreAskedWithTheOtherClient)
{
    RecordingArtProvider* recorder = new RecordingArtProvider(wxART_CUT);
    wxArtProvider::Push(recorder);
    const wxBitmap bmp(wxArtProvider::GetBitmap(wxART_TAVRIN_CUT, wxART_MENU, wxSize(16, 16)));
    EXPECT_EQ(recorder->m_id, wxART_CUT);
    EXPECT_EQ(recorder->m_client, wxART_OTHER);
    EXPECT_EQ(recorder->m_size, wxSize(16, 16));
    wxArtProvider::Delete(recorder);

    // The 10 x 10 answer is centred, not scaled.
    ASSERT_TRUE(bmp.IsOk());
    EXPECT_EQ(bmp.GetSize(), wxSize(16, 16));
    const wxImage image(bmp.ConvertToImage());
    EXPECT_TRUE(image.IsTransparent(2, 2));
    EXPECT_FALSE(image.IsTransparent(3, 3));
    EXPECT_EQ(image.GetRed(12, 12), 255);
    EXPECT_TRUE(image.IsTransparent(13, 13));
}

TEST(TavrinArt, UnknownIdsAndSmallSizes)
{
    wxTavrinArtProvider provider;
    // Ids are compared exactly: nothing for a near miss, so the chain goes on.
    static const char* const unknown[] = {"wxART_TAVRIN_NOSUCH", "wxART_tavrin_cut",
                                          "wxART_TAVRIN_QUIT ", "wxART_CUT", ""};
    for (const char* id : unknown)
    {
        EXPECT_FALSE(provider.CreateBitmap(id, wxART_MENU, wxSize(16, 16)).IsOk()) << id;
        EXPECT_TRUE(provider.CreateIconBundle(id, wxART_FRAME_ICON).IsEmpty()) << id;
    }
    EXPECT_TRUE(provider.CreateIconBundle(wxART_TAVRIN_FIND, wxART_FRAME_ICON).IsEmpty());

    // A size of 0 or less in either direction gives the image as it is.
    static const wxSize sizes[] = {wxSize(0, 0), wxSize(-5, 16), wxSize(16, 0)};
    for (const wxSize& size : sizes)
        EXPECT_EQ(provider.CreateBitmap(wxART_TAVRIN_FINDUP, wxART_MENU, size).GetSize(),
                  wxSize(16, 15));
}

TEST(TavrinArt, AppIconBundle)
{
    // The system's sizes; GTK reports no small icon size, which is then 16.
    const auto metric = [](wxSystemMetric index, int fallback)
    {
        const int value = wxSystemSettings::GetMetric(index);
        return value > 0 ? value : fallback;
    };
    const wxSize small(metric(wxSYS_SMALLICON_X, 16), metric(wxSYS_SMALLICON_Y, 16));
    const wxSize normal(metric(wxSYS_ICON_X, 32), metric(wxSYS_ICON_Y, 32));
    ASSERT_NE(small, normal);

    const wxIconBundle bundles[] = {wxTavrinArtProvider::GetAppIconBundle(),
                                    wxArtProvider::GetIconBundle(wxART_TAVRIN_APP)};
    for (const wxIconBundle& bundle : bundles)
    {
        ASSERT_EQ(bundle.GetIconCount(), 2u);
        EXPECT_EQ(bundle.GetIconByIndex(0).GetSize(), small);
        EXPECT_EQ(bundle.GetIconByIndex(1).GetSize(), normal);
    }

    // The icons show the application image: the large one at the icon size.
    wxBitmap large;
    large.CopyFromIcon(bundles[0].GetIconByIndex(1));
    ExpectPlaced(large.ConvertToImage(), NaturalImage(wxART_TAVRIN_APP, true),
                 wxPoint((normal.x - 32) / 2, (normal.y - 32) / 2));
}
