// The save on local storage. A save writes every change waiting, in order, and puts back what
// it had written when one is refused: local storage has no transactions, so the storage never
// holds part of a save without the rest of it only because the save undoes itself.
#include "platform/web/web_store.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/log.h"
#include "platform/web/page.h"

extern "C" {
// The page hands over each stored value while jc_page_store_open runs, and calls the last try
// when it is going away.
__attribute__((used, visibility("default"))) void jc_web_store_value(void* store, const char* key,
                                                                     int keyLength,
                                                                     const char* value,
                                                                     int valueLength, int integer) {
    static_cast<jc::WebStore*>(store)->TakeStored(
        std::string_view(key, static_cast<std::size_t>(keyLength)),
        std::string_view(value, static_cast<std::size_t>(valueLength)), integer != 0);
}
__attribute__((used, visibility("default"))) void jc_web_store_last_try(void* store) {
    static_cast<jc::WebStore*>(store)->LastTry();
}
}

namespace jc {

namespace {

std::string Name(std::string_view prefix, std::string_view key) {
    std::string name(prefix);
    name += key;
    return name;
}

// The storage's text of an entry, none when it has none.
std::optional<std::string> Read(const std::string& name) {
    const int length = jc_page_store_length(name.data(), static_cast<int>(name.size()));
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    jc_page_store_get(name.data(), static_cast<int>(name.size()), text.data(), length);
    return text;
}

bool Put(const std::string& name, std::string_view text) {
    return jc_page_store_set(name.data(), static_cast<int>(name.size()), text.data(),
                             static_cast<int>(text.size())) == 0;
}

void Remove(const std::string& name) {
    jc_page_store_delete(name.data(), static_cast<int>(name.size()));
}

// The log's lines of a storage that refuses saves.
RetryLines Lines() {
    return {[](const std::string& key) {
                return "the browser's storage refused to keep '" + key +
                       "' (full, or taken away); the progress is kept in memory, and every later "
                       "save tries the storage again";
            },
            "the browser's storage takes saves again: the progress kept in memory since it "
            "refused is in it",
            "the browser's storage still refuses as the page goes: the progress since it "
            "refused is lost",
            "a group of saves was not written to the browser's storage: left before its end; "
            "they are kept until the page is closed"};
}

}  // namespace

WebStore::WebStore() : RetryingStore(Lines()) {
    opened_ = jc_page_store_open(this) != 0;
    if (opened_) return;
    KeepInMemoryOnly();
    Log::Write(LogCode::StoreUnavailable,
               "this browser gives the page no storage; progress is kept in memory until the page "
               "is closed");
}

WebStore::~WebStore() {
    jc_page_store_close(this);
}

void WebStore::TakeStored(std::string_view key, std::string_view value, bool integer) {
    if (!integer) {
        memory_.SetString(key, value);
        return;
    }
    // Only the integers the game wrote: digits with an optional sign, within an int.
    const std::string digits(value);
    char* end = nullptr;
    const long long n = std::strtoll(digits.c_str(), &end, 10);
    if (!digits.empty() && end && *end == '\0' && n >= INT32_MIN && n <= INT32_MAX)
        memory_.SetInt(key, static_cast<int>(n));
}

bool WebStore::Write(const std::string& key, const Change& change, std::vector<Entry>& undo,
                     std::map<std::string, std::string>& merged) {
    const std::string text = Name(kTextPrefix, key), integer = Name(kIntegerPrefix, key);
    undo.push_back({text, Read(text)});
    undo.push_back({integer, Read(integer)});
    if (change.kind == Change::Kind::Delete) {
        Remove(text);
        Remove(integer);
        return true;
    }
    if (change.kind == Change::Kind::Merge) {
        // What the storage holds now, another tab's part of it included.
        const std::optional<std::string>& stored = undo[undo.size() - 2].text;
        std::string result =
            change.merge(stored ? std::optional<std::string_view>(*stored) : std::nullopt);
        if (!Put(text, result)) return false;
        Remove(integer);
        merged.insert_or_assign(key, std::move(result));
        return true;
    }
    if (const std::optional<std::string_view> value = memory_.Text(key)) {
        if (!Put(text, *value)) return false;
        Remove(integer);
        return true;
    }
    if (!Put(integer, std::to_string(memory_.GetInt(key, 0)))) return false;
    Remove(text);
    return true;
}

std::optional<std::string> WebStore::WriteBatch(const Changes& changes,
                                                std::map<std::string, std::string>& merged,
                                                [[maybe_unused]] bool wait) {
    std::vector<Entry> undo;
    for (const auto& [key, change] : changes) {
        if (Write(key, change, undo, merged)) continue;
        // All or none: what this save wrote goes back, last first.
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
            if (it->text)
                Put(it->name, *it->text);
            else
                Remove(it->name);
        }
        return key;
    }
    return std::nullopt;
}

}  // namespace jc
