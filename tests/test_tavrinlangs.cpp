// Tests of wxTavrinLangs: the language table, finding a language by file
// name, highlighting real samples in an editor, the user's overrides and
// their configuration entries.

#include "editor_fixture.h"

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/fileconf.h>
#include <wx/filename.h>

#include <memory>

using namespace tavrin::test;

namespace
{

// An editor in the test frame with its own preference, style and language
// sets, so that nothing here changes the process-wide sets.
class LangsTest : public EditorsTest
{
protected:
    LangsTest() : EditorsTest(FRESH_PREFS | FRESH_STYLES | FRESH_LANGS) {}
    void SetUp() override
    {
        EditorsTest::SetUp();
        // Made after the base class has set up the frame and option sets that the editor belongs
        // to.
        m_editor = NewEditor(wxSize(500, 400));
    }

    // Show text in a language and colour it.
    void ShowText(int lang_n, const wxString& text)
    {
        // SetLanguage passes the keywords and colours to the control, and EnsureStyled then makes
        // the lexer run. Without that last step GetStyleAt could still report text that has not
        // been coloured.
        m_editor->SetText(text);
        m_editor->SetLanguage(lang_n);
        m_editor->EnsureStyled();
    }

    // The lexer style of every character of the first occurrence of a word,
    // or -1 when the word is missing or its characters differ in style.
    int StyleOfWord(const wxString& word)
    {
        // Case has to match, but the word may be part of a longer one: a search for int would stop
        // at print. Test words are chosen so that their first occurrence is the one meant.
        int pos = m_editor->FindText(0, m_editor->GetLength(), word, wxSTC_FIND_MATCHCASE);
        if (pos < 0)
            return -1;
        int style = m_editor->GetStyleAt(pos);
        // Starts at 1, as the first character set the style to compare with. The control counts
        // positions in bytes, so the word has to be plain ASCII.
        for (size_t n = 1; n < word.length(); n++)
        {
            if (m_editor->GetStyleAt(pos + n) != style)
                return -1;
        }
        return style;
    }

    // The foreground colour the control draws a lexer style with equals that
    // of a generic style.
    void ExpectDrawnAs(int sci_style, int tavrin_style)
    {
        // Compared as text such as #RRGGBB, so that a failure shows both colours in a readable
        // form.
        EXPECT_EQ(m_editor->StyleGetForeground(sci_style).GetAsString(wxC2S_HTML_SYNTAX),
                  Styles().GetForegroundColour(tavrin_style, true).GetAsString(wxC2S_HTML_SYNTAX))
            << "lexer style " << sci_style << " drawn as generic style " << tavrin_style;
    }

    // Turns a lexer style into its index in the language's map, which is what the setters for user
    // styles expect. Returns -1 when the language does not map that style.
    int FindMapIndex(int lang_n, int sci_style)
    {
        for (int n = 0; n < Langs().GetStyleCount(lang_n); n++)
        {
            if (Langs().GetSciStyle(lang_n, n) == sci_style)
                return n;
        }
        return -1;
    }

    // Made anew in SetUp for each test, so text, language and colours do not carry over.
    wxTavrin* m_editor;
};

// The folder comes from a macro of the build, so the samples are found whatever directory the
// tests run in.
wxString SamplePath(const char* name)
{
    return wxString(TAVRIN_TEST_DATA_DIR) + wxT("/langs/") + name;
}

// The rows of the language table: id, name, lexer, number of map entries,
// number of keyword lists and braces style. HTML and XML carry a sixth
// keyword list (SGML commands), which the bundled lexer reads.
struct TableRow
{
    int id;
    const char* name;
    // Several languages may share one lexer, such as Java and C#, which both use the C++ one.
    int lexer;
    // Valid map indexes run from 0 to one less than this, so 0 to 15 for Python.
    int styles;
    int lists;
    int braces;
};

// Checked row by row against the library's table. The number of rows has to equal the number of
// defined languages, so a new language needs a row here and a sample in s_samples.
const TableRow s_tableRows[] = {
    {TAVRIN_LANG_NULL, "Text", wxSTC_LEX_NULL, 1, 0, 0},
    {TAVRIN_LANG_PYTHON, "Python", wxSTC_LEX_PYTHON, 16, 1, 10},
    {TAVRIN_LANG_CPP, "C/C++", wxSTC_LEX_CPP, 20, 3, 10},
    {TAVRIN_LANG_HTML, "HTML", wxSTC_LEX_HTML, 110, 6, 0},
    {TAVRIN_LANG_XML, "XML", wxSTC_LEX_XML, 32, 6, 31},
    {TAVRIN_LANG_PERL, "Perl", wxSTC_LEX_PERL, 30, 1, 10},
    {TAVRIN_LANG_SQL, "SQL", wxSTC_LEX_SQL, 22, 1, 10},
    {TAVRIN_LANG_VB, "Visual Basic", wxSTC_LEX_VB, 15, 1, 0},
    {TAVRIN_LANG_PROPERTIES, "Properties", wxSTC_LEX_PROPERTIES, 5, 0, 0},
    {TAVRIN_LANG_ERRORLIST, "ErrorList", wxSTC_LEX_ERRORLIST, 21, 0, 0},
    {TAVRIN_LANG_MAKEFILE, "Makefile", wxSTC_LEX_MAKEFILE, 7, 0, 0},
    {TAVRIN_LANG_BATCH, "Batch", wxSTC_LEX_BATCH, 8, 1, 0},
    {TAVRIN_LANG_XCODE, "XCode", wxSTC_LEX_XCODE, 1, 0, 0},
    {TAVRIN_LANG_LATEX, "LaTex", wxSTC_LEX_LATEX, 5, 1, 0},
    {TAVRIN_LANG_LUA, "Lua", wxSTC_LEX_LUA, 20, 4, 10},
    {TAVRIN_LANG_DIFF, "Diff", wxSTC_LEX_DIFF, 7, 0, 0},
    {TAVRIN_LANG_CONF, "Conf", wxSTC_LEX_CONF, 10, 2, 0},
    {TAVRIN_LANG_PASCAL, "Pascal", wxSTC_LEX_PASCAL, 12, 1, wxSTC_PAS_OPERATOR},
    {TAVRIN_LANG_AVE, "Avenue", wxSTC_LEX_AVE, 15, 1, 10},
    {TAVRIN_LANG_ADA, "Ada", wxSTC_LEX_ADA, 12, 1, 4},
    {TAVRIN_LANG_LISP, "Lisp", wxSTC_LEX_LISP, 8, 1, 10},
    {TAVRIN_LANG_RUBY, "Ruby", wxSTC_LEX_RUBY, 14, 1, 10},
    {TAVRIN_LANG_EIFFEL, "Eiffel", wxSTC_LEX_EIFFEL, 9, 1, 6},
    {TAVRIN_LANG_EIFFELKW, "EiffelKW", wxSTC_LEX_EIFFELKW, 9, 1, 6},
    {TAVRIN_LANG_TCL, "TCL", wxSTC_LEX_TCL, 22, 1, 6},
    {TAVRIN_LANG_NNCRONTAB, "NNCronTab", wxSTC_LEX_NNCRONTAB, 11, 3, 0},
    {TAVRIN_LANG_BULLANT, "Bullant", wxSTC_LEX_BULLANT, 10, 1, 0},
    {TAVRIN_LANG_VBSCRIPT, "VB Script", wxSTC_LEX_VBSCRIPT, 15, 1, 0},
    {TAVRIN_LANG_BAAN, "Baan", wxSTC_LEX_BAAN, 11, 0, wxSTC_BAAN_OPERATOR},
    {TAVRIN_LANG_MATLAB, "Matlab", wxSTC_LEX_MATLAB, 9, 1, 0},
    {TAVRIN_LANG_SCRIPTOL, "Scriptol", wxSTC_LEX_SCRIPTOL, 16, 1, 0},
    {TAVRIN_LANG_ASM, "Asm", wxSTC_LEX_ASM, 15, 5, 0},
    {TAVRIN_LANG_CPPNOCASE, "C/C++ nocase", wxSTC_LEX_CPPNOCASE, 20, 3, 0},
    {TAVRIN_LANG_FORTRAN, "Fortran", wxSTC_LEX_FORTRAN, 15, 2, 0},
    {TAVRIN_LANG_F77, "Fortran 77", wxSTC_LEX_F77, 15, 2, 0},
    {TAVRIN_LANG_CSS, "Cascade Style Sheet (CSS)", wxSTC_LEX_CSS, 16, 2, 0},
    {TAVRIN_LANG_POV, "PovRay", wxSTC_LEX_POV, 17, 5, 4},
    {TAVRIN_LANG_LOUT, "Lout", wxSTC_LEX_LOUT, 11, 3, 8},
    {TAVRIN_LANG_ESCRIPT, "EScript", wxSTC_LEX_ESCRIPT, 12, 3, 0},
    {TAVRIN_LANG_PS, "PostScript", wxSTC_LEX_PS, 16, 4, 11},
    {TAVRIN_LANG_NSIS, "NSIS", wxSTC_LEX_NSIS, 15, 4, 0},
    {TAVRIN_LANG_MMIXAL, "MMixal", wxSTC_LEX_MMIXAL, 18, 3, 0},
    {TAVRIN_LANG_CLW, "CLW", wxSTC_LEX_CLW, 15, 0, 0},
    {TAVRIN_LANG_CLWNOCASE, "CLW nocase", wxSTC_LEX_CLWNOCASE, 15, 0, 0},
    {TAVRIN_LANG_LOT, "Lot", wxSTC_LEX_LOT, 7, 0, 0},
    {TAVRIN_LANG_YAML, "YAML", wxSTC_LEX_YAML, 9, 1, 0},
    {TAVRIN_LANG_TEX, "Tex", wxSTC_LEX_TEX, 6, 0, 0},
    {TAVRIN_LANG_METAPOST, "Metapost", wxSTC_LEX_METAPOST, 7, 1, 0},
    {TAVRIN_LANG_POWERBASIC, "PowerBasic", wxSTC_LEX_POWERBASIC, 15, 0, 0},
    {TAVRIN_LANG_FORTH, "Forth", wxSTC_LEX_FORTH, 12, 3, 0},
    {TAVRIN_LANG_ERLANG, "Erlang", wxSTC_LEX_ERLANG, 14, 1, 0},
    {TAVRIN_LANG_OCTAVE, "Octave", wxSTC_LEX_OCTAVE, 9, 1, 0},
    {TAVRIN_LANG_MSSQL, "MSSQL", wxSTC_LEX_MSSQL, 17, 0, 0},
    {TAVRIN_LANG_VERILOG, "Verilog", wxSTC_LEX_VERILOG, 14, 3, 10},
    {TAVRIN_LANG_KIX, "KIX", wxSTC_LEX_KIX, 11, 3, 0},
    {TAVRIN_LANG_GUI4CLI, "Gui3Cli", wxSTC_LEX_GUI4CLI, 10, 0, 0},
    {TAVRIN_LANG_SPECMAN, "Specman", wxSTC_LEX_SPECMAN, 16, 3, 10},
    {TAVRIN_LANG_AU3, "AU3", wxSTC_LEX_AU3, 13, 4, 0},
    {TAVRIN_LANG_APDL, "APDL", wxSTC_LEX_APDL, 13, 0, 0},
    {TAVRIN_LANG_BASH, "BASH", wxSTC_LEX_BASH, 14, 1, 7},
    {TAVRIN_LANG_ASN1, "ASN1", wxSTC_LEX_ASN1, 11, 4, 0},
    {TAVRIN_LANG_VHDL, "VHDL", wxSTC_LEX_VHDL, 15, 6, wxSTC_VHDL_OPERATOR},
    {TAVRIN_LANG_JAVA, "Java", wxSTC_LEX_CPP, 20, 1, 0},
    {TAVRIN_LANG_JAVASCRIPT, "JavaScript", wxSTC_LEX_CPP, 20, 1, 0},
    {TAVRIN_LANG_RC, "Resource", wxSTC_LEX_CPP, 20, 1, 0},
    {TAVRIN_LANG_CS, "C#", wxSTC_LEX_CPP, 20, 1, 0},
    {TAVRIN_LANG_D, "D", wxSTC_LEX_CPP, 20, 1, 0},
    {TAVRIN_LANG_IDL, "IDL", wxSTC_LEX_CPP, 20, 1, 0},
    {TAVRIN_LANG_PLSQL, "PL-SQL", wxSTC_LEX_SQL, 22, 1, 0},
    {TAVRIN_LANG_SQUIRREL, "Squirrel", wxSTC_LEX_CPP, 20, 1, 10},
};

// A sample per language: the file, its language, whether its name finds that
// language (a language whose patterns are all claimed by an earlier one, or
// that has none, is chosen by id), and a word with the lexer style it must
// get: a word of keyword list 0 when the language has one.
struct SampleRow
{
    const char* file;
    int lang;
    bool byName;
    // Looked up with StyleOfWord, so its case counts and the first place it occurs in the file
    // decides.
    const char* word;
    int style;
};

// An example of a language chosen by id is sample_kw.e: the name ends in .e, which already finds
// Eiffel, so EiffelKW has false there and is set by hand.
const SampleRow s_samples[] = {
    {"sample.txt", TAVRIN_LANG_NULL, true, "Plain", 0},
    {"sample.py", TAVRIN_LANG_PYTHON, true, "import", wxSTC_P_WORD},
    {"sample.cpp", TAVRIN_LANG_CPP, true, "static", wxSTC_C_WORD},
    {"sample.html", TAVRIN_LANG_HTML, true, "body", wxSTC_H_TAG},
    {"sample.xml", TAVRIN_LANG_XML, true, "config", wxSTC_H_TAG},
    {"sample.pl", TAVRIN_LANG_PERL, true, "foreach", wxSTC_PL_WORD},
    {"sample.sql", TAVRIN_LANG_SQL, true, "select", wxSTC_SQL_WORD},
    {"sample.vb", TAVRIN_LANG_VB, true, "Module", wxSTC_B_KEYWORD},
    {"sample.ini", TAVRIN_LANG_PROPERTIES, true, "[window]", wxSTC_PROPS_SECTION},
    {"sample.err", TAVRIN_LANG_ERRORLIST, false, "main.c:12:5", wxSTC_ERR_GCC},
    {"Makefile", TAVRIN_LANG_MAKEFILE, true, "$(CC)", wxSTC_MAKE_IDENTIFIER},
    {"sample.bat", TAVRIN_LANG_BATCH, true, "echo", wxSTC_BAT_WORD},
    {"sample.xcode", TAVRIN_LANG_XCODE, false, "objects", 0},
    {"sample.tex", TAVRIN_LANG_LATEX, true, "section", wxSTC_L_COMMAND},
    {"sample.lua", TAVRIN_LANG_LUA, true, "local", wxSTC_LUA_WORD},
    {"sample.diff", TAVRIN_LANG_DIFF, true, "+++", wxSTC_DIFF_HEADER},
    {"sample.conf", TAVRIN_LANG_CONF, true, "ServerName", wxSTC_CONF_DIRECTIVE},
    {"sample.pas", TAVRIN_LANG_PASCAL, true, "program", wxSTC_PAS_WORD},
    {"sample.ave", TAVRIN_LANG_AVE, true, "nil", wxSTC_AVE_WORD},
    {"sample.adb", TAVRIN_LANG_ADA, true, "procedure", wxSTC_ADA_WORD},
    {"sample.lisp", TAVRIN_LANG_LISP, true, "defun", wxSTC_LISP_KEYWORD},
    {"sample.rb", TAVRIN_LANG_RUBY, true, "def", wxSTC_RB_WORD},
    {"sample.e", TAVRIN_LANG_EIFFEL, true, "feature", wxSTC_EIFFEL_WORD},
    {"sample_kw.e", TAVRIN_LANG_EIFFELKW, false, "feature", wxSTC_EIFFEL_WORD},
    {"sample.tcl", TAVRIN_LANG_TCL, true, "proc", wxSTC_TCL_WORD},
    {"sample.tab", TAVRIN_LANG_NNCRONTAB, true, "Time", wxSTC_NNCRONTAB_SECTION},
    {"sample.ant", TAVRIN_LANG_BULLANT, true, "method", wxSTC_C_WORD},
    {"sample.vbs", TAVRIN_LANG_VBSCRIPT, true, "Nothing", wxSTC_B_KEYWORD},
    {"sample.bc", TAVRIN_LANG_BAAN, true, "\"done\"", wxSTC_BAAN_STRING},
    {"sample.m", TAVRIN_LANG_MATLAB, true, "function", wxSTC_MATLAB_KEYWORD},
    {"sample.sol", TAVRIN_LANG_SCRIPTOL, true, "int", wxSTC_SCRIPTOL_KEYWORD},
    {"sample.asm", TAVRIN_LANG_ASM, true, "mov", wxSTC_ASM_CPUINSTRUCTION},
    {"sample.cppnocase", TAVRIN_LANG_CPPNOCASE, false, "static", wxSTC_C_WORD},
    {"sample.f90", TAVRIN_LANG_FORTRAN, true, "implicit", wxSTC_F_WORD},
    {"sample77.f", TAVRIN_LANG_F77, false, "continue", wxSTC_F_WORD},
    {"sample.css", TAVRIN_LANG_CSS, true, "margin", wxSTC_CSS_IDENTIFIER},
    {"sample.pov", TAVRIN_LANG_POV, true, "include", wxSTC_POV_DIRECTIVE},
    {"sample.lt", TAVRIN_LANG_LOUT, true, "@SysInclude", wxSTC_LOUT_WORD},
    {"sample.src", TAVRIN_LANG_ESCRIPT, true, "program", wxSTC_ESCRIPT_WORD},
    {"sample.ps", TAVRIN_LANG_PS, true, "findfont", wxSTC_PS_KEYWORD},
    {"sample.nsi", TAVRIN_LANG_NSIS, true, "OutFile", wxSTC_NSIS_FUNCTION},
    {"sample.mms", TAVRIN_LANG_MMIXAL, true, "LDA", wxSTC_MMIXAL_OPCODE_VALID},
    {"sample.clw", TAVRIN_LANG_CLW, false, "Done", wxSTC_CLW_STRING},
    {"sample_nocase.clw", TAVRIN_LANG_CLWNOCASE, false, "Done", wxSTC_CLW_STRING},
    {"sample.lot", TAVRIN_LANG_LOT, true, "UNIT FAILED", wxSTC_LOT_FAIL},
    {"sample.yaml", TAVRIN_LANG_YAML, true, "true", wxSTC_YAML_KEYWORD},
    {"sample_plain.tex", TAVRIN_LANG_TEX, false, "\\centerline", wxSTC_TEX_COMMAND},
    {"sample.mp", TAVRIN_LANG_METAPOST, true, "beginfig", wxSTC_METAPOST_COMMAND},
    {"sample.pbas", TAVRIN_LANG_POWERBASIC, false, "\"done\"", wxSTC_B_STRING},
    {"sample.forth", TAVRIN_LANG_FORTH, true, "LOOP", wxSTC_FORTH_CONTROL},
    {"sample.erl", TAVRIN_LANG_ERLANG, false, "when", wxSTC_ERLANG_KEYWORD},
    {"sample.octave", TAVRIN_LANG_OCTAVE, true, "endfor", wxSTC_MATLAB_KEYWORD},
    {"sample_mssql.sql", TAVRIN_LANG_MSSQL, false, "[OrderId]", wxSTC_MSSQL_COLUMN_NAME_2},
    {"sample.v", TAVRIN_LANG_VERILOG, false, "posedge", wxSTC_V_WORD},
    {"sample.kix", TAVRIN_LANG_KIX, true, "endif", wxSTC_KIX_KEYWORD},
    {"sample.gc", TAVRIN_LANG_GUI4CLI, false, "\"Sample\"", wxSTC_GC_STRING},
    {"sample_specman.e", TAVRIN_LANG_SPECMAN, false, "struct", wxSTC_SN_WORD},
    {"sample.au3", TAVRIN_LANG_AU3, true, "Local", wxSTC_AU3_KEYWORD},
    {"sample.mac", TAVRIN_LANG_APDL, false, "! APDL sample", wxSTC_APDL_COMMENT},
    {"configure", TAVRIN_LANG_BASH, true, "then", wxSTC_SH_WORD},
    {"sample.mib", TAVRIN_LANG_ASN1, true, "DEFINITIONS", wxSTC_ASN1_KEYWORD},
    {"sample.vhd", TAVRIN_LANG_VHDL, true, "entity", wxSTC_VHDL_KEYWORD},
    {"sample.java", TAVRIN_LANG_JAVA, true, "public", wxSTC_C_WORD},
    {"sample.js", TAVRIN_LANG_JAVASCRIPT, true, "function", wxSTC_C_WORD},
    {"sample.rc", TAVRIN_LANG_RC, true, "DEFPUSHBUTTON", wxSTC_C_WORD},
    {"sample.cs", TAVRIN_LANG_CS, true, "using", wxSTC_C_WORD},
    {"sample.d", TAVRIN_LANG_D, true, "import", wxSTC_C_WORD},
    {"sample.idl", TAVRIN_LANG_IDL, true, "uuid", wxSTC_C_WORD},
    {"sample.sps", TAVRIN_LANG_PLSQL, true, "procedure", wxSTC_SQL_WORD},
    {"sample.nut", TAVRIN_LANG_SQUIRREL, true, "local", wxSTC_C_WORD},
};

} // namespace

TEST_F(LangsTest, TableHasEveryLanguageRow)
{
    // Counts all ids, including those that have no language behind them.
    ASSERT_EQ(Langs().GetCount(), TAVRIN_LANG__MAX);
    int defined = 0;
    // HasLanguage gives 0 or 1, so the sum is the number of defined languages. It catches a
    // language that was added to the library without a row above.
    for (int lang_n = 0; lang_n < TAVRIN_LANG__MAX; lang_n++)
        defined += Langs().HasLanguage(lang_n);
    EXPECT_EQ(defined, int(WXSIZEOF(s_tableRows)));
    // These ids lie inside the valid range but have no data. Asking for their name or style count
    // gives an empty answer without an assertion, unlike the braces style tested in
    // BadArgumentsAssertAndChangeNothing.
    for (int lang_n : {TAVRIN_LANG_CONTAINER, TAVRIN_LANG_ASP, TAVRIN_LANG_PHP})
    {
        EXPECT_FALSE(Langs().HasLanguage(lang_n));
        EXPECT_EQ(Langs().GetName(lang_n), wxString());
        EXPECT_EQ(Langs().GetStyleCount(lang_n), 0);
    }

    for (const TableRow& row : s_tableRows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Langs().UseLanguage(row.id));
        EXPECT_EQ(Langs().GetName(row.id), row.name);
        EXPECT_EQ(Langs().GetLexer(row.id), row.lexer);
        // Up to this id a language has the same number as its lexer. From Java on, languages
        // borrow a lexer, as PL-SQL does with the SQL one, and the two numbers differ.
        if (row.id < TAVRIN_LANG_JAVA)
        {
            EXPECT_EQ(row.lexer, row.id);
        }
        EXPECT_EQ(Langs().GetStyleCount(row.id), row.styles);
        EXPECT_EQ(Langs().GetKeyWordsCount(row.id), row.lists);
        EXPECT_EQ(Langs().GetBracesStyle(row.id), row.braces);
        EXPECT_EQ(Langs().GetFlags(row.id), 0);
        // Walks the whole map: each entry has to lead to a generic style in the range kept for
        // languages and have a description.
        for (int n = 0; n < row.styles; n++)
        {
            EXPECT_GE(Langs().GetTAVRINStyle(row.id, n), TAVRIN_STYLE_LANG__FIRST);
            EXPECT_LE(Langs().GetTAVRINStyle(row.id, n), TAVRIN_STYLE_LANG__LAST);
            EXPECT_FALSE(Langs().GetStyleDescription(row.id, n).empty());
        }
    }

    // Shared maps, as listed with the table.
    EXPECT_EQ(Langs().GetLanguage(TAVRIN_LANG_XML)->styles,
              Langs().GetLanguage(TAVRIN_LANG_HTML)->styles);
    // The same map is used by both, not a copy. XML likewise uses the HTML map but counts only its
    // first 32 of 110 entries.
    EXPECT_EQ(Langs().GetLanguage(TAVRIN_LANG_OCTAVE)->styles,
              Langs().GetLanguage(TAVRIN_LANG_MATLAB)->styles);
    // Index and lexer style must not be mixed up: entry 31 is still lexer style 31, but entry 32
    // is already style 40.
    EXPECT_EQ(Langs().GetSciStyle(TAVRIN_LANG_HTML, 31), 31);
    EXPECT_EQ(Langs().GetSciStyle(TAVRIN_LANG_HTML, 32), 40);
    EXPECT_EQ(Langs().GetStyleDescription(TAVRIN_LANG_NULL, 0), wxT("All text"));
}

// Takes each sample through the whole path: file name to language, language to lexer, lexer style
// of a known word, and from there to the generic style whose colour the control draws.
TEST_F(LangsTest, SamplesHighlightInTheirLanguage)
{
    for (const SampleRow& row : s_samples)
    {
        SCOPED_TRACE(row.file);
        // Loading keeps the language when the name finds none.
        m_editor->SetLanguage(TAVRIN_LANG_NULL);
        // The editor was put back to plain text just before, so a language found below cannot be
        // left over from the previous sample.
        ASSERT_TRUE(m_editor->LoadFile(SamplePath(row.file)));
        if (row.byName)
        {
            // Nothing else has set the language here, so it can only come from the file name.
            EXPECT_EQ(m_editor->GetLanguageId(), row.lang);
        }
        else
        {
            m_editor->SetLanguage(row.lang);
        }
        // Compared with the table's lexer and not with the language id, because Java and others
        // use the lexer of another language.
        EXPECT_EQ(m_editor->GetLexer(), Langs().GetLexer(row.lang));

        // The shown editor colours the whole sample while idle (a lexer may
        // leave the final end of line unstyled).
        EXPECT_TRUE(
            Until([this]() { return m_editor->GetEndStyled() + 1 >= m_editor->GetLength(); }));
        EXPECT_EQ(StyleOfWord(row.word), row.style) << row.word;
        // Languages without keywords, or with an empty first list, are tested by the style alone.
        if (Langs().GetKeyWordsCount(row.lang) > 0 && !Langs().GetKeyWords(row.lang, 0).empty())
        {
            // Both sides are lowered, since the case in a sample may differ from that in the list,
            // as with DEFPUSHBUTTON or Module.
            wxArrayString words = wxSplit(Langs().GetKeyWords(row.lang, 0).Lower(), wxT(' '), 0);
            EXPECT_NE(words.Index(wxString(row.word).Lower()), wxNOT_FOUND)
                << row.word << " is a word of list 0";
        }
        int tavrin_style = Langs().SciToTAVRINStyle(row.lang, row.style);
        // A style without an entry in the map has no generic colour to compare with, so the test
        // stops here.
        ASSERT_NE(tavrin_style, -1);
        ExpectDrawnAs(row.style, tavrin_style);
    }
    // Compares the two counts only. Together with the check in TableHasEveryLanguageRow it makes a
    // missing sample show up.
    EXPECT_EQ(int(WXSIZEOF(s_samples)), int(WXSIZEOF(s_tableRows))) << "a sample per language";
}

// Covers names that differ in case, extensions that several languages claim, whole names without
// an extension, and names nobody claims.
TEST_F(LangsTest, FileNamesFindTheFirstMatchingLanguage)
{
    const struct
    {
        const char* name;
        // TAVRIN_LANG_NULL is also the answer when nothing matches. Makefile.in is such a case:
        // the pattern has to fit the whole name, not just its beginning.
        int lang;
    } cases[] = {
        {"Foo.CPP", TAVRIN_LANG_CPP},
        {"foo.cpp", TAVRIN_LANG_CPP},
        {"README", TAVRIN_LANG_NULL},
        {"notes.unknown", TAVRIN_LANG_NULL},
        {"io.h", TAVRIN_LANG_CPP},
        {"units.inc", TAVRIN_LANG_PASCAL},
        {"plot.m", TAVRIN_LANG_MATLAB},
        {"ring.e", TAVRIN_LANG_EIFFEL},
        {"page.dtd", TAVRIN_LANG_HTML},
        {"calc.f", TAVRIN_LANG_FORTRAN},
        {"calc.FOR", TAVRIN_LANG_FORTRAN},
        {"paper.tex", TAVRIN_LANG_LATEX},
        {"style.sty", TAVRIN_LANG_LATEX},
        {"Makefile", TAVRIN_LANG_MAKEFILE},
        {"makefile", TAVRIN_LANG_MAKEFILE},
        {"rules.mak", TAVRIN_LANG_MAKEFILE},
        {"Makefile.in", TAVRIN_LANG_NULL},
        {"configure", TAVRIN_LANG_BASH},
        {"configure.ac", TAVRIN_LANG_NULL},
        {".htaccess", TAVRIN_LANG_CONF},
        {"C:\\src\\tool.PY", TAVRIN_LANG_PYTHON},
        {"docs/list.txt", TAVRIN_LANG_NULL},
        {"squares.octave", TAVRIN_LANG_OCTAVE},
        {"query.sps", TAVRIN_LANG_PLSQL},
    };
    // The name goes through wxFileName first. Where a backslash is no separator, "C:\src\tool.PY"
    // is one long name, but it still ends in the extension and finds Python.
    for (const auto& c : cases)
        EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(c.name)), c.lang) << c.name;
}

// Follows one set through several overrides, each building on the one before, so the order of the
// steps matters.
TEST_F(LangsTest, UserFilePatternsComeFirstAndCatchAll)
{
    Langs().SetUserFilePattern(TAVRIN_LANG_LUA, wxT("*.h; *.script"));
    // The second pattern of the list counts too, although a blank follows the semicolon.
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("a.script"))), TAVRIN_LANG_LUA);
    // A user pattern replaces the built-in one and does not add to it, so *.lua no longer leads to
    // Lua.
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("a.lua"))), TAVRIN_LANG_NULL);
    // Both C++ and Lua claim *.h now. The search goes up through the ids and stops at the first
    // match, which is C++.
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("a.h"))), TAVRIN_LANG_CPP)
        << "a lower id still wins";

    // A catch-all only takes files no pattern claims; the last one seen wins.
    Langs().SetUserFilePattern(TAVRIN_LANG_PYTHON, wxT("*"));
    Langs().SetUserFilePattern(TAVRIN_LANG_PERL, wxT("*.*"));
    // Both "*" and "*.*" act as catch-alls, and "*.*" also takes a name without a dot. Perl has
    // the higher id, is seen later and therefore wins.
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("README"))), TAVRIN_LANG_PERL);
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("x.cpp"))), TAVRIN_LANG_CPP);
    // Perl's own *.pl was replaced by the override, so this file reaches Perl as an unclaimed
    // name.
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("x.pl"))), TAVRIN_LANG_PERL);
    // The argument true asks for the built-in pattern. Setting a language to that value removes
    // its override, so nothing is stored for it.
    Langs().SetUserFilePattern(TAVRIN_LANG_PERL, Langs().GetFilePattern(TAVRIN_LANG_PERL, true));
    EXPECT_EQ(Langs().GetUserFilePattern(TAVRIN_LANG_PERL), wxString()) << "equal to built-in";
    // Perl no longer catches everything, which leaves Python's "*" as the only catch-all.
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("README"))), TAVRIN_LANG_PYTHON);

    // Drops all user patterns at once, so README is unclaimed again.
    Langs().Reset();
    EXPECT_EQ(Langs().FindLanguageByFilename(wxFileName(wxT("README"))), TAVRIN_LANG_NULL);
    // A default-constructed set holds no languages, and the search falls back to plain text
    // without an assertion.
    EXPECT_EQ(wxTavrinLangs().FindLanguageByFilename(wxFileName(wxT("a.py"))), TAVRIN_LANG_NULL)
        << "a set without data";
}

// Checks an override twice, first in what the set returns and then in what the editor shows, and
// does the same after it is taken back.
TEST_F(LangsTest, UserKeywordsAndStylesReachTheEditor)
{
    // The setter wants the position in Python's map and not the lexer style, so that position is
    // looked up first.
    const int comment = FindMapIndex(TAVRIN_LANG_PYTHON, wxSTC_P_COMMENTLINE);
    ASSERT_NE(comment, -1);
    // Read before the override is made, to have the original list for the comparisons.
    wxString builtIn = Langs().GetKeyWords(TAVRIN_LANG_PYTHON, 0);

    Langs().SetUserKeyWords(TAVRIN_LANG_PYTHON, 0, wxT("self"));
    Langs().SetUserTAVRINStyle(TAVRIN_LANG_PYTHON, comment, TAVRIN_STYLE_ERROR);
    // User words are appended after the built-in ones with a blank between, so the built-in
    // keywords go on working.
    EXPECT_EQ(Langs().GetKeyWords(TAVRIN_LANG_PYTHON, 0), builtIn + wxT(" self"));
    // With true the user's words are left out; the style query below uses its last argument in the
    // same way.
    EXPECT_EQ(Langs().GetKeyWords(TAVRIN_LANG_PYTHON, 0, true), builtIn);
    EXPECT_EQ(Langs().GetUserTAVRINStyle(TAVRIN_LANG_PYTHON, comment), TAVRIN_STYLE_ERROR);
    EXPECT_EQ(Langs().GetTAVRINStyle(TAVRIN_LANG_PYTHON, comment, true), TAVRIN_STYLE_COMMENTLINE);
    // The way from a lexer style to a generic one also takes the override into account. It is the
    // value the drawn colour is checked against.
    EXPECT_EQ(Langs().SciToTAVRINStyle(TAVRIN_LANG_PYTHON, wxSTC_P_COMMENTLINE),
              TAVRIN_STYLE_ERROR);

    ShowText(TAVRIN_LANG_PYTHON, wxT("# note\nself.x = 1\n"));
    // Coloured as a keyword only because of the user's word; once the override is removed, the
    // same text is an ordinary identifier.
    EXPECT_EQ(StyleOfWord(wxT("self")), wxSTC_P_WORD);
    ExpectDrawnAs(wxSTC_P_COMMENTLINE, TAVRIN_STYLE_ERROR);

    // Back to the built-in values: no override is left.
    Langs().SetUserKeyWords(TAVRIN_LANG_PYTHON, 0, wxString());
    // Storing the built-in style counts as taking the override back, so the user value reads -1
    // afterwards and not TAVRIN_STYLE_COMMENTLINE.
    Langs().SetUserTAVRINStyle(TAVRIN_LANG_PYTHON, comment, TAVRIN_STYLE_COMMENTLINE);
    EXPECT_EQ(Langs().GetUserKeyWords(TAVRIN_LANG_PYTHON, 0), wxString());
    EXPECT_EQ(Langs().GetUserTAVRINStyle(TAVRIN_LANG_PYTHON, comment), -1);
    // Set again to hand the restored words and colours to the editor; the text itself is unchanged
    // since ShowText.
    m_editor->SetLanguage(TAVRIN_LANG_PYTHON);
    m_editor->EnsureStyled();
    EXPECT_EQ(StyleOfWord(wxT("self")), wxSTC_P_IDENTIFIER);
    ExpectDrawnAs(wxSTC_P_COMMENTLINE, TAVRIN_STYLE_COMMENTLINE);
}

// Switching highlighting off changes only the colours. The lexer still runs and still gives each
// word its style.
TEST_F(LangsTest, HighlightSyntaxOffDrawsEveryStyleAsDefault)
{
    m_options.GetEditorPrefs().SetPrefInt(TAVRIN_PREF_HIGHLIGHT_SYNTAX, 0, false);
    ShowText(TAVRIN_LANG_CPP, wxT("int main() { return 0; } // done\n"));
    EXPECT_EQ(m_editor->GetLexer(), wxSTC_LEX_CPP);
    EXPECT_EQ(StyleOfWord(wxT("return")), wxSTC_C_WORD) << "keywords are still set";
    // Three lexer styles that are normally told apart all have to take the colour of the default
    // style.
    for (int sci_style : {wxSTC_C_WORD, wxSTC_C_COMMENTLINE, wxSTC_C_NUMBER})
        ExpectDrawnAs(sci_style, TAVRIN_STYLE_DEFAULT);

    m_options.GetEditorPrefs().SetPrefInt(TAVRIN_PREF_HIGHLIGHT_SYNTAX, 1, false);
    // The language is applied again after the preference changed, and the keyword colour has to be
    // back.
    m_editor->SetLanguage(TAVRIN_LANG_CPP);
    ExpectDrawnAs(wxSTC_C_WORD, TAVRIN_STYLE_KEYWORD1);
}

// Goes through one save and load with overrides of each kind, then a save after one was removed,
// and last a load with unusable values.
TEST_F(LangsTest, OverridesSurviveSavingAndLoading)
{
    TempConfig cfg;
    // Written without a final slash. The load below passes the same path with one, and both forms
    // have to work.
    const wxString path(wxT("/wxTavrin/Languages"));
    // The language's name is part of the path, so it is taken from the table and not typed a
    // second time.
    const wxString cssName(Langs().GetName(TAVRIN_LANG_CSS));
    // The name C/C++ contains a slash, which the configuration reads as a step down: the entry
    // ends up in group C++ inside group C. C# in the next line is another name with a special
    // character.
    Langs().SetUserFilePattern(TAVRIN_LANG_CPP, wxT("*.cpp;*.ipp"));
    Langs().SetUserFilePattern(TAVRIN_LANG_CS, wxT("*.cs;*.csx"));
    Langs().SetUserTAVRINStyle(TAVRIN_LANG_CSS, 2, TAVRIN_STYLE_KEYWORD4);
    Langs().SetUserKeyWords(TAVRIN_LANG_PLSQL, 0, wxT("merge"));
    // Index 5 is the sixth keyword list of HTML, so the highest list index of that language is
    // covered.
    Langs().SetUserKeyWords(TAVRIN_LANG_HTML, 5, wxT("SHORTREF"));
    ASSERT_TRUE(Langs().SaveConfig(*cfg.GetConfig(), path));
    EXPECT_TRUE(cfg.GetConfig()->HasEntry(wxT("/wxTavrin/Languages/C/C++/FilePattern")));
    // The number in the key is the index in the language's style map, the same 2 that was passed
    // to the setter.
    EXPECT_TRUE(cfg.GetConfig()->HasEntry(path + wxT("/") + cssName + wxT("/Style_2")));
    EXPECT_FALSE(cfg.GetConfig()->HasGroup(wxT("/wxTavrin/Languages/Python")))
        << "nothing is written for what is not overridden";
    // The entries have to be in the file before a second object opens it; until then they may
    // exist only in memory.
    cfg.Flush();

    // Read back from the file by a configuration object of its own.
    wxFileConfig reread(wxT("test"), wxEmptyString, cfg.GetFilePath(), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    // Built with true, this set has the built-in data and no overrides, so whatever differs after
    // loading came from the file.
    wxTavrinLangs loaded(true);
    ASSERT_TRUE(loaded.LoadConfig(reread, path + wxT("/")));
    EXPECT_TRUE(loaded.IsEqualTo(Langs()));
    EXPECT_EQ(loaded.GetFilePattern(TAVRIN_LANG_CS), wxT("*.cs;*.csx"));
    // Shows that a loaded pattern is used in the search and not merely stored.
    EXPECT_EQ(loaded.FindLanguageByFilename(wxFileName(wxT("a.ipp"))), TAVRIN_LANG_CPP);

    // An override taken back removes its entry at the next save.
    Langs().SetUserTAVRINStyle(TAVRIN_LANG_CSS, 2,
                               Langs().GetTAVRINStyle(TAVRIN_LANG_CSS, 2, true));
    // The entry is still there from the first save. Writing only the present overrides would leave
    // it behind and bring the old style back at the next load, so saving has to delete it.
    ASSERT_TRUE(Langs().SaveConfig(*cfg.GetConfig(), path));
    EXPECT_FALSE(cfg.GetConfig()->HasEntry(path + wxT("/") + cssName + wxT("/Style_2")));

    // Values the control cannot show are left out; absent keys change nothing.
    cfg.GetConfig()->Write(wxT("/wxTavrin/Languages/Python/Style_1"), 500L);
    // A text where a number is expected; the entry written before it holds the number 500, which
    // is no usable style either.
    cfg.GetConfig()->Write(wxT("/wxTavrin/Languages/Python/Style_2"), wxT("green"));
    wxTavrinLangs other(true);
    // Bad values do not make loading fail: they are passed over one by one, and the rest is still
    // read.
    EXPECT_TRUE(other.LoadConfig(*cfg.GetConfig(), path));
    EXPECT_EQ(other.GetUserTAVRINStyle(TAVRIN_LANG_PYTHON, 1), -1);
    EXPECT_EQ(other.GetUserTAVRINStyle(TAVRIN_LANG_PYTHON, 2), -1);
    // This entry is left from the first save, and it proves that loading went on past the Python
    // values.
    EXPECT_EQ(other.GetUserKeyWords(TAVRIN_LANG_PLSQL, 0), wxT("merge"));
    // False is the answer when the group is missing, so a caller can tell that from a group in
    // which nothing usable was found.
    EXPECT_FALSE(other.LoadConfig(*cfg.GetConfig(), wxT("/nowhere")));
}

TEST_F(LangsTest, SetsShareOrCopyTheirOverrides)
{
    // The copy constructor makes a second handle on the same data, so a pattern set through one
    // shows in the other.
    wxTavrinLangs shared(Langs());
    shared.SetUserFilePattern(TAVRIN_LANG_LUA, wxT("*.luax"));
    EXPECT_EQ(Langs().GetUserFilePattern(TAVRIN_LANG_LUA), wxT("*.luax"));

    wxTavrinLangs copy;
    // Copy gives the set data of its own. The two start out equal, and the change that follows
    // stays in the copy.
    copy.Copy(Langs());
    EXPECT_TRUE(copy.IsEqualTo(Langs()));
    copy.SetUserFilePattern(TAVRIN_LANG_LUA, wxT("*.other"));
    EXPECT_EQ(Langs().GetUserFilePattern(TAVRIN_LANG_LUA), wxT("*.luax"));
    EXPECT_FALSE(copy.IsEqualTo(Langs()));
    copy.Reset();
    // After Reset the copy equals a set just made with built-in data, although it began as a copy
    // of one with overrides.
    EXPECT_TRUE(copy.IsEqualTo(wxTavrinLangs(true)));
}

TEST_F(LangsTest, ControlStylesMapToTheirOwnIds)
{
    // The container id is included because it has no language data; the control's own styles have
    // to map even then.
    for (int lang_n : {TAVRIN_LANG_CONTAINER, TAVRIN_LANG_PYTHON, TAVRIN_LANG_HTML})
    {
        EXPECT_EQ(Langs().SciToTAVRINStyle(lang_n, wxSTC_STYLE_DEFAULT), TAVRIN_STYLE_DEFAULT);
        EXPECT_EQ(Langs().SciToTAVRINStyle(lang_n, wxSTC_STYLE_LINENUMBER), 10000);
        // The control's styles are numbered in a row: line numbers are 33 and indentation guides
        // 37, so the result is 10000 + (37 - 33) = 10004.
        EXPECT_EQ(Langs().SciToTAVRINStyle(lang_n, wxSTC_STYLE_INDENTGUIDE), 10004);
    }
    // Python's map has no entry for 99, and the container in the next line has no map at all; -1
    // stands for both.
    EXPECT_EQ(Langs().SciToTAVRINStyle(TAVRIN_LANG_PYTHON, 99), -1);
    EXPECT_EQ(Langs().SciToTAVRINStyle(TAVRIN_LANG_CONTAINER, 1), -1);
    // The HTML map also covers the languages embedded in a page, here a PHP variable.
    EXPECT_EQ(Langs().SciToTAVRINStyle(TAVRIN_LANG_HTML, wxSTC_HPHP_VARIABLE), TAVRIN_STYLE_VALUE);
}

// Each call has to raise the named assertion, and the getters also have to return a neutral value,
// so that a program that goes on after the assertion gets something it can use.
TEST_F(LangsTest, BadArgumentsAssertAndChangeNothing)
{
    wxTavrinLangs none;
    TAVRIN_EXPECT_ASSERT("Langs not created", EXPECT_EQ(none.GetCount(), 0));
    TAVRIN_EXPECT_ASSERT("Langs not created", EXPECT_EQ(none.GetName(TAVRIN_LANG_CPP), wxString()));
    // There are 70 languages and three ids without data, so valid ids run from 0 to 72 and 73 is
    // the first one beyond them.
    TAVRIN_EXPECT_ASSERT("Invalid language index", EXPECT_EQ(Langs().GetLanguage(73), nullptr));
    TAVRIN_EXPECT_ASSERT("Invalid language index", EXPECT_EQ(Langs().GetLexer(-1), 0));
    // The id is in range but has no language behind it, so a different message is expected than
    // for an index outside the range.
    TAVRIN_EXPECT_ASSERT("Invalid language", EXPECT_EQ(Langs().GetBracesStyle(TAVRIN_LANG_PHP), 0));
    // Python's 16 map entries have the indexes 0 to 15, which makes 16 the first bad one.
    TAVRIN_EXPECT_ASSERT("Invalid language style type",
                         EXPECT_EQ(Langs().GetUserTAVRINStyle(TAVRIN_LANG_PYTHON, 16), -1));
    // Python has a single keyword list, so only index 0 is valid.
    TAVRIN_EXPECT_ASSERT("Invalid language keyword",
                         EXPECT_EQ(Langs().GetKeyWords(TAVRIN_LANG_PYTHON, 1), wxString()));

    TAVRIN_EXPECT_ASSERT("Langs not created",
                         Langs().SetUserFilePattern(TAVRIN_LANG_ASP, wxT("*.asp")));
    TAVRIN_EXPECT_ASSERT("Invalid language info item",
                         Langs().SetUserKeyWords(TAVRIN_LANG__MAX, 0, wxT("x")));
    TAVRIN_EXPECT_ASSERT("Invalid language style type",
                         Langs().SetUserTAVRINStyle(TAVRIN_LANG_PYTHON, 16, 1));
    // 10000 is the id that the control's line number style maps to; it is not accepted as the
    // style of a language entry.
    TAVRIN_EXPECT_ASSERT("Invalid TAVRIN style",
                         Langs().SetUserTAVRINStyle(TAVRIN_LANG_PYTHON, 1, 10000));
    TAVRIN_EXPECT_ASSERT("Invalid language keyword",
                         Langs().SetUserKeyWords(TAVRIN_LANG_PYTHON, 1, wxT("x")));
    // Equal to a set just made, so none of the refused setters above left a trace.
    EXPECT_TRUE(Langs().IsEqualTo(wxTavrinLangs(true)));

    TAVRIN_EXPECT_ASSERT("Invalid wxTavrin", Langs().UpdateEditor(NULL));
    // Given a known lexer first, so that the last check can tell whether the refused language had
    // already begun to change the editor.
    m_editor->SetLexer(wxSTC_LEX_CPP);
    TAVRIN_EXPECT_ASSERT("Invalid language id", m_editor->SetLanguage(TAVRIN_LANG_ASP));
    EXPECT_EQ(m_editor->GetLexer(), wxSTC_LEX_CPP);
}

// HTML and XML colour their tags, attributes, entities and comments apart from
// the text, HTML its embedded script too, and both fold by tags.
TEST_F(LangsTest, MarkupColoursTagsAndFoldsByTags)
{
    const wxString html(wxT("<html lang=\"en\">\n<head>\n  <title>A &amp; B</title>\n"
                            "  <!-- note -->\n  <script>\n    var x = 1;\n  </script>\n"
                            "</head>\n</html>\n"));
    // The colour of plain text, read once; each marked part has to differ from it.
    const wxColour text = m_editor->StyleGetForeground(wxSTC_H_DEFAULT);
    for (int lang : {(int)TAVRIN_LANG_HTML, (int)TAVRIN_LANG_XML})
    {
        SCOPED_TRACE(Langs().GetName(lang).utf8_string());
        ShowText(lang, html);
        // Runs the lexer over the whole text, from 0 to the end. The fold levels read below are
        // set while it does so.
        m_editor->Colourise(0, -1);
        const struct
        {
            const char* word;
            const char* what;
        } parts[] = {
            {"head", "tag"}, {"lang", "attribute"}, {"&amp;", "entity"}, {"note", "comment"}};
        for (const auto& part : parts)
        {
            const int style = StyleOfWord(wxString::FromAscii(part.word));
            // StyleOfWord returns -1 for a word that is missing or mixed in style, which would be
            // no valid style to ask a colour for.
            ASSERT_GE(style, 0) << part.word;
            EXPECT_NE(m_editor->StyleGetForeground(style), text) << part.what;
        }
        // Only HTML colours the script as a language of its own, so XML is left out here.
        if (lang == TAVRIN_LANG_HTML)
        {
            EXPECT_EQ(StyleOfWord(wxT("var")), wxSTC_HJ_KEYWORD) << "embedded script";
        }
        // A fold level holds the depth together with flags, so the header flag is picked out with
        // & and the value is not compared as a whole.
        EXPECT_TRUE(m_editor->GetFoldLevel(0) & wxSTC_FOLDLEVELHEADERFLAG) << "<html> folds";
        EXPECT_TRUE(m_editor->GetFoldLevel(1) & wxSTC_FOLDLEVELHEADERFLAG) << "<head> folds";
    }
}
