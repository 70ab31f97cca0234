// The level document through pugixml. The writer builds the layout exactly (declaration, the
// two unused namespace declarations, attributes in record order, two-space indentation, " />",
// no line end after the root); the reader takes UTF-8 as stated, never guessing an encoding.
#include "progress/LevelDocument.h"

#include <pugixml.hpp>

#include <cassert>
#include <charconv>
#include <cstdint>
#include <optional>

namespace jc {

namespace {

std::string_view TrimXmlSpace(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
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

PlayerRef ReadRecord(const pugi::xml_node& map, std::size_t index, LevelDocumentRead& out) {
    auto record = std::make_shared<Player>();
    // A value that does not read leaves its field as a missing attribute would.
    const auto read = [&](const char* name, auto& field, auto parse) {
        const pugi::xml_attribute a = map.attribute(name);
        if (!a) return;
        if (const auto v = parse(TrimXmlSpace(a.value()))) {
            field = *v;
            return;
        }
        if (out.malformedValues++ == 0)
            out.firstMalformed =
                "record " + std::to_string(index + 1) + " " + name + "=\"" + a.value() + "\"";
    };
    read("Level", record->Level, ParseDecimal<std::int32_t>);
    if (const pugi::xml_attribute name = map.attribute("Name")) record->Name = name.value();
    read("Locked", record->UnLocked, ParseBoolean);
    // Stars pick one of four star pictures; any other count is as unreadable as a non-number.
    read("Stars", record->Stars, [](std::string_view s) -> std::optional<std::int32_t> {
        const auto v = ParseDecimal<std::int32_t>(s);
        if (!v || *v < 0 || *v > 3) return std::nullopt;
        return v;
    });
    read("HightScore", record->HightScore, ParseDecimal<std::int64_t>);
    return record;
}

class StringWriter : public pugi::xml_writer {
  public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

  private:
    std::string& out_;
};

}  // namespace

std::string WriteLevelDocument(const std::vector<PlayerRef>& maps, std::string_view key) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-16";
    pugi::xml_node root = doc.append_child("WorldMap");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    pugi::xml_node list = root.append_child("Maps");
    for (const PlayerRef& record : maps) {
        assert(record && "a level table holds a record in every place");
        pugi::xml_node map = list.append_child("Map");
        map.append_attribute("Level") = record->Level;
        if (!record->Name.empty()) map.append_attribute("Name") = record->Name.c_str();
        map.append_attribute("Locked") = record->UnLocked ? "true" : "false";
        map.append_attribute("Stars") = record->Stars;
        map.append_attribute("HightScore") = static_cast<long long>(record->HightScore);
    }
    root.append_child("key").text() = std::string(key).c_str();

    std::string text;
    text.reserve(128 + maps.size() * 80);
    StringWriter writer(text);
    doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

LevelDocumentRead ReadLevelDocument(std::string_view text) {
    LevelDocumentRead out;
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return out;
    pugi::xml_node root;
    int roots = 0;
    for (const pugi::xml_node& node : doc.children())
        if (node.type() == pugi::node_element && roots++ == 0) root = node;
    if (roots != 1 || std::string_view(root.name()) != "WorldMap") return out;

    out.readable = true;
    for (const pugi::xml_node& map : root.child("Maps").children("Map"))
        out.Maps.push_back(ReadRecord(map, out.Maps.size(), out));
    return out;
}

}  // namespace jc
