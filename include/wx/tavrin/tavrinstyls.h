/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinstyls.h
// Purpose:     wxTavrinStyles, the shared colour, font and marker styles
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINSTYLS_H_
#define _WX_TAVRIN_TAVRINSTYLS_H_

#include <wx/tavrin/tavrinprefs.h>
#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/font.h>

// ----------------------------------------------------------------------------
// Style ids: generic text styles that every language maps its lexer styles
// onto, then the control's own parts, colour pairs, indicators and markers.
// ----------------------------------------------------------------------------

enum TavrinStyle_Type
{
    TAVRIN_STYLE_DEFAULT = 0,
    TAVRIN_STYLE_KEYWORD1,
    TAVRIN_STYLE_KEYWORD2,
    TAVRIN_STYLE_KEYWORD3,
    TAVRIN_STYLE_KEYWORD4,
    TAVRIN_STYLE_KEYWORD5,
    TAVRIN_STYLE_KEYWORD6,
    TAVRIN_STYLE_COMMENT,
    TAVRIN_STYLE_COMMENTDOC,
    TAVRIN_STYLE_COMMENTLINE,
    TAVRIN_STYLE_COMMENTOTHER,
    TAVRIN_STYLE_CHARACTER,
    TAVRIN_STYLE_CHARACTEREOL,
    TAVRIN_STYLE_STRING,
    TAVRIN_STYLE_STRINGEOL,
    TAVRIN_STYLE_DELIMITER,
    TAVRIN_STYLE_PUNCTUATION,
    TAVRIN_STYLE_OPERATOR,
    TAVRIN_STYLE_BRACE,
    TAVRIN_STYLE_COMMAND,
    TAVRIN_STYLE_IDENTIFIER,
    TAVRIN_STYLE_LABEL,
    TAVRIN_STYLE_NUMBER,
    TAVRIN_STYLE_PARAMETER,
    TAVRIN_STYLE_REGEXP,
    TAVRIN_STYLE_UUID,
    TAVRIN_STYLE_VALUE,
    TAVRIN_STYLE_PREPROCESSOR,
    TAVRIN_STYLE_SCRIPT,
    TAVRIN_STYLE_ERROR,
    TAVRIN_STYLE_UNDEFINED,

    TAVRIN_STYLE_LANG__FIRST = TAVRIN_STYLE_DEFAULT,
    TAVRIN_STYLE_LANG__LAST = TAVRIN_STYLE_UNDEFINED,

    // the control's own parts
    TAVRIN_STYLE_GUI__FIRST = 10000,
    TAVRIN_STYLE_LINENUMBER = TAVRIN_STYLE_GUI__FIRST,
    TAVRIN_STYLE_BRACELIGHT,
    TAVRIN_STYLE_BRACEBAD,
    TAVRIN_STYLE_CONTROLCHAR,
    TAVRIN_STYLE_INDENTGUIDE,
    TAVRIN_STYLE_GUI__LAST = TAVRIN_STYLE_INDENTGUIDE,

    // colour pairs
    TAVRIN_STYLE_COLOUR__FIRST = 20000,
    TAVRIN_STYLE_SELECTION_COLOUR = TAVRIN_STYLE_COLOUR__FIRST,
    TAVRIN_STYLE_WHITESPACE_COLOUR,
    TAVRIN_STYLE_EDGE_COLOUR,
    TAVRIN_STYLE_CARET_COLOUR,
    TAVRIN_STYLE_FOLD_MARGIN_COLOUR,
    TAVRIN_STYLE_COLOUR__LAST = TAVRIN_STYLE_FOLD_MARGIN_COLOUR,

    // indicator n is 30000 + n
    TAVRIN_STYLE_INDIC__FIRST = 30000,
    TAVRIN_STYLE_INDIC_0 = TAVRIN_STYLE_INDIC__FIRST,
    TAVRIN_STYLE_INDIC_1,
    TAVRIN_STYLE_INDIC_2,
    TAVRIN_STYLE_INDIC__LAST = TAVRIN_STYLE_INDIC_2,

    // marker n is 40000 + n
    TAVRIN_STYLE_MARKER__FIRST = 40000,
    TAVRIN_STYLE_MARKER_BOOKMARK = TAVRIN_STYLE_MARKER__FIRST,
    TAVRIN_STYLE_MARKER_FOLDEREND = TAVRIN_STYLE_MARKER__FIRST + wxSTC_MARKNUM_FOLDEREND,
    TAVRIN_STYLE_MARKER_FOLDEROPENMID,
    TAVRIN_STYLE_MARKER_FOLDERMIDTAIL,
    TAVRIN_STYLE_MARKER_FOLDERTAIL,
    TAVRIN_STYLE_MARKER_FOLDERSUB,
    TAVRIN_STYLE_MARKER_FOLDER,
    TAVRIN_STYLE_MARKER_FOLDEROPEN,
    TAVRIN_STYLE_MARKER__LAST = TAVRIN_STYLE_MARKER_FOLDEROPEN
};

// Bits of the font style field.
enum TavrinStyle_FontType
{
    TAVRIN_STYLE_FONT_BOLD = 0x0001,
    TAVRIN_STYLE_FONT_ITALIC = 0x0002,
    TAVRIN_STYLE_FONT_UNDERLINED = 0x0004,
    TAVRIN_STYLE_FONT_HIDDEN = 0x0008,
    TAVRIN_STYLE_FONT_EOLFILLED = 0x0010,
    TAVRIN_STYLE_FONT_HOTSPOT = 0x0020,
    TAVRIN_STYLE_FONT_CASEUPPER = 0x0080,
    TAVRIN_STYLE_FONT_CASELOWER = 0x0100,

    TAVRIN_STYLE_FONT_CASE_MASK = TAVRIN_STYLE_FONT_CASEUPPER | TAVRIN_STYLE_FONT_CASELOWER
};

// Letter case of a style, as the control's style case.
enum TavrinStyle_CaseType
{
    TAVRIN_STYLE_CASE_MIXED = 0,
    TAVRIN_STYLE_CASE_UPPER = 1,
    TAVRIN_STYLE_CASE_LOWER = 2
};

// Bits of the use-default field: attributes taken from the default style.
enum TavrinStyle_UseDefaultType
{
    TAVRIN_STYLE_USEDEFAULT_FORECOLOUR = 0x0002,
    TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR = 0x0004,
    TAVRIN_STYLE_USEDEFAULT_FACENAME = 0x0008,
    TAVRIN_STYLE_USEDEFAULT_FONTSIZE = 0x0010,
    TAVRIN_STYLE_USEDEFAULT_FONTSTYLE = 0x0020,

    TAVRIN_STYLE_USEDEFAULT_ALL = 0x003E
};

// Bits of the style-uses field: the attributes a style has at all.
enum TavrinStyle_UsesType
{
    TAVRIN_STYLE_USES_FORECOLOUR = 0x0001,
    TAVRIN_STYLE_USES_BACKCOLOUR = 0x0002,
    TAVRIN_STYLE_USES_FACENAME = 0x0004,
    TAVRIN_STYLE_USES_FONTSIZE = 0x0008,
    TAVRIN_STYLE_USES_FONTSTYLE = 0x0010,
    TAVRIN_STYLE_USES_STYLE = 0x0020, // the font style is an indicator style or marker symbol

    TAVRIN_STYLE_USES_FONT = 0x001F
};

// The folder marker sets of the fold margin.
enum TavrinStyle_FoldMarginType
{
    TAVRIN_FOLDMARGIN_STYLE_ARROWS = 0,
    TAVRIN_FOLDMARGIN_STYLE_CIRCLES,
    TAVRIN_FOLDMARGIN_STYLE_SQUARES,
    TAVRIN_FOLDMARGIN_STYLE_PLUSMINUS,

    TAVRIN_FOLDMARGIN_STYLE__MAX
};

// ----------------------------------------------------------------------------
// TavrinStyle: one style record
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN TavrinStyle
{
public:
    TavrinStyle(const wxString& name = wxEmptyString, int fore_colour = 0,
                int back_colour = 0xFFFFFF, const wxString& faceName = wxEmptyString,
                int font_size = 0, int font_style = 0, int use_default = 0, int style_uses = 0)
        : m_name(name), m_fore_colour(fore_colour), m_back_colour(back_colour),
          m_faceName(faceName), m_font_size(font_size), m_font_style(font_style),
          m_use_default(use_default), m_style_uses(style_uses)
    {
    }

    bool IsEqualTo(const TavrinStyle& style) const
    {
        return m_name == style.m_name && m_fore_colour == style.m_fore_colour &&
               m_back_colour == style.m_back_colour && m_faceName == style.m_faceName &&
               m_font_size == style.m_font_size && m_font_style == style.m_font_style &&
               m_use_default == style.m_use_default && m_style_uses == style.m_style_uses;
    }

    wxString m_name;   // display name and configuration key
    int m_fore_colour; // 0xRRGGBB
    int m_back_colour; // 0xRRGGBB
    wxString m_faceName;
    int m_font_size;   // points
    int m_font_style;  // TAVRIN_STYLE_FONT_XXX, indicator style or marker symbol
    int m_use_default; // TAVRIN_STYLE_USEDEFAULT_XXX
    int m_style_uses;  // TAVRIN_STYLE_USES_XXX
};

WX_DECLARE_USER_EXPORTED_OBJARRAY(TavrinStyle, TavrinStyleArray, WXDLLIMPEXP_TAVRIN);

// ----------------------------------------------------------------------------
// wxTavrinStyles
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinStyles_RefData : public wxTavrinPrefBase_RefData
{
public:
    wxTavrinStyles_RefData() {}
    virtual ~wxTavrinStyles_RefData() {}

    wxArrayInt m_styleIds;     // ascending style ids
    TavrinStyleArray m_styles; // the records, parallel to the ids
};

class WXDLLIMPEXP_TAVRIN wxTavrinStyles : public wxTavrinPrefBase
{
public:
    wxTavrinStyles(bool create = false);
    wxTavrinStyles(const wxTavrinStyles& styles);
    virtual ~wxTavrinStyles() {}

    wxTavrinStyles& operator=(const wxTavrinStyles& styles)
    {
        if (this != &styles)
            Ref(styles);
        return *this;
    }

    // Drop the current data and make new data holding the initial styles.
    void Create();
    // Copy the styles of the other set into this set's own data; neither the
    // registered editors nor the editors' styles are touched.
    void Copy(const wxTavrinStyles& other);
    // Copy the initial styles back.
    void Reset();
    void Destroy() { UnRef(); }
    // The same ids in the same order and every record equal.
    bool IsEqualTo(const wxTavrinStyles& other) const;

    // ------------------------------------------------------------------
    // Lookup

    bool HasStyle(int style_n) const;
    // The position of the style in the map or -1.
    int FindNthStyle(int style_n) const;
    // The record or NULL.
    TavrinStyle* GetStyle(int style_n) const;
    // The default style's record when the style's use-default bits intersect
    // the mask, else the style's own record.
    TavrinStyle* GetStyleUseDefault(int style_n, int use_default_mask) const;
    // The id of the first style of this name or -1.
    int GetStyleIndex(const wxString& name) const;
    // The ids in ascending order; without get_all only the text styles and
    // none from TAVRIN_STYLE_GUI__FIRST on.
    wxArrayInt GetStylesArray(bool get_all) const;
    wxString GetStyleName(int style_n) const;

    // ------------------------------------------------------------------
    // Attributes; with use_default the value comes from the default style
    // when the style uses the default for it.

    int GetForegroundColourInt(int style_n, bool use_default = true) const;
    int GetBackgroundColourInt(int style_n, bool use_default = true) const;
    wxColour GetForegroundColour(int style_n, bool use_default = true) const
    {
        return IntTowxColour(GetForegroundColourInt(style_n, use_default));
    }
    wxColour GetBackgroundColour(int style_n, bool use_default = true) const
    {
        return IntTowxColour(GetBackgroundColourInt(style_n, use_default));
    }
    wxString GetFaceName(int style_n, bool use_default = true) const;
    int GetSize(int style_n, bool use_default = true) const;
    int GetFontStyle(int style_n, bool use_default = true) const;
    int GetCase(int style_n, bool use_default = true) const;
    int GetUseDefault(int style_n) const;
    int GetStyleUses(int style_n) const;
    wxFont GetFont(int style_n, bool use_default = true) const;

    // The setters do nothing for a style not in the set and update no editor.
    void SetForegroundColourInt(int style_n, int colour);
    void SetBackgroundColourInt(int style_n, int colour);
    void SetForegroundColour(int style_n, const wxColour& colour)
    {
        SetForegroundColourInt(style_n, wxColourToInt(colour));
    }
    void SetBackgroundColour(int style_n, const wxColour& colour)
    {
        SetBackgroundColourInt(style_n, wxColourToInt(colour));
    }
    void SetFaceName(int style_n, const wxString& faceName);
    void SetSize(int style_n, int size);
    void SetFontStyle(int style_n, int style);
    void SetUseDefault(int style_n, int mask, bool use_default);
    void SetCase(int style_n, int lettercase);
    void SetBold(int style_n, bool on) { SetFontStyleBit(style_n, TAVRIN_STYLE_FONT_BOLD, on); }
    void SetItalic(int style_n, bool on) { SetFontStyleBit(style_n, TAVRIN_STYLE_FONT_ITALIC, on); }
    void SetUnderlined(int style_n, bool on)
    {
        SetFontStyleBit(style_n, TAVRIN_STYLE_FONT_UNDERLINED, on);
    }
    void SetHidden(int style_n, bool on) { SetFontStyleBit(style_n, TAVRIN_STYLE_FONT_HIDDEN, on); }
    void SetEOLFilled(int style_n, bool on)
    {
        SetFontStyleBit(style_n, TAVRIN_STYLE_FONT_EOLFILLED, on);
    }
    void SetHotSpot(int style_n, bool on)
    {
        SetFontStyleBit(style_n, TAVRIN_STYLE_FONT_HOTSPOT, on);
    }
    // Face name, size, bold, italic and underlined from the font.
    void SetFont(int style_n, const wxFont& font);

    // ------------------------------------------------------------------
    // Indicators 0 to 2 and markers 0 to 31

    int GetIndicatorStyle(int indic_n) const;
    void SetIndicatorStyle(int indic_n, int indic_style);
    wxColour GetIndicatorForeground(int indic_n) const;
    // The style bits that mark text with the indicator.
    int GetIndicatorMask(int indic_n) const;

    int GetMarkerSymbol(int marker_n) const;
    void SetMarkerSymbol(int marker_n, int symbol);
    wxColour GetMarkerForeground(int marker_n) const;
    void SetMarkerForeground(int marker_n, const wxColour& colour);
    wxColour GetMarkerBackground(int marker_n) const;
    void SetMarkerBackground(int marker_n, const wxColour& colour);
    void SetMarker(int marker_n, int symbol, const wxColour& fore, const wxColour& back);

    // Set the seven folder markers to a TAVRIN_FOLDMARGIN_STYLE_XXX; false
    // and no change for any other value.
    bool SetFoldMarginStyle(int fold_margin_style);

    // ------------------------------------------------------------------
    // Editors

    // Push one style into one style of the control; unforced, attributes
    // that use the default are left as the control has them.
    void SetEditorStyle(int editor_style, int style_n, wxTavrin* editor, bool force = false);
    // Define the markers of the set in the control.
    void UpdateEditorMarkers(wxTavrin* editor);
    virtual void UpdateEditor(wxTavrin* editor) wxOVERRIDE;

    // ------------------------------------------------------------------
    // Configuration

    // The configuration line of a style, "key:value" items separated by ",";
    // a "*" before a value marks an attribute that uses the default style's,
    // and the value behind it is the style's own.
    wxString CreateConfigLine(int style_n) const;
    // Apply a configuration line to the style of that name (blanks written
    // as "_"), every value into the style's own field; returns the errors,
    // one per line, or an empty text.
    wxString ParseConfigLine(const wxString& name, const wxString& line);

    bool SaveConfig(wxConfigBase& config, const wxString& configPath, int flags = 0);
    // Returns the errors found; asks whether to repair the group when there
    // are any.
    wxString LoadConfig(wxConfigBase& config, const wxString& configPath);

    // ------------------------------------------------------------------

    static int wxColourToInt(const wxColour& c);
    static wxColour IntTowxColour(int c);

    // The process-wide default set, created with its data.
    static wxTavrinStyles& GetGlobalEditorStyles();

    // Build the initial map once.
    static void Init();

protected:
    wxTavrinStyles_RefData* GetStylesRefData() const { return (wxTavrinStyles_RefData*)m_refData; }
    void SetFontStyleBit(int style_n, int bit, bool on);

    virtual wxObjectRefData* CreateRefData() const wxOVERRIDE;
    virtual wxObjectRefData* CloneRefData(const wxObjectRefData* data) const wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinStyles);
};

#endif // _WX_TAVRIN_TAVRINSTYLS_H_
