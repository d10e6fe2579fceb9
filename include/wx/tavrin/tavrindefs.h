/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrindefs.h
// Purpose:     Command identifiers, option bits, state bits and event types
//              shared by every wxTavrin component
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINDEFS_H_
#define _WX_TAVRIN_TAVRINDEFS_H_

#include <wx/defs.h>
#include <wx/event.h>
#include <wx/stc/stc.h>

// The library is built as a plain shared object with default visibility.
#define WXDLLIMPEXP_TAVRIN
// Expands to the bare type, so extern WXDLLIMPEXP_DATA_TAVRIN(wxClassInfo*) p; reads extern
// wxClassInfo* p;. The type is an argument because an export attribute for data may have to stand
// around it.
#define WXDLLIMPEXP_DATA_TAVRIN(type) type

// The three parts are plain integer literals, so the preprocessor can compare them in #if;
// together they read 1.0.6.
#define WXTAVRIN_MAJOR_VERSION 1
#define WXTAVRIN_MINOR_VERSION 0
#define WXTAVRIN_RELEASE_VERSION 6

class WXDLLIMPEXP_TAVRIN wxTavrin;

// ----------------------------------------------------------------------------
// Option indexes of wxTavrinOptions
// ----------------------------------------------------------------------------

enum TavrinOption_Type
{
    // The values are consecutive from 0, so an entry inserted in the middle shifts the index of
    // each later one. The first five entries, up to TAVRIN_OPTION_CONFIG, hold integers made of
    // the bits in the enums below.
    TAVRIN_OPTION_EDITOR = 0,
    TAVRIN_OPTION_SPLITTER,
    TAVRIN_OPTION_NOTEBOOK,
    TAVRIN_OPTION_FRAME,
    TAVRIN_OPTION_CONFIG,
    TAVRIN_OPTION_FINDREPLACE,
    TAVRIN_OPTION_DEFAULT_FILENAME,
    TAVRIN_OPTION_DEFAULT_FILEPATH,
    TAVRIN_OPTION_DEFAULT_FILEEXTS,
    TAVRIN_OPTION_CFGPATH_BASE,
    TAVRIN_OPTION_CFGPATH_PREFS,
    TAVRIN_OPTION_CFGPATH_STYLES,
    TAVRIN_OPTION_CFGPATH_LANGS,
    TAVRIN_OPTION_CFGPATH_FRAME,
    TAVRIN_OPTION_CFGPATH_FILEHISTORY,
    TAVRIN_OPTION_CFGPATH_FINDREPLACE,

    // Not an option but the number of them, 16 with the present list. It has to stay last to keep
    // counting correctly.
    TAVRIN_OPTION__MAX
};

// Bits of TAVRIN_OPTION_EDITOR
enum TavrinOption_CtrlType
{
    // Bit values are unique only within their own enum: 0x01 is also TAVRIN_SPLITTER_POPUPMENU and
    // TAVRIN_FRAME_SPLITTER. A bit therefore has meaning only when tested against the option it
    // belongs to.
    TAVRIN_CTRL_POPUPMENU = 0x01,
    TAVRIN_CTRL_QUERY_SAVEMODIFIED = 0x02,
    TAVRIN_CTRL_ACCELERATORS = 0x04
};

// Bits of TAVRIN_OPTION_SPLITTER
enum TavrinOption_SplitterType
{
    TAVRIN_SPLITTER_POPUPMENU = 0x01,
    TAVRIN_SPLITTER_NO_EDITOR = 0x02,
    TAVRIN_SPLITTER_SPLIT_SCROLLBARS = 0x04
};

// Bits of TAVRIN_OPTION_NOTEBOOK
enum TavrinOption_NotebookType
{
    TAVRIN_NOTEBOOK_POPUPMENU = 0x01,
    TAVRIN_NOTEBOOK_ALPHABETICAL_PAGES = 0x02,
    TAVRIN_NOTEBOOK_UPDATE_PAGENAMES = 0x04,
    TAVRIN_NOTEBOOK_ALLOW_NO_PAGES = 0x08
};

// Bits of TAVRIN_OPTION_FRAME
enum TavrinOption_FrameType
{
    // Bits are combined with |, for example toolbar, menu bar and status bar give 0x10 | 0x20 |
    // 0x40 = 0x70. The value 0x08 is not assigned.
    TAVRIN_FRAME_SPLITTER = 0x01,
    TAVRIN_FRAME_NOTEBOOK = 0x02,
    TAVRIN_FRAME_SIDEBAR = 0x04,
    TAVRIN_FRAME_TOOLBAR = 0x10,
    TAVRIN_FRAME_MENUBAR = 0x20,
    TAVRIN_FRAME_STATUSBAR = 0x40,
    TAVRIN_FRAME_FILEHISTORY = 0x80
};

// Bits of TAVRIN_OPTION_CONFIG
enum TavrinOption_ConfigType
{
    // The lowest named bit is 0x04; 0x01 and 0x02 have no meaning in this enum.
    TAVRIN_CONFIG_FILEHISTORY = 0x04,
    TAVRIN_CONFIG_FINDREPLACE = 0x08,
    TAVRIN_CONFIG_PREFS = 0x10,
    TAVRIN_CONFIG_STYLES = 0x20,
    TAVRIN_CONFIG_LANGS = 0x40
};

// ----------------------------------------------------------------------------
// Editor state bits
// ----------------------------------------------------------------------------

enum TavrinState_Type
{
    // One bit per state lets the whole state travel in one int and lets two states be compared at
    // once. If an editable document at 0x100 goes to 0x151, the bits that differ are 0x051:
    // modified, can undo and can save. A changed bit tells only that the state flipped; its new
    // value has to be read from the current state.
    TAVRIN_MODIFIED = 0x001,
    TAVRIN_CANCUT = 0x002,
    TAVRIN_CANCOPY = 0x004,
    TAVRIN_CANPASTE = 0x008,
    TAVRIN_CANUNDO = 0x010,
    TAVRIN_CANREDO = 0x020,
    TAVRIN_CANSAVE = 0x040,
    TAVRIN_CANFIND = 0x080,
    TAVRIN_EDITABLE = 0x100,
    // There is no current value to read for this bit, so HasStateChange is the test for it and
    // GetStateValue is not.
    TAVRIN_FILENAME = 0x200 // only ever among the changed bits
};

// ----------------------------------------------------------------------------
// Command identifiers. The values are fixed: they are stored and compared as
// numbers throughout the library.
// ----------------------------------------------------------------------------

enum
{
    // 100 + preference id toggles or sets that preference
    ID_TAVRIN_PREF__FIRST = 100,
    // The range holds 72 ids, for preference ids 0 to 71: preference 5 has command 105, and
    // subtracting ID_TAVRIN_PREF__FIRST gives 5 back. A preference id of 72 would collide with
    // ID_TAVRIN_EXPORT.
    ID_TAVRIN_PREF__LAST = 171,

    ID_TAVRIN_EXPORT = 172,
    ID_TAVRIN_PROPERTIES = 173,
    ID_TAVRIN_PRINT_PAGE_SETUP = 174,
    ID_TAVRIN_PRINT_OPTIONS = 175,
    ID_TAVRIN_COPY_HTML = 176,
    ID_TAVRIN_COPY_PRIMARY = 177,
    ID_TAVRIN_PASTE_NEW = 178,
    ID_TAVRIN_PASTE_RECT = 179,
    ID_TAVRIN_READONLY = 180,
    ID_TAVRIN_COMPLETEWORD = 181,
    ID_TAVRIN_COPYPATH = 182,
    ID_TAVRIN_LINE_CUT = 183,
    ID_TAVRIN_LINE_COPY = 184,
    ID_TAVRIN_LINE_DELETE = 185,
    ID_TAVRIN_LINE_TRANSPOSE = 186,
    ID_TAVRIN_LINE_DUPLICATE = 187,
    ID_TAVRIN_FIND_NEXT = 188,
    ID_TAVRIN_FIND_PREV = 189,
    ID_TAVRIN_FIND_DOWN = 190,
    ID_TAVRIN_GOTO_LINE = 191,
    ID_TAVRIN_UPPERCASE = 192,
    ID_TAVRIN_LOWERCASE = 193,
    ID_TAVRIN_INCREASE_INDENT = 194,
    ID_TAVRIN_DECREASE_INDENT = 195,
    ID_TAVRIN_LINES_JOIN = 196,
    ID_TAVRIN_LINES_SPLIT = 197,
    ID_TAVRIN_TABS_TO_SPACES = 198,
    ID_TAVRIN_SPACES_TO_TABS = 199,
    ID_TAVRIN_CONVERT_EOL = 200,
    ID_TAVRIN_REMOVE_TRAILING_WHITESPACE = 201,
    ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR = 202,
    ID_TAVRIN_COLUMNIZE = 203,
    ID_TAVRIN_INSERT_TEXT = 204,
    ID_TAVRIN_INSERT_DATETIME = 205,
    ID_TAVRIN_VIEW_NONPRINT = 206,
    ID_TAVRIN_FOLDS_TOGGLE_CURRENT = 207,
    ID_TAVRIN_FOLDS_COLLAPSE_LEVEL = 208,
    ID_TAVRIN_FOLDS_EXPAND_LEVEL = 209,
    ID_TAVRIN_FOLDS_COLLAPSE_ALL = 210,
    ID_TAVRIN_FOLDS_EXPAND_ALL = 211,
    ID_TAVRIN_SHOW_FULLSCREEN = 212,
    ID_TAVRIN_BOOKMARKS = 213,
    ID_TAVRIN_BOOKMARK_TOGGLE = 214,
    ID_TAVRIN_BOOKMARK_FIRST = 215,
    ID_TAVRIN_BOOKMARK_PREVIOUS = 216,
    ID_TAVRIN_BOOKMARK_NEXT = 217,
    ID_TAVRIN_BOOKMARK_LAST = 218,
    ID_TAVRIN_BOOKMARK_CLEAR = 219,
    ID_TAVRIN_ZOOM_IN = 220,
    ID_TAVRIN_ZOOM_OUT = 221,
    ID_TAVRIN_SHOW_PREF_DIALOG = 222,
    ID_TAVRIN_SAVE_PREFERENCES = 223,
    ID_TAVRIN_UNSPLIT = 224,
    ID_TAVRIN_SPLIT_HORIZONTAL = 225,
    ID_TAVRIN_SPLIT_VERTICAL = 226,
    ID_TAVRIN_SAVE_ALL = 227,
    ID_TAVRIN_CLOSE_PAGE = 228,
    ID_TAVRIN_CLOSE_ALL_PAGES = 229,
    ID_TAVRIN_WINDOWS = 230,
    ID_TAVRIN_PREVIOUS_PAGE = 231,
    ID_TAVRIN_NEXT_PAGE = 232,
    // The numbering jumps from 232 to 2233 because 233 to 2232 belong to the two notebook page
    // ranges at the end of this enum.
    ID_TAVRIN_SHOW_SIDEBAR = 2233,
    // The frame's windows.
    ID_TAVRIN_SIDE_SPLITTER = 2234,
    ID_TAVRIN_SIDE_NOTEBOOK = 2235,
    ID_TAVRIN_MAIN_SPLITTER = 2236,
    ID_TAVRIN_INSERTCHARS_TAB = 2237,
    ID_TAVRIN_INSERTCHARS_CR = 2238,
    ID_TAVRIN_INSERTCHARS_LF = 2239,
    ID_TAVRIN_INSERTCHARS_ANYCHAR = 2240,
    ID_TAVRIN_INSERTCHARS_RANGE = 2241,
    ID_TAVRIN_INSERTCHARS_NOTRANGE = 2242,
    ID_TAVRIN_INSERTCHARS_BEGIN_LINE = 2243,
    ID_TAVRIN_INSERTCHARS_END_LINE = 2244,
    ID_TAVRIN_INSERTCHARS_TAGGED = 2245,
    ID_TAVRIN_INSERTCHARS_0MORE = 2246,
    ID_TAVRIN_INSERTCHARS_1MORE = 2247,
    ID_TAVRIN_INSERTCHARS_0OR1 = 2248,
    ID_TAVRIN_INSERTCHARS_ALNUM = 2250,
    ID_TAVRIN_INSERTCHARS_ALPHA = 2251,
    ID_TAVRIN_INSERTCHARS_DIGIT = 2252,
    ID_TAVRIN_INSERTCHARS_TABCHARS = 2253,
    ID_TAVRIN_TOOLBAR_FIND_COMBO = 2258,
    ID_TAVRIN_MENU_FILE = 2260,
    ID_TAVRIN_MENU_EDIT = 2261,
    ID_TAVRIN_MENU_SEARCH = 2262,
    ID_TAVRIN_MENU_TOOLS = 2263,
    ID_TAVRIN_MENU_INSERT = 2264,
    ID_TAVRIN_MENU_VIEW = 2265,
    ID_TAVRIN_MENU_BOOKMARK = 2266,
    ID_TAVRIN_MENU_PREFS = 2267,
    ID_TAVRIN_MENU_WINDOW = 2268,
    ID_TAVRIN_MENU_HELP = 2269,
    ID_TAVRIN_MENU_LINE_EDITING = 2270,
    ID_TAVRIN_MENU_GUIDES = 2271,
    ID_TAVRIN_MENU_MARGINS = 2272,
    ID_TAVRIN_MENU_FOLDING = 2273,
    ID_TAVRIN_MENU_GOTO_PAGE = 2274,
    ID_TAVRIN_MENU_CLOSE_PAGE = 2275,
    ID_TAVRIN_MENU_INSERTCHARS_REGEXP = 2276,
    ID_TAVRIN_FILE_TREECTRL = 2278,
    // notebook page commands: start + page index
    ID_TAVRIN_GOTO_PAGE_START = 233,
    // The range is inclusive and holds 1000 ids, so page indexes 0 to 999 fit. Index 1000 would
    // give 1233, which is the command to close page 0.
    ID_TAVRIN_GOTO_PAGE_END = 1232,
    // Has the same length as the range above, so page 4 is 237 there and 1237 here. Subtracting
    // the start of the matching range gives the page index again.
    ID_TAVRIN_CLOSE_PAGE_START = 1233,
    // The last id before ID_TAVRIN_SHOW_SIDEBAR, so the range cannot grow without moving fixed
    // values.
    ID_TAVRIN_CLOSE_PAGE_END = 2232
};

// ----------------------------------------------------------------------------
// wxTavrinEvent: the editor's state, focus and shell events. The changed
// state bits are the event's int, the current bits its extra long and the
// document's full path its string.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinEvent : public wxCommandEvent
{
public:
    // Each argument has a default because the class information factory needs a constructor
    // callable without arguments. The id comes first here but second in wxCommandEvent, so the two
    // are swapped on the way to the base class.
    wxTavrinEvent(int id = 0, wxEventType commandType = wxEVT_NULL, wxObject* obj = NULL,
                  int changed = 0, int state = 0, const wxString& fileName = wxEmptyString)
        : wxCommandEvent(commandType, id)
    {
        // The event keeps only the pointer and does not own the sender.
        SetEventObject(obj);
        SetInt(changed);
        SetExtraLong(state);
        SetString(fileName);
    }
    // The class adds no data of its own, so copying the base part carries over both sets of state
    // bits and the path.
    wxTavrinEvent(const wxTavrinEvent& event) : wxCommandEvent(event) {}

    // The state bits that changed and the current state bits
    int GetStateChange() const { return GetInt(); }
    // The constructor stored an int in the long, so the cast back loses nothing.
    int GetState() const { return (int)GetExtraLong(); }
    // With several bits in the argument, one match is enough. For a change of 0x051, asking for
    // TAVRIN_CANUNDO | TAVRIN_CANREDO gives 0x051 & 0x030 = 0x010, which is true although redo did
    // not change.
    bool HasStateChange(int stateChange) const { return (GetInt() & stateChange) != 0; }
    // Reads the current bits, not the changed ones, and is likewise true when at least one of
    // several requested bits is set.
    bool GetStateValue(int stateValue) const { return (GetExtraLong() & stateValue) != 0; }

    // Queued events are delivered as clones. Without this override the inherited Clone would still
    // compile but make a plain wxCommandEvent, and handlers would receive it through a
    // wxTavrinEvent reference. The caller owns the returned object.
    virtual wxEvent* Clone() const wxOVERRIDE { return new wxTavrinEvent(*this); }

private:
    // Needs one matching implementation macro in a source file. Assignment is disabled, so copies
    // are made through the copy constructor.
    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxTavrinEvent);
};

// The parameter type lets wxTavrinEventHandler check a handler's signature at compile time: a
// method taking wxCommandEvent& is rejected.
typedef void (wxEvtHandler::*wxTavrinEventFunction)(wxTavrinEvent&);
#define wxTavrinEventHandler(func) wxEVENT_HANDLER_CAST(wxTavrinEventFunction, func)

// The library's event types, in order of definition.
wxDECLARE_EVENT(wxEVT_TAVRIN_CREATED, wxCommandEvent);
// These lines only declare the types; each needs exactly one definition in a source file. The
// class named second is what a handler receives, so it has to agree with the class of the event
// actually sent and with the handler cast in the table macro below.
wxDECLARE_EVENT(wxEVT_TAVRINSPLITTER_CREATED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_TAVRINNOTEBOOK_CREATED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_TAVRIN_STATE_CHANGED, wxTavrinEvent);
wxDECLARE_EVENT(wxEVT_TAVRIN_SET_FOCUS, wxTavrinEvent);
wxDECLARE_EVENT(wxEVT_TAVRIN_POPUPMENU, wxCommandEvent);
// Carries a wxStyledTextEvent, so its handler can read the margin and position as for the
// control's own margin click.
wxDECLARE_EVENT(wxEVT_TAVRIN_MARGINDCLICK, wxStyledTextEvent);
wxDECLARE_EVENT(wxEVT_TAVRINSPLITTER_CREATE_EDITOR, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_TAVRINNOTEBOOK_CREATE_SPLITTER, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_TAVRINSPLITTER_SPLIT_BEGIN, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_TAVRINNOTEBOOK_PAGE_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_TAVRINSHELL_ENTER, wxTavrinEvent);

// The macros below make entries for static event tables. The id is compared with the id in the
// event, and wxID_ANY accepts each sender. The expansion already ends in a comma, so entries are
// written without one.
#define EVT_TAVRIN_CREATED(id, fn)                                                                 \
    wx__DECLARE_EVT1(wxEVT_TAVRIN_CREATED, id, wxCommandEventHandler(fn))
#define EVT_TAVRINSPLITTER_CREATED(id, fn)                                                         \
    wx__DECLARE_EVT1(wxEVT_TAVRINSPLITTER_CREATED, id, wxCommandEventHandler(fn))
#define EVT_TAVRINNOTEBOOK_CREATED(id, fn)                                                         \
    wx__DECLARE_EVT1(wxEVT_TAVRINNOTEBOOK_CREATED, id, wxCommandEventHandler(fn))
#define EVT_TAVRIN_STATE_CHANGED(id, fn)                                                           \
    wx__DECLARE_EVT1(wxEVT_TAVRIN_STATE_CHANGED, id, wxTavrinEventHandler(fn))
#define EVT_TAVRIN_SET_FOCUS(id, fn)                                                               \
    wx__DECLARE_EVT1(wxEVT_TAVRIN_SET_FOCUS, id, wxTavrinEventHandler(fn))
#define EVT_TAVRIN_POPUPMENU(id, fn)                                                               \
    wx__DECLARE_EVT1(wxEVT_TAVRIN_POPUPMENU, id, wxCommandEventHandler(fn))
#define EVT_TAVRIN_MARGINDCLICK(id, fn)                                                            \
    wx__DECLARE_EVT1(wxEVT_TAVRIN_MARGINDCLICK, id, wxStyledTextEventHandler(fn))
#define EVT_TAVRINSPLITTER_CREATE_EDITOR(id, fn)                                                   \
    wx__DECLARE_EVT1(wxEVT_TAVRINSPLITTER_CREATE_EDITOR, id, wxCommandEventHandler(fn))
#define EVT_TAVRINNOTEBOOK_CREATE_SPLITTER(id, fn)                                                 \
    wx__DECLARE_EVT1(wxEVT_TAVRINNOTEBOOK_CREATE_SPLITTER, id, wxCommandEventHandler(fn))
#define EVT_TAVRINSPLITTER_SPLIT_BEGIN(id, fn)                                                     \
    wx__DECLARE_EVT1(wxEVT_TAVRINSPLITTER_SPLIT_BEGIN, id, wxCommandEventHandler(fn))
#define EVT_TAVRINNOTEBOOK_PAGE_CHANGED(id, fn)                                                    \
    wx__DECLARE_EVT1(wxEVT_TAVRINNOTEBOOK_PAGE_CHANGED, id, wxCommandEventHandler(fn))
#define EVT_TAVRINSHELL_ENTER(id, fn)                                                              \
    wx__DECLARE_EVT1(wxEVT_TAVRINSHELL_ENTER, id, wxTavrinEventHandler(fn))

// ----------------------------------------------------------------------------
// wxTavrinRecursionGuard: guards a handler against re-entry through nested
// event processing (message boxes, dialogs), not against threads.
// ----------------------------------------------------------------------------

typedef int wxTavrinRecursionGuardFlag;

// Meant as a local variable at the top of a handler, on a flag that starts at 0 and outlives the
// call, such as a member of the window. The guard only counts and reports; the handler itself has
// to ask IsInside and return. An outer call finds 0 and raises it to 1, a nested call finds 1,
// reports true and raises it to 2, and leaving both brings it back to 0.
class WXDLLIMPEXP_TAVRIN wxTavrinRecursionGuard
{
public:
    wxTavrinRecursionGuard(wxTavrinRecursionGuardFlag& flag) : m_flag(flag)
    {
        // The value before the increment decides. The count goes up even when the code was already
        // running, because the destructor lowers it in either case.
        m_isInside = (flag++ != 0);
    }
    ~wxTavrinRecursionGuard()
    {
        wxASSERT_MSG(m_flag > 0, wxT("unbalanced wxTavrinRecursionGuards!?"));
        // Runs on each way out of the scope, early returns and exceptions included, so a handler
        // cannot stay locked after leaving.
        m_flag--;
    }

    // True when the guarded code was already running.
    bool IsInside() const { return m_isInside; }

private:
    // Has to be a reference: nested guards see each other only through the one shared counter, and
    // a copy would lose the count with the guard.
    wxTavrinRecursionGuardFlag& m_flag;
    // Stored at construction because the counter cannot answer later: once a guard exists it is at
    // least 1 for the outer call too.
    bool m_isInside;
};

#endif // _WX_TAVRIN_TAVRINDEFS_H_
