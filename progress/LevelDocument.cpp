// The level document. The writer gives the layout exactly (declaration, the two unused
// namespace declarations, attributes in record order, two-space indentation, " />", no line
// end after the root); pugixml reads, taking UTF-8 as stated, never guessing an encoding.
#include "progress/LevelDocument.h"

#include <pugixml.hpp>

#include <cassert>
#include <charconv>
#include <cstdint>
#include <optional>

namespace jc {

namespace {

// Whether the parser's NUL-ended text is `word`, compared in place: a table is read whole on
// every world screen and every win, and a library call per name adds up.
bool Named(const char* text, std::string_view word) {
    for (const char c : word)
        if (*text++ != c) return false;
    return *text == '\0';
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The parser's text without the XML whitespace around it, found in one walk to its end.
std::string_view Trimmed(const char* s) {
    while (IsXmlSpace(*s))
        ++s;
    const char* end = s;
    const char* last = s;
    for (; *end; ++end)
        if (!IsXmlSpace(*end)) last = end + 1;
    return {s, static_cast<std::size_t>(last - s)};
}

// An optional "-" and decimal digits, nothing else, within T.
template <class T>
std::optional<T> ParseDecimal(std::string_view s) {
    T value{};
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> ParseBoolean(std::string_view s) {
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return std::nullopt;
}

// Stars pick one of four star pictures; any other count is as unreadable as a non-number.
std::optional<std::int32_t> ParseStars(std::string_view s) {
    const auto v = ParseDecimal<std::int32_t>(s);
    if (!v || *v < 0 || *v > 3) return std::nullopt;
    return v;
}

// One pass over the attributes: a table is read whole on every world screen and every win.
PlayerRef ReadRecord(const pugi::xml_node& map, std::size_t index, LevelDocumentRead& out) {
    auto record = std::make_shared<Player>();
    const auto take = [&](const pugi::xml_attribute& a, auto& field, auto parse) {
        if (const auto v = parse(Trimmed(a.value()))) {
            field = *v;
            return;
        }
        // A value that does not read leaves its field as a missing attribute would.
        if (out.malformedValues++ == 0)
            out.firstMalformed =
                "record " + std::to_string(index + 1) + " " + a.name() + "=\"" + a.value() + "\"";
    };
    for (pugi::xml_attribute a = map.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        switch (name[0]) {  // one comparison per attribute
            case 'L':
                if (Named(name, "Level"))
                    take(a, record->Level, ParseDecimal<std::int32_t>);
                else if (Named(name, "Locked"))
                    take(a, record->UnLocked, ParseBoolean);
                break;
            case 'N':
                if (Named(name, "Name")) record->Name = a.value();
                break;
            case 'S':
                if (Named(name, "Stars")) take(a, record->Stars, ParseStars);
                break;
            case 'H':
                if (Named(name, "HightScore"))
                    take(a, record->HightScore, ParseDecimal<std::int64_t>);
                break;
            default:
                break;
        }
    }
    return record;
}

// XML's escapes; in attributes also the whitespace characters a reader would turn into spaces.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            case '\t':
                out += attribute ? "&#9;" : "\t";
                break;
            case '\n':
                out += attribute ? "&#10;" : "\n";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out += c;
        }
    }
}

template <class T>
void AppendNumberAttribute(std::string& out, const char* name, T value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += ' ';
    out += name;
    out += "=\"";
    out.append(digits, end);
    out += '"';
}

}  // namespace

// Written as text rather than through pugixml's tree: building that tree for a whole table
// costs several times the rest of a save, and the layout is fixed to the byte anyway.
std::string WriteLevelDocument(const std::vector<PlayerRef>& maps, std::string_view key) {
    std::string text;
    text.reserve(256 + maps.size() * 80);
    text +=
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<WorldMap xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
    text += maps.empty() ? "  <Maps />\n" : "  <Maps>\n";
    for (const PlayerRef& record : maps) {
        assert(record && "a level table holds a record in every place");
        text += "    <Map";
        AppendNumberAttribute(text, "Level", record->Level);
        if (!record->Name.empty()) {
            text += " Name=\"";
            AppendEscaped(text, record->Name, true);
            text += '"';
        }
        text += record->UnLocked ? " Locked=\"true\"" : " Locked=\"false\"";
        AppendNumberAttribute(text, "Stars", record->Stars);
        AppendNumberAttribute(text, "HightScore", record->HightScore);
        text += " />\n";
    }
    if (!maps.empty()) text += "  </Maps>\n";
    text += "  <key>";
    AppendEscaped(text, key, false);
    text += "</key>\n</WorldMap>";
    return text;
}

LevelDocumentRead ReadLevelDocument(std::string text) {
    LevelDocumentRead out;
    if (text.size() > kLargestLevelDocument) return out;
    pugi::xml_document doc;
    // Without attribute whitespace normalisation, the slowest part of the parse: numbers and
    // booleans are trimmed here anyway, and names are map names, which hold no line breaks.
    if (!doc.load_buffer_inplace(text.data(), text.size(),
                                 pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol,
                                 pugi::encoding_utf8))
        return out;
    pugi::xml_node root;
    int roots = 0;
    for (const pugi::xml_node& node : doc.children())
        if (node.type() == pugi::node_element && roots++ == 0) root = node;
    if (roots != 1 || std::string_view(root.name()) != "WorldMap") return out;

    out.readable = true;
    pugi::xml_node list;
    for (pugi::xml_node node = root.first_child(); node && !list; node = node.next_sibling())
        if (Named(node.name(), "Maps")) list = node;
    for (pugi::xml_node map = list.first_child(); map; map = map.next_sibling())
        if (Named(map.name(), "Map")) out.Maps.push_back(ReadRecord(map, out.Maps.size(), out));
    return out;
}

}  // namespace jc
