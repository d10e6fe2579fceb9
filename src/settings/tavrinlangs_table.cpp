/////////////////////////////////////////////////////////////////////////////
// Name:        src/settings/tavrinlangs_table.cpp
// Purpose:     The built-in language table of wxTavrinLangs: for every
//              language id its lexer, file patterns, style map, keyword
//              lists and braces style
/////////////////////////////////////////////////////////////////////////////

// Each language is a block of three parts: its style map (generic style id,
// lexer style, description), its keyword lists (list n goes to keyword set n
// of the control) and its definition. To add a language, add a block and
// put its definition into the slot of its id in s_languages at the bottom.
// All texts are ASCII.

#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrinstyls.h>

namespace
{

// A style map or keyword list array with its count, for a definition.
#define TAVRIN_LANG_ARRAY(a) a, int(WXSIZEOF(a))
// The pair for a language without keyword lists: a null pointer and the count 0. The keyword loop
// of UpdateEditor then runs zero times, and CheckedItem turns down any index before the pointer is
// used. Like TAVRIN_LANG_ARRAY it fills two neighbouring fields of a definition, so one macro can
// take the place of the other without shifting the fields after them.
#define TAVRIN_LANG_NO_ARRAY NULL, 0

// ----------------------------------------------------------------------------
// Text
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesNull[] = {
    {TAVRIN_STYLE_DEFAULT, 0, "All text"},
};

// Plain text, and also the answer of FindLanguageByFilename when no pattern matches. It sits in
// slot 1, the first filled slot, so its patterns are tried before those of the other languages: a
// *.log or *.doc file ends here. The fields are name, lexer, file patterns, style map with count,
// keyword lists with count, braces style and flags.
const TavrinLanguage s_langNull = {
    "Text",
    wxSTC_LEX_NULL,
    "*.txt;*.log;*.lst;*.doc;*.diz;*.nfo",
    TAVRIN_LANG_ARRAY(s_stylesNull),
    TAVRIN_LANG_NO_ARRAY,
    0,
    0,
};

// ----------------------------------------------------------------------------
// Python
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesPython[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_P_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_P_COMMENTLINE, "Comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_P_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_P_STRING, "String"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_P_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_P_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_P_TRIPLE, "Triple quotes"},
    {TAVRIN_STYLE_STRING, wxSTC_P_TRIPLEDOUBLE, "Triple double quotes"},
    {TAVRIN_STYLE_LABEL, wxSTC_P_CLASSNAME, "Class name definition"},
    {TAVRIN_STYLE_LABEL, wxSTC_P_DEFNAME, "Function or method name definition"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_P_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_P_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_COMMENTOTHER, wxSTC_P_COMMENTBLOCK, "Comment-blocks"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_P_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_P_WORD2, "Highlighted identifiers"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_P_DECORATOR, "Decorators"},
};

// Used twice, as list 0 of Python and as list 3 of HTML, so an edit here changes the colouring of
// Python files and of Python inside HTML pages. The compiler joins neighbouring literals with
// nothing between them, hence the blank before the first closing quote: without it "if" and
// "import" would become the one word "ifimport".
#define TAVRIN_PYTHON_WORDS                                                                        \
    "and assert break class continue def del elif else except exec finally for from global if "    \
    "import in is lambda None not or pass print raise return try while yield"

// One list, sent to keyword set 0, whose words the lexer gives the style wxSTC_P_WORD. The map
// also has wxSTC_P_WORD2 for the highlighted identifiers of set 1; no list is given for that, so
// UpdateEditor does not write it. Extra words of the user are accepted for index 0 and stored
// under the key 2 * 1000 + 0 = 2000.
const TavrinLanguageKeyWords s_wordsPython[] = {
    {TAVRIN_PYTHON_WORDS},
};

// A file "Setup.PY" is lower-cased and split into "setup" and "py", which matches the first
// pattern. The braces style is wxSTC_P_OPERATOR, the style of brackets in code; brackets within
// strings or comments carry other styles. The name "Python" also names the configuration group, so
// changing it would leave the user's saved overrides unread.
const TavrinLanguage s_langPython = {
    "Python",
    wxSTC_LEX_PYTHON,
    "*.py;*.pyw",
    TAVRIN_LANG_ARRAY(s_stylesPython),
    TAVRIN_LANG_ARRAY(s_wordsPython),
    wxSTC_P_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// C/C++, and the languages on the C/C++ lexer
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesCpp[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_C_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_C_COMMENT, "Comment: /* */"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_C_COMMENTLINE, "Line Comment: //"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_C_COMMENTDOC,
     "Doc comment: block comments beginning with /** or /*!"},
    {TAVRIN_STYLE_NUMBER, wxSTC_C_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_C_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_C_STRING, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_C_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_UUID, wxSTC_C_UUID, "UUIDs (only in IDL)"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_C_PREPROCESSOR, "Preprocessor"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_C_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_C_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_C_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_STRING, wxSTC_C_VERBATIM, "Verbatim strings for C#"},
    {TAVRIN_STYLE_REGEXP, wxSTC_C_REGEX, "Regular expressions for JavaScript"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_C_COMMENTLINEDOC,
     "Doc Comment Line: line comments beginning with /// or //!"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_C_WORD2, "Keywords2"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_C_COMMENTDOCKEYWORD, "Comment keyword"},
    {TAVRIN_STYLE_ERROR, wxSTC_C_COMMENTDOCKEYWORDERROR, "Comment keyword error"},
    {TAVRIN_STYLE_LABEL, wxSTC_C_GLOBALCLASS, "Global class"},
};

// Position decides the meaning: list 0 holds the keywords of the language (wxSTC_C_WORD), list 1
// the secondary ones (wxSTC_C_WORD2), list 2 the commands in documentation comments
// (wxSTC_C_COMMENTDOCKEYWORD). The commands stand without their leading backslash or @, and since
// blanks alone separate words, f$ and f[ are words too. The doubled backslash near the end is one
// backslash in the text. A list put in front would shift the sets and the saved Keyword_n entries.
const TavrinLanguageKeyWords s_wordsCpp[] = {
    {"and and_eq asm auto bitand bitor bool break case catch char class compl const const_cast "
     "continue default delete do double dynamic_cast else enum explicit export extern false "
     "float for friend goto if inline int long mutable namespace new not not_eq operator or "
     "or_eq private protected public register reinterpret_cast return short signed sizeof "
     "static static_cast struct switch template this throw true try typedef typeid typename "
     "union unsigned using virtual void volatile wchar_t while xor xor_eq"},
    {"file"},
    {"a addindex addtogroup anchor arg attention author b brief bug c class code date def "
     "defgroup deprecated dontinclude e em endcode endhtmlonly endif endlatexonly endlink "
     "endverbatim enum example exception f$ f[ f] file fn hideinitializer htmlinclude htmlonly "
     "if image include ingroup internal invariant interface latexonly li line link mainpage "
     "name namespace nosubgrouping note overload p page par param post pre ref relates remarks "
     "return retval sa section see showinitializer since skip skipline struct subsection test "
     "throw todo typedef union until var verbatim verbinclude version warning weakgroup $ @ \\ "
     "& < > # { }"},
};

// C and C++ share one language, so *.c and *.h come here as well as *.cpp. The slash in the name
// has an effect: SaveConfig uses the name as part of a path, and wxConfig reads the slash as a
// group separator. The keyword style, entry 5 of the map, is therefore saved as Style_5 in a group
// "C++" inside a group "C".
const TavrinLanguage s_langCpp = {
    "C/C++",
    wxSTC_LEX_CPP,
    "*.c;*.cc;*.cpp;*.cxx;*.h;*.hh;*.hpp;*.hxx;*.sma",
    TAVRIN_LANG_ARRAY(s_stylesCpp),
    TAVRIN_LANG_ARRAY(s_wordsCpp),
    wxSTC_C_OPERATOR,
    0,
};

// The same map and lists as C/C++, but with the lexer that lower-cases a word before it looks it
// up, so IF and If are keywords too. That works because the keywords in list 0 are lower-case.
// Overrides stay apart in spite of the shared tables: the keyword style has the key 3005 for C/C++
// and 35005 here.
const TavrinLanguage s_langCppNoCase = {
    "C/C++ nocase",
    wxSTC_LEX_CPPNOCASE,
    "",
    TAVRIN_LANG_ARRAY(s_stylesCpp),
    TAVRIN_LANG_ARRAY(s_wordsCpp),
    0,
    0,
};

// One list for keyword set 0. The lexer looks at the word and not at its place in the code, so
// contextual words such as record, yield or permits are coloured wherever they stand, even as the
// name of a variable. They are at the end of the text, but order has no effect: the control sorts
// the words for its lookup.
const TavrinLanguageKeyWords s_wordsJava[] = {
    {"abstract assert boolean break byte case catch char class const continue default do "
     "double else enum extends final finally float for goto if implements import instanceof "
     "int interface long native new package private protected public return short static "
     "strictfp super switch synchronized this throw throws transient try void volatile while "
     "false null true var record yield sealed permits"},
};

// Runs on the C/C++ lexer and borrows its style map. The map's entries for secondary and
// documentation keywords can still be restyled, though UpdateEditor writes keyword set 0 alone for
// this language. Restyling them here leaves C/C++ as it is, because the override keys begin with
// the language number, 65 for Java against 3.
const TavrinLanguage s_langJava = {
    "Java",
    wxSTC_LEX_CPP,
    "*.java;*.class",
    TAVRIN_LANG_ARRAY(s_stylesCpp),
    TAVRIN_LANG_ARRAY(s_wordsJava),
    0,
    0,
};

// Long reserved words such as boolean and goto stand together with newer ones such as async, let
// and of, and take the same colour. The list serves *.js files. Scripts inside HTML pages use list
// 1 of s_wordsHtml instead, so a keyword that is to be known in both places must be added twice;
// async, for one, is here and not there.
const TavrinLanguageKeyWords s_wordsJavaScript[] = {
    {"abstract async await boolean break byte case catch char class const continue debugger "
     "default delete do double else enum export extends false final finally float for "
     "function goto if implements import in instanceof int interface let long native new null "
     "of package private protected public return short static super switch synchronized this "
     "throw throws transient true try typeof undefined var void volatile while with yield"},
};

// The entry for wxSTC_C_REGEX in the shared map is described as being for this language. It has
// index 14, so a user's choice for it is kept under 66014 and the same entry of C/C++ under 3014.
// The extension is compared as a whole, which means that "data.json" does not match "*.js".
const TavrinLanguage s_langJavaScript = {
    "JavaScript",
    wxSTC_LEX_CPP,
    "*.js",
    TAVRIN_LANG_ARRAY(s_stylesCpp),
    TAVRIN_LANG_ARRAY(s_wordsJavaScript),
    0,
    0,
};

// The words are upper-case and wxSTC_LEX_CPP compares the exact spelling, so BEGIN is coloured and
// begin is not. The lexer of "C/C++ nocase" could not be used with this list: it lower-cases the
// text before the lookup and would find none of these words. GetKeyWords does not change the case
// either, so the list reaches the control as it is written here.
const TavrinLanguageKeyWords s_wordsRc[] = {
    {"ACCELERATORS ALT AUTO3STATE AUTOCHECKBOX AUTORADIOBUTTON BEGIN BITMAP BLOCK BUTTON "
     "CAPTION CHARACTERISTICS CHECKBOX CLASS COMBOBOX CONTROL CTEXT CURSOR DEFPUSHBUTTON "
     "DIALOG DIALOGEX DISCARDABLE EDITTEXT END EXSTYLE FILEFLAGS FILEFLAGSMASK FILEOS "
     "FILESUBTYPE FILETYPE FILEVERSION FONT GROUPBOX ICON IMPURE LANGUAGE LISTBOX LOADONCALL "
     "LTEXT MENU MENUEX MENUITEM MESSAGETABLE MOVEABLE NOINVERT NOT POPUP PRELOAD "
     "PRODUCTVERSION PURE PUSHBUTTON RADIOBUTTON RCDATA RTEXT SCROLLBAR SEPARATOR SHIFT "
     "STATE3 STRINGTABLE STYLE TEXTINCLUDE VALUE VERSION VERSIONINFO VIRTKEY"},
};

// Resource scripts have the comments, strings and preprocessor lines of C, which is why the C/C++
// lexer and map fit them; the keyword list is what makes the difference. "*.rc2" needs a pattern
// of its own, because "*.rc" matches the extension "rc" and nothing longer.
const TavrinLanguage s_langRc = {
    "Resource",
    wxSTC_LEX_CPP,
    "*.rc;*.rc2;*.dl",
    TAVRIN_LANG_ARRAY(s_stylesCpp),
    TAVRIN_LANG_ARRAY(s_wordsRc),
    0,
    0,
};

// Query words such as from, where and orderby and accessor words such as get, set and value are in
// the same list as the reserved words. The lexer does not look at context, so a local variable
// named value is coloured as a keyword as well. The blank at the end of each line but the last
// keeps words on both sides of a line break apart.
const TavrinLanguageKeyWords s_wordsCs[] = {
    {"abstract add alias as ascending async await base bool break byte case catch char "
     "checked class const continue decimal default delegate descending do double dynamic else "
     "enum event explicit extern false finally fixed float for foreach from get global goto "
     "group if implicit in int interface internal into is join let lock long namespace new "
     "null object operator orderby out override params partial private protected public "
     "readonly ref remove return sbyte sealed select set short sizeof stackalloc static "
     "string struct switch this throw true try typeof uint ulong unchecked unsafe ushort "
     "using value var virtual void volatile where while yield"},
};

// The shared map has an entry for wxSTC_C_VERBATIM, described as verbatim strings for C#. Its
// generic style is TAVRIN_STYLE_STRING, the same as for double quoted strings, so both kinds look
// alike until the user picks another style for entry 13, kept under the key 68013.
const TavrinLanguage s_langCs = {
    "C#", wxSTC_LEX_CPP, "*.cs", TAVRIN_LANG_ARRAY(s_stylesCpp), TAVRIN_LANG_ARRAY(s_wordsCs), 0, 0,
};

// Names with underscores such as __FILE__ and __traits can be listed like other words, since the
// C/C++ lexer counts the underscore as part of a word and compares the whole name. The spelling
// must be exact: __gshared is found and __GSHARED is not. User words are added behind this list
// and get the same colour.
const TavrinLanguageKeyWords s_wordsD[] = {
    {"abstract alias align asm assert auto body bool break byte case cast catch cdouble cent "
     "cfloat char class const continue creal dchar debug default delegate delete deprecated "
     "do double else enum export extern false final finally float for foreach "
     "foreach_reverse function goto idouble if ifloat immutable import in inout int interface "
     "invariant ireal is lazy long macro mixin module new nothrow null out override package "
     "pragma private protected public pure real ref return scope shared short static struct "
     "super switch synchronized template this throw true try typedef typeid typeof ubyte "
     "ucent uint ulong union unittest ushort version void volatile wchar while with "
     "__FILE__ __LINE__ __gshared __traits"},
};

// A single pattern decides, and the contents of a file are not looked at: whatever has the
// extension "d" opens as D, also the dependency files that some build tools write. The style map
// belongs to C/C++ too, so a new or moved entry in s_stylesCpp changes the style list of this
// language as well.
const TavrinLanguage s_langD = {
    "D", wxSTC_LEX_CPP, "*.d", TAVRIN_LANG_ARRAY(s_stylesCpp), TAVRIN_LANG_ARRAY(s_wordsD), 0, 0,
};

// Attributes, types and statements of IDL in one list, all shown as wxSTC_C_WORD. The word uuid
// has a second role: the C/C++ lexer remembers that it has just seen it as a keyword and then
// gives the identifier in the brackets after it the style wxSTC_C_UUID. Taken out of this list, it
// would no longer set that off.
const TavrinLanguageKeyWords s_wordsIdl[] = {
    {"aggregatable allocate appobject async async_uuid auto_handle bindable boolean broadcast "
     "byte byte_count call_as callback char coclass code comm_status const context_handle "
     "control cpp_quote custom decode default defaultbind defaultcollelem defaultvalue "
     "defaultvtable dispinterface displaybind dllname double dual enable_allocate encode "
     "endpoint entry enum error_status_t explicit_handle fault_status first_is float handle_t "
     "heap helpcontext helpfile helpstring helpstringcontext helpstringdll hidden hyper id "
     "idempotent ignore iid_is immediatebind implicit_handle import importlib in include "
     "in_line int interface last_is lcid length_is library licensed local long max_is maybe "
     "message methods midl_pragma min_is module nocode nonbrowsable noncreatable "
     "nonextensible notify object odl oleautomation optimize optional out out_of_line pipe "
     "pointer_default pragma properties propget propput propputref ptr public range readonly "
     "ref represent_as requestedit restricted retval shape short signed size_is small source "
     "string struct switch switch_is switch_type transmit_as typedef uidefault union unique "
     "unsigned user_marshal usesgetlasterror uuid v1_enum vararg version void wchar_t "
     "wire_marshal"},
};

// This is the language that entry 8 of the shared map, UUIDs (only in IDL), is described for. An
// override of it is kept under the key 70008. Both patterns lead to the same lexer and list, so
// *.idl and *.odl files look alike.
const TavrinLanguage s_langIdl = {
    "IDL",
    wxSTC_LEX_CPP,
    "*.idl;*.odl",
    TAVRIN_LANG_ARRAY(s_stylesCpp),
    TAVRIN_LANG_ARRAY(s_wordsIdl),
    0,
    0,
};

// The language is close to C in its form, so its files can share the C/C++ lexer, but words such
// as local, clone, rawcall and resume are not in s_wordsCpp and would appear as plain identifiers
// with that list. __FILE__ and __LINE__ have to be written in upper-case, as the lookup respects
// case.
const TavrinLanguageKeyWords s_wordsSquirrel[] = {
    {"base break case catch class clone const constructor continue default delete else enum "
     "extends false for foreach function if in instanceof local null rawcall resume return "
     "static switch this throw true try typeof while yield __FILE__ __LINE__"},
};

// Sets the braces style to wxSTC_C_OPERATOR as C/C++ does, while the other languages that borrow
// s_stylesCpp have 0 there. GetBracesStyle hands out this number as it stands, so the difference
// reaches its callers. The definition fills slot 72, the last one, and its patterns are therefore
// tried after those of the other languages.
const TavrinLanguage s_langSquirrel = {
    "Squirrel",
    wxSTC_LEX_CPP,
    "*.nut;*.sqs",
    TAVRIN_LANG_ARRAY(s_stylesCpp),
    TAVRIN_LANG_ARRAY(s_wordsSquirrel),
    wxSTC_C_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// HTML and XML: XML uses the first 32 entries of the HTML map. Tags and
// attributes, known to the word lists or not, are coloured as keywords of
// two kinds.
// ----------------------------------------------------------------------------

const int s_htmlXmlStylesCount = 32;

// The order of this map matters twice. XML uses its first s_htmlXmlStylesCount entries, 0 to 31,
// so a style for HTML alone belongs behind wxSTC_H_SGML_BLOCK_DEFAULT, and a new shared one needs
// a higher count. The index is also what the configuration stores as Style_n, so an entry put in
// the middle would shift saved overrides to the wrong style. Behind the first part come
// JavaScript, VBScript, Python and PHP, the first three once for pages and once for ASP.
const TavrinLanguageStyle s_stylesHtml[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_DEFAULT, "Text"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_H_TAG, "Tags"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_H_TAGUNKNOWN, "Unknown Tags"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_H_ATTRIBUTE, "Attributes"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_H_ATTRIBUTEUNKNOWN, "Unknown Attributes"},
    {TAVRIN_STYLE_NUMBER, wxSTC_H_NUMBER, "Numbers"},
    {TAVRIN_STYLE_STRING, wxSTC_H_DOUBLESTRING, "Double quoted strings"},
    {TAVRIN_STYLE_STRING, wxSTC_H_SINGLESTRING, "Single quoted strings"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_OTHER, "Other inside tag"},
    {TAVRIN_STYLE_COMMENT, wxSTC_H_COMMENT, "Comment"},
    {TAVRIN_STYLE_LABEL, wxSTC_H_ENTITY, "Entities"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_H_TAGEND, "XML style tag ends '/>'"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_H_XMLSTART, "XML identifier start '<?'"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_H_XMLEND, "XML identifier end '?>'"},
    {TAVRIN_STYLE_SCRIPT, wxSTC_H_SCRIPT, "SCRIPT"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_ASP, "ASP <% ... %>"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_ASPAT, "ASP <% ... %>"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_CDATA, "CDATA"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_H_QUESTION, "PHP"},
    {TAVRIN_STYLE_VALUE, wxSTC_H_VALUE, "Unquoted values"},
    {TAVRIN_STYLE_COMMENT, wxSTC_H_XCCOMMENT, "JSP Comment <%-- ... --%>"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_SGML_DEFAULT, "SGML tags <! ... >"},
    {TAVRIN_STYLE_COMMAND, wxSTC_H_SGML_COMMAND, "SGML command"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_SGML_1ST_PARAM, "SGML 1st param"},
    {TAVRIN_STYLE_STRING, wxSTC_H_SGML_DOUBLESTRING, "SGML double string"},
    {TAVRIN_STYLE_STRING, wxSTC_H_SGML_SIMPLESTRING, "SGML single string"},
    {TAVRIN_STYLE_ERROR, wxSTC_H_SGML_ERROR, "SGML error"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_SGML_SPECIAL, "SGML special (#xxxx type)"},
    {TAVRIN_STYLE_LABEL, wxSTC_H_SGML_ENTITY, "SGML entity"},
    {TAVRIN_STYLE_COMMENT, wxSTC_H_SGML_COMMENT, "SGML comment"},
    {TAVRIN_STYLE_COMMENT, wxSTC_H_SGML_1ST_PARAM_COMMENT, "SGML block"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_H_SGML_BLOCK_DEFAULT, "SGML block"},
    // Embedded scripts; XML stops before these.
    {TAVRIN_STYLE_DEFAULT, wxSTC_HJ_START, "Embedded JS Start"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HJ_DEFAULT, "Embedded JS Default"},
    {TAVRIN_STYLE_COMMENT, wxSTC_HJ_COMMENT, "Embedded JS Comment"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_HJ_COMMENTLINE, "Embedded JS Line Comment"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_HJ_COMMENTDOC, "Embedded JS Doc comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HJ_NUMBER, "Embedded JS Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_HJ_WORD, "Embedded JS Word"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_HJ_KEYWORD, "Embedded JS Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_HJ_DOUBLESTRING, "Embedded JS Double quoted string"},
    {TAVRIN_STYLE_STRING, wxSTC_HJ_SINGLESTRING, "Embedded JS Single quoted string"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HJ_SYMBOLS, "Embedded JS Symbols"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_HJ_STRINGEOL, "Embedded JS EOL"},
    {TAVRIN_STYLE_REGEXP, wxSTC_HJ_REGEX, "Embedded JS RegEx"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HJA_START, "ASP JS Start"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HJA_DEFAULT, "ASP JS Default"},
    {TAVRIN_STYLE_COMMENT, wxSTC_HJA_COMMENT, "ASP JS Comment"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_HJA_COMMENTLINE, "ASP JS Line Comment"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_HJA_COMMENTDOC, "ASP JS Doc comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HJA_NUMBER, "ASP JS Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_HJA_WORD, "ASP JS Word"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_HJA_KEYWORD, "ASP JS Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_HJA_DOUBLESTRING, "ASP JS Double quoted string"},
    {TAVRIN_STYLE_STRING, wxSTC_HJA_SINGLESTRING, "ASP JS Single quoted string"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HJA_SYMBOLS, "ASP JS Symbols"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_HJA_STRINGEOL, "ASP JS EOL"},
    {TAVRIN_STYLE_REGEXP, wxSTC_HJA_REGEX, "ASP JS RegEx"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HB_START, "Embedded VBS Start"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HB_DEFAULT, "Embedded VBS Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_HB_COMMENTLINE, "Embedded VBS Comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HB_NUMBER, "Embedded VBS Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_HB_WORD, "Embedded VBS KeyWord"},
    {TAVRIN_STYLE_STRING, wxSTC_HB_STRING, "Embedded VBS String"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_HB_IDENTIFIER, "Embedded VBS Identifier"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_HB_STRINGEOL, "Embedded VBS Unterminated string"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HBA_START, "ASP VBS Start"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HBA_DEFAULT, "ASP VBS Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_HBA_COMMENTLINE, "ASP VBS Comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HBA_NUMBER, "ASP VBS Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_HBA_WORD, "ASP VBS KeyWord"},
    {TAVRIN_STYLE_STRING, wxSTC_HBA_STRING, "ASP VBS String"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_HBA_IDENTIFIER, "ASP VBS Identifier"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_HBA_STRINGEOL, "ASP VBS Unterminated string"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HP_START, "Embedded Python Start"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HP_DEFAULT, "Embedded Python Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_HP_COMMENTLINE, "Embedded Python Comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HP_NUMBER, "Embedded Python Number"},
    {TAVRIN_STYLE_STRING, wxSTC_HP_STRING, "Embedded Python String"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_HP_CHARACTER, "Embedded Python Single quoted string"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_HP_WORD, "Embedded Python Keyword"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HP_TRIPLE, "Embedded Python Triple quotes"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HP_TRIPLEDOUBLE, "Embedded Python Triple double quotes"},
    {TAVRIN_STYLE_LABEL, wxSTC_HP_CLASSNAME, "Embedded Python Class name definition"},
    {TAVRIN_STYLE_LABEL, wxSTC_HP_DEFNAME, "Embedded Python Function or method name definition"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_HP_OPERATOR, "Embedded Python Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_HP_IDENTIFIER, "Embedded Python Identifiers"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HPA_START, "ASP Python Start"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HPA_DEFAULT, "ASP Python Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_HPA_COMMENTLINE, "ASP Python Comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HPA_NUMBER, "ASP Python Number"},
    {TAVRIN_STYLE_STRING, wxSTC_HPA_STRING, "ASP Python String"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_HPA_CHARACTER, "ASP Python Single quoted string"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_HPA_WORD, "ASP Python Keyword"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HPA_TRIPLE, "ASP Python Triple quotes"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HPA_TRIPLEDOUBLE, "ASP Python Triple double quotes"},
    {TAVRIN_STYLE_LABEL, wxSTC_HPA_CLASSNAME, "ASP Python Class name definition"},
    {TAVRIN_STYLE_LABEL, wxSTC_HPA_DEFNAME, "ASP Python Function or method name definition"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_HPA_OPERATOR, "ASP Python Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_HPA_IDENTIFIER, "ASP Python Identifiers"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_HPHP_DEFAULT, "PHP Default"},
    {TAVRIN_STYLE_STRING, wxSTC_HPHP_HSTRING, "PHP Double quoted String"},
    {TAVRIN_STYLE_STRING, wxSTC_HPHP_SIMPLESTRING, "PHP Single quoted string"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_HPHP_WORD, "PHP Keyword"},
    {TAVRIN_STYLE_NUMBER, wxSTC_HPHP_NUMBER, "PHP Number"},
    {TAVRIN_STYLE_VALUE, wxSTC_HPHP_VARIABLE, "PHP Variable"},
    {TAVRIN_STYLE_COMMENT, wxSTC_HPHP_COMMENT, "PHP Comment"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_HPHP_COMMENTLINE, "PHP One line comment"},
    {TAVRIN_STYLE_VALUE, wxSTC_HPHP_HSTRING_VARIABLE, "PHP Variable in double quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_HPHP_OPERATOR, "PHP Operator"},
};

// The lexer checks SGML commands such as <!DOCTYPE ...> against list 5.
#define TAVRIN_SGML_WORDS                                                                          \
    "ATTLIST DOCTYPE ELEMENT ENTITY NOTATION attlist doctype element entity notation"

// Six lists whose places are fixed by the lexer: 0 tags and attributes together, 1 JavaScript, 2
// VBScript, 3 Python, 4 PHP, 5 SGML. List 0 is lower-case because the lexer lower-cases a tag of
// an HTML page before the lookup, so <TABLE> is found as table. A repeated word, such as abbr,
// does no more than a single one, since a list just answers whether it holds a word.
const TavrinLanguageKeyWords s_wordsHtml[] = {
    {"a abbr acronym address applet area b base basefont bdo big blockquote body br button "
     "caption center cite code col colgroup dd del dfn dir div dl dt em fieldset font form "
     "frame frameset h1 h2 h3 h4 h5 h6 head hr html i iframe img input ins isindex kbd label "
     "legend li link map menu meta noframes noscript object ol optgroup option p param pre q "
     "s samp script select small span strike strong style sub sup table tbody td textarea "
     "tfoot th thead title tr tt u ul var xml xmlns abbr accept-charset accept accesskey "
     "action align alink alt archive axis background bgcolor border cellpadding cellspacing "
     "char charoff charset checked cite class classid clear codebase codetype color cols "
     "colspan compact content coords data datafld dataformatas datapagesize datasrc datetime "
     "declare defer dir disabled enctype event face for frame frameborder headers height href "
     "hreflang hspace http-equiv id ismap label lang language leftmargin link longdesc "
     "marginwidth marginheight maxlength media method multiple name nohref noresize noshade "
     "nowrap object onblur onchange onclick ondblclick onfocus onkeydown onkeypress onkeyup "
     "onload onmousedown onmousemove onmouseover onmouseout onmouseup onreset onselect "
     "onsubmit onunload profile prompt readonly rel rev rows rowspan rules scheme scope "
     "selected shape size span src standby start style summary tabindex target text title "
     "topmargin type usemap valign value valuetype version vlink vspace width text password "
     "checkbox radio submit reset file hidden image article aside calendar canvas card "
     "command commandset datagrid datatree footer gauge header m menubar menulabel nav "
     "progress section switch tabbox active command contenteditable ping public !doctype"},
    {"abstract boolean break byte case catch char class const continue debugger default "
     "delete do double else enum export extends final finally float for function goto if "
     "implements import in instanceof int interface long native new package private "
     "protected public return short static super switch synchronized this throw throws "
     "transient try typeof var void volatile while with"},
    {"addhandler addressof andalso alias and ansi as assembly auto boolean byref byte byval "
     "call case catch cbool cbyte cchar cdate cdec cdbl char cint class clng cobj const "
     "cshort csng cstr ctype date decimal declare default delegate dim do double each else "
     "elseif end enum erase error event exit false finally for friend function get gettype "
     "goto  handles if implements imports in inherits integer interface is let lib like long "
     "loop me mod module mustinherit mustoverride mybase myclass namespace new next not "
     "nothing notinheritable notoverridable object on option optional or orelse overloads "
     "overridable overrides paramarray preserve private property protected public raiseevent "
     "readonly redim rem removehandler resume return select set shadows shared short single "
     "static step stop string structure sub synclock then throw to true try typeof unicode "
     "until variant when while with withevents writeonly xor"},
    {TAVRIN_PYTHON_WORDS},
    {"and array as bool boolean break case cfunction class const continue declare default "
     "die directory do double echo else elseif empty enddeclare endfor endforeach endif "
     "endswitch endwhile eval exit extends false float for foreach function global if "
     "include include_once int integer isset list new null object old_function or parent "
     "print real require require_once resource return static stdclass string switch true "
     "unset use var while xor abstract catch clone exception final implements interface "
     "php_user_filter private protected public this throw try __class__ __file__ "
     "__function__ __line__ __method__ __sleep __wakeup"},
    {TAVRIN_SGML_WORDS},
};

// Server pages belong here as well: the slots of TAVRIN_LANG_ASP and TAVRIN_LANG_PHP are NULL, and
// *.asp and *.php are among these patterns. *.dtd is claimed by HTML and XML alike. HTML has slot
// 4 and XML slot 5, and the first match ends the search, so a *.dtd file opens as HTML unless the
// user takes the pattern out of this language.
const TavrinLanguage s_langHtml = {
    "HTML",
    wxSTC_LEX_HTML,
    "*.html;*.htm;*.asp;*.shtml;*.htd;*.jsp;*.php3;*.phtml;*.php;*.htt;*.cfm;*.tpl;*.dtd;*.hta",
    TAVRIN_LANG_ARRAY(s_stylesHtml),
    TAVRIN_LANG_ARRAY(s_wordsHtml),
    0,
    0,
};

// XML needs only the SGML list; the lexer reads it as list 5.
const TavrinLanguageKeyWords s_wordsXml[] = {
    {""}, {""}, {""}, {""}, {""}, {TAVRIN_SGML_WORDS},
};

// Gives the map and its count by hand, because TAVRIN_LANG_ARRAY would count the whole of
// s_stylesHtml. With 32 styles the valid indices end at 31, and CheckedItem refuses the embedded
// script entries behind them. The braces style is the lexer style of entry 31, the last one XML
// uses. Overrides have keys from 5000 on and do not touch those of HTML, which start at 4000.
const TavrinLanguage s_langXml = {
    "XML",
    wxSTC_LEX_XML,
    "*.vxml;*.xml;*.xaml;*.xsl;*.svg;*.xul;*.xsd;*.dtd;*.xslt;*.axl;*.xrc;*.rdf",
    s_stylesHtml,
    s_htmlXmlStylesCount,
    TAVRIN_LANG_ARRAY(s_wordsXml),
    wxSTC_H_SGML_BLOCK_DEFAULT,
    0,
};

// ----------------------------------------------------------------------------
// Perl
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesPerl[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_PL_DEFAULT, "White space"},
    {TAVRIN_STYLE_ERROR, wxSTC_PL_ERROR, "Error"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_PL_COMMENTLINE, "Comment"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_PL_POD, "POD: = at beginning of line"},
    {TAVRIN_STYLE_NUMBER, wxSTC_PL_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_PL_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_PL_STRING, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_PL_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_PL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_PL_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_VALUE, wxSTC_PL_SCALAR, "Scalars: $var"},
    {TAVRIN_STYLE_VALUE, wxSTC_PL_ARRAY, "Array: @var"},
    {TAVRIN_STYLE_VALUE, wxSTC_PL_HASH, "Hash: %var"},
    {TAVRIN_STYLE_VALUE, wxSTC_PL_SYMBOLTABLE, "Symbol table: *var"},
    {TAVRIN_STYLE_REGEXP, wxSTC_PL_REGEX, "Regex: /re/ or m{re}"},
    {TAVRIN_STYLE_REGEXP, wxSTC_PL_REGSUBST, "Substitution: s/re/ore/"},
    {TAVRIN_STYLE_COMMAND, wxSTC_PL_BACKTICKS, "Back ticks"},
    {TAVRIN_STYLE_COMMENTOTHER, wxSTC_PL_DATASECTION, "Data section: __DATA__ or __END__"},
    {TAVRIN_STYLE_DELIMITER, wxSTC_PL_HERE_DELIM, "Here-doc (delimiter)"},
    {TAVRIN_STYLE_STRING, wxSTC_PL_HERE_Q, "Here-doc (single quoted, q)"},
    {TAVRIN_STYLE_STRING, wxSTC_PL_HERE_QQ, "Here-doc (double quoted, qq)"},
    {TAVRIN_STYLE_COMMAND, wxSTC_PL_HERE_QX, "Here-doc (back ticks, qx)"},
    {TAVRIN_STYLE_STRING, wxSTC_PL_STRING_Q, "Single quoted string, generic: q"},
    {TAVRIN_STYLE_STRING, wxSTC_PL_STRING_QQ, "Double quoted string: qq"},
    {TAVRIN_STYLE_COMMAND, wxSTC_PL_STRING_QX, "Back ticks: qx"},
    {TAVRIN_STYLE_REGEXP, wxSTC_PL_STRING_QR, "Regex: qr"},
    {TAVRIN_STYLE_STRING, wxSTC_PL_STRING_QW, "Array: qw"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_PL_POD_VERB, "POD: verbatim paragraphs"},
    {TAVRIN_STYLE_VALUE, wxSTC_PL_STRING_VAR, "Variable in double quoted string"},
    {TAVRIN_STYLE_VALUE, wxSTC_PL_REGEX_VAR, "Variable in regex"},
};

// Operator words such as eq and cmp, functions such as splice and block names such as BEGIN share
// one list and so one colour. Perl tells upper-case from lower-case, and so does the lookup: BEGIN
// is found, begin is not. Words are split at blanks alone, which is why the two lines around a
// break need a blank between them.
const TavrinLanguageKeyWords s_wordsPerl[] = {
    {"__DATA__ __END__ __FILE__ __LINE__ __PACKAGE__ AUTOLOAD BEGIN CHECK CORE DESTROY END "
     "INIT UNITCHECK abs accept alarm and atan2 bind binmode bless break caller chdir chmod "
     "chomp chop chown chr chroot close closedir cmp connect continue cos crypt dbmclose "
     "dbmopen default defined delete die do dump each else elsif eof eq eval exec exists exit "
     "exp fcntl fileno flock for foreach fork format formline ge getc getlogin getpeername "
     "getppid getpriority getsockname getsockopt given glob gmtime goto grep gt hex if index "
     "int ioctl join keys kill last lc lcfirst le length link listen local localtime lock log "
     "lstat lt map mkdir msgctl msgget msgrcv msgsnd my ne next no not oct open opendir or "
     "ord our pack package pipe pop pos print printf prototype push quotemeta rand read "
     "readdir readline readlink readpipe recv redo ref rename require reset return reverse "
     "rewinddir rindex rmdir say scalar seek seekdir select semctl semget semop send "
     "setpgrp setpriority setsockopt shift shmctl shmget shmread shmwrite shutdown sin sleep "
     "socket socketpair sort splice split sprintf sqrt srand stat state study sub substr "
     "symlink syscall sysopen sysread sysseek system syswrite tell telldir tie tied time "
     "times truncate uc ucfirst umask undef unless unlink unpack unshift untie until use "
     "utime values vec wait waitpid wantarray warn when while write xor"},
};

// The choice rests on the file name alone, so a *.cgi script written in some other language opens
// as Perl too. Files of type *.pod hold documentation; the lexer marks such text as wxSTC_PL_POD,
// which the map shows in the style of documentation comments. Brackets are expected in
// wxSTC_PL_OPERATOR.
const TavrinLanguage s_langPerl = {
    "Perl",
    wxSTC_LEX_PERL,
    "*.pl;*.pm;*.cgi;*.pod",
    TAVRIN_LANG_ARRAY(s_stylesPerl),
    TAVRIN_LANG_ARRAY(s_wordsPerl),
    wxSTC_PL_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// SQL and PL-SQL
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesSql[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_SQL_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_SQL_COMMENT, "Comment: /* */"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_SQL_COMMENTLINE, "Line Comment: --"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_SQL_COMMENTDOC, "Doc comment: /** */"},
    {TAVRIN_STYLE_NUMBER, wxSTC_SQL_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_SQL_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_SQL_STRING, "Double quoted string"},
    {TAVRIN_STYLE_STRING, wxSTC_SQL_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_COMMAND, wxSTC_SQL_SQLPLUS, "SQL*Plus"},
    {TAVRIN_STYLE_COMMAND, wxSTC_SQL_SQLPLUS_PROMPT, "SQL*Plus prompt"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_SQL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_SQL_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_SQL_SQLPLUS_COMMENT, "SQL*Plus comment"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_SQL_COMMENTLINEDOC, "Doc comment line: ---"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_SQL_WORD2, "Database objects"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_SQL_COMMENTDOCKEYWORD, "Comment keyword"},
    {TAVRIN_STYLE_ERROR, wxSTC_SQL_COMMENTDOCKEYWORDERROR, "Comment keyword error"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_SQL_USER1, "User keywords 1"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_SQL_USER2, "User keywords 2"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_SQL_USER3, "User keywords 3"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_SQL_USER4, "User keywords 4"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_SQL_QUOTEDIDENTIFIER, "Quoted identifier: `name`"},
};

// Written in lower-case because the SQL lexer lower-cases each word before the lookup: SELECT,
// Select and select are all found. An upper-case word added here would not be. Only set 0 gets a
// list, while the map also has styles for database objects and four kinds of user keywords, which
// take their words from other sets.
const TavrinLanguageKeyWords s_wordsSql[] = {
    {"absolute action add after all allocate alter and any are as asc assertion at "
     "authorization avg before begin between binary bit blob boolean both by call cascade "
     "cascaded case cast catalog char character check clob close coalesce collate collation "
     "column commit connect connection constraint constraints continue convert corresponding "
     "count create cross cube current current_date current_time current_timestamp "
     "current_user cursor cycle database date day deallocate dec decimal declare default "
     "deferrable deferred delete desc describe descriptor diagnostics disconnect distinct "
     "domain double drop each else end escape except exception exec execute exists external "
     "extract false fetch first float for foreign found from full function get global go "
     "goto grant group grouping having hour identity if immediate in index indicator inner "
     "inout input insert int integer intersect interval into is isolation join key language "
     "last leading left level like limit local lower match max min minute module month names "
     "national natural nchar next no not null nullif numeric of offset on only open option "
     "or order outer output overlaps partial position precision prepare primary prior "
     "privileges procedure public read real references relative restrict return returns "
     "revoke right role rollback rollup row rows savepoint schema scroll second section "
     "select session session_user set size smallint some space sql sqlstate start substring "
     "sum system_user table temporary then time timestamp to trailing transaction translate "
     "trigger trim true union unique unknown update upper usage user using value values "
     "varchar varying view when whenever where while with work write year zone"},
};

// Shares s_stylesSql with PL-SQL but has a keyword list of its own. As slot 7 it comes long before
// PL-SQL in slot 71, so if the user gives PL-SQL the pattern "*.sql" as well, this language still
// wins until "*.sql" is removed here. Brackets are looked for in wxSTC_SQL_OPERATOR.
const TavrinLanguage s_langSql = {
    "SQL",
    wxSTC_LEX_SQL,
    "*.sql",
    TAVRIN_LANG_ARRAY(s_stylesSql),
    TAVRIN_LANG_ARRAY(s_wordsSql),
    wxSTC_SQL_OPERATOR,
    0,
};

// A full list, not an addition to s_wordsSql: a language sends its own lists and nothing from a
// related one. Words used by both, such as select and commit, therefore stand in both texts, and a
// new word for both has to be entered twice. The lexer is the same as for SQL, so these words must
// be lower-case too.
const TavrinLanguageKeyWords s_wordsPlSql[] = {
    {"all alter and any array as asc at authid avg begin between binary_integer body boolean "
     "bulk by case char char_base check close cluster collect comment commit compress connect "
     "constant create current currval cursor date day declare decimal default delete desc "
     "distinct do drop else elsif end exception exclusive execute exists exit extends false "
     "fetch float for forall from function goto group having heap hour if immediate in index "
     "indicator insert integer interface intersect interval into is isolation java level "
     "like limited lock long loop max min minus minute mlslabel mod mode month natural "
     "naturaln new nextval nocopy not nowait null number number_base ocirowid of on opaque "
     "open operator option or order organization others out package partition pctfree "
     "pls_integer positive positiven pragma prior private procedure public raise range raw "
     "real record ref release return reverse rollback row rowid rownum rowtype savepoint "
     "second select separate set share smallint space sql sqlcode sqlerrm start stddev "
     "subtype successful sum synonym sysdate table then time timestamp to trigger true type "
     "uid union unique update use user validate values varchar varchar2 variance view when "
     "whenever where while with work write year zone"},
};

// The patterns are those of package sources, with separate extensions for specification and body.
// A *.sql file opens as SQL, even if it holds PL-SQL blocks, because the name is all that is
// looked at. The braces style is 0 here, whereas SQL, with the same lexer and map, has
// wxSTC_SQL_OPERATOR.
const TavrinLanguage s_langPlSql = {
    "PL-SQL",
    wxSTC_LEX_SQL,
    "*.spec;*.body;*.sps;*.spb;*.sf;*.sp",
    TAVRIN_LANG_ARRAY(s_stylesSql),
    TAVRIN_LANG_ARRAY(s_wordsPlSql),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Visual Basic, VB Script and PowerBasic
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesVb[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_B_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_B_COMMENT, "Comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_B_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_B_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_B_STRING, "String"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_B_PREPROCESSOR, "Preprocessor"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_B_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_B_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_VALUE, wxSTC_B_DATE, "Date: #date#"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_B_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_B_KEYWORD2, "Keyword 2"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_B_KEYWORD3, "Keyword 3"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_B_KEYWORD4, "Keyword 4"},
    {TAVRIN_STYLE_VALUE, wxSTC_B_CONSTANT, "Constants"},
    {TAVRIN_STYLE_SCRIPT, wxSTC_B_ASM, "Inline assembler"},
};

// Visual Basic code is usually seen with capitals, as in End Sub, yet the words are lower-case
// here: the lexer lower-cases what it reads and then compares. The map has styles for Keyword 2 to
// Keyword 4, fed by the sets 1 to 3 of the lexer. This language supplies set 0, so the user can
// extend that one list and no other.
const TavrinLanguageKeyWords s_wordsVb[] = {
    {"addhandler addressof alias and andalso as boolean byref byte byval call case catch "
     "cbool cbyte cchar cdate cdbl cdec char cint class clng cobj const continue csbyte "
     "cshort csng cstr ctype cuint culng cushort date decimal declare default delegate dim "
     "directcast do double each else elseif end endif enum erase error event exit false "
     "finally for friend function get gettype global gosub goto handles if implements "
     "imports in inherits integer interface is isnot let lib like long loop me mod module "
     "mustinherit mustoverride mybase myclass namespace narrowing new next not nothing "
     "notinheritable notoverridable object of on operator option optional or orelse "
     "overloads overridable overrides paramarray partial preserve private property protected "
     "public raiseevent readonly redim rem removehandler resume return sbyte select set "
     "shadows shared short single static step stop string structure sub synclock then throw "
     "to true try trycast typeof uinteger ulong ushort using variant wend when while "
     "widening with withevents writeonly xor"},
};

// Three languages use s_stylesVb: this one, VB Script and PowerBasic. An entry added to the map
// turns up in the style list of each of them. *.cls is taken as a class module of Visual Basic;
// LaTex does not claim that extension for its document classes, so those files open here as well.
const TavrinLanguage s_langVb = {
    "Visual Basic",
    wxSTC_LEX_VB,
    "*.vb;*.bas;*.frm;*.cls;*.ctl;*.pag;*.dsr;*.dob",
    TAVRIN_LANG_ARRAY(s_stylesVb),
    TAVRIN_LANG_ARRAY(s_wordsVb),
    0,
    0,
};

// Shorter than s_wordsVb: type names such as integer and string are missing, so in a script they
// appear as identifiers. The list is for script files of their own. VBScript inside an HTML page
// is coloured from list 2 of s_wordsHtml, which is a separate text and has to be kept up
// separately.
const TavrinLanguageKeyWords s_wordsVbScript[] = {
    {"and as byref byval call case class const dim do each else elseif empty end eqv erase "
     "error execute exit explicit false for function get goto if imp in is let loop mod new "
     "next not nothing null on option or preserve private property public randomize redim "
     "rem resume select set step stop sub then to true until wend while with xor"},
};

// Has its own lexer, wxSTC_LEX_VBSCRIPT, which uses the same style numbers as the Visual Basic
// one; that is what allows the common map. The user's choices are still separate: entry 3, the
// keyword style, has the key 28003 here and 8003 for Visual Basic.
const TavrinLanguage s_langVbScript = {
    "VB Script",
    wxSTC_LEX_VBSCRIPT,
    "*.vbs;*.dsm",
    TAVRIN_LANG_ARRAY(s_stylesVb),
    TAVRIN_LANG_ARRAY(s_wordsVbScript),
    0,
    0,
};

// Has styles but no keyword lists. The keyword entries of the map therefore get no words from this
// table, and the user cannot supply any either: SetUserKeyWords checks the index against a count
// of 0 and gives up at any value. To make this possible, at least one list would have to be added,
// even a short one.
const TavrinLanguage s_langPowerBasic = {
    "PowerBasic",
    wxSTC_LEX_POWERBASIC,
    "",
    TAVRIN_LANG_ARRAY(s_stylesVb),
    TAVRIN_LANG_NO_ARRAY,
    0,
    0,
};

// ----------------------------------------------------------------------------
// Properties
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesProperties[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_PROPS_DEFAULT, "Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_PROPS_COMMENT, "Comment"},
    {TAVRIN_STYLE_LABEL, wxSTC_PROPS_SECTION, "Section: [name]"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_PROPS_ASSIGNMENT, "Assignment operator"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_PROPS_KEY, "Key"},
};

// One language for many kinds of settings files, from *.ini to *.reg. No keyword list is needed,
// since the lexer tells comments, sections, keys and the assignment sign apart by the form of a
// line. A section name in brackets is shown as a label, and that entry, index 2, has the override
// key 9002.
const TavrinLanguage s_langProperties = {
    "Properties",
    wxSTC_LEX_PROPERTIES,
    "*.properties;*.ini;*.inf;*.reg;*.url;*.cfg;*.cnf;*.aut",
    TAVRIN_LANG_ARRAY(s_stylesProperties),
    TAVRIN_LANG_NO_ARRAY,
    0,
    0,
};

// ----------------------------------------------------------------------------
// ErrorList
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesErrorList[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_ERR_DEFAULT, "Default"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_PYTHON, "Python error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_GCC, "GCC error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_MS, "Microsoft error message"},
    {TAVRIN_STYLE_COMMAND, wxSTC_ERR_CMD, "Command or return status"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_BORLAND, "Borland error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_PERL, "Perl error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_NET, ".NET tracebacks"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_LUA, "Lua error message"},
    {TAVRIN_STYLE_LABEL, wxSTC_ERR_CTAG, "ctags lines"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_ERR_DIFF_CHANGED, "Diff changed !"},
    {TAVRIN_STYLE_STRING, wxSTC_ERR_DIFF_ADDITION, "Diff addition +"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_DIFF_DELETION, "Diff deletion -"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_ERR_DIFF_MESSAGE, "Diff message ---"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_PHP, "PHP error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_ELF, "Essential Lahey Fortran error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_IFC, "Intel Fortran Compiler error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_IFORT, "Intel Fortran Compiler v8.0 error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_ABSF, "Absoft Pro Fortran 90/95 v8.2 error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_TIDY, "HTML Tidy error message"},
    {TAVRIN_STYLE_ERROR, wxSTC_ERR_JAVA_STACK, "Java runtime stack trace"},
};

// For the output of compilers and other tools rather than for source code. The lexer recognises
// the message form of the various tools and gives them different style numbers, but the map shows
// most of them in TAVRIN_STYLE_ERROR. Changing that generic style changes them together; an
// override of one entry, such as 10002 for GCC, changes the messages of one tool.
const TavrinLanguage s_langErrorList = {
    "ErrorList",
    wxSTC_LEX_ERRORLIST,
    "",
    TAVRIN_LANG_ARRAY(s_stylesErrorList),
    TAVRIN_LANG_NO_ARRAY,
    0,
    0,
};

// ----------------------------------------------------------------------------
// Makefile
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesMakefile[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_MAKE_DEFAULT, "Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_MAKE_COMMENT, "Comment: #"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_MAKE_PREPROCESSOR, "Preprocessor: !"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_MAKE_IDENTIFIER, "Variable: $(x)"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_MAKE_OPERATOR, "Operator"},
    {TAVRIN_STYLE_LABEL, wxSTC_MAKE_TARGET, "Target"},
    {TAVRIN_STYLE_ERROR, wxSTC_MAKE_IDEOL, "Error: variable not closed at end of line"},
};

// The third pattern token holds a comma, so it matches no ordinary file
// name: a file named configure stays with BASH, which claims it.
const TavrinLanguage s_langMakefile = {
    "Makefile",
    wxSTC_LEX_MAKEFILE,
    "Makefile;makefile.*,configure.*;*.mak",
    TAVRIN_LANG_ARRAY(s_stylesMakefile),
    TAVRIN_LANG_NO_ARRAY,
    0,
    0,
};

// ----------------------------------------------------------------------------
// Batch
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesBatch[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_BAT_DEFAULT, "Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_BAT_COMMENT, "Comment: rem or ::"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_BAT_WORD, "Keyword"},
    {TAVRIN_STYLE_LABEL, wxSTC_BAT_LABEL, "Label: :name"},
    {TAVRIN_STYLE_PUNCTUATION, wxSTC_BAT_HIDE, "Hide command character: @"},
    {TAVRIN_STYLE_COMMAND, wxSTC_BAT_COMMAND, "External command"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_BAT_IDENTIFIER, "Variable: %x"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_BAT_OPERATOR, "Operator"},
};

// Built-in commands and words of the batch language in lower-case; the lexer ignores case, so DEL
// and Del are found too. Programs that are not built in have the style wxSTC_BAT_COMMAND in the
// map, described as external command. A command moved into this list changes from that style to
// the keyword style.
const TavrinLanguageKeyWords s_wordsBatch[] = {
    {"assoc break call cd chcp chdir cls color copy date defined del dir do echo else "
     "endlocal erase errorlevel exist exit for ftype goto if in md mkdir mklink move not path "
     "pause popd prompt pushd rd rem ren rename rmdir set setlocal shift start time title "
     "type ver verify vol"},
};

// Three extensions lead to the same lexer, so differences between the command processors behind
// *.bat and *.cmd files are not shown. Variables such as %x have an entry of their own and appear
// as identifiers, and the leading @ that hides a command is shown as punctuation. Braces have no
// special style set.
const TavrinLanguage s_langBatch = {
    "Batch",
    wxSTC_LEX_BATCH,
    "*.bat;*.cmd;*.nt",
    TAVRIN_LANG_ARRAY(s_stylesBatch),
    TAVRIN_LANG_ARRAY(s_wordsBatch),
    0,
    0,
};

// ----------------------------------------------------------------------------
// XCode: the bundled control has no lexer for it, so it shows plain text.
// ----------------------------------------------------------------------------

const TavrinLanguage s_langXCode = {
    "XCode", wxSTC_LEX_XCODE, "", TAVRIN_LANG_ARRAY(s_stylesNull), TAVRIN_LANG_NO_ARRAY, 0, 0,
};

// ----------------------------------------------------------------------------
// LaTex
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesLatex[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_L_DEFAULT, "White space"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_L_COMMAND, "Command"},
    {TAVRIN_STYLE_LABEL, wxSTC_L_TAG, "Tag: \\begin \\end"},
    {TAVRIN_STYLE_VALUE, wxSTC_L_MATH, "Math: $ $"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_L_COMMENT, "Comment: %"},
};

// The command names are written without the backslash that begins them in a document, and are sent
// as one text to keyword set 0. Additions by the user have the key 14000 and are joined to the end
// of this text, separated by a blank, so they come on top of these names and do not replace them.
const TavrinLanguageKeyWords s_wordsLatex[] = {
    {"addtocounter addtolength author bf bibitem bibliography bibliographystyle caption "
     "chapter cite date documentclass emph footnote hline hspace include includegraphics "
     "input item label large maketitle newcommand newenvironment newpage noindent pageref "
     "paragraph part ref renewcommand section setcounter setlength small subsection "
     "subsubsection tableofcontents textbf textit texttt title today usepackage vspace"},
};

// The semicolon at the end of the patterns makes the tokenizer return an empty last token, which
// SplitFilePatterns skips. *.tex and *.sty are also claimed by the language Tex in slot 49; this
// one has slot 14, so it is the one chosen for such files. Tex is then reached by its language id
// or by a change of the patterns.
const TavrinLanguage s_langLatex = {
    "LaTex",
    wxSTC_LEX_LATEX,
    "*.tex;*.sty;*.aux;*.toc;*.idx;",
    TAVRIN_LANG_ARRAY(s_stylesLatex),
    TAVRIN_LANG_ARRAY(s_wordsLatex),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Lua
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesLua[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_LUA_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_LUA_COMMENT, "Block comment: --[[ ]]"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_LUA_COMMENTLINE, "Line comment: --"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_LUA_COMMENTDOC, "Doc comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_LUA_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_LUA_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_LUA_STRING, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_LUA_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_STRING, wxSTC_LUA_LITERALSTRING, "Literal string: [[ ]]"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_LUA_PREPROCESSOR, "Preprocessor"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_LUA_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_LUA_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_LUA_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_LUA_WORD2, "Basic functions"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_LUA_WORD3, "String, table and math functions"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_LUA_WORD4, "Coroutine, I/O and system functions"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_LUA_WORD5, "User keywords 1"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_LUA_WORD6, "User keywords 2"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_LUA_WORD7, "User keywords 3"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_LUA_WORD8, "User keywords 4"},
};

// The four lists feed the sets 0 to 3, shown as wxSTC_LUA_WORD to wxSTC_LUA_WORD4: reserved words,
// basic functions, string, table and math functions, and finally coroutine, I/O and system
// functions. Library functions are listed with the name of their table, as in string.byte, and not
// as byte alone. Additions to the last list have the key 15003.
const TavrinLanguageKeyWords s_wordsLua[] = {
    {"and break do else elseif end false for function goto if in local nil not or repeat "
     "return then true until while"},
    {"_G _VERSION assert collectgarbage dofile error getmetatable ipairs load loadfile next "
     "pairs pcall print rawequal rawget rawlen rawset require select setmetatable tonumber "
     "tostring type xpcall"},
    {"string.byte string.char string.dump string.find string.format string.gmatch "
     "string.gsub string.len string.lower string.match string.rep string.reverse string.sub "
     "string.upper table.concat table.insert table.pack table.remove table.sort "
     "table.unpack math.abs math.acos math.asin math.atan math.ceil math.cos math.deg "
     "math.exp math.floor math.fmod math.huge math.log math.max math.min math.modf math.pi "
     "math.rad math.random math.randomseed math.sin math.sqrt math.tan"},
    {"coroutine.create coroutine.resume coroutine.running coroutine.status coroutine.wrap "
     "coroutine.yield io.close io.flush io.input io.lines io.open io.output io.popen io.read "
     "io.stderr io.stdin io.stdout io.tmpfile io.type io.write os.clock os.date os.difftime "
     "os.execute os.exit os.getenv os.remove os.rename os.setlocale os.time os.tmpname"},
};

// The map holds eight word styles and the definition four lists. The styles for user keywords can
// thus be chosen, but an index of 4 or more fails the check in SetUserKeyWords, as the language
// has no list there. A user's own words can go into one of the four existing lists and take its
// colour.
const TavrinLanguage s_langLua = {
    "Lua",
    wxSTC_LEX_LUA,
    "*.lua",
    TAVRIN_LANG_ARRAY(s_stylesLua),
    TAVRIN_LANG_ARRAY(s_wordsLua),
    wxSTC_LUA_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// Diff
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesDiff[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_DIFF_DEFAULT, "Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_DIFF_COMMENT, "Comment"},
    {TAVRIN_STYLE_COMMAND, wxSTC_DIFF_COMMAND, "Command: diff"},
    {TAVRIN_STYLE_LABEL, wxSTC_DIFF_HEADER, "Header: --- or +++"},
    {TAVRIN_STYLE_NUMBER, wxSTC_DIFF_POSITION, "Position: @@"},
    {TAVRIN_STYLE_ERROR, wxSTC_DIFF_DELETED, "Deleted line: -"},
    {TAVRIN_STYLE_STRING, wxSTC_DIFF_ADDED, "Added line: +"},
};

// A line of a patch is coloured by its first characters, so there are no keyword lists. Generic
// styles are reused for their looks: a deleted line has the style of errors and an added line that
// of strings. A user who changes the generic error style therefore changes deleted lines too,
// unless entry 5 has an override, key 16005.
const TavrinLanguage s_langDiff = {
    "Diff",
    wxSTC_LEX_DIFF,
    "*.diff;*.patch",
    TAVRIN_LANG_ARRAY(s_stylesDiff),
    TAVRIN_LANG_NO_ARRAY,
    0,
    0,
};

// ----------------------------------------------------------------------------
// Conf (Apache)
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesConf[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_CONF_DEFAULT, "Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_CONF_COMMENT, "Comment: #"},
    {TAVRIN_STYLE_NUMBER, wxSTC_CONF_NUMBER, "Number"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_CONF_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_VALUE, wxSTC_CONF_EXTENSION, "Extension: .gif"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_CONF_PARAMETER, "Parameter"},
    {TAVRIN_STYLE_STRING, wxSTC_CONF_STRING, "Double quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_CONF_OPERATOR, "Operators"},
    {TAVRIN_STYLE_NUMBER, wxSTC_CONF_IP, "IP address"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_CONF_DIRECTIVE, "Directive"},
};

// List 0 holds the directives, shown as wxSTC_CONF_DIRECTIVE, and list 1 the words that follow
// them, shown as wxSTC_CONF_PARAMETER. The words allow and deny are in both, because Apache uses
// them as directives of their own and as arguments of order. Swapping the lists would swap the
// colours and the meaning of saved Keyword_0 and Keyword_1 entries.
const TavrinLanguageKeyWords s_wordsConf[] = {
    {"accessfilename adddefaultcharset addencoding addhandler addlanguage addtype alias "
     "aliasmatch allow allowoverride authgroupfile authname authtype authuserfile "
     "browsermatch customlog defaulttype deny directory directoryindex directorymatch "
     "documentroot errordocument errorlog files filesmatch group hostnamelookups ifdefine "
     "ifmodule include keepalive keepalivetimeout limit limitexcept listen loadmodule "
     "location locationmatch loglevel logformat maxclients maxkeepaliverequests "
     "maxrequestsperchild options order pidfile redirect redirectmatch require rewritecond "
     "rewriteengine rewriterule satisfy scriptalias serveradmin serveralias servername "
     "serverroot servertokens setenv setenvif setenvifnocase setHandler startservers "
     "timeout typesconfig user usecanonicalname virtualhost"},
    {"all any deny execcgi followsymlinks includes includesnoexec indexes multiviews none "
     "off on allow email dns double full minimal os prod productonly"},
};

// ".htaccess" begins with a dot. wxFileName takes such a name as a name without an extension, and
// since pattern and file name are split by the same function, both give the name ".htaccess" with
// no extension and match. "httpd.conf" matches the first pattern through its extension, whatever
// its name is.
const TavrinLanguage s_langConf = {
    "Conf",
    wxSTC_LEX_CONF,
    "*.conf;.htaccess",
    TAVRIN_LANG_ARRAY(s_stylesConf),
    TAVRIN_LANG_ARRAY(s_wordsConf),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Pascal
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesPascal[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_PAS_DEFAULT, "White space"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_PAS_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_COMMENT, wxSTC_PAS_COMMENT, "Comment: { }"},
    {TAVRIN_STYLE_COMMENT, wxSTC_PAS_COMMENT2, "Comment: (* *)"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_PAS_COMMENTLINE, "Line comment: //"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_PAS_PREPROCESSOR, "Compiler directive: {$ }"},
    {TAVRIN_STYLE_NUMBER, wxSTC_PAS_NUMBER, "Number"},
    {TAVRIN_STYLE_NUMBER, wxSTC_PAS_HEXNUMBER, "Hexadecimal number: $"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_PAS_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_PAS_STRING, "String"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_PAS_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_PAS_OPERATOR, "Operators"},
};

// Pascal does not tell upper-case from lower-case, and the lexer lower-cases a word before the
// lookup, so BEGIN and Begin are found through begin. Keep additions in lower-case. Calling
// conventions such as stdcall and cdecl and the interface words published and property are in the
// same list as the basic words and use the same keyword style.
const TavrinLanguageKeyWords s_wordsPascal[] = {
    {"absolute abstract and array as asm assembler begin case cdecl class const constructor "
     "default destructor div do downto dynamic else end except export exports external far "
     "file finalization finally for forward function goto if implementation in index "
     "inherited initialization inline interface is label library message mod name near nil "
     "not object of on or out overload override packed pascal private procedure program "
     "property protected public published raise read record register reintroduce repeat "
     "resourcestring safecall set shl shr stdcall string then threadvar to try type unit "
     "until uses var virtual while with write xor"},
};

// Brackets are matched in the operator style: braces in Pascal are comments.
const TavrinLanguage s_langPascal = {
    "Pascal",
    wxSTC_LEX_PASCAL,
    "*.dpr;*.dpk;*.pas;*.dfm;*.inc;*.pp",
    TAVRIN_LANG_ARRAY(s_stylesPascal),
    TAVRIN_LANG_ARRAY(s_wordsPascal),
    wxSTC_PAS_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// Avenue
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesAve[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_AVE_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_AVE_COMMENT, "Comment: '"},
    {TAVRIN_STYLE_NUMBER, wxSTC_AVE_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_AVE_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_AVE_STRING, "String"},
    {TAVRIN_STYLE_VALUE, wxSTC_AVE_ENUM, "Enumeration: #name"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_AVE_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_AVE_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_AVE_OPERATOR, "Operators"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_AVE_WORD1, "Keyword 2"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_AVE_WORD2, "Keyword 3"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_AVE_WORD3, "Keyword 4"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_AVE_WORD4, "Keyword 5"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_AVE_WORD5, "Keyword 6"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_AVE_WORD6, "Keyword 7"},
};

// One list for set 0, shown as wxSTC_AVE_WORD. The styles wxSTC_AVE_WORD1 to wxSTC_AVE_WORD6 in
// the map are for further sets that get no list here. Mind the numbering: the description "Keyword
// 2" goes with WORD1, "Keyword 3" with WORD2 and so on, since the first style has no number in its
// name.
const TavrinLanguageKeyWords s_wordsAve[] = {
    {"and av break by continue else elseif end exit false for if in nil not or return self "
     "then true while xor"},
};

// Lies in slot 19, so its style overrides have keys from 19000 on: the keyword style, entry 3 of
// the map, has 19003. The braces style is the operator style of this lexer and not a general
// value; such constants are numbered separately for each lexer and must not be taken over from
// another definition.
const TavrinLanguage s_langAve = {
    "Avenue",
    wxSTC_LEX_AVE,
    "*.ave",
    TAVRIN_LANG_ARRAY(s_stylesAve),
    TAVRIN_LANG_ARRAY(s_wordsAve),
    wxSTC_AVE_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// Ada
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesAda[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_ADA_DEFAULT, "White space"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_ADA_WORD, "Keyword"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_ADA_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_NUMBER, wxSTC_ADA_NUMBER, "Number"},
    {TAVRIN_STYLE_DELIMITER, wxSTC_ADA_DELIMITER, "Operators (delimiters)"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_ADA_CHARACTER, "Character"},
    {TAVRIN_STYLE_CHARACTEREOL, wxSTC_ADA_CHARACTEREOL,
     "End of line where character is not closed"},
    {TAVRIN_STYLE_STRING, wxSTC_ADA_STRING, "String"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_ADA_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_LABEL, wxSTC_ADA_LABEL, "Label"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_ADA_COMMENTLINE, "Comment: --"},
    {TAVRIN_STYLE_ERROR, wxSTC_ADA_ILLEGAL, "Illegal token"},
};

// The reserved words of Ada in lower-case, as the language ignores case and the lexer lower-cases
// before it compares. Types and library names such as Integer are not among them and appear as
// identifiers. The user can have them coloured by adding them to this list, whose additions are
// stored under the key 20000.
const TavrinLanguageKeyWords s_wordsAda[] = {
    {"abort abs abstract accept access aliased all and array at begin body case constant "
     "declare delay delta digits do else elsif end entry exception exit for function generic "
     "goto if in interface is limited loop mod new not null of or others out overriding "
     "package pragma private procedure protected raise range record rem renames requeue "
     "return reverse select separate some subtype synchronized tagged task terminate then "
     "type until use when while with xor"},
};

// The lexer calls its operators delimiters: there is no operator style in the map, and parentheses
// belong to wxSTC_ADA_DELIMITER. That is why this style stands as braces style where many other
// definitions have an operator style. The two patterns cover the specification (*.ads) and the
// body (*.adb) of a package.
const TavrinLanguage s_langAda = {
    "Ada",
    wxSTC_LEX_ADA,
    "*.ads;*.adb",
    TAVRIN_LANG_ARRAY(s_stylesAda),
    TAVRIN_LANG_ARRAY(s_wordsAda),
    wxSTC_ADA_DELIMITER,
    0,
};

// ----------------------------------------------------------------------------
// Lisp
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesLisp[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_LISP_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_LISP_COMMENT, "Line comment: ;"},
    {TAVRIN_STYLE_NUMBER, wxSTC_LISP_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_LISP_KEYWORD, "Functions and special operators"},
    {TAVRIN_STYLE_VALUE, wxSTC_LISP_SYMBOL, "Symbol: 'name"},
    {TAVRIN_STYLE_STRING, wxSTC_LISP_STRING, "String"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_LISP_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_LISP_OPERATOR, "Operators"},
};

// Names such as let* and multiple-value-bind are single words here, as only blanks separate the
// entries. Functions, macros and special operators are mixed in one list, which the map describes
// as functions and special operators. The language has this one list, so user words share its
// style too.
const TavrinLanguageKeyWords s_wordsLisp[] = {
    {"and append apply assoc block car case catch cdr cond cons defconstant defmacro "
     "defparameter defun defvar do dolist dotimes eq eql equal eval flet format funcall "
     "function go if labels lambda let let* list loop macrolet mapcar multiple-value-bind "
     "not null or print prog1 progn quote return return-from setf setq tagbody throw unless "
     "unwind-protect when"},
};

// Two spellings of the extension are known, *.lsp and *.lisp. Other extensions in use for Lisp
// dialects fall back to plain text until the user extends the pattern. Such a user pattern
// replaces this one as a whole, so it has to repeat the two built-in extensions if they are to be
// kept.
const TavrinLanguage s_langLisp = {
    "Lisp",
    wxSTC_LEX_LISP,
    "*.lsp;*.lisp",
    TAVRIN_LANG_ARRAY(s_stylesLisp),
    TAVRIN_LANG_ARRAY(s_wordsLisp),
    wxSTC_LISP_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// Ruby
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesRuby[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_RB_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_RB_COMMENTLINE, "Comment: #"},
    {TAVRIN_STYLE_NUMBER, wxSTC_RB_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_RB_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_RB_STRING, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_RB_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_LABEL, wxSTC_RB_CLASSNAME, "Class name definition"},
    {TAVRIN_STYLE_LABEL, wxSTC_RB_DEFNAME, "Function or method name definition"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_RB_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_RB_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_REGEXP, wxSTC_RB_REGEX, "Regular expressions"},
    {TAVRIN_STYLE_VALUE, wxSTC_RB_SYMBOL, "Symbols: :name"},
    {TAVRIN_STYLE_VALUE, wxSTC_RB_INSTANCE_VAR, "Instance variables: @name"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_RB_WORD_DEMOTED, "Keyword used as a modifier"},
};

// The question mark of defined? is part of the word. For a keyword behind a statement, as in
// "return if done", the lexer has a second style, wxSTC_RB_WORD_DEMOTED. The map gives both styles
// TAVRIN_STYLE_KEYWORD1, so they look alike at first. Upper-case words such as BEGIN must keep
// their case, since begin is another keyword.
const TavrinLanguageKeyWords s_wordsRuby[] = {
    {"__ENCODING__ __FILE__ __LINE__ BEGIN END alias and begin break case class def defined? "
     "do else elsif end ensure false for if in module next nil not or redo rescue retry "
     "return self super then true undef unless until when while yield"},
};

// The user can set modifiers apart from other keywords: entry 13 of the map, key 22013, is the
// demoted keyword and entry 3, key 22003, the ordinary one. *.rb and *.rbw are matched by
// extension. Files without one, such as a script started by its first line, are not recognised, as
// the contents are not read.
const TavrinLanguage s_langRuby = {
    "Ruby",
    wxSTC_LEX_RUBY,
    "*.rb;*.rbw",
    TAVRIN_LANG_ARRAY(s_stylesRuby),
    TAVRIN_LANG_ARRAY(s_wordsRuby),
    wxSTC_RB_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// Eiffel and EiffelKW
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesEiffel[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_EIFFEL_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_EIFFEL_COMMENTLINE, "Comment: --"},
    {TAVRIN_STYLE_NUMBER, wxSTC_EIFFEL_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_EIFFEL_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_EIFFEL_STRING, "String"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_EIFFEL_CHARACTER, "Character"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_EIFFEL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_EIFFEL_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_EIFFEL_STRINGEOL, "End of line where string is not closed"},
};

// Serves two definitions, Eiffel and EiffelKW, so a new word is known to both. What the user adds
// is kept for each language on its own, under 23000 and 24000. The list is in lower-case, and the
// lexer lower-cases the text before the lookup, so Result and Current in their usual spelling are
// found as well.
const TavrinLanguageKeyWords s_wordsEiffel[] = {
    {"alias all and as assign attached attribute check class convert create current debug "
     "deferred detachable do else elseif end ensure expanded export external false feature "
     "from frozen if implies inherit inspect invariant like local loop not note obsolete old "
     "once only or precursor redefine rename require rescue result retry select separate "
     "then true tuple undefine until variant void when xor"},
};

// The extension *.e is claimed by three languages: Eiffel in slot 23, EiffelKW in slot 24 and
// Specman in slot 59. With the built-in patterns the lowest slot wins, so such a file opens as
// Eiffel. A user who works with one of the others has to give Eiffel a different pattern first.
const TavrinLanguage s_langEiffel = {
    "Eiffel",
    wxSTC_LEX_EIFFEL,
    "*.e",
    TAVRIN_LANG_ARRAY(s_stylesEiffel),
    TAVRIN_LANG_ARRAY(s_wordsEiffel),
    wxSTC_EIFFEL_OPERATOR,
    0,
};

// Differs from the definition above in its name and its lexer; the two lexers use the same style
// numbers, so the map and braces style can be shared. With the built-in patterns a file name does
// not lead here, since Eiffel claims *.e one slot earlier. The language has to be set by its id,
// or the patterns changed.
const TavrinLanguage s_langEiffelKw = {
    "EiffelKW",
    wxSTC_LEX_EIFFELKW,
    "*.e",
    TAVRIN_LANG_ARRAY(s_stylesEiffel),
    TAVRIN_LANG_ARRAY(s_wordsEiffel),
    wxSTC_EIFFEL_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// TCL
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesTcl[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_TCL_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_TCL_COMMENT, "Comment: #"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_TCL_COMMENTLINE, "Line comment: ;#"},
    {TAVRIN_STYLE_NUMBER, wxSTC_TCL_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_TCL_WORD_IN_QUOTE, "Keyword in quotes"},
    {TAVRIN_STYLE_STRING, wxSTC_TCL_IN_QUOTE, "Double quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_TCL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_TCL_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_VALUE, wxSTC_TCL_SUBSTITUTION, "Substitution: $name"},
    {TAVRIN_STYLE_VALUE, wxSTC_TCL_SUB_BRACE, "Substitution in braces: ${name}"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_TCL_MODIFIER, "Modifier: -option"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_TCL_EXPAND, "Expand: {*}"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_TCL_WORD, "Keyword"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_TCL_WORD2, "Tk keywords"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_TCL_WORD3, "iTcl keywords"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_TCL_WORD4, "Tk commands"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_TCL_WORD5, "Expand"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_TCL_WORD6, "User keywords 1"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_TCL_WORD7, "User keywords 2"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_TCL_WORD8, "User keywords 3"},
    {TAVRIN_STYLE_COMMENTOTHER, wxSTC_TCL_COMMENT_BOX, "Comment box"},
    {TAVRIN_STYLE_COMMENT, wxSTC_TCL_BLOCK_COMMENT, "Block comment"},
};

// The commands of the Tcl core for set 0, shown as wxSTC_TCL_WORD. The map has more word styles,
// for Tk, iTcl and the user's own words, which belong to further sets without lists here. Tk
// commands a user needs can be added to list 0 and then have the colour of the core commands.
const TavrinLanguageKeyWords s_wordsTcl[] = {
    {"after append apply array auto_execok auto_import auto_load auto_mkindex auto_qualify "
     "auto_reset bgerror binary break case catch cd chan clock close concat continue "
     "coroutine dict encoding eof error eval exec exit expr fblocked fconfigure fcopy file "
     "fileevent flush for foreach format gets glob global history if incr info interp join "
     "lappend lassign lindex linsert list llength lmap load lrange lrepeat lreplace "
     "lreverse lsearch lset lsort namespace open package pid proc puts pwd read regexp "
     "regsub rename return scan seek set socket source split string subst switch tailcall "
     "tell throw time trace try unknown unset update uplevel upvar variable vwait while "
     "yield"},
};

// Some entries of the map are made to look like their surroundings: a keyword inside quotes has
// the lexer style wxSTC_TCL_WORD_IN_QUOTE but the generic style of strings, so the quoted text has
// one colour throughout. The user can change that through entry 4 of the map, key 25004. Brackets
// are expected in wxSTC_TCL_OPERATOR.
const TavrinLanguage s_langTcl = {
    "TCL",
    wxSTC_LEX_TCL,
    "*.tcl",
    TAVRIN_LANG_ARRAY(s_stylesTcl),
    TAVRIN_LANG_ARRAY(s_wordsTcl),
    wxSTC_TCL_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// NNCronTab
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesNncrontab[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_NNCRONTAB_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_NNCRONTAB_COMMENT, "Comment: \\"},
    {TAVRIN_STYLE_LABEL, wxSTC_NNCRONTAB_TASK, "Task start and end"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_NNCRONTAB_SECTION, "Section keywords"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_NNCRONTAB_KEYWORD, "Keywords"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_NNCRONTAB_MODIFIER, "Modifiers"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_NNCRONTAB_ASTERISK, "Asterisk"},
    {TAVRIN_STYLE_NUMBER, wxSTC_NNCRONTAB_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_NNCRONTAB_STRING, "Double quoted string"},
    {TAVRIN_STYLE_VALUE, wxSTC_NNCRONTAB_ENVIRONMENT, "Environment variable: %name%"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_NNCRONTAB_IDENTIFIER, "Identifiers"},
};

// Three lists for three styles: section keywords with the words of the built-in Forth
// (wxSTC_NNCRONTAB_SECTION), keywords of the program (wxSTC_NNCRONTAB_KEYWORD) and modifiers
// (wxSTC_NNCRONTAB_MODIFIER). Case is kept on the way to the control, so Action, Days and WeekDays
// must stay in mixed case. The script tags with their angle brackets count as words as well.
const TavrinLanguageKeyWords s_wordsNncrontab[] = {
    {"AGAIN ALLOT AND Action BEGIN CASE COMPARE CONSTANT CREATE DO Days ELSE ENDCASE ENDOF "
     "EVAL-SUBST EVALUATE FALSE Hours I IF LEAVE LOOP Minutes Months NOT OF OFF ON OR PAD "
     "REPEAT Rule SET THEN TRUE Time UNTIL VALUE VARIABLE WHILE WeekDays Years"},
    {"</JScript> </SCRIPT> </VBScript> <JScript> <VBScript> ACCESS-DATE BEEP CALL "
     "CHANGE-DIR CLIPBOARD CREATE-DIR DAY DELETE-DIR DELETE-FILE EXIST FILE-ACCESS-DATE "
     "FILE-COPY FILE-CREATION-DATE FILE-EXIST FILE-MOVE FILE-RENAME FILE-SIZE FILE-WRITE "
     "HOUR KILL LOGGEDON MIN MONTH MSG PROC-EXIST PROC-TIME QUERY QUIT REBOOT RUN SEC "
     "SHUTDOWN START-APP START-QUIT START-TIME TODAY WDAY WIN-ACTIVATE WIN-CLOSE WIN-EXIST "
     "WIN-HIDE WIN-SHOW YEAR"},
    {"ASLOGGEDON ASUSER NOACTIVE NODEL NOLOG NORUN ONCE PRIORITY RUNONCE SHOWMAXIMIZED "
     "SHOWMINIMIZED SHOWNORMAL SWHIDE WATCH"},
};

// Claims the general extension *.tab, so a table of data saved under that extension opens with
// this lexer too. A user who does not want that can set a pattern without it; the new text then
// replaces both built-in patterns, and the next file name lookup uses it, because the setter marks
// the split patterns as out of date.
const TavrinLanguage s_langNncrontab = {
    "NNCronTab",
    wxSTC_LEX_NNCRONTAB,
    "*.tab;*.spf",
    TAVRIN_LANG_ARRAY(s_stylesNncrontab),
    TAVRIN_LANG_ARRAY(s_wordsNncrontab),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Bullant: its lexer uses the C/C++ style numbers.
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesBullant[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_C_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_C_COMMENT, "Block comment: @off @on"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_C_COMMENTLINE, "Line comment: #"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_C_COMMENTDOC, "Doc comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_C_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_C_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_C_STRING, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_C_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_C_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_C_IDENTIFIER, "Identifiers"},
};

// A single list for wxSTC_C_WORD. Its lexer numbers its styles like C/C++, but it is another lexer
// with other keywords, so neither the list nor the map of C/C++ is used. Words of error handling
// such as trap, raise and ensures stand next to types of declarations such as class and package
// and are coloured alike.
const TavrinLanguageKeyWords s_wordsBullant[] = {
    {"abstract all ancestor and application assert attributes author begin callback class "
     "concrete config constants construct continue debug depends description downcast "
     "driver elif else end ensures error exception exposure extension false fatal final for "
     "foreach function generics glyph help hidden host if immutable in inherits is kernel "
     "label leave library locals lock method mutable none not null obsolete ok or package "
     "parameters peer private public raise reason restricted retry return returns rollback "
     "route security self settings severity step task test transaction trap true unknown "
     "until varying warning when while"},
};

// The map has fewer entries than s_stylesCpp in spite of the common constants. A style such as
// wxSTC_C_UUID is known for C/C++, while SciToTAVRINStyle returns -1 for it with this language,
// since no entry matches. Comments are described by the marks of this language, # for a line and
// @off to @on for a block.
const TavrinLanguage s_langBullant = {
    "Bullant",
    wxSTC_LEX_BULLANT,
    "*.ant",
    TAVRIN_LANG_ARRAY(s_stylesBullant),
    TAVRIN_LANG_ARRAY(s_wordsBullant),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Baan
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesBaan[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_BAAN_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_BAAN_COMMENT, "Comment: |"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_BAAN_COMMENTDOC, "Doc comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_BAAN_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_BAAN_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_BAAN_STRING, "Double quoted string"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_BAAN_PREPROCESSOR, "Preprocessor"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_BAAN_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_BAAN_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_BAAN_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_BAAN_WORD2, "Keyword 2"},
};

// Gives no keyword lists, although the map has entries for two kinds of keywords. Those styles can
// be chosen but get no words from this table, and the count of 0 also keeps the user from adding
// any. Comments, strings, numbers and preprocessor lines do not depend on lists and are coloured
// by their form.
const TavrinLanguage s_langBaan = {
    "Baan",
    wxSTC_LEX_BAAN,
    "*.bc;*.cln",
    TAVRIN_LANG_ARRAY(s_stylesBaan),
    TAVRIN_LANG_NO_ARRAY,
    wxSTC_BAAN_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// Matlab and Octave
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesMatlab[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_MATLAB_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_MATLAB_COMMENT, "Comment: %"},
    {TAVRIN_STYLE_COMMAND, wxSTC_MATLAB_COMMAND, "Command"},
    {TAVRIN_STYLE_NUMBER, wxSTC_MATLAB_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_MATLAB_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_MATLAB_STRING, "Single quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_MATLAB_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_MATLAB_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRING, wxSTC_MATLAB_DOUBLEQUOTESTRING, "Double quoted string"},
};

// The list is limited to words that control the flow or declare something. Functions such as plot
// or zeros are not in it and appear as identifiers; a user can add them under the key 32000, in
// the colour of keywords. Words of the newer class syntax are covered by classdef, while
// properties and methods are left out.
const TavrinLanguageKeyWords s_wordsMatlab[] = {
    {"break case catch classdef continue else elseif end for function global if otherwise "
     "parfor persistent return spmd switch try while"},
};

// *.m is claimed by Octave too. Matlab has slot 32 and Octave slot 54, so such files open as
// Matlab. Since the extension alone decides, *.m files of other languages come here as well.
// s_stylesMatlab is used by both definitions, while the keyword lists differ.
const TavrinLanguage s_langMatlab = {
    "Matlab",
    wxSTC_LEX_MATLAB,
    "*.m;*.matlab",
    TAVRIN_LANG_ARRAY(s_stylesMatlab),
    TAVRIN_LANG_ARRAY(s_wordsMatlab),
    0,
    0,
};

// Differs from the Matlab list in both directions: it has the long block ends such as endif and
// endfunction, do with until, and unwind_protect, and it lacks classdef, parfor and spmd. A common
// word such as while has to be in both, as a language does not fall back on the list of another.
const TavrinLanguageKeyWords s_wordsOctave[] = {
    {"break case catch continue do else elseif end end_try_catch end_unwind_protect endfor "
     "endfunction endif endswitch endwhile for function global if otherwise persistent "
     "return switch try until unwind_protect unwind_protect_cleanup while"},
};

// For files called *.m the earlier slot of Matlab wins, so of the two patterns only *.octave leads
// here with the built-in settings. The lexer is a separate one with the style numbers of the
// Matlab lexer, which makes the shared map possible. Overrides are kept apart, with keys from
// 54000 on.
const TavrinLanguage s_langOctave = {
    "Octave",
    wxSTC_LEX_OCTAVE,
    "*.m;*.octave",
    TAVRIN_LANG_ARRAY(s_stylesMatlab),
    TAVRIN_LANG_ARRAY(s_wordsOctave),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Scriptol
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesScriptol[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_SCRIPTOL_DEFAULT, "Default"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_SCRIPTOL_WHITE, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_SCRIPTOL_COMMENTLINE, "Line comment: `"},
    {TAVRIN_STYLE_COMMENTOTHER, wxSTC_SCRIPTOL_PERSISTENT, "Persistent comment: `~"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_SCRIPTOL_CSTYLE, "Line comment: //"},
    {TAVRIN_STYLE_COMMENT, wxSTC_SCRIPTOL_COMMENTBLOCK, "Block comment: /* */"},
    {TAVRIN_STYLE_NUMBER, wxSTC_SCRIPTOL_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_SCRIPTOL_STRING, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_SCRIPTOL_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_SCRIPTOL_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_SCRIPTOL_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_SCRIPTOL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_SCRIPTOL_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRING, wxSTC_SCRIPTOL_TRIPLE, "Triple quoted string"},
    {TAVRIN_STYLE_LABEL, wxSTC_SCRIPTOL_CLASSNAME, "Class name"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_SCRIPTOL_PREPROCESSOR, "Preprocessor"},
};

// Words of types, control and declarations in one list for wxSTC_SCRIPTOL_KEYWORD. The map has one
// keyword style, so there would be no place for a second list in another colour. Both bool and
// boolean, or int and integer, are listed, because a word is matched as a whole and not by its
// beginning.
const TavrinLanguageKeyWords s_wordsScriptol[] = {
    {"act action alias always and array as bool boolean break by byte case catch class const "
     "constant continue def default dict do double echo else elsif end enum error false file "
     "for forever function globonly goto if import in include int integer is let long loop "
     "mod natural nil not null number object or otherwise private protected public real "
     "return scan script sol static step super swap switch text this throw to true try "
     "until var void while xor yield"},
};

// The map has two entries with TAVRIN_STYLE_DEFAULT, for default text and for white space, because
// the lexer numbers them separately. If one were missing, UpdateEditor would not set that style
// for the editor. The extension *.sol leads here whatever the file holds.
const TavrinLanguage s_langScriptol = {
    "Scriptol",
    wxSTC_LEX_SCRIPTOL,
    "*.sol",
    TAVRIN_LANG_ARRAY(s_stylesScriptol),
    TAVRIN_LANG_ARRAY(s_wordsScriptol),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Asm
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesAsm[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_ASM_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_ASM_COMMENT, "Comment: ;"},
    {TAVRIN_STYLE_NUMBER, wxSTC_ASM_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_ASM_STRING, "Double quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_ASM_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_ASM_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_ASM_CPUINSTRUCTION, "CPU instruction"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_ASM_MATHINSTRUCTION, "FPU instruction"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_ASM_REGISTER, "Register"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_ASM_DIRECTIVE, "Directive"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_ASM_DIRECTIVEOPERAND, "Directive operand"},
    {TAVRIN_STYLE_COMMENT, wxSTC_ASM_COMMENTBLOCK, "Comment block"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_ASM_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_ASM_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_ASM_EXTINSTRUCTION, "Extended instruction"},
};

// Five lists: processor instructions, floating point instructions, registers, directives and
// operands of directives, shown with five different styles. The map has a sixth word style,
// wxSTC_ASM_EXTINSTRUCTION, for which there is no list. The words are lower-case and the lexer
// lower-cases the source, so MOV EAX is coloured like mov eax. Directives with a dot, such as
// .data, include the dot.
const TavrinLanguageKeyWords s_wordsAsm[] = {
    {"aaa aad aam aas adc add and bound bsf bsr bswap bt btc btr bts call cbw cdq clc cld cli "
     "cmc cmova cmovb cmove cmovne cmp cmps cmpsb cmpsd cmpsw cmpxchg cpuid cwd cwde daa das "
     "dec div enter hlt idiv imul in inc int into iret iretd ja jae jb jbe jc jcxz je jecxz "
     "jg jge jl jle jmp jna jnae jnb jnbe jnc jne jng jnge jnl jnle jno jnp jns jnz jo jp jpe "
     "jpo js jz lahf lds lea leave les lfs lgs lods lodsb lodsd lodsw loop loope loopne "
     "loopnz loopz lss mov movs movsb movsd movsw movsx movzx mul neg nop not or out outs pop "
     "popa popad popf popfd push pusha pushad pushf pushfd rcl rcr rdtsc rep repe repne "
     "repnz repz ret retf retn rol ror sahf sal sar sbb scas scasb scasd scasw seta setb sete "
     "setne shl shld shr shrd stc std sti stos stosb stosd stosw sub syscall test wait xadd "
     "xchg xlat xlatb xor"},
    {"f2xm1 fabs fadd faddp fbld fbstp fchs fclex fcom fcomp fcompp fcos fdecstp fdiv fdivp "
     "fdivr fdivrp ffree fiadd ficom ficomp fidiv fidivr fild fimul fincstp finit fist "
     "fistp fisub fisubr fld fld1 fldcw fldenv fldl2e fldl2t fldlg2 fldln2 fldpi fldz fmul "
     "fmulp fnclex fninit fnop fnsave fnstcw fnstenv fnstsw fpatan fprem fprem1 fptan "
     "frndint frstor fsave fscale fsin fsincos fsqrt fst fstcw fstenv fstp fstsw fsub fsubp "
     "fsubr fsubrp ftst fucom fucomp fucompp fwait fxam fxch fxtract fyl2x fyl2xp1"},
    {"ah al ax bh bl bp bpl bx ch cl cr0 cr2 cr3 cr4 cs cx dh di dil dl dr0 dr1 dr2 dr3 dr6 "
     "dr7 ds dx eax ebp ebx ecx edi edx es esi esp fs gs r8 r9 r10 r11 r12 r13 r14 r15 rax "
     "rbp rbx rcx rdi rdx rsi rsp si sil sp ss st"},
    {".186 .286 .386 .486 .586 .code .const .data .model .stack align assume db dd df dq dt "
     "dw end endm endp ends equ even extern externdef global include label local macro org "
     "proc public section segment struc struct times"},
    {"byte dword far flat fword near offset ptr qword seg short tbyte word"},
};

// Covers *.asm alone. The extension *.s, common for assembler on Unix, is not claimed by a
// language in this table, so such files open as plain text unless the user adds it here. The
// instruction lists can be extended one by one: additions to the registers, list 2, have the key
// 34002.
const TavrinLanguage s_langAsm = {
    "Asm", wxSTC_LEX_ASM, "*.asm", TAVRIN_LANG_ARRAY(s_stylesAsm), TAVRIN_LANG_ARRAY(s_wordsAsm), 0,
    0,
};

// ----------------------------------------------------------------------------
// Fortran and Fortran 77
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesFortran[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_F_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_F_COMMENT, "Comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_F_NUMBER, "Number"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_F_STRING1, "Single quoted string"},
    {TAVRIN_STYLE_STRING, wxSTC_F_STRING2, "Double quoted string"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_F_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_F_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_F_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_F_WORD, "Keyword"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_F_WORD2, "Intrinsic functions"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_F_WORD3, "Extended and user defined functions"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_F_PREPROCESSOR, "Preprocessor"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_F_OPERATOR2, "Operators in .NAME. format"},
    {TAVRIN_STYLE_LABEL, wxSTC_F_LABEL, "Labels"},
    {TAVRIN_STYLE_PUNCTUATION, wxSTC_F_CONTINUATION, "Continuation"},
};

// List 0 has the statements and list 1 the intrinsic functions; the map's third word style, for
// extended and user defined functions, has no list. Fortran allows END DO and ENDDO, so the joined
// forms such as enddo and selectcase stand beside the single words. Lower-case is needed, because
// the lexer lower-cases a word before it looks for it.
const TavrinLanguageKeyWords s_wordsFortran[] = {
    {"allocatable allocate assign assignment backspace block blockdata call case character "
     "close common complex contains continue cycle data deallocate default dimension do "
     "double doubleprecision else elseif elsewhere end endblockdata enddo endfile endforall "
     "endfunction endif endinterface endmodule endprogram endselect endsubroutine endtype "
     "endwhere entry equivalence exit external forall format function go goto if implicit in "
     "include inout inquire integer intent interface intrinsic kind len logical module "
     "namelist none nullify only open operator optional out parameter pause pointer "
     "precision print private procedure program public pure read real recursive result "
     "return rewind save select selectcase sequence stop subroutine target then to type use "
     "where while write"},
    {"abs achar acos adjustl adjustr aimag aint all allocated anint any asin associated atan "
     "atan2 bit_size btest ceiling char cmplx conjg cos cosh count cshift date_and_time dble "
     "digits dim dot_product dprod eoshift epsilon exp exponent floor fraction huge iachar "
     "iand ibclr ibits ibset ichar ieor index int ior ishft ishftc lbound len_trim lge lgt "
     "lle llt log log10 matmul max maxexponent maxloc maxval merge min minexponent minloc "
     "minval mod modulo mvbits nearest nint not pack present product radix random_number "
     "random_seed range repeat reshape rrspacing scale scan selected_int_kind "
     "selected_real_kind set_exponent shape sign sin sinh size spacing spread sqrt sum "
     "system_clock tan tanh tiny transfer transpose trim ubound unpack verify"},
};

// *.f and *.for are also patterns of Fortran 77, one slot later, so these files open with this
// definition. Its lexer expects free form, while the one of Fortran 77 expects fixed form. To have
// old sources in fixed form coloured by the other lexer, the user removes the two patterns here or
// sets the language by its id.
const TavrinLanguage s_langFortran = {
    "Fortran",
    wxSTC_LEX_FORTRAN,
    "*.f90;*.f95;*.f2k;*.f;*.for",
    TAVRIN_LANG_ARRAY(s_stylesFortran),
    TAVRIN_LANG_ARRAY(s_wordsFortran),
    0,
    0,
};

// Not a part of s_wordsFortran: it has the intrinsic functions with a type in their name, such as
// dabs, alog and amax1, which the newer list lacks. On the other hand module, allocate and
// interface are missing, so they appear as identifiers in this language. List 0 again holds the
// statements and list 1 the functions.
const TavrinLanguageKeyWords s_wordsF77[] = {
    {"assign backspace block blockdata call character close common complex continue data "
     "dimension do double doubleprecision else elseif end endfile endif entry equivalence "
     "external format function go goto if implicit inquire integer intrinsic logical open "
     "parameter pause precision print program read real return rewind save stop subroutine "
     "then to write"},
    {"abs acos aimag aint alog alog10 amax0 amax1 amin0 amin1 amod anint asin atan atan2 "
     "cabs ccos cexp char clog cmplx conjg cos cosh csin csqrt dabs dacos dasin datan datan2 "
     "dble dcos dcosh ddim dexp dim dint dlog dlog10 dmax1 dmin1 dmod dnint dprod dsign dsin "
     "dsinh dsqrt dtan dtanh exp float iabs ichar idim idint idnint ifix index int isign len "
     "lge lgt lle llt log log10 max max0 max1 min min0 min1 mod nint real sign sin sinh sngl "
     "sqrt tan tanh"},
};

// Uses the map of Fortran with another lexer. The entries for labels and continuation are of most
// use here, since in fixed form the first columns of a line are kept for labels and the sixth for
// the continuation mark. Both patterns are claimed earlier by Fortran in slot 36, so a file name
// alone does not lead to this language.
const TavrinLanguage s_langF77 = {
    "Fortran 77",
    wxSTC_LEX_F77,
    "*.f;*.for",
    TAVRIN_LANG_ARRAY(s_stylesFortran),
    TAVRIN_LANG_ARRAY(s_wordsF77),
    0,
    0,
};

// ----------------------------------------------------------------------------
// CSS
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesCss[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_CSS_DEFAULT, "White space"},
    {TAVRIN_STYLE_LABEL, wxSTC_CSS_TAG, "Selector (HTML tag)"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_CSS_CLASS, "Class selector: .name"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_CSS_PSEUDOCLASS, "Pseudo-class: :name"},
    {TAVRIN_STYLE_UNDEFINED, wxSTC_CSS_UNKNOWN_PSEUDOCLASS, "Unknown pseudo-class"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_CSS_OPERATOR, "Operators"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_CSS_IDENTIFIER, "CSS1 property"},
    {TAVRIN_STYLE_UNDEFINED, wxSTC_CSS_UNKNOWN_IDENTIFIER, "Unknown property"},
    {TAVRIN_STYLE_VALUE, wxSTC_CSS_VALUE, "Value"},
    {TAVRIN_STYLE_COMMENT, wxSTC_CSS_COMMENT, "Comment: /* */"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_CSS_ID, "ID selector: #name"},
    {TAVRIN_STYLE_COMMAND, wxSTC_CSS_IMPORTANT, "Important: !important"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_CSS_DIRECTIVE, "At-rule: @name"},
    {TAVRIN_STYLE_STRING, wxSTC_CSS_DOUBLESTRING, "Double quoted string"},
    {TAVRIN_STYLE_STRING, wxSTC_CSS_SINGLESTRING, "Single quoted string"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_CSS_IDENTIFIER2, "CSS2 property"},
};

// List 0 holds the properties of CSS1 and list 1 the pseudo-classes. A property that is in no list
// gets the style of unknown identifiers, shown as TAVRIN_STYLE_UNDEFINED; z-index is an example.
// The map has a style for CSS2 properties too, but no list goes with it, so a user adds newer
// properties to list 0. Hyphens belong to the words.
const TavrinLanguageKeyWords s_wordsCss[] = {
    {"background background-attachment background-color background-image "
     "background-position background-repeat border border-bottom border-bottom-width "
     "border-color border-left border-left-width border-right border-right-width "
     "border-style border-top border-top-width border-width clear color display float font "
     "font-family font-size font-style font-variant font-weight height letter-spacing "
     "line-height list-style list-style-image list-style-position list-style-type margin "
     "margin-bottom margin-left margin-right margin-top padding padding-bottom padding-left "
     "padding-right padding-top text-align text-decoration text-indent text-transform "
     "vertical-align white-space width word-spacing"},
    {"active first-child first-letter first-line focus hover lang link visited"},
};

// The long name with blanks and parentheses is what GetName returns, and it also names the
// configuration group of this language; a shorter name would be read from another group. Style
// sheets inside HTML pages are not coloured through this definition, as those pages run on the
// HTML lexer with its own map.
const TavrinLanguage s_langCss = {
    "Cascade Style Sheet (CSS)",
    wxSTC_LEX_CSS,
    "*.css",
    TAVRIN_LANG_ARRAY(s_stylesCss),
    TAVRIN_LANG_ARRAY(s_wordsCss),
    0,
    0,
};

// ----------------------------------------------------------------------------
// PovRay
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesPov[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_POV_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_POV_COMMENT, "Comment: /* */"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_POV_COMMENTLINE, "Line comment: //"},
    {TAVRIN_STYLE_NUMBER, wxSTC_POV_NUMBER, "Number"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_POV_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_POV_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRING, wxSTC_POV_STRING, "Double quoted string"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_POV_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_POV_DIRECTIVE, "Language directives: #name"},
    {TAVRIN_STYLE_ERROR, wxSTC_POV_BADDIRECTIVE, "Unknown directive"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_POV_WORD2, "Objects, CSG and appearance"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_POV_WORD3, "Types, modifiers and items"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_POV_WORD4, "Predefined identifiers"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_POV_WORD5, "Predefined functions"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_POV_WORD6, "User keywords 1"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_POV_WORD7, "User keywords 2"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_POV_WORD8, "User keywords 3"},
};

// Five lists in the order of the map's descriptions: directives, objects, types and modifiers,
// predefined identifiers, predefined functions. The directives stand without the # they have in a
// scene file. One-letter names such as x, y and t are among the predefined identifiers, so they
// are coloured there too. Three further styles for user keywords have no lists.
const TavrinLanguageKeyWords s_wordsPov[] = {
    {"break case debug declare default else end error fclose fopen if ifdef ifndef include "
     "local macro range read render statistics switch undef version warning while write"},
    {"background bicubic_patch blob box camera clipped_by cone cubic cylinder difference "
     "disc finish fog global_settings height_field intersection interior isosurface julia "
     "lathe light_group light_source material media merge mesh mesh2 normal object "
     "parametric pigment plane poly polygon prism quadric quartic rainbow sky_sphere "
     "smooth_triangle sor sphere sphere_sweep superellipsoid text texture torus triangle "
     "union"},
    {"ambient angle area_light color colour diffuse direction falloff filter location "
     "look_at matrix metallic no_shadow phong radius reflection rgb rgbf rgbft rgbt right "
     "rotate roughness scale sky specular spotlight translate transmit up"},
    {"clock clock_delta clock_on false final_clock final_frame frame_number image_height "
     "image_width initial_clock initial_frame no off on pi t true u v x y yes z"},
    {"abs acos acosh asc asin asinh atan atan2 atanh ceil chr concat cos cosh defined "
     "degrees dimension_size dimensions div exp file_exists floor inside int ln log max min "
     "mod pow radians rand seed select sin sinh sqrt str strcmp strlen strlwr strupr substr "
     "tan tanh val vaxis_rotate vcross vdot vlength vnormalize vrotate vstr vturbulence"},
};

// Scene files *.pov are claimed by this language alone, but *.inc is shared with Pascal. Pascal
// has slot 18 and this language slot 39, so an include file of a scene opens as Pascal until the
// user changes the pattern of Pascal. Colouring of such a file in an editor can still be had by
// setting the language id.
const TavrinLanguage s_langPov = {
    "PovRay",
    wxSTC_LEX_POV,
    "*.pov;*.inc",
    TAVRIN_LANG_ARRAY(s_stylesPov),
    TAVRIN_LANG_ARRAY(s_wordsPov),
    wxSTC_POV_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// Lout
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesLout[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_LOUT_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_LOUT_COMMENT, "Comment: #"},
    {TAVRIN_STYLE_NUMBER, wxSTC_LOUT_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_LOUT_WORD, "Predefined identifiers: @name"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_LOUT_WORD2, "Predefined delimiters"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_LOUT_WORD3, "Predefined keywords"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_LOUT_WORD4, "User keywords"},
    {TAVRIN_STYLE_STRING, wxSTC_LOUT_STRING, "Double quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_LOUT_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_LOUT_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_LOUT_STRINGEOL, "End of line where string is not closed"},
};

// The @ is part of the names in list 0, in contrast to s_wordsKix, where macros are listed without
// it. List 1 consists of symbols that separate and join objects, and list 2 of the words used in
// definitions. The three go to the sets for wxSTC_LOUT_WORD, WORD2 and WORD3 and have three
// generic keyword styles.
const TavrinLanguageKeyWords s_wordsLout[] = {
    {"@B @Begin @BeginSections @Break @Case @Chapter @Char @Database @Display @Doc @End "
     "@EndSections @Enclose @Filter @Font @Galley @Graphic @Heading @I @Include "
     "@IncludeGraphic @Insert @Key @LP @Language @Meld @Merge @Moment @Next @Null @Open "
     "@OneCol @OneRow @PP @Page @Section @SetColour @SetColor @Space @SysDatabase "
     "@SysInclude @Tag @Tagged @Text @Title @Underline @Use @Verbatim @Yield"},
    {"& && / // ^/ ^// ^| ^|| { } | ||"},
    {"def export extend force horizontally import into langdef macro named precedence "
     "associativity left right body compulsory"},
};

// The map has a fourth word style for user keywords, but the definition ends at three lists, so
// the index 3 is refused by SetUserKeyWords. A user's own definitions can be added to list 0,
// under the key 40000, with the @ written out if the name has one. Brackets are looked for in the
// operator style.
const TavrinLanguage s_langLout = {
    "Lout",
    wxSTC_LEX_LOUT,
    "*.lt",
    TAVRIN_LANG_ARRAY(s_stylesLout),
    TAVRIN_LANG_ARRAY(s_wordsLout),
    wxSTC_LOUT_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// EScript
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesEscript[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_ESCRIPT_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_ESCRIPT_COMMENT, "Comment: /* */"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_ESCRIPT_COMMENTLINE, "Line comment: //"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_ESCRIPT_COMMENTDOC, "Doc comment"},
    {TAVRIN_STYLE_NUMBER, wxSTC_ESCRIPT_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_ESCRIPT_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_ESCRIPT_STRING, "Double quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_ESCRIPT_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_ESCRIPT_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_BRACE, wxSTC_ESCRIPT_BRACE, "Braces"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_ESCRIPT_WORD2, "Intrinsic functions"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_ESCRIPT_WORD3, "Extended and user defined functions"},
};

// List 0 has the statements, list 1 the basic functions and list 2 the names of modules such as
// file, math and npc. These go to the word styles 1 to 3 of the lexer. The map calls the third
// kind extended and user defined functions, so module names and functions a user adds there share
// one colour.
const TavrinLanguageKeyWords s_wordsEscript[] = {
    {"and array break case const continue default do dowhile else elseif endcase enddo "
     "endfor endforeach endfunction endif endprogram endwhile enum exit for foreach function "
     "global goto if in include local not or program repeat return to until use var while"},
    {"cdbl cint cstr len lower print sizeof sleep sleepms start_script syslog typeof upper"},
    {"basic basicio boat cfgfile datafile file http math npc os polsys storage uo util"},
};

// The two patterns stand for scripts (*.src) and modules (*.em). The map has an entry for braces
// of their own, wxSTC_ESCRIPT_BRACE, shown in the generic brace style; the braces style in the
// definition is 0 all the same, and that is the number GetBracesStyle returns.
const TavrinLanguage s_langEscript = {
    "EScript",
    wxSTC_LEX_ESCRIPT,
    "*.src;*.em",
    TAVRIN_LANG_ARRAY(s_stylesEscript),
    TAVRIN_LANG_ARRAY(s_wordsEscript),
    0,
    0,
};

// ----------------------------------------------------------------------------
// PostScript
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesPs[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_PS_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_PS_COMMENT, "Comment: %"},
    {TAVRIN_STYLE_COMMENTDOC, wxSTC_PS_DSC_COMMENT, "DSC comment: %%"},
    {TAVRIN_STYLE_VALUE, wxSTC_PS_DSC_VALUE, "DSC comment value"},
    {TAVRIN_STYLE_NUMBER, wxSTC_PS_NUMBER, "Number"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_PS_NAME, "Name"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_PS_KEYWORD, "Operator keyword"},
    {TAVRIN_STYLE_LABEL, wxSTC_PS_LITERAL, "Literal: /name"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_PS_IMMEVAL, "Immediately evaluated literal: //name"},
    {TAVRIN_STYLE_BRACE, wxSTC_PS_PAREN_ARRAY, "Array brackets: [ ]"},
    {TAVRIN_STYLE_BRACE, wxSTC_PS_PAREN_DICT, "Dictionary brackets: << >>"},
    {TAVRIN_STYLE_BRACE, wxSTC_PS_PAREN_PROC, "Procedure braces: { }"},
    {TAVRIN_STYLE_STRING, wxSTC_PS_TEXT, "String: ( )"},
    {TAVRIN_STYLE_STRING, wxSTC_PS_HEXSTRING, "Hexadecimal string: < >"},
    {TAVRIN_STYLE_STRING, wxSTC_PS_BASE85STRING, "Base85 string: <~ ~>"},
    {TAVRIN_STYLE_ERROR, wxSTC_PS_BADSTRINGCHAR, "Bad string character"},
};

// The lists follow the levels of the language: 0 the operators of level 1, 1 those added by level
// 2, 2 those of level 3, and 3 operators found in particular interpreters, many with a leading
// dot. The lexer treats the four sets differently, so a new operator belongs in the list of its
// level. Case matters here: names such as FontDirectory keep their capitals.
const TavrinLanguageKeyWords s_wordsPs[] = {
    {"$error = == FontDirectory StandardEncoding UserObjects abs add aload anchorsearch and "
     "arc arcn arcto array ashow astore atan awidthshow begin bind bitshift bytesavailable "
     "cachestatus ceiling charpath clear cleardictstack cleartomark clip clippath closefile "
     "closepath concat concatmatrix copy copypage cos count countdictstack countexecstack "
     "counttomark currentdash currentdict currentfile currentflat currentfont currentgray "
     "currentlinecap currentlinejoin currentlinewidth currentmatrix currentmiterlimit "
     "currentpoint currentscreen currenttransfer curveto cvi cvlit cvn cvr cvrs cvs cvx def "
     "defaultmatrix definefont dict dictstack div dtransform dup echo end eoclip eofill eq "
     "erasepage errordict exch exec execstack executeonly executive exit exp false file fill "
     "findfont flattenpath floor flush flushfile for forall ge get getinterval grestore "
     "grestoreall gsave gt identmatrix idiv idtransform if ifelse image imagemask index "
     "initclip initgraphics initmatrix itransform known kshow le length lineto ln load log "
     "loop lt makefont mark matrix maxlength mod moveto mul ne neg newpath noaccess not null "
     "nulldevice or pathbbox pathforall pop print prompt pstack put putinterval quit rand "
     "rcheck rcurveto read readhexstring readline readonly readstring repeat resetfile "
     "restore reversepath rlineto rmoveto roll rotate round rrand run save scale scalefont "
     "search setcachedevice setcachelimit setcharwidth setdash setflat setfont setgray "
     "setlinecap setlinejoin setlinewidth setmatrix setmiterlimit setscreen settransfer show "
     "showpage sin sqrt srand stack start status statusdict stop stopped store string "
     "stringwidth stroke strokepath sub systemdict token transform translate true truncate "
     "type userdict usertime version vmstatus wcheck where widthshow write writehexstring "
     "writestring xcheck xor"},
    {"GlobalFontDirectory ISOLatin1Encoding SharedFontDirectory arct colorimage cshow "
     "currentblackgeneration currentcacheparams currentcmykcolor currentcolor "
     "currentcolorrendering currentcolorscreen currentcolorspace currentcolortransfer "
     "currentdevparams currentglobal currentgstate currenthalftone currentobjectformat "
     "currentoverprint currentpacking currentpagedevice currentshared currentstrokeadjust "
     "currentsystemparams currentundercolorremoval currentuserparams defineresource "
     "defineuserobject deletefile execform execuserobject filenameforall fileposition filter "
     "findencoding findresource gcheck globaldict glyphshow gstate ineofill infill instroke "
     "inueofill inufill inustroke languagelevel makepattern packedarray printobject product "
     "realtime rectclip rectfill rectstroke renamefile resourceforall resourcestatus "
     "revision rootfont scheck selectfont serialnumber setbbox setblackgeneration "
     "setcachedevice2 setcacheparams setcmykcolor setcolor setcolorrendering "
     "setcolorscreen setcolorspace setcolortransfer setdevparams setfileposition setglobal "
     "setgstate sethalftone setobjectformat setoverprint setpacking setpagedevice "
     "setpattern setshared setstrokeadjust setsystemparams setucacheparams "
     "setundercolorremoval setuserparams setvmthreshold shareddict startjob uappend ucache "
     "ucachestatus ueofill ufill undef undefinefont undefineresource undefineuserobject "
     "upath ustroke ustrokepath vmreclaim writeobject xshow xyshow yshow"},
    {"cliprestore clipsave composefont currentsmoothness findcolorrendering setsmoothness "
     "shfill"},
    {".begintransparencygroup .begintransparencymask .bytestring .charboxpath "
     ".currentaccuratecurves .currentblendmode .currentcurvejoin .currentdashadapt "
     ".currentdotlength .currentfilladjust2 .currentlimitclamp .currentopacityalpha "
     ".currentoverprintmode .currentrasterop .currentshapealpha .currentsourcetransparent "
     ".currenttextknockout .currenttexturetransparent .dashpath .dicttomark "
     ".discardtransparencygroup .discardtransparencymask .endtransparencygroup "
     ".endtransparencymask .execn .filename .fileposition .forceput .forceundef .forgetsave "
     ".getbitsrect .getdevice .inittransparencymask .knownget .locksafe .makeoperator "
     ".namestring .oserrno .oserrorstring .peekstring .rectappend .runandhide "
     ".setaccuratecurves .setblendmode .setcurvejoin .setdashadapt .setdebug "
     ".setdefaultmatrix .setdotlength .setfilladjust2 .setlimitclamp .setmaxlength "
     ".setopacityalpha .setoverprintmode .setrasterop .setsafe .setshapealpha "
     ".setsourcetransparent .settextknockout .settexturetransparent .stringbreak "
     ".stringmatch .tempfile .type1decrypt .type1encrypt .type1execchar .unread arccos "
     "arcsin copydevice copyscanlines currentdevice finddevice findlibfile findprotodevice "
     "flushpage getdeviceprops getenv makeimagedevice makewordimagedevice max min "
     "putdeviceprops setdevice"},
};

// The map has three bracket styles, for arrays, dictionaries and procedures. A definition has room
// for one braces style, and it names the one for procedures, { }. In the display the three look
// alike, since all have the generic style TAVRIN_STYLE_BRACE; the user can separate them through
// the entries 9 to 11, keys 42009 to 42011.
const TavrinLanguage s_langPs = {
    "PostScript",
    wxSTC_LEX_PS,
    "*.ps",
    TAVRIN_LANG_ARRAY(s_stylesPs),
    TAVRIN_LANG_ARRAY(s_wordsPs),
    wxSTC_PS_PAREN_PROC,
    0,
};

// ----------------------------------------------------------------------------
// NSIS
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesNsis[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_NSIS_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_NSIS_COMMENT, "Comment: ; or #"},
    {TAVRIN_STYLE_STRING, wxSTC_NSIS_STRINGDQ, "Double quoted string"},
    {TAVRIN_STYLE_STRING, wxSTC_NSIS_STRINGLQ, "Back quoted string: `"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_NSIS_STRINGRQ, "Single quoted string"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_NSIS_FUNCTION, "Instructions and functions"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_NSIS_VARIABLE, "Variables: $name"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_NSIS_LABEL, "Labels and constants"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_NSIS_USERDEFINED, "User defined"},
    {TAVRIN_STYLE_LABEL, wxSTC_NSIS_SECTIONDEF, "Section"},
    {TAVRIN_STYLE_LABEL, wxSTC_NSIS_SUBSECTIONDEF, "Sub section"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_NSIS_IFDEFINEDEF, "If definition: !ifdef"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_NSIS_MACRODEF, "Macro definition: !macro"},
    {TAVRIN_STYLE_VALUE, wxSTC_NSIS_STRINGVAR, "Variable within a string"},
    {TAVRIN_STYLE_NUMBER, wxSTC_NSIS_NUMBER, "Number"},
};

// Instructions, variables, and labels with constants fill the sets 0 to 2. Compiler commands keep
// their exclamation mark and variables their dollar sign, as these belong to the word. The fourth
// entry makes the list count 4, so that index 3, the user defined words of the lexer, passes the
// check and can be filled by SetUserKeyWords under the key 43003.
const TavrinLanguageKeyWords s_wordsNsis[] = {
    {"!addincludedir !addplugindir !define !echo !else !endif !error !ifdef !ifmacrodef "
     "!ifmacrondef !ifndef !include !insertmacro !macro !macroend !system !undef !verbose "
     "!warning Abort BrandingText Call CallInstDLL ClearErrors CopyFiles CreateDirectory "
     "CreateShortCut Delete DeleteINISec DeleteINIStr DeleteRegKey DeleteRegValue "
     "DetailPrint Exch Exec ExecShell ExecWait File FileClose FileOpen FileRead FileSeek "
     "FileWrite FindClose FindFirst FindNext Function FunctionEnd GetDLLVersion "
     "GetFileTime GetFullPathName GetTempFileName Goto Icon IfErrors IfFileExists "
     "InstallDir InstallDirRegKey IntCmp IntFmt IntOp LicenseData MessageBox Name OutFile "
     "Page Pop Push Quit RMDir ReadEnvStr ReadINIStr ReadRegDWORD ReadRegStr Rename "
     "RequestExecutionLevel Return Section SectionEnd SectionGroup SectionGroupEnd "
     "SetCompressor SetOutPath SetOverwrite SetShellVarContext ShowInstDetails "
     "ShowUninstDetails Sleep StrCmp StrCpy StrLen SubSection SubSectionEnd UninstPage "
     "UninstallIcon WriteINIStr WriteRegDWORD WriteRegExpandStr WriteRegStr "
     "WriteUninstaller"},
    {"$0 $1 $2 $3 $4 $5 $6 $7 $8 $9 $R0 $R1 $R2 $R3 $R4 $R5 $R6 $R7 $R8 $R9 $APPDATA "
     "$CMDLINE $COMMONFILES $DESKTOP $EXEDIR $HWNDPARENT $INSTDIR $OUTDIR $PLUGINSDIR "
     "$PROGRAMFILES $QUICKLAUNCH $SMPROGRAMS $SMSTARTUP $STARTMENU $SYSDIR $TEMP $WINDIR"},
    {"ALT CONTROL EXT HKCC HKCR HKCU HKDD HKLM HKPD HKU IDABORT IDCANCEL IDIGNORE IDNO IDOK "
     "IDRETRY IDYES MB_ABORTRETRYIGNORE MB_DEFBUTTON1 MB_DEFBUTTON2 MB_ICONEXCLAMATION "
     "MB_ICONINFORMATION MB_ICONQUESTION MB_ICONSTOP MB_OK MB_OKCANCEL MB_RETRYCANCEL "
     "MB_TOPMOST MB_YESNO MB_YESNOCANCEL SHCTX SHIFT SW_HIDE SW_SHOWMAXIMIZED "
     "SW_SHOWMINIMIZED SW_SHOWNORMAL admin all both current false force highest ifdiff "
     "ifnewer lastused leave lzma none off on true try user zlib"},
    {""},
};

// Scripts (*.nsi) and their include files (*.nsh) are treated alike. The three kinds of quotes
// have separate lexer styles; two of them are shown as strings and the single quoted one as a
// character. Sections, conditions and macros are marked by styles of their own in the map and not
// by the keyword style of the instructions.
const TavrinLanguage s_langNsis = {
    "NSIS",
    wxSTC_LEX_NSIS,
    "*.nsi;*.nsh",
    TAVRIN_LANG_ARRAY(s_stylesNsis),
    TAVRIN_LANG_ARRAY(s_wordsNsis),
    0,
    0,
};

// ----------------------------------------------------------------------------
// MMixal
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesMmixal[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_MMIXAL_LEADWS, "Divisions"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_MMIXAL_COMMENT, "Comment"},
    {TAVRIN_STYLE_LABEL, wxSTC_MMIXAL_LABEL, "Label"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_MMIXAL_OPCODE, "Opcode (not validated)"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_MMIXAL_OPCODE_PRE, "Division between label and opcode"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_MMIXAL_OPCODE_VALID, "Valid opcode"},
    {TAVRIN_STYLE_ERROR, wxSTC_MMIXAL_OPCODE_UNKNOWN, "Unknown opcode"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_MMIXAL_OPCODE_POST, "Division between opcode and operands"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_MMIXAL_OPERANDS, "Operands"},
    {TAVRIN_STYLE_NUMBER, wxSTC_MMIXAL_NUMBER, "Number"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_MMIXAL_REF, "Reference (to a label)"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_MMIXAL_CHAR, "Character"},
    {TAVRIN_STYLE_STRING, wxSTC_MMIXAL_STRING, "String"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_MMIXAL_REGISTER, "Register"},
    {TAVRIN_STYLE_NUMBER, wxSTC_MMIXAL_HEX, "Hexadecimal number"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_MMIXAL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_MMIXAL_SYMBOL, "Predefined symbol"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_MMIXAL_INCLUDE, "Include"},
};

// List 0 decides between a valid and an unknown operation code: the map shows the first as a
// keyword and the second as an error, so a missing instruction would be marked as a mistake in
// correct source. The codes are upper-case and may begin with a digit, as in 2ADDU. List 1 has the
// special registers and list 2 the predefined symbols.
const TavrinLanguageKeyWords s_wordsMmixal[] = {
    {"2ADDU 4ADDU 8ADDU 16ADDU ADD ADDU AND ANDN ANDNH ANDNL ANDNMH ANDNML BDIF BEV BN BNN "
     "BNP BNZ BOD BP BSPEC BYTE BZ CMP CMPU CSEV CSN CSNN CSNP CSNZ CSOD CSP CSWAP CSZ DIV "
     "DIVU ESPEC EXPR FADD FCMP FCMPE FDIV FEQL FEQLE FIX FIXU FINT FLOT FLOTU FMUL FREM "
     "FSQRT FSUB FUN FUNE GET GETA GO GREG INCH INCL INCMH INCML IS JMP LDA LDB LDBU LDHT "
     "LDO LDOU LDSF LDT LDTU LDUNC LDVTS LDW LDWU LOC LOCAL MOR MUL MULU MUX MXOR NAND NEG "
     "NEGU NOR NXOR OCTA ODIF OR ORH ORL ORMH ORML ORN PBEV PBN PBNN PBNP PBNZ PBOD PBP PBZ "
     "POP PREFIX PREGO PRELD PREST PUSHGO PUSHJ PUT RESUME SAVE SET SETH SETL SETMH SETML "
     "SFLOT SFLOTU SL SLU SR SRU STB STBU STCO STHT STO STOU STSF STT STTU STUNC STW STWU SUB "
     "SUBU SWYM SYNC SYNCD SYNCID TDIF TETRA TRAP TRIP UNSAVE WDIF WYDE XOR ZSEV ZSN ZSNN "
     "ZSNP ZSNZ ZSOD ZSP ZSZ"},
    {"rA rB rBB rC rD rE rF rG rH rI rJ rK rL rM rN rO rP rQ rR rS rT rTT rU rV rW rWW rX "
     "rXX rY rYY rZ rZZ"},
    {"@ BinaryRead BinaryReadWrite BinaryWrite Data_Segment Fclose Fgets Fgetws Fopen Fputs "
     "Fputws Fread Fseek Ftell Fwrite Halt Pool_Segment Stack_Segment StdErr StdIn StdOut "
     "TextRead TextWrite Text_Segment"},
};

// Apart from keywords, the map names the parts of a line: label, operation code, operands and the
// gaps between them, which have styles of their own and are shown as default text. The gaps need
// their entries, because UpdateEditor sets just the lexer styles that the map lists.
const TavrinLanguage s_langMmixal = {
    "MMixal",
    wxSTC_LEX_MMIXAL,
    "*.mms",
    TAVRIN_LANG_ARRAY(s_stylesMmixal),
    TAVRIN_LANG_ARRAY(s_wordsMmixal),
    0,
    0,
};

// ----------------------------------------------------------------------------
// CLW and CLW nocase (Clarion)
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesClw[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_CLW_DEFAULT, "White space"},
    {TAVRIN_STYLE_LABEL, wxSTC_CLW_LABEL, "Label"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_CLW_COMMENT, "Comment: !"},
    {TAVRIN_STYLE_STRING, wxSTC_CLW_STRING, "String"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_CLW_USER_IDENTIFIER, "User identifiers"},
    {TAVRIN_STYLE_NUMBER, wxSTC_CLW_INTEGER_CONSTANT, "Integer constant"},
    {TAVRIN_STYLE_NUMBER, wxSTC_CLW_REAL_CONSTANT, "Real constant"},
    {TAVRIN_STYLE_VALUE, wxSTC_CLW_PICTURE_STRING, "Picture string"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_CLW_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_CLW_COMPILER_DIRECTIVE, "Compiler directive"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_CLW_RUNTIME_EXPRESSIONS, "Runtime expressions"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_CLW_BUILTIN_PROCEDURES_FUNCTION,
     "Built-in procedures and functions"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_CLW_STRUCTURE_DATA_TYPE, "Structures and data types"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_CLW_ATTRIBUTE, "Attributes"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_CLW_STANDARD_EQUATE, "Standard equates"},
};

// The map has six generic keyword styles, from statements to standard equates, but the definition
// supplies no words for them. Strings, numbers, labels and comments are recognised by their form
// and are coloured. As the list count is 0, the user cannot add words through SetUserKeyWords. The
// next definition uses the same map.
const TavrinLanguage s_langClw = {
    "CLW", wxSTC_LEX_CLW, "", TAVRIN_LANG_ARRAY(s_stylesClw), TAVRIN_LANG_NO_ARRAY, 0, 0,
};

// Stands beside CLW for source in which case does not count; the lexer is the whole difference, as
// map, lists and numbers are the same. Both lexers share their style numbers. A style the user
// changes is changed for one of them: the label style, entry 1, has the key 45001 for CLW and
// 46001 here.
const TavrinLanguage s_langClwNoCase = {
    "CLW nocase",
    wxSTC_LEX_CLWNOCASE,
    "",
    TAVRIN_LANG_ARRAY(s_stylesClw),
    TAVRIN_LANG_NO_ARRAY,
    0,
    0,
};

// ----------------------------------------------------------------------------
// Lot
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesLot[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_LOT_DEFAULT, "Default"},
    {TAVRIN_STYLE_LABEL, wxSTC_LOT_HEADER, "Header"},
    {TAVRIN_STYLE_DELIMITER, wxSTC_LOT_BREAK, "Break"},
    {TAVRIN_STYLE_COMMAND, wxSTC_LOT_SET, "Set"},
    {TAVRIN_STYLE_STRING, wxSTC_LOT_PASS, "Pass"},
    {TAVRIN_STYLE_ERROR, wxSTC_LOT_FAIL, "Fail"},
    {TAVRIN_STYLE_ERROR, wxSTC_LOT_ABORT, "Abort"},
};

// Colours the lines of a test report by their result. Lines that passed use the generic string
// style, while failed and aborted ones share the error style and so cannot be told apart until the
// user overrides one of the entries 5 and 6. There are no keywords, since the form of the line
// decides.
const TavrinLanguage s_langLot = {
    "Lot", wxSTC_LEX_LOT, "*.lot", TAVRIN_LANG_ARRAY(s_stylesLot), TAVRIN_LANG_NO_ARRAY, 0, 0,
};

// ----------------------------------------------------------------------------
// YAML
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesYaml[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_YAML_DEFAULT, "Default"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_YAML_COMMENT, "Comment: #"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_YAML_IDENTIFIER, "Key"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_YAML_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_NUMBER, wxSTC_YAML_NUMBER, "Number"},
    {TAVRIN_STYLE_LABEL, wxSTC_YAML_REFERENCE, "Reference: &anchor or *alias"},
    {TAVRIN_STYLE_DELIMITER, wxSTC_YAML_DOCUMENT, "Document delimiter: ---"},
    {TAVRIN_STYLE_STRING, wxSTC_YAML_TEXT, "Text block"},
    {TAVRIN_STYLE_ERROR, wxSTC_YAML_ERROR, "Syntax error"},
};

// Words that stand for a truth value or for nothing, in their short and long forms: y and yes, n
// and no, on and off. They are values and not statements, so the list is complete with a single
// set, shown as wxSTC_YAML_KEYWORD. The user can add words with a special meaning in the files at
// hand.
const TavrinLanguageKeyWords s_wordsYaml[] = {
    {"false n no null off on true y yes"},
};

// Both usual extensions are needed, because a pattern matches the whole extension: *.yml does not
// follow from *.yaml. Keys are shown in the generic style of identifiers and anchors in that of
// labels. Lines that break the syntax have an entry of their own, shown as an error.
const TavrinLanguage s_langYaml = {
    "YAML",
    wxSTC_LEX_YAML,
    "*.yaml;*.yml",
    TAVRIN_LANG_ARRAY(s_stylesYaml),
    TAVRIN_LANG_ARRAY(s_wordsYaml),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Tex and Metapost
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesTex[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_TEX_DEFAULT, "White space"},
    {TAVRIN_STYLE_PUNCTUATION, wxSTC_TEX_SPECIAL, "Special characters: # $ ~ _ ^ &"},
    {TAVRIN_STYLE_BRACE, wxSTC_TEX_GROUP, "Group: { }"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_TEX_SYMBOL, "Symbols"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_TEX_COMMAND, "Command"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_TEX_TEXT, "Text"},
};

// *.tex and *.sty go to LaTex, which claims them 35 slots earlier, so with the built-in patterns
// this language is set by its id. The empty token behind the last semicolon is skipped when the
// patterns are split. No keyword lists are given; commands have a lexer style of their own in the
// map.
const TavrinLanguage s_langTex = {
    "Tex", wxSTC_LEX_TEX, "*.tex;*.sty;", TAVRIN_LANG_ARRAY(s_stylesTex), TAVRIN_LANG_NO_ARRAY, 0,
    0,
};

// The first six entries run parallel to s_stylesTex, with the same generic styles but with the
// constants of the Metapost lexer. The seventh, wxSTC_METAPOST_EXTRA, is for the words of MetaFun
// in the second keyword set. A map has to use the constants of the lexer it belongs to, since
// UpdateEditor passes them to the editor by number.
const TavrinLanguageStyle s_stylesMetapost[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_METAPOST_DEFAULT, "White space"},
    {TAVRIN_STYLE_PUNCTUATION, wxSTC_METAPOST_SPECIAL, "Special characters"},
    {TAVRIN_STYLE_BRACE, wxSTC_METAPOST_GROUP, "Group: ( ) [ ] { }"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_METAPOST_SYMBOL, "Symbols"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_METAPOST_COMMAND, "Command"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_METAPOST_TEXT, "Text"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_METAPOST_EXTRA, "Extra (MetaFun)"},
};

// The primitives and the macros of plain Metapost in one list, for wxSTC_METAPOST_COMMAND. The set
// for MetaFun gets no list, so its style is without words from this table. Words such as label,
// left and top are quite general; they are coloured by their spelling, also where a figure uses
// them as names of its own.
const TavrinLanguageKeyWords s_wordsMetapost[] = {
    {"addto also and atleast background bboxmargin begingroup beginfig boolean bot btex "
     "char clip color controls cosd curl currentpen currentpicture cutafter cutbefore cycle "
     "dashed decimal def dir direction div doublepath down draw drawarrow drawdblarrow "
     "drawdot drawoptions else elseif end enddef endfig endfor endgroup endinput etex exitif "
     "expr fi fill filldraw for forever fullcircle halfcircle hide if infinity input "
     "intersectionpoint label left length let llcorner lrcorner makepath mod not numeric of "
     "or origin pair path pen pencircle pensquare pickup picture point primarydef quartercircle "
     "reverse right rotated save scaled secondarydef shifted sind slanted sqrt step string "
     "subpath suffix tertiarydef text top transform transformed ulcorner undraw unfill unitsquare "
     "until up upto urcorner vardef verbatimtex whatever withcolor withpen xpart xscaled "
     "ypart yscaled zscaled"},
};

// The list count is 1, so MetaFun names can be added to list 0, key 50000, and then have the
// command style instead of the one for extras. The pattern text ends in a semicolon, which gives
// an empty token that is passed over. Both the sources (*.mp) and the *.mpx files that go with
// them are covered.
const TavrinLanguage s_langMetapost = {
    "Metapost",
    wxSTC_LEX_METAPOST,
    "*.mp;*.mpx;",
    TAVRIN_LANG_ARRAY(s_stylesMetapost),
    TAVRIN_LANG_ARRAY(s_wordsMetapost),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Forth
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesForth[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_FORTH_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_FORTH_COMMENT, "Comment: \\"},
    {TAVRIN_STYLE_COMMENT, wxSTC_FORTH_COMMENT_ML, "Comment: ( )"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_FORTH_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_FORTH_CONTROL, "Control words"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_FORTH_KEYWORD, "Keywords"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_FORTH_DEFWORD, "Defining words"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_FORTH_PREWORD1, "Words with one argument"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_FORTH_PREWORD2, "Words with two arguments"},
    {TAVRIN_STYLE_NUMBER, wxSTC_FORTH_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_FORTH_STRING, "String"},
    {TAVRIN_STYLE_VALUE, wxSTC_FORTH_LOCALE, "Locals"},
};

// Forth splits its source at blanks, and so does a keyword list, which is why signs such as ! and
// +! can be words like any other. The entry with the backslash is the word that prints a string, a
// dot and a quotation mark. List 0 has the control words, list 1 the general ones and list 2 those
// that define new words.
const TavrinLanguageKeyWords s_wordsForth[] = {
    {"?do +loop again begin case do else endcase endof exit if leave loop of recurse repeat "
     "then unloop until while [else] [if] [then]"},
    {"! * */ */mod + +! , - . .\" .s / /mod 0< 0= 1+ 1- 2! 2* 2/ 2@ 2drop 2dup 2over 2swap "
     "< = > >body >in >number >r ?dup @ abort abs accept align aligned allot and base bl c! "
     "c, c@ cell+ cells char char+ chars count cr decimal depth drop dup emit erase evaluate "
     "execute fill find here hex hold i immediate invert j key literal lshift max min mod "
     "move negate nip or over pick postpone quit r> r@ roll rot rshift space spaces state "
     "swap tuck type u. u< um* um/mod word xor"},
    {": :noname ; 2constant 2variable constant create does> value variable"},
};

// Known by *.forth alone. The extension *.f, also in use for Forth, belongs to Fortran in this
// table. The map has two more word styles, for words that take one or two arguments from the text
// behind them; the definition has no lists for these, so the three lists are what a user can
// extend.
const TavrinLanguage s_langForth = {
    "Forth",
    wxSTC_LEX_FORTH,
    "*.forth",
    TAVRIN_LANG_ARRAY(s_stylesForth),
    TAVRIN_LANG_ARRAY(s_wordsForth),
    0,
    0,
};

// ----------------------------------------------------------------------------
// Erlang
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesErlang[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_ERLANG_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_ERLANG_COMMENT, "Comment: %"},
    {TAVRIN_STYLE_VALUE, wxSTC_ERLANG_VARIABLE, "Variables"},
    {TAVRIN_STYLE_NUMBER, wxSTC_ERLANG_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_ERLANG_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_ERLANG_STRING, "String"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_ERLANG_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_ERLANG_ATOM, "Atoms"},
    {TAVRIN_STYLE_LABEL, wxSTC_ERLANG_FUNCTION_NAME, "Function names"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_ERLANG_CHARACTER, "Character: $c"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_ERLANG_MACRO, "Macros: ?NAME"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_ERLANG_RECORD, "Records: #name"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_ERLANG_PREPROC, "Preprocessor: -define"},
    {TAVRIN_STYLE_VALUE, wxSTC_ERLANG_NODE_NAME, "Node names"},
};

// Reserved words and the operators that are written as words, such as band, bor and rem, share set
// 0. Names of functions and modules are not needed: the lexer tells atoms, variables, records,
// macros and function names by their form, and the map gives them styles of their own.
const TavrinLanguageKeyWords s_wordsErlang[] = {
    {"after and andalso band begin bnot bor bsl bsr bxor case catch cond div end fun if let "
     "maybe not of or orelse receive rem try when xor"},
};

// The lexer has its own numbers, so the map cannot be borrowed from a related language. In the
// map, atoms are shown as identifiers and node names as values, like variables. Entry 4 is the
// keyword style, with the override key 53004, and additions to the one keyword list have the key
// 53000.
const TavrinLanguage s_langErlang = {
    "Erlang",
    wxSTC_LEX_ERLANG,
    "",
    TAVRIN_LANG_ARRAY(s_stylesErlang),
    TAVRIN_LANG_ARRAY(s_wordsErlang),
    0,
    0,
};

// ----------------------------------------------------------------------------
// MSSQL
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesMssql[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_MSSQL_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_MSSQL_COMMENT, "Comment: /* */"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_MSSQL_LINE_COMMENT, "Line comment: --"},
    {TAVRIN_STYLE_NUMBER, wxSTC_MSSQL_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_MSSQL_STRING, "String"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_MSSQL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_MSSQL_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_VALUE, wxSTC_MSSQL_VARIABLE, "Variables: @name"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_MSSQL_COLUMN_NAME, "Column name: \"name\""},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_MSSQL_STATEMENT, "Statements"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_MSSQL_DATATYPE, "Data types"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_MSSQL_SYSTABLE, "System tables"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_MSSQL_GLOBAL_VARIABLE, "Global variables: @@name"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_MSSQL_FUNCTION, "Functions"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_MSSQL_STORED_PROCEDURE, "System stored procedures"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_MSSQL_DEFAULT_PREF_DATATYPE, "Default (data type prefix)"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_MSSQL_COLUMN_NAME_2, "Column name: [name]"},
};

// Not related to the definition of SQL: it has another lexer and another map, and no keyword
// lists. The map names six kinds of words, from statements to system stored procedures, which this
// table leaves without words. Variables with @, comments and the two kinds of column names, in
// quotes and in brackets, are found by their form.
const TavrinLanguage s_langMssql = {
    "MSSQL", wxSTC_LEX_MSSQL, "", TAVRIN_LANG_ARRAY(s_stylesMssql), TAVRIN_LANG_NO_ARRAY, 0, 0,
};

// ----------------------------------------------------------------------------
// Verilog
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesVerilog[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_V_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENT, wxSTC_V_COMMENT, "Comment: /* */"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_V_COMMENTLINE, "Line comment: //"},
    {TAVRIN_STYLE_COMMENTOTHER, wxSTC_V_COMMENTLINEBANG, "Bang comment: //!"},
    {TAVRIN_STYLE_NUMBER, wxSTC_V_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_V_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_V_STRING, "Double quoted string"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_V_WORD2, "Secondary keywords"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_V_WORD3, "System tasks"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_V_PREPROCESSOR, "Preprocessor: `name"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_V_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_V_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_V_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_V_USER, "User defined identifiers and tasks"},
};

// List 0 has the words of Verilog, list 1 those that SystemVerilog adds, and list 2 the system
// tasks with their dollar sign. They are shown as wxSTC_V_WORD, WORD2 and WORD3, so the additions
// have a colour of their own. The fourth set of the lexer, for user defined names, gets no list.
const TavrinLanguageKeyWords s_wordsVerilog[] = {
    {"always and assign automatic begin buf bufif0 bufif1 case casex casez cell cmos config "
     "deassign default defparam design disable edge else end endcase endconfig endfunction "
     "endgenerate endmodule endprimitive endspecify endtable endtask event for force forever "
     "fork function generate genvar highz0 highz1 if ifnone incdir include initial inout "
     "input instance integer join large liblist library localparam macromodule medium "
     "module nand negedge nmos nor noshowcancelled not notif0 notif1 or output parameter "
     "pmos posedge primitive pull0 pull1 pulldown pullup pulsestyle_ondetect "
     "pulsestyle_onevent rcmos real realtime reg release repeat rnmos rpmos rtran rtranif0 "
     "rtranif1 scalared showcancelled signed small specify specparam strong0 strong1 "
     "supply0 supply1 table task time tran tranif0 tranif1 tri tri0 tri1 triand trior "
     "trireg unsigned use uwire vectored wait wand weak0 weak1 while wire wor xnor xor"},
    {"always_comb always_ff always_latch assert bit break byte chandle class const "
     "continue do endclass endinterface endpackage endprogram enum extends final foreach "
     "import int interface logic longint modport new null package packed program rand "
     "randc return shortint static string struct super this typedef union unique virtual "
     "void"},
    {"$bits $clog2 $display $dumpfile $dumpflush $dumpoff $dumpon $dumpvars $error $fatal "
     "$fclose $fdisplay $finish $fmonitor $fopen $fstrobe $fwrite $info $monitor $random "
     "$readmemb $readmemh $realtime $signed $stime $stop $strobe $time $unsigned $warning "
     "$write"},
};

// Words in the second list can be made to look like plain keywords by an override of entry 7,
// wxSTC_V_WORD2, under the key 56007, without moving them to list 0. Brackets are expected in
// wxSTC_V_OPERATOR. Directives that begin with a back quote are recognised by that sign and shown
// as preprocessor text.
const TavrinLanguage s_langVerilog = {
    "Verilog",
    wxSTC_LEX_VERILOG,
    "",
    TAVRIN_LANG_ARRAY(s_stylesVerilog),
    TAVRIN_LANG_ARRAY(s_wordsVerilog),
    wxSTC_V_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// KIX
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesKix[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_KIX_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_KIX_COMMENT, "Comment: ;"},
    {TAVRIN_STYLE_STRING, wxSTC_KIX_STRING1, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_KIX_STRING2, "Single quoted string"},
    {TAVRIN_STYLE_NUMBER, wxSTC_KIX_NUMBER, "Number"},
    {TAVRIN_STYLE_VALUE, wxSTC_KIX_VAR, "Variables: $name"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_KIX_MACRO, "Macros: @name"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_KIX_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_KIX_FUNCTIONS, "Functions"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_KIX_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_KIX_IDENTIFIER, "Identifiers"},
};

// Commands, functions and macros, in this order, for the styles wxSTC_KIX_KEYWORD,
// wxSTC_KIX_FUNCTIONS and wxSTC_KIX_MACRO. The macros are listed without the @ they have in a
// script, where @date stands for date; the lexer knows them by the sign. Some words, such as
// color, are a command and a macro and are needed in both lists.
const TavrinLanguageKeyWords s_wordsKix[] = {
    {"? and beep big break call case cd cls color cookie1 copy debug del dim display do each "
     "else endfunction endif endselect exit flushkb for function get gets global go gosub "
     "goto if include loop md move next not or password play quit rd redim return run "
     "select set setl setm settime shell sleep small until use while"},
    {"abs addkey addprinterconnection addprogramgroup addprogramitem asc ascan at "
     "backupeventlog box cdbl chr cint cleareventlog close comparefiletimes createobject "
     "cstr dectohex delkey delprinterconnection delprogramgroup delprogramitem deltree "
     "delvalue dir enumgroup enumipinfo enumkey enumlocalgroup enumvalue execute exist "
     "existkey expandenvironmentvars fix formatnumber freefilehandle getdiskspace "
     "getfileattr getfilesize getfiletime getfileversion getobject iif ingroup instr "
     "instrrev int isdeclared join kbhit keyexist lcase left len loadhive loadkey logevent "
     "logoff ltrim memorysize messagebox open readline readprofilestring readtype readvalue "
     "redirectoutput right rnd round rtrim savekey sendkeys sendmessage setascii setconsole "
     "setdefaultprinter setfileattr setfocus setoption setsystemstate settitle setwallpaper "
     "showprogramgroup shutdown sidtoname split srnd substr trim ubound ucase unloadhive val "
     "vartype vartypename writeline writeprofilestring writevalue"},
    {"address build color comment cpu crlf csd curdir date day domain dos error fullname "
     "homedir homedrive homeshr hostname inwin ipaddress0 kix lanroot ldomain ldrive lm "
     "logonmode longhomedir lserver maxpwage mdayno mhz month monthno msecs pid primarygroup "
     "priv productsuite producttype pwage ras result rserver scriptdir scriptexe scriptname "
     "serror sid site startdir syslang ticks time userid userlang wdayno wksta wuserid "
     "ydayno year"},
};

// In the map the three kinds of words use the generic keyword styles 1 to 3 in the order of the
// lists, although the macros come first among the entries. Map and lists are independent in this:
// an entry is tied to its lexer style by the constant, and its place in the map matters for saved
// overrides.
const TavrinLanguage s_langKix = {
    "KIX", wxSTC_LEX_KIX, "*.kix", TAVRIN_LANG_ARRAY(s_stylesKix), TAVRIN_LANG_ARRAY(s_wordsKix), 0,
    0,
};

// ----------------------------------------------------------------------------
// Gui4Cli
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesGui4Cli[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_GC_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_GC_COMMENTLINE, "Line comment: //"},
    {TAVRIN_STYLE_COMMENT, wxSTC_GC_COMMENTBLOCK, "Block comment: /* */"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_GC_GLOBAL, "Globals"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_GC_EVENT, "Events"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_GC_ATTRIBUTE, "Attributes"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_GC_CONTROL, "Control"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_GC_COMMAND, "Commands"},
    {TAVRIN_STYLE_STRING, wxSTC_GC_STRING, "String"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_GC_OPERATOR, "Operators"},
};

// Globals, events, attributes, controls and commands have five keyword styles in the map, but
// there are no lists behind them, so this table lets the lexer find comments, strings and
// operators. The keyword count of 0 also means that SaveConfig writes no Keyword_n entries for
// this language, just the pattern and the styles.
const TavrinLanguage s_langGui4Cli = {
    "Gui3Cli", wxSTC_LEX_GUI4CLI, "", TAVRIN_LANG_ARRAY(s_stylesGui4Cli), TAVRIN_LANG_NO_ARRAY, 0,
    0,
};

// ----------------------------------------------------------------------------
// Specman
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesSpecman[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_SN_DEFAULT, "White space"},
    {TAVRIN_STYLE_DEFAULT, wxSTC_SN_CODE, "Code: <' '>"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_SN_COMMENTLINE, "Line comment: //"},
    {TAVRIN_STYLE_COMMENTOTHER, wxSTC_SN_COMMENTLINEBANG, "Bang comment: //!"},
    {TAVRIN_STYLE_NUMBER, wxSTC_SN_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_SN_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_SN_STRING, "Double quoted string"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_SN_WORD2, "Secondary keywords"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_SN_WORD3, "Sequence keywords"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_SN_PREPROCESSOR, "Preprocessor: #define"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_SN_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_SN_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_SN_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_REGEXP, wxSTC_SN_REGEXTAG, "Regular expression tag"},
    {TAVRIN_STYLE_VALUE, wxSTC_SN_SIGNAL, "HDL signal: 'name'"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_SN_USER, "User defined keywords"},
};

// Case makes a difference: true is in list 0 with the primary keywords, TRUE in list 1 with the
// constants. List 2 has the words for sequences and their drivers. They go to wxSTC_SN_WORD, WORD2
// and WORD3; a fourth style, for user defined keywords, has no list, so index 3 is out of range
// here.
const TavrinLanguageKeyWords s_wordsSpecman[] = {
    {"a all_of also and as_a assert assume before bit bits bool break byte case change check "
     "compute computed cover cross cycle default define delay detach do down else emit event "
     "exec expect extend fail fall file first_of for from gen global if in inline instance "
     "is keep keeping like line list long me method nand nor not now on only or others print "
     "range ranges release repeat return rise routine select soft start state struct sync "
     "sys that then time to transition true try type uint undefined unit until using var "
     "verilog vhdl when while with within"},
    {"TRUE FALSE MAX_INT MIN_INT NULL UNDEF"},
    {"any_sequence_item sequence any_sequence_driver driver created_driver parent_sequence "
     "bfm_interaction_mode PULL_MODE PUSH_MODE MAIN SIMPLE RANDOM"},
};

// Shares its single pattern *.e with Eiffel and EiffelKW, which have lower slots and are tried
// first. A file name therefore leads here after the user has changed both of their patterns;
// changing Eiffel's alone would bring up EiffelKW. Setting the language by its id works without
// any of this. The braces style is the operator style.
const TavrinLanguage s_langSpecman = {
    "Specman",
    wxSTC_LEX_SPECMAN,
    "*.e",
    TAVRIN_LANG_ARRAY(s_stylesSpecman),
    TAVRIN_LANG_ARRAY(s_wordsSpecman),
    wxSTC_SN_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// AU3 (AutoIt)
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesAu3[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_AU3_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_AU3_COMMENT, "Comment: ;"},
    {TAVRIN_STYLE_COMMENT, wxSTC_AU3_COMMENTBLOCK, "Comment block: #cs #ce"},
    {TAVRIN_STYLE_NUMBER, wxSTC_AU3_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_AU3_FUNCTION, "Functions"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_AU3_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_AU3_MACRO, "Macros: @name"},
    {TAVRIN_STYLE_STRING, wxSTC_AU3_STRING, "String"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_AU3_OPERATOR, "Operators"},
    {TAVRIN_STYLE_VALUE, wxSTC_AU3_VARIABLE, "Variables: $name"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_AU3_SENT, "Send keys: {name}"},
    {TAVRIN_STYLE_PREPROCESSOR, wxSTC_AU3_PREPROCESSOR, "Preprocessor: #name"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_AU3_SPECIAL, "Special"},
};

// Keywords, functions, macros and send keys, in this order. Macros keep their @ and send keys
// their braces, since the lexer compares the name with these signs. All words are lower-case, and
// case does not count in AutoIt, so @ScriptDir in a script is found as @scriptdir. The
// preprocessor and special styles of the map have no lists.
const TavrinLanguageKeyWords s_wordsAu3[] = {
    {"and byref case const continuecase continueloop default dim do else elseif endfunc "
     "endif endselect endswitch endwith enum exit exitloop false for func global if in local "
     "next not or redim return select static step switch then to true until wend while with"},
    {"abs acos asc asin atan beep binary bitand bitnot bitor bitxor blockinput call cdtray "
     "ceiling chr clipget clipput consolewrite controlclick controlcommand controlfocus "
     "controlgettext controlsend controlsettext cos dircopy dircreate dirmove dirremove "
     "envget envset eval execute exp fileclose filecopy filedelete fileexists "
     "filefindfirstfile filefindnextfile fileopen fileread filereadline filewrite "
     "filewriteline floor guicreate guictrlcreatebutton guictrlcreatelabel guigetmsg "
     "guisetstate hex hotkeyset inidelete iniread iniwrite inputbox int isarray isfloat "
     "isint isnumber isstring log mod mouseclick mousemove msgbox number processclose "
     "processexists processwait random regdelete regread regwrite round run runwait send "
     "shellexecute shutdown sin sleep sqrt string stringinstr stringleft stringlen "
     "stringlower stringmid stringreplace stringright stringsplit stringupper tan timerdiff "
     "timerinit tooltip ubound winactivate winactive winclose winexists wingettitle winkill "
     "winmove winsettitle winwait winwaitactive winwaitclose"},
    {"@appdatadir @autoitexe @autoitversion @comspec @cr @crlf @desktopdir @error @extended "
     "@homedrive @hour @lf @mday @min @mon @mydocumentsdir @osversion @programfilesdir "
     "@scriptdir @scriptfullpath @scriptname @sec @sw_hide @sw_show @systemdir @tab "
     "@tempdir @username @windowsdir @workingdir @year"},
    {"{alt} {altdown} {altup} {appskey} {backspace} {bs} {capslock} {ctrldown} {ctrlup} "
     "{del} {delete} {down} {end} {enter} {esc} {escape} {f1} {f10} {f11} {f12} {f2} {f3} "
     "{f4} {f5} {f6} {f7} {f8} {f9} {home} {ins} {insert} {lalt} {lctrl} {left} {lshift} "
     "{lwin} {numlock} {pause} {pgdn} {pgup} {printscreen} {ralt} {rctrl} {right} {rshift} "
     "{rwin} {scrolllock} {shiftdown} {shiftup} {sleep} {space} {tab} {up}"},
};

// In the map the function entry stands before the keyword entry, whereas keywords are list 0 and
// functions list 1. This does no harm, as the styles are tied by their constants, but the saved
// numbers differ: Style_5 is the keyword style and Keyword_0 the keyword list. In memory their
// keys are 60005 and 60000, in separate maps.
const TavrinLanguage s_langAu3 = {
    "AU3", wxSTC_LEX_AU3, "*.au3", TAVRIN_LANG_ARRAY(s_stylesAu3), TAVRIN_LANG_ARRAY(s_wordsAu3), 0,
    0,
};

// ----------------------------------------------------------------------------
// APDL
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesApdl[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_APDL_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_APDL_COMMENT, "Comment: !"},
    {TAVRIN_STYLE_COMMENT, wxSTC_APDL_COMMENTBLOCK, "Comment block"},
    {TAVRIN_STYLE_NUMBER, wxSTC_APDL_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_APDL_STRING, "String"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_APDL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_APDL_WORD, "Words"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_APDL_PROCESSOR, "Processors"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_APDL_COMMAND, "Commands"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_APDL_SLASHCOMMAND, "Slash commands: /name"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_APDL_STARCOMMAND, "Star commands: *name"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_APDL_ARGUMENT, "Arguments"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_APDL_FUNCTION, "Functions"},
};

// Processors, commands, slash commands, star commands, arguments and functions have a keyword
// style each and no words in this table. Without lists the lexer can still tell comments, numbers,
// strings and operators. Ordinary words are shown in the identifier style, through the entry for
// wxSTC_APDL_WORD.
const TavrinLanguage s_langApdl = {
    "APDL", wxSTC_LEX_APDL, "", TAVRIN_LANG_ARRAY(s_stylesApdl), TAVRIN_LANG_NO_ARRAY, 0, 0,
};

// ----------------------------------------------------------------------------
// BASH
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesBash[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_SH_DEFAULT, "White space"},
    {TAVRIN_STYLE_ERROR, wxSTC_SH_ERROR, "Error"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_SH_COMMENTLINE, "Comment: #"},
    {TAVRIN_STYLE_NUMBER, wxSTC_SH_NUMBER, "Number"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_SH_WORD, "Keyword"},
    {TAVRIN_STYLE_STRING, wxSTC_SH_STRING, "Double quoted string"},
    {TAVRIN_STYLE_CHARACTER, wxSTC_SH_CHARACTER, "Single quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_SH_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_SH_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_VALUE, wxSTC_SH_SCALAR, "Scalars: $name"},
    {TAVRIN_STYLE_PARAMETER, wxSTC_SH_PARAM, "Parameter expansion: ${name}"},
    {TAVRIN_STYLE_COMMAND, wxSTC_SH_BACKTICKS, "Back ticks"},
    {TAVRIN_STYLE_DELIMITER, wxSTC_SH_HERE_DELIM, "Here-doc delimiter"},
    {TAVRIN_STYLE_STRING, wxSTC_SH_HERE_Q, "Here-doc (single quoted)"},
};

// Reserved words such as then and esac and built-in commands such as cd and printf are in one list
// and have one colour. External programs such as grep are left out and appear as identifiers; a
// user can add them under the key 62000. Case counts in the shell, so the words are in the only
// spelling that works.
const TavrinLanguageKeyWords s_wordsBash[] = {
    {"alias bg bind break builtin case cd command compgen complete continue coproc declare "
     "dirs disown do done echo elif else enable esac eval exec exit export false fc fg fi "
     "for function getopts hash help history if in jobs kill let local logout mapfile popd "
     "printf pushd pwd read readarray readonly return select set shift shopt source suspend "
     "test then time times trap true type typeset ulimit umask unalias unset until wait "
     "while"},
};

// The third pattern is a full name without an extension: a file "configure" splits into that name
// and no extension and matches, while "configure.ac" has the extension "ac" and does not. Scripts
// without an extension under other names are not recognised, since the first line of a file is not
// read to find its language.
const TavrinLanguage s_langBash = {
    "BASH",
    wxSTC_LEX_BASH,
    "*.sh;*.bsh;configure",
    TAVRIN_LANG_ARRAY(s_stylesBash),
    TAVRIN_LANG_ARRAY(s_wordsBash),
    wxSTC_SH_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// ASN1
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesAsn1[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_ASN1_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_ASN1_COMMENT, "Comment: --"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_ASN1_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRING, wxSTC_ASN1_STRING, "Double quoted string"},
    {TAVRIN_STYLE_VALUE, wxSTC_ASN1_OID, "Numeric OID definition"},
    {TAVRIN_STYLE_NUMBER, wxSTC_ASN1_SCALAR, "Non OID numbers"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_ASN1_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_ASN1_ATTRIBUTE, "Attributes"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_ASN1_DESCRIPTOR, "Descriptors"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_ASN1_TYPE, "Types"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_ASN1_OPERATOR, "Operators"},
};

// Four lists for keywords, attributes, descriptors and types, shown as wxSTC_ASN1_KEYWORD,
// ATTRIBUTE, DESCRIPTOR and TYPE. Names with hyphens such as OBJECT-TYPE are single words, so
// OBJECT, a type in list 3, does not stand in for them. The spelling of MIB files is kept,
// upper-case for keywords and mixed case for types such as Counter32.
const TavrinLanguageKeyWords s_wordsAsn1[] = {
    {"ACCESS AGENT AUGMENTS BEGIN BITS CAPABILITIES CHOICE COMPLIANCE CONTACT-INFO "
     "CONVENTION DEFINITIONS DEFVAL DESCRIPTION DISPLAY-HINT END ENTERPRISE EXPORTS FALSE "
     "FROM GROUP GROUPS IMPLIED IMPORTS INCLUDES INDEX LAST-UPDATED MANDATORY-GROUPS MAX-ACCESS "
     "MIN-ACCESS MODULE MODULE-COMPLIANCE MODULE-IDENTITY NOTIFICATION-GROUP "
     "NOTIFICATION-TYPE NOTIFICATIONS NULL OBJECT-GROUP OBJECT-IDENTITY OBJECT-TYPE OBJECTS "
     "OF ORGANIZATION PRODUCT-RELEASE REFERENCE REVISION SEQUENCE SIZE STATUS SUPPORTS "
     "SYNTAX TEXTUAL-CONVENTION TRAP-TYPE TRUE UNITS VARIABLES VARIATION WRITE-SYNTAX"},
    {"accessible-for-notify current deprecated mandatory not-accessible not-implemented "
     "obsolete optional read-create read-only read-write write-only"},
    {"ABSENT ANY APPLICATION BIT BOOLEAN BY COMPONENT COMPONENTS DEFAULT DEFINED ENUMERATED "
     "EXPLICIT EXTERNAL IMPLICIT INFINITY MAX MIN MINUS OPTIONAL PRESENT PRIVATE REAL SET "
     "TAGS UNIVERSAL"},
    {"Counter Counter32 Counter64 DisplayString Gauge Gauge32 IDENTIFIER INTEGER Integer32 "
     "IpAddress NetworkAddress NsapAddress OBJECT OCTET Opaque PhysAddress STRING TimeTicks "
     "UInteger32 Unsigned32"},
};

// The single pattern *.mib covers the modules used for network management, which is also what the
// word lists are made for. Plain ASN.1 files with other extensions need a user pattern. In the
// map, numbers that form an object identifier are shown as values, other numbers as numbers.
const TavrinLanguage s_langAsn1 = {
    "ASN1",
    wxSTC_LEX_ASN1,
    "*.mib",
    TAVRIN_LANG_ARRAY(s_stylesAsn1),
    TAVRIN_LANG_ARRAY(s_wordsAsn1),
    0,
    0,
};

// ----------------------------------------------------------------------------
// VHDL
// ----------------------------------------------------------------------------

const TavrinLanguageStyle s_stylesVhdl[] = {
    {TAVRIN_STYLE_DEFAULT, wxSTC_VHDL_DEFAULT, "White space"},
    {TAVRIN_STYLE_COMMENTLINE, wxSTC_VHDL_COMMENT, "Comment: --"},
    {TAVRIN_STYLE_COMMENTOTHER, wxSTC_VHDL_COMMENTLINEBANG, "Bang comment: --!"},
    {TAVRIN_STYLE_NUMBER, wxSTC_VHDL_NUMBER, "Number"},
    {TAVRIN_STYLE_STRING, wxSTC_VHDL_STRING, "Double quoted string"},
    {TAVRIN_STYLE_OPERATOR, wxSTC_VHDL_OPERATOR, "Operators"},
    {TAVRIN_STYLE_IDENTIFIER, wxSTC_VHDL_IDENTIFIER, "Identifiers"},
    {TAVRIN_STYLE_STRINGEOL, wxSTC_VHDL_STRINGEOL, "End of line where string is not closed"},
    {TAVRIN_STYLE_KEYWORD1, wxSTC_VHDL_KEYWORD, "Keyword"},
    {TAVRIN_STYLE_KEYWORD2, wxSTC_VHDL_STDOPERATOR, "Standard operators"},
    {TAVRIN_STYLE_KEYWORD3, wxSTC_VHDL_ATTRIBUTE, "Attributes"},
    {TAVRIN_STYLE_KEYWORD4, wxSTC_VHDL_STDFUNCTION, "Standard functions"},
    {TAVRIN_STYLE_KEYWORD5, wxSTC_VHDL_STDPACKAGE, "Standard packages"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_VHDL_STDTYPE, "Standard types"},
    {TAVRIN_STYLE_KEYWORD6, wxSTC_VHDL_USERWORD, "User words"},
};

// Six lists for the sets 0 to 5: keywords, operators written as words, attributes, functions,
// packages and types of the standard libraries. They are lower-case, as VHDL ignores case and the
// lexer lower-cases first. The seventh word style, for user words, has no list and shares
// TAVRIN_STYLE_KEYWORD6 with the types. Attributes are listed without the apostrophe in front of
// them.
const TavrinLanguageKeyWords s_wordsVhdl[] = {
    {"access after alias all architecture array assert attribute begin block body buffer "
     "bus case component configuration constant disconnect downto else elsif end entity "
     "exit file for function generate generic group guarded if impure in inertial inout is "
     "label library linkage literal loop map new next null of on open others out package "
     "port postponed procedure process pure range record register reject report return "
     "select severity shared signal subtype then to transport type unaffected units until "
     "use variable wait when while with"},
    {"abs and mod nand nor not or rem rol ror sla sll sra srl xnor xor"},
    {"active ascending base delayed driving driving_value event high image instance_name "
     "last_active last_event last_value left leftof length low path_name pos pred quiet "
     "range reverse_range right rightof simple_name stable succ transaction val value"},
    {"endfile falling_edge is_x now read readline resize rising_edge rotate_left "
     "rotate_right shift_left shift_right std_match to_01 to_bit to_bitvector to_integer "
     "to_signed to_stdlogicvector to_stdulogic to_stdulogicvector to_unsigned to_x01 "
     "to_x01z to_ux01 write writeline"},
    {"ieee math_complex math_real numeric_bit numeric_std standard std std_logic_1164 "
     "std_logic_arith std_logic_misc std_logic_signed std_logic_textio std_logic_unsigned "
     "textio vital_primitives vital_timing work"},
    {"bit bit_vector boolean character delay_length file_open_kind file_open_status integer "
     "line natural positive real severity_level side signed std_logic std_logic_vector "
     "std_ulogic std_ulogic_vector string text time unsigned ux01 ux01z width x01 x01z"},
};

// Brackets are matched in the operator style.
const TavrinLanguage s_langVhdl = {
    "VHDL",
    wxSTC_LEX_VHDL,
    "*.vhd;*.vhdl",
    TAVRIN_LANG_ARRAY(s_stylesVhdl),
    TAVRIN_LANG_ARRAY(s_wordsVhdl),
    wxSTC_VHDL_OPERATOR,
    0,
};

// ----------------------------------------------------------------------------
// The table, in language id order
// ----------------------------------------------------------------------------

const TavrinLanguage* const s_languages[] = {
    NULL,              // TAVRIN_LANG_CONTAINER
    &s_langNull,       // TAVRIN_LANG_NULL
    &s_langPython,     // TAVRIN_LANG_PYTHON
    &s_langCpp,        // TAVRIN_LANG_CPP
    &s_langHtml,       // TAVRIN_LANG_HTML
    &s_langXml,        // TAVRIN_LANG_XML
    &s_langPerl,       // TAVRIN_LANG_PERL
    &s_langSql,        // TAVRIN_LANG_SQL
    &s_langVb,         // TAVRIN_LANG_VB
    &s_langProperties, // TAVRIN_LANG_PROPERTIES
    &s_langErrorList,  // TAVRIN_LANG_ERRORLIST
    &s_langMakefile,   // TAVRIN_LANG_MAKEFILE
    &s_langBatch,      // TAVRIN_LANG_BATCH
    &s_langXCode,      // TAVRIN_LANG_XCODE
    &s_langLatex,      // TAVRIN_LANG_LATEX
    &s_langLua,        // TAVRIN_LANG_LUA
    &s_langDiff,       // TAVRIN_LANG_DIFF
    &s_langConf,       // TAVRIN_LANG_CONF
    &s_langPascal,     // TAVRIN_LANG_PASCAL
    &s_langAve,        // TAVRIN_LANG_AVE
    &s_langAda,        // TAVRIN_LANG_ADA
    &s_langLisp,       // TAVRIN_LANG_LISP
    &s_langRuby,       // TAVRIN_LANG_RUBY
    &s_langEiffel,     // TAVRIN_LANG_EIFFEL
    &s_langEiffelKw,   // TAVRIN_LANG_EIFFELKW
    &s_langTcl,        // TAVRIN_LANG_TCL
    &s_langNncrontab,  // TAVRIN_LANG_NNCRONTAB
    &s_langBullant,    // TAVRIN_LANG_BULLANT
    &s_langVbScript,   // TAVRIN_LANG_VBSCRIPT
    NULL,              // TAVRIN_LANG_ASP
    NULL,              // TAVRIN_LANG_PHP
    &s_langBaan,       // TAVRIN_LANG_BAAN
    &s_langMatlab,     // TAVRIN_LANG_MATLAB
    &s_langScriptol,   // TAVRIN_LANG_SCRIPTOL
    &s_langAsm,        // TAVRIN_LANG_ASM
    &s_langCppNoCase,  // TAVRIN_LANG_CPPNOCASE
    &s_langFortran,    // TAVRIN_LANG_FORTRAN
    &s_langF77,        // TAVRIN_LANG_F77
    &s_langCss,        // TAVRIN_LANG_CSS
    &s_langPov,        // TAVRIN_LANG_POV
    &s_langLout,       // TAVRIN_LANG_LOUT
    &s_langEscript,    // TAVRIN_LANG_ESCRIPT
    &s_langPs,         // TAVRIN_LANG_PS
    &s_langNsis,       // TAVRIN_LANG_NSIS
    &s_langMmixal,     // TAVRIN_LANG_MMIXAL
    &s_langClw,        // TAVRIN_LANG_CLW
    &s_langClwNoCase,  // TAVRIN_LANG_CLWNOCASE
    &s_langLot,        // TAVRIN_LANG_LOT
    &s_langYaml,       // TAVRIN_LANG_YAML
    &s_langTex,        // TAVRIN_LANG_TEX
    &s_langMetapost,   // TAVRIN_LANG_METAPOST
    &s_langPowerBasic, // TAVRIN_LANG_POWERBASIC
    &s_langForth,      // TAVRIN_LANG_FORTH
    &s_langErlang,     // TAVRIN_LANG_ERLANG
    &s_langOctave,     // TAVRIN_LANG_OCTAVE
    &s_langMssql,      // TAVRIN_LANG_MSSQL
    &s_langVerilog,    // TAVRIN_LANG_VERILOG
    &s_langKix,        // TAVRIN_LANG_KIX
    &s_langGui4Cli,    // TAVRIN_LANG_GUI4CLI
    &s_langSpecman,    // TAVRIN_LANG_SPECMAN
    &s_langAu3,        // TAVRIN_LANG_AU3
    &s_langApdl,       // TAVRIN_LANG_APDL
    &s_langBash,       // TAVRIN_LANG_BASH
    &s_langAsn1,       // TAVRIN_LANG_ASN1
    &s_langVhdl,       // TAVRIN_LANG_VHDL
    &s_langJava,       // TAVRIN_LANG_JAVA
    &s_langJavaScript, // TAVRIN_LANG_JAVASCRIPT
    &s_langRc,         // TAVRIN_LANG_RC
    &s_langCs,         // TAVRIN_LANG_CS
    &s_langD,          // TAVRIN_LANG_D
    &s_langIdl,        // TAVRIN_LANG_IDL
    &s_langPlSql,      // TAVRIN_LANG_PLSQL
    &s_langSquirrel,   // TAVRIN_LANG_SQUIRREL
};

// Stops the build when a language id is added without a slot or the other way round. It compares
// the number of entries, 73 at present, and cannot see two entries in the wrong order; the id in
// the comment of each line is the check for that, and a slot without a definition needs an
// explicit NULL.
static_assert(WXSIZEOF(s_languages) == TAVRIN_LANG__MAX, "one slot per language id");

} // anonymous namespace

// The one way from the rest of the class into this table; Create calls it for each language id and
// keeps the pointers. They refer to constant objects with static lifetime, so they stay valid
// until the program ends and must not be deleted. Instances hold the same addresses, which is what
// lets IsEqualTo compare languages by pointer.
const TavrinLanguage* wxTavrinLangs::GetInitLanguage(int lang_n)
{
    // Answers an id out of range with NULL and no assertion, the same result as for an empty slot,
    // so a caller needs one test for both. The upper limit is exclusive: with 73 slots the last
    // valid id is 72.
    if (lang_n < 0 || lang_n >= TAVRIN_LANG__MAX)
        return NULL;
    // May still be NULL, for TAVRIN_LANG_CONTAINER, TAVRIN_LANG_ASP and TAVRIN_LANG_PHP, whose
    // slots hold no definition. HasLanguage reports false for these ids, and the loops for
    // patterns and configuration pass over them.
    return s_languages[lang_n];
}
