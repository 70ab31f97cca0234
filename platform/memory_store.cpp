// The in-memory store.
#include "platform/store.h"

namespace jc {

// Holds each value in one map as either a string or an int. A read never converts: asking for the
// other type gives the fallback, although HasKey still finds the key. A set replaces the old value
// whatever its type, and MergeString reads through Text, so to a merge an int looks like no text.
std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

int MemoryStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

bool MemoryStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::MergeString(std::string_view key, TextMerge merge) {
    const auto it = values_.find(key);
    // The iterator found above is used after this call, so `merge` must not erase this key.
    std::string merged = merge(Text(key));
    if (it != values_.end())
        it->second = Value(std::move(merged));
    else
        values_.emplace(std::string(key), Value(std::move(merged)));
}

// The view points into the stored string, so it must not be kept past a write or delete of that
// key.
std::optional<std::string_view> MemoryStore::Text(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&it->second)) return std::string_view(*s);
    return std::nullopt;
}

}  // namespace jc
