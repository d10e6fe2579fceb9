/////////////////////////////////////////////////////////////////////////////
// Name:        src/settings/tavrinstyls.cpp
// Purpose:     wxTavrinStyles
/////////////////////////////////////////////////////////////////////////////

#include "tavrinstyls_table.h"

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinopts.h>

#include <wx/app.h>
#include <wx/confbase.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <wx/arrimpl.cpp>
// Keeps a set of numbered editor styles as two parallel arrays, ids in ascending order and their
// records, inside reference-counted data. A new set is filled from a start map that is built once
// out of static tables; getters and setters then find a record by binary search on its id, and a
// getter can go to the default style's record where the style's use-default bits say so. The set
// is pushed into a wxTavrin control, default style first and the rest on top, and is written to
// and read from wxConfig as one text line per style. Indicators and markers live in the same
// arrays and keep their style or symbol number in the font style field.
WX_DEFINE_USER_EXPORTED_OBJARRAY(TavrinStyleArray);

namespace
{

// The initial map, built once.
struct TavrinStyleMap
{
    // Parallel to styles: the id at position n belongs to the record at position n, so both arrays
    // must grow together and in the same order.
    wxArrayInt ids;
    TavrinStyleArray styles;
};

// A function-local static is constructed on the first call, so the map is ready even when a styles
// object is constructed during static initialization in another source file.
TavrinStyleMap& GetInitStyleMap()
{
    static TavrinStyleMap s_map;
    return s_map;
}

// The position of an id in the map by binary search, or -1.
int FindStylePosition(const wxTavrinStyles_RefData* data, int style_n)
{
    // An empty set gives hi = -1, so the loop is not entered and the result is -1.
    int lo = 0, hi = (int)data->m_styleIds.GetCount() - 1;
    while (lo <= hi)
    {
        // Needs ids in ascending order. With ids 0, 5, 9 and a search for 9: lo 0 and hi 2 give
        // mid 1, id 5 is too small, lo becomes 2, mid is 2 and position 2 is returned.
        const int mid = lo + (hi - lo) / 2;
        const int id = data->m_styleIds[mid];
        if (id == style_n)
            return mid;
        if (id < style_n)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// The record of an id, or NULL.
TavrinStyle* FindStyle(const wxTavrinStyles_RefData* data, int style_n)
{
    const int pos = FindStylePosition(data, style_n);
    return pos < 0 ? NULL : &data->m_styles[pos];
}

// The default style's record when the style's use-default bits intersect
// the mask, else its own record; NULL when the style is missing.
TavrinStyle* FindStyleUseDefault(const wxTavrinStyles_RefData* data, int style_n, int mask)
{
    // A mask of 0 intersects nothing, so it selects the style's own record; the attribute getters
    // rely on this for use_default = false.
    TavrinStyle* style = FindStyle(data, style_n);
    if (style && (style->m_use_default & mask))
        return FindStyle(data, TAVRIN_STYLE_DEFAULT);
    return style;
}

// Upper case wins if both case bits are set; neither bit means mixed case.
int FontStyleToCase(int font_style)
{
    if (font_style & TAVRIN_STYLE_FONT_CASEUPPER)
        return TAVRIN_STYLE_CASE_UPPER;
    if (font_style & TAVRIN_STYLE_FONT_CASELOWER)
        return TAVRIN_STYLE_CASE_LOWER;
    return TAVRIN_STYLE_CASE_MIXED;
}

// Reverse of FontStyleToCase. Mixed case has no bit of its own and gives 0, so a caller must clear
// TAVRIN_STYLE_FONT_CASE_MASK before it ORs the result in.
int CaseToFontStyle(int lettercase)
{
    if (lettercase == TAVRIN_STYLE_CASE_UPPER)
        return TAVRIN_STYLE_FONT_CASEUPPER;
    if (lettercase == TAVRIN_STYLE_CASE_LOWER)
        return TAVRIN_STYLE_FONT_CASELOWER;
    return 0;
}

// Both ends of the range belong to it. ParseConfigLine uses this to choose the limits of a "style"
// value.
inline bool IsIndicatorStyle(int style_n)
{
    return style_n >= TAVRIN_STYLE_INDIC__FIRST && style_n <= TAVRIN_STYLE_INDIC__LAST;
}

// Both ends of the range belong to it. Besides parsing, it picks the records that
// UpdateEditorMarkers sends to the control.
inline bool IsMarkerStyle(int style_n)
{
    return style_n >= TAVRIN_STYLE_MARKER__FIRST && style_n <= TAVRIN_STYLE_MARKER__LAST;
}

// The on or off flags of the configuration line, in their written order.
struct TavrinFontFlagKey
{
    const wxChar* key;
    int bit;
    bool written; // "hidden" is read but not written
};

// One table serves both directions: CreateConfigLine walks it to write the flags and
// ParseConfigLine searches it by key, so a new flag added here is both written and read.
const TavrinFontFlagKey s_fontFlagKeys[] = {
    {wxT("bold"), TAVRIN_STYLE_FONT_BOLD, true},
    {wxT("italic"), TAVRIN_STYLE_FONT_ITALIC, true},
    {wxT("underline"), TAVRIN_STYLE_FONT_UNDERLINED, true},
    {wxT("hidden"), TAVRIN_STYLE_FONT_HIDDEN, false},
    {wxT("eol"), TAVRIN_STYLE_FONT_EOLFILLED, true},
    {wxT("hotspot"), TAVRIN_STYLE_FONT_HOTSPOT, true},
};

// Whole text as a number of the base, within [lo, hi].
bool ParseConfigNumber(const wxString& value, int base, long lo, long hi, long* result)
{
    // ToLong accepts a leading sign, so the first character is tested before it; the caller must
    // already have trimmed the text. In base 16 a "0x" prefix is allowed: "0x0000FF" gives 255. On
    // failure *result is left untouched.
    long n = 0;
    if (value.empty() || value[0] == wxT('-') || value[0] == wxT('+') || !value.ToLong(&n, base))
        return false;
    if (n < lo || n > hi)
        return false;
    *result = n;
    return true;
}

// Font sizes beyond this overflow the control's size arithmetic.
const long TAVRIN_STYLE_MAX_FONT_SIZE = 1000;
// The largest indicator style a configuration line may give.
const long TAVRIN_STYLE_MAX_INDICATOR_STYLE = 30;
// The repair question lists at most this many errors.
const size_t TAVRIN_STYLE_MAX_SHOWN_ERRORS = 20;

} // namespace

// ----------------------------------------------------------------------------
// wxTavrinStyles
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinStyles, wxTavrinPrefBase);

// With create false the object holds no data yet; it needs Create(), Copy() or Ref() before the
// accessors, which check IsOk(), can be used.
wxTavrinStyles::wxTavrinStyles(bool create) : wxTavrinPrefBase()
{
    Init();
    if (create)
        Create();
}

// Shares the other object's data instead of duplicating it. The setters write in place, so a
// change made through one object is seen through the other; use Copy() for an independent set.
wxTavrinStyles::wxTavrinStyles(const wxTavrinStyles& styles) : wxTavrinPrefBase()
{
    Init();
    Ref(styles);
}

// Runs from both constructors but fills the map only while it is empty, so later objects return at
// once.
void wxTavrinStyles::Init()
{
    TavrinStyleMap& map = GetInitStyleMap();
    if (!map.ids.IsEmpty())
        return;

    map.ids.Alloc(wxTavrinStylesInitTableCount);
    map.styles.Alloc(wxTavrinStylesInitTableCount);
    bool ascending = true;
    for (size_t n = 0; n < wxTavrinStylesInitTableCount; n++)
    {
        const TavrinStyleInit& init = wxTavrinStylesInitTable[n];
        // Equal ids count as out of order too, because the binary search needs each id once. The
        // test must come before Add(), while Last() is still the previous id.
        if (n > 0 && init.id <= map.ids.Last())
            ascending = false;
        map.ids.Add(init.id);
        map.styles.Add(TavrinStyle(init.name, init.fore_colour, init.back_colour, init.faceName,
                                   init.font_size, init.font_style, init.use_default,
                                   init.style_uses));
    }
    // Reports a badly sorted table in debug builds; the map is filled in table order either way.
    wxASSERT_MSG(ascending, wxT("styles are initialized out of order"));

    // The folder markers start as the squares fold margin style.
    const TavrinFoldMarginInit& squares = wxTavrinFoldMarginTable[TAVRIN_FOLDMARGIN_STYLE_SQUARES];
    // Index n runs in step through the marker numbers and the symbol and colour arrays, so they
    // must have the same length and order.
    for (size_t n = 0; n < WXSIZEOF(wxTavrinFoldMarginMarkers); n++)
    {
        const int pos = map.ids.Index(TAVRIN_STYLE_MARKER__FIRST + wxTavrinFoldMarginMarkers[n]);
        wxCHECK_RET(pos != wxNOT_FOUND, wxT("folder marker missing from the initial styles"));
        TavrinStyle& style = map.styles[pos];
        // A marker has no font, so its symbol number is kept in m_font_style. Code that treats
        // this field as font flags must leave markers out.
        style.m_font_style = squares.symbols[n];
        style.m_fore_colour = squares.fore_colours[n];
        style.m_back_colour = squares.back_colours[n];
    }
}

// The new data has empty arrays; Create() and Copy() fill them right afterwards.
wxObjectRefData* wxTavrinStyles::CreateRefData() const
{
    return new wxTavrinStyles_RefData;
}

// The wxObject hook for unsharing data. Assigning the object array duplicates the records, so the
// clone can be changed without touching its source.
wxObjectRefData* wxTavrinStyles::CloneRefData(const wxObjectRefData* data) const
{
    const wxTavrinStyles_RefData* source = (const wxTavrinStyles_RefData*)data;
    wxTavrinStyles_RefData* clone = new wxTavrinStyles_RefData;
    clone->m_styleIds = source->m_styleIds;
    clone->m_styles = source->m_styles;
    return clone;
}

void wxTavrinStyles::Create()
{
    // The old reference has to be released before m_refData is overwritten, or its count would
    // never drop. Other objects that share the old data keep it unchanged.
    UnRef();
    m_refData = CreateRefData();
    Reset();
}

// Copies the values, so the two objects stay independent afterwards, unlike after Ref() or the
// copy constructor.
void wxTavrinStyles::Copy(const wxTavrinStyles& other)
{
    wxCHECK_RET(other.IsOk(), wxT("Styles not created"));
    // Covers copying an object to itself as well as two objects that already share their data;
    // there is nothing to transfer.
    if (m_refData == other.m_refData)
        return;
    // Data that already exists is kept and overwritten, so objects that share it with this one
    // take on the new values too.
    if (!IsOk())
        m_refData = CreateRefData();
    GetStylesRefData()->m_styleIds = other.GetStylesRefData()->m_styleIds;
    GetStylesRefData()->m_styles = other.GetStylesRefData()->m_styles;
}

// Goes back to the start map, in place: objects sharing the data are reset with this one, and
// record pointers obtained earlier from GetStyle must not be used afterwards.
void wxTavrinStyles::Reset()
{
    wxCHECK_RET(IsOk(), wxT("Styles not created"));
    const TavrinStyleMap& map = GetInitStyleMap();
    GetStylesRefData()->m_styleIds = map.ids;
    GetStylesRefData()->m_styles = map.styles;
}

bool wxTavrinStyles::IsEqualTo(const wxTavrinStyles& other) const
{
    wxCHECK_MSG(IsOk() && other.IsOk(), false, wxT("Styles not created"));
    const wxTavrinStyles_RefData* data = GetStylesRefData();
    const wxTavrinStyles_RefData* otherData = other.GetStylesRefData();
    // Equal id arrays also mean equal counts, which keeps the index into the other set's records
    // in range in the loop below.
    if (data->m_styleIds != otherData->m_styleIds)
        return false;
    for (size_t n = 0; n < data->m_styles.GetCount(); n++)
    {
        if (!data->m_styles[n].IsEqualTo(otherData->m_styles[n]))
            return false;
    }
    return true;
}

// ----------------------------------------------------------------------------
// Lookup
// ----------------------------------------------------------------------------

bool wxTavrinStyles::HasStyle(int style_n) const
{
    return FindNthStyle(style_n) != -1;
}

// Gives a position in the arrays, not an id; GetStyleIndex does the reverse and gives an id, not a
// position.
int wxTavrinStyles::FindNthStyle(int style_n) const
{
    wxCHECK_MSG(IsOk(), -1, wxT("Styles not created"));
    return FindStylePosition(GetStylesRefData(), style_n);
}

// The pointer leads into the shared data, which keeps ownership, so writing through it changes the
// style for all objects sharing that data. An unknown id raises an assertion; ask HasStyle first
// where a style may be absent.
TavrinStyle* wxTavrinStyles::GetStyle(int style_n) const
{
    wxCHECK_MSG(IsOk(), NULL, wxT("Styles not created"));
    TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);
    wxCHECK_MSG(style, NULL, wxT("Unknown style in wxTavrinStyles::GetStyle"));
    return style;
}

// One matching bit is enough to return the whole default record, so pass the bit of the single
// attribute that will be read. With several bits, a style that uses the default for its size alone
// would also hand out the default's colours.
TavrinStyle* wxTavrinStyles::GetStyleUseDefault(int style_n, int use_default_mask) const
{
    wxCHECK_MSG(IsOk(), NULL, wxT("Styles not created"));
    TavrinStyle* style = FindStyleUseDefault(GetStylesRefData(), style_n, use_default_mask);
    wxCHECK_MSG(style, NULL, wxT("Unknown style in wxTavrinStyles::GetStyle"));
    return style;
}

// A linear search by exact, case-sensitive name, since the records are sorted by id. Returns the
// style's id, or -1 if no record has that name.
int wxTavrinStyles::GetStyleIndex(const wxString& name) const
{
    wxCHECK_MSG(IsOk(), -1, wxT("Styles not created"));
    const wxTavrinStyles_RefData* data = GetStylesRefData();
    for (size_t n = 0; n < data->m_styles.GetCount(); n++)
    {
        if (data->m_styles[n].m_name == name)
            return data->m_styleIds[n];
    }
    return -1;
}

wxArrayInt wxTavrinStyles::GetStylesArray(bool get_all) const
{
    wxArrayInt ids;
    wxCHECK_MSG(IsOk(), ids, wxT("Styles not created"));
    const wxArrayInt& styleIds = GetStylesRefData()->m_styleIds;
    for (size_t n = 0; n < styleIds.GetCount(); n++)
    {
        // Stopping here instead of skipping is correct because the ids ascend: once one reaches
        // TAVRIN_STYLE_GUI__FIRST, the rest are above it.
        if (!get_all && styleIds[n] >= TAVRIN_STYLE_GUI__FIRST)
            break;
        ids.Add(styleIds[n]);
    }
    return ids;
}

// A missing style gives an empty name without an assertion, unlike GetStyle.
wxString wxTavrinStyles::GetStyleName(int style_n) const
{
    wxCHECK_MSG(IsOk(), wxEmptyString, wxT("Styles not created"));
    const TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);
    return style ? style->m_name : wxString();
}

// ----------------------------------------------------------------------------
// Attributes
// ----------------------------------------------------------------------------

// The record an attribute getter reads: with use_default, the default style
// when the style uses the default for the attribute.
#define TAVRIN_GET_ATTRIBUTE(udBit, field, fallback)                                               \
    wxCHECK_MSG(IsOk(), fallback, wxT("Styles not created"));                                      \
    const TavrinStyle* style =                                                                     \
        FindStyleUseDefault(GetStylesRefData(), style_n, use_default ? (udBit) : 0);               \
    return style ? style->field : fallback

// Colours are plain 0xRRGGBB numbers. A missing style reads as 0, black, which pairs with the
// white fallback of the background getter.
int wxTavrinStyles::GetForegroundColourInt(int style_n, bool use_default) const
{
    TAVRIN_GET_ATTRIBUTE(TAVRIN_STYLE_USEDEFAULT_FORECOLOUR, m_fore_colour, 0);
}

int wxTavrinStyles::GetBackgroundColourInt(int style_n, bool use_default) const
{
    TAVRIN_GET_ATTRIBUTE(TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR, m_back_colour, 0xFFFFFF);
}

wxString wxTavrinStyles::GetFaceName(int style_n, bool use_default) const
{
    TAVRIN_GET_ATTRIBUTE(TAVRIN_STYLE_USEDEFAULT_FACENAME, m_faceName,
                         wxString(wxT("Courier New")));
}

int wxTavrinStyles::GetSize(int style_n, bool use_default) const
{
    TAVRIN_GET_ATTRIBUTE(TAVRIN_STYLE_USEDEFAULT_FONTSIZE, m_font_size, 10);
}

// For an indicator or marker this returns its style or symbol number. Read those with use_default
// = false, or the default style's font flags could come back in its place.
int wxTavrinStyles::GetFontStyle(int style_n, bool use_default) const
{
    TAVRIN_GET_ATTRIBUTE(TAVRIN_STYLE_USEDEFAULT_FONTSTYLE, m_font_style, 0);
}

#undef TAVRIN_GET_ATTRIBUTE

int wxTavrinStyles::GetCase(int style_n, bool use_default) const
{
    return FontStyleToCase(GetFontStyle(style_n, use_default));
}

// A missing style claims to use the default for everything, so a caller testing these bits treats
// it as having nothing of its own.
int wxTavrinStyles::GetUseDefault(int style_n) const
{
    wxCHECK_MSG(IsOk(), TAVRIN_STYLE_USEDEFAULT_ALL, wxT("Styles not created"));
    const TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);
    return style ? style->m_use_default : TAVRIN_STYLE_USEDEFAULT_ALL;
}

int wxTavrinStyles::GetStyleUses(int style_n) const
{
    wxCHECK_MSG(IsOk(), TAVRIN_STYLE_USES_FONT, wxT("Styles not created"));
    const TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);
    return style ? style->m_style_uses : TAVRIN_STYLE_USES_FONT;
}

// Size, flags and face name are resolved one by one, so the font can mix sources: a style that
// uses the default only for its size gets the default's size with its own bold flag and face.
wxFont wxTavrinStyles::GetFont(int style_n, bool use_default) const
{
    const int size = GetSize(style_n, use_default);
    const int font_style = GetFontStyle(style_n, use_default);
    wxFont font;
    // The toolkit refuses sizes below one point.
    if (size > 0)
        font = wxFont(
            size, wxFONTFAMILY_MODERN,
            (font_style & TAVRIN_STYLE_FONT_ITALIC) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
            (font_style & TAVRIN_STYLE_FONT_BOLD) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
            (font_style & TAVRIN_STYLE_FONT_UNDERLINED) != 0, GetFaceName(style_n, use_default));
    // Reached with a size of 0 or less, and also when the toolkit could not make the requested
    // font. The caller thus gets a plain 10 point font in place of an invalid one.
    if (!font.IsOk())
        font = wxFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      wxEmptyString);
    return font;
}

// The record a setter writes, NULL for a style not in the set.
#define TAVRIN_SET_ATTRIBUTE(field, value)                                                         \
    wxCHECK_RET(IsOk(), wxT("Styles not created"));                                                \
    TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);                                   \
    if (style)                                                                                     \
    style->field = value

// Like the other attribute setters, this stores the style's own value and leaves the use-default
// bit alone. While that bit is set, a getter with use_default still returns the default style's
// value; clear it with SetUseDefault to show the new one. An unknown id is ignored.
void wxTavrinStyles::SetForegroundColourInt(int style_n, int colour)
{
    TAVRIN_SET_ATTRIBUTE(m_fore_colour, colour);
}

void wxTavrinStyles::SetBackgroundColourInt(int style_n, int colour)
{
    TAVRIN_SET_ATTRIBUTE(m_back_colour, colour);
}

void wxTavrinStyles::SetFaceName(int style_n, const wxString& faceName)
{
    TAVRIN_SET_ATTRIBUTE(m_faceName, faceName);
}

void wxTavrinStyles::SetSize(int style_n, int size)
{
    TAVRIN_SET_ATTRIBUTE(m_font_size, size);
}

// Replaces the whole field. To change a single flag use SetFontStyleBit, and for the letter case
// SetCase.
void wxTavrinStyles::SetFontStyle(int style_n, int font_style)
{
    TAVRIN_SET_ATTRIBUTE(m_font_style, font_style);
}

#undef TAVRIN_SET_ATTRIBUTE

// Sets or clears just the bits in mask and keeps the others. The style's own values are not
// touched, so they reappear when the bits are cleared again.
void wxTavrinStyles::SetUseDefault(int style_n, int mask, bool use_default)
{
    wxCHECK_RET(IsOk(), wxT("Styles not created"));
    TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);
    if (style)
        style->m_use_default =
            use_default ? (style->m_use_default | mask) : (style->m_use_default & ~mask);
}

void wxTavrinStyles::SetCase(int style_n, int lettercase)
{
    wxCHECK_RET(lettercase >= TAVRIN_STYLE_CASE_MIXED && lettercase <= TAVRIN_STYLE_CASE_LOWER,
                wxT("Invalid letter case for style"));
    // Starts from the flags in effect, which are the default style's if this style uses them, and
    // drops both case bits so that upper and lower can't end up set together.
    const int font_style = GetFontStyle(style_n, true) & ~TAVRIN_STYLE_FONT_CASE_MASK;
    SetFontStyle(style_n, font_style | CaseToFontStyle(lettercase));
}

void wxTavrinStyles::SetFontStyleBit(int style_n, int bit, bool on)
{
    // Also starts from the flags in effect. If the style uses a default that is bold, switching
    // underline on stores bold and underline in the style's own field, replacing what was there.
    const int font_style = GetFontStyle(style_n, true);
    SetFontStyle(style_n, on ? (font_style | bit) : (font_style & ~bit));
}

// Takes over face, size, weight, slant and underline. Use-default bits stay as they are, so the
// font shows only for attributes that don't use the default.
void wxTavrinStyles::SetFont(int style_n, const wxFont& font)
{
    wxCHECK_RET(font.IsOk(), wxT("Invalid font"));
    wxCHECK_RET(IsOk(), wxT("Styles not created"));
    TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);
    if (!style)
        return;
    style->m_faceName = font.GetFaceName();
    style->m_font_size = font.GetPointSize();
    // The field is rebuilt from the font alone, so flags a wxFont can't express, such as case,
    // end-of-line fill and hotspot, end up cleared. Any style other than normal, slanted included,
    // counts as italic.
    style->m_font_style = (font.GetWeight() == wxFONTWEIGHT_BOLD ? TAVRIN_STYLE_FONT_BOLD : 0) |
                          (font.GetStyle() != wxFONTSTYLE_NORMAL ? TAVRIN_STYLE_FONT_ITALIC : 0) |
                          (font.GetUnderlined() ? TAVRIN_STYLE_FONT_UNDERLINED : 0);
}

// ----------------------------------------------------------------------------
// Indicators and markers
// ----------------------------------------------------------------------------

inline bool IsValidIndicator(int indic_n)
{
    // Indicator numbers count from 0 and are turned into style ids by adding
    // TAVRIN_STYLE_INDIC__FIRST. The upper limit keeps the sum inside the indicator range.
    return indic_n >= 0 && indic_n <= TAVRIN_STYLE_INDIC__LAST - TAVRIN_STYLE_INDIC__FIRST;
}

// Same scheme as for indicators: marker number plus TAVRIN_STYLE_MARKER__FIRST is the style id,
// and the last marker is included.
inline bool IsValidMarker(int marker_n)
{
    return marker_n >= 0 && marker_n <= TAVRIN_STYLE_MARKER__LAST - TAVRIN_STYLE_MARKER__FIRST;
}

int wxTavrinStyles::GetIndicatorStyle(int indic_n) const
{
    wxCHECK_MSG(IsValidIndicator(indic_n), 0, wxT("Invalid indicator index"));
    // The number comes from the font style field, read without use-default because the default
    // style's field holds font flags.
    return GetFontStyle(TAVRIN_STYLE_INDIC__FIRST + indic_n, false);
}

void wxTavrinStyles::SetIndicatorStyle(int indic_n, int indic_style)
{
    wxCHECK_RET(IsValidIndicator(indic_n), wxT("Invalid indicator index"));
    SetFontStyle(TAVRIN_STYLE_INDIC__FIRST + indic_n, indic_style);
}

wxColour wxTavrinStyles::GetIndicatorForeground(int indic_n) const
{
    wxCHECK_MSG(IsValidIndicator(indic_n), *wxBLACK, wxT("Invalid indicator index"));
    return GetForegroundColour(TAVRIN_STYLE_INDIC__FIRST + indic_n, false);
}

int wxTavrinStyles::GetIndicatorMask(int indic_n) const
{
    wxCHECK_MSG(IsValidIndicator(indic_n), 0, wxT("Invalid indicator index"));
    // One bit per indicator from bit 5 upwards: indicator 0 gives 32, 1 gives 64, 2 gives 128.
    return 32 << indic_n; // wxSTC_INDIC0_MASK and up
}

int wxTavrinStyles::GetMarkerSymbol(int marker_n) const
{
    wxCHECK_MSG(IsValidMarker(marker_n), 0, wxT("Invalid marker index"));
    // Reads the symbol from the font style field, for the same reason without use-default.
    return GetFontStyle(TAVRIN_STYLE_MARKER__FIRST + marker_n, false);
}

void wxTavrinStyles::SetMarkerSymbol(int marker_n, int symbol)
{
    wxCHECK_RET(IsValidMarker(marker_n), wxT("Invalid marker index"));
    SetFontStyle(TAVRIN_STYLE_MARKER__FIRST + marker_n, symbol);
}

wxColour wxTavrinStyles::GetMarkerForeground(int marker_n) const
{
    wxCHECK_MSG(IsValidMarker(marker_n), *wxWHITE, wxT("Invalid marker index"));
    return GetForegroundColour(TAVRIN_STYLE_MARKER__FIRST + marker_n, false);
}

void wxTavrinStyles::SetMarkerForeground(int marker_n, const wxColour& colour)
{
    wxCHECK_RET(IsValidMarker(marker_n), wxT("Invalid marker index"));
    SetForegroundColour(TAVRIN_STYLE_MARKER__FIRST + marker_n, colour);
}

wxColour wxTavrinStyles::GetMarkerBackground(int marker_n) const
{
    wxCHECK_MSG(IsValidMarker(marker_n), *wxBLACK, wxT("Invalid marker index"));
    return GetBackgroundColour(TAVRIN_STYLE_MARKER__FIRST + marker_n, false);
}

void wxTavrinStyles::SetMarkerBackground(int marker_n, const wxColour& colour)
{
    wxCHECK_RET(IsValidMarker(marker_n), wxT("Invalid marker index"));
    SetBackgroundColour(TAVRIN_STYLE_MARKER__FIRST + marker_n, colour);
}

void wxTavrinStyles::SetMarker(int marker_n, int symbol, const wxColour& fore, const wxColour& back)
{
    // The three setters check the index as well; testing it here first gives one assertion for a
    // bad index instead of three.
    wxCHECK_RET(IsValidMarker(marker_n), wxT("Invalid marker index"));
    SetMarkerSymbol(marker_n, symbol);
    SetMarkerForeground(marker_n, fore);
    SetMarkerBackground(marker_n, back);
}

// Rewrites the symbol and both colours of the folder markers from one row of the table. Only the
// stored records change; an editor shows them after UpdateEditorMarkers. A number outside the
// table returns false and leaves the markers as they were.
bool wxTavrinStyles::SetFoldMarginStyle(int fold_margin_style)
{
    wxCHECK_MSG(IsOk(), false, wxT("Styles not created"));
    if (fold_margin_style < 0 || fold_margin_style >= TAVRIN_FOLDMARGIN_STYLE__MAX)
        return false;

    const TavrinFoldMarginInit& fold = wxTavrinFoldMarginTable[fold_margin_style];
    for (size_t n = 0; n < WXSIZEOF(wxTavrinFoldMarginMarkers); n++)
        SetMarker(wxTavrinFoldMarginMarkers[n], fold.symbols[n],
                  IntTowxColour(fold.fore_colours[n]), IntTowxColour(fold.back_colours[n]));
    return true;
}

// ----------------------------------------------------------------------------
// Editors
// ----------------------------------------------------------------------------

void wxTavrinStyles::SetEditorStyle(int editor_style, int style_n, wxTavrin* editor, bool force)
{
    wxCHECK_RET(IsOk(), wxT("Styles not created"));
    const TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);
    wxCHECK_RET(style, wxT("Invalid TAVRIN style"));
    wxCHECK_RET(editor, wxT("Invalid editor"));
    // The control grows its style table to any number it is given.
    wxCHECK_RET(editor_style >= 0 && editor_style <= wxSTC_STYLE_MAX, wxT("Invalid editor style"));

    const int uses = style->m_style_uses;
    const int use_default = style->m_use_default;
    // An attribute is sent if the style has it at all and either it is the style's own or force is
    // set. Without force, one that uses the default is left as it stands in the control, which
    // after StyleClearAll is the default's value.
    const auto wanted = [uses, use_default, force](int uses_bit, int use_default_bit)
    { return (uses & uses_bit) && (force || !(use_default & use_default_bit)); };

    // The getters are called with use_default = true, so a forced attribute that uses the default
    // is sent with the default style's value and not the style's own.
    if (wanted(TAVRIN_STYLE_USES_FORECOLOUR, TAVRIN_STYLE_USEDEFAULT_FORECOLOUR))
        editor->StyleSetForeground(editor_style, GetForegroundColour(style_n, true));
    if (wanted(TAVRIN_STYLE_USES_BACKCOLOUR, TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR))
        editor->StyleSetBackground(editor_style, GetBackgroundColour(style_n, true));
    if (wanted(TAVRIN_STYLE_USES_FACENAME, TAVRIN_STYLE_USEDEFAULT_FACENAME))
        editor->StyleSetFaceName(editor_style, GetFaceName(style_n, true));
    if (wanted(TAVRIN_STYLE_USES_FONTSIZE, TAVRIN_STYLE_USEDEFAULT_FONTSIZE))
        editor->StyleSetSize(editor_style, GetSize(style_n, true));
    if (wanted(TAVRIN_STYLE_USES_FONTSTYLE, TAVRIN_STYLE_USEDEFAULT_FONTSTYLE))
    {
        const int font_style = GetFontStyle(style_n, true);
        editor->StyleSetBold(editor_style, (font_style & TAVRIN_STYLE_FONT_BOLD) != 0);
        editor->StyleSetUnderline(editor_style, (font_style & TAVRIN_STYLE_FONT_UNDERLINED) != 0);
        editor->StyleSetItalic(editor_style, (font_style & TAVRIN_STYLE_FONT_ITALIC) != 0);
        // The flag says hidden while the control asks for visible, hence the reversed test.
        editor->StyleSetVisible(editor_style, (font_style & TAVRIN_STYLE_FONT_HIDDEN) == 0);
        editor->StyleSetEOLFilled(editor_style, (font_style & TAVRIN_STYLE_FONT_EOLFILLED) != 0);
        // The case value is handed over unconverted, so the TAVRIN_STYLE_CASE_ constants have to
        // match the control's own case numbers.
        editor->StyleSetCase(editor_style, FontStyleToCase(font_style));
    }
}

void wxTavrinStyles::UpdateEditorMarkers(wxTavrin* editor)
{
    wxCHECK_RET(IsOk(), wxT("Styles not created"));
    wxCHECK_RET(editor, wxT("Invalid editor"));
    const wxTavrinStyles_RefData* data = GetStylesRefData();
    for (size_t n = 0; n < data->m_styleIds.GetCount(); n++)
    {
        // The position n serves for both arrays, which saves a search per marker.
        const int style_n = data->m_styleIds[n];
        if (!IsMarkerStyle(style_n))
            continue;
        const TavrinStyle& style = data->m_styles[n];
        // The control counts markers from 0, so the style with id TAVRIN_STYLE_MARKER__FIRST + 3
        // defines marker 3. Use-default bits play no part here.
        editor->MarkerDefine(style_n - TAVRIN_STYLE_MARKER__FIRST, style.m_font_style,
                             IntTowxColour(style.m_fore_colour),
                             IntTowxColour(style.m_back_colour));
    }
}

// The order matters: default style, StyleClearAll, then the individual parts. It can be called
// again after the styles change to refresh the editor.
void wxTavrinStyles::UpdateEditor(wxTavrin* editor)
{
    wxCHECK_RET(IsOk(), wxT("Styles not created"));
    wxCHECK_RET(editor, wxT("Invalid editor"));

    // Forced, so that the default style's attributes are sent even if its own record has
    // use-default bits set.
    if (HasStyle(TAVRIN_STYLE_DEFAULT))
        SetEditorStyle(wxSTC_STYLE_DEFAULT, TAVRIN_STYLE_DEFAULT, editor, true);
    // Copies the control's default style to all its other styles. It has to follow the default
    // style and precede everything below, or it would wipe out the attributes set there.
    editor->StyleClearAll();

    // The control's own parts.
    static const struct
    {
        int style_n;
        int editor_style;
        // True sends every attribute the style has; false sends just those that don't use the
        // default and leaves the rest as StyleClearAll set them.
        bool force;
    } s_parts[] = {{TAVRIN_STYLE_LINENUMBER, wxSTC_STYLE_LINENUMBER, true},
                   {TAVRIN_STYLE_BRACELIGHT, wxSTC_STYLE_BRACELIGHT, false},
                   {TAVRIN_STYLE_BRACEBAD, wxSTC_STYLE_BRACEBAD, false},
                   {TAVRIN_STYLE_CONTROLCHAR, wxSTC_STYLE_CONTROLCHAR, false},
                   {TAVRIN_STYLE_INDENTGUIDE, wxSTC_STYLE_INDENTGUIDE, true}};
    for (size_t n = 0; n < WXSIZEOF(s_parts); n++)
    {
        if (HasStyle(s_parts[n].style_n))
            SetEditorStyle(s_parts[n].editor_style, s_parts[n].style_n, editor, s_parts[n].force);
    }

    // Colour pairs, both colours read with use-default.
    if (HasStyle(TAVRIN_STYLE_SELECTION_COLOUR))
    {
        editor->SetSelForeground(true, GetForegroundColour(TAVRIN_STYLE_SELECTION_COLOUR));
        editor->SetSelBackground(true, GetBackgroundColour(TAVRIN_STYLE_SELECTION_COLOUR));
    }
    if (HasStyle(TAVRIN_STYLE_EDGE_COLOUR))
        editor->SetEdgeColour(GetForegroundColour(TAVRIN_STYLE_EDGE_COLOUR));
    if (HasStyle(TAVRIN_STYLE_CARET_COLOUR))
    {
        // One record serves two parts here: its foreground is the caret and its background the
        // line the caret is on.
        editor->SetCaretForeground(GetForegroundColour(TAVRIN_STYLE_CARET_COLOUR));
        editor->SetCaretLineBackground(GetBackgroundColour(TAVRIN_STYLE_CARET_COLOUR));
    }
    if (HasStyle(TAVRIN_STYLE_FOLD_MARGIN_COLOUR))
    {
        // The two colours form the margin's pattern: foreground for the base colour, background
        // for the highlight.
        editor->SetFoldMarginColour(true, GetForegroundColour(TAVRIN_STYLE_FOLD_MARGIN_COLOUR));
        editor->SetFoldMarginHiColour(true, GetBackgroundColour(TAVRIN_STYLE_FOLD_MARGIN_COLOUR));
    }
    if (HasStyle(TAVRIN_STYLE_WHITESPACE_COLOUR))
    {
        editor->SetWhitespaceForeground(true, GetForegroundColour(TAVRIN_STYLE_WHITESPACE_COLOUR));
        editor->SetWhitespaceBackground(true, GetBackgroundColour(TAVRIN_STYLE_WHITESPACE_COLOUR));
    }

    for (int indic_n = 0; indic_n <= TAVRIN_STYLE_INDIC__LAST - TAVRIN_STYLE_INDIC__FIRST;
         indic_n++)
    {
        // Without this test a missing indicator would be set from the getters' fallbacks, style 0
        // in black, instead of being left as the control has it.
        if (!HasStyle(TAVRIN_STYLE_INDIC__FIRST + indic_n))
            continue;
        editor->IndicatorSetStyle(indic_n, GetIndicatorStyle(indic_n));
        editor->IndicatorSetForeground(indic_n, GetIndicatorForeground(indic_n));
    }

    // The fold margin style is a preference; it sets the shared folder markers.
    const wxTavrinPrefs& prefs = editor->GetEditorPrefs();
    // Must run before the markers are sent below. It overwrites the folder markers in the styles
    // themselves, so colours or symbols given to them by SetMarker last only until an editor with
    // valid preferences is updated.
    if (prefs.IsOk())
        SetFoldMarginStyle(prefs.GetPrefInt(TAVRIN_PREF_FOLD_MARGIN_STYLE));

    UpdateEditorMarkers(editor);
}

// ----------------------------------------------------------------------------
// Configuration
// ----------------------------------------------------------------------------

wxString wxTavrinStyles::CreateConfigLine(int style_n) const
{
    // GetStyle asserts on an unknown id, and the line is then empty.
    const TavrinStyle* style = GetStyle(style_n);
    if (!style)
        return wxEmptyString;

    // A "*" marks an attribute that uses the default style's; the value
    // behind it is still the style's own, so that reading the line back
    // gives the same style whatever the default style holds.
    const int uses = style->m_style_uses;
    const int use_default = style->m_use_default;
    // Adds a comma after each item. A foreground of 255 that uses the default becomes
    // "fore:*0x0000FF,", and the same without the star if it is the style's own.
    const auto item = [use_default](const wxChar* key, int use_default_bit, const wxString& value)
    {
        return wxString(key) + wxT(":") + ((use_default & use_default_bit) ? wxT("*") : wxT("")) +
               value + wxT(",");
    };
    // The mask keeps the text to six digits, within the range ParseConfigLine accepts for a
    // colour.
    const auto colour = [](int c) { return wxString::Format(wxT("0x%06X"), c & 0xFFFFFF); };

    wxString line;
    if (uses & TAVRIN_STYLE_USES_FORECOLOUR)
        line += item(wxT("fore"), TAVRIN_STYLE_USEDEFAULT_FORECOLOUR, colour(style->m_fore_colour));
    if (uses & TAVRIN_STYLE_USES_BACKCOLOUR)
        line += item(wxT("back"), TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR, colour(style->m_back_colour));
    if (uses & TAVRIN_STYLE_USES_FACENAME)
        line += item(wxT("face"), TAVRIN_STYLE_USEDEFAULT_FACENAME, style->m_faceName);
    if (uses & TAVRIN_STYLE_USES_FONTSIZE)
        line += item(wxT("size"), TAVRIN_STYLE_USEDEFAULT_FONTSIZE,
                     wxString::Format(wxT("%d"), style->m_font_size));
    if (uses & TAVRIN_STYLE_USES_FONTSTYLE)
    {
        const int font_style = style->m_font_style;
        for (size_t n = 0; n < WXSIZEOF(s_fontFlagKeys); n++)
        {
            // All the flags share a single use-default bit, so they are written either all with a
            // star or all without.
            if (s_fontFlagKeys[n].written)
                line += item(s_fontFlagKeys[n].key, TAVRIN_STYLE_USEDEFAULT_FONTSTYLE,
                             (font_style & s_fontFlagKeys[n].bit) ? wxT("1") : wxT("0"));
        }
        line += wxString::Format(wxT("case:%d"), FontStyleToCase(font_style));
    }
    else if (uses & TAVRIN_STYLE_USES_STYLE)
    {
        // For styles whose font style field is a plain number rather than flags, so it is written
        // as one value and has no star.
        line += wxString::Format(wxT("style:%d"), style->m_font_style);
    }

    // A line that ends with a colour, face or size still has the comma of its last item; "case"
    // and "style" add none.
    if (line.EndsWith(wxT(",")))
        line.RemoveLast();
    return line;
}

// Applies the items one after another to the existing style. A bad item adds a message and is
// skipped while the good ones around it still take effect, and attributes not named in the line
// keep their values. An empty result means no errors.
wxString wxTavrinStyles::ParseConfigLine(const wxString& name, const wxString& line)
{
    wxCHECK_MSG(IsOk(), wxEmptyString, wxT("Styles not created"));

    const wxString styleName = ConfigKeyToName(name);
    const int style_n = GetStyleIndex(styleName);
    if (style_n < 0)
        return wxString::Format(wxGetTranslation(wxT("Unknown style name in '%s'")), styleName) +
               wxT("\n");
    // The id has just come from this set, so the record exists and the pointer needs no test.
    TavrinStyle* style = FindStyle(GetStylesRefData(), style_n);

    // Every value goes into the style's own field, starred or not: the star
    // only says whether the default style's value is shown instead.
    const auto setUseDefault = [style](int use_default_bit, bool on)
    {
        style->m_use_default = on ? (style->m_use_default | use_default_bit)
                                  : (style->m_use_default & ~use_default_bit);
    };
    // Clears the bits in mask before setting the new ones, so the flags outside the mask survive.
    const auto setFontBits = [style](int mask, int bits)
    { style->m_font_style = (style->m_font_style & ~mask) | bits; };

    wxString errors;
    // The message must hold exactly one '%s', for the style name, and is translated before it is
    // filled in.
    const auto addError = [&errors, &styleName](const wxChar* msg)
    { errors += wxString::Format(wxGetTranslation(msg), styleName) + wxT("\n"); };

    size_t start = 0;
    // With "a:1,b:2" the items are positions 0 to 2 and 4 to 6; then start is 8, past the length
    // of 7, and the loop ends. An empty line or a trailing comma gives one empty item, which is
    // skipped.
    while (start <= line.length())
    {
        size_t end = line.find(wxT(','), start);
        if (end == wxString::npos)
            end = line.length();
        const wxString item(line, start, end - start);
        // Advanced before the item is looked at, so that each continue below moves on to the next
        // item instead of repeating this one.
        start = end + 1;

        wxString key, value;
        // Splits at the first colon, so a value may contain further colons. An item without one
        // becomes a key with an empty value and is reported below.
        const size_t colon = item.find(wxT(':'));
        key = item.substr(0, colon);
        if (colon != wxString::npos)
            value = item.substr(colon + 1);
        key.Trim(true).Trim(false);
        value.Trim(true).Trim(false);

        if (key.empty() && value.empty())
            continue; // nothing between two commas

        const bool star = !value.empty() && value[0] == wxT('*');
        // The second trim allows blanks after the star, as in "* 0xFF0000".
        if (star)
            value.erase(0, 1).Trim(false);
        // Catches "fore:" as well as "fore:*": a star needs a value behind it, because the style's
        // own value is always stored along with it.
        if (value.empty())
        {
            errors +=
                wxString::Format(wxGetTranslation(wxT("Empty style option '%s' in style '%s'")),
                                 key, styleName) +
                wxT("\n");
            continue;
        }

        long n = 0;
        if (key == wxT("fore") || key == wxT("back"))
        {
            const bool fore = key == wxT("fore");
            // Checked before anything is stored, so a bad colour changes neither the value nor the
            // use-default bit.
            if (!ParseConfigNumber(value, 16, 0, 0xFFFFFF, &n))
            {
                addError(fore ? wxT("Invalid foreground colour in style '%s'")
                              : wxT("Invalid background colour in style '%s'"));
                continue;
            }
            setUseDefault(fore ? TAVRIN_STYLE_USEDEFAULT_FORECOLOUR
                               : TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR,
                          star);
            (fore ? style->m_fore_colour : style->m_back_colour) = (int)n;
        }
        else if (key == wxT("face"))
        {
            setUseDefault(TAVRIN_STYLE_USEDEFAULT_FACENAME, star);
            style->m_faceName = value;
        }
        else if (key == wxT("size"))
        {
            // Zero is refused as well, which matches the sizes GetFont can use.
            if (!ParseConfigNumber(value, 10, 1, TAVRIN_STYLE_MAX_FONT_SIZE, &n))
            {
                addError(wxT("Invalid font size in style '%s'"));
                continue;
            }
            setUseDefault(TAVRIN_STYLE_USEDEFAULT_FONTSIZE, star);
            style->m_font_size = (int)n;
        }
        else if (key == wxT("style"))
        {
            // What the number means depends on the kind of style, and so does its upper limit. A
            // star has no effect here.
            if (IsIndicatorStyle(style_n))
            {
                if (!ParseConfigNumber(value, 10, 0, TAVRIN_STYLE_MAX_INDICATOR_STYLE, &n))
                {
                    addError(wxT("Invalid indicator style in '%s'"));
                    continue;
                }
            }
            else if (IsMarkerStyle(style_n))
            {
                // ParseConfigNumber works with long; INT_MAX as the limit keeps the cast to int
                // below from changing the value.
                if (!ParseConfigNumber(value, 10, 0, INT_MAX, &n))
                {
                    addError(wxT("Invalid marker style in '%s'"));
                    continue;
                }
            }
            else
            {
                addError(wxT("Style set for non indicator or marker in '%s'"));
                continue;
            }
            style->m_font_style = (int)n;
        }
        else if (!(style->m_style_uses & TAVRIN_STYLE_USES_FONTSTYLE))
        {
            // The field of an indicator or marker is no set of font flags.
            continue;
        }
        else if (key == wxT("case"))
        {
            if (!ParseConfigNumber(value, 10, TAVRIN_STYLE_CASE_MIXED, TAVRIN_STYLE_CASE_LOWER, &n))
            {
                addError(wxT("Invalid letter case for style '%s'."));
                continue;
            }
            // The mask covers both case bits, so going from upper to lower case leaves no trace of
            // the old setting.
            setFontBits(TAVRIN_STYLE_FONT_CASE_MASK, CaseToFontStyle((int)n));
        }
        else
        {
            // A key that is not in the table falls through without an error, so lines with unknown
            // options can still be loaded.
            for (size_t k = 0; k < WXSIZEOF(s_fontFlagKeys); k++)
            {
                if (key != s_fontFlagKeys[k].key)
                    continue;
                const int bit = s_fontFlagKeys[k].bit;
                // Only the bold item carries the star of the whole font style.
                if (bit == TAVRIN_STYLE_FONT_BOLD)
                    setUseDefault(TAVRIN_STYLE_USEDEFAULT_FONTSTYLE, star);
                // Anything but exactly "0" switches the flag on.
                setFontBits(bit, value != wxT("0") ? bit : 0);
                break;
            }
        }
    }
    return errors;
}

// With flags 0 all styles are written; any other value writes just those whose line differs from
// the initial one. Returns false if a write failed.
bool wxTavrinStyles::SaveConfig(wxConfigBase& config, const wxString& configPath, int flags)
{
    wxCHECK_MSG(IsOk(), false, wxT("Styles not created"));
    const wxString groupPath = wxTavrinOptions::FixConfigPath(configPath, true);
    // A fresh set with the initial values, independent of this one, as the reference for the
    // comparison.
    const wxTavrinStyles initStyles(true);
    const wxArrayInt& ids = GetStylesRefData()->m_styleIds;
    bool ok = true;
    for (size_t n = 0; n < ids.GetCount(); n++)
    {
        const wxString line = CreateConfigLine(ids[n]);
        // Comparing the finished lines covers exactly what would be stored, use-default stars
        // included. A style unknown to the initial set is written regardless.
        if (flags != 0 && initStyles.HasStyle(ids[n]) &&
            line == initStyles.CreateConfigLine(ids[n]))
            continue;
        // &= keeps an earlier failure in the result while the remaining styles are still written.
        ok &= config.Write(groupPath + NameToConfigKey(GetStyleName(ids[n])), line);
    }
    return ok;
}

// Lays the stored lines over the current styles, so a style without an entry keeps its present
// values; call Reset() first to load on top of the initial ones. The errors are returned in full,
// whatever the user answers to the repair question.
wxString wxTavrinStyles::LoadConfig(wxConfigBase& config, const wxString& configPath)
{
    wxCHECK_MSG(IsOk(), wxEmptyString, wxT("Styles not created"));

    // Enumerating entries works on the config's current path, so the path is moved into the group
    // and the caller's path is put back before returning.
    const wxString oldPath = config.GetPath();
    const wxString groupPath = wxTavrinOptions::FixConfigPath(configPath, false);
    config.SetPath(groupPath);

    wxString errors;
    size_t errorCount = 0;
    wxString shownErrors;
    wxString entry, value;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(entry, cookie); more;
         more = config.GetNextEntry(entry, cookie))
    {
        if (!config.Read(entry, &value))
            continue;
        // A value without a colon can't be a style line and is passed over without an error.
        wxString error;
        if (entry.empty())
            error = wxString::Format(wxGetTranslation(wxT("Line without a name: '=%s'")),
                                     value.Left(80)) +
                    wxT("\n");
        else if (value.Find(wxT(':')) != wxNOT_FOUND)
            error = ParseConfigLine(entry, value);
        if (error.empty())
            continue;
        // The limit counts entries, not lines of text. Errors 1 to 20 are shown, the 21st finds
        // errorCount at 21 and adds "..." once, and later ones go only into the returned text.
        errors += error;
        // A long list would not fit on the screen.
        if (errorCount++ < TAVRIN_STYLE_MAX_SHOWN_ERRORS)
            shownErrors += error;
        else if (errorCount == TAVRIN_STYLE_MAX_SHOWN_ERRORS + 1)
            shownErrors += wxT("...\n");
    }

    if (!errors.empty())
    {
        // Waits for the user's answer, so loading a faulty configuration blocks here. The parent
        // may be NULL.
        const int answer =
            wxMessageBox(wxGetTranslation(wxT(
                             "Error loading editor config data, would you like to repair it?")) +
                             wxT("\n\n") + shownErrors,
                         wxGetTranslation(wxT("Config load error")), wxYES_NO,
                         wxTheApp ? wxTheApp->GetTopWindow() : NULL);
        if (answer == wxYES)
        {
            // Leaves the group before it is deleted, and makes a relative group path resolve from
            // the same place as when it was entered.
            config.SetPath(oldPath);
            if (config.HasGroup(groupPath))
                config.DeleteGroup(groupPath);
            // Flags 0 writes the complete set after the deletion. The valid values from the old
            // lines are already in the styles, so they are kept.
            SaveConfig(config, configPath, 0);
        }
    }

    config.SetPath(oldPath);
    return errors;
}

// Packs a colour as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000. Alpha is dropped, and an
// invalid colour gives 0 with an assertion.
int wxTavrinStyles::wxColourToInt(const wxColour& c)
{
    wxCHECK_MSG(c.IsOk(), 0, wxT("Invalid colour in wxTavrinStyles::wxColourToInt"));
    return (int(c.Red()) << 16) | (int(c.Green()) << 8) | int(c.Blue());
}

// Reverse of wxColourToInt: 0xFF8000 gives red 255, green 128, blue 0. Bits above the lowest 24
// are ignored.
wxColour wxTavrinStyles::IntTowxColour(int c)
{
    return wxColour((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Created with the initial values on the first call and kept until the program ends. An object
// copy-constructed from it shares its data, so its setters change the global styles too.
wxTavrinStyles& wxTavrinStyles::GetGlobalEditorStyles()
{
    static wxTavrinStyles s_styles(true);
    return s_styles;
}
