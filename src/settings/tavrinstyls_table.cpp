/////////////////////////////////////////////////////////////////////////////
// Name:        src/settings/tavrinstyls_table.cpp
// Purpose:     The initial styles of wxTavrinStyles
/////////////////////////////////////////////////////////////////////////////

#include "tavrinstyls_table.h"

// Fonts of the text and control part styles.
#define CN wxT("Courier New"), 10
// Both this macro and CN stand for two initialisers, the face name and the size, so each fills
// faceName and font_size with one word. They can't be wrapped in parentheses, because the comma
// would then become an operator and yield one value. FOLDER_MARKER nests this one and fills five
// fields, from fore_colour to font_style, which leaves 24 and 35 for use_default and style_uses.
// The compiler doesn't catch a dropped number: without the 0 here, the edge colour row would give
// font_size 0, font_style 60, use_default 1 and style_uses 0, since missing trailing fields become
// zero.
#define NOFONT wxT(""), 0
// Colours and symbol of a folder marker: set from the squares fold margin
// style, which the map starts with.
#define FOLDER_MARKER 0, 0, NOFONT, 0

// In ascending id order: id, name, fore, back, face, size, font style,
// use default, uses.
const TavrinStyleInit wxTavrinStylesInitTable[] = {
    {TAVRIN_STYLE_DEFAULT, wxT("Default text"), 0x000000, 0xFFFFFF, CN, 0, 0, 31},
    {TAVRIN_STYLE_KEYWORD1, wxT("Keyword 1"), 0x0000FF, 0xFFFFFF, CN, 0, 28, 31},
    {TAVRIN_STYLE_KEYWORD2, wxT("Keyword 2"), 0x0000AA, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_KEYWORD3, wxT("Keyword 3"), 0x42426F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_KEYWORD4, wxT("Keyword 4"), 0xAA00AA, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_KEYWORD5, wxT("Keyword 5"), 0x2F2F2F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_KEYWORD6, wxT("Keyword 6"), 0x808080, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_COMMENT, wxT("Comment"), 0x238E23, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_COMMENTDOC, wxT("Comment doc"), 0x238E23, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_COMMENTLINE, wxT("Comment line"), 0x238E23, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_COMMENTOTHER, wxT("Comment other"), 0x238E23, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_CHARACTER, wxT("Character"), 0x9F9F9F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_CHARACTEREOL, wxT("Character EOL"), 0x9F9F9F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_STRING, wxT("String"), 0x2AA52A, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_STRINGEOL, wxT("String EOL"), 0x2AA52A, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_DELIMITER, wxT("Delimiter"), 0xCC3232, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_PUNCTUATION, wxT("Punctuation"), 0xCC3232, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_OPERATOR, wxT("Operator"), 0x000000, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_BRACE, wxT("Brace"), 0x4F2F4F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_COMMAND, wxT("Command"), 0x0000FF, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_IDENTIFIER, wxT("Identifier"), 0x000000, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_LABEL, wxT("Label"), 0x4F2F4F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_NUMBER, wxT("Number"), 0x238E6B, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_PARAMETER, wxT("Parameter"), 0x4F2F4F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_REGEXP, wxT("Regular expression"), 0xDB70DB, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_UUID, wxT("UUID"), 0xDB70DB, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_VALUE, wxT("Value"), 0xDB70DB, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_PREPROCESSOR, wxT("Preprocessor"), 0x808080, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_SCRIPT, wxT("Script"), 0x2F2F2F, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_ERROR, wxT("Error"), 0xFF0000, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_UNDEFINED, wxT("Undefined"), 0x32CC32, 0xFFFFFF, CN, 0, 60, 31},

    {TAVRIN_STYLE_LINENUMBER, wxT("Line numbers"), 0x000000, 0xC0C0C0, CN, 0, 56, 31},
    {TAVRIN_STYLE_BRACELIGHT, wxT("Brace hilight"), 0x0000FF, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_BRACEBAD, wxT("Brace mismatch"), 0xFF0000, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_CONTROLCHAR, wxT("Control character"), 0x000000, 0xFFFFFF, CN, 0, 60, 31},
    {TAVRIN_STYLE_INDENTGUIDE, wxT("Indent guide"), 0x808080, 0xFFFFFF, CN, 0, 60, 3},

    {TAVRIN_STYLE_SELECTION_COLOUR, wxT("Selection colour"), 0xFFFFFF, 0xC0C0C0, NOFONT, 0, 56, 3},
    {TAVRIN_STYLE_WHITESPACE_COLOUR, wxT("Whitespace colour"), 0x000000, 0xFFFFFF, NOFONT, 0, 62,
     3},
    {TAVRIN_STYLE_EDGE_COLOUR, wxT("Edge colour"), 0xC0C0C0, 0xFFFFFF, NOFONT, 0, 60, 1},
    {TAVRIN_STYLE_CARET_COLOUR, wxT("Caret colour"), 0x000000, 0xF9F9F9, NOFONT, 0, 56, 3},
    {TAVRIN_STYLE_FOLD_MARGIN_COLOUR, wxT("Fold margin colour"), 0xE0E0E0, 0xFFFFFF, NOFONT, 0, 56,
     3},

    {TAVRIN_STYLE_INDIC_0, wxT("Indicator 0"), 0x007F00, 0xFFFFFF, NOFONT, wxSTC_INDIC_SQUIGGLE, 28,
     33},
    {TAVRIN_STYLE_INDIC_1, wxT("Indicator 1"), 0x0000FF, 0xFFFFFF, NOFONT, wxSTC_INDIC_TT, 28, 33},
    {TAVRIN_STYLE_INDIC_2, wxT("Indicator 2"), 0xFF0000, 0xFFFFFF, NOFONT, wxSTC_INDIC_PLAIN, 28,
     33},

    {TAVRIN_STYLE_MARKER_BOOKMARK, wxT("Bookmark marker"), 0x000000, 0x33AA55, NOFONT,
     wxSTC_MARK_ROUNDRECT, 24, 35},
    {TAVRIN_STYLE_MARKER_FOLDEREND, wxT("Folder End Marker"), FOLDER_MARKER, 24, 35},
    {TAVRIN_STYLE_MARKER_FOLDEROPENMID, wxT("Folder Open Mid Marker"), FOLDER_MARKER, 24, 35},
    {TAVRIN_STYLE_MARKER_FOLDERMIDTAIL, wxT("Folder Open Mid Tail Marker"), FOLDER_MARKER, 24, 35},
    {TAVRIN_STYLE_MARKER_FOLDERTAIL, wxT("Folder Tail Marker"), FOLDER_MARKER, 24, 35},
    {TAVRIN_STYLE_MARKER_FOLDERSUB, wxT("Folder Sub Marker"), FOLDER_MARKER, 24, 35},
    {TAVRIN_STYLE_MARKER_FOLDER, wxT("Folder Marker"), FOLDER_MARKER, 24, 35},
    {TAVRIN_STYLE_MARKER_FOLDEROPEN, wxT("Folder Open Marker"), FOLDER_MARKER, 24, 35},
};

// The count is taken here because the header declares the array without a size, so WXSIZEOF can't
// work on it in other sources; they have to loop up to this constant. It follows the table by
// itself: the rows above give 52, made of 31 text styles, 5 control part styles, 5 colours, 3
// indicators and 8 markers. It must stay below the table, where the array type is complete. The
// extern declarations in the header also matter, as a const at namespace scope would otherwise be
// local to this source and the linker would not find it.
const size_t wxTavrinStylesInitTableCount = WXSIZEOF(wxTavrinStylesInitTable);

// The seven folder markers of each fold margin style, in the order of the
// markers 31, 30, 29, 28, 25, 26 and 27.
const TavrinFoldMarginInit wxTavrinFoldMarginTable[TAVRIN_FOLDMARGIN_STYLE__MAX] = {
    // arrows: the end and open-mid markers repeat the folder and open ones
    {{wxSTC_MARK_ARROWDOWN, wxSTC_MARK_DOTDOTDOT, wxSTC_MARK_EMPTY, wxSTC_MARK_EMPTY,
      wxSTC_MARK_DOTDOTDOT, wxSTC_MARK_ARROWDOWN, wxSTC_MARK_EMPTY},
     {0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
     {0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}},
    // circles
    {{wxSTC_MARK_CIRCLEMINUS, wxSTC_MARK_CIRCLEPLUS, wxSTC_MARK_VLINE, wxSTC_MARK_LCORNERCURVE,
      wxSTC_MARK_CIRCLEPLUSCONNECTED, wxSTC_MARK_CIRCLEMINUSCONNECTED, wxSTC_MARK_TCORNERCURVE},
     {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
     {0x404040, 0x404040, 0x404040, 0x404040, 0x404040, 0x404040, 0x404040}},
    // squares
    {{wxSTC_MARK_BOXMINUS, wxSTC_MARK_BOXPLUS, wxSTC_MARK_VLINE, wxSTC_MARK_LCORNER,
      wxSTC_MARK_BOXPLUSCONNECTED, wxSTC_MARK_BOXMINUSCONNECTED, wxSTC_MARK_TCORNER},
     {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
     {0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080}},
    // plus and minus
    {{wxSTC_MARK_MINUS, wxSTC_MARK_PLUS, wxSTC_MARK_EMPTY, wxSTC_MARK_EMPTY, wxSTC_MARK_EMPTY,
      wxSTC_MARK_EMPTY, wxSTC_MARK_EMPTY},
     {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
     {0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000}},
};

// Entry i here names the marker that takes symbols[i], fore_colours[i] and back_colours[i] of a
// wxTavrinFoldMarginTable row, so a change of order here needs the same change in all three arrays
// of each row. For example, index 4 is wxSTC_MARKNUM_FOLDEREND, and in the squares row it gets
// wxSTC_MARK_BOXPLUSCONNECTED with 0xFFFFFF on 0x808080; index 0 is wxSTC_MARKNUM_FOLDEROPEN and
// gets wxSTC_MARK_BOXMINUS. The numbers run 31, 30, 29, 28 and then 25, 26, 27, so a marker number
// can't be turned into an index by a plain subtraction; look it up in this array.
const int wxTavrinFoldMarginMarkers[7] = {wxSTC_MARKNUM_FOLDEROPEN,   wxSTC_MARKNUM_FOLDER,
                                          wxSTC_MARKNUM_FOLDERSUB,    wxSTC_MARKNUM_FOLDERTAIL,
                                          wxSTC_MARKNUM_FOLDEREND,    wxSTC_MARKNUM_FOLDEROPENMID,
                                          wxSTC_MARKNUM_FOLDERMIDTAIL};
