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

}  // namespace

WebStore::WebStore() {
    opened_ = jc_page_store_open(this) != 0;
    if (!opened_)
        Log::Write(LogCode::StoreUnavailable,
                   "this browser gives the page no storage; progress is kept in memory until the "
                   "page is closed");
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

std::string WebStore::GetString(std::string_view key, std::string_view fallback) const {
    return memory_.GetString(key, fallback);
}

int WebStore::GetInt(std::string_view key, int fallback) const {
    return memory_.GetInt(key, fallback);
}

bool WebStore::HasKey(std::string_view key) const {
    return memory_.HasKey(key);
}

void WebStore::SetString(std::string_view key, std::string_view value) {
    memory_.SetString(key, value);
    Change(key, {Pending::Kind::Write, {}});
}

void WebStore::SetInt(std::string_view key, int value) {
    memory_.SetInt(key, value);
    Change(key, {Pending::Kind::Write, {}});
}

void WebStore::DeleteKey(std::string_view key) {
    memory_.DeleteKey(key);
    Change(key, {Pending::Kind::Delete, {}});
}

void WebStore::MergeString(std::string_view key, TextMerge merge) {
    memory_.MergeString(key, merge);
    Change(key, {Pending::Kind::Merge, std::move(merge)});
}

void WebStore::Change(std::string_view key, Pending change) {
    if (!opened_) {
        Tell(SaveNews::NotSaved);
        return;
    }
    const auto it = pending_.find(key);
    if (it == pending_.end())
        pending_.emplace(std::string(key), std::move(change));
    else if (change.kind == Pending::Kind::Merge && it->second.kind != Pending::Kind::Merge)
        it->second = {Pending::Kind::Write, {}};  // memory holds the written value merged
    else
        it->second = std::move(change);
    if (batchDepth_ > 0) {
        batchChanged_ = true;
        return;
    }
    Save();
}

void WebStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    batchSpoiled_ = false;
    batchChanged_ = false;
    pendingBeforeBatch_ = pending_;
}

void WebStore::EndBatch(bool commit) {
    // An inner batch left early spoils the outer one too: its writes are part of it.
    if (!commit) {
        if (!batchSpoiled_)
            Log::Once(LogCode::StoreWriteFailed, "(batch)",
                      "a group of saves was not written to the browser's storage: left before "
                      "its end; they are kept until the page is closed");
        batchSpoiled_ = true;
    }
    if (--batchDepth_ > 0) return;
    if (batchSpoiled_)
        pending_ = std::move(pendingBeforeBatch_);
    else if (batchChanged_)
        Save();
    pendingBeforeBatch_.clear();
    batchSpoiled_ = false;
    batchChanged_ = false;
}

bool WebStore::Write(const std::string& key, const Pending& change, std::vector<Entry>& undo,
                     std::map<std::string, std::string>& merged) {
    const std::string text = Name(kTextPrefix, key), integer = Name(kIntegerPrefix, key);
    undo.push_back({text, Read(text)});
    undo.push_back({integer, Read(integer)});
    if (change.kind == Pending::Kind::Delete) {
        Remove(text);
        Remove(integer);
        return true;
    }
    if (change.kind == Pending::Kind::Merge) {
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

void WebStore::Save() {
    if (pending_.empty()) return;
    std::vector<Entry> undo;
    std::map<std::string, std::string> merged;
    for (const auto& [key, change] : pending_) {
        if (Write(key, change, undo, merged)) continue;
        // All or none: what this save wrote goes back, last first.
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
            if (it->text)
                Put(it->name, *it->text);
            else
                Remove(it->name);
        }
        Refused(key);
        return;
    }
    // The storage may hold more than memory did: another tab's part of a merged value.
    for (const auto& [key, text] : merged)
        memory_.SetString(key, text);
    pending_.clear();
    if (!refusing_) return;
    refusing_ = false;
    Log::Write(LogCode::StoreWritesResumed,
               "the browser's storage takes saves again: the progress kept in memory since it "
               "refused is in it");
    Tell(SaveNews::SavedAgain);
}

void WebStore::Refused(const std::string& key) {
    if (!refusing_) {
        refusing_ = true;
        Log::Write(LogCode::StoreWriteFailed,
                   "the browser's storage refused to keep '" + key +
                       "' (full, or taken away); the progress is kept in memory, and every later "
                       "save tries the storage again");
    }
    Tell(SaveNews::NotSaved);
}

void WebStore::LastTry() {
    if (!opened_ || pending_.empty()) return;
    batchDepth_ = 0;
    Save();
    if (!pending_.empty())
        Log::Write(LogCode::StoreLostAtExit,
                   "the browser's storage still refuses as the page goes: the progress since it "
                   "refused is lost");
}

}  // namespace jc
