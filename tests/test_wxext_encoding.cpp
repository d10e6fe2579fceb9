// Tests of the text encodings: names and indexes, decoding and encoding under
// the C and the C.UTF-8 locale, byte order marks, and refusal of what an
// encoding cannot represent.

#include "harness.h"

#include <wx/tavrin/wxext.h>

#include <wx/convauto.h>
#include <wx/mstream.h>

#include <clocale>

using namespace tavrin::test;

namespace
{

// Runs a test body under one process locale and restores the previous one.
class ScopedLocale
{
public:
    explicit ScopedLocale(const char* name) : m_previous(setlocale(LC_ALL, NULL))
    {
        m_ok = setlocale(LC_ALL, name) != NULL;
    }
    ~ScopedLocale() { setlocale(LC_ALL, m_previous.c_str()); }
    bool IsOk() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok;
};

const char* const s_locales[] = {"C", "C.UTF-8"};

wxString U8(const char* utf8, size_t len = wxNO_LEN)
{
    return wxString::FromUTF8(utf8, len == wxNO_LEN ? strlen(utf8) : len);
}

std::string Bytes(const wxCharBuffer& buf)
{
    return std::string(buf.data(), buf.length());
}

std::string Written(const wxString& text, int encoding, bool mark, bool* ok)
{
    wxMemoryOutputStream out;
    *ok = wxWriteEncodedText(text, out, encoding, mark);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

} // namespace

TEST(Encoding, NamesAndIndexes)
{
    const struct
    {
        const char* name;
        int index;
    } cases[] = {
        {"UTF-8", 0}, {"utf-8", 0}, {"Unicode", 1}, {"UNICODE", 1}, {"ISO-8859-1", 2},
        {"OEM", 3},   {"oem", 3},   {"", -1},       {"UTF8", -1},   {"UTF-16", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxGetEncodingIndex(c.name), c.index) << c.name;

    EXPECT_EQ(wxGetEncodingName(0), wxT("UTF-8"));
    EXPECT_EQ(wxGetEncodingName(1), wxT("Unicode"));
    EXPECT_EQ(wxGetEncodingName(2), wxT("ISO-8859-1"));
    EXPECT_EQ(wxGetEncodingName(3), wxT("OEM"));
    EXPECT_EQ(wxGetEncodingName(-1), wxEmptyString);
    EXPECT_EQ(wxGetEncodingName(4), wxEmptyString);
}

// Text and bytes convert into each other the same way under either locale,
// NULs and characters outside the basic plane included.
TEST(Encoding, RoundTripDoesNotDependOnTheLocale)
{
    const struct
    {
        int encoding;
        std::string text; // UTF-8
        std::string bytes;
    } cases[] = {
        {0, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {0, std::string("x\0y", 3), std::string("x\0y", 3)},
        {1, "a\xC3\xA9\xF0\x9F\x98\x80", std::string("a\0\xE9\0\x3D\xD8\x00\xDE", 8)},
        {2, "a\xC3\xA9\xC3\xBF", "a\xE9\xFF"},
        {2, std::string("\0\x7F", 2), std::string("\0\x7F", 2)},
        {3, "\xC3\xA9t\xC3\xA9 \xE2\x95\x90", "\x82t\x82 \xCD"},
    };
    for (const char* name : s_locales)
    {
        ScopedLocale locale(name);
        ASSERT_TRUE(locale.IsOk()) << name;
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << name << " encoding " << c.encoding);
            const wxString text = U8(c.text.data(), c.text.size());
            EXPECT_EQ(Bytes(wxEncodeText(text, c.encoding)), c.bytes);

            wxString decoded(wxT("unchanged"));
            EXPECT_TRUE(
                wxDecodeBuffer(&decoded, c.bytes.data(), c.bytes.size(), c.encoding, wxBOM_None));
            EXPECT_TRUE(decoded == text);
        }

        // The locale's own conversion: ASCII everywhere, more only in UTF-8.
        EXPECT_EQ(Bytes(wxEncodeText(wxT("plain"), -1)), "plain");
        const bool utf8 = strcmp(name, "C") != 0;
        EXPECT_EQ(wxEncodeText(U8("\xC3\xA9"), -1).data() != NULL, utf8);
        wxString decoded;
        EXPECT_EQ(wxDecodeBuffer(&decoded, "\xC3\xA9", 2, -1, wxBOM_None), utf8);
    }
}

TEST(Encoding, WhatCannotBeRepresentedFails)
{
    ScopedLocale locale("C");
    const struct
    {
        int encoding;
        const char* text;
    } cases[] = {
        {2, "Greek \xCE\xB1"},     // not in ISO-8859-1
        {3, "euro \xE2\x82\xAC"},  // not in code page 437
        {-1, "\xC3\xA9 in ASCII"}, // the C locale has ASCII only
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wxEncodeText(U8(c.text), c.encoding).data(), (const char*)NULL);
        bool ok = true;
        EXPECT_EQ(Written(U8(c.text), c.encoding, false, &ok), "");
        EXPECT_FALSE(ok);
    }
    // Nor can a lone surrogate be written in any Unicode form.
    const wxString lone(wxUniChar(0xD800));
    EXPECT_EQ(wxEncodeText(lone, 0).data(), (const char*)NULL);
    EXPECT_EQ(wxEncodeText(lone, 1).data(), (const char*)NULL);

    // Empty text is not a failure.
    EXPECT_NE(wxEncodeText(wxEmptyString, 2).data(), (const char*)NULL);
}

TEST(Encoding, MalformedBytesDoNotDecode)
{
    const struct
    {
        int encoding;
        std::string bytes;
    } cases[] = {
        {0, "\xC0\x80"},         // overlong NUL
        {0, "\xE0\x80\xAF"},     // overlong slash
        {0, "\xED\xA0\x80"},     // a surrogate
        {0, "\xF4\x90\x80\x80"}, // above U+10FFFF
        {0, "\xF5\x80\x80\x80"},
        {0, "\xE2\x82"}, // cut short
        {0, "abc\x80"},
        {0, "\xFF"},
        {1, std::string("a\0b", 3)},             // odd byte count
        {1, std::string("\x00\xD8\x61\x00", 4)}, // a lone surrogate
        {1, "\x3D\xD8"},                         // a pair cut short
        {1, "\xDD\xDD\xDD\xDD"},                 // a pair the wrong way round
    };
    for (const auto& c : cases)
    {
        wxString text(wxT("unchanged"));
        EXPECT_FALSE(wxDecodeBuffer(&text, c.bytes.data(), c.bytes.size(), c.encoding, wxBOM_None))
            << testing::PrintToString(c.bytes);
        EXPECT_EQ(text, wxT("unchanged"));
        EXPECT_FALSE(c.encoding == 0 && wxIsValidUTF8(c.bytes.data(), c.bytes.size()));
    }

    bool ascii = false;
    EXPECT_TRUE(wxIsValidUTF8("plain text, long enough for a word or two", 41, &ascii));
    EXPECT_TRUE(ascii);
    EXPECT_TRUE(wxIsValidUTF8("long enough ASCII before \xC3\xA9", 27, &ascii));
    EXPECT_FALSE(ascii);

    TAVRIN_EXPECT_ASSERT("string pointer must be provided",
                         EXPECT_FALSE(wxDecodeBuffer(NULL, "a", 1, 0, wxBOM_None)));
}

TEST(Encoding, DecodingSkipsTheMark)
{
    const struct
    {
        int encoding;
        std::string bytes;
        int bom;
        const char* text;
    } cases[] = {
        {0,
         "\xEF\xBB\xBF"
         "abc",
         wxBOM_UTF8, "abc"},
        {0, "abc", wxBOM_UTF8, "abc"}, // no mark there: nothing skipped
        {0,
         "\xEF\xBB\xBF"
         "abc",
         wxBOM_None,
         "\xEF\xBB\xBF"
         "abc"},
        {1,
         std::string("\xFF\xFE"
                     "a\0",
                     4),
         wxBOM_UTF16LE, "a"},
        {1, std::string("\xFE\xFF\0a\0b", 6), wxBOM_UTF16BE, "ab"},
        {1, std::string("\xFF\xFE\0\0\x61\0\0\0", 8), wxBOM_UTF32LE, "a"},
        {1, std::string("\0\0\xFE\xFF\0\x01\xF6\0", 8), wxBOM_UTF32BE, "\xF0\x9F\x98\x80"},
        {2, "\xEF\xBB\xBF\xE9", wxBOM_UTF8, "\xC3\xA9"},
        // "Unicode" honours a mark found in the data when none is given,
        // and stays little-endian without one.
        {1, std::string("\xFF\xFE\x41\0\x42\0", 6), wxBOM_Unknown, "AB"},
        {1, std::string("\xFF\xFE\x41\0\x42\0", 6), wxBOM_None, "AB"},
        {1, std::string("\xFE\xFF\0A\0B", 6), wxBOM_Unknown, "AB"},
        {1, std::string("\xFE\xFF\0A\0B", 6), wxBOM_None, "AB"},
        {1, std::string("\xFF\xFE", 2), wxBOM_Unknown, ""},
        {1, std::string("\0\0\xFE\xFF\0\x01\xF6\0", 8), wxBOM_None, "\xF0\x9F\x98\x80"},
        {1, std::string("A\0B\0", 4), wxBOM_Unknown, "AB"},
    };
    for (const auto& c : cases)
    {
        wxString text;
        EXPECT_TRUE(wxDecodeBuffer(&text, c.bytes.data(), c.bytes.size(), c.encoding, c.bom))
            << testing::PrintToString(c.bytes);
        EXPECT_TRUE(text == U8(c.text)) << testing::PrintToString(c.bytes);
    }

    // Without a length the buffer ends at its NUL.
    wxString text;
    EXPECT_TRUE(wxDecodeBuffer(&text, "ab\0cd", wxNO_LEN, 0, wxBOM_Unknown));
    EXPECT_EQ(text, wxT("ab"));
}

TEST(Encoding, WritingWithAndWithoutMark)
{
    const wxString text = U8("\xC3\xA9");
    const struct
    {
        int encoding;
        bool mark;
        bool ok;
        std::string bytes;
    } cases[] = {
        {0, true, true, "\xEF\xBB\xBF\xC3\xA9"},
        {0, false, true, "\xC3\xA9"},
        {1, true, true, std::string("\xFF\xFE\xE9\0", 4)},
        {1, false, true, std::string("\xE9\0", 2)},
        {3, true, true, "\x82"}, // code page 437 has no mark
        {2, true, false, ""},    // nor has ISO-8859-1: refused whole
        {2, false, true, "\xE9"},
    };
    for (const auto& c : cases)
    {
        bool ok = !c.ok;
        EXPECT_EQ(Written(text, c.encoding, c.mark, &ok), c.bytes)
            << c.encoding << " mark " << c.mark;
        EXPECT_EQ(ok, c.ok);
    }

    // The locale's conversion never takes a mark.
    ScopedLocale locale("C.UTF-8");
    bool ok = false;
    EXPECT_EQ(Written(text, -1, true, &ok), "\xC3\xA9");
    EXPECT_TRUE(ok);
}
