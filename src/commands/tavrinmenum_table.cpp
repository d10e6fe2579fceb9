/////////////////////////////////////////////////////////////////////////////
// Name:        src/commands/tavrinmenum_table.cpp
// Purpose:     The command table and the default accelerators
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinprefs.h>

#include <wx/artprov.h>
#include <wx/intl.h>

// Defines the editor's commands, default shortcuts and two id lists as constant data, so adding or
// changing a command is mostly a matter of editing rows. A command row is identified by its id
// together with its context, and gives the label, help, item kind and art for that place in the
// interface. The accelerator rows and the editor list refer back to commands by id alone, while
// the preference list holds bare preference numbers. Each array ends in a marker that must stay
// last: a row with id 0, an all-zero accelerator, 0 for the editor ids and -1 for the preferences.
#define PREF(id) (ID_TAVRIN_PREF__FIRST + (id))

// Short names for the columns that most rows share.
#define MENU TAVRIN_COMMAND_MENU
// Marks the second row of a command that is worded differently in the notebook popup. wxID_NEW,
// for example, takes its stock label in the MENU row but reads "&Add empty page" here. Because the
// id is repeated, a lookup must compare the context too. Each popup row stands after the MENU row
// of the same id, so a search by id alone that stops at the first match would return the MENU
// wording. These rows give their own label with a stock id of 0, and leave out the art and the
// tool texts.
#define POPUP TAVRIN_COMMAND_NOTEBOOK_POPUP
// Used by one row, the "&Close" form of ID_TAVRIN_CLOSE_PAGE, which makes that command the one
// with three rows: "&Close current page" for MENU, "Close current page" for POPUP and "&Close"
// here. This context is not the same thing as TAVRIN_MENU_WINDOW_MENU in the accelerator table,
// which is a menu kind. The split and page commands have their shortcuts listed under that menu
// kind, yet their main rows carry the MENU context. Accelerator rows have no context column at
// all, so one shortcut applies to the id and not to a particular wording of it.
#define WINDOW TAVRIN_COMMAND_WINDOW_MENU
// The kind for items that hold no state. It also fills the column where the kind has little to
// say: the submenu titles, the closing row, and the two zoom commands, which have a NULL label and
// a stock id of 0 and so supply only tool art and tool texts. Preferences that take a value
// instead of an on/off state are NORMAL as well, such as PREF(TAVRIN_PREF_EDGE_COLUMN), whereas
// PREF(TAVRIN_PREF_EDGE_MODE) beside it is CHECK. wxWidgets asserts when a normal item is checked,
// so such a preference must stay out of wxTavrinPrefCheckIds.
#define NORMAL wxITEM_NORMAL
// The kind for items with their own on/off mark, independent of their neighbours. Every entry of
// wxTavrinPrefCheckIds has to match a row of this kind, so changing a row to NORMAL means removing
// its preference from that list, and a new entry there needs a CHECK row here. The reverse does
// not hold: ID_TAVRIN_READONLY, ID_TAVRIN_FIND_DOWN, ID_TAVRIN_VIEW_NONPRINT,
// ID_TAVRIN_SHOW_FULLSCREEN and ID_TAVRIN_SHOW_SIDEBAR are check items without a preference
// number, so that list cannot supply their state.
#define CHECK wxITEM_CHECK
// The kind for the three split states: unsplit, horizontal and vertical. In wxWidgets, radio items
// appended one after another to a menu form a group in which choosing one clears the others. The
// grouping comes from their position in the menu, not from this table, so whatever builds the menu
// has to add the three side by side; a separator or an item of another kind between them would
// break them into separate groups, and two states could then show as chosen at once.
#define RADIO wxITEM_RADIO
// Stands for a text that comes from wxWidgets' stock items. In the label column the id to look up
// is in the next column, and it can differ from the command: wxID_CLEAR borrows the label of
// wxID_DELETE, and ID_TAVRIN_MENU_PREFS that of wxID_PREFERENCES. Rows with their own label put 0
// there. As the macro is plain NULL, code reading the table cannot tell it from a NULL written
// out, as in the zoom rows; a nonzero stock id is what sets a stock label apart. A stock label
// does not imply a stock shortcut: wxID_REPLACE has one but is bound to Ctrl+H explicitly.
#define STOCK NULL
// Marks a literal for translation but leaves it unchanged, because wxTRANSLATE yields the same
// string. The tables are constant data set up before a locale can be chosen, so the translation
// has to be looked up when a text is shown. The string is its own catalogue key: "&Close current
// page" and "Close current page" are separate entries, and editing a text detaches it from its
// existing translations. The catalogue tool reads the source without expanding macros, so it must
// be told that T is a keyword. Keep the includes above these short macros, or they could rewrite
// names inside the headers.
#define T(s) wxTRANSLATE(s)

// clang-format off
const wxTavrinCommandInfo wxTavrinCommandTable[] =
{
    // id, context, label, stock label id, help, kind, menu art,
    //     tool art, tool short help, key suffix, tool long help

    // File and document commands
    { wxID_NEW, MENU, STOCK, wxID_NEW, T("Clear contents and start a new file"), NORMAL, wxART_TAVRIN_NEW,
        wxART_TAVRIN_NEW, STOCK, true, T("Clear editor for new file") },
    { wxID_NEW, POPUP, T("&Add empty page"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { wxID_OPEN, MENU, STOCK, wxID_OPEN, T("Open file"), NORMAL, wxART_TAVRIN_OPEN,
        wxART_TAVRIN_OPEN, STOCK, true, T("Open a file to edit") },
    { wxID_OPEN, POPUP, T("&Open file(s)..."), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_CLOSE_PAGE, MENU, T("&Close current page"), 0, T("Close current page"), NORMAL, wxART_TAVRIN_CLOSE,
        NULL, NULL, false, NULL },
    { ID_TAVRIN_CLOSE_PAGE, POPUP, T("Close current page"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_CLOSE_PAGE, WINDOW, T("&Close"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_CLOSE_ALL_PAGES, MENU, T("Close all pages..."), 0, T("Close all pages"), NORMAL, NULL,
        NULL, NULL, false, NULL },
    { ID_TAVRIN_CLOSE_ALL_PAGES, POPUP, T("Close all pages..."), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { wxID_SAVE, MENU, STOCK, wxID_SAVE, T("Save current file"), NORMAL, wxART_TAVRIN_SAVE,
        wxART_TAVRIN_SAVE, STOCK, true, T("Save current file") },
    { wxID_SAVEAS, MENU, STOCK, wxID_SAVEAS, T("Save as file"), NORMAL, wxART_TAVRIN_SAVEAS,
        wxART_TAVRIN_SAVEAS, STOCK, true, T("Save to a specific filename") },
    { ID_TAVRIN_SAVE_ALL, MENU, T("Save A&ll"), 0, T("Save all files"), NORMAL, wxART_TAVRIN_SAVEALL,
        wxART_TAVRIN_SAVEALL, T("Save all files"), true, T("Save all open files") },
    { ID_TAVRIN_SAVE_ALL, POPUP, T("&Save all files"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { wxID_REVERT, MENU, STOCK, wxID_REVERT, T("Revert to saved version of the file"), NORMAL, NULL,
        NULL, NULL, false, NULL },
    { ID_TAVRIN_EXPORT, MENU, T("E&xport..."), 0, T("Export to file"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_PROPERTIES, MENU, STOCK, wxID_PROPERTIES, T("Show document properties dialog"), NORMAL, NULL,
        NULL, NULL, false, NULL },
    { wxID_PRINT, MENU, STOCK, wxID_PRINT, T("Print current document"), NORMAL, wxART_TAVRIN_PRINT,
        wxART_TAVRIN_PRINT, STOCK, true, STOCK },
    { wxID_PREVIEW, MENU, STOCK, wxID_PREVIEW, T("Print preview of the current document"), NORMAL,
        wxART_TAVRIN_PRINTPREVIEW, wxART_TAVRIN_PRINTPREVIEW, STOCK, true, STOCK },
    { ID_TAVRIN_PRINT_PAGE_SETUP, MENU, T("Printer pa&ge setup..."), 0, T("Setup the printout page"), NORMAL,
        wxART_TAVRIN_PRINTPAGESETUP, NULL, NULL, false, NULL },
    { ID_TAVRIN_PRINT_OPTIONS, MENU, T("Printer options..."), 0, T("Set other printout options"), NORMAL,
        wxART_TAVRIN_PRINTPREVIEW, NULL, NULL, false, NULL },
    { wxID_EXIT, MENU, STOCK, wxID_EXIT, T("Exit editor"), NORMAL, wxART_TAVRIN_QUIT,
        wxART_TAVRIN_QUIT, STOCK, true, STOCK },

    // Edit commands
    { wxID_UNDO, MENU, STOCK, wxID_UNDO, T("Undo last operation"), NORMAL, wxART_TAVRIN_UNDO,
        wxART_TAVRIN_UNDO, STOCK, true, T("Undo last editing") },
    { wxID_REDO, MENU, STOCK, wxID_REDO, T("Redo last undo"), NORMAL, wxART_TAVRIN_REDO,
        wxART_TAVRIN_REDO, STOCK, true, T("Redo last undo") },
    { wxID_CUT, MENU, STOCK, wxID_CUT, T("Cut selected text to clipboard"), NORMAL, wxART_TAVRIN_CUT,
        wxART_TAVRIN_CUT, STOCK, true, T("Cut selected text") },
    { wxID_COPY, MENU, STOCK, wxID_COPY, T("Copy selected text to clipboard"), NORMAL, wxART_TAVRIN_COPY,
        wxART_TAVRIN_COPY, STOCK, true, T("Copy selected text") },
    { ID_TAVRIN_COPY_HTML, MENU, T("Copy as &HTML"), 0, T("Copy selected text to clipboard with text markup"),
        NORMAL, wxART_TAVRIN_COPY, NULL, NULL, false, NULL },
    { wxID_PASTE, MENU, STOCK, wxID_PASTE, T("Paste text from clipboard"), NORMAL, wxART_TAVRIN_PASTE,
        wxART_TAVRIN_PASTE, STOCK, true, T("Paste text at cursor") },
    { ID_TAVRIN_PASTE_RECT, MENU, T("Paste &Rect"), 0, T("Paste rectangular text from clipboard (select with Shift+Alt)"),
        NORMAL, wxART_TAVRIN_PASTE, NULL, NULL, false, NULL },
    { ID_TAVRIN_PASTE_NEW, MENU, T("Paste as &New"), 0, T("Paste text from clipboard into new notebook tab"),
        NORMAL, wxART_TAVRIN_OPEN, NULL, NULL, false, NULL },
    { wxID_CLEAR, MENU, STOCK, wxID_DELETE, T("Delete selection"), NORMAL, wxART_TAVRIN_CLEAR,
        NULL, NULL, false, NULL },
    { wxID_SELECTALL, MENU, STOCK, wxID_SELECTALL, T("Selects entire document"), NORMAL, NULL,
        NULL, NULL, false, NULL },
    { ID_TAVRIN_LINE_CUT, MENU, T("Line Cu&t"), 0, T("Cut current line to clipboard"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_LINE_COPY, MENU, T("Line &Copy"), 0, T("Copy current line to clipboard"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_LINE_DELETE, MENU, T("Line &Delete"), 0, T("Delete current line"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_LINE_TRANSPOSE, MENU, T("Line &Transpose"), 0, T("Transpose current line upwards"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_LINE_DUPLICATE, MENU, T("Line D&uplicate"), 0, T("Duplicate current line"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_READONLY, MENU, T("Read only"), 0, T("Make document read only"), CHECK, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_COMPLETEWORD, MENU, T("Complete w&ord"), 0, T("Complete word at cursor"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_COPYPATH, MENU, T("Copy &path"), 0, T("Copy full path to clipboard"), NORMAL, NULL, NULL, NULL, false, NULL },

    // Search commands
    { wxID_FIND, MENU, STOCK, wxID_FIND, T("Find text"), NORMAL, wxART_TAVRIN_FIND,
        wxART_TAVRIN_FIND, STOCK, true, T("Find text in document...") },
    { ID_TAVRIN_FIND_NEXT, MENU, T("Find &Next"), 0, T("Find next occurance"), NORMAL, wxART_TAVRIN_FINDNEXT,
        wxART_TAVRIN_FINDDOWN, T("Find next"), true, T("Find next occurance in document") },
    { ID_TAVRIN_FIND_PREV, MENU, T("Find &Previous"), 0, T("Find previous occurance"), NORMAL, wxART_TAVRIN_FINDUP,
        wxART_TAVRIN_FINDUP, T("Find previous"), true, T("Find previous occurance in document") },
    { ID_TAVRIN_FIND_DOWN, MENU, T("Search For&ward"), 0, T("Search forward/reverse in document"), CHECK, NULL,
        NULL, NULL, false, NULL },
    { wxID_REPLACE, MENU, STOCK, wxID_REPLACE, T("Replace text"), NORMAL, wxART_TAVRIN_REPLACE,
        wxART_TAVRIN_REPLACE, STOCK, true, T("Replace text in document") },
    { ID_TAVRIN_GOTO_LINE, MENU, T("&Go To..."), 0, T("Goto line number"), NORMAL, NULL, NULL, NULL, false, NULL },

    // Tools and insert commands
    { ID_TAVRIN_UPPERCASE, MENU, T("Selection &uppercase"), 0, T("Convert the selected text to uppercase"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_LOWERCASE, MENU, T("Selection &lowercase"), 0, T("Convert the selected text to lowercase"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INCREASE_INDENT, MENU, T("&Increase indent"), 0, T("Increase indent of selected text or current line"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_DECREASE_INDENT, MENU, T("&Decrease indent"), 0, T("Decrease indent of selected text or current line"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_LINES_JOIN, MENU, T("&Join selected lines"), 0, T("Join selected lines together"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_LINES_SPLIT, MENU, T("&Split selected lines"), 0, T("Split selected lines to edge marker"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_TABS_TO_SPACES, MENU, T("Convert &tabs to spaces"), 0, T("Convert tabs to spaces in selection or current line"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_SPACES_TO_TABS, MENU, T("Convert s&paces to tabs"), 0, T("Convert spaces to tabs in selection or current line"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_CONVERT_EOL, MENU, T("Convert &EOL characters..."), 0, T("Convert all end of line characters in doc"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_REMOVE_TRAILING_WHITESPACE, MENU, T("Remove trailing &whitespace"), 0, T("Remove whitespace at the ends of lines"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR, MENU, T("Remove w&hitespace at cursor"), 0, T("Remove whitespace before and after cursor"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_COLUMNIZE, MENU, T("&Columnize..."), 0, T("Reformat selected lines in columns..."), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERT_TEXT, MENU, T("I&nsert text..."), 0, T("Prepend, Append, or insert text at column..."), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERT_DATETIME, MENU, T("Insert &date and time"), 0, T("Insert date and time"), NORMAL, NULL, NULL, NULL, false, NULL },

    // View commands
    { PREF(TAVRIN_PREF_WRAP_MODE), MENU, T("&Wrap text to window"), 0, T("Wrap the text to fit inside window"), CHECK, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_VIEW_NONPRINT, MENU, T("&Nonprinting Characters"), 0, T("Show end of line symbols and whitespace"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_VIEW_EOL), MENU, T("&EOL"), 0, T("Show end of line symbols"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_VIEW_WHITESPACE), MENU, T("Whi&tespace"), 0, T("Show whitespace using symbols"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_INDENT_GUIDES), MENU, T("Show indent &guides"), 0, T("Show indentation column guides"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_EDGE_MODE), MENU, T("Show l&ong line guide"), 0, T("Show column guide for long lines"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_EDGE_COLUMN), MENU, T("Set long l&ine guide column..."), 0, T("Set column long line guide..."), NORMAL, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_VIEW_LINE_MARGIN), MENU, T("Show &line number margin"), 0, T("Show line number margin"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_VIEW_MARKER_MARGIN), MENU, T("Show &marker margin"), 0, T("Show a margin for markers"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_VIEW_FOLD_MARGIN), MENU, T("Show &folding margin"), 0, T("Show code folding margin"), CHECK, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_FOLDS_TOGGLE_CURRENT, MENU, T("To&ggle current fold"), 0, T("Toggle the current fold level"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_FOLDS_COLLAPSE_LEVEL, MENU, T("&Collapse folds below level..."), 0, T("Collapse all folds below the level in document"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_FOLDS_EXPAND_LEVEL, MENU, T("E&xpand folds above level..."), 0, T("Expand all folds above the level in document"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_FOLDS_COLLAPSE_ALL, MENU, T("&Collapse all folds"), 0, T("Collapse all folds in document"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_FOLDS_EXPAND_ALL, MENU, T("E&xpand all folds"), 0, T("Expand all folds in document"), NORMAL, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_HIGHLIGHT_SYNTAX), MENU, T("S&yntax coloring"), 0, T("Hilight document based on the syntax"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_ZOOM), MENU, T("&Scale font size..."), 0, T("Increase or decrease the size of the text"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_ZOOM_OUT, MENU, NULL, 0, "", NORMAL, NULL, wxART_TAVRIN_MINUS, T("Scale down"), false, T("Scale down") },
    { ID_TAVRIN_ZOOM_IN, MENU, NULL, 0, "", NORMAL, NULL, wxART_TAVRIN_PLUS, T("Scale up"), false, T("Scale up") },
    { ID_TAVRIN_SHOW_FULLSCREEN, MENU, T("Show f&ullscreen"), 0, T("Show the editor fullscreen"), CHECK, NULL, NULL, NULL, false, NULL },

    // Bookmark commands
    { ID_TAVRIN_BOOKMARKS, MENU, T("&Bookmarks..."), 0, T("View all bookmarks"), NORMAL, wxART_HELP_BOOK, NULL, NULL, false, NULL },
    { ID_TAVRIN_BOOKMARK_TOGGLE, MENU, T("&Toggle bookmark"), 0, T("Toggle a bookmark on cursor line"), NORMAL, wxART_ADD_BOOKMARK,
        wxART_ADD_BOOKMARK, T("Toggle bookmark"), false, T("Toggle a bookmark on cursor line") },
    { ID_TAVRIN_BOOKMARK_FIRST, MENU, T("&First bookmark"), 0, T("Goto first bookmark"), NORMAL, wxART_GO_UP,
        wxART_GO_UP, T("First bookmark"), false, T("Goto first bookmark") },
    { ID_TAVRIN_BOOKMARK_PREVIOUS, MENU, T("&Previous bookmark"), 0, T("Goto previous bookmark"), NORMAL, wxART_GO_BACK,
        wxART_GO_BACK, T("Previous bookmark"), false, T("Goto previous bookmark") },
    { ID_TAVRIN_BOOKMARK_NEXT, MENU, T("&Next bookmark"), 0, T("Goto next bookmark"), NORMAL, wxART_GO_FORWARD,
        wxART_GO_FORWARD, T("Next bookmark"), false, T("Goto next bookmark") },
    { ID_TAVRIN_BOOKMARK_LAST, MENU, T("&Last bookmark"), 0, T("Goto last bookmark"), NORMAL, wxART_GO_DOWN,
        wxART_GO_DOWN, T("Last bookmark"), false, T("Goto last bookmark") },
    { ID_TAVRIN_BOOKMARK_CLEAR, MENU, T("&Clear all bookmarks"), 0, T("Clear all bookmarks"), NORMAL, wxART_DEL_BOOKMARK,
        wxART_DEL_BOOKMARK, T("Clear bookmarks"), false, T("Clear all bookmarks") },

    // Preference commands
    { ID_TAVRIN_SHOW_PREF_DIALOG, MENU, T("Show &preference dialog..."), 0, T("Show preference dialog..."), NORMAL, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_USE_TABS), MENU, T("Use &tabs"), 0, T("Tab key inserts a tab character"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_TAB_INDENTS), MENU, T("Tab &indents"), 0, T("Tab key indents"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_BACKSPACE_UNINDENTS), MENU, T("&Backspace unindents"), 0, T("Backspace key unindents"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_AUTO_INDENT), MENU, T("&Auto indent"), 0, T("Indent new lines to previous indentation"), CHECK, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_TAB_WIDTH), MENU, T("Set tab &width..."), 0, T("Set the number of spaces to show for tab character"), NORMAL, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_INDENT_WIDTH), MENU, T("Set indent wi&dth..."), 0, T("Set the number of spaces to use for indentation"), NORMAL, NULL, NULL, NULL, false, NULL },
    { PREF(TAVRIN_PREF_EOL_MODE), MENU, T("&EOL Mode..."), 0, T("Set the end of line mode"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_SAVE_PREFERENCES, MENU, T("Save preferences"), 0, T("Save current preferences"), NORMAL, wxART_TAVRIN_SAVE, NULL, NULL, false, NULL },

    // Splitter, notebook and window commands
    { ID_TAVRIN_UNSPLIT, MENU, T("&Unsplit editor"), 0, T("Unsplit the editor"), RADIO, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_SPLIT_HORIZONTAL, MENU, T("Split editor &horizontally"), 0, T("Split editor horizontally"), RADIO, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_SPLIT_VERTICAL, MENU, T("Split editor &vertically"), 0, T("Split editor vertically"), RADIO, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_SHOW_SIDEBAR, MENU, T("&Show sidebar"), 0, T("Show the sidebar panel"), CHECK, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_PREVIOUS_PAGE, MENU, T("Pr&evious page"), 0, T("Goto previous page"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_PREVIOUS_PAGE, POPUP, T("Previous page"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_NEXT_PAGE, MENU, T("Ne&xt page"), 0, T("Goto next page"), NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_NEXT_PAGE, POPUP, T("Next page"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_WINDOWS, MENU, T("&Windows..."), 0, T("Manage opened windows"), NORMAL, NULL, NULL, NULL, false, NULL },

    // Help command
    { wxID_ABOUT, MENU, STOCK, wxID_ABOUT, T("About this program"), NORMAL, wxART_TAVRIN_APP, NULL, NULL, false, NULL },

    // Insert-characters commands
    { ID_TAVRIN_INSERTCHARS_TAB, MENU, T("Tab character"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_CR, MENU, T("Carriage return"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_LF, MENU, T("Line feed"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_ANYCHAR, MENU, T("Any character"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_RANGE, MENU, T("Character in range"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_NOTRANGE, MENU, T("Character not in range"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_BEGIN_LINE, MENU, T("Beginning of line"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_END_LINE, MENU, T("End of line"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_TAGGED, MENU, T("Tagged expression"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_0MORE, MENU, T("0 or more matches"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_1MORE, MENU, T("1 or more matches"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_0OR1, MENU, T("0 or 1 matches"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_ALNUM, MENU, T("Alphanumeric characters"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_ALPHA, MENU, T("Alphabetical characters"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_DIGIT, MENU, T("Numeric characters"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_INSERTCHARS_TABCHARS, MENU, T("Tab characters"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },

    // Submenus
    { ID_TAVRIN_MENU_FILE, MENU, STOCK, wxID_FILE, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_EDIT, MENU, STOCK, wxID_EDIT, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_SEARCH, MENU, T("&Search"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_TOOLS, MENU, T("&Tools"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_INSERT, MENU, T("&Insert"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_VIEW, MENU, T("&View"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_BOOKMARK, MENU, T("&Bookmarks"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_PREFS, MENU, STOCK, wxID_PREFERENCES, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_WINDOW, MENU, T("&Window"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_HELP, MENU, STOCK, wxID_HELP, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_LINE_EDITING, MENU, T("L&ine Editing"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_GUIDES, MENU, T("&Guides"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_MARGINS, MENU, T("&Margins"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_FOLDING, MENU, T("&Folding"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_GOTO_PAGE, MENU, T("Goto page"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_CLOSE_PAGE, MENU, T("Close page"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },
    { ID_TAVRIN_MENU_INSERTCHARS_REGEXP, MENU, T("Regexp"), 0, "", NORMAL, NULL, NULL, NULL, false, NULL },

    { 0, MENU, NULL, 0, NULL, NORMAL, NULL, NULL, NULL, false, NULL }
};

// The default accelerators, by menu kind in the order they are added.
const wxTavrinAccelInfo wxTavrinAccelTable[] =
{
    { TAVRIN_MENU_FILE_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_NEW },
    { TAVRIN_MENU_FILE_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_OPEN },
    { TAVRIN_MENU_FILE_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_SAVE },
    { TAVRIN_MENU_FILE_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_SAVEAS },
    { TAVRIN_MENU_FILE_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_PRINT },
    { TAVRIN_MENU_FILE_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_PREVIEW },
    { TAVRIN_MENU_FILE_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_EXIT },
    { TAVRIN_MENU_FILE_MENU, wxACCEL_ALT, WXK_RETURN, ID_TAVRIN_PROPERTIES },
    { TAVRIN_MENU_FILE_MENU, wxACCEL_CTRL, 'W', ID_TAVRIN_CLOSE_PAGE },
    { TAVRIN_MENU_FILE_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'W', ID_TAVRIN_CLOSE_ALL_PAGES },
    { TAVRIN_MENU_FILE_MENU, wxACCEL_CTRL, WXK_F4, ID_TAVRIN_CLOSE_PAGE },
    { TAVRIN_MENU_FILE_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'A', ID_TAVRIN_SAVE_ALL },

    { TAVRIN_MENU_EDIT_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_UNDO },
    { TAVRIN_MENU_EDIT_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_REDO },
    { TAVRIN_MENU_EDIT_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_CUT },
    { TAVRIN_MENU_EDIT_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_COPY },
    { TAVRIN_MENU_EDIT_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_PASTE },
    { TAVRIN_MENU_EDIT_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_SELECTALL },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'V', ID_TAVRIN_PASTE_NEW },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL | wxACCEL_ALT, 'V', ID_TAVRIN_PASTE_RECT },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL, 'L', ID_TAVRIN_LINE_CUT },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'T', ID_TAVRIN_LINE_COPY },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'C', ID_TAVRIN_COPYPATH },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_SHIFT, WXK_NUMPAD_ADD, ID_TAVRIN_COPYPATH },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'L', ID_TAVRIN_LINE_DELETE },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL, WXK_SPACE, ID_TAVRIN_COMPLETEWORD },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL, 'T', ID_TAVRIN_LINE_TRANSPOSE },
    { TAVRIN_MENU_EDIT_MENU, wxACCEL_CTRL, 'D', ID_TAVRIN_LINE_DUPLICATE },

    { TAVRIN_MENU_VIEW_MENU, wxACCEL_NORMAL, WXK_F11, ID_TAVRIN_SHOW_FULLSCREEN },
    { TAVRIN_MENU_VIEW_MENU, wxACCEL_CTRL, WXK_F10, ID_TAVRIN_VIEW_NONPRINT },

    { TAVRIN_MENU_SEARCH_MENU, TAVRIN_ACCEL_STOCK, 0, wxID_FIND },
    { TAVRIN_MENU_SEARCH_MENU, wxACCEL_CTRL, 'H', wxID_REPLACE },
    { TAVRIN_MENU_SEARCH_MENU, wxACCEL_NORMAL, WXK_F3, ID_TAVRIN_FIND_NEXT },
    { TAVRIN_MENU_SEARCH_MENU, wxACCEL_SHIFT, WXK_F3, ID_TAVRIN_FIND_PREV },
    { TAVRIN_MENU_SEARCH_MENU, wxACCEL_NORMAL, WXK_F2, ID_TAVRIN_FIND_DOWN },
    { TAVRIN_MENU_SEARCH_MENU, wxACCEL_CTRL, 'G', ID_TAVRIN_GOTO_LINE },

    { TAVRIN_MENU_INSERT_MENU, wxACCEL_CTRL, 'I', ID_TAVRIN_INSERT_TEXT },

    { TAVRIN_MENU_TOOLS_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'U', ID_TAVRIN_UPPERCASE },
    { TAVRIN_MENU_TOOLS_MENU, wxACCEL_CTRL, 'U', ID_TAVRIN_LOWERCASE },
    { TAVRIN_MENU_TOOLS_MENU, wxACCEL_CTRL, 'J', ID_TAVRIN_LINES_JOIN },
    { TAVRIN_MENU_TOOLS_MENU, wxACCEL_CTRL, 'K', ID_TAVRIN_LINES_SPLIT },
    { TAVRIN_MENU_TOOLS_MENU, wxACCEL_CTRL | wxACCEL_ALT, 'W', ID_TAVRIN_REMOVE_TRAILING_WHITESPACE },
    { TAVRIN_MENU_TOOLS_MENU, wxACCEL_CTRL, 'W', ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR },

    { TAVRIN_MENU_BOOKMARK_MENU, wxACCEL_NORMAL, WXK_F4, ID_TAVRIN_BOOKMARK_TOGGLE },
    { TAVRIN_MENU_BOOKMARK_MENU, wxACCEL_SHIFT, WXK_F5, ID_TAVRIN_BOOKMARK_FIRST },
    { TAVRIN_MENU_BOOKMARK_MENU, wxACCEL_NORMAL, WXK_F5, ID_TAVRIN_BOOKMARK_PREVIOUS },
    { TAVRIN_MENU_BOOKMARK_MENU, wxACCEL_NORMAL, WXK_F6, ID_TAVRIN_BOOKMARK_NEXT },
    { TAVRIN_MENU_BOOKMARK_MENU, wxACCEL_SHIFT, WXK_F6, ID_TAVRIN_BOOKMARK_LAST },
    { TAVRIN_MENU_BOOKMARK_MENU, wxACCEL_SHIFT, WXK_F4, ID_TAVRIN_BOOKMARK_CLEAR },

    { TAVRIN_MENU_PREFS_MENU, wxACCEL_CTRL, WXK_F9, ID_TAVRIN_SHOW_PREF_DIALOG },

    { TAVRIN_MENU_WINDOW_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'L', ID_TAVRIN_SPLIT_HORIZONTAL },
    { TAVRIN_MENU_WINDOW_MENU, wxACCEL_CTRL | wxACCEL_SHIFT, 'T', ID_TAVRIN_SPLIT_VERTICAL },
    { TAVRIN_MENU_WINDOW_MENU, wxACCEL_SHIFT, WXK_F8, ID_TAVRIN_PREVIOUS_PAGE },
    { TAVRIN_MENU_WINDOW_MENU, wxACCEL_NORMAL, WXK_F8, ID_TAVRIN_NEXT_PAGE },

    { 0, 0, 0, 0 }
};

// The commands that need an editor, in the order they are enabled.
const int wxTavrinEditorCommandIds[] =
{
    wxID_SAVE, wxID_SAVEAS, ID_TAVRIN_SAVE_ALL, ID_TAVRIN_CLOSE_PAGE, ID_TAVRIN_CLOSE_ALL_PAGES,
    ID_TAVRIN_PROPERTIES, wxID_PRINT, wxID_PREVIEW, wxID_PRINT_SETUP, ID_TAVRIN_PRINT_PAGE_SETUP,
    ID_TAVRIN_PRINT_OPTIONS, wxID_CUT, wxID_COPY, ID_TAVRIN_COPY_PRIMARY, wxID_PASTE,
    ID_TAVRIN_PASTE_RECT, wxID_SELECTALL, wxID_FIND, ID_TAVRIN_FIND_NEXT, ID_TAVRIN_FIND_DOWN,
    wxID_REPLACE, ID_TAVRIN_GOTO_LINE, wxID_UNDO, wxID_REDO, ID_TAVRIN_UPPERCASE,
    ID_TAVRIN_INCREASE_INDENT, ID_TAVRIN_DECREASE_INDENT, ID_TAVRIN_LINES_JOIN, ID_TAVRIN_LINES_SPLIT,
    ID_TAVRIN_TABS_TO_SPACES, ID_TAVRIN_SPACES_TO_TABS, ID_TAVRIN_CONVERT_EOL,
    ID_TAVRIN_REMOVE_TRAILING_WHITESPACE,
    ID_TAVRIN_FOLDS_TOGGLE_CURRENT, ID_TAVRIN_FOLDS_COLLAPSE_LEVEL, ID_TAVRIN_FOLDS_EXPAND_LEVEL,
    ID_TAVRIN_FOLDS_COLLAPSE_ALL, ID_TAVRIN_FOLDS_EXPAND_ALL,
    ID_TAVRIN_BOOKMARK_TOGGLE, ID_TAVRIN_BOOKMARK_FIRST, ID_TAVRIN_BOOKMARK_PREVIOUS,
    ID_TAVRIN_BOOKMARK_NEXT, ID_TAVRIN_BOOKMARK_LAST, ID_TAVRIN_BOOKMARK_CLEAR,
    ID_TAVRIN_SHOW_PREF_DIALOG, ID_TAVRIN_SAVE_PREFERENCES, ID_TAVRIN_UNSPLIT,
    ID_TAVRIN_SPLIT_HORIZONTAL, ID_TAVRIN_SPLIT_VERTICAL,
    0
};

// The preferences whose check items show their value, in the order they are
// checked; each is a check item of the command table.
const int wxTavrinPrefCheckIds[] =
{
    TAVRIN_PREF_VIEW_EOL, TAVRIN_PREF_EDGE_MODE, TAVRIN_PREF_VIEW_LINE_MARGIN,
    TAVRIN_PREF_VIEW_FOLD_MARGIN, TAVRIN_PREF_VIEW_MARKER_MARGIN, TAVRIN_PREF_VIEW_WHITESPACE,
    TAVRIN_PREF_WRAP_MODE, TAVRIN_PREF_USE_TABS, TAVRIN_PREF_TAB_INDENTS,
    TAVRIN_PREF_BACKSPACE_UNINDENTS, TAVRIN_PREF_AUTO_INDENT, TAVRIN_PREF_INDENT_GUIDES,
    -1
};
// clang-format on
